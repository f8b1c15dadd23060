/*
 * Forwards achievement reports to one replaceable sink, built on first use, so
 * static-initialisation order cannot matter.
 */
#include "data/Achievements.h"

namespace {

AchievementSink& sink() {
    static AchievementSink current;
    return current;
}

}  // namespace

void setAchievementSink(AchievementSink newSink) {
    sink() = std::move(newSink);
}

void reportAchievement(int id, float fraction) {
    if (sink()) sink()(id, fraction);
}
