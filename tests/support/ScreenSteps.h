#pragma once
// Steps that journeys over the game's screens share: waiting until the service has answered and
// the screens take clicks again, sending one request and waiting for its outcome, and tapping a
// widget where it is drawn.
#include <functional>

#include "engine/widgets/Widget.h"
#include "support/GameDriver.h"

namespace testing_support {

inline constexpr int kScreenAnswerFrames = 600;

// Every request has been answered and clicks are taken again.
bool idle(GameDriver& driver);
// Sends through the service client and steps until the answer has been handled; true on success.
bool answered(GameDriver& driver, const std::function<void()>& send);
// Waits until idle, then taps the middle of a widget that is shown; false when it is not.
bool tapWidget(GameDriver& driver, engine::ui::Widget* widget);
// Whether some of a shown list row lies inside the list's own frame (and is not scrolled away).
bool inSightOfList(engine::ui::Widget* row, engine::ui::Widget* list);

}  // namespace testing_support
