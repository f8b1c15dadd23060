/*
 * Shows an overlay that blocks the screens below it and picks its display by lock mode. Locking
 * puts the layer into the base scene, stores the mode, position and text, and hides every panel
 * before showing those the mode needs. Timed modes end through a numbered code that leads to
 * unlocking, while other modes wait for a tap or for the caller. Unlocking takes the layer out of
 * the scene again and then runs the end callback, so one long-lived object serves lock after lock.
 */
#include "ui/AnimationMaskLayer.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/BaseScene.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

AnimationMaskLayer* g_AnimationMaskLayer = nullptr;
// The work-evaluation screen is declared for the timed text's end but never made.
BaseLayer* g_EvaluateAndAnalysisLayer = nullptr;

namespace {

constexpr int kWorkingMessage = 370;
constexpr float kTimedTextSeconds = 3.0f;
constexpr float kSpinnerSeconds = 2.0f;
// Half a turn a second: within the two seconds the spinner is shown, it makes one full turn.
constexpr float kSpinnerTurnSeconds = 20.0f;
constexpr float kSpinnerTurnDegrees = -3600.0f;
constexpr float kWorkingStepDegrees = 30.0f;
constexpr float kWorkingStepSeconds = 0.001f;
constexpr float kWorkingPauseSeconds = 0.15f;
const char* const kSpinnerFrame = "res/UI/btn_color.png";
const char* const kWorkingFrame = "res/UI/btn_color1.png";

// These codes tell delayTimeCallback which display ran out. They are separate from the lock modes,
// and two modes share the spinner's code.
enum DelayCode : int { kTimedTextEnded = 0, kSpinnerEnded = 1, kLikeEnded = 2, kGiftEnded = 3 };

}  // namespace

void AnimationMaskLayer::initLogicData() {
    lockMode = kLockInvisible;
    locked = false;
    likeAnimating = false;
    lockPosition = {0, 0};
    endCallback = nullptr;
}

void AnimationMaskLayer::initUIData() {
    BaseLayer::initUIData();
    maskPanel = refTo<Widget>("Panel_mask");
    textPanel = refTo<Widget>("Panel_text");
    loadingPanel = refTo<Widget>("Panel_loading");
    contentText = refTo<engine::ui::Text>("Text_text1");
    likePanel = refTo<Widget>("Panel_zan");
    giftPanel = refTo<Widget>("Panel_gift");
}

// The layer is added only when it has no parent, so locking while already locked changes the
// display in place. The mode and position must be stored before changeUI, which reads them from
// the members.
void AnimationMaskLayer::lockUI(int mode, const std::string& text, engine::Vec2 position) {
    if (!getParent() && g_BaseScene) g_BaseScene->addChild(this, kAnimationMaskDrawOrder);
    endCallback = nullptr;
    lockMode = mode;
    locked = true;
    lockPosition = position;
    setContentString(text);
    changeUI(text);
}

void AnimationMaskLayer::unlockUI() {
    // Leaving the scene may drop the last other reference to this layer; this one keeps it alive
    // until the members below have been used.
    engine::RefPtr<AnimationMaskLayer> self(this);
    if (getParent()) removeFromParent();
    // Cleared before the callback runs, so code called from there already finds the lock open.
    locked = false;
    runCallback(endCallback);
    lockMode = kLockInvisible;
}

void AnimationMaskLayer::setContentString(const std::string& text) {
    setTextHelper(contentText.get(), text);
}

void AnimationMaskLayer::changeUI(const std::string& text) {
    // All panels are hidden first, so nothing of an earlier mode stays visible. Modes without a
    // case below, such as kLockUntilTap, show no panel and only take the taps.
    for (const auto* panel : {&maskPanel, &textPanel, &loadingPanel, &likePanel, &giftPanel}) {
        if (*panel) (*panel)->setVisible(false);
    }
    // A lock shown again replaces the display of the one before.
    stopAllActions();
    const auto showPanel = [](const UiRef<Widget>& panel) {
        if (panel) panel->setVisible(true);
    };
    auto* picture =
        loadingPanel ? findAs<engine::ui::ImageView>("Image_loadpic", loadingPanel.get()) : nullptr;
    switch (lockMode) {
        case kLockText:
        case kLockTimedText:
            showPanel(maskPanel), showPanel(textPanel);
            // Plain text has no timer and stays until unlockUI is called; the timed kind closes
            // itself after three seconds.
            if (lockMode == kLockTimedText)
                delayRun(kTimedTextSeconds, [this] { delayTimeCallback(kTimedTextEnded); });
            break;
        case kLockSpinnerText:
        case kLockWorking:
            showPanel(maskPanel), showPanel(loadingPanel);
            // The working mode ignores the caller's text and shows the message from the table.
            setTextHelper(
                loadingPanel ? findAs<engine::ui::Text>("Text_loadtext", loadingPanel.get()) : nullptr,
                lockMode == kLockSpinnerText ? text : getMessage(kWorkingMessage));
            if (picture) {
                // The turning runs on the picture, not on the layer, so it is stopped here
                // separately; the angle is reset because a previous turn may have ended anywhere.
                picture->stopAllActions();
                picture->setRotation(0);
                if (lockMode == kLockSpinnerText) {
                    picture->loadTexture(kSpinnerFrame);
                    picture->runAction(engine::RotateBy::create(kSpinnerTurnSeconds, kSpinnerTurnDegrees));
                } else {
                    picture->loadTexture(kWorkingFrame);
                    picture->runAction(engine::RepeatForever::create(engine::Sequence::create(
                        {engine::RotateBy::create(kWorkingStepSeconds, kWorkingStepDegrees),
                         engine::DelayTime::create(kWorkingPauseSeconds)})));
                }
            }
            delayRun(kSpinnerSeconds, [this] { delayTimeCallback(kSpinnerEnded); });
            break;
        case kLockLikeBurst:
            playLikeBurst();
            break;
        case kLockFlyingGift:
            playFlyingGift();
            break;
        default:
            break;
    }
}

// The panel grows to 1.6 in 0.25 seconds, then to 2.5 while fading out in 0.17, so the lock lasts
// about 0.42 seconds unless a tap ends it sooner.
void AnimationMaskLayer::playLikeBurst() {
    constexpr float kGrowSeconds = 0.25f, kGrowScale = 1.6f, kBurstSeconds = 0.17f, kBurstScale = 2.5f;
    BaseScene::setClickBusy(kBusyFramesOnLikeBurst);
    if (!likePanel) return;
    likePanel->setVisible(true);
    likeAnimating = true;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    // The panel's anchor sits at its centre, so its position is the burst's centre.
    if (lockPosition.x == 0 && lockPosition.y == 0) {
        likePanel->setPosition({origin.x + visible.width / 2, origin.y + visible.height / 2});
    } else {
        // The given y is measured downwards from the top: with a visible height of 960, a y of 300
        // puts the panel at 660. The given x is not used; the panel keeps the one it has. A
        // position of exactly 0, 0 means the middle of the screen.
        likePanel->setPositionY(visible.height - lockPosition.y);
    }
    // A finished burst leaves the panel at scale 2.5 and invisible, so the scale and opacity are
    // set back before each new one.
    likePanel->stopAllActions();
    likePanel->setScale(1.0f);
    likePanel->setOpacity(255);
    likePanel->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kGrowSeconds, kGrowScale),
         engine::Spawn::create(
             {engine::ScaleTo::create(kBurstSeconds, kBurstScale), engine::FadeOut::create(kBurstSeconds)}),
         engine::CallFunc::create(whileOpen([this] { delayTimeCallback(kLikeEnded); }))}));
}

// The gift opens from a flat line at the centre, rises 160, drops back 60, waits, and then flies
// to the lock position while shrinking and fading. The stages run one after another and take about
// 1.18 seconds in all; the lock ends with the last.
void AnimationMaskLayer::playFlyingGift() {
    if (!giftPanel) return;
    giftPanel->setVisible(true);
    auto* gift = findAs<engine::ui::ImageView>("Image_gift", giftPanel.get());
    if (!gift) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    gift->stopAllActions();
    // The previous flight left the gift tiny, transparent and at its target, so every value the
    // actions change is set anew.
    gift->setScaleX(0.4f);
    gift->setScaleY(0.0f);
    gift->setOpacity(255);
    gift->setPosition({origin.x + visible.width / 2, origin.y + visible.height / 2});
    gift->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::MoveBy::create(0.133f, {0, 160}), engine::ScaleTo::create(0.13f, 0.5f)}),
         engine::Spawn::create(
             {engine::MoveBy::create(0.13f, {0, -60}), engine::ScaleTo::create(0.13f, 0.4f)}),
         engine::DelayTime::create(0.46f),
         engine::Spawn::create({engine::MoveTo::create(0.46f, lockPosition),
                                engine::ScaleTo::create(0.46f, 0.1f), engine::FadeOut::create(0.46f)}),
         engine::CallFunc::create(whileOpen([this] { delayTimeCallback(kGiftEnded); }))}));
}

// Ends the lock for a display that has run out; unknown codes do nothing. The like burst also
// clears its flag before unlocking, so the end callback no longer sees it as running.
void AnimationMaskLayer::delayTimeCallback(int code) {
    switch (code) {
        case kTimedTextEnded:
            unlockUI();
            if (g_EvaluateAndAnalysisLayer && g_BaseScene) g_EvaluateAndAnalysisLayer->attachUnlessAttached();
            break;
        case kSpinnerEnded:
        case kGiftEnded:
            unlockUI();
            break;
        case kLikeEnded:
            likeAnimating = false;
            unlockUI();
            break;
        default:
            break;
    }
}

// What a tap does depends on the mode. A tap during a like burst cuts it short, so the flag is
// cleared here as well as at the animation's end. In the text, spinner and gift modes a tap has no
// effect.
void AnimationMaskLayer::onButtonClick(Widget* button) {
    switch (lockMode) {
        case kLockTapCloses:
            onBackButtonClick(button);
            break;
        case kLockUntilTap:
            unlockUI();
            break;
        case kLockLikeBurst:
            likeAnimating = false;
            unlockUI();
            break;
        default:
            break;
    }
}

namespace {
// The global is set when the registry runs this creator; until then it is null.
const ScreenRegistration registration(RegistryStep::Second, 16, "g_AnimationMaskLayer",
                                      [] { return g_AnimationMaskLayer = AnimationMaskLayer::create(); });
}  // namespace
