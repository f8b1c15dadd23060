#pragma once
// The one director of the run: the running scene, the fixed 60 Hz frame step, the design resolution
// and the shared scheduler, action manager, event dispatcher and renderer. Timing is counted in frames,
// never read from a wall clock, so that tests step the game frame by frame with stepFrames().
#include <cstdint>
#include <memory>

#include "engine/scene/Color.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/RefPtr.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

class Director {
  public:
    // Custom events the director sends.
    static constexpr const char* kEventDidEnterBackground = "director_did_enter_background";
    static constexpr const char* kEventWillEnterForeground = "director_will_enter_foreground";
    // After the GL context was lost and made again: GL objects that the engine does not rebuild itself
    // (canvas textures, custom programs) must be rebuilt by their owners.
    static constexpr const char* kEventRendererRecreated = "director_renderer_recreated";
    static constexpr float kFrameInterval = 1.0f / 60.0f;

    static Director* getInstance();

    Scheduler* getScheduler() const { return scheduler.get(); }
    ActionManager* getActionManager() const { return actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher.get(); }
    // Null until a GL view is set.
    Renderer* getRenderer() const { return renderer.get(); }

    // --- the view and the design resolution ---
    // Takes the view (and makes its renderer); null drops it.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return glView.get(); }
    // The width always maps to designWidth points; the visible height follows the frame's aspect ratio.
    void setDesignResolutionSize(float designWidth, float designHeight);
    Size getDesignResolutionSize() const { return designSize; }
    // The frame in pixels; without a view, the design size.
    Size getFrameSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    Size getWinSize() const { return getVisibleSize(); }
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return contentScale; }
    // A point in frame pixels (origin top left) to design points (origin bottom left), and back.
    Vec2 convertFrameToDesign(Vec2 pixel) const;
    Vec2 convertDesignToFrame(Vec2 point) const;
    void setClearColor(Color4F color) { clearColor = color; }

    // --- scenes ---
    // Enters the first scene at once.
    void runWithScene(Scene* scene);
    // Swaps scenes at the next frame, so that the old scene may ask for it from its own callbacks.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene.get(); }

    // --- frames ---
    void setAnimationInterval(double seconds) { animationInterval = seconds; }
    double getAnimationInterval() const { return animationInterval; }
    void startAnimation() { animating = true; }
    void stopAnimation() { animating = false; }
    bool isAnimating() const { return animating; }
    // One frame: queued main-thread work, actions, updates, a pending scene change, drawing, then the
    // frame's autorelease pool. Does nothing while the animation is stopped.
    void drawFrame();
    void stepFrames(int count);
    uint64_t getTotalFrames() const { return totalFrames; }
    // The game clock: frames times the frame interval.
    double getTotalTime() const { return static_cast<double>(totalFrames) * kFrameInterval; }
    float getDeltaTime() const { return kFrameInterval; }

    // --- background and foreground ---
    void enterBackground();
    // With contextLost the GL context is made again and every GL object the engine owns is rebuilt
    // before kEventRendererRecreated is sent.
    void enterForeground(bool contextLost);

    // Asks the host to end the run after this frame (the quit prompt's yes).
    void requestQuit() { quitRequested = true; }
    bool isQuitRequested() const { return quitRequested; }

    // Drops the scene, every callback, action and listener, and the view (for tests and shut-down).
    void reset();

  private:
    Director();
    void setNextScene();

    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<ActionManager> actionManager;
    std::unique_ptr<EventDispatcher> eventDispatcher;
    std::unique_ptr<Renderer> renderer;
    RefPtr<GLView> glView;
    RefPtr<Scene> runningScene;
    RefPtr<Scene> nextScene;
    Size designSize{640, 1136};
    float contentScale = 1;
    Color4F clearColor{0, 0, 0, 1};
    double animationInterval = kFrameInterval;
    bool animating = true;
    bool quitRequested = false;
    uint64_t totalFrames = 0;
};

}  // namespace engine
