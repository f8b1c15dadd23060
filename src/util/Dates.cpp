/*
 * Turns readings of the shared Clock into local dates and times, and date-time texts back into
 * numbers, range checks and message wording. The functions that take a text apart first rewrite
 * its separators to "-" and then work on the split parts, while the shortening ones simply cut
 * fixed lengths off the front or back. Words such as today's come from the message table through
 * getMessage, so that table has to be filled first. Nothing is kept between calls, so two calls
 * may see different seconds or even different days.
 */
#include "util/Dates.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "util/Clock.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

constexpr int kYearPrefixLength = 5;     // "2026-"
constexpr int kSecondsSuffixLength = 3;  // ":33"
constexpr int kDateTimeParts = 6;

// localtime_r fills the caller's own struct, so one result is not overwritten by the next, as it
// would be in the shared buffer of localtime.
std::tm localAt(std::time_t seconds) {
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

std::tm localNow(int offsetSeconds = 0) {
    return localAt(Clock::seconds() + offsetSeconds);
}

// A text shorter than the count comes back whole instead of being emptied; one of exactly that
// length becomes empty.
std::string dropFront(const std::string& text, size_t count) {
    return text.size() < count ? text : text.substr(count);
}

std::string dropBack(const std::string& text, size_t count) {
    return text.size() < count ? text : text.substr(0, text.size() - count);
}

// With colonToo "2026-03-09 14:05:33" becomes "2026-03-09-14-05-33" and splits into six parts.
// Without it the time stays together as a fourth part, and the date is still the first three.
std::string unifySeparators(std::string text, bool colonToo) {
    string_replace(text, "/", "-");
    string_replace(text, " ", "-");
    if (colonToo) string_replace(text, ":", "-");
    return text;
}

// 2026-03-09 gives 20260309, so comparing two keys as numbers compares the dates. The caller must
// have checked that there are three parts.
int dateKey(const std::vector<std::string>& parts) {
    return std::atoi(parts[0].c_str()) * 10000 + std::atoi(parts[1].c_str()) * 100 +
           std::atoi(parts[2].c_str());
}

// Only ever sets the flag and never clears it, so one flag can gather the failures of several
// calls; the caller starts it at false.
std::string wordDate(bool withYear, const std::string& dateTime, bool& failed) {
    std::string text = unifySeparators(dateTime, true);
    if (withYear) {
        const auto parts = split(text, "-");
        if (parts.size() < kDateTimeParts) {
            failed = true;
            return std::string();
        }
        std::string word = getMessage(msg::DateWithYear);
        string_replace(word, "%year%", parts[0]);
        string_replace(word, "%month%", parts[1]);
        string_replace(word, "%day%", parts[2]);
        return word;
    }
    // Cutting the year off leaves "03-09-14-05-33", so the month is part 0 and one part fewer is
    // required. The cut has a fixed length and relies on a four-digit year.
    const auto parts = split(dropFront(text, kYearPrefixLength), "-");
    if (parts.size() < kDateTimeParts - 1) {
        failed = true;
        return std::string();
    }
    std::string word = getMessage(msg::DateWithoutYear);
    string_replace(word, "%month%", parts[0]);
    string_replace(word, "%day%", parts[1]);
    return word;
}

}  // namespace

int getCurrentTime() {
    const Clock::Instant now = Clock::now();
    const auto millis = static_cast<std::uint64_t>(now.seconds * 1000 + now.microseconds / 1000);
    // Only the low 32 bits are kept, so the value repeats after 2^32 milliseconds, about 49.7
    // days, and is negative for half of that time.
    return static_cast<int>(static_cast<std::uint32_t>(millis));
}

int get_time_int() {
    return static_cast<int>(Clock::seconds());
}

int get_year_now() {
    // struct tm counts years from 1900 and months from 0, hence the additions here and in the
    // month and date functions.
    return localNow().tm_year + 1900;
}
int get_month_now() {
    return localNow().tm_mon + 1;
}
int get_day_now() {
    return localNow().tm_mday;
}

std::string get_date_now(int offsetSeconds) {
    // The offset is added before the conversion to calendar fields, so days, months and years roll
    // over by themselves.
    const std::tm parts = localNow(offsetSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%d-%02d-%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    return text;
}

std::string get_time_now(int offsetSeconds) {
    const std::tm parts = localNow(offsetSeconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", parts.tm_hour, parts.tm_min);
    return text;
}

// Formats the numbers as given, without a calendar check: month 13 is printed as 13.
std::string calc_date(int year, int month, int day) {
    char text[48];
    std::snprintf(text, sizeof text, "%4d-%02d-%02d", year, month, day);
    return text;
}

int calc_time_int_from_string(const std::string& dateTime) {
    const auto parts = split(unifySeparators(dateTime, true), "-");
    if (parts.size() < kDateTimeParts) return -1;
    std::tm local{};
    local.tm_year = ConvertFromString<int>(parts[0]) - 1900;
    local.tm_mon = ConvertFromString<int>(parts[1]) - 1;
    local.tm_mday = ConvertFromString<int>(parts[2]);
    local.tm_hour = ConvertFromString<int>(parts[3]);
    local.tm_min = ConvertFromString<int>(parts[4]);
    local.tm_sec = ConvertFromString<int>(parts[5]);
    // -1 lets mktime work out whether daylight saving applies on that date; the 0 left by the
    // initialiser would claim standard time.
    local.tm_isdst = -1;
    // mktime also normalises fields that are out of range: 2026-02-30 counts as 2 March.
    return static_cast<int>(std::mktime(&local));
}

std::string getSmartDate(const std::string& dateTime, bool keepYear, bool keepSeconds) {
    const std::string today = get_date_now(0);
    const std::string yesterday = get_date_now(-86400);
    // Whole dates are compared first, so that the same month and day of
    // another year never reads as today or yesterday once the year is cut.
    std::string word;
    // Stays 0 when neither day matches, which is what selects the year cut below.
    size_t dateLength = 0;
    // Compares just the leading date. A text shorter than that does not match, nor does one with
    // other separators or without zero padding.
    if (dateTime.compare(0, today.size(), today) == 0) {
        word = getMessage(msg::Today);
        dateLength = today.size();
    } else if (dateTime.compare(0, yesterday.size(), yesterday) == 0) {
        word = getMessage(msg::Yesterday);
        dateLength = yesterday.size();
    }
    std::string text = dateTime;
    if (dateLength > 0) {
        // The rest starts right after the date, so the space before the time is kept between the
        // word and the time.
        text = word + dateTime.substr(dateLength);
    } else if (!keepYear) {
        text = dropFront(text, kYearPrefixLength);
    }
    if (!keepSeconds) text = dropBack(text, kSecondsSuffixLength);
    return text;
}

// "2026-03-09 14:05:33" becomes "03-09 14:05": the hour and minute stay. Both cuts go by length
// alone.
std::string getMonthAndDay(const std::string& dateTime) {
    return dropBack(dropFront(dateTime, kYearPrefixLength), kSecondsSuffixLength);
}

std::string RemoveSecondTime(const std::string& dateTime) {
    return dropBack(dateTime, kSecondsSuffixLength);
}

bool dateInRange(const std::string& date, const std::string& from, const std::string& to) {
    // With no bounds at all, or no date to test, nothing is filtered out.
    if ((from.empty() && to.empty()) || date.empty()) return true;
    const auto dateParts = split(unifySeparators(date, false), "-");
    // A single missing bound is replaced by a fixed far date, so the other one still applies. Both
    // bounds are inclusive and times of day are ignored.
    const auto fromParts = split(unifySeparators(from.empty() ? "1970-01-01" : from, false), "-");
    const auto toParts = split(unifySeparators(to.empty() ? "2070-01-01" : to, false), "-");
    // dateKey indexes the first three parts, so this check has to come before it.
    if (dateParts.size() < 3 || fromParts.size() < 3 || toParts.size() < 3) return false;
    const int key = dateKey(dateParts);
    return dateKey(fromParts) <= key && key <= dateKey(toParts);
}

std::string covert_string_time_to_chinese_word(bool withYear, const std::string& from,
                                               const std::string& to) {
    bool failed = false;
    const std::string first = wordDate(withYear, from, failed);
    const std::string second = wordDate(withYear, to, failed);
    // Either end failing replaces the whole range with this text, so no half-built range is
    // returned.
    if (failed) return "error";
    return first + "-" + second;
}

std::string covert_string_time_to_chinese_word_onetime(bool withYear, const std::string& dateTime) {
    bool failed = false;
    const std::string word = wordDate(withYear, dateTime, failed);
    return failed ? "error" : word;
}
