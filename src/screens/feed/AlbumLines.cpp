/*
 * Packs album ids two to a line over successive place calls, skipping ids already placed until
 * clear empties both records.
 */
#include "screens/feed/AlbumLines.h"

#include <algorithm>
#include <cctype>

namespace {

// Must be upper case, since names are upper-cased before the search.
constexpr const char* kTeamMark = "[GM]";

bool isTeamAlbum(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name.find(kTeamMark) != std::string::npos;
}

}  // namespace

std::vector<int> AlbumLines::place(const std::vector<int>& albumIds,
                                   const std::function<std::string(int)>& nameOf, bool debug) {
    std::vector<int> added;
    // Each call opens a fresh line: ids 1, 2, 3 give {1, 2} and {3, 0}, and a later 4 gets {4, 0}.
    // Zero marks the empty half.
    bool lineOpen = false;
    for (int id : albumIds) {
        if (contains(id)) continue;
        // A skipped team album isn't recorded as placed, so a later debug call can still add it.
        if (!debug && nameOf && isTeamAlbum(nameOf(id))) continue;
        placed.push_back(id);
        if (lineOpen) {
            lines.back()[1] = id;
            lineOpen = false;
        } else {
            lines.push_back({id, 0});
            added.push_back(static_cast<int>(lines.size()) - 1);
            lineOpen = true;
        }
    }
    return added;
}

void AlbumLines::clear() {
    lines.clear();
    placed.clear();
}

// The pointer is valid only until the next place or clear.
const AlbumLines::Line* AlbumLines::line(int index) const {
    if (index < 0 || index >= static_cast<int>(lines.size())) return nullptr;
    return &lines[static_cast<std::size_t>(index)];
}

bool AlbumLines::contains(int albumId) const {
    return std::find(placed.begin(), placed.end(), albumId) != placed.end();
}
