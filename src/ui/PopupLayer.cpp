/*
 * Plays one short notice at a time: startPopupLayer resets whatever ran before, picks the widget
 * for the type, springs it to full size and sets timers. The timers run on the layer and move
 * popupState from Springing to Shown; a tap or a timer then leads through stopPopupLayer, which
 * shrinks the widget, to finishClose, which takes the layer off its parent and runs the callback.
 * The timers share one tag, so a new start or a close cancels all that is pending. Other code
 * reaches the layer through g_PopupLayer or the showReward link, which is set when the
 * registration's function runs.
 */
#include "ui/PopupLayer.h"

#include "data/DataLinks.h"
#include "data/UserStatManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/BaseScene.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

PopupLayer* g_PopupLayer = nullptr;

namespace {

namespace popupmsg {
constexpr int TwoLinesLevel = 158;
constexpr int TwoLinesTitle = 191;
constexpr int EggTitle = 298;
constexpr int EggLevel = 299;
constexpr int LevelUpTitle = 640;
constexpr int GoldEarned = 200229;
}  // namespace popupmsg

// The screen's own timers, stopped together whenever a notice starts or closes.
constexpr int kTimerTag = 4501;
constexpr float kStartScale = 0.01f;
constexpr float kSpringSeconds = 0.3f, kSettleSeconds = 0.07f, kRestSeconds = 0.13f;
// 0.3 + 0.07 + 0.13 = 0.5 seconds. The timers count from the end of the spring, so this sum has to
// match the three steps that spring() plays.
constexpr float kSpringTotal = kSpringSeconds + kSettleSeconds + kRestSeconds;
constexpr float kAcceptAfter = 1.0f;
constexpr float kStayFor = 2.0f;
constexpr float kShrinkSeconds = 0.2f, kVanishSeconds = 0.1f, kCloseWait = 0.05f;
constexpr float kTwoLinesStartWidth = 0.5f, kTwoLinesStartHeight = 0.001f;

// A level-up shows the notice over every screen but the message box and the overlays.
constexpr int kLevelUpDrawOrder = 100;

// The link adds the layer to the base scene only when it has no parent, so a reward that arrives
// while a notice is up restarts the notice in place. Without a layer or a base scene the reward is
// dropped silently.
const ScreenRegistration registration(RegistryStep::Second, 9, "g_PopupLayer", [] {
    g_PopupLayer = PopupLayer::create();
    dataLinks().showReward = [](int kind, const std::string& text, int reward, float seconds) {
        if (!g_PopupLayer || !g_BaseScene) return;
        if (!g_PopupLayer->getParent()) g_BaseScene->addChild(g_PopupLayer, kLevelUpDrawOrder);
        g_PopupLayer->startPopupLayer(kind, text, reward, seconds);
    };
    return g_PopupLayer;
});

}  // namespace

void PopupLayer::initUIData() {
    BaseLayer::initUIData();
    colourEgg = refTo<Widget>("Panel_completework");
    big = refTo<Widget>("Image_big");
    normal = refTo<Widget>("Image_normal");
    goldLine = refTo<engine::ui::ListView>("ListView_gold");
    popupState = PopupState::Springing;
    okCallback = nullptr;
}

// LevelUp and TwoLines share one widget. Types come in as plain ints, so a value outside the enum
// ends in null, and stopPopupLayer then closes without a shrink.
Widget* PopupLayer::shownNotice() const {
    switch (popupType) {
        case PopupType::LevelText:
            return normal.get();
        case PopupType::ColourEgg:
            return colourEgg.get();
        case PopupType::LevelUp:
        case PopupType::TwoLines:
            return big.get();
    }
    return nullptr;
}

// May be called in any state, even while closing, since it cancels the pending end. It also drops
// the callback, so setOkCallBack has to be called after this, not before.
void PopupLayer::startPopupLayer(int type, const std::string& text, int value, float /*seconds*/) {
    // A scale action left over from the last notice would work against the new spring, so the
    // widgets are stopped as well as hidden.
    for (const UiRef<Widget>* notice : {&colourEgg, &big, &normal}) {
        if (!*notice) continue;
        (*notice)->setVisible(false);
        (*notice)->stopAllActions();
    }
    if (goldLine) goldLine->setVisible(false);
    stopAllActionsByTag(kTimerTag);
    popupState = PopupState::Springing;
    popupType = static_cast<PopupType>(type);
    okCallback = nullptr;

    switch (popupType) {
        case PopupType::LevelText:
            if (!normal) return;
            normal->setVisible(true);
            setTextHelper("level_small", text, false, normal.get());
            spring(normal.get(), kStartScale, kStartScale);
            afterSpring(kAcceptAfter, kStayFor, true);
            break;
        case PopupType::LevelUp:
        case PopupType::TwoLines: {
            if (!big) return;
            big->setVisible(true);
            const bool levelUp = popupType == PopupType::LevelUp;
            // Only the level-up uses the caller's text and value; the two-line notice takes both
            // of its lines from the message table.
            setTextHelper("title", getMessage(levelUp ? popupmsg::LevelUpTitle : popupmsg::TwoLinesTitle),
                          false, big.get());
            setTextHelper("level", levelUp ? text : getMessage(popupmsg::TwoLinesLevel), false, big.get());
            if (levelUp && goldLine) {
                setTextHelper("getgold", getMessage(popupmsg::GoldEarned), false, goldLine.get());
                setTextHelper("gold", std::to_string(value), false, goldLine.get());
                goldLine->setVisible(true);
                // The line is as wide as what it holds, so that it sits centred under the level.
                float width = 0;
                for (const char* name : {"Text_getgold", "Text_gold", "Image_gold_icon"}) {
                    Widget* part = findInUI(name, goldLine.get());
                    if (!part) continue;
                    if (auto* label = dynamic_cast<engine::ui::Text*>(part))
                        label->setContentSize(
                            {label->getAutoRenderSize().width, label->getContentSize().height});
                    width += part->getContentSize().width;
                }
                goldLine->setContentSize({width, goldLine->getContentSize().height});
                goldLine->setPositionX(0.5f * (big->getContentSize().width - width));
                goldLine->forceDoLayout();
            }
            if (levelUp)
                spring(big.get(), kStartScale, kStartScale);
            else
                spring(big.get(), kTwoLinesStartWidth, kTwoLinesStartHeight);
            // With closes false the stay time has no effect: the notice accepts taps after 0.5 + 1
            // = 1.5 seconds and stays until it is tapped or stopped.
            afterSpring(kAcceptAfter, kStayFor, false);
            break;
        }
        case PopupType::ColourEgg:
            if (!colourEgg) return;
            colourEgg->setVisible(true);
            setTextHelper("title", getMessage(popupmsg::EggTitle), false, colourEgg.get());
            setTextHelper("level", getMessage(popupmsg::EggLevel), false, colourEgg.get());
            spring(colourEgg.get(), kStartScale, kStartScale);
            afterSpring(0, kAcceptAfter, false);
            break;
    }
}

void PopupLayer::spring(Widget* notice, float startScaleX, float startScaleY) {
    notice->setScaleX(startScaleX);
    notice->setScaleY(startScaleY);
    // The small text springs evenly; the larger notices stretch upwards first.
    const bool even = popupType == PopupType::LevelText;
    // Each step overshoots less than the one before: the small text goes to 1.1, 0.95 and 1, a
    // larger notice to 1 by 1.1, 1.05 by 0.95 and 1 by 1.
    notice->runAction(engine::Sequence::create({
        engine::ScaleTo::create(kSpringSeconds, even ? 1.1f : 1.0f, 1.1f),
        engine::ScaleTo::create(kSettleSeconds, even ? 0.95f : 1.05f, 0.95f),
        engine::ScaleTo::create(kRestSeconds, 1.0f, 1.0f),
    }));
}

void PopupLayer::afterSpring(float acceptAfter, float closeAfter, bool closes) {
    auto* accept =
        engine::Sequence::create({engine::DelayTime::create(kSpringTotal + acceptAfter),
                                  engine::CallFunc::create([this] { popupState = PopupState::Shown; })});
    accept->setTag(kTimerTag);
    runAction(accept);
    if (!closes) return;
    auto* close =
        engine::Sequence::create({engine::DelayTime::create(kSpringTotal + acceptAfter + closeAfter),
                                  engine::CallFunc::create([this] { stopPopupLayer(); })});
    close->setTag(kTimerTag);
    runAction(close);
}

void PopupLayer::stopPopupLayer() {
    if (!getUIRoot()) return;
    for (const UiRef<Widget>* notice : {&colourEgg, &big, &normal})
        if (*notice) (*notice)->stopAllActions();
    // Cancels the automatic close too, so that a tap at 2 seconds is not followed by a second
    // close at 3.5.
    stopAllActionsByTag(kTimerTag);
    popupState = PopupState::Closing;
    if (Widget* notice = shownNotice()) {
        const bool large = notice == big.get();
        notice->runAction(engine::Sequence::create({
            engine::ScaleTo::create(kShrinkSeconds, large ? 0.4f : 0.7f, 0.7f),
            engine::ScaleTo::create(kVanishSeconds, 0.0f),
        }));
    }
    // The end runs on the screen itself, which outlives the layout that its removal drops.
    auto* end =
        engine::Sequence::create({engine::DelayTime::create(kShrinkSeconds + kVanishSeconds + kCloseWait),
                                  engine::CallFunc::create([this] { finishClose(); })});
    end->setTag(kTimerTag);
    runAction(end);
}

void PopupLayer::finishClose() {
    for (const UiRef<Widget>* notice : {&colourEgg, &big, &normal})
        if (*notice) (*notice)->stopAllActions();
    // The parent may hold the last reference, so this one keeps the layer alive until the function
    // has finished with its members.
    engine::RefPtr<PopupLayer> keep(this);
    if (getParent()) {
        removeFromParent();
        UserStatManager::getInstance()->LevelConvert(0);
    }
    // The callback is moved out and cleared before it runs, so it may start the next notice and
    // set a new callback without losing it here.
    LayerCallback callback = std::move(okCallback);
    okCallback = nullptr;
    runCallback(callback);
}

// Taps count only in the Shown state: those during the spring and the first moments after it are
// ignored, and a second tap cannot restart the shrink.
void PopupLayer::onButtonClick(Widget* button) {
    if (!button || popupState != PopupState::Shown) return;
    const std::string& name = button->getCallbackName();
    if (name == "onOk" || name == "onBg" || name == "onStop") stopPopupLayer();
}
