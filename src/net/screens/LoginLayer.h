#pragma once
// The sign-in screen: the mark and its title, with nothing to press yet. Nothing creates it; the
// launch cover signs the device account in.
#include "ui/BaseLayer.h"

class LoginLayer : public BaseLayer {
  public:
    static LoginLayer* create() { return engine::create<LoginLayer>(); }

    std::string getLayerName() const override { return "LoginLayer"; }
    bool isBackClickable() const override { return false; }
    void onButtonClick(Widget* /*button*/) override {}
    // It slides in as it enters.
    void onEnter() override;
};

// Declared with the other screens; no start-up step makes it, so it stays null.
extern LoginLayer* g_LoginLayer;
