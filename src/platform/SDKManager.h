#pragma once
// The game's side of the phone bridge: the calls that the service client, the
// sharing code and the screens make towards the phone, and the answers the
// phone sends back (through JNI natives on a phone, through the desktop
// program's handlers on the desktop). Every call goes by class, method and
// signature through engine::java; a missing method gives the empty result.
#include <functional>
#include <string>
#include <vector>

#include "data/HubRecords.h"

class SDKManager {
  public:
    static SDKManager* getInstance();

    // The picture-format version and the platform word sent with every request.
    static std::string getVersion() { return "2.4"; }
    static std::string getPlatform() { return "PALTFORM_ANROID"; }

    // --- calls towards the phone ---
    void browserWebPageWithUrl(const std::string& url);
    void saveToAlbum(const std::string& path);
    void Log(const std::string& text);
    void LogError(const std::string& text);
    void exitOrNot();
    // Registers the game with the chat app's share service, on a phone that has one.
    void wxapiregisterApp();
    // A local reminder: `title` and `text` shown after `seconds`, again every `seconds` when
    // `repeat` is 1; a reminder of the same identifier is cancelled by removeNoticfy.
    void addNoticfy(const std::string& title, const std::string& text, int seconds,
                    const std::string& identifier, int repeat);
    void removeNoticfy(const std::string& identifier);
    // Type 1 starts the WeChat login; every other type the QQ login.
    void sendSocialauth(int type);
    bool iphoneQQInstalled();
    bool isWXAppInstalled();
    void callDatePicker(int year, int month, int day, std::function<void(int, int, int)> callback);
    void callCityPicker(const std::string& province, const std::string& city,
                        std::function<void(const std::string&, const std::string&)> callback);
    void openPhoto();
    void openCamera();
    void CopytoClipboard(const std::string& text);
    // Opens the phone's private conversation with an instant-messaging user (`mutual`: the two
    // follow each other). False when the phone's side offers no conversation.
    bool jumpToConversationVCWithUserName(const std::string& imUserName, bool mutual);

    // The back key: the screens decide what it closes (ui/BackKey.h), through the handler the
    // game installs.
    void removeTopLayer() {
        if (backKeyHandler) backKeyHandler();
    }
    void setBackKeyHandler(std::function<void()> handler) { backKeyHandler = std::move(handler); }

    // --- commands of the in-app web pages ---
    // The web page screen hands every command address here; the game installs what runs them.
    // False when the command was not taken.
    bool didReceiveJSCommand(const std::string& command);
    void setJSCommandHandler(std::function<bool(const std::string&)> handler) {
        jsCommandHandler = std::move(handler);
    }

    // --- sharing through the phone's share service; results are not reported back ---
    // A work (`pictureShare` false: `key` names the work on the share page, `level` its rating) or a
    // picture (`key` is its address under the file root) to a WeChat friend or, with `moments`, to
    // the moments circle.
    void sendwxsharelink(bool moments, const std::string& key, int level, bool pictureShare);
    // A prepared share, from the share panel.
    void sendwxsharelink(bool moments, const ShareData& share);
    void sendwbsharelink(const std::string& key, int level, bool pictureShare);
    void sendwbsharelink(const ShareData& share);
    // `type` is not used: a QQ share always goes as a plain link.
    void sendqqzonesharelink(const std::string& link, int type);
    void sendwxinvitelink(int unused);
    // 1 Wi-Fi, 0 another network, 6 when the phone's side cannot say.
    int GetNetStatus();
    double getSizeInThePath(const std::string& path);
    void deleteFileInThePathDaysAgo(const std::string& path, double days);

    // --- answers from the phone ---
    void setUserCallback(std::function<void()> success, std::function<void()> failure);
    void onDatePicked(int year, int month, int day);
    void onCityPicked(const std::string& province, const std::string& city);
    // A photo taken or picked on the phone, stored at `path` (with a larger copy beside it); it goes
    // to the photo panel, which registers itself here.
    void onPhotoPicked(const std::string& path);
    std::function<void(const std::string& path)> photoResultHook;
    // The external login's result; the avatar download and the stored name
    // are left to the login-result hook the account screens install.
    void onLoginResult(bool ok, const std::string& platform, const std::string& openid,
                       const std::string& name, const std::string& avatarUrl);
    std::function<void(const std::string& name, const std::string& avatarUrl)> loginResultHook;

    std::string GetQQOpenid() const { return qqOpenid; }
    std::string GetWXOpenid() const { return wxOpenid; }
    std::string GetWBOpenid() const { return wbOpenid; }

    // --- fixed results on this platform ---
    std::string GetDevicetoken() const { return {}; }
    int GetSystemLanguage() const { return 0; }
    int GetNoticfyStatus() const { return 0; }
    bool isGameCenterAvailable() const { return false; }
    // This platform has no instant-messaging service to log in to.
    void loginWithUsername(const std::string& /*name*/, const std::string& /*password*/) {}
    // The phone's own number and address book, and instant-messaging names: none here.
    std::string getPhoneNum() const { return {}; }
    std::string getUserNameByEaseMobID(const std::string& /*imName*/) const { return {}; }
    std::vector<std::string> readAddressBook() const { return {}; }
    // Notification settings, the game centre's sign-in and screens, picture compression, the
    // other share network, store reviews and remote pushes belong to other phones: nothing here.
    void JumptoNotificationSetting() {}
    void authenicateLocalUser() {}
    void registerFoeAuthenticationNotification() {}
    void reportAchievement(const std::string& /*identifier*/, float /*progress*/) {}
    void resetAchievement() {}
    void showAchievements() {}
    void achievementViewControllerDidFinish() {}
    void compressImage() {}
    void sendfbsharelink() {}
    void showGoodComment() {}
    void didReceive_QM_RemoteNotification() {}

    // --- instant messaging, as far as the game keeps it ---
    // The count of unread private messages that the messaging service reports.
    void updateUnreadCount(int count);
    // The avatar address of the user behind a messaging name ("pv_" and the user id): the file root
    // and the hub's avatar of that user; empty for a name of two characters or fewer.
    std::string getAvatarURLPathByEaseMobID(const std::string& imName) const;
    // The conversation screens belong to a messaging service this platform lacks: each says so in
    // the system alert.
    void jumpToChatListVC();
    void jumpToSettingVC();
    void callContact(const std::string& name, const std::string& number, const std::string& text);
    void callMessageList(const std::string& text);
    // The system alert the game installs (a notice box), with its text and title.
    void setSystemAlert(std::function<void(const std::string&, const std::string&)> alert) {
        systemAlert = std::move(alert);
    }

  private:
    SDKManager() = default;
    std::function<void()> userSuccess;
    std::function<void()> userFailure;
    std::function<void(int, int, int)> dateCallback;
    std::function<void(const std::string&, const std::string&)> cityCallback;
    std::function<bool(const std::string&)> jsCommandHandler;
    std::function<void(const std::string&, const std::string&)> systemAlert;
    std::function<void()> backKeyHandler;
    std::string qqOpenid;
    std::string wxOpenid;
    std::string wbOpenid;
};
