/*
 * Declares a screen that keeps its row templates apart from the list, so that emptying the list
 * does not destroy them.
 */
#pragma once
// The usage statistics: eight counters, today's beside those of all time.
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class StatInfoLayer : public BaseLayer {
  public:
    static StatInfoLayer* create() { return engine::create<StatInfoLayer>(); }

    std::string getLayerName() const override { return "StatInfoLayer"; }
    bool isBackClickable() const override { return false; }
    void initUIData() override;
    void initFromLocalData() override;

  private:
    UiRef<engine::ui::ListView> list;
    // Detached from the layout and held here; only clones of it enter the list.
    engine::RefPtr<Widget> titleRow;
    engine::RefPtr<Widget> row;
};

extern StatInfoLayer* g_StatInfoLayer;
