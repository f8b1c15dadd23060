#pragma once
// While a text box is being edited, the input lock waits for a tap anywhere else, and that tap lets
// the keyboard go. A screen calls these from its box's editing events.
#include <functional>
#include <utility>

#include "ui/AnimationMaskLayer.h"

// On "editing began": `letGo` closes the box's keyboard when the lock is tapped.
inline void lockWhileEditing(std::function<void()> letGo) {
    if (!g_AnimationMaskLayer) return;
    g_AnimationMaskLayer->lockUI(kLockUntilTap, "", {0, 0});
    g_AnimationMaskLayer->setEndCallback(std::move(letGo));
}

// On "editing ended": the lock goes, unless something else holds it by now.
inline void unlockAfterEditing() {
    if (g_AnimationMaskLayer && g_AnimationMaskLayer->isLocked() &&
        g_AnimationMaskLayer->getLockMode() == kLockUntilTap)
        g_AnimationMaskLayer->unlockUI();
}
