// The daily sign-in against the local service's award steps: the blocks and totals, a field's
// step list, signing in, a second sign-in that the service refuses, and the mark after a restart.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/SaveManager.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "shell/ShellJourney.h"
#include "ui/MessageBoxLayer.h"
#include "ui/SignInLayer.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

namespace {

using namespace shell_journey;
using testing_support::GameDriver;
using testing_support::LocalService;

// The shown award blocks of the screen, in order.
std::vector<Widget*> blocksOf(const SignInLayer& screen) {
    std::vector<Widget*> blocks;
    auto* rows = screen.findAs<engine::ui::ListView>("ListView_main");
    if (!rows) return blocks;
    for (const auto& row : rows->getItems()) {
        if (!row->isVisible()) continue;
        auto* inner = screen.findAs<engine::ui::ListView>("ListView_line", row.get());
        for (const auto& block : inner->getItems())
            if (block->isVisible()) blocks.push_back(block.get());
    }
    return blocks;
}

int visibleRows(const engine::ui::ListView* list) {
    int count = 0;
    for (const auto& row : list->getItems()) count += row->isVisible() ? 1 : 0;
    return count;
}

TEST(SignIn, BlocksTotalsDetailAndSigningInTwice) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(startGame(driver, service, true)) << driver.error();
    DataManager* hub = DataManager::getInstance();
    ASSERT_FALSE(hub->loginData.m_signedaward.empty());
    const UserInfo own = hub->GetLocalUserInfo();
    ASSERT_EQ(own.ladderlevel, 1) << "a new account starts on the first ladder level";
    ASSERT_EQ(own.invitecounts, 0);

    engine::RefPtr<SignInLayer> screen(SignInLayer::open());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(settled(driver));
    EXPECT_EQ(SaveManager::getInstance()->setting.signDate, get_date_now(0));
    EXPECT_EQ(screen->getTextHelper("title"), getMessage(761));

    // Five fields: two rows of two and one of one.
    const std::vector<Widget*> blocks = blocksOf(*screen);
    ASSERT_EQ(blocks.size(), 5u);
    EXPECT_EQ(visibleRows(screen->findAs<engine::ui::ListView>("ListView_main")), 3);

    // The ladder's first gold step is reached; the invitations' first step is not, and says where
    // the user stands.
    auto* ladder = screen->findAs<engine::ui::Button>("Button_sign_detail", blocks[1]);
    ASSERT_EQ(ladder->getTag(), static_cast<int>(SignField::LadderLevel));
    EXPECT_TRUE(blankOrEmpty(screen->getTextHelper("type_current", ladder)));
    EXPECT_TRUE(screen->findInUI("Image_diamond", ladder)->isVisible());
    EXPECT_EQ(screen->getTextHelper("award", ladder), "5");
    auto* invitations = screen->findAs<engine::ui::Button>("Button_sign_detail", blocks[3]);
    ASSERT_EQ(invitations->getTag(), static_cast<int>(SignField::Invitations));
    EXPECT_EQ(screen->getTextHelper("type", invitations), "1");
    EXPECT_EQ(screen->getTextHelper("type_current", invitations), "(" + getMessage(111) + ":0)");
    // Where the user stands follows the step's level on its line, also after the list laid out again.
    const auto leftEdge = [](const Widget* widget) {
        return widget->getPositionX() - widget->getAnchorPoint().x * widget->getContentSize().width;
    };
    auto* level = screen->findAs<engine::ui::Text>("Text_type", invitations);
    auto* current = screen->findAs<engine::ui::Text>("Text_type_current", invitations);
    ASSERT_TRUE(level && current);
    EXPECT_NEAR(leftEdge(current), leftEdge(level) + level->getAutoRenderSize().width + 10, 0.5);
    EXPECT_EQ(screen->getTextHelper("award", invitations), "10");
    EXPECT_EQ(invitations->getColor().r, 180);
    EXPECT_EQ(ladder->getColor().r, 255);
    // Only reached steps count: the ladder's 5 gold and none of the invitations' 10.
    EXPECT_EQ(screen->goldSum(), 5);
    EXPECT_EQ(screen->getTextHelper("sign_total_diamond"), "5");
    EXPECT_TRUE(screen->findInUI("Image_total_diamond")->isVisible());
    driver.saveScreenshot("SignInLayer");

    // A block opens its field's steps.
    tapWidget(driver, invitations);
    driver.step(2);
    ASSERT_TRUE(driver.isShown("Panel_detail"));
    EXPECT_EQ(visibleRows(screen->findAs<engine::ui::ListView>("ListView_table")), 2);
    driver.step(kSettleFrames);
    driver.saveScreenshot("SignInLayer_detail");
    ASSERT_TRUE(driver.tap("Button_iknow"));
    driver.step(2);
    EXPECT_FALSE(driver.isShown("Panel_detail"));

    ASSERT_TRUE(screen->findAs<engine::ui::Button>("Button_signin")->isBright());
    ASSERT_TRUE(settled(driver));
    ASSERT_TRUE(driver.tap("Button_signin"));
    ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), getMessage(762));
    EXPECT_EQ(SaveManager::getInstance()->setting.signDoneDate, get_date_now(0));
    EXPECT_FALSE(screen->findAs<engine::ui::Button>("Button_signin")->isBright());
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    driver.step(2);

    // The button stays live; the service refuses the second sign-in of the day.
    screen->onButtonClick(screen->findInUI("Button_signin"));
    ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("title"), getMessage(18));
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), hub->lastErrorText);
    EXPECT_EQ(SaveManager::getInstance()->setting.signDoneDate, get_date_now(0));
}

TEST(SignIn, TodaysSignInIsRememberedAcrossARestart) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    const std::filesystem::path folder = service.dataFolder() / "phone";
    std::filesystem::create_directories(folder);
    {
        GameDriver driver;
        ASSERT_TRUE(startGame(driver, service, true, folder)) << driver.error();
        engine::RefPtr<SignInLayer> screen(SignInLayer::open());
        ASSERT_TRUE(settled(driver));
        ASSERT_TRUE(driver.tap("Button_signin"));
        ASSERT_TRUE(
            driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
        ASSERT_EQ(g_MessageBoxLayer->getTextHelper("content"), getMessage(762));
    }
    SaveManager::getInstance()->setting.signDoneDate.clear();  // only the stored file may tell
    GameDriver driver;
    ASSERT_TRUE(startGame(driver, service, false, folder)) << driver.error();
    EXPECT_EQ(SaveManager::getInstance()->setting.signDoneDate, get_date_now(0));
    engine::RefPtr<SignInLayer> screen(SignInLayer::open());
    ASSERT_TRUE(settled(driver));
    EXPECT_FALSE(screen->findAs<engine::ui::Button>("Button_signin")->isBright());
}

}  // namespace
