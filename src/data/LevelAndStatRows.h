#pragma once
// What the painting-level and statistics screens list: the ways of earning experience with what
// each gave today, and the usage counters of today beside those of all time.
#include <string>
#include <vector>

#include "records/StatRecords.h"

struct ExperienceRow {
    int kind = 0;
    int messageId = 0;
    int unit = 0;
    int limit = 0;
    int earned = 0;
};

struct StatisticsRow {
    int messageId = 0;
    int today = 0;
    int allTime = 0;
};

// The three ways of earning experience, from today's counters.
std::vector<ExperienceRow> experienceRows(const StatInfo& today);
// The same rows' earnings under the tighter daily limits of the experience rules themselves: 2000
// counted fills, two shares of 60, and the daily amount once a fill earned experience.
void updateExperienceRows(std::vector<ExperienceRow>& rows, const StatInfo& today);
// The eight usage counters.
std::vector<StatisticsRow> statisticsRows(const UserStatData& statistics);
