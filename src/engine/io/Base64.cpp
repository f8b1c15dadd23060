/*
 * Converts between bytes and base64 text by regrouping bits: three bytes of 8 bits form a 24-bit
 * group that is read as four 6-bit indexes, and the reverse. Both directions derive from the one
 * alphabet, the decoder through a reverse table built at compile time. A last group that is not
 * full is handled after or outside the main loop on each side.
 */
#include "engine/io/Base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Cannot be 0, which is the valid value of 'A'.
constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> makeReverse() {
    std::array<int, 256> table{};
    for (int& entry : table) entry = kNotInAlphabet;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = int(i);
    return table;
}
constexpr std::array<int, 256> kReverse = makeReverse();

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The unsigned char casts stop bytes from 0x80 up from being sign-extended into the rest
        // of the group.
        std::uint32_t group = std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16 |
                              std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                              std::uint32_t(static_cast<unsigned char>(bytes[i + 2]));
        for (int shift = 18; shift >= 0; shift -= 6) text.push_back(kAlphabet[(group >> shift) & 63]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes remain, and the missing ones count as zero bits. The single byte "M"
        // (77) gives indexes 19 and 16, so "TQ==".
        std::uint32_t group = std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) group |= std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8;
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string bytes;
    std::uint32_t group = 0;
    int filled = 0;
    std::size_t padding = 0;
    for (char c : text) {
        if (c == '\r' || c == '\n') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0) return std::nullopt;  // data after padding
        int value = kReverse[static_cast<unsigned char>(c)];
        if (value == kNotInAlphabet) return std::nullopt;
        group = group << 6 | std::uint32_t(value);
        if (++filled == 4) {
            bytes.push_back(char(group >> 16 & 0xFF));
            bytes.push_back(char(group >> 8 & 0xFF));
            bytes.push_back(char(group & 0xFF));
            group = 0;
            filled = 0;
        }
    }
    // A lone leftover character carries 6 bits, too few for a byte.
    if (padding > 2 || filled == 1) return std::nullopt;
    // Two characters hold 12 bits, of which the low 4 are filler: "TQ" gives 1232, and 1232 >> 4
    // is 77.
    if (filled == 2) bytes.push_back(char(group >> 4 & 0xFF));
    // Three characters hold 18 bits: two bytes and 2 bits of filler.
    if (filled == 3) {
        bytes.push_back(char(group >> 10 & 0xFF));
        bytes.push_back(char(group >> 2 & 0xFF));
    }
    return bytes;
}

}  // namespace engine
