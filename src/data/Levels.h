#pragma once
// The row rule of the level tables: a value at or above the last threshold
// takes the last row, otherwise the first row whose threshold is above the
// value, so a value equal to a threshold belongs to the next row.
#include <vector>

template <typename Row>
const Row* levelRowFor(const std::vector<Row>& table, int value) {
    if (table.empty()) return nullptr;
    if (value >= table.back().exp) return &table.back();
    for (const Row& row : table) {
        if (row.exp > value) return &row;
    }
    return nullptr;
}

// The position of the row that the rule takes, or -1.
template <typename Row>
int levelRowIndexFor(const std::vector<Row>& table, int value) {
    const Row* row = levelRowFor(table, value);
    return row ? static_cast<int>(row - table.data()) : -1;
}
