#pragma once
// The first scene: fades the splash in, builds the second half of the screens while it shows, and
// cross-fades to the base scene that lives for the rest of the run.
#include "engine/scene/Scene.h"

inline constexpr float kSplashFadeSeconds = 1.0f;
inline constexpr float kCrossFadeSeconds = 1.0f;

class LoadingScene : public engine::Scene {
  public:
    static LoadingScene* create() { return engine::create<LoadingScene>(); }
    bool init() override;
    void onEnter() override;
    void fadeCallback();
};
