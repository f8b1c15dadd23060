/*
 * Resizes the rows of a list as it scrolls, so that what one row loses in size the next one gains.
 * With scaling on, a scroll recomputes from the inner container's position which shown row is
 * leading, its fraction of the full size and the offset its step is measured from, then sizes the
 * rows and lays the list out again. The fraction and the offset stay in members because the end of
 * a drag reads them to choose where to snap, so the sizing must have run for the current position
 * by then.
 */
#include "ui/AdvanceListView.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"

namespace {

// Rows are matched to these child widgets by name. A row without one of them is still resized;
// only that part of the effect is left out.
constexpr const char* kPictureName = "Image_recommendpicitem";
constexpr const char* kTitleName = "Text_recommendtitle";
constexpr const char* kButtonName = "Button_picidetail";
// A picture of a full item is drawn a fifth larger than the base height gives.
constexpr float kPictureEnlargement = 1.2f;
// How far the full-size item must have shrunk before a slide hands on to the next one: more of the
// way when the slide went on, less when it went back.
constexpr float kHandOnAhead = 0.8f;
constexpr float kHandOnBack = 0.2f;
constexpr engine::Color3B kWhite{255, 255, 255};

engine::ui::Widget* findIn(engine::ui::Widget* item, const char* name) {
    return item ? item->findWidget(name) : nullptr;
}

}  // namespace

AdvanceListView* AdvanceListView::createFromListView(engine::ui::ListView* list) {
    AdvanceListView* view = create();
    if (!view || !list) return view;
    view->copyFrom(*list);
    return view;
}

// A plain list fails the cast, so the copy keeps the default sizes and scaling stays off until the
// caller turns it on. The focus values are not copied, since the next sizing works them out again.
void AdvanceListView::copySpecialProperties(const Widget& widget) {
    ListView::copySpecialProperties(widget);
    const auto* source = dynamic_cast<const AdvanceListView*>(&widget);
    if (!source) return;
    scalingEnabled = source->scalingEnabled;
    itemHeight = source->itemHeight;
    minItemScale = source->minItemScale;
    imageBaseHeight = source->imageBaseHeight;
    itemWidth = source->itemWidth;
}

// The list still owns the items; the returned pointers must not be kept past a change to its rows.
std::vector<engine::ui::Widget*> AdvanceListView::shownChildren(bool itemsOnly) const {
    std::vector<Widget*> shown;
    for (const auto& item : getItems()) {
        if (!item->isVisible()) continue;
        if (itemsOnly && item->getName() != kItemName) continue;
        shown.push_back(item.get());
    }
    return shown;
}

// The fraction is the row's share of itemHeight and also darkens its picture: with the defaults,
// 0.3 gives a height of 144 and grey 76, and 1 gives 480 and untinted white.
void AdvanceListView::setCustomScaleY(Widget* item, float fraction, bool titleShown) {
    if (!item) return;
    const float height = fraction * itemHeight;
    item->setContentSize({item->getContentSize().width, height});
    if (Widget* picture = findIn(item, kPictureName)) {
        const auto grey = static_cast<uint8_t>(fraction * 255);
        picture->setColor({grey, grey, grey});
        float scale = itemHeight / imageBaseHeight * kPictureEnlargement;
        // With the title shown, the picture shrinks with the row until its scale reaches 1 and
        // then stays there. With the defaults the limit is a height of 400: fraction 0.9 (432)
        // gives 1.08, while 0.3 (144) gives 1. Both branches meet at 400, so the picture does not
        // jump.
        if (titleShown) scale = height > imageBaseHeight / kPictureEnlargement ? scale * fraction : 1.0f;
        picture->setScale(scale);
    }
    if (Widget* title = findIn(item, kTitleName)) {
        // The title fades in as the row shrinks: opacity 0 at full size, 255 at minItemScale, and
        // about 127 at 0.65 with the default minimum of 0.3.
        const float opacity = titleShown ? (1 - fraction) * 255 / (1 - minItemScale) : 0;
        title->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
    }
    if (dynamic_cast<engine::ui::Layout*>(item)) item->doLayout();
}

void AdvanceListView::setCustomScaleX(Widget* item, float fraction, bool /*flag*/) {
    if (!item) return;
    item->setContentSize({fraction * itemWidth, item->getContentSize().height});
    if (Widget* button = findIn(item, kButtonName)) button->setScale(fraction);
    if (dynamic_cast<engine::ui::Layout*>(item)) item->doLayout();
}

void AdvanceListView::calculateChildrenSize() {
    if (!scalingEnabled) {
        for (Widget* item : shownChildren(true)) setCustomScaleY(item, 1.0f, true);
        return;
    }
    if (getDirection() == engine::ui::ScrollDirection::Vertical) {
        sizeVertically();
    } else if (getDirection() == engine::ui::ScrollDirection::Horizontal) {
        sizeHorizontally();
    }
}

// The walk starts at the container position that shows the list's top and adds one small row
// height per item until the current position falls within a step. With the defaults a step is 144:
// at the top the first row has scale 1, after 72 it has 0.65, and after 144 it has 0.3 and the
// second row is full.
void AdvanceListView::sizeVertically() {
    const float small = minItemScale;
    const float step = small * itemHeight;
    const auto& all = getItems();
    if (all.empty()) return;
    const std::vector<Widget*> items = shownChildren(true);
    const float y = getInnerContainerPosition().y;
    focusScale = 1;
    Widget* leading = all.back().get();
    focusOffsetY = getContentSize().height - getInnerContainerSize().height;
    for (Widget* item : items) {
        if (y <= focusOffsetY + step) {
            leading = item;
            focusScale = std::clamp(small + (step - (y - focusOffsetY)) / step * (1 - small), small, 1.0f);
            break;
        }
        leading = item;
        focusOffsetY += step;
    }
    bool metLeading = false;
    bool afterLeading = false;
    for (Widget* item : items) {
        if (item == leading) {
            setCustomScaleY(item, focusScale, false);
            metLeading = true;
            afterLeading = true;
            continue;
        }
        if (afterLeading) {
            // The two fractions always add up to 1 + small, so the rows' total height stays the
            // same while the full size is handed on, and the content does not shift under the
            // scroll position.
            setCustomScaleY(item, small + 1 - focusScale, true);
            afterLeading = false;
            continue;
        }
        item->setColor(kWhite);
        setCustomScaleY(item, small, metLeading);
    }
    // The last row has no successor to hand its size to, so it stays full. When no shown row
    // carries the item name, the list's last row is sized instead.
    if (leading == (items.empty() ? nullptr : items.back()) || !metLeading)
        setCustomScaleY(leading, 1.0f, true);
}

// Offsets count down here, because the container's x falls as the list moves on, and visible rows
// count whatever their name. With the defaults a step is 96: at x = -48 the second item leads with
// 0.65 and the third gets 0.65; at x = -96 they have 0.3 and 1.
void AdvanceListView::sizeHorizontally() {
    const float small = minItemScale;
    const float step = small * itemWidth;
    const std::vector<Widget*> items = shownChildren(false);
    if (items.empty()) return;
    const float x = getInnerContainerPosition().x;
    focusScale = 1;
    Widget* leading = items.front();
    focusOffsetX = 0;
    for (Widget* item : items) {
        if (focusOffsetX <= x) {
            leading = item;
            focusScale = std::clamp(small + (x - focusOffsetX) / step * (1 - small), small, 1.0f);
            break;
        }
        focusOffsetX -= step;
    }
    bool afterLeading = false;
    for (Widget* item : items) {
        if (item == leading) {
            setCustomScaleX(item, focusScale, false);
            afterLeading = true;
            continue;
        }
        if (afterLeading) {
            setCustomScaleX(item, small + 1 - focusScale, false);
            afterLeading = false;
            continue;
        }
        item->setColor(kWhite);
        setCustomScaleX(item, small, false);
    }
    if (leading == items.back()) setCustomScaleX(leading, 1.0f, false);
}

engine::Vec2 AdvanceListView::filterDragDelta(engine::Vec2 delta) {
    lastDragDelta = delta;
    // The items resist the finger while they change size under it.
    return scalingEnabled ? delta * 0.5f : delta;
}

void AdvanceListView::onScrolled() {
    ListView::onScrolled();
    // Resizing and laying out below may themselves report a scroll; the flag keeps that from
    // starting another sizing inside this one.
    if (!scalingEnabled || inScrollStep) return;
    inScrollStep = true;
    calculateChildrenSize();
    int order = 0;
    // Later items are drawn over earlier ones.
    for (Widget* item : shownChildren(false)) item->setLocalZOrder(order++);
    forceDoLayout();
    inScrollStep = false;
}

void AdvanceListView::onDragReleased() {
    if (!scalingEnabled) {
        ListView::onDragReleased();
        return;
    }
    // The list settles by snapping, never by inertia: the drag ends without a fling, and content
    // pulled past an end goes back even when no snap follows.
    const double withoutFling = engine::Director::getInstance()->getTotalTime() + 1;
    vertical.endDrag(withoutFling);
    horizontal.endDrag(withoutFling);
    const float small = minItemScale;
    // At the smallest scale the next row already has the full size, so there is nothing left to
    // snap.
    if (focusScale <= small) return;
    if (getDirection() == engine::ui::ScrollDirection::Vertical) {
        // With a minimum of 0.3 the limits are 0.86 going on and 0.44 going back. A row at 0.8
        // therefore hands on after an upward drag, but grows back to full size after a downward
        // one.
        const float handOn = lastDragDelta.y > 0 ? kHandOnAhead : kHandOnBack;
        if (focusScale < small + handOn * (1 - small)) {
            scrollToPosition({0, focusOffsetY + small * itemHeight}, kSnapSeconds);
        } else if (focusScale < 1) {
            scrollToPosition({0, focusOffsetY}, kSnapSeconds);
        }
    } else if (getDirection() == engine::ui::ScrollDirection::Horizontal) {
        const float handOn = lastDragDelta.x < 0 ? kHandOnAhead : kHandOnBack;
        if (focusScale < small + handOn * (1 - small)) {
            // The offset is the end of the step here, where the next item is full; one step to the
            // right of it the leading item is full again.
            scrollToPosition({focusOffsetX, 0}, kSnapSeconds);
        } else if (focusScale < 1) {
            scrollToPosition({focusOffsetX + small * itemWidth, 0}, kSnapSeconds);
        }
    }
}
