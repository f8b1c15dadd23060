#pragma once
// The dots under a paged view: one per page, the shown page's dot in the accent colour, centred
// in their holder.
#include "ui/BaseLayer.h"

class PageDots {
  public:
    // Makes `holder` show `count` dots with `current` chosen; dots of an earlier call are reused.
    static void show(Widget* holder, int count, int current);
    static constexpr float kDotSpacing = 24;
    static constexpr float kDotSize = 12;
};
