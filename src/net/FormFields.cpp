/*
 * Collects request parameters in the order they are added and joins them with "&". Values are
 * stored raw; the `fixed` flag each adder sets tells text() whether to escape them, so they are
 * encoded once, on the way out.
 */
#include "net/FormFields.h"

#include <fmt/format.h>

#include <cstdio>

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

bool needsEscape(unsigned char byte) {
    return byte < kFirstPrintable || byte == kDelete || byte == '&' || byte == '=' || byte == '+' ||
           byte == '%' || byte == '#';
}

}  // namespace

std::string escapeFormValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
        // bytes without this cast.
        auto byte = static_cast<unsigned char>(c);
        if (needsEscape(byte)) {
            // Two hex digits, zero-padded: a line feed, byte 10, becomes %0A.
            out += fmt::format("%{:02X}", byte);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

FormFields& FormFields::add(std::string_view key, std::string_view value) {
    entries.push_back({std::string(key), std::string(value), false});
    return *this;
}

FormFields& FormFields::add(std::string_view key, long long value) {
    // Digits and a minus sign need no escaping, hence `fixed`.
    entries.push_back({std::string(key), std::to_string(value), true});
    return *this;
}

FormFields& FormFields::add(std::string_view key, double value) {
    char text[64];
    // Six significant digits are kept: 0.1234567 is sent as 0.123457.
    std::snprintf(text, sizeof text, "%g", value);
    entries.push_back({std::string(key), text, true});
    return *this;
}

FormFields& FormFields::addFixed(std::string_view key, std::string_view literal) {
    entries.push_back({std::string(key), std::string(literal), true});
    return *this;
}

std::string FormFields::text() const {
    std::string out;
    for (const Entry& entry : entries) {
        if (!out.empty()) out.push_back('&');
        out += entry.key;
        out.push_back('=');
        out += entry.fixed ? entry.value : escapeFormValue(entry.value);
    }
    return out;
}
