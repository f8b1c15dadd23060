#include "screens/activities/LevelStrip.h"

namespace {

// Marker positions fitted to the segment images: the start's resting place and its half level, a
// middle segment's level on each side of its star, and the end's half level.
constexpr float kStartRest = 59.0f;
constexpr float kStartOffset = 40.0f;
constexpr float kHalfSegment = 73.0f;
constexpr float kMiddleSegment = 149.0f;
constexpr float kStarGap = 30.0f;
constexpr float kHalf = 0.5f;
// Where the strip stops when the marker lies in the last middle segments.
constexpr float kLastSegmentsOffset = 180.0f;
// A judge whose score reaches a higher title than the one held shows just short of it.
constexpr double kShortOfNext = 0.1;

}  // namespace

LevelProgress levelProgress(LevelKind kind, const std::vector<LevelStep>& rows, int value, int level,
                            int reachedLevel) {
    const int held = level;
    if (kind == LevelKind::Judge && level == 0) level = 1;
    auto threshold = [&rows](int index) -> std::optional<int> {
        if (index < 0 || index >= static_cast<int>(rows.size())) return std::nullopt;
        return rows[static_cast<std::size_t>(index)].threshold;
    };
    const std::optional<int> upper = threshold(level);
    const std::optional<int> lower = threshold(level - 1);
    const int span = upper && lower ? *upper - *lower : 0;
    const int into = level == 1 || !lower ? value : value - *lower;
    LevelProgress result;
    result.progress = static_cast<float>(level);
    if (span != 0) result.progress += static_cast<float>(into) / static_cast<float>(span);
    result.countToNext = span != 0 ? std::to_string(span - into) : "--";
    if (kind == LevelKind::Judge && reachedLevel > held) {
        result.countToNext = "--";
        result.progress = static_cast<float>(static_cast<double>(level + 1) - kShortOfNext);
    }
    return result;
}

StripMarkers placeMarkers(float progress, int middleSegments, LevelKind kind) {
    StripMarkers markers;
    float f = progress - 1.0f;
    // A marker that ends exactly at a segment's edge shows at the start of the following one.
    bool placed = false;
    if (f <= 0) {
        markers.start = {true, kStartRest};
        placed = true;
    } else if (f < kHalf) {
        markers.start = {true, kStartOffset + kHalfSegment * f};
        placed = true;
    }
    if (f > 0) f -= kHalf;
    for (int segment = 0; segment < middleSegments; ++segment) {
        MarkerSpot spot;
        if (f == 0 && !placed) {
            spot = {true, 0};
            placed = true;
        } else if (f > 0) {
            if (f >= 1) {
                f -= 1;
            } else {
                spot = {true, f < kHalf ? kMiddleSegment * f : kStarGap + kMiddleSegment * f};
                placed = true;
                f -= 1;
            }
        }
        markers.middles.push_back(spot);
    }
    if (f > 0) {
        markers.endProgress = kind == LevelKind::Wealth;
        markers.end = MarkerSpot{true, f < kHalf ? kHalfSegment * f : kHalfSegment};
        f -= kHalf;
    } else if (f == 0 && !placed) {
        markers.end = MarkerSpot{true, 0};
    }
    markers.remainder = f;
    return markers;
}

float stripOffset(float progress, float remainder, float startWidth, float middleWidth, float endWidth) {
    const int whole = static_cast<int>(progress);
    if (whole <= 2) return 0;
    if (whole == 3) return -startWidth;
    if (remainder >= 0) return -startWidth - static_cast<float>(whole - 2) * middleWidth - endWidth;
    return kLastSegmentsOffset - startWidth - static_cast<float>(whole - 2) * middleWidth;
}

int middleSegmentCount(int rows) {
    return rows - 1 > 2 ? rows - 3 : 0;
}
