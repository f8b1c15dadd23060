/*
 * Feeds hand-made boxes to arrangeList, with no stage or widgets, and checks sizes and placements
 * by arithmetic. Heights are measured from the bottom, so the first row of a vertical list has the
 * largest y. The second test puts the same two boxes through both directions.
 */
#include "engine/widgets/ListArrangement.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(ListArrangementTest, HiddenRowsTakeNoRoomAndMarginsSeparateRows) {
    std::vector<ListItemBox> rows = {
        {640, 100, true, {}},
        {640, 300, false, {}},
        {600, 200, true, {0, 8, 0, 4}},
        {640, 50, true, {}},
    };
    const ListArrangement layout =
        arrangeList(rows, ListDirection::Vertical, ListGravity::Center, 10, 640, 300);
    // 100 + 10 + (8 + 200 + 4) + 10 + 50
    EXPECT_FLOAT_EQ(layout.contentHeight, 382);
    EXPECT_FLOAT_EQ(layout.placements[0].y, 282);
    // The 110 is row 0 plus one gap and the 8 is the row's upper margin, which gives y 64. Below
    // it, 4 of margin, 10 of gap and row 3's 50 reach exactly 0.
    EXPECT_FLOAT_EQ(layout.placements[2].y, 382 - 110 - 8 - 200);
    EXPECT_FLOAT_EQ(layout.placements[2].x, 20);
    EXPECT_FLOAT_EQ(layout.placements[3].y, 0);

    // Row 2 covers 64 to 264 and row 3 covers 0 to 50, so both touch the span; row 0 starts at
    // 282.
    EXPECT_EQ(itemsInSpan(layout, rows, ListDirection::Vertical, 0, 100), (std::vector<int>{2, 3}))
        << "rows outside the span are not drawn";

    rows[1].visible = true;
    EXPECT_FLOAT_EQ(
        arrangeList(rows, ListDirection::Vertical, ListGravity::Center, 10, 640, 300).contentHeight,
        382 + 310);
}

TEST(ListArrangementTest, ShortVerticalListsKeepToTheTopAndHorizontalListsRunRight) {
    std::vector<ListItemBox> rows = {{200, 100, true, {}}, {200, 80, true, {}}};
    const ListArrangement vertical =
        arrangeList(rows, ListDirection::Vertical, ListGravity::Fill, 0, 640, 1000);
    EXPECT_FLOAT_EQ(vertical.contentHeight, 1000);
    EXPECT_FLOAT_EQ(vertical.placements[0].y, 900);
    EXPECT_FLOAT_EQ(vertical.placements[0].width, 640) << "fill gravity stretches rows across";

    const ListArrangement horizontal =
        arrangeList(rows, ListDirection::Horizontal, ListGravity::Start, 16, 300, 120);
    EXPECT_FLOAT_EQ(horizontal.placements[1].x, 216);
    EXPECT_FLOAT_EQ(horizontal.placements[1].y, 40) << "start is the top edge across a horizontal list";
    EXPECT_FLOAT_EQ(horizontal.contentWidth, 416);
}

}  // namespace
}  // namespace engine::ui
