// A thin owner of one SQLite connection. Every statement is prepared and takes its values as bound
// parameters, so that no outside text ever becomes part of the SQL.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace service {

class Statement {
  public:
    Statement(sqlite3* connection, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;

    Statement& bind(int index, long long number);
    Statement& bind(int index, int number) { return bind(index, static_cast<long long>(number)); }
    Statement& bind(int index, const std::string& text);
    Statement& bind(int index, const char* text) { return bind(index, std::string(text)); }
    Statement& bind(int index, double number);

    // Binds the values to parameters 1, 2, ... in order.
    template <typename... Values>
    Statement& with(const Values&... values) {
        int index = 0;
        (bind(++index, values), ...);
        return *this;
    }

    // Advances to the next row; false once the statement is done.
    bool step();
    // Runs a statement that returns no rows.
    void run();

    long long integer(int column) const;
    std::string text(int column) const;
    double real(int column) const;
    // The same, by column name; an unknown name reads as 0 or the empty text.
    long long integer(std::string_view name) const;
    std::string text(std::string_view name) const;
    bool isNull(std::string_view name) const;

  private:
    int columnIndex(std::string_view name) const;

    sqlite3* connection;
    sqlite3_stmt* handle = nullptr;
    bool done = false;
};

class Database {
  public:
    // Opens (creating) the database file; throws std::runtime_error when that fails.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Statement prepare(std::string_view sql) { return Statement(connection, sql); }
    // Runs SQL text that holds no outside values (schema, transactions).
    void execute(const std::string& sql);
    long long lastInsertId() const;
    int changes() const;

    // A single integer from a query, or the fallback when it returns no row.
    template <typename... Values>
    long long scalar(std::string_view sql, long long fallback, const Values&... values) {
        Statement statement = prepare(sql);
        statement.with(values...);
        return statement.step() ? statement.integer(0) : fallback;
    }

  private:
    sqlite3* connection = nullptr;
};

}  // namespace service
