#pragma once
// Achievement progress goes to the platform's game-centre service, which this
// platform does not have: reports go to a sink that a test or a later
// platform layer can set, and nowhere otherwise.
#include <functional>

using AchievementSink = std::function<void(int id, float fraction)>;

void setAchievementSink(AchievementSink sink);
void reportAchievement(int id, float fraction);
