/*
 * Runs the fade as a scene of its own: init() takes the running scene as the outgoing one,
 * onEnter() starts a scheduled step that counts frames, and visit() draws by the resulting
 * progress. When progress reaches 1, finish() closes the old scene and hands the new one to the
 * director.
 */
#include "engine/scene/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

namespace engine {

TransitionCrossFade* TransitionCrossFade::create(float seconds, Scene* next) {
    if (!next) return nullptr;
    return engine::create<TransitionCrossFade>(seconds, next);
}

TransitionCrossFade::TransitionCrossFade(float seconds, Scene* next)
    : duration(std::max(seconds, 0.0f)), inScene(next) {}

TransitionCrossFade::~TransitionCrossFade() = default;

bool TransitionCrossFade::init() {
    Scene::init();
    outScene = Director::getInstance()->getRunningScene();
    return true;
}

float TransitionCrossFade::getProgress() const {
    // Progress counts steps, not clock time: if the duration spans 30 intervals, 15 steps give
    // 0.5. A zero duration counts as done.
    const float frames = duration / Director::kFrameInterval;
    return frames <= 0 ? 1.0f : std::clamp(framesRun / frames, 0.0f, 1.0f);
}

void TransitionCrossFade::onEnter() {
    Scene::onEnter();
    getEventDispatcher()->setEnabled(false);
    if (outScene) outScene->onExitTransitionDidStart();
    inScene->onEnter();
    schedule(
        [this](float) {
            ++framesRun;
            if (getProgress() >= 1.0f) finish();
        },
        "crossFade");
}

void TransitionCrossFade::finish() {
    if (finished) return;
    // Set first so that the closing calls run once, even if one of them leads back here.
    finished = true;
    unschedule("crossFade");
    if (outScene) {
        outScene->onExit();
        outScene->cleanup();
    }
    inScene->onEnterTransitionDidFinish();
    getEventDispatcher()->setEnabled(true);
    Director::getInstance()->replaceScene(inScene.get());
}

void TransitionCrossFade::onExit() {
    Scene::onExit();
    // Covers a transition that is taken off before finish() has turned events back on.
    getEventDispatcher()->setEnabled(true);
}

void TransitionCrossFade::cleanup() {
    Scene::cleanup();
    outScene = nullptr;
    inTarget = nullptr;
}

void TransitionCrossFade::visit(Renderer& renderer, const glm::mat4& parentTransform) {
    if (outScene && !finished) outScene->visit(renderer, parentTransform);
    const float progress = getProgress();
    if (progress <= 0) return;
    if (!inTarget) {
        const Size size = getContentSize();
        inTarget = RenderTexture::create(static_cast<int>(std::ceil(size.width)),
                                         static_cast<int>(std::ceil(size.height)));
    }
    if (!inTarget) {
        // Without a texture the new scene is drawn directly, with no fade.
        inScene->visit(renderer, parentTransform);
        return;
    }
    // Drawing the new scene into a texture lets one opacity fade it as a whole; progress 0.5 gives
    // 128.
    inTarget->render(inScene.get());
    inTarget->setOpacity(static_cast<uint8_t>(std::lround(progress * 255)));
    inTarget->visit(renderer, parentTransform);
}

}  // namespace engine
