#pragma once
// A plain image of 32-bit words in memory order: rows from the top, each row
// from the left. For colour images a word holds red in its lowest byte and
// alpha in its highest; for an index image it holds the region data bytes.
#include <cstdint>
#include <vector>

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    PixelImage() = default;
    PixelImage(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    bool empty() const { return pixels.empty(); }
    bool contains(int x, int row) const { return x >= 0 && row >= 0 && x < width && row < height; }
    std::size_t offset(int x, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    std::uint32_t at(int x, int row) const { return pixels[offset(x, row)]; }
    std::uint32_t& at(int x, int row) { return pixels[offset(x, row)]; }
};
