/*
 * Turns loosely typed JSON members into plain C++ values without reporting errors. Each read
 * function looks its key up through findMember, then picks a conversion by the type the value
 * really has; texts go through leadingInt or leadingFloat. A missing key, a wrong type and an
 * unusable number all end as 0, false or empty text, so a caller that must tell "absent" from
 * "zero" has to call findMember itself. No state is kept between calls.
 */
#include "records/JsonRead.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace records {

namespace {

// Covers two characters more than JSON's own whitespace, since this is applied to the contents of
// strings. Plain comparisons also avoid the locale and the trouble the ctype functions have with
// negative char values.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A string value's text ends at its first NUL byte, as a C string would.
std::string_view textOf(const rapidjson::Value& value) {
    // The view returned below borrows the value's storage, so it must not outlive the value or a
    // change to it.
    const char* text = value.GetString();
    return {text, std::strlen(text)};
}

std::string_view skipBlanks(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    // For a text of blanks only, start equals the size, which substr accepts and answers with an
    // empty view.
    return text.substr(start);
}

}  // namespace

const rapidjson::Value* findMember(const rapidjson::Value& object, std::string_view key) {
    if (!object.IsObject()) return nullptr;
    // StringRef makes the name point at the key's bytes without copying, and the explicit length
    // means the key needs no terminating NUL. The pointer returned below leads into the object and
    // holds only while that stays unchanged.
    const rapidjson::Value name(rapidjson::StringRef(key.data(), key.size()));
    auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

int leadingInt(std::string_view text) {
    text = skipBlanks(text);
    size_t end = 0;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    const size_t digitsStart = end;
    while (end < text.size() && isDigit(text[end])) ++end;
    // Covers an empty text, a lone sign and "+-5". Past this point at least one character exists,
    // so text[0] can be read.
    if (end == digitsStart) return 0;
    // from_chars takes no plus sign.
    const size_t from = text[0] == '+' ? 1 : 0;
    int result = 0;
    // Only the checked span is parsed: " -12px" gives -12 and "12.9" gives 12. "2147483648"
    // overflows and gives 0, not the nearest limit.
    auto [pointer, error] = std::from_chars(text.data() + from, text.data() + end, result);
    (void)pointer;
    return error == std::errc() ? result : 0;
}

float leadingFloat(std::string_view text) {
    text = skipBlanks(text);
    size_t end = 0;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    size_t digits = 0;
    while (end < text.size() && isDigit(text[end])) ++end, ++digits;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && isDigit(text[end])) ++end, ++digits;
    }
    // Digits on either side of the point count, so ".5" and "5." pass while "." and "-" give 0.
    if (digits == 0) return 0.0f;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        // The exponent is taken only if a digit follows: "1.5e3x" gives 1500, but "2e+" stops
        // before the e and gives 2.
        if (exponent < text.size() && isDigit(text[exponent])) {
            end = exponent;
            while (end < text.size() && isDigit(text[end])) ++end;
        }
    }
    const size_t from = text[0] == '+' ? 1 : 0;
    double result = 0.0;
    auto [pointer, error] = std::from_chars(text.data() + from, text.data() + end, result);
    (void)pointer;
    // Parsing as double first lets the range be checked before narrowing: "1e39" is a finite
    // double but too large for a float, so it gives 0. Converting such a value would be undefined
    // behaviour.
    if (error != std::errc() || !std::isfinite(result) ||
        std::fabs(result) > std::numeric_limits<float>::max())
        return 0.0f;
    return static_cast<float>(result);
}

int intFromValue(const rapidjson::Value& value) {
    // IsInt looks at how the number was parsed, so 5 passes while 5.0 is a double and falls
    // through to 0, as does true.
    if (value.IsInt()) return value.GetInt();
    if (value.IsString()) return leadingInt(textOf(value));
    return 0;
}

int readInt(const rapidjson::Value& object, std::string_view key) {
    const rapidjson::Value* value = findMember(object, key);
    return value ? intFromValue(*value) : 0;
}

bool readBool(const rapidjson::Value& object, std::string_view key) {
    const rapidjson::Value* value = findMember(object, key);
    if (!value) return false;
    if (value->IsTrue()) return true;
    // Only exactly 1 counts as true, so 2 and -1 are false. The text rule is the same: "1" is
    // true, while "true" has no leading digits and is false.
    if (value->IsInt()) return value->GetInt() == 1;
    if (value->IsString()) return leadingInt(textOf(*value)) == 1;
    return false;
}

float readFloat(const rapidjson::Value& object, std::string_view key) {
    const rapidjson::Value* value = findMember(object, key);
    if (!value) return 0.0f;
    // A float holds whole numbers exactly only up to 16777216, so larger ones may be rounded:
    // 16777217 becomes 16777216.
    if (value->IsInt()) return static_cast<float>(value->GetInt());
    if (value->IsString()) return leadingFloat(textOf(*value));
    if (value->IsDouble()) {
        // A value beyond the float range would become infinite, which no JSON text can hold.
        const double number = value->GetDouble();
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return 0.0f;
        return static_cast<float>(number);
    }
    return 0.0f;
}

std::string readText(const rapidjson::Value& object, std::string_view key) {
    const rapidjson::Value* value = findMember(object, key);
    // Numbers are not turned into text: 12 under the key gives an empty string, whereas readInt
    // does accept "12". The result below is a copy and can outlive the document.
    if (!value || !value->IsString()) return {};
    return std::string(textOf(*value));
}

}  // namespace records
