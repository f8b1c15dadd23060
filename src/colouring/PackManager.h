#pragma once
// Prepares a picture's line art for colouring: decides which pixels can be
// filled and which are lines, numbers the fillable areas, hands tiny areas and
// line pixels to a neighbouring region, and collects each region's size,
// reference point, shading ramp and group. The result is the region data that
// a picture's zip carries; the picture packer and the debug group file use it.
#include "colouring/PixelImage.h"
#include "colouring/RegionData.h"

#include <cstdint>
#include <string>
#include <vector>

class PackManager {
  public:
    static PackManager* getInstance();
    PackManager() = default;

    // Prepares "res/Draw/<id>.png", with "res/Data/Group/Group_<id>.png" as its group image when
    // present. False for an id that is not a plain decimal number or line art that cannot be loaded.
    // The flag is kept for callers that pass one; it changes nothing.
    bool initPicture(const std::string& pictureId, bool flag);

    // The preparation on images already in memory. The group image may be empty; otherwise it must
    // have the line art's size. False when the line art is empty or holds more regions than an
    // index pixel can number.
    bool prepare(const std::string& pictureId, const PixelImage& lineArt, const PixelImage& groupImage);

    // Writes groups in the "Group.bin" layout with the prepared region count; false when the file
    // cannot be written.
    bool saveGroupBin(const std::string& path, const regiondata::Groups& groups) const;

    // Replaces the 4-connected area of oldColor around (x, y) by newColor, comparing and writing the
    // low 24 bits of the working image only. y counts from the bottom row.
    void floodFillScanLineWithStack(int x, int y, std::uint32_t newColor, std::uint32_t oldColor);

    // Working-image accessors, y counted from the bottom; outside the image they do nothing or give 0.
    void setColor(int x, int y, std::uint32_t color);
    std::uint32_t getColor(int x, int y) const;
    std::uint32_t getColorX(int x, int y) const;
    void setAlpha(int x, int y, std::uint8_t alpha);
    std::uint8_t getAlpha(int x, int y) const;
    std::uint32_t getGroupColor(int x, int y) const;

    const std::string& pictureId() const { return picture; }
    int width() const { return working.width; }
    int height() const { return working.height; }
    // Number of regions of the prepared picture; 0 before any preparation.
    int regionCount() const { return regions; }
    // The finished index image in the "Draw.bin" pixel layout.
    const PixelImage& indexImage() const { return index; }
    const regiondata::Groups& groups() const { return groupTable; }
    const std::vector<regiondata::RegionUsage>& usage() const { return usageTable; }

  private:
    std::uint32_t blankMask() const;
    std::size_t offsetOf(int x, int y) const;
    bool numberRegions(std::vector<int>& labels);
    void absorbTinyRegionsAndLines(std::vector<int>& labels) const;
    void finish(const std::vector<int>& labels, const PixelImage& groupImage);

    std::string picture;
    PixelImage working;
    PixelImage groupImage;
    PixelImage index;
    regiondata::Groups groupTable;
    std::vector<regiondata::RegionUsage> usageTable;
    int regions = 0;
};
