#pragma once
// Geometry changes that survive the next layout pass: a list stacks its rows by their frame rules
// and a panel places its children by theirs, so a new height or x goes into the rule as well.
#include "engine/widgets/Widget.h"

namespace row_geometry {

// Gives a row (or any widget) a new height, kept by later layouts.
inline void setHeight(engine::ui::Widget* widget, float height) {
    if (!widget) return;
    engine::ui::FrameRule rule = widget->getFrameRule();
    rule.height.unit = engine::ui::Extent::Unit::Points;
    rule.height.value = height;
    widget->setFrameRule(rule);
    widget->setContentSize({widget->getContentSize().width, height});
    widget->doLayout();
}

// Fits a text's parent row to the text's rendered height plus `extra`.
inline void fitParentToText(engine::ui::Widget* text, float extra) {
    if (!text) return;
    auto* parent = dynamic_cast<engine::ui::Widget*>(text->getParent());
    if (!parent) return;
    setHeight(parent, text->getNaturalSize().height + extra);
}

// Moves a widget's left edge to `x` in its parent, kept by later layouts.
inline void setLeft(engine::ui::Widget* widget, float x) {
    if (!widget) return;
    engine::ui::FrameRule rule = widget->getFrameRule();
    rule.left = x;
    rule.right.reset();
    rule.centerX.reset();
    widget->setFrameRule(rule);
    widget->setPositionX(x + widget->getAnchorPoint().x * widget->getContentSize().width);
}

// Moves a widget's top edge to `top` below its parent's top, kept by later layouts.
inline void setTop(engine::ui::Widget* widget, float top) {
    if (!widget) return;
    engine::ui::FrameRule rule = widget->getFrameRule();
    rule.top = top;
    rule.bottom.reset();
    rule.centerY.reset();
    widget->setFrameRule(rule);
}

}  // namespace row_geometry
