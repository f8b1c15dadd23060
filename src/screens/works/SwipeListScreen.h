#pragma once
// A screen whose list of works a work's page swipes through (the feed, a user's home page). When
// the page goes back after a swipe, it scrolls that list to the work it showed last.
namespace engine::ui {
class ListView;
}

class SwipeListScreen {
  public:
    virtual ~SwipeListScreen() = default;
    // The list that holds the works, and the height of one of its rows.
    virtual engine::ui::ListView* swipedWorkList() = 0;
    virtual float swipedRowHeight() = 0;
    // How many works stand side by side on one row.
    virtual int worksPerSwipedRow() { return 1; }
};
