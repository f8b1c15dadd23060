// The web pages' commands: reading the tokens, the work's swipe list, and what the game does with
// them, a second command within a second dropped.
#include <gtest/gtest.h>

#include "net/WebCommand.h"
#include "net/screens/WebCommandHandler.h"
#include "platform/SDKManager.h"
#include "screens/works/CommentDetailLayer.h"
#include "screens/works/WorkSwipe.h"
#include "support/FloatingNotices.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/MessageBoxLayer.h"
#include "ui/Openers.h"
#include "ui/ShareLayer.h"
#include "util/MessageTable.h"

namespace {

TEST(WebCommandTokens, WorkCommandsListTheSwipeIdsFromTheOpenedWork) {
    struct Case {
        const char* address;
        int work;
        std::vector<int> swipe;
        int offset;
    };
    const Case cases[] = {
        {"bvlvdr://paintsworkid=12=10=11=12=13", 12, {12, 13}, 2},
        {"bvlvdr://paintsworkid=12", 12, {}, -1},
        {"bvlvdr://paintsworkid=12=10=11", 12, {10, 11}, -1},
        {"bvlvdr://paintsworkid=7=bvlvdr://7", 7, {7}, 0},  // every occurrence of the scheme goes
    };
    for (const Case& c : cases) {
        const auto command = WebCommand::parse(c.address);
        ASSERT_TRUE(command) << c.address;
        EXPECT_EQ(command->word(), "paintsworkid");
        EXPECT_EQ(command->workId(), c.work) << c.address;
        EXPECT_EQ(command->swipeIds(), c.swipe) << c.address;
        EXPECT_EQ(command->openerOffset(), c.offset) << c.address;
    }
    EXPECT_FALSE(WebCommand::parse("https://example.invalid/paintsworkid=12"));
    EXPECT_EQ(WebCommand::parse("bvlvdr://paintsuserid=abc")->number(1), 0) << "no number reads as 0";
    EXPECT_EQ(WebCommand::parse("bvlvdr://paintsuserid")->number(1), 0) << "a missing token too";
}

class WebCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.startGame()) << driver.error();
        ASSERT_TRUE(driver.stepUntil([] { return g_BaseScene && g_MessageBoxLayer && g_ShareLayer; }, 200));
        driver.step(160);
        previousUser =
            registerOpener(OpenedThing::User, [this](int id, const std::vector<int>&) { openedUser = id; });
    }
    void TearDown() override { registerOpener(OpenedThing::User, previousUser); }

    testing_support::GameDriver driver{640, 1136};
    Opener previousUser;
    int openedUser = -1;
};

// The work pages on the base scene, newest last.
std::vector<CommentDetailLayer*> workPages() {
    std::vector<CommentDetailLayer*> pages;
    for (const auto& child : g_BaseScene->getChildren()) {
        if (auto* page = dynamic_cast<CommentDetailLayer*>(child.get())) pages.push_back(page);
    }
    return pages;
}

TEST_F(WebCommands, CommandsRunAMomentLaterAndASecondOneWithinASecondIsDropped) {
    // The web pages hand their commands to the phone bridge's entry, which runs them here.
    ASSERT_TRUE(SDKManager::getInstance()->didReceiveJSCommand("bvlvdr://paintsworkid=12=10=11=12=13"));
    EXPECT_FALSE(receiveWebCommand("bvlvdr://paintsuserid=5")) << "the first holds the next off";
    EXPECT_TRUE(workPages().empty()) << "it waits a moment first";
    driver.step(12);
    ASSERT_EQ(workPages().size(), 1u);
    CommentDetailLayer* page = workPages().back();
    EXPECT_EQ(page->getWorkId(), 12);
    // A page opened from a web page swipes through the listed works from the opened one on, knows
    // where that work stood in the page's list, and is marked as opened by a web page.
    EXPECT_EQ(page->swipe().size(), 2);
    EXPECT_EQ(page->swipe().openerKind(), static_cast<int>(WorkPageOpener::WebCommand));
    EXPECT_EQ(page->swipe().openerOffset(), 2);
    EXPECT_EQ(openedUser, -1);
    // Past its last work the list just has nothing more to show.
    page->swipe().ScrollLeftAndRightCallback(SwipeEnd::Next);
    page->swipe().ScrollLeftAndRightCallback(SwipeEnd::Next);
    EXPECT_EQ(page->swipe().position(), 1);
    EXPECT_EQ(testing_support::floatingNotice(*page), testing_support::noticeText(kNoMoreData));
    EXPECT_FALSE(g_MessageBoxLayer->getParent() && driver.textOf("Text_content") == getMessage(1699))
        << "the feed's last-work box is not for a web page's list";

    driver.step(70);
    ASSERT_TRUE(receiveWebCommand("bvlvdr://paintsuserid=abc"));
    driver.step(12);
    EXPECT_EQ(openedUser, 0);

    // A work the page does not list swipes through the whole list.
    driver.step(70);
    ASSERT_TRUE(receiveWebCommand("bvlvdr://paintsworkid=7=10=11"));
    driver.step(12);
    ASSERT_EQ(workPages().size(), 2u);
    page = workPages().back();
    EXPECT_EQ(page->getWorkId(), 7);
    EXPECT_EQ(page->swipe().size(), 2);
    EXPECT_EQ(page->swipe().openerKind(), static_cast<int>(WorkPageOpener::WebCommand));
    EXPECT_EQ(page->swipe().openerOffset(), 0);
    for (CommentDetailLayer* shown : workPages()) shown->removeFromParent();
}

TEST_F(WebCommands, UnknownWordsAreShownAndTheInviteFillsTheShare) {
    runWebCommand("bvlvdr://hello");
    driver.step(5);
    ASSERT_NE(g_MessageBoxLayer->getParent(), nullptr);
    EXPECT_EQ(driver.textOf("Text_content"), "hello");
    g_MessageBoxLayer->removeFromParent();

    runWebCommand("bvlvdr://showinvitesharelayer");
    driver.step(5);
    EXPECT_NE(g_ShareLayer->getParent(), nullptr);
    EXPECT_EQ(g_ShareLayer->mode, kShareModeInvite);
    EXPECT_NE(g_ShareLayer->copyText.find("?id="), std::string::npos);
}

}  // namespace
