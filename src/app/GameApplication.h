#pragma once
// The game's application: configures the view, starts the managers in their order, builds the
// first half of the screens and runs the loading scene; handles background and foreground.
#include "engine/scene/Application.h"

inline constexpr float kDesignWidth = 640.0f;
inline constexpr float kDesignHeight = 1136.0f;
// A frame wider than this many pixels draws at content scale 2.
inline constexpr float kContentScaleThreshold = 700.0f;
inline constexpr float kLargeContentScale = 2.0f;

// The one local reminder, set again at every launch, that invites the player back after five days.
inline constexpr const char* kReminderIdentifier = "com.brisvel.quillmeadows.notify_1";
inline constexpr int kReminderTitleMessage = 200;
inline constexpr int kReminderTextMessage = 201;
inline constexpr int kReminderSeconds = 432000;
inline constexpr int kReminderRepeats = 1;

class GameApplication : public engine::Application {
  public:
    void initGLContextAttrs(engine::GLContextAttributes& attributes) override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The two steps of the screen registry.
bool initGloablLayers_step1();
bool initGloablLayers_step2();
