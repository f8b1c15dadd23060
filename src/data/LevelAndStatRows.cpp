/*
 * Turns usage counters into the rows that two screens list. experienceRows builds three rows from
 * today's counters, and updateExperienceRows recomputes only what each row earned, telling the
 * rows apart by kind. statisticsRows pairs today's value with the all-time value by reading the
 * same counter from two StatInfo records.
 */
#include "data/LevelAndStatRows.h"

namespace {

constexpr int kColourMessage = 179;
constexpr int kShareMessage = 180;
constexpr int kDailyMessage = 181;
constexpr int kColourUnit = 1;
constexpr int kColourLimit = 5000;
constexpr int kShareUnit = 500;
constexpr int kShareLimit = 1000;
// Past this many shares a day the shown amount stays at its cap.
constexpr int kSharesCounted = 4;
constexpr int kShareCap = 2000;
constexpr int kDailyAmount = 100;
constexpr int kCountedFills = 2000;
constexpr int kSharesWithExperience = 2;
constexpr int kShareExperienceCap = 120;

// The message id doubles as the key of the counter, so an id added to the list in statisticsRows
// needs a case here, or its row shows 0.
int countOf(const StatInfo& info, int messageId) {
    switch (messageId) {
        case 115:
            return info.draw;
        case 116:
            return int(info.stat_palette.size());
        case 117:
            return int(info.stat_effect.size());
        case 172:
            return info.save_gallery;
        case 173:
            return info.pick;
        case 174:
            return info.undo;
        case 175:
            return info.replay;
        case 178:
            return info.share;
        default:
            return 0;
    }
}

}  // namespace

std::vector<ExperienceRow> experienceRows(const StatInfo& today) {
    // The cap takes over past the boundary: 3 shares show 1500, 4 show 2000 and 5 still show 2000.
    // The daily amount is all or nothing, so a single fill gives the full 100.
    return {
        {0, kColourMessage, kColourUnit, kColourLimit,
         today.draw <= kColourLimit ? kColourUnit * today.draw : kColourLimit},
        {1, kShareMessage, kShareUnit, kShareLimit,
         today.share <= kSharesCounted ? kShareUnit * today.share : kShareCap},
        {2, kDailyMessage, kDailyAmount, kDailyAmount, today.draw == 0 ? 0 : kDailyAmount},
    };
}

// Unit and limit stay untouched, and a row of another kind keeps its earned value.
void updateExperienceRows(std::vector<ExperienceRow>& rows, const StatInfo& today) {
    for (ExperienceRow& row : rows) {
        switch (row.kind) {
            case 0:
                row.earned = today.draw <= kCountedFills ? row.unit * today.draw : kCountedFills;
                break;
            case 1:
                row.earned =
                    today.share <= kSharesWithExperience ? row.unit * today.share : kShareExperienceCap;
                break;
            case 2:
                row.earned = today.draw_count == 0 ? 0 : kDailyAmount;
                break;
            default:
                break;
        }
    }
}

std::vector<StatisticsRow> statisticsRows(const UserStatData& statistics) {
    std::vector<StatisticsRow> rows;
    for (int messageId : {115, 116, 117, 172, 173, 174, 175, 178})
        rows.push_back(
            {messageId, countOf(statistics.today, messageId), countOf(statistics.history, messageId)});
    return rows;
}
