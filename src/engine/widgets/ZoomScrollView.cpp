/*
 * Zooms by scaling the scroll view's inner container. Wheel, pinch and direct calls meet in
 * setZoom with a focus, which clamps the scale, moves the container to hold the focus still and
 * tells the listener. The `fingers` map decides who handles a touch: one finger goes to the base
 * class as a drag, two switch scrolling off and pinch, and scrolling returns when the last finger
 * leaves.
 */
#include "engine/widgets/ZoomScrollView.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/EventDispatcher.h"

namespace engine::ui {

namespace {

// One wheel step zooms by this factor.
constexpr float kWheelStep = 1.1f;

}  // namespace

bool ZoomScrollView::init() {
    if (!ScrollView::init()) return false;
    setDirection(ScrollDirection::Both);
    wheel = EventListenerMouse::create();
    wheel->onMouseScroll = [this](EventMouse* event) {
        if (!isVisibleInTree() || !hitTest(event->getLocation())) return;
        const float steps = event->getScroll().y;
        // The steps are an exponent, so equal turns zoom by equal ratios and turning back undoes
        // them: two steps up give 1.21 times the zoom, one step down divides it by 1.1.
        setZoom(getZoom() * std::pow(kWheelStep, steps), event->getLocation());
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(wheel.get(), this);
    return true;
}

void ZoomScrollView::setZoomRange(float smallest, float largest) {
    // The floor keeps the scale above zero, as setZoom divides by the current one. A largest value
    // below the smallest is raised to it, which std::clamp requires.
    minZoom = std::max(0.01f, smallest);
    maxZoom = std::max(minZoom, largest);
    // Brings the current zoom into the new range.
    setZoom(getZoom());
}

float ZoomScrollView::getZoom() const {
    return getInnerContainer()->getScaleX();
}

void ZoomScrollView::setZoom(float zoom) {
    const Size view = getContentSize();
    setZoom(zoom, convertToWorldSpace({view.width / 2, view.height / 2}));
}

void ZoomScrollView::setZoom(float zoom, Vec2 focus) {
    zoom = std::clamp(zoom, minZoom, maxZoom);
    Layout* content = getInnerContainer();
    const float before = content->getScaleX();
    if (zoom == before) return;
    // Measured in the view's space, like the container's position. With the focus at 100, the
    // container at 20 and the zoom going from 1 to 2, the container moves to 100 - 80 * 2 = -60.
    const Vec2 local = convertToNodeSpace(focus);
    const Vec2 position = content->getPosition();
    // The content point under the focus stays under it.
    const Vec2 moved = local - (local - position) * (zoom / before);
    // The scale changes before the limits are updated, and the position is set after both, so it
    // meets the limits of the new scale.
    content->setScale(zoom);
    updateLimits();
    setInnerContainerPosition(moved);
    if (zoomListener) zoomListener(this);
}

float ZoomScrollView::pinchDistance() const {
    if (fingers.size() < 2) return 0;
    auto first = fingers.begin();
    auto second = std::next(first);
    return glm::distance(first->second, second->second);
}

Vec2 ZoomScrollView::pinchCentre() const {
    // Needs two fingers in the map; onTouchMoved checks that before calling.
    auto first = fingers.begin();
    auto second = std::next(first);
    return (first->second + second->second) * 0.5f;
}

bool ZoomScrollView::onTouchBegan(Touch* touch, Event* event) {
    // The first finger must pass the base class's checks. A second needs to land on the view, and
    // a third is refused.
    if (fingers.empty()) {
        if (!ScrollView::onTouchBegan(touch, event)) return false;
    } else if (fingers.size() >= 2 || !hitTest(touch->getLocation())) {
        return false;
    }
    fingers[touch->getId()] = touch->getLocation();
    if (fingers.size() == 2) {
        // A second finger turns the drag into a pinch.
        setScrollingEnabled(false);
        // Moves are measured against the pinch's start, not the previous move, so rounding does
        // not build up: fingers 100 apart at zoom 1 that spread to 150 give 1.5.
        pinchStartDistance = pinchDistance();
        pinchStartZoom = getZoom();
    }
    return true;
}

void ZoomScrollView::onTouchMoved(Touch* touch, Event* event) {
    fingers[touch->getId()] = touch->getLocation();
    if (fingers.size() == 2 && pinchStartDistance > 0) {
        setZoom(pinchStartZoom * pinchDistance() / pinchStartDistance, pinchCentre());
        return;
    }
    ScrollView::onTouchMoved(touch, event);
}

void ZoomScrollView::onTouchEnded(Touch* touch, Event* event) {
    fingers.erase(touch->getId());
    if (fingers.empty()) {
        setScrollingEnabled(true);
        ScrollView::onTouchEnded(touch, event);
    }
}

void ZoomScrollView::onTouchCancelled(Touch* touch, Event* event) {
    fingers.erase(touch->getId());
    if (fingers.empty()) {
        setScrollingEnabled(true);
        ScrollView::onTouchCancelled(touch, event);
    }
}

void ZoomScrollView::copySpecialProperties(const Widget& widget) {
    ScrollView::copySpecialProperties(widget);
    if (const auto* source = dynamic_cast<const ZoomScrollView*>(&widget)) {
        minZoom = source->minZoom;
        maxZoom = source->maxZoom;
    }
}

}  // namespace engine::ui
