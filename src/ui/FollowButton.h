#pragma once
// Following a user, the same on every page and row: the button's image shows the follow state
// (0 not following, 1 following, 2 following each other) and keeps it in its tag; a tap asks the
// service to follow or to stop, and the answer's state is written into the hub's user record,
// counted in the usage statistics and passed to every screen concerned. One request per user at a
// time; a refusal keeps the image as it was.
#include <functional>

#include "ui/BaseLayer.h"

enum FollowState : int { kNotFollowing = 0, kFollowing = 1, kFollowingEachOther = 2 };

class FollowButton {
  public:
    // The image of a state; states the service does not send show the "follow" image.
    static const char* imageOf(int state);
    // Shows a state on the button's image view and keeps it in the view's tag.
    static void show(Widget* image, int state);

    // Follows the user when `image` shows no follow, else stops following. `shown` runs with the
    // new state after the answer. Returns false when a request for the user is on its way or the
    // user is the own user.
    static bool toggle(BaseLayer& screen, int userId, Widget* image,
                       std::function<void(int state)> shown = nullptr);
    static bool isBusy(int userId);
};
