// The administrators' back stage against the local service: the seeded administrator signs in and
// reviews the submitted works four to a row, switches list modes, finds one work by id; an ordinary
// account is refused by the service and the back stage says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "admin/BackStageFixture.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "screens/admin/GMBackStage.h"
#include "screens/admin/GMUserSubmmitLayer.h"
#include "support/GameDriver.h"
#include "support/ServicePlayer.h"
#include "ui/LoadingLayer.h"
#include "ui/MessageBoxLayer.h"
#include "util/MessageTable.h"

namespace {

using admin_support::BackStageTest;
using admin_support::kAdministrator;
using admin_support::kAnswerFrames;

// The checks run in a fixed order on one list: first the default order, then another order, then
// the date mode, then a single id. Each later part leans on the ids collected from the first, so a
// change to the early waits affects the rest.
TEST_F(BackStageTest, TheAdministratorReviewsSubmittedWorksFourToARow) {
    PINTAVO_REQUIRE_SERVICE(service);
    enterBackStage(kAdministrator);
    ASSERT_TRUE(driver.stepUntil([this] { return reviewReady(); }, kAnswerFrames))
        << "the review never filled";
    // reviewReady() is already true with a single row, while further pages may still be on their
    // way. Waiting for the transfers to reach zero lets the batch finish, so that the counts below
    // are taken from a list at rest.
    ASSERT_TRUE(
        driver.stepUntil([] { return engine::net::HttpClient::transfersInFlight() == 0; }, kAnswerFrames));
    driver.step(30);
    driver.saveScreenshot("GMUserSubmmitLayer-review");

    const DataManager* hub = DataManager::getInstance();
    EXPECT_TRUE(hub->backStage);
    EXPECT_EQ(g_BaseScene, g_GMBackStageScene);
    EXPECT_GT(hub->worksCounts.totalcounts, 0);
    EXPECT_NE(driver.textOf("Text_total").value_or("").find(std::to_string(hub->worksCounts.totalcounts)),
              std::string::npos);

    // Full pages keep loading up to the pages per batch; the rows hold four cells each, numbered in order.
    const auto& shown = g_GMUserSubmmitLayer->shownWorks();
    ASSERT_GE(shown.size(), 10u);
    // Adding 3 before the division rounds up, so a part-filled last row still counts: 10 works
    // give 13 / 4 = 3 rows, and 12 works give 15 / 4 = 3 rows as well.
    EXPECT_EQ(rows(), (shown.size() + 3) / 4);
    // The set drops duplicates, so its size equals the list's only when each id is there once. It
    // holds copies of the ids, which therefore outlast the mode changes that empty and refill the
    // list.
    std::set<int> ids;
    for (const auto& work : shown) ids.insert(work.workid);
    EXPECT_EQ(ids.size(), shown.size()) << "no work is shown twice";

    // Another order restarts the list from its first page.
    chooseMode(89);
    EXPECT_EQ(g_GMUserSubmmitLayer->listMode(), 1);
    ASSERT_TRUE(driver.stepUntil([] { return !g_GMUserSubmmitLayer->shownWorks().empty(); }, kAnswerFrames));
    // The button that opens the menu takes the title of the chosen mode, so it must now read the
    // same message that chooseMode() looked for in the menu.
    EXPECT_EQ(driver.textOf("Button_first").value_or(""), getMessage(89));

    // The date mode empties the list and asks for nothing until the dates are confirmed.
    chooseMode(280);
    // chooseMode() settles before it taps, so nothing from the former mode is still in flight. Ten
    // frames give a request started by the new mode time to appear, and the zero transfers below
    // then show that none was sent.
    driver.step(10);
    EXPECT_EQ(g_GMUserSubmmitLayer->listMode(), 5);
    EXPECT_EQ(rows(), 0u);
    EXPECT_TRUE(g_GMUserSubmmitLayer->shownWorks().empty());
    EXPECT_EQ(g_GMUserSubmmitLayer->nextPage(), 0);
    EXPECT_EQ(engine::net::HttpClient::transfersInFlight(), 0);
    EXPECT_TRUE(driver.isShown("Panel_sorttime"));

    // One work by id: exactly that work, once, and no further pages on a bounce.
    const int wanted = *ids.begin();
    chooseMode(244);
    EXPECT_TRUE(driver.isShown("Panel_sortzuopin"));
    auto* input = g_GMUserSubmmitLayer->findAs<engine::ui::EditBox>("EditBox_zuopininput");
    ASSERT_NE(input, nullptr);
    input->setText(std::to_string(wanted));
    // The loading overlay takes taps while a request runs, so the answers must be in before the
    // search button is tapped.
    settle();
    ASSERT_TRUE(driver.tap("Button_sortbyzuopin"));
    ASSERT_TRUE(driver.stepUntil([] { return !g_GMUserSubmmitLayer->shownWorks().empty(); }, kAnswerFrames));
    // The wait above ends at the first work. These extra frames give a second copy or a following
    // page the time to arrive before the size is checked.
    driver.step(60);
    ASSERT_EQ(g_GMUserSubmmitLayer->shownWorks().size(), 1u);
    EXPECT_EQ(g_GMUserSubmmitLayer->shownWorks().front().workid, wanted);
    // The event is handed straight to the handler, because a list of one row is too short to count
    // on a real scroll reaching its bottom. In the id mode it must leave the single work as it is.
    g_GMUserSubmmitLayer->onListviewEvent(reviewList(), engine::ui::ScrollEventType::BounceBottom);
    driver.step(60);
    EXPECT_EQ(g_GMUserSubmmitLayer->shownWorks().size(), 1u);
    ASSERT_TRUE(
        driver.stepUntil([] { return engine::net::HttpClient::transfersInFlight() == 0; }, kAnswerFrames));
    driver.step(20);
    driver.saveScreenshot("GMUserSubmmitLayer-one-work");
}

TEST_F(BackStageTest, TheAdministratorScoresAWorkAndMakesItASampleThenCancelsThat) {
    PINTAVO_REQUIRE_SERVICE(service);
    enterBackStage(kAdministrator);
    ASSERT_TRUE(driver.stepUntil([this] { return reviewReady(); }, kAnswerFrames))
        << "the review never filled";
    ASSERT_TRUE(
        driver.stepUntil([] { return engine::net::HttpClient::transfersInFlight() == 0; }, kAnswerFrames));
    driver.step(10);
    // The first work on screen that is not a sample yet.
    const auto& shown = g_GMUserSubmmitLayer->shownWorks();
    // The search stays within the first four works, which are the first row, since openDetail()
    // taps the cell where it stands on screen. If all four are samples, index ends at 4 and the
    // assertion after the loop stops the test; with only three works the limit is 3 in the same
    // way.
    int index = 0;
    while (index < 4 && index < static_cast<int>(shown.size()) &&
           shown[static_cast<size_t>(index)].issample != 0)
        ++index;
    ASSERT_LT(index, static_cast<int>(std::min<size_t>(4, shown.size())));
    // A copy, not a reference: the score and sample changes below alter the list, while the
    // expected sums need the values from before them.
    const WorkDetaile first = shown[static_cast<size_t>(index)];
    // A second player asks the service directly, so the checks see what was stored and not only
    // what the back stage shows.
    testing_support::ServicePlayer reader(service, "5A00BB0002");
    ASSERT_TRUE(reader.ready());
    // Each call sends a request and reads one integer field. An answer that is no object or lacks
    // the field gives -1, which differs from the awaited 77, so a polling wait simply asks again.
    auto stored = [&reader, &first](const char* field) {
        rapidjson::Document work =
            reader.post("GetWorkDetaile.php", "workid=" + std::to_string(first.workid));
        return work.IsObject() && work.HasMember(field) ? work[field].GetInt() : -1;
    };
    // Looks for the work among the samples of its own picture. An answer without a list counts as
    // not sampled.
    auto sampled = [&reader, &first] {
        rapidjson::Document samples = reader.post("GetSamples.php", "picid=" + first.picid);
        if (!samples.IsObject() || !samples.HasMember("list")) return false;
        for (const auto& sample : samples["list"].GetArray()) {
            if (sample["workid"].GetInt() == first.workid) return true;
        }
        return false;
    };
    ASSERT_FALSE(sampled());

    openDetail(index);
    ASSERT_TRUE(g_GMUserSubmmitLayer->detailShown());
    EXPECT_FALSE(driver.isShown("Panel_menu_rank"));
    // The detail opens at once, but this count is filled in later, so the test waits for the text
    // to become non-empty before it goes on.
    ASSERT_TRUE(driver.stepUntil([this] { return !driver.textOf("Text_paiming_count").value_or("").empty(); },
                                 kAnswerFrames));
    EXPECT_EQ(driver.textOf("Text_s_workid"), std::to_string(first.workid));

    auto* score = g_GMUserSubmmitLayer->findAs<engine::ui::EditBox>("EditBox_quanzhiinput");
    ASSERT_NE(score, nullptr);
    score->setText("77");
    ASSERT_TRUE(driver.tap("Button_change"));
    // The change is awaited twice: first in the service's own data, then in the layer's list
    // entry, which is updated separately and feeds the weight shown below.
    ASSERT_TRUE(driver.stepUntil([&] { return stored("gmscore") == 77; }, kAnswerFrames));
    ASSERT_TRUE(driver.stepUntil(
        [index] { return g_GMUserSubmmitLayer->shownWorks()[static_cast<size_t>(index)].gmscore == 77; },
        kAnswerFrames));
    // The weight is the sum of score, freshness, sample value and likes. With fresh 5 and 3 likes
    // it is 77 + 5 + 0 + 3 = 85; issample is 0 because the search above skipped samples.
    EXPECT_EQ(driver.textOf("Text_quanzhi_count"),
              std::to_string(77 + first.fresh + first.issample + first.likecounts));

    // A request's loading overlay takes taps until it goes, as it does for a player.
    auto overlayGone = [] { return !(g_LoadingLayer && g_LoadingLayer->getParent()); };
    ASSERT_TRUE(driver.stepUntil(overlayGone, kAnswerFrames));
    ASSERT_TRUE(driver.tap("Button_setsample"));
    // The set button giving way to the cancel button is the sign that the request was answered,
    // which is why a single call of sampled() is enough afterwards.
    ASSERT_TRUE(driver.stepUntil([this] { return driver.isShown("Button_cancelsample"); }, kAnswerFrames));
    EXPECT_TRUE(sampled());
    // The sample value 200 takes the place of the former 0, so the 85 of the example above becomes
    // 77 + 5 + 200 + 3 = 285.
    EXPECT_EQ(driver.textOf("Text_quanzhi_count"), std::to_string(77 + first.fresh + 200 + first.likecounts))
        << "a sample weighs 200 more";
    ASSERT_TRUE(
        driver.stepUntil([] { return engine::net::HttpClient::transfersInFlight() == 0; }, kAnswerFrames));
    driver.step(20);
    driver.saveScreenshot("GMUserSubmmitLayer-detail");

    ASSERT_TRUE(driver.stepUntil(overlayGone, kAnswerFrames));
    ASSERT_TRUE(driver.tap("Button_cancelsample"));
    ASSERT_TRUE(driver.stepUntil([this] { return driver.isShown("Button_setsample"); }, kAnswerFrames));
    EXPECT_FALSE(sampled());

    // Back to the list, which starts over to show what the service now holds.
    ASSERT_TRUE(driver.stepUntil(overlayGone, kAnswerFrames));
    ASSERT_TRUE(driver.tap("Button_back"));
    driver.step(2);
    EXPECT_FALSE(g_GMUserSubmmitLayer->detailShown());
    EXPECT_TRUE(driver.isShown("Panel_menu_rank"));
    ASSERT_TRUE(driver.stepUntil([] { return !g_GMUserSubmmitLayer->shownWorks().empty(); }, kAnswerFrames));
}

TEST_F(BackStageTest, AnOrdinaryAccountIsRefusedByTheService) {
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::ServicePlayer player(service, "5A00BB0001");
    ASSERT_TRUE(player.ready());
    enterBackStage("5A00BB0001");
    // The loading panel stays up after a refusal and no row comes, so reviewReady() would not turn
    // true here. The message box is awaited instead.
    ASSERT_TRUE(driver.stepUntil([] { return boxShown(); }, kAnswerFrames)) << "no refusal was shown";
    ASSERT_TRUE(
        driver.stepUntil([this] { return driver.textOf("Text_connet") == getMessage(235); }, kAnswerFrames));
    EXPECT_TRUE(driver.isShown("Panel_connet"));
    EXPECT_EQ(rows(), 0u);
    // The refusal's code stays in the data manager after the box is shown, so it can still be read
    // here.
    EXPECT_EQ(DataManager::getInstance()->lastErrorCode, 4030);
    driver.saveScreenshot("GMMainLayer-refused");
}

TEST(ReviewDates, OnlyPlausibleDatesAreAccepted) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The cases mark out a loose check. The month must be 1 to 12 and the day at most 31, whatever
    // the month, so February 31 passes. Leading zeros are optional and text after the day is
    // ignored, but a year of 0, a missing part or letters in place of the year are refused.
    const Case cases[] = {
        {"2016-02-31", true},  {"2016-1-5", true},    {"2016-12-31x", true}, {"2016-13-01", false},
        {"2016-00-10", false}, {"0-01-01", false},    {"2016-01", false},    {"", false},
        {"abc-01-01", false},  {"2016-01-32", false},
    };
    for (const auto& entry : cases) EXPECT_EQ(convertdate(entry.text), entry.valid) << entry.text;
}

}  // namespace
