#include "colouring/RegionData.h"
#include "colouring/RegionPreview.h"

#include <gtest/gtest.h>

using regiondata::makePixel;

TEST(RegionPreview, ColoursRegionsKeepsEdgesAndInk) {
    PixelImage index(2, 2);
    index.at(0, 0) = makePixel(1, 0, 255);  // inside region 1
    index.at(1, 0) = makePixel(1, 0, 0);    // a line pixel lent to region 1
    index.at(0, 1) = makePixel(2, 0, 51);   // an edge pixel of region 2, one fifth covered
    index.at(1, 1) = makePixel(3, 0, 255);  // a region nobody coloured
    const std::uint32_t red = 0xFF0000FF, blue = 0xFFFF0000, ink = 0xFF000000;
    const PixelImage preview = renderRegionPreview(index, {{1, red}, {2, blue}}, ink, 2);
    ASSERT_EQ(preview.width, 2);
    EXPECT_EQ(preview.at(0, 0), red);
    EXPECT_EQ(preview.at(1, 0), ink);
    EXPECT_EQ(preview.at(0, 1), 0xFF330000u);
    EXPECT_EQ(preview.at(1, 1), 0xFFFFFFFFu);
}

TEST(RegionPreview, ScalingAveragesBlocks) {
    PixelImage image(4, 4, 0xFF000000);
    image.at(0, 0) = image.at(1, 0) = 0xFFFFFFFF;  // half of the top-left block white
    const PixelImage half = scaleImage(image, 2);
    ASSERT_EQ(half.width, 2);
    EXPECT_EQ(half.at(0, 0), 0xFF7F7F7Fu);
    EXPECT_EQ(half.at(1, 1), 0xFF000000u);
    EXPECT_TRUE(scaleImage(PixelImage(), 2).empty());
}
