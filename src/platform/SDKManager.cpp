/*
 * Carries requests to the phone as static Java calls and hands the phone's later answers to stored
 * callbacks. A picker or login works in two halves: the request goes out, and the matching on...
 * method runs when the phone replies, using whichever callback was set last. Hooks and handlers
 * that were never installed are skipped. The open ids of successful logins stay in the manager for
 * later reading.
 */
#include "platform/SDKManager.h"

#include <cstdlib>

#include "data/DataManager.h"
#include "engine/java/PhoneBridge.h"
#include "net/ProtocolManager.h"

namespace {

const std::string kAppActivity = "AppActivity";
const std::string kEngineActivity = "EngineActivity";
const std::string kFileSizeUtil = "com/brisvel/quillmeadows/FileSizeUtil";
const std::string kTextToVoid = "(Ljava/lang/String;)V";
constexpr int kWechatLogin = 1;
constexpr int kWifi = 1;
constexpr int kOtherNetwork = 0;
constexpr int kNetworkUnknown = 6;
constexpr int kFileRoot = 2;
constexpr const char* kAlertTitle = "Notice";

}  // namespace

using engine::java::callStaticBool;
using engine::java::callStaticVoid;

SDKManager* SDKManager::getInstance() {
    static SDKManager* instance = new SDKManager;
    return instance;
}

void SDKManager::browserWebPageWithUrl(const std::string& url) {
    // Arguments must follow the JNI signature in number, order and type, since the method is found
    // by name and signature together.
    callStaticVoid(kAppActivity, "browserWebPageWithUrl", kTextToVoid, {url});
}

void SDKManager::saveToAlbum(const std::string& path) {
    callStaticVoid(kAppActivity, "savePictureToAlbumWithPath", kTextToVoid, {path});
}

void SDKManager::Log(const std::string& text) {
    callStaticVoid(kAppActivity, "Log", kTextToVoid, {text});
}

void SDKManager::LogError(const std::string& text) {
    callStaticVoid(kAppActivity, "LogError", kTextToVoid, {text});
}

void SDKManager::exitOrNot() {
    callStaticVoid(kAppActivity, "exitOrNot", "()V");
}

void SDKManager::wxapiregisterApp() {
    callStaticVoid(kAppActivity, "wxapiregisterApp", "()V");
}

void SDKManager::addNoticfy(const std::string& title, const std::string& text, int seconds,
                            const std::string& identifier, int repeat) {
    // The signature reads text, text, int, text, int, so `seconds` stands between the texts and
    // the identifier.
    callStaticVoid(kAppActivity, "addNoticfy", "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;I)V",
                   {title, text, seconds, identifier, repeat});
}

void SDKManager::removeNoticfy(const std::string& identifier) {
    callStaticVoid(kAppActivity, "removeNoticfy", kTextToVoid, {identifier});
}

void SDKManager::sendSocialauth(int type) {
    callStaticVoid(kAppActivity, type == kWechatLogin ? "sendLoginWeiXin" : "sendLoginQQ", "()V");
}

bool SDKManager::iphoneQQInstalled() {
    return callStaticBool(kAppActivity, "isInstallQQ", "()Z");
}

bool SDKManager::isWXAppInstalled() {
    return callStaticBool(kAppActivity, "isInstallWeiXin", "()Z");
}

void SDKManager::callDatePicker(int year, int month, int day, std::function<void(int, int, int)> callback) {
    // Stored before the phone is called, so that even an answer arriving during the call finds the
    // new callback and not the one of an earlier picker.
    dateCallback = std::move(callback);
    callStaticVoid(kAppActivity, "callDatePickder", "(III)V", {year, month, day});
}

void SDKManager::callCityPicker(const std::string& province, const std::string& city,
                                std::function<void(const std::string&, const std::string&)> callback) {
    cityCallback = std::move(callback);
    callStaticVoid(kAppActivity, "callCityPicker", "(Ljava/lang/String;Ljava/lang/String;)V",
                   {province, city});
}

void SDKManager::openPhoto() {
    callStaticVoid(kEngineActivity, "openPhotosets", "()V");
}

void SDKManager::openCamera() {
    callStaticVoid(kEngineActivity, "openCamera", "()V");
}

void SDKManager::CopytoClipboard(const std::string& text) {
    callStaticVoid(kEngineActivity, "copyTextToClipboard", kTextToVoid, {text});
}

void SDKManager::updateUnreadCount(int count) {
    DataManager* hub = DataManager::getInstance();
    hub->unreadPrivateMessages = count;
    hub->UpdateUnreadPrivateMessNum(count);
}

std::string SDKManager::getAvatarURLPathByEaseMobID(const std::string& imName) const {
    constexpr std::size_t kPrefixLength = 3;
    // Guards the pointer step below: skipping three characters of a shorter name would pass its
    // end. A name of exactly three characters is let through; it leaves an empty number, which
    // atoi reads as 0.
    if (imName.size() <= kPrefixLength - 1) return {};
    // "pv_42" gives 42. The three leading characters are skipped without being compared, and a
    // rest that is not a number gives 0.
    const int userId = std::atoi(imName.c_str() + kPrefixLength);
    const auto& users = DataManager::getInstance()->userMap;
    const auto found = users.find(userId);
    const std::string avatar = found == users.end() ? std::string() : found->second.avar;
    // A user the hub does not hold adds nothing, so the result is then the bare file root and not
    // an empty text.
    return ProtocolManager::getInstance()->GetServerUrl(kFileRoot) + avatar;
}

void SDKManager::jumpToChatListVC() {
    if (systemAlert) systemAlert("jumpToChatListVC", kAlertTitle);
}

void SDKManager::jumpToSettingVC() {
    if (systemAlert) systemAlert("jumpToSettingVC", kAlertTitle);
}

void SDKManager::callContact(const std::string& name, const std::string& number,
                             const std::string& /*text*/) {
    if (systemAlert) systemAlert("callMessage:" + name + " ==>" + number, kAlertTitle);
}

void SDKManager::callMessageList(const std::string& text) {
    if (systemAlert) systemAlert("callMessageList:" + text, kAlertTitle);
}

bool SDKManager::didReceiveJSCommand(const std::string& command) {
    // Without a handler the command counts as not taken.
    return jsCommandHandler && jsCommandHandler(command);
}

bool SDKManager::jumpToConversationVCWithUserName(const std::string& imUserName, bool mutual) {
    // The Java method returns nothing, so success is read from whether the bridge gave any answer
    // at all.
    return engine::java::phoneBridge()
        .callStatic(kAppActivity, "jumpToConversationVCWithUserName", "(Ljava/lang/String;Z)V",
                    {imUserName, mutual})
        .has_value();
}

int SDKManager::GetNetStatus() {
    // Asks the bridge directly because three outcomes matter: a plain bool could not tell "not on
    // Wi-Fi" (0) from "no answer" (6).
    auto answer = engine::java::phoneBridge().callStatic(kEngineActivity, "isWifi", "()Z", {});
    if (!answer || !std::holds_alternative<bool>(*answer)) return kNetworkUnknown;
    return std::get<bool>(*answer) ? kWifi : kOtherNetwork;
}

double SDKManager::getSizeInThePath(const std::string& path) {
    return engine::java::callStaticDouble(kFileSizeUtil, "getAutoFileOrFilesSize", "(Ljava/lang/String;)D",
                                          {path});
}

void SDKManager::deleteFileInThePathDaysAgo(const std::string& path, double days) {
    callStaticVoid(kFileSizeUtil, "deleteFileInThePathDaysAgo", "(Ljava/lang/String;D)V", {path, days});
}

void SDKManager::setUserCallback(std::function<void()> success, std::function<void()> failure) {
    // A login request is a pair of callbacks of which one failure uses up both. The failure
    // callback is moved out and both members are cleared before it runs, so it can call
    // setUserCallback for a new attempt without having that pair wiped afterwards.
    userSuccess = std::move(success);
    userFailure = std::move(failure);
}

void SDKManager::onPhotoPicked(const std::string& path) {
    if (photoResultHook) photoResultHook(path);
}

void SDKManager::onDatePicked(int year, int month, int day) {
    // The callback stays for later answers until another picker call replaces it.
    if (dateCallback) dateCallback(year, month, day);
}

void SDKManager::onCityPicked(const std::string& province, const std::string& city) {
    if (cityCallback) cityCallback(province, city);
}

void SDKManager::onLoginResult(bool ok, const std::string& platform, const std::string& openid,
                               const std::string& name, const std::string& avatarUrl) {
    if (!ok) {
        std::function<void()> failure = std::move(userFailure);
        userSuccess = nullptr;
        userFailure = nullptr;
        if (failure) failure();
        return;
    }
    // The open id is stored first, so the hook and the success callback can already read it
    // through the getters. Each platform has its own field, and a login on one leaves the others'
    // ids alone; an unknown platform word stores nothing.
    if (platform == "WeiXin") wxOpenid = openid;
    if (platform == "QQ") qqOpenid = openid;
    if (platform == "WeiBo") wbOpenid = openid;
    // Runs from a copy, taken before the hook, so a hook or callback that sets a new pair does not
    // change what runs now. Unlike after a failure, the pair stays set, and a further successful
    // result calls it again until setUserCallback replaces it.
    std::function<void()> success = userSuccess;
    if (loginResultHook) loginResultHook(name, avatarUrl);
    if (success) success();
}
