/*
 * Turns request text into named values and result values into response text. parseBody fills the
 * map that text and number read, and Answer::text joins the status fields and the body into one
 * JSON object.
 */
#include "Form.h"

#include <cstdlib>

#include "Answer.h"
#include "Codec.h"

namespace service {

void Form::parseBody(std::string_view body) {
    size_t position = 0;
    while (position <= body.size()) {
        size_t end = body.find('&', position);
        if (end == std::string_view::npos) end = body.size();
        std::string_view pair = body.substr(position, end - position);
        if (!pair.empty()) {
            size_t equals = pair.find('=');
            // Without "=" the whole pair is the key and its value is empty, so has() still reports
            // it. Splitting comes before decoding, so an encoded "&" or "=" stays inside its
            // value.
            std::string key = percentDecode(pair.substr(0, equals));
            std::string value =
                equals == std::string_view::npos ? std::string() : percentDecode(pair.substr(equals + 1));
            values[key] = value;
        }
        position = end + 1;
    }
}

std::vector<long long> numberList(const std::string& text, size_t limit) {
    constexpr size_t kDigitsLimit = 12;
    std::vector<long long> numbers;
    size_t position = 0;
    while (position < text.size() && numbers.size() < limit) {
        size_t end = text.find(',', position);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(position, end - position);
        // At most 11 digits pass, so stoll cannot overflow. Skipped pieces don't count towards the
        // limit: "3,,x,8" with limit 2 gives 3 and 8.
        if (!piece.empty() && piece.size() < kDigitsLimit &&
            piece.find_first_not_of("0123456789") == std::string::npos) {
            numbers.push_back(std::stoll(piece));
        }
        position = end + 1;
    }
    return numbers;
}

std::string Form::text(const std::string& key) const {
    auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

long long Form::number(const std::string& key, long long fallback) const {
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    const char* start = found->second.c_str();
    char* end = nullptr;
    long long value = std::strtoll(start, &end, 10);
    // When strtoll reads no digits it leaves end at start, which tells "abc" from a real "0".
    return end == start ? fallback : value;
}

std::string Answer::text() const {
    Json whole = Json::object();
    whole.set("code", code).set("desc", desc);
    if (const auto* members = &body; members->isObject()) {
        // Copying member by member keeps "code" and "desc" at the front.
        std::string inner = members->dump();
        // An empty object dumps as two characters and adds nothing. Otherwise the closing brace of
        // the head and the opening brace of the body give way to one comma.
        if (inner.size() > 2) {
            std::string head = whole.dump();
            head.pop_back();
            return head + "," + inner.substr(1);
        }
    }
    return whole.dump();
}

}  // namespace service
