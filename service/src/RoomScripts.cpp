// Online rooms, friends, user search and the instant-messaging account table.
#include <rapidjson/document.h>

#include "Paging.h"
#include "Rooms.h"
#include "Rows.h"
#include "Service.h"

namespace service {

namespace {

// These numbers are stored in room_news and reach players as eventtype. The condition kNewsHeardBy
// compares with a literal 2, so kKicked must keep that value, or a removed player would no longer
// hear of the removal.
enum RoomEvent : long long { kJoined = 0, kLeft = 1, kKicked = 2 };
// Stored as event_enum in friend_events. answerApplication writes the same 1 and 2 as the state of
// the application row, so both tables agree on what an answer means.
enum FriendEvent : long long { kApplied = 0, kAccepted = 1, kRefused = 2 };
// Several queries spell the waiting state as a plain 0 in their SQL text, among them mayView,
// roomJson and unseenInvitationCount, so kWaiting cannot be renumbered here alone.
enum InvitationState : long long { kWaiting = 0, kTaken = 1, kDeclined = 2 };
// Bounds the rows of one search. searchUsers has no paging, so matches beyond this number are
// reached only with a narrower text.
constexpr long long kSearchLimit = 20;

// Only stores the row; roomNewsSince picks it up later by its id. Who hears it is decided at that
// reading, from the members the room has then, and not at the time of the event.
void roomNews(Database& db, long long roomId, long long userId, long long type, long long now) {
    db.prepare("INSERT INTO room_news (roomid, userid, eventtype, time) VALUES (?, ?, ?, ?)")
        .with(roomId, userId, type, now)
        .run();
}

// Callers ask this before mayView, so that an unknown room answers "not found" while an existing
// closed room answers "forbidden".
bool roomExists(Database& db, long long roomId) {
    return db.scalar("SELECT COUNT(*) FROM rooms WHERE id = ?", 0, roomId) > 0;
}

// The host is whoever rooms.creator names now, which need not be the user who made the room,
// because removeMember rewrites that column. Membership is not looked at here.
bool isHost(Database& db, long long roomId, long long userId) {
    return db.scalar("SELECT COUNT(*) FROM rooms WHERE id = ? AND creator = ?", 0, roomId, userId) > 0;
}

// Membership, an open room or a waiting invitation is enough on its own. An invitation that was
// taken or declined no longer counts, so a player who leaves a closed room needs a new one to see
// it again.
bool mayView(Database& db, long long roomId, long long userId) {
    return isRoomMember(db, roomId, userId) ||
           db.scalar("SELECT ispublic FROM rooms WHERE id = ?", 0, roomId) == 1 ||
           db.scalar("SELECT COUNT(*) FROM invitations WHERE roomid = ? AND invitee = ? AND state = 0", 0,
                     roomId, userId) > 0;
}

// The caller has to check access first, since nothing here does. The steps appear both under
// "actions" and inside "info", because roomJson adds them as well.
Json roomDetail(Database& db, long long roomId, long long viewer) {
    Json lastDraws = Json::array();
    // Ordering by rowid lists the players in the order they joined, the same order as the
    // "userlist" that roomMembers builds.
    Statement rows =
        db.prepare("SELECT userid, last_draw_time FROM room_members WHERE roomid = ? ORDER BY rowid");
    rows.with(roomId);
    while (rows.step())
        lastDraws.push(Json::object().set("userid", rows.integer(0)).set("last_draw_time", rows.integer(1)));
    return Json::object()
        .set("info", roomJson(db, roomId, viewer))
        .set("actions", roomActionsSince(db, roomId, 0))
        .set("last_draw_time_list", lastDraws);
}

// The statement must already have its values bound and yield the room id in column 0. It is read
// to its end here, so the caller can use only the size of the returned list afterwards.
Json roomList(Database& db, Statement& ids, long long viewer) {
    Json list = Json::array();
    while (ids.step()) list.push(roomJson(db, ids.integer(0), viewer));
    return list;
}

Answer openRooms(Call& call) {
    Window window = pageWindow(call.form.number("page"));
    long long picid = call.form.number("picid");
    // A picid of 0 switches the picture filter off. The member count must lie between 1 and
    // kRoomCapacity - 1, so with a capacity of 4 a room with 1 to 3 players is listed, while an
    // empty or a full one is not. The id breaks ties between rooms of the same second, which keeps
    // the pages from overlapping on them.
    Statement ids = call.db.prepare(
        "SELECT r.id FROM rooms r WHERE r.ispublic = 1 AND (?1 = 0 OR r.picid = ?1) AND (SELECT COUNT(*) "
        "FROM "
        "room_members m WHERE m.roomid = r.id) BETWEEN 1 AND ?2 - 1 ORDER BY r.createtime DESC, r.id DESC "
        "LIMIT ?3 OFFSET ?4");
    ids.with(picid, kRoomCapacity, window.count, window.offset);
    Json list = roomList(call.db, ids, call.userId);
    // The check needs the number of rows actually found, so it can only follow the query.
    if (pastTheEnd(window, list.size())) return noMoreData();
    return Answer::ok(Json::object().set("list", list));
}

Answer roomDetailScript(Call& call) {
    long long roomId = call.form.number("gameid");
    if (!roomExists(call.db, roomId)) return Answer::error(code::kNotFound, "no such room");
    if (!mayView(call.db, roomId, call.userId)) return Answer::error(code::kForbidden, "a closed room");
    return Answer::ok(roomDetail(call.db, roomId, call.userId));
}

// The checks run from cheap refusal to side effects: existence, membership, right of entry, free
// place. Only after all of them are the member row, the invitation and the news written.
Answer joinRoom(Call& call) {
    long long roomId = call.form.number("gameid");
    if (!roomExists(call.db, roomId)) return Answer::error(code::kNotFound, "no such room");
    // A repeated join succeeds without a second member row or a second piece of news. It comes
    // before the capacity test, so a player already in a full room is not told that it is full.
    if (isRoomMember(call.db, roomId, call.userId)) return Answer::ok();
    if (!mayView(call.db, roomId, call.userId)) return Answer::error(code::kForbidden, "a closed room");
    // With a capacity of 4, a room of 3 still takes one player and a room of 4 refuses the next.
    if (call.db.scalar("SELECT COUNT(*) FROM room_members WHERE roomid = ?", 0, roomId) >= kRoomCapacity) {
        return Answer::error(code::kRoomFull, "this room is full");
    }
    call.db.prepare("INSERT INTO room_members (roomid, userid) VALUES (?, ?)")
        .with(roomId, call.userId)
        .run();
    // Uses up every waiting invitation of this player to this room, whoever sent it. This has to
    // come after mayView, which may have let the player in on the strength of that very
    // invitation.
    call.db.prepare("UPDATE invitations SET state = ? WHERE roomid = ? AND invitee = ? AND state = ?")
        .with(kTaken, roomId, call.userId, kWaiting)
        .run();
    roomNews(call.db, roomId, call.userId, kJoined, call.now);
    return Answer::ok();
}

// Shared by leaving and kicking. Neither the right to remove nor the news is handled here; both
// callers do that before the call.
void removeMember(Database& db, long long roomId, long long userId) {
    // The row goes first so that the search for a successor below cannot find the leaving host. If
    // players 5, 8 and 3 joined in that order and host 5 leaves, the lowest remaining rowid gives
    // 8.
    db.prepare("DELETE FROM room_members WHERE roomid = ? AND userid = ?").with(roomId, userId).run();
    // A room whose host left passes to the member who joined first.
    if (isHost(db, roomId, userId)) {
        long long next =
            db.scalar("SELECT userid FROM room_members WHERE roomid = ? ORDER BY rowid LIMIT 1", 0, roomId);
        // When the last player leaves there is no successor, and the room keeps its row and its
        // creator. openRooms then leaves it out because it has no members.
        if (next) db.prepare("UPDATE rooms SET creator = ? WHERE id = ?").with(next, roomId).run();
    }
}

Answer leaveRoom(Call& call) {
    long long roomId = call.form.number("gameid");
    if (!isRoomMember(call.db, roomId, call.userId))
        return Answer::error(code::kForbidden, "not in this room");
    // The remaining members hear this news. The leaver does not, because kNewsHeardBy makes an
    // exception for non-members only with event type 2.
    roomNews(call.db, roomId, call.userId, kLeft, call.now);
    removeMember(call.db, roomId, call.userId);
    return Answer::ok();
}

// Lists closed rooms too, since membership is the only condition.
Answer myRooms(Call& call) {
    Statement ids = call.db.prepare(
        "SELECT r.id FROM rooms r JOIN room_members m ON m.roomid = r.id WHERE m.userid = ? ORDER BY "
        "r.createtime DESC");
    ids.with(call.userId);
    return Answer::ok(Json::object().set("list", roomList(call.db, ids, call.userId)));
}

Answer inviteCount(Call& call) {
    return Answer::ok(Json::object().set("num", unseenInvitationCount(call.db, call.userId)));
}

// Shows only waiting invitations, newest first and at most 100. Reading the list marks them as
// seen but does not answer them: joinRoom or refuseInvite does that.
Answer inviteList(Call& call) {
    Statement rows = call.db.prepare(
        "SELECT i.*, u.nickname, u.avar FROM invitations i JOIN users u ON u.id = i.inviter WHERE i.invitee "
        "= ? AND "
        "i.state = ? ORDER BY i.time DESC, i.id DESC LIMIT 100");
    rows.with(call.userId, kWaiting);
    Json list = Json::array();
    while (rows.step()) {
        list.push(Json::object()
                      .set("inviteid", rows.integer("id"))
                      .set("game", roomJson(call.db, rows.integer("roomid"), call.userId))
                      .set("invite_userid", rows.integer("inviter"))
                      .set("invite_username", rows.text("nickname"))
                      .set("invite_useravar", rows.text("avar"))
                      .set("invite_time", rows.integer("time")));
    }
    // Brings the count from inviteCount back to zero. The state column stays untouched, so the
    // same invitations appear again the next time the list is read.
    call.db.prepare("UPDATE invitations SET seen = 1 WHERE invitee = ?").with(call.userId).run();
    return Answer::ok(Json::object().set("list", list));
}

// The conditions on invitee and state are part of the update itself, so another player's
// invitation or one already answered changes no row and ends as "not found".
Answer refuseInvite(Call& call) {
    call.db.prepare("UPDATE invitations SET state = ? WHERE id = ? AND invitee = ? AND state = ?")
        .with(kDeclined, call.form.number("inviteid"), call.userId, kWaiting)
        .run();
    if (call.db.changes() == 0) return Answer::error(code::kNotFound, "no such invitation");
    return Answer::ok();
}

Answer applyCount(Call& call) {
    return Answer::ok(Json::object().set("num", pendingApplicationCount(call.db, call.userId)));
}

// One direction is enough here, because a friendship is stored as two rows, one for each side.
Answer friendList(Call& call) {
    Statement ids = call.db.prepare("SELECT friendid FROM friends WHERE userid = ? ORDER BY friendid");
    ids.with(call.userId);
    Json list = Json::array();
    while (ids.step()) list.push(userJson(call.db, ids.integer(0), call.userId));
    return Answer::ok(Json::object().set("list", list));
}

// Returns two lists: "list" holds the applications that await this user's answer, and "list2"
// holds the answers others gave to this user's own applications, as friendEvent stored them.
Answer applications(Call& call) {
    Statement rows = call.db.prepare(
        "SELECT a.*, u.nickname, u.avar, u.level FROM friend_applications a JOIN users u ON u.id = "
        "a.applicant WHERE "
        "a.target = ? AND a.state = 0 ORDER BY a.time DESC LIMIT 100");
    rows.with(call.userId);
    Json list = Json::array();
    while (rows.step()) {
        list.push(Json::object()
                      .set("applyid", rows.integer("id"))
                      .set("apply_userid", rows.integer("applicant"))
                      .set("apply_time", timeText(rows.integer("time")))
                      .set("apply_username", rows.text("nickname"))
                      .set("apply_useravar", rows.text("avar"))
                      .set("apply_userlevel", rows.text("level")));
    }
    // Friend events are handed out once; the client keeps its own history of them.
    Statement events = call.db.prepare(
        "SELECT e.*, u.nickname, u.avar, u.level FROM friend_events e JOIN users u ON u.id = e.other WHERE "
        "e.userid = ? "
        "AND e.delivered = 0 ORDER BY e.id");
    events.with(call.userId);
    Json history = Json::array();
    while (events.step()) {
        history.push(Json::object()
                         .set("historyid", events.integer("id"))
                         .set("minoruserid", events.integer("other"))
                         .set("minoruserid_username", events.text("nickname"))
                         .set("minoruserid_useravar", events.text("avar"))
                         .set("event_enum", events.integer("event_enum"))
                         .set("time_str", timeText(events.integer("time")))
                         .set("applyid", events.integer("applyid"))
                         .set("minoruserid_userlevel", events.text("level")));
    }
    // Must follow the loop above, because the query selects on delivered = 0 and would find
    // nothing after this update.
    call.db.prepare("UPDATE friend_events SET delivered = 1 WHERE userid = ?").with(call.userId).run();
    // Resets the number that applyCount reports; the applications themselves stay open until they
    // are answered.
    call.db.prepare("UPDATE friend_applications SET seen = 1 WHERE target = ?").with(call.userId).run();
    return Answer::ok(Json::object().set("list", list).set("list2", history));
}

// Finds users by exact id or by part of the nickname. It is open to callers without a login, for
// whom the viewer passed to userJson may be 0; followState and pendingApplication both allow for
// that.
Answer searchUsers(Call& call) {
    std::string text = call.form.text("idornickname");
    // An empty text would turn the LIKE pattern into one that matches every nickname. It would
    // also reach std::stoll below, which throws on an empty string.
    if (text.empty()) return Answer::ok(Json::object().set("list", Json::array()));
    std::string escaped;
    for (char c : text) {
        // Puts a backslash before the LIKE wildcards and before the backslash itself, so they
        // match literally. The text a_b becomes a\_b and finds only nicknames with a real
        // underscore, not axb.
        if (c == '%' || c == '_' || c == '\\') escaped.push_back('\\');
        escaped.push_back(c);
    }
    // Fewer than 12 digits always fit into a long long, so std::stoll cannot throw here. A text
    // with any other character, or a longer number, is searched as a nickname only.
    long long asId =
        text.find_first_not_of("0123456789") == std::string::npos && text.size() < 12 ? std::stoll(text) : 0;
    // The comparison id = ?1 yields 1 or 0, so sorting by it in descending order puts the user
    // with the exact id ahead of the nickname matches. The limit therefore never cuts that user
    // off.
    Statement ids = call.db.prepare(
        "SELECT id FROM users WHERE id = ?1 OR nickname LIKE '%' || ?2 || '%' ESCAPE '\\' ORDER BY id = ?1 "
        "DESC, id LIMIT ?3");
    ids.with(asId, escaped, kSearchLimit);
    Json list = Json::array();
    while (ids.step()) list.push(userJson(call.db, ids.integer(0), call.userId));
    return Answer::ok(Json::object().set("list", list));
}

// Leaves out the caller, everyone the caller already follows and the members of the given room.
// Users with the most undeleted works come first, and the id settles equal counts so that pages
// stay in a fixed order.
Answer recommendedUsers(Call& call) {
    Window window = pageWindow(call.form.number("page"));
    long long roomId = call.form.number("gameid");
    Statement ids = call.db.prepare(
        "SELECT u.id FROM users u WHERE u.id != ?1 AND u.id NOT IN (SELECT followee FROM follows WHERE "
        "follower = ?1) AND "
        "u.id NOT IN (SELECT userid FROM room_members WHERE roomid = ?2) ORDER BY (SELECT COUNT(*) FROM "
        "works w WHERE "
        "w.ownerid = u.id AND w.deleted = 0) DESC, u.id LIMIT ?3 OFFSET ?4");
    ids.with(call.userId, roomId, window.count, window.offset);
    Json list = Json::array();
    while (ids.step()) list.push(userJson(call.db, ids.integer(0), call.userId));
    if (pastTheEnd(window, list.size())) return noMoreData();
    return Answer::ok(Json::object().set("list", list));
}

// Lets a client catch up: it names the last step it knows and gets the later ones. With
// currentStep 7 and 9 steps stored, the answer holds steps 8 and 9.
Answer progress(Call& call) {
    long long roomId = call.form.number("gameid");
    if (!isRoomMember(call.db, roomId, call.userId))
        return Answer::error(code::kForbidden, "not in this room");
    // A negative value is raised to 0, which also keeps "startstep" in the answer from going below
    // 0.
    return Answer::ok(roomActionsSince(call.db, roomId, std::max(0LL, call.form.number("currentStep"))));
}

// The creator becomes host through the room row and a player through a separate member row. Both
// are needed, because isHost reads the first and isRoomMember the second.
Answer createRoom(Call& call) {
    long long picid = call.form.number("picid");
    if (picid <= 0) return Answer::error(code::kBadRequest, "bad picture id");
    call.db.prepare("INSERT INTO rooms (picid, creator, createtime) VALUES (?, ?, ?)")
        .with(picid, call.userId, call.now)
        .run();
    // Has to be read before the next insert, which would replace it with the id of the member row.
    long long roomId = call.db.lastInsertId();
    call.db.prepare("INSERT INTO room_members (roomid, userid) VALUES (?, ?)")
        .with(roomId, call.userId)
        .run();
    return Answer::ok(roomDetail(call.db, roomId, call.userId));
}

Answer roomStatus(Call& call) {
    long long roomId = call.form.number("gameid");
    if (!isHost(call.db, roomId, call.userId))
        return Answer::error(code::kForbidden, "only the host opens or closes a room");
    // Any value other than 1 closes the room. Players already inside stay, since only joining and
    // viewing depend on ispublic.
    call.db.prepare("UPDATE rooms SET ispublic = ? WHERE id = ?")
        .with(call.form.number("ispublic") == 1 ? 1 : 0, roomId)
        .run();
    return Answer::ok(roomDetail(call.db, roomId, call.userId));
}

Answer kick(Call& call) {
    long long roomId = call.form.number("gameid"), userId = call.form.number("userid");
    if (!isHost(call.db, roomId, call.userId)) return Answer::error(code::kForbidden, "only the host kicks");
    // Hosts cannot kick themselves; they leave instead, which passes the room on. The removed
    // player is therefore never the host, and removeMember does not change the creator here.
    if (userId == call.userId || !isRoomMember(call.db, roomId, userId))
        return Answer::error(code::kBadRequest, "not a guest");
    // The removed player hears this although no longer a member, through the exception for event
    // type 2 in kNewsHeardBy.
    roomNews(call.db, roomId, userId, kKicked, call.now);
    removeMember(call.db, roomId, userId);
    return Answer::ok();
}

// Any member may invite, not only the host. The number of players is not looked at here; joinRoom
// tests it when the invitation is used.
Answer invite(Call& call) {
    long long roomId = call.form.number("gameid");
    if (!isRoomMember(call.db, roomId, call.userId))
        return Answer::error(code::kForbidden, "only members invite");
    std::string name = call.form.text("username");
    // A player is named by the messaging name the service gave out ("pv_" and the id), or the id.
    std::string digits = name.rfind("pv_", 0) == 0 ? name.substr(3) : name;
    long long invitee =
        !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 12
            ? call.db.scalar("SELECT id FROM users WHERE id = ?", 0, std::stoll(digits))
            : call.db.scalar("SELECT id FROM users WHERE nickname = ? ORDER BY id LIMIT 1", 0, name);
    if (invitee == 0) return Answer::error(code::kNotFound, "no such user");
    if (isRoomMember(call.db, roomId, invitee)) return Answer::ok();
    // The switch is the one that invitationStatus sets; 0 refuses every invitation, whoever sends
    // it.
    if (call.db.scalar("SELECT invitationstatus FROM users WHERE id = ?", 1, invitee) == 0) {
        return Answer::error(code::kForbidden, "this player takes no invitations");
    }
    // A second invitation while one is waiting is answered with success but adds no row, even if
    // it comes from another member. One that was declined or taken does not stand in the way of a
    // new one.
    if (call.db.scalar("SELECT COUNT(*) FROM invitations WHERE roomid = ? AND invitee = ? AND state = ?", 0,
                       roomId, invitee, kWaiting) == 0) {
        call.db.prepare("INSERT INTO invitations (roomid, inviter, invitee, time) VALUES (?, ?, ?, ?)")
            .with(roomId, call.userId, invitee, call.now)
            .run();
    }
    return Answer::ok();
}

Answer drawAction(Call& call) {
    long long roomId = call.form.number("gameid");
    if (!isRoomMember(call.db, roomId, call.userId))
        return Answer::error(code::kForbidden, "only members draw");
    // Steps are numbered per room, starting at 1, because roomTotalStep gives 0 for a room without
    // actions.
    long long step = roomTotalStep(call.db, roomId) + 1;
    auto value = [&](const char* key) { return call.form.number(key); };
    // The author is whoever holds the token, whatever the form names.
    call.db
        .prepare(
            "INSERT INTO room_actions (roomid, step, userid, pos_x, pos_y, new_colortype, new_color, "
            "new_color_additional, old_colortype, old_color, old_color_additional) VALUES (?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?)")
        .with(roomId, step, call.userId, value("pos_x"), value("pos_y"), value("new_colortype"),
              value("new_color"), value("new_color_additional"), value("old_colortype"), value("old_color"),
              value("old_color_additional"))
        .run();
    // roomDetail returns this time for each player in "last_draw_time_list".
    call.db.prepare("UPDATE room_members SET last_draw_time = ? WHERE roomid = ? AND userid = ?")
        .with(call.now, roomId, call.userId)
        .run();
    // Passing step - 1 makes the list begin with the action just stored. If step is 6, the answer
    // holds the steps after 5.
    return Answer::ok(roomActionsSince(call.db, roomId, step - 1));
}

Answer undoAction(Call& call) {
    long long roomId = call.form.number("gameid"), step = call.form.number("step");
    if (!isRoomMember(call.db, roomId, call.userId))
        return Answer::error(code::kForbidden, "only members draw");
    // The condition on userid limits an undo to the caller's own steps; an unknown step and
    // another player's step get the same answer.
    Statement action =
        call.db.prepare("SELECT * FROM room_actions WHERE roomid = ? AND step = ? AND userid = ?");
    action.with(roomId, step, call.userId);
    if (!action.step()) return Answer::error(code::kForbidden, "only your own steps are undone");
    // An undo is a new step that puts the old colour back, so that every player sees steps in one order.
    long long next = roomTotalStep(call.db, roomId) + 1;
    // The colours change places: the old ones of the undone step are stored as new, and the new
    // ones as old. If step 5 painted colour 3 over with 7, its undo paints 7 over with 3. The undo
    // is itself a step of the caller, so undoing it restores the colour.
    call.db
        .prepare(
            "INSERT INTO room_actions (roomid, step, userid, pos_x, pos_y, new_colortype, new_color, "
            "new_color_additional, old_colortype, old_color, old_color_additional) VALUES (?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?)")
        .with(roomId, next, call.userId, action.integer("pos_x"), action.integer("pos_y"),
              action.integer("old_colortype"), action.integer("old_color"),
              action.integer("old_color_additional"), action.integer("new_colortype"),
              action.integer("new_color"), action.integer("new_color_additional"))
        .run();
    return Answer::ok(roomActionsSince(call.db, roomId, next - 1));
}

// userId is the one who will read the event, and other is the one who caused it. The row waits
// undelivered until applications hands it out.
void friendEvent(Database& db, long long userId, long long other, long long type, long long applyId,
                 long long now) {
    db.prepare("INSERT INTO friend_events (userid, other, event_enum, applyid, time) VALUES (?, ?, ?, ?, ?)")
        .with(userId, other, type, applyId, now)
        .run();
}

// Stores an open application, which the target sees in applications. No friendship arises before
// answerApplication accepts it.
Answer applyFriend(Call& call) {
    long long target = call.form.number("be_apply_userid");
    if (target == call.userId || call.db.scalar("SELECT COUNT(*) FROM users WHERE id = ?", 0, target) == 0) {
        return Answer::error(code::kBadRequest, "no such user");
    }
    if (call.db.scalar("SELECT COUNT(*) FROM friends WHERE userid = ? AND friendid = ?", 0, call.userId,
                       target) > 0) {
        return Answer::error(code::kAlreadyDone, "already friends");
    }
    // A repeated application counts as success without a second row. Once the earlier one has been
    // answered it no longer blocks, so a refused user may apply again.
    if (call.db.scalar(
            "SELECT COUNT(*) FROM friend_applications WHERE applicant = ? AND target = ? AND state = 0", 0,
            call.userId, target) > 0) {
        return Answer::ok();
    }
    call.db.prepare("INSERT INTO friend_applications (applicant, target, time) VALUES (?, ?, ?)")
        .with(call.userId, target, call.now)
        .run();
    return Answer::ok();
}

Answer answerApplication(Call& call, bool accept) {
    long long applyId = call.form.number("applyid");
    // The query demands that the caller is the target and that the application is still open, so
    // nobody answers for someone else and no application is answered twice.
    long long applicant =
        call.db.scalar("SELECT applicant FROM friend_applications WHERE id = ? AND target = ? AND state = 0",
                       0, applyId, call.userId);
    if (applicant == 0) return Answer::error(code::kNotFound, "no such application");
    call.db.prepare("UPDATE friend_applications SET state = ? WHERE id = ?")
        .with(accept ? 1 : 2, applyId)
        .run();
    if (accept) {
        // One statement stores both directions, which friendList and deleteFriend rely on. OR
        // IGNORE skips a row that would break a uniqueness rule instead of failing the whole
        // insert.
        call.db.prepare("INSERT OR IGNORE INTO friends (userid, friendid) VALUES (?1, ?2), (?2, ?1)")
            .with(call.userId, applicant)
            .run();
    }
    // The event goes to the applicant, with the answering user as the other side.
    friendEvent(call.db, applicant, call.userId, accept ? kAccepted : kRefused, applyId, call.now);
    return Answer::ok();
}

Answer deleteFriend(Call& call) {
    long long other = call.form.number("Friendid");
    // Removes both directions at once, whichever side asks; otherwise the caller would remain in
    // the other user's friend list.
    call.db
        .prepare(
            "DELETE FROM friends WHERE (userid = ?1 AND friendid = ?2) OR (userid = ?2 AND friendid = ?1)")
        .with(call.userId, other)
        .run();
    if (call.db.changes() == 0) return Answer::error(code::kNotFound, "not a friend");
    return Answer::ok();
}

Answer invitationStatus(Call& call) {
    long long state = call.form.number("invitationstatus");
    // Other values are refused, not rounded to a switch position, unlike ispublic in roomStatus.
    if (state != 0 && state != 1) return Answer::error(code::kBadRequest, "the switch is 0 or 1");
    call.db.prepare("UPDATE users SET invitationstatus = ? WHERE id = ?").with(state, call.userId).run();
    return Answer::ok();
}

// Only checks that the text is well-formed JSON and then reports success; nothing from it is
// stored. An empty text is a parse error.
Answer acceptJsonOnly(Call& call) {
    std::string text = call.form.text("jsondata");
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap and not in nested calls, so deeply nested
    // input does not use up the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError()) return Answer::error(code::kBadRequest, "bad data");
    return Answer::ok();
}

// Expects an existing user, because the row is read without testing whether one was found.
// messagingAccounts makes sure of that before the call.
Json messagingEntry(Database& db, long long userId, long long viewer) {
    Statement row = db.prepare("SELECT nickname, avar FROM users WHERE id = ?");
    row.with(userId);
    row.step();
    return Json::object()
        .set("userid", userId)
        .set("imusername", "pv_" + std::to_string(userId))
        .set("nickname", row.text(0))
        .set("avar", row.text(1))
        .set("alreadyfollow", followState(db, viewer, userId));
}

Answer messagingAccounts(Call& call) {
    long long self = call.form.number("selfuserid"), target = call.form.number("targetuserid");
    if (self != call.userId) return Answer::error(code::kForbidden, "only your own account");
    if (call.db.scalar("SELECT COUNT(*) FROM users WHERE id = ?", 0, target) == 0)
        return Answer::error(code::kNotFound, "no such user");
    Json list = Json::array();
    list.push(messagingEntry(call.db, self, call.userId));
    // Someone asking about their own account gets one entry and not the same one twice.
    if (target != self) list.push(messagingEntry(call.db, target, call.userId));
    return Answer::ok(Json::object().set("list", list));
}

Answer userSummaries(Call& call) {
    Json list = Json::array();
    for (long long userId : numberList(call.form.text("useridlist"), kListCap)) {
        Json user = userSummaryJson(call.db, userId, call.userId);
        // An unknown id gives an empty object, which is dropped. The result can thus be shorter
        // than the requested list, and the client has to match entries by userid and not by
        // position.
        if (user.size() > 0) list.push(user);
    }
    return Answer::ok(Json::object().set("list", list));
}

}  // namespace

// Ties each script name to its handler and to the access it requires. Handlers registered with
// Access::User use call.userId as the acting player without testing it again, so loosening an
// entry to Anyone would break that assumption.
void addRoomScripts(std::vector<ScriptEntry>& table) {
    table.push_back({"GetOpenGameList.php", Access::User, openRooms});
    table.push_back({"GetGameDetail.php", Access::User, roomDetailScript});
    table.push_back({"JoinGame.php", Access::User, joinRoom});
    table.push_back({"LeaveGame.php", Access::User, leaveRoom});
    table.push_back({"GetUserGameList.php", Access::User, myRooms});
    table.push_back({"GetNewInviteCount.php", Access::User, inviteCount});
    table.push_back({"GetInviteList.php", Access::User, inviteList});
    table.push_back({"RefuseInvite.php", Access::User, refuseInvite});
    table.push_back({"GetNewApplyFriendCount.php", Access::User, applyCount});
    table.push_back({"GetMyFriendsList.php", Access::User, friendList});
    table.push_back({"GetApplyFriendList.php", Access::User, applications});
    table.push_back({"SearchUsers.php", Access::Anyone, searchUsers});
    table.push_back({"GetRecommendedUserList.php", Access::User, recommendedUsers});
    table.push_back({"GetProgress.php", Access::User, progress});
    table.push_back({"CreateGame.php", Access::User, createRoom});
    table.push_back({"UpdateRoomStatus.php", Access::User, roomStatus});
    table.push_back({"KickPlayer.php", Access::User, kick});
    table.push_back({"InviteUser.php", Access::User, invite});
    table.push_back({"DrawAction.php", Access::User, drawAction});
    table.push_back({"UndoAction.php", Access::User, undoAction});
    table.push_back({"ApplyFriend.php", Access::User, applyFriend});
    // Accepting and refusing share one function. The lambdas fix its second argument, since a
    // table entry takes a handler with the call alone.
    table.push_back(
        {"AcceptFriend.php", Access::User, [](Call& call) { return answerApplication(call, true); }});
    table.push_back(
        {"RefuseFriend.php", Access::User, [](Call& call) { return answerApplication(call, false); }});
    table.push_back({"DeleteFriend.php", Access::User, deleteFriend});
    table.push_back({"UpdateInvitationStatus.php", Access::User, invitationStatus});
    table.push_back({"AutoAddFriens.php", Access::User, acceptJsonOnly});
    table.push_back({"UpdateCommunicationInfo.php", Access::User, acceptJsonOnly});
    table.push_back({"CheckAndFixIMAccount.php", Access::User, messagingAccounts});
    table.push_back({"GetUserSummaryList.php", Access::Anyone, userSummaries});
}

}  // namespace service
