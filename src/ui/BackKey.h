#pragma once
// The back key (the phone's back button, Esc on the desktop): it closes the topmost screen of the
// base scene when that screen allows it, without callbacks or a slide, and on the main screen or
// the launch cover it asks whether to quit.
#include <string>

// Handles one press; the base scene calls it for every back key event.
void handleBackKey();

// Screens on which the back key asks to quit instead of closing them.
inline constexpr const char* kQuitAskingLayers[] = {"MainLayer", "CoverLayer"};
// The phone side's main activity, which asks whether to quit.
inline constexpr const char* kPhoneActivityClass = "AppActivity";
