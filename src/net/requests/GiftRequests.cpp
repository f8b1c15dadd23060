// Gift requests: the own bag, buying and sending gifts, a work's gifts and leaderboard, a user's
// received gifts, givers and logs, and the feed's gift news.
#include "data/DataManager.h"
#include "net/ProtocolManager.h"
#include "net/requests/RequestFamilies.h"
#include "platform/SDKManager.h"
#include "records/GiftRecords.h"
#include "records/ResultRecords.h"

namespace {

constexpr RequestRow kRows[] = {
    {"SendGetMyGiftBag", "giftsystem/GetMyGiftBag.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetMyGiftBag},
    {"SendGetMyGiftAll", "giftsystem/GetMyGiftAll.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetMyGiftAll},
    {"SendBuyGift", "giftsystem/BuyGift.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepBuyGift},
    {"SendSendGift", "giftsystem/SendGift.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepSendGift},
    {"SendGetWorkGifts", "giftsystem/GetWorkGifts.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetWorkGifts},
    {"SendGetWorkGiftLeaderboard", "giftsystem/GetWorkGiftLeaderboard.php", RequestForm::FormBody,
     ServerRoot::Service, &ProtocolManager::RepGetWorkGiftLeaderboard},
    {"SendGetMyGiftFriends", "giftsystem/GetMyGiftFriends.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetMyGiftFriends},
    {"SendGetMyGiftLog", "giftsystem/GetMyGiftLog.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetMyGiftLog},
    {"SendGetMySendGiftLog", "giftsystem/GetMySendGiftLog.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetMySendGiftLog},
    {"SendSendGiftLog", "giftsystem/SendGiftLog.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepSendGiftLog},
    {"SendGetGiftNews", "giftsystem/GetGiftNews.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetGiftNews},
    {"SendGetWorkGiftsByUser", "giftsystem/GetWorkGiftsByUser.php", RequestForm::FormBody,
     ServerRoot::Service, &ProtocolManager::RepGetWorkGiftsByUser},
};

}  // namespace

std::span<const RequestRow> giftRequestRows() {
    return kRows;
}

void ProtocolManager::SendGetMyGiftBag() {
    sendRequest("SendGetMyGiftBag");
}

void ProtocolManager::SendGetMyGiftAll(int userId) {
    sendRequest("SendGetMyGiftAll", FormFields().add("userid", userId));
}

void ProtocolManager::SendBuyGift(int giftId, int count) {
    const FormFields fields = FormFields().add("giftid", giftId).add("count", count);
    SDKManager::getInstance()->LogError("SendBuyGift: " + fields.text());
    sendRequest("SendBuyGift", fields);
}

void ProtocolManager::SendSendGift(int workId, int giftId, int count, const std::string& comment) {
    sendRequest(
        "SendSendGift",
        FormFields().add("workid", workId).add("giftid", giftId).add("count", count).add("comment", comment));
}

void ProtocolManager::SendGetWorkGifts(int workId) {
    sendRequest("SendGetWorkGifts", FormFields().add("workid", workId));
}

void ProtocolManager::SendGetWorkGiftLeaderboard(int workId, int start, int count) {
    sendRequest("SendGetWorkGiftLeaderboard",
                FormFields().add("workid", workId).add("start", start).add("count", count));
}

void ProtocolManager::SendGetMyGiftFriends(int userId, int start, int count) {
    sendRequest("SendGetMyGiftFriends",
                FormFields().add("userid", userId).add("start", start).add("count", count));
}

void ProtocolManager::SendGetMyGiftLog(int userId, int start, int count) {
    sendRequest("SendGetMyGiftLog",
                FormFields().add("userid", userId).add("start", start).add("count", count));
}

void ProtocolManager::SendGetMySendGiftLog(int userId, int start, int count) {
    sendRequest("SendGetMySendGiftLog",
                FormFields().add("userid", userId).add("start", start).add("count", count));
}

void ProtocolManager::SendSendGiftLog(int start, int count) {
    sendRequest("SendSendGiftLog", FormFields().add("start", start).add("count", count));
}

void ProtocolManager::SendGetGiftNews() {
    sendRequest("SendGetGiftNews");
}

void ProtocolManager::SendGetWorkGiftsByUser(int userId, int workId) {
    sendRequest("SendGetWorkGiftsByUser", FormFields().add("userid", userId).add("workid", workId));
}

bool ProtocolManager::RepGetMyGiftBag(const rapidjson::Document& document) {
    DataManager::getInstance()->myGiftBag.createFromJson(document);
    return true;
}

bool ProtocolManager::RepGetMyGiftAll(const rapidjson::Document& document) {
    DataManager::getInstance()->giftAll.createFromJson(document);
    return true;
}

bool ProtocolManager::RepBuyGift(const rapidjson::Document& document) {
    DataManager::getInstance()->boughtGift.createFromJson(document);
    return true;
}

bool ProtocolManager::RepSendGift(const rapidjson::Document& document) {
    DataManager::getInstance()->sendGiftResult.createFromJson(document);
    return true;
}

bool ProtocolManager::RepGetWorkGifts(const rapidjson::Document& document) {
    DataManager::getInstance()->workGifts.createFromJson(document);
    return true;
}

bool ProtocolManager::RepGetWorkGiftLeaderboard(const rapidjson::Document& document) {
    DataManager::getInstance()->workGiftLeaderboard.createFromJson(document);
    return true;
}

bool ProtocolManager::RepGetMyGiftFriends(const rapidjson::Document& document) {
    DataManager::getInstance()->giftFriends.createFromJson(document);
    return true;
}

bool ProtocolManager::RepGetMyGiftLog(const rapidjson::Document& document) {
    DataManager::getInstance()->receivedGiftLog.createFromJson(document);
    return true;
}

bool ProtocolManager::RepGetMySendGiftLog(const rapidjson::Document& document) {
    DataManager::getInstance()->mySentGifts.createFromJson(document);
    return true;
}

bool ProtocolManager::RepSendGiftLog(const rapidjson::Document& document) {
    DataManager::getInstance()->sentGiftLog.createFromJson(document);
    return true;
}

bool ProtocolManager::RepGetGiftNews(const rapidjson::Document& document) {
    DataManager::getInstance()->giftNews.createFromJson(document);
    return true;
}

bool ProtocolManager::RepGetWorkGiftsByUser(const rapidjson::Document& document) {
    UserWorkGift gifts;
    gifts.createFromJson(document);
    return true;
}
