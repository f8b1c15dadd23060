#pragma once
// Where the rows of a list go: one after another along the list's direction, hidden rows taking
// no room, each row's margins and the list's item margin between rows. Plain arithmetic, shared by
// the list view and arranged panels.
#include <array>
#include <vector>

namespace engine::ui {

enum class ListDirection { Vertical, Horizontal };
enum class ListGravity { Start, Center, End, Fill };

struct ListItemBox {
    float width = 0;
    float height = 0;
    bool visible = true;
    std::array<float, 4> margin{};  // left, top, right, bottom
};

struct ListPlacement {
    float x = 0;  // from the inner container's left edge
    float y = 0;  // from its bottom edge
    float width = 0;
    float height = 0;
};

struct ListArrangement {
    std::vector<ListPlacement> placements;  // one per item, hidden ones included with no size change
    float contentWidth = 0;
    float contentHeight = 0;
};

// Lays the items out inside a list of the given size. A vertical list runs top to bottom; its
// content is at least as tall as the list so that short lists keep to the top.
ListArrangement arrangeList(const std::vector<ListItemBox>& items, ListDirection direction,
                            ListGravity gravity, float itemMargin, float listWidth, float listHeight);

// The indices of placements that overlap the visible span [from, to) along the direction, so
// rows off screen are not drawn.
std::vector<int> itemsInSpan(const ListArrangement& arrangement, const std::vector<ListItemBox>& items,
                             ListDirection direction, float from, float to);

}  // namespace engine::ui
