// The gift economy: the bag, buying with gold, giving to works, the naming holder, and the logs and
// boards built from the gifts given.
#include "Paging.h"
#include "Rows.h"
#include "Service.h"

namespace service {

namespace {

// The value of gift_kinds.type that buyGift sells; sentSummary counts the same type with a literal
// 0 in its SQL.
constexpr long long kOrdinaryGift = 0;
constexpr long long kCountLimit = 999;
// Gift ids 1 to 10 have a slot in the bag answers. A kind with a higher id can be logged, but
// countsPerKind leaves it out.
constexpr int kBagSlots = 10;
constexpr size_t kGiftCommentLimit = 200;

// Expects the gift id in column 0 and its count in column 1, with one row per id, because a later
// row replaces an earlier one instead of adding to it. Kinds without a row come out as 0, so the
// answer has the same ten keys for every user.
Json countsPerKind(Statement& rows) {
    // One element more than there are slots, so that the gift id is the index and element 0 stays
    // unused.
    long long counts[kBagSlots + 1] = {};
    while (rows.step()) {
        long long id = rows.integer(0);
        if (id >= 1 && id <= kBagSlots) counts[id] = rows.integer(1);
    }
    Json all = Json::object();
    for (int id = 1; id <= kBagSlots; ++id) {
        char key[16];
        // Two digits with a leading zero: id 3 gives "gift03", id 10 gives "gift10".
        std::snprintf(key, sizeof key, "gift%02d", id);
        all.set(key, counts[id]);
    }
    return all;
}

Answer myBag(Call& call) {
    Statement rows = call.db.prepare("SELECT giftid, count FROM bags WHERE userid = ?");
    rows.with(call.userId);
    return Answer::ok(countsPerKind(rows));
}

// Gifts are credited through the work's present owner, as gift_log holds no receiver. Works marked
// deleted still count, since the query doesn't filter on that flag.
Answer receivedTotals(Call& call) {
    Statement rows = call.db.prepare(
        "SELECT g.giftid, SUM(g.count) FROM gift_log g JOIN works w ON w.id = g.workid WHERE w.ownerid = ? "
        "GROUP BY "
        "g.giftid");
    rows.with(call.form.number("userid"));
    return Answer::ok(countsPerKind(rows));
}

// The checks that can refuse run before anything is added to the bag: first the count, then the
// kind, then the gold. The price comes from gift_kinds and not from the request.
Answer buyGift(Call& call) {
    long long giftId = call.form.number("giftid"), count = call.form.number("count");
    if (count < 1 || count > kCountLimit) return Answer::error(code::kBadRequest, "bad count");
    Statement kind = call.db.prepare("SELECT * FROM gift_kinds WHERE id = ? AND type = ?");
    kind.with(giftId, kOrdinaryGift);
    if (!kind.step()) return Answer::error(code::kNotFound, "this gift cannot be bought");
    // A kind priced at 5 bought 3 times costs 15. The count limit keeps this factor at 999 or
    // less.
    long long cost = kind.integer("diamond") * count;
    // Paying and filling the bag happen in the request's one transaction; gold never goes below 0.
    call.db.prepare("UPDATE users SET golds = golds - ?1 WHERE id = ?2 AND golds >= ?1")
        .with(cost, call.userId)
        .run();
    // No changed row means that the "golds >= cost" condition did not hold, so nothing was paid.
    // The number of changes belongs to the latest write, so this test has to come before the next
    // one.
    if (call.db.changes() == 0) return Answer::error(code::kNotEnoughGold, "not enough gold");
    // The first purchase of a kind inserts its row and later ones add to it: 4 in the bag and 3
    // bought leave 7. This relies on (userid, giftid) being unique in bags.
    call.db
        .prepare(
            "INSERT INTO bags (userid, giftid, count) VALUES (?1, ?2, ?3) ON CONFLICT (userid, giftid) DO "
            "UPDATE SET count = count + ?3")
        .with(call.userId, giftId, count)
        .run();
    // The count sent back is the number just bought, not the new total in the bag.
    return Answer::ok(Json::object()
                          .set("id", giftId)
                          .set("count", count)
                          .set("diamond", kind.integer("diamond"))
                          .set("type", kind.integer("type"))
                          .set("effect", 0)
                          .set("active", 1)
                          .set("exp", kind.integer("exp"))
                          .set("wealth_score", kind.integer("wealth_score"))
                          .set("gift_score", kind.integer("gift_score"))
                          .set("name", kind.text("name"))
                          .set("imagename_big", kind.text("image")));
}

// The naming holder is the giver whose gifts brought the work the most experience; on a tie the
// holder keeps the title.
long long namingHolder(Database& db, long long workId, long long current) {
    // One row per giver, highest experience first. Between equal givers the one with the lowest
    // gift_log id, taken over their gifts to this work, comes first.
    Statement rows = db.prepare(
        "SELECT g.sender, SUM(g.count * k.exp) AS value FROM gift_log g JOIN gift_kinds k ON k.id = g.giftid "
        "WHERE "
        "g.workid = ? GROUP BY g.sender ORDER BY value DESC, MIN(g.id) ASC");
    rows.with(workId);
    // The value -1 means "not seen", which keeps a giver whose gifts sum to 0 apart from one who
    // gave nothing. A work without gifts gives 0, meaning no holder.
    long long best = 0, bestValue = -1, currentValue = -1;
    while (rows.step()) {
        if (bestValue < 0) best = rows.integer(0), bestValue = rows.integer(1);
        if (rows.integer(0) == current) currentValue = rows.integer(1);
    }
    // If holder 7 has 40 and the top row is user 3 with 40, 7 stays; once user 3 reaches 41, the
    // title moves. A current holder with no gifts on this work loses it to the top giver.
    return currentValue >= 0 && currentValue >= bestValue ? current : best;
}

// Moves gifts from the sender's bag to a work and updates what depends on them. The work, its
// owner and the kind are checked before the bag is touched, and the log, comment and scores are
// written only after the bag has paid.
Answer sendGift(Call& call) {
    long long workId = call.form.number("workid"), giftId = call.form.number("giftid"),
              count = call.form.number("count");
    if (count < 1 || count > kCountLimit) return Answer::error(code::kBadRequest, "bad count");
    // The fallback 0 covers both a missing work and one marked deleted, so one test answers for
    // both.
    long long owner = call.db.scalar("SELECT ownerid FROM works WHERE id = ? AND deleted = 0", 0, workId);
    if (owner == 0) return Answer::error(code::kNotFound, "this work no longer exists");
    if (owner == call.userId) return Answer::error(code::kForbidden, "gifts go to other users' works");
    Statement kind = call.db.prepare("SELECT exp, wealth_score, gift_score FROM gift_kinds WHERE id = ?");
    kind.with(giftId);
    if (!kind.step()) return Answer::error(code::kNotFound, "no such gift");
    // The condition on count does the check and the subtraction in one statement, so the bag can't
    // drop below 0. A bag emptied this way keeps its row with count 0.
    call.db.prepare("UPDATE bags SET count = count - ?1 WHERE userid = ?2 AND giftid = ?3 AND count >= ?1")
        .with(count, call.userId, giftId)
        .run();
    if (call.db.changes() == 0) return Answer::error(code::kNotEnoughGold, "not enough gifts in the bag");
    std::string comment = call.form.text("comment").substr(0, kGiftCommentLimit);
    call.db
        .prepare(
            "INSERT INTO gift_log (sender, workid, giftid, count, comment, time) VALUES (?, ?, ?, ?, ?, ?)")
        .with(call.userId, workId, giftId, count, comment, call.now)
        .run();
    // The gift also appears among the work's comments, as type 1. Its extra_info holds the kind
    // and the number: five of gift 3 give "3|5".
    call.db
        .prepare(
            "INSERT INTO comments (workid, userid, content, time, type, extra_info) VALUES (?, ?, ?, ?, 1, "
            "?)")
        .with(workId, call.userId, comment, call.now, std::to_string(giftId) + "|" + std::to_string(count))
        .run();
    // Each gift pays three parties: experience to the work's owner, wealth score to the sender
    // and, further down, gift score to the work. With exp 10 and a count of 3 the owner gains 30.
    // The column numbers follow the order in the SELECT on gift_kinds above.
    call.db.prepare("UPDATE users SET exp = exp + ? WHERE id = ?").with(kind.integer(0) * count, owner).run();
    call.db.prepare("UPDATE users SET wealthscore = wealthscore + ? WHERE id = ?")
        .with(kind.integer(1) * count, call.userId)
        .run();
    long long current = call.db.scalar("SELECT namingid FROM works WHERE id = ?", 0, workId);
    // Has to run after the gift_log insert, or the gift being sent would not count towards the
    // title.
    long long holder = namingHolder(call.db, workId, current);
    call.db.prepare("UPDATE works SET gift_score = gift_score + ? WHERE id = ?")
        .with(kind.integer(2) * count, workId)
        .run();
    // The naming text belongs to the holder, so it is cleared when the title changes hands. A
    // holder who gives again keeps both the text and the time.
    if (holder != current) {
        call.db.prepare("UPDATE works SET namingid = ?, namingcontent = '', namingtime = ? WHERE id = ?")
            .with(holder, timeText(call.now), workId)
            .run();
    }
    // Here "num" is the user id of the naming holder after this gift, not a number of gifts.
    return Answer::ok(Json::object().set("num", holder));
}

// Lists every giver of a work with the experience they brought. The inner SELECT picks, for each
// giver, the kind with the highest experience among their gifts to this work, and that id is sent
// as "mvgid".
Answer workGifts(Call& call) {
    long long workId = call.form.number("workid");
    Statement rows = call.db.prepare(
        "SELECT g.sender, SUM(g.count * k.exp) AS value, u.nickname, u.avar, MAX(k.exp) AS bestexp, "
        "(SELECT g2.giftid FROM gift_log g2 JOIN gift_kinds k2 ON k2.id = g2.giftid WHERE g2.workid = "
        "g.workid AND "
        "g2.sender = g.sender ORDER BY k2.exp DESC LIMIT 1) AS best FROM gift_log g JOIN gift_kinds k ON "
        "k.id = "
        "g.giftid JOIN users u ON u.id = g.sender WHERE g.workid = ? GROUP BY g.sender ORDER BY value DESC, "
        "MIN(g.id)");
    rows.with(workId);
    Json list = Json::array();
    long long total = 0;
    while (rows.step()) {
        // The query has no LIMIT, so the sum over the rows is the total of all listed givers.
        total += rows.integer(1);
        list.push(Json::object()
                      .set("sender", rows.integer(0))
                      .set("offerexp", rows.integer(1))
                      .set("nickname", rows.text(2))
                      .set("avar", rows.text(3))
                      .set("mvgid", rows.integer("best")));
    }
    if (list.size() == 0) return Answer::error(code::kNoData, "no gifts yet");
    return Answer::ok(Json::object().set("list", list).set("total_exp", total).set("workid", workId));
}

// The gifts one user gave one work, per kind, as `IDAndCount` entries.
Json giftsByUser(Database& db, long long workId, long long userId) {
    Json gifts = Json::array();
    Statement counts = db.prepare(
        "SELECT giftid, SUM(count) FROM gift_log WHERE workid = ? AND sender = ? GROUP BY giftid ORDER BY "
        "giftid");
    counts.with(workId, userId);
    while (counts.step())
        gifts.push(Json::object().set("id", counts.integer(0)).set("count", counts.integer(1)));
    return gifts;
}

// Builds one line of the gift board. The rank is the caller's to work out; 0 is used for a user
// who is not on the board.
Json boardRow(Database& db, long long workId, long long userId, long long rank) {
    Statement user = db.prepare("SELECT nickname, avar, wealthscore FROM users WHERE id = ?");
    user.with(userId);
    user.step();
    // COALESCE turns the NULL sum of a user without gifts into 0, which the rank 0 line needs.
    long long diamonds = db.scalar(
        "SELECT COALESCE(SUM(g.count * k.diamond), 0) FROM gift_log g JOIN gift_kinds k ON k.id = g.giftid "
        "WHERE "
        "g.workid = ? AND g.sender = ?",
        0, workId, userId);
    Json gifts = giftsByUser(db, workId, userId);
    return Json::object()
        .set("userid", userId)
        .set("name", user.text(0))
        .set("image", user.text(1))
        .set("rank", rank)
        .set("wealth", user.integer(2))
        .set("diamond", diamonds)
        .set("gifts", Json::object().set("userid", userId).set("workid", workId).set("gifts", gifts));
}

// Ranks givers by the diamond price of their gifts, unlike workGifts and the naming title, which
// go by experience. The two orders can therefore differ for the same work.
Answer workGiftBoard(Call& call) {
    long long workId = call.form.number("workid");
    Window window = startWindow(call.form.number("start"), call.form.number("count", kPageSize));
    Statement rows = call.db.prepare(
        "SELECT g.sender FROM gift_log g JOIN gift_kinds k ON k.id = g.giftid WHERE g.workid = ? GROUP BY "
        "g.sender "
        "ORDER BY SUM(g.count * k.diamond) DESC, MIN(g.id)");
    rows.with(workId);
    Json list = Json::array();
    Json mine = Json::object();
    long long rank = 0;
    // Reads all givers instead of using LIMIT, because the caller's own rank may lie outside the
    // requested window.
    while (rows.step()) {
        ++rank;
        long long sender = rows.integer(0);
        if (sender == call.userId) mine = boardRow(call.db, workId, sender, rank);
        // Ranks start at 1 and the offset at 0: offset 20 with count 10 takes ranks 21 to 30.
        if (rank > window.offset && rank <= window.offset + window.count) {
            list.push(boardRow(call.db, workId, sender, rank));
        }
    }
    if (pastTheEnd(window, list.size())) return noMoreData();
    // A signed-in caller who gave nothing gets a line with rank 0. For a user id of 0, "mydata"
    // stays an empty object.
    if (mine.size() == 0 && call.userId) mine = boardRow(call.db, workId, call.userId, 0);
    return Answer::ok(Json::object().set("list", list).set("mydata", mine));
}

// Lists the users who gave to any work of the given owner, adding up their gifts over all those
// works. The order follows experience, so a giver of a few valuable gifts can stand above one with
// a higher count.
Answer giftFriends(Call& call) {
    Window window = startWindow(call.form.number("start"), call.form.number("count", kPageSize));
    Statement rows = call.db.prepare(
        "SELECT g.sender, SUM(g.count), SUM(g.count * k.exp), u.nickname, u.avar, u.wealthscore FROM "
        "gift_log g JOIN "
        "gift_kinds k ON k.id = g.giftid JOIN works w ON w.id = g.workid JOIN users u ON u.id = g.sender "
        "WHERE "
        "w.ownerid = ? GROUP BY g.sender ORDER BY SUM(g.count * k.exp) DESC LIMIT ? OFFSET ?");
    rows.with(call.form.number("userid"), window.count, window.offset);
    Json list = Json::array();
    while (rows.step()) {
        list.push(Json::object()
                      .set("userid", rows.integer(0))
                      .set("count", rows.integer(1))
                      .set("exp", rows.integer(2))
                      .set("draw_exp", 0)
                      .set("name", rows.text(3))
                      .set("image", rows.text(4))
                      .set("wealthscore", rows.integer(5)));
    }
    if (pastTheEnd(window, list.size())) return noMoreData();
    return Answer::ok(Json::object().set("friends", list));
}

// The shared head of the gift log queries. giftLog appends its condition directly, so the trailing
// space is needed, and conditions can use the aliases g, w, s (sender) and r (owner of the work).
const char* kGiftLogColumns =
    "SELECT g.*, w.ownerid AS reciever, s.nickname AS sender_name, r.nickname AS reciever_name, s.avar AS "
    "sender_image, r.avar AS reciever_image, w.preview AS work_image FROM gift_log g JOIN works w ON w.id = "
    "g.workid "
    "JOIN users s ON s.id = g.sender JOIN users r ON r.id = w.ownerid ";

// The condition is pasted into the SQL as it stands, so it must stay fixed text as in the callers
// below; values from a request go in through placeholders.
Answer giftLog(Call& call, const std::string& where, long long userId) {
    Window window = startWindow(call.form.number("start"), call.form.number("count", kPageSize));
    // The id settles the order of gifts logged in the same second, so that pages neither repeat
    // nor skip a row.
    Statement rows = call.db.prepare(std::string(kGiftLogColumns) + where +
                                     " ORDER BY g.time DESC, g.id DESC LIMIT ? OFFSET ?");
    if (userId) {
        // The user id is bound first because its placeholder stands in the condition, ahead of
        // LIMIT and OFFSET.
        rows.with(userId, window.count, window.offset);
    } else {
        rows.with(window.count, window.offset);
    }
    Json list = Json::array();
    while (rows.step()) list.push(giftLogJson(call.db, rows));
    if (pastTheEnd(window, list.size())) return noMoreData();
    return Answer::ok(Json::object().set("giftLogs", list));
}

Answer receivedLog(Call& call) {
    return giftLog(call, "WHERE w.ownerid = ?", call.form.number("userid"));
}
// Takes the user from the session and not from the form, so a caller sees only their own sent
// gifts here.
Answer sentLog(Call& call) {
    return giftLog(call, "WHERE g.sender = ?", call.userId);
}

// Replaces any start and count the client sent, so the answer is the first page of 20, newest
// gifts first, without works marked deleted.
Answer giftNews(Call& call) {
    call.form.set("start", "0");
    call.form.set("count", "20");
    return giftLog(call, "WHERE w.deleted = 0", 0);
}

// Groups a user's gifts by work, with the work that got their latest gift first. Each work on the
// page costs one more query for its gifts per kind.
Answer sentSummary(Call& call) {
    long long userId = call.form.number("userid");
    Window window = startWindow(call.form.number("start"), call.form.number("count", kPageSize));
    Statement works = call.db.prepare(
        "SELECT g.workid, w.preview, w.preview_m FROM gift_log g JOIN works w ON w.id = g.workid WHERE "
        "g.sender = ? "
        "GROUP BY g.workid ORDER BY MAX(g.time) DESC LIMIT ? OFFSET ?");
    works.with(userId, window.count, window.offset);
    Json list = Json::array();
    while (works.step()) {
        Json gifts = giftsByUser(call.db, works.integer(0), userId);
        list.push(Json::object()
                      .set("workid", works.integer(0))
                      .set("previewUrl_S", works.text(1))
                      .set("previewUrl_M", works.text(2))
                      .set("gifts", gifts));
    }
    if (list.size() == 0) return noMoreData();
    // These totals cover everything the user has given, not just the works on this page, so they
    // stay the same from page to page.
    return Answer::ok(
        Json::object()
            .set("total_gift_counts",
                 call.db.scalar("SELECT COALESCE(SUM(count), 0) FROM gift_log WHERE sender = ?", 0, userId))
            .set("diamond_gift_counts",
                 call.db.scalar("SELECT COALESCE(SUM(g.count), 0) FROM gift_log g JOIN gift_kinds k "
                                "ON k.id = g.giftid WHERE g.sender = ? AND k.type = 0",
                                0, userId))
            .set("wealthscore", call.db.scalar("SELECT wealthscore FROM users WHERE id = ?", 0, userId))
            .set("list", list));
}

// A pair without gifts gets an ordinary answer with an empty list, not the no-data error that
// workGifts gives.
Answer workGiftsByUser(Call& call) {
    long long userId = call.form.number("userid"), workId = call.form.number("workid");
    Json gifts = giftsByUser(call.db, workId, userId);
    return Answer::ok(Json::object().set("userid", userId).set("workid", workId).set("gifts", gifts));
}

}  // namespace

// Scripts that act for the caller or show their own bag or sent log require Access::User, because
// they rely on call.userId. The others take a user or work id from the form; workGiftBoard also
// looks at call.userId but copes with 0.
void addGiftScripts(std::vector<ScriptEntry>& table) {
    table.push_back({"giftsystem/GetMyGiftBag.php", Access::User, myBag});
    table.push_back({"giftsystem/GetMyGiftAll.php", Access::Anyone, receivedTotals});
    table.push_back({"giftsystem/BuyGift.php", Access::User, buyGift});
    table.push_back({"giftsystem/SendGift.php", Access::User, sendGift});
    table.push_back({"giftsystem/GetWorkGifts.php", Access::Anyone, workGifts});
    table.push_back({"giftsystem/GetWorkGiftLeaderboard.php", Access::Anyone, workGiftBoard});
    table.push_back({"giftsystem/GetMyGiftFriends.php", Access::Anyone, giftFriends});
    table.push_back({"giftsystem/GetMyGiftLog.php", Access::Anyone, receivedLog});
    // Despite the similar paths, this one gives the summary per work for a user named in the form,
    // while SendGiftLog.php gives the caller's single log entries.
    table.push_back({"giftsystem/GetMySendGiftLog.php", Access::Anyone, sentSummary});
    table.push_back({"giftsystem/SendGiftLog.php", Access::User, sentLog});
    table.push_back({"giftsystem/GetGiftNews.php", Access::Anyone, giftNews});
    table.push_back({"giftsystem/GetWorkGiftsByUser.php", Access::Anyone, workGiftsByUser});
}

}  // namespace service
