// The screen life cycle on the real engine: click-busy frames, the per-use stack, sliding with the
// hiding of lower screens, and closing through callbacks that open screens again.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "support/GameDriver.h"
#include "ui/BaseLayer.h"
#include "ui/BaseScene.h"
#include "ui/RuntimeLayer.h"
#include "ui/ScreenRequest.h"

namespace {

class ProbeLayer : public BaseLayer {
  public:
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
    std::string getLayerName() const override { return "SampleLayer"; }
    bool isFullScreenLayer() const override { return fullScreen; }
    void onButtonClick(Widget* button) override { clicked.push_back(button->getCallbackName()); }
    void onBackButtonClick(Widget* /*button*/) override { ++backs; }
    std::vector<std::string> clicked;
    int backs = 0;

  private:
    ProbeLayer(const std::string& nodeName, bool full) : fullScreen(full) { setName(nodeName); }

    bool fullScreen;
};

class PageLayer : public RuntimeLayer {
  public:
    static PageLayer* create() { return engine::create<PageLayer>(); }
    std::string getLayerName() const override { return "SampleLayer"; }
    void refreshLayer() override { ++refreshes; }
    int refreshes = 0;
};

class ShellTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.startEngine()) << driver.error();
        scene = BaseScene::create();
        g_BaseScene = scene.get();
        engine::Director::getInstance()->replaceScene(scene.get());
        driver.step(20);
    }
    void TearDown() override {
        scene->removeAllChildren();
        driver.step(2);
        g_BaseScene = nullptr;
    }
    void settle() { driver.step(40); }

    testing_support::GameDriver driver;
    engine::RefPtr<BaseScene> scene;
};

Widget* buttonNamed(const std::string& callback) {
    auto* button = engine::ui::Button::create();
    button->setCallbackName(callback);
    return button;
}

}  // namespace

TEST_F(ShellTest, ClickBusyFramesOnlyRiseAndDecayOnePerFrame) {
    settle();
    BaseScene::setClickBusy(10);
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
    settle();
    layer->onButtonClickRef(send.get());
    layer->onButtonClickRef(send.get());  // a second tap in the same frame
    EXPECT_EQ(layer->clicked, std::vector<std::string>{"onSend"});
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
    a->detachThenAttach();
    EXPECT_EQ(scene->getChildren().back().get(), a.get());
    EXPECT_EQ(scene->getChildren().size(), 2u);
}

TEST_F(ShellTest, ClosingTheTopPageRefreshesTheMarkedPageBelowOnce) {
    engine::RefPtr<PageLayer> lower(PageLayer::create());
    engine::RefPtr<PageLayer> upper(PageLayer::create());
    lower->attachUnlessAttached();
    upper->attachUnlessAttached();
    ASSERT_EQ(scene->getTopLayer(), upper.get());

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
    for (ProbeLayer* layer : {first.get(), second.get(), third.get()}) {
        layer->attachUnlessAttached();
        layer->moveIn();
        EXPECT_TRUE(BaseScene::getClickBusy()) << "clicks wait while a screen slides";
        settle();
    }
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(third->isVisible());

    third->moveOut();
    EXPECT_TRUE(second->isVisible()) << "the next screen shows as soon as the slide starts";
    EXPECT_FALSE(first->isVisible());
    settle();
    EXPECT_EQ(third->getParent(), nullptr);
}

TEST_F(ShellTest, AnOkCallbackThatShowsTheSameScreenAgainKeepsItOpen) {
    engine::RefPtr<ProbeLayer> box(ProbeLayer::create("MessageBoxLayer", false));
    box->attachUnlessAttached();
    int shown = 0;
    box->setCallback(
        [&] {
            ++shown;
            box->detachThenAttach();
        },
        nullptr);
    box->onOKButtonClick(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(box->getParent(), scene.get()) << "the box the callback showed must stay";

    box->setCallback([&] { ++shown; }, nullptr);
    box->onOKButtonClick(nullptr);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(ShellTest, CallbacksOfAClosedOpeningAreDropped) {
    engine::RefPtr<ProbeLayer> layer(ProbeLayer::create("ProbeLayer", false));
    layer->attachUnlessAttached();
    int ran = 0;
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
    layer->delayRun(0.1f, [&] { ran = true; });
    driver.step(5);
    EXPECT_FALSE(ran);
    driver.step(2);
    EXPECT_TRUE(ran);
}

namespace {

class ClosableLayer : public BaseLayer {
  public:
    static ClosableLayer* create() { return engine::create<ClosableLayer>(); }
    std::string getLayerName() const override { return "SampleLayer"; }
    bool isBackClickable() const override { return true; }
};

}  // namespace

TEST_F(ShellTest, BackKeyClosesTheTopScreenAtItsRestingPlaceAndSkipsOthers) {
    engine::RefPtr<ClosableLayer> lower(ClosableLayer::create());
    engine::RefPtr<ProbeLayer> top(ProbeLayer::create("top", false));
    int oks = 0;
    lower->setCallback([&] { ++oks; }, nullptr);
    scene->addChild(lower.get());
    settle();
    lower->moveIn();
    driver.step(6);
    ASSERT_NE(lower->getPositionX(), 0.0f) << "still sliding";
    driver.pressKey(engine::KeyCode::Back);
    driver.step(12);
    EXPECT_EQ(lower->getParent(), nullptr);
    EXPECT_EQ(lower->getPositionX(), 0.0f) << "the slide's x is not kept";
    EXPECT_EQ(oks, 0) << "the back key runs no callback";

    // A screen on top that the back key may not close keeps it and the one below open.
    scene->addChild(lower.get());
    scene->addChild(top.get());
    settle();
    driver.pressKey(engine::KeyCode::Back);
    driver.step(12);
    EXPECT_EQ(top->getParent(), scene.get());
    EXPECT_EQ(lower->getParent(), scene.get());
}

TEST_F(ShellTest, RequestCallbacksRunOnlyForTheOpeningAndTheThingThatSentThem) {
    engine::RefPtr<ProbeLayer> screen(ProbeLayer::create("page", false));
    scene->addChild(screen.get());
    settle();
    int shown = 0;
    int workShown = 7;
    HTTPCallback open = ScreenRequest::guard(*screen, [&] { ++shown; }, nullptr, {});
    HTTPCallback sameWork =
        ScreenRequest::guard(*screen, [&] { ++shown; }, nullptr,
                             {.stillShowing = [&, sent = workShown] { return workShown == sent; }});
    open.success();
    EXPECT_EQ(shown, 1);
    workShown = 8;
    sameWork.success();
    EXPECT_EQ(shown, 1) << "the screen moved on to another work";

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
    auto* menu = ProbeLayer::create("menu", false);
    scene->addChild(menu);
    settle();
    UiRef<Widget> root(menu, menu->getUIRoot());
    ASSERT_TRUE(root);
    const unsigned before = menu->getReferenceCount();
    bool ran = false, widgetGone = false;
    HTTPCallback kept = ScreenRequest::guard(*menu,
                                             [&] {
                                                 ran = true;
                                                 widgetGone = !root;
                                             },
                                             nullptr, {.keepAlive = true});
    EXPECT_EQ(menu->getReferenceCount(), before + 1);
    menu->removeFromParent();
    driver.step(2);
    kept.success();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(widgetGone);
}
