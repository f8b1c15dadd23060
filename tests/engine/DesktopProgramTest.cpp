// The desktop program as a user starts it: its options, its settings file, and a clean quit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "support/OffscreenEngine.h"

// POSIX leaves it to the program to declare this variable; no header is required to.
extern char** environ;

namespace {

const std::string kProgram = PINTAVO_BUILD_DIR "/pintavo-desktop";

// A file that does not exist yet gives an empty string. The wait for the first scene relies on
// this, because it starts reading right after the launch.
std::string readWhole(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Starts the program with its output in a file; returns its process id.
pid_t launch(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
    // The array holds pointers into kProgram and the arguments, not copies, and posix_spawn needs
    // the null at its end. Both sources outlive the call.
    std::vector<char*> argv = {const_cast<char*>(kProgram.c_str())};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncating the file keeps the output of an earlier launch from satisfying a check on this
    // one.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // File actions run in the order they were added, so stdout must already be the file when
    // stderr is made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = -1;
    posix_spawn(&child, kProgram.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

int waitForExit(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    // Follows the shell's convention: a program killed by SIGTERM, signal 15, gives 128 + 15 =
    // 143, so a death by signal cannot pass for a clean exit with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class DesktopProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(kProgram)) GTEST_FAIL() << kProgram << " is not built";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder = testing_support::makeTemporaryFolder("pintavo-desktop");
};

TEST_F(DesktopProgramTest, HelpAndBadArguments) {
    const auto output = folder / "output.txt";
    EXPECT_EQ(waitForExit(launch({"--help"}, output)), 0);
    EXPECT_NE(readWhole(output).find("--data-dir"), std::string::npos);
    // The cases are a size without a height, a size with zero width, a server of another scheme,
    // an option without its value and an unknown option. Each must exit with 2 and name the
    // option, which is the first element.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--size", "640"}, {"--size", "0x100"}, {"--server", "ftp://x"}, {"--data-dir"}, {"--colour"}}) {
        EXPECT_EQ(waitForExit(launch(bad, output)), 2) << bad[0];
        EXPECT_NE(readWhole(output).find(bad[0]), std::string::npos) << readWhole(output);
    }
}

TEST_F(DesktopProgramTest, StartsWritesItsSettingsAndQuitsCleanly) {
    const auto data = folder / "data";
    const auto output = folder / "output.txt";
    const pid_t child = launch(
        {"--hidden", "--size", "320x568", "--data-dir", data.string(), "--server", "http://127.0.0.1:1"},
        output);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (readWhole(output).find("first scene shown") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // With WNOHANG the result is 0 while the program still runs. If it has ended, the test
        // stops here with its output and does not wait out the 30 seconds.
        ASSERT_EQ(::waitpid(child, &status, WNOHANG), 0) << "ended early: " << readWhole(output);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_NE(readWhole(output).find("first scene shown"), std::string::npos) << readWhole(output);
    ::kill(child, SIGTERM);
    // A result of 0 means that the program caught the signal and quit by itself; the signal's
    // default action would give 143. The settings are read after this, when nothing can write to
    // them any more.
    EXPECT_EQ(waitForExit(child), 0) << readWhole(output);
    // The file keeps the defaults; --server counts for the run only.
    const std::string settings = readWhole(data / "settings.json");
    EXPECT_NE(settings.find("\"server\": \"http://127.0.0.1:9000\""), std::string::npos) << settings;
    EXPECT_NE(settings.find("\"websocket\": \"ws://127.0.0.1:9000\""), std::string::npos) << settings;
}

}  // namespace
