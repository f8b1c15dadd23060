// Administrator requests: submission counts, reviewing and scoring works, the launch cover and
// turning users' works into samples.
#include "data/DataManager.h"
#include "net/ProtocolManager.h"
#include "net/requests/RequestFamilies.h"
#include "records/WorkRecords.h"

namespace {

constexpr RequestRow kRows[] = {
    {"SendGetWorksCounts", "GetWorksCounts.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetWorksCounts},
    {"SendGetWorkRank", "GetWorkRank.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetWorkRank},
    {"SendAddGMScore", "AddGMScore.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepAddGMScore},
    {"SendSetLaunchCover", "GMUpdatelaunchcover.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepSetLaunchCover},
    {"SendCancelLaunchCover", "cancellaunchcover.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepCancelLaunchCover},
    {"SendSetUsersWorktAsSample", "SetUsersWorktAsSample.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepSetUsersWorktAsSample},
    {"SendCancelSample", "CancelSample.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepCancelSample},
};

// The launch cover's colour as the service expects it, sent as it stands.
constexpr const char* kLaunchCoverColour = "#0xFFFFFF";

}  // namespace

std::span<const RequestRow> adminRequestRows() {
    return kRows;
}

void ProtocolManager::SendGetWorksCounts() {
    sendRequest("SendGetWorksCounts");
}

void ProtocolManager::SendGetWorkRank(int workId, int standby) {
    sendRequest("SendGetWorkRank", FormFields().add("workid", workId).add("standby", standby));
}

void ProtocolManager::SendAddGMScore(int workId, int score) {
    sendRequest("SendAddGMScore", FormFields().add("workid", workId).add("gmscore", score));
}

void ProtocolManager::SendSetLaunchCover(int workId, const std::string& text) {
    sendRequest("SendSetLaunchCover", FormFields()
                                          .add("workid", workId)
                                          .add("mdesc", text)
                                          .add("gmaccount", adminAccountName)
                                          .addFixed("covercolor", kLaunchCoverColour)
                                          .addFixed("author", ""));
}

void ProtocolManager::SendCancelLaunchCover(int workId) {
    sendRequest("SendCancelLaunchCover", FormFields().add("workid", workId));
}

void ProtocolManager::SendSetUsersWorktAsSample(int workId, const std::string& pictureId, int sampleType,
                                                int userId, const std::string& file) {
    sendRequest("SendSetUsersWorktAsSample", FormFields()
                                                 .add("workid", workId)
                                                 .add("picid", pictureId)
                                                 .add("sampletype", sampleType)
                                                 .add("userid", userId)
                                                 .add("file", file));
}

void ProtocolManager::SendCancelSample(int sampleId, int workId) {
    sendRequest("SendCancelSample", FormFields().add("sampleid", sampleId).add("workid", workId));
}

bool ProtocolManager::RepGetWorksCounts(const rapidjson::Document& document) {
    DataManager::getInstance()->worksCounts.createFromJson(document);
    return true;
}

bool ProtocolManager::RepGetWorkRank(const rapidjson::Document& document) {
    DataManager::getInstance()->rankData.createFromJson(document);
    return true;
}

bool ProtocolManager::RepAddGMScore(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepSetLaunchCover(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepCancelLaunchCover(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepSetUsersWorktAsSample(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepCancelSample(const rapidjson::Document& document) {
    return readConfirmation(document);
}
