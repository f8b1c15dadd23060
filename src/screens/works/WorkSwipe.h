#pragma once
// Swiping between the works of the list a work's page was opened from: a horizontal swipe to the
// left shows the next work, to the right the previous one, and on the first work a swipe to the
// right takes the whole page aside and closes it. A swipe counts when it covers a third of the
// list's width or is a quick flick; a mostly vertical drag only scrolls. Pages opened without a
// list do not swipe.
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RefPtr.h"

class CommentDetailLayer;
class SwipeListScreen;
namespace engine {
class EventListenerTouchOneByOne;
}

// How a completed move ends (the kinds of ScrollLeftAndRightCallback).
enum class SwipeEnd { Previous = 1, Next = 2, PageAside = 3, PageBack = 4 };

class WorkSwipe {
  public:
    explicit WorkSwipe(CommentDetailLayer& page);
    ~WorkSwipe();

    // The works to swipe through, the shown one first, and who opened the page: the opener's kind,
    // the position of the first work in the opener's own list, and the opener's screen, if any.
    void setList(std::vector<int> workIds, int openerKind, int openerOffset,
                 SwipeListScreen* openerScreen = nullptr);
    // Before the page goes back after a swipe: scrolls the opener's list to the work shown last.
    void scrollOpenerToShownWork();
    // Watches the touches on the page while it is in the scene.
    void attach();
    void detach();

    // The end of a move: shows the previous or next work, or closes the page.
    void ScrollLeftAndRightCallback(SwipeEnd end);

    int position() const { return swipePosition; }
    int size() const { return static_cast<int>(swipeList.size()); }
    int openerKind() const { return kind; }
    // The place of the first listed work in the opener's own list.
    int openerOffset() const { return offset; }

  private:
    bool began(engine::Vec2 point);
    void ended(engine::Vec2 point);
    void moveListThen(float x, SwipeEnd end);
    void commonTail();

    CommentDetailLayer& page;
    std::vector<int> swipeList;
    int swipePosition = 0;
    int kind = -1;
    int offset = 0;
    // Held, so that the opener can be asked whether it is still in the scene.
    engine::RefPtr<engine::Node> opener;
    bool tracking = false;
    engine::Vec2 start{0, 0};
    unsigned startFrame = 0;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
};
