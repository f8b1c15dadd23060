#include "ui/QMScrollBar.h"

void QMScrollBar::onScrolled(engine::Vec2 /*offset*/) {
    // Nothing to move: the scroll view draws the position bar itself.
}
