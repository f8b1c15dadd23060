// Opening pictures: region archives, downloaded works, names from outside.
#include <gtest/gtest.h>

#include <filesystem>

#include "colouring/CanvasPalette.h"
#include "colouring/ColourFixtures.h"
#include "colouring/DrawManager.h"
#include "colouring/RegionData.h"
#include "colouring/WorkFiles.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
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
        // Integer division places the border: width 4 gives two columns to each region, width 2
        // gives one.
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
        // Any id gets a 4 x 2 record, so a picture's size is the catalogue's word and not the
        // archive's. std::stoi throws on text without leading digits, so an id such as ".." that
        // got this far would fail the test with an exception.
        manager.pictureLookup = [](const std::string& id) -> std::optional<PictureServerData> {
            PictureServerData record;
            record.id = std::stoi(id);
            record.w = 4;
            record.h = 2;
            record.updatetime = "7";
            return record;
        };
        // Equal to the record's updatetime, which makes the stored archive count as current. Tests
        // swap this function to make it stale.
        manager.downloadedTime = [](const std::string&) { return std::string("7"); };
    }
    // The manager is one object for the whole process, so whatever a test hangs on it has to come
    // off here. downloadedWork can point at a local of the test body, which is already gone, so it
    // is cleared before initPicture runs again.
    void TearDown() override {
        manager.useCatalogue();
        manager.downloadedWork = nullptr;
        manager.initPicture("0", false, "", false);
        fs::remove_all(folder);
    }

    // Writes the three members of a region archive. usageOf puts another picture's id into the
    // usage record; 0 means the picture's own. Region 3 is listed with no pixels, so the records
    // count three regions while the image shows two. A failed ASSERT leaves only this helper, and
    // the calling test carries on.
    void writeArchive(const std::string& id, const std::string& draw, int usageOf = 0) {
        regiondata::Groups groups;
        groups[9] = {1, 2};
        regiondata::PictureUsage usage;
        usage.pictureId = usageOf ? usageOf : std::stoi(id);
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
    // The saved canvas has to be on disk before initPicture, which reads it while opening.
    ASSERT_TRUE(engine::replaceFile(folder / "SavedCanvas_5.bin", workfiles::encodeCanvas(saved)).ok());
    // Combine mode was switched off on the last picture: the new one opens with it on, in the
    // setting that the switches flip as well as in the engine.
    SaveManager::getInstance()->setting.combineMode = false;
    manager.engine().combineMode = false;
    ASSERT_TRUE(manager.initPicture("5", false, "", false));
    EXPECT_TRUE(SaveManager::getInstance()->setting.combineMode);
    CanvasEngine& engine = manager.engine();
    EXPECT_TRUE(engine.combineMode);
    EXPECT_EQ(engine.width(), 4);
    EXPECT_EQ(engine.getIndex(0, 0), 1);
    // Column 3 lies in the right half, which drawBin fills with region 2.
    EXPECT_EQ(engine.getIndex(3, 1), 2);
    EXPECT_EQ(engine.getGroupIndexes(1), (std::set<int>{1, 2}));
    EXPECT_EQ(engine.regionCount(), 3);
    EXPECT_EQ(engine.canvas(), saved);
    EXPECT_EQ(manager.paths().canvas, (folder / "SavedCanvas_5.bin").string());
    // The region sizes become the picture's entry of the content store, which the gallery reads.
    AssetManager& content = *AssetManager::getInstance();
    ASSERT_EQ(content.indexUsage["5"].size(), 3u);
    EXPECT_EQ(content.indexUsage["5"][2].count, 4);
    EXPECT_EQ(content.indexUsage["5"][2].x, 3);
    EXPECT_EQ(content.indexUsage["5"][2].total, 3);
    EXPECT_EQ(content.regionCount["5"], 3);
    // Usage records of another picture are not this one's: its count is the store's, here none.
    content.regionCount.erase("6");
    writeArchive("6", drawBin(4, 2), 5);
    ASSERT_TRUE(manager.initPicture("6", false, "", false));
    // Group.bin of this archive also says 3 regions, yet the count is 0: it comes from matching
    // usage records or the store, not from the group member.
    EXPECT_EQ(engine.regionCount(), 0);
    EXPECT_EQ(content.indexUsage.count("6"), 0u);
    content.indexUsage.erase("5");
    content.regionCount.erase("5");
    ASSERT_TRUE(manager.initPicture("5", false, "", false));

    // A newer catalogue entry makes the stored archive stale.
    manager.downloadedTime = [](const std::string&) { return std::string("6"); };
    EXPECT_FALSE(manager.checkDrawDataExist("5"));
    // An archive that came with the app was never downloaded, and counts as current.
    manager.downloadedTime = [](const std::string&) { return std::string(); };
    EXPECT_TRUE(manager.checkDrawDataExist("5"));
    fs::remove(folder / "drawdata" / "5.zip");
    // An empty download time only settles the question of age; the archive itself must still be
    // there.
    EXPECT_FALSE(manager.checkDrawDataExist("5"));
}

TEST_F(OpenPicture, AWrongSizedIndexImageLeavesNoRegionsBehind) {
    writeArchive("5", drawBin(4, 2));
    ASSERT_TRUE(manager.initPicture("5", false, "", false));
    writeArchive("6", drawBin(2, 2));  // the catalogue says 4 x 2
    EXPECT_FALSE(manager.initPicture("6", false, "", false));
    // The same pixel was region 1 while picture 5 was open. A failed open therefore also drops the
    // regions of the picture before it, and -1 stands for no region.
    EXPECT_EQ(manager.engine().getIndex(0, 0), -1);
    EXPECT_FALSE(manager.initPicture("8", false, "", false));  // no archive at all
}

TEST_F(OpenPicture, NamesFromOutsideStayInsideTheFolder) {
    // Ids become parts of file names. "5/../6" is refused too, although it would resolve to a
    // plain 6. After a refusal the paths are empty, so saving has no target and must report
    // failure.
    for (const char* id : {"", ".", "..", "../5", "5/../6"}) {
        EXPECT_FALSE(manager.initPicture(id, false, "", false)) << id;
        EXPECT_TRUE(manager.paths().canvas.empty()) << id;
        EXPECT_FALSE(manager.saveWorkFiles()) << id;
    }
    const std::string writable = engine::writablePath();
    // The file name is the last part of the URL. The writable path is joined without a separator,
    // so it must end in one. A last part that is empty or ".." gives an empty result instead of a
    // path.
    EXPECT_EQ(DrawManager::GetCacheFilePath("http://host/pics/5.zip"), writable + "drawdata/5.zip");
    EXPECT_EQ(DrawManager::GetCacheFilePath("http://host/pics/.."), "");
    EXPECT_EQ(DrawManager::GetCacheFilePath("http://host/pics/"), "");
}

TEST_F(OpenPicture, ADownloadedWorkReplaysButNeverSavesOverTheOwnWork) {
    writeArchive("5", drawBin(4, 2));
    ASSERT_TRUE(manager.initPicture("5", false, "", false));
    manager.engine().canvas()[1] = code(101);
    ASSERT_TRUE(manager.saveWorkFiles());
    // The bytes of the own work, kept to compare with the file after the downloaded work has been
    // opened, changed and reset.
    const std::string own = *readWholeFile(manager.paths().canvas);

    DrawActionInfo step;
    step.user = 42;
    step.index = 2;
    step.newcolor = code(102);
    const auto bytes = workfiles::encodeActions({step});
    WorkDetaile work;
    // A downloaded work arrives as text: the list of steps is encoded to bytes and then to base64.
    work.canvasinfo = engine::base64Encode(bytes);
    // The manager gets a pointer and not a copy, so work must outlive its use, and the canvasinfo
    // cleared further down is what the next open sees.
    manager.downloadedWork = &work;
    ASSERT_TRUE(manager.initPicture("5", true, "", true));
    EXPECT_TRUE(manager.isReadOnly());
    ASSERT_EQ(manager.engine().history().size(), 1u);
    EXPECT_EQ(manager.engine().history()[0].user, 42);
    manager.engine().canvas()[2] = code(102);
    // The canvas was just changed, but in read-only mode saveAll refuses even so. The file is then
    // read by its full name, because it is the own work's file that must be unchanged after
    // onReset.
    EXPECT_FALSE(manager.saveAll(true));
    manager.onReset();
    EXPECT_EQ(*readWholeFile((folder / "SavedCanvas_5.bin").string()), own);

    work.canvasinfo.clear();
    EXPECT_FALSE(manager.initPicture("5", false, "", true));
    // Opening the own work again allows saving.
    ASSERT_TRUE(manager.initPicture("5", false, "", false));
    EXPECT_FALSE(manager.isReadOnly());
    // Region 1 comes back from the saved file.
    EXPECT_EQ(manager.engine().canvas().at(1).color, 101);
}

TEST_F(OpenPicture, RoomActionsAndActivityCopies) {
    DrawActionList_net actions;
    DrawActionInfo_net action;
    action.userid = 9;
    // pos_x carries the region number, and 99 in pos_y turns up nowhere in the checks. The step
    // number is the place in the list, counted from 0, so the second of two equal actions gets 1.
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
    // The -1 from the network, stored unsigned in 32 bits, has all bits set.
    EXPECT_EQ(steps[1].newcolor.color_additional, 0xFFFFFFFFu);

    // Only the action file is made; the work's other files are absent. The copies carry the
    // competition id and then the picture id in their names, here 3 and 5.
    ASSERT_TRUE(engine::replaceFile(folder / "SavedAction_5.bin", "DRAWACTI").ok());
    manager.currentActivity.competitionid = 3;
    EXPECT_TRUE(manager.CopyCurrentCanVasAndActionsToJoinActivity("5"));
    EXPECT_EQ(*readWholeFile((folder / "SavedActivityAction_3_5.bin").string()), "DRAWACTI");
    EXPECT_TRUE(fs::exists(folder / "SavedActivityImage_3_5.png"));  // a missing source copies as empty
    // TearDown does not reset the activity, so it would stay set on the shared manager for later
    // tests.
    manager.currentActivity = {};
}

TEST_F(OpenPicture, ColoursFromAPhotoFileOrLeavesTheWorkAlone) {
    writeArchive("5", drawBin(4, 2));
    ASSERT_TRUE(manager.initPicture("5", false, "", false));
    // With exactly two colours in the palette, the nearest match for each half of the photo is
    // certain.
    CanvasPalette::shared().clear();
    CanvasPalette::shared().set(101, {200, 0, 0}, {200, 0, 0});
    CanvasPalette::shared().set(102, {0, 0, 200}, {0, 0, 200});
    EXPECT_FALSE(manager.drawFromPhoto((folder / "missing.png").string()));
    EXPECT_TRUE(manager.engine().canvas().empty());
    // One red and one blue pixel, stretched over the 4 x 2 picture, put red on region 1 and blue
    // on region 2.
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

TEST_F(OpenPicture, AlwaysHollowRegionsComeFromTheCatalogueRecord) {
    writeArchive("5", drawBin(4, 2));
    // The lookup captures this by reference, so the later change to 0 reaches the manager without
    // a new function. The function must not be called once the test has returned, because the
    // variable is a local.
    int recordId = 5;
    manager.pictureLookup = [&recordId](const std::string&) -> std::optional<PictureServerData> {
        PictureServerData record;
        record.id = recordId;
        record.picid = 5;
        record.w = 4;
        record.h = 2;
        record.TransparentIndexes = {2};
        record.updatetime = "7";
        return record;
    };
    ASSERT_TRUE(manager.initPicture("5", false, "", false));
    EXPECT_EQ(manager.getPictureTransparentIndexes("5"), std::vector<int>{2});
    EXPECT_TRUE(manager.isDrawInTransparentIndexes(2, "5"));
    EXPECT_FALSE(manager.isDrawInTransparentIndexes(1, "5"));
    EXPECT_TRUE(manager.checkForceTransparentIndex(2));
    EXPECT_FALSE(manager.checkForceTransparentIndex(1));
    EXPECT_TRUE(manager.engine().isTransparentIndex(2));
    // A record without its own id forces nothing, though it lists the region.
    recordId = 0;
    EXPECT_FALSE(manager.checkForceTransparentIndex(2));
    // This check goes by the listed regions alone, while checkForceTransparentIndex also needs the
    // record's id.
    EXPECT_TRUE(manager.isDrawInTransparentIndexes(2, "5"));
}

TEST_F(OpenPicture, AGridOrPreparedLineArtOpensWithoutAnArchive) {
    // Lines of 1 pixel around cells of 3: two cells a side in 8 pixels.
    ASSERT_TRUE(manager.makeGrid(1, 3, 8));
    CanvasEngine& engine = manager.engine();
    EXPECT_EQ(manager.pictureId(), "9099");
    EXPECT_EQ(engine.width(), 8);
    // The side squared, 8 x 8, and not the number of cells, which is four.
    EXPECT_EQ(engine.regionCount(), 64);
    // Rows count from the top in the image and from the bottom for the engine.
    EXPECT_EQ(engine.getIndex(0, 7), -1);  // the top-left line
    EXPECT_EQ(engine.getIndex(1, 6), 0);
    EXPECT_EQ(engine.getIndex(5, 6), 1);
    // Row 2 from the bottom is row 5 from the top, in the second row of cells. Numbers run from 0
    // along the rows, so second row, second column is 1 * 2 + 1 = 3.
    EXPECT_EQ(engine.getIndex(5, 2), 3);
    EXPECT_EQ(engine.getIndex(4, 2), -1);  // the middle column of lines
    EXPECT_EQ(manager.paths().image, (folder / "SavedImage_9099.jpg").string());
    EXPECT_EQ(manager.paths().canvas, (folder / "SavedCanvas_9099.bin").string());
    EXPECT_FALSE(manager.makeGrid(1, 0, 8));

    engine::setResourceRoot(PINTAVO_BUILD_DIR "/res");
    ASSERT_TRUE(manager.loadFromPng("101"));
    EXPECT_EQ(manager.pictureId(), "101");
    EXPECT_EQ(engine.width(), 850);
    EXPECT_GT(engine.regionCount(), 10);
    EXPECT_EQ(AssetManager::getInstance()->regionCount["101"], engine.regionCount());
    EXPECT_TRUE(fs::exists(folder / "binaryzation_101.png"));
    EXPECT_TRUE(fs::exists(folder / "Indexed_101.png"));
    EXPECT_EQ(manager.paths().smallImage, (folder / "SavedSmallImage_101.jpg").string());
    EXPECT_FALSE(manager.loadFromPng("424242"));  // no such line art
    // The picture loaded before is gone after the failed load, as with initPicture.
    EXPECT_EQ(engine.getIndex(425, 425), -1);
}

TEST_F(OpenPicture, DebugGroupFileAndPackGroups) {
    writeArchive("5", drawBin(4, 2));
    ASSERT_TRUE(manager.initPicture("5", false, "", false));
    manager.engine().canvas()[1] = code(101);
    manager.engine().canvas()[2] = code(101);
    manager.engine().canvas()[3] = code(102);
    DataManager::getInstance()->debug = true;
    const bool saved = manager.saveCanvas();
    // Switched off before the ASSERT, which leaves the test on failure and would otherwise keep
    // debug on for the tests after it.
    DataManager::getInstance()->debug = false;
    ASSERT_TRUE(saved);
    const auto bytes = readWholeFile((folder / "Group" / "Group_5.bin").string());
    ASSERT_TRUE(bytes);
    regiondata::Groups groups;
    ASSERT_EQ(regiondata::readGroupBin({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()},
                                       groups),
              regiondata::Error::None);
    // Regions of the same colour form one group. The key is the colour code times 15, less 2 to
    // the power 24: 101 * 15 = 1515 gives -16775701, which as a 32-bit word is 0xFF0005EB.
    EXPECT_EQ(groups, (regiondata::Groups{{101 * 15 - 16777216, {1, 2}}, {102 * 15 - 16777216, {3}}}));

    // A pack's group member is kept only when it holds exactly its groups.
    AssetManager::getInstance()->regionCount["5"] = 3;
    const auto exact = regiondata::writeGroupBin(3, {{4, {1, 2}}});
    EXPECT_TRUE(manager.loadGroup(exact));
    EXPECT_EQ(manager.engine().getGroupIndexes(1), (std::set<int>{1, 2}));
    EXPECT_EQ(manager.engine().regionCount(), 3);
    // Four more zero bytes after valid groups are enough to refuse the member as a whole.
    auto padded = exact;
    padded.insert(padded.end(), {0, 0, 0, 0});
    EXPECT_FALSE(manager.loadGroup(padded));
    // The refusal also drops the groups accepted just before; a region without a group answers
    // with itself alone.
    EXPECT_EQ(manager.engine().getGroupIndexes(1), std::set<int>{1});
    AssetManager::getInstance()->regionCount.erase("5");
    // Without a pack archive there is neither a group member nor a sample colouring.
    EXPECT_FALSE(manager.loadGroupFromFile("5"));
    EXPECT_TRUE(DrawManager::loadSampleCanvasFromZipFile("5").empty());
}

TEST_F(OpenPicture, TheSampleColouringBecomesTheWholeWork) {
    writeArchive("5", drawBin(4, 2));
    ASSERT_TRUE(manager.initPicture("5", false, "", false));
    CanvasEngine& engine = manager.engine();
    // Set directly on the canvas, so the history stays empty and the two steps counted below come
    // from the sample alone.
    engine.canvas()[1] = code(102);
    engine.canvas()[7] = code(103);
    manager.sampleCanvas = {{1, code(101)}, {2, code(104)}};
    manager.restoreWithSampleCanvas();
    EXPECT_EQ(engine.canvas().at(1).color, 101);
    EXPECT_EQ(engine.canvas().at(2).color, 104);
    EXPECT_EQ(engine.canvas().at(7).color, 103);  // regions the sample lacks keep their colour
    // One step for each region of the sample, in the order of the region numbers; region 7 gets
    // none.
    ASSERT_EQ(engine.history().size(), 2u);
    EXPECT_EQ(engine.history()[1].index, 2);
    EXPECT_EQ(engine.history()[1].newcolor.color, 104);
    // The sample belongs to the shared manager and TearDown does not empty it.
    manager.sampleCanvas.clear();
}

TEST(BilinearResize, CornersMeetAndColoursTruncate) {
    // One row of three grey levels, with an alpha the saved image does not keep.
    const std::uint8_t source[12] = {0, 0, 0, 9, 100, 101, 102, 9, 200, 201, 203, 9};
    struct Case {
        int width;
        std::vector<int> reds;
    };
    // Shrunk to two, the ends are taken as they are; grown to five, the points between are
    // blended and rounded down (50.5 of 0 and 101 gives 50).
    for (const Case& test : {Case{2, {0, 200}}, Case{5, {0, 50, 100, 150, 200}}, Case{1, {0}}}) {
        // Filled with 7 so that a byte the resize leaves unwritten differs from the expected
        // values. The alpha must come out as 255 and not as the source's 9.
        std::vector<std::uint8_t> target(std::size_t(test.width) * 4, 7);
        DrawManager::resizeImage_Bilinear(source, 3, 1, target.data(), test.width, 1);
        for (int i = 0; i < test.width; ++i) {
            EXPECT_EQ(target[std::size_t(i) * 4], test.reds[std::size_t(i)]) << test.width << ":" << i;
            EXPECT_EQ(target[std::size_t(i) * 4 + 3], 255) << test.width << ":" << i;
        }
    }
    std::uint8_t blended[20] = {};
    DrawManager::resizeImage_Bilinear(source, 3, 1, blended, 5, 1);
    EXPECT_EQ(blended[4 + 1], 50);    // (0 + 101) / 2
    EXPECT_EQ(blended[12 + 2], 152);  // (102 + 203) / 2
}

TEST(BicubicResize, SharpSamplingCopiesAndOutsideReadsZero) {
    // On a plain screen the cubic samples its second point: a 2 x 2 image doubles to 4 x 4 blocks.
    const std::uint8_t source[16] = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255};
    std::uint8_t target[64] = {};
    DrawManager::resizeImage_Bicubic(source, 2, 2, target, 4, 4);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Halving row and column with integer division finds the source pixel of each 2 x 2
            // block; times 4 makes it a byte offset.
            const int from = ((row / 2) * 2 + column / 2) * 4;
            for (int byte = 0; byte < 4; ++byte)
                EXPECT_EQ(target[(row * 4 + column) * 4 + byte], source[from + byte]) << row << "," << column;
        }
    }
    EXPECT_EQ(DrawManager::getpixel(source, 2, 2, 1, 1, 2), 120);
    // Coordinates run from 0 to 1 here, so 2 is just outside. Reading 0 there lets the cubic ask
    // for points beyond the edge without leaving the buffer.
    EXPECT_EQ(DrawManager::getpixel(source, 2, 2, 2, 0, 0), 0);
    EXPECT_EQ(DrawManager::getpixel(source, 2, 2, -1, 0, 0), 0);

    // Half way between points the cubic of a straight line stays on it, in one axis and in two.
    const double line[4] = {0, 10, 20, 30};
    // The fraction runs between the second and third point: halfway from 10 to 20.
    EXPECT_DOUBLE_EQ(DrawManager::cubicInterpolate(line, 0.5), 15.0);
    double block[16];
    // Values rise by 10 along the first axis and by 1 along the second. At half on both, the place
    // is 1.5 on each axis, which gives 10 * 1.5 + 1.5 = 16.5.
    for (int i = 0; i < 16; ++i) block[i] = 10.0 * (i / 4) + (i % 4);
    const double fractions[2] = {0.5, 0.5};
    EXPECT_DOUBLE_EQ(DrawManager::nCubicInterpolate(2, block, fractions), 15.0 + 1.5);
    // With one dimension only four values and the first fraction count, and the result is that of
    // cubicInterpolate.
    EXPECT_DOUBLE_EQ(DrawManager::nCubicInterpolate(1, line, fractions), 15.0);
}
