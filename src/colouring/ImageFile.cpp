/*
 * Converts between image files and PixelImage through SDL surfaces, reporting any failure as an
 * empty optional or false.
 */
#include "colouring/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace {

struct SurfaceDeleter {
    // Lets the unique_ptr free the surface on every return path.
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::optional<PixelImage> loadImageFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) == 0) {
        return std::nullopt;
    }
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) return std::nullopt;
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxImageFileSide || loaded->h > kMaxImageFileSide) {
        return std::nullopt;
    }
    // Whatever format the file had, this gives bytes in the order red, green, blue, alpha on any
    // machine.
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    PixelImage image(rgba->w, rgba->h);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < image.height; ++row) {
        // Rows are copied singly because a surface's pitch may be larger than width * 4; one copy
        // of the whole block would then skew the image.
        std::memcpy(&image.pixels[image.offset(0, row)], source + static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(image.width) * 4);
    }
    return image;
}

bool saveImageFile(const std::string& path, const PixelImage& image, ImageFormat format, int quality) {
    if (image.empty()) return false;
    // The surface borrows the image's pixels without copying them, so freeing it leaves them
    // alone. The const_cast is there because SDL takes a non-const pointer.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()),
                                                       image.width, image.height, 32, image.width * 4,
                                                       SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;
    const int result = format == ImageFormat::Png ? IMG_SavePNG(surface.get(), path.c_str())
                                                  : IMG_SaveJPG(surface.get(), path.c_str(), quality);
    return result == 0;
}
