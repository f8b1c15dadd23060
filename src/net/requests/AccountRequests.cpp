// Account and login requests: registering and logging in, the login data, the save data and the
// experience sync, and the small services around login.
#include <algorithm>
#include <random>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "net/ProtocolManager.h"
#include "net/requests/RequestFamilies.h"
#include "records/CommentRecords.h"
#include "records/LoginRecords.h"
#include "records/StatRecords.h"
#include "util/Clock.h"
#include "util/Dates.h"

namespace {

// Each tag must match the string its Send operation passes to sendRequest, because the row is
// found by that text. Login and registration use the built-in root, since the login's server list
// arrives only with the answer that RepLogin stores. The version query is the one row here sent as
// a GET and the one that goes to the assets server.
constexpr RequestRow kRows[] = {
    {"SendLogin", "login.php", RequestForm::FormBody, ServerRoot::BuiltIn, &ProtocolManager::RepLogin},
    {"SendRegister", "Register.php", RequestForm::FormBody, ServerRoot::BuiltIn,
     &ProtocolManager::RepRegister},
    {"SendGetLoginData", "GetLoginData.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetLoginData},
    {"SendSyncExp", "SyncExp.php", RequestForm::FormBody, ServerRoot::Service, &ProtocolManager::RepSyncExp},
    {"SendCollectActions", "CollectActions.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepCollectActions},
    {"SendDownLoadServerData", "DownLoadServerData.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepDownLoadServerData},
    {"SendBingUserID", "BingUserID.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepBingUserID},
    {"SendUpdateLevel", "UpdateLevel.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepUpdateLevel},
    // Spelt with a small "s": it has no answer operation and its caller attaches no callbacks.
    {"sendUpdateuserDevicetoken", "updateuserdt.php", RequestForm::FormBody, ServerRoot::Service, nullptr},
    {"SendSigned", "signed.php", RequestForm::FormBody, ServerRoot::Service, &ProtocolManager::RepSigned},
    {"SendGetNewsList", "GetNewsList.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetNewsList},
    {"SendGetLaunchCover", "GetLaunchCover.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetLaunchCover},
    {"SendFeedback", "Feedback.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepFeedback},
    {"SendGetAssetsVersion", "GetAssetsVersion.php", RequestForm::Query, ServerRoot::Assets,
     &ProtocolManager::RepGetAssetsVersion},
    {"SendForgetPassword", "ForgetPassword.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepForgetPassword},
    {"SendLogGoldEvent", "LogGoldEvent.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepLogGoldEvent},
    {"SendLongPollingTest", "Test_code/testlongpoll.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepLongPollingTest},
};

// The top works are shown a block of 50 at a time, each block in an order of its own.
constexpr size_t kTopWorkBlock = 50;
// The modulus of std::minstd_rand0, the generator used below; reducing by it brings the seed into
// the range of the generator's state.
constexpr std::uint64_t kMinimalStandardModulus = 2147483647;  // 2^31 - 1

}  // namespace

// Shuffles ids in place within blocks, so an id never leaves its group of 50 and the ranking
// between blocks survives. With 120 ids the ranges are 0 to 49, 50 to 99 and 100 to 119. An empty
// list is left as it is.
void shuffleTopWorks(std::vector<int>& ids) {
    const Clock::Instant now = Clock::now();
    const std::uint64_t nanoseconds = static_cast<std::uint64_t>(now.seconds) * 1000000000ull +
                                      static_cast<std::uint64_t>(now.microseconds) * 1000ull;
    // Only the low 32 bits of the time count. At 10 seconds and 0 microseconds, 10000000000
    // nanoseconds leave 1410065408, which is below the modulus and becomes the seed unchanged.
    std::uint32_t seed = static_cast<std::uint32_t>((nanoseconds & 0xFFFFFFFFull) % kMinimalStandardModulus);
    // A remainder of 0 comes from low bits of 0, 2147483647 or 4294967294. A multiplicative
    // generator would stay at 0 for ever, so 1 takes its place, as the standard engine itself does
    // for such a seed.
    if (seed == 0) seed = 1;
    for (size_t start = 0; start < ids.size(); start += kTopWorkBlock) {
        // The generator restarts from the same seed in each block, so the order of one block does
        // not depend on how many blocks came before it.
        std::minstd_rand0 generator(seed);
        // The last block may be shorter than 50; the bound keeps the iterators within the list.
        const size_t end = std::min(ids.size(), start + kTopWorkBlock);
        std::shuffle(ids.begin() + static_cast<std::ptrdiff_t>(start),
                     ids.begin() + static_cast<std::ptrdiff_t>(end), generator);
    }
}

// The span points at a constant array that lives for the whole run, so row pointers taken from it,
// as findRequestRow does, stay valid.
std::span<const RequestRow> accountRequestRows() {
    return kRows;
}

void ProtocolManager::SendLogin(const std::string& account, const std::string& password,
                                const std::string& version) {
    sendRequest("SendLogin",
                FormFields().add("user", account).add("password", password).add("version", version));
}

void ProtocolManager::SendRegister(const std::string& account, const std::string& password) {
    sendRequest("SendRegister", FormFields().add("user", account).add("password", password));
}

void ProtocolManager::SendGetLoginData(const LoginDataParamList& paramList) {
    // The whole parameter list travels as JSON text in a single form field.
    sendRequest("SendGetLoginData", FormFields().add("ParamList", paramList.saveToJson()));
}

void ProtocolManager::SendSyncExp(int offset) {
    sendRequest("SendSyncExp", FormFields().add("offsetexp", offset));
}

void ProtocolManager::SendCollectActions(const std::string& data, const std::string& date) {
    // The parameters come as data, then date, while the fields are added the other way round. Both
    // are strings, so a caller that swaps them still compiles.
    sendRequest("SendCollectActions", FormFields().add("str_date", date).add("jsondata", data));
}

void ProtocolManager::SendDownLoadServerData(const std::string& socialId, int socialType) {
    sendRequest("SendDownLoadServerData",
                FormFields().add("shejiaoid", socialId).add("shejiaotype", socialType));
}

void ProtocolManager::SendBingUserID(const std::string& socialId, int socialType) {
    sendRequest("SendBingUserID", FormFields().add("shejiaoid", socialId).add("shejiaotype", socialType));
}

void ProtocolManager::SendUpdateLevel(const std::string& level) {
    sendRequest("SendUpdateLevel", FormFields().add("level", level));
}

// Strips spaces and angle brackets, so a token printed as "<ab12 cd34>" is sent as "ab12cd34".
// Other characters pass unchanged, and an empty token is still sent.
void ProtocolManager::sendUpdateuserDevicetoken(const std::string& deviceToken) {
    std::string token;
    for (char c : deviceToken) {
        if (c != ' ' && c != '<' && c != '>') token += c;
    }
    sendRequest("sendUpdateuserDevicetoken", FormFields().add("devicetoken", token));
}

void ProtocolManager::SendSigned() {
    sendRequest("SendSigned");
}

void ProtocolManager::SendGetNewsList() {
    sendRequest("SendGetNewsList");
}

void ProtocolManager::SendGetLaunchCover() {
    sendRequest("SendGetLaunchCover");
}

void ProtocolManager::SendFeedback(const std::string& text, int userId) {
    sendRequest("SendFeedback", FormFields().add("userid", userId).add("content", text));
}

void ProtocolManager::SendGetAssetsVersion() {
    sendRequest("SendGetAssetsVersion");
}

void ProtocolManager::SendForgetPassword(int userId) {
    sendRequest("SendForgetPassword", FormFields().add("userid", userId));
}

void ProtocolManager::SendLogGoldEvent(int goldType, int quantity) {
    sendRequest("SendLogGoldEvent", FormFields().add("gold_type", goldType).add("quantity", quantity));
}

void ProtocolManager::SendLongPollingTest() {
    sendRequest("SendLongPollingTest");
}

// Fills the hub with what later requests depend on: the token, the user id and the server list.
// The list replaces the previous one as a whole, so nothing of an earlier login's servers remains.
bool ProtocolManager::RepLogin(const rapidjson::Document& document) {
    AccessToken login;
    login.createFromJson(document);
    DataManager* hub = DataManager::getInstance();
    hub->accessToken = login.token;
    hub->userid = login.userid;
    hub->serverUrls = login.newurllist;
    hub->assetsUpdateInfo = login.assetsversion;
    return true;
}

// Passes the confirmation's result on and stores nothing; the token and user id come only from
// RepLogin.
bool ProtocolManager::RepRegister(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepGetLoginData(const rapidjson::Document& document) {
    LoginData login;
    login.createFromJson(document);
    DataManager* hub = DataManager::getInstance();
    // Copied before login is moved into the hub below; after that move the local record must not
    // be read.
    hub->userMap[login.m_userinfo.userid] = login.m_userinfo;
    // Set after createFromJson, so it replaces any date the answer may have filled in, and before
    // the move, so the hub's record carries it.
    login.m_updateDate = get_date_now(0);
    hub->loginData = std::move(login);
    // Works on the hub's own list, so it has to follow the move. Each login data answer therefore
    // brings a new order, which then holds until the next answer.
    shuffleTopWorks(hub->loginData.m_workids_top200);
    AssetManager::getInstance()->savePictureData();
    return true;
}

bool ProtocolManager::RepSyncExp(const rapidjson::Document& document) {
    SycnData sync;
    sync.createFromJson(document);
    // The hub is updated before the callback, which takes no arguments and so gets nothing of this
    // answer handed to it directly.
    DataManager::getInstance()->syncData = std::move(sync);
    UserStatManager::getInstance()->localExpSyncServerExpSuccessCallback();
    return true;
}

bool ProtocolManager::RepCollectActions(const rapidjson::Document& document) {
    readConfirmation(document);
    // The gold events are reported now.
    UserStatManager::getInstance()->stat_data.history.goldeventlist.clear();
    return true;
}

// Unlike RepSyncExp, this does not replace the sync record: it copies the experience, gold and
// account name into it and leaves its other fields alone. The save data goes to userServerData,
// and the experience sync callback is not run.
bool ProtocolManager::RepDownLoadServerData(const rapidjson::Document& document) {
    SycnData sync;
    sync.createFromJson(document);
    DataManager* hub = DataManager::getInstance();
    hub->userServerData = sync.userdata;
    hub->syncData.exp = sync.exp;
    hub->syncData.golds = sync.golds;
    // The downloaded account name stays with the sync record.
    hub->syncData.useraccount = sync.useraccount;
    return true;
}

bool ProtocolManager::RepBingUserID(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepUpdateLevel(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepSigned(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepGetNewsList(const rapidjson::Document& document) {
    NewCountsList counts;
    counts.createFromJson(document);
    DataManager* hub = DataManager::getInstance();
    // The counts are overwritten, not added up, so receiving the same answer twice changes
    // nothing.
    hub->newLikeMe = counts.new_likeme;
    hub->newCommentMe = counts.new_commentme;
    hub->newMyFollowWork = counts.new_myfollowwork;
    hub->newSystemNotify = counts.new_systemnotify;
    return true;
}

bool ProtocolManager::RepGetLaunchCover(const rapidjson::Document& document) {
    LaunchDetail cover;
    cover.createFromJson(document);
    // Replaces the whole record, so no field of the previous cover is carried over by this
    // assignment.
    DataManager::getInstance()->launchDetail = std::move(cover);
    return true;
}

bool ProtocolManager::RepFeedback(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepGetAssetsVersion(const rapidjson::Document& document) {
    LocalAssetsUpdateInfo info;
    info.createFromJson(document);
    // RepLogin writes this same hub field, so whichever answer is read last decides its value.
    DataManager::getInstance()->assetsUpdateInfo = std::move(info);
    return true;
}

bool ProtocolManager::RepForgetPassword(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepLogGoldEvent(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepLongPollingTest(const rapidjson::Document& document) {
    return readConfirmation(document);
}
