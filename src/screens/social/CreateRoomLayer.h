#pragma once
// Creating an online room: the user picks the room's picture from the catalogues, one page each with
// its pictures in rows of three, chooses a public or a private room and creates it. The screen lives
// for the whole run; each opening builds its pages anew.
#include <map>

#include "engine/scene/RefPtr.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class Button;
class PageView;
class Text;
}  // namespace engine::ui

class CreateRoomLayer : public BaseLayer {
  public:
    static CreateRoomLayer* create();

    void onEnter() override;
    void update(float delta) override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "CreateRoomLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    // Moves the selection mark onto `button`.
    void setPicSelected(engine::ui::Button* button);
    // Selects the picture whose cell button carries `picid` as its tag; an unknown id changes nothing.
    void selectPicByIndex(int picid);

    int selectedPicture() const { return selectedPictureId; }
    bool isPublic() const { return publicRoom; }
    // Set by whoever opens the new room once it was created.
    bool created = false;

  private:
    void onLeft();
    void onRight();
    void onChangePrivate();
    void onCreateRoom();
    void showArrows();
    engine::ui::Button* findPictureButton(int picid) const;

    engine::RefPtr<Widget> listTemplate, rowTemplate, pageTemplate, cellTemplate, titleTemplate;
    UiRef<engine::ui::PageView> pages;
    UiRef<Widget> leftArrow, rightArrow, privateImage, publicImage;
    engine::RefPtr<Widget> selectionMark;
    std::map<int, engine::RefPtr<Widget>> marks;
    int selectedPictureId = 0;
    bool publicRoom = true;
    bool built = false;
};

extern CreateRoomLayer* g_CreateRoomLayer;

// Reads the developer picture table into the asset hub's per-catalogue map unless it holds pictures.
void loadPicturesByCatalogue();
