// Taking part in an event and judging its entries against the local service: the picture choice and
// its selection mark, joining with a new colouring, entering a saved colouring for gold, and judging
// entries by button and by swipe through the rewards to the end of the queue.
#include <gtest/gtest.h>

#include "activities/ActivityJourney.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "screens/activities/ActivityMessageLayer.h"
#include "screens/activities/JudgetActivityPicLayer.h"
#include "screens/activities/SelectJoinActivityPicLayer.h"
#include "ui/MessageBoxLayer.h"
#include "user/UserJourney.h"
#include "util/Dates.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

using namespace activity_journey;
using user_journey::idle;
using user_journey::shownOn;
using user_journey::tapOn;

constexpr int kNotEnoughGold = 1079;
constexpr int kJudgingReward = 1094;
constexpr int kNothingToJudge = 1080;
constexpr int kJudgingOver = 1099;

// The shown rows of the picture choice, each with its shown items.
std::vector<std::vector<Widget*>> shownPictureRows() {
    std::vector<std::vector<Widget*>> rows;
    auto* list = g_SelectJoinActivityPicLayer->findAs<engine::ui::ListView>("ListView_piclist");
    if (!list) return rows;
    for (const auto& row : list->getItems()) {
        if (row->getName() != "Panel_twopicitem" || !row->isVisible()) continue;
        std::vector<Widget*> items;
        auto* inner = dynamic_cast<engine::ui::ListView*>(row->findWidget("ListView_twopicitem"));
        for (const auto& item : inner->getItems())
            if (item->isVisible()) items.push_back(item.get());
        rows.push_back(items);
    }
    return rows;
}

Widget* pictureButton(Widget* item) {
    return item->findWidget("Button_picidetail");
}

bool boxSays(int message) {
    return g_MessageBoxLayer->getParent() &&
           g_MessageBoxLayer->getTextHelper("content") == getMessage(message);
}

class JoinAndJudgeTest : public ActivityJourney {
  protected:
    // Opens the event that new players can join and judge, and taps one of its buttons.
    void openNightLightsAndTap(const std::string& button) {
        open(JudgedPlaying);
        ASSERT_TRUE(showsActivity("Night Lights"));
        ASSERT_TRUE(idle(driver));
        ASSERT_TRUE(shownOn(*g_ActivityDetailLayer, button));
        ASSERT_TRUE(tapOn(driver, *g_ActivityDetailLayer, button));
    }
    void openPictureChoice() {
        openNightLightsAndTap("Button_join");
        ASSERT_TRUE(driver.stepUntil([] { return g_SelectJoinActivityPicLayer->getParent() != nullptr; },
                                     kAnswerFrames));
        ASSERT_TRUE(idle(driver));
    }
    void openJudging() {
        openNightLightsAndTap("Button_judges");
        ASSERT_TRUE(
            driver.stepUntil([] { return g_JudgetActivityPicLayer->getParent() != nullptr; }, kAnswerFrames));
        ASSERT_TRUE(
            driver.stepUntil([] { return g_JudgetActivityPicLayer->acceptsJudgements(); }, kPictureFrames));
        ASSERT_TRUE(idle(driver));
    }
    // Judges the entry shown by the button, closes the reward and waits for the next entry.
    void judgeByButton(const std::string& button) {
        ASSERT_TRUE(tapOn(driver, *g_JudgetActivityPicLayer, button));
        ASSERT_TRUE(
            driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    }
};

TEST_F(JoinAndJudgeTest, ThePictureChoiceShowsTwoToARowAndJoinsWithTheChosenPicture) {
    PINTAVO_REQUIRE_SERVICE(service);
    openPictureChoice();
    const std::vector<int> pictures = g_SelectJoinActivityPicLayer->getActivity().rule_picids;
    ASSERT_EQ(pictures.size(), 3u);

    // Three pictures: a full row and a row with its left-hand picture only; the right-hand card is
    // pulled left.
    std::vector<std::vector<Widget*>> rows = shownPictureRows();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[1].size(), 1u);
    // The cards are 288 wide in items of 322: the right one starts 16 past the left one's end.
    const float leftCard = rows[0][0]->findWidget("Panel_bg")->convertToWorldSpace({0, 0}).x;
    const float rightCard = rows[0][1]->findWidget("Panel_bg")->convertToWorldSpace({0, 0}).x;
    EXPECT_FLOAT_EQ(rightCard - leftCard, 322.0f - 18.0f);
    EXPECT_EQ(pictureButton(rows[0][1])->getTag(), pictures[1]);

    // The first picture is chosen on entry and carries the mark.
    EXPECT_EQ(g_SelectJoinActivityPicLayer->selectedPictureId(), pictures[0]);
    EXPECT_EQ(pictureButton(rows[0][0])->getChildByName("Image_selected") != nullptr, true);
    waitForPictures(driver);
    driver.saveScreenshot("SelectJoinActivityPicLayer");

    // Opened again for an activity with one picture, nothing of the earlier rows is left.
    g_SelectJoinActivityPicLayer->removeFromParent();
    ActivityData single = g_SelectJoinActivityPicLayer->getActivity();
    single.rule_picids = {pictures[2]};
    g_SelectJoinActivityPicLayer->setActivity(single);
    g_SelectJoinActivityPicLayer->attachUnlessAttached();
    ASSERT_TRUE(idle(driver));
    rows = shownPictureRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].size(), 1u);
    g_SelectJoinActivityPicLayer->removeFromParent();

    // Back to the event's three pictures: a tap moves the mark, and the start joins with that one.
    ASSERT_TRUE(tapOn(driver, *g_ActivityDetailLayer, "Button_join"));
    ASSERT_TRUE(idle(driver));
    rows = shownPictureRows();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(tapOn(driver, *g_SelectJoinActivityPicLayer, "Button_picidetail", rows[1][0]));
    driver.step();
    EXPECT_EQ(g_SelectJoinActivityPicLayer->selectedPictureId(), pictures[2]);
    EXPECT_NE(pictureButton(rows[1][0])->getChildByName("Image_selected"), nullptr);
    EXPECT_EQ(pictureButton(rows[0][0])->getChildByName("Image_selected"), nullptr);

    const std::size_t joinedBefore = SaveManager::getInstance()->setting.m_myActivityWork.size();
    ASSERT_TRUE(tapOn(driver, *g_SelectJoinActivityPicLayer, "Button_startdraw"));
    ASSERT_TRUE(driver.stepUntil([] { return g_DrawLayer->getParent() != nullptr; }, kAnswerFrames));
    EXPECT_EQ(g_DrawLayer->imageName(), std::to_string(pictures[2]));
    EXPECT_EQ(g_SelectJoinActivityPicLayer->getParent(), nullptr);
    EXPECT_TRUE(DrawManager::getInstance().inActivity);
    EXPECT_EQ(DrawManager::getInstance().currentActivity.competitionid, JudgedPlaying);
    // The join was written to the settings file before the colouring opened.
    SaveManager::getInstance()->LoadSetting();
    const auto& joined = SaveManager::getInstance()->setting.m_myActivityWork;
    ASSERT_EQ(joined.size(), joinedBefore + 1);
    EXPECT_EQ(joined.back().picid, pictures[2]);
    EXPECT_FALSE(joined.back().havesubmmit);
    EXPECT_EQ(joined.back().activityData.competitionid, JudgedPlaying);
}

TEST_F(JoinAndJudgeTest, AColouredPictureEntersForGoldOnlyWhenTheBalanceExceedsThePrice) {
    PINTAVO_REQUIRE_SERVICE(service);
    openPictureChoice();
    const int picture = g_SelectJoinActivityPicLayer->selectedPictureId();
    const int price = g_SelectJoinActivityPicLayer->getActivity().local_work_cost;
    ASSERT_GT(price, 0);
    RecentDrawData coloured;
    coloured.image = std::to_string(picture);
    SaveManager::getInstance()->setting.recentDraw.push_back(coloured);

    ASSERT_TRUE(tapOn(driver, *g_SelectJoinActivityPicLayer, "Button_startdraw"));
    ASSERT_TRUE(
        driver.stepUntil([] { return g_ActivityMessageLayer->getParent() != nullptr; }, kAnswerFrames));
    ASSERT_TRUE(idle(driver));
    EXPECT_EQ(g_ActivityMessageLayer->getTextHelper("goldnum"), std::to_string(price));
    EXPECT_NE(g_SelectJoinActivityPicLayer->getParent(), nullptr);
    waitForPictures(driver);
    driver.saveScreenshot("ActivityMessageLayer");

    // A balance equal to the price is refused without asking the service.
    UserStatManager* stats = UserStatManager::getInstance();
    const std::size_t joinedBefore = SaveManager::getInstance()->setting.m_myActivityWork.size();
    stats->stat_data.user_golds = price;
    ASSERT_TRUE(tapOn(driver, *g_ActivityMessageLayer, "Button_joingame"));
    driver.step();
    EXPECT_TRUE(boxSays(kNotEnoughGold));
    EXPECT_FALSE(g_ActivityMessageLayer->isPaying());
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    ASSERT_TRUE(idle(driver));

    // One more than the price pays; a second tap before the answer pays nothing more.
    stats->stat_data.user_golds = price + 1;
    ASSERT_TRUE(tapOn(driver, *g_ActivityMessageLayer, "Button_joingame"));
    g_ActivityMessageLayer->onButtonClick(g_ActivityMessageLayer->findInUI("Button_joingame"));
    ASSERT_TRUE(driver.stepUntil([] { return g_DrawLayer->getParent() != nullptr; }, kAnswerFrames));
    driver.step(kSettleFrames);
    EXPECT_EQ(g_DrawLayer->imageName(), std::to_string(picture));
    EXPECT_EQ(g_ActivityMessageLayer->getParent(), nullptr);
    EXPECT_EQ(g_SelectJoinActivityPicLayer->getParent(), nullptr);
    // A new account starts with 100 gold on the service, which took the price once.
    EXPECT_EQ(DataManager::getInstance()->localWorkCost.diamondLeft, 100 - price);
    EXPECT_EQ(stats->stat_data.user_golds, 100 - price);
    const auto& joined = SaveManager::getInstance()->setting.m_myActivityWork;
    ASSERT_EQ(joined.size(), joinedBefore + 1);
    EXPECT_EQ(joined.back().picid, picture);
}

TEST_F(JoinAndJudgeTest, TheJudgingButtonKeepsItsTextsAndCoinApartInsideTheButton) {
    PINTAVO_REQUIRE_SERVICE(service);
    open(JudgedPlaying);
    ASSERT_TRUE(showsActivity("Night Lights"));
    ASSERT_TRUE(idle(driver));
    // Left and right edges of a widget in world space.
    auto edges = [](const char* name) {
        const engine::Node* node = g_ActivityDetailLayer->findInUI(name);
        EXPECT_NE(node, nullptr) << name;
        if (!node) return std::pair<float, float>{0, 0};
        const engine::Size size = node->getContentSize();
        return std::pair<float, float>{node->convertToWorldSpace({0, 0}).x,
                                       node->convertToWorldSpace({size.width, 0}).x};
    };
    const auto [countLeft, countRight] = edges("Text_judges2");
    const auto [awardLeft, awardRight] = edges("Text_judges3");
    const auto [coinLeft, coinRight] = edges("Image_zuan");
    const auto [buttonLeft, buttonRight] = edges("Button_judges");
    EXPECT_GT(countRight, countLeft);
    EXPECT_GE(awardLeft - countRight, 4.0f);
    EXPECT_GE(coinLeft - awardRight, 4.0f);
    EXPECT_GE(countLeft, buttonLeft);
    EXPECT_LE(coinRight, buttonRight);
}

TEST_F(JoinAndJudgeTest, JudgingByButtonAndSwipeEarnsRewardsUntilNothingIsLeft) {
    PINTAVO_REQUIRE_SERVICE(service);
    openJudging();
    EXPECT_FALSE(shownOn(*g_JudgetActivityPicLayer, "Panel_3"));
    EXPECT_EQ(g_JudgetActivityPicLayer->getTextHelper("havejudgetnum"), "0");
    waitForPictures(driver);
    driver.saveScreenshot("JudgetActivityPicLayer");

    // A like by button: the reward is announced, and paid only on OK.
    UserStatManager* stats = UserStatManager::getInstance();
    const int goldBefore = stats->stat_data.user_golds;
    const int reward = g_JudgetActivityPicLayer->getActivity().award_judge_diamond;
    ASSERT_GT(reward, 0);
    judgeByButton("Button_10");
    std::string announced = getMessage(kJudgingReward);
    string_replace(announced, "%num%", std::to_string(reward));
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), announced);
    EXPECT_EQ(stats->stat_data.user_golds, goldBefore);
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    EXPECT_EQ(stats->stat_data.user_golds, goldBefore + reward);
    ASSERT_TRUE(
        driver.stepUntil([] { return g_JudgetActivityPicLayer->acceptsJudgements(); }, kPictureFrames));
    EXPECT_EQ(g_JudgetActivityPicLayer->getTextHelper("likenum"), "1");
    EXPECT_EQ(g_JudgetActivityPicLayer->getTextHelper("skipnum"), "0");
    EXPECT_EQ(g_JudgetActivityPicLayer->getTextHelper("havejudgetnum"), "1");

    // A swipe to the right shows the pass page and passes the entry over.
    ASSERT_TRUE(idle(driver));
    const engine::Vec2 centre = driver.centreOf("PageView_main");
    driver.drag(centre, {centre.x + 400, centre.y}, 12);
    ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    ASSERT_TRUE(
        driver.stepUntil([] { return g_JudgetActivityPicLayer->acceptsJudgements(); }, kPictureFrames));
    EXPECT_EQ(g_JudgetActivityPicLayer->getTextHelper("skipnum"), "1");
    EXPECT_EQ(g_JudgetActivityPicLayer->getTextHelper("havejudgetnum"), "2");

    // Liking on to the end of the queue leaves the nothing-to-judge text.
    for (int entry = 0; entry < 20 && !shownOn(*g_JudgetActivityPicLayer, "Text_nopic"); ++entry) {
        ASSERT_TRUE(idle(driver));
        judgeByButton("Button_10");
        if (boxSays(kNothingToJudge)) break;
        g_MessageBoxLayer->onOKButtonClick(nullptr);
        ASSERT_TRUE(driver.stepUntil(
            [] {
                return g_JudgetActivityPicLayer->acceptsJudgements() ||
                       shownOn(*g_JudgetActivityPicLayer, "Text_nopic");
            },
            kPictureFrames));
    }
    EXPECT_TRUE(shownOn(*g_JudgetActivityPicLayer, "Text_nopic"));
    EXPECT_FALSE(shownOn(*g_JudgetActivityPicLayer, "Image_pic"));
    EXPECT_TRUE(boxSays(kNothingToJudge));
    EXPECT_FALSE(g_JudgetActivityPicLayer->acceptsJudgements());
    // The last judgement's mark does not stay over the text.
    auto* pages = g_JudgetActivityPicLayer->findAs<engine::ui::PageView>("PageView_main");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
}

TEST_F(JoinAndJudgeTest, AJudgementAfterTheJudgingPeriodIsRefusedAndClosesTheScreen) {
    PINTAVO_REQUIRE_SERVICE(service);
    openJudging();
    const int judgingEnd = calc_time_int_from_string(g_JudgetActivityPicLayer->getActivity().judgeend);
    Clock::setFixed(judgingEnd + 1);
    ASSERT_TRUE(tapOn(driver, *g_JudgetActivityPicLayer, "Button_9"));
    ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    EXPECT_TRUE(boxSays(kJudgingOver));
    EXPECT_FALSE(g_JudgetActivityPicLayer->isBusy());
    EXPECT_TRUE(DataManager::getInstance()->judgeImage.image.empty());
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    driver.step();
    EXPECT_EQ(g_JudgetActivityPicLayer->getParent(), nullptr);
}

}  // namespace
