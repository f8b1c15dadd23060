/*
 * Adjusts widgets through their frame rules and cuts or shares texts that sit on one line. The
 * setters copy a widget's rule, change it and set it back, dropping the edge or centring that
 * would contradict the new value. The text functions measure with the drawn size, so a text needs
 * its string and font before it is measured or has something placed after it. Null widgets are
 * tolerated throughout.
 */
#include "screens/works/RowGeometry.h"

#include <algorithm>

#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"

namespace rowgeometry {

namespace {
engine::ui::Extent points(float value) {
    return engine::ui::Extent{engine::ui::Extent::Unit::Points, value};
}
}  // namespace

void setHeight(engine::ui::Widget* widget, float height) {
    if (!widget) return;
    engine::ui::FrameRule rule = widget->getFrameRule();
    rule.height = points(height);
    // A rule with both edges would stretch the widget back; the top edge stays and the height rules.
    if (rule.top) rule.bottom.reset();
    widget->setFrameRule(rule);
    // The size is also set directly, so code that reads it before the next layout already sees the
    // new height.
    widget->setContentSize({widget->getContentSize().width, height});
}

void setTop(engine::ui::Widget* widget, float top) {
    if (!widget) return;
    engine::ui::FrameRule rule = widget->getFrameRule();
    rule.top = top;
    rule.centerY.reset();
    // Without a fixed height the bottom edge stays, and the widget stretches between the new top
    // and that edge.
    if (rule.height.isSet()) rule.bottom.reset();
    widget->setFrameRule(rule);
}

float topOf(const engine::ui::Widget* widget) {
    if (!widget) return 0;
    return widget->getFrameRule().top.value_or(0);
}

void placeAfter(engine::ui::Widget* widget, const engine::ui::Text* previous, float gap) {
    if (!widget || !previous) return;
    engine::ui::FrameRule rule = widget->getFrameRule();
    // With the previous text at left 20, 80 wide and a gap of 6, the widget starts at 106.
    rule.left = previous->getFrameRule().left.value_or(previous->getPosition().x) + textWidth(previous) + gap;
    rule.centerX.reset();
    widget->setFrameRule(rule);
}

float textHeight(const engine::ui::Text* text) {
    return text ? text->getAutoRenderSize().height : 0;
}

float textWidth(const engine::ui::Text* text) {
    return text ? text->getAutoRenderSize().width : 0;
}

void fitOneLine(engine::ui::Text* text, const std::string& value, float width) {
    if (!text) return;
    text->setTextAreaSize({width, text->getContentSize().height});
    text->setString(value.empty() ? " " : value);
    if (text->getLineCount() <= 1) return;
    std::string kept = text->getLines().front();
    do {
        // Drop whole characters (UTF-8 continuation bytes go with their lead byte).
        while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0x80) kept.pop_back();
        // The first pass always drops a character, since the dots need room on a line that is
        // already full. For "é" (C3 A9) the inner loop removes A9 and this removes C3.
        if (!kept.empty()) kept.pop_back();
        text->setString(kept + "...");
    } while (!kept.empty() && text->getLineCount() > 1);
}

float oneLineWidth(engine::ui::Text* text) {
    if (!text) return 0;
    const float height = text->getContentSize().height;
    text->ignoreContentAdaptWithSize(true);
    const float width = textWidth(text);
    text->setTextAreaSize({width, height});
    return width;
}

void fitWidth(engine::ui::Text* text, const std::string& value, float width) {
    if (!text) return;
    const float height = text->getContentSize().height;
    // Measured on one line at its own width, whatever width an earlier fill gave it.
    text->ignoreContentAdaptWithSize(true);
    text->setString(value.empty() ? " " : value);
    std::string kept = value;
    while (textWidth(text) > width && !kept.empty()) {
        while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0x80) kept.pop_back();
        if (!kept.empty()) kept.pop_back();
        text->setString(kept + "...");
    }
    // Back to its line's height at the width it takes, so that it keeps its place in the row.
    text->setTextAreaSize({textWidth(text), height});
}

std::pair<float, float> shareOneLine(float first, float second, float room) {
    room = std::max(room, 0.0f);
    // In a room of 100, widths 30 and 90 become 30 and 70, while 80 and 60 become 50 and 50.
    if (first + second <= room) return {first, second};
    const float half = room / 2;
    if (first <= second) {
        const float kept = std::min(first, half);
        return {kept, room - kept};
    }
    const float kept = std::min(second, half);
    return {room - kept, kept};
}

}  // namespace rowgeometry
