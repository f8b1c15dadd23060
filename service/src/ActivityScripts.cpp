// Activities and competitions (list, detail, entries, judging, joining with a local work, awards),
// PK pairs, the ladder and the four leaderboards.
#include <algorithm>

#include "Activities.h"
#include "Paging.h"
#include "Rows.h"
#include "Service.h"

namespace service {

namespace {

// Counted in bytes, as std::string::size does, so text with multi-byte characters reaches the
// limit with fewer characters. 500 bytes pass, 501 are refused.
constexpr size_t kPkCommentLimit = 500;
// List type 2 is newest first; the other accepted types, 0 and 1, both give the ranked order.
constexpr long long kLatestList = 2;
constexpr long long kListTypes = 3;
// Must match the award_status of 0 that settleActivities writes into a new award notification, or
// fetchAward would refuse to pay it.
constexpr long long kAwardWaiting = 0;
constexpr long long kAwardFetched = 1;

// The values are the request's ordertype and go back to the client as lb_id, so they are part of
// the protocol and cannot be renumbered freely.
enum Board : long long { kLadder = 0, kDrawing = 1, kJudge = 2, kWealth = 3 };

// The row must come from SELECT * on activities and already stand on a record, because columns are
// read by name and the row is not stepped here. The award tiers are fetched with a second
// statement, one query for each activity, which leaves the caller's row where it was.
Json activityJson(Database& db, Statement& row) {
    Json awards = Json::array();
    Statement tiers = db.prepare("SELECT * FROM activity_awards WHERE activityid = ? ORDER BY range_start");
    tiers.with(row.integer("id"));
    while (tiers.step()) {
        awards.push(Json::object()
                        .set("award_id", tiers.integer("id"))
                        .set("range_type", 0)
                        .set("start", tiers.integer("range_start"))
                        .set("end", tiers.integer("range_end"))
                        .set("diamond", tiers.integer("diamond"))
                        .set("exp", tiers.integer("exp")));
    }
    // Fields set to a literal are the same for every activity and have no column behind them.
    // Dates leave as text through timeText, while the phase checks work on the stored numbers.
    // award_judge_diamond is the column judgeLike pays out for each judgement.
    return Json::object()
        .set("competitionid", row.integer("id"))
        .set("rule_judge", row.integer("rule_judge"))
        .set("activitytype", row.integer("activitytype"))
        .set("competition_name", row.text("name"))
        .set("title", row.text("title"))
        .set("subtitle", row.text("subtitle"))
        .set("coverimage", row.text("coverimage"))
        .set("description", row.text("description"))
        .set("detail", row.text("detail"))
        .set("activityurl", "")
        .set("isPkCompetition", row.integer("is_pk"))
        .set("rule_userlevel", row.integer("rule_userlevel"))
        .set("rule_allowcolorblock", 1)
        .set("rule_linecolor", 0)
        .set("rule_local_work", row.integer("rule_local_work"))
        .set("local_work_cost", row.integer("local_work_cost"))
        .set("previewdate", timeText(row.integer("previewdate")))
        .set("destroydate", timeText(row.integer("destroydate")))
        .set("startdate", timeText(row.integer("startdate")))
        .set("enddate", timeText(row.integer("enddate")))
        .set("judgestart", timeText(row.integer("judgestart")))
        .set("judgeend", timeText(row.integer("judgeend")))
        .set("award_judge_count", 1)
        .set("award_judge_diamond", row.integer("award_judge_diamond"))
        .set("calculated", row.integer("calculated"))
        .set("jumptooutside", 0)
        .set("rule_picids", row.text("rule_picids"))
        .set("rule_colorpelette", row.text("rule_colorpelette"))
        .set("rule_texture", "")
        .set("rule_addition", "")
        .set("award_describe", row.text("award_describe"))
        .set("awards", awards);
}

// Settles first, so that the calculated flag in the list is up to date. The query shows an
// activity from its previewdate up to, but not including, its destroydate, which are the bounds
// activityPhase uses for Hidden.
Answer activityList(Call& call) {
    settleActivities(call.db, call.now);
    Window window = startWindow(call.form.number("start"), call.form.number("count", kPageSize));
    Statement rows = call.db.prepare(
        "SELECT * FROM activities WHERE previewdate <= ?1 AND destroydate > ?1 ORDER BY startdate DESC, id "
        "DESC "
        "LIMIT ?2 OFFSET ?3");
    // The time is bound once and used twice through ?1; the window takes ?2 and ?3.
    rows.with(call.now, window.count, window.offset);
    Json list = Json::array();
    while (rows.step()) list.push(activityJson(call.db, rows));
    if (pastTheEnd(window, list.size())) return noMoreData();
    return Answer::ok(Json::object().set("activityList", list));
}

Answer activityDetail(Call& call) {
    settleActivities(call.db, call.now);
    long long activityId = call.form.number("competitionid");
    // An unknown id is Hidden too, so this one check covers both cases and the query below can
    // count on finding its row.
    if (activityPhase(call.db, activityId, call.now) == Phase::Hidden)
        return Answer::error(code::kNotFound, "no such activity");
    Statement row = call.db.prepare("SELECT * FROM activities WHERE id = ?");
    row.with(activityId);
    row.step();
    return Answer::ok(activityJson(call.db, row));
}

// The activity statement must stand on a full activities row, since columns are read by name;
// callers reuse one such row for many entries. The rank is taken as given, because it depends on
// all entries of the activity and not on this work alone.
Json entryJson(Database& db, Statement& activity, long long workId, long long rank, long long viewer) {
    return Json::object()
        .set("rank", rank)
        .set("activity_name", activity.text("name"))
        .set("start_time", timeText(activity.integer("startdate")))
        .set("end_time", timeText(activity.integer("enddate")))
        .set("activity_type", activity.integer("activitytype"))
        .set("rule_judge", activity.integer("rule_judge"))
        .set("workInfo", workJson(db, workId, viewer));
}

// The entries of an activity, best first (ties: the earlier entry first).
std::vector<long long> rankedEntries(Database& db, long long activityId) {
    // Pairs of work id and score. The scores are counted afresh on each call, so likes added after
    // the settlement can make this rank differ from the one kept in ladder_log.
    std::vector<std::pair<long long, long long>> scored;
    Statement rows =
        db.prepare("SELECT id FROM works WHERE activity_id = ? AND deleted = 0 ORDER BY uploadtime, id");
    rows.with(activityId);
    while (rows.step()) scored.emplace_back(rows.integer(0), entryScore(db, rows.integer(0)));
    // The sort has to be stable, as the tie rule lives in the query's upload order: works 7, 8 and
    // 9 with scores 3, 5 and 3 come out as 8, 7, 9. settleActivities orders entries the same way,
    // and the two should change together.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<long long> ids;
    for (const auto& entry : scored) ids.push_back(entry.first);
    return ids;
}

// Pages through an activity's entries, ranked or newest first, and adds the caller's own entry.
// The ranking is computed for both orders, since each entry shows its rank even in the
// newest-first list.
Answer activityWorkList(Call& call) {
    settleActivities(call.db, call.now);
    long long activityId = call.form.number("id");
    long long listType = call.form.number("list_type");
    if (listType < 0 || listType >= kListTypes) return Answer::error(code::kBadRequest, "unknown list type");
    Statement activity = call.db.prepare("SELECT * FROM activities WHERE id = ?");
    activity.with(activityId);
    if (!activity.step()) return Answer::error(code::kNotFound, "no such activity");
    Window window = startWindow(call.form.number("start"), call.form.number("count", kPageSize));
    std::vector<long long> ranked = rankedEntries(call.db, activityId);
    // A copy gives the display order, while ranked stays untouched for the rank lookups below.
    std::vector<long long> order = ranked;
    if (listType == kLatestList) {
        order.clear();
        // Uses the same filter as rankedEntries, so each id found here is also in ranked and the
        // lookup below finds it.
        Statement latest = call.db.prepare(
            "SELECT id FROM works WHERE activity_id = ? AND deleted = 0 ORDER BY uploadtime DESC, id DESC");
        latest.with(activityId);
        while (latest.step()) order.push_back(latest.integer(0));
    }
    Json list = Json::array();
    // The window is cut out in memory because the ranking needs all entries anyway. With 25
    // entries, an offset of 20 and a count of 20, indexes 20 to 24 are sent; an offset beyond the
    // end sends none.
    for (long long index = window.offset;
         index < (long long)order.size() && index < window.offset + window.count; ++index) {
        // The distance from the front is zero-based, hence the + 1: the first id in ranked has
        // rank 1.
        long long rank = std::find(ranked.begin(), ranked.end(), order[index]) - ranked.begin() + 1;
        list.push(entryJson(call.db, activity, order[index], rank, call.userId));
    }
    if (pastTheEnd(window, list.size())) return noMoreData();
    Json result = Json::object().set("activity_id", activityId).set("list_type", listType).set("list", list);
    // A userId of 0 means there is no user to look up, and myWork is then left out of the answer.
    // Of several entries by the same user the latest upload is taken.
    long long mine = call.userId ? call.db.scalar(
                                       "SELECT id FROM works WHERE activity_id = ? AND ownerid = ? AND "
                                       "deleted = 0 ORDER BY uploadtime DESC LIMIT 1",
                                       0, activityId, call.userId)
                                 : 0;
    if (mine) {
        long long rank = std::find(ranked.begin(), ranked.end(), mine) - ranked.begin() + 1;
        result.set("myWork", entryJson(call.db, activity, mine, rank, call.userId));
    }
    return Answer::ok(result);
}

// Lists the caller's entries across activities, split by whether judging is over. The split at
// judgeend <= now is the one settleActivities uses to find due activities, so the finished list
// holds activities that the call above has dealt with.
Answer myActivityWorks(Call& call) {
    settleActivities(call.db, call.now);
    bool finished = call.form.number("type") == 1;
    Window window = startWindow(call.form.number("start"), call.form.number("count", kPageSize));
    // Both queries number their parameters alike, so the single bind below serves either one. The
    // join leaves out works that belong to no activity.
    Statement rows = call.db.prepare(
        finished ? "SELECT w.id, w.activity_id FROM works w JOIN activities a ON a.id = w.activity_id WHERE "
                   "w.ownerid = "
                   "?1 AND w.deleted = 0 AND a.judgeend <= ?2 ORDER BY w.uploadtime DESC LIMIT ?3 OFFSET ?4"
                 : "SELECT w.id, w.activity_id FROM works w JOIN activities a ON a.id = w.activity_id WHERE "
                   "w.ownerid = "
                   "?1 AND w.deleted = 0 AND a.judgeend > ?2 ORDER BY w.uploadtime DESC LIMIT ?3 OFFSET ?4");
    rows.with(call.userId, call.now, window.count, window.offset);
    Json list = Json::array();
    while (rows.step()) {
        // The join above guarantees that this activity exists, so step finds a row.
        Statement activity = call.db.prepare("SELECT * FROM activities WHERE id = ?");
        activity.with(rows.integer(1));
        activity.step();
        // Ranks the work among all entries of its activity, not just the caller's own. This is
        // done again for each row, even when two rows share an activity.
        std::vector<long long> ranked = rankedEntries(call.db, rows.integer(1));
        long long rank = std::find(ranked.begin(), ranked.end(), rows.integer(0)) - ranked.begin() + 1;
        list.push(entryJson(call.db, activity, rows.integer(0), rank, call.userId));
    }
    if (pastTheEnd(window, list.size())) return noMoreData();
    return Answer::ok(Json::object().set("list", list));
}

// Hands the caller one entry to judge, with their counts so far. Nothing is written, so an entry
// stays in the queue until judgeLike stores a judgement for it, and asking again before that can
// return the same one.
Answer judgeWork(Call& call) {
    long long activityId = call.form.number("competitionid");
    Phase phase = activityPhase(call.db, activityId, call.now);
    if (phase != Phase::Playing && phase != Phase::Judging)
        return Answer::error(code::kForbidden, "no judging now");
    // The queue: entries of others the user has not judged yet, the least judged first.
    Statement row = call.db.prepare(
        "SELECT w.id, w.preview_m, CASE WHEN a.activitytype = 1 THEN u.ladderlevel ELSE 0 END FROM works w "
        "JOIN users u ON u.id = w.ownerid JOIN activities a ON a.id = w.activity_id WHERE "
        "w.activity_id = ?1 "
        "AND w.deleted = 0 AND w.ownerid != ?2 AND w.id NOT IN (SELECT workid FROM judgements WHERE userid = "
        "?2) "
        "ORDER BY (SELECT COUNT(*) FROM judgements j WHERE j.workid = w.id), w.id LIMIT 1");
    // The order by judgement count spreads judges evenly: if works 4, 5 and 6 have 2, 0 and 0
    // judgements, work 5 is next, the lower id settling the tie. The ladder level is the owner's,
    // and is 0 unless the activitytype is 1.
    row.with(activityId, call.userId);
    // What this judge has liked and passed in the activity so far.
    const char* judgedSql =
        "SELECT COUNT(*) FROM judgements j JOIN works w ON w.id = j.workid WHERE j.userid = ? AND "
        "w.activity_id = ? AND j.liked = ?";
    // One query text serves both counts; the last bound value chooses likes (1) or passes (0).
    long long liked = call.db.scalar(judgedSql, 0, call.userId, activityId, 1);
    long long passed = call.db.scalar(judgedSql, 0, call.userId, activityId, 0);
    // With nothing left the answer holds no picture, and still the counts.
    const bool found = row.step();
    // Columns are read only when a row was found. An empty queue shows as workid 0 and an empty
    // image, in an answer that is still ok.
    return Answer::ok(Json::object()
                          .set("competitionid", activityId)
                          .set("ladder_level", found ? row.integer(2) : 0)
                          .set("workid", found ? row.integer(0) : 0)
                          .set("liked", liked)
                          .set("passed", passed)
                          .set("image", found ? row.text(1) : std::string()));
}

// Stores one judgement and pays for it. All checks come before the first write, so a refused call
// changes neither the judgements nor the caller's balance.
Answer judgeLike(Call& call) {
    long long workId = call.form.number("workid");
    // Like type 0 likes the entry, 1 passes it over.
    long long liked = call.form.number("liketype") == 0 ? 1 : 0;
    Statement work = call.db.prepare("SELECT activity_id, ownerid FROM works WHERE id = ? AND deleted = 0");
    work.with(workId);
    // A work with activity_id 0 was not entered in an activity and is answered like a missing one.
    if (!work.step() || work.integer(0) == 0) return Answer::error(code::kNotFound, "not an activity entry");
    long long activityId = work.integer(0);
    Phase phase = activityPhase(call.db, activityId, call.now);
    if (phase != Phase::Playing && phase != Phase::Judging)
        return Answer::error(code::kForbidden, "no judging now");
    if (work.integer(1) == call.userId)
        return Answer::error(code::kForbidden, "you cannot judge your own work");
    // Each user judges a work once, whether by like or by pass. The check stands before the insert
    // and the payment, so a repeated request earns nothing.
    if (call.db.scalar("SELECT COUNT(*) FROM judgements WHERE userid = ? AND workid = ?", 0, call.userId,
                       workId) > 0) {
        return Answer::error(code::kAlreadyDone, "already judged");
    }
    // A pass is stored as well: it takes the work out of this judge's queue in judgeWork, although
    // entryScore counts only rows with liked = 1.
    call.db.prepare("INSERT INTO judgements (userid, workid, liked, time) VALUES (?, ?, ?, ?)")
        .with(call.userId, workId, liked, call.now)
        .run();
    long long reward =
        call.db.scalar("SELECT award_judge_diamond FROM activities WHERE id = ?", 0, activityId);
    // The reward is the same for a like and a pass. Although the column and the answer speak of
    // diamonds, the amount goes into golds. judgescore is what the judge leaderboard sorts by, and
    // judgecount divides the accuracy shown there.
    call.db
        .prepare(
            "UPDATE users SET golds = golds + ?, judgecount = judgecount + 1, judgescore = judgescore + 1 "
            "WHERE id = ?")
        .with(reward, call.userId)
        .run();
    return Answer::ok(Json::object().set("result", 0).set("reward_diamond", reward));
}

// Charges the caller for using a local work in an activity that is being played. The balance is
// all it changes: no work is created or attached here.
Answer useLocalWork(Call& call) {
    long long activityId = call.form.number("comp_id");
    if (activityPhase(call.db, activityId, call.now) != Phase::Playing)
        return Answer::error(code::kForbidden, "not open");
    Statement activity =
        call.db.prepare("SELECT rule_local_work, local_work_cost FROM activities WHERE id = ?");
    // A phase of Playing proves that the activity exists, so step finds its row.
    activity.with(activityId);
    activity.step();
    if (activity.integer(0) != 1)
        return Answer::error(code::kForbidden, "this activity takes no local works");
    long long cost = activity.integer(1);
    // Check and charge are one statement: with 20 golds and a cost of 30 no row matches and
    // nothing is taken, so the charge cannot push the balance below zero. A cost of 0 is met by
    // any balance from 0 up.
    call.db.prepare("UPDATE users SET golds = golds - ?1 WHERE id = ?2 AND golds >= ?1")
        .with(cost, call.userId)
        .run();
    // Has to follow the update directly, because it reports on the latest write.
    if (call.db.changes() == 0) return Answer::error(code::kNotEnoughGold, "not enough gold");
    return Answer::ok(
        Json::object()
            .set("result", 0)
            .set("comp_id", activityId)
            .set("diamondLeft", call.db.scalar("SELECT golds FROM users WHERE id = ?", 0, call.userId)));
}

// Pays the award that settleActivities left in a notification. The note is looked up by its id
// together with the caller's, so somebody else's note is answered as not found.
Answer fetchAward(Call& call) {
    long long noteId = call.form.number("note_id");
    Statement note = call.db.prepare(
        "SELECT competitionid, award_diamond, award_exp, award_status FROM notifications WHERE id = ? AND "
        "userid = ?");
    note.with(noteId, call.userId);
    if (!note.step()) return Answer::error(code::kNotFound, "no such award");
    // An award is paid once.
    if (note.integer(3) != kAwardWaiting) return Answer::error(code::kAlreadyDone, "award already fetched");
    // From here on the status check above turns away further requests for the same note.
    call.db.prepare("UPDATE notifications SET award_status = ? WHERE id = ?")
        .with(kAwardFetched, noteId)
        .run();
    // The award's diamonds are credited to golds, as in judgeLike, and its exp raises the score of
    // the drawing leaderboard.
    call.db.prepare("UPDATE users SET golds = golds + ?, exp = exp + ? WHERE id = ?")
        .with(note.integer(1), note.integer(2), call.userId)
        .run();
    return Answer::ok(Json::object()
                          .set("note_id", noteId)
                          .set("comp_id", note.integer(0))
                          .set("award_diamond", note.integer(1))
                          .set("award_exp", note.integer(2))
                          .set("award_status", kAwardFetched));
}

// Splits the picture list of a PK activity into its sides. The result is empty for an unknown
// activity, for one that is not PK and for an empty list alike, and callers treat all three as
// having no sides.
std::vector<std::string> pictureSides(Database& db, long long activityId) {
    Statement row = db.prepare("SELECT rule_picids FROM activities WHERE id = ? AND is_pk = 1");
    row.with(activityId);
    std::vector<std::string> sides;
    if (!row.step()) return sides;
    std::string text = row.text(0);
    size_t position = 0;
    // For "12||40" the passes give "12", then an empty piece that is skipped, then "40". The last
    // piece has no separator after it, so its end is the end of the text; position then moves one
    // past the size, which ends the loop.
    while (position <= text.size()) {
        size_t end = text.find('|', position);
        if (end == std::string::npos) end = text.size();
        if (end > position) sides.push_back(text.substr(position, end - position));
        position = end + 1;
    }
    return sides;
}

// Records which side the caller supports. The picid must be one of the activity's own sides, so an
// activity that is not PK fails at this first check, before its phase is looked at.
Answer pkSupport(Call& call) {
    long long activityId = call.form.number("competitionid");
    std::string picid = call.form.text("picid");
    std::vector<std::string> sides = pictureSides(call.db, activityId);
    if (std::find(sides.begin(), sides.end(), picid) == sides.end())
        return Answer::error(code::kNotFound, "no such side");
    Phase phase = activityPhase(call.db, activityId, call.now);
    // Supports are taken from Preview through Judging, a wider span than that of judgeLike, which
    // refuses Preview.
    if (phase == Phase::Hidden || phase == Phase::Ended)
        return Answer::error(code::kForbidden, "supports are closed");
    // The count ignores the picid: a user has one support per activity, and cannot add the other
    // side or switch to it later.
    if (call.db.scalar("SELECT COUNT(*) FROM pk_supports WHERE activityid = ? AND userid = ?", 0, activityId,
                       call.userId) > 0) {
        return Answer::error(code::kAlreadyDone, "you already support a side");
    }
    call.db.prepare("INSERT INTO pk_supports (activityid, userid, picid) VALUES (?, ?, ?)")
        .with(activityId, call.userId, picid)
        .run();
    return Answer::ok();
}

// Compares the sides of a PK activity. The numbers are counted per side at the time of the call,
// so a side without works or supports still appears, with zeros, in the order of rule_picids.
Answer pkInfo(Call& call) {
    long long activityId = call.form.number("competitionid");
    std::vector<std::string> sides = pictureSides(call.db, activityId);
    if (sides.empty()) return Answer::error(code::kNotFound, "not a PK activity");
    Json rows = Json::array();
    for (const auto& picid : sides) {
        Statement picture = call.db.prepare("SELECT en_name FROM pictures WHERE picid = ?");
        picture.with(picid);
        // A picture without a record still gets a title: picid 12 becomes "Picture 12".
        std::string title = picture.step() ? picture.text(0) : "Picture " + picid;
        // Works, likes and gift scores leave out deleted works. COALESCE is needed because SUM
        // over no rows is NULL. alreadysupport is 0 or 1 per side, since pkSupport accepts one
        // support per user and activity.
        rows.push(
            Json::object()
                .set("picid", picid)
                .set("title", title)
                .set("subtitle", "")
                .set("workcount",
                     call.db.scalar("SELECT COUNT(*) FROM works WHERE activity_id = ? AND picid = ? "
                                    "AND deleted = 0",
                                    0, activityId, picid))
                .set("likes",
                     call.db.scalar("SELECT COUNT(*) FROM likes l JOIN works w ON w.id = l.workid WHERE "
                                    "w.activity_id = ? AND w.picid = ? AND w.deleted = 0",
                                    0, activityId, picid))
                .set("gift_score",
                     call.db.scalar("SELECT COALESCE(SUM(gift_score), 0) FROM works WHERE activity_id "
                                    "= ? AND picid = ? AND deleted = 0",
                                    0, activityId, picid))
                .set("supportcount",
                     call.db.scalar("SELECT COUNT(*) FROM pk_supports WHERE activityid = ? AND picid = ?", 0,
                                    activityId, picid))
                .set("alreadysupport",
                     call.db.scalar("SELECT COUNT(*) FROM pk_supports WHERE activityid = ? AND "
                                    "picid = ? AND userid = ?",
                                    0, activityId, picid, call.userId)));
    }
    return Answer::ok(Json::object().set("rows", rows).set("competitionid", activityId));
}

Answer pkComment(Call& call) {
    long long activityId = call.form.number("competitionid");
    std::string content = call.form.text("content");
    // An empty list of sides stands for "not PK", so comments are stored only under activities
    // that have sides.
    if (pictureSides(call.db, activityId).empty()) return Answer::error(code::kNotFound, "not a PK activity");
    if (content.empty() || content.size() > kPkCommentLimit)
        return Answer::error(code::kBadRequest, "empty or long comment");
    // viaid is stored as sent, without checking that such a user exists; pkComments allows for
    // that with its left join.
    call.db
        .prepare("INSERT INTO pk_comments (activityid, userid, viaid, content, time) VALUES (?, ?, ?, ?, ?)")
        .with(activityId, call.userId, call.form.number("viaid"), content, call.now)
        .run();
    return Answer::ok();
}

// Pages through the comments, newest first, with the higher id first at equal times. The page size
// is read from "counts" here, not from "count" as in the other lists.
Answer pkComments(Call& call) {
    long long activityId = call.form.number("competitionid");
    Window window = startWindow(call.form.number("start"), call.form.number("counts", kPageSize));
    // The left join keeps a comment whose viaid matches no user, which is usual for one that
    // answers nobody. The plain join on the author drops a comment whose author has no users row.
    Statement rows = call.db.prepare(
        "SELECT c.*, u.nickname, u.avar, u.is_admin, u.exp, u.wealthscore, v.nickname AS vianame FROM "
        "pk_comments c JOIN "
        "users u ON u.id = c.userid LEFT JOIN users v ON v.id = c.viaid WHERE c.activityid = ? ORDER BY "
        "c.time DESC, "
        "c.id DESC LIMIT ? OFFSET ?");
    rows.with(activityId, window.count, window.offset);
    Json list = Json::array();
    while (rows.step()) {
        list.push(Json::object()
                      .set("commentid", rows.integer("id"))
                      .set("competitionid", activityId)
                      .set("commentatorid", rows.integer("userid"))
                      .set("commentatorname", rows.text("nickname"))
                      .set("commentatoravar", rows.text("avar"))
                      .set("viaid", rows.integer("viaid"))
                      .set("vianame", rows.text("vianame"))
                      .set("time", timeText(rows.integer("time")))
                      .set("content", rows.text("content"))
                      .set("commentatorishll", rows.integer("is_admin"))
                      .set("commentatorexp", rows.integer("exp"))
                      .set("wealthscore", rows.integer("wealthscore")));
    }
    if (pastTheEnd(window, list.size())) return noMoreData();
    return Answer::ok(
        Json::object()
            .set("list", list)
            .set("totalcounts",
                 call.db.scalar("SELECT COUNT(*) FROM pk_comments WHERE activityid = ?", 0, activityId)));
}

// Sends one page of the chosen board together with one user's own place on it. It settles first
// because the settlement raises ladderscore and moves ladderlevel, both of which are shown here.
Answer leaderboard(Call& call) {
    settleActivities(call.db, call.now);
    long long board = call.form.number("ordertype");
    // Stays null only on the default branch, which returns, so the code below can rely on a column
    // name.
    const char* column = nullptr;
    switch (board) {
        case kLadder:
            column = "ladderscore";
            break;
        case kDrawing:
            column = "exp";
            break;
        case kJudge:
            column = "judgescore";
            break;
        case kWealth:
            column = "wealthscore";
            break;
        default:
            return Answer::error(code::kBadRequest, "unknown board");
    }
    Window window = startWindow(call.form.number("start"), call.form.number("count", kPageSize));
    // The column name comes from the fixed list above, never from the request.
    std::string order = std::string(column) + " DESC, id ASC";
    // Builds one line of the board for both the page and the user's own place. The user row must
    // hold all users columns. Accuracy is a fraction: 6 correct of 8 judgements give 0.75, and a
    // user with no judgements gets 0.0 instead of a division by zero.
    auto row = [&](Statement& user, long long rank) {
        return Json::object()
            .set("userid", user.integer("id"))
            .set("nickname", user.text("nickname"))
            .set("avar", user.text("avar"))
            .set("rank", rank)
            .set("userlevel", user.integer("ladderlevel"))
            // The ladder board's special level is the ladder title; the others' the judge title.
            .set("speciallevel", user.integer(board == kLadder ? "ladderlevel" : "judgelevel"))
            .set("score", user.integer(column))
            .set("accuracy", user.integer("judgecount")
                                 ? double(user.integer("judgecorrect")) / user.integer("judgecount")
                                 : 0.0)
            .set("ishll", user.integer("is_admin"))
            .set("exp", user.integer("exp"))
            .set("wealthscore", user.integer("wealthscore"));
    };
    // The id as second key makes the order complete, so users with equal scores keep their places
    // from one page to the next.
    Statement users = call.db.prepare("SELECT * FROM users ORDER BY " + order + " LIMIT ? OFFSET ?");
    users.with(window.count, window.offset);
    Json list = Json::array();
    // Ranks continue from the window: with an offset of 20 the first user on the page is raised to
    // 21 before being added.
    long long rank = window.offset;
    while (users.step()) list.push(row(users, ++rank));
    if (pastTheEnd(window, list.size())) return noMoreData();
    // The place shown is that of the requested user, or of the caller when none is named. If no
    // such user exists, myScore stays an empty object.
    long long target = call.form.number("userid");
    if (target == 0) target = call.userId;
    Json mine = Json::object();
    Statement own = call.db.prepare("SELECT * FROM users WHERE id = ?");
    own.with(target);
    if (own.step()) {
        long long ownScore = own.integer(column);
        // Counts the users ahead in the same order as the list: a higher score, or an equal one
        // with a lower id. With 90 for id 3 and 70 for ids 1 and 5, id 5 has two ahead and so rank
        // 3. A change to the list's order must be made here too.
        std::string rankSql = std::string("SELECT COUNT(*) FROM users WHERE ") + column + " > ?1 OR (" +
                              column + " = ?1 AND id < ?2)";
        mine = row(own, call.db.scalar(rankSql, 0, ownScore, target) + 1);
    }
    return Answer::ok(Json::object().set("lb_id", board).set("list", list).set("myScore", mine));
}

// Sums up a user's ladder history from ladder_log. Levels of 2, 3, 2 and 3 after four entries give
// a bestLevel of 3, a bestLevelCount of 2 and a gameCount of 4. Each entered work has its own row,
// so gameCount counts entries, not activities.
Answer ladderStats(Call& call) {
    long long userId = call.form.number("userid");
    if (userId == 0) userId = call.userId;
    // MAX over no rows is NULL, so a user without history gets level 1 through COALESCE, with both
    // counts at 0.
    long long best =
        call.db.scalar("SELECT COALESCE(MAX(level_after), 1) FROM ladder_log WHERE userid = ?", 1, userId);
    return Answer::ok(
        Json::object()
            .set("bestLevel", best)
            .set("bestLevelCount", call.db.scalar("SELECT COUNT(*) FROM ladder_log WHERE userid = ? AND "
                                                  "level_after = ?",
                                                  0, userId, best))
            .set("gameCount", call.db.scalar("SELECT COUNT(*) FROM ladder_log WHERE userid = ?", 0, userId))
            .set("latestRound", call.db.scalar("SELECT COALESCE(MAX(round), 0) FROM ladder_log", 0)));
}

// Returns the newest part of a user's ladder history. There is no paging: the window starts at 0
// and only its count is used. A user without history gets an ok answer with empty logs, not the
// no-more-data answer of the paged lists.
Answer ladderLog(Call& call) {
    long long userId = call.form.number("userid");
    if (userId == 0) userId = call.userId;
    Window window = startWindow(0, call.form.number("count", kPageSize));
    Statement rows = call.db.prepare("SELECT * FROM ladder_log WHERE userid = ? ORDER BY round DESC LIMIT ?");
    rows.with(userId, window.count);
    Json logs = Json::array();
    while (rows.step()) {
        logs.push(Json::object()
                      .set("userid", userId)
                      .set("round", rows.integer("round"))
                      .set("competitionid", rows.integer("competitionid"))
                      .set("workid", rows.integer("workid"))
                      .set("change_type", rows.integer("change_type"))
                      .set("level_before", rows.integer("level_before"))
                      .set("level_after", rows.integer("level_after"))
                      .set("rank", rows.integer("rank"))
                      .set("defeat_rate", rows.integer("defeat_rate"))
                      .set("time", timeText(rows.integer("time"))));
    }
    // latestRound is taken over all users, so it can be higher than the newest round in this
    // user's logs.
    return Answer::ok(
        Json::object()
            .set("latestRound", call.db.scalar("SELECT COALESCE(MAX(round), 0) FROM ladder_log", 0))
            .set("logs", logs));
}

// Open here means from startdate up to judgeend, so an activity in its judging phase still counts.
// If none fits, the compid from the request is returned as it came.
Answer relatedLadder(Call& call) {
    long long level = call.form.number("level");
    long long fallback = call.form.number("compid");
    // The newest open activity that a player of this ladder level may join.
    long long id = call.db.scalar(
        "SELECT id FROM activities WHERE startdate <= ?1 AND judgeend > ?1 AND rule_userlevel <= ?2 ORDER BY "
        "startdate "
        "DESC LIMIT 1",
        fallback, call.now, level);
    return Answer::ok(Json::object().set("id", id));
}

}  // namespace

// Ties each script name to its handler and to the access it needs. Handlers entered with
// Access::User use call.userId without checking it, so a new script that pays, charges or stores
// something for the caller belongs under User. Those entered with Access::Anyone have to cope with
// a userId of 0.
void addActivityScripts(std::vector<ScriptEntry>& table) {
    table.push_back({"UpdateActivityList.php", Access::Anyone, activityList});
    table.push_back({"ActivityDetail.php", Access::Anyone, activityDetail});
    table.push_back({"ActivityWorkList.php", Access::Anyone, activityWorkList});
    table.push_back({"MyActivityWorks.php", Access::User, myActivityWorks});
    table.push_back({"GetJudgeWork.php", Access::User, judgeWork});
    table.push_back({"JudgeLike.php", Access::User, judgeLike});
    table.push_back({"UseLocalWork.php", Access::User, useLocalWork});
    table.push_back({"FetchAward.php", Access::User, fetchAward});
    table.push_back({"pksupport.php", Access::User, pkSupport});
    table.push_back({"getpkinfo.php", Access::Anyone, pkInfo});
    table.push_back({"pkcomment.php", Access::User, pkComment});
    table.push_back({"getpkcomments.php", Access::Anyone, pkComments});
    table.push_back({"GetLeaderboard.php", Access::Anyone, leaderboard});
    table.push_back({"userladderstats.php", Access::Anyone, ladderStats});
    table.push_back({"userladderlog.php", Access::Anyone, ladderLog});
    table.push_back({"RelatedLadderID.php", Access::Anyone, relatedLadder});
}

}  // namespace service
