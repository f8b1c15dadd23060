/*
 * Forwards achievement progress to the game's own sink and builds achievement identifiers.
 */
#include "platform/GameCenterManager.h"

#include "data/Achievements.h"

namespace {
constexpr char kAchievementPrefix[] = "com.brisvel.quillmeadows.achievement_";
}

GameCenterManager* GameCenterManager::getInstance() {
    static GameCenterManager* instance = new GameCenterManager;
    return instance;
}

// The leading :: picks the free function; without it the method would call itself.
void GameCenterManager::reportAchievement(int achievement, float progress) {
    ::reportAchievement(achievement, progress);
}

std::string GameCenterManager::getAchievementName(int index) {
    if (index < 0 || index >= kAchievementCount) return {};
    // Indexes start at 0, identifiers at 1.
    return kAchievementPrefix + std::to_string(index + 1);
}
