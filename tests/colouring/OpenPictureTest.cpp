// Opening pictures: region archives, downloaded works, names from outside.
#include <gtest/gtest.h>

#include <filesystem>

#include "colouring/CanvasPalette.h"
#include "colouring/ColourFixtures.h"
#include "colouring/DrawManager.h"
#include "colouring/RegionData.h"
#include "colouring/WorkFiles.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Image.h"
#include "support/OffscreenEngine.h"
#include "support/ZipFixture.h"
#include "util/Files.h"

namespace {

namespace fs = std::filesystem;
using colourfixtures::code;

std::string text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A 4 x 2 picture: the left half region 1, the right half region 2, one group of both.
std::string drawBin(int width, int height) {
    PixelImage image(width, height);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x)
            image.at(x, row) = regiondata::makePixel(x < width / 2 ? 1 : 2, 0, 255);
    }
    return text(regiondata::writeDrawBin(image));
}

class OpenPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = testing_support::makeTemporaryFolder("pintavo-open");
        engine::setWritablePath(folder);
        fs::create_directories(folder / "drawdata");
        manager.pictureLookup = [](const std::string& id) -> std::optional<PictureServerData> {
            PictureServerData record;
            record.id = std::stoi(id);
            record.w = 4;
            record.h = 2;
            record.updatetime = "7";
            return record;
        };
        manager.downloadedTime = [](const std::string&) { return std::string("7"); };
    }
    void TearDown() override {
        manager.useCatalogue();
        manager.downloadedWork = nullptr;
        manager.initPicture("0", false, "", false);
        fs::remove_all(folder);
    }

    void writeArchive(const std::string& id, const std::string& draw) {
        regiondata::Groups groups;
        groups[9] = {1, 2};
        regiondata::PictureUsage usage;
        usage.pictureId = std::stoi(id);
        usage.regions = {{1, 4, 0, 0}, {2, 4, 3, 0}, {3, 0, 0, 0}};
        ASSERT_TRUE(testing_support::writeZipArchive(
            folder / "drawdata" / (id + ".zip"),
            {{"Draw.bin", draw},
             {"Group.bin", text(regiondata::writeGroupBin(3, groups))},
             {"IndexUsage.bin", text(regiondata::writeIndexUsageBin({usage}))}}));
    }

    fs::path folder;
    DrawManager& manager = DrawManager::getInstance();
};

TEST_F(OpenPicture, LoadsRegionsGroupsAndTheSavedWork) {
    writeArchive("5", drawBin(4, 2));
    CanvasMap saved;
    saved[2] = code(101);
    ASSERT_TRUE(engine::replaceFile(folder / "SavedCanvas_5.bin", workfiles::encodeCanvas(saved)).ok());
    ASSERT_TRUE(manager.initPicture("5", false, "", false));
    CanvasEngine& engine = manager.engine();
    EXPECT_EQ(engine.width(), 4);
    EXPECT_EQ(engine.getIndex(0, 0), 1);
    EXPECT_EQ(engine.getIndex(3, 1), 2);
    EXPECT_EQ(engine.getGroupIndexes(1), (std::set<int>{1, 2}));
    EXPECT_EQ(engine.regionCount(), 3);
    EXPECT_EQ(engine.canvas(), saved);
    EXPECT_EQ(manager.paths().canvas, (folder / "SavedCanvas_5.bin").string());

    // A newer catalogue entry makes the stored archive stale.
    manager.downloadedTime = [](const std::string&) { return std::string("6"); };
    EXPECT_FALSE(manager.checkDrawDataExist("5"));
    // An archive that came with the app was never downloaded, and counts as current.
    manager.downloadedTime = [](const std::string&) { return std::string(); };
    EXPECT_TRUE(manager.checkDrawDataExist("5"));
    fs::remove(folder / "drawdata" / "5.zip");
    EXPECT_FALSE(manager.checkDrawDataExist("5"));
}

TEST_F(OpenPicture, AWrongSizedIndexImageLeavesNoRegionsBehind) {
    writeArchive("5", drawBin(4, 2));
    ASSERT_TRUE(manager.initPicture("5", false, "", false));
    writeArchive("6", drawBin(2, 2));  // the catalogue says 4 x 2
    EXPECT_FALSE(manager.initPicture("6", false, "", false));
    EXPECT_EQ(manager.engine().getIndex(0, 0), -1);
    EXPECT_FALSE(manager.initPicture("8", false, "", false));  // no archive at all
}

TEST_F(OpenPicture, NamesFromOutsideStayInsideTheFolder) {
    for (const char* id : {"", ".", "..", "../5", "5/../6"}) {
        EXPECT_FALSE(manager.initPicture(id, false, "", false)) << id;
        EXPECT_TRUE(manager.paths().canvas.empty()) << id;
        EXPECT_FALSE(manager.saveWorkFiles()) << id;
    }
    const std::string writable = engine::writablePath();
    EXPECT_EQ(DrawManager::GetCacheFilePath("http://host/pics/5.zip"), writable + "drawdata/5.zip");
    EXPECT_EQ(DrawManager::GetCacheFilePath("http://host/pics/.."), "");
    EXPECT_EQ(DrawManager::GetCacheFilePath("http://host/pics/"), "");
}

TEST_F(OpenPicture, ADownloadedWorkReplaysButNeverSavesOverTheOwnWork) {
    writeArchive("5", drawBin(4, 2));
    ASSERT_TRUE(manager.initPicture("5", false, "", false));
    manager.engine().canvas()[1] = code(101);
    ASSERT_TRUE(manager.saveWorkFiles());
    const std::string own = *readWholeFile(manager.paths().canvas);

    DrawActionInfo step;
    step.user = 42;
    step.index = 2;
    step.newcolor = code(102);
    const auto bytes = workfiles::encodeActions({step});
    WorkDetaile work;
    work.canvasinfo = engine::base64Encode(bytes);
    manager.downloadedWork = &work;
    ASSERT_TRUE(manager.initPicture("5", true, "", true));
    EXPECT_TRUE(manager.isReadOnly());
    ASSERT_EQ(manager.engine().history().size(), 1u);
    EXPECT_EQ(manager.engine().history()[0].user, 42);
    manager.engine().canvas()[2] = code(102);
    EXPECT_FALSE(manager.saveAll(true));
    manager.onReset();
    EXPECT_EQ(*readWholeFile((folder / "SavedCanvas_5.bin").string()), own);

    work.canvasinfo.clear();
    EXPECT_FALSE(manager.initPicture("5", false, "", true));
    // Opening the own work again allows saving.
    ASSERT_TRUE(manager.initPicture("5", false, "", false));
    EXPECT_FALSE(manager.isReadOnly());
    EXPECT_EQ(manager.engine().canvas().at(1).color, 101);
}

TEST_F(OpenPicture, RoomActionsAndActivityCopies) {
    DrawActionList_net actions;
    DrawActionInfo_net action;
    action.userid = 9;
    action.pos_x = 14;
    action.pos_y = 99;
    action.new_color = 101;
    action.new_color_additional = -1;
    action.old_color = -1;
    action.old_color_additional = -1;
    actions.list = {action, action};
    const DrawActionList steps = DrawManager::getActionFromNetAction(actions);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].step, 1);
    EXPECT_EQ(steps[1].index, 14);
    EXPECT_EQ(steps[1].user, 9);
    EXPECT_EQ(steps[1].newcolor.color_additional, 0xFFFFFFFFu);

    ASSERT_TRUE(engine::replaceFile(folder / "SavedAction_5.bin", "DRAWACTI").ok());
    manager.currentActivity.competitionid = 3;
    EXPECT_TRUE(manager.CopyCurrentCanVasAndActionsToJoinActivity("5"));
    EXPECT_EQ(*readWholeFile((folder / "SavedActivityAction_3_5.bin").string()), "DRAWACTI");
    EXPECT_TRUE(fs::exists(folder / "SavedActivityImage_3_5.png"));  // a missing source copies as empty
    manager.currentActivity = {};
}

TEST_F(OpenPicture, ColoursFromAPhotoFileOrLeavesTheWorkAlone) {
    writeArchive("5", drawBin(4, 2));
    ASSERT_TRUE(manager.initPicture("5", false, "", false));
    CanvasPalette::shared().clear();
    CanvasPalette::shared().set(101, {200, 0, 0}, {200, 0, 0});
    CanvasPalette::shared().set(102, {0, 0, 200}, {0, 0, 200});
    EXPECT_FALSE(manager.drawFromPhoto((folder / "missing.png").string()));
    EXPECT_TRUE(manager.engine().canvas().empty());
    engine::Image photo(2, 1);
    const std::uint8_t pixels[] = {200, 0, 0, 255, 0, 0, 200, 255};
    std::copy(std::begin(pixels), std::end(pixels), photo.data());
    std::string error;
    ASSERT_TRUE(photo.saveToFile((folder / "photo.png").string(), &error)) << error;
    ASSERT_TRUE(manager.drawFromPhoto((folder / "photo.png").string()));
    EXPECT_EQ(manager.engine().canvas().at(1).color, 101);
    EXPECT_EQ(manager.engine().canvas().at(2).color, 102);
    EXPECT_FALSE(manager.engine().history().empty());
    EXPECT_EQ(manager.calculatePicLevel(), 0);  // two of three regions, two codes: 0.67 + 0.2 is below 1
    CanvasPalette::shared().clear();
}

}  // namespace
