/*
 * Sets up the replay of a coloured work, feeds it to the canvas view and takes the player's
 * buttons. An opener stores which work is meant; initFromLocalData then tries the local data and,
 * for another user's work, falls back to fetching first the region data and then the work's
 * detail. Both ways end in initWork, which loads the picture into the shared DrawManager engine
 * and hands that engine's history to the ReplayModel. From there update() and the step buttons
 * move the model, whose callbacks run or reverse steps on the same engine, and updateCanvas copies
 * the result to the view. Because the engine is shared, onExit has to give it back.
 */
#include "colouring/screens/ReplayLayer.h"

#include <algorithm>

#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/UserStatManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"

ReplayLayer* g_ReplayLayer = nullptr;

namespace {

// g_ReplayLayer stays null until this registered factory runs; the assignment inside the lambda
// both sets the global and returns the new screen.
const ScreenRegistration registration(RegistryStep::First, 6, "g_ReplayLayer",
                                      [] { return g_ReplayLayer = ReplayLayer::create(); });

constexpr float kBarHeight = 8.0f;
constexpr std::uint8_t kEnabledOpacity = 255;
constexpr std::uint8_t kDisabledOpacity = 75;
// The detail request counts a view of the work.
constexpr int kCountView = 1;

// The waiting spinner turns in steps, like a clock's hand.
constexpr const char* kSpinnerImage = "res/UI/btn_color1.png";
constexpr float kSpinnerFadeSeconds = 0.1f;
// One step is 30 degrees in 0.001 s followed by a pause of 0.15 s, so twelve steps, a full turn,
// take about 1.8 s.
constexpr float kSpinnerStepDegrees = 30.0f;
constexpr float kSpinnerTurnSeconds = 0.001f;
constexpr float kSpinnerPauseSeconds = 0.15f;

// Dims a button and stops its touches together, so a button that looks disabled can't be pressed.
// A layout without the button is accepted.
void enableButton(engine::ui::Button* button, bool enabled) {
    if (!button) return;
    button->setOpacity(enabled ? kEnabledOpacity : kDisabledOpacity);
    button->setTouchEnabled(enabled);
}

}  // namespace

// Creates the model that the other methods dereference without a test, so it has to run before
// them. The two callbacks ask DrawManager for its engine at each step instead of keeping a
// reference to it.
void ReplayLayer::initLogicData() {
    // The picture id starts as "1" from its member initialiser.
    work = 0;
    gallerySlot.clear();
    downloadedWork = false;
    auto run = [](const DrawActionInfo& step) { DrawManager::getInstance().engine().runDrawAction(step); };
    auto reverse = [](const DrawActionInfo& step) {
        DrawManager::getInstance().engine().reverseDrawAction(step);
    };
    replay = std::make_unique<ReplayModel>(run, reverse);
}

void ReplayLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void ReplayLayer::onExit() {
    // Every way out passes here, the back key too: the speed starts at the slowest again, and the
    // engine, which held the replay, goes back to the colouring screen's own work from its files.
    replay->pause();
    replay->selectSpeed(ReplayModel::kSlowestLevel);
    unscheduleUpdate();
    // This shared pointer can lead to the data hub's record of another user's work. It is cleared
    // before the colouring screen loads its own picture below.
    DrawManager::getInstance().downloadedWork = nullptr;
    if (canvas) canvas->disableCanvas();
    // The scroll view holds the canvas view as its child; here just the raw pointer is dropped.
    // The null tests in updateCanvas, showSpinner and removeSpinner turn later calls into no-ops.
    canvas = nullptr;
    if (g_DrawLayer && g_DrawLayer->getParent()) {
        g_DrawLayer->initFromLocalData();
        g_DrawLayer->showPanel(DrawPanel::Palette);
    }
    BaseLayer::onExit();
}

void ReplayLayer::openOwnWork(const std::string& pictureId) {
    open(pictureId, 0, "", false);
}

void ReplayLayer::openGallerySlot(const std::string& pictureId, const std::string& slotFolder) {
    open(pictureId, 0, slotFolder, false);
}

void ReplayLayer::openOtherWork(const std::string& pictureId, int workId) {
    open(pictureId, workId, "", true);
}

// Does nothing while the screen is attached, so a replay in progress keeps its picture and source.
// The fields are set before attaching because initFromLocalData chooses the source from them.
void ReplayLayer::open(const std::string& pictureId, int workId, const std::string& slotFolder,
                       bool downloaded) {
    if (getParent()) return;
    picture = pictureId;
    work = workId;
    gallerySlot = slotFolder;
    downloadedWork = downloaded;
    attachUnlessAttached();
}

void ReplayLayer::initUIData() {
    BaseLayer::initUIData();
    scroll = refTo<engine::ui::ScrollView>("ScrollView_draw");
    playButton = refTo<engine::ui::Button>("Button_play");
    pauseButton = refTo<engine::ui::Button>("Button_pause");
    speedButton = refTo<engine::ui::Button>("Button_speed");
    fasterButton = refTo<engine::ui::Button>("Button_addspeed");
    slowerButton = refTo<engine::ui::Button>("Button_slowdown");
    bar = refTo<Widget>("Panel_drawbar");
    marker = refTo<Widget>("Image_drawline");
    // The bar and its marker are placed from the replay's progress, not by the layout.
    if (bar) bar->setFrameRule({});
    if (marker) marker->setFrameRule({});
    canvas = nullptr;
    engine::ui::ScrollView* view = scroll.get();
    // Without the scroll view the canvas pointer stays null, and the methods that draw on it test
    // for that.
    if (!view) return;
    view->setBounceEnabled(false);
    view->setClippingEnabled(true);
    const engine::Size size = view->getContentSize();
    view->setInnerContainerSize(size);
    canvas =
        CanvasImageView::createFromPic(picture, CanvasImageView::kDefaultSide, CanvasImageView::kDefaultSide);
    canvas->enableCanvas();
    canvas->setAnchorPoint({0.5f, 0.5f});
    canvas->setPosition({size.width / 2, size.height / 2});
    view->addChild(canvas);
}

void ReplayLayer::initFromLocalData() {
    selectspeed(replay->speedLevel());
    // Opening an empty history first gives the step text, clock and bar something defined to show
    // while the work is still being looked for or downloaded.
    replay->open({});
    showPlaying(false);
    showProgress();
    DrawManager& manager = DrawManager::getInstance();
    DataManager* hub = DataManager::getInstance();
    // Set before initWork, which loads through the manager; null for the own work, for a gallery
    // slot and for a work the hub does not know.
    manager.downloadedWork = downloadedWork ? hub->getWork(work) : nullptr;
    regionData = manager.checkDrawDataExist(picture);
    if (initWork()) {
        regionData = true;
    } else if (downloadedWork) {
        const WorkDetaile* detail = hub->getWork(work);
        if (detail && regionData && !detail->canvasinfo.empty()) {
            initWork();
        } else {
            downloadWork(picture);
        }
    } else {
        // The own work or a slot without region data has nothing to replay.
        delayRun(0, whileOpen([this] { onBackButtonClick(nullptr); }));
    }
    scheduleUpdate();
}

// Loads the work from its beginning and can be called again, which is how onReset restarts. On
// failure it returns false before the view or the model is touched. initPicture has to come first,
// as the size, background path, placement and history read below all belong to the picture it
// loads.
bool ReplayLayer::initWork() {
    DrawManager& manager = DrawManager::getInstance();
    if (!manager.initPicture(picture, true, gallerySlot, downloadedWork)) return false;
    // The replayed canvas is never a work to keep: nothing saves while it is shown.
    manager.setReadOnly(true);
    if (canvas) {
        CanvasEngine& engine = manager.engine();
        canvas->resizeTexture(engine.width(), engine.height());
        canvas->enableLinear();
        canvas->initPicture(picture);
        canvas->loadBackgroudTexture(manager.paths().background);
        canvas->setBackgroundPlacement(manager.background());
        // The smaller ratio fits the whole canvas into the view without distortion: a 1000 by 1000
        // canvas in a 600 by 800 view gets min(0.6, 0.8) = 0.6. An empty canvas keeps its scale,
        // which avoids dividing by zero.
        if (engine::ui::ScrollView* view = scroll.get()) {
            const engine::Size size = view->getContentSize();
            const engine::Size own = canvas->getContentSize();
            if (own.width > 0 && own.height > 0)
                canvas->setScale(std::min(size.width / own.width, size.height / own.height));
        }
    }
    replay->open(manager.engine().history());
    updateCanvas();
    showProgress();
    return true;
}

// Fetches the region data and continues with the detail once it has arrived, or goes straight to
// the detail when the regions are already there.
void ReplayLayer::downloadWork(const std::string& pictureId) {
    if (regionData) {
        downloadWorkDetail();
        return;
    }
    PictureManager* pictures = PictureManager::getInstance();
    // The PictureManager queue is shared, so entries queued by others are dropped and this picture
    // is the one the callback waits for. The callback is set before doDownload starts.
    pictures->clearDrawDataQueue();
    pictures->forgetFailures();
    pictures->addDrawData(pictureId);
    pictures->setCallback(whileOpen([this] {
        regionData = true;
        downloadWorkDetail();
    }));
    pictures->doDownload();
    showSpinner();
}

// Uses the hub's record when it already carries canvas data and otherwise requests it. A record
// with an empty canvasinfo counts as not fetched yet. A work that still can't be loaded, or a
// failed request, closes the screen.
void ReplayLayer::downloadWorkDetail() {
    const WorkDetaile* detail = DataManager::getInstance()->getWork(work);
    if (detail && !detail->canvasinfo.empty()) {
        DrawManager::getInstance().downloadedWork = detail;
        removeSpinner();
        if (!initWork()) onBackButtonClick(nullptr);
        return;
    }
    showSpinner();
    ScreenRequest::send(
        *this, [this] { ProtocolManager::getInstance()->SendGetWorkDetaile(work, kCountView); },
        [this] {
            const WorkDetaile* answer = DataManager::getInstance()->getWork(work);
            if (!answer) return;
            // The answer decides which picture is loaded from here on, even if the opener was
            // given another id.
            picture = answer->picid;
            DrawManager::getInstance().downloadedWork = answer;
            removeSpinner();
            if (!initWork()) onBackButtonClick(nullptr);
        },
        {.showLoading = false},
        [this] {
            removeSpinner();
            onBackButtonClick(nullptr);
        });
}

// downloadWork and downloadWorkDetail may both call this in one wait; the tag test keeps a second
// spinner from being added.
void ReplayLayer::showSpinner() {
    if (!canvas || canvas->getChildByTag(kSpinnerTag)) return;
    auto* spinner = engine::ui::ImageView::create();
    spinner->loadTexture(kSpinnerImage);
    spinner->setTag(kSpinnerTag);
    // The canvas view is scaled to the screen; the spinner keeps its own size.
    const float scale = canvas->getScale();
    // With the canvas at scale 0.5 the spinner gets 2, and the two cancel out.
    if (scale > 0) spinner->setScale(1.0f / scale);
    const engine::Size size = canvas->getContentSize();
    spinner->setPosition({size.width / 2, size.height / 2});
    spinner->setOpacity(0);
    spinner->runAction(engine::FadeIn::create(kSpinnerFadeSeconds));
    spinner->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::RotateBy::create(kSpinnerTurnSeconds, kSpinnerStepDegrees),
                                  engine::DelayTime::create(kSpinnerPauseSeconds)})));
    canvas->addChild(spinner);
}

void ReplayLayer::removeSpinner() {
    if (!canvas) return;
    if (engine::Node* spinner = canvas->getChildByTag(kSpinnerTag)) spinner->removeFromParent();
}

void ReplayLayer::updateCanvas() {
    if (canvas) canvas->setCanvas(DrawManager::getInstance().engine().canvas());
}

// Sets the model's level and then brings the label and both speed buttons in line with it. The
// button handlers change the model first and pass its own level back, so for them this is mainly
// the display refresh.
void ReplayLayer::selectspeed(int level) {
    replay->selectSpeed(level);
    if (speedButton) setTextHelper("speed", replay->speedLabel(), false, speedButton.get());
    enableButton(fasterButton.get(), replay->canSpeedUp());
    enableButton(slowerButton.get(), replay->canSlowDown());
}

void ReplayLayer::showPlaying(bool playing) {
    if (playButton) playButton->setVisible(!playing);
    if (pauseButton) pauseButton->setVisible(playing);
}

void ReplayLayer::showProgress() {
    setTextHelper("step", replay->stepText());
    setTextHelper("timecost", replay->timeText());
    if (Widget* fill = bar.get()) {
        // The bar grows to the right from a fixed start, so its width alone carries the progress.
        fill->setContentSize({replay->barWidth(), kBarHeight});
        fill->setPositionX(ReplayModel::kBarStart);
    }
    if (Widget* line = marker.get()) line->setPositionX(replay->markerX());
}

void ReplayLayer::update(float delta) {
    if (replay->isPlaying()) {
        // The canvas is copied to the view just when advance reports a change; the clock moves on
        // every playing frame.
        if (replay->advance(delta)) updateCanvas();
        setTextHelper("timecost", replay->timeText());
        showProgress();
        // The model can stop during advance, so the state is read again here to bring the play
        // button back.
        if (!replay->isPlaying()) showPlaying(false);
    }
    BaseLayer::update(delta);
}

void ReplayLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onPlay") {
        // The model receives initWork as its means of loading the work afresh.
        replay->play([this] { initWork(); });
        showPlaying(true);
        UserStatManager::getInstance()->StatPaintReplay();
    } else if (name == "onPause") {
        replay->pause();
        showPlaying(false);
    } else if (name == "onReset") {
        initWork();
        showPlaying(false);
    } else if (name == "onForward") {
        // The step functions return whether the picture changed, so a step that does nothing skips
        // the canvas copy.
        if (replay->stepForward()) updateCanvas();
        showProgress();
    } else if (name == "onBackward") {
        if (replay->stepBackward()) updateCanvas();
        showProgress();
    } else if (name == "onChangeSpeed") {
        replay->cycleSpeed();
        selectspeed(replay->speedLevel());
    } else if (name == "onAddSpeed") {
        replay->speedUp();
        selectspeed(replay->speedLevel());
    } else if (name == "onSlowDown") {
        replay->slowDown();
        selectspeed(replay->speedLevel());
    }
}

// Pauses before the base class closes the screen. onExit pauses again, for exits that don't come
// through this method.
void ReplayLayer::onBackButtonClick(Widget* button) {
    replay->pause();
    BaseLayer::onBackButtonClick(button);
}
