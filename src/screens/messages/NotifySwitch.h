#pragma once
// The on/off switch of a setting row: a knob (`Image_icon`) that slides between the off place and the
// on place over two grounds (`Image_bg_on`, `Image_bg_off`), with a ring (`Image_bg_animation`) that
// shrinks away when the switch turns on. The switch reads as on while its on ground shows.
namespace engine::ui {
class Widget;
}

// What `setButtonStatus` does: 0 and 1 set off or on at once, 2 and 3 slide to off or on.
enum SwitchStatus { SwitchOffAtOnce = 0, SwitchOnAtOnce = 1, SwitchTurnOff = 2, SwitchTurnOn = 3 };

// Shows a switch in a status (any other value leaves it as it is).
void setButtonStatus(engine::ui::Widget* button, int status);
// Whether the switch shows as on.
bool getButtonStatus(engine::ui::Widget* button);
