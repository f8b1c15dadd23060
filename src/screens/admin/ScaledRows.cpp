/*
 * Builds a grid row in two steps: makeScaledRow yields the holder and its inner row, then addCell
 * fills that row in unscaled design coordinates.
 */
#include "screens/admin/ScaledRows.h"

namespace admin_rows {

Widget* makeScaledRow(const Widget& rowTemplate, float listWidth, float designWidth, Widget*& row) {
    const float scale = listWidth / designWidth;
    row = rowTemplate.clone();
    row->setFrameRule({});
    row->setAnchorPoint({0, 0});
    row->setPosition(0, 0);
    row->setScale(scale);
    auto* holder = engine::ui::Layout::create();
    // Scaling leaves the row's own content size unchanged, so the holder takes the scaled height:
    // 693 / 924 = 0.75 turns 200 into 150.
    holder->setContentSize({listWidth, rowTemplate.getContentSize().height * scale});
    holder->addChild(row);
    return holder;
}

Widget* addCell(const Widget& cellTemplate, Widget* row, float x) {
    Widget* cell = cellTemplate.clone();
    cell->setFrameRule({});
    cell->setAnchorPoint({0, 0});
    cell->setPosition(x, 0);
    row->addChild(cell);
    return cell;
}

}  // namespace admin_rows
