// Registration, login, the login data and the small services around them.
#include <rapidjson/document.h>

#include "Codec.h"
#include "Rows.h"
#include "Service.h"

namespace service {

namespace {

// Answers the account side of the game: registering, logging in, the data loaded after login, save
// data, sign-in and notices. addAccountScripts puts the handlers in the script table with the
// access each one needs, and a handler gets the database, the form, the caller's id and the time
// through its Call. Registration gives no token, so a client registers, logs in for a token and
// then asks for the login data. Save data is checked when it is stored and later goes into answers
// as raw JSON, so the two steps depend on each other.
constexpr size_t kAccountLimit = 64;
constexpr size_t kPasswordLimit = 128;
constexpr size_t kTokenBytes = 24;
// 524,288 bytes. A save of exactly this size is accepted and one byte more is refused.
constexpr size_t kSaveDataLimit = 512 * 1024;
constexpr long long kStartingGold = 100;
constexpr long long kSignInGold = 10;

// Parses with the iterative parser so that deep nesting in a client's text cannot exhaust the call
// stack. Text after the closing brace is a parse error, so a true result means exactly one object,
// which is what syncData needs to embed the text unescaped.
bool isJsonObject(const std::string& text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return !document.HasParseError() && document.IsObject();
}

// Shared by the login answer and GetAssetsVersion.php, so that both report the same thing: no
// archive name and an empty list.
Json assetsVersion() {
    return Json::object().set("csvzip", "").set("assetsziplist", Json::array());
}

// A new account also hears of the community: a favourite work to look at, a gift that a painter
// gave and a painter to follow, from the first work that is still shown.
void welcomeNotices(Call& call, long long userId) {
    // 0 stands for no work to show. The three notices need a work or its owner, so none is written
    // then, and the registration still succeeds.
    const long long work = call.db.scalar("SELECT MIN(id) FROM works WHERE deleted = 0", 0);
    if (work == 0) return;
    const long long owner = call.db.scalar("SELECT ownerid FROM works WHERE id = ?", 0, work);
    const std::string workText = std::to_string(work);
    auto notice = [&](int type, const char* title, const char* content, long long refid,
                      const std::string& url) {
        call.db
            .prepare(
                "INSERT INTO notifications (userid, notify_type, title, content, time, refid, url) VALUES "
                "(?, ?, ?, "
                "?, ?, ?, ?)")
            .with(userId, type, title, content, call.now, refid, url)
            .run();
    };
    // The reference differs by notice: here it is the painter's user id, and the url stays empty.
    notice(3, "A painter to follow", "Their garden pictures are loved by many.", owner, "");
    // The reference is again the painter, while the url carries the bare work id as text.
    notice(2, "A gift for a favourite", "A painter sent a gift to a work you may like.", owner, workText);
    // No reference id here; the target is in the url, a word and the work id parted by a bar. Work
    // 7 gives "commmdetail|7".
    notice(0, "Work of the week", "Have a look at the work everyone talks about.", 0,
           "commmdetail|" + workText);
}

// Checks the form and that the name is free before anything is written, so a refused registration
// leaves no row. The user row comes first because the nickname, the administrator flag and the
// notices are all keyed by its id.
Answer registerAccount(Call& call) {
    std::string account = call.form.text("user"), password = call.form.text("password");
    // Lengths are counted in bytes, so a name in a multi-byte script reaches the limit with fewer
    // than 64 characters. An account of 64 bytes passes and one of 65 is refused.
    if (account.empty() || account.size() > kAccountLimit || password.empty() ||
        password.size() > kPasswordLimit) {
        return Answer::error(code::kBadRequest, "account and password are required");
    }
    if (call.db.scalar("SELECT COUNT(*) FROM users WHERE account = ?", 0, account) > 0) {
        return Answer::error(code::kAccountTaken, "this account already exists");
    }
    // The salt is stored beside the digest, since login has to compute the same digest from the
    // password it is given.
    std::string salt = randomHex(16);
    call.db
        .prepare(
            "INSERT INTO users (account, salt, password, golds, created, last_online) VALUES (?, ?, ?, ?, ?, "
            "?)")
        .with(account, salt, passwordDigest(password, salt), kStartingGold, call.now, timeText(call.now))
        .run();
    // Must be read before the notices are inserted, because a later insert would replace the id.
    long long userId = call.db.lastInsertId();
    // The default nickname contains the id, which is known only after the insert, hence a second
    // statement. User 42 becomes "Painter 42".
    call.db.prepare("UPDATE users SET nickname = ? WHERE id = ?")
        .with("Painter " + std::to_string(userId), userId)
        .run();
    // The administrator is named by a setting; the account may be registered after the service starts.
    call.db.prepare("UPDATE users SET is_admin = (account = ?) WHERE id = ?")
        .with(call.service.settings().adminAccount, userId)
        .run();
    // Leaves out the type, the reference and the url, so this notice takes the table's defaults
    // for them.
    call.db.prepare("INSERT INTO notifications (userid, title, content, time) VALUES (?, ?, ?, ?)")
        .with(userId, "Welcome to Pintavo", "Colour a picture, share it and see what others made.", call.now)
        .run();
    welcomeNotices(call, userId);
    return Answer::ok();
}

// Checks the password against the stored digest, opens a session and returns the token along with
// the service's addresses and the assets version.
Answer login(Call& call) {
    Statement row = call.db.prepare("SELECT id, salt, password FROM users WHERE account = ?");
    row.with(call.form.text("user"));
    // The row is read only if the step found one. An unknown account and a wrong password give the
    // same answer, so the client cannot tell the two apart.
    if (!row.step() || passwordDigest(call.form.text("password"), row.text(1)) != row.text(2)) {
        return Answer::error(code::kWrongLogin, "wrong account or password");
    }
    long long userId = row.integer(0);
    std::string token = randomHex(kTokenBytes);
    // Each login adds a session row and removes none, so logging in on a second device does not
    // end the session of the first.
    call.db.prepare("INSERT INTO sessions (token, userid, created) VALUES (?, ?, ?)")
        .with(token, userId, call.now)
        .run();
    call.db.prepare("UPDATE users SET last_online = ? WHERE id = ?").with(timeText(call.now), userId).run();
    Json urls = Json::array();
    for (const auto& address : call.service.addressList()) urls.push(address);
    return Answer::ok(Json::object()
                          .set("token", token)
                          .set("userid", userId)
                          .set("newurllist", urls)
                          .set("assetsversion", assetsVersion()));
}

// One of five list builders for loginData. Columns are read by name, so a renamed column must be
// changed here too, while the keys on the left are what the client reads. descUrl and
// descWebHeight have no column behind them and are sent as fixed values.
Json catalogue(Database& db) {
    Json list = Json::array();
    Statement row = db.prepare("SELECT * FROM catalogues ORDER BY id");
    while (row.step()) {
        list.push(Json::object()
                      .set("id", row.integer("id"))
                      .set("catalogid", row.integer("catalogid"))
                      .set("catalogtype", row.integer("catalogtype"))
                      .set("catalogname", row.text("catalogname"))
                      .set("catalogname_en", row.text("catalogname_en"))
                      .set("url", row.text("url"))
                      .set("urlbig", row.text("urlbig"))
                      .set("displayRule", row.text("displayRule"))
                      .set("subcatalogid", row.text("subcatalogid"))
                      .set("subpicid", row.text("subpicid"))
                      .set("desc", row.text("description"))
                      .set("descUrl", "")
                      .set("descWebHeight", 0));
    }
    return list;
}

// The picid column is sent under both id and picid. The two list columns go in as raw JSON, so
// text in them that is not valid JSON would break the whole login data answer and not just one
// picture.
Json pictures(Database& db) {
    Json list = Json::array();
    Statement row = db.prepare("SELECT * FROM pictures ORDER BY picid");
    while (row.step()) {
        list.push(Json::object()
                      .set("id", row.integer("picid"))
                      .set("picid", row.integer("picid"))
                      .set("zh_name", row.text("zh_name"))
                      .set("en_name", row.text("en_name"))
                      .set("wizardpicname", "")
                      .set("bonusrange", row.text("bonusrange"))
                      .set("s_url", row.text("s_url"))
                      .set("m_url", row.text("m_url"))
                      .set("b_url", row.text("b_url"))
                      .set("d_url", row.text("d_url"))
                      .set("w", row.integer("w"))
                      .set("h", row.integer("h"))
                      .set("uploadLimit", row.integer("uploadLimit"))
                      .set("updatetime", row.text("updatetime"))
                      .set("isnew", row.integer("isnew"))
                      .set("zipsize", row.integer("zipsize"))
                      .set("backgroudMode", row.integer("backgroudMode"))
                      // Both lists come from the content build and were checked to be JSON arrays.
                      .set("buttonPos", Json::raw(row.text("buttons")))
                      .set("TransparentIndexes", Json::raw(row.text("transparent"))));
    }
    return list;
}

// count, effect and active are the same for every kind. The count of 0 is a filler for the
// client's record and not a number of gifts owned.
Json giftKinds(Database& db) {
    Json list = Json::array();
    Statement row = db.prepare("SELECT * FROM gift_kinds ORDER BY id");
    while (row.step()) {
        list.push(Json::object()
                      .set("id", row.integer("id"))
                      .set("count", 0)
                      .set("diamond", row.integer("diamond"))
                      .set("type", row.integer("type"))
                      .set("effect", 0)
                      .set("active", 1)
                      .set("exp", row.integer("exp"))
                      .set("wealth_score", row.integer("wealth_score"))
                      .set("gift_score", row.integer("gift_score"))
                      .set("name", row.text("name"))
                      .set("imagename_big", row.text("image")));
    }
    return list;
}

// The table's short column names become the client's longer ones here: idx is sent as index, small
// as dataurl_s and big as dataurl_b. The order follows idx and not the id.
Json frames(Database& db) {
    Json list = Json::array();
    Statement row = db.prepare("SELECT * FROM frames ORDER BY idx");
    while (row.step()) {
        list.push(Json::object()
                      .set("id", row.integer("id"))
                      .set("index", row.integer("idx"))
                      .set("isnew", 0)
                      .set("frameheight", row.integer("height"))
                      .set("framewidth", row.integer("width"))
                      .set("needmoveuppos", 0)
                      .set("dataurl_s", row.text("small"))
                      .set("dataurl_b", row.text("big"))
                      .set("workframename", row.text("name")));
    }
    return list;
}

// Sends the columns under their own names, ordered by id so that the client gets a stable list.
Json signedAwards(Database& db) {
    Json list = Json::array();
    Statement row = db.prepare("SELECT * FROM signed_awards ORDER BY id");
    while (row.step()) {
        list.push(Json::object()
                      .set("id", row.integer("id"))
                      .set("signed_type", row.integer("signed_type"))
                      .set("threshold", row.integer("threshold"))
                      .set("award_type", row.integer("award_type"))
                      .set("award_quantity", row.integer("award_quantity")));
    }
    return list;
}

// Gathers in one answer what the client loads after login: the five content lists, the ids of the
// most liked works, the caller's own user data and the service's date.
Answer loginData(Call& call) {
    Json top = Json::array();
    // The left join keeps works without likes, and counting l.id gives them 0 where COUNT(*) would
    // give 1. Equal counts put the higher id first: works 10 and 12 with three likes each come out
    // as 12, 10.
    Statement row = call.db.prepare(
        "SELECT w.id FROM works w LEFT JOIN likes l ON l.workid = w.id WHERE w.deleted = 0 GROUP BY w.id "
        "ORDER BY COUNT(l.id) DESC, w.id DESC LIMIT 200");
    while (row.step()) top.push(row.integer(0));
    return Answer::ok(Json::object()
                          .set("m_taginfo", catalogue(call.db))
                          .set("m_picinfo", pictures(call.db))
                          .set("m_giftinfo", giftKinds(call.db))
                          .set("m_frameinfo", frames(call.db))
                          .set("m_signedaward", signedAwards(call.db))
                          .set("m_workids_top200", top)
                          .set("m_userinfo", userJson(call.db, call.userId, call.userId))
                          .set("m_updateDate", dateText(call.now)));
}

// Shared by syncExp and downloadServerData. The user id need not be the caller's:
// downloadServerData passes the id of the user that a social account is bound to.
Json syncData(Database& db, long long userId) {
    Statement row = db.prepare("SELECT golds, exp, account, userdata FROM users WHERE id = ?");
    row.with(userId);
    row.step();
    Json result = Json::object()
                      .set("golds", row.integer(0))
                      .set("exp", row.integer(1))
                      .set("useraccount", row.text(2));
    // The save data was checked to be one JSON object when it was stored.
    std::string saved = row.text(3);
    // An empty column becomes an empty object, so the client finds an object under userdata either
    // way. Set as a plain string, the save would arrive quoted and escaped instead of nested.
    result.set("userdata", saved.empty() ? Json::object() : Json::raw(saved));
    return result;
}

// Adds a signed offset to the stored experience and answers with the row as it is after the
// change. The sum is done inside the UPDATE and stops at 0: with 30 stored, an offset of -50 gives
// 0 and not -20.
Answer syncExp(Call& call) {
    long long offset = call.form.number("offsetexp");
    call.db.prepare("UPDATE users SET exp = MAX(0, exp + ?) WHERE id = ?").with(offset, call.userId).run();
    return Answer::ok(syncData(call.db, call.userId));
}

// Replaces the stored save as a whole; nothing is merged with the earlier one. The size is checked
// first, so that an oversized text is not parsed.
Answer collectActions(Call& call) {
    std::string data = call.form.text("jsondata");
    if (data.size() > kSaveDataLimit) return Answer::error(code::kBadRequest, "save data too large");
    // Empty text passes without a parse and clears the save, which syncData then sends as an empty
    // object.
    if (!data.empty() && !isJsonObject(data))
        return Answer::error(code::kBadRequest, "save data must be an object");
    call.db.prepare("UPDATE users SET userdata = ? WHERE id = ?").with(data, call.userId).run();
    return Answer::ok();
}

Answer downloadServerData(Call& call) {
    std::string socialId = call.form.text("shejiaoid");
    long long type = call.form.number("shejiaotype");
    // An empty id skips the query, so it cannot match a user whose social id is empty. The type is
    // part of the key, since the same id may occur under two kinds of social account.
    long long owner =
        socialId.empty()
            ? 0
            : call.db.scalar("SELECT id FROM users WHERE social_id = ? AND bindtype = ?", 0, socialId, type);
    // An unbound open id has no save data; answering with an empty one would blank the local account.
    if (owner == 0) return Answer::error(code::kNotFound, "this account is not bound");
    return Answer::ok(syncData(call.db, owner));
}

// Ties a social account to the caller, which lets downloadServerData find the save by that account
// later. A user row holds one pair, so binding a second account replaces the first.
Answer bindUser(Call& call) {
    std::string socialId = call.form.text("shejiaoid");
    long long type = call.form.number("shejiaotype");
    if (socialId.empty() || type <= 0) return Answer::error(code::kBadRequest, "no account to bind");
    long long holder =
        call.db.scalar("SELECT id FROM users WHERE social_id = ? AND bindtype = ?", 0, socialId, type);
    // Binding the same account again is no error for its holder, so a client may repeat the
    // request.
    if (holder != 0 && holder != call.userId)
        return Answer::error(code::kAlreadyBound, "already bound to another user");
    call.db.prepare("UPDATE users SET social_id = ?, bindtype = ? WHERE id = ?")
        .with(socialId, type, call.userId)
        .run();
    return Answer::ok();
}

// The level is kept as text and is not checked to be a number. Anything over 16 bytes is refused,
// unlike the device token, which is cut to fit.
Answer updateLevel(Call& call) {
    std::string level = call.form.text("level");
    if (level.size() > 16) return Answer::error(code::kBadRequest, "bad level");
    call.db.prepare("UPDATE users SET level = ? WHERE id = ?").with(level, call.userId).run();
    return Answer::ok();
}

Answer updateDeviceToken(Call& call) {
    call.db.prepare("UPDATE users SET devicetoken = ? WHERE id = ?")
        .with(call.form.text("devicetoken").substr(0, 256), call.userId)
        .run();
    return Answer::ok();
}

// Gives the daily gold once per date of the service clock. What counts is the date text and not
// the hours gone by, so signing in shortly before and shortly after the date changes pays twice:
// 100 gold becomes 110, then 120.
Answer signIn(Call& call) {
    std::string today = dateText(call.now);
    if (call.db.scalar("SELECT COUNT(*) FROM users WHERE id = ? AND last_signed = ?", 0, call.userId, today) >
        0) {
        return Answer::error(code::kAlreadyDone, "already signed in today");
    }
    // The date and the gold change in one statement, so neither can be stored without the other.
    call.db.prepare("UPDATE users SET last_signed = ?, golds = golds + ? WHERE id = ?")
        .with(today, kSignInGold, call.userId)
        .run();
    return Answer::ok();
}

// Counts what is new for the caller without marking anything as seen, so asking again gives the
// same numbers until another request changes the rows. Likes and comments that the caller made are
// left out. A comment matches through the work's owner or through viaid, and counts once even when
// both are the caller.
Answer newsCounts(Call& call) {
    // The time that followed painters' uploads are compared with. The comparison is strict, so a
    // work uploaded at exactly this time is not new.
    long long seen = call.db.scalar("SELECT news_seen FROM users WHERE id = ?", 0, call.userId);
    return Answer::ok(
        Json::object()
            .set("new_likeme",
                 call.db.scalar("SELECT COUNT(*) FROM likes l JOIN works w ON w.id = l.workid WHERE "
                                "w.ownerid = ? AND l.unread = 1 AND l.userid != w.ownerid",
                                0, call.userId))
            .set("new_commentme",
                 call.db.scalar("SELECT COUNT(*) FROM comments c JOIN works w ON w.id = c.workid "
                                "WHERE (w.ownerid = ? OR c.viaid = ?) AND c.unread = 1 AND "
                                "c.userid != ? AND c.type = 0",
                                0, call.userId, call.userId, call.userId))
            .set("new_myfollowwork",
                 call.db.scalar("SELECT COUNT(*) FROM works w JOIN follows f ON f.followee = "
                                "w.ownerid WHERE f.follower = ? AND w.deleted = 0 AND "
                                "w.uploadtime > ?",
                                0, call.userId, seen))
            .set("new_systemnotify",
                 call.db.scalar("SELECT COUNT(*) FROM notifications WHERE userid = ? AND delivered = 0", 0,
                                call.userId)));
}

// Shows the most recently uploaded work among those flagged as cover. It is open without a login,
// so it must not rely on the caller's id.
Answer launchCover(Call& call) {
    long long workId = call.db.scalar(
        "SELECT id FROM works WHERE islaunchcover = 1 AND deleted = 0 ORDER BY uploadtime DESC LIMIT 1", 0);
    Json cover = Json::object();
    Statement row = call.db.prepare(
        "SELECT w.*, u.nickname, u.avar, u.exp AS ownerexp, u.wealthscore, u.is_admin FROM works w JOIN "
        "users u ON "
        "u.id = w.ownerid WHERE w.id = ?");
    row.with(workId);
    // With no flagged work the id is 0 and no row is found; the answer is then a success with an
    // empty object, not an error.
    if (row.step()) {
        // The cover's own text wins, and the work's description stands in when there is none.
        std::string text = row.text("cover_desc").empty() ? row.text("mdesc") : row.text("cover_desc");
        cover.set("workid", workId)
            .set("ownerid", row.integer("ownerid"))
            .set("owneravar", row.text("avar"))
            .set("ownernickname", row.text("nickname"))
            .set("mdesc", text)
            .set("covercorlor", row.integer("covercolor"))
            .set("preview_big", row.text("preview_big"))
            .set("launchNotice", 0)
            .set("noticeMode", 0)
            .set("confirmUrl", "")
            .set("ownerishll", row.integer("is_admin"))
            .set("ownerexp", row.integer("ownerexp"))
            .set("gift_count",
                 call.db.scalar("SELECT COALESCE(SUM(count), 0) FROM gift_log WHERE workid = ?", 0, workId))
            .set("wealthscore", row.integer("wealthscore"));
    }
    return Answer::ok(cover);
}

// Empty text is refused, but long text is cut and still stored: of 4,500 bytes the first 4,000 are
// kept.
Answer feedback(Call& call) {
    std::string content = call.form.text("content");
    if (content.empty()) return Answer::error(code::kBadRequest, "nothing to send");
    call.db.prepare("INSERT INTO feedback (userid, content, time) VALUES (?, ?, ?)")
        .with(call.userId, content.substr(0, 4000), call.now)
        .run();
    return Answer::ok();
}

// Records the event as the client reports it. The user's gold is not changed here, so the log is
// no substitute for the balance.
Answer logGoldEvent(Call& call) {
    call.db.prepare("INSERT INTO gold_events (userid, gold_type, quantity, time) VALUES (?, ?, ?, ?)")
        .with(call.userId, call.form.number("gold_type"), call.form.number("quantity"), call.now)
        .run();
    return Answer::ok();
}

}  // namespace

// Appends to the table and keeps what is already there, so several such functions can fill one
// table. A handler that uses the caller's id must be listed with Access::User; those listed with
// Access::Anyone do not read it.
void addAccountScripts(std::vector<ScriptEntry>& table) {
    table.push_back({"Register.php", Access::Anyone, registerAccount});
    table.push_back({"login.php", Access::Anyone, login});
    table.push_back({"GetLoginData.php", Access::User, loginData});
    table.push_back({"SyncExp.php", Access::User, syncExp});
    table.push_back({"CollectActions.php", Access::User, collectActions});
    table.push_back({"DownLoadServerData.php", Access::User, downloadServerData});
    table.push_back({"BingUserID.php", Access::User, bindUser});
    table.push_back({"UpdateLevel.php", Access::User, updateLevel});
    table.push_back({"updateuserdt.php", Access::User, updateDeviceToken});
    table.push_back({"signed.php", Access::User, signIn});
    table.push_back({"GetNewsList.php", Access::User, newsCounts});
    table.push_back({"GetLaunchCover.php", Access::Anyone, launchCover});
    table.push_back({"Feedback.php", Access::User, feedback});
    table.push_back(
        {"GetAssetsVersion.php", Access::Anyone, [](Call&) { return Answer::ok(assetsVersion()); }});
    // Refuses every request, and by its own entry, so the client gets a reason it can show.
    table.push_back({"ForgetPassword.php", Access::Anyone, [](Call&) {
                         return Answer::error(code::kForbidden, "device accounts have no password to reset");
                     }});
    table.push_back({"LogGoldEvent.php", Access::User, logGoldEvent});
    // Answers at once with a bare success and does no waiting.
    table.push_back({"Test_code/testlongpoll.php", Access::Anyone, [](Call&) { return Answer::ok(); }});
}

}  // namespace service
