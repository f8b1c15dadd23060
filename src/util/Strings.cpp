/*
 * Converts numbers to and from text, edits and splits byte strings, walks UTF-8 and codes URLs. No
 * function keeps state: those that take a string by value change and return their own copy, while
 * string_replace edits the caller's string in place. Case changes touch ASCII letters only, so
 * multi-byte characters survive them. The initial-letter functions depend on UTF8ToGB2312, whose
 * empty result makes them return multi-byte characters as they came.
 */
#include "util/Strings.h"

#include <cstdint>
#include <sstream>

namespace {

template <typename T>
std::string streamed(T value) {
    // A new stream takes the global C++ locale, so a locale set there can affect how numbers are
    // written.
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // A negative result marks a character that is no hex digit; UrlDecode tests for it before
    // joining two digits.
    return -1;
}

// Bytes that a URL keeps literal: an escape of one of them is left as it stands.
bool staysEscaped(unsigned char c) {
    // The span from '&' to ';' covers the digits and & ' ( ) * + , - . / : ; while '?' to 'Z' adds
    // ? and @ to the capitals. '%' and '#' fall outside, so their escapes are decoded.
    return c == '!' || c == '$' || (c >= '&' && c <= ';') || c == '=' || (c >= '?' && c <= 'Z') || c == '_' ||
           (c >= 'a' && c <= 'z');
}

// The length of the well-formed UTF-8 sequence at `position`, or 0.
size_t utf8SequenceLength(const std::string& text, size_t position) {
    const auto byteAt = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(position);
    if (lead < 0x80) return 1;
    size_t length = 0;
    // These bounds apply to the second byte only; some lead bytes narrow them, and later bytes may
    // use the full range.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // A lower second byte would be an overlong form of a shorter sequence.
        if (lead == 0xE0) low = 0xA0;
        // A higher second byte would encode a UTF-16 surrogate, which UTF-8 forbids.
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        // A higher second byte would go past U+10FFFF, the last code point.
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Checked before the following bytes are read, so a sequence cut off by the end counts as
    // malformed.
    if (position + length > text.size()) return 0;
    const unsigned char second = byteAt(position + 1);
    if (second < low || second > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        const unsigned char next = byteAt(position + i);
        if (next < 0x80 || next > 0xBF) return 0;
    }
    return length;
}

}  // namespace

std::string to_string(int value) {
    return streamed(value);
}
std::string to_string(long value) {
    return streamed(value);
}
std::string to_string(unsigned int value) {
    return streamed(value);
}
std::string to_string(unsigned long value) {
    return streamed(value);
}
std::string to_string(float value) {
    return streamed(value);
}

template <>
int ConvertFromString<int>(const std::string& text) {
    std::istringstream stream(text);
    int value = 0;
    // Leading blanks are skipped and reading stops at the first other character: "09" gives 9 and
    // "12abc" gives 12. A number too large for int fails and gives 0, not the limit that the
    // stream stores.
    if (!(stream >> value)) return 0;
    return value;
}

void string_replace(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern is found at every position, so the loop below would never end.
    if (from.empty()) return;
    size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Stepping over the inserted text keeps a replacement that contains the pattern, such as
        // "a" by "aa", from being replaced again without end.
        position += to.size();
    }
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found without moving forward, so the whole text is returned as
    // one piece.
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    size_t found = 0;
    while ((found = text.find(separator, start)) != std::string::npos) {
        pieces.push_back(text.substr(start, found - start));
        // "a--b-" gives "a", an empty piece and "b": two separators side by side enclose an empty
        // piece.
        start = found + separator.size();
    }
    // The piece after a trailing separator is not a piece of its own.
    if (start < text.size() || pieces.empty()) pieces.push_back(text.substr(start));
    return pieces;
}

std::string toLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string toUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string ToDBC(std::string text) {
    for (char& c : text) {
        if (c == ' ') c = '_';
    }
    return text;
}

std::string GetFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    // A path that ends in "/" gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string getLimitUtf8String(const std::string& text, int count) {
    size_t position = 0;
    int characters = 0;
    while (position < text.size()) {
        const size_t length = utf8SequenceLength(text, position);
        // Tested before the limit, so a malformed sequence right after the last wanted character
        // also returns the whole text.
        if (length == 0) return text;
        // Reached only when another character follows: with a count of 3 "abcd" gives "abc..."
        // while "abc" comes back whole. A negative count never matches and so sets no limit.
        if (characters == count) return text.substr(0, position) + "...";
        position += length;
        ++characters;
    }
    return text;
}

std::string UTF8ToGB2312(const std::string&) {
    return std::string();
}

std::string getHanziInitial(const std::string& character) {
    if (character.empty()) return character;
    const unsigned char first = static_cast<unsigned char>(character[0]);
    if (first >= '2' && first <= 'y') return toUpper(character);
    const std::string code = UTF8ToGB2312(character);
    if (code.size() < 2) return character;
    // The standard GB2312 initial ranges: each entry is the first code of a letter.
    struct Range {
        int start;
        char letter;
    };
    static constexpr Range kRanges[] = {
        {0xB0A1, 'A'}, {0xB0C5, 'B'}, {0xB2C1, 'C'}, {0xB4EE, 'D'}, {0xB6EA, 'E'}, {0xB7A2, 'F'},
        {0xB8C1, 'G'}, {0xB9FE, 'H'}, {0xBBF7, 'J'}, {0xBFA6, 'K'}, {0xC0AC, 'L'}, {0xC2E8, 'M'},
        {0xC4C3, 'N'}, {0xC5B6, 'O'}, {0xC5BE, 'P'}, {0xC6DA, 'Q'}, {0xC8BB, 'R'}, {0xC8F6, 'S'},
        {0xCBFA, 'T'}, {0xCDDA, 'W'}, {0xCEF4, 'X'}, {0xD1B9, 'Y'}, {0xD4D1, 'Z'}, {0xD7FA, 0},
    };
    // The first byte is the high one, so that codes compare in the order of the table.
    const int value = static_cast<unsigned char>(code[0]) << 8 | static_cast<unsigned char>(code[1]);
    // The last entry has no letter and only closes the range of the one before, so the loop stops
    // short of it and i + 1 stays inside the table.
    for (size_t i = 0; i + 1 < std::size(kRanges); ++i) {
        if (value >= kRanges[i].start && value < kRanges[i + 1].start)
            return std::string(1, kRanges[i].letter);
    }
    return character;
}

std::string pingyinFirstChar(const std::string& text) {
    std::string result;
    size_t position = 0;
    while (position < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[position]);
        // A four-byte sequence is taken as three bytes and then one; both pieces pass through
        // unchanged, so the character stays whole.
        size_t length = lead >= 0xE0 ? 3 : (lead >= 0xC0 ? 2 : 1);
        // A sequence cut off by the end of the text takes only what is there.
        if (position + length > text.size()) length = text.size() - position;
        const std::string character = text.substr(position, length);
        if (length == 1) {
            result += toUpper(character);
        } else {
            result += getHanziInitial(character);
        }
        position += length;
    }
    return result;
}

void UTF8ToUnicode(char* out, const char* in) {
    // Reads exactly three bytes and writes two, with no terminator and no check of the input. E4
    // B8 AD gives 2D 4E, which is U+4E2D.
    out[0] = static_cast<char>((in[1] << 6) | (in[2] & 0x3F));
    out[1] = static_cast<char>((in[0] << 4) | ((in[1] >> 2) & 0x0F));
}

std::string UrlEncode(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            result += '%';
            result += kHexDigits[byte >> 4];
            result += kHexDigits[byte & 0x0F];
        } else if (c == ' ') {
            result += "%20";
        } else {
            // '%' also passes unchanged, so escapes already in the URL are not escaped twice.
            result += c;
        }
    }
    return result;
}

std::string UrlDecode(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            result += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            const auto decoded =
                static_cast<unsigned char>(hexValue(text[i + 1]) << 4 | hexValue(text[i + 2]));
            // "%20" becomes a space, but "%41" stays as "%41" because 'A' is one of the bytes kept
            // in escaped form.
            if (staysEscaped(decoded)) {
                result.append(text, i, 3);
            } else {
                result += static_cast<char>(decoded);
            }
            // Together with the loop's own step this skips all three characters of the escape.
            i += 2;
        } else {
            // A '%' without two hex digits after it lands here and is copied as it is.
            result += c;
        }
    }
    return result;
}
