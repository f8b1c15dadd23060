// The web pages' commands: reading the tokens, the work's swipe list, and what the game does with
// them, a second command within a second dropped.
#include <gtest/gtest.h>

#include "net/WebCommand.h"
#include "net/screens/WebCommandHandler.h"
#include "platform/SDKManager.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "ui/Openers.h"
#include "ui/ShareLayer.h"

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
        previousWork = registerOpener(OpenedThing::Work, [this](int id, const std::vector<int>& ids) {
            openedWork = id;
            swipe = ids;
        });
        previousUser =
            registerOpener(OpenedThing::User, [this](int id, const std::vector<int>&) { openedUser = id; });
    }
    void TearDown() override {
        registerOpener(OpenedThing::Work, previousWork);
        registerOpener(OpenedThing::User, previousUser);
    }

    testing_support::GameDriver driver{640, 1136};
    Opener previousWork;
    Opener previousUser;
    int openedWork = 0;
    int openedUser = -1;
    std::vector<int> swipe;
};

TEST_F(WebCommands, CommandsRunAMomentLaterAndASecondOneWithinASecondIsDropped) {
    // The web pages hand their commands to the phone bridge's entry, which runs them here.
    ASSERT_TRUE(SDKManager::getInstance()->didReceiveJSCommand("bvlvdr://paintsworkid=12=10=11=12=13"));
    EXPECT_FALSE(receiveWebCommand("bvlvdr://paintsuserid=5")) << "the first holds the next off";
    EXPECT_EQ(openedWork, 0) << "it waits a moment first";
    driver.step(12);
    EXPECT_EQ(openedWork, 12);
    EXPECT_EQ(swipe, (std::vector<int>{12, 13}));
    EXPECT_EQ(openedUser, -1);

    driver.step(70);
    ASSERT_TRUE(receiveWebCommand("bvlvdr://paintsuserid=abc"));
    driver.step(12);
    EXPECT_EQ(openedUser, 0);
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
