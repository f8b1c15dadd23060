// The settings page and the help and feedback screen against the local service: the profile
// header, the account row, about, feedback that reaches the service whole, and clearing the cache.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "colouring/screens/GalleryLayer.h"
#include "engine/io/Paths.h"
#include "engine/widgets/ListView.h"
#include "screens/user/PersonalLayer.h"
#include "shell/ShellJourney.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "ui/MessageLayer.h"
#include "ui/MoreLayer.h"
#include "util/MessageTable.h"

namespace {

using namespace shell_journey;
using testing_support::GameDriver;
using testing_support::LocalService;

// The feedback texts the service stored, oldest first.
std::vector<std::string> storedFeedback(const LocalService& service) {
    std::vector<std::string> texts;
    sqlite3* db = nullptr;
    // Reads the service's own database file, so a test checks what was really stored and not what
    // the game believes it sent.
    const std::string path = (service.dataFolder() / "data" / "service.db").string();
    // Opened read-only because the service still runs on this file. A failed open can leave a
    // handle behind, so it is closed on that path too; closing a null handle does nothing. The
    // caller then gets an empty list, the same as with no feedback stored.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return texts;
    }
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT content FROM feedback ORDER BY rowid", -1, &query, nullptr) ==
        SQLITE_OK) {
        // The text pointer lasts only until the next step, so every row is copied into a string at
        // once.
        while (sqlite3_step(query) == SQLITE_ROW)
            texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    }
    // The statement goes before the connection, since sqlite3_close refuses to close while a
    // statement is still open. If the prepare failed, query is still null and finalizing it does
    // nothing.
    sqlite3_finalize(query);
    sqlite3_close(db);
    return texts;
}

// The visible menu row whose button carries `entry`.
Widget* rowOf(MoreEntry entry) {
    // Returns a plain pointer to a row that the list owns, or null without the list or a matching
    // visible row. Look the row up again after the screen has been attached anew.
    auto* list = g_MoreLayer->findAs<engine::ui::ListView>("ListView_more");
    if (!list) return nullptr;
    for (const auto& row : list->getItems()) {
        if (row->getName() != "Panel_item" || !row->isVisible()) continue;
        // The rows share the same widget names, so the search starts at this row; the tag on its
        // button is what tells one entry from another.
        Widget* button = g_MoreLayer->findInUI("Button_item", row.get());
        if (button && button->getTag() == static_cast<int>(entry)) return row.get();
    }
    return nullptr;
}

// Starts one service and one game per test. Without the service SetUp returns early and nothing is
// started, which is why each test begins with PINTAVO_REQUIRE_SERVICE before it touches the driver
// or a screen.
class MoreScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!service.available()) return;
        // A failed ASSERT in SetUp keeps the test body from running, so the tests use the two
        // global screens without checking them again.
        ASSERT_TRUE(startGame(driver, service, true)) << driver.error();
        ASSERT_NE(g_MoreLayer, nullptr);
        ASSERT_NE(g_MessageLayer, nullptr);
    }

    void openMore() {
        g_MoreLayer->attachUnlessAttached();
        ASSERT_TRUE(settled(driver));
        driver.step(kSettleFrames);
    }

    // Declared before the driver, so it is destroyed after it: the game goes down while its
    // service is still there.
    LocalService service;
    GameDriver driver;
};

TEST_F(MoreScreensTest, HeaderShowsTheOwnUserAndTheAccountRowItsBinding) {
    PINTAVO_REQUIRE_SERVICE(service);
    DataManager* hub = DataManager::getInstance();
    const UserInfo own = hub->GetLocalUserInfo();
    // Makes sure that the record read here belongs to the id that is used further down as the key
    // into userMap.
    ASSERT_EQ(own.userid, hub->userid);
    openMore();
    EXPECT_EQ(g_MoreLayer->getTextHelper("title"), getMessage(625));
    EXPECT_EQ(g_MoreLayer->getTextHelper("nickname"), own.nickname);
    EXPECT_EQ(g_MoreLayer->getTextHelper("id"), getMessage(301) + std::to_string(own.userid));
    EXPECT_FALSE(g_MoreLayer->getTextHelper("level").empty());

    Widget* account = rowOf(MoreEntry::Account);
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(g_MoreLayer->findInUI("Text_right", account)->isVisible()) << "an unbound account says so";
    EXPECT_EQ(g_MoreLayer->getTextHelper("right", account), getMessage(1559));
    EXPECT_FALSE(g_MoreLayer->findInUI("Image_icon2", account)->isVisible());
    for (MoreEntry entry :
         {MoreEntry::SavedWorks, MoreEntry::Feedback, MoreEntry::About, MoreEntry::ClearCache}) {
        Widget* row = rowOf(entry);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(g_MoreLayer->findInUI("Text_right", row)->isVisible());
    }
    driver.saveScreenshot("MoreLayer");

    // A QQ-bound account shows its icon in place of the text, on the next entry.
    hub->userMap[hub->userid].bindtype = 2;
    // The bind type was changed in the user record alone, so the screen is taken off and attached
    // again to make it read the new value. The account row is then looked up afresh.
    g_MoreLayer->detachThenAttach();
    ASSERT_TRUE(settled(driver));
    account = rowOf(MoreEntry::Account);
    ASSERT_NE(account, nullptr);
    EXPECT_FALSE(g_MoreLayer->findInUI("Text_right", account)->isVisible());
    Widget* icon = g_MoreLayer->findInUI("Image_icon2", account);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FLOAT_EQ(icon->getPositionX(), 581.0f);
}

// Whether `screen` is drawn after the settings screen in the base scene.
bool drawnAboveMore(const engine::Node* screen) {
    // Relies on the child list standing in draw order. With the settings first and the screen
    // after them the answer is true; with the screen first, or not among the children, it is
    // false.
    bool moreSeen = false;
    for (const auto& child : g_BaseScene->getChildren()) {
        if (child.get() == g_MoreLayer) moreSeen = true;
        if (child.get() == screen) return moreSeen;
    }
    return false;
}

TEST_F(MoreScreensTest, TheHeaderAndTheRowsOpenTheirScreensAboveTheSettings) {
    PINTAVO_REQUIRE_SERVICE(service);
    // The own home page opens the settings above its panels, at a draw order of its own.
    g_MoreLayer->detachThenAttach(20);
    ASSERT_TRUE(settled(driver));
    driver.step(kSettleFrames);
    // Button and screen are functions and not stored pointers, so the rows are searched when their
    // case runs and not when the table is built.
    struct Case {
        const char* what;
        std::function<Widget*()> button;
        std::function<BaseLayer*()> screen;
    };
    const Case cases[] = {
        {"profile header", [] { return g_MoreLayer->findInUI("Button_avter"); },
         [] { return g_PersonalLayer; }},
        {"saved works", [] { return g_MoreLayer->findInUI("Button_item", rowOf(MoreEntry::SavedWorks)); },
         [] { return static_cast<BaseLayer*>(g_GalleryLayer); }},
        {"about", [] { return g_MoreLayer->findInUI("Button_item", rowOf(MoreEntry::About)); },
         [] { return static_cast<BaseLayer*>(g_MessageLayer); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseLayer* screen = c.screen();
        ASSERT_NE(screen, nullptr);
        Widget* button = c.button();
        ASSERT_NE(button, nullptr);
        tapWidget(driver, button);
        // The screen object exists before the tap, so being opened shows in its gaining a parent.
        ASSERT_TRUE(driver.stepUntil([screen] { return screen->getParent() != nullptr; }, kSettleFrames));
        EXPECT_TRUE(drawnAboveMore(screen));
        // Takes the opened screen away again, or it would lie over the button that the next case
        // taps.
        screen->removeFromParent();
        ASSERT_TRUE(settled(driver));
        driver.step(kSettleFrames);
    }
}

TEST_F(MoreScreensTest, OfflineHeaderNamesAGuest) {
    PINTAVO_REQUIRE_SERVICE(service);
    // Cleared before the screen opens, so that the header is filled without a token.
    DataManager::getInstance()->accessToken.clear();
    openMore();
    EXPECT_EQ(g_MoreLayer->getTextHelper("nickname"), getMessage(210));
    EXPECT_EQ(g_MoreLayer->getTextHelper("id"), getMessage(301) + "Error");
}

TEST_F(MoreScreensTest, AboutRowShowsTheVersionAndFeedbackSwitchesViewsInPlace) {
    PINTAVO_REQUIRE_SERVICE(service);
    openMore();
    Widget* about = rowOf(MoreEntry::About);
    ASSERT_NE(about, nullptr);
    tapWidget(driver, g_MoreLayer->findInUI("Button_item", about));
    ASSERT_TRUE(settled(driver));
    driver.step(kSettleFrames);
    ASSERT_EQ(g_MessageLayer->getParent(), g_BaseScene);
    EXPECT_EQ(g_MessageLayer->viewMode(), kMessageViewAbout);
    EXPECT_EQ(g_MessageLayer->getTextHelper("title"), getMessage(635));
    EXPECT_EQ(g_MessageLayer->getTextHelper("guanyu_verson"), "V2.4");
    EXPECT_EQ(g_MessageLayer->getTextHelper("guanyu_hezuo"), getMessage(258));
    EXPECT_EQ(g_MessageLayer->getTextHelper("guanyu_xiangao"), getMessage(258));
    EXPECT_TRUE(driver.isShown("Panel_guanyu2"));
    EXPECT_FALSE(driver.isShown("Panel_fankui1"));
    driver.saveScreenshot("MessageLayer_about");

    // Switching to feedback while attached keeps one instance and leaves the version text alone.
    g_MessageLayer->setTextHelper("guanyu_verson", "unchanged");
    g_MessageLayer->showMessagLayer(kMessageViewFeedback);
    driver.step(kSettleFrames);
    // Counts the entries because a check of the parent alone could not show the same layer listed
    // twice.
    int attached = 0;
    for (const auto& child : g_BaseScene->getChildren()) attached += child.get() == g_MessageLayer ? 1 : 0;
    EXPECT_EQ(attached, 1);
    EXPECT_EQ(g_MessageLayer->getTextHelper("title"), getMessage(633));
    EXPECT_EQ(g_MessageLayer->getTextHelper("guanyu_verson"), "unchanged");
    EXPECT_TRUE(driver.isShown("Panel_fankui1"));
    EXPECT_FALSE(driver.isShown("Panel_guanyu2"));
    driver.saveScreenshot("MessageLayer_feedback");
}

TEST_F(MoreScreensTest, FeedbackReachesTheServiceWholeAndAnEmptyOneIsRefused) {
    PINTAVO_REQUIRE_SERVICE(service);
    g_MessageLayer->showMessagLayer(kMessageViewFeedback);
    ASSERT_TRUE(settled(driver));
    ASSERT_TRUE(driver.tap("Button_fankui"));
    driver.step(2);
    ASSERT_EQ(g_MessageBoxLayer->getParent(), g_BaseScene) << "the write box opens";
    EXPECT_EQ(g_MessageBoxLayer->getMode(), 7);

    // OK on an empty box sends nothing and says so a moment later.
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    driver.step(30);
    // The refusal appears in the same box object, so its content is what tells it from the write
    // box.
    EXPECT_EQ(g_MessageBoxLayer->getParent(), g_BaseScene);
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), getMessage(267));
    EXPECT_TRUE(storedFeedback(service).empty());
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    driver.step(2);

    // The text holds characters with a meaning in form data. Sent unescaped, the & would end the
    // field after "Colours a" and the + would arrive as a space.
    g_MessageLayer->sendFeedback("Colours a&b = 100% + more");
    // Waits for the text as well as the parent, since the sending notice uses the same box and
    // would end the wait too early.
    ASSERT_TRUE(driver.stepUntil(
        [] {
            return g_MessageBoxLayer->getParent() &&
                   g_MessageBoxLayer->getTextHelper("content") == getMessage(268);
        },
        kAnswerFrames))
        << "the thanks box follows the sending notice";
    const auto stored = storedFeedback(service);
    // Exactly one row also shows that the empty attempt left nothing behind and that the text was
    // not sent twice.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front(), "Colours a&b = 100% + more");
}

TEST_F(MoreScreensTest, ClearingTheCacheEmptiesItAndNoticesOnceTheOverlayEnds) {
    PINTAVO_REQUIRE_SERVICE(service);
    const std::filesystem::path cache = std::filesystem::path(engine::writablePath()) / "pic";
    std::filesystem::create_directories(cache);
    // The temporary stream closes at the end of this statement, so the file is on disk before
    // clearing. With a file inside, the folder can't be removed by a plain delete of an empty
    // folder.
    std::ofstream(cache / "old.png") << "x";
    openMore();
    Widget* clear = rowOf(MoreEntry::ClearCache);
    ASSERT_NE(clear, nullptr);
    tapWidget(driver, g_MoreLayer->findInUI("Button_item", clear));
    // The folder itself is gone right after the tap, while the notice comes later, when the
    // overlay has ended.
    EXPECT_FALSE(std::filesystem::exists(cache));
    driver.step(2);
    EXPECT_NE(g_MessageBoxLayer->getParent(), g_BaseScene) << "no notice while the overlay runs";
    ASSERT_TRUE(
        driver.stepUntil([] { return g_MessageBoxLayer->getParent() == g_BaseScene; }, kAnswerFrames));
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), getMessage(371));
    driver.step(kSettleFrames);
    driver.saveScreenshot("MoreLayer_cacheCleared");
}

}  // namespace
