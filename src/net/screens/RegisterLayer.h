#pragma once
// The registration screen: the mark and its title, with nothing to press yet. Nothing creates it;
// the launch cover registers the device account.
#include "ui/BaseLayer.h"

class RegisterLayer : public BaseLayer {
  public:
    static RegisterLayer* create() { return engine::create<RegisterLayer>(); }

    std::string getLayerName() const override { return "RegisterLayer"; }
    bool isBackClickable() const override { return false; }
    void onButtonClick(Widget* /*button*/) override {}
};
