#pragma once
// A list whose item panels grow and shrink with the scroll position: the item at the list's leading
// edge is shown at full size and the others small, so that scrolling hands the full size on from one
// item to the next; a finger slide that ends snaps to the nearer of the two items. Without scaling it
// is a plain list. The catalogue and the picture list put one in place of their designer lists.
#include "engine/widgets/ListView.h"

class AdvanceListView : public engine::ui::ListView {
  public:
    static AdvanceListView* create() { return engine::create<AdvanceListView>(); }
    // A new list with the designer list's properties and copies of its rows; the caller puts it in
    // the designer list's place.
    static AdvanceListView* createFromListView(engine::ui::ListView* list);
    std::string_view getDescription() const override { return "AdvanceListView"; }

    // Sizes every item for the current scroll position.
    virtual void calculateChildrenSize();
    virtual void setCustomScaleY(Widget* item, float fraction, bool titleShown);
    virtual void setCustomScaleX(Widget* item, float fraction, bool flag);

    bool scalingEnabled = false;
    float itemHeight = 480;
    float minItemScale = 0.3f;
    float imageBaseHeight = 480;
    float itemWidth = 320;
    float focusScale = 1;
    float focusOffsetY = 0;
    float focusOffsetX = 0;

    static constexpr const char* kItemName = "Panel_recommendpicitem";
    static constexpr float kSnapSeconds = 0.2f;

  protected:
    Widget* createCloneInstance() const override { return AdvanceListView::create(); }
    void copySpecialProperties(const Widget& source) override;
    void onScrolled() override;
    engine::Vec2 filterDragDelta(engine::Vec2 delta) override;
    void onDragReleased() override;

  private:
    void sizeVertically();
    void sizeHorizontally();
    std::vector<Widget*> shownChildren(bool itemsOnly) const;
    bool inScrollStep = false;
    engine::Vec2 lastDragDelta{0, 0};
};
