// Profile and voice requests: a user's details, the nickname and personal data, the avatar album,
// the home page's cover, the voice introduction and the notification switch.
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "net/ProtocolManager.h"
#include "net/requests/RequestFamilies.h"
#include "platform/AudioManager.h"
#include "records/JsonRead.h"
#include "records/ResultRecords.h"
#include "records/UserRecords.h"
#include "util/Files.h"

namespace {

constexpr RequestRow kRows[] = {
    {"SendGetUserDetail", "GetUserDetail.php", RequestForm::Query, ServerRoot::Service,
     &ProtocolManager::RepGetUserDetail},
    {"SendUpdateNickName", "UpdateNickName.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepUpdateNickName},
    {"SendUpdatepersonaldata", "updatepersonaldata.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepUpdatepersonaldata},
    {"SendSetCurAvar", "setcuravar.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepSetCurAvar},
    {"SendDeleteAvar", "deleteavar.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepDeleteAvar},
    {"SendUpdateNotifyStat", "UpdateNotifyStat.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepUpdateNotifyStat},
    {"SendUploadAvar", "UploadAvar.php", RequestForm::Upload, ServerRoot::Files,
     &ProtocolManager::RepUploadAvar},
    {"SendUploadCover", "UploadCover.php", RequestForm::Upload, ServerRoot::Files,
     &ProtocolManager::RepUploadCover},
    {"SendUploadUserVoice", "UploadUserVoice.php", RequestForm::Upload, ServerRoot::Files,
     &ProtocolManager::RepUploadUserVoice},
    {"SendDeleteUserVoice", "DeleteUserVoice.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepDeleteUserVoice},
    {"SendGetUserVoice", "GetUserVoice.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetUserVoice},
};

// The user an answer names; 0 stands for the own user.
int userOrSelf(int userId) {
    return userId > 0 ? userId : DataManager::getInstance()->userid;
}

}  // namespace

std::span<const RequestRow> profileRequestRows() {
    return kRows;
}

void ProtocolManager::SendGetUserDetail(int userId) {
    sendRequest("SendGetUserDetail", FormFields().add("userid", userId));
}

void ProtocolManager::SendUpdateNickName(const std::string& nickname) {
    sendRequest("SendUpdateNickName", FormFields().add("newnickname", nickname));
}

void ProtocolManager::SendUpdatepersonaldata(const NETPersonalData& personalData) {
    sendRequest("SendUpdatepersonaldata", FormFields().add("parameter", personalData.saveToJson()));
}

void ProtocolManager::SendSetCurAvar(const std::string& avatarUrl) {
    sendRequest("SendSetCurAvar", FormFields().add("avarurl", avatarUrl));
}

void ProtocolManager::SendDeleteAvar(const std::string& avatarUrl) {
    sendRequest("SendDeleteAvar", FormFields().add("avarurl", avatarUrl));
}

void ProtocolManager::SendUpdateNotifyStat(int state) {
    sendRequest("SendUpdateNotifyStat", FormFields().add("stat", state));
}

void ProtocolManager::SendUploadAvar(const std::string& imagePath, int versionFlag) {
    sendUpload("SendUploadAvar", imagePath, FormFields().add("is2_4", versionFlag), true);
}

void ProtocolManager::SendUploadCover(const std::string& imagePath) {
    sendUpload("SendUploadCover", imagePath, FormFields(), false);
}

void ProtocolManager::SendUploadUserVoice(const std::string& recordingPath) {
    sendUpload("SendUploadUserVoice", recordingPath, FormFields(), false);
}

void ProtocolManager::SendDeleteUserVoice() {
    sendRequest("SendDeleteUserVoice");
}

void ProtocolManager::SendGetUserVoice(int userId) {
    sendRequest("SendGetUserVoice", FormFields().add("userid", userId));
}

bool ProtocolManager::RepGetUserDetail(const rapidjson::Document& document) {
    UserInfo user;
    user.createFromJson(document);
    DataManager::getInstance()->userMap[user.userid] = user;
    return true;
}

bool ProtocolManager::RepUpdateNickName(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepUpdatepersonaldata(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepSetCurAvar(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepDeleteAvar(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepUpdateNotifyStat(const rapidjson::Document& document) {
    DataManager::getInstance()->notifyResult.createFromJson(document);
    return true;
}

bool ProtocolManager::RepUploadAvar(const rapidjson::Document& document) {
    UserInfo user;
    user.createFromJson(document);
    auto& users = DataManager::getInstance()->userMap;
    auto known = users.find(user.userid);
    if (known == users.end()) {
        users[user.userid] = user;
    } else {
        known->second.avar = user.avar;
    }
    return true;
}

bool ProtocolManager::RepUploadCover(const rapidjson::Document& document) {
    DataManager* hub = DataManager::getInstance();
    hub->userMap[hub->userid].cover = records::readText(document, "url");
    return true;
}

bool ProtocolManager::RepUploadUserVoice(const rapidjson::Document& document) {
    const int userId = userOrSelf(records::readInt(document, "userid"));
    const std::string url = records::readText(document, "url");
    if (userId > 0) DataManager::getInstance()->userMap[userId].voice_file = url;
    // The recording just sent is kept under the service's name for it, so playing it needs no download.
    // Only the last part of the address names the file, so that it stays inside the voice folder.
    const std::string name = url.substr(url.rfind('/') == std::string::npos ? 0 : url.rfind('/') + 1);
    if (name.empty() || name == "." || name == "..") return true;
    const std::string target = AudioManager::getRecordFilePath() + name;
    if (copy_file(AudioManager::getRecordFileTempName(), target))
        engine::log("User Voice uploaded and copied to {}", target);
    return true;
}

bool ProtocolManager::RepDeleteUserVoice(const rapidjson::Document&) {
    DataManager* hub = DataManager::getInstance();
    hub->userMap[hub->userid].voice_file.clear();
    return true;
}

bool ProtocolManager::RepGetUserVoice(const rapidjson::Document& document) {
    const int userId = records::readInt(document, "userid");
    if (userId > 0)
        DataManager::getInstance()->userMap[userId].voice_file = records::readText(document, "voice_file");
    return true;
}
