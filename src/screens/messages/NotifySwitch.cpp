/*
 * Sets and reads a two-state switch whose parts are looked up by name on each call; the state
 * lives in the widgets alone, and a missing part is passed over.
 */
#include "screens/messages/NotifySwitch.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Widget.h"

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kKnobOnX = 36.0f;

engine::ui::Widget* child(engine::ui::Widget* button, const char* name) {
    return button ? button->findWidget(name) : nullptr;
}

}  // namespace

void setButtonStatus(engine::ui::Widget* button, int status) {
    if (status < SwitchOffAtOnce || status > SwitchTurnOn) return;
    engine::ui::Widget* knob = child(button, "Image_icon");
    engine::ui::Widget* ring = child(button, "Image_bg_animation");
    // A slide still running would go on moving the part after its new place is set.
    if (knob) knob->stopAllActions();
    if (ring) ring->stopAllActions();
    const bool on = status == SwitchOnAtOnce || status == SwitchTurnOn;
    const bool slide = status == SwitchTurnOff || status == SwitchTurnOn;
    const engine::Vec2 knobPlace(on ? kKnobOnX : 0.0f, 0.0f);
    const float ringScale = on ? 0.0f : 1.0f;
    if (knob) {
        if (slide)
            knob->runAction(engine::MoveTo::create(kSlideSeconds, knobPlace));
        else
            knob->setPosition(knobPlace);
    }
    // The grounds change at once even when the knob slides, so getButtonStatus gives the new state
    // before the 0.2 seconds are over.
    if (engine::ui::Widget* ground = child(button, "Image_bg_on")) ground->setVisible(on);
    if (engine::ui::Widget* ground = child(button, "Image_bg_off")) ground->setVisible(!on);
    if (ring) {
        if (slide)
            ring->runAction(engine::ScaleTo::create(kSlideSeconds, ringScale));
        else
            ring->setScale(ringScale);
    }
}

// A null button or a missing on ground reads as off.
bool getButtonStatus(engine::ui::Widget* button) {
    engine::ui::Widget* ground = child(button, "Image_bg_on");
    return ground && ground->isVisible();
}
