// The message box, the input lock, the loading overlay and the back key in the running game.
#include <gtest/gtest.h>

#include "data/SaveManager.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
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

// The longest wait for the base scene, in frames; stepUntil stops sooner once the scene runs.
constexpr int kFramesToBaseScene = 140;
constexpr int kFramesPerSecond = 60;
// Above the launch cover, under the message box.
constexpr int kBelowTheBoxOrder = 150;

// Starts the game anew for every test and hands over with the base scene running. No service is
// set up here: the tests drive the global box and overlays directly, and step frames to let time
// pass.
class OverlaysTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.startGame()) << driver.error();
        // The global screens get attached to the base scene, so it must be the running one before
        // a test shows a box. The further 20 steps let its entry go on a little.
        ASSERT_TRUE(
            driver.stepUntil([] { return engine::Director::getInstance()->getRunningScene() == g_BaseScene; },
                             kFramesToBaseScene));
        driver.step(20);
    }

    // Taps a widget of a screen through the real touch path.
    void tapWidget(Widget* widget) {
        ASSERT_NE(widget, nullptr);
        const engine::Size size = widget->getContentSize();
        // Takes the middle of the widget in its own coordinates and turns it into a place on the
        // screen: a widget of 120 by 120 is tapped 60 points in from its lower left corner.
        // Whatever lies on top there gets the tap, so a covered widget is not reached.
        driver.tapAt(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
        driver.step(2);
    }
    std::string boxContent() const {
        auto* text = g_MessageBoxLayer->findAs<engine::ui::Text>("Text_content");
        return text ? text->getString() : "";
    }
    // The box is one object used again for every message, so being open means having the base
    // scene as parent, not existing.
    bool boxShown() const { return g_MessageBoxLayer->getParent() == g_BaseScene; }
    // Lets the click-busy frames of an entry run out.
    void settle() { driver.step(kBusyFramesOnEnter + 2); }

    testing_support::GameDriver driver;
};

// The callback shows a box while the OK press of the first one is still being handled. Closing the
// box or clearing its callbacks after the call, instead of before it, would hit the second box, as
// both are the same object.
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
    // The notice has its single button, Button_ok, where the confirm box used Button_ok_2, so the
    // second message also brought its own mode.
    EXPECT_TRUE(g_MessageBoxLayer->findInUI("Button_ok")->isVisible());

    settle();
    // No callback was set for the second box, so firstOk would rise to 2 here if the first one had
    // been kept.
    tapWidget(g_MessageBoxLayer->findInUI("Button_ok"));
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(firstOk, 1) << "the first box's callback was cleared before it ran";
}

TEST_F(OverlaysTest, AReplacedBoxDropsItsOkCallbackAndKeepsItsCancelCallback) {
    int oks = 0, cancels = 0;
    ShowMessageBox("One", "Title", kBoxConfirm);
    g_MessageBoxLayer->setCallback([&] { ++oks; }, [&] { ++cancels; });
    // Shown with no setCallback after it, so pressing OK on this box would still raise oks if the
    // callback of the first box were alive.
    ShowMessageBox("Two", "Title", kBoxConfirm);
    settle();
    EXPECT_EQ(boxContent(), "Two");
    tapWidget(g_MessageBoxLayer->findInUI("Button_ok_2"));
    EXPECT_EQ(oks, 0);
    ShowMessageBox("Three", "Title", kBoxConfirm);
    g_MessageBoxLayer->setCallback(nullptr, [&] { ++cancels; });
    settle();
    tapWidget(g_MessageBoxLayer->findInUI("Button_cancel"));
    // One in all: the OK press on the second box ran no cancel callback, and the cancel press on
    // the third ran it once.
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(boxShown());
}

TEST_F(OverlaysTest, ATapOnTheVeilReachesNothingUnderTheBox) {
    // A button of the screen below, under the lower corner of the veil, away from the card.
    auto* below = engine::ui::Widget::create();
    below->setContentSize({120, 120});
    below->setTouchEnabled(true);
    int reachedBelow = 0;
    // The listener holds a reference to a local counter, so the widget is taken out of the scene
    // before the test ends.
    below->addClickEventListener([&reachedBelow](Widget*) { ++reachedBelow; });
    g_BaseScene->addChild(below, kBelowTheBoxOrder);
    for (int mode : {kBoxConfirm, kBoxVeil}) {
        SCOPED_TRACE(mode);
        ShowMessageBox("Delete this work?", "Title", mode);
        settle();
        driver.tapAt({60, 60});
        driver.step(2);
        EXPECT_TRUE(boxShown());
        EXPECT_EQ(reachedBelow, 0);
        // Removed directly and not by a button, because the kBoxVeil mode shows neither of the OK
        // buttons.
        g_MessageBoxLayer->removeFromParent();
        driver.step(2);
    }
    // The counter check for the loop above: the same point now reaches the button, so the zeros
    // came from the veil and not from a tap that missed.
    driver.tapAt({60, 60});
    driver.step(2);
    EXPECT_EQ(reachedBelow, 1) << "with the box gone the button takes the tap";
    below->removeFromParent();
}

TEST_F(OverlaysTest, ModesShowTheirOwnWidgets) {
    // One row per mode, with the widgets it must show. The same box goes through all of them
    // without being closed, so a widget left visible by the row before makes the next one fail.
    struct Case {
        int mode;
        std::string title;
        std::string content;
        bool okShown, confirmShown, frameShown, hasTitle;
    };
    const std::string failed = "The picture could not be saved.";
    // The notice stands here twice, with and without a title: an empty title hides the title but
    // leaves the button and the frame. The veil mode shows neither buttons, frame nor title.
    const Case cases[] = {
        {kBoxNotice, getMessage(18), failed, true, false, true, true},
        {kBoxNotice, "", failed, true, false, true, false},
        {kBoxConfirm, "Delete this work?", "It leaves your gallery for good.", false, true, true, true},
        {kBoxTapAnywhere, "Saved", "Your work is in the gallery.", true, false, true, true},
        {kBoxVeil, "", failed, false, false, false, false},
        {kBoxConfirmSecondLine, "Replace?", "This slot holds a work already.", false, true, true, true},
        {kBoxBonus, "Bonus", "You found the hidden bonus.", true, false, true, true},
        {kBoxAvatarNotice, "", "Use your account's picture and name here?", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ShowMessageBox(c.content, c.title, c.mode);
        driver.step(2);
        EXPECT_EQ(g_MessageBoxLayer->findInUI("Button_ok")->isVisible(), c.okShown);
        EXPECT_EQ(g_MessageBoxLayer->findInUI("Button_ok_2")->isVisible(), c.confirmShown);
        EXPECT_EQ(g_MessageBoxLayer->findInUI("Panel_normalmode")->isVisible(), c.frameShown);
        EXPECT_EQ(g_MessageBoxLayer->hasTitleShown(), c.hasTitle);
        // The background has the same opacity in all these modes, 204 of 255 or 80 percent; the
        // count picker further down has it fully clear.
        EXPECT_EQ(g_MessageBoxLayer->findInUI("Panel_main")->getOpacity(), 204);
        // The suffix keeps the pictures of the titled and the untitled notice apart, as both have
        // the same mode number.
        driver.saveScreenshot("MessageBoxLayer_mode" + std::to_string(c.mode) +
                              (c.title.empty() ? "_untitled" : ""));
    }
    ShowMessageBox("gone", "", kBoxNoticeOnly);
    // Checked without stepping a frame, so the box must be gone by the time ShowMessageBox
    // returns. The box of the last case in the table goes with it.
    EXPECT_FALSE(boxShown()) << "mode 13 removes itself at once";
}

TEST_F(OverlaysTest, BackKeyLeavesTheBoxAndTheOverlaysAlone) {
    ShowMessageBox("Stay", "Title", kBoxNotice);
    settle();
    driver.pressKey(engine::KeyCode::Back);
    // Several frames pass before the check, so that a box closing a little after the key would be
    // noticed too.
    driver.step(12);
    EXPECT_TRUE(boxShown());
}

TEST_F(OverlaysTest, SpinnerLockShowsItsTextAndEndsItselfWithItsCallback) {
    int ended = 0;
    // The text that a sent feedback shows.
    const std::string sent = getMessage(277);
    g_AnimationMaskLayer->lockUI(kLockSpinnerText, sent);
    g_AnimationMaskLayer->setEndCallback([&] { ++ended; });
    driver.step(2);
    auto* text = g_AnimationMaskLayer->findAs<engine::ui::Text>("Text_loadtext");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), sent);
    EXPECT_TRUE(g_AnimationMaskLayer->findInUI("Panel_loading")->isVisible());
    driver.saveScreenshot("AnimationMaskLayer_mode4");
    // Brackets the end of the lock. 2 + 110 = 112 frames after the start it must still hold, and
    // after 12 more, at 124, it must be gone; two seconds are 120 frames.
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
    // Allows one frame less than the full count, in case one has been used up already.
    EXPECT_GE(BaseScene::clickBusyFrames(), kBusyFramesOnLikeBurst - 1);
    // The two steps last 0.42 s together, about 25 frames. After 24 frames the lock must still
    // hold, after 28 it must have ended.
    driver.step(24);
    EXPECT_TRUE(g_AnimationMaskLayer->isLocked());
    driver.step(4);
    EXPECT_FALSE(g_AnimationMaskLayer->isLocked()) << "0.25 s + 0.17 s";
    EXPECT_FALSE(g_AnimationMaskLayer->isLikeAnimating());

    // The place is given with y counted down from the top, while widget positions count up from
    // the bottom. So 300 becomes the visible height less 300, which would be 836 on a view 1136
    // high.
    g_AnimationMaskLayer->lockUI(kLockLikeBurst, "", {100, 300});
    like = g_AnimationMaskLayer->findInUI("Panel_zan");
    // Read right after the start and compared one frame later, to show that the burst does not
    // drift sideways while it plays.
    const float restingX = like->getPositionX();
    driver.step(1);
    EXPECT_FLOAT_EQ(like->getPositionX(), restingX);
    EXPECT_FLOAT_EQ(like->getPositionY(), visible.height - 300);
    // Lets the second burst run out before the test ends; 40 frames are well over the 25 or so
    // that it needs.
    driver.step(40);
}

TEST_F(OverlaysTest, TapOnATapClosingLockRunsTheOkCallbackNotTheEndCallback) {
    int oks = 0, ends = 0;
    g_AnimationMaskLayer->lockUI(kLockTapCloses);
    g_AnimationMaskLayer->setEndCallback([&] { ++ends; });
    g_AnimationMaskLayer->setCallback([&] { ++oks; }, nullptr);
    // The lock holds clicks back on entry like other screens, so the closing tap has to wait for
    // that to pass.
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
    // Looks at every one of the first 58 frames, since a short flash of the overlay would be
    // missed by a single check at the end.
    for (int frame = 0; frame < kFramesPerSecond - 2; ++frame) {
        driver.step(1);
        ASSERT_EQ(g_LoadingLayer->getUIRoot()->getOpacity(), 0) << "frame " << frame;
    }
    EXPECT_TRUE(BaseScene::getClickBusy()) << "input is blocked all the same";
    // Brings the total to 118 frames, nearly two seconds, by which time the overlay must be fully
    // opaque.
    driver.step(kFramesPerSecond);
    EXPECT_EQ(g_LoadingLayer->getUIRoot()->getOpacity(), 255);
    driver.saveScreenshot("LoadingLayer");
    shell->hideLoadingOverlay();
    EXPECT_EQ(g_LoadingLayer->getParent(), nullptr);

    // Set before the overlay is shown, as it decides how that showing starts: one frame later the
    // overlay is opaque already.
    g_LoadingLayer->showAtOnce = 1;
    shell->showLoadingOverlay("Downloading");
    driver.step(1);
    EXPECT_EQ(g_LoadingLayer->getUIRoot()->getOpacity(), 255);
    shell->hideLoadingOverlay();
    // Hiding does not have to free the input in the same frame; the busy frames may run down
    // first.
    driver.step(kBusyFramesOnEnter + 2);
    EXPECT_FALSE(BaseScene::getClickBusy());
}

// --- the input, picking and keyboard modes -------------------------------------------------

// Whether a floating notice with `text` is up on the screen.
bool noticeShows(const BaseLayer& screen, const std::string& text) {
    // A notice is looked for as a text two levels below the root, inside one of its direct
    // children. A text lying directly on the root is not counted, and a screen without a root has
    // no notice.
    Widget* root = screen.getUIRoot();
    if (!root) return false;
    for (const auto& child : root->getChildren()) {
        for (const auto& inner : child->getChildren()) {
            auto* line = dynamic_cast<engine::ui::Text*>(inner.get());
            if (line && line->getString() == text) return true;
        }
    }
    return false;
}

// The visible rows of a picker list, in order.
std::vector<Widget*> shownRows(const std::string& listName) {
    // The two count pickers share one list and show 7 and 10 rows, so hidden rows are left out.
    // The pointers belong to the list; a missing list gives no rows.
    std::vector<Widget*> rows;
    auto* list = g_MessageBoxLayer->findAs<engine::ui::ListView>(listName);
    if (!list) return rows;
    for (const auto& item : list->getItems())
        if (item->isVisible()) rows.push_back(item.get());
    return rows;
}

// Finds a row by the tag on its button, which stands for the choice: a count such as 20, or the
// number of a message in the table. Null when no visible row has it.
Widget* rowButtonTagged(const std::string& listName, const std::string& buttonName, int tag) {
    for (Widget* row : shownRows(listName)) {
        Widget* button = g_MessageBoxLayer->findInUI(buttonName, row);
        if (button && button->getTag() == tag) return button;
    }
    return nullptr;
}

std::string rowText(Widget* row, const std::string& name) {
    auto* text = g_MessageBoxLayer->findAs<engine::ui::Text>(name, row);
    // A hidden text reads as empty, so an empty result means that the player sees nothing there,
    // whatever the widget still holds.
    return text && text->isVisible() ? text->getString() : "";
}

TEST_F(OverlaysTest, CountBoxListsItsCountsAtItsPlaceAndAPickedRowCloses) {
    int oks = 0;
    // This mode reads its arguments in its own way: the content is the count chosen so far, and
    // the title is the place of the panel as "x|y".
    ShowMessageBox("3", "128|208", kBoxPickCount);
    g_MessageBoxLayer->setCallback([&] { ++oks; }, nullptr);
    settle();
    EXPECT_EQ(g_MessageBoxLayer->selectedCount, 3) << "the count shown is the one chosen so far";
    Widget* panel = g_MessageBoxLayer->findInUI("Panel_selectcount");
    ASSERT_TRUE(panel->isVisible());
    // The place is that of the lower left corner, so "128|208" gives a left edge of 128 and a
    // bottom of 208.
    EXPECT_FLOAT_EQ(panel->getBoundingBox().getMinX(), 128);
    EXPECT_FLOAT_EQ(panel->getBoundingBox().getMinY(), 208);
    EXPECT_EQ(g_MessageBoxLayer->findInUI("Panel_main")->getOpacity(), 0);
    const auto rows = shownRows("ListView_selectcount");
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rowText(rows[0], "Text_mid"), getMessage(1619)) << "the other-count row has one text";
    EXPECT_EQ(rowText(rows[0], "Text_left"), "");
    EXPECT_EQ(rowText(rows[1], "Text_left"), "99");
    EXPECT_EQ(rowText(rows[1], "Text_right"), getMessage(1618));
    EXPECT_EQ(rowText(rows[6], "Text_left"), "1");
    driver.saveScreenshot("MessageBoxLayer_mode15");

    // One tap does everything: it stores the count, runs the OK callback and closes the box. There
    // is no separate OK press.
    tapWidget(rowButtonTagged("ListView_selectcount", "Button_seclet", 20));
    EXPECT_EQ(g_MessageBoxLayer->selectedCount, 20);
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(boxShown());

    // A place that is not two numbers puts the panel at its usual place.
    for (const std::string place : {"left", "1|2|3", ""}) {
        // Three broken places are tried: no number at all, one number too many, and nothing. No
        // frame has to pass, since the panel is placed while the box is shown.
        ShowMessageBox("1", place, kBoxPickCount);
        Widget* placed = g_MessageBoxLayer->findInUI("Panel_selectcount");
        EXPECT_FLOAT_EQ(placed->getBoundingBox().getMinX(), 160) << place;
        EXPECT_FLOAT_EQ(placed->getBoundingBox().getMinY(), 131) << place;
    }
    g_MessageBoxLayer->exitCallback();
}

TEST_F(OverlaysTest, ATypedCountOutsideOneTo999IsRefusedAndTheEndsAreTaken) {
    struct Case {
        std::string typed;
        bool accepted;
    };
    // Both ends of the range with the value just outside each: 0 and 1, 999 and 1000. An empty
    // entry is refused as well.
    const Case cases[] = {{"0", false}, {"1000", false}, {"", false}, {"1", true}, {"999", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        int oks = 0;
        // Starts from 5, which is none of the typed values, so a refused entry can be seen to
        // leave the count alone.
        g_MessageBoxLayer->selectedCount = 5;
        ShowMessageBox("5", "160|131", kBoxPickCount);
        g_MessageBoxLayer->setCallback([&] { ++oks; }, nullptr);
        settle();
        // Here 999 is the tag of the other-count row and not a count being picked: the tap opens
        // the keyboard, and the chosen number is the one typed after it.
        tapWidget(rowButtonTagged("ListView_selectcount", "Button_seclet", 999));
        EXPECT_FALSE(g_MessageBoxLayer->findInUI("Panel_selectcount")->isVisible());
        auto* typed = g_MessageBoxLayer->findAs<engine::ui::EditBox>("EditBox_select_count_input");
        ASSERT_TRUE(typed->isAttached()) << "the other-count row opens the keyboard on the count";
        driver.type(c.typed);
        if (c.typed == "0") driver.saveScreenshot("MessageBoxLayer_mode15_typed");
        driver.pressKey(engine::KeyCode::Enter);
        if (c.accepted) {
            EXPECT_EQ(oks, 1);
            EXPECT_EQ(g_MessageBoxLayer->selectedCount, std::stoi(c.typed));
            driver.step(kFramesPerSecond / 2);
            EXPECT_FALSE(boxShown()) << "the box goes a moment after the count";
        } else {
            EXPECT_EQ(oks, 0);
            EXPECT_EQ(g_MessageBoxLayer->selectedCount, 5);
            EXPECT_TRUE(noticeShows(*g_MessageBoxLayer, getMessage(1621)));
            // As long a wait as in the accepted case, so a box that closed late would be caught
            // here.
            driver.step(kFramesPerSecond / 2);
            EXPECT_TRUE(boxShown()) << "without a gift screen the box stays for another try";
            // Closes the box that a refusal left open, so the next case starts from a fresh one.
            g_MessageBoxLayer->exitCallback();
        }
    }
}

TEST_F(OverlaysTest, SmallCountBoxShowsBareNumbersAndMessageBoxHandsBackTheMessage) {
    ShowMessageBox("2", "", kBoxPickSmallCount);
    settle();
    const auto rows = shownRows("ListView_selectcount");
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rowText(rows[0], "Text_mid"), "10");
    EXPECT_EQ(rowText(rows[9], "Text_mid"), "1");
    EXPECT_EQ(rowText(rows[4], "Text_right"), "");
    // This picker has no row for typing another count, so its ten numbers are the whole choice.
    EXPECT_EQ(rowButtonTagged("ListView_selectcount", "Button_seclet", 999), nullptr);
    driver.saveScreenshot("MessageBoxLayer_mode16");
    tapWidget(rowButtonTagged("ListView_selectcount", "Button_seclet", 7));
    EXPECT_EQ(g_MessageBoxLayer->selectedCount, 7);
    EXPECT_FALSE(boxShown());

    int oks = 0;
    ShowMessageBox("", "", kBoxPickMessage);
    g_MessageBoxLayer->setCallback([&] { ++oks; }, nullptr);
    settle();
    const auto messages = shownRows("ListView_select_message");
    ASSERT_EQ(messages.size(), 6u);
    EXPECT_EQ(rowText(messages[0], "Text_left"), getMessage(1637));
    driver.saveScreenshot("MessageBoxLayer_mode17");
    // The tag is the number of the message in the table, and getInput hands back the text of it,
    // not the number.
    tapWidget(rowButtonTagged("ListView_select_message", "Button_select_message", 1634));
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(g_MessageBoxLayer->getInput(), getMessage(1634));
    EXPECT_FALSE(boxShown());

    // The clear background cancels a picker.
    int cancels = 0;
    ShowMessageBox("", "", kBoxPickMessage);
    g_MessageBoxLayer->setCallback(nullptr, [&] { ++cancels; });
    settle();
    driver.tapAt({40, 40});
    driver.step(2);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(boxShown());
}

TEST_F(OverlaysTest, CommentBarSendsOnReturnAndStaysOpenUntilTheCallbackCloses) {
    int sends = 0;
    std::string sent;
    ShowMessageBox("", "", kBoxCommentBar, false, "Say something nice");
    // The bar has callbacks of its own kind: the first runs on sending, the second on cancelling.
    // Sending leaves the bar open, so a callback that wants it closed must do that itself, as in
    // the floating bar's test.
    g_MessageBoxLayer->setSendCallback(
        [&] {
            ++sends;
            sent = g_MessageBoxLayer->getTextField("single_input");
        },
        nullptr);
    settle();
    auto* bar = g_MessageBoxLayer->findAs<engine::ui::EditBox>("EditBox_single_input");
    EXPECT_TRUE(g_MessageBoxLayer->findInUI("Panel_single_input")->isVisible());
    ASSERT_TRUE(bar->isAttached()) << "the bar opens with the keyboard";
    EXPECT_EQ(bar->getPlaceHolder(), "Say something nice");
    driver.saveScreenshot("MessageBoxLayer_mode10");
    driver.type("Lovely greens");
    driver.pressKey(engine::KeyCode::Enter);
    // The callback must not run within the key press itself; it comes within the next 30 frames.
    EXPECT_EQ(sends, 0) << "the send waits a moment after the return key";
    driver.step(kFramesPerSecond / 2);
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(sent, "Lovely greens");
    EXPECT_TRUE(boxShown());

    // Tapping beside the bar cancels it.
    int cancels = 0;
    // Replaces both callbacks, so the tap that follows is counted by the new cancel and nothing is
    // sent.
    g_MessageBoxLayer->setSendCallback(nullptr, [&] { ++cancels; });
    settle();
    driver.tapAt({320, 400});
    driver.step(2);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(boxShown());
}

TEST_F(OverlaysTest, FloatingCommentBarRisesWithTheKeyboardAndItsTypingLocksTheScreen) {
    int sends = 0;
    // The true asks for the floating bar; the test before passes false and gets the fixed one. The
    // two are separate panels with their own edit boxes, and this one must leave the fixed panel
    // hidden.
    ShowMessageBox("", "", kBoxCommentBar, true, "Reply");
    g_MessageBoxLayer->setSendCallback(
        [&] {
            ++sends;
            g_MessageBoxLayer->exitCallback();
        },
        nullptr);
    settle();
    Widget* floating = g_MessageBoxLayer->findInUI("Panel_single_input_mid");
    EXPECT_FALSE(floating->isVisible()) << "hidden until the keyboard reports its height";
    EXPECT_FALSE(g_MessageBoxLayer->findInUI("Panel_single_input")->isVisible());
    // A height of 8 is too small to count as an open keyboard, so the bar stays hidden. With 420
    // it appears with its lower edge at 420, right on top of the keys.
    engine::ui::EditBox::reportKeyboardHeight(8);
    EXPECT_FALSE(floating->isVisible());
    engine::ui::EditBox::reportKeyboardHeight(420);
    EXPECT_TRUE(floating->isVisible());
    EXPECT_FLOAT_EQ(floating->getBoundingBox().getMinY(), 420);
    EXPECT_EQ(g_MessageBoxLayer->getKeyboardHeight(), 420);

    // The keyboard closes and opens again: now the screen is locked while typing, and a tap beside
    // the bar only closes the keyboard.
    auto* bar = g_MessageBoxLayer->findAs<engine::ui::EditBox>("EditBox_single_input_mid");
    // Closes the keyboard without leaving the box, so that the next tap on the bar is a second
    // opening.
    bar->detachWithIME();
    tapWidget(bar);
    ASSERT_TRUE(bar->isAttached());
    EXPECT_TRUE(g_AnimationMaskLayer->isLocked());
    // The typing lock has just come up and needs its own busy frames to pass before the tap beside
    // the bar counts.
    settle();
    driver.tapAt({320, 1000});
    driver.step(2);
    EXPECT_FALSE(bar->isAttached());
    EXPECT_FALSE(g_AnimationMaskLayer->isLocked());
    EXPECT_TRUE(boxShown());

    tapWidget(bar);
    driver.type("Thanks!");
    driver.pressKey(engine::KeyCode::Enter);
    driver.step(kFramesPerSecond / 2);
    EXPECT_EQ(sends, 1);
    EXPECT_FALSE(boxShown()) << "this send callback closes the bar itself";
    // The height is reported to the edit box class and not to one field, so it is put back to 0 at
    // the end.
    engine::ui::EditBox::reportKeyboardHeight(0);
}

TEST_F(OverlaysTest, ShortInputsKeepTheirOwnLimitsAndReportWhatCannotBeTyped) {
    struct Case {
        int mode;
        std::size_t limit;
    };
    // All three modes use the same input field, so each showing has to set the limit again. The
    // longest goes first: a limit that was not reset would still read 20 in the next case.
    for (const Case c : {Case{kBoxLongInput, 20}, Case{kBoxSingleInput, 8}, Case{kBoxInput, 8}}) {
        SCOPED_TRACE(c.mode);
        ShowMessageBox("", "Name", c.mode);
        auto* field = g_MessageBoxLayer->findAs<engine::ui::EditBox>("EditBox_input");
        EXPECT_EQ(field->getMaxLength(), static_cast<int>(c.limit));
        EXPECT_TRUE(g_MessageBoxLayer->findInUI("Panel_input")->isVisible());
        settle();
        driver.saveScreenshot("MessageBoxLayer_mode" + std::to_string(c.mode));
    }
    g_MessageBoxLayer->exitCallback();

    // Typing past the multi-line limit keeps what fits and says why the rest was dropped.
    ShowMessageBox("", getMessage(306), kBoxMultilineInput, false, "Tell us");
    settle();
    auto* lines = g_MessageBoxLayer->findAs<engine::ui::EditBox>("EditBox_multiinput");
    tapWidget(lines);
    // Of 80 letters the first 72 stay and the last 8 are dropped; the text is cut and not refused
    // as a whole.
    driver.type(std::string(80, 'a'));
    EXPECT_EQ(lines->getText(), std::string(72, 'a'));
    EXPECT_TRUE(noticeShows(*g_MessageBoxLayer, getMessage(278)));
    g_MessageBoxLayer->exitCallback();
    driver.step(2);
    EXPECT_FALSE(g_AnimationMaskLayer->isLocked()) << "leaving the box ends its typing lock";
}

TEST_F(OverlaysTest, MultilineBoxTakesItsTextPlacesItsInputAndMakesRoomForTheKeyboard) {
    int oks = 0;
    ShowMessageBox("Start", getMessage(306), kBoxMultilineInput, false, "What could be better?");
    g_MessageBoxLayer->setCallback([&] { ++oks; }, nullptr);
    settle();
    Widget* frame = g_MessageBoxLayer->findInUI("Panel_multimode");
    Widget* field = g_MessageBoxLayer->findInUI("Panel_multiinput");
    ASSERT_TRUE(frame->isVisible());
    EXPECT_FALSE(g_MessageBoxLayer->findInUI("Panel_normalmode")->isVisible());
    EXPECT_FLOAT_EQ(field->getBoundingBox().getMinY(), 155) << "below the reply-to line";
    EXPECT_EQ(g_MessageBoxLayer->getTextField("multiinput"), "Start");
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("ok_mid"), getMessage(306));
    EXPECT_FALSE(g_MessageBoxLayer->findInUI("Button_weibo")->isVisible());
    driver.saveScreenshot("MessageBoxLayer_mode7");

    auto* lines = g_MessageBoxLayer->findAs<engine::ui::EditBox>("EditBox_multiinput");
    tapWidget(lines);
    ASSERT_TRUE(lines->isAttached());
    // Measured before a height is reported, as the base for both checks below and for the return
    // to its place at the end.
    const float restingBottom = frame->getBoundingBox().getMinY();
    // Keys that rise no more than 10 points over the frame's lower edge leave it where it is.
    engine::ui::EditBox::reportKeyboardHeight(restingBottom + 10);
    // With the keys at the resting edge plus 10 the frame stays. With plus 200 it moves to plus
    // 210, which keeps 10 points free above the keys.
    EXPECT_FLOAT_EQ(frame->getBoundingBox().getMinY(), restingBottom);
    engine::ui::EditBox::reportKeyboardHeight(restingBottom + 200);
    EXPECT_FLOAT_EQ(frame->getBoundingBox().getMinY(), restingBottom + 210) << "10 points above the keys";
    driver.type(" and more");
    engine::ui::EditBox::reportKeyboardHeight(0);
    // The first tap closes the keyboard, the second reaches the button.
    settle();
    tapWidget(g_MessageBoxLayer->findInUI("Button_ok_mid"));
    settle();
    EXPECT_FALSE(lines->isAttached());
    // The first tap was used up by closing the keyboard, so OK has not run although the button was
    // under the finger.
    EXPECT_EQ(oks, 0);
    tapWidget(g_MessageBoxLayer->findInUI("Button_ok_mid"));
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(g_MessageBoxLayer->getInput(), "Start and more");

    // Without a reply-to line the input sits higher; the frame is back at its place.
    ShowMessageBox("", "Note", kBoxMultiline, false, "");
    // The input lies 10 points higher than the 155 of the reply-to mode, so the layout is set
    // again on each showing and not kept from the last box.
    EXPECT_FLOAT_EQ(g_MessageBoxLayer->findInUI("Panel_multiinput")->getBoundingBox().getMinY(), 165);
    EXPECT_FLOAT_EQ(g_MessageBoxLayer->findInUI("Panel_multimode")->getBoundingBox().getMinY(),
                    restingBottom);
    settle();
    driver.saveScreenshot("MessageBoxLayer_mode6");
    g_MessageBoxLayer->exitCallback();
}

TEST_F(OverlaysTest, ShareTargetsOfTheDescribingBoxToggleAndAreKept) {
    // Stored before the box is shown, because the box takes its first choice from there.
    SaveManager::getInstance()->setDefaultShateType(2);
    ShowMessageBox("", "", kBoxMultilineShare, false, "");
    settle();
    // The chosen state is read from the picture on the button: a name ending in _gray means not
    // chosen. A missing button gives an empty path, which matches none of the checks.
    auto image = [](const std::string& name) {
        auto* button = g_MessageBoxLayer->findAs<engine::ui::Button>(name);
        return button ? button->getNormalImagePath() : std::string();
    };
    EXPECT_EQ(image("Button_weixin"), "res/UI/weixing.png") << "the stored target shows chosen";
    EXPECT_EQ(image("Button_weibo"), "res/UI/xinlang_gray.png");
    EXPECT_TRUE(g_MessageBoxLayer->findInUI("Button_reset")->isVisible());
    driver.saveScreenshot("MessageBoxLayer_mode8");
    // At most one target is chosen at a time. Pressing this button changes the stored type from 2
    // to 1 and turns the other one gray; pressing it again stores 0.
    tapWidget(g_MessageBoxLayer->findInUI("Button_weibo"));
    // Already stored after the press, without an OK: the choice does not depend on how the box is
    // left.
    EXPECT_EQ(SaveManager::getInstance()->getDefaultShateType(), 1);
    EXPECT_EQ(image("Button_weibo"), "res/UI/xinlang.png");
    EXPECT_EQ(image("Button_weixin"), "res/UI/weixing_gray.png");
    settle();
    tapWidget(g_MessageBoxLayer->findInUI("Button_weibo"));
    EXPECT_EQ(SaveManager::getInstance()->getDefaultShateType(), 0) << "a second press chooses none";
    EXPECT_EQ(image("Button_weibo"), "res/UI/xinlang_gray.png");

    // Set directly and not typed, so no keyboard is open and the next tap reaches the reset button
    // instead of just closing the keys.
    g_MessageBoxLayer->findAs<engine::ui::EditBox>("EditBox_multiinput")->setText("draft");
    settle();
    tapWidget(g_MessageBoxLayer->findInUI("Button_reset"));
    EXPECT_EQ(g_MessageBoxLayer->getTextField("multiinput"), "");
    g_MessageBoxLayer->exitCallback();

    // The same box without the share targets: its own button text, the reset kept.
    ShowMessageBox("Blue sky over the sea", "", kBoxMultilineReset, false, "");
    settle();
    EXPECT_TRUE(g_MessageBoxLayer->findInUI("Button_reset")->isVisible());
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("ok_mid"), getMessage(650));
    EXPECT_EQ(g_MessageBoxLayer->getTextField("multiinput"), "Blue sky over the sea");
    driver.saveScreenshot("MessageBoxLayer_mode9");
    g_MessageBoxLayer->exitCallback();
}

}  // namespace
