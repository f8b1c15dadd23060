/*
 * Runs the colour-egg reward of a completed picture. A completed canvas brings up a notice, whose
 * OK button opens this screen; after the slide-in delay the chosen show empties the shared engine
 * canvas and the landing icons fill it again. The last landing or a tap ends the show and lets the
 * tool bar rise. While the show runs, the player's colours are split between the engine canvas and
 * the show, so the ways out of it first put the outstanding ones back. The mask layer is locked
 * during the waiting phases, and two flags remember that this screen holds the lock.
 */
#include "colouring/screens/BonusLayer.h"

#include <algorithm>
#include <charconv>

#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "colouring/WorkPaths.h"
#include "colouring/screens/BonusAnimationLayer.h"
#include "colouring/screens/ColourEgg.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/PauseLayer.h"
#include "data/AssetManager.h"
#include "data/DataLinks.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/PopupLayer.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

BonusLayer* g_BonusLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 17, "g_BonusLayer", [] {
    // The link lets data code ask for the step count without knowing this screen; the count is
    // taken on the open work's canvas.
    dataLinks().bonusSteps = [](int picid, int& total) {
        return BonusLayer::getCurrentStepByCurrentCanvas(DrawManager::getInstance().engine().canvas(), picid,
                                                         total);
    };
    return g_BonusLayer = BonusLayer::create();
});

constexpr int kMsgEggNotice = 299;
constexpr int kMsgShowTitle = 297;
constexpr int kMsgInvite = 294;
constexpr int kMsgThanks = 296;
constexpr int kMsgPublish = 295;
constexpr int kMsgPublished = 820080;
constexpr int kMsgBackTo = 200280;
constexpr int kMsgColouring = 200212;
// The pictures with a presentation of their own.
constexpr const char* kAnimatedPicture = "1504";
constexpr const char* kCopiedPicture = "1501";
constexpr const char* kSharedPicture = "1502";
constexpr int kAnimationZOrder = -1;
constexpr float kToolbarSeconds = 1.0f;
// The show's counter runs 2, 4, 6 and so on, so a launch rule for multiples of 5 takes effect on
// 10, 20, 30, which is every fifth update.
constexpr int kFramesPerUpdate = 2;
constexpr int kStartShow = 0;
constexpr int kShowEnded = 1;

// A picture id as a number; 0 for anything but a decimal id that fits.
int pictureNumber(const std::string& pic) {
    int number = 0;
    if (!WorkPaths::isDecimalId(pic)) return 0;
    // Ten digits pass the id check but may not fit an int: 9999999999 makes from_chars report a
    // range error and gives 0.
    const auto [end, error] = std::from_chars(pic.data(), pic.data() + pic.size(), number);
    return error == std::errc() && end == pic.data() + pic.size() ? number : 0;
}

}  // namespace

void BonusLayer::initLogicData() {
    bonus = 0;
}

void BonusLayer::initUIData() {
    BaseLayer::initUIData();
    background = refTo<Widget>("Panel_bg");
    pictureView = refTo<Widget>("Image_pic");
    toolbar = refTo<Widget>("Panel_toolbar");
    setTextHelper("text1", getMessage(kMsgInvite));
    setTextHelper("text2", getMessage(kMsgThanks));
    setTextHelper("commitsuccess", getMessage(kMsgPublished));
    setTextHelper("backL", getMessage(kMsgBackTo));
    setTextHelper("backR", getMessage(kMsgColouring));
    if (auto* title = findAs<engine::ui::Text>("Text_title")) setTextHelper(title, getMessage(kMsgShowTitle));
    if (auto* commit = findAs<engine::ui::Button>("Button_commit"))
        commit->setTitleText(getMessage(kMsgPublish));
    if (Widget* test = findInUI("Button_testbonus")) test->setVisible(false);
    // The tool bar slides in by code at the end of the show.
    if (toolbar) toolbar->setFrameRule({});
    canvas = nullptr;
    if (Widget* place = pictureView.get()) {
        canvas = CanvasImageView::createFromPic(picture, CanvasImageView::kDefaultSide,
                                                CanvasImageView::kDefaultSide);
        canvas->enableCanvas();
        canvas->setAnchorPoint({0.5f, 0.5f});
        const engine::Size size = place->getContentSize();
        canvas->setPosition({size.width / 2, size.height / 2});
        place->addChild(canvas);
    }
    showing = false;
    broken = false;
}

void BonusLayer::onExit() {
    // Leaving in the middle of the show must not cost the player a single colour.
    landShow();
    // The lock is released here only if this screen still holds it, either for the show or for the
    // rising tool bar. Otherwise another screen's lock could be lifted, and without the release
    // the taps would stay blocked after this screen has gone.
    if ((showing || toolbarRising) && g_AnimationMaskLayer && g_AnimationMaskLayer->getParent())
        g_AnimationMaskLayer->unlockUI();
    showing = false;
    toolbarRising = false;
    if (canvas) canvas->disableCanvas();
    canvas = nullptr;
    // The animation screen goes with the layout.
    animation = nullptr;
    BaseLayer::onExit();
}

int BonusLayer::getCurrentStepByCurrentCanvas(const CanvasMap& /*canvas*/, int pic, int& total) {
    DrawManager& manager = DrawManager::getInstance();
    // Only the open picture's usage table is at hand; any other picture has none to complete.
    static const std::map<int, regiondata::RegionUsage> kNoRegions;
    // The canvas parameter is not used: the engine's own canvas is counted. For a picture that is
    // not open the usage table is empty.
    const bool open = manager.pictureId() == std::to_string(pic);
    const CanvasEngine& engine = manager.engine();
    const colouregg::Completion counted =
        colouregg::completion(open ? manager.regionUsage : kNoRegions, engine.canvas(),
                              [&engine](int region) { return engine.isTransparentIndex(region); });
    total = counted.total;
    return counted.coloured;
}

void BonusLayer::showBonusByImageName(const std::string& pic) {
    const int id = pictureNumber(pic);
    if (id <= 0) return;
    SaveManager& save = *SaveManager::getInstance();
    // The reward is given once per picture, and not without a drawing screen or while its
    // toolsPhoto is set.
    if (save.getBonusStatusByPic(id) || !g_DrawLayer || g_DrawLayer->toolsPhoto) return;
    colouregg::Completion counted;
    counted.coloured =
        getCurrentStepByCurrentCanvas(DrawManager::getInstance().engine().canvas(), id, counted.total);
    if (!counted.complete()) return;

    if (g_PopupLayer) {
        g_PopupLayer->attachUnlessAttached();
        g_PopupLayer->startPopupLayer(int(PopupType::ColourEgg), getMessage(kMsgEggNotice), 0, 0);
        // Clears the callback first, so a notice without a show does nothing on OK; one with a
        // show gets its callback below, after the bonus number is drawn.
        g_PopupLayer->setOkCallBack(nullptr);
    }
    bonus = colouregg::drawBonusNumber(AssetManager::getInstance()->getBonusVecotrByPic(id));
    // A number without a show of its own (0, or none of the nine) gives the notice alone.
    if (!colouregg::movesOf(bonus)) bonus = 0;
    if (bonus != 0 && g_PopupLayer) g_PopupLayer->setOkCallBack([this, id] { showBonusByPic(id, 0); });
    // The picture is marked as soon as the notice is up, not when the show has played, so closing
    // the notice also uses up the reward.
    save.saveBonusStatusByPic(id);
    save.SaveSetting();
}

void BonusLayer::showBonusByPic(int pic, int /*mode*/) {
    // Set before the screen is attached, because initUIData creates the canvas view from it.
    picture = std::to_string(pic);
    attachUnlessAttached();
    if (Widget* text = findInUI("Text_text1")) text->setVisible(true);
    for (const char* name : {"Text_text2", "Text_commitsuccess"})
        if (Widget* text = findInUI(name)) text->setVisible(false);
    if (Widget* commit = findInUI("Button_commit")) commit->setVisible(true);
    showing = true;
    broken = false;

    DrawManager& manager = DrawManager::getInstance();
    CanvasEngine& engine = manager.engine();
    if (canvas) {
        // Hidden while size, picture, background and colours are exchanged, and shown again once
        // the view has the current canvas.
        canvas->setVisible(false);
        canvas->resizeTexture(engine.width(), engine.height());
        canvas->initPicture(picture);
        canvas->enableLinear();
        canvas->loadBackgroudTexture(manager.paths().background);
        canvas->setBackgroundPlacement(manager.background());
        if (Widget* place = pictureView.get()) {
            // The smaller of the two ratios keeps the whole picture inside its place: a view of
            // 640 by 640 in a place of 600 by 500 is scaled by 0.78125. A view without a size
            // keeps its scale, as the division would be by zero.
            const engine::Size size = place->getContentSize();
            const engine::Size own = canvas->getContentSize();
            if (own.width > 0 && own.height > 0)
                canvas->setScale(std::min(size.width / own.width, size.height / own.height));
        }
        canvas->setCanvas(engine.canvas());
        canvas->setVisible(true);
    }
    if (Widget* bar = toolbar.get()) {
        bar->stopAllActions();
        bar->setAnchorPoint({0, 0});
        // Parked exactly one bar height below its final position, from where AnimationEnd lets it
        // rise.
        bar->setPosition({0, -bar->getContentSize().height});
        bar->setVisible(false);
    }
    // The show starts once the screen has come in.
    if (g_AnimationMaskLayer) g_AnimationMaskLayer->lockUI(kLockInvisible, "");
    delayRun(kSlideSeconds, whileOpen([this] { AnimationCallback(kStartShow); }));
}

void BonusLayer::startBonus() {
    const std::optional<AutoColourShow::Moves> moves = colouregg::movesOf(bonus);
    if (!moves) return;
    // The target map is empty because the last argument makes the player's current canvas the
    // target.
    startAutoCanvas({}, moves->path, moves->order, moves->trails, moves->speed, moves->icon, true);
}

void BonusLayer::startAutoCanvas(const CanvasMap& target, int motion, int pick, int trail, int speed,
                                 int icon, bool fromCurrent) {
    CanvasEngine& engine = DrawManager::getInstance().engine();
    CanvasMap pending = target;
    if (fromCurrent) {
        // The copy has to be taken before the clear: from here on the pending map, and then the
        // show, hold the player's colours, and the engine canvas is blank until icons land.
        pending = engine.canvas();
        engine.canvas().clear();
        updateCanvas();
    }
    Widget* root = getUIRoot();
    if (!pending.empty() && root) {
        AutoColourShow::Stage stage = AutoColourShow::stageOverCanvas(
            root, [this]() -> engine::Node* { return canvas; },
            [this](int region, const ColorInfo& colour) { autoCanvasAnimationDone(region, colour); });
        // Icons without a starting point of their own come from the middle of the canvas view,
        // converted to the root's coordinates.
        if (canvas)
            stage.start = root->convertToNodeSpace(canvas->convertToWorldSpace(
                {canvas->getContentSize().width / 2, canvas->getContentSize().height / 2}));
        show.start(pending, {motion, pick, trail, speed, icon}, std::move(stage));
        // The first update raises this to 2, which is already a frame for extra launches; the
        // first regular launch comes at 10.
        frameCounter = 0;
        scheduleUpdate();
        if (g_AnimationMaskLayer) {
            g_AnimationMaskLayer->lockUI(kLockTapCloses, "");
            // A tap skips the show: the rest arrives at once.
            g_AnimationMaskLayer->setCallback(whileOpen([this] {
                                                  broken = true;
                                                  stopAutoCanvas();
                                              }),
                                              nullptr);
        }
    }
    UserStatManager::getInstance()->StatFindColorEggCount();
}

void BonusLayer::update(float delta) {
    frameCounter += kFramesPerUpdate;
    if (show.running()) show.frame(frameCounter);
    BaseLayer::update(delta);
}

void BonusLayer::autoCanvasAnimationDone(int region, const ColorInfo& colour) {
    // The colour goes back into the engine canvas first, since updateCanvas passes that canvas to
    // the view.
    DrawManager::getInstance().engine().canvas()[region] = colour;
    updateCanvas();
    // An empty waiting map is not enough, as icons may still be in the air; the show ends when
    // both maps are empty.
    if (!show.running() && !show.flyingLeft()) stopAutoCanvas();
}

void BonusLayer::stopAutoCanvas() {
    landShow();
    updateCanvas();
    // Lets the ending run once. After a tap, icons still on the layer can land and reach this
    // point again; without the check they would unlock the mask and start the tool bar a second
    // time.
    if (!showing) return;
    if (g_AnimationMaskLayer && g_AnimationMaskLayer->getParent()) g_AnimationMaskLayer->unlockUI();
    showing = false;
    AnimationEnd();
}

void BonusLayer::landShow() {
    // With nothing waiting or flying the engine canvas is left alone, so this may be called on
    // every way out, even twice.
    if (!show.running() && !show.flyingLeft()) return;
    CanvasEngine& engine = DrawManager::getInstance().engine();
    // The first call hands back the regions not yet launched and empties that map, which leaves
    // land() with those in flight.
    engine.restoreFromCanvas(show.stop());
    engine.restoreFromCanvas(show.land());
}

void BonusLayer::AnimationEnd() {
    Widget* bar = toolbar.get();
    if (!bar) return;
    bar->stopAllActions();
    // The tool bar's buttons take taps once it has risen.
    if (g_AnimationMaskLayer) g_AnimationMaskLayer->lockUI(kLockInvisible, "");
    // Tells onExit that the lock taken above is still held, should the screen leave before the
    // second is over.
    toolbarRising = true;
    bar->setVisible(true);
    bar->runAction(
        engine::Sequence::create({engine::MoveTo::create(kToolbarSeconds, {0, 0}),
                                  engine::CallFunc::create([this] { AnimationCallback(kShowEnded); })}));
}

void BonusLayer::AnimationCallback(int step) {
    toolbarRising = false;
    // Both steps release a lock: the start step the one from showBonusByPic, the end step the one
    // from AnimationEnd. This has to precede startBonus, which takes a new lock that a tap can
    // close.
    if (g_AnimationMaskLayer && g_AnimationMaskLayer->getParent()) g_AnimationMaskLayer->unlockUI();
    if (step == kStartShow) startBonus();
}

void BonusLayer::updateCanvas() {
    // The view draws from its own copy, so this is needed after each change to the engine canvas.
    if (canvas) canvas->setCanvas(DrawManager::getInstance().engine().canvas());
}

void BonusLayer::showCommitted() {
    // The counterpart of the state showBonusByPic sets: the invitation and its button give way to
    // the thanks and the success text.
    if (Widget* commit = findInUI("Button_commit")) commit->setVisible(false);
    if (Widget* text = findInUI("Text_text1")) text->setVisible(false);
    for (const char* name : {"Text_text2", "Text_commitsuccess"})
        if (Widget* text = findInUI(name)) text->setVisible(true);
}

void BonusLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onCommit") {
        if (g_PauseLayer) g_PauseLayer->commitWork(getLayerName());
    } else if (name == "onTestBonus") {
        bonus = bonus + 1 == colouregg::kLastBonus ? colouregg::kFirstBonus : bonus + 1;
        startBonus();
    } else if (name == "onBack1") {
        goBack();
    }
}

void BonusLayer::goBack() {
    // The colours have to be back before the drawing screen refreshes from the engine canvas, or
    // it would show the picture with gaps.
    landShow();
    if (g_DrawLayer) {
        g_DrawLayer->updateCanvas();
        g_DrawLayer->setScrollViewDefaultPosition();
    }
    StatBonusData record;
    record.image = std::max(0, pictureNumber(picture));
    record.isSubmmitInBonus = false;
    // True when a tap cut the show short; showBonusByPic resets it for each showing.
    record.isBreak = broken;
    UserStatManager::getInstance()->StatBonusDataCount(record);
    removeFromParent();
}

void BonusLayer::onBackButtonClick(Widget* /*button*/) {
    // Back closes the animation screen alone and leaves the bonus screen open; without an
    // animation it does nothing.
    if (!animation) return;
    animation->removeFromParent();
    animation = nullptr;
}

void BonusLayer::initImage(const std::string& pic) {
    CanvasEngine& engine = DrawManager::getInstance().engine();
    if (pic == kAnimatedPicture) {
        if (!background) return;
        // An animation from an earlier call is taken out first, so two never lie behind the work
        // together.
        if (animation) animation->removeFromParent();
        animation = BonusAnimationLayer::create(pic);
        // Behind the title, the work and the tool bar.
        background->addChild(animation.get(), kAnimationZOrder);
    } else if (pic == kCopiedPicture || pic == kSharedPicture) {
        if (!canvas) return;
        canvas->initPicture(pic);
        // The view keeps a copy of the canvas it is given, so 1501's copy and 1502's canvas show alike.
        canvas->setCanvas(engine.canvas());
        canvas->setVisible(true);
    } else {
        return;
    }
    // Reached only for the three pictures named above, and only when the node their presentation
    // needs was there.
    UserStatManager::getInstance()->StatFindColorEggCount();
}
