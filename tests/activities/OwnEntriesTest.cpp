// The own entries against the local service: joins not entered yet come first on the running tab
// and expired ones leave the settings, server entries follow with counts that follow likes made
// elsewhere, and the finished tab shows the settled score and ladder result.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "activities/ActivityJourney.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "screens/activities/ActivityLayer.h"
#include "screens/activities/CompetitionWorkLayer.h"
#include "user/UserJourney.h"
#include "util/MessageTable.h"

namespace {

using namespace activity_journey;
using user_journey::idle;
using user_journey::shownOn;
using user_journey::tapOn;

constexpr int kRankNow = 1035;
constexpr int kLadderStayed = 1063;
constexpr int kNoMoreOwnEntries = 810035;

// Enters a work of the user into an activity straight in the service's database, with the
// picture and preview of the activity's first entry; returns the new work's id.
int storeEntry(const testing_support::LocalService& service, int userId, int activityId) {
    sqlite3* db = nullptr;
    const std::string path = (service.dataFolder() / "data" / "service.db").string();
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return 0;
    }
    const std::string sql =
        "INSERT INTO works (ownerid, picid, mdesc, preview, preview_m, preview_big, uploadtime, activity_id) "
        "SELECT " +
        std::to_string(userId) +
        ", picid, 'My own entry, coloured one calm evening, one region at a time', preview, preview_m, "
        "preview_big, "
        "uploadtime + 60, activity_id FROM works WHERE activity_id = " +
        std::to_string(activityId) + " ORDER BY id LIMIT 1";
    int workId = 0;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
        workId = static_cast<int>(sqlite3_last_insert_rowid(db));
    sqlite3_close(db);
    return workId;
}

// The shown rows of the entries list, in order.
std::vector<Widget*> shownRows() {
    std::vector<Widget*> rows;
    auto* list = g_CompetitionWorkLayer->findAs<engine::ui::ListView>("ListView_main");
    if (!list) return rows;
    for (const auto& item : list->getItems())
        if (item->isVisible() && item->getName().rfind("Panel_detail", 0) == 0) rows.push_back(item.get());
    return rows;
}

using OwnEntriesTest = ActivityJourney;

TEST_F(OwnEntriesTest, RunningEntriesComeAfterUnenteredJoinsAndFinishedOnesShowTheirResult) {
    PINTAVO_REQUIRE_SERVICE(service);
    open(JudgedPlaying);
    ASSERT_TRUE(showsActivity("Night Lights"));
    const ActivityData joinedActivity = g_ActivityDetailLayer->getActivity();
    g_ActivityDetailLayer->removeFromParent();

    // One join not entered yet, one entered, and one whose judging ended long ago.
    auto& joins = SaveManager::getInstance()->setting.m_myActivityWork;
    joins.clear();
    JoinActivityInfo open;
    open.picid = joinedActivity.rule_picids.front();
    open.activityData = joinedActivity;
    JoinActivityInfo entered = open;
    entered.havesubmmit = true;
    JoinActivityInfo expired = open;
    expired.activityData.competitionid = 99;
    expired.activityData.judgeend = "2001-01-01 00:00:00";
    joins = {expired, open, entered};
    SaveManager::getInstance()->SaveSetting();

    const int userId = DataManager::getInstance()->userid;
    const int running = storeEntry(service, userId, Playing);
    const int finished = storeEntry(service, userId, Settled);
    ASSERT_GT(running, 0);
    ASSERT_GT(finished, 0);

    // From the events page, as a player gets there.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(driver.tap("Button_2"));
    ASSERT_TRUE(driver.stepUntil([] { return g_ActivityLayer->shownCount() > 0; }, kAnswerFrames));
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *g_ActivityLayer, "Button_competitionwork"));
    ASSERT_TRUE(driver.stepUntil([] { return g_CompetitionWorkLayer->rowCount() == 2; }, kAnswerFrames));
    driver.step(kSettleFrames);
    EXPECT_EQ(g_CompetitionWorkLayer->currentTab(), CompetitionWorkLayer::Tab::Playing);

    std::vector<Widget*> rows = shownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(shownOn(*g_CompetitionWorkLayer, "Text_nosubmmit", rows[0]));
    EXPECT_FALSE(shownOn(*g_CompetitionWorkLayer, "Panel_container", rows[0]));
    EXPECT_EQ(g_CompetitionWorkLayer->getTextHelper("competitionname", rows[0]),
              joinedActivity.competition_name);
    EXPECT_FALSE(shownOn(*g_CompetitionWorkLayer, "Text_nosubmmit", rows[1]));
    EXPECT_EQ(g_CompetitionWorkLayer->getTextHelper("leadernumword", rows[1]), getMessage(kRankNow));
    EXPECT_EQ(rows[1]->findWidget("Button_pic")->getTag(), running);
    // A long description wraps inside its card, on the two lines above the rank, instead of
    // running past the card's edge or over the rank.
    auto* description = dynamic_cast<engine::ui::Text*>(rows[1]->findWidget("Text_submmitdes"));
    ASSERT_NE(description, nullptr);
    EXPECT_LE(description->convertToWorldSpace({description->getContentSize().width, 0}).x,
              rows[1]->convertToWorldSpace({rows[1]->getContentSize().width, 0}).x);
    EXPECT_EQ(description->getLineCount(), 2);
    EXPECT_LE(description->getAutoRenderSize().height, 56.0f);
    EXPECT_FALSE(shownOn(*g_CompetitionWorkLayer, "Panel_noWork"));
    // The expired join left the settings file; the entered one stays there, unlisted.
    SaveManager::getInstance()->LoadSetting();
    ASSERT_EQ(SaveManager::getInstance()->setting.m_myActivityWork.size(), 2u);
    EXPECT_EQ(SaveManager::getInstance()->setting.m_myActivityWork[0], open);
    waitForPictures(driver);
    driver.saveScreenshot("CompetitionWorkLayer_playing");

    // A like made elsewhere reaches the count and, for an unjudged event, the score.
    WorkDetaile& work = DataManager::getInstance()->workMap[running];
    work.likecounts += 3;
    DataManager::getInstance()->UpdateZanByWorkid(running);
    EXPECT_EQ(g_CompetitionWorkLayer->getTextHelper("likenum", rows[1]), std::to_string(work.likecounts));
    EXPECT_EQ(g_CompetitionWorkLayer->getTextHelper("scorenum", rows[1]),
              std::to_string(work.likecounts + work.gift_score));

    // The finished tab: the settled score and the ladder result, and no more pages after the first.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *g_CompetitionWorkLayer, "Button_finished"));
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            const std::vector<Widget*> shown = shownRows();
            return shown.size() == 1 && shown[0]->findWidget("Button_pic")->getTag() == finished;
        },
        kAnswerFrames));
    rows = shownRows();
    const WorkDetaile& settled = DataManager::getInstance()->workMap[finished];
    EXPECT_GE(settled.activity_status, 2);
    EXPECT_EQ(g_CompetitionWorkLayer->getTextHelper("scorenum", rows[0]),
              std::to_string(settled.activity_score));
    EXPECT_EQ(g_CompetitionWorkLayer->getTextHelper("promotiondes0", rows[0]), getMessage(kLadderStayed));
    EXPECT_TRUE(shownOn(*g_CompetitionWorkLayer, "Image_promotionstatus", rows[0]));
    g_CompetitionWorkLayer->onUnderRefresh();
    ASSERT_TRUE(driver.stepUntil(
        [] { return g_CompetitionWorkLayer->getTextHelper("undermes") == getMessage(kNoMoreOwnEntries); },
        kAnswerFrames));
    EXPECT_EQ(shownRows().size(), 1u);
    waitForPictures(driver);
    driver.saveScreenshot("CompetitionWorkLayer_finished");

    // Back on the running tab, the join not entered yet goes on colouring for its event.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *g_CompetitionWorkLayer, "Button_playing"));
    ASSERT_TRUE(driver.stepUntil([] { return g_CompetitionWorkLayer->rowCount() == 2; }, kAnswerFrames));
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *g_CompetitionWorkLayer, "Button_pic", shownRows()[0]));
    ASSERT_TRUE(driver.stepUntil([] { return g_DrawLayer->getParent() != nullptr; }, kAnswerFrames));
    EXPECT_EQ(g_DrawLayer->imageName(), std::to_string(open.picid));
    EXPECT_TRUE(DrawManager::getInstance().inActivity);
    EXPECT_TRUE(DrawManager::getInstance().activitySubmissionPending);
    EXPECT_EQ(DrawManager::getInstance().currentActivity.competitionid, JudgedPlaying);
    EXPECT_NE(g_CompetitionWorkLayer->getParent(), nullptr);
}

}  // namespace
