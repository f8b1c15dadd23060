// Works and what users do with them: details, the feed's lists, likes, comments, follows, reports,
// naming texts, albums, samples, the message centre's logs and the system notifications.
#include <cstdio>
#include <ctime>

#include "Paging.h"
#include "Rows.h"
#include "Service.h"

namespace service {

namespace {

// Both limits count bytes, not characters, and a text of exactly the limit is still accepted.
constexpr size_t kCommentLimit = 1000;
constexpr size_t kNamingLimit = 140;
constexpr long long kFollow = 0;
constexpr long long kUnfollow = 1;

// The values arrive as the form's sorttype and must stay as the client sends them. Numbers without
// a name here, such as 6 and 8, end in openWorkList's default branch as a bad request.
enum SortType : long long {
    kAutoSelected = 0,
    kPopular = 1,
    kLatest = 2,
    kFollowed = 3,
    kLikedBy = 4,
    kDateRange = 5,
    kSearch = 7,
    kSamples = 9,
    kLaunchCovers = 10,
};

// The values of the form's type in logList. The first two are open to the user they concern alone;
// the others may be asked about anybody.
enum LogType : long long {
    kCommentsOnMine = 0,
    kLikesOfMine = 1,
    kFans = 2,
    kFollowing = 3,
    kLikersOfWork = 4,
};

// Pages up to this many works carry each work's file.
constexpr long long kCanvasRows = 20;

// Runs an already bound query whose first column is a work id and builds the JSON of each work as
// the viewer sees it. found returns the number of rows, which the callers need to tell an empty
// page from the end of the list. A window of 20 works still carries the files, one of 21 does not.
Json workList(Database& db, Statement& ids, long long viewer, size_t& found, const Window& window) {
    Json list = Json::array();
    found = 0;
    while (ids.step()) {
        list.push(workJson(db, ids.integer(0), viewer, window.count <= kCanvasRows));
        ++found;
    }
    return list;
}

// Returns the first second of the day in UTC, or -1 when the text does not start with three
// numbers joined by dashes. "1970-01-02" fills the fields with 70, 0 and 2 and gives 86400. timegm
// carries days that overflow into the next month, so the 31st of April is read as the 1st of May.
long long dayStart(const std::string& date) {
    int year = 0, month = 0, day = 0;
    if (std::sscanf(date.c_str(), "%d-%d-%d", &year, &month, &day) != 3) return -1;
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    return static_cast<long long>(timegm(&parts));
}

Answer workDetail(Call& call) {
    Json work = workJson(call.db, call.form.number("workid"), call.userId);
    // An empty object is how workJson reports a work it cannot show.
    if (work.size() == 0) return Answer::error(code::kNotFound, "this work no longer exists");
    return Answer::ok(work);
}

// Answers the feed's tabs with one query put together from a join, a filter and an order chosen by
// sorttype. The pieces share numbered parameters, bound in one place below: ?2 the picture id, ?3
// a user, ?4 and ?5 the date range, ?6 the search text, ?7 and ?8 the page. A new sort type may
// use these numbers, but must not give them another meaning.
Answer openWorkList(Call& call) {
    long long sort = call.form.number("sorttype");
    Window window = pageWindow(call.form.number("page"));
    std::string picid = call.form.text("picid");
    long long target = call.form.number("targetuserid");

    Json list = Json::array();
    size_t found = 0;
    if (sort == kAutoSelected && picid.empty() && call.form.has("workidlist")) {
        // The client pages through its shuffled top list and names the works it wants.
        for (long long id : numberList(call.form.text("workidlist"), kListCap)) {
            Json work = workJson(call.db, id, call.userId);
            // A work that has gone since the client got its list is left out, and the rest are
            // still answered.
            if (work.size() == 0) continue;
            list.push(work);
            ++found;
        }
        // An empty result counts as the end of the list from the second page on; an empty first
        // page is answered as an empty list.
        if (found == 0 && window.offset > 0) return noMoreData();
        return Answer::ok(Json::object().set("list", list).set("newcounts", 0));
    }

    std::string filter = "w.deleted = 0";
    bool searchText = false;
    long long newCount = 0;
    std::string order = "w.uploadtime DESC, w.id DESC";
    std::string join;
    switch (sort) {
        // Without a list of work ids, or with a picture id, the automatic selection is ordered
        // like the popular one.
        case kAutoSelected:
        case kPopular:
            // The LEFT JOIN keeps works that nobody liked; COUNT(l.id) skips the NULL of such a
            // row and gives 0, which puts them last.
            join = " LEFT JOIN likes l ON l.workid = w.id";
            order = "COUNT(l.id) DESC, w.id DESC";
            break;
        case kLatest:
            break;
        case kFollowed:
            // The script is open to anyone, so this sort has to check the login itself.
            if (call.userId == 0) return Answer::error(code::kNotLoggedIn, "please log in");
            // Following nobody has its own error code, so the client can tell it from followed
            // users who have no works.
            if (call.db.scalar("SELECT COUNT(*) FROM follows WHERE follower = ?", 0, call.userId) == 0) {
                return Answer::error(code::kFollowsNobody, "you follow nobody yet");
            }
            join = " JOIN follows f ON f.followee = w.ownerid AND f.follower = ?3";
            if (window.offset == 0) {
                // The first page tells how many of its works arrived since the tab was last read.
                newCount = call.db.scalar(
                    "SELECT COUNT(*) FROM works w JOIN follows f ON f.followee = w.ownerid AND f.follower = "
                    "? "
                    "WHERE w.deleted = 0 AND w.uploadtime > (SELECT news_seen FROM users WHERE id = ?)",
                    0, call.userId, call.userId);
                call.db.prepare("UPDATE users SET news_seen = ? WHERE id = ?")
                    .with(call.now, call.userId)
                    .run();
            }
            break;
        case kLikedBy:
            // Here ?3 is the user named in the form, whose likes are listed, and not the caller.
            // The order follows the time of the like, not of the upload.
            join = " JOIN likes mine ON mine.workid = w.id AND mine.userid = ?3";
            order = "mine.time DESC, w.id DESC";
            break;
        case kDateRange:
            // The range includes its start and excludes its end; the end is bound below as the
            // first second after the last day.
            filter += " AND w.uploadtime >= ?4 AND w.uploadtime < ?5";
            break;
        case kSearch:
            // A search text names a picture, a work or words of a description or a nickname.
            if (!call.form.text("desc").empty()) {
                join = " JOIN users su ON su.id = w.ownerid";
                filter +=
                    " AND (w.picid = ?2 OR CAST(w.id AS TEXT) = ?2 OR w.mdesc LIKE '%' || ?6 || '%' ESCAPE "
                    "'\\' "
                    "OR su.nickname LIKE '%' || ?6 || '%' ESCAPE '\\')";
                searchText = true;
            }
            break;
        case kSamples:
            // A work with several samples gives several joined rows, which GROUP BY w.id folds
            // back into one.
            join = " JOIN samples s ON s.workid = w.id";
            break;
        case kLaunchCovers:
            filter += " AND w.islaunchcover = 1";
            break;
        default:
            return Answer::error(code::kBadRequest, "unknown sort type");
    }
    // In a text search ?2 is already one of the alternatives. Joining it with AND as well would
    // drop the works that matched by their words alone.
    if (!picid.empty() && !searchText) filter += " AND w.picid = ?2";

    // The test on ?1 holds for every row, as 0 is bound to it. Each variant contains ?8, and
    // SQLite accepts any index up to the highest number in the statement, so all eight values can
    // be bound even where a variant leaves some out. The variable pieces are fixed texts from the
    // switch; values from the form go in by binding alone.
    std::string sql = "SELECT w.id FROM works w" + join + " WHERE " + filter +
                      " AND ?1 >= 0 GROUP BY w.id ORDER BY " + order + " LIMIT ?7 OFFSET ?8";
    long long from = dayStart(call.form.text("start_date"));
    long long to = dayStart(call.form.text("end_date"));
    std::string pattern = call.form.text("desc");
    std::string escaped;
    // Puts a backslash before the two LIKE wildcards and before the backslash itself, so "50%_a"
    // is bound as "50\%\_a" and matches just that text. This works together with the ESCAPE
    // clauses of the search filter.
    for (char c : pattern) {
        if (c == '%' || c == '_' || c == '\\') escaped.push_back('\\');
        escaped.push_back(c);
    }
    long long targetUser = sort == kLikedBy ? target : call.userId;
    Statement ids = call.db.prepare(sql);
    // An end date of 1970-01-02 starts at 86400 and is bound as 172800, so works of that whole day
    // are included. A missing start date binds -1 and sets no lower bound; a missing end date
    // binds 0 and leaves the range empty.
    ids.bind(1, 0).bind(2, picid).bind(3, targetUser).bind(4, from).bind(5, to < 0 ? 0 : to + 86400);
    ids.bind(6, escaped).bind(7, window.count).bind(8, window.offset);
    list = workList(call.db, ids, call.userId, found, window);
    if (pastTheEnd(window, found)) return noMoreData();
    return Answer::ok(Json::object().set("list", list).set("newcounts", newCount));
}

// Lists one page of a user's works together with the profile numbers shown beside it. The user
// statement stays on its row until the answer is built, since the nickname and picture are read
// from it at the end.
Answer userWorks(Call& call) {
    long long userId = call.form.number("userid");
    Statement user = call.db.prepare("SELECT nickname, avar FROM users WHERE id = ?");
    user.with(userId);
    if (!user.step()) return Answer::error(code::kNotFound, "no such user");
    Window window = pageWindow(call.form.number("page"));
    long long type = call.form.number("type", 1);
    // Type 2 lists the works the user sponsored with gifts; every other type the user's own works.
    Statement ids = call.db.prepare(
        type == 2
            ? "SELECT w.id FROM works w JOIN gift_log g ON g.workid = w.id WHERE g.sender = ? AND w.deleted "
              "= 0 "
              "GROUP BY w.id ORDER BY MAX(g.time) DESC LIMIT ? OFFSET ?"
            : "SELECT id FROM works WHERE ownerid = ? AND deleted = 0 ORDER BY uploadtime DESC, id DESC "
              "LIMIT ? OFFSET ?");
    ids.with(userId, window.count, window.offset);
    size_t found = 0;
    Json list = workList(call.db, ids, call.userId, found, window);
    if (pastTheEnd(window, found)) return noMoreData();
    // The totals are about the user's own works, likes and followers over all pages, also when
    // type 2 lists works by others.
    return Answer::ok(
        Json::object()
            .set("userid", userId)
            .set("userworks", Json::object().set("list", list).set("newcounts", 0))
            .set("totalworkscounts",
                 call.db.scalar("SELECT COUNT(*) FROM works WHERE ownerid = ? AND deleted = 0", 0, userId))
            .set("totalfollowers",
                 call.db.scalar("SELECT COUNT(*) FROM follows WHERE followee = ?", 0, userId))
            .set("totallikescounts",
                 call.db.scalar("SELECT COUNT(*) FROM likes l JOIN works w ON w.id = l.workid "
                                "WHERE w.ownerid = ? AND w.deleted = 0",
                                0, userId))
            .set("alreadyfollow", followState(call.db, call.userId, userId))
            .set("avar", user.text(1))
            .set("nickname", user.text(0)));
}

// An unknown user, and the 0 of a request without a login, find no row and count as no
// administrator.
bool isAdministrator(Database& db, long long userId) {
    return db.scalar("SELECT is_admin FROM users WHERE id = ?", 0, userId) == 1;
}

Answer deleteWork(Call& call) {
    long long workId = call.form.number("workid");
    // The default 0 stands for a work that is missing or already deleted, so deleting twice
    // answers not found.
    long long owner = call.db.scalar("SELECT ownerid FROM works WHERE id = ? AND deleted = 0", 0, workId);
    if (owner == 0) return Answer::error(code::kNotFound, "this work no longer exists");
    if (owner != call.userId && !isAdministrator(call.db, call.userId)) {
        return Answer::error(code::kForbidden, "only the owner deletes a work");
    }
    // The row is only marked, and its likes, comments and files stay. Queries that list works must
    // therefore test deleted = 0 themselves. The launch cover flag is cleared along with it.
    call.db.prepare("UPDATE works SET deleted = 1, islaunchcover = 0 WHERE id = ?").with(workId).run();
    return Answer::ok();
}

Answer like(Call& call) {
    long long workId = call.form.number("workid");
    if (!workExists(call.db, workId)) return Answer::error(code::kNotFound, "this work no longer exists");
    // A second like by the same user gets its own error instead of a second row, which would raise
    // the count that orders the popular list.
    if (call.db.scalar("SELECT COUNT(*) FROM likes WHERE workid = ? AND userid = ?", 0, workId, call.userId) >
        0) {
        return Answer::error(code::kLikeExists, "already liked");
    }
    call.db.prepare("INSERT INTO likes (workid, userid, time) VALUES (?, ?, ?)")
        .with(workId, call.userId, call.now)
        .run();
    return Answer::ok();
}

Answer cancelLike(Call& call) {
    long long likeId = call.form.number("likeid", -1);
    long long workId = call.form.number("workid");
    // The client sends like id -1 when it knows only the work; only the caller's own like goes.
    Statement remove =
        call.db.prepare(likeId > 0 ? "DELETE FROM likes WHERE id = ?3 AND userid = ?2"
                                   : "DELETE FROM likes WHERE workid = ?1 AND userid = ?2 AND ?3 <= 0");
    // Both statements get the same three values. The seemingly idle test ?3 <= 0 makes the second
    // one contain a ?3; without it, binding a third value would be out of range in SQLite.
    remove.with(workId, call.userId, likeId).run();
    // changes() tells about the latest statement, so nothing may run between it and the DELETE. No
    // row means that the like is gone or belongs to somebody else.
    if (call.db.changes() == 0) return Answer::error(code::kLikeMissing, "this like does not exist");
    return Answer::ok();
}

// The shared start of both comment queries, to which the callers add their WHERE; the trailing
// space is part of it. The LEFT JOIN on v keeps comments that answer nobody, whose viaid of 0
// matches no user. commentJson reads the rows of both queries, so a renamed column has to be
// followed there.
const char* kCommentColumns =
    "SELECT c.*, u.nickname AS commentatorname, u.avar AS commentatoravar, u.is_admin AS commentatorishll, "
    "u.exp AS "
    "commentatorexp, u.wealthscore AS wealthscore, v.nickname AS vianame, w.preview AS previewUrl FROM "
    "comments c "
    "JOIN users u ON u.id = c.userid JOIN works w ON w.id = c.workid LEFT JOIN users v ON v.id = c.viaid ";

Answer comments(Call& call) {
    long long workId = call.form.number("workid");
    if (!workExists(call.db, workId)) return Answer::error(code::kNotFound, "this work no longer exists");
    long long start = call.form.number("start", -1);
    long long count = call.form.number("once_counts", kPageSize);
    // A start of 0 or more pages by row number, otherwise the page number decides. In the second
    // case a count of 0 or below falls back to the usual page size.
    Window window = start >= 0 ? startWindow(start, count)
                               : pageWindow(call.form.number("page"), count > 0 ? count : kPageSize);
    // The id settles the order of comments made in the same second, so they do not change places
    // between two pages.
    Statement rows = call.db.prepare(std::string(kCommentColumns) +
                                     "WHERE c.workid = ? ORDER BY c.time DESC, c.id DESC LIMIT ? OFFSET ?");
    rows.with(workId, window.count, window.offset);
    Json list = Json::array();
    size_t found = 0;
    while (rows.step()) {
        list.push(commentJson(rows));
        ++found;
    }
    if (pastTheEnd(window, found)) return noMoreData();
    return Answer::ok(
        Json::object()
            .set("totalcounts", call.db.scalar("SELECT COUNT(*) FROM comments WHERE workid = ?", 0, workId))
            .set("list", list));
}

Answer comment(Call& call) {
    long long workId = call.form.number("workid");
    std::string content = call.form.text("content");
    if (!workExists(call.db, workId)) return Answer::error(code::kNotFound, "this work no longer exists");
    if (content.empty() || content.size() > kCommentLimit)
        return Answer::error(code::kBadRequest, "empty or long comment");
    long long via = call.form.number("viaid");
    // A comment that names an unknown user as the one being answered is still posted, addressed to
    // nobody.
    if (via != 0 && call.db.scalar("SELECT COUNT(*) FROM users WHERE id = ?", 0, via) == 0) via = 0;
    call.db
        .prepare(
            "INSERT INTO comments (workid, userid, viaid, viacommentid, content, time) VALUES (?, ?, ?, ?, "
            "?, ?)")
        .with(workId, call.userId, via, call.form.number("viacommentid"), content, call.now)
        .run();
    return Answer::ok();
}

// The counterpart of workList for users: the first column of the query must be a user id, and
// found returns the number of rows.
Json userRows(Database& db, Statement& ids, long long viewer, size_t& found) {
    Json list = Json::array();
    found = 0;
    while (ids.step()) {
        list.push(userJson(db, ids.integer(0), viewer));
        ++found;
    }
    return list;
}

// Serves five lists through one script. Each branch fills its own key of the result and sets
// found, which the shared test at the end compares with the window. A branch that leaves found at
// 0 would look like an empty page there.
Answer logList(Call& call) {
    long long type = call.form.number("type");
    long long userId = call.form.number("userid");
    // Without a userid the caller means themselves.
    if (userId == 0) userId = call.userId;
    long long start = call.form.number("start", -1);
    long long count = call.form.number("once_counts", 20);
    Window window =
        start >= 0 ? startWindow(start, count) : pageWindow(call.form.number("page"), count > 0 ? count : 20);
    Json result = Json::object();
    size_t found = 0;
    if (type == kCommentsOnMine || type == kLikesOfMine) {
        // Another user's message centre is private.
        if (userId != call.userId) return Answer::error(code::kForbidden, "only your own messages");
    }
    if (type == kCommentsOnMine) {
        // Takes comments on the user's works and answers addressed to the user elsewhere, leaves
        // out the user's own, and skips deleted works.
        Statement rows =
            call.db.prepare(std::string(kCommentColumns) +
                            "WHERE (w.ownerid = ?1 OR c.viaid = ?1) AND c.userid != ?1 AND c.type = 0 "
                            "AND w.deleted = 0 ORDER BY c.time DESC, c.id DESC LIMIT ?2 OFFSET ?3");
        rows.with(userId, window.count, window.offset);
        Json list = Json::array();
        while (rows.step()) {
            list.push(commentJson(rows));
            ++found;
        }
        // Runs after the rows were read, so this answer can still tell which were unread. It
        // clears the mark on all the user's comments, not just on this page: with 30 unread and a
        // page of 20, none is unread afterwards.
        call.db
            .prepare(
                "UPDATE comments SET unread = 0 WHERE unread = 1 AND (workid IN (SELECT id FROM works WHERE "
                "ownerid = ?1) OR viaid = ?1)")
            .with(userId)
            .run();
        result.set("commentlist", list);
    } else if (type == kLikesOfMine) {
        Statement rows = call.db.prepare(
            "SELECT l.*, u.nickname, u.avar, u.is_admin, u.exp, u.wealthscore, w.preview FROM likes l JOIN "
            "works w ON "
            "w.id = l.workid JOIN users u ON u.id = l.userid WHERE w.ownerid = ?1 AND l.userid != ?1 AND "
            "w.deleted = 0 "
            "ORDER BY l.time DESC, l.id DESC LIMIT ?2 OFFSET ?3");
        rows.with(userId, window.count, window.offset);
        Json list = Json::array();
        while (rows.step()) {
            list.push(Json::object()
                          .set("workid", rows.integer("workid"))
                          .set("userid", rows.integer("userid"))
                          .set("useraver", rows.text("avar"))
                          .set("nickname", rows.text("nickname"))
                          .set("previewUrl", rows.text("preview"))
                          .set("time", timeText(rows.integer("time")))
                          .set("unread", rows.integer("unread"))
                          .set("ishll", rows.integer("is_admin"))
                          .set("exp", rows.integer("exp"))
                          .set("wealthscore", rows.integer("wealthscore")));
            ++found;
        }
        // As with the comments, the marks are cleared after reading and for the likes of all the
        // user's works, so unread in the list above shows the state before this request.
        call.db
            .prepare("UPDATE likes SET unread = 0 WHERE workid IN (SELECT id FROM works WHERE ownerid = ?)")
            .with(userId)
            .run();
        result.set("likelist", list);
    } else if (type == kFans || type == kFollowing) {
        Statement ids =
            call.db.prepare(type == kFans ? "SELECT follower FROM follows WHERE followee = ? ORDER BY time "
                                            "DESC LIMIT ? OFFSET ?"
                                          : "SELECT followee FROM follows WHERE follower = ? ORDER BY time "
                                            "DESC LIMIT ? OFFSET ?");
        ids.with(userId, window.count, window.offset);
        // The list belongs to userId, but each entry is built for the caller as the viewer.
        result.set("fansOrfollowlist", userRows(call.db, ids, call.userId, found));
    } else if (type == kLikersOfWork) {
        long long workId = call.form.number("workid");
        if (!workExists(call.db, workId)) return Answer::error(code::kNotFound, "this work no longer exists");
        Statement ids =
            call.db.prepare("SELECT userid FROM likes WHERE workid = ? ORDER BY time DESC LIMIT ? OFFSET ?");
        ids.with(workId, window.count, window.offset);
        // The likers go out under the same key as fans and followed users, so the client reads all
        // three lists alike.
        result.set("fansOrfollowlist", userRows(call.db, ids, call.userId, found));
    } else {
        return Answer::error(code::kBadRequest, "unknown list");
    }
    if (pastTheEnd(window, found)) return noMoreData();
    return Answer::ok(result);
}

Answer follow(Call& call) {
    long long target = call.form.number("userid");
    long long type = call.form.number("followtype");
    if (target == call.userId) return Answer::error(code::kBadRequest, "you cannot follow yourself");
    if (call.db.scalar("SELECT COUNT(*) FROM users WHERE id = ?", 0, target) == 0) {
        return Answer::error(code::kNotFound, "no such user");
    }
    // OR IGNORE skips an insert that breaks a constraint of the table instead of failing. Ending a
    // follow that does not exist removes no row and is answered as a success too.
    if (type == kFollow) {
        call.db.prepare("INSERT OR IGNORE INTO follows (follower, followee, time) VALUES (?, ?, ?)")
            .with(call.userId, target, call.now)
            .run();
    } else if (type == kUnfollow) {
        call.db.prepare("DELETE FROM follows WHERE follower = ? AND followee = ?")
            .with(call.userId, target)
            .run();
    } else {
        return Answer::error(code::kBadRequest, "unknown follow type");
    }
    // Read back after the change, so the client gets the state that now holds between the two
    // users.
    return Answer::ok(Json::object().set("num", followState(call.db, call.userId, target)));
}

// Keeps at most the first 1000 bytes of the reason; a longer one is cut, not refused.
Answer report(Call& call) {
    long long workId = call.form.number("workid");
    if (!workExists(call.db, workId)) return Answer::error(code::kNotFound, "this work no longer exists");
    // The reporter is whoever holds the token, whatever the form names.
    call.db.prepare("INSERT INTO reports (reporterid, workid, reason, time) VALUES (?, ?, ?, ?)")
        .with(call.userId, workId, call.form.text("reason").substr(0, 1000), call.now)
        .run();
    return Answer::ok();
}

Answer updateNaming(Call& call) {
    long long workId = call.form.number("workid");
    std::string content = call.form.text("content");
    if (content.size() > kNamingLimit) return Answer::error(code::kBadRequest, "naming text too long");
    // A missing or deleted work gives 0. Since the script needs a login, 0 never equals the
    // caller, so such a work is answered as forbidden too.
    long long holder = call.db.scalar("SELECT namingid FROM works WHERE id = ? AND deleted = 0", 0, workId);
    if (holder != call.userId)
        return Answer::error(code::kForbidden, "only the naming holder writes the naming text");
    // namingtime is stored as formatted text, unlike the times of likes and comments, which are
    // stored in seconds. An empty content is accepted and clears the text.
    call.db.prepare("UPDATE works SET namingcontent = ?, namingtime = ? WHERE id = ?")
        .with(content, timeText(call.now), workId)
        .run();
    return Answer::ok();
}

// Reads the current row by column name, so the query behind it must select the albums' own
// columns, as both callers do with a star.
Json albumJson(Statement& row) {
    return Json::object()
        .set("albumid", row.integer("id"))
        .set("workpreview", row.text("preview"))
        .set("name", row.text("name"))
        .set("desc", row.text("description"));
}

Answer workAlbums(Call& call) {
    Statement rows = call.db.prepare(
        "SELECT a.* FROM albums a JOIN album_works r ON r.albumid = a.id WHERE r.workid = ? ORDER BY a.id");
    rows.with(call.form.number("workid"));
    Json list = Json::array();
    while (rows.step()) list.push(albumJson(rows));
    // A work in no album gets an error code of its own, not the end-of-list answer that albumList
    // gives.
    if (list.size() == 0) return Answer::error(code::kNoData, "in no album");
    return Answer::ok(Json::object().set("list", list));
}

// Pages by start and count alone, with the newest album first, and sends no total; the client
// learns of the end from the first empty page.
Answer albumList(Call& call) {
    Window window = startWindow(call.form.number("start"), call.form.number("count", kPageSize));
    Statement rows = call.db.prepare("SELECT * FROM albums ORDER BY id DESC LIMIT ? OFFSET ?");
    rows.with(window.count, window.offset);
    Json list = Json::array();
    while (rows.step()) list.push(albumJson(rows));
    // No albums at all, or a page past the end: the client shows its own notice for 4038.
    if (list.size() == 0) return noMoreData();
    return Answer::ok(Json::object().set("list", list));
}

Answer albumMembership(Call& call) {
    // The script is registered for any logged-in user, so this line is what keeps others from
    // changing albums.
    if (!isAdministrator(call.db, call.userId)) return Answer::error(code::kForbidden, "administrators only");
    long long workId = call.form.number("workid"), albumId = call.form.number("albumid");
    if (!workExists(call.db, workId) ||
        call.db.scalar("SELECT COUNT(*) FROM albums WHERE id = ?", 0, albumId) == 0) {
        return Answer::error(code::kNotFound, "no such work or album");
    }
    // The value 1 adds the work to the album; any other value, also a missing one, takes it out.
    // Removing a work that is not in the album is answered as a success.
    if (call.form.number("aor") == 1) {
        call.db.prepare("INSERT OR IGNORE INTO album_works (albumid, workid) VALUES (?, ?)")
            .with(albumId, workId)
            .run();
    } else {
        call.db.prepare("DELETE FROM album_works WHERE albumid = ? AND workid = ?")
            .with(albumId, workId)
            .run();
    }
    return Answer::ok();
}

Answer samples(Call& call) {
    // The LEFT JOIN keeps a sample whose owner has no user row; its owner fields then come from
    // NULL columns. The list is not paged, and a picture without samples gets an empty list
    // instead of an error.
    Statement rows = call.db.prepare(
        "SELECT s.*, u.avar, u.nickname, u.is_admin, u.exp, u.wealthscore FROM samples s LEFT JOIN users u "
        "ON u.id = "
        "s.ownerid WHERE s.picid = ? ORDER BY s.id");
    rows.with(call.form.text("picid"));
    Json list = Json::array();
    while (rows.step()) {
        list.push(Json::object()
                      .set("sampleid", rows.integer("id"))
                      .set("workid", rows.integer("workid"))
                      .set("author", rows.text("author"))
                      .set("updatetime", timeText(rows.integer("updatetime")))
                      .set("canvasinfo", rows.text("canvasinfo"))
                      .set("canvasfile", rows.text("canvasfile"))
                      .set("picid", rows.text("picid"))
                      .set("sample_type", rows.integer("sample_type"))
                      .set("ownerid", rows.integer("ownerid"))
                      .set("owneravar", rows.text("avar"))
                      .set("ownernickname", rows.text("nickname"))
                      .set("ownerishll", rows.integer("is_admin"))
                      .set("ownerexp", rows.integer("exp"))
                      .set("wealthscore", rows.integer("wealthscore")));
    }
    return Answer::ok(Json::object().set("list", list));
}

Answer systemNotifications(Call& call) {
    // With bNeedAll at 1 the query leaves out the test on delivered, so notifications handed out
    // before come again, at most the newest 200.
    bool all = call.form.number("bNeedAll") == 1;
    // Each notification is handed out once, unless the client asks for all of them again.
    Statement rows =
        // Newest first, as the client expects them.
        call.db.prepare(
            all ? "SELECT * FROM notifications WHERE userid = ?1 ORDER BY id DESC LIMIT 200"
                : "SELECT * FROM notifications WHERE userid = ?1 AND delivered = 0 ORDER BY id DESC "
                  "LIMIT 200");
    rows.with(call.userId);
    Json list = Json::array();
    while (rows.step()) {
        list.push(Json::object()
                      .set("notifyid", rows.integer("id"))
                      .set("notify_type", rows.integer("notify_type"))
                      .set("read", 0)
                      .set("competitionid", rows.integer("competitionid"))
                      .set("award_exp", rows.integer("award_exp"))
                      .set("award_diamond", rows.integer("award_diamond"))
                      .set("award_status", rows.integer("award_status"))
                      .set("title", rows.text("title"))
                      .set("content", rows.text("content"))
                      .set("datetime", timeText(rows.integer("time")))
                      .set("refid", rows.integer("refid"))
                      .set("url", rows.text("url")));
    }
    // Has to follow the reading loop: run earlier, it would leave the query for undelivered
    // notifications nothing to find.
    call.db.prepare("UPDATE notifications SET delivered = 1 WHERE userid = ?").with(call.userId).run();
    return Answer::ok(Json::object().set("list", list));
}

Answer userWorkSummary(Call& call) {
    // Builds the whole user entry and answers with one part of it. summary points into user, so
    // user must live until the answer has been made.
    Json user = userJson(call.db, call.form.number("userid"), call.userId);
    const Json* summary = user.find("worksummary");
    if (!summary) return Answer::error(code::kNotFound, "no such user");
    return Answer::ok(*summary);
}

Answer readNotification(Call& call) {
    // The test on userid keeps a caller from marking somebody else's notification. An unknown id
    // changes no row and is still answered as a success.
    call.db.prepare("UPDATE notifications SET delivered = 1 WHERE id = ? AND userid = ?")
        .with(call.form.number("note_id"), call.userId)
        .run();
    return Answer::ok();
}

}  // namespace

// Scripts open to anyone may run with a userId of 0, so they have to cope with a viewer who is
// nobody, as the followed sort does with its own login check. Those marked User can rely on a real
// id. The paths, with their unusual spellings, are what requests are matched against and must not
// be tidied up.
void addWorkScripts(std::vector<ScriptEntry>& table) {
    table.push_back({"GetWorkDetaile.php", Access::Anyone, workDetail});
    table.push_back({"GetOpenWorkList.php", Access::Anyone, openWorkList});
    table.push_back({"GetUserWorks.php", Access::Anyone, userWorks});
    table.push_back({"DeleteMyWork.php", Access::User, deleteWork});
    table.push_back({"Like.php", Access::User, like});
    table.push_back({"CancelLike.php", Access::User, cancelLike});
    table.push_back({"GetComments.php", Access::Anyone, comments});
    table.push_back({"Comment.php", Access::User, comment});
    table.push_back({"GetCommentOrLikeOrFansOrFollowLogList.php", Access::User, logList});
    table.push_back({"Follow.php", Access::User, follow});
    table.push_back({"Report.php", Access::User, report});
    table.push_back({"UpdateNameingContent.php", Access::User, updateNaming});
    table.push_back({"album/getworkalbumref.php", Access::Anyone, workAlbums});
    table.push_back({"getalbumlist.php", Access::Anyone, albumList});
    table.push_back({"album/aorworktoalbum.php", Access::User, albumMembership});
    table.push_back({"GetSamples.php", Access::Anyone, samples});
    table.push_back({"GetSystemNotify.php", Access::User, systemNotifications});
    table.push_back({"GetUserWorkSummary.php", Access::Anyone, userWorkSummary});
    table.push_back({"ReadNotify.php", Access::User, readNotification});
}

}  // namespace service
