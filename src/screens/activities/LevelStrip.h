#pragma once
// The figures of a level page's header, as plain code over a level table: how far the user is into
// the held level (the progress value, whole levels plus the part of the next), what is still
// needed for the next level, where the avatar marker sits on the strip of level segments, and how
// far the strip is scrolled. The strip is a start segment of half a level, one middle segment per
// level and an end segment of half a level.
#include <optional>
#include <string>
#include <vector>

enum class LevelKind { Drawing, Judge, Wealth };

// One row of a level table: the value at which the row's level is left, and its sub-level.
struct LevelStep {
    int threshold = 0;
    int subLevel = 0;
};

struct LevelProgress {
    float progress = 1.0f;
    // What is still needed for the next level, or "--" where there is nothing to reach.
    std::string countToNext;
};

// `level` is the level held (the painting or wealth level of the value, or the judge's special
// level, 0 read as 1); `reachedLevel` is the level the value alone reaches, which on the judge page
// may lie above the one held. A level without a row, or without a row before it, spans nothing.
LevelProgress levelProgress(LevelKind kind, const std::vector<LevelStep>& rows, int value, int level,
                            int reachedLevel);

// Where a segment shows the marker: hidden, or at x in the segment; an end segment may keep the
// visibility its layout gives it.
struct MarkerSpot {
    bool shown = false;
    float x = 0;
};
struct StripMarkers {
    MarkerSpot start;
    std::vector<MarkerSpot> middles;
    std::optional<MarkerSpot> end;  // empty: the end keeps its layout's visibility
    bool endProgress = false;       // the wealth page's end bar is filled
    float remainder = 0;            // what is left of the progress after the end segment
};
StripMarkers placeMarkers(float progress, int middleSegments, LevelKind kind);

// The x of the strip's inner container, from the segments' widths.
float stripOffset(float progress, float remainder, float startWidth, float middleWidth, float endWidth);

// The number of middle segments for a table of `rows` rows.
int middleSegmentCount(int rows);
