// The screen life cycle on the real engine: click-busy frames, the per-use stack, sliding with the
// hiding of lower screens, and closing through callbacks that open screens again.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/PictureManager.h"
#include "engine/io/Paths.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "support/GameDriver.h"
#include "support/PhoneErrorLog.h"
#include "ui/BaseLayer.h"
#include "ui/BaseScene.h"
#include "ui/RuntimeLayer.h"
#include "ui/ScreenParticles.h"
#include "ui/ScreenRequest.h"
#include "ui/SwipePaging.h"

namespace {

// A screen that records clicks and back presses instead of acting on them. Its back handler does
// not call the base one, so a back press leaves it open.
class ProbeLayer : public BaseLayer {
  public:
    // The constructor runs first, so the name and the full-screen flag are set while init() works.
    // A failed init() deletes the layer and gives null; a successful one is autoreleased, so the
    // caller must add it to a parent or hold it in a RefPtr to keep it.
    static ProbeLayer* create(const std::string& name, bool fullScreen) {
        auto* layer = new ProbeLayer(name, fullScreen);
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    // Every probe shows the sample layout of the asset build.
    std::string getLayerName() const override { return "ExampleLayer"; }
    bool isFullScreenLayer() const override { return fullScreen; }
    void onButtonClick(Widget* button) override { clicked.push_back(button->getCallbackName()); }
    void onBackButtonClick(Widget* /*button*/) override { ++backs; }
    std::vector<std::string> clicked;
    int backs = 0;

  private:
    ProbeLayer(const std::string& nodeName, bool full) : fullScreen(full) { setName(nodeName); }

    bool fullScreen;
};

// Counts the refreshes a stacked page receives, so that a test can tell one refresh from none or
// two.
class PageLayer : public RuntimeLayer {
  public:
    static PageLayer* create() { return engine::create<PageLayer>(); }
    std::string getLayerName() const override { return "ExampleLayer"; }
    void refreshLayer() override { ++refreshes; }
    int refreshes = 0;
};

// Every test based on this fixture gets its own driver and an empty scene, reached by the screens
// through the global g_BaseScene.
class ShellTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.startEngine()) << driver.error();
        scene = BaseScene::create();
        // The global holds a plain pointer. The scene member keeps the scene alive, and TearDown()
        // clears the global before that member is released.
        g_BaseScene = scene.get();
        engine::Director::getInstance()->replaceScene(scene.get());
        driver.step(20);
    }
    void TearDown() override {
        // The screens go while the global scene is still set and the engine still runs; the two
        // frames let work left over from their removal finish before the pointer is cleared.
        scene->removeAllChildren();
        driver.step(2);
        g_BaseScene = nullptr;
    }
    // Long enough for a slide to end and for the click-busy frames to run out, so the next action
    // starts from rest.
    void settle() { driver.step(40); }

    // Declared before the scene, so it is destroyed after it: the scene's reference is given up
    // while the driver still exists.
    testing_support::GameDriver driver;
    engine::RefPtr<BaseScene> scene;
};

// The callback name is what the click handling tells buttons apart by, and what ProbeLayer
// records. The button is not in any scene, so the caller holds it in a RefPtr.
Widget* buttonNamed(const std::string& callback) {
    auto* button = engine::ui::Button::create();
    button->setCallbackName(callback);
    return button;
}

}  // namespace

TEST_F(ShellTest, ClickBusyFramesOnlyRiseAndDecayOnePerFrame) {
    settle();
    BaseScene::setClickBusy(10);
    // The smaller request must not shorten the wait: 10 followed by 2 stays 10. Ten frames later,
    // at one per frame, the count is 0 and clicks pass again.
    BaseScene::setClickBusy(2);
    EXPECT_EQ(BaseScene::clickBusyFrames(), 10);
    driver.step(10);
    EXPECT_FALSE(BaseScene::getClickBusy());
}

TEST_F(ShellTest, ClicksAreDroppedWhileBusyAndBackNeverReachesTheButtonHandler) {
    engine::RefPtr<ProbeLayer> layer(ProbeLayer::create("ProbeLayer", false));
    layer->attachUnlessAttached();
    engine::RefPtr<Widget> send(buttonNamed("onSend"));
    engine::RefPtr<Widget> back(buttonNamed("onBack"));

    layer->onButtonClickRef(send.get());  // within the ten frames after entering
    EXPECT_TRUE(layer->clicked.empty());
    // Lets the busy frames that came with entering run out, so that the next click is taken.
    settle();
    layer->onButtonClickRef(send.get());
    layer->onButtonClickRef(send.get());  // a second tap in the same frame
    EXPECT_EQ(layer->clicked, std::vector<std::string>{"onSend"});
    // The accepted click makes the screen busy too. These frames let that pass; otherwise the back
    // click would be dropped for being early and would show nothing about where it is sent.
    driver.step(3);
    layer->onButtonClickRef(back.get());
    EXPECT_EQ(layer->backs, 1);
    EXPECT_EQ(layer->clicked.size(), 1u);
}

TEST_F(ShellTest, AttachingTwiceAddsTheScreenOnceAndDetachThenAttachPutsItOnTop) {
    engine::RefPtr<ProbeLayer> a(ProbeLayer::create("A", false));
    engine::RefPtr<ProbeLayer> b(ProbeLayer::create("B", false));
    a->attachUnlessAttached();
    a->attachUnlessAttached();
    b->attachUnlessAttached();
    EXPECT_EQ(scene->getChildren().size(), 2u);
    // Both screens share a draw order, so attaching again places this one after its equals: A, B
    // becomes B, A, still with two children.
    a->detachThenAttach();
    EXPECT_EQ(scene->getChildren().back().get(), a.get());
    EXPECT_EQ(scene->getChildren().size(), 2u);
}

// screenDrawOrder() works on plain numbers, so this needs neither the engine nor the fixture. An
// ordinary screen gets the larger of its own order and the highest ordinary one open: 0 over {20,
// 10} gives 20, whatever the sequence, while 12 over {10} stays 12.
TEST(ScreenDrawOrder, AnOrdinaryScreenRisesToTheHighestOpenScreenAndOverlaysKeepTheirOrders) {
    struct Case {
        int requested;
        std::vector<int> open;
        int expected;
    };
    const std::vector<Case> cases = {
        {0, {}, 0},
        {0, {0}, 0},
        {0, {0, 10}, 10},
        {0, {20, 10}, 20},
        {12, {10}, 12},
        {10, {30}, 30},
        // The overlays above and the screens put under everything do not lift a screen.
        {0, {10, kCoverDrawOrder, kMessageBoxDrawOrder, kLoadingDrawOrder}, 10},
        {0, {-1}, 0},
        // An overlay, or a screen asked to lie under everything, keeps its order.
        {kLoadingDrawOrder, {20}, kLoadingDrawOrder},
        {kCoverDrawOrder, {50}, kCoverDrawOrder},
        {-1, {20}, -1},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(screenDrawOrder(each.requested, each.open), each.expected)
            << "asked " << each.requested << " over " << testing::PrintToString(each.open);
    }
}

TEST_F(ShellTest, EveryWayOfAttachingOpensAScreenOverAHigherPageAndUnderTheOverlays) {
    engine::RefPtr<ProbeLayer> page(ProbeLayer::create("Page", false));
    engine::RefPtr<ProbeLayer> overlay(ProbeLayer::create("Overlay", false));
    engine::RefPtr<ProbeLayer> attached(ProbeLayer::create("Attached", false));
    engine::RefPtr<ProbeLayer> added(ProbeLayer::create("Added", false));
    engine::RefPtr<ProbeLayer> base(ProbeLayer::create("Base", false));
    // The page at 20 is what the later screens must rise over. Attached and Added name no order,
    // so both are lifted to 20 and follow the page in the order they came, while the overlay's own
    // order keeps it last.
    scene->addChild(page.get(), 20);
    scene->addChild(overlay.get(), kLoadingDrawOrder);
    attached->attachUnlessAttached();
    scene->addChild(added.get());
    // The screen the others open over keeps its place under them.
    scene->addChildAtOrder(base.get(), 0);
    auto names = [&] {
        std::vector<std::string> drawn;
        for (const auto& child : scene->getChildren()) drawn.push_back(child->getName());
        return drawn;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Base", "Page", "Attached", "Added", "Overlay"}));
    EXPECT_EQ(overlay->getLocalZOrder(), kLoadingDrawOrder);
    // Attaching the page again puts it behind the others of order 20, which makes it the top one
    // below the overlay.
    page->detachThenAttach();
    EXPECT_EQ(names(), (std::vector<std::string>{"Base", "Attached", "Added", "Page", "Overlay"}));
}

TEST_F(ShellTest, ClosingTheTopPageRefreshesTheMarkedPageBelowOnce) {
    engine::RefPtr<PageLayer> lower(PageLayer::create());
    engine::RefPtr<PageLayer> upper(PageLayer::create());
    lower->attachUnlessAttached();
    upper->attachUnlessAttached();
    ASSERT_EQ(scene->getTopLayer(), upper.get());

    // The mark is set while the page is covered. It must be acted on when the page comes back to
    // the top, and cleared then, so that a later return does not refresh it again.
    lower->needsRefresh = true;
    upper->removeFromParent();
    EXPECT_EQ(lower->refreshes, 1);
    EXPECT_FALSE(lower->needsRefresh);
    EXPECT_EQ(scene->getTopLayer(), lower.get());

    scene->removeRuntimeLayer(upper.get());  // not stacked any more: nothing changes
    EXPECT_EQ(scene->stackedLayers().size(), 1u);
}

TEST_F(ShellTest, OnlyTheTopSettledFullScreenHidesWhatLiesBelow) {
    engine::RefPtr<ProbeLayer> first(ProbeLayer::create("First", true));
    engine::RefPtr<ProbeLayer> second(ProbeLayer::create("Second", true));
    engine::RefPtr<ProbeLayer> third(ProbeLayer::create("Third", true));
    // Each screen is given time to settle before the next one opens, because a full screen hides
    // those below when its slide has ended.
    for (ProbeLayer* layer : {first.get(), second.get(), third.get()}) {
        layer->attachUnlessAttached();
        layer->moveIn();
        EXPECT_TRUE(BaseScene::getClickBusy()) << "clicks wait while a screen slides";
        settle();
    }
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(third->isVisible());

    // The slide out uncovers just the next screen. The first one stays hidden, since the second is
    // itself a full screen and lies over it.
    third->moveOut();
    EXPECT_TRUE(second->isVisible()) << "the next screen shows as soon as the slide starts";
    EXPECT_FALSE(first->isVisible());
    settle();
    // The end of the slide also takes the screen out of the scene; no separate removal is needed.
    EXPECT_EQ(third->getParent(), nullptr);
}

TEST_F(ShellTest, AnOkCallbackThatShowsTheSameScreenAgainKeepsItOpen) {
    engine::RefPtr<ProbeLayer> box(ProbeLayer::create("MessageBoxLayer", false));
    box->attachUnlessAttached();
    int shown = 0;
    // The callback puts the box back on the scene while the box's own OK handling is still
    // running. The closing that belongs to that click must not take away the box that was just
    // shown anew.
    box->setCallback(
        [&] {
            ++shown;
            box->detachThenAttach();
        },
        nullptr);
    box->onOKButtonClick(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(box->getParent(), scene.get()) << "the box the callback showed must stay";

    // This callback shows nothing, so the same click now closes the box. Together the two halves
    // show that staying open depends on what the callback did.
    box->setCallback([&] { ++shown; }, nullptr);
    box->onOKButtonClick(nullptr);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(ShellTest, CallbacksOfAClosedOpeningAreDropped) {
    engine::RefPtr<ProbeLayer> layer(ProbeLayer::create("ProbeLayer", false));
    layer->attachUnlessAttached();
    int ran = 0;
    // The wrapped callback is tied to the opening in which it was made, not just to the layer
    // being on the scene. Of the three calls below, the first runs; the second finds the layer
    // closed, and the third finds a different opening.
    auto answer = layer->whileOpen([&] { ++ran; });
    answer();
    layer->removeFromParent();
    answer();
    layer->attachUnlessAttached();
    answer();  // a new opening does not revive the old one's callbacks
    EXPECT_EQ(ran, 1);
}

TEST_F(ShellTest, DelayRunWaitsItsTimeOnTheFrameClock) {
    engine::RefPtr<ProbeLayer> layer(ProbeLayer::create("ProbeLayer", false));
    layer->attachUnlessAttached();
    bool ran = false;
    // At 60 frames a second 0.1 seconds are six frames: after five the callback must still wait,
    // and after seven it must have run. The check leaves a frame on either side for rounding.
    layer->delayRun(0.1f, [&] { ran = true; });
    driver.step(5);
    EXPECT_FALSE(ran);
    driver.step(2);
    EXPECT_TRUE(ran);
}

namespace {

// A screen the back key may close. ProbeLayer leaves isBackClickable() as it is in the base class,
// and that keeps it open.
class ClosableLayer : public BaseLayer {
  public:
    static ClosableLayer* create() { return engine::create<ClosableLayer>(); }
    std::string getLayerName() const override { return "ExampleLayer"; }
    bool isBackClickable() const override { return true; }
};

}  // namespace

TEST_F(ShellTest, BackKeyClosesTheTopScreenAtItsRestingPlaceAndSkipsOthers) {
    // The phone's error log hears which screen the back key closed.
    std::vector<std::string> logged;
    testing_support::recordPhoneErrorLog(logged);
    engine::RefPtr<ClosableLayer> lower(ClosableLayer::create());
    engine::RefPtr<ProbeLayer> top(ProbeLayer::create("top", false));
    int oks = 0;
    // Set so that the test can tell a plain close from one that goes through the OK button.
    lower->setCallback([&] { ++oks; }, nullptr);
    scene->addChild(lower.get());
    settle();
    lower->moveIn();
    // Few enough frames to catch the slide halfway, which the check on x confirms before the key
    // is pressed.
    driver.step(6);
    ASSERT_NE(lower->getPositionX(), 0.0f) << "still sliding";
    driver.pressKey(engine::KeyCode::Back);
    driver.step(12);
    EXPECT_EQ(lower->getParent(), nullptr);
    // The same layer object is added again below, so an x left over from the interrupted slide
    // would open it off its place.
    EXPECT_EQ(lower->getPositionX(), 0.0f) << "the slide's x is not kept";
    EXPECT_EQ(oks, 0) << "the back key runs no callback";
    EXPECT_EQ(logged, (std::vector<std::string>{"ExampleLayer"}));

    // A screen on top that the back key may not close keeps it and the one below open.
    scene->addChild(lower.get());
    // The top screen refuses the back key, and the key must not fall through to the closable
    // screen under it.
    scene->addChild(top.get());
    settle();
    driver.pressKey(engine::KeyCode::Back);
    driver.step(12);
    EXPECT_EQ(top->getParent(), scene.get());
    EXPECT_EQ(lower->getParent(), scene.get());
    EXPECT_EQ(logged.size(), 1u) << "nothing closed, nothing logged";
    // The bridge is global to the process, while the log it was set up with is a local of this
    // test, so it is taken down before that log goes away.
    engine::java::setPhoneBridge(nullptr);
}

TEST_F(ShellTest, RequestCallbacksRunOnlyForTheOpeningAndTheThingThatSentThem) {
    engine::RefPtr<ProbeLayer> screen(ProbeLayer::create("page", false));
    scene->addChild(screen.get());
    settle();
    int shown = 0;
    int workShown = 7;
    // With no options the success callback depends just on the opening; the null stands for a
    // failure nobody handles.
    HTTPCallback open = ScreenRequest::guard(*screen, [&] { ++shown; }, nullptr, {});
    HTTPCallback sameWork =
        ScreenRequest::guard(*screen, [&] { ++shown; }, nullptr,
                             {.stillShowing = [&, sent = workShown] { return workShown == sent; }});
    open.success();
    EXPECT_EQ(shown, 1);
    workShown = 8;
    sameWork.success();
    EXPECT_EQ(shown, 1) << "the screen moved on to another work";

    // Both ends are given here, so that success and failure are each shown to be skipped after the
    // close.
    HTTPCallback dropped = ScreenRequest::guard(
        *screen, [&] { ++shown; }, [&] { ++shown; }, {});
    screen->removeFromParent();
    dropped.success();
    dropped.failure();
    EXPECT_EQ(shown, 1) << "a closed screen's callbacks are skipped";
    scene->addChild(screen.get());
    settle();
    dropped.success();
    EXPECT_EQ(shown, 1) << "a later opening does not revive an earlier request";
}

TEST_F(ShellTest, AKeptMenuOutlivesItsCloseAndItsWidgetsReadAsGone) {
    // Held by a plain pointer: a RefPtr in the test would keep the menu alive by itself, and the
    // callback's run would say nothing about keepAlive.
    auto* menu = ProbeLayer::create("menu", false);
    scene->addChild(menu);
    settle();
    UiRef<Widget> root(menu, menu->getUIRoot());
    ASSERT_TRUE(root);
    // Read before the guard is made, so the check below can show that keepAlive takes exactly one
    // reference. That reference is what leaves the menu valid after the scene has let go of it.
    const unsigned before = menu->getReferenceCount();
    bool ran = false, widgetGone = false;
    HTTPCallback kept = ScreenRequest::guard(*menu,
                                             [&] {
                                                 ran = true;
                                                 // The menu object is still there, but its widgets
                                                 // must count as gone after the close. A kept
                                                 // callback therefore has to test its UiRef before it
                                                 // touches a widget.
                                                 widgetGone = !root;
                                             },
                                             nullptr, {.keepAlive = true});
    EXPECT_EQ(menu->getReferenceCount(), before + 1);
    menu->removeFromParent();
    // The frames give releases put off to the end of a frame the chance to happen, so the callback
    // meets the menu as it is well after closing.
    driver.step(2);
    kept.success();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(widgetGone);
}

namespace {

// A screen over the message box's layout, which holds an avatar among its other pictures.
class AvatarProbeLayer : public BaseLayer {
  public:
    static AvatarProbeLayer* create() { return engine::create<AvatarProbeLayer>(); }
    std::string getLayerName() const override { return "MessageBoxLayer"; }
    void onParticleStarted(int tag) override { started.push_back(tag); }
    void onParticleCleared() override { ++cleared; }
    std::vector<int> started;
    int cleared = 0;
};

// True when this view waits for this address. One task can serve several views, so finding the
// address is not enough: the view has to be among those the task holds.
bool queued(engine::ui::ImageView* view, const std::string& address) {
    for (const PictureDownloadTask& task : PictureManager::getInstance()->queue()) {
        if (task.address != address) continue;
        for (const auto& held : task.views)
            if (held.get() == view) return true;
    }
    return false;
}

// Gives null both when no child has the tag and when the child is something other than a particle
// system, so tests can use it to check that an effect is absent.
engine::ParticleSystem* effectTagged(BaseLayer& screen, int tag) {
    return dynamic_cast<engine::ParticleSystem*>(screen.getChildByTag(tag));
}

}  // namespace

TEST_F(ShellTest, AvatarPicturesOfALayoutAreDrawnRound) {
    engine::RefPtr<AvatarProbeLayer> screen(AvatarProbeLayer::create());
    scene->addChild(screen.get());
    auto* avatar = screen->findAs<engine::ui::ImageView>("Image_avar");
    auto* ground = screen->findAs<engine::ui::ImageView>("Image_avaterbg");
    ASSERT_NE(avatar, nullptr);
    // The round mask is a drawing program set on the picture. Here its presence is checked; the
    // pixels further down show what it does.
    EXPECT_NE(avatar->getProgram(), nullptr);
    EXPECT_EQ(ground->getProgram(), nullptr) << "only the picture itself is masked";
    EXPECT_EQ(screen->findAs<engine::ui::ImageView>("Image_bg")->getProgram(), nullptr);

    // Drawn: a white square through the mask leaves its corners to the dark ground below.
    auto* dark = engine::ui::Layout::create();
    // An opaque black ground the size of the design, laid over the probe screen, so that a masked
    // pixel reads as 0 and not as some part of the layout.
    dark->setBackgroundColor({0, 0, 0, 255});
    dark->setContentSize({640, 1136});
    scene->addChild(dark, 500);
    auto* round = engine::ui::ImageView::create("res/UI/BT_white.png");
    // Makes the size set next count, instead of the size of the picture file.
    round->ignoreContentAdaptWithSize(false);
    round->setContentSize({200, 200});
    round->setPosition(220, 400);
    round->setProgram(avatar->getProgram());
    dark->addChild(round);
    driver.step(2);
    // The square reaches from (220, 400) to (420, 600), so its centre is (320, 500) and the disc's
    // radius is 100. The corner point is 94 away in both directions, about 133 in all, and falls
    // outside; the edge point is 94 away in one direction and falls inside. The mask drops the top
    // byte of the pixel, leaving the colour.
    EXPECT_EQ(driver.pixelAt({320, 500}) & 0xFFFFFFu, 0xFFFFFFu) << "the middle shows the picture";
    EXPECT_EQ(driver.pixelAt({226, 406}) & 0xFFFFFFu, 0u) << "a corner lies outside the disc";
    EXPECT_EQ(driver.pixelAt({226, 500}) & 0xFFFFFFu, 0xFFFFFFu) << "the edge's middle lies inside";
    dark->removeFromParent();
}

TEST_F(ShellTest, PicturesByAddressTakeThePackagedTheCachedOrTheQueuedPath) {
    engine::RefPtr<AvatarProbeLayer> screen(AvatarProbeLayer::create());
    scene->addChild(screen.get());
    PictureManager* cache = PictureManager::getInstance();
    // The manager is shared by the whole process, so downloads asked for by other screens must go
    // before the queue can be expected to be empty.
    cache->clearPendingDownloads();
    engine::RefPtr<engine::ui::ImageView> view(engine::ui::ImageView::create());
    view->ignoreContentAdaptWithSize(false);
    view->setContentSize({100, 100});

    screen->setImageUrl(view.get(), "res/UI/BT_white.png");
    EXPECT_EQ(view->getImagePath(), "res/UI/BT_white.png");
    EXPECT_TRUE(cache->queue().empty()) << "a packaged picture is never queued";

    // An empty address leaves the view as it was: the earlier picture stays, with neither a mark
    // nor a download.
    screen->setImageUrl(view.get(), "");
    EXPECT_EQ(view->getChildByTag(PictureManager::kLoadingMarkTag), nullptr);
    EXPECT_EQ(view->getImagePath(), "res/UI/BT_white.png") << "no placeholder for no address";

    const std::string address = "files/avatars/round-test.png";
    // A file left in the cache by an earlier run would send the address down the cached path and
    // skip the download this part checks.
    std::filesystem::remove(PictureManager::GetCacheFilePath(address));
    screen->setAnimationImageHelper(view.get(), address);
    EXPECT_EQ(view->getImagePath(), "res/UI/BT_white.png") << "an animated picture changes nothing";
    EXPECT_FALSE(queued(view.get(), address));
    screen->setImageUrl(view.get(), address);
    EXPECT_EQ(view->getImagePath(), "res/UI/BG_fankuang16.png");
    EXPECT_NE(view->getChildByTag(PictureManager::kLoadingMarkTag), nullptr)
        << "a turning mark while it comes";
    EXPECT_TRUE(queued(view.get(), address));

    // Once the file is in the cache: kept marks stay queued, others leave the queue.
    const auto cached = std::filesystem::path(PictureManager::GetCacheFilePath(address));
    std::filesystem::create_directories(cached.parent_path());
    // Stands in for a finished download: the picture now lies where the cache looks for this
    // address.
    std::filesystem::copy_file(engine::resourcePath("res/UI/BT_white.png"), cached,
                               std::filesystem::copy_options::overwrite_existing);
    // The last argument asks to keep the mark: the cached file is shown at once, yet the view
    // stays in the queue. The same call without it takes the view out of the queue and removes the
    // mark.
    screen->setImageUrl(view.get(), address, false, false, true);
    EXPECT_EQ(view->getImagePath(), cached.string());
    EXPECT_TRUE(queued(view.get(), address));
    screen->setImageUrl(view.get(), address);
    EXPECT_FALSE(queued(view.get(), address));
    EXPECT_EQ(view->getChildByTag(PictureManager::kLoadingMarkTag), nullptr);

    // Reloading drops the cached file and fetches it again.
    screen->setImageUrl(view.get(), address, true);
    EXPECT_FALSE(std::filesystem::exists(cached));
    EXPECT_TRUE(queued(view.get(), address));
    cache->clearPendingDownloads();

    // An avatar name asks for the round picture.
    auto* named = screen->findAs<engine::ui::ImageView>("Image_avar");
    // Takes off the program that loading the layout gave the avatar, so the check below can pass
    // only if setImageHelper() puts it on again.
    named->setProgram(nullptr);
    screen->setImageHelper("avar", "res/UI/icon_person.png");
    EXPECT_NE(named->getProgram(), nullptr);
    EXPECT_EQ(named->getImagePath(), "res/UI/icon_person.png");
}

TEST_F(ShellTest, ListRowsAreFoundReusedInOrderAndForgetTheirPictures) {
    engine::RefPtr<AvatarProbeLayer> screen(AvatarProbeLayer::create());
    scene->addChild(screen.get());
    engine::RefPtr<engine::ui::ListView> list(engine::ui::ListView::create());
    // Rows are told apart by name: those called Panel_row are of the model's kind, the foot is
    // not. The tag tells the single rows of one kind from each other.
    const auto panel = [](const std::string& name, int tag) {
        auto* row = engine::ui::Layout::create();
        row->setName(name);
        row->setTag(tag);
        row->setContentSize({100, 40});
        return row;
    };
    engine::RefPtr<Widget> model(panel("Panel_row", 0));
    list->pushBackCustomItem(panel("Panel_row", 1));
    list->pushBackCustomItem(panel("Panel_row", 2));
    list->pushBackCustomItem(panel("Panel_foot", 9));
    // Shows order and visibility at once: each row gives its tag, negative when it is hidden. {-1,
    // 9} would be a hidden first row before a visible foot.
    const auto tags = [&] {
        std::vector<int> seen;
        for (const auto& item : list->getItems())
            seen.push_back(item->isVisible() ? item->getTag() : -item->getTag());
        return seen;
    };

    // The third row of its kind is a new copy placed after the last one, ahead of the foot.
    EXPECT_EQ(screen->seekListView(list.get(), 1, model.get())->getTag(), 2);
    Widget* third = screen->seekListView(list.get(), 2, model.get());
    // The new row is a copy and has no number of its own yet; the tag makes it recognisable in the
    // order checks.
    third->setTag(3);
    EXPECT_EQ(tags(), (std::vector<int>{1, 2, 3, 9}));

    // A row on its way to a picture forgets it when the list is cleaned.
    PictureManager* cache = PictureManager::getInstance();
    cache->clearPendingDownloads();
    auto* picture = engine::ui::ImageView::create();
    list->getItems()[1]->addChild(picture);
    const std::string address = "files/rows/never_fetched.png";
    // The address must not be in the cache, or the picture would be shown directly and never wait
    // in the queue.
    std::filesystem::remove(PictureManager::GetCacheFilePath(address));
    screen->setImageUrl(picture, address);
    ASSERT_TRUE(queued(picture, address));
    // With a model, cleaning hides the rows of that kind and leaves the foot visible. It also has
    // to end the downloads of the hidden rows; a late picture would otherwise appear in a row that
    // has since been filled with something else.
    screen->cleanListView(list.get(), model.get());
    EXPECT_FALSE(queued(picture, address)) << "a hidden row is reused for another picture";
    EXPECT_EQ(picture->getChildByTag(PictureManager::kLoadingMarkTag), nullptr);
    EXPECT_EQ(tags(), (std::vector<int>{-1, -2, -3, 9}));

    // With every row hidden, reused rows come back in their order, ahead of the hidden ones.
    screen->cleanListView(list.get(), nullptr);
    for (int expected : {1, 2, 3})
        EXPECT_EQ(screen->seekAndReInsertListView(list.get(), model.get())->getTag(), expected);
    EXPECT_EQ(tags(), (std::vector<int>{1, 2, 3, -9}));
    cache->clearPendingDownloads();
}

TEST_F(ShellTest, ParticleEffectsAreTaggedColouredInTurnAndRemovedAfterTheirTime) {
    engine::RefPtr<AvatarProbeLayer> screen(AvatarProbeLayer::create());
    scene->addChild(screen.get());
    // The count runs on over the whole process, so the test works with differences from this start
    // and not with fixed tags.
    const int before = screen_particles::playedCount();
    screen->setPartileHelper(screen.get(), "fireworks", 320, 600, 1);
    screen->setPartileHelper(screen.get(), "fireworks", 320, 600, 1);
    // An effect's tag is its number in the count plus kTagBase. With a count of 4 before, the two
    // fireworks are numbers 5 and 6.
    const int first = before + 1 + screen_particles::kTagBase;
    ASSERT_NE(effectTagged(*screen, first), nullptr);
    ASSERT_NE(effectTagged(*screen, first + 1), nullptr);
    EXPECT_EQ(effectTagged(*screen, first)->getName(), "Particle_fireworks");
    const engine::Color4F one = effectTagged(*screen, first)->getConfig().startColor;
    const engine::Color4F two = effectTagged(*screen, first + 1)->getConfig().startColor;
    EXPECT_TRUE(one.r != two.r || one.g != two.g || one.b != two.b) << "each firework takes the next colour";
    EXPECT_EQ(screen->started, (std::vector<int>{first, first + 1}));

    // An unknown name still uses up a number, so the count is 3 further on, but the tag that
    // belongs to that number has no effect behind it.
    screen->setPartileHelper(screen.get(), "no_such_effect", 0, 0, 1);
    EXPECT_EQ(screen_particles::playedCount(), before + 3) << "the count runs on for any name";
    EXPECT_EQ(effectTagged(*screen, first + 2), nullptr);

    // Stopping ends the particles at once; the removal comes after the effect's time.
    driver.step(3);
    screen->stopParticle(screen.get(), first);
    driver.step(1);
    EXPECT_EQ(effectTagged(*screen, first)->getParticleCount(), 0);
    // This reference points into the effect that the following step removes. Its numbers are read
    // to work out the step's length, and it must not be used after that.
    const auto& config = effectTagged(*screen, first + 1)->getConfig();
    // An effect stays for its duration, the life of its last particles and one second more. That
    // time is turned into frames at 60 a second, with five to spare.
    driver.step(static_cast<int>((config.duration + config.life + 1) * 60) + 5);
    EXPECT_EQ(effectTagged(*screen, first + 1), nullptr);
    EXPECT_GE(screen->cleared, 1);

    // A batch fires eight in a row over the middle of the screen.
    const int batch = screen_particles::playedCount();
    screen->setPartileHelper(screen.get(), "fireworks_batch", 0, 0, 1);
    driver.step(80);
    // The batch takes one number itself and each of its eight shots another, nine in all. The
    // first shot therefore has number batch + 2, which is the tag looked up next.
    EXPECT_EQ(screen_particles::playedCount(), batch + 1 + 8);
    const engine::ParticleSystem* shot = effectTagged(*screen, batch + 2 + screen_particles::kTagBase);
    ASSERT_NE(shot, nullptr);
    // The shots spread over the middle half of the 640 wide screen, from 160 up to but not
    // including 480, and at a height of 600 or more. The 0, 0 passed for the batch does not place
    // them.
    EXPECT_GE(shot->getPositionX(), 160);
    EXPECT_LT(shot->getPositionX(), 480);
    EXPECT_GE(shot->getPositionY(), 600);
}

namespace {

// A screen that pages a list of twenty rows among pages 0 to 2.
class SwipeProbeLayer : public BaseLayer {
  public:
    static SwipeProbeLayer* create() { return engine::create<SwipeProbeLayer>(); }
    std::string getLayerName() const override { return "SampleLayer"; }
    void initUIData() override {
        // The base class comes first, as the list is then added to the UI root.
        BaseLayer::initUIData();
        list = engine::ui::ListView::create();
        list->setContentSize({640, 800});
        list->setPosition(0, 100);
        // Twenty rows of 100 make 2000 in a window of 800, so the list can really scroll and a
        // vertical drag has something to move.
        for (int index = 0; index < 20; ++index) {
            auto* row = engine::ui::Button::create();
            row->setContentSize({640, 100});
            list->pushBackCustomItem(row);
        }
        getUIRoot()->addChild(list);
        // The function is asked for the pages when they are needed, so a test can change page
        // between swipes and the limits 0 and 2 apply to the new value.
        setListViewSwipe(list, [this] { return SwipePages{page, 0, 2}; });
    }
    void ScrollLeftAndRightCallback(engine::ui::ListView* paged, int direction) override {
        turns.push_back(direction);
        page += direction == kSwipeToNext ? 1 : -1;
        // A page turn leaves the list where the finger took it; the screen has to bring it back to
        // x 0 itself.
        paged->setPositionX(0);
    }
    void ScrollLeftAndRightCallback2(engine::ui::ListView* paged, int code) override {
        ++snapsBack;
        // The base method does the actual sliding back, so the count is added to it and does not
        // replace it.
        BaseLayer::ScrollLeftAndRightCallback2(paged, code);
    }
    engine::ui::ListView* list = nullptr;
    int page = 1;
    std::vector<int> turns;
    int snapsBack = 0;
};

}  // namespace

TEST_F(ShellTest, SwipesPageTheListSidewaysByDistanceOrSpeedWithinItsPages) {
    engine::RefPtr<SwipeProbeLayer> screen(SwipeProbeLayer::create());
    scene->addChild(screen.get());
    settle();
    struct Case {
        const char* what;
        int startPage;
        float dx, dy;
        int steps;  // frames the drag takes
        std::vector<int> turns;
        int snapsBack;
    };
    // The list is 640 wide, so 192 is 30 % and 218 is 34 %: the distance that turns a slow drag
    // into a page turn lies between them. The flick covers only 60, about 9 %, but at 10 a frame
    // against 6.4 for the slow drag of 192, so it pages by its speed.
    const Case cases[] = {
        {"a short drag is no gesture", 1, 18, 0, 20, {}, 0},
        {"a slow drag to 30 % snaps back", 1, 192, 0, 30, {}, 1},
        {"a slow drag to 34 % pages back", 1, 218, 0, 30, {kSwipeToPrevious}, 0},
        {"a slow drag left pages on", 1, -230, 0, 30, {kSwipeToNext}, 0},
        {"a quick flick pages at any distance", 1, -60, 0, 6, {kSwipeToNext}, 0},
        {"the first page has nothing to its left", 0, 300, 0, 30, {}, 0},
        {"the last page has nothing to its right", 2, -300, 0, 30, {}, 0},
        {"a vertical drag scrolls the list", 1, 30, 300, 30, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen->page = c.startPage;
        screen->turns.clear();
        screen->snapsBack = 0;
        // Each case starts from the same scroll position, which the vertical case compares with at
        // its end.
        screen->list->jumpToTop();
        const float top = screen->list->getInnerContainerPosition().y;
        const engine::Vec2 from{320, 500};
        driver.press(from);
        driver.step();
        for (int step = 1; step <= c.steps; ++step) {
            // The finger moves in equal parts from the start, and the last part lands exactly on
            // the release point, so lifting it adds no jump that would count as speed.
            driver.moveTo(from + engine::Vec2{c.dx, c.dy} * (static_cast<float>(step) / c.steps));
            driver.step();
        }
        const float heldAt = screen->list->getPositionX();
        // Four kinds of drag must not move the list sideways: from either end page towards a page
        // that isn't there, with a vertical part, or no longer than 20.
        if (c.startPage == 0 || c.startPage == 2 || c.dy != 0 || std::abs(c.dx) <= 20) {
            EXPECT_FLOAT_EQ(heldAt, 0) << "the list stays put";
        } else {
            // The first 20 of the drag go into recognising it, and the list follows the rest: a
            // drag of 218 holds it near 198, one of -230 near -210. The 25 allow for how the steps
            // fall around that point.
            EXPECT_NEAR(heldAt, c.dx - 20 * (c.dx > 0 ? 1 : -1), 25) << "the list follows the finger";
        }
        driver.release(from + engine::Vec2{c.dx, c.dy});
        // Gives the page turn or the sliding back time to finish before the calls are counted and
        // the list is expected at x 0 again.
        driver.step(20);
        EXPECT_EQ(screen->turns, c.turns);
        EXPECT_EQ(screen->snapsBack, c.snapsBack);
        EXPECT_FLOAT_EQ(screen->list->getPositionX(), 0);
        if (c.dy != 0) {
            EXPECT_GT(screen->list->getInnerContainerPosition().y, top) << "the rows moved up";
        }
        settle();
    }
}

namespace {

// A bare screen over one of the game's layouts, without the screen's own code.
class LayoutProbe : public BaseLayer {
  public:
    // The layout name goes in through the constructor, so getLayerName() already answers with it
    // while init() runs.
    static LayoutProbe* create(std::string layout) {
        auto* probe = new LayoutProbe(std::move(layout));
        if (!probe->init()) {
            delete probe;
            return nullptr;
        }
        probe->autorelease();
        return probe;
    }
    std::string getLayerName() const override { return layout; }

  private:
    explicit LayoutProbe(std::string name) : layout(std::move(name)) {}
    std::string layout;
};

// Looks for a touch-enabled widget under the point, going down from the node. A hidden node rules
// out everything inside it. The root itself does not count, because a root that takes touches is
// just what covers the screen below, and counting it would leave no empty spot.
bool takesTouchAt(engine::Node& node, engine::Vec2 point, const engine::Node* root) {
    if (!node.isVisible()) return false;
    if (auto* widget = dynamic_cast<Widget*>(&node);
        widget && &node != root && widget->isTouchEnabled() && widget->hitTest(point))
        return true;
    for (const auto& child : node.getChildren()) {
        if (takesTouchAt(*child, point, root)) return true;
    }
    return false;
}

// A spot of the screen where none of the layout's widgets takes a touch.
std::optional<engine::Vec2> emptySpot(Widget& root) {
    const engine::Size size = root.getContentSize();
    // Tries a grid from the top down, 80 apart sideways and 40 apart in height, staying off the
    // borders. At a width of 640 that is eight columns, from x 40 to 600.
    for (float y = size.height - 20; y > 20; y -= 40) {
        for (float x = 40; x < size.width; x += 80) {
            // Hit tests and taps work in world coordinates, so the returned point can be passed to
            // the driver as it is.
            const engine::Vec2 point = root.convertToWorldSpace({x, y});
            if (!takesTouchAt(root, point, &root)) return point;
        }
    }
    // Widgets take every point of the grid; the caller has to treat this as a layout it can't
    // test.
    return std::nullopt;
}

}  // namespace

TEST_F(ShellTest, ATapOnAnEmptySpotOfACoveringScreenNeverReachesTheScreenBelow) {
    struct Case {
        const char* layout;
        bool reachesBelow;
    };
    // Screens on the ground or on a shade cover what lies below; the colouring screen's panels, its
    // pause menu and its drop-down menu let touches through where they show nothing.
    const Case cases[] = {
        {"MoreLayer", false},   {"PictureListLayer", false},  {"NewFriendLayer", false},
        {"GMMainLayer", false}, {"CoupleSelectLayer", false}, {"SignInLayer", false},
        {"PalatteLayer", true}, {"PauseLayer", true},         {"DropDownLayer", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        auto* below = engine::ui::Widget::create();
        below->setContentSize(scene->getContentSize());
        below->setTouchEnabled(true);
        int reachedBelow = 0;
        // Counts the taps that get past the probe. The widget fills the scene, so wherever the
        // empty spot is, a tap let through lands on it.
        below->addClickEventListener([&reachedBelow](Widget*) { ++reachedBelow; });
        // An order of -1 keeps it under the probe, and it does not lift the probe's own order.
        scene->addChild(below, -1);
        engine::RefPtr<LayoutProbe> probe(LayoutProbe::create(c.layout));
        probe->attachUnlessAttached();
        // Lets the opening's busy frames pass, so a tap that goes missing was stopped by the
        // layout and not by the wait after entering.
        settle();
        ASSERT_NE(probe->getUIRoot(), nullptr);
        const std::optional<engine::Vec2> spot = emptySpot(*probe->getUIRoot());
        ASSERT_TRUE(spot) << "the layout has no empty spot to tap";
        driver.tapAt(*spot);
        driver.step(2);
        // Checked as an exact count: a tap let through must arrive once, not twice.
        EXPECT_EQ(reachedBelow, c.reachesBelow ? 1 : 0);
        // Both go before the next case, whose tap could otherwise be caught by this layout or
        // counted by this listener, which writes to a local of this round.
        probe->removeFromParent();
        below->removeFromParent();
        driver.step(2);
    }
}
