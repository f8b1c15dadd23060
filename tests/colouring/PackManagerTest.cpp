#include "colouring/PackManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace regiondata;

namespace {

constexpr std::uint32_t kInk = 0xFF000000;
constexpr std::uint32_t kClear = 0x00000000;

// Draws opaque ink over a transparent image; rows count from the top.
void ink(PixelImage& image, int x0, int row0, int x1, int row1, std::uint32_t word = kInk) {
    for (int row = row0; row <= row1; ++row)
        for (int x = x0; x <= x1; ++x) image.at(x, row) = word;
}

std::set<std::uint32_t> regionsIn(const PixelImage& index, int x0, int row0, int x1, int row1) {
    std::set<std::uint32_t> found;
    for (int row = row0; row <= row1; ++row)
        for (int x = x0; x <= x1; ++x) found.insert(regionOf(index.at(x, row)));
    return found;
}

// A 40 x 30 picture: a frame, a cross dividing it into four rooms, and two small boxes in the
// bottom-right room enclosing 5 and 6 fillable pixels.
PixelImage fourRooms() {
    PixelImage art(40, 30, kClear);
    ink(art, 0, 0, 39, 0);
    ink(art, 0, 29, 39, 29);
    ink(art, 0, 0, 0, 29);
    ink(art, 39, 0, 39, 29);
    ink(art, 19, 0, 20, 29);
    ink(art, 0, 14, 39, 14);
    // A box around 5 pixels (5 x 1) and one around 6 pixels (3 x 2).
    ink(art, 23, 17, 29, 19);
    art.at(24, 18) = art.at(25, 18) = art.at(26, 18) = art.at(27, 18) = art.at(28, 18) = kClear;
    ink(art, 31, 17, 35, 20);
    for (int row = 18; row <= 19; ++row)
        for (int x = 32; x <= 34; ++x) art.at(x, row) = kClear;
    // A half-covered edge pixel is still fillable, with the rest as coverage.
    art.at(5, 5) = 0x96000000;
    return art;
}

}  // namespace

TEST(PackManager, NumbersRoomsAndGivesLinesANeighbour) {
    PackManager packer;
    ASSERT_TRUE(packer.prepare("101", fourRooms(), {}));
    const PixelImage& index = packer.indexImage();
    // Four rooms and the 6-pixel box; the 5-pixel box joined a neighbour.
    EXPECT_EQ(packer.regionCount(), 5);
    ASSERT_EQ(packer.usage().size(), 5u);
    const auto topLeft = regionsIn(index, 1, 1, 18, 13);
    const auto topRight = regionsIn(index, 21, 1, 38, 13);
    ASSERT_EQ(topLeft.size(), 1u);
    ASSERT_EQ(topRight.size(), 1u);
    EXPECT_NE(*topLeft.begin(), *topRight.begin());
    // The 6-pixel box keeps a region of its own, with full coverage.
    const auto box = regionsIn(index, 32, 18, 34, 19);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(coverageOf(index.at(33, 18)), 255);
    // The 5-pixel box's pixels now belong to a big region and stay fillable.
    const std::uint32_t absorbed = regionOf(index.at(26, 18));
    EXPECT_NE(absorbed, *box.begin());
    EXPECT_EQ(coverageOf(index.at(26, 18)), 255);
    int absorbedSize = 0;
    for (const auto& entry : packer.usage()) {
        if (static_cast<std::uint32_t>(entry.region) == absorbed) absorbedSize = entry.pixelCount;
    }
    EXPECT_GT(absorbedSize, 5);
    // Line pixels take a neighbour's number but no coverage.
    EXPECT_EQ(coverageOf(index.at(19, 5)), 0);
    EXPECT_NE(regionOf(index.at(19, 5)), kNoRegion);
    EXPECT_EQ(coverageOf(index.at(5, 5)), 255 - 0x96);
    EXPECT_EQ(regionOf(index.at(5, 5)), *topLeft.begin());
}

TEST(PackManager, ReferencePointShadingAndCounts) {
    PackManager packer;
    ASSERT_TRUE(packer.prepare("101", fourRooms(), {}));
    const PixelImage& index = packer.indexImage();
    const std::uint32_t topLeft = regionOf(index.at(2, 2));
    const RegionUsage* usage = nullptr;
    for (const auto& entry : packer.usage()) {
        if (static_cast<std::uint32_t>(entry.region) == topLeft) usage = &entry;
    }
    ASSERT_NE(usage, nullptr);
    EXPECT_EQ(usage->pixelCount, 18 * 13);
    // Box middle (9, 7) from the top, stored as the height minus the row counted from the bottom.
    EXPECT_EQ(usage->x, 9);
    EXPECT_EQ(usage->y, 7 + 1);
    // The ramp runs from 255 on the region's top row to 0 on its bottom row.
    EXPECT_EQ(shadingOf(index.at(4, 1)), 255);
    EXPECT_EQ(shadingOf(index.at(4, 13)), 0);
}

TEST(PackManager, SkipsTheLineLayerNumber) {
    // 47 x 47 cells of 3 x 3 pixels between one-pixel lines: 2209 regions.
    constexpr int kCells = 47;
    constexpr int kPitch = 4;
    PixelImage art(kCells * kPitch + 1, kCells * kPitch + 1, kClear);
    for (int line = 0; line <= kCells; ++line) {
        ink(art, line * kPitch, 0, line * kPitch, art.height - 1);
        ink(art, 0, line * kPitch, art.width - 1, line * kPitch);
    }
    PackManager packer;
    ASSERT_TRUE(packer.prepare("120", art, {}));
    EXPECT_EQ(packer.regionCount(), kCells * kCells);
    std::set<std::uint32_t> numbers;
    for (std::uint32_t pixel : packer.indexImage().pixels) {
        if (coverageOf(pixel) != 0) numbers.insert(regionOf(pixel));
    }
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(kCells * kCells));
    EXPECT_FALSE(numbers.count(kLineLayer));
    EXPECT_TRUE(numbers.count(kLineLayer + 1));
    EXPECT_EQ(*numbers.rbegin(), static_cast<std::uint32_t>(kCells * kCells));
}

TEST(PackManager, GroupsFollowTheGroupImage) {
    PixelImage groups(40, 30, kClear);
    // The left half is one group colour, the top-right room another; the bottom-right has none.
    ink(groups, 0, 0, 19, 29, 0xFF3366CC);
    ink(groups, 20, 0, 39, 14, 0xFF00FF00);
    PackManager packer;
    ASSERT_TRUE(packer.prepare("101", fourRooms(), groups));
    const PixelImage& index = packer.indexImage();
    const auto& table = packer.groups();
    ASSERT_EQ(table.size(), 2u);
    const auto& left = table.at(static_cast<std::int32_t>(0xFF3366CCu));
    EXPECT_EQ(left, (std::set<int>{static_cast<int>(regionOf(index.at(2, 2))),
                                   static_cast<int>(regionOf(index.at(2, 20)))}));
    EXPECT_EQ(table.at(static_cast<std::int32_t>(0xFF00FF00u)).size(), 1u);
}

TEST(PackManager, RefusesWhatItCannotPrepare) {
    PackManager packer;
    EXPECT_FALSE(packer.prepare("101", PixelImage(), {}));
    EXPECT_EQ(packer.regionCount(), 0);
    for (const char* id : {"", ".", "..", "../101", "10a", "1234567890"}) {
        EXPECT_FALSE(packer.initPicture(id, true)) << id;
    }
}

TEST(PackManager, SaveGroupBinWritesTheRegionCount) {
    PackManager packer;
    ASSERT_TRUE(packer.prepare("101", fourRooms(), {}));
    const auto path =
        std::filesystem::temp_directory_path() / ("pack_group_" + std::to_string(::getpid()) + ".bin");
    ASSERT_TRUE(packer.saveGroupBin(path.string(), Groups{{7, {1, 3}}}));
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    ASSERT_EQ(bytes.size(), 4u * 7);
    EXPECT_EQ(bytes[4], 5);
    Groups read;
    ASSERT_EQ(readGroupBin(bytes, read), Error::None);
    EXPECT_EQ(read, (Groups{{7, {1, 3}}}));
    EXPECT_FALSE(packer.saveGroupBin("/nonexistent-folder/x/Group.bin", {}));
}
