#pragma once
// A picture chosen for an activity that the player has coloured before: shows that colouring and
// offers to enter it for the activity's price in gold, or to colour the picture anew for it.
#include "records/ActivityRecords.h"
#include "ui/BaseLayer.h"

class ActivityMessageLayer : public BaseLayer {
  public:
    static ActivityMessageLayer* create() { return engine::create<ActivityMessageLayer>(); }

    std::string getLayerName() const override { return "ActivityMessageLayer"; }
    bool isBackClickable() const override { return false; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;

    // Set by the picture choice before the screen is added.
    void setActivity(const ActivityData& record) { activity = record; }
    void setPictureId(int id) { pictureId = id; }
    int getPictureId() const { return pictureId; }
    bool isPaying() const { return paying; }

  private:
    void enterSavedWork();
    void colourAnew();
    void closeJoinScreens();

    ActivityData activity;
    int pictureId = 0;
    // A paid entry is on its way; further taps wait for its answer.
    bool paying = false;
    UiRef<Widget> descriptionPanel;
    UiRef<Widget> buttonPanel;
    UiRef<Widget> redrawButton;
    UiRef<Widget> joinButton;
};

extern ActivityMessageLayer* g_ActivityMessageLayer;

// Whether the gold balance pays for entering a saved work: the balance must exceed the price.
bool goldPaysForSavedWork(int golds, int price);
