#pragma once
// The small text rules of a work's page, kept apart from its widgets: how a comment's date is cut,
// how a gift entry is read and written, and which naming texts are accepted.
#include <optional>
#include <string>

struct GiftEntry {
    int giftId = 0;
    int count = 0;
};

// A comment's date without its seconds ("2026-03-01 10:20:30" shows "2026-03-01 10:20"); a text
// shorter than the seconds' three characters is shown whole.
std::string commentDateText(const std::string& time);

// The gift id and count of a gift entry's extra information, written as id "|" count; empty when
// the text does not split into exactly those two parts.
std::optional<GiftEntry> readGiftEntry(const std::string& extraInfo);
std::string writeGiftEntry(int giftId, int count);

// The gift line's last part: the gift's name and how many were given.
std::string giftCountText(const std::string& giftName, int count);

// The number of characters of a UTF-8 text, a multi-byte character counting once.
int utf8Length(const std::string& text);

inline constexpr int kNamingTextMinimum = 2;
inline constexpr int kNamingTextMaximum = 20;
// Whether a naming text has an accepted length.
bool isNamingTextAccepted(const std::string& text);
