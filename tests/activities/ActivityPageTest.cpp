// An activity's page against the local service's demo community, one activity in each phase: the
// countdown that turns into the playing page, the playing page with its entries and tabs, the PK
// with its sides, supports and comments, and the settled results.
#include <gtest/gtest.h>

#include "activities/ActivityJourney.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "screens/activities/ActivityDetailLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/LoadingLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/Openers.h"
#include "user/UserJourney.h"
#include "util/Clock.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

namespace {

using namespace activity_journey;
using testing_support::GameDriver;

// The shown items of the page's list named `name`.
int shownRows(const std::string& name) {
    // A page without the list counts as zero rows, so this can be polled while the page is still
    // being filled.
    auto* list = g_ActivityDetailLayer->findAs<engine::ui::ListView>("ListView_main");
    if (!list) return 0;
    int count = 0;
    // The list mixes row kinds and may hold hidden items, so a row counts only if both its name
    // and its visibility match.
    for (const auto& item : list->getItems())
        if (item->getName() == name && item->isVisible()) ++count;
    return count;
}

// An unknown name gives false just as a hidden widget does, so a false expectation accepts either
// state.
bool shown(const std::string& name) {
    Widget* widget = g_ActivityDetailLayer->findInUI(name);
    return widget && widget->isVisible();
}

// Tests here use the game and page that the base fixture prepares. Its SetUp returns early when
// the service is not available, leaving no signed-in game, so each test has to require the service
// before it touches the page.
class ActivityPageTest : public ActivityJourney {
  protected:
    // Types into the comment bar that opens with the keyboard and sends it with the return key.
    // `overlaid` tells whether the loading overlay stood over the page while the comment was on its
    // way, that is before the comments began to load again (which empties their count).
    bool sendFromBar(const std::string& text, bool* overlaid = nullptr) {
        // The caller must already have pressed the button that opens the bar. If the bar is not
        // attached within 600 frames, the result is false and nothing is typed.
        if (!driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames))
            return false;
        driver.step(kSettleFrames);
        driver.type(text);
        // Read before the return key goes out, because the loop below recognises the end of
        // sending by a change from this number.
        const int count = DataManager::getInstance()->pkComments.totalcounts;
        driver.pressKey(engine::KeyCode::Enter);
        // Steps singly instead of 90 frames at once, since the overlay may stand for only a few of
        // them. The look comes before the step, so the first one sees the state right after the
        // key press.
        for (int frame = 0; frame < kSettleFrames; ++frame) {
            // With 2 comments, the total stays 2 while the comment is on its way and drops to 0
            // when the reload begins. From then on an overlay belongs to the loading and must not
            // count.
            const bool sending = DataManager::getInstance()->pkComments.totalcounts == count;
            // The flag is only ever raised here, so the caller has to start it at false. A null
            // pointer means that the caller does not care about the overlay.
            if (overlaid && sending && g_LoadingLayer && g_LoadingLayer->getParent() == g_BaseScene)
                *overlaid = true;
            driver.step(1);
        }
        // True means only that the bar has closed. Whether the service took the comment is for the
        // caller to find out by waiting for the new total.
        return g_MessageBoxLayer->getParent() == nullptr;
    }
};

// The clock is set by hand around the activity's own start, so the change of phase needs no real
// waiting. TearDown gives the clock back, even when an assertion ends the test early.
TEST_F(ActivityPageTest, ACountdownTurnsIntoThePlayingPage) {
    PINTAVO_REQUIRE_SERVICE(service);
    open(Preview);
    ASSERT_TRUE(showsActivity("Spring Garden"));
    EXPECT_TRUE(shown("Panel_preview"));
    EXPECT_FALSE(shown("Panel_playing"));
    EXPECT_EQ(g_ActivityDetailLayer->listType(), ActivityListType::Latest);
    waitForPictures(driver);
    driver.saveScreenshot("ActivityDetailLayer_preview");

    // Ninety seconds before the start the countdown reads 00 days 00 hours 01 minute 30 seconds.
    const int start = calc_time_int_from_string(g_ActivityDetailLayer->getActivity().startdate);
    // The start comes from the shown record, so the test does not depend on when the demo
    // community was seeded. The step after each clock change lets the page take up the new time.
    Clock::setFixed(start - 90);
    driver.step();
    // Each unit has two digit widgets, tens first. 90 seconds are 1 minute and 30 seconds, so the
    // minutes read "0" and "1" and the seconds "3" and "0".
    const char* digits[] = {"day1", "day2", "hour1", "hour2", "minutes1", "minutes2", "second1", "second2"};
    const char* expected[] = {"0", "0", "0", "0", "0", "1", "3", "0"};
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(g_ActivityDetailLayer->getTextHelper(digits[index]), expected[index]) << digits[index];
    // One second before the start is the last moment of the preview, which pins the boundary from
    // below.
    Clock::setFixed(start - 1);
    driver.step();
    EXPECT_TRUE(shown("Panel_preview"));
    EXPECT_EQ(g_ActivityDetailLayer->getTextHelper("second2"), "1");

    // In the frame the start second is reached the page plays.
    Clock::setFixed(start);
    // A single step has to be enough: the page must change over by the clock alone, without
    // waiting for an answer.
    driver.step();
    EXPECT_FALSE(shown("Panel_preview"));
    EXPECT_TRUE(shown("Panel_playing"));
    EXPECT_TRUE(shown("Panel_mleaderboard3"));
}

TEST_F(ActivityPageTest, APlayingActivityListsItsEntriesByTab) {
    PINTAVO_REQUIRE_SERVICE(service);
    open(Playing);
    ASSERT_TRUE(showsActivity("Ocean Week"));
    EXPECT_TRUE(shown("Panel_playing"));
    EXPECT_TRUE(shown("Panel_mleaderboard3"));
    EXPECT_FALSE(shown("Panel_pkinfo"));
    // Latest and ranked entries use differently named rows, so these two counts tell which list is
    // on the page.
    EXPECT_GT(shownRows("Panel_latestworkdetail"), 0);
    EXPECT_EQ(shownRows("Panel_workdetail"), 0);
    // The paging position has to match the rows already listed: with 4 rows shown it must be 4, or
    // the next load would skip or repeat entries.
    EXPECT_EQ(g_ActivityDetailLayer->pagingStart(), shownRows("Panel_latestworkdetail"));
    waitForPictures(driver);
    driver.saveScreenshot("ActivityDetailLayer_playing");

    // The ranking tab replaces the latest rows by ranked ones.
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    // The handler is called directly with the widget, so the button need not be in sight. The wait
    // before it lets an earlier click finish.
    g_ActivityDetailLayer->onButtonClick(g_ActivityDetailLayer->findInUI("Button_leaderboard3"));
    // The ranked rows come with a later answer. Checking the row kinds right after the click would
    // still see the old state.
    ASSERT_TRUE(driver.stepUntil([] { return shownRows("Panel_workdetail") > 0; }, kAnswerFrames));
    EXPECT_EQ(shownRows("Panel_latestworkdetail"), 0);
    EXPECT_EQ(g_ActivityDetailLayer->listType(), ActivityListType::Ranking);
    EXPECT_EQ(g_ActivityDetailLayer->tabIndex(), 1);
    // The chosen tab's button is the one that is not bright, while the other tab stays bright.
    EXPECT_FALSE(g_ActivityDetailLayer->findInUI("Button_leaderboard3")->isBright());
    EXPECT_TRUE(g_ActivityDetailLayer->findInUI("Button_latestwork3")->isBright());
    waitForPictures(driver);
    // Jumping down brings further rows into sight, so the pictures are waited for once more before
    // the screenshot.
    g_ActivityDetailLayer->findAs<engine::ui::ListView>("ListView_main")->jumpToBottom();
    waitForPictures(driver);
    driver.saveScreenshot("ActivityDetailLayer_ranking");

    // A like made elsewhere reaches the rows of that work.
    const ActivityWorkListData& first = DataManager::getInstance()->activityWorks[1][Playing].front();
    // The id is copied out because `first` refers into the shared list, while the number is needed
    // until the end of the test.
    const int workId = first.workid;
    // A reference, so that the change is made in the shared record itself. A copy would leave the
    // rows nothing new to show.
    WorkDetaile& work = DataManager::getInstance()->workMap[workId];
    work.likecounts += 5;
    work.alreadylike = 1;
    // No frame is stepped between this call and the checks, so the rows must be updated within the
    // call itself.
    DataManager::getInstance()->UpdateZanByWorkid(workId);
    auto* list = g_ActivityDetailLayer->findAs<engine::ui::ListView>("ListView_main");
    // The expectation in the loop runs only for a matching row. Without this flag the test would
    // pass when the work is not listed at all.
    bool updated = false;
    for (const auto& item : list->getItems()) {
        if (item->getName() != "Panel_workdetail" || !item->isVisible()) continue;
        // A row carries its work's id as the tag of its picture button, which ties the row to the
        // record.
        if (item->findWidget("Button_pic")->getTag() != workId) continue;
        EXPECT_EQ(g_ActivityDetailLayer->getTextHelper("likenum", item.get()),
                  std::to_string(work.likecounts));
        updated = true;
    }
    EXPECT_TRUE(updated);
}

TEST_F(ActivityPageTest, JoiningIsRefusedOnceTheEntryWasSubmitted) {
    PINTAVO_REQUIRE_SERVICE(service);
    open(Playing);
    ASSERT_TRUE(showsActivity("Ocean Week"));
    // The entry is put straight into the saved settings instead of being drawn and submitted. It
    // carries the shown activity's own record, so it belongs to the activity that the join button
    // is pressed for.
    JoinActivityInfo joined;
    joined.picid = 1001;
    joined.havesubmmit = true;
    joined.activityData = g_ActivityDetailLayer->getActivity();
    SaveManager::getInstance()->setting.m_myActivityWork.push_back(joined);
    SaveManager::getInstance()->SaveSetting();
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    g_ActivityDetailLayer->onButtonClick(g_ActivityDetailLayer->findInUI("Button_join"));
    // One frame is enough, as the refusal comes from the saved entry and no answer is awaited.
    driver.step();
    ASSERT_NE(g_MessageBoxLayer, nullptr);
    EXPECT_TRUE(g_MessageBoxLayer->getParent());
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), getMessage(1078));
}

TEST_F(ActivityPageTest, APkShowsItsSidesTakesASupportAndListsItsComments) {
    PINTAVO_REQUIRE_SERVICE(service);
    open(PkPlaying);
    ASSERT_TRUE(showsActivity("Picture Duel"));
    EXPECT_TRUE(shown("Panel_pkinfo"));
    // A PK has its own playing panel and its own tab bar, so the panels of a normal activity must
    // stay hidden.
    EXPECT_TRUE(shown("Panel_playingrightnow"));
    EXPECT_FALSE(shown("Panel_playing"));
    EXPECT_TRUE(shown("Panel_mpkleaderboard3"));
    EXPECT_EQ(shownRows("Panel_usercomment"), 2);
    const auto& rows = DataManager::getInstance()->pkRows.rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(g_ActivityDetailLayer->getTextHelper("firsttitle"), rows[0].title);
    // The total adds likes, gift score and supports, so 10, 15 and 5 would show as 30.
    EXPECT_EQ(g_ActivityDetailLayer->getTextHelper("allscore"), std::to_string(pkTotal(rows[0])));
    // Copied as a number, because `rows` refers to the live list, whose counts change with the
    // support.
    const int supportsBefore = rows[0].supportcount;
    waitForPictures(driver);
    driver.saveScreenshot("ActivityDetailLayer_pk");

    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    Widget* support = g_ActivityDetailLayer->findInUI("Button_supportfirst");
    // The button must be enabled at first, or finding it disabled after the click would prove
    // nothing.
    ASSERT_TRUE(support->isEnabled());
    g_ActivityDetailLayer->onButtonClick(support);
    // The support shows before the answer.
    EXPECT_FALSE(support->isEnabled());
    EXPECT_FALSE(shown("Image_supportfirst"));
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            // The size is checked before the first row is read, so that the condition stays valid
            // if the list is empty while it loads again.
            return DataManager::getInstance()->pkRows.rows.size() == 2 &&
                   DataManager::getInstance()->pkRows.rows[0].supportcount == supportsBefore + 1;
        },
        kAnswerFrames));
    driver.step(kSettleFrames);
    // The record can change before the page has drawn it, so the text is read only after the
    // settling frames.
    EXPECT_EQ(g_ActivityDetailLayer->getTextHelper("supportcount"), std::to_string(supportsBefore + 1));
    // One support uses up the player's choice for both sides, so the other side's button is
    // disabled too.
    EXPECT_FALSE(g_ActivityDetailLayer->findInUI("Button_supportsecond")->isEnabled());

    // The PK's ranking tab leaves the comments for ranked entries.
    g_ActivityDetailLayer->onButtonClick(g_ActivityDetailLayer->findInUI("Button_pkleaderboard3"));
    ASSERT_TRUE(driver.stepUntil([] { return shownRows("Panel_workdetail") > 0; }, kAnswerFrames));
    EXPECT_FALSE(shown("Panel_pkinfo"));
    EXPECT_EQ(shownRows("Panel_usercomment"), 0);
}

// Both submissions go through the same bar. They differ in the button that opens it, and the
// stored comment shows the difference in its `viaid`.
TEST_F(ActivityPageTest, APkTakesACommentAndAReplyFromTheCommentBar) {
    PINTAVO_REQUIRE_SERVICE(service);
    open(PkPlaying);
    ASSERT_TRUE(showsActivity("Picture Duel"));
    ASSERT_GT(shownRows("Panel_usercomment"), 0);
    const int commentsBefore = DataManager::getInstance()->pkComments.totalcounts;

    // A new comment: it is listed first once the comments loaded again.
    ASSERT_TRUE(user_journey::idle(driver));
    // The buttons lie below the page's first screen, where a finger scrolls to them first.
    g_ActivityDetailLayer->onButtonClick(g_ActivityDetailLayer->findInUI("Button_pkcomment"));
    bool overlaid = false;
    ASSERT_TRUE(sendFromBar("Blue all the way, the second picture wins it", &overlaid));
    EXPECT_TRUE(overlaid) << "a comment is sent under the loading overlay";
    // Waiting for the exact new total steps over the reload: with 2 comments before, the total
    // goes from 2 to 0 and then to 3, and only 3 ends the wait.
    ASSERT_TRUE(driver.stepUntil(
        [&] { return DataManager::getInstance()->pkComments.totalcounts == commentsBefore + 1; },
        kAnswerFrames));
    driver.step(kSettleFrames);
    const PKComment newest = DataManager::getInstance()->pkComments.list.front();
    EXPECT_EQ(newest.content, "Blue all the way, the second picture wins it");
    // Zero marks a comment that answers nobody; a reply carries the id of the writer it answers.
    EXPECT_EQ(newest.viaid, 0);
    EXPECT_EQ(newest.commentatorid, DataManager::getInstance()->userid);

    // A reply to the second row names its writer.
    auto* list = g_ActivityDetailLayer->findAs<engine::ui::ListView>("ListView_main");
    std::vector<Widget*> rows;
    for (const auto& item : list->getItems())
        if (item->getName() == "Panel_usercomment" && item->isVisible()) rows.push_back(item.get());
    // The second row is used below, and it must be the same comment as the second entry of the
    // comment list.
    ASSERT_GE(rows.size(), 2u);
    // Id and name are copied before the reply is sent. The reply goes to the front on the reload,
    // so the comment at index 1 moves to index 2.
    const int writer = DataManager::getInstance()->pkComments.list[1].commentatorid;
    const std::string writerName = DataManager::getInstance()->pkComments.list[1].commentatorname;
    ASSERT_TRUE(user_journey::idle(driver));
    // Each comment row has a button of this name, so the search starts at the row and not at the
    // page.
    g_ActivityDetailLayer->onButtonClick(g_ActivityDetailLayer->findInUI("Button_replycomment", rows[1]));
    ASSERT_TRUE(sendFromBar("Agreed!"));
    ASSERT_TRUE(driver.stepUntil(
        [&] { return DataManager::getInstance()->pkComments.totalcounts == commentsBefore + 2; },
        kAnswerFrames));
    driver.step(kSettleFrames);
    const PKComment reply = DataManager::getInstance()->pkComments.list.front();
    EXPECT_EQ(reply.viaid, writer);
    EXPECT_EQ(reply.vianame, writerName);
    // The pointers gathered before the reply stand for the rows of the earlier load, so they are
    // collected again from the reloaded list.
    rows.clear();
    for (const auto& item : list->getItems())
        if (item->getName() == "Panel_usercomment" && item->isVisible()) rows.push_back(item.get());
    ASSERT_FALSE(rows.empty());
    // The second name appears on a reply, where the line names both the writer and the one
    // answered.
    EXPECT_TRUE(user_journey::shownOn(*g_ActivityDetailLayer, "Text_user2", rows[0]));
    // The names line fits its row: a name too long for it is shortened, never cut off at the edge.
    auto* line = g_ActivityDetailLayer->findAs<engine::ui::ListView>("ListView_commentator", rows[0]);
    ASSERT_NE(line, nullptr);
    // Adds up the three texts with their margins. Widths of 100, 30 and 80 with margins of 4 each,
    // for example, make 222, which must not exceed the width of the line.
    float lineWidth = 0;
    for (const char* name : {"Text_user1", "Text_reply", "Text_user2"}) {
        auto* text = g_ActivityDetailLayer->findAs<engine::ui::Text>(name, rows[0]);
        ASSERT_NE(text, nullptr);
        lineWidth += text->getAutoRenderSize().width + text->getLayoutMargin()[0];
    }
    EXPECT_LE(lineWidth, line->getContentSize().width);
    const std::string shownWriter = g_ActivityDetailLayer->getTextHelper("user2", rows[0]);
    const std::string shortened = "...";
    // The length is compared first, because subtracting 3 from the size of a shorter text would
    // wrap around. "Mari..." counts as cut; a text of only three dots does not.
    const bool cut =
        shownWriter.size() > shortened.size() &&
        shownWriter.compare(shownWriter.size() - shortened.size(), shortened.size(), shortened) == 0;
    // For "Mari..." this keeps "Mari", which must be the beginning of the full name.
    const std::string kept = cut ? shownWriter.substr(0, shownWriter.size() - shortened.size()) : shownWriter;
    EXPECT_EQ(writerName.compare(0, kept.size(), kept), 0) << shownWriter;
    // The prefix check alone would accept a bare "Mari" for "Marianne". An incomplete name is
    // allowed only with the dots.
    EXPECT_TRUE(cut || shownWriter == writerName) << shownWriter;
    list->jumpToBottom();
    waitForPictures(driver);
    driver.saveScreenshot("ActivityDetailLayer_pkcomments");
}

TEST_F(ActivityPageTest, ASettledActivityShowsItsFinalRanking) {
    PINTAVO_REQUIRE_SERVICE(service);
    // The opener of other screens fetches the activity first; the demo activity is settled the first
    // time the service is asked about it.
    openActivity(Settled);
    ASSERT_TRUE(showsActivity("Autumn Leaves"));
    // Everything below depends on the settlement, so the test stops here if the record does not
    // carry it yet.
    ASSERT_EQ(g_ActivityDetailLayer->getActivity().calculated, 1);
    EXPECT_TRUE(shown("Panel_end"));
    EXPECT_TRUE(shown("Panel_mleaderboard2"));
    EXPECT_EQ(g_ActivityDetailLayer->listType(), ActivityListType::Ranking);
    // Guarantees at least one visible ranked row, so the loop below does check something.
    ASSERT_GT(shownRows("Panel_workdetail"), 0);
    auto* list = g_ActivityDetailLayer->findAs<engine::ui::ListView>("ListView_main");
    for (const auto& item : list->getItems()) {
        if (item->getName() != "Panel_workdetail" || !item->isVisible()) continue;
        // The leading row shows a text from the message table in place of a number. Only the first
        // visible row is checked, as the others rank lower.
        EXPECT_EQ(g_ActivityDetailLayer->getTextHelper("ranking", item.get()), getMessage(1067));
        break;
    }
    waitForPictures(driver);
    driver.saveScreenshot("ActivityDetailLayer_ended");
}

// The phases that the demo community has no activity for, shown from a changed copy of a running
// one: blind judging, a ladder activity and a settled PK.
TEST_F(ActivityPageTest, ThePhaseDecisionFollowsTheJudgingRuleTheKindAndTheSettlement) {
    PINTAVO_REQUIRE_SERVICE(service);
    open(Playing);
    ASSERT_TRUE(showsActivity("Ocean Week"));
    // A copy, so that each variant below starts from the unchanged record and a change made for
    // one does not reach the next.
    const ActivityData running = g_ActivityDetailLayer->getActivity();

    // Blind judging lists nothing while it runs: only the notice under the playing panel.
    ActivityData blind = running;
    blind.rule_judge = 1;
    // The record has to be set before the page is built from it. The page is already open, so it
    // is initialised again instead of being attached.
    g_ActivityDetailLayer->setActivity(blind);
    g_ActivityDetailLayer->initActivityDetail();
    driver.step(kSettleFrames);
    EXPECT_TRUE(shown("Panel_playing"));
    EXPECT_TRUE(shown("Button_judges"));
    EXPECT_TRUE(shown("Panel_notext"));
    EXPECT_FALSE(shown("Panel_mleaderboard3"));
    EXPECT_EQ(g_ActivityDetailLayer->listType(), ActivityListType::Initial);
    // Counts are never negative, so a sum of zero means that neither kind of row is shown.
    EXPECT_EQ(shownRows("Panel_latestworkdetail") + shownRows("Panel_workdetail"), 0);
    waitForPictures(driver);
    driver.saveScreenshot("ActivityDetailLayer_blind");

    // A ladder activity shows the player's ladder title and the three-tab bar.
    ActivityData ladder = running;
    // Taken from the running record and not from the blind one, so the judging rule is back to
    // normal and the notice must disappear again.
    ladder.activitytype = 1;
    g_ActivityDetailLayer->setActivity(ladder);
    g_ActivityDetailLayer->initActivityDetail();
    ASSERT_TRUE(driver.stepUntil([] { return shownRows("Panel_latestworkdetail") > 0; }, kAnswerFrames));
    driver.step(kSettleFrames);
    EXPECT_TRUE(shown("Panel_mleaderboard4"));
    EXPECT_FALSE(shown("Panel_mleaderboard3"));
    EXPECT_FALSE(shown("Panel_notext"));
    EXPECT_TRUE(shown("Text_ladderLevel"));
    DataManager* hub = DataManager::getInstance();
    // The expected title is computed from the player's own record, so the test holds for whatever
    // level the account has.
    EXPECT_EQ(g_ActivityDetailLayer->getTextHelper("ladderLevelnum"),
              hub->CalculateLadderLevelStringByLevel(hub->userMap[hub->userid].ladderlevel));
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    g_ActivityDetailLayer->onButtonClick(g_ActivityDetailLayer->findInUI("Button_ladderleaderboard4"));
    ASSERT_TRUE(driver.stepUntil([] { return shownRows("Panel_workdetail") > 0; }, kAnswerFrames));
    EXPECT_EQ(g_ActivityDetailLayer->listType(), ActivityListType::Ladder);
    // Tabs count from 0, so the ladder ranking is the third one.
    EXPECT_EQ(g_ActivityDetailLayer->tabIndex(), 2);
    EXPECT_FALSE(g_ActivityDetailLayer->findInUI("Button_ladderleaderboard4")->isBright());
    waitForPictures(driver);
    driver.saveScreenshot("ActivityDetailLayer_ladder");

    // A settled PK names its winner and takes no more supports.
    open(PkPlaying);
    ASSERT_TRUE(showsActivity("Picture Duel"));
    ActivityData settledPk = g_ActivityDetailLayer->getActivity();
    // Only the local copy is settled. The service still treats the PK as running, so the page has
    // to follow the record it was given.
    settledPk.calculated = 1;
    g_ActivityDetailLayer->setActivity(settledPk);
    g_ActivityDetailLayer->initActivityDetail();
    ASSERT_TRUE(driver.stepUntil([] { return shownRows("Panel_usercomment") > 0; }, kAnswerFrames));
    driver.step(kSettleFrames);
    EXPECT_TRUE(shown("Panel_pkinfo"));
    EXPECT_TRUE(shown("Panel_mpkleaderboard2"));
    EXPECT_FALSE(shown("Panel_mpkleaderboard3"));
    EXPECT_FALSE(shown("Panel_playingrightnow"));
    EXPECT_FALSE(g_ActivityDetailLayer->findInUI("Button_supportfirst")->isEnabled());
    EXPECT_FALSE(g_ActivityDetailLayer->findInUI("Button_supportsecond")->isEnabled());
    const auto& sides = hub->pkRows.rows;
    ASSERT_EQ(sides.size(), 2u);
    const int first = pkTotal(sides[0]);
    const int second = pkTotal(sides[1]);
    // Comparing with the totals makes the check hold for any demo figures. On a tie both
    // comparisons are false, so neither image may show.
    EXPECT_EQ(shown("Image_win"), first > second);
    EXPECT_EQ(shown("Image_win2"), second > first);
    waitForPictures(driver);
    driver.saveScreenshot("ActivityDetailLayer_pkended");
}

}  // namespace
