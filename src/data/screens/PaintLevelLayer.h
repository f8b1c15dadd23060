#pragma once
// The painting levels: the ways of earning experience with what each gave today, and the level
// table in groups of five.
#include "data/LevelAndStatRows.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class PaintLevelLayer : public BaseLayer {
  public:
    static PaintLevelLayer* create() { return engine::create<PaintLevelLayer>(); }

    std::string getLayerName() const override { return "PaintLevelLayer"; }
    bool isBackClickable() const override { return false; }
    void initUIData() override;
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;

    const std::vector<ExperienceRow>& experience() const { return rows; }
    // Back to the first level, with the shown earnings under the daily experience limits.
    void updateinfo();

  private:
    UiRef<engine::ui::ListView> earnList;
    UiRef<engine::ui::ListView> levelList;
    engine::RefPtr<Widget> earnRow;
    engine::RefPtr<Widget> levelRow;
    engine::RefPtr<Widget> groupDivider;
    std::vector<ExperienceRow> rows;
};

extern PaintLevelLayer* g_PaintLevelLayer;
