#pragma once
// The parameters of one request, in the order the service expects them. Values
// that come from callers are escaped once, here, so that an "&" or "=" in a
// comment or a JSON text stays inside its value; fixed texts of the wire go
// out as they are.
#include <string>
#include <string_view>
#include <vector>

class FormFields {
  public:
    FormFields& add(std::string_view key, std::string_view value);
    FormFields& add(std::string_view key, const std::string& value) {
        return add(key, std::string_view(value));
    }
    FormFields& add(std::string_view key, const char* value) { return add(key, std::string_view(value)); }
    FormFields& add(std::string_view key, long long value);
    FormFields& add(std::string_view key, int value) { return add(key, static_cast<long long>(value)); }
    // Written with "%g", as the service reads floats.
    FormFields& add(std::string_view key, double value);
    // A fixed text of the wire ("#0xFFFFFF"), sent unescaped.
    FormFields& addFixed(std::string_view key, std::string_view literal);

    bool empty() const { return entries.empty(); }
    // "key=value&key=value", values escaped.
    std::string text() const;

    struct Entry {
        std::string key;
        std::string value;  // as given, unescaped
        bool fixed = false;
    };
    const std::vector<Entry>& all() const { return entries; }

  private:
    std::vector<Entry> entries;
};

// Percent-encodes "&", "=", "+", "%", "#" and control bytes; every other byte
// stays as it is.
std::string escapeFormValue(std::string_view value);
