// The websocket's messages: what the client sends and what the service pushes.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "data/DataManager.h"
#include "net/ProtocolManager.h"
#include "net/RoomPushState.h"
#include "net/SocketShell.h"
#include "net/WebSocketManager.h"
#include "records/ResultRecords.h"
#include "records/WSData.h"
#include "util/Json.h"

namespace {

constexpr int kWhoAmI = 1001;
constexpr int kProgressStart = 1002;
constexpr int kProgressStop = 1003;
constexpr int kNewsJoined = 0;
constexpr int kNewsLeft = 1;
constexpr int kNewsOther = 2;

// Writes a message with its id and the token first, then the given members;
// the writer escapes the texts, so that no token can change the message.
template <typename Members>
void sendMessage(int id, Members members) {
    const std::string& token = DataManager::getInstance()->accessToken;
    if (token.empty()) return;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("protoloid");
    writer.Int(id);
    writer.Key("accesstoken");
    writer.String(token.c_str(), rapidjson::SizeType(token.size()));
    members(writer);
    writer.EndObject();
    WebSocketManager::getInstance()->SendMsg(std::string(buffer.GetString(), buffer.GetSize()));
}

SocketShell* shellOf() {
    return WebSocketManager::getInstance()->getShell();
}

}  // namespace

void ProtocolManager::SendWhoAmI() {
    sendMessage(kWhoAmI, [](auto& writer) {
        writer.Key("UserID");
        writer.String(std::to_string(DataManager::getInstance()->userid).c_str());
    });
}

void ProtocolManager::SendAutoGetProgressStart(int roomId, int currentStep) {
    sendMessage(kProgressStart, [&](auto& writer) {
        writer.Key("gameid");
        writer.Int(roomId);
        writer.Key("currentStep");
        writer.Int(currentStep);
    });
}

void ProtocolManager::SendAutoGetProgressStop() {
    sendMessage(kProgressStop, [](auto&) {});
}

bool ProtocolManager::RepWhoAmI(const rapidjson::Document& document) {
    std::string text = getJsonStr(document, "data");
    if (text.find("ERROR") != std::string::npos) {
        if (SocketShell* shell = shellOf()) shell->showNativeMessage(text, "Error");
        WebSocketManager::getInstance()->WSclose();
    }
    return true;
}

bool ProtocolManager::RepAutoGetProgressStart(const rapidjson::Document& document) {
    WSData<DrawActionList_net> message;
    message.createFromJson(document);
    roomPushState().progress = message.data;
    DataManager* hub = DataManager::getInstance();
    hub->onlineTotalStep = message.data.totalstep;
    hub->onlineStartStep = message.data.startstep;
    hub->onlineActions = message.data.list;
    if (SocketShell* shell = shellOf()) shell->syncDrawAction();
    return true;
}

bool ProtocolManager::RepAutoGetProgressStop(const rapidjson::Document&) {
    return true;
}

bool ProtocolManager::RepAutoGetNewInviteCount(const rapidjson::Document& document) {
    WSData<NumberData> message;
    message.createFromJson(document);
    roomPushState().newInviteCount = message.data.num;
    DataManager::getInstance()->newInviteCount = message.data.num;
    return true;
}

bool ProtocolManager::RepAutoGetRoomNewPlayerInfo(const rapidjson::Document& document) {
    WSData<UserInfo> message;
    message.createFromJson(document);
    roomPushState().players = message.datalist;
    DataManager::getInstance()->currentGame.info.userlist = message.datalist;
    if (SocketShell* shell = shellOf()) shell->refreshRoomManager();
    return true;
}

bool ProtocolManager::RepAutoGetNewApplyFriendCount(const rapidjson::Document& document) {
    WSData<NumberData> message;
    message.createFromJson(document);
    roomPushState().newApplyCount = message.data.num;
    DataManager::getInstance()->newApplyCount = message.data.num;
    return true;
}

bool ProtocolManager::RepUpdateGameIsPublic(const rapidjson::Document& document) {
    WSData<NumberData> message;
    message.createFromJson(document);
    return true;
}

bool ProtocolManager::RepGetGameNews(const rapidjson::Document& document) {
    WSData<GameNewsinfoWS> message;
    message.createFromJson(document);
    const int ownId = DataManager::getInstance()->userid;
    RoomPushState& state = roomPushState();
    for (GameNewsinfoWS& entry : message.datalist) {
        entry.userinfo.current_gameid = entry.gameid;
        bool own = entry.userinfo.userid == ownId;
        if ((entry.eventtype == kNewsJoined || entry.eventtype == kNewsLeft) && !own) {
            state.news[entry.eventtype].push_back(entry.userinfo);
        } else if (entry.eventtype == kNewsOther) {
            state.news[kNewsOther].push_back(entry.userinfo);
        }
    }
    return true;
}
