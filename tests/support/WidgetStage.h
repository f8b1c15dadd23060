#pragma once
// A running scene for widget tests: widgets added to it take real touches through the event
// dispatcher, frames step on the fixed clock, and the whole scene can be drawn into pixels.
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Scene.h"
#include "support/OffscreenEngine.h"

namespace testing_support {

class WidgetStage {
  public:
    // Frame size in pixels; the design width is 640 points and the height follows the frame.
    explicit WidgetStage(int frameWidth = 640, int frameHeight = 1136, float contentScale = 1);
    ~WidgetStage();

    bool ready() const { return engine.ready(); }
    const std::string& error() const { return engine.error(); }
    engine::Scene* scene() const { return stage; }
    engine::Size visibleSize() const;

    void step(int frames = 1);
    // A finger down, moved in steps (one frame each) and lifted, in design points.
    void touchDown(engine::Vec2 point, int id = 0);
    void touchMove(engine::Vec2 point, int id = 0);
    void touchUp(engine::Vec2 point, int id = 0);
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, int steps);

    // Draws the scene and reads it back (rows from the top, premultiplied).
    engine::Image snapshot();
    // Saves the snapshot under the build folder's test-output/ and returns the path.
    std::string saveSnapshot(const std::string& name);

  private:
    OffscreenEngine engine;
    engine::Scene* stage = nullptr;
};

// Message texts for tests, read from the built message table.
void useBuiltMessages();

}  // namespace testing_support
