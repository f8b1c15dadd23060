#pragma once
// Choosing which of an activity's pictures to colour for it. The pictures are shown two to a row
// with a mark on the chosen one; starting either opens the colouring screen for the activity or,
// for a picture the player has coloured before, hands over to the saved-work choice.
#include "engine/scene/RefPtr.h"
#include "records/ActivityRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
class ImageView;
}  // namespace engine::ui

class SelectJoinActivityPicLayer : public BaseLayer {
  public:
    static SelectJoinActivityPicLayer* create() { return engine::create<SelectJoinActivityPicLayer>(); }

    std::string getLayerName() const override { return "SelectJoinActivityPicLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return false; }
    void onEnter() override;
    void initLogicData() override { initlogicdata(); }
    void initlogicdata() { selectedPicture = 0; }
    void initUIData() override;
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;

    // Set by the activity page before the screen is added.
    void setActivity(const ActivityData& record) { activity = record; }
    const ActivityData& getActivity() const { return activity; }
    int selectedPictureId() const { return selectedPicture; }
    // Puts the selection mark on a picture's button.
    void setPicSelected(Widget* button);

  private:
    void startWithSelectedPicture();

    ActivityData activity;
    int selectedPicture = 0;
    UiRef<engine::ui::ListView> pictureList;
    UiRef<Widget> rowTemplate;
    UiRef<Widget> itemTemplate;
    // Taken out of the layout so that it can move from picture to picture; it lives as long as the
    // layout it came from, and the next layout brings a new one.
    engine::RefPtr<engine::ui::ImageView> selectionMark;
};

extern SelectJoinActivityPicLayer* g_SelectJoinActivityPicLayer;

// The picture ids of an activity that can be coloured; a missing or zero id is left out.
std::vector<int> joinablePictures(const ActivityData& activity);
