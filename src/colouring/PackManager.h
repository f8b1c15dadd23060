#pragma once
// Prepares a picture's line art for colouring: decides which pixels can be
// filled and which are lines, numbers the fillable areas, hands tiny areas and
// line pixels to a neighbouring region, and collects each region's size,
// reference point, shading ramp and group. The result is the region data that
// a picture's zip carries; the picture packer and the debug group file use it.
#include "colouring/PixelImage.h"
#include "colouring/RegionData.h"

#include <cstdint>
#include <map>
#include <optional>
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
    // A gradient image of the same size tells coloured line art from black lines and gives each
    // pixel's shading in its red byte; it may be empty.
    bool prepare(const std::string& pictureId, const PixelImage& lineArt, const PixelImage& groupImage,
                 const PixelImage& gradientImage = {});

    // Writes groups in the "Group.bin" layout with the prepared region count; false when the file
    // cannot be written.
    bool saveGroupBin(const std::string& path, const regiondata::Groups& groups) const;

    // Replaces the 4-connected area of oldColor around (x, y) by newColor, comparing and writing the
    // low 24 bits of the working image only. y counts from the bottom row.
    void floodFillScanLineWithStack(int x, int y, std::uint32_t newColor, std::uint32_t oldColor);

    // Developer repairs after a picture's line art changed: renumber "Fix/canvas/SavedCanvas_<id>.bin"
    // or "Fix/Group/Group_<id>.bin", made for the index image in "Fix/Packed_old.zip", to the picture
    // prepared now, and write "SavedCanvas_<id>.bin" or "Group/Group_<id>.bin" in the writable folder.
    // A region follows the new region that covers most of its old pixels. False when nothing was
    // prepared, an input is missing or the result cannot be written.
    bool fixCanvasFromOldImage(const std::string& pictureId);
    bool fixGroupFromOldImage(const std::string& pictureId);

    // Photo preparation: the photo resized to 640 x 640 is saved as "imageResize.png"; the area of
    // similar colour around its top-left corner is cleared and the result saved as "imageIndexed.png",
    // both in the writable folder.
    bool processPhoto(const std::string& path);
    static std::optional<PixelImage> getResizeImage(const std::string& path, int width, int height);
    static PixelImage ResizeImage(const PixelImage& image, int width, int height);
    // Clears (alpha 0) the 4-connected area around (x, row) whose colours compare equal to the seed's.
    void floodFillScanLineWithStackForPhoto(PixelImage& image, int x, int row) const;
    // True when the channel differences of two colours sum to less than the colour distance.
    bool compareColor(std::uint32_t first, std::uint32_t second) const;
    // The colour's hue in one of 14 steps, at full saturation and value.
    static std::uint32_t getColorWithH(std::uint32_t color);
    // The grey of the colour's luma, rounded down to a tenth of full brightness.
    static std::uint32_t getColorY(std::uint32_t color);

    // Working-image accessors, y counted from the bottom; outside the image they do nothing or give 0.
    void setColor(int x, int y, std::uint32_t color);
    std::uint32_t getColor(int x, int y) const;
    std::uint32_t getColorX(int x, int y) const;
    void setAlpha(int x, int y, std::uint8_t alpha);
    std::uint8_t getAlpha(int x, int y) const;
    std::uint32_t getGroupColor(int x, int y) const;
    std::uint32_t getGradientColor(int x, int y) const;
    std::uint32_t getBlurColor(int x, int y) const;

    const std::string& pictureId() const { return picture; }
    int width() const { return working.width; }
    int height() const { return working.height; }
    // Number of regions of the prepared picture; 0 before any preparation.
    int regionCount() const { return regions; }
    // The finished index image in the "Draw.bin" pixel layout.
    const PixelImage& indexImage() const { return index; }
    // The prepared line art, rows from the top as in an image file.
    const PixelImage& workingImage() const { return working; }
    const regiondata::Groups& groups() const { return groupTable; }
    const std::vector<regiondata::RegionUsage>& usage() const { return usageTable; }

  private:
    std::uint32_t blankMask() const;
    std::size_t offsetOf(int x, int y) const;
    bool numberRegions(std::vector<int>& labels);
    void absorbTinyRegionsAndLines(std::vector<int>& labels) const;
    void finish(const std::vector<int>& labels, const PixelImage& groupImage);
    bool isColouredLine(std::size_t p) const;
    std::optional<std::map<int, int>> regionsFromOldImage(const std::string& pictureId) const;

    std::string picture;
    PixelImage working;
    PixelImage groupImage;
    PixelImage gradientImage;
    PixelImage blurImage;
    PixelImage binarised;
    PixelImage index;
    regiondata::Groups groupTable;
    std::vector<regiondata::RegionUsage> usageTable;
    int regions = 0;
    int colorDistance = 15;
};
