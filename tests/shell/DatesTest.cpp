/*
 * Checks the date and time helpers against a clock fixed at one known second, and the random
 * source against its own repeated output. The fixture sets the time zone, the clock and the
 * message templates before each date test, because the helpers read all three as global state.
 * Expected texts therefore depend on kMonday and on the templates given in SetUp, and changing
 * either means changing the cases.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "util/Clock.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

namespace {

// 2026-03-09 14:05:33 UTC.
constexpr std::time_t kMonday = 1773065133;

class Dates : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        // setenv alone need not reach the C library's time functions; tzset makes them take up the
        // new zone.
        tzset();
        Clock::setFixed(kMonday);
        MessageTable::instance().set(msg::Today, "Today", "");
        MessageTable::instance().set(msg::Yesterday, "Yesterday", "");
        // Day-first templates differ from the year-first input, so WordDates can tell that the
        // layout comes from the table.
        MessageTable::instance().set(msg::DateWithYear, "%day%.%month%.%year%", "");
        MessageTable::instance().set(msg::DateWithoutYear, "%day%/%month%", "");
    }
    // Only the clock is put back; the zone and the messages stay set.
    void TearDown() override { Clock::reset(); }
};

TEST_F(Dates, TodayAndTimesFollowTheClock) {
    EXPECT_EQ(get_date_now(0), "2026-03-09");
    EXPECT_EQ(get_date_now(-86400), "2026-03-08");
    EXPECT_EQ(get_time_now(0), "14:05");
    EXPECT_EQ(get_time_int(), kMonday);
    EXPECT_EQ(get_year_now(), 2026);
    EXPECT_EQ(calc_date(2026, 3, 9), "2026-03-09");
    // 14:05:33 plus ten hours is 00:05:33 on the next day.
    Clock::advance(10 * 3600);
    EXPECT_EQ(get_date_now(0), "2026-03-10");
}

TEST_F(Dates, SecondsFromDateTimeText) {
    EXPECT_EQ(calc_time_int_from_string("2026-03-09 14:05:33"), kMonday);
    EXPECT_EQ(calc_time_int_from_string("2026/03/09 14:05:33"), kMonday);
    // Text without a time of day gives -1, not midnight.
    EXPECT_EQ(calc_time_int_from_string("2026-03-09"), -1);
}

TEST_F(Dates, SmartDateNamesTodayAndYesterdayOfThisYearOnly) {
    // Names go by calendar day and year: the same day in 2025 is not "Today". A name also replaces
    // the year when keepYear is set, and text too short for a date comes back unchanged.
    const struct {
        std::string dateTime;
        bool keepYear;
        bool keepSeconds;
        std::string shown;
    } cases[] = {
        {"2026-03-09 08:15:00", false, false, "Today 08:15"},
        {"2026-03-08 23:59:59", false, true, "Yesterday 23:59:59"},
        {"2026-03-09 08:15:00", true, false, "Today 08:15"},
        {"2025-03-09 08:15:00", false, false, "03-09 08:15"},
        {"2025-03-08 08:15:00", false, false, "03-08 08:15"},
        {"2025-03-09 08:15:00", true, true, "2025-03-09 08:15:00"},
        {"2026-02-01 10:00:00", false, false, "02-01 10:00"},
        {"ab", false, false, "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getSmartDate(c.dateTime, c.keepYear, c.keepSeconds), c.shown) << c.dateTime;
}

TEST_F(Dates, ShortenersLeaveShortTextsAlone) {
    EXPECT_EQ(getMonthAndDay("2026-03-09 14:05:33"), "03-09 14:05");
    EXPECT_EQ(RemoveSecondTime("2026-03-09 14:05:33"), "2026-03-09 14:05");
    EXPECT_EQ(getMonthAndDay("1"), "1");
    EXPECT_EQ(RemoveSecondTime("1"), "1");
}

TEST_F(Dates, RangeComparesWholeDays) {
    EXPECT_TRUE(dateInRange("2026-03-09", "", ""));
    // An empty date passes whatever the bounds, while an empty bound leaves that side open. Both
    // bounds are inclusive, and an incomplete date such as "2026-03" is out of range.
    EXPECT_TRUE(dateInRange("", "2026-01-01", "2026-02-01"));
    EXPECT_TRUE(dateInRange("2026/03/09 10:00", "2026-03-09", "2026-03-09"));
    EXPECT_FALSE(dateInRange("2026-03-10", "", "2026-03-09"));
    EXPECT_TRUE(dateInRange("2026-03-10", "2026-03-01", ""));
    EXPECT_FALSE(dateInRange("2026-03", "2026-03-01", "2026-04-01"));
}

TEST_F(Dates, WordDates) {
    EXPECT_EQ(covert_string_time_to_chinese_word(true, "2026-03-09 10:00:00", "2026-04-01 10:00:00"),
              "09.03.2026-01.04.2026");
    EXPECT_EQ(covert_string_time_to_chinese_word(false, "2026-03-09 10:00:00", "2026-04-01 10:00:00"),
              "09/03-01/04");
    // One end that cannot be read turns the whole range into "error".
    EXPECT_EQ(covert_string_time_to_chinese_word(true, "2026-03-09", "2026-04-01 10:00:00"), "error");
    EXPECT_EQ(covert_string_time_to_chinese_word_onetime(false, "2026-03-09 10:00:00"), "09/03");
}

TEST(RandomSource, ASeedRepeatsTheSequence) {
    Random::seed(7);
    const int first = Random::between(0, 1000000);
    const int second = Random::between(0, 1000000);
    // Both numbers are drawn before reseeding, so the second pair must start again from the same
    // state.
    Random::seed(7);
    EXPECT_EQ(Random::between(0, 1000000), first);
    EXPECT_EQ(Random::between(0, 1000000), second);
}

}  // namespace
