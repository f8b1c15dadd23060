// Account and login requests.
#include "data/DataManager.h"
#include "net/ProtocolManager.h"
#include "net/requests/RequestFamilies.h"
#include "records/LoginRecords.h"

namespace {

constexpr RequestRow kRows[] = {
    {"SendLogin", "login.php", RequestForm::FormBody, ServerRoot::BuiltIn, &ProtocolManager::RepLogin},
    {"SendRegister", "Register.php", RequestForm::FormBody, ServerRoot::BuiltIn,
     &ProtocolManager::RepRegister},
};

}  // namespace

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

bool ProtocolManager::RepLogin(const rapidjson::Document& document) {
    AccessToken login;
    login.createFromJson(document);
    DataManager* hub = DataManager::getInstance();
    hub->accessToken = login.token;
    hub->userid = login.userid;
    hub->serverUrls = login.newurllist;
    return true;
}

bool ProtocolManager::RepRegister(const rapidjson::Document& document) {
    return readConfirmation(document);
}
