/*
 * Lays out nested lists from the inside out, so each row and then the outer list works with
 * settled sizes.
 */
#include "ui/ListRows.h"

#include "engine/widgets/ListView.h"

void layOutListRows(engine::ui::ListView* list) {
    if (!list) return;
    list->forceDoLayout();
    for (const auto& row : list->getItems()) {
        for (const auto& child : row->getChildren())
            if (auto* inner = dynamic_cast<engine::ui::ListView*>(child.get())) layOutListRows(inner);
        row->doLayout();
    }
    list->forceDoLayout();
}
