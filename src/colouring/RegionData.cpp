/*
 * Converts region data between its in-memory form and three binary layouts: the index image, the
 * group table and the usage table of several pictures. Each writer assembles its bytes in a
 * ByteWriter and returns them. Each reader checks sizes and counts against limits or the bytes at
 * hand before it allocates for them, and builds into a local result. That result is moved to the
 * caller's argument only at the end, so a failed read leaves the argument as it was. Reader and
 * writer of a layout must change together, since the functions share no other description of it.
 */
#include "colouring/RegionData.h"

#include "colouring/ByteReader.h"
#include "colouring/ByteWriter.h"

namespace regiondata {
namespace {

constexpr std::string_view kPackTag = "PACK";
constexpr std::string_view kUsageTag = "INDEXUSE";
// Four bytes of tag and the four-byte payload length; the trailer is the format version.
constexpr std::size_t kDrawHeaderSize = 8;
constexpr std::size_t kDrawTrailerSize = 4;
constexpr int kPlanes = 4;
constexpr int kWordsPerUsageEntry = 4;

}  // namespace

// Stores the image as four byte planes, lowest byte first, instead of whole pixels. The two pixels
// 0x04030201 and 0x08070605 become 01 05 02 06 03 07 04 08, and the file takes 8 + 8 + 4 = 20
// bytes.
std::vector<std::uint8_t> writeDrawBin(const PixelImage& image) {
    const std::size_t count = image.pixels.size();
    ByteWriter writer;
    writer.reserve(kDrawHeaderSize + kPlanes * count + kDrawTrailerSize);
    writer.writeTag(kPackTag);
    writer.writeU32(static_cast<std::uint32_t>(kPlanes * count));
    for (int plane = 0; plane < kPlanes; ++plane) {
        for (std::uint32_t pixel : image.pixels)
            writer.writeU8(static_cast<std::uint8_t>(pixel >> (8 * plane)));
    }
    writer.writeU32(kFormatVersion);
    return writer.take();
}

Error readDrawBin(std::span<const std::uint8_t> data, int width, int height, PixelImage& image) {
    // Limiting the sides first bounds the multiplication and the allocation that follow.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return Error::BadSize;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The layout holds no width or height, so the exact length is the check on the caller's size:
    // 10 x 10 needs 412 bytes.
    if (data.size() != kDrawHeaderSize + kPlanes * count + kDrawTrailerSize) return Error::BadSize;
    PixelImage result(width, height);
    const std::uint8_t* planes = data.data() + kDrawHeaderSize;
    for (int plane = 0; plane < kPlanes; ++plane) {
        const std::uint8_t* source = planes + plane * count;
        // Each plane is merged in with OR, which relies on the constructor having filled the
        // pixels with zero.
        for (std::size_t p = 0; p < count; ++p)
            result.pixels[p] |= static_cast<std::uint32_t>(source[p]) << (8 * plane);
    }
    image = std::move(result);
    return Error::None;
}

// Everything after the tag is a four-byte word. One group with two regions takes 12 bytes of
// header, 8 for key and count, and 8 for members.
std::vector<std::uint8_t> writeGroupBin(int regionCount, const Groups& groups) {
    ByteWriter writer;
    writer.writeTag(kPackTag);
    writer.writeI32(regionCount);
    writer.writeU32(static_cast<std::uint32_t>(groups.size()));
    for (const auto& [key, members] : groups) {
        writer.writeI32(key);
        writer.writeU32(static_cast<std::uint32_t>(members.size()));
        for (int region : members) writer.writeI32(region);
    }
    return writer.take();
}

Error readGroupBin(std::span<const std::uint8_t> data, Groups& groups) {
    ByteReader reader(data);
    std::uint32_t groupCount = 0;
    // Passes over the tag and the region count to reach the group count.
    if (!reader.skip(8) || !reader.readU32(groupCount)) return Error::Truncated;
    if (groupCount > kMaxGroups) return Error::TooLarge;
    Groups result;
    for (std::uint32_t g = 0; g < groupCount; ++g) {
        std::int32_t key = 0;
        std::uint32_t memberCount = 0;
        if (!reader.readI32(key) || !reader.readU32(memberCount)) return Error::Truncated;
        // Each member takes a word, so a count beyond the remaining words is damage, not a big group.
        if (memberCount > reader.remaining() / 4) return Error::Truncated;
        // A key that occurs twice adds to the same group, and a group without members still gets
        // its entry.
        auto& members = result[key];
        for (std::uint32_t m = 0; m < memberCount; ++m) {
            std::int32_t region = 0;
            // The result needs no test, because the count was checked against the remaining bytes
            // above.
            reader.readI32(region);
            members.insert(region);
        }
    }
    groups = std::move(result);
    return Error::None;
}

std::vector<std::uint8_t> writeIndexUsageBin(const std::vector<PictureUsage>& pictures) {
    ByteWriter writer;
    writer.writeTag(kUsageTag);
    writer.writeU32(static_cast<std::uint32_t>(pictures.size()));
    for (const auto& picture : pictures) {
        writer.writeI32(picture.pictureId);
        writer.writeU32(static_cast<std::uint32_t>(picture.regions.size()));
        for (const auto& entry : picture.regions) {
            writer.writeI32(entry.region);
            writer.writeI32(entry.pixelCount);
            writer.writeI32(entry.x);
            writer.writeI32(entry.y);
        }
    }
    writer.writeU32(kFormatVersion);
    return writer.take();
}

Error readIndexUsageBin(std::span<const std::uint8_t> data, std::vector<PictureUsage>& pictures) {
    ByteReader reader(data);
    // The tag is matched on its first byte and the other seven are passed over, which leaves the
    // reader at the record count.
    if (!reader.expectTag(kUsageTag.substr(0, 1))) return Error::BadTag;
    std::uint32_t recordCount = 0;
    if (!reader.skip(kUsageTag.size() - 1) || !reader.readU32(recordCount)) return Error::Truncated;
    if (recordCount > kMaxRecords) return Error::TooLarge;
    std::vector<PictureUsage> result;
    for (std::uint32_t r = 0; r < recordCount; ++r) {
        PictureUsage picture;
        std::uint32_t entryCount = 0;
        if (!reader.readI32(picture.pictureId) || !reader.readU32(entryCount)) return Error::Truncated;
        // An entry is four words, so 40 remaining bytes allow at most two. Checking before the
        // resize stops a damaged count from causing a huge allocation, and lets the reads below go
        // untested.
        if (entryCount > reader.remaining() / (4 * kWordsPerUsageEntry)) return Error::Truncated;
        picture.regions.resize(entryCount);
        for (auto& entry : picture.regions) {
            reader.readI32(entry.region);
            reader.readI32(entry.pixelCount);
            reader.readI32(entry.x);
            reader.readI32(entry.y);
        }
        result.push_back(std::move(picture));
    }
    pictures = std::move(result);
    return Error::None;
}

}  // namespace regiondata
