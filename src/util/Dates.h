#pragma once
// Dates and times in the device's local time, read from the shared Clock.
// Date-times are texts of the form "2026-03-09 14:05:33".
#include <string>

// Milliseconds cut to a signed 32-bit int, so it wraps: for intervals only.
int getCurrentTime();
// Seconds since 1970-01-01 00:00 UTC.
int get_time_int();
int get_year_now();
int get_month_now();
int get_day_now();
// The local date of now + offset seconds as "%d-%02d-%02d".
std::string get_date_now(int offsetSeconds);
// The local time of now + offset seconds as "%02d:%02d".
std::string get_time_now(int offsetSeconds);
std::string calc_date(int year, int month, int day);
// Seconds since the epoch of a local date-time; -1 when it has fewer than six parts.
int calc_time_int_from_string(const std::string& dateTime);
// A date-time shortened for lists: today's and yesterday's dates become words.
std::string getSmartDate(const std::string& dateTime, bool keepYear, bool keepSeconds);
std::string getMonthAndDay(const std::string& dateTime);
std::string RemoveSecondTime(const std::string& dateTime);
bool dateInRange(const std::string& date, const std::string& from, const std::string& to);
std::string covert_string_time_to_chinese_word(bool withYear, const std::string& from, const std::string& to);
std::string covert_string_time_to_chinese_word_onetime(bool withYear, const std::string& dateTime);
