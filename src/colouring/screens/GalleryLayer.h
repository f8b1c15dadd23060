#pragma once
// The gallery of saved works: one card per slot, with the work the slot keeps drawn from its own
// files, or the empty look. A tap on a kept work opens its page; on an empty slot, a notice.
#include <functional>
#include <string>

#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class GalleryLayer : public BaseLayer {
  public:
    static GalleryLayer* create() { return engine::create<GalleryLayer>(); }

    void onEnter() override;
    std::string getLayerName() const override { return "GalleryLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }
    void initUIData() override;
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;

    // The text mark of an empty slot's button.
    static constexpr const char* kEmptyMark = "Empty";
    // "Slot 4" for the slot of index 3.
    static std::string slotLabel(int slot);
    // Fills a list with one card per slot from a kept template: the gallery marks a kept slot's
    // button with its picture, the slot chooser (`forSaving`) with an empty mark. A slot whose
    // picture's region data is missing asks for it, and `rebuild` runs once it came.
    static void fillSlotList(BaseLayer& screen, engine::ui::ListView* list, Widget* row, bool forSaving,
                             std::function<void()> rebuild);

  private:
    UiRef<engine::ui::ListView> list;
    engine::RefPtr<Widget> row;
};

extern GalleryLayer* g_GalleryLayer;
