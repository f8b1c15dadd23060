/*
 * Checks the packing tools against small images made by hand in a temporary folder. The fixture
 * prepares picture 101 from a drawing of two rooms, then stores the same index image under other
 * region numbers as the old pack in Fix. The repair tests put an old group or canvas file beside
 * it, run the repair and read the result from the writable folder, where the numbers must be those
 * of the new image. The photo test goes through image files in the same folder, while the colour
 * tests need no folder at all.
 */
#include "colouring/ImageFile.h"
#include "colouring/PackManager.h"
#include "colouring/WorkFiles.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "support/OffscreenEngine.h"

#include <gtest/gtest.h>
#include <zip.h>

using namespace regiondata;
namespace fs = std::filesystem;

namespace {

// Two rooms side by side, split by a line in the middle column.
PixelImage twoRooms() {
    // Nine columns with the line in column 4 leave columns 0 to 3 and 5 to 8 as rooms, so (0, 0)
    // and (8, 0) lie on different sides.
    PixelImage art(9, 4, 0);
    for (int row = 0; row < 4; ++row) art.at(4, row) = 0xFF000000;
    return art;
}

// The last argument 0 of zip_source_buffer leaves the bytes with the caller, and libzip reads them
// only in zip_close, so they must live until then. A failed ASSERT leaves this helper only; the
// calling SetUp goes on.
void writeZip(const fs::path& path, const std::string& member, const std::vector<std::uint8_t>& bytes) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    ASSERT_GE(zip_file_add(archive, member.c_str(), source, 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
}

std::string text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

class PackManagerTools : public ::testing::Test {
  protected:
    // The writable path is set before the packer runs, because the tests look for its results
    // under this folder.
    void SetUp() override {
        folder = testing_support::makeTemporaryFolder("packtools");
        engine::setWritablePath(folder);
        ASSERT_TRUE(packer.prepare("101", twoRooms(), {}));
        // The numbers are read back from the image, so the tests don't depend on which room the
        // packer numbers first.
        left = static_cast<int>(regionOf(packer.indexImage().at(0, 0)));
        right = static_cast<int>(regionOf(packer.indexImage().at(8, 0)));
        ASSERT_NE(left, right);
        // The old image numbered the rooms the other way round, with numbers of its own.
        PixelImage old = packer.indexImage();
        // Only the region number changes; coverage stays, so both images have the same shape. The
        // left room becomes 40, the right one 30, and pixels of neither room get kNoRegion.
        for (auto& pixel : old.pixels) {
            const int region = static_cast<int>(regionOf(pixel));
            pixel = makePixel(region == left ? 40 : region == right ? 30 : kNoRegion, 0, coverageOf(pixel));
        }
        fs::create_directories(folder / "Fix/canvas");
        fs::create_directories(folder / "Fix/Group");
        writeZip(folder / "Fix/Packed_old.zip", "Packed/Packed_101.bin", writeDrawBin(old));
    }

    fs::path folder;
    PackManager packer;
    int left = 0, right = 0;
};

}  // namespace

TEST_F(PackManagerTools, GroupFileFollowsTheRegionsToTheNewImage) {
    // Old region 30 covers the right room, so group 5 must end as {right}; 40 covers the left one,
    // so group 6 must end as {left}.
    ASSERT_TRUE(engine::writeFile(folder / "Fix/Group/Group_101.bin",
                                  text(writeGroupBin(2, {{5, {30}}, {6, {40, 99}}})))
                    .ok());
    ASSERT_TRUE(packer.fixGroupFromOldImage("101"));
    auto bytes = engine::readFile(folder / "Group/Group_101.bin");
    ASSERT_TRUE(bytes);
    Groups fixed;
    ASSERT_EQ(readGroupBin(std::span(reinterpret_cast<const std::uint8_t*>(bytes.value().data()),
                                     bytes.value().size()),
                           fixed),
              Error::None);
    // Region 99 covered no pixel of the old image and is dropped.
    EXPECT_EQ(fixed, (Groups{{5, {right}}, {6, {left}}}));
}

TEST_F(PackManagerTools, CanvasFollowsTheRegionsAndKeepsTheLineColour) {
    ColorInfo red, ink;
    red.color = 101;
    ink.color = 707;
    ASSERT_TRUE(engine::writeFile(folder / "Fix/canvas/SavedCanvas_101.bin",
                                  workfiles::encodeCanvas({{40, red}, {kLineLayer, ink}}))
                    .ok());
    ASSERT_TRUE(packer.fixCanvasFromOldImage("101"));
    auto bytes = engine::readFile(folder / "SavedCanvas_101.bin");
    ASSERT_TRUE(bytes);
    const CanvasMap fixed = workfiles::loadCanvasFromMemory(bytes.value());
    // Two entries mean that region 40 was renamed to the left room's number, not kept beside it.
    // The line layer is no room, so it has to come through under its own key.
    ASSERT_EQ(fixed.size(), 2u);
    EXPECT_EQ(fixed.at(left).color, 101);
    EXPECT_EQ(fixed.at(kLineLayer).color, 707);
}

TEST_F(PackManagerTools, RepairsNeedTheirInputs) {
    EXPECT_FALSE(packer.fixGroupFromOldImage("101"));   // no old group file
    EXPECT_FALSE(packer.fixCanvasFromOldImage("101"));  // no old canvas
    fs::remove(folder / "Fix/Packed_old.zip");
    // With the group file now in place, the removed zip is the input this refusal depends on.
    ASSERT_TRUE(
        engine::writeFile(folder / "Fix/Group/Group_101.bin", text(writeGroupBin(2, {{5, {30}}}))).ok());
    EXPECT_FALSE(packer.fixGroupFromOldImage("101"));
    PackManager unprepared;
    EXPECT_FALSE(unprepared.fixGroupFromOldImage("101"));
}

TEST_F(PackManagerTools, PhotoIsResizedAndItsCornerAreaCleared) {
    PixelImage photo(20, 10, 0xFFFFFFFF);
    // The right half is coloured and the left stays white. Stretched from 20 by 10 to 640 by 640,
    // (5, 5) falls in the white corner and (600, 600), near source column 18, in the coloured
    // half.
    for (int row = 0; row < 10; ++row)
        for (int x = 10; x < 20; ++x) photo.at(x, row) = 0xFF2020E0;
    const std::string path = (folder / "photo.png").string();
    ASSERT_TRUE(saveImageFile(path, photo, ImageFormat::Png));
    ASSERT_TRUE(packer.processPhoto(path));
    auto resized = loadImageFile((folder / "imageResize.png").string());
    auto indexed = loadImageFile((folder / "imageIndexed.png").string());
    ASSERT_TRUE(resized && indexed);
    EXPECT_EQ(resized->width, 640);
    EXPECT_EQ(resized->height, 640);
    EXPECT_EQ(indexed->at(5, 5) >> 24, 0u);
    EXPECT_EQ(indexed->at(600, 600), 0xFF2020E0u);
    EXPECT_FALSE(packer.processPhoto((folder / "missing.png").string()));
}

// Colours hold red in the lowest byte and alpha in the highest. For the orange, a step is 360 / 14
// = 25.7 degrees, so hue 30 falls to 25.7, and green becomes 255 * 25.7 / 60 = 109, which is 0x6D.
TEST(PackManagerColours, HueStepsLumaAndDistance) {
    EXPECT_EQ(PackManager::getColorWithH(0xFF0000FF), 0xFF0000FFu);  // red stays red
    EXPECT_EQ(PackManager::getColorWithH(0xFF000064), 0xFF0000FFu);  // a dark red at full value
    // Orange (hue 30) falls to the step at 360 / 14 degrees.
    EXPECT_EQ(PackManager::getColorWithH(0xFF0080FF) & 0xFFFFFF, 0x006DFFu);
    EXPECT_EQ(PackManager::getColorY(0xFFFFFFFF), 0xFFFFFFFFu);
    // White keeps 255 while the middle grey 128 comes out as 127. The next case shows that alpha
    // is carried over unchanged.
    EXPECT_EQ(PackManager::getColorY(0xFF808080), 0xFF7F7F7Fu);
    EXPECT_EQ(PackManager::getColorY(0x80000000), 0x80000000u);
    PackManager packer;
    EXPECT_TRUE(packer.compareColor(0xFF101010, 0xFF151414));   // 4 + 4 + 5 apart
    EXPECT_FALSE(packer.compareColor(0xFF101010, 0xFF151515));  // 15 apart is no longer similar
}
