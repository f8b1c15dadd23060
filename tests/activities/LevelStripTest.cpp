// The level page's figures without a window: progress into the held level, the count to the next,
// the marker on the strip of level segments, the strip's scroll and the ladder chart's geometry.
#include <gtest/gtest.h>

#include "screens/activities/LevelPageHeader.h"
#include "screens/activities/LevelStrip.h"

namespace {

// Thresholds 0, 100, 300, 600, 1000, 1500: levels 1 to 4 span 100, 200, 300 and 400.
const std::vector<LevelStep> kTable = {{0, 1}, {100, 1}, {300, 2}, {600, 3}, {1000, 1}, {1500, 2}};

TEST(LevelStrip, ProgressCountsIntoTheHeldLevel) {
    struct Case {
        LevelKind kind;
        int value, level, reached;
        float progress;
        const char* toNext;
    } cases[] = {
        {LevelKind::Drawing, 0, 1, 0, 1.0f, "100"},     // level 1 counts from nothing
        {LevelKind::Drawing, 150, 2, 0, 2.25f, "150"},  // a quarter into level 2
        {LevelKind::Wealth, 450, 3, 0, 3.5f, "150"},
        {LevelKind::Judge, 50, 0, 0, 1.5f, "50"},  // a special level of 0 is level 1
        // The score already reaches a higher title than the one held: just short of the next.
        {LevelKind::Judge, 400, 2, 3, 2.9f, "--"},
        // A level without a row after it spans nothing.
        {LevelKind::Drawing, 2000, 6, 0, 6.0f, "--"},
    };
    for (const Case& c : cases) {
        const LevelProgress result = levelProgress(c.kind, kTable, c.value, c.level, c.reached);
        EXPECT_FLOAT_EQ(result.progress, c.progress) << c.value;
        EXPECT_EQ(result.countToNext, c.toNext) << c.value;
    }
}

TEST(LevelStrip, TheMarkerSitsInTheSegmentOfTheProgress) {
    // Level 1 with nothing yet: at rest in the start segment.
    StripMarkers markers = placeMarkers(1.0f, 3, LevelKind::Drawing);
    EXPECT_TRUE(markers.start.shown);
    EXPECT_FLOAT_EQ(markers.start.x, 59.0f);
    for (const MarkerSpot& spot : markers.middles) EXPECT_FALSE(spot.shown);

    markers = placeMarkers(1.25f, 3, LevelKind::Drawing);
    EXPECT_FLOAT_EQ(markers.start.x, 58.25f);
    for (const MarkerSpot& spot : markers.middles) EXPECT_FALSE(spot.shown);

    markers = placeMarkers(2.25f, 3, LevelKind::Drawing);
    EXPECT_FALSE(markers.start.shown);
    ASSERT_TRUE(markers.middles[0].shown);
    EXPECT_FLOAT_EQ(markers.middles[0].x, 141.75f);
    EXPECT_FALSE(markers.middles[1].shown);

    // Exactly half a level: the marker starts the following segment instead of vanishing.
    markers = placeMarkers(1.5f, 3, LevelKind::Drawing);
    EXPECT_FALSE(markers.start.shown);
    ASSERT_TRUE(markers.middles[0].shown);
    EXPECT_FLOAT_EQ(markers.middles[0].x, 0.0f);
    markers = placeMarkers(2.5f, 3, LevelKind::Drawing);
    EXPECT_FALSE(markers.middles[0].shown);
    ASSERT_TRUE(markers.middles[1].shown);
    EXPECT_FLOAT_EQ(markers.middles[1].x, 0.0f);

    // Past the last middle segment the end shows it, and the wealth page fills its end bar.
    markers = placeMarkers(3.75f, 2, LevelKind::Wealth);
    ASSERT_TRUE(markers.end.has_value());
    EXPECT_FLOAT_EQ(markers.end->x, 73.0f * 0.25f);
    EXPECT_TRUE(markers.endProgress);
    EXPECT_FALSE(placeMarkers(3.75f, 2, LevelKind::Drawing).endProgress);
    EXPECT_FALSE(placeMarkers(2.25f, 3, LevelKind::Drawing).end.has_value());
}

TEST(LevelStrip, TheStripScrollsToTheMarkersSegment) {
    EXPECT_FLOAT_EQ(stripOffset(2.9f, -1, 110, 180, 110), 0.0f);
    EXPECT_FLOAT_EQ(stripOffset(3.2f, -1, 110, 180, 110), -110.0f);
    EXPECT_FLOAT_EQ(stripOffset(5.5f, -1, 110, 180, 110), 180.0f - 110.0f - 3 * 180.0f);
    EXPECT_FLOAT_EQ(stripOffset(5.5f, 0.2f, 110, 180, 110), -110.0f - 3 * 180.0f - 110.0f);
    EXPECT_EQ(middleSegmentCount(32), 29);
    EXPECT_EQ(middleSegmentCount(3), 0);
}

TEST(LevelStrip, LadderNodesRiseFifteenAPerLevel) {
    EXPECT_FLOAT_EQ(ladderNodeY(1), 55.0f);
    EXPECT_FLOAT_EQ(ladderNodeY(2), 70.0f);
    EXPECT_FLOAT_EQ(ladderNodeY(8), 160.0f);
    const LadderConnector rise = ladderConnector(55, 70.0f);
    EXPECT_NEAR(rise.rotation, -6.1155f, 1e-3);
    EXPECT_NEAR(rise.scaleX, 1.0057f, 1e-4);
    EXPECT_FLOAT_EQ(rise.y, 62.5f);
    EXPECT_FLOAT_EQ(ladderConnector(70, 70.0f).rotation, 0.0f);
}

}  // namespace
