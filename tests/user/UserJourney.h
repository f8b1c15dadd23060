#pragma once
// Touches and looks for the user screens' journeys: the game often holds several screens with
// widgets of the same name (the main screen's own page among them), so these go by the screen.
#include <string>

#include "support/GameDriver.h"
#include "ui/BaseLayer.h"
#include "ui/BaseScene.h"

namespace user_journey {

inline constexpr int kAnswerFrames = 600;

// Steps until taps are taken again (a screen that entered, a click or an overlay holds them).
inline bool idle(testing_support::GameDriver& driver) {
    return driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames);
}

// Whether the screen's widget and all its ancestors up to the screen are visible.
inline bool shownOn(const BaseLayer& screen, const std::string& name, Widget* root = nullptr) {
    const engine::Node* node = screen.findInUI(name, root);
    if (!node) return false;
    for (; node && node != &screen; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return node == &screen;
}

// Taps the centre of the screen's widget through the real touch dispatch; false when it is missing.
inline bool tapOn(testing_support::GameDriver& driver, const BaseLayer& screen, const std::string& name,
                  Widget* root = nullptr) {
    const engine::Node* node = screen.findInUI(name, root);
    if (!node) return false;
    const engine::Size size = node->getContentSize();
    driver.tapAt(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    return true;
}

// Whether `upper` is drawn after `lower` in the base scene.
inline bool drawnAbove(const engine::Node* upper, const engine::Node* lower) {
    bool lowerSeen = false;
    for (const auto& child : g_BaseScene->getChildren()) {
        if (child.get() == lower) lowerSeen = true;
        if (child.get() == upper) return lowerSeen;
    }
    return false;
}

// The topmost screen of a kind in the base scene, null when there is none.
template <typename T>
T* topmost() {
    T* found = nullptr;
    for (const auto& child : g_BaseScene->getChildren()) {
        if (auto* screen = dynamic_cast<T*>(child.get())) found = screen;
    }
    return found;
}

}  // namespace user_journey
