/*
 * Wraps an SQLite connection and its prepared statements so that handles are released by
 * destructors and failed opens, prepares and steps become exceptions. A Statement is prepared,
 * bound, stepped, and read while step has just returned true. It keeps a plain pointer to the
 * connection, so it must be destroyed before its Database.
 */
#include "Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace service {

Statement::Statement(sqlite3* connection_, std::string_view sql) : connection(connection_) {
    // Only the first statement in the text is compiled, because the tail pointer is null; several
    // at once go through execute.
    if (sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &handle, nullptr) !=
        SQLITE_OK) {
        throw std::runtime_error(std::string("cannot prepare: ") + sqlite3_errmsg(connection) + " in " +
                                 std::string(sql));
    }
}

Statement::~Statement() {
    if (handle) sqlite3_finalize(handle);
}

Statement::Statement(Statement&& other) noexcept
    : connection(other.connection), handle(other.handle), done(other.done) {
    // Leaves the handle with one owner, so it is finalized once.
    other.handle = nullptr;
}

// Parameters count from 1, whereas result columns count from 0.
Statement& Statement::bind(int index, long long number) {
    sqlite3_bind_int64(handle, index, number);
    return *this;
}

Statement& Statement::bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary string may be bound.
    sqlite3_bind_text(handle, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bind(int index, double number) {
    sqlite3_bind_double(handle, index, number);
    return *this;
}

bool Statement::step() {
    // Stepping a finished statement again would make SQLite restart it, and an INSERT would run
    // twice; the flag prevents that.
    if (done) return false;
    int result = sqlite3_step(handle);
    if (result == SQLITE_ROW) return true;
    done = true;
    if (result != SQLITE_DONE) {
        throw std::runtime_error(std::string("statement failed: ") + sqlite3_errmsg(connection));
    }
    return false;
}

void Statement::run() {
    while (step()) {
    }
}

long long Statement::integer(int column) const {
    return sqlite3_column_int64(handle, column);
}

std::string Statement::text(int column) const {
    // Must come before sqlite3_column_bytes, since fetching the text may convert the value and
    // change its length.
    const unsigned char* value = sqlite3_column_text(handle, column);
    if (!value) return {};
    return std::string(reinterpret_cast<const char*>(value), sqlite3_column_bytes(handle, column));
}

double Statement::real(int column) const {
    return sqlite3_column_double(handle, column);
}

// Compares names case-sensitively and returns the first match, or -1, which the lookups by name
// turn into 0, "" or null.
int Statement::columnIndex(std::string_view name) const {
    int count = sqlite3_column_count(handle);
    for (int column = 0; column < count; ++column) {
        if (name == sqlite3_column_name(handle, column)) return column;
    }
    return -1;
}

long long Statement::integer(std::string_view name) const {
    int column = columnIndex(name);
    return column < 0 ? 0 : integer(column);
}

std::string Statement::text(std::string_view name) const {
    int column = columnIndex(name);
    return column < 0 ? std::string() : text(column);
}

bool Statement::isNull(std::string_view name) const {
    int column = columnIndex(name);
    return column < 0 || sqlite3_column_type(handle, column) == SQLITE_NULL;
}

Database::Database(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        std::string message = connection ? sqlite3_errmsg(connection) : "out of memory";
        // SQLite usually hands out a connection even when opening fails, and the destructor does
        // not run after a throwing constructor, so it is closed here, after its message was
        // copied.
        sqlite3_close(connection);
        connection = nullptr;
        throw std::runtime_error("cannot open database " + path + ": " + message);
    }
    sqlite3_busy_timeout(connection, 5000);
    // Foreign key checks are a setting of each connection, so they are switched on at every open.
    execute("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON; PRAGMA synchronous=NORMAL;");
}

Database::~Database() {
    if (connection) sqlite3_close(connection);
}

void Database::execute(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        // SQLite allocated the message, so it is copied first and then released with SQLite's own
        // function.
        sqlite3_free(error);
        throw std::runtime_error("sql failed: " + message);
    }
}

long long Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(connection);
}

int Database::changes() const {
    return sqlite3_changes(connection);
}

}  // namespace service
