// The voice introduction against the local service, with a stand-in for the phone's recorder: record
// while the button is held, play it back, upload it, play it from the home page, and delete it.
#include <gtest/gtest.h>

#include <fstream>

#include "data/DataManager.h"
#include "engine/io/Files.h"
#include "engine/java/DesktopBridge.h"
#include "platform/AudioManager.h"
#include "screens/user/MySubmmitLayer.h"
#include "screens/user/VoiceRecordLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "user/UserJourney.h"

namespace {

using engine::java::JavaValue;
using testing_support::GameDriver;
using testing_support::LocalService;
using user_journey::idle;
using user_journey::kAnswerFrames;
using user_journey::shownOn;
using user_journey::tapOn;
using user_journey::topmost;

// The phone's recorder: records a few bytes into the file it is given and plays for as long as the
// test says.
struct PhoneRecorder {
    bool playing = false;
    int recordings = 0;

    void install() {
        auto bridge = std::make_unique<engine::java::DesktopBridge>();
        const std::string recorder = AudioManager::kRecorderClass;
        bridge->registerHandler(recorder, "InitRecorder", "(Ljava/lang/String;)V",
                                [](auto&) { return JavaValue{}; });
        bridge->registerHandler(recorder, "CheckMic", "()Z", [](auto&) { return JavaValue{true}; });
        bridge->registerHandler(recorder, "StartRecord", "(Ljava/lang/String;)Z",
                                [this](const auto& arguments) {
                                    std::ofstream(std::get<std::string>(arguments.at(0)), std::ios::binary)
                                        << "voice " << ++recordings;
                                    return JavaValue{true};
                                });
        bridge->registerHandler(recorder, "StopRecord", "()V", [](auto&) { return JavaValue{}; });
        bridge->registerHandler(recorder, "PlayRecord", "(Ljava/lang/String;)Z",
                                [this](const auto& arguments) {
                                    playing = engine::fileExists(std::get<std::string>(arguments.at(0)));
                                    return JavaValue{playing};
                                });
        bridge->registerHandler(recorder, "StopPlay", "()V", [this](auto&) {
            playing = false;
            return JavaValue{};
        });
        bridge->registerHandler(recorder, "IsPlaying", "()Z", [this](auto&) { return JavaValue{playing}; });
        bridge->registerHandler(recorder, "GetRecordDuration", "()F", [](auto&) { return JavaValue{1.5f}; });
        engine::java::setPhoneBridge(std::move(bridge));
    }
    // The phone reports the end of the playback.
    void finish() {
        playing = false;
        AudioManager::getInstance()->OnPlayComplete();
    }
};

// Waits until no voice screen is open, taps the own page's voice button and waits for the voice
// screen that it opens.
VoiceRecordLayer* openVoiceScreen(GameDriver& driver, MySubmmitLayer& home) {
    if (!driver.stepUntil([] { return topmost<VoiceRecordLayer>() == nullptr; }, kAnswerFrames))
        return nullptr;
    if (!idle(driver) || !tapOn(driver, home, "Button_Voice")) return nullptr;
    if (!driver.stepUntil([] { return topmost<VoiceRecordLayer>() != nullptr; }, kAnswerFrames))
        return nullptr;
    VoiceRecordLayer* screen = topmost<VoiceRecordLayer>();
    return driver.stepUntil([&] { return screen->moveStateOf() == MoveState::Settled; }, kAnswerFrames)
               ? screen
               : nullptr;
}

bool boxSays(const std::string& text) {
    return g_MessageBoxLayer->getParent() != nullptr && g_MessageBoxLayer->getTextHelper("content") == text;
}

}  // namespace

TEST(Voice, RecordPlayUploadPlayFromTheHomePageAndDelete) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service)) << driver.error();
    PhoneRecorder phone;
    phone.install();
    ASSERT_TRUE(driver.signIn()) << driver.error();
    DataManager* hub = DataManager::getInstance();
    const int own = hub->userid;
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(driver.tap("Button_5"));
    MySubmmitLayer* home = g_MySubmmitLayer;
    ASSERT_TRUE(driver.stepUntil(
        [&] { return !hub->userMap[own].nickname.empty() && shownOn(*home, "Button_Voice"); },
        kAnswerFrames));

    // Without a voice the button leads straight to the recording panel.
    VoiceRecordLayer* recorder = openVoiceScreen(driver, *home);
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->getMode(), VoiceMode::Record);
    EXPECT_EQ(recorder->getTextHelper("record"), "Hold to record, up to 20 seconds");
    driver.saveScreenshot("VoiceRecordLayer");

    // Held, then released: one recording.
    ASSERT_TRUE(idle(driver));
    Widget* hold = recorder->findInUI("Button_Record");
    ASSERT_NE(hold, nullptr);
    const engine::Vec2 centre =
        hold->convertToWorldSpace({hold->getContentSize().width / 2, hold->getContentSize().height / 2});
    driver.press(centre);
    driver.step(10);
    EXPECT_TRUE(recorder->isRecording());
    driver.release(centre);
    driver.step(2);
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(phone.recordings, 1);
    EXPECT_EQ(recorder->getTextHelper("record"), "Hold to record again");
    EXPECT_TRUE(shownOn(*recorder, "Button_Play"));
    EXPECT_TRUE(shownOn(*recorder, "Button_Upload"));

    // Played back in the panel with its progress, until the phone says it ended.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *recorder, "Button_Play"));
    ASSERT_TRUE(driver.stepUntil([&] { return recorder->isPlaying(); }, kAnswerFrames));
    driver.step(30);
    EXPECT_TRUE(shownOn(*recorder, "Button_Pause"));
    const std::string time = recorder->getTextHelper("time");
    EXPECT_EQ(time.substr(time.size() - 6), "1.50 S") << time;
    driver.saveScreenshot("VoiceRecordLayer_playing");
    phone.finish();
    driver.step(2);
    EXPECT_FALSE(recorder->isPlaying());

    // Uploaded: the screen closes and the service keeps the voice.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *recorder, "Button_Upload"));
    ASSERT_TRUE(driver.stepUntil([] { return boxSays("Uploaded and saved."); }, kAnswerFrames));
    ASSERT_FALSE(hub->userMap[own].voice_file.empty());
    EXPECT_TRUE(engine::fileExists(AudioManager::getRecordFileName(own)));
    g_MessageBoxLayer->removeFromParent();

    // With a voice the button opens the menu; playing it shows the home page's playing display.
    VoiceRecordLayer* menu = openVoiceScreen(driver, *home);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getMode(), VoiceMode::Menu);
    driver.saveScreenshot("VoiceRecordLayer_menu");
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *menu, "Button_menuplay"));
    ASSERT_TRUE(driver.stepUntil([&] { return home->showsVoicePlaying(); }, kAnswerFrames));
    driver.step(20);
    driver.saveScreenshot("MySubmmitLayer_voice");
    phone.finish();
    driver.step(2);
    EXPECT_FALSE(home->showsVoicePlaying());
    EXPECT_TRUE(shownOn(*home, "Button_Voice"));

    // Deleted after the confirmation.
    VoiceRecordLayer* again = openVoiceScreen(driver, *home);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *again, "Button_menudelete"));
    ASSERT_TRUE(driver.stepUntil([] { return boxSays("Delete your voice introduction?"); }, kAnswerFrames));
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *g_MessageBoxLayer, "Button_ok_2"));
    ASSERT_TRUE(driver.stepUntil([] { return boxSays("Deleted."); }, kAnswerFrames));
    EXPECT_TRUE(hub->userMap[own].voice_file.empty());
    engine::java::setPhoneBridge(nullptr);
}

TEST(Voice, ProgressHoldsAtZeroForAVoiceWithoutALength) {
    EXPECT_EQ(VoiceRecordLayer::progressShare(1.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(VoiceRecordLayer::progressShare(0.75f, 1.5f), 0.5f);
    EXPECT_EQ(VoiceRecordLayer::progressShare(3.0f, 1.5f), 1.0f);
    EXPECT_EQ(VoiceRecordLayer::progressText(0.0f, 1.5f), "0.00 S / 1.50 S");
}
