#pragma once
// The region data of a picture as it travels inside the picture's zip: the
// index image ("Draw.bin"), the group table ("Group.bin") and the region
// usage table ("IndexUsage.bin"). Readers check every length against the data
// they were given and report a damaged member as an error instead of reading
// past it; writers produce exactly what the readers take.
#include "colouring/PixelImage.h"

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string_view>
#include <vector>

namespace regiondata {

inline constexpr std::string_view kDrawMember = "Draw.bin";
inline constexpr std::string_view kGroupMember = "Group.bin";
inline constexpr std::string_view kUsageMember = "IndexUsage.bin";

// The region index of a line pixel for which the preparation found no region.
inline constexpr std::uint32_t kNoRegion = 0xFF02;
// The region number that stands for the line layer; no fillable region has it.
inline constexpr int kLineLayer = 2048;
// Largest index image side accepted from a file, which bounds what a member may inflate to.
inline constexpr int kMaxSide = 4096;
// Upper bounds on counts read from a file, far above any real picture.
inline constexpr std::uint32_t kMaxGroups = 1u << 16;
inline constexpr std::uint32_t kMaxRecords = 1u << 12;
inline constexpr std::uint32_t kFormatVersion = 1;

enum class Error {
    None,
    BadSize,    // the image member is not exactly 4 x width x height + 12 bytes, or the size is out of range
    BadTag,     // the member does not start with its tag
    Truncated,  // a count promises more data than the member holds
    TooLarge,   // a count exceeds the reader's cap
};

// Byte layout of one index pixel.
inline std::uint32_t regionOf(std::uint32_t pixel) {
    return pixel & 0xFFFFu;
}
inline std::uint8_t shadingOf(std::uint32_t pixel) {
    return static_cast<std::uint8_t>(pixel >> 16);
}
inline std::uint8_t coverageOf(std::uint32_t pixel) {
    return static_cast<std::uint8_t>(pixel >> 24);
}
inline std::uint32_t makePixel(std::uint32_t region, std::uint8_t shading, std::uint8_t coverage) {
    return (region & 0xFFFFu) | static_cast<std::uint32_t>(shading) << 16 |
           static_cast<std::uint32_t>(coverage) << 24;
}

// Group key to the ascending set of its member regions.
using Groups = std::map<std::int32_t, std::set<int>>;

struct RegionUsage {
    int region = 0;
    int pixelCount = 0;
    int x = 0;  // column of the region's reference point
    int y = 0;  // image height minus the reference point's row counted from the bottom
};

struct PictureUsage {
    int pictureId = 0;
    std::vector<RegionUsage> regions;  // ascending region order
};

// "Draw.bin": an 8-byte header ("PACK" and the plane length), four byte planes, a version word.
std::vector<std::uint8_t> writeDrawBin(const PixelImage& image);
// Fills image (width x height) from the planes; on any error image is left untouched.
Error readDrawBin(std::span<const std::uint8_t> data, int width, int height, PixelImage& image);

std::vector<std::uint8_t> writeGroupBin(int regionCount, const Groups& groups);
// The tag and region count word are not checked, as stored files may differ there.
Error readGroupBin(std::span<const std::uint8_t> data, Groups& groups);

std::vector<std::uint8_t> writeIndexUsageBin(const std::vector<PictureUsage>& pictures);
// Only the first byte of the tag is checked, as stored files may differ in the rest.
Error readIndexUsageBin(std::span<const std::uint8_t> data, std::vector<PictureUsage>& pictures);

}  // namespace regiondata
