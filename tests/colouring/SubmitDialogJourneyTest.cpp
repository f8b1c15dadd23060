// Publishing by touches against the local service: colour, open the pause menu, publish, pick a
// frame, write the description, and find the work in the service's list of the picture's works.
#include <gtest/gtest.h>

#include "colouring/CanvasShaders.h"
#include "colouring/ColouringJourney.h"
#include "colouring/WorkSubmission.h"
#include "colouring/screens/PauseLayer.h"
#include "colouring/screens/SubmmitWorkLayer.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "screens/feed/FindLayer.h"
#include "support/GameDriver.h"
#include "support/PhoneCalls.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

namespace {

using colouringjourney::kPicture;
using testing_support::GameDriver;
using testing_support::PhoneCall;
using testing_support::recordPhoneCalls;

// The first is a fixed wait for screens to come to rest; the second is the most frames a test
// waits for an answer, and the wait ends as soon as its condition holds.
constexpr int kSettleFrames = 40;
constexpr int kAnswerFrames = 600;

class SubmitDialogJourney : public ::testing::Test {
  protected:
    void open() {
        // The shaders are shared by all tests while each test has its own driver, so they are told
        // to forget the previous graphics context before anything is drawn.
        CanvasShaders::shared().onContextLost();
        if (!colouringjourney::copyPicture(driver)) GTEST_FAIL() << "no packed picture " << kPicture;
        ASSERT_TRUE(g_DrawLayer->openPicture(kPicture));
        driver.step(kSettleFrames);
        // Three regions are coloured by touch, so there is a work to publish and a history whose
        // length can be compared later.
        colouringjourney::colourByTaps(driver, 3);
    }

    // The centre of a frame row's button, by its place in the strip.
    engine::Vec2 frameRow(std::size_t position) {
        auto* list = g_SubmmitWorkLayer->findAs<engine::ui::ListView>("ListView_framelist");
        EXPECT_NE(list, nullptr);
        // Counts only visible rows named Panel_frame, so other items and hidden rows do not shift
        // the places. For position 1 the first frame row raises the count and is passed over, and
        // the second is taken.
        std::size_t seen = 0;
        for (const auto& row : list->getItems()) {
            if (row->getName() != "Panel_frame" || !row->isVisible()) continue;
            if (seen++ != position) continue;
            Widget* button = g_SubmmitWorkLayer->findInUI("Button_frame", row.get());
            const engine::Size size = button->getContentSize();
            // The middle is worked out in the button's own coordinates and then converted, so the
            // result holds wherever the list has put the row.
            return button->convertToWorldSpace({size.width / 2, size.height / 2});
        }
        // The failure is recorded without stopping the test, which goes on with the screen's
        // corner as the place to tap.
        ADD_FAILURE() << "no frame row " << position;
        return {0, 0};
    }

    // Declared before the driver, so the service is still there while the driver is being
    // destroyed.
    testing_support::LocalService service;
    // At the run's screen size, so that the tall screen can be looked at too.
    GameDriver driver;
};

TEST_F(SubmitDialogJourney, APublishedWorkReachesTheServiceWithItsDescription) {
    PINTAVO_REQUIRE_SERVICE(service);
    ASSERT_TRUE(driver.startGame(service)) << driver.error();
    ASSERT_TRUE(driver.signIn()) << driver.error();
    open();
    // The share buttons work as switches on this saved value, so it is set to none to make the
    // first tap on one mean on.
    SaveManager::getInstance()->setDefaultShateType(kShareNone);

    ASSERT_TRUE(driver.tap("Button_pause"));
    driver.step(20);
    ASSERT_TRUE(driver.tap("Button_submit"));
    ASSERT_TRUE(driver.stepUntil([] { return g_SubmmitWorkLayer->getParent() != nullptr; }, kSettleFrames));
    driver.step(kSettleFrames);
    EXPECT_EQ(g_SubmmitWorkLayer->uiMode(), SubmitStep::SelectFrame);
    driver.saveScreenshot("SubmmitWorkLayer_frames");

    // The first frame by index is chosen until another is tapped.
    const std::vector<FrameInfo> frames =
        AssetManager::sortWorkFramebyIndex(AssetManager::getInstance()->workFrames());
    // The test taps the second frame, so one would not be enough. The list is sorted by index,
    // which is how the strip is expected to be ordered, so place 1 in the strip must match
    // frames[1].
    ASSERT_GE(frames.size(), 2u) << "the login data lists the service's frames";
    EXPECT_EQ(g_SubmmitWorkLayer->getUpLoadWorkFrameType(), frames[0].id);
    driver.tapAt(frameRow(1));
    driver.step(2);
    EXPECT_EQ(g_SubmmitWorkLayer->getUpLoadWorkFrameType(), frames[1].id);
    // The check mark, kept out of the layout, moves onto whichever frame button it is given.
    Widget* mark = g_SubmmitWorkLayer->selectedMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getParent(), nullptr);
    Widget* firstButton = g_SubmmitWorkLayer->findInUI("Button_frame");
    // Called directly instead of by a tap, so this shows only where the mark goes, not a change of
    // the chosen frame.
    g_SubmmitWorkLayer->setButtonFrameSelected(firstButton);
    EXPECT_EQ(mark->getParent(), firstButton);
    EXPECT_EQ(mark->getPosition(), (engine::Vec2{88, 10}));
    EXPECT_TRUE(mark->isVisible());

    ASSERT_TRUE(driver.tap("Button_next"));
    driver.step(kSettleFrames);
    EXPECT_EQ(g_SubmmitWorkLayer->uiMode(), SubmitStep::Describe);
    // A share target lights up on the first tap and goes off on the second.
    ASSERT_TRUE(driver.tap("Button_weibo"));
    driver.step(2);
    EXPECT_EQ(SaveManager::getInstance()->getDefaultShateType(), kShareMicroblog);
    ASSERT_TRUE(driver.tap("Button_weibo"));
    driver.step(2);
    EXPECT_EQ(SaveManager::getInstance()->getDefaultShateType(), kShareNone);
    // The third tap leaves the microblog switched on, which is what makes a share run once the
    // work is published.
    ASSERT_TRUE(driver.tap("Button_weibo"));
    driver.step(2);

    ASSERT_TRUE(driver.tap("EditBox_multiinput"));
    driver.step(2);
    driver.type("Evening petals");
    driver.step(2);
    driver.saveScreenshot("SubmmitWorkLayer_describe");

    // While the text is written, a tap anywhere else only lets the keyboard go.
    ASSERT_TRUE(g_AnimationMaskLayer->isLocked());
    EXPECT_EQ(g_AnimationMaskLayer->getLockMode(), kLockUntilTap);
    // Noted before the tap that dismisses the keyboard; an unchanged length afterwards shows that
    // the tap did not reach the canvas and paint.
    const std::size_t steps = DrawManager::getInstance().engine().history().size();
    driver.step(kSettleFrames);
    driver.tapAt({320, 40});
    driver.step(2);
    EXPECT_FALSE(g_AnimationMaskLayer->isLocked());
    EXPECT_EQ(engine::ui::EditBox::getFocused(), nullptr);
    EXPECT_NE(g_SubmmitWorkLayer->getParent(), nullptr);
    EXPECT_EQ(DrawManager::getInstance().engine().history().size(), steps);
    const std::string written = g_SubmmitWorkLayer->getTextField("multiinput");
    // Searched for rather than compared whole, because the field may hold more than what was
    // typed. The full text is kept and later has to equal the description in the service's list.
    EXPECT_NE(written.find("Evening petals"), std::string::npos);
    std::vector<PhoneCall> calls;
    // The recorder takes the place of the phone before the work is sent, so the share that follows
    // the closing of the screens lands in the local list instead of going out.
    recordPhoneCalls(calls);
    ASSERT_TRUE(driver.tap("Button_submmit"));
    driver.step(2);
    // The first work of a picture earns gold, which a box tells before anything else moves.
    ASSERT_TRUE(driver.stepUntil(
        [&] { return g_MessageBoxLayer->getParent() != nullptr && driver.isShown("Text_subbonustext1"); },
        kAnswerFrames))
        << DataManager::getInstance()->lastErrorText;
    // The moment of sending is saved; it is the value that the next test sets by hand to be
    // refused.
    EXPECT_EQ(SaveManager::getInstance()->setting.lastUploadWorkTime, g_PauseLayer->commitTime());
    const UploadWorkResult& answer = DataManager::getInstance()->uploadResult;
    EXPECT_EQ(answer.award_type, 1);
    EXPECT_EQ(driver.textOf("Text_subbonustext1"), WorkSubmission::rewardText(answer, ""))
        << "the gold of the answer is told";
    // The amount is looked for separately, since the comparison above would also pass if
    // rewardText itself left the number out.
    EXPECT_NE(driver.textOf("Text_subbonustext1")->find(std::to_string(answer.award_quantity)),
              std::string::npos);
    driver.step(kSettleFrames);
    driver.saveScreenshot("MessageBoxLayer_reward");
    EXPECT_NE(g_SubmmitWorkLayer->getParent(), nullptr) << "the dialog waits under the box";
    // Nothing closes until the reward box is confirmed; this tap sets off the rest of the
    // sequence.
    ASSERT_TRUE(driver.tap("Button_ok"));

    // The feed's followed tab reloads, then the screens of the submission close and the share runs.
    ASSERT_TRUE(driver.stepUntil([] { return g_SubmmitWorkLayer->getParent() == nullptr; }, kAnswerFrames));
    EXPECT_EQ(g_FindLayer->currentSort(), FeedSort::Followed);
    // The mark that the feed was opened after a submission must be used up by now, so that a later
    // visit is an ordinary one.
    EXPECT_FALSE(g_FindLayer->isFromCommit());
    EXPECT_EQ(g_DrawLayer->getParent(), nullptr);
    EXPECT_EQ(g_PauseLayer->getParent(), nullptr)
        << "a published work closes the screens above the main screen";
    EXPECT_NE(g_MainLayer->getParent(), nullptr);
    EXPECT_EQ(g_SubmmitWorkLayer->description, written);
    ASSERT_TRUE(driver.stepUntil([&] { return !calls.empty(); }, kAnswerFrames)) << "the chosen share runs";
    // The recorder writes to this test's own list, so it is detached before that list goes out of
    // scope.
    engine::java::setPhoneBridge(nullptr);
    EXPECT_EQ(calls[0].method, "sendWBShareLink");
    const std::string shared = std::get<std::string>(calls[0].arguments[0]);
    const std::string& answered = DataManager::getInstance()->uploadedPreviewUrl;
    EXPECT_NE(answered.find("shares/"), std::string::npos) << answered;
    // Only the end has to match, because the service answers with a path that may be given a
    // prefix before it is shared.
    EXPECT_TRUE(shared.ends_with(answered)) << "the microblog gets the address the service gave the preview";
    EXPECT_EQ(g_FindLayer->takePendingShareType(), kShareNone) << "the share runs once";
    driver.saveScreenshot("FindLayer_afterSubmission");

    DataManager* hub = DataManager::getInstance();
    // Emptied first, so that the ids examined below can only come from this answer.
    hub->openWorkIds.clear();
    bool done = false;
    ProtocolManager::getInstance()->SendGetOpenWorkList(2, 0, kPicture, 0, "", "", "");
    // Success and failure both end the wait, so a refused request does not use up all the frames;
    // it shows as a work that was not found.
    HTTPManager::getInstance()->setHttpCallback([&] { done = true; }, [&] { done = true; }, false);
    ASSERT_TRUE(driver.stepUntil([&] { return done; }, kAnswerFrames));
    bool found = false;
    // One match is enough, and the work is recognised by its description because its new id is not
    // known here.
    for (int id : hub->openWorkIds) found = found || hub->workMap[id].mdesc == written;
    EXPECT_TRUE(found) << "the service lists the published work";
}

TEST_F(SubmitDialogJourney, ASecondPublishingWithinAMinuteIsRefused) {
    ASSERT_TRUE(driver.startGame()) << driver.error();
    // Both screens are globals that are still null early in the start, so they have to exist
    // before open() uses them.
    ASSERT_TRUE(driver.stepUntil([] { return g_DrawLayer && g_PauseLayer; }, 200));
    driver.step(kSettleFrames * 4);
    open();
    // Pretends that a work was sent 30 seconds ago, inside the one-minute limit, so no real first
    // publishing and no service are needed.
    SaveManager::getInstance()->setting.lastUploadWorkTime = get_time_int() - 30;
    g_PauseLayer->openFromPauseButton();
    driver.step(20);
    ASSERT_TRUE(driver.tap("Button_submit"));
    driver.step(10);
    // The refusal comes before the dialog: the submit button brings up the message box and the
    // dialog is never attached.
    EXPECT_EQ(g_SubmmitWorkLayer->getParent(), nullptr);
    EXPECT_NE(g_MessageBoxLayer->getParent(), nullptr);
    EXPECT_EQ(driver.textOf("Text_content"), getMessage(WorkSubmission::kTooSoonMessage));
}

TEST_F(SubmitDialogJourney, AWeChatShareWithoutWeChatOnlyTellsAndQQSharesNothing) {
    ASSERT_TRUE(driver.startGame()) << driver.error();
    ASSERT_TRUE(driver.stepUntil([] { return g_DrawLayer && g_PauseLayer; }, 200));
    driver.step(kSettleFrames * 4);
    open();
    std::vector<PhoneCall> calls;
    // The second argument makes the recorded phone one without WeChat, which is the case the
    // message is for.
    recordPhoneCalls(calls, false);
    // A known old address is planted, so that an upload, which would put a new one there, could be
    // noticed at the end.
    DataManager::getInstance()->uploadedPreviewUrl = "shares/old.jpg";

    g_PauseLayer->shareByMode(kShareTimeline, "", "");
    driver.step(10);
    EXPECT_NE(g_MessageBoxLayer->getParent(), nullptr);
    EXPECT_EQ(driver.textOf("Text_content"), getMessage(WorkSubmission::kNoWeChatMessage));
    // Taken away by hand, so that a box found after the next two calls could only have come from
    // them.
    g_MessageBoxLayer->removeFromParent();

    g_PauseLayer->shareByMode(kShareQQ, "", "");
    // Zero stands for no share target; like QQ it must bring up no box and make no phone call,
    // even after the frames that follow.
    g_PauseLayer->shareByMode(0, "", "");
    driver.step(kSettleFrames);
    EXPECT_EQ(g_MessageBoxLayer->getParent(), nullptr);
    EXPECT_EQ(DataManager::getInstance()->uploadedPreviewUrl, "shares/old.jpg") << "nothing was uploaded";
    EXPECT_TRUE(calls.empty());
    engine::java::setPhoneBridge(nullptr);
}

}  // namespace
