#pragma once
// Shown over the colouring screen while an online room's progress is awaited; the room code sets
// its text and takes it down when the progress arrives.
#include "ui/BaseLayer.h"

class ConnectingLayer : public BaseLayer {
  public:
    static ConnectingLayer* create() { return engine::create<ConnectingLayer>(); }
    std::string getLayerName() const override { return "ConnectingLayer"; }
    void initUIData() override {}
    void onButtonClick(Widget* /*button*/) override {}
};

extern ConnectingLayer* g_ConnectingLayer;
