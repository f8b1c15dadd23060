#pragma once
// A screen created per use that takes part in the base scene's stack: when the screen above it
// closes and it has been marked, it refreshes.
#include "ui/BaseLayer.h"

class RuntimeLayer : public BaseLayer {
  public:
    bool needsRefresh = false;
};
