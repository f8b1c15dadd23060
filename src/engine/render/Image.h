#pragma once
// Pixels in memory: 8-bit RGBA, rows from the top. Loading caps the size of what comes from outside.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image {
  public:
    // Larger images are refused rather than decoded into a huge buffer.
    static constexpr int kMaxSide = 4096;
    static constexpr uintmax_t kMaxFileBytes = 32u * 1024u * 1024u;

    enum class Format { Png, Jpeg };

    Image() = default;
    Image(int imageWidth, int imageHeight);

    // A PNG or JPEG file (any path). False with a message naming the file in *error.
    bool loadFromFile(const std::string& path, std::string* error);
    bool loadFromMemory(const void* data, size_t size, const std::string& label, std::string* error);
    // The format follows the extension (.jpg/.jpeg is JPEG, anything else PNG) unless given.
    bool saveToFile(const std::string& path, std::string* error) const;
    bool saveToFile(const std::string& path, Format format, std::string* error) const;
    // A copy scaled to a size with bilinear filtering.
    Image resized(int newWidth, int newHeight) const;
    void flipVertically();
    void premultiplyAlpha();

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    bool isEmpty() const { return pixels.empty(); }
    const uint8_t* data() const { return pixels.data(); }
    uint8_t* data() { return pixels.data(); }
    // The four bytes of a pixel (x from the left, y from the top).
    uint32_t pixelAt(int x, int y) const;

  private:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace engine
