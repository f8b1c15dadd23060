/*
 * Checks the lookups and counters behind the screens against a small login document, without
 * starting the game. The fixture parses that document into the shared DataManager before each
 * test, and AssetManager then answers from it. Several tests change the shared data and ask again,
 * so the order of steps within a test matters. Gifts and frames have to be synced from the login
 * data before they can be looked up. The later tests cover saved works, the share of coloured
 * regions that completes one, and achievement scores.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "colouring/DrawManager.h"
#include "data/DataLinks.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "util/Json.h"

namespace {

class Catalogue : public DataFixture {
  protected:
    void SetUp() override {
        // The base class goes first, since the tests rely on its folder and its file helpers.
        DataFixture::SetUp();
        rapidjson::Document document;
        // The odd entries are there for a reason: sub-catalogue 9 does not exist, picture 3 is
        // listed twice, the rule "gm" hides an entry, gift 2 is inactive, and frames 11 and 12
        // share an index.
        ASSERT_TRUE(parseJson(document, R"({
            "m_taginfo":[
                {"catalogid":1,"catalogtype":0,"displayRule":"","subcatalogid":"2|3|9","subpicid":"3|4|3"},
                {"catalogid":2,"catalogtype":1,"displayRule":"advance"},
                {"catalogid":3,"catalogtype":1,"displayRule":"gm"},
                {"catalogid":4,"catalogtype":0,"displayRule":"gm"},
                {"catalogid":5,"catalogtype":0,"displayRule":"collapse","subpicid":""}],
            "m_picinfo":[
                {"picid":3,"zh_name":"Lighthouse","bonusrange":"12_5_"},
                {"picid":4,"zh_name":"Orchard","bonusrange":"12_5"}],
            "m_giftinfo":[{"id":1,"type":1,"active":1},{"id":2,"type":2,"active":0},{"id":3,"type":2,"active":1}],
            "m_frameinfo":[{"id":10,"index":2},{"id":11,"index":1},{"id":12,"index":1},{"id":13,"index":5}],
            "m_userinfo":{"notifystat":5}})"));
        hub.loginData.createFromJson(document);
    }
    // References to the singletons, so replacing loginData inside a test is seen by both.
    DataManager& hub = *DataManager::getInstance();
    AssetManager& assets = *AssetManager::getInstance();
};

std::vector<int> ids(const std::vector<CatelogServerData>& list) {
    std::vector<int> result;
    for (const auto& entry : list) result.push_back(entry.catalogid);
    return result;
}

TEST_F(Catalogue, HiddenCataloguesAreListedNowhere) {
    // Entries of catalogtype 0 are the top ones: 1, 4 and 5, of which 4 is hidden by its rule.
    // Among the sub-catalogues 2, 3 and 9, entry 3 is hidden and 9 is unknown, which leaves 2.
    EXPECT_EQ(ids(assets.getTopCatelogList()), (std::vector<int>{1, 5}));
    EXPECT_EQ(ids(assets.getSubCatelogList(hub.loginData.m_taginfo[0])), (std::vector<int>{2}));
}

TEST_F(Catalogue, PicturesFollowTheOrderOfTheirIds) {
    // The ids "3|4|3" give three pictures: the order is that of the text and a repeated id is
    // kept.
    const auto pictures = assets.getSubPictureList(hub.loginData.m_taginfo[0], false);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].picid, 3);
    EXPECT_EQ(pictures[1].picid, 4);
    EXPECT_EQ(pictures[2].picid, 3);
    EXPECT_TRUE(assets.getSubPictureList(hub.loginData.m_taginfo[4], false).empty());
    // With true only pictures that have an archive in drawdata are listed, so there are none until
    // 4.zip is written. Its content is no real archive; being there is enough.
    EXPECT_TRUE(assets.getSubPictureList(hub.loginData.m_taginfo[0], true).empty());
    std::filesystem::create_directories(folder / "drawdata");
    write("drawdata/4.zip", "zip");
    EXPECT_EQ(assets.getSubPictureList(hub.loginData.m_taginfo[0], true).size(), 1u);
}

TEST_F(Catalogue, PictureLookupsAndBonusRanges) {
    EXPECT_EQ(assets.getPictureData("3").zh_name, "Lighthouse");
    // Ids are matched as text, so "003" does not find picture 3. A miss gives a default record,
    // recognised by picid 0, whose other fields still hold usable values such as a width of 850.
    const PictureServerData missing = assets.getPictureData("003");
    EXPECT_EQ(missing.picid, 0);
    EXPECT_EQ(missing.w, 850);
    EXPECT_EQ(missing.uploadLimit, 80);
    EXPECT_EQ(assets.getPictureByName("Orchard"), 4);
    EXPECT_EQ(assets.getPictureByName("orchard"), 0);
    // A number counts only when an underscore follows it: "12_5_" gives 12 and 5, while "12_5"
    // gives 12 alone.
    EXPECT_EQ(assets.getBonusVecotrByPic(3), (std::vector<int>{12, 5}));
    EXPECT_EQ(assets.getBonusVecotrByPic(4), (std::vector<int>{12}));
    EXPECT_TRUE(assets.getBonusVecotrByPic(99).empty());
}

TEST_F(Catalogue, ABonusIsCompleteWhenEveryStepOfSomeIsColoured) {
    EXPECT_EQ(assets.calculateBouusStatusByPicId(3), 0) << "without the bonus screen nothing counts";
    int coloured = 4;
    int steps = 4;
    // The link captures the two locals by reference, so changing them below changes its next
    // answer. It has to be reset before the test ends, because the locals go away with it.
    dataLinks().bonusSteps = [&](int, int& total) {
        total = steps;
        return coloured;
    };
    EXPECT_EQ(assets.calculateBouusStatusByPicId(3), 1);
    coloured = 3;
    EXPECT_EQ(assets.calculateBouusStatusByPicId(3), 0);
    coloured = steps = 0;
    EXPECT_EQ(assets.calculateBouusStatusByPicId(3), 0) << "a picture without steps has no bonus";
    resetDataLinks();
}

TEST_F(Catalogue, GiftTypesAndFrames) {
    assets.syncGiftTypeDetail();
    EXPECT_EQ(assets.getGiftTypeDetail(-1).size(), 2u);
    EXPECT_EQ(assets.getGiftTypeDetail(2).size(), 1u);
    // An inactive gift is not found. The default record returned has active set to 1, so a caller
    // has to test the id, not the active flag.
    EXPECT_EQ(assets.getGiftDetailByGiftId(2).id, 0);
    EXPECT_EQ(assets.getGiftDetailByGiftId(2).active, 1);

    assets.syncWorkFramInfo();
    EXPECT_EQ(assets.getWorkFramebyId(12).index, 1);
    EXPECT_EQ(assets.getWorkFramebyId(99).id, 0);
    // Frame 12 shares index 1 with frame 11 and the first one wins; frame 13 with index 5 is not
    // in the result. That leaves 11 and 10.
    const auto sorted = AssetManager::sortWorkFramebyIndex(assets.workFrames());
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0].id, 11);
    EXPECT_EQ(sorted[1].id, 10);
    hub.loginData.m_frameinfo.clear();
    // An empty list from the service does not wipe the frames: the four synced earlier stay.
    assets.syncWorkFramInfo();
    EXPECT_EQ(assets.workFrames().size(), 4u);
}

TEST_F(Catalogue, PushFlagsReachTheSettings) {
    // The value 5 is 101 in binary, so two of the three flags are on and isGetNewCommon is off.
    assets.syncPushData(hub.loginData.m_userinfo.notifystat);
    const LocalSetting& setting = SaveManager::getInstance()->setting;
    EXPECT_EQ(setting.isGetNewAttntion, 1);
    EXPECT_EQ(setting.isGetNewCommon, 0);
    EXPECT_EQ(setting.isGetNewGift, 1);
}

TEST_F(Catalogue, TheCachedLoginDataServesTheCatalogueOffline) {
    assets.savePictureData();
    // Emptied in between, so that whatever the catalogue lists next can only come from the saved
    // file.
    hub.loginData = LoginData();
    assets.loadPictureData();
    EXPECT_EQ(ids(assets.getTopCatelogList()), (std::vector<int>{1, 5}));
    std::filesystem::remove(path("LoginData.bin"));
    hub.loginData = LoginData();
    assets.loadPictureData();
    EXPECT_TRUE(assets.getTopCatelogList().empty());
}

TEST_F(Catalogue, CommitTextsFallBackToOneOfTheFirstFour) {
    // A fixed seed makes the random choice repeatable, and twenty rounds give each of the four
    // texts a chance to come up.
    Random::seed(3);
    for (int i = 0; i < 20; ++i) {
        const std::string text = assets.getCommitContentByPicture(12345);
        bool amongFirstFour = false;
        for (size_t row = 0; row < 4; ++row) amongFirstFour |= assets.commitTexts()[row].text == text;
        EXPECT_TRUE(amongFirstFour) << text;
    }
}

TEST_F(Catalogue, ProvincesOfTheHomeCountryOnly) {
    EXPECT_FALSE(assets.getProvinceList().empty());
    EXPECT_FALSE(assets.getCityList("Sichuan").empty());
    EXPECT_EQ(assets.getCityList("Sichuan").front().name, "Chengdu");
    // A real province of another country is treated like an invented one: both give an empty list.
    EXPECT_TRUE(assets.getCityList("Ontario").empty());
    EXPECT_TRUE(assets.getCityList("Atlantis").empty());
}

TEST_F(Catalogue, LadderHistoryFillsMissingRoundsAndStopsAtRoundOne) {
    rapidjson::Document document;
    ASSERT_TRUE(parseJson(document, R"({"latestRound":3,"logs":[
        {"round":3,"workid":30,"level_before":2,"level_after":3,"rank":4},
        {"round":1,"workid":10,"level_before":1,"level_after":2}]})"));
    LadderLogList list;
    list.createFromJson(document);
    // Ten rounds are asked for, but the history runs from round 3 down to round 1 and stops there.
    // Round 2 has no log and is filled in with no work and no rank, and its level_before of 3
    // equals the level_after of round 3.
    hub.makeLadderLog(list, list.latestRound, 10);
    ASSERT_EQ(hub.ladderHistory.size(), 3u);
    EXPECT_EQ(hub.ladderHistory[0].workid, 30);
    EXPECT_EQ(hub.ladderHistory[1].workid, 0);
    EXPECT_EQ(hub.ladderHistory[1].rank, 0);
    EXPECT_EQ(hub.ladderHistory[1].level_before, 3);
    EXPECT_EQ(hub.ladderHistory[2].workid, 10);
    EXPECT_EQ(hub.latestLadderRound, 3);
}

TEST_F(Catalogue, GiftBagCounters) {
    GiftAll bag;
    hub.changeGiftBagCountById(3, bag, 4);
    // Id 8 has no counter in the bag, so the change is dropped and reading it gives 0.
    hub.changeGiftBagCountById(8, bag, 4);
    EXPECT_EQ(hub.getGiftBagCountById(3, bag), 4);
    EXPECT_EQ(hub.getGiftBagCountById(8, bag), 0);
    hub.giftAll.gift01 = 1;
    hub.giftAll.gift06 = 2;
    hub.giftAll.gift07 = 3;
    hub.giftAll.gift08 = 50;
    EXPECT_EQ(hub.getGiftCountInGiftAllByIndex(6), 2);
    EXPECT_EQ(hub.getGiftCountInGiftAllByIndex(8), 0);
    // Type 1 adds gifts 01, 06 and 07: 1 + 2 + 3 = 6. Type 2 is gift 01 alone, and type 3 is 06
    // and 07, 2 + 3 = 5. The 50 of gift08 enters no sum.
    EXPECT_EQ(hub.getGiftTypeCountInGiftAllByType(1), 6);
    EXPECT_EQ(hub.getGiftTypeCountInGiftAllByType(2), 1);
    EXPECT_EQ(hub.getGiftTypeCountInGiftAllByType(3), 5);
    EXPECT_EQ(hub.getGiftTypeCountInGiftAllByType(4), 0);
}

TEST_F(Catalogue, OnlineStateAndThePlaceholderUser) {
    EXPECT_EQ(hub.isOnlineMode(), 0);
    EXPECT_EQ(hub.GetLocalUserInfo().nickname, "John Doe");
    EXPECT_EQ(hub.isMyGame(), 0);
    EXPECT_FALSE(hub.debug);
    // The user's own record is found through userid in userMap; until it is there, a placeholder
    // user is returned.
    hub.accessToken = "token";
    hub.userid = 5;
    UserInfo own;
    own.userid = 5;
    own.nickname = "Mara";
    hub.userMap[5] = own;
    EXPECT_EQ(hub.GetLocalUserInfo().nickname, "Mara");
    EXPECT_EQ(hub.getWork(1), nullptr);
}

TEST_F(Catalogue, GallerySlotsCountCompleteWorks) {
    SaveManager& saves = *SaveManager::getInstance();
    AssetManager::getInstance()->indexUsage["7"];  // opened, with no large regions
    saves.saveGallary(2, "7");
    // Saving to a slot again replaces its image, so there is still one entry. A picture without
    // large regions never counts as complete.
    saves.saveGallary(2, "8");
    EXPECT_EQ(saves.setting.gallarys.size(), 1u);
    EXPECT_EQ(saves.getGallaryImage(2), "8");
    EXPECT_EQ(saves.getGallartUsedNum(), 0);

    PictureEvaluate old;
    old.slot = 2;
    old.image = "kept";
    old.colorNum = 1;
    saves.setting.gallaryUsed = {old};
    PictureEvaluate fresh;
    fresh.colorNum = 9;
    // Updates the entry of slot 2 in place: colorNum goes from 1 to 9 while the stored image
    // stays.
    saves.setGallaryUsed(2, fresh);
    ASSERT_EQ(saves.setting.gallaryUsed.size(), 1u);
    EXPECT_EQ(saves.setting.gallaryUsed[0].image, "kept");
    EXPECT_EQ(saves.setting.gallaryUsed[0].colorNum, 9);
}

TEST_F(Catalogue, NinetyFivePercentOfTheLargeRegionsMakeAWorkComplete) {
    SaveManager& saves = *SaveManager::getInstance();
    // Completeness is judged by the regions and canvas of the picture now in DrawManager, so the
    // regions are filed under its id.
    auto& regions = AssetManager::getInstance()->indexUsage[DrawManager::getInstance().pictureId()];
    for (int region = 0; region < 20; ++region) regions[region] = IndexData{20, 20, 0, 0};
    regions[99] = IndexData{20, 19, 0, 0};  // too small to count
    CanvasMap& canvas = DrawManager::getInstance().engine().canvas();
    // 19 of 20 regions are coloured, exactly 95 percent. If the small region counted too, it would
    // be 19 of 21, about 90 percent, and the work would not be complete.
    for (int region = 0; region < 19; ++region) canvas[region].color = 101;
    saves.currentEvaluation.colorNum = 4;
    saves.saveGallary(1, "7");
    ASSERT_EQ(saves.getGallartUsedNum(), 1);
    EXPECT_EQ(saves.setting.gallaryUsed[0].colorNum, 4);
    EXPECT_EQ(UserStatManager::getInstance()->stat_data.stat_pic_complete_perday_p95.count(7), 1u);

    // A colour of -1 means uncoloured. That leaves 18 of 20, 90 percent, and saving again takes
    // the work off the complete ones.
    canvas[18].color = -1;
    saves.saveGallary(1, "7");
    EXPECT_EQ(saves.getGallartUsedNum(), 0);
}

}  // namespace

namespace {

TEST_F(Catalogue, ThePictureTableIsNeverLoadedSoLookupsGiveDefaults) {
    const PictureInfoData picture = assets.getPicture("3");
    EXPECT_TRUE(picture.title.empty());
    EXPECT_FLOAT_EQ(picture.scale, 1.0f);
    // Without a record there is no file name to add, so the path is the bare pack folder.
    EXPECT_EQ(assets.getPackPath("3"), AssetManager::packFolder());
    EXPECT_EQ(AssetManager::getCatelogColorByIndex(17), (Color3B{164, 210, 101}));
    EXPECT_EQ(AssetManager::getCatelogColorByIndex(-1), (Color3B{176, 128, 180}));
}

TEST_F(Catalogue, AchievementScoresCountFinishedOnes) {
    AchievementData done;
    done.progress = 100;
    done.score = 7;
    done.isVisible = true;
    AchievementData halfway = done;
    halfway.progress = 50;
    // Both entries are worth 7, but only the one at progress 100 counts towards the current score.
    SaveManager::getInstance()->setting.achieventList = {done, halfway};
    EXPECT_EQ(assets.getAchievementCurScore(), 7);
    int hidden = 0;
    for (const auto& row : assets.achievements()) hidden += row.isVisible ? 0 : row.score;
    // The total takes the scores of the table's rows that are not visible and adds 7, not 14: the
    // half-finished entry adds nothing.
    EXPECT_EQ(assets.getAchievementTotalScore(), hidden + 7);
}

}  // namespace
