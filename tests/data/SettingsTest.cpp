/*
 * Tests what SaveManager and LocalSetting keep between runs: settings, colour slots, recent
 * pictures, cover data, lucky pictures and download times. Most tests change the setting object in
 * memory, call a SaveManager method and then look at the object or at the raw file. The fixture
 * supplies the path, read and write helpers, and its read answers "<missing>" when a file does not
 * exist. SaveManager is a singleton, so a test that wants to prove a value came from disk must
 * first overwrite it in memory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "DataFixture.h"
#include "colouring/DrawManager.h"
#include "data/DataManager.h"
#include "data/LocalSetting.h"
#include "data/SaveManager.h"
#include "util/Json.h"
#include "util/MessageTable.h"

namespace {

using Settings = DataFixture;

TEST_F(Settings, NewSettingsRoundTripWithTheirDefaults) {
    const LocalSetting fresh;
    const std::string text = fresh.saveToJson();
    EXPECT_EQ(text.find(' '), std::string::npos);
    // rfind with position 0 matches only at the very start, so this fixes the order of the first
    // keys as well as their values.
    EXPECT_EQ(text.rfind("{\"UserAccount\":\"\",\"recentInvite\":[],\"recentColor\":[],\"recentDraw\":[]", 0),
              0u);
    EXPECT_NE(text.find("\"bAutoSave\":true"), std::string::npos);
    EXPECT_NE(text.find("\"AutoSaveSteps\":20"), std::string::npos);
    EXPECT_NE(text.find("\"showmessagebox\":false"), std::string::npos);
    const auto back = LocalSetting::fromStoredText(text);
    ASSERT_TRUE(back.has_value());
    // Saving what was read gives the same text again, so no written field is lost or altered on
    // the way.
    EXPECT_EQ(back->saveToJson(), text);
    EXPECT_TRUE(back->combineMode);
    EXPECT_EQ(back->isGetNewCommon, 1);
}

TEST_F(Settings, AnOldDocumentGetsTheAutoSaveDefaultsOnly) {
    const auto old = LocalSetting::fromStoredText(R"({"UserAccount":"device-7"})");
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->UserAccount, "device-7");
    EXPECT_TRUE(old->bAutoSave);
    EXPECT_EQ(old->AutoSaveSteps, 20);
    // A fresh object has combineMode true and isGetNewCommon 1, but a stored document that lacks
    // these keys reads as false and 0. Only the two auto-save fields get their defaults.
    EXPECT_FALSE(old->combineMode);
    EXPECT_EQ(old->isGetNewCommon, 0);
    EXPECT_EQ(old->isGetNewGift, 0);

    // The word inside another value is not the key, but the text holds it.
    const auto inside = LocalSetting::fromStoredText(R"({"UserAccount":"bAutoSave"})");
    ASSERT_TRUE(inside.has_value());
    // The defaults depend on whether the word bAutoSave occurs anywhere in the text. Here it
    // occurs as a value, so the missing key is read as false.
    EXPECT_FALSE(inside->bAutoSave);
    EXPECT_FALSE(LocalSetting::fromStoredText("").has_value());
    EXPECT_FALSE(LocalSetting::fromStoredText("[1]").has_value());
}

TEST_F(Settings, TextListsSkipWhatIsNoText) {
    const auto setting =
        LocalSetting::fromStoredText(R"({"myOnlineGameID":["12",34,"56"],"bAutoSave":true})");
    ASSERT_TRUE(setting.has_value());
    // The number 34 is dropped, not turned into text, and the entries around it keep their order.
    EXPECT_EQ(setting->myOnlineGameID, (std::vector<std::string>{"12", "56"}));
}

TEST_F(Settings, SaveAndLoadKeepTheAccountAndRobotsUseTheirOwnFile) {
    SaveManager& saves = *SaveManager::getInstance();
    saves.setting.UserAccount = "device-7";
    saves.SaveSetting();
    saves.setting = LocalSetting();
    saves.LoadSetting();
    EXPECT_EQ(saves.setting.UserAccount, "device-7");

    // The user id decides which file is used. Once it belongs to a robot, saving goes to a file
    // with that id in its name and the player's own file keeps device-7.
    const int robot = AssetManager::getInstance()->regularServerRobots().front().userid;
    DataManager::getInstance()->userid = robot;
    saves.setting.UserAccount = "robot";
    saves.LoadSetting();
    saves.SaveSetting();
    EXPECT_NE(read("LocalSetting_R_" + std::to_string(robot) + ".bin"), "<missing>");
    EXPECT_NE(read("LocalSetting.bin").find("device-7"), std::string::npos);
}

TEST_F(Settings, ADamagedFileIsSetAsideAndTheSettingsInMemoryStay) {
    // The text breaks off inside a key, as after an interrupted write. Loading sets these bytes
    // aside under the .damaged name, and the later save must not touch that copy.
    write("LocalSetting.bin", "{\"UserAccount\":\"device-7\",\"rec");
    SaveManager& saves = *SaveManager::getInstance();
    saves.setting.UserAccount = "in memory";
    saves.LoadSetting();
    EXPECT_EQ(saves.setting.UserAccount, "in memory");
    EXPECT_EQ(read("LocalSetting.bin.damaged"), "{\"UserAccount\":\"device-7\",\"rec");
    saves.SaveSetting();
    EXPECT_EQ(read("LocalSetting.bin.damaged"), "{\"UserAccount\":\"device-7\",\"rec");
}

TEST_F(Settings, AWriteThatCannotFinishLeavesTheOldFile) {
    SaveManager& saves = *SaveManager::getInstance();
    saves.setting.UserAccount = "device-7";
    saves.SaveSetting();
    // The file beside it cannot be created, as on a full disk.
    std::filesystem::create_directory(path("LocalSetting.bin.new" + std::to_string(::getpid())));
    saves.setting.UserAccount = "other";
    saves.SaveSetting();
    EXPECT_NE(read("LocalSetting.bin").find("device-7"), std::string::npos);
}

TEST_F(Settings, BackgroundFileOperationsSaveAndLoadOneAtATime) {
    // Polls up to 500 times with 2 ms between, so about one second at least before giving up, and
    // returns whether the operation finished.
    const auto waitForFileIO = [] {
        for (int i = 0; i < 500 && SaveManager::isFileIOPending(); ++i) ::usleep(2000);
        return !SaveManager::isFileIOPending();
    };
    // The explicit length keeps the zero byte and the b behind it; built from the literal alone,
    // the string would end after a.
    ASSERT_TRUE(SaveManager::AsyncSave(path("kept.bin"), std::string("a\0b", 3)));
    ASSERT_TRUE(waitForFileIO());
    EXPECT_EQ(read("kept.bin"), std::string("a\0b", 3));

    // The caller and the background load share this string, so it may be read only once no file
    // operation is pending.
    auto loaded = std::make_shared<std::string>();
    ASSERT_TRUE(SaveManager::AsyncLoad(path("kept.bin"), loaded));
    ASSERT_TRUE(waitForFileIO());
    EXPECT_EQ(*loaded, std::string("a\0b", 3));
    EXPECT_FALSE(SaveManager::AsyncLoad(path("kept.bin"), nullptr)) << "a load needs somewhere to go";
}

TEST_F(Settings, CustomSlotsFillWithDefaultsOnDemand) {
    SaveManager& saves = *SaveManager::getInstance();
    const ColorSlot third = saves.getCustomSlot(3);
    // Asking for slot 3 fills the list up to all eight slots, but only in memory: no settings file
    // is written.
    EXPECT_EQ(saves.setting.m_customSlot.size(), 8u);
    EXPECT_EQ(third.colortype, 0);
    // The mask keeps the lower 24 bits, so the two colours are compared without their top byte.
    EXPECT_EQ(third.info.getColorInt(1) & 0xFFFFFF, third.info.getColorInt(2) & 0xFFFFFF);
    EXPECT_EQ(read("LocalSetting.bin"), "<missing>");
    // Valid indexes run from 0 to 7; index 8 gives a default slot instead of reading past the end.
    EXPECT_EQ(saves.getCustomSlot(8), ColorSlot());

    // A list that is too short, as an old file might hold, is topped up to eight again.
    saves.setting.m_customSlot.resize(3);
    saves.getCustomSlot(5);
    EXPECT_EQ(saves.setting.m_customSlot.size(), 8u);

    const int oldSecond = saves.setting.m_customSlot[2].color2;
    ColorInfo colour;
    colour.setColor3B({10, 200, 30}, {200, 10, 30});
    // With type 0 the second colour of the slot stays as it was; the same call with type 1 stores
    // it.
    saves.setCustomSlot(2, colour, 0);
    EXPECT_EQ(saves.setting.m_customSlot[2].color2, oldSecond);
    saves.setCustomSlot(2, colour, 1);
    EXPECT_EQ(saves.setting.m_customSlot[2].color2, static_cast<int>(colour.getColorInt(2)));
    // Outside the eight slots, so the call has to return without writing past the list.
    saves.setCustomSlot(9, colour, 1);
}

TEST_F(Settings, RecentPicturesHoldEachPictureOnceNewestLast) {
    SaveManager& saves = *SaveManager::getInstance();
    saves.setOnlineGameid("5", 0);
    saves.setOnlineGameid("8", 0);
    // Recording 5, 8 and 5 again leaves the list as 8, 5: the older entry goes, the new one is put
    // last and carries game id 12.
    saves.setOnlineGameid("5", 12);
    ASSERT_EQ(saves.setting.recentDraw.size(), 2u);
    EXPECT_EQ(saves.setting.recentDraw.back().image, "5");
    EXPECT_EQ(saves.getOnlineGameid("5"), 12);

    // Pictures of an online room or an activity are not recorded.
    DrawManager& manager = DrawManager::getInstance();
    manager.setOnline(true);
    saves.setOnlineGameid("9", 0);
    // Both flags live in a singleton and are put back, so that each case is tested alone and later
    // tests start clean.
    manager.setOnline(false);
    manager.inActivity = true;
    saves.setOnlineGameid("9", 0);
    manager.inActivity = false;
    EXPECT_EQ(saves.setting.recentDraw.size(), 2u);
}

TEST_F(Settings, CoverDefaultsAndRoundTrip) {
    SaveManager& saves = *SaveManager::getInstance();
    saves.loadCoverData();
    const LaunchDetail& cover = DataManager::getInstance()->launchDetail;
    // With no cover stored, name and description come from the message table.
    EXPECT_EQ(cover.ownernickname, getMessage(619));
    EXPECT_EQ(cover.mdesc, getMessage(710));
    EXPECT_EQ(cover.covercorlor, -1);
    DataManager::getInstance()->launchDetail.workid = 77;
    saves.saveCoverData();
    // Blanks the cover in memory, so the 77 read back can only come from the file.
    DataManager::getInstance()->launchDetail = LaunchDetail();
    saves.loadCoverData();
    EXPECT_EQ(DataManager::getInstance()->launchDetail.workid, 77);
}

TEST_F(Settings, LuckyPicturesOfTheDayAndDates) {
    SaveManager& saves = *SaveManager::getInstance();
    // The parts compare as numbers, so 1 equals 01, while lists of different length never match.
    EXPECT_TRUE(SaveManager::compareDate({"2026", "1", "5"}, {"2026", "01", "05"}));
    EXPECT_FALSE(SaveManager::compareDate({"2026", "1", "5"}, {"2026", "1"}));
    saves.resetTodayLuckPicByDate("2026-12-24");
    ASSERT_EQ(saves.setting.m_luckPics.size(), 1u);
    EXPECT_TRUE(saves.setting.m_luckPics[0].unHadBouns);
    EXPECT_EQ(saves.setting.m_luckPics[0].bonusList.size(), 5u);
    const int pic = saves.setting.m_luckPics[0].pic;
    // A roll count of 30 falls to the first of the five bonuses; 101 lies beyond them all and
    // gives 0.
    EXPECT_EQ(saves.getLuckBonusEnumByRollCount(pic, 30), saves.setting.m_luckPics[0].bonusList[0].bounsitem);
    EXPECT_EQ(saves.getLuckBonusEnumByRollCount(pic, 101), 0);
    // An ordinary day empties the list and saves at once, which the next check sees in the file.
    saves.resetTodayLuckPicByDate("2026-03-10");
    EXPECT_TRUE(saves.setting.m_luckPics.empty());
    EXPECT_NE(read("LocalSetting.bin").find("\"m_luckPics\":[]"), std::string::npos);
}

TEST_F(Settings, FlagsAndDownloadedTimes) {
    SaveManager& saves = *SaveManager::getInstance();
    EXPECT_FALSE(saves.getBonusStatusByPic(4));
    saves.saveBonusStatusByPic(4);
    EXPECT_TRUE(saves.getBonusStatusByPic(4));
    saves.resetBonusStatusByPic(4);
    EXPECT_FALSE(saves.getBonusStatusByPic(4));
    saves.saveDownloadedData("4", "2026-03-01");
    // A second time for the same picture replaces the first, so the list does not grow.
    saves.saveDownloadedData("4", "2026-03-09");
    EXPECT_EQ(saves.setting.m_downloadedData.size(), 1u);
    EXPECT_EQ(saves.getDownloadedTime("4"), "2026-03-09");
    EXPECT_EQ(saves.getDownloadedTime("5"), "");
}

}  // namespace
