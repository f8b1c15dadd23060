#pragma once
// Lays out a list whose rows were filled or resized in code: each row (and each list inside a row)
// places its children again by their edge rules before the list stacks the rows.
namespace engine::ui {
class ListView;
}

void layOutListRows(engine::ui::ListView* list);
