/*
 * Paints a panel's background, clips its subtree and arranges its children. With an arrangement
 * set, doLayout measures the widget children into boxes, lets arrangeList place them and writes
 * the positions back; with none it leaves the work to Widget. Visit wraps the panel and its
 * children in one clip, and draw paints the panel itself.
 */
#include "engine/widgets/Layout.h"

#include "engine/widgets/ListArrangement.h"

namespace engine::ui {

namespace {

// Black at alpha 15 of 255, so the shade darkens what lies under it by about 6 percent.
constexpr Color4B kPressedShade{0, 0, 0, 15};

}  // namespace

// The flag, not the colour's value, decides whether draw paints a box, so clearing the background
// leaves the stored colour as it was.
void Layout::setBackgroundColor(Color4B colour) {
    backgroundColour = colour;
    backgroundColourSet = true;
}

void Layout::setBackgroundImage(const std::string& path) {
    background = loadUiImage(path);
    // Insets already set win over the picture's own, so setBackgroundImageCapInsets may be called
    // before or after this.
    if (!backgroundSlice) backgroundSlice = background.slice;
}

// Lays out at once with the spacing held now; setSpacing only stores its value, so set it first or
// call doLayout afterwards.
void Layout::setArrange(Arrange value) {
    arrange = value;
    doLayout();
}

void Layout::doLayout() {
    if (arrange == Arrange::None) {
        Widget::doLayout();
        return;
    }
    // The two vectors grow together, so one index finds a widget, its box and its placement.
    // Children that are not widgets are left out and keep their positions.
    std::vector<Widget*> widgets;
    std::vector<ListItemBox> boxes;
    for (const RefPtr<Node>& node : getChildren()) {
        auto* child = dynamic_cast<Widget*>(node.get());
        if (!child) continue;
        widgets.push_back(child);
        const Size size = child->getContentSize();
        boxes.push_back({size.width, size.height, child->isVisible(), child->getLayoutMargin()});
    }
    const Size size = getContentSize();
    const ListDirection direction =
        arrange == Arrange::Vertical ? ListDirection::Vertical : ListDirection::Horizontal;
    const ListArrangement placed =
        arrangeList(boxes, direction, ListGravity::Start, spacing, size.width, size.height);
    for (std::size_t index = 0; index < widgets.size(); ++index) {
        // A hidden child's placement has no position worked out; skipping it leaves the child
        // where it was.
        if (!boxes[index].visible) continue;
        // Placements count from the bottom of the content, which may be taller than the panel.
        // With 160 of content in a panel 100 high the shift is -60: a first row 40 high moves from
        // y 120 to 60, and its top meets the panel's top at 100.
        const ListPlacement& place = placed.placements[index];
        // In a column the content may be taller than the panel; rows keep to the top edge.
        const float shift = direction == ListDirection::Vertical ? size.height - placed.contentHeight : 0;
        // A position is where the anchor point goes, not the corner: a child 80 wide placed at x
        // 10 with anchor 0.5 gets position 50.
        const Vec2 anchor = widgets[index]->getAnchorPoint();
        widgets[index]->setPosition(place.x + anchor.x * place.width,
                                    place.y + shift + anchor.y * place.height);
        widgets[index]->doLayout();
    }
}

void Layout::visit(Renderer& renderer, const glm::mat4& parentTransform) {
    if (!clipping || !isVisible()) {
        Widget::visit(renderer, parentTransform);
        return;
    }
    const glm::mat4 world = parentTransform * getNodeToParentTransform();
    const Size size = getContentSize();
    // The clip needs the panel's own world transform, but the base visit below still takes the
    // parent's, as it would without clipping. Each push must be matched by the pop after the
    // subtree, or later siblings would be clipped too.
    renderer.pushClipRect(Rect(0, 0, size.width, size.height), world);
    Widget::visit(renderer, parentTransform);
    renderer.popClip();
}

void Layout::draw(Renderer& renderer, const glm::mat4& transform) {
    const Size size = getContentSize();
    // Later calls paint over earlier ones: colour, then picture, then the pressed shade over both.
    if (backgroundColourSet) drawSolidBox(renderer, transform, *this, size, backgroundColour);
    if (background) drawUiImage(renderer, transform, *this, background, size, backgroundSlice);
    // A panel that takes clicks (a row, a card) shows it is pressed by a light shade.
    if (isTouchEnabled() && isHighlighted()) drawSolidBox(renderer, transform, *this, size, kPressedShade);
}

// The fields are assigned directly, not through setArrange, so copying runs no layout. A source
// that is not a Layout changes nothing.
void Layout::copySpecialProperties(const Widget& widget) {
    const auto* source = dynamic_cast<const Layout*>(&widget);
    if (!source) return;
    backgroundColour = source->backgroundColour;
    backgroundColourSet = source->backgroundColourSet;
    background = source->background;
    backgroundSlice = source->backgroundSlice;
    clipping = source->clipping;
    arrange = source->arrange;
    spacing = source->spacing;
}

}  // namespace engine::ui
