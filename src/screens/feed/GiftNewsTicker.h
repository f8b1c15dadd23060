#pragma once
// The one-line ticker above the feed's list: each queued gift event ("giver" gave "receiver" N
// gifts of a kind) runs from the right edge to the left at 128 points a second; at the end of its
// run an event from the service is remembered as seen and the next one starts. The feed owns it and
// tells it when to fill, start, pause and go on.
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
class Text;
}  // namespace engine::ui

class GiftNewsTicker {
  public:
    explicit GiftNewsTicker(BaseLayer& screen) : screen(screen) {}

    // Finds the ticker's widgets in the screen's layout; the strip waits off screen to the right.
    void bind();
    // Fills the queue from the hub's gift news, leaving out the events seen before.
    void SaveGiftLogs();
    // Shows the first queued event and starts its run; hides the ticker when there is none.
    void resetWhl_news();
    // Goes on with the run under way, or starts the next one.
    void initWhl_news();
    void pause();
    void resume();
    // Opens the first queued event on its own card; the event stays in the queue.
    void openFirstEvent();
    // The event whose run ended leaves the queue (remembered unless the game made it).
    void AnimationCallback();

    bool isShown() const;
    float stripX() const;

  private:
    BaseLayer& screen;
    UiRef<Widget> frame, strip, head, icon;
    UiRef<engine::ui::ListView> content;
    UiRef<engine::ui::Text> sender, send, accept, gift;
    // The event the strip shows, so that a refill with another first event starts a new run.
    bool showing = false;
};
