// A work's page against the local service: what it shows, a like and an answer after closing.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/ListView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "screens/works/CommentDetailLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;
constexpr int kDemoWork = 1;
constexpr int kOtherDemoWork = 2;

// Sends through the service client and steps until the answer has been handled.
bool answered(GameDriver& driver, const std::function<void()>& send) {
    int outcome = 0;
    send();
    HTTPManager::getInstance()->setHttpCallback([&outcome] { outcome = 1; }, [&outcome] { outcome = -1; },
                                                false);
    driver.stepUntil([&outcome] { return outcome != 0; }, kAnswerFrames);
    return outcome == 1;
}

// Whether a shown comment row of the page reads `content`.
bool showsComment(const CommentDetailLayer& page, const std::string& content) {
    auto* list = page.findAs<engine::ui::ListView>("ListView_main");
    if (!list) return false;
    for (const auto& item : list->getItems()) {
        if (item->getName() == "Panel_usercomment" && item->isVisible() &&
            page.getTextHelper("commentcontent", item.get()) == content)
            return true;
    }
    return false;
}

class WorkPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!service.available()) return;
        ASSERT_TRUE(driver.startGame(service)) << driver.error();
        // The game reads the service address from its environment; the test points it at this service.
        DataManager::getInstance()->baseServerAddress = service.url() + "/";
        ProtocolManager* client = ProtocolManager::getInstance();
        ASSERT_TRUE(answered(driver, [client] { client->SendRegister("page_reader", "colours7"); }));
        ASSERT_TRUE(answered(driver, [client] { client->SendLogin("page_reader", "colours7", "2.4"); }));
        ASSERT_FALSE(DataManager::getInstance()->accessToken.empty());
    }

    LocalService service;
    GameDriver driver;
};

TEST_F(WorkPageTest, ShowsTheWorkAndItsCommentsAndLikesIt) {
    PINTAVO_REQUIRE_SERVICE(service);
    ProtocolManager* client = ProtocolManager::getInstance();
    DataManager* hub = DataManager::getInstance();
    ASSERT_TRUE(answered(driver, [client] { client->SendComment(kDemoWork, "Lovely colours", 0, 0); }));
    ASSERT_TRUE(answered(driver, [client] { client->SendGetWorkDetaile(kDemoWork, 1); }));
    const WorkDetaile before = hub->workMap[kDemoWork];
    ASSERT_FALSE(before.ownernickname.empty());
    ASSERT_EQ(before.alreadylike, 0);

    engine::RefPtr<CommentDetailLayer> page(openWorkPage(kDemoWork));
    ASSERT_TRUE(page);
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return page->getUIRoot() && page->getTextHelper("name") == before.ownernickname &&
                   showsComment(*page, "Lovely colours");
        },
        kAnswerFrames))
        << page->getTextHelper("name") << " / " << before.ownernickname << " / "
        << hub->commentList.list.size();
    EXPECT_EQ(page->getTextHelper("zan"), std::to_string(before.likecounts));
    EXPECT_EQ(page->getTextHelper("commenttext").rfind(std::to_string(before.commentcounts) + " ", 0), 0u);
    driver.saveScreenshot("CommentDetailLayer");

    // The count rises at the tap, and the service keeps the like.
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    Widget* likeButton = page->findInUI("Button_sendlike");
    ASSERT_NE(likeButton, nullptr);
    page->onButtonClick(likeButton);
    driver.step();
    EXPECT_EQ(page->getTextHelper("zan"), std::to_string(before.likecounts + 1));
    driver.step(60);
    hub->workMap.erase(kDemoWork);
    ASSERT_TRUE(answered(driver, [client] { client->SendGetWorkDetaile(kDemoWork, 1); }));
    EXPECT_EQ(hub->workMap[kDemoWork].likecounts, before.likecounts + 1);
    EXPECT_EQ(hub->workMap[kDemoWork].alreadylike, 1);
    EXPECT_EQ(page->getTextHelper("zan"), std::to_string(before.likecounts + 1));
}

TEST_F(WorkPageTest, AnAnswerAfterClosingUpdatesTheHubOnly) {
    PINTAVO_REQUIRE_SERVICE(service);
    DataManager* hub = DataManager::getInstance();
    hub->workMap.erase(kOtherDemoWork);
    engine::RefPtr<CommentDetailLayer> page(openWorkPage(kOtherDemoWork));
    ASSERT_TRUE(page);
    // The detail request leaves when the slide-in ends; the page is taken away in that frame.
    ASSERT_TRUE(driver.stepUntil([&] { return page->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    page->removeFromParent();
    EXPECT_FALSE(page->isOpen());
    EXPECT_EQ(page->getUIRoot(), nullptr);
    ASSERT_TRUE(
        driver.stepUntil([&] { return !hub->workMap[kOtherDemoWork].ownernickname.empty(); }, kAnswerFrames));
    driver.step(30);
    EXPECT_EQ(page->getUIRoot(), nullptr);
    EXPECT_FALSE(page->isOpen());
}

}  // namespace
