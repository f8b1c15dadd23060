#pragma once
// The list of recently used colours kept in the settings: newest last, no two
// with the same code and brush, at most nine.
#include <vector>

#include "colouring/ColourCodes.h"

namespace RecentColours {

inline constexpr std::size_t kKeptBeforeAdding = 8;

inline void add(std::vector<ColorInfo>& list, const ColorInfo& colour) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->color == colour.color && it->colortype == colour.colortype) {
            list.erase(it);
            break;
        }
    }
    if (list.size() > kKeptBeforeAdding) list.erase(list.begin());
    list.push_back(colour);
}

}  // namespace RecentColours
