/*
 * Places screens in the scene's draw order, counts down the click suppression and keeps the stack
 * of runtime layers. Each addChild overload sends its order through drawOrderFor, which collects
 * the orders of the other BaseLayer children and lets screenDrawOrder raise the request;
 * addChildAtOrder bypasses this. The click counter is static and shared by all callers:
 * setClickBusy raises it, update takes one off per call, and getClickBusy can refill it. onEnter
 * schedules update, so the countdown depends on the scene having entered.
 */
#include "ui/BaseScene.h"

#include <algorithm>

#include "data/PictureManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "ui/BackKey.h"
#include "ui/BaseLayer.h"
#include "ui/RuntimeLayer.h"
#include "ui/ScreenRegistry.h"

BaseScene* g_BaseScene = nullptr;
int BaseScene::s_nClickBusy = 0;

bool BaseScene::init() {
    if (!Scene::init()) return false;
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::Back) handleBackKey();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void BaseScene::onEnter() {
    Scene::onEnter();
    // Runs on every entry, after the base class has entered; an unset hook is skipped.
    if (enterHook) enterHook();
    scheduleUpdate();
}

void BaseScene::update(float delta) {
    if (s_nClickBusy > 0) --s_nClickBusy;
    // The picture cache joins the scene that runs when it is made, which may be gone by now: then
    // the base scene drives its downloads.
    if (PictureManager::hasInstance()) {
        PictureManager* pictures = PictureManager::getInstance();
        if (!pictures->isRunning()) pictures->update(delta);
    }
}

// With a request of 5 and open orders 3, 12 and 180, the 180 is skipped as an overlay's and the
// result is 12. With nothing open the result is 5, and a request of 99 or -1 comes back unchanged.
int screenDrawOrder(int requested, std::span<const int> openOrders) {
    if (requested < 0 || requested >= kCoverDrawOrder) return requested;
    int order = requested;
    for (int open : openOrders) {
        if (open >= 0 && open < kCoverDrawOrder) order = std::max(order, open);
    }
    return order;
}

int BaseScene::drawOrderFor(const engine::Node* child, int requested) {
    if (!dynamic_cast<const BaseLayer*>(child)) return requested;
    std::vector<int> open;
    for (const auto& shown : getChildren()) {
        // The child itself is left out, so a screen already in the scene is not measured against
        // its own order.
        if (shown.get() != child && dynamic_cast<const BaseLayer*>(shown.get()))
            open.push_back(shown->getLocalZOrder());
    }
    return screenDrawOrder(requested, open);
}

void BaseScene::addChild(engine::Node* child) {
    // The child's own order serves as the request, which has to be read from it, so null is
    // ignored here.
    if (child) addChild(child, child->getLocalZOrder());
}

void BaseScene::addChild(engine::Node* child, int localZOrder) {
    Scene::addChild(child, drawOrderFor(child, localZOrder));
}

void BaseScene::addChild(engine::Node* child, int localZOrder, int tag) {
    Scene::addChild(child, drawOrderFor(child, localZOrder), tag);
}

void BaseScene::addChild(engine::Node* child, int localZOrder, const std::string& name) {
    Scene::addChild(child, drawOrderFor(child, localZOrder), name);
}

void BaseScene::addChildAtOrder(engine::Node* child, int localZOrder) {
    Scene::addChild(child, localZOrder);
}

int BaseScene::setClickBusy(int frames) {
    // With the counter at 30, a call with 10 leaves it at 30 and still returns 10.
    s_nClickBusy = std::max(s_nClickBusy, frames);
    return frames;
}

bool BaseScene::getClickBusy() {
    if (s_nClickBusy > 0) return true;
    if (!g_BaseScene) return false;
    const auto& children = g_BaseScene->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* layer = dynamic_cast<BaseLayer*>(it->get());
        if (!layer) continue;
        if (layer->getMoveState() > 0 || layer->holdsClicksWhileShown()) {
            // Asking changes state here: the counter goes from 0 to 2, so clicks stay held for two
            // more updates after the layer stops moving.
            s_nClickBusy = kBusyFramesOnClick;
            return true;
        }
    }
    return false;
}

void BaseScene::appendRuntimeLayer(RuntimeLayer* layer) {
    // The pointer is stored without a reference, so a layer must be removed before it is
    // destroyed. Nothing prevents the same layer from being stacked twice.
    runtimeLayers.push_back(layer);
}

void BaseScene::removeRuntimeLayer(RuntimeLayer* layer) {
    // With A, B, A stacked, removing A leaves B, A, so getTopLayer still returns A.
    auto it = std::find(runtimeLayers.begin(), runtimeLayers.end(), layer);
    if (it != runtimeLayers.end()) runtimeLayers.erase(it);
}

RuntimeLayer* BaseScene::getTopLayer() const {
    return runtimeLayers.empty() ? nullptr : runtimeLayers.back();
}

std::vector<RuntimeLayer*> BaseScene::getLayersInStack(const std::string& name) const {
    // Searches from the oldest up and stops at the first match, so the result holds at most one
    // layer.
    for (RuntimeLayer* layer : runtimeLayers) {
        if (layer->getLayerName() == name) return {layer};
    }
    return {};
}

namespace {
// The factory sets g_BaseScene as well as returning the scene. Until it runs the pointer is null,
// which getClickBusy allows for.
const ScreenRegistration registration(RegistryStep::First, 20, "g_BaseScene",
                                      [] { return g_BaseScene = BaseScene::create(); });
}  // namespace
