/*
 * Works out an activity's phase from its stored dates and closes activities whose judging is over.
 * The settlement ranks the works by score and goes through them from best to worst, leaving an
 * unpaid award in a notification where a tier covers the rank and moving the owner on the ladder.
 * Its results are passed on through the database alone, and the calculated flag keeps an activity
 * from being settled again.
 */
#include "Activities.h"

#include <algorithm>
#include <vector>

#include "Rows.h"

namespace service {

namespace {
constexpr long long kAwardNotification = 2;
// These values are stored in ladder_log as change_type and sent on by ladderLog, so renumbering
// them would change the meaning of rows already written.
constexpr long long kLevelUp = 1;
constexpr long long kLevelDown = 2;
constexpr long long kLevelKept = 0;
constexpr long long kPercent = 100;
constexpr long long kMovingShare = 30;  // the top and the bottom 30 % move a ladder level
}  // namespace

// Each phase includes its first moment and excludes its last: with an enddate of 300 and a
// judgeend of 400, 299 is Playing, 300 is Judging and 400 is Ended. An unknown id counts as
// Hidden.
Phase activityPhase(Database& db, long long activityId, long long now) {
    Statement row = db.prepare(
        "SELECT previewdate, startdate, enddate, judgeend, destroydate FROM activities WHERE id = ?");
    row.with(activityId);
    if (!row.step()) return Phase::Hidden;
    if (now < row.integer(0) || now >= row.integer(4)) return Phase::Hidden;
    if (now < row.integer(1)) return Phase::Preview;
    if (now < row.integer(2)) return Phase::Playing;
    if (now < row.integer(3)) return Phase::Judging;
    return Phase::Ended;
}

long long entryScore(Database& db, long long workId) {
    return db.scalar("SELECT COUNT(*) FROM judgements WHERE workid = ? AND liked = 1", 0, workId) +
           db.scalar("SELECT COUNT(*) FROM likes WHERE workid = ?", 0, workId);
}

void settleActivities(Database& db, long long now) {
    std::vector<long long> due;
    {
        // The ids are gathered in a block of their own, so this query is gone before the loop
        // updates the table it reads.
        Statement rows =
            db.prepare("SELECT id FROM activities WHERE calculated = 0 AND judgeend <= ? ORDER BY id");
        rows.with(now);
        while (rows.step()) due.push_back(rows.integer(0));
    }
    for (long long activityId : due) {
        Statement info = db.prepare("SELECT name FROM activities WHERE id = ?");
        info.with(activityId);
        info.step();
        std::string name = info.text(0);
        struct Entry {
            long long workId, ownerId, score;
        };
        std::vector<Entry> entries;
        Statement rows = db.prepare(
            "SELECT id, ownerid FROM works WHERE activity_id = ? AND deleted = 0 ORDER BY uploadtime, id");
        rows.with(activityId);
        while (rows.step())
            entries.push_back({rows.integer(0), rows.integer(1), entryScore(db, rows.integer(0))});
        // Stable, so works with equal scores keep the upload order of the query.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.score > b.score; });

        // Taken once per activity, before its rows are written, so that all its entries share one
        // round.
        long long round = db.scalar("SELECT COALESCE(MAX(round), 0) FROM ladder_log", 0) + 1;
        long long count = static_cast<long long>(entries.size());
        for (long long index = 0; index < count; ++index) {
            const Entry& entry = entries[index];
            long long rank = index + 1;
            // Tier bounds are inclusive, and where tiers overlap the one with the lowest start
            // wins. The award is only noted here; fetchAward pays it.
            Statement award = db.prepare(
                "SELECT diamond, exp FROM activity_awards WHERE activityid = ? AND range_start <= ? AND "
                "range_end >= ? "
                "ORDER BY range_start LIMIT 1");
            award.with(activityId, rank, rank);
            if (award.step()) {
                db.prepare(
                      "INSERT INTO notifications (userid, notify_type, title, content, time, competitionid, "
                      "award_exp, award_diamond, award_status, refid, url) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                      "0, ?, ?)")
                    .with(entry.ownerId, kAwardNotification, name,
                          "Your work placed " + std::to_string(rank) + " in " + name + ".", now, activityId,
                          award.integer(1), award.integer(0), entry.workId,
                          "activity|" + std::to_string(activityId))
                    .run();
            }
            // Read inside the loop, so an owner's second entry starts from the level the first one
            // left.
            long long before = db.scalar("SELECT ladderlevel FROM users WHERE id = ?", 1, entry.ownerId);
            long long change = kLevelKept;
            // Compared in whole numbers: of 10 entries, indexes 0 to 2 rise (200 < 300, but not
            // 300 < 300) and the last three drop. With fewer than 3 entries nobody moves, and
            // level 1 is the floor.
            if (count >= 3 && index * kPercent < count * kMovingShare) change = kLevelUp;
            if (count >= 3 && (count - index - 1) * kPercent < count * kMovingShare && before > 1)
                change = kLevelDown;
            long long after = before + (change == kLevelUp ? 1 : change == kLevelDown ? -1 : 0);
            // The share of the other entries beaten, rounded down: rank 2 of 4 gives 2 * 100 / 3 =
            // 66. A lone entry gets 100, which also avoids dividing by zero.
            long long defeatRate = count > 1 ? (count - rank) * kPercent / (count - 1) : kPercent;
            db.prepare(
                  "INSERT INTO ladder_log (userid, round, competitionid, workid, change_type, level_before, "
                  "level_after, rank, defeat_rate, time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .with(entry.ownerId, round, activityId, entry.workId, change, before, after, rank, defeatRate,
                      now)
                .run();
            db.prepare("UPDATE users SET ladderlevel = ?, ladderscore = ladderscore + ? WHERE id = ?")
                .with(after, entry.score, entry.ownerId)
                .run();
        }
        db.prepare("UPDATE activities SET calculated = 1 WHERE id = ?").with(activityId).run();
    }
}

}  // namespace service
