#pragma once
// A list of rows: widgets one after another along the list's direction, hidden rows taking no
// room, with a margin between rows. Rows may be lists themselves (a horizontal strip inside a
// vertical list). The list notices rows that were hidden, shown or resized and lays itself out
// again before the next frame is drawn.
#include <vector>

#include "engine/widgets/ListArrangement.h"
#include "engine/widgets/ScrollView.h"

namespace engine::ui {

class ListView : public ScrollView {
  public:
    static ListView* create() { return engine::create<ListView>(); }
    std::string_view getDescription() const override { return "ListView"; }

    // Children added to a list are its rows, in order.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, int index);
    void removeItem(int index);
    void removeLastItem();
    void removeAllItems();
    Widget* getItem(int index) const;
    const std::vector<RefPtr<Widget>>& getItems() const { return items; }
    int getIndex(const Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return itemMargin; }
    void setGravity(ListGravity gravity);
    void setDirection(ScrollDirection direction) override;

    // Lays the rows out now (the list also does so on its own before drawing).
    void forceDoLayout();
    void requestDoLayout() { layoutDirty = true; }
    void doLayout() override;

    void update(float delta) override;
    void visit(Renderer& renderer, const glm::mat4& parentTransform) override;

  protected:
    Widget* createCloneInstance() const override { return ListView::create(); }
    void copySpecialProperties(const Widget& source) override;
    void copyClonedWidgetChildren(const Widget& source) override;
    void onContentSizeChanged() override;
    bool placesItsOwnChildren() const override { return true; }
    void onContainerChildRemoved(Node* child) override;

  private:
    bool rowsChanged() const;
    void addItem(Widget* item, int index);

    std::vector<RefPtr<Widget>> items;
    float itemMargin = 0;
    ListGravity gravity = ListGravity::Fill;
    bool layoutDirty = true;
    // What the rows looked like at the last layout, to notice changes.
    std::vector<ListItemBox> laidOut;
};

}  // namespace engine::ui
