// The pause menu and the replay played by touches: the drawer's drag rules, opening the menu from
// the colouring screen, its switches, and a replay that is left halfway without harm to the work.
#include <gtest/gtest.h>

#include <filesystem>

#include "colouring/CanvasImageView.h"
#include "colouring/CanvasShaders.h"
#include "colouring/ColouringJourney.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/PauseDrawer.h"
#include "colouring/screens/PauseLayer.h"
#include "colouring/screens/ReplayLayer.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/widgets/ListView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/screens/CoverLayer.h"
#include "support/GameDriver.h"
#include "ui/MessageBoxLayer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameDriver;

using colouringjourney::kPicture;
// Frames given to a screen change or animation to finish before the state is checked.
constexpr int kSettleFrames = 40;
constexpr int kWantedFills = 4;

TEST(PauseDrawer, ReleasedDragsSnapByDirectionAndTheGroundFollows) {
    // On a width of 320 the limits are 64 (20 %) when moving right and 256 (80 %) when moving
    // left. The cases 63 and 255 lie one unit below them and must close.
    const PauseDrawer drawer(320);
    struct Case {
        float position;
        bool movedRight;
        bool opens;
    };
    const Case cases[] = {
        {96, true, true},     // 30 % while moving right opens
        {224, false, false},  // 70 % while moving left closes
        {63, true, false},   {64, true, true}, {256, false, true}, {255, false, false}, {0, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawer.opensOnRelease(c.position, c.movedRight), c.opens)
            << c.position << " " << c.movedRight;
    // The drag adds the movement and stays within 0 and the width: 300 + 50 stops at 320 and 10 -
    // 50 at 0.
    EXPECT_EQ(drawer.drag(300, 50), 320);
    EXPECT_EQ(drawer.drag(10, -50), 0);
    EXPECT_EQ(drawer.drag(100, 20), 120);
    EXPECT_EQ(drawer.groundOpacity(0), 0);
    // Half open gives 127 * 160 / 320 = 63.5, cut to 63.
    EXPECT_EQ(drawer.groundOpacity(160), 63);
    EXPECT_EQ(drawer.groundOpacity(320), 127);
    EXPECT_EQ(PauseDrawer(0).groundOpacity(10), 0) << "a drawer without width leaves the ground clear";
}

// An unreadable file gives the same empty text as an empty one, so a comparison of two results
// means something only once one is known to have content.
std::string bytesOf(const fs::path& path) {
    auto read = engine::readFile(path.string());
    return read ? read.value() : std::string();
}

// Starts the whole game for each test, opens the picture on the colouring screen and fills some
// regions by touch, so that there is work to pause, clear or replay.
class PauseReplayJourney : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.startGame()) << driver.error();
        CanvasShaders::shared().onContextLost();
        // The screens come up while frames run, so the global pointers must be waited for before
        // they are used.
        ASSERT_TRUE(driver.stepUntil([] { return g_DrawLayer && g_PauseLayer && g_ReplayLayer; }, 200));
        if (!colouringjourney::copyPicture(driver)) GTEST_FAIL() << "no packed picture " << kPicture;
        driver.step(kSettleFrames * 4);
        // The cover would otherwise lie over the colouring screen during the taps.
        if (g_CoverLayer) g_CoverLayer->removeFromParent();
        // A known start for the group switch: one tap in the menu test must turn this 0 into 1.
        SaveManager::getInstance()->setting.groupmode = 0;
        ASSERT_TRUE(g_DrawLayer->openPicture(kPicture));
        driver.step(kSettleFrames);
        colouringjourney::colourByTaps(driver, kWantedFills);
    }

    // The centre of a widget of a menu row with the given tag.
    engine::Vec2 rowWidget(int tag, const std::string& name) {
        // Rows reuse the same widget names, so a row is recognised by the tag of its
        // Button_leftitem, and the wanted widget is then searched inside that row only. Rows
        // without such a button are skipped. The name must exist in the row, as the result is used
        // unchecked. An unknown tag records a failure and returns the origin, so the test goes on
        // with a tap there.
        auto* list = g_PauseLayer->findAs<engine::ui::ListView>("ListView_left");
        EXPECT_NE(list, nullptr);
        for (const auto& row : list->getItems()) {
            Widget* button = g_PauseLayer->findInUI("Button_leftitem", row.get());
            if (!button || button->getTag() != tag) continue;
            Widget* widget = g_PauseLayer->findInUI(name, row.get());
            const engine::Size size = widget->getContentSize();
            return widget->convertToWorldSpace({size.width / 2, size.height / 2});
        }
        ADD_FAILURE() << "no row " << tag;
        return {0, 0};
    }

    // At the run's screen size, so that the tall screen can be looked at too.
    GameDriver driver;
};

TEST_F(PauseReplayJourney, ThePauseButtonOpensTheMenuAndItsSwitchesKeepTheSettings) {
    ASSERT_TRUE(driver.tap("Button_pause"));
    // The drawer needs these frames to slide out before its position can be compared.
    driver.step(20);
    ASSERT_NE(g_PauseLayer->getParent(), nullptr);
    EXPECT_FLOAT_EQ(g_PauseLayer->getPositionX(), PauseLayer::kPauseButtonOpening);
    driver.saveScreenshot("PauseLayer_open");

    // The divider parts the actions, the gallery's among them, from the switches.
    auto* list = g_PauseLayer->findAs<engine::ui::ListView>("ListView_left");
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names;
    for (const auto& row : list->getItems()) {
        names.push_back(row->getName());
    }
    // Seven rows with the divider at index 3 leave three rows on each side. A new row or another
    // order has to be reflected here.
    ASSERT_EQ(names.size(), 7u);
    EXPECT_EQ(names[3], "Panel_leftitemdivision");

    driver.tapAt(rowWidget(kItemGroupMode, "Button_toggleonoff"));
    driver.step(2);
    EXPECT_EQ(SaveManager::getInstance()->setting.groupmode, 1);
    driver.tapAt(rowWidget(kItemAutoZoom, "Button_toggleonoff"));
    driver.step(2);
    EXPECT_TRUE(SaveManager::getInstance()->setting.autoZoomFlag);
    EXPECT_FLOAT_EQ(g_PauseLayer->getPositionX(), PauseLayer::kPauseButtonOpening) << "switches keep it open";

    // In an activity without colour blocks the group switch refuses and stays as it was.
    DrawManager::getInstance().inActivity = true;
    DrawManager::getInstance().currentActivity.rule_allowcolorblock = 0;
    // The switch stands at 1 from the tap above, so a refusal must leave 1, and the message box
    // shows that the tap did arrive.
    driver.tapAt(rowWidget(kItemGroupMode, "Button_toggleonoff"));
    driver.step(2);
    EXPECT_EQ(SaveManager::getInstance()->setting.groupmode, 1);
    EXPECT_NE(g_MessageBoxLayer->getParent(), nullptr);
    // The box is taken away so that it doesn't lie over the taps that follow.
    g_MessageBoxLayer->removeFromParent();
    // The manager is one shared object that outlives this test, so the activity flag has to be put
    // back.
    DrawManager::getInstance().inActivity = false;
    driver.step(10);

    // A tap on the dimmed ground closes the drawer; the colouring screen's back takes the menu away.
    driver.tapAt({600, 600});
    driver.step(20);
    // Position 0 means closed, yet the menu may still be attached; its parent is checked only
    // after the colouring screen has been left.
    EXPECT_FLOAT_EQ(g_PauseLayer->getPositionX(), 0);
    ASSERT_TRUE(driver.tap("Button_back"));
    driver.step(kSettleFrames);
    EXPECT_EQ(g_PauseLayer->getParent(), nullptr);
    EXPECT_EQ(g_DrawLayer->getParent(), nullptr);
}

TEST_F(PauseReplayJourney, StartingAgainAsksFirstThenClearsTheWorkAndKeepsTheDrawerOpen) {
    // Without coloured regions the checks after the reset would prove nothing.
    ASSERT_FALSE(DrawManager::getInstance().engine().canvas().empty());
    ASSERT_TRUE(driver.tap("Button_pause"));
    driver.step(20);
    driver.tapAt(rowWidget(kItemReset, "Button_leftitem"));
    driver.step(10);
    ASSERT_NE(g_MessageBoxLayer->getParent(), nullptr) << "starting again asks first";
    EXPECT_FALSE(DrawManager::getInstance().engine().canvas().empty())
        << "nothing is cleared before the answer";
    driver.saveScreenshot("PauseLayer_reset_confirm");
    Widget* ok = g_MessageBoxLayer->findInUI("Button_ok_2");
    ASSERT_NE(ok, nullptr);
    const engine::Size size = ok->getContentSize();
    driver.tapAt(ok->convertToWorldSpace({size.width / 2, size.height / 2}));
    driver.step(20);
    EXPECT_TRUE(DrawManager::getInstance().engine().history().empty());
    // Clearing may leave entries in the canvas, so the test asks for colour -1 in each one instead
    // of an empty map.
    for (const auto& [region, colour] : DrawManager::getInstance().engine().canvas())
        EXPECT_EQ(colour.color, -1) << region;
    EXPECT_FALSE(fs::exists(DrawManager::getInstance().paths().canvas)) << "the work's files go";
    EXPECT_FLOAT_EQ(g_PauseLayer->getPositionX(), PauseLayer::kPauseButtonOpening) << "the drawer stays open";
}

TEST_F(PauseReplayJourney, AReplayLeftHalfwayLeavesTheWorkAsItWas) {
    CanvasEngine& engine = DrawManager::getInstance().engine();
    // The replay works on this same engine, so the step count and a copy of the canvas are taken
    // before it starts; a reference would change along with it.
    const std::size_t steps = engine.history().size();
    const CanvasMap coloured = engine.canvas();

    ASSERT_TRUE(driver.tap("Button_pause"));
    driver.step(20);
    driver.tapAt(rowWidget(kItemReplay, "Button_leftitem"));
    driver.step(kSettleFrames);
    ASSERT_NE(g_ReplayLayer->getParent(), nullptr);
    EXPECT_FLOAT_EQ(g_PauseLayer->getPositionX(), 0) << "the replay row closes the drawer";
    const WorkPaths paths = DrawManager::getInstance().paths();
    // Both files are read while the replay is open, which gives the state to compare with after
    // leaving.
    const std::string canvasFile = bytesOf(paths.canvas);
    const std::string historyFile = bytesOf(paths.action);
    ASSERT_FALSE(canvasFile.empty()) << "the menu saves the work before the replay takes the engine";

    EXPECT_EQ(g_ReplayLayer->model().stepCount(), steps);
    EXPECT_EQ(driver.textOf("Text_step"), "0/" + std::to_string(steps));
    EXPECT_TRUE(engine.canvas().empty() || engine.canvas() != coloured) << "the replay starts blank";

    ASSERT_TRUE(driver.tap("Button_play"));
    // Waiting for exactly one applied step leaves the replay unfinished when the back key is
    // pressed, provided the work has more steps than that.
    ASSERT_TRUE(driver.stepUntil([] { return g_ReplayLayer->model().appliedSteps() == 1; }, 60));
    EXPECT_EQ(driver.textOf("Text_step"), "1/" + std::to_string(steps));
    EXPECT_TRUE(g_ReplayLayer->findInUI("Button_pause")->isVisible());
    driver.saveScreenshot("ReplayLayer_playing");

    driver.pressKey(engine::KeyCode::Back);
    driver.step(kSettleFrames);
    EXPECT_EQ(g_ReplayLayer->getParent(), nullptr);
    // The engine must hold the full canvas and history again and be writable, although only one
    // step had been replayed.
    EXPECT_EQ(engine.canvas(), coloured) << "the colouring screen takes its work back";
    EXPECT_EQ(engine.history().size(), steps);
    EXPECT_FALSE(DrawManager::getInstance().isReadOnly());
    EXPECT_EQ(g_ReplayLayer->model().speedLevel(), 1);

    ASSERT_TRUE(driver.tap("Button_back"));
    driver.step(kSettleFrames);
    // Going back from the colouring screen writes the history again. Equal bytes show that the
    // replay neither shortened nor extended it.
    EXPECT_EQ(bytesOf(paths.action), historyFile) << "leaving saves the same history";
}

TEST_F(PauseReplayJourney, TheFastestReplayFinishesAndPlayStartsItAgain) {
    const std::size_t steps = DrawManager::getInstance().engine().history().size();
    g_PauseLayer->openFromPauseButton();
    driver.step(20);
    driver.tapAt(rowWidget(kItemReplay, "Button_leftitem"));
    driver.step(kSettleFrames);
    ASSERT_NE(g_ReplayLayer->getParent(), nullptr);

    ASSERT_TRUE(driver.tap("Button_slowdown"));
    // The level starts at 1 and the slow button must not take it lower; four taps on the other
    // button then lead to the top, where it stops taking touches.
    EXPECT_EQ(g_ReplayLayer->model().speedLevel(), 1) << "the slowest level has no slower one";
    for (int tap = 0; tap < 4; ++tap) {
        ASSERT_TRUE(driver.tap("Button_addspeed"));
        driver.step(2);
    }
    EXPECT_EQ(driver.textOf("Text_speed"), "8X");
    EXPECT_FALSE(driver.findAs<Widget>("Button_addspeed")->isTouchEnabled());

    ASSERT_TRUE(driver.tap("Button_play"));
    // Playing ends by itself after the last step, so the wait needs no tap; the counter must then
    // show all steps.
    ASSERT_TRUE(driver.stepUntil([] { return !g_ReplayLayer->model().isPlaying(); }, 120));
    EXPECT_EQ(driver.textOf("Text_step"), std::to_string(steps) + "/" + std::to_string(steps));
    EXPECT_TRUE(g_ReplayLayer->findInUI("Button_play")->isVisible());
    driver.saveScreenshot("ReplayLayer_finished");

    ASSERT_TRUE(driver.tap("Button_play"));
    // A single frame is enough to see the count fall back, and too short for the replay to run to
    // its end again.
    driver.step(1);
    EXPECT_LT(g_ReplayLayer->model().appliedSteps(), steps) << "a finished replay starts again";
    ASSERT_TRUE(driver.tap("Button_backward"));
    ASSERT_TRUE(driver.tap("Button_back"));
    driver.step(kSettleFrames);
    EXPECT_EQ(g_ReplayLayer->getParent(), nullptr);
}

}  // namespace

namespace {

// Another user's work from the local service, replayed after its details were fetched.
TEST(OtherWorkReplay, AnotherUsersWorkIsFetchedReplayedAndNeverSaved) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    // At the run's screen size, so that the tall screen can be looked at too.
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service)) << driver.error();
    // Signing in comes before the requests below, which go to the local service.
    ASSERT_TRUE(driver.signIn()) << driver.error();
    CanvasShaders::shared().onContextLost();
    ASSERT_TRUE(colouringjourney::copyPicture(driver));

    DataManager* hub = DataManager::getInstance();
    // Emptied first, so that an id found later can only have come from this request.
    hub->openWorkIds.clear();
    bool done = false;
    ProtocolManager::getInstance()->SendGetOpenWorkList(2, 0, kPicture, 0, "", "", "");
    // Both callbacks set the same flag, so either of them ends the wait; the list then tells
    // whether any work arrived.
    HTTPManager::getInstance()->setHttpCallback([&] { done = true; }, [&] { done = true; }, false);
    ASSERT_TRUE(driver.stepUntil([&] { return done; }, 600));
    ASSERT_FALSE(hub->openWorkIds.empty()) << "the seeded community coloured picture " << kPicture;
    const int work = hub->openWorkIds.front();
    // Only the id is known: the replay asks the service for the work's history.
    hub->workMap.erase(work);

    g_ReplayLayer->openOtherWork(kPicture, work);
    // Steps appear only once the history has been fetched, which makes the count a sign that
    // loading is over. The spinner must be gone by then.
    ASSERT_TRUE(driver.stepUntil([] { return g_ReplayLayer->model().stepCount() > 0; }, 600));
    driver.step(kSettleFrames);
    EXPECT_TRUE(DrawManager::getInstance().isReadOnly());
    EXPECT_EQ(g_ReplayLayer->canvasView()->getChildByTag(ReplayLayer::kSpinnerTag), nullptr);
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(driver.tap("Button_addspeed"));
        driver.step(2);
    }
    ASSERT_TRUE(driver.tap("Button_play"));
    driver.step(30);
    driver.saveScreenshot("ReplayLayer_otherwork");
    EXPECT_GT(g_ReplayLayer->model().appliedSteps(), 0u);

    // The save is asked for directly while the foreign work is still loaded, so the refusal comes
    // from the manager and doesn't depend on a button being hidden.
    EXPECT_FALSE(DrawManager::getInstance().saveAll(true)) << "a replayed work refuses every save";
    // Other screens below have back buttons of the same name.
    Widget* back = g_ReplayLayer->findInUI("Button_back");
    const engine::Size size = back->getContentSize();
    driver.tapAt(back->convertToWorldSpace({size.width / 2, size.height / 2}));
    driver.step(kSettleFrames);
    EXPECT_EQ(g_ReplayLayer->getParent(), nullptr);
    // The paths are built from the writable folder and the picture instead of being asked of the
    // manager. This test colours nothing itself, so a file found there could only have come from
    // the replay.
    const WorkPaths own = WorkPaths::plain(engine::writablePath(), kPicture);
    EXPECT_FALSE(fs::exists(own.canvas)) << "the own files never receive another user's work";
    EXPECT_FALSE(fs::exists(own.action));
}

}  // namespace
