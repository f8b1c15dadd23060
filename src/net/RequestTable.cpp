/*
 * Builds one tag index over the rows of every family on the first lookup and answers later lookups
 * from it.
 */
#include "net/RequestTable.h"

#include <map>

const RequestRow* findRequestRow(std::string_view tag) {
    static const std::map<std::string_view, const RequestRow*> byTag = [] {
        std::map<std::string_view, const RequestRow*> rows;
        for (std::span<const RequestRow> family : requestFamilies()) {
            // emplace keeps the first row of a repeated tag.
            for (const RequestRow& row : family) rows.emplace(row.tag, &row);
        }
        return rows;
    }();
    auto found = byTag.find(tag);
    return found == byTag.end() ? nullptr : found->second;
}
