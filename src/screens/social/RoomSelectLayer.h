#pragma once
// An online room screen without content yet (see EmptyRoomLayer).
#include "screens/social/EmptyRoomLayer.h"

class RoomSelectLayer : public EmptyRoomLayer {
  public:
    static RoomSelectLayer* create() { return engine::create<RoomSelectLayer>(); }
    std::string getLayerName() const override { return "RoomSelectLayer"; }
};
