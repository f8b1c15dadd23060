#pragma once
// The back stage lays its grids out at a design width of their own (four work cells of 231 points,
// seven days of 50) and shows each row scaled to the width of its list.
#include "ui/BaseLayer.h"

namespace admin_rows {

// A row for a list `listWidth` wide: a holder of that width whose one child is a clone of
// `rowTemplate`, laid out `designWidth` wide and scaled to fit. Returns the holder; `row` gets the
// clone that the cells go into.
Widget* makeScaledRow(const Widget& rowTemplate, float listWidth, float designWidth, Widget*& row);

// Adds a clone of `cellTemplate` to `row` with its lower left corner at (x, 0) and returns it.
Widget* addCell(const Widget& cellTemplate, Widget* row, float x);

}  // namespace admin_rows
