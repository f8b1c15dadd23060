// The desktop's stand-ins for the phone: its pickers and photo choice in the running game, and the
// rules under them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "DesktopPhone.h"
#include "DesktopRecorder.h"
#include "engine/java/DesktopBridge.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Text.h"
#include "platform/AudioManager.h"
#include "platform/SDKManager.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"

namespace {

namespace fs = std::filesystem;

// An upper limit for stepUntil, which ends as soon as the base scene is running.
constexpr int kFramesToBaseScene = 140;
// Used in two ways: as the longest wait for a box to open, and as the number of frames to run once
// it is open, before a screenshot or a tap.
constexpr int kBoxFrames = 30;

fs::path freshFolder(const std::string& name) {
    // Each test runs in a process of its own, side by side with the others.
    const fs::path folder =
        fs::path(testing::TempDir()) / ("desktop-phone-" + std::to_string(getpid()) + "-" + name);
    // A process id can come round again, so a folder left by an earlier run is emptied first. The
    // folder is not removed after the test.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void writePicture(const fs::path& path, int width, int height) {
    engine::Image image(width, height);
    // Four bytes per pixel, filled with a pattern that wraps at 256: byte 37 gets 259 - 256 = 3.
    for (int i = 0; i < width * height * 4; ++i) image.data()[i] = static_cast<uint8_t>(i * 7);
    std::string error;
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(image.saveToFile(path.string(), &error)) << error;
}

std::pair<int, int> pictureSize(const fs::path& path) {
    engine::Image image;
    std::string error;
    // An unreadable picture gives {0, 0}, which matches no size expected here, so callers need no
    // error path of their own.
    if (!image.loadFromFile(path.string(), &error)) return {0, 0};
    return {image.getWidth(), image.getHeight()};
}

TEST(DesktopPhoneRules, DatesPlacesAndAddresses) {
    struct DateCase {
        const char* text;
        bool valid;
        int year, month, day;
    };
    // Spaces around the date and single digits are accepted, but the separator must be a dash and
    // nothing may follow the day. The day is checked against its month and year: 2000 is a leap
    // year because it divides by 400, 1999 is not, and April has no 31st.
    for (const DateCase& c : std::vector<DateCase>{{"1990-05-17", true, 1990, 5, 17},
                                                   {" 2000-2-29 ", true, 2000, 2, 29},
                                                   {"1999-02-29", false, 0, 0, 0},
                                                   {"1990-13-01", false, 0, 0, 0},
                                                   {"1990-04-31", false, 0, 0, 0},
                                                   {"1990/05/17", false, 0, 0, 0},
                                                   {"1990-05-17 x", false, 0, 0, 0},
                                                   {"", false, 0, 0, 0}}) {
        int year = 0, month = 0, day = 0;
        EXPECT_EQ(desktop::parseDate(c.text, year, month, day), c.valid) << c.text;
        // The numbers are compared for valid dates only; what a refused text leaves in them is not
        // laid down.
        if (c.valid) {
            EXPECT_EQ((std::vector<int>{year, month, day}), (std::vector<int>{c.year, c.month, c.day}));
        }
    }

    std::string province, city;
    // A place is exactly two words, whatever the spaces around and between them; one word or three
    // are refused.
    EXPECT_TRUE(desktop::parsePlace("  Zhejiang   Hangzhou ", province, city));
    EXPECT_EQ(province, "Zhejiang");
    EXPECT_EQ(city, "Hangzhou");
    EXPECT_FALSE(desktop::parsePlace("Zhejiang", province, city));
    EXPECT_FALSE(desktop::parsePlace("Zhejiang Hangzhou West", province, city));

    // The scheme must be http or https in either case. The last refused text shows that a right
    // beginning is not enough, since a line break further on also rules the address out.
    EXPECT_TRUE(desktop::isWebAddress("https://example.org/notice?id=3"));
    EXPECT_TRUE(desktop::isWebAddress("HTTP://example.org"));
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "-h", "", "http://a\nb"})
        EXPECT_FALSE(desktop::isWebAddress(refused)) << refused;
}

TEST(DesktopPhoneRules, PicturesFolderComesFromTheUserDirsFile) {
    const fs::path home = freshFolder("home");
    fs::create_directories(home / "config");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // picturesFolder reads it.
    std::ofstream(home / "config" / "user-dirs.dirs") << "# user dirs\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    const char* oldHome = std::getenv("HOME");
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string keptHome = oldHome ? oldHome : "";
    // A value inherited from the user's session would decide the result before the file is looked
    // at.
    unsetenv("XDG_PICTURES_DIR");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    // $HOME inside the file is expanded to the folder set above. Once the file is gone, the answer
    // falls back to "Pictures" in the home folder, and a folder named in the environment takes
    // precedence over that fallback.
    EXPECT_EQ(desktop::picturesFolder(), home / "Bilder");
    fs::remove(home / "config" / "user-dirs.dirs");
    EXPECT_EQ(desktop::picturesFolder(), home / "Pictures");
    setenv("XDG_PICTURES_DIR", "/somewhere/else", 1);
    EXPECT_EQ(desktop::picturesFolder(), fs::path("/somewhere/else"));
    unsetenv("XDG_PICTURES_DIR");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", keptHome.c_str(), 1);
}

TEST(DesktopPhoneRules, NewestPictureIsMadeReadyInTwoSizesAndSavedPicturesNeverOverwrite) {
    const fs::path pictures = freshFolder("pictures");
    EXPECT_FALSE(desktop::newestPicture(pictures));
    writePicture(pictures / "older.png", 2000, 1000);
    writePicture(pictures / "newer.jpg", 100, 50);
    std::ofstream(pictures / "notes.txt") << "not a picture";
    const auto now = fs::file_time_type::clock::now();
    // The times are set by hand because files written one after the other could carry the same
    // time stamp. The text file keeps the latest time of all and still must not be chosen.
    fs::last_write_time(pictures / "older.png", now - std::chrono::hours(2));
    fs::last_write_time(pictures / "newer.jpg", now - std::chrono::hours(1));
    ASSERT_EQ(desktop::newestPicture(pictures), pictures / "newer.jpg");

    const fs::path photos = pictures / "photos";
    std::string error;
    const auto large = desktop::preparePhoto(pictures / "older.png", photos, &error);
    ASSERT_TRUE(large) << error;
    EXPECT_EQ(large->extension(), ".png");
    // The returned path is that of the small size; the big one lies beside it, with "_big" added
    // to the stem.
    fs::path big = *large;
    big.replace_filename(large->stem().string() + "_big.png");
    // The longer side is brought to the limit and the shape is kept, so a 2000 x 1000 picture
    // comes out half as high as it is wide in both sizes.
    EXPECT_EQ(pictureSize(*large), (std::pair{desktop::kSmallPhotoSide, desktop::kSmallPhotoSide / 2}));
    EXPECT_EQ(pictureSize(big), (std::pair{desktop::kBigPhotoSide, desktop::kBigPhotoSide / 2}));
    // A small picture is not blown up.
    const auto small = desktop::preparePhoto(pictures / "newer.jpg", photos / "small", &error);
    ASSERT_TRUE(small) << error;
    EXPECT_EQ(pictureSize(*small), (std::pair{100, 50}));
    // Naming the file directly gets past the choice by newestPicture, so here the preparation
    // itself has to refuse it.
    EXPECT_FALSE(desktop::preparePhoto(pictures / "notes.txt", photos, &error));

    const fs::path album = pictures / "Pintavo";
    // The first copy keeps its name and the second gets a number. The size check shows that the
    // album receives the full picture, not one of the reduced sizes.
    EXPECT_EQ(desktop::copyIntoAlbum(pictures / "older.png", album), album / "older.png");
    EXPECT_EQ(desktop::copyIntoAlbum(pictures / "older.png", album), album / "older (2).png");
    EXPECT_EQ(pictureSize(album / "older (2).png"), (std::pair{2000, 1000}));
    EXPECT_FALSE(desktop::copyIntoAlbum(pictures / "missing.png", album));
}

// Runs the game up to its base scene and puts the desktop phone behind it, with a launcher that
// records commands instead of starting programs. Tests call SDKManager as the game does, step
// frames until a message box appears, answer it, and then look at what came back through the
// callbacks, the files or the recorded commands.
class DesktopPhoneGame : public testing::Test {
  protected:
    void SetUp() override {
        pictures = freshFolder("game-pictures");
        ASSERT_TRUE(driver.startGame()) << driver.error();
        ASSERT_TRUE(
            driver.stepUntil([] { return engine::Director::getInstance()->getRunningScene() == g_BaseScene; },
                             kFramesToBaseScene));
        driver.step(20);
        // The launcher writes into this fixture, so the phone may start commands only while the
        // fixture exists. Returning true reports each command as started.
        engine::java::setPhoneBridge(desktop::makeDesktopPhone(
            {pictures, pictures / "photos"}, [this](const std::vector<std::string>& arguments) {
                started.push_back(arguments);
                return true;
            }));
    }

    // The null check has to come first. A layer that exists but does not hang in the base scene
    // counts as closed.
    bool boxOpen() const { return g_MessageBoxLayer && g_MessageBoxLayer->getParent() == g_BaseScene; }
    // Needs an open box, as the layer is used without a check; callers test boxOpen first. A box
    // without an input field gives an empty text.
    std::string typedInBox() const {
        auto* field = g_MessageBoxLayer->findAs<engine::ui::EditBox>("EditBox_input");
        return field ? field->getText() : "";
    }
    // Replaces what the box holds and presses its OK button.
    void answerBox(const std::string& text) {
        // As in writePicture, a failed ASSERT ends only this helper.
        ASSERT_TRUE(driver.stepUntil([this] { return boxOpen(); }, kBoxFrames));
        driver.step(kBoxFrames);
        if (auto* field = g_MessageBoxLayer->findAs<engine::ui::EditBox>("EditBox_input"))
            field->setText(text);
        // The text must be in the field before OK is pressed, because the answer is taken from
        // there. The two frames after the tap let the callback run before the caller checks its
        // result.
        ASSERT_TRUE(driver.tap("Button_ok_2"));
        driver.step(2);
    }

    fs::path pictures;
    std::vector<std::vector<std::string>> started;
    // Declared last and so destroyed first, while the list that the launcher writes to still
    // exists.
    testing_support::GameDriver driver;
};

TEST_F(DesktopPhoneGame, BirthdayAndPlaceAreTypedIntoTheGamesBox) {
    std::vector<int> date;
    // The month goes in counted from 0 and comes back counted from 1: 4 opens as "05", while the
    // typed "06" reaches the callback as 6.
    SDKManager::getInstance()->callDatePicker(1990, 4, 17, [&](int y, int m, int d) { date = {y, m, d}; });
    ASSERT_TRUE(driver.stepUntil([this] { return boxOpen(); }, kBoxFrames));
    EXPECT_EQ(typedInBox(), "1990-05-17") << "the box opens on the date given, its month counted from 1";
    driver.step(kBoxFrames);
    driver.saveScreenshot("DesktopPhone_birthday");
    answerBox("1991-06-02");
    EXPECT_EQ(date, (std::vector<int>{1991, 6, 2}));

    // A date that is no date is refused with a notice, and nothing is answered.
    date.clear();
    SDKManager::getInstance()->callDatePicker(0, 0, 0, [&](int y, int m, int d) { date = {y, m, d}; });
    // Zeros open the box on a default date. Waiting for the text as well as the box makes sure
    // that this is the new box and not the one just answered.
    ASSERT_TRUE(driver.stepUntil([this] { return boxOpen() && typedInBox() == "2000-01-01"; }, kBoxFrames));
    answerBox("1991-02-30");
    // The list was cleared before the call, so it stays empty only if the callback has not run.
    EXPECT_TRUE(date.empty());
    ASSERT_TRUE(boxOpen());
    EXPECT_NE(g_MessageBoxLayer->getTextHelper("content").find("year-month-day"), std::string::npos);
    // The notice is taken away by hand; left open, it would still count as an open box in the
    // steps that follow.
    g_MessageBoxLayer->removeFromParent();

    std::string place;
    SDKManager::getInstance()->callCityPicker(
        "Zhejiang", "Hangzhou", [&](const std::string& p, const std::string& c) { place = p + "|" + c; });
    ASSERT_TRUE(
        driver.stepUntil([this] { return boxOpen() && typedInBox() == "Zhejiang Hangzhou"; }, kBoxFrames));
    // The typed line is split at the space, and its two words reach the callback as separate
    // arguments.
    answerBox("Sichuan Chengdu");
    EXPECT_EQ(place, "Sichuan|Chengdu");
}

TEST_F(DesktopPhoneGame, PhotoComesFromThePicturesFolderAndAddressesReachTheBrowser) {
    std::vector<std::string> picked;
    SDKManager::getInstance()->photoResultHook = [&](const std::string& path) { picked.push_back(path); };

    // An empty folder says where to put a picture.
    SDKManager::getInstance()->openPhoto();
    ASSERT_TRUE(driver.stepUntil([this] { return boxOpen(); }, kBoxFrames));
    EXPECT_NE(g_MessageBoxLayer->getTextHelper("content").find(pictures.string()), std::string::npos);
    // Without this the next wait would end at once on the old notice.
    g_MessageBoxLayer->removeFromParent();

    writePicture(pictures / "cat.png", 600, 300);
    // The camera call is answered from the pictures folder too: the box names the newest picture,
    // and nothing is delivered until OK is pressed.
    SDKManager::getInstance()->openCamera();
    ASSERT_TRUE(driver.stepUntil([this] { return boxOpen(); }, kBoxFrames));
    EXPECT_NE(g_MessageBoxLayer->getTextHelper("content").find("cat.png"), std::string::npos);
    driver.step(kBoxFrames);
    driver.saveScreenshot("DesktopPhone_photo");
    ASSERT_TRUE(driver.tap("Button_ok_2"));
    driver.step(2);
    // Exactly one path arrives, since the request on the empty folder delivered none.
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(pictureSize(picked[0]), (std::pair{desktop::kSmallPhotoSide, desktop::kSmallPhotoSide / 2}));
    std::string big = picked[0];
    // Searching from the end changes the extension even if ".png" also occurs earlier in the path.
    big.replace(big.rfind(".png"), 4, "_big.png");
    // At 600 x 300 the picture is within the big limit and keeps its size, while the small version
    // is still reduced.
    EXPECT_EQ(pictureSize(big), (std::pair{600, 300}));

    SDKManager::getInstance()->browserWebPageWithUrl("https://example.org/notice");
    SDKManager::getInstance()->browserWebPageWithUrl("file:///etc/passwd");
    ASSERT_EQ(started.size(), 1u) << "only the web address is opened";
    // Command and address are separate list entries, so the address needs no quoting.
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", "https://example.org/notice"}));

    SDKManager::getInstance()->saveToAlbum((pictures / "cat.png").string());
    EXPECT_TRUE(fs::exists(pictures / "Pintavo" / "cat.png"));
    EXPECT_EQ(SDKManager::getInstance()->GetNetStatus(), 1) << "on the wifi";
}

TEST_F(DesktopPhoneGame, VoicePlaysThroughAndTellsTheGameWhenItHasEnded) {
    using engine::java::callStaticBool;
    const char* recorder = AudioManager::kRecorderClass;
    // The file is named .mp4 but holds WAV data, so playing it depends on the content and not on
    // the extension.
    const fs::path voice = pictures / "voice.mp4";
    // A second of a quiet tone: long enough to be still playing when asked right after the start on
    // a busy machine.
    std::vector<std::uint8_t> samples;
    for (int i = 0; i < desktop::DesktopRecorder::kRate; ++i) {
        // A square wave that changes sign every 20 samples. The unsigned cast keeps the bit
        // pattern: -600 becomes 64936, or 0xFDA8, and is stored as A8 FD, low byte first as WAV
        // expects.
        const auto sample = static_cast<std::uint16_t>((i % 40) < 20 ? 600 : -600);
        samples.push_back(static_cast<std::uint8_t>(sample & 0xff));
        samples.push_back(static_cast<std::uint8_t>(sample >> 8));
    }
    ASSERT_TRUE(desktop::writeWav(voice.string(), samples, desktop::DesktopRecorder::kRate));

    int completions = 0;
    // The listener counts into a local variable, so it has to be removed before the test returns.
    auto* listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        AudioManager::kPlayCompleteEvent, [&](engine::EventCustom*) { ++completions; });
    std::ofstream(pictures / "not-a-voice.mp4") << "phone sound the desktop cannot play";
    // A file that cannot be played is refused by the return value of the call itself.
    EXPECT_FALSE(callStaticBool(recorder, "PlayRecord", "(Ljava/lang/String;)Z",
                                {(pictures / "not-a-voice.mp4").string()}));
    ASSERT_TRUE(callStaticBool(recorder, "PlayRecord", "(Ljava/lang/String;)Z", {voice.string()}));
    EXPECT_TRUE(callStaticBool(recorder, "IsPlaying", "()Z"));
    EXPECT_NEAR(AudioManager::getInstance()->GetRecordDuration(), 1.0f, 0.01f);
    const Uint32 start = SDL_GetTicks();
    // Sound runs in real time whatever the number of frames, hence the short pause in each round.
    // The limit of 5000 ms keeps a lost event from hanging the test, and the unsigned difference
    // stays right if the tick counter wraps.
    while (completions == 0 && SDL_GetTicks() - start < 5000) {
        driver.step(1);
        SDL_Delay(5);
    }
    EXPECT_EQ(completions, 1) << "the end of the playback reaches the game once";
    EXPECT_FALSE(callStaticBool(recorder, "IsPlaying", "()Z"));

    // A playback that is stopped does not report an end.
    ASSERT_TRUE(callStaticBool(recorder, "PlayRecord", "(Ljava/lang/String;)Z", {voice.string()}));
    engine::java::callStaticVoid(recorder, "StopPlay", "()V");
    driver.step(30);
    SDL_Delay(1200);  // past the tone's end
    // Stepping again after the tone would have ended gives a late event the chance to show up in
    // the count.
    driver.step(30);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(callStaticBool(recorder, "IsPlaying", "()Z"));
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);

    // With a microphone, a recording is kept as a file that plays.
    if (AudioManager::getInstance()->CheckMic()) {
        const fs::path recording = pictures / "recording.mp4";
        ASSERT_TRUE(callStaticBool(recorder, "StartRecord", "(Ljava/lang/String;)Z", {recording.string()}));
        SDL_Delay(200);
        engine::java::callStaticVoid(recorder, "StopRecord", "()V");
        EXPECT_TRUE(callStaticBool(recorder, "PlayRecord", "(Ljava/lang/String;)Z", {recording.string()}));
        engine::java::callStaticVoid(recorder, "StopPlay", "()V");
    }
}

}  // namespace
