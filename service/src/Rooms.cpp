/*
 * Reads rooms from the database and turns them into the JSON that players receive. roomJson
 * gathers a whole room from the smaller readers for members and steps, while roomActionsSince and
 * roomNewsSince return only what lies beyond a number the caller already knows. User entries come
 * from the builders in Rows.cpp and depend on the viewer. Nothing here writes to the database or
 * checks whether the viewer may see a room; callers have to do that first.
 */
#include "Rooms.h"

#include "Rows.h"

namespace service {

bool isRoomMember(Database& db, long long roomId, long long userId) {
    return db.scalar("SELECT COUNT(*) FROM room_members WHERE roomid = ? AND userid = ?", 0, roomId, userId) >
           0;
}

// COALESCE turns the NULL that MAX gives for a room without actions into 0, so the first step gets
// number 1.
long long roomTotalStep(Database& db, long long roomId) {
    return db.scalar("SELECT COALESCE(MAX(step), 0) FROM room_actions WHERE roomid = ?", 0, roomId);
}

// "totalstep" covers the whole room, while "list" holds only the later steps. The entries carry no
// number of their own, so their order matters: after a startstep of 4, the first entry is step 5.
Json roomActionsSince(Database& db, long long roomId, long long step) {
    Json list = Json::array();
    Statement rows = db.prepare("SELECT * FROM room_actions WHERE roomid = ? AND step > ? ORDER BY step");
    rows.with(roomId, step);
    while (rows.step()) {
        list.push(Json::object()
                      .set("userid", rows.integer("userid"))
                      .set("pos_x", rows.integer("pos_x"))
                      .set("pos_y", rows.integer("pos_y"))
                      .set("new_colortype", rows.integer("new_colortype"))
                      .set("new_color", rows.integer("new_color"))
                      .set("new_color_additional", rows.integer("new_color_additional"))
                      .set("old_colortype", rows.integer("old_colortype"))
                      .set("old_color", rows.integer("old_color"))
                      .set("old_color_additional", rows.integer("old_color_additional")));
    }
    return Json::object()
        .set("totalstep", roomTotalStep(db, roomId))
        .set("startstep", step)
        .set("list", list);
}

Json roomMembers(Database& db, long long roomId, long long viewer) {
    Json list = Json::array();
    Statement rows = db.prepare("SELECT userid FROM room_members WHERE roomid = ? ORDER BY rowid");
    rows.with(roomId);
    while (rows.step()) list.push(userJson(db, rows.integer(0), viewer));
    return list;
}

// Sorted by user id so that the order of joining does not matter. Members 3 and 8 with host 8 give
// "3,8,8", so a change of host alters the text too.
std::string roomMemberKey(Database& db, long long roomId) {
    std::string key;
    Statement rows = db.prepare("SELECT userid FROM room_members WHERE roomid = ? ORDER BY userid");
    rows.with(roomId);
    while (rows.step()) key += std::to_string(rows.integer(0)) + ",";
    return key + std::to_string(db.scalar("SELECT creator FROM rooms WHERE id = ?", 0, roomId));
}

Json roomNewsSince(Database& db, long long viewer, long long after) {
    Json list = Json::array();
    // The condition uses ?1 for the viewer, which is why the lower bound is ?2 and the binding
    // order is fixed. The oldest 100 come first, so a caller that continues from the last eventid
    // misses none.
    Statement rows = db.prepare(std::string("SELECT n.* FROM room_news n WHERE ") + kNewsHeardBy +
                                " AND n.id > ?2 ORDER BY n.id LIMIT 100");
    rows.with(viewer, after);
    while (rows.step()) {
        list.push(Json::object()
                      .set("eventid", rows.integer("id"))
                      .set("gameid", rows.integer("roomid"))
                      .set("userinfo", userSummaryJson(db, rows.integer("userid"), viewer))
                      .set("eventtype", rows.integer("eventtype"))
                      .set("eventtime", timeText(rows.integer("time"))));
    }
    return list;
}

Json roomJson(Database& db, long long roomId, long long viewer) {
    Statement row =
        db.prepare("SELECT r.*, u.nickname FROM rooms r JOIN users u ON u.id = r.creator WHERE r.id = ?");
    row.with(roomId);
    // The join means that a missing room and a missing creator both end here, with an empty
    // object.
    if (!row.step()) return Json::object();
    Json invited = Json::array();
    Statement invites =
        db.prepare("SELECT invitee FROM invitations WHERE roomid = ? AND state = 0 ORDER BY id");
    invites.with(roomId);
    while (invites.step()) invited.push(userSummaryJson(db, invites.integer(0), viewer));
    return Json::object()
        .set("gameid", roomId)
        .set("picid", row.integer("picid"))
        .set("creator_nickname", row.text("nickname"))
        .set("ispublic", row.integer("ispublic"))
        .set("userlist", roomMembers(db, roomId, viewer))
        .set("preview", row.text("preview"))
        .set("totalstep", roomTotalStep(db, roomId))
        .set("createtime", row.integer("createtime"))
        .set("invitelist", invited)
        // The steps so far, so that a list of rooms shows each room's colouring.
        .set("actions", roomActionsSince(db, roomId, 0));
}

// Counts invitations that are both unanswered and not yet listed; inviteList sets seen and thereby
// clears the count.
long long unseenInvitationCount(Database& db, long long userId) {
    return db.scalar("SELECT COUNT(*) FROM invitations WHERE invitee = ? AND state = 0 AND seen = 0", 0,
                     userId);
}

// Works like the invitation count, with applications setting the seen mark.
long long pendingApplicationCount(Database& db, long long userId) {
    return db.scalar("SELECT COUNT(*) FROM friend_applications WHERE target = ? AND state = 0 AND seen = 0",
                     0, userId);
}

}  // namespace service
