/*
 * Finds the holder's existing dots by name, adds those that are short of the count, then places
 * and colours the needed ones and hides the rest.
 */
#include "ui/PageDots.h"

#include <vector>

#include "engine/widgets/ImageView.h"

namespace {
constexpr const char* kDotName = "Image_pagedot";
constexpr const char* kDot = "res/UI/page_dot.png";
constexpr const char* kShownDot = "res/UI/page_dot_on.png";
}  // namespace

void PageDots::show(Widget* holder, int count, int current) {
    if (!holder) return;
    std::vector<engine::ui::ImageView*> dots;
    for (const auto& child : holder->getChildren()) {
        auto* dot = dynamic_cast<engine::ui::ImageView*>(child.get());
        if (dot && dot->getName() == kDotName) dots.push_back(dot);
    }
    while (static_cast<int>(dots.size()) < count) {
        auto* dot = engine::ui::ImageView::create(kDot);
        dot->setName(kDotName);
        // Lets the size set next hold instead of the picture's own size.
        dot->ignoreContentAdaptWithSize(false);
        dot->setContentSize({kDotSize, kDotSize});
        dot->setAnchorPoint({0.5f, 0.5f});
        dot->setTouchEnabled(false);
        holder->addChild(dot);
        dots.push_back(dot);
    }
    const engine::Size area = holder->getContentSize();
    // Centres the row by its dots' midpoints: a width of 200 with 3 dots starts at 100 - 24 = 76,
    // giving 76, 100 and 124.
    const float first = area.width / 2 - kDotSpacing * static_cast<float>(count - 1) / 2;
    for (int index = 0; index < static_cast<int>(dots.size()); ++index) {
        engine::ui::ImageView* dot = dots[static_cast<std::size_t>(index)];
        // Surplus dots stay as hidden children, ready for a larger count.
        dot->setVisible(index < count);
        if (index >= count) continue;
        dot->loadTexture(index == current ? kShownDot : kDot);
        dot->setPosition(first + kDotSpacing * static_cast<float>(index), area.height / 2);
    }
}
