#pragma once
// Reading the floating notice that reports how a screen's load ended (ui/FloatingNotice.h).
#include <string>

#include "ui/BaseLayer.h"

namespace testing_support {

// The text of the notice a screen shows now; empty when none floats.
std::string floatingNotice(const BaseLayer& screen);
// The text that the notice of a code shows.
std::string noticeText(int code);

}  // namespace testing_support
