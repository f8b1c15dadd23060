/*
 * Fills the share panel's texts for its mode and, by the callback name of the pressed button,
 * passes the hub's share to the phone or copies the link text. The mode texts are written both
 * when the mode is set and when the screen fills itself, so either may come first. Leaving the
 * scene queues a check that gives the web pages below their room back.
 */
#include "ui/ShareLayer.h"

#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/scene/RefPtr.h"
#include "platform/SDKManager.h"
#include "ui/BaseScene.h"
#include "ui/ScreenRegistry.h"
#include "ui/WebViewLayer.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

ShareLayer* g_ShareLayer = nullptr;

namespace {

namespace sharemsg {
constexpr int Invitation = 1701;
constexpr int Copied = 1703;
constexpr int InviteHeading = 1704;
constexpr int ShareTo = 200204;
constexpr int Cancel = 200225;
constexpr int ChooseWhere = 200226;
}  // namespace sharemsg

constexpr float kNoticeShownSeconds = 0.8f;
constexpr float kNoticeFadeSeconds = 0.2f;
constexpr int kNoticeActionTag = 4601;

// The lambda both stores the screen in its global and returns it, so that createStep can take the
// extra reference.
const ScreenRegistration registration(RegistryStep::Second, 42, "g_ShareLayer",
                                      [] { return g_ShareLayer = ShareLayer::create(); });

}  // namespace

void ShareLayer::initUIData() {
    BaseLayer::initUIData();
    engine::log("init share layer");
    invitePanel = refTo<Widget>("Panel_shar1");
    copyNotice = refTo<Widget>("Panel_copynotice");
    setTextHelper("qu", getMessage(sharemsg::Cancel));
    setTextHelper("xiao", getMessage(sharemsg::ChooseWhere));
    setTextHelper("shareto", getMessage(sharemsg::ShareTo));
}

void ShareLayer::initFromLocalData() {
    applyModeTexts();
}

void ShareLayer::setMode(int newMode) {
    mode = newMode;
    applyModeTexts();
}

void ShareLayer::applyModeTexts() {
    // Without a loaded layout there is nothing to write to; the mode is kept, and
    // initFromLocalData applies it later.
    if (!getUIRoot()) return;
    if (mode != kShareModePlain) {
        if (invitePanel) invitePanel->setVisible(true);
        std::string invitation = getMessage(sharemsg::Invitation);
        // copyText is read at this point, so an opener has to write it before it calls setMode.
        string_replace(invitation, "%url%", copyText);
        setTextHelper("inviteLink", invitation, true);
        setTextHelper("shareto", getMessage(sharemsg::InviteHeading));
    } else {
        if (invitePanel) invitePanel->setVisible(false);
        setTextHelper("shareto", getMessage(sharemsg::ShareTo));
    }
}

void ShareLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    const ShareData& share = DataManager::getInstance()->shareData;
    if (name == "onWeibo") {
        SDKManager::getInstance()->sendwbsharelink(share);
    } else if (name == "onWeixin") {
        // The flag picks the target: false for WeChat itself, true for Moments.
        SDKManager::getInstance()->sendwxsharelink(false, share);
    } else if (name == "onPenyouquan") {
        SDKManager::getInstance()->sendwxsharelink(true, share);
    } else if (name == "onCopyLink") {
        SDKManager::getInstance()->CopytoClipboard(copyText);
        ShowMess();
    } else if (name == "onBack") {
        onBackButtonClick(button);
    }
}

void ShareLayer::ShowMess() {
    if (!copyNotice) return;
    // A second copy restarts the notice, so only one is ever shown.
    copyNotice->stopActionByTag(kNoticeActionTag);
    copyNotice->setVisible(true);
    // An earlier fade may have left the opacity at or near zero, so showing the notice again needs
    // this as well.
    copyNotice->setOpacity(255);
    setTextHelper("copied", getMessage(sharemsg::Copied), false, copyNotice.get());
    // The notice stands for 0.8 seconds, fades for 0.2 and is then hidden, one second in all.
    auto* fade =
        engine::Sequence::create({engine::DelayTime::create(kNoticeShownSeconds),
                                  engine::FadeOut::create(kNoticeFadeSeconds), engine::Hide::create()});
    // The tag is what lets the next copy find this action and stop it.
    fade->setTag(kNoticeActionTag);
    copyNotice->runAction(fade);
}

void ShareLayer::onExit() {
    BaseLayer::onExit();
    // The pages below gave up room and touch while the panel was open. Whichever way it closed (its
    // back button, the back key), every page gets them back; a panel that an opener took out only to
    // add it again in front is still attached by then and leaves them as they are.
    engine::RefPtr<ShareLayer> self(this);
    // The closure holds a reference, so the panel cannot be destroyed before the queued check has
    // run.
    engine::postToMain([self] {
        if (!self->getParent()) restoreWebPages();
    });
}

void ShareLayer::restoreWebPages() {
    if (!g_BaseScene) return;
    for (const auto& child : g_BaseScene->getChildren()) {
        auto* page = dynamic_cast<WebViewLayer*>(child.get());
        // Children of other types fail the cast, and pages without a loaded layout are passed
        // over.
        if (page && page->getUIRoot()) page->reset();
    }
}
