#pragma once
// The back stage's lucky-picture calendar: one month of 2016 at a time, its days seven to a row,
// with arrows that step between January and December. Choosing a day does nothing yet.
#include <string>

#include "engine/scene/RefPtr.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class GMSelectLuckPicLayer : public BaseLayer {
  public:
    static GMSelectLuckPicLayer* create() { return engine::create<GMSelectLuckPicLayer>(); }

    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "GMSelectLuckPicLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    void updateListDate(int month);

    int shownYear() const { return year; }
    int shownMonth() const { return month; }

  private:
    engine::RefPtr<Widget> dayTemplate;
    engine::RefPtr<Widget> weekTemplate;
    UiRef<engine::ui::ListView> dateList;
    int year = kCalendarYear;
    int month = 1;

    static constexpr int kCalendarYear = 2016;
};

extern GMSelectLuckPicLayer* g_GMSelectLuckPicLayer;
