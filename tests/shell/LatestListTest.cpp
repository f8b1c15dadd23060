// The recent pictures strip: the five newest entries, the recent list kept without doubles, the
// colouring opener, and the buttons that wait for the news counts.
#include <gtest/gtest.h>

#include "colouring/ColouringJourney.h"
#include "data/AssetManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "net/screens/CoverLayer.h"
#include "screens/user/MySubmmitLayer.h"
#include "shell/ShellJourney.h"
#include "ui/LatestListLayer.h"
#include "ui/MainLayer.h"
#include "ui/Openers.h"
#include "util/MessageTable.h"

namespace {

using namespace shell_journey;
using testing_support::GameDriver;
using testing_support::LocalService;

// Replaces the saved list with entries that carry nothing but a picture number. The vector runs
// from oldest to newest, because the strip reads the list from its back: {"101", "102"} makes
// "102" the newest.
void setRecent(const std::vector<std::string>& pictures) {
    auto& recent = SaveManager::getInstance()->setting.recentDraw;
    recent.clear();
    for (const std::string& picture : pictures) {
        RecentDrawData entry;
        entry.image = picture;
        recent.push_back(entry);
    }
}

class LatestListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!service.available()) GTEST_FAIL() << service.reason();
        ASSERT_TRUE(startGame(driver, service, true)) << driver.error();
        // With the cover out of the scene, the steps and taps that follow act on the screens below
        // it.
        if (g_CoverLayer) g_CoverLayer->removeFromParent();
        ASSERT_NE(g_LatestListLayer, nullptr);
    }
    // The tests register lambdas that capture locals by reference. Those locals are gone once the
    // test body returns, so such a lambda must not stay registered after it.
    void TearDown() override {
        registerOpener(OpenedThing::Picture, previousPicture);
        LatestListLayer::setOwnPageRefresh(previousOwnPage);
    }

    Opener previousPicture;
    LatestListLayer::OwnPageRefresh previousOwnPage;
    // Declared before the driver: members are destroyed in reverse order, so the driver goes first
    // and the service is still there while it does.
    LocalService service;
    GameDriver driver;
};

TEST_F(LatestListTest, ShowsTheFiveNewestAndOpensOneForColouring) {
    setRecent({});
    g_LatestListLayer->attachUnlessAttached();
    driver.step(5);
    EXPECT_EQ(g_LatestListLayer->getTextHelper("nodata"), getMessage(11));
    // The screen is detached so that the attach further down opens it afresh with the new list
    // instead of finding it already open.
    g_LatestListLayer->removeFromParent();

    setRecent({"101", "102", "103", "104", "105", "106", "107"});
    // "103" moves from third place to the end, giving 101, 102, 104, 105, 106, 107, 103, still
    // seven entries. Read from the back and cut at five, the strip is 103, 107, 106, 105, 104.
    LatestListLayer::saveLatest("103");
    EXPECT_EQ(SaveManager::getInstance()->setting.recentDraw.size(), 7u) << "a picture is listed once";
    EXPECT_EQ(SaveManager::getInstance()->setting.recentDraw.back().image, "103");
    EXPECT_EQ(g_LatestListLayer->shownPictures(),
              (std::vector<std::string>{"103", "107", "106", "105", "104"}));

    // The line art of all but the oldest shown picture is on the phone.
    for (const char* picture : {"103", "105", "106", "107"})
        ASSERT_TRUE(colouringjourney::copyPicture(driver, picture));
    // The line art has to be in place before this, since the rows are filled when the screen
    // opens. 104 was left out of the copying on purpose and is the last row.
    g_LatestListLayer->attachUnlessAttached();
    ASSERT_TRUE(settled(driver));
    auto* list = g_LatestListLayer->findAs<engine::ui::ListView>("ListView_main");
    ASSERT_EQ(list->getItems().size(), 5u);
    // A row's tag is its picture number as an integer, so "103" becomes 103.
    EXPECT_EQ(list->getItems().front()->getTag(), 103);
    Widget* newest = list->getItems().front().get();
    EXPECT_NE(LatestListLayer::workViewOf(newest), nullptr) << "the work is drawn";
    EXPECT_EQ(LatestListLayer::workViewOf(list->getItems().back().get()), nullptr)
        << "no empty canvas for a picture without line art";
    // The rows share their widget names, so the search is given the row to look in; the same goes
    // for Button_pic below.
    auto* caption = dynamic_cast<engine::ui::Button*>(g_LatestListLayer->findInUI("Button_title", newest));
    ASSERT_NE(caption, nullptr);
    const PictureServerData picture = AssetManager::getInstance()->getPictureData("103");
    EXPECT_FALSE(caption->getTitleText().empty()) << "the row names its picture";
    // Either name passes, which keeps the test independent of the language the game runs in.
    EXPECT_TRUE(caption->getTitleText() == picture.en_name || caption->getTitleText() == picture.zh_name);
    EXPECT_TRUE(blankOrEmpty(g_LatestListLayer->getTextHelper("nodata")));
    driver.step(kSettleFrames);
    driver.saveScreenshot("LatestListLayer");

    std::vector<int> opened;
    // The recorder takes the place of the real opener, so the tap notes a number and no colouring
    // screen opens. The call returns the opener it replaced, which TearDown puts back.
    previousPicture =
        registerOpener(OpenedThing::Picture, [&](int id, const std::vector<int>&) { opened.push_back(id); });
    Widget* second = list->getItems()[1].get();
    tapWidget(driver, g_LatestListLayer->findInUI("Button_pic", second));
    EXPECT_EQ(opened, std::vector<int>{107});
}

TEST_F(LatestListTest, WaysOnWaitForTheNewsCountsWhenThereAreNone) {
    setRecent({"1"});
    std::vector<int> users;
    // From here a refresh of the own page ends up in users, and the hook that was registered
    // before is kept for the last part of the test and for TearDown.
    previousOwnPage = LatestListLayer::setOwnPageRefresh([&](int id) { users.push_back(id); });
    ASSERT_TRUE(previousOwnPage) << "the own works page takes the refresh";
    BaseLayer* own = MainLayer::pageScreen(MainPage::Own);
    ASSERT_NE(own, nullptr);
    // Remembered so that the checks below can tell whether the page was taken out of the main
    // screen or moved to another parent.
    engine::Node* ownParent = own->getParent();
    ASSERT_NE(ownParent, nullptr);
    // A count of zero is what makes the button wait for the news answer instead of going on at
    // once.
    DataManager::getInstance()->newMyFollowWork = 0;
    g_LatestListLayer->attachUnlessAttached();
    ASSERT_TRUE(settled(driver));
    // The handler is called directly and not through a tap, so no frame is stepped between the
    // click and the check that nobody was refreshed yet.
    g_LatestListLayer->onButtonClick(g_LatestListLayer->findInUI("Button_more"));
    EXPECT_TRUE(users.empty()) << "the own page waits for the news answer";
    ASSERT_TRUE(driver.stepUntil([&] { return !users.empty(); }, kAnswerFrames));
    EXPECT_EQ(users, std::vector<int>{DataManager::getInstance()->userid});
    EXPECT_EQ(own->getParent(), ownParent) << "the main screen keeps its own page";

    // Set by hand, so the second way on does not depend on what the service answered to the first.
    DataManager::getInstance()->newMyFollowWork = 2;
    ASSERT_TRUE(settled(driver));
    ASSERT_TRUE(driver.tap("Button_more"));
    // One refresh came from the click that waited and one from this tap; there is no stepUntil
    // here because the second must not need an answer.
    EXPECT_EQ(users.size(), 2u) << "with news counted the way on is taken at once";

    // The own works page shows the signed-in user as the main screen's page.
    LatestListLayer::setOwnPageRefresh(previousOwnPage);
    ASSERT_TRUE(settled(driver));
    ASSERT_TRUE(driver.tap("Button_more"));
    // The page was fetched before the clicks, so this checks that the very same object now shows
    // the user, not a new screen made for the purpose.
    auto* page = dynamic_cast<MySubmmitLayer*>(own);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getUserId(), DataManager::getInstance()->userid);
    EXPECT_EQ(own->getParent(), ownParent);
}

}  // namespace
