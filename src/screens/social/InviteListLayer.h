#pragma once
// An online room screen without content yet (see EmptyRoomLayer).
#include "screens/social/EmptyRoomLayer.h"

class InviteListLayer : public EmptyRoomLayer {
  public:
    static InviteListLayer* create() { return engine::create<InviteListLayer>(); }
    std::string getLayerName() const override { return "InviteListLayer"; }
};
