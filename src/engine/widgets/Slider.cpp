/*
 * Maps a finger's place to a value, and the value back to a picture. Both touch handlers pass
 * through follow(), which turns the point into a share of the thumb's travel and that share into a
 * value; draw() does the same sum backwards. Both take the travel as content width less thumb
 * width, so they have to change together. setValue() clamps without reporting, and the listener is
 * called from follow() alone.
 */
#include "engine/widgets/Slider.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

constexpr float kTrackHeight = 8;
constexpr float kDefaultThumb = 40;
constexpr Color4B kTrackColour{231, 229, 224, 255};
constexpr Color4B kFillColour{233, 149, 41, 255};

}  // namespace

bool Slider::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Slider::loadTextures(const std::string& trackPath, const std::string& fillPath,
                          const std::string& thumbPath) {
    // A picture that fails to load stays empty, and draw() then puts a plain box in its place.
    track = loadUiImage(trackPath);
    fill = loadUiImage(fillPath);
    thumb = loadUiImage(thumbPath);
}

void Slider::setRange(float low, float high) {
    minimum = low;
    // A high below low collapses the range onto low, since std::clamp needs ordered bounds: (10,
    // 5) becomes 10 to 10.
    maximum = std::max(low, high);
    setValue(value);
}

void Slider::setValue(float newValue) {
    value = std::clamp(newValue, minimum, maximum);
}

int Slider::getPercent() const {
    // In a range of 20 to 60 the value 35 gives 37.5, rounded to 38; an empty range gives 0
    // instead of dividing by zero.
    return maximum > minimum ? static_cast<int>(std::lround((value - minimum) * 100 / (maximum - minimum)))
                             : 0;
}

void Slider::setPercent(int percent) {
    setValue(minimum + (maximum - minimum) * static_cast<float>(percent) / 100);
}

float Slider::thumbWidth() const {
    return thumb ? thumb.size.width : kDefaultThumb;
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    follow(touch->getLocation());
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    // Set after the base handler, so the thumb stays dark whatever that handler did to the
    // highlight.
    setHighlighted(true);
    follow(touch->getLocation());
}

void Slider::follow(Vec2 worldPoint) {
    const float x = convertToNodeSpace(worldPoint).x;
    const float usable = std::max(1.0f, getContentSize().width - thumbWidth());
    // With width 240 and thumb 40 the travel is 200, and a finger at x = 120 gives (120 - 20) /
    // 200 = 0.5.
    const float share = std::clamp((x - thumbWidth() / 2) / usable, 0.0f, 1.0f);
    const float before = value;
    setValue(minimum + share * (maximum - minimum));
    // Compared after clamping, so dragging on past an end reports nothing more.
    if (value != before && changeCallback) changeCallback(this, value);
}

void Slider::draw(Renderer& renderer, const glm::mat4& transform) {
    const Size size = getContentSize();
    const float share = maximum > minimum ? (value - minimum) / (maximum - minimum) : 0;
    const float half = thumbWidth() / 2;
    const float trackY = (size.height - kTrackHeight) / 2;
    // Starting half a thumb in puts the end of the fill under the thumb's centre at every value.
    const glm::mat4 trackAt = glm::translate(transform, glm::vec3(half, trackY, 0));
    const float trackWidth = std::max(0.0f, size.width - thumbWidth());
    if (track) {
        drawUiImage(renderer, trackAt, *this, track, {trackWidth, kTrackHeight}, track.slice);
    } else {
        drawSolidBox(renderer, trackAt, *this, {trackWidth, kTrackHeight}, kTrackColour);
    }
    if (fill) {
        drawUiImage(renderer, trackAt, *this, fill, {trackWidth * share, kTrackHeight}, fill.slice);
    } else {
        drawSolidBox(renderer, trackAt, *this, {trackWidth * share, kTrackHeight}, kFillColour);
    }
    const float thumbX = trackWidth * share;
    const Size thumbSize = thumb ? thumb.size : Size{kDefaultThumb, kDefaultThumb};
    const glm::mat4 thumbAt =
        glm::translate(transform, glm::vec3(thumbX, (size.height - thumbSize.height) / 2, 0));
    // The thumb darkens while the finger holds it.
    const Color4B shade = isHighlighted() ? Color4B{210, 210, 210, 255} : Color4B{255, 255, 255, 255};
    if (thumb) {
        drawUiImage(renderer, thumbAt, *this, thumb, thumbSize, std::nullopt, shade);
    } else {
        drawSolidBox(renderer, thumbAt, *this, thumbSize, kFillColour);
    }
}

void Slider::copySpecialProperties(const Widget& widget) {
    const auto* source = dynamic_cast<const Slider*>(&widget);
    if (!source) return;
    track = source->track;
    fill = source->fill;
    thumb = source->thumb;
    // Copied without setValue(), as the source's value already lies within its range.
    minimum = source->minimum;
    maximum = source->maximum;
    value = source->value;
    // The clone reports to a copy of the same callback, which can tell the two apart by the
    // sender.
    changeCallback = source->changeCallback;
}

}  // namespace engine::ui
