#pragma once
// A room screen that holds nothing yet: it keeps its place among the room screens, and nothing of
// the game makes or opens it. The back key leaves it alone.
#include "ui/BaseLayer.h"

class EmptyRoomLayer : public BaseLayer {
  public:
    void initUIData() override {}
    void onButtonClick(Widget* /*button*/) override {}
    bool isBackClickable() const override { return false; }
};
