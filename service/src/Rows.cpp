/*
 * Turns database rows into the JSON objects for users, works, comments and gifts, and holds the
 * time formatting and follow lookup they share. The builders for users and works take an id, run
 * their own queries and return an empty object when the row is missing, which callers can test by
 * size. The builders for comments and gifts instead read a statement the caller has already
 * stepped to a row. A viewer id runs through the user and work builders and decides the personal
 * fields; 0 stands for nobody logged in.
 */
#include "Rows.h"

#include <ctime>

namespace service {

// Formats in UTC, so the text does not depend on the time zone of the server. gmtime_r fills a
// local structure, which avoids the shared buffer of gmtime when several threads format times.
std::string timeText(long long seconds) {
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Cuts the text after year, month and day: four digits, two and two with two dashes make 10
// characters.
std::string dateText(long long seconds) {
    return timeText(seconds).substr(0, 10);
}

// Gives 0 when the viewer does not follow the user, 1 when only the viewer follows and 2 when both
// do. A user who follows the viewer without being followed back also gives 0. Nobody logged in and
// one's own profile give 0 without a query.
int followState(Database& db, long long viewer, long long userId) {
    if (viewer == 0 || viewer == userId) return 0;
    auto follows = [&](long long from, long long to) {
        return db.scalar("SELECT COUNT(*) FROM follows WHERE follower = ? AND followee = ?", 0, from, to) > 0;
    };
    if (!follows(viewer, userId)) return 0;
    return follows(userId, viewer) ? 2 : 1;
}

namespace {

// Each figure has its own query, and the lambda binds the user id as the single parameter, so
// every statement here needs exactly one placeholder. Likes received count only on undeleted
// works, whereas gifts are summed whether or not the work is deleted. The gift experience weights
// each entry by its kind: 3 gifts worth 10 each add 30. COALESCE turns the empty sum of a user
// without gifts from NULL into 0.
Json workSummary(Database& db, long long userId) {
    auto count = [&](const char* sql) { return db.scalar(sql, 0, userId); };
    return Json::object()
        .set("workcounts", count("SELECT COUNT(*) FROM works WHERE ownerid = ? AND deleted = 0"))
        .set("fanscounts", count("SELECT COUNT(*) FROM follows WHERE followee = ?"))
        .set("followcounts", count("SELECT COUNT(*) FROM follows WHERE follower = ?"))
        .set("likecounts", count("SELECT COUNT(*) FROM likes l JOIN works w ON w.id = l.workid WHERE "
                                 "w.ownerid = ? AND w.deleted = 0"))
        .set("likeothercounts", count("SELECT COUNT(*) FROM likes WHERE userid = ?"))
        .set("giftcounts",
             count("SELECT COALESCE(SUM(g.count), 0) FROM gift_log g JOIN works w ON w.id = g.workid "
                   "WHERE w.ownerid = ?"))
        .set("giftexp",
             count("SELECT COALESCE(SUM(g.count * k.exp), 0) FROM gift_log g JOIN works w ON w.id = "
                   "g.workid JOIN gift_kinds k ON k.id = g.giftid WHERE w.ownerid = ?"))
        .set("namingworkcounts", count("SELECT COUNT(*) FROM works WHERE namingid = ? AND deleted = 0"));
}

}  // namespace

namespace {

// Whether the viewer's friend application to the user still awaits an answer.
bool pendingApplication(Database& db, long long viewer, long long userId) {
    // Asks in one direction only, from the viewer to the user; an application the other way round
    // is not reported. The first two tests spare the query where no such application is
    // meaningful.
    return viewer != 0 && viewer != userId &&
           db.scalar(
               "SELECT COUNT(*) FROM friend_applications WHERE applicant = ? AND target = ? AND state = 0", 0,
               viewer, userId) > 0;
}

}  // namespace

// The full profile, with many queries for each user, whereas userSummaryJson needs only the user
// row and the follow lookup. The viewer affects the follow state, the waiting application and the
// fields reserved for the owner.
Json userJson(Database& db, long long userId, long long viewer) {
    Statement row = db.prepare("SELECT * FROM users WHERE id = ?");
    row.with(userId);
    if (!row.step()) return Json::object();
    Json avatars = Json::array();
    Statement list = db.prepare("SELECT id, url FROM avatars WHERE userid = ? ORDER BY id");
    list.with(userId);
    while (list.step()) avatars.push(Json::object().set("id", list.integer(0)).set("avarurl", list.text(1)));
    Json summary = workSummary(db, userId);
    long long works = db.scalar("SELECT COUNT(*) FROM works WHERE ownerid = ? AND deleted = 0", 0, userId);
    long long liked = db.scalar(
        "SELECT COUNT(*) FROM likes l JOIN works w ON w.id = l.workid WHERE w.ownerid = ? AND w.deleted = 0",
        0, userId);
    // A user can be in several rooms, and the one with the highest id counts as the current one: a
    // member of rooms 4 and 9 is shown in 9. "ishost" refers to that room alone, so the host of
    // room 4 would still get 0 here.
    long long room =
        db.scalar("SELECT roomid FROM room_members WHERE userid = ? ORDER BY roomid DESC", 0, userId);
    long long hosts =
        room ? db.scalar("SELECT COUNT(*) FROM rooms WHERE id = ? AND creator = ?", 0, room, userId) : 0;
    // Account, binding type and notification setting are filled only when users look at
    // themselves; everyone else gets an empty text or 0 under the same keys.
    bool self = viewer == userId;
    // "invitecounts" includes every waiting invitation, seen or not, and can therefore be higher
    // than unseenInvitationCount.
    return Json::object()
        .set("userid", userId)
        .set("ladderlevel", row.integer("ladderlevel"))
        .set("ladderscore", row.integer("ladderscore"))
        .set("judgelevel", row.integer("judgelevel"))
        .set("judgescore", row.integer("judgescore"))
        .set("judgecorrect", row.integer("judgecorrect"))
        .set("judgecount", row.integer("judgecount"))
        .set("socialscore", row.integer("socialscore"))
        .set("exp", row.integer("exp"))
        .set("account", self ? row.text("account") : std::string())
        .set("nickname", row.text("nickname"))
        .set("avar", row.text("avar"))
        .set("last_online", row.text("last_online"))
        .set("profile", row.text("profile"))
        .set("level", row.text("level"))
        .set("current_gameid", room)
        .set("ishost", hosts > 0 ? 1 : 0)
        .set("invitationstatus", row.integer("invitationstatus"))
        .set("waitaccept", pendingApplication(db, viewer, userId) ? 1 : 0)
        .set("totalworkscount", works)
        .set("totallikes", liked)
        .set("cover", row.text("cover"))
        .set("worksummary", summary)
        .set("alreadyfollow", followState(db, viewer, userId))
        .set("imusername", "pv_" + std::to_string(userId))
        .set("bindtype", self ? row.integer("bindtype") : 0)
        .set("ishll", row.integer("is_admin"))
        .set("wealthscore", row.integer("wealthscore"))
        .set("notifystat", self ? row.integer("notifystat") : 0)
        .set("sex", row.integer("sex"))
        .set("birth", row.text("birth"))
        .set("place", row.text("place"))
        .set("signature", row.text("signature"))
        .set("voice_file", row.text("voice_file"))
        .set("invitecounts",
             db.scalar("SELECT COUNT(*) FROM invitations WHERE invitee = ? AND state = 0", 0, userId))
        .set("avarlist", avatars);
}

// The short form for lists and news. It keeps the key names of userJson for the fields they share,
// so a change to one of those keys belongs in both.
Json userSummaryJson(Database& db, long long userId, long long viewer) {
    Statement row = db.prepare(
        "SELECT nickname, avar, level, exp, wealthscore, ladderlevel, is_admin FROM users WHERE id = ?");
    row.with(userId);
    // userSummaries relies on this empty object to drop unknown ids.
    if (!row.step()) return Json::object();
    return Json::object()
        .set("userid", userId)
        .set("ladderlevel", row.integer("ladderlevel"))
        .set("exp", row.integer("exp"))
        .set("nickname", row.text("nickname"))
        .set("avar", row.text("avar"))
        .set("level", row.text("level"))
        .set("alreadyfollow", followState(db, viewer, userId))
        .set("imusername", "pv_" + std::to_string(userId))
        .set("ishll", row.integer("is_admin"))
        .set("wealthscore", row.integer("wealthscore"));
}

// A deleted work keeps its row and is only flagged, so the flag has to be part of the test.
bool workExists(Database& db, long long workId) {
    return db.scalar("SELECT COUNT(*) FROM works WHERE id = ? AND deleted = 0", 0, workId) > 0;
}

namespace {

// An entry's status: 1 until its activity is settled, then its ladder result (2 up, 3 kept, 4 down,
// 5 up to the top title).
long long settledStatus(Database& db, long long activityId, long long workId) {
    constexpr long long kRunning = 1;
    constexpr long long kMovedUp = 2;
    constexpr long long kKept = 3;
    constexpr long long kMovedDown = 4;
    constexpr long long kReachedTop = 5;
    constexpr long long kTopLevel = 8;
    // An activity that is not found counts as running too, since only a stored 1 ends that state.
    if (db.scalar("SELECT calculated FROM activities WHERE id = ?", 0, activityId) != 1) return kRunning;
    Statement log = db.prepare("SELECT change_type, level_after FROM ladder_log WHERE workid = ? LIMIT 1");
    log.with(workId);
    // A settled entry without a ladder record did not move, so it gets the same result as a record
    // with any other change type.
    if (!log.step()) return kKept;
    // Change type 1 is a rise and 2 a fall. A rise to level 7 gives status 2, and a rise to level
    // 8 gives 5, because it reaches the top level.
    switch (log.integer(0)) {
        case 1:
            return log.integer(1) >= kTopLevel ? kReachedTop : kMovedUp;
        case 2:
            return kMovedDown;
        default:
            return kKept;
    }
}

}  // namespace

Json workJson(Database& db, long long workId, long long viewer, bool withCanvas) {
    // The owner is joined strictly, but the naming user with a LEFT JOIN; a strict join there
    // would drop every work that has no matching naming user. The aliases keep the columns of the
    // two users apart from each other and from those of the work.
    Statement row = db.prepare(
        "SELECT w.*, u.nickname AS ownernickname, u.avar AS owneravar, u.exp AS ownerexp, u.ladderlevel AS "
        "ownerladder, u.wealthscore AS ownerwealth, u.is_admin AS owneradmin, n.nickname AS namingnick, "
        "n.avar AS "
        "namingavar FROM works w JOIN users u ON u.id = w.ownerid LEFT JOIN users n ON n.id = w.namingid "
        "WHERE w.id = ? AND w.deleted = 0");
    row.with(workId);
    if (!row.step()) return Json::object();
    long long owner = row.integer("ownerid");
    long long likes = db.scalar("SELECT COUNT(*) FROM likes WHERE workid = ?", 0, workId);
    // Only type 0 counts as a comment here, and "alreadycomment" below uses the same condition, so
    // the two fields agree.
    long long comments = db.scalar("SELECT COUNT(*) FROM comments WHERE workid = ? AND type = 0", 0, workId);
    long long gifts = db.scalar("SELECT COALESCE(SUM(count), 0) FROM gift_log WHERE workid = ?", 0, workId);
    // Answers whether the viewer has done something to this work, as 1 or 0, and gives 0 without a
    // query when nobody is logged in. The statements passed in must take the work id first and the
    // user id second.
    auto mine = [&](const char* sql) { return viewer ? (db.scalar(sql, 0, workId, viewer) > 0 ? 1 : 0) : 0; };
    long long activity = row.integer("activity_id");
    // Likes within an activity come from the judgements and are separate from the ordinary likes
    // above. A work outside any activity has 0 for this count, for its status and for its activity
    // gift score.
    long long activityLikes =
        activity ? db.scalar("SELECT COUNT(*) FROM judgements WHERE workid = ? AND liked = 1", 0, workId) : 0;
    long long activityStatus = activity ? settledStatus(db, activity, workId) : 0;
    // The activity likes go out under three keys and the ordinary likes under two, so a change to
    // either count has to reach all of them. The canvas text is included only on request;
    // otherwise its key stays with an empty text.
    return Json::object()
        .set("workid", workId)
        .set("ownerid", owner)
        .set("owneravar", row.text("owneravar"))
        .set("ownernickname", row.text("ownernickname"))
        .set("exp", row.integer("ownerexp"))
        .set("ladderlevel", row.integer("ownerladder"))
        .set("likecounts", likes)
        .set("judge_like_count", activityLikes)
        .set("judgescore", row.integer("judgescore"))
        .set("uploadtime", timeText(row.integer("uploadtime")))
        .set("canvasinfo", withCanvas ? row.text("canvasinfo") : std::string())
        .set("canvasfile", row.text("canvasfile"))
        .set("picid", row.text("picid"))
        .set("issample", db.scalar("SELECT COUNT(*) FROM samples WHERE workid = ?", 0, workId) > 0 ? 1 : 0)
        .set("alreadylike", mine("SELECT COUNT(*) FROM likes WHERE workid = ? AND userid = ?"))
        .set("fresh", 0)
        .set("gmscore", row.integer("gmscore"))
        .set("commentcounts", comments)
        .set("alreadycomment",
             mine("SELECT COUNT(*) FROM comments WHERE workid = ? AND userid = ? AND type = 0"))
        .set("preview", row.text("preview"))
        .set("mdesc", row.text("mdesc"))
        .set("covercorlor", row.integer("covercolor"))
        .set("preview_big", row.text("preview_big"))
        .set("likecounts_r", likes)
        .set("islaunchcover", row.integer("islaunchcover"))
        .set("preview_m", row.text("preview_m"))
        .set("photourl", row.text("photourl"))
        .set("rank", 0)
        .set("activity_score", activityLikes)
        .set("delta_rank", 0)
        .set("activity_id", activity)
        .set("activity_status", activityStatus)
        .set("ownerishll", row.integer("owneradmin"))
        .set("activity_likes", activityLikes)
        .set("gift_count", gifts)
        .set("wealthscore", row.integer("ownerwealth"))
        .set("alreadyfollow", followState(db, viewer, owner))
        .set("fans_count", db.scalar("SELECT COUNT(*) FROM follows WHERE followee = ?", 0, owner))
        .set("effect", 0)
        .set("alreadygift", mine("SELECT COUNT(*) FROM gift_log WHERE workid = ? AND sender = ?"))
        .set("namingid", row.integer("namingid"))
        .set("namingcontent", row.text("namingcontent"))
        .set("namingavar", row.text("namingavar"))
        .set("namingnick", row.text("namingnick"))
        .set("namingtime", row.text("namingtime"))
        .set("gift_score", row.integer("gift_score"))
        .set("activity_gift_score", activity ? row.integer("gift_score") : 0);
}

// The statement must stand on a row, and its query has to supply the commentator's name, picture,
// experience and admin flag under exactly these column names. The row is only read and not
// advanced, so the caller keeps control of the loop.
Json commentJson(Statement& row) {
    return Json::object()
        .set("commentid", row.integer("id"))
        .set("workid", row.integer("workid"))
        .set("commentatorid", row.integer("userid"))
        .set("commentatorname", row.text("commentatorname"))
        .set("commentatoravar", row.text("commentatoravar"))
        .set("viaid", row.integer("viaid"))
        .set("vianame", row.text("vianame"))
        .set("time", timeText(row.integer("time")))
        .set("content", row.text("content"))
        .set("previewUrl", row.text("previewUrl"))
        .set("unread", row.integer("unread"))
        .set("commentatorishll", row.integer("commentatorishll"))
        .set("commentatorexp", row.integer("commentatorexp"))
        .set("wealthscore", row.integer("wealthscore"))
        .set("extra_info", row.text("extra_info"))
        .set("type", row.integer("type"));
}

Json giftLogJson(Database& db, Statement& row) {
    (void)db;
    // As with comments, the caller steps the statement. The names and pictures of both users and
    // the picture of the work are read from the same row, so its query has to join them in under
    // these names.
    return Json::object()
        .set("sender", row.integer("sender"))
        .set("reciever", row.integer("reciever"))
        .set("workid", row.integer("workid"))
        .set("giftid", row.integer("giftid"))
        .set("count", row.integer("count"))
        .set("sender_name", row.text("sender_name"))
        .set("reciever_name", row.text("reciever_name"))
        .set("sender_image", row.text("sender_image"))
        .set("reciever_image", row.text("reciever_image"))
        .set("work_image", row.text("work_image"))
        .set("sendtime", timeText(row.integer("time")));
}

}  // namespace service
