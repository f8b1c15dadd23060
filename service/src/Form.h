// The named values of one request: the query, a form body or the text fields of a multipart body.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace service {

// The decimal numbers of a comma-separated list ("3,5,8"); other pieces are skipped.
std::vector<long long> numberList(const std::string& text, size_t limit);

class Form {
  public:
    // Reads "key=value&key=value", percent-decoding keys and values; later keys replace earlier ones.
    void parseBody(std::string_view body);
    void set(const std::string& key, const std::string& value) { values[key] = value; }

    bool has(const std::string& key) const { return values.count(key) != 0; }
    std::string text(const std::string& key) const;
    // The leading decimal integer of the value, or the fallback when there is none.
    long long number(const std::string& key, long long fallback = 0) const;

  private:
    std::map<std::string, std::string> values;
};

}  // namespace service
