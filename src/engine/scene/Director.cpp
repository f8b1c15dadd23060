/*
 * Drives the game one frame at a time and handles the change of scenes, the mapping between frame
 * pixels and design points, and the recovery of GL objects. A scene given to replaceScene() waits
 * in nextScene until drawFrame() has run the updates, and then setNextScene() sends the exit and
 * enter calls. Drawing needs both a view and a renderer; without them drawFrame() still advances
 * the game.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes released during the program's exit still reach it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler(std::make_unique<Scheduler>()),
      actionManager(std::make_unique<ActionManager>()),
      eventDispatcher(std::make_unique<EventDispatcher>()) {}

void Director::setOpenGLView(GLView* view) {
    if (view == glView.get()) return;
    if (!view) {
        // What lives in the context is released before the view goes, while GL calls can still
        // reach it.
        renderer.reset();
        GLProgramCache::getInstance()->clear();
        TextureCache::getInstance()->removeAllTextures();
        glView = nullptr;
        return;
    }
    glView = view;
    glView->makeCurrent();
    renderer = std::make_unique<Renderer>();
}

void Director::setDesignResolutionSize(float designWidth, float designHeight) {
    designSize = {designWidth, designHeight};
}

Size Director::getFrameSize() const {
    if (!glView) return designSize;
    return glView->getFrameSize();
}

Size Director::getVisibleSize() const {
    const Size frame = getFrameSize();
    if (frame.width <= 0 || frame.height <= 0) return designSize;
    // A frame of 1280 by 2272 with a design width of 640 gives 2272 * 640 / 1280 = 1136 points of
    // height; the design height plays no part.
    return {designSize.width, frame.height * designSize.width / frame.width};
}

void Director::setContentScaleFactor(float scale) {
    if (scale > 0) contentScale = scale;
}

Vec2 Director::convertFrameToDesign(Vec2 pixel) const {
    const Size frame = getFrameSize();
    const Size visible = getVisibleSize();
    if (frame.width <= 0 || frame.height <= 0) return pixel;
    // y is flipped on the way: with a frame of 1280 by 2272 and a design width of 640, pixel (320,
    // 0) at the top becomes the point (160, 1136).
    return {pixel.x * visible.width / frame.width, (frame.height - pixel.y) * visible.height / frame.height};
}

Vec2 Director::convertDesignToFrame(Vec2 point) const {
    const Size frame = getFrameSize();
    const Size visible = getVisibleSize();
    if (visible.width <= 0 || visible.height <= 0) return point;
    return {point.x * frame.width / visible.width, frame.height - point.y * frame.height / visible.height};
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (runningScene) {
        replaceScene(scene);
        return;
    }
    nextScene = scene;
    setNextScene();
}

void Director::replaceScene(Scene* scene) {
    if (scene) nextScene = scene;
}

void Director::setNextScene() {
    // Moved to a local so that a replaceScene() from one of the callbacks below queues a scene for
    // a later frame and leaves this swap alone.
    RefPtr<Scene> incoming = std::move(nextScene);
    RefPtr<Scene> outgoing = runningScene;
    auto* incomingTransition = dynamic_cast<TransitionCrossFade*>(incoming.get());
    auto* outgoingTransition = dynamic_cast<TransitionCrossFade*>(outgoing.get());
    // Done while the old scene is still the running one, because the dispatcher finds the
    // listeners' nodes through it.
    eventDispatcher->cancelAllTouches();

    if (outgoingTransition && outgoingTransition->getInScene() == incoming.get()) {
        // The cross-fade has ended: its new scene is entered already.
        runningScene = incoming;
        outgoing->onExit();
        outgoing->cleanup();
        return;
    }
    // When a cross-fade comes in, the old scene gets no exit calls here, and the last line of this
    // method holds back onEnterTransitionDidFinish() as well.
    if (outgoing && !incomingTransition) {
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        outgoing->cleanup();
    }
    runningScene = incoming;
    incoming->onEnter();
    if (!incomingTransition) incoming->onEnterTransitionDidFinish();
}

void Director::drawFrame() {
    if (!animating) return;
    ++totalFrames;
    drainMainQueue();
    actionManager->update(kFrameInterval);
    scheduler->update(kFrameInterval);
    // Comes after the updates, so that a change asked for in them takes effect in this same frame,
    // before drawing.
    if (nextScene) setNextScene();

    if (glView && renderer) {
        const Size frame = glView->getFrameSize();
        renderer->beginFrame(static_cast<int>(frame.width), static_cast<int>(frame.height), getVisibleSize(),
                             clearColor);
        if (runningScene) runningScene->visit(*renderer, glm::mat4(1.0f));
        renderer->endFrame();
        glView->swapBuffers();
    }
    // Comes last, so that autoreleased objects live through the updates and the drawing of the
    // frame that made them.
    drainAutoreleasePool();
}

void Director::stepFrames(int count) {
    for (int i = 0; i < count; ++i) drawFrame();
}

void Director::enterBackground() {
    eventDispatcher->cancelAllTouches();
    stopAnimation();
    eventDispatcher->dispatchCustomEvent(kEventDidEnterBackground);
}

void Director::enterForeground(bool contextLost) {
    if (contextLost && glView) {
        // Every GL name the engine holds belongs to the old context.
        TextureCache::getInstance()->abandonAllTextures();
        GLProgramCache::getInstance()->abandonAll();
        renderer.reset();
        std::string error;
        // If this fails, the renderer stays null and drawFrame() goes on without drawing.
        if (!glView->recreateContext(&error)) {
            logError("{}", error);
        } else {
            renderer = std::make_unique<Renderer>();
            GLProgramCache::getInstance()->rebuildAll();
            TextureCache::getInstance()->reloadAllTextures();
        }
    }
    startAnimation();
    eventDispatcher->dispatchCustomEvent(kEventWillEnterForeground);
    if (contextLost) eventDispatcher->dispatchCustomEvent(kEventRendererRecreated);
}

void Director::reset() {
    eventDispatcher->cancelAllTouches();
    RefPtr<Scene> scene = std::move(runningScene);
    nextScene = nullptr;
    if (scene) {
        scene->onExit();
        scene->cleanup();
    }
    scene = nullptr;
    // The scene has left by now; its exit and cleanup calls still found the actions, callbacks and
    // listeners in place.
    actionManager->clear();
    scheduler->clear();
    eventDispatcher->removeAllEventListeners();
    drainAutoreleasePool();
    animating = true;
    quitRequested = false;
    totalFrames = 0;
    contentScale = 1;
    designSize = {640, 1136};
}

}  // namespace engine
