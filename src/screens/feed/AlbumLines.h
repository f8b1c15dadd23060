#pragma once
// The albums tab's rows: albums go two to a line, in the order the service sent them. A page of
// albums starts a new line of its own, an album already placed is skipped, and albums kept for the
// team ("[GM]" in their name, in any case) are placed only in debug builds of the settings.
#include <array>
#include <functional>
#include <string>
#include <vector>

class AlbumLines {
  public:
    // One line: the album ids of its two cells, 0 for an empty second cell.
    using Line = std::array<int, 2>;

    // Places the albums of one page; returns the indices of the lines it added.
    std::vector<int> place(const std::vector<int>& albumIds, const std::function<std::string(int)>& nameOf,
                           bool debug);
    void clear();

    const Line* line(int index) const;
    int lineCount() const { return static_cast<int>(lines.size()); }
    int albumCount() const { return static_cast<int>(placed.size()); }
    bool contains(int albumId) const;

  private:
    std::vector<Line> lines;
    std::vector<int> placed;
};
