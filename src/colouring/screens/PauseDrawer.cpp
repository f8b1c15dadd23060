/*
 * Plain arithmetic on a position and the drawer's width, keeping no memory of earlier drags.
 */
#include "colouring/screens/PauseDrawer.h"

#include <algorithm>

namespace {

constexpr float kOpenWhenMovingRight = 0.2f;
constexpr float kOpenWhenMovingLeft = 0.8f;
constexpr float kFullOpacity = 255.0f;
constexpr float kGroundShare = 0.5f;

}  // namespace

float PauseDrawer::drag(float position, float delta) const {
    // The inner max keeps the upper bound from falling below 0, where std::clamp is undefined.
    return std::clamp(position + delta, 0.0f, std::max(drawerWidth, 0.0f));
}

bool PauseDrawer::opensOnRelease(float position, bool movedRight) const {
    const float share = movedRight ? kOpenWhenMovingRight : kOpenWhenMovingLeft;
    return position >= drawerWidth * share;
}

std::uint8_t PauseDrawer::groundOpacity(float position) const {
    if (drawerWidth <= 0) return 0;
    // Fully open gives 127.5, cut to 127, the value of kOpenGroundOpacity.
    const float opacity = std::clamp(position, 0.0f, drawerWidth) * kFullOpacity / drawerWidth * kGroundShare;
    return static_cast<std::uint8_t>(opacity);
}
