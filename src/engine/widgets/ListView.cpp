/*
 * Keeps an ordered list of rows beside the scroll view's own children and positions them with
 * arrangeList. Adding, removing and the setters here only mark the layout dirty; update and visit
 * then lay out, so many changes cost one pass. Changes made on the rows themselves are found by
 * comparing them with the snapshot taken at the last layout. The row list and the scroll view's
 * children must change together.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>

namespace engine::ui {

void ListView::addChild(Node* child) {
    addChild(child, child ? child->getLocalZOrder() : 0);
}
void ListView::addChild(Node* child, int localZOrder) {
    // Only widgets become rows. Other nodes go straight to the scroll view, and the layout neither
    // measures nor moves them.
    if (auto* widget = dynamic_cast<Widget*>(child)) {
        widget->setLocalZOrder(localZOrder);
        addItem(widget, static_cast<int>(items.size()));
    } else {
        ScrollView::addChild(child, localZOrder);
    }
}
void ListView::addChild(Node* child, int localZOrder, int tag) {
    // The tag is set before the node is added, and the two-argument overload then decides whether
    // it is a row.
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}
void ListView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

void ListView::removeChild(Node* child, bool cleanup) {
    auto found = std::find_if(items.begin(), items.end(),
                              [&](const RefPtr<Widget>& item) { return item.get() == child; });
    if (found != items.end()) {
        // This reference keeps the row alive after it leaves the list, so the child pointer is
        // still good for the base call below.
        RefPtr<Widget> keep = *found;
        items.erase(found);
        layoutDirty = true;
    }
    ScrollView::removeChild(child, cleanup);
}

// Only brings the row list up to date. It returns early for a node that is not a row, or for one
// that removeChild has already erased.
void ListView::onContainerChildRemoved(Node* child) {
    auto found = std::find_if(items.begin(), items.end(),
                              [&](const RefPtr<Widget>& item) { return item.get() == child; });
    if (found == items.end()) return;
    items.erase(found);
    layoutDirty = true;
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    items.clear();
    layoutDirty = true;
    ScrollView::removeAllChildrenWithCleanup(cleanup);
}

void ListView::addItem(Widget* item, int index) {
    if (!item) return;
    // Out of range indices are pulled to the nearest end: -3 inserts at the front, and anything
    // past the end appends.
    index = std::clamp(index, 0, static_cast<int>(items.size()));
    items.insert(items.begin() + index, RefPtr<Widget>(item));
    // The call names ScrollView because this class's own addChild would come back to addItem
    // without end.
    ScrollView::addChild(item, item->getLocalZOrder());
    layoutDirty = true;
}

void ListView::pushBackCustomItem(Widget* item) {
    addItem(item, static_cast<int>(items.size()));
}
void ListView::insertCustomItem(Widget* item, int index) {
    addItem(item, index);
}

void ListView::removeItem(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    removeChild(items[index].get(), true);
}

void ListView::removeLastItem() {
    // On an empty list this passes -1, which removeItem ignores.
    removeItem(static_cast<int>(items.size()) - 1);
}
void ListView::removeAllItems() {
    removeAllChildrenWithCleanup(true);
}

Widget* ListView::getItem(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[index].get();
}

// Compares by identity and gives -1 for a widget that is not a row.
int ListView::getIndex(const Widget* item) const {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].get() == item) return static_cast<int>(index);
    }
    return -1;
}

void ListView::setItemsMargin(float margin) {
    itemMargin = margin;
    layoutDirty = true;
}

void ListView::setGravity(ListGravity value) {
    gravity = value;
    layoutDirty = true;
}

void ListView::setDirection(ScrollDirection value) {
    ScrollView::setDirection(value);
    layoutDirty = true;
}

// A new size is laid out at once instead of at the next update, since row sizes from frame rules
// and positions across the list depend on it.
void ListView::onContentSizeChanged() {
    ScrollView::onContentSizeChanged();
    layoutDirty = true;
    forceDoLayout();
}

void ListView::doLayout() {
    forceDoLayout();
}

// Compares size, visibility and margins with the last layout. The count is checked first so that
// both vectors can be read with one index. A changed position or frame rule is not noticed here by
// itself; requestDoLayout forces a new pass.
bool ListView::rowsChanged() const {
    if (laidOut.size() != items.size()) return true;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Size size = items[index]->getContentSize();
        if (laidOut[index].visible != items[index]->isVisible() || laidOut[index].width != size.width ||
            laidOut[index].height != size.height ||
            laidOut[index].margin != items[index]->getLayoutMargin()) {
            return true;
        }
    }
    return false;
}

void ListView::forceDoLayout() {
    const Size view = getContentSize();
    // Any direction other than Horizontal is laid out as a column.
    const bool isVertical = getDirection() != ScrollDirection::Horizontal;
    // Rows with a frame rule take their size and place across the list from it (a row with left
    // and right edges spans the list); along the list the rows follow one another.
    std::vector<std::optional<float>> across(items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        Widget* item = items[index].get();
        const FrameRule& rule = item->getFrameRule();
        if (rule.isEmpty()) continue;
        const Size natural = item->getNaturalSize();
        const FrameRule::Box box = rule.place(view.width, view.height, natural.width, natural.height);
        // Along the list a row keeps its natural length unless its rule sets one. In a column 300
        // wide, a row of natural height 40 with left and right edges of 10 becomes 280 by 40,
        // whatever height the rule's box has.
        item->setContentSize(isVertical ? Size{box.width, rule.height.isSet() ? box.height : natural.height}
                                        : Size{rule.width.isSet() ? box.width : natural.width, box.height});
        // Only a row whose rule pins it across the list keeps the rule's place; the others are
        // placed by gravity.
        if (isVertical && (rule.left || rule.right || rule.centerX)) across[index] = box.x;
        if (!isVertical && (rule.top || rule.bottom || rule.centerY)) across[index] = box.y;
    }
    // The snapshot is taken after the frame rules have resized the rows. Taken before, it would
    // differ from the rows at the next check and cause another layout. It serves both as
    // arrangeList's input and as the record for rowsChanged.
    laidOut.clear();
    for (const RefPtr<Widget>& item : items) {
        const Size size = item->getContentSize();
        laidOut.push_back({size.width, size.height, item->isVisible(), item->getLayoutMargin()});
    }
    const ListDirection axis = isVertical ? ListDirection::Vertical : ListDirection::Horizontal;
    // Fill keeps each row's own width unless its rule stretches it.
    const ListGravity rowGravity = gravity == ListGravity::Fill ? ListGravity::Start : gravity;
    const ListArrangement placed =
        arrangeList(laidOut, axis, rowGravity, itemMargin, view.width, view.height);
    // The inner container takes its final size before any row is placed in it, so each row is
    // placed once.
    setInnerContainerSize({placed.contentWidth, placed.contentHeight});
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Hidden rows keep their old position; showing one changes the snapshot comparison and
        // brings a new layout.
        if (!laidOut[index].visible) continue;
        Widget* item = items[index].get();
        // A copy, so that the place fixed by a frame rule can replace the one across the list
        // while the place along it stays.
        ListPlacement place = placed.placements[index];
        if (const std::optional<float>& fixedAcross = across[index]) {
            (isVertical ? place.x : place.y) = *fixedAcross;
        }
        const Vec2 anchor = item->getAnchorPoint();
        item->setPosition(place.x + anchor.x * place.width, place.y + anchor.y * place.height);
    }
    // Cleared last, so marks made during this pass do not start another.
    layoutDirty = false;
}

void ListView::update(float delta) {
    // Laid out before the base update, so that scrolling works with the current content size.
    if (layoutDirty || rowsChanged()) forceDoLayout();
    ScrollView::update(delta);
}

void ListView::visit(Renderer& renderer, const glm::mat4& parentTransform) {
    // Checked again because rows may change between update and drawing; when nothing has changed
    // this costs only the comparison.
    if (layoutDirty || rowsChanged()) forceDoLayout();
    ScrollView::visit(renderer, parentTransform);
}

void ListView::copySpecialProperties(const Widget& widget) {
    ScrollView::copySpecialProperties(widget);
    const auto* source = dynamic_cast<const ListView*>(&widget);
    if (!source) return;
    itemMargin = source->itemMargin;
    gravity = source->gravity;
}

// Clones the rows in order through pushBackCustomItem, so each copy is both a row and a child. A
// row that gives no clone is skipped, and the copies are laid out before this returns.
void ListView::copyClonedWidgetChildren(const Widget& source) {
    const auto* list = dynamic_cast<const ListView*>(&source);
    if (!list) return;
    for (const RefPtr<Widget>& item : list->items) {
        if (Widget* copy = item->clone()) pushBackCustomItem(copy);
    }
    forceDoLayout();
}

}  // namespace engine::ui
