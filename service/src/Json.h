// A small ordered JSON value for building answers: members keep the order they were added in, so
// that every answer reads the same way each time.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace service {

class Json {
  public:
    using Members = std::vector<std::pair<std::string, Json>>;
    using Elements = std::vector<Json>;

    Json() : value(nullptr) {}
    Json(std::nullptr_t) : value(nullptr) {}
    Json(bool flag) : value(flag) {}
    Json(int number) : value(static_cast<long long>(number)) {}
    Json(long number) : value(static_cast<long long>(number)) {}
    Json(long long number) : value(number) {}
    Json(double number) : value(number) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}

    static Json object() {
        Json result;
        result.value = Members{};
        return result;
    }
    // Text that is already valid JSON (checked by the caller), written as it stands.
    static Json raw(std::string text) {
        Json result;
        result.value = Raw{std::move(text)};
        return result;
    }
    static Json array() {
        Json result;
        result.value = Elements{};
        return result;
    }

    // Adds a member to an object (or replaces one of the same key) and returns the object.
    Json& set(const std::string& key, Json member);
    // Appends an element to an array and returns the array.
    Json& push(Json element);

    bool isObject() const { return std::holds_alternative<Members>(value); }
    bool isArray() const { return std::holds_alternative<Elements>(value); }
    size_t size() const;
    // The member of that key, or null when there is none.
    const Json* find(const std::string& key) const;

    // Compact JSON text: no blanks, members in insertion order.
    std::string dump() const;

  private:
    struct Raw {
        std::string text;
    };
    void write(std::string& out) const;

    std::variant<std::nullptr_t, bool, long long, double, std::string, Members, Elements, Raw> value;
};

}  // namespace service
