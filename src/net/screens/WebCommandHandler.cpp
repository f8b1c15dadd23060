#include "net/screens/WebCommandHandler.h"

#include "platform/SDKManager.h"
#include "screens/works/CommentDetailLayer.h"

#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/actions/Composition.h"
#include "engine/base/Log.h"
#include "net/ProtocolManager.h"
#include "net/screens/UserIdManagerLayer.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "ui/Openers.h"
#include "ui/ShareLayer.h"
#include "ui/WebViewLayer.h"
#include "util/MessageTable.h"

namespace {

// A command holds off the next ones for about a second, and runs after a short pause.
constexpr int kBusyFrames = 60;
constexpr float kCommandDelay = 0.1f;
constexpr int kInviteTitle = 1697;
constexpr int kInviteDescription = 1698;
// The service root and the file root of the service's address list.
constexpr int kServiceRoot = 0;
constexpr int kFileRoot = 2;
constexpr int kShowShareButton = 1;

const bool kInstalled = [] {
    SDKManager::getInstance()->setJSCommandHandler(receiveWebCommand);
    WebViewLayer::setCommandHandler(
        [](const std::string& address) { return SDKManager::getInstance()->didReceiveJSCommand(address); });
    return true;
}();

void openAlbumPage(int albumId) {
    WebViewLayer* page = WebViewLayer::create();
    if (!page || !g_BaseScene) return;
    page->shareButton = kShowShareButton;
    // An album the hub does not know gets an empty entry, and so an empty title.
    page->title = DataManager::getInstance()->albumMap[albumId].name;
    page->address = ProtocolManager::getInstance()->GetServerUrl(kFileRoot) +
                    "painting/painting.php?albumid=" + std::to_string(albumId);
    page->setTag(albumId);
    g_BaseScene->addChild(page);
}

void showInviteShare() {
    DataManager* hub = DataManager::getInstance();
    const std::string root = ProtocolManager::getInstance()->GetServerUrl(kServiceRoot);
    const std::string own = std::to_string(hub->userid);
    hub->shareData = ShareData{};
    hub->shareData.title = getMessage(kInviteTitle);
    hub->shareData.description = getMessage(kInviteDescription);
    hub->shareData.link = root + "Invite/invite2_4.php?id=" + own;
    hub->shareData.copyText = root + "?id=" + own;
    if (!g_ShareLayer || !g_BaseScene) return;
    if (g_ShareLayer->getParent()) g_ShareLayer->removeFromParent();
    g_ShareLayer->copyText = hub->shareData.copyText;
    g_BaseScene->addChild(g_ShareLayer);
    g_ShareLayer->setMode(kShareModeInvite);
    engine::log("g_SharedLayer added");
}

}  // namespace

bool receiveWebCommand(const std::string& address) {
    if (BaseScene::getClickBusy() || !g_BaseScene) return false;
    BaseScene::setClickBusy(kBusyFrames);
    engine::log("command = {}", address);
    g_BaseScene->runAction(
        engine::Sequence::create({engine::DelayTime::create(kCommandDelay),
                                  engine::CallFunc::create([address] { runWebCommand(address); })}));
    return true;
}

void runWebCommand(const std::string& address) {
    const std::optional<WebCommand> command = WebCommand::parse(address);
    if (!command) return;
    const std::string& word = command->word();
    if (word == "paintsworkid") {
        // The page swipes on from the opened work through the ones the web page listed after it,
        // and, opened from a web page, never slides aside to close.
        openWorkPage(command->workId(), command->listedIds(), WorkPageOpener::WebCommand);
    } else if (word == "paintsuserid") {
        openUser(command->number(1));
    } else if (word == "paintspaintsid") {
        openAlbumPage(command->number(1));
    } else if (word == "showinvitesharelayer") {
        showInviteShare();
    } else if (word == "jumptouseridmanagerlayer") {
        UserIdManagerLayer::openNew(UserIdManagerLayer::viewForOwnUser());
        engine::log("jumptouseridmanagerlayer");
    } else if (word == "SyncExp") {
        ProtocolManager::getInstance()->SendSyncExp(
            UserStatManager::getInstance()->stat_data.user_local_offset_exp);
    } else {
        ShowMessageBox(word, "", kBoxNotice);
    }
}
