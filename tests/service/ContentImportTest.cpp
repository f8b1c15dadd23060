// The demo colourings of the content build become canvas files the game reads back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "ContentImport.h"

namespace {

int32_t wordAt(const std::string& bytes, size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

TEST(ContentImportTest, AColouringBecomesACanvasFileInRegionOrder) {
    std::string canvas =
        service::canvasFromColouring("# region code rrggbb\n7 904 fff01f\n2 1203 102030\n\n5 0 ff0000\n");
    ASSERT_EQ(canvas.size(), 12u + 3 * 16 + 4);
    EXPECT_EQ(canvas.substr(0, 8), "DRAWCOLO");
    EXPECT_EQ(wordAt(canvas, 8), 3);
    EXPECT_EQ(wordAt(canvas, 12), 2) << "entries run in ascending region order";
    EXPECT_EQ(wordAt(canvas, 12 + 4 + 4), 1203) << "a palette code keeps its palette colours";
    EXPECT_EQ(static_cast<uint32_t>(wordAt(canvas, 12 + 4 + 8)), 0xFFFFFFFFu);
    // A region without a palette code carries its own colour, twice, in RGB565.
    EXPECT_EQ(wordAt(canvas, 28), 5);
    EXPECT_EQ(static_cast<uint32_t>(wordAt(canvas, 28 + 4 + 8)), 0xF800F800u);
    EXPECT_EQ(wordAt(canvas, 44), 7);
    EXPECT_EQ(wordAt(canvas, 60), 1) << "format version";
}

}  // namespace
