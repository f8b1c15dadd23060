// The message box, the input lock, the loading overlay and the back key in the running game.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/TransportShell.h"
#include "support/GameDriver.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/LoadingLayer.h"
#include "ui/MessageBoxLayer.h"
#include "util/MessageTable.h"

namespace {

constexpr int kFramesToBaseScene = 140;
constexpr int kFramesPerSecond = 60;

class OverlaysTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.startGame()) << driver.error();
        ASSERT_TRUE(
            driver.stepUntil([] { return engine::Director::getInstance()->getRunningScene() == g_BaseScene; },
                             kFramesToBaseScene));
        driver.step(20);
    }

    // Taps a widget of a screen through the real touch path.
    void tapWidget(Widget* widget) {
        ASSERT_NE(widget, nullptr);
        const engine::Size size = widget->getContentSize();
        driver.tapAt(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
        driver.step(2);
    }
    std::string boxContent() const {
        auto* text = g_MessageBoxLayer->findAs<engine::ui::Text>("Text_content");
        return text ? text->getString() : "";
    }
    bool boxShown() const { return g_MessageBoxLayer->getParent() == g_BaseScene; }
    // Lets the click-busy frames of an entry run out.
    void settle() { driver.step(kBusyFramesOnEnter + 2); }

    testing_support::GameDriver driver;
};

TEST_F(OverlaysTest, OkCallbackThatShowsAnotherBoxLeavesThatBoxOpen) {
    int firstOk = 0;
    ShowMessageBox("First question", "Title", kBoxConfirm);
    g_MessageBoxLayer->setCallback(
        [&] {
            ++firstOk;
            ShowMessageBox("Second notice", "Title", kBoxNotice);
        },
        nullptr);
    settle();
    driver.saveScreenshot("MessageBoxLayer_mode1");
    tapWidget(g_MessageBoxLayer->findInUI("Button_ok_2"));
    EXPECT_EQ(firstOk, 1);
    ASSERT_TRUE(boxShown()) << "the box the callback showed stays";
    EXPECT_EQ(boxContent(), "Second notice");
    EXPECT_TRUE(g_MessageBoxLayer->findInUI("Button_ok")->isVisible());

    settle();
    tapWidget(g_MessageBoxLayer->findInUI("Button_ok"));
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(firstOk, 1) << "the first box's callback was cleared before it ran";
}

TEST_F(OverlaysTest, AReplacedBoxDropsItsOkCallbackAndKeepsItsCancelCallback) {
    int oks = 0, cancels = 0;
    ShowMessageBox("One", "Title", kBoxConfirm);
    g_MessageBoxLayer->setCallback([&] { ++oks; }, [&] { ++cancels; });
    ShowMessageBox("Two", "Title", kBoxConfirm);
    settle();
    EXPECT_EQ(boxContent(), "Two");
    tapWidget(g_MessageBoxLayer->findInUI("Button_ok_2"));
    EXPECT_EQ(oks, 0);
    ShowMessageBox("Three", "Title", kBoxConfirm);
    g_MessageBoxLayer->setCallback(nullptr, [&] { ++cancels; });
    settle();
    tapWidget(g_MessageBoxLayer->findInUI("Button_cancel"));
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(boxShown());
}

TEST_F(OverlaysTest, ModesShowTheirOwnWidgets) {
    struct Case {
        int mode;
        std::string title;
        bool okShown, confirmShown, frameShown, hasTitle;
    };
    const Case cases[] = {
        {kBoxNotice, getMessage(18), true, false, true, true},
        {kBoxNotice, "", true, false, true, false},
        {kBoxConfirm, "Delete this work?", false, true, true, true},
        {kBoxTapAnywhere, "Saved", true, false, true, true},
        {kBoxVeil, "", false, false, false, false},
        {kBoxConfirmSecondLine, "Replace?", false, true, true, true},
        {kBoxBonus, "Bonus", true, false, true, true},
        {kBoxAvatarNotice, "", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ShowMessageBox("The picture could not be saved.", c.title, c.mode);
        driver.step(2);
        EXPECT_EQ(g_MessageBoxLayer->findInUI("Button_ok")->isVisible(), c.okShown);
        EXPECT_EQ(g_MessageBoxLayer->findInUI("Button_ok_2")->isVisible(), c.confirmShown);
        EXPECT_EQ(g_MessageBoxLayer->findInUI("Panel_normalmode")->isVisible(), c.frameShown);
        EXPECT_EQ(g_MessageBoxLayer->hasTitleShown(), c.hasTitle);
        EXPECT_EQ(g_MessageBoxLayer->findInUI("Panel_main")->getOpacity(), 204);
        driver.saveScreenshot("MessageBoxLayer_mode" + std::to_string(c.mode) +
                              (c.title.empty() ? "_untitled" : ""));
    }
    ShowMessageBox("gone", "", kBoxNoticeOnly);
    EXPECT_FALSE(boxShown()) << "mode 13 removes itself at once";
}

TEST_F(OverlaysTest, BackKeyLeavesTheBoxAndTheOverlaysAlone) {
    ShowMessageBox("Stay", "Title", kBoxNotice);
    settle();
    driver.pressKey(engine::KeyCode::Back);
    driver.step(12);
    EXPECT_TRUE(boxShown());
}

TEST_F(OverlaysTest, SpinnerLockShowsItsTextAndEndsItselfWithItsCallback) {
    int ended = 0;
    g_AnimationMaskLayer->lockUI(kLockSpinnerText, "x");
    g_AnimationMaskLayer->setEndCallback([&] { ++ended; });
    driver.step(2);
    auto* text = g_AnimationMaskLayer->findAs<engine::ui::Text>("Text_loadtext");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "x");
    EXPECT_TRUE(g_AnimationMaskLayer->findInUI("Panel_loading")->isVisible());
    driver.saveScreenshot("AnimationMaskLayer_mode4");
    driver.step(2 * kFramesPerSecond - 10);
    EXPECT_TRUE(g_AnimationMaskLayer->isLocked());
    driver.step(12);
    EXPECT_FALSE(g_AnimationMaskLayer->isLocked());
    EXPECT_EQ(g_AnimationMaskLayer->getParent(), nullptr);
    EXPECT_EQ(ended, 1);
}

TEST_F(OverlaysTest, LikeBurstPlaysAtItsPlaceAndEndsAfterItsTwoSteps) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    g_AnimationMaskLayer->lockUI(kLockLikeBurst);
    Widget* like = g_AnimationMaskLayer->findInUI("Panel_zan");
    ASSERT_NE(like, nullptr);
    EXPECT_FLOAT_EQ(like->getPositionX(), visible.width / 2);
    EXPECT_FLOAT_EQ(like->getPositionY(), visible.height / 2);
    EXPECT_TRUE(g_AnimationMaskLayer->isLikeAnimating());
    EXPECT_GE(BaseScene::clickBusyFrames(), kBusyFramesOnLikeBurst - 1);
    driver.step(24);
    EXPECT_TRUE(g_AnimationMaskLayer->isLocked());
    driver.step(4);
    EXPECT_FALSE(g_AnimationMaskLayer->isLocked()) << "0.25 s + 0.17 s";
    EXPECT_FALSE(g_AnimationMaskLayer->isLikeAnimating());

    g_AnimationMaskLayer->lockUI(kLockLikeBurst, "", {100, 300});
    like = g_AnimationMaskLayer->findInUI("Panel_zan");
    const float restingX = like->getPositionX();
    driver.step(1);
    EXPECT_FLOAT_EQ(like->getPositionX(), restingX);
    EXPECT_FLOAT_EQ(like->getPositionY(), visible.height - 300);
    driver.step(40);
}

TEST_F(OverlaysTest, TapOnATapClosingLockRunsTheOkCallbackNotTheEndCallback) {
    int oks = 0, ends = 0;
    g_AnimationMaskLayer->lockUI(kLockTapCloses);
    g_AnimationMaskLayer->setEndCallback([&] { ++ends; });
    g_AnimationMaskLayer->setCallback([&] { ++oks; }, nullptr);
    settle();
    driver.tapAt({320, 568});
    driver.step(2);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(g_AnimationMaskLayer->getParent(), nullptr);
}

TEST_F(OverlaysTest, LoadingOverlayStaysClearForASecondUnlessShownAtOnce) {
    TransportShell* shell = HTTPManager::getInstance()->getShell();
    ASSERT_NE(shell, nullptr) << "the application installs the shell";
    shell->showLoadingOverlay(getMessage(1005));
    ASSERT_EQ(g_LoadingLayer->getParent(), g_BaseScene);
    for (int frame = 0; frame < kFramesPerSecond - 2; ++frame) {
        driver.step(1);
        ASSERT_EQ(g_LoadingLayer->getUIRoot()->getOpacity(), 0) << "frame " << frame;
    }
    EXPECT_TRUE(BaseScene::getClickBusy()) << "input is blocked all the same";
    driver.step(kFramesPerSecond);
    EXPECT_EQ(g_LoadingLayer->getUIRoot()->getOpacity(), 255);
    driver.saveScreenshot("LoadingLayer");
    shell->hideLoadingOverlay();
    EXPECT_EQ(g_LoadingLayer->getParent(), nullptr);

    g_LoadingLayer->showAtOnce = 1;
    shell->showLoadingOverlay("Downloading");
    driver.step(1);
    EXPECT_EQ(g_LoadingLayer->getUIRoot()->getOpacity(), 255);
    shell->hideLoadingOverlay();
    driver.step(kBusyFramesOnEnter + 2);
    EXPECT_FALSE(BaseScene::getClickBusy());
}

}  // namespace
