#pragma once
// A gift centre with two tabs that holds the registry's gifts-received screen or its gift shop in one
// panel. It is made at start-up and kept for the whole run; no screen opens it.
#include <string>

#include "ui/RuntimeLayer.h"

enum class GiftMainTab { Received = 0, Shop = 1 };

class GiftMainLayer : public RuntimeLayer {
  public:
    static GiftMainLayer* create();

    std::string getLayerName() const override { return "GiftMainLayer"; }
    bool isBackClickable() const override { return false; }
    void initLogicData() override;
    void initFromLocalData() override;
    void onEnter() override;
    void onButtonClick(Widget* button) override;

    void chaneUiMode();
    void changeTitlebar();
    GiftMainTab getTab() const { return tab; }
    int getUserId() const { return userId; }

  private:
    void backToReceived();

    int userId = 0;
    GiftMainTab tab = GiftMainTab::Received;
};

extern GiftMainLayer* g_GiftMainLayer;
