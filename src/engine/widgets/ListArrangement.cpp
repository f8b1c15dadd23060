/*
 * Computes list positions from sizes, margins and gravity, touching no widgets. arrangeList walks
 * the items once with a running length, using across for the other axis, and itemsInSpan then
 * picks from its result the items that overlap a span. Both rely on placements having the same
 * indices as the items.
 */
#include "engine/widgets/ListArrangement.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Gives the distance from the near edge, left or top, to the item. Centring works in the room
// between the margins: available 100, size 20, margins 10 and 30 give 10 + 40 / 2 = 30. Fill needs
// only the near margin because the caller has already stretched the size.
float across(ListGravity gravity, float available, float size, float before, float after) {
    switch (gravity) {
        case ListGravity::Center:
            return before + (available - before - after - size) / 2;
        case ListGravity::End:
            return available - after - size;
        case ListGravity::Start:
        case ListGravity::Fill:
            break;
    }
    return before;
}

}  // namespace

ListArrangement arrangeList(const std::vector<ListItemBox>& items, ListDirection direction,
                            ListGravity gravity, float itemMargin, float listWidth, float listHeight) {
    ListArrangement result;
    result.placements.resize(items.size());
    float along = 0;  // running length from the list's start edge
    bool first = true;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const ListItemBox& item = items[index];
        ListPlacement& place = result.placements[index];
        place.width = item.width;
        place.height = item.height;
        if (!item.visible) continue;
        // The item margin goes before every visible item but the first, so hidden items add no
        // gap, even at the start of the list.
        if (!first) along += itemMargin;
        first = false;
        const auto [left, top, right, bottom] = item.margin;
        if (direction == ListDirection::Vertical) {
            // Margins wider than the list give width 0 instead of a negative one.
            if (gravity == ListGravity::Fill) place.width = std::max(0.0f, listWidth - left - right);
            place.x = across(gravity, listWidth, place.width, left, right);
            along += top;
            place.y = -(along + place.height);  // made positive once the content height is known
            along += place.height + bottom;
        } else {
            // Across measures down from the top while y counts up from the bottom, so the result
            // is flipped: in a list 100 high, an item 30 high with top margin 5 gets y 100 - 5 -
            // 30 = 65.
            if (gravity == ListGravity::Fill) place.height = std::max(0.0f, listHeight - top - bottom);
            // Across a horizontal list, start means the top edge.
            place.y = listHeight - across(gravity, listHeight, place.height, top, bottom) - place.height;
            along += left;
            place.x = along;
            along += place.width + right;
        }
    }
    if (direction == ListDirection::Vertical) {
        result.contentWidth = listWidth;
        // Rows 50 and 70 high with item margin 10 leave y at -50 and -130 and a length of 130. In
        // a list 300 high the content is 300, and adding it gives 250 and 170, so the first row
        // ends at the top edge.
        result.contentHeight = std::max(along, listHeight);
        for (std::size_t index = 0; index < items.size(); ++index) {
            if (items[index].visible) result.placements[index].y += result.contentHeight;
        }
    } else {
        result.contentWidth = std::max(along, listWidth);
        result.contentHeight = listHeight;
    }
    return result;
}

// The span uses the placements' own coordinates, so for a vertical list it counts up from the
// bottom of the content.
std::vector<int> itemsInSpan(const ListArrangement& arrangement, const std::vector<ListItemBox>& items,
                             ListDirection direction, float from, float to) {
    std::vector<int> shown;
    for (std::size_t index = 0; index < items.size() && index < arrangement.placements.size(); ++index) {
        if (!items[index].visible) continue;
        const ListPlacement& place = arrangement.placements[index];
        const float start = direction == ListDirection::Vertical ? place.y : place.x;
        const float length = direction == ListDirection::Vertical ? place.height : place.width;
        // Items that merely touch the span are left out: for 100 to 200, one ending at 100 or
        // starting at 200 is not shown.
        if (start < to && start + length > from) shown.push_back(static_cast<int>(index));
    }
    return shown;
}

}  // namespace engine::ui
