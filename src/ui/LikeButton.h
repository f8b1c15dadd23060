#pragma once
// The like of a work, the same on every list and page: the count and the heart change at once,
// the service is asked, and a refusal puts both back. The heart on the tapped row bursts; when the
// row is not at hand the input lock plays its full-screen burst instead. While one burst plays no
// other starts. Every open screen that shows the work redraws through the data hub's like update.
#include "ui/BaseLayer.h"

class LikeButton {
  public:
    // Likes the work for the user. `heart` is the like icon of the tapped row (null: none at hand);
    // `burstHeight` places the full-screen burst (0: the middle of the screen). Returns false when
    // the work is liked already or its like is on its way.
    static bool like(BaseLayer& screen, int workId, Widget* heart, float burstHeight = 0);

    // Takes the like back: the count and the heart change at once, and a refusal puts them back,
    // unless the service had no such like. Returns false while a like of the work is on its way.
    static bool unlike(BaseLayer& screen, int workId);
    // A tap on a work's like button: a liked work is un-liked, the own work is liked only after the
    // user said yes, any other work is liked.
    static void toggle(BaseLayer& screen, int workId, Widget* heart, float burstHeight = 0);

    // Whether a like of the work waits for the service's answer.
    static bool isPending(int workId);
    // Whether a row's burst plays now.
    static bool isBursting();

    // Bursts a heart out of a row's like icon, unless a burst plays already.
    static void burst(Widget* heart);

    // The heart picture of a like state.
    static const char* heartOf(bool liked);
};
