#pragma once
// The bar a QMTableView keeps among its children to follow the scroll offset. The table's own
// scroll view already draws where the view is in its content, so the bar shows nothing of its own.
#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"

class QMScrollBar : public engine::Node {
  public:
    static QMScrollBar* create() { return engine::create<QMScrollBar>(); }

    // The table scrolled to this container offset.
    void onScrolled(engine::Vec2 offset);
};
