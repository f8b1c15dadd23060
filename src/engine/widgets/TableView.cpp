/*
 * Keeps cells for the visible span of a long list and recycles the rest. reloadData() asks the
 * data source for each length, stores running offsets and sizes the inner container. layoutCells()
 * compares the scroll position with those offsets, moves cells that left the span from live to
 * spare and asks the source for the missing ones. When the source, its count or its lengths
 * change, reloadData() has to run, since scrolling works from the stored offsets.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace engine::ui {

void TableView::reloadData() {
    for (auto& [index, cell] : live) {
        cell->removeFromParentAndCleanup(false);
        cell->reset();
        spare.push_back(cell);
    }
    live.clear();
    offsets.clear();
    total = 0;
    // Without a source the table ends up with no live cells, and the inner container keeps its
    // former size.
    if (!dataSource) return;
    const int count = dataSource->numberOfCellsInTableView(this);
    for (int index = 0; index < count; ++index) {
        offsets.push_back(total);
        total += dataSource->tableCellSizeForIndex(this, index);
    }
    const Size view = getContentSize();
    // Resizing or jumping may call onScrolled(); the flag holds layoutCells() back until size and
    // position are both final.
    placing = true;
    if (getDirection() == ScrollDirection::Horizontal) {
        setInnerContainerSize({total, view.height});
    } else {
        setInnerContainerSize({view.width, total});
        jumpToTop();
    }
    placing = false;
    layoutCells();
}

TableViewCell* TableView::dequeueCell() {
    if (spare.empty()) return nullptr;
    RefPtr<TableViewCell> cell = spare.back();
    spare.pop_back();
    // The caller adds nothing else: the returned cell is kept alive by the table until it is placed.
    cell->autorelease();
    cell->retain();
    return cell.get();
}

TableViewCell* TableView::cellAtIndex(int index) const {
    auto found = live.find(index);
    return found == live.end() ? nullptr : found->second.get();
}

void TableView::onScrolled() {
    if (!placing) layoutCells();
}

void TableView::layoutCells() {
    if (!dataSource || offsets.empty()) return;
    const Size view = getContentSize();
    const Size content = getInnerContainerSize();
    const bool isVertical = getDirection() != ScrollDirection::Horizontal;
    // The visible span, measured from the content's start (its top, or its left edge).
    const Vec2 position = getInnerContainerPosition();
    // The container's y grows upward, so the top edge is turned into a distance from the start:
    // view 400, content 1000 and position -500 give 1000 - (400 + 500) = 100.
    const float from = isVertical ? content.height - (view.height - position.y) : -position.x;
    const float to = from + (isVertical ? view.height : view.width);
    // Finds the last cell that starts at or before the span's edge: offsets 0, 50, 100 and from =
    // 70 give index 1. A negative from, when pulled past the start, gives -1, which is raised to 0
    // below.
    const auto first = std::upper_bound(offsets.begin(), offsets.end(), from) - offsets.begin() - 1;
    const int begin = static_cast<int>(std::max<std::ptrdiff_t>(0, first));
    int end = begin;
    while (end < static_cast<int>(offsets.size()) && offsets[end] < to) ++end;

    for (auto it = live.begin(); it != live.end();) {
        if (it->first < begin || it->first >= end) {
            it->second->removeFromParentAndCleanup(false);
            it->second->reset();
            spare.push_back(it->second);
            it = live.erase(it);
        } else {
            ++it;
        }
    }
    for (int index = begin; index < end; ++index) {
        if (live.count(index)) continue;
        TableViewCell* cell = dataSource->tableCellAtIndex(this, index);
        // A null cell leaves the index empty; a later layout asks for it again while it is in
        // sight.
        if (!cell) continue;
        cell->setIdx(index);
        // Has to equal the length given at reload, because the offsets were summed from that one.
        const float length = dataSource->tableCellSizeForIndex(this, index);
        if (isVertical) {
            cell->setContentSize({view.width, length});
            cell->setPosition(0, content.height - offsets[index] - length);
        } else {
            cell->setContentSize({length, view.height});
            cell->setPosition(offsets[index], 0);
        }
        if (!cell->getParent()) ScrollView::addChild(cell);
        live[index] = cell;
        // A reused cell may still be held by the spare list.
        spare.erase(std::remove_if(spare.begin(), spare.end(),
                                   [&](const RefPtr<TableViewCell>& held) { return held.get() == cell; }),
                    spare.end());
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    // Read before the base handler runs, as that may change the touch state.
    const bool tapped = isTouching() && !isDragging();
    ScrollView::onTouchEnded(touch, event);
    if (!tapped || !cellTouched) return;
    for (auto& [index, cell] : live) {
        if (cell->hitTest(touch->getLocation())) {
            // The callback may reload the table and empty live, so the cell is held here and the
            // loop is left right after.
            RefPtr<TableViewCell> held = cell;
            cellTouched(this, held.get());
            return;
        }
    }
}

}  // namespace engine::ui
