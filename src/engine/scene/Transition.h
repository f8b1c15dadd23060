#pragma once
// A scene change that cross-fades from the running scene to a new one over a duration. While it runs
// both scenes are entered and touches are off; at its end the old scene exits and is released.
#include "engine/scene/Scene.h"

namespace engine {

class RenderTexture;

class TransitionCrossFade : public Scene {
  public:
    static TransitionCrossFade* create(float duration, Scene* next);
    TransitionCrossFade(float seconds, Scene* next);
    ~TransitionCrossFade() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const glm::mat4& parentTransform) override;

    Scene* getInScene() const { return inScene.get(); }
    Scene* getOutScene() const { return outScene.get(); }
    // Fraction of the fade done, 0 to 1.
    float getProgress() const;

  private:
    void finish();

    float duration;
    int framesRun = 0;
    bool finished = false;
    RefPtr<Scene> inScene;
    RefPtr<Scene> outScene;
    RefPtr<RenderTexture> inTarget;
};

}  // namespace engine
