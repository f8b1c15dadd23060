#pragma once
// The achievement service of the phone's game centre. This platform has none: reports go to the
// achievement sink (data/Achievements.h), and the other calls have nothing to do.
#include <string>

class GameCenterManager {
  public:
    static constexpr int kAchievementCount = 49;

    static GameCenterManager* getInstance();

    // Nothing to sign in to, reset or show without a game centre.
    void initGameCenter() {}
    void resetAchievement() {}
    void showAchievement() {}
    // Progress of achievement `achievement`, a fraction between 0 and 1.
    void reportAchievement(int achievement, float progress);
    // The game centre's identifier of achievement `index` (0 to 48); the empty text for any other.
    static std::string getAchievementName(int index);

  private:
    GameCenterManager() = default;
};
