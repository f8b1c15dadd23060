/*
 * Reads, writes and measures the short texts of a work's page with plain functions that keep no
 * state. Gift entries are read and written with the same separator, so a written entry can be read
 * back.
 */
#include "screens/works/WorkPageText.h"

#include <charconv>

namespace {
constexpr std::size_t kSecondsLength = 3;
constexpr char kGiftEntrySeparator = '|';
constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuationMark = 0x80;

std::optional<int> readNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, failure] = std::from_chars(text.data(), end, value);
    // The whole text must be one number that fits an int: "12a" stops early and is refused, as is
    // an empty text.
    if (text.empty() || failure != std::errc() || stop != end) return std::nullopt;
    return value;
}
}  // namespace

std::string commentDateText(const std::string& time) {
    if (time.size() < kSecondsLength) return time;
    return time.substr(0, time.size() - kSecondsLength);
}

// "5|3" gives gift 5 and count 3, while "5|" and "5|3|1" give nothing.
std::optional<GiftEntry> readGiftEntry(const std::string& extraInfo) {
    const std::size_t separator = extraInfo.find(kGiftEntrySeparator);
    if (separator == std::string::npos ||
        extraInfo.find(kGiftEntrySeparator, separator + 1) != std::string::npos)
        return std::nullopt;
    const std::optional<int> gift = readNumber(extraInfo.substr(0, separator));
    const std::optional<int> count = readNumber(extraInfo.substr(separator + 1));
    if (!gift || !count) return std::nullopt;
    return GiftEntry{*gift, *count};
}

std::string writeGiftEntry(int giftId, int count) {
    return std::to_string(giftId) + kGiftEntrySeparator + std::to_string(count);
}

std::string giftCountText(const std::string& giftName, int count) {
    return giftName + " X" + std::to_string(count);
}

int utf8Length(const std::string& text) {
    int length = 0;
    for (const char byte : text) {
        // Bytes whose top bits are 10 continue a character and are skipped, so the two bytes C3 A9
        // count once.
        if ((static_cast<unsigned char>(byte) & kContinuationMask) != kContinuationMark) ++length;
    }
    return length;
}

// Both bounds are accepted, and bytes do not matter: twenty three-byte characters pass.
bool isNamingTextAccepted(const std::string& text) {
    const int length = utf8Length(text);
    return length >= kNamingTextMinimum && length <= kNamingTextMaximum;
}
