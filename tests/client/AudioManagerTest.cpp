// The voice recorder's side in the game: the voice files' names, and what it asks of the phone's
// recorder, with a desktop bridge standing in for the phone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/DataManager.h"
#include "engine/io/Paths.h"
#include "engine/java/DesktopBridge.h"
#include "platform/AudioManager.h"

namespace {

using engine::java::JavaValue;

// Each test runs over an empty writable folder and a desktop bridge whose handlers write into this
// fixture's members. A test steers the phone through playStarts and reads the effects from played
// and stops.
class VoiceRecorder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time apart; tests of one process
        // reuse the name, which works because TearDown removes the folder.
        folder = std::filesystem::temp_directory_path() / ("pintavo-voice-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::setWritablePath(folder.string() + "/");
        // The hub is a singleton that outlives a test, so users left by an earlier one are
        // dropped.
        DataManager::getInstance()->userMap.clear();
        auto bridge = std::make_unique<engine::java::DesktopBridge>();
        // A handler is registered under class, method name and Java signature. This one reads
        // playStarts at call time, so a test can change the answer after SetUp.
        bridge->registerHandler(AudioManager::kRecorderClass, "PlayRecord", "(Ljava/lang/String;)Z",
                                [this](const std::vector<JavaValue>& arguments) {
                                    played.push_back(std::get<std::string>(arguments.at(0)));
                                    return JavaValue{playStarts};
                                });
        bridge->registerHandler(AudioManager::kRecorderClass, "StopPlay", "()V", [this](const auto&) {
            ++stops;
            return JavaValue{};
        });
        bridge->registerHandler(AudioManager::kRecorderClass, "GetRecordDuration", "()F",
                                [](const auto&) { return JavaValue{2.5f}; });
        engine::java::setPhoneBridge(std::move(bridge));
    }
    void TearDown() override {
        // The old bridge's handlers hold a pointer to this fixture, so it is replaced before the
        // fixture is destroyed.
        engine::java::setPhoneBridge(std::make_unique<engine::java::DesktopBridge>());
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::vector<std::string> played;
    bool playStarts = true;
    int stops = 0;
};

TEST_F(VoiceRecorder, VoiceFilesLiveInTheVoiceFolder) {
    const std::string voices = folder.string() + "/voice_file/";
    EXPECT_EQ(AudioManager::getRecordFileTempName(), voices + "voice.mp4");
    DataManager* hub = DataManager::getInstance();
    hub->userMap[7].voice_file = "voice_file/u7.mp4";
    hub->userMap[8].voice_file = "";
    EXPECT_EQ(AudioManager::getRecordFileName(7), voices + "u7.mp4") << "the service's folder part goes";
    EXPECT_EQ(AudioManager::getRecordFileName(8), "");
    EXPECT_EQ(AudioManager::getRecordFileName(9), "") << "a user the hub does not hold";

    EXPECT_FALSE(AudioManager::IsRecordFileExist(7));
    // After a check that finds no file, the hub still holds the full path looked for.
    EXPECT_EQ(hub->voiceFilePath, voices + "u7.mp4");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next check. A stream creates no folders, so the voice folder must exist by now although
    // SetUp makes only its parent.
    std::ofstream(voices + "u7.mp4") << "voice";
    EXPECT_TRUE(AudioManager::IsRecordFileExist(7));
    EXPECT_FALSE(AudioManager::IsRecordFileExist(9));
    EXPECT_EQ(hub->userMap.count(9), 0u) << "asking adds nobody to the hub";
}

TEST_F(VoiceRecorder, PlaysThroughThePhoneAndStopsOnlyAStartedPlayback) {
    DataManager::getInstance()->userMap[7].voice_file = "voice_file/u7.mp4";
    AudioManager* audio = AudioManager::getInstance();
    EXPECT_TRUE(audio->PlayRecord(0));
    EXPECT_TRUE(audio->PlayRecord(7));
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], AudioManager::getRecordFileTempName()) << "user 0 plays the own recording";
    EXPECT_EQ(played[1], AudioManager::getRecordFileName(7));
    audio->StopPlay();
    EXPECT_EQ(stops, 1);

    // The phone now answers false: PlayRecord passes that on, and the StopPlay after it must not
    // reach the phone, so stops stays at 1.
    playStarts = false;
    EXPECT_FALSE(audio->PlayRecord(7));
    audio->StopPlay();
    EXPECT_EQ(stops, 1) << "nothing to stop after a playback that did not start";
    EXPECT_FLOAT_EQ(audio->GetRecordDuration(), 2.5f);
    EXPECT_FALSE(audio->CheckMic()) << "a method the phone lacks gives its empty answer";
    EXPECT_EQ(audio->GetRecordFileData(), "");
}

}  // namespace
