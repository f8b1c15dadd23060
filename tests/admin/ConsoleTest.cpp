// The developer console, put on the base scene as a caller would: its command buttons, signing in
// as a robot with the robot's own settings file, and task files run step by step on the clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/io/Paths.h"
#include "engine/net/HttpClient.h"
#include "engine/render/GLView.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "screens/admin/ConsoleLayer.h"
#include "support/GameDriver.h"
#include "util/Files.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

// At the 60 frames a second below this allows 900 / 60 = 15 seconds of game time for an answer.
constexpr int kAnswerFrames = 900;
constexpr int kFramesPerSecond = 60;
constexpr int kConsoleOrder = 5000;

// openConsole() has to come first in each test, as the other helpers work on the console layer it
// puts in place. The fixture holds no service, so a test that needs one creates it and passes its
// address.
class ConsoleTest : public ::testing::Test {
  protected:
    // Starts the game (against the service when one is given) and puts the console over the cover.
    void openConsole(const LocalService* against) {
        // A null pointer starts the game without a service, which is enough for the tests of
        // commands and task files.
        ASSERT_TRUE(against ? driver.startGame(*against) : driver.startGame()) << driver.error();
        ASSERT_TRUE(driver.stepUntil(
            [this] {
                return driver.isShown("Button_start") && engine::net::HttpClient::transfersInFlight() == 0;
            },
            kAnswerFrames));
        ASSERT_NE(g_ConsoleLayer, nullptr);
        g_ConsoleLayer->attachUnlessAttached(kConsoleOrder);
        driver.step(20);
        ASSERT_TRUE(driver.isShown("ListView_console"));
    }

    // Writes a task file into the data folder and loads it.
    void loadTask(const std::string& text) {
        const std::filesystem::path path = driver.dataFolder() / "task.txt";
        // Binary mode keeps the line ends exactly as the test wrote them, so "\r\n" and "\n" both
        // reach the parser unchanged. The unnamed stream closes at the end of this statement, so
        // the text is on disk before LoadTask() opens the file.
        std::ofstream(path, std::ios::binary) << text;
        g_ConsoleLayer->LoadTask(path.string());
    }

    static engine::ui::ListView* list(const char* name) {
        return g_ConsoleLayer->findAs<engine::ui::ListView>(name);
    }

    void tapWidget(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        driver.tapAt(widget->convertToWorldSpace(
            {widget->getContentSize().width / 2, widget->getContentSize().height / 2}));
        driver.step(2);
    }

    GameDriver driver;
};

TEST_F(ConsoleTest, CommandButtonsAreTheCommandMessagesUpToTheFirstGap) {
    openConsole(nullptr);
    ASSERT_TRUE(driver.tap("Button_commands"));
    driver.step(2);
    EXPECT_FALSE(driver.isShown("Panel_console"));
    EXPECT_TRUE(driver.isShown("Panel_command"));
    auto* commands = list("ListView_command");
    ASSERT_NE(commands, nullptr);
    // Counts upward from 700001 until a message is empty. If 700001 to 700005 have text and 700006
    // has none, five buttons are expected, even when later numbers have text again.
    int expected = 0;
    while (!getMessage(700001 + expected).empty()) ++expected;
    ASSERT_GT(expected, 0);
    ASSERT_EQ(commands->getItems().size(), static_cast<size_t>(expected));
    auto* first = dynamic_cast<engine::ui::Button*>(commands->getItems().front().get());
    ASSERT_NE(first, nullptr);
    // The button's title is the raw text looked up with argument 1, while the description beside
    // it goes through getMessage(), so the two are compared with different sources.
    EXPECT_EQ(first->getTitleText(), MessageTable::instance().rawIn(700001, 1));
    EXPECT_EQ(g_ConsoleLayer->getTextHelper("desc", first), getMessage(700001));
    tapWidget(first);  // a command that does nothing yet leaves the console as it was
    EXPECT_TRUE(driver.isShown("Panel_command"));
    driver.saveScreenshot("ConsoleLayer-commands");

    ASSERT_TRUE(driver.tap("Button_console"));
    driver.step(2);
    EXPECT_TRUE(driver.isShown("Panel_console"));
    g_ConsoleLayer->writeConsoleLog("Signed in as robot 990001");
    g_ConsoleLayer->writeConsoleLog(
        "A longer line of the log wraps inside its row and the row grows to hold the whole text of it");
    // The row heights are compared below, so the new rows get some frames to be laid out first.
    driver.step(20);
    auto* log = list("ListView_console");
    // Exactly the two lines written above: opening the console and tapping a command must not have
    // logged anything themselves.
    ASSERT_EQ(log->getItems().size(), 2u);
    EXPECT_GT(log->getItems().back()->getContentSize().height,
              log->getItems().front()->getContentSize().height)
        << "a wrapped line takes the height it needs";
    // The newest line is also shown on its own in this text; "A longer" is the first 8 characters
    // of the second line written.
    EXPECT_EQ(driver.textOf("Text_logs").value_or("").substr(0, 8), "A longer");
    driver.saveScreenshot("ConsoleLayer-log");

    // Sliding away and back.
    ASSERT_TRUE(driver.tap("Button_hide"));
    // Forty frames are two thirds of a second, enough for the slide to end, so the position can be
    // compared with its exact resting place.
    driver.step(40);
    EXPECT_FLOAT_EQ(g_ConsoleLayer->getPositionX(), -640.0f);
    ASSERT_TRUE(driver.tap("Button_show"));
    driver.step(40);
    EXPECT_FLOAT_EQ(g_ConsoleLayer->getPositionX(), 0.0f);
}

TEST_F(ConsoleTest, ARobotSignsInWithItsOwnSettingsFile) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    openConsole(&service);
    ASSERT_TRUE(driver.tap("Button_robots"));
    driver.step(2);
    EXPECT_TRUE(driver.isShown("ListView_changerobot"));
    EXPECT_FALSE(list("ListView_command")->isVisible());
    auto* robots = list("ListView_changerobot");
    const auto& rows = robots->getItems();
    // Nine rows are one random entry at the front and eight fixed robots. The checks below rely on
    // the random one being first.
    ASSERT_EQ(rows.size(), 9u) << "the random robot and the eight of the table";
    auto* random = dynamic_cast<engine::ui::Button*>(rows.front().get());
    ASSERT_NE(random, nullptr);
    // The tag carries the robot's user id and the title repeats it, so a draw of 990005 reads
    // "RandRobot[990005]".
    EXPECT_EQ(random->getTitleText(), "RandRobot[" + std::to_string(random->getTag()) + "]");
    EXPECT_NE(random->getTag(), 990008) << "the last robot is drawn only when it is the only one";
    driver.saveScreenshot("ConsoleLayer-robots");

    // The robot is found by its full title. The random entry cannot match even if it drew 990003
    // too, because its title has more text around the number.
    engine::ui::Widget* third = nullptr;
    for (const auto& row : rows) {
        auto* button = dynamic_cast<engine::ui::Button*>(row.get());
        if (button && button->getTitleText() == "990003") third = button;
    }
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getTag(), 990003);
    tapWidget(third);
    // The switch to the robot is local and done within the two frames of the tap, so the user id,
    // the account and the settings file are checked without waiting for the service.
    EXPECT_EQ(DataManager::getInstance()->userid, 990003);
    EXPECT_EQ(SaveManager::getInstance()->setting.UserAccount, "robot_03");
    // The file name contains the robot's user id, which keeps its settings apart from those of
    // other robots.
    const std::string own = engine::writablePath() + "LocalSetting_R_990003.bin";
    ASSERT_TRUE(std::filesystem::exists(own));
    EXPECT_NE(readWholeFile(own).value_or("").find("robot_03"), std::string::npos);

    // The cover came back; once its entry has settled the console slides out of its way, and the
    // cover signs in as the robot.
    driver.step(20);
    ASSERT_TRUE(driver.tap("Button_hide"));
    driver.step(40);
    EXPECT_FLOAT_EQ(g_ConsoleLayer->getPositionX(), -640.0f);
    ASSERT_TRUE(driver.stepUntil([this] { return driver.isShown("Button_start"); }, kAnswerFrames));
    driver.step(60);
    ASSERT_TRUE(driver.tap("Button_start"));
    // The account name was already in the settings after the tap, so the name alone would prove
    // little. A non-empty access token is required with it to show that the sign-in was answered.
    ASSERT_TRUE(driver.stepUntil(
        [] {
            const DataManager* hub = DataManager::getInstance();
            return hub->account == "robot_03" && !hub->accessToken.empty();
        },
        kAnswerFrames))
        << "the robot was not signed in";
}

TEST_F(ConsoleTest, ATaskFileRunsItsLoopsWaitsAndLinesToTheEnd) {
    openConsole(nullptr);
    // The first line is a header that sets the number of passes; the wait and the run line are the
    // steps of each pass. After loading, the count stands at 0/3 and no pass has been done.
    loadTask("setloop 3\r\nwait 2\r\nrun");
    EXPECT_TRUE(g_ConsoleLayer->isInTask());
    EXPECT_EQ(g_ConsoleLayer->loopsTotal(), 3);
    EXPECT_TRUE(driver.isShown("Panel_task"));
    EXPECT_EQ(driver.textOf("Text_count"), "0/3");
    g_ConsoleLayer->runTask();
    std::set<std::string> countdowns;
    bool repeated = false;
    int frames = 0;
    // The texts of interest are shown only for a while, so they are gathered on every frame. The
    // limit of 30 * 60 = 1800 frames ends the loop if the task does not finish; the expected
    // length is 960.
    while (driver.textOf("Text_task") != "All work Done!" && frames < 30 * kFramesPerSecond) {
        countdowns.insert(driver.textOf("Text_countdown").value_or(""));
        repeated = repeated || driver.textOf("Text_task") == "Loop done, repeat!";
        driver.step(1);
        ++frames;
        // Frame 180 is 3 seconds in: the first wait of 2 seconds is over and its run line is on
        // screen.
        if (frames == 3 * kFramesPerSecond) driver.saveScreenshot("ConsoleLayer-task");
    }
    EXPECT_EQ(driver.textOf("Text_task"), "All work Done!");
    EXPECT_EQ(driver.textOf("Text_count"), "3/3");
    EXPECT_EQ(g_ConsoleLayer->loopsDone(), 3);
    EXPECT_TRUE(repeated);
    EXPECT_TRUE(countdowns.count("2") && countdowns.count("1")) << "a wait of two counts down 2, then 1";
    // Each pass waits 2 s, shows its line for 2 s, and a pass that repeats pauses 2 s more.
    EXPECT_NEAR(frames, (3 * 4 + 2 * 2) * kFramesPerSecond, kFramesPerSecond);
    EXPECT_EQ(g_ConsoleLayer->taskPictures().back(), "9998") << "without setpicture the default picture";
}

TEST_F(ConsoleTest, TaskFileHeadersAndRandomWaits) {
    openConsole(nullptr);
    struct Case {
        const char* text;
        int loops;
        const char* firstShown;  // the task text right after the first step
    };
    // Headers count only at the top of the file. Without setloop there is one pass, and a setloop
    // below the first command leaves that 1 unchanged. A setloop of 0 is kept as 0.
    const Case cases[] = {
        {"run", 1, "run"},
        {"setloop 0\nrun", 0, "run"},
        {"setloop 2\nsetpicture 11,12\nrun", 2, "run"},
        {"waitrandom 1\nrun", 1, "run"},  // a random wait below one second is no wait
        {"run\nsetloop 4", 1, "run"},     // a later setloop line is an ordinary command
    };
    // One console takes all the cases in turn, so what a load leaves behind is still there for the
    // next one; the picture count after the loop depends on their order.
    for (const Case& entry : cases) {
        loadTask(entry.text);
        EXPECT_EQ(g_ConsoleLayer->loopsTotal(), entry.loops) << entry.text;
        // Drops whatever the layer has scheduled, so that the text checked below comes from the
        // one step made by the runTask() call.
        g_ConsoleLayer->stopAllActions();
        g_ConsoleLayer->runTask();
        EXPECT_EQ(driver.textOf("Text_task").value_or("").substr(0, 3), entry.firstShown) << entry.text;
    }
    // The setpicture line of the third case replaces the earlier list with its 2 pictures. The
    // fourth and fifth cases have no such line and add the default once each: 2 + 1 + 1 = 4.
    EXPECT_EQ(g_ConsoleLayer->taskPictures().size(), 4u)
        << "11 and 12, then the default once for each later load without the line";

    // A one-pass task with setloop 0 ends after its pass.
    loadTask("setloop 0\nrun");
    g_ConsoleLayer->stopAllActions();
    g_ConsoleLayer->runTask();
    ASSERT_TRUE(driver.stepUntil([this] { return driver.textOf("Text_task") == "All work Done!"; },
                                 5 * kFramesPerSecond));

    // A missing file says so and keeps the task that was loaded.
    const int loops = g_ConsoleLayer->loopsTotal();
    g_ConsoleLayer->LoadTask((driver.dataFolder() / "no-such-task.txt").string());
    EXPECT_EQ(engine::lastSystemMessage().text, "LoadFile failed");
    EXPECT_EQ(engine::lastSystemMessage().title, "Error!");
    EXPECT_EQ(g_ConsoleLayer->loopsTotal(), loops);
}

}  // namespace
