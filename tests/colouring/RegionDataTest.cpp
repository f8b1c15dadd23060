/*
 * Writes pixel planes, region groups and index usage to bytes, reads them back, and then cuts or
 * alters the bytes to see which error each reader returns. The expected sizes and offsets spell
 * out the layouts, so a change of format has to be made here too. Readers fill their output only
 * on success; the tests show it by passing in an object with known contents and finding it
 * unchanged after a failure.
 */
#include "colouring/RegionData.h"

#include <gtest/gtest.h>

using namespace regiondata;

namespace {

// Six pixels that all differ: the first value climbs by 300, so it needs more than one byte, and
// only pixel 2 has 0 as its last byte, which lets a test recognise it inside a plane.
PixelImage sampleImage() {
    PixelImage image(3, 2);
    for (std::size_t p = 0; p < image.pixels.size(); ++p) {
        image.pixels[p] = makePixel(static_cast<std::uint32_t>(p * 300), static_cast<std::uint8_t>(p * 40),
                                    static_cast<std::uint8_t>(p == 2 ? 0 : 255));
    }
    return image;
}

}  // namespace

TEST(RegionData, DrawBinRoundTripsThePlanes) {
    const PixelImage image = sampleImage();
    const auto bytes = writeDrawBin(image);
    // Six pixels of four bytes make 24, with 12 more around them: the planes start at offset 8,
    // which leaves four bytes behind them.
    ASSERT_EQ(bytes.size(), 4u * 6 + 12);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "PACK");
    // Plane 0 holds byte 0 of every pixel in order; plane 3 starts after three planes.
    EXPECT_EQ(bytes[8 + 1], static_cast<std::uint8_t>(300 & 0xFF));
    // Offset 28 is pixel 2 in plane 3, the one pixel whose last byte is 0.
    EXPECT_EQ(bytes[8 + 3 * 6 + 2], 0);
    PixelImage read;
    ASSERT_EQ(readDrawBin(bytes, 3, 2, read), Error::None);
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.pixels, image.pixels);
}

TEST(RegionData, DrawBinOfTheWrongSizeLeavesTheImageAlone) {
    const auto bytes = writeDrawBin(sampleImage());
    PixelImage kept(1, 1, 0x12345678);
    struct Case {
        std::size_t length;
        int width, height;
    };
    // In turn: one byte short, a size that would need 48 bytes, no width, a negative height, 11
    // bytes where even an empty picture needs 12, and no data at all.
    for (const Case& c : {Case{bytes.size() - 1, 3, 2}, Case{bytes.size(), 3, 3}, Case{bytes.size(), 0, 2},
                          Case{bytes.size(), 6, -1}, Case{11, 0, 0}, Case{0, 1, 1}}) {
        std::span<const std::uint8_t> data(bytes.data(), std::min(c.length, bytes.size()));
        EXPECT_EQ(readDrawBin(data, c.width, c.height, kept), Error::BadSize) << c.length << " " << c.width;
    }
    EXPECT_EQ(kept.width, 1);
    EXPECT_EQ(kept.pixels[0], 0x12345678u);
}

TEST(RegionData, GroupBinRoundTripsInKeyOrder) {
    // Negative keys and a group without members have to survive the trip.
    Groups groups{{-16777216 + 15 * 101, {4, 2, 9}}, {7, {1}}, {-3, {}}};
    const auto bytes = writeGroupBin(42, groups);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "PACK");
    EXPECT_EQ(bytes[4], 42);
    // Three words of header, then a key, a count and the members for each group: 3 + 5 + 3 + 2 =
    // 13 words, or 52 bytes.
    EXPECT_EQ(bytes.size(), 4u * (3 + (2 + 3) + (2 + 1) + (2 + 0)));
    // The leftover group shows that a successful read replaces the old contents instead of adding
    // to them.
    Groups read{{99, {99}}};
    ASSERT_EQ(readGroupBin(bytes, read), Error::None);
    EXPECT_EQ(read, groups);
}

TEST(RegionData, DamagedGroupBinIsRejectedWithoutChange) {
    auto bytes = writeGroupBin(3, Groups{{1, {1, 2}}, {2, {3}}});
    Groups kept{{5, {5}}};
    EXPECT_EQ(readGroupBin(std::span(bytes.data(), bytes.size() - 1), kept), Error::Truncated);
    EXPECT_EQ(readGroupBin(std::span(bytes.data(), 10), kept), Error::Truncated);
    auto huge = bytes;
    // The header takes 12 bytes and the key 4, so offset 19 is the top byte of the little-endian
    // count, and 2 becomes 0x7F000002.
    huge[12 + 4 + 3] = 0x7F;  // first group's member count far beyond the data
    EXPECT_EQ(readGroupBin(huge, kept), Error::Truncated);
    auto many = bytes;
    many[8 + 3] = 0x7F;  // group count
    EXPECT_EQ(readGroupBin(many, kept), Error::TooLarge);
    EXPECT_EQ(kept, (Groups{{5, {5}}}));
}

TEST(RegionData, IndexUsageRoundTripsAndEndsWithTheVersion) {
    std::vector<PictureUsage> pictures{{101, {{0, 500, 10, 20}, {2049, 7, 1, 850}}}, {102, {}}};
    const auto bytes = writeIndexUsageBin(pictures);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "INDEXUSE");
    // Two words of tag, the picture count, an id and a count per picture with four words per
    // region, then the version: 16 words, or 64 bytes.
    EXPECT_EQ(bytes.size(), 4u * (2 + 1 + (2 + 8) + 2 + 1));
    EXPECT_EQ(bytes[bytes.size() - 4], 1);
    std::vector<PictureUsage> read;
    ASSERT_EQ(readIndexUsageBin(bytes, read), Error::None);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].pictureId, 101);
    ASSERT_EQ(read[0].regions.size(), 2u);
    EXPECT_EQ(read[0].regions[1].region, 2049);
    EXPECT_EQ(read[0].regions[1].y, 850);
    EXPECT_TRUE(read[1].regions.empty());
}

TEST(RegionData, DamagedIndexUsageIsRejectedWithoutChange) {
    const auto bytes = writeIndexUsageBin({{101, {{0, 500, 10, 20}}}});
    std::vector<PictureUsage> kept{{7, {}}};
    auto wrongTag = bytes;
    wrongTag[0] = 'X';
    EXPECT_EQ(readIndexUsageBin(wrongTag, kept), Error::BadTag);
    auto otherTail = bytes;  // only the first tag byte is tested
    otherTail[5] = 'x';
    std::vector<PictureUsage> read;
    EXPECT_EQ(readIndexUsageBin(otherTail, read), Error::None);
    // Header and picture take 20 bytes and the region needs 16, so 35 bytes stop one short of its
    // end.
    EXPECT_EQ(readIndexUsageBin(std::span(bytes.data(), 12 + 8 + 15), kept), Error::Truncated);
    // Five bytes still begin with the right letter, so the shortage is reported; with no bytes
    // there is no letter to match, and the tag is blamed instead.
    EXPECT_EQ(readIndexUsageBin(std::span(bytes.data(), 5), kept), Error::Truncated);
    EXPECT_EQ(readIndexUsageBin({}, kept), Error::BadTag);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].pictureId, 7);
}
