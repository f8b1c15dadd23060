// Room, friend and messaging requests: online rooms and their progress, invitations, friend
// applications, the friend list, user search and suggestions, instant-messaging accounts and user
// summaries.
#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "net/ProtocolManager.h"
#include "net/requests/RequestFamilies.h"
#include "records/ResultRecords.h"
#include "records/RoomRecords.h"
#include "records/UserRecords.h"

namespace {

constexpr RequestRow kRows[] = {
    {"SendGetOpenGameList", "GetOpenGameList.php", RequestForm::Query, ServerRoot::Service,
     &ProtocolManager::RepGetOpenGameList},
    {"SendGetGameDetail", "GetGameDetail.php", RequestForm::Query, ServerRoot::Service,
     &ProtocolManager::RepGetGameDetail},
    {"SendJoinGame", "JoinGame.php", RequestForm::Query, ServerRoot::Service, &ProtocolManager::RepJoinGame},
    {"SendLeaveGame", "LeaveGame.php", RequestForm::Query, ServerRoot::Service,
     &ProtocolManager::RepLeaveGame},
    {"SendGetUserGameList", "GetUserGameList.php", RequestForm::Query, ServerRoot::Service,
     &ProtocolManager::RepGetUserGameList},
    {"SendGetNewInviteCount", "GetNewInviteCount.php", RequestForm::Query, ServerRoot::Service,
     &ProtocolManager::RepGetNewInviteCount},
    {"SendGetInviteList", "GetInviteList.php", RequestForm::Query, ServerRoot::Service,
     &ProtocolManager::RepGetInviteList},
    {"SendRefuseInvite", "RefuseInvite.php", RequestForm::Query, ServerRoot::Service,
     &ProtocolManager::RepRefuseInvite},
    {"SendGetNewApplyFriendCount", "GetNewApplyFriendCount.php", RequestForm::Query, ServerRoot::Service,
     &ProtocolManager::RepGetNewApplyFriendCount},
    {"SendGetMyFriendsList", "GetMyFriendsList.php", RequestForm::Query, ServerRoot::Service,
     &ProtocolManager::RepGetMyFriendsList},
    {"SendGetApplyFriendList", "GetApplyFriendList.php", RequestForm::Query, ServerRoot::Service,
     &ProtocolManager::RepGetApplyFriendList},
    {"SendSearchUsers", "SearchUsers.php", RequestForm::Query, ServerRoot::Service,
     &ProtocolManager::RepSearchUsers},
    {"SendGetRecommendedUserList", "GetRecommendedUserList.php", RequestForm::Query, ServerRoot::Service,
     &ProtocolManager::RepGetRecommendedUserList},
    {"SendGetProgress", "GetProgress.php", RequestForm::Query, ServerRoot::Service,
     &ProtocolManager::RepGetProgress},
    {"SendCreateGame", "CreateGame.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepCreateGame},
    {"SendUpdateRoomStatus", "UpdateRoomStatus.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepUpdateRoomStatus},
    {"SendKickPlayer", "KickPlayer.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepKickPlayer},
    {"SendInviteUser", "InviteUser.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepInviteUser},
    {"SendDrawAction", "DrawAction.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepDrawAction},
    {"SendUndoAction", "UndoAction.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepUndoAction},
    {"SendApplyFriend", "ApplyFriend.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepApplyFriend},
    {"SendAcceptFriend", "AcceptFriend.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepAcceptFriend},
    {"SendRefuseFriend", "RefuseFriend.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepRefuseFriend},
    {"SendDeleteFriend", "DeleteFriend.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepDeleteFriend},
    {"SendUpdateInvitationStatus", "UpdateInvitationStatus.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepUpdateInvitationStatus},
    {"SendAutoAddFriens", "AutoAddFriens.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepAutoAddFriens},
    {"SendUpdateCommunicationInfo", "UpdateCommunicationInfo.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepUpdateCommunicationInfo},
    {"SendCheckAndFixIMAccount", "CheckAndFixIMAccount.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepCheckAndFixIMAccount},
    {"SendGetUserSummaryList", "GetUserSummaryList.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetUserSummaryList},
};

// What an answer about a known user may change in its cached record.
void takeContactFields(UserInfo& user, const std::string& avatar, const std::string& nickname,
                       const std::string& imName, int followState) {
    user.avar = avatar;
    user.nickname = nickname;
    user.imusername = imName;
    user.alreadyfollow = followState;
}

}  // namespace

std::span<const RequestRow> socialRequestRows() {
    return kRows;
}

void ProtocolManager::SendGetOpenGameList(int pictureId, int page) {
    sendRequest("SendGetOpenGameList", FormFields().add("picid", pictureId).add("page", page));
}

void ProtocolManager::SendGetGameDetail(int roomId) {
    sendRequest("SendGetGameDetail", FormFields().add("gameid", roomId));
}

void ProtocolManager::SendJoinGame(int roomId) {
    sendRequest("SendJoinGame", FormFields().add("gameid", roomId));
}

void ProtocolManager::SendLeaveGame(int roomId) {
    sendRequest("SendLeaveGame", FormFields().add("gameid", roomId));
}

void ProtocolManager::SendGetUserGameList() {
    sendRequest("SendGetUserGameList");
}

void ProtocolManager::SendGetNewInviteCount() {
    sendRequest("SendGetNewInviteCount");
}

void ProtocolManager::SendGetInviteList() {
    sendRequest("SendGetInviteList");
}

void ProtocolManager::SendRefuseInvite(int invitationId) {
    sendRequest("SendRefuseInvite", FormFields().add("inviteid", invitationId));
}

void ProtocolManager::SendGetNewApplyFriendCount() {
    sendRequest("SendGetNewApplyFriendCount");
}

void ProtocolManager::SendGetMyFriendsList() {
    sendRequest("SendGetMyFriendsList");
}

void ProtocolManager::SendGetApplyFriendList() {
    sendRequest("SendGetApplyFriendList");
}

void ProtocolManager::SendSearchUsers(const std::string& idOrNickname) {
    sendRequest("SendSearchUsers", FormFields().add("idornickname", idOrNickname));
}

void ProtocolManager::SendGetRecommendedUserList(int type, int page, int roomId) {
    sendRequest("SendGetRecommendedUserList",
                FormFields().add("type", type).add("page", page).add("gameid", roomId));
}

void ProtocolManager::SendGetProgress(int roomId, int currentStep) {
    sendRequest("SendGetProgress", FormFields().add("gameid", roomId).add("currentStep", currentStep));
}

void ProtocolManager::SendCreateGame(const std::string& pictureId) {
    sendRequest("SendCreateGame", FormFields().add("picid", pictureId));
}

void ProtocolManager::SendUpdateRoomStatus(int roomId, int isPublic) {
    sendRequest("SendUpdateRoomStatus", FormFields().add("gameid", roomId).add("ispublic", isPublic));
}

void ProtocolManager::SendKickPlayer(int userId, int roomId) {
    sendRequest("SendKickPlayer", FormFields().add("userid", userId).add("gameid", roomId));
}

void ProtocolManager::SendInviteUser(int roomId, const std::string& userName) {
    sendRequest("SendInviteUser", FormFields().add("gameid", roomId).add("username", userName));
}

void ProtocolManager::SendDrawAction(int roomId, const DrawActionInfo_net& action) {
    sendRequest("SendDrawAction", FormFields()
                                      .add("gameid", roomId)
                                      .add("userid", action.userid)
                                      .add("pos_x", action.pos_x)
                                      .add("pos_y", action.pos_y)
                                      .add("new_colortype", action.new_colortype)
                                      .add("new_color", action.new_color)
                                      .add("new_color_additional", action.new_color_additional)
                                      .add("old_colortype", action.old_colortype)
                                      .add("old_color", action.old_color)
                                      .add("old_color_additional", action.old_color_additional));
}

void ProtocolManager::SendUndoAction(int roomId, int step) {
    sendRequest("SendUndoAction", FormFields().add("gameid", roomId).add("step", step));
}

void ProtocolManager::SendApplyFriend(int userId) {
    sendRequest("SendApplyFriend", FormFields().add("be_apply_userid", userId));
}

void ProtocolManager::SendAcceptFriend(int applicationId) {
    sendRequest("SendAcceptFriend", FormFields().add("applyid", applicationId));
}

void ProtocolManager::SendRefuseFriend(int applicationId) {
    sendRequest("SendRefuseFriend", FormFields().add("applyid", applicationId));
}

void ProtocolManager::SendDeleteFriend(int friendUserId) {
    sendRequest("SendDeleteFriend", FormFields().add("Friendid", friendUserId));
}

void ProtocolManager::SendUpdateInvitationStatus(int status) {
    sendRequest("SendUpdateInvitationStatus", FormFields().add("invitationstatus", status));
}

void ProtocolManager::SendAutoAddFriens(const std::string& json) {
    sendRequest("SendAutoAddFriens", FormFields().add("jsondata", json));
}

void ProtocolManager::SendUpdateCommunicationInfo(const std::string& json) {
    sendRequest("SendUpdateCommunicationInfo", FormFields().add("jsondata", json));
}

void ProtocolManager::SendCheckAndFixIMAccount(int ownUserId, int targetUserId) {
    sendRequest("SendCheckAndFixIMAccount",
                FormFields().add("selfuserid", ownUserId).add("targetuserid", targetUserId));
}

void ProtocolManager::SendGetUserSummaryList(const std::vector<int>& userIds) {
    FormFields fields;
    if (!userIds.empty()) {
        std::string list;
        for (int id : userIds) {
            if (!list.empty()) list += ',';
            list += std::to_string(id);
        }
        fields.add("useridlist", list);
    }
    sendRequest("SendGetUserSummaryList", fields);
}

void ProtocolManager::SendCloseWebSocket() {}

bool ProtocolManager::RepCloseWebSocket(const rapidjson::Document& /*document*/) {
    return true;
}

bool ProtocolManager::RepGetOpenGameList(const rapidjson::Document& document) {
    GameList rooms;
    rooms.createFromJson(document);
    DataManager::getInstance()->openRooms = std::move(rooms.list);
    return true;
}

bool ProtocolManager::RepGetGameDetail(const rapidjson::Document& document) {
    DataManager::getInstance()->currentGame.createFromJson(document);
    return true;
}

bool ProtocolManager::RepJoinGame(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepLeaveGame(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepGetUserGameList(const rapidjson::Document& document) {
    DataManager::getInstance()->ownGames.createFromJson(document);
    return true;
}

bool ProtocolManager::RepGetNewInviteCount(const rapidjson::Document& document) {
    NumberData count;
    count.createFromJson(document);
    DataManager::getInstance()->newInviteCount = count.num;
    return true;
}

bool ProtocolManager::RepGetInviteList(const rapidjson::Document& document) {
    DataManager::getInstance()->invitations.createFromJson(document);
    return true;
}

bool ProtocolManager::RepRefuseInvite(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepGetNewApplyFriendCount(const rapidjson::Document& document) {
    NumberData count;
    count.createFromJson(document);
    DataManager::getInstance()->newApplyCount = count.num;
    return true;
}

bool ProtocolManager::RepGetMyFriendsList(const rapidjson::Document& document) {
    UserInfoList friends;
    friends.createFromJson(document);
    DataManager::getInstance()->friends = std::move(friends.list);
    UserStatManager::getInstance()->ChechAndRemoveWatingEvent();
    return true;
}

bool ProtocolManager::RepGetApplyFriendList(const rapidjson::Document& document) {
    ApplyFriendList& applications = DataManager::getInstance()->applyFriendList;
    applications.createFromJson(document);
    UserStatManager* statistics = UserStatManager::getInstance();
    for (const auto& event : applications.list2) statistics->LogFriendHistory(event);
    applications.list2 = statistics->friendHistory;
    return true;
}

bool ProtocolManager::RepSearchUsers(const rapidjson::Document& document) {
    UserInfoList users;
    users.createFromJson(document);
    DataManager::getInstance()->foundUsers = std::move(users.list);
    return true;
}

bool ProtocolManager::RepGetRecommendedUserList(const rapidjson::Document& document) {
    return RepSearchUsers(document);
}

bool ProtocolManager::RepGetProgress(const rapidjson::Document& document) {
    DrawActionList_net progress;
    progress.createFromJson(document);
    DataManager* hub = DataManager::getInstance();
    hub->onlineTotalStep = progress.totalstep;
    hub->onlineStartStep = progress.startstep;
    hub->onlineActions = std::move(progress.list);
    return true;
}

bool ProtocolManager::RepCreateGame(const rapidjson::Document& document) {
    DataManager::getInstance()->currentGame.createFromJson(document);
    return true;
}

bool ProtocolManager::RepUpdateRoomStatus(const rapidjson::Document& document) {
    DataManager::getInstance()->currentGame.createFromJson(document);
    return true;
}

bool ProtocolManager::RepKickPlayer(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepInviteUser(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepDrawAction(const rapidjson::Document& document) {
    DrawActionList_net actions;
    actions.createFromJson(document);
    return true;
}

bool ProtocolManager::RepUndoAction(const rapidjson::Document& document) {
    return RepDrawAction(document);
}

bool ProtocolManager::RepApplyFriend(const rapidjson::Document& document) {
    readConfirmation(document);
    UserStatManager::getInstance()->LogFriendHistory(DataManager::getInstance()->pendingFriendEvent);
    return true;
}

bool ProtocolManager::RepAcceptFriend(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepRefuseFriend(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepDeleteFriend(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepUpdateInvitationStatus(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepAutoAddFriens(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepUpdateCommunicationInfo(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepCheckAndFixIMAccount(const rapidjson::Document& document) {
    QM_IM_List accounts;
    accounts.createFromJson(document);
    DataManager* hub = DataManager::getInstance();
    for (const auto& account : accounts.list) {
        auto known = hub->userMap.find(account.userid);
        if (known == hub->userMap.end()) {
            UserInfo user;
            user.userid = account.userid;
            known = hub->userMap.emplace(account.userid, user).first;
        }
        takeContactFields(known->second, account.avar, account.nickname, account.imusername,
                          account.alreadyfollow);
    }
    hub->imNames = std::move(accounts.list);
    return true;
}

bool ProtocolManager::RepGetUserSummaryList(const rapidjson::Document& document) {
    UserInfoList users;
    users.createFromJson(document);
    auto& cache = DataManager::getInstance()->userMap;
    for (const auto& user : users.list) {
        auto known = cache.find(user.userid);
        if (known == cache.end()) {
            cache.emplace(user.userid, user);
        } else {
            takeContactFields(known->second, user.avar, user.nickname, user.imusername, user.alreadyfollow);
        }
    }
    return true;
}
