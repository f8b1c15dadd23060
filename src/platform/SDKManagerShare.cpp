// The share half of the phone bridge: each share hands a link, a picture file, a title, a
// description and a flag (1 for a plain picture) to a method of the main activity.
#include "colouring/DrawManager.h"
#include "colouring/WorkPaths.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/io/Paths.h"
#include "engine/java/PhoneBridge.h"
#include "net/ProtocolManager.h"
#include "platform/SDKManager.h"
#include "util/MessageTable.h"

namespace {

// Class name that shareLink and sendqqzonesharelink pass with every call to the phone side.
const std::string kAppActivity = "AppActivity";
// Java method signature: four strings, then an int, returning nothing. The argument list in
// shareLink has to match it in number, order and type, because Java finds a static method by name
// and signature together.
const std::string kLinkShare = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";
// The shorter form with one string and an int, used by sendqqzonesharelink alone.
const std::string kPlainLink = "(Ljava/lang/String;I)V";
constexpr int kWorkFlag = 0;
constexpr int kPictureFlag = 1;
constexpr int kFileRoot = 2;
constexpr int kRatingMessageBase = 900;
// The picture a prepared share without one sends: the app's own icon.
const std::string kAppIcon = "icon";

const char* const kWorkShareDescription = "涂色界的“朋友圈”——不止是涂色！社交互动、放松减压、放飞想象";
const char* const kInviteTitle = "我在玩一个很酷的涂色游戏，亮点多到爆，快来一起玩！";
const char* const kInviteDescription = "多种特效，多人联机，分组涂色，炫目回看...地球上最酷的涂色游戏";

// The rating word comes from the message table at 900 plus the level, so level 3 reads message
// 903.
std::string workShareTitle(int level) {
    return "快来看我的画作被评为“" + getMessage(kRatingMessageBase + level) + "”，你也可以哦 | Pintavo";
}

// Callers append a key or a "share/..." path directly to this text, with no separator added in
// between.
std::string fileRoot() {
    return ProtocolManager::getInstance()->GetServerUrl(kFileRoot);
}

// Paths of the picture DrawManager holds at the moment of the call. Link shares take their image
// from here and not from the key they are given, so the work being shared should be the current
// one.
WorkPaths currentWork() {
    return WorkPaths::plain(engine::writablePath(), DrawManager::getInstance().pictureId());
}

// All WeChat and Weibo shares pass through here, which keeps the argument order in one place.
void shareLink(const char* method, const std::string& link, const std::string& picture,
               const std::string& title, const std::string& description, int flag) {
    engine::java::callStaticVoid(kAppActivity, method, kLinkShare, {link, picture, title, description, flag});
}

// Both methods take the kLinkShare argument list, so only the name differs. The returned literals
// live as long as the program.
const char* wechatMethod(bool moments) {
    return moments ? "sendWeiXinCircleLink" : "sendWXShareLink";
}

}  // namespace

// A picture share sends the cached file for the key with empty texts. Otherwise the link carries
// user, key and level: user 7, key "abc" and level 3 give "share/share.php?u=7&p=abc&l=3" after
// the file root.
void SDKManager::sendwxsharelink(bool moments, const std::string& key, int level, bool pictureShare) {
    if (pictureShare) {
        shareLink(wechatMethod(moments), fileRoot() + key, PictureManager::GetCacheFilePath(key), "", "",
                  kPictureFlag);
        return;
    }
    const std::string link = fileRoot() +
                             "share/share.php?u=" + std::to_string(DataManager::getInstance()->userid) +
                             "&p=" + key + "&l=" + std::to_string(level);
    shareLink(wechatMethod(moments), link, currentWork().image, workShareTitle(level), kWorkShareDescription,
              kWorkFlag);
}

// Sends a share whose texts and link are already prepared, so neither the current work nor the
// level plays a part.
void SDKManager::sendwxsharelink(bool moments, const ShareData& share) {
    const std::string picture =
        share.pictureUrl.empty() ? kAppIcon : PictureManager::GetCacheFilePath(share.pictureUrl);
    shareLink(wechatMethod(moments), share.link, picture, share.title, share.description, kWorkFlag);
}

// With pictureShare the link stays empty and the cached file is sent. Without it the link is the
// file root plus the key, and the image is that of the current work.
void SDKManager::sendwbsharelink(const std::string& key, int /*level*/, bool pictureShare) {
    if (pictureShare) {
        shareLink("sendWBShareLink", "", PictureManager::GetCacheFilePath(key), "", "", kPictureFlag);
        return;
    }
    shareLink("sendWBShareLink", fileRoot() + key, currentWork().image, "", "", kWorkFlag);
}

// Only the link and the picture of the prepared share are passed on; its title and description are
// not.
void SDKManager::sendwbsharelink(const ShareData& share) {
    shareLink("sendWBShareLink", share.link, PictureManager::GetCacheFilePath(share.pictureUrl), "", "",
              kWorkFlag);
}

// Passes no picture or texts, hence the shorter signature. The flag is 1 whatever type the caller
// gives.
void SDKManager::sendqqzonesharelink(const std::string& link, int /*type*/) {
    engine::java::callStaticVoid(kAppActivity, "sendQQShareLink", kPlainLink, {link, kPictureFlag});
}

// Invites go to a chat, not to moments: the method is the one wechatMethod(false) returns. The
// picture is the small image of the current work.
void SDKManager::sendwxinvitelink(int /*unused*/) {
    shareLink("sendWXShareLink", fileRoot() + "share/Invite.php", currentWork().smallImage, kInviteTitle,
              kInviteDescription, kWorkFlag);
}
