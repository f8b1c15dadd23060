#pragma once
// Tells a tap from a drag for one touch: a finger that moves less than the slop is still a tap;
// past it the touch becomes a drag along the axis it moved most, which the list may switch while
// the finger is down. Buttons inside a scrolling view use it so a drag that starts on them scrolls.
namespace engine::ui {

class TouchGesture {
  public:
    enum class Kind { Tap, DragHorizontal, DragVertical };

    // Points a finger may wander and still tap.
    static constexpr float kSlop = 12.0f;

    void begin(float x, float y, double time);
    // Returns the kind after this move.
    Kind move(float x, float y);
    // The axis a drag follows from now on, chosen by the code that owns the touch.
    void switchTo(Kind kind) { current = kind; }
    Kind kind() const { return current; }
    bool isDrag() const { return current != Kind::Tap; }
    float startX() const { return originX; }
    float startY() const { return originY; }
    double startTime() const { return began; }

  private:
    float originX = 0;
    float originY = 0;
    double began = 0;
    Kind current = Kind::Tap;
};

}  // namespace engine::ui
