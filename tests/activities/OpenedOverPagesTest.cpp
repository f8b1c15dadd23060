// Screens opened from pages that stand above the main screen come over those pages, and so do the
// screens they open in turn: an activity reached through a notice of a message centre over a user's
// home page, and one reached through a work card's event tag on the samples page.
#include <gtest/gtest.h>

#include "activities/ActivityJourney.h"
#include "colouring/screens/DrawLayer.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/ListView.h"
#include "screens/activities/JudgetActivityPicLayer.h"
#include "screens/activities/SelectJoinActivityPicLayer.h"
#include "screens/feed/FindLayer.h"
#include "screens/messages/CommonWorkMessLayer.h"
#include "screens/messages/SystemNotices.h"
#include "screens/user/MySubmmitLayer.h"
#include "screens/works/SampleAndCoverLayer.h"
#include "support/ScreenSteps.h"
#include "ui/MainLayer.h"
#include "ui/WorkCard.h"
#include "user/UserJourney.h"

namespace {

using namespace activity_journey;
using user_journey::drawnAbove;
using user_journey::tapOn;
using user_journey::topmost;

constexpr int kInjectedNotice = 990001;

// The message screen on top, when it shows the view mode; null otherwise.
CommonWorkMessLayer* openMessages(WorkDetailMessMode mode) {
    CommonWorkMessLayer* top = topmost<CommonWorkMessLayer>();
    return top && top->viewMode == mode ? top : nullptr;
}

class OpenedOverPagesTest : public ActivityJourney {
  protected:
    // Waits until `screen` is in the scene and has settled, then tells whether it is drawn over
    // `opener` and is shown.
    testing::AssertionResult opensOver(BaseLayer* screen, const BaseLayer* opener) {
        if (!driver.stepUntil([&] { return screen->getParent() != nullptr && !BaseScene::getClickBusy(); },
                              kAnswerFrames))
            return testing::AssertionFailure() << screen->getLayerName() << " did not open";
        driver.step(kSettleFrames);
        if (!drawnAbove(screen, opener))
            return testing::AssertionFailure()
                   << screen->getLayerName() << " at " << screen->getLocalZOrder() << " lies under "
                   << opener->getLayerName() << " at " << opener->getLocalZOrder();
        if (!screen->isVisible())
            return testing::AssertionFailure() << screen->getLayerName() << " is hidden";
        return testing::AssertionSuccess();
    }
};

TEST_F(OpenedOverPagesTest,
       AnActivityFromANoticeOfAMessageCentreOverAUsersPageComesOverItAndSoDoesWhatItOpens) {
    PINTAVO_REQUIRE_SERVICE(service);
    DataManager* hub = DataManager::getInstance();
    if (g_ActivityDetailLayer->getParent()) g_ActivityDetailLayer->removeFromParent();
    // The own home page, opened from elsewhere, stands above the main screen.
    engine::RefPtr<MySubmmitLayer> page(openUserPage(hub->userid));
    ASSERT_TRUE(page);
    ASSERT_TRUE(driver.stepUntil(
        [&] { return page->getUIRoot() && page->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    ASSERT_TRUE(testing_support::idle(driver));
    ASSERT_TRUE(tapOn(driver, *page, "Button_message"));
    ASSERT_TRUE(driver.stepUntil([] { return openMessages(MessageHub) != nullptr; }, kAnswerFrames));
    CommonWorkMessLayer* centre = openMessages(MessageHub);
    ASSERT_TRUE(opensOver(centre, page.get()));

    // A notice of an activity's result waits in the store.
    SaveManager* settings = SaveManager::getInstance();
    SystemNotifyData notice;
    notice.notifyid = kInjectedNotice;
    notice.notify_type = systemnotices::Competition;
    notice.competitionid = JudgedPlaying;
    notice.title = "Night Lights";
    notice.content = "Your work placed 2 in Night Lights.";
    settings->setting.m_systemNotifyList.push_back(notice);
    settings->SaveSetting();
    Widget* systemRow = nullptr;
    for (const auto& item : centre->findAs<engine::ui::ListView>("ListView_main")->getItems())
        if (item->getName() == "Panel_mess" && item->isVisible()) systemRow = item.get();
    ASSERT_NE(systemRow, nullptr);
    Widget* rowButton = centre->findInUI("Button_mess", systemRow);
    driver.tapAt(rowButton->convertToWorldSpace({64, rowButton->getContentSize().height / 2}));
    ASSERT_TRUE(driver.stepUntil([] { return openMessages(SystemNotifications) != nullptr; }, kAnswerFrames));
    CommonWorkMessLayer* notices = openMessages(SystemNotifications);
    ASSERT_TRUE(opensOver(notices, centre));

    Widget* detail = nullptr;
    for (const LoacalSystemData& row : notices->notices().shown())
        if (row.notify.notifyid == kInjectedNotice)
            detail = notices->findInUI("Button_systemdetail", row.row.get());
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(testing_support::tapWidget(driver, detail));
    ASSERT_TRUE(opensOver(g_ActivityDetailLayer, notices));
    ASSERT_TRUE(showsActivity("Night Lights"));
    driver.saveScreenshot("ActivityOverMessageCentre");

    // Judging, the picture choice and the colouring it starts open over the activity in turn.
    ASSERT_TRUE(testing_support::idle(driver));
    ASSERT_TRUE(tapOn(driver, *g_ActivityDetailLayer, "Button_judges"));
    ASSERT_TRUE(opensOver(g_JudgetActivityPicLayer, g_ActivityDetailLayer));
    driver.saveScreenshot("JudgingOverActivity");
    g_JudgetActivityPicLayer->removeFromParent();
    ASSERT_TRUE(testing_support::idle(driver));
    ASSERT_TRUE(tapOn(driver, *g_ActivityDetailLayer, "Button_join"));
    ASSERT_TRUE(opensOver(g_SelectJoinActivityPicLayer, g_ActivityDetailLayer));
    driver.saveScreenshot("PictureChoiceOverActivity");
    ASSERT_TRUE(tapOn(driver, *g_SelectJoinActivityPicLayer, "Button_startdraw"));
    ASSERT_TRUE(opensOver(g_DrawLayer, g_ActivityDetailLayer));
    driver.saveScreenshot("ColouringOverActivity");
}

TEST_F(OpenedOverPagesTest, AnActivityFromAWorkCardsEventTagOnTheSamplesPageComesOverItAndGoesByTheBackKey) {
    PINTAVO_REQUIRE_SERVICE(service);
    DataManager* hub = DataManager::getInstance();
    if (g_ActivityDetailLayer->getParent()) g_ActivityDetailLayer->removeFromParent();
    ASSERT_TRUE(testing_support::idle(driver));
    g_MainLayer->attachUnlessAttached();
    ASSERT_TRUE(driver.stepUntil([] { return g_FindLayer->rowCount() > 0; }, kAnswerFrames));
    ASSERT_TRUE(testing_support::tapWidget(driver, g_FindLayer->findInUI("Button_samples")));
    SampleAndCoverLayer& samples = *g_SampleAndCoverLayer;
    ASSERT_TRUE(driver.stepUntil([&] { return samples.moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    ASSERT_TRUE(testing_support::idle(driver));
    ASSERT_FALSE(samples.works().ids().empty());

    // The first work on the page is an entry of a running activity, and its card says so.
    const int workId = samples.works().ids().front();
    WorkDetaile& work = hub->workMap[workId];
    work.activity_id = JudgedPlaying;
    work.activity_status = 1;
    Widget* card = samples.works().rowOf(workId);
    ASSERT_NE(card, nullptr);
    WorkCard::fill(samples, card, work);
    ASSERT_TRUE(testing_support::tapWidget(driver, samples.findInUI("Button_joingame", card)));
    ASSERT_TRUE(opensOver(g_ActivityDetailLayer, &samples));
    driver.saveScreenshot("ActivityOverSamples");

    // The back key closes the activity, the top screen, and the samples page shows again.
    ASSERT_TRUE(testing_support::idle(driver));
    driver.pressKey(engine::KeyCode::Back);
    ASSERT_TRUE(
        driver.stepUntil([] { return g_ActivityDetailLayer->getParent() == nullptr; }, kAnswerFrames));
    EXPECT_NE(samples.getParent(), nullptr);
    EXPECT_TRUE(samples.isVisible());
}

}  // namespace
