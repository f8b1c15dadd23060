#pragma once
// Moves and sizes widgets of a work page's rows by changing their frame rules, so that the next
// layout keeps what the page computed (a text placed after another, a row grown to its text).
#include <string>
#include <utility>

namespace engine::ui {
class Widget;
class Text;
}  // namespace engine::ui

namespace rowgeometry {

// The space between texts that read as one line.
inline constexpr float kTextGap = 6;

// The widget's height, kept by its frame rule.
void setHeight(engine::ui::Widget* widget, float height);
// The widget's top edge in its parent, kept by its frame rule.
void setTop(engine::ui::Widget* widget, float top);
float topOf(const engine::ui::Widget* widget);
// Puts the widget's left edge `gap` points after the end of `previous`'s text.
void placeAfter(engine::ui::Widget* widget, const engine::ui::Text* previous, float gap);
// The height of a text as drawn now.
float textHeight(const engine::ui::Text* text);
float textWidth(const engine::ui::Text* text);
// Shows as much of `value` as one line of `width` holds, ending in "..." when cut.
void fitOneLine(engine::ui::Text* text, const std::string& value, float width);
// Sizes the text to its one line at its own width, keeping its height, and answers that width.
float oneLineWidth(engine::ui::Text* text);
// Shows `value` in one line at its own width when that is at most `width`, else cut to fit with
// "..." (whole characters go, never part of one).
void fitWidth(engine::ui::Text* text, const std::string& value, float width);
// Widths for two texts of one line that together may take `room`: both keep theirs when they fit,
// otherwise the longer gives way first and neither takes less than half.
std::pair<float, float> shareOneLine(float first, float second, float room);

}  // namespace rowgeometry
