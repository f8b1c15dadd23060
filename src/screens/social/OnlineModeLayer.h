#pragma once
// An online room screen without content yet (see EmptyRoomLayer).
#include "screens/social/EmptyRoomLayer.h"

class OnlineModeLayer : public EmptyRoomLayer {
  public:
    static OnlineModeLayer* create() { return engine::create<OnlineModeLayer>(); }
    std::string getLayerName() const override { return "OnlineModeLayer"; }
};
