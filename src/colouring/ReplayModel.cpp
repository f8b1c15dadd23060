/*
 * Walks a recorded history with one position: the applied count is also the index of the next step
 * to run. Timed play and the manual steps move that same position and call the two supplied
 * actions, so they can be mixed freely within one replay.
 */
#include "colouring/ReplayModel.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kSecondsPerMinute = 60;
constexpr int kHundredths = 100;
const char* const kSpeedLabels[] = {"1X", "2X", "4X", "8X"};
}  // namespace

ReplayModel::ReplayModel(StepAction run, StepAction reverse)
    : runStep(std::move(run)), reverseStep(std::move(reverse)) {}

void ReplayModel::open(DrawActionList history) {
    steps = std::move(history);
    applied = 0;
    playing = false;
    played = 0;
    lastStep = 0;
}

void ReplayModel::selectSpeed(int newLevel) {
    level = std::clamp(newLevel, kSlowestLevel, kFastestLevel);
}

// The rate doubles with the level: level 3 gives 7 * 4 = 28 steps per second.
float ReplayModel::speed() const {
    return kBaseSpeed * float(1 << (level - 1));
}

std::string ReplayModel::speedLabel() const {
    return kSpeedLabels[level - 1];
}

void ReplayModel::speedUp() {
    if (canSpeedUp()) ++level;
}

void ReplayModel::slowDown() {
    if (canSlowDown()) --level;
}

void ReplayModel::cycleSpeed() {
    level = level >= kFastestLevel ? kSlowestLevel : level + 1;
}

void ReplayModel::play(const std::function<void()>& restart) {
    if (isFinished()) {
        if (restart) restart();
        // The steps pass through the by-value parameter and back, so position and clock are reset
        // while the history is kept.
        open(std::move(steps));
    }
    playing = true;
}

bool ReplayModel::advance(float delta) {
    if (!playing) return false;
    played += delta;
    // At level 1 a step needs more than 1/7 second since the last one. A frame of 0.5 seconds
    // still runs one step, and moving lastStep to the present drops the surplus.
    if (played - lastStep <= 1.0f / speed()) return false;
    lastStep = played;
    if (applied >= steps.size()) {
        playing = false;
        return false;
    }
    runStep(steps[applied]);
    ++applied;
    if (applied == steps.size()) playing = false;
    return true;
}

bool ReplayModel::stepForward() {
    if (applied >= steps.size()) return false;
    runStep(steps[applied]);
    ++applied;
    return true;
}

bool ReplayModel::stepBackward() {
    if (applied == 0) return false;
    // The position moves first, because the last step run sits one below the count.
    --applied;
    reverseStep(steps[applied]);
    return true;
}

std::string ReplayModel::timeText() const {
    // A played time of 75.5 seconds shows as "01:15:50".
    const int minutes = int(played) / kSecondsPerMinute;
    const int seconds = int(played) % kSecondsPerMinute;
    const int hundredths = int(played * kHundredths) % kHundredths;
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d:%02d", minutes, seconds, hundredths);
    return text;
}

std::string ReplayModel::stepText() const {
    return std::to_string(applied) + "/" + std::to_string(steps.size());
}

float ReplayModel::barWidth() const {
    if (steps.empty()) return 0;
    if (applied == steps.size()) return kBarWidth;
    return float(applied) * kBarWidth / float(steps.size());
}
