#pragma once
// An RGBA texture in GL. Colour images are premultiplied and filtered linearly by default; index
// images (region numbers in the colour bytes) must keep their bytes, so they are loaded with
// TextureOptions::exact(): never premultiplied, nearest filtering.
#include <cstdint>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Ref.h"

namespace engine {

enum class TextureFilter { Linear, Nearest };

struct TextureOptions {
    bool premultiply = true;
    TextureFilter filter = TextureFilter::Linear;
    bool repeat = false;
    static TextureOptions exact() { return {false, TextureFilter::Nearest, false}; }
    bool operator==(const TextureOptions&) const = default;
};

class Texture2D : public Ref {
  public:
    // Null with a message naming the file in *error.
    static Texture2D* createFromFile(const std::string& path, TextureOptions options, std::string* error);
    static Texture2D* createFromImage(const Image& image, TextureOptions options);
    // Raw RGBA bytes, uploaded as they are (no premultiplying).
    static Texture2D* createFromPixels(const void* rgba, int width, int height, TextureOptions options);
    ~Texture2D() override;

    // Replaces all pixels (same size), as given.
    void updatePixels(const void* rgba);
    void setFilter(TextureFilter filter);
    // Loads the file again after a context loss; textures made from memory are rebuilt by their owners.
    bool reload(std::string* error);
    void abandon() { name = 0; }

    uint32_t getName() const { return name; }
    int getPixelsWide() const { return width; }
    int getPixelsHigh() const { return height; }
    // Size in points: pixels divided by the content scale.
    Size getContentSize() const;
    bool hasPremultipliedAlpha() const { return premultiplied; }
    void setPremultipliedAlpha(bool value) { premultiplied = value; }
    const std::string& getPath() const { return path; }
    TextureOptions getOptions() const { return options; }
    size_t getByteSize() const { return static_cast<size_t>(width) * height * 4; }
    // Loaded from a file whose pixels are all zero (a transparent stand-in), so that blended draws
    // of it leave the target as it was. Textures made from memory, and pixels replaced later, are
    // not looked at: false for them.
    bool isBlank() const { return blank; }

  private:
    Texture2D() = default;
    void upload(const void* rgba);

    uint32_t name = 0;
    uint32_t generation = 0;
    int width = 0;
    int height = 0;
    bool premultiplied = false;
    bool blank = false;
    TextureOptions options;
    std::string path;
};

}  // namespace engine
