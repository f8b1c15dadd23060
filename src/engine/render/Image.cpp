/*
 * Moves pixels between encoded images and one tightly packed RGBA buffer, and edits that buffer.
 * Both loaders check the byte size, let SDL_image decode and finish in fromSurface, which checks
 * the dimensions and repacks the rows. Saving runs the other way: an SDL surface borrows the
 * buffer, the encoder writes into a string through a custom stream, and replaceFile puts the
 * string on disk. Resizing returns a new image, while flipping and premultiplying work in place.
 * The indexing relies on the buffer holding width times height times four bytes.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kJpegQuality = 90;

// An SDL stream that appends what is written to it to a string, so that encoded images reach the disk
// through the io layer in one replacement.
SDL_RWops* openStringSink(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    // The callbacks are plain function pointers and cannot capture, so the string travels in the
    // stream's user data. The stream does not own it, and the string has to outlive the stream.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Encoders only append; a seek reports the end so that they can ask where they are.
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not bytes; returning the full count reports
        // complete success.
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        // Frees the stream alone; the encoded bytes stay with the caller.
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// Takes ownership of the loaded surface and frees it on each path. A null surface means that
// decoding failed. The outputs are written only after the conversion succeeds, so a failed load
// leaves the image with its former size and pixels.
bool fromSurface(SDL_Surface* loaded, const std::string& label, int& width, int& height,
                 std::vector<uint8_t>& pixels, std::string* error) {
    if (!loaded) {
        if (error) *error = "cannot read image " + label + ": " + IMG_GetError();
        return false;
    }
    // The limit is inclusive: a side of 4096 passes and 4097 is refused.
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > Image::kMaxSide || loaded->h > Image::kMaxSide) {
        if (error)
            *error = "image " + label + " is " + std::to_string(loaded->w) + "x" + std::to_string(loaded->h) +
                     ", beyond the limit of " + std::to_string(Image::kMaxSide) + " pixels a side";
        SDL_FreeSurface(loaded);
        return false;
    }
    // RGBA32 names the byte order in memory, red first, on little and big endian machines alike,
    // which is what pixelAt and premultiplyAlpha index by.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        if (error) *error = "cannot convert image " + label + ": " + SDL_GetError();
        return false;
    }
    width = converted->w;
    height = converted->h;
    pixels.resize(static_cast<size_t>(width) * height * kBytesPerPixel);
    // Copied row by row because SDL may pad surface rows: pitch can exceed width times four, while
    // the buffer has no gaps.
    for (int row = 0; row < height; ++row)
        std::memcpy(pixels.data() + static_cast<size_t>(row) * width * kBytesPerPixel,
                    static_cast<uint8_t*>(converted->pixels) + static_cast<size_t>(row) * converted->pitch,
                    static_cast<size_t>(width) * kBytesPerPixel);
    SDL_FreeSurface(converted);
    return true;
}

}  // namespace

// The vector zero-fills its bytes, so a new image starts as transparent black.
Image::Image(int imageWidth, int imageHeight)
    : width(imageWidth),
      height(imageHeight),
      pixels(static_cast<size_t>(imageWidth) * imageHeight * kBytesPerPixel) {}

bool Image::loadFromFile(const std::string& path, std::string* error) {
    std::error_code code;
    const auto bytes = std::filesystem::file_size(path, code);
    if (code) {
        if (error) *error = "cannot read image " + path + ": no such file";
        return false;
    }
    // Checked before decoding, so an oversized file is not read at all. Exactly 32 MiB still
    // passes.
    if (bytes > kMaxFileBytes) {
        if (error)
            *error =
                "image " + path + " is larger than the limit of " + std::to_string(kMaxFileBytes) + " bytes";
        return false;
    }
    return fromSurface(IMG_Load(path.c_str()), path, width, height, pixels, error);
}

bool Image::loadFromMemory(const void* data, size_t size, const std::string& label, std::string* error) {
    if (size > kMaxFileBytes) {
        if (error)
            *error =
                "image " + label + " is larger than the limit of " + std::to_string(kMaxFileBytes) + " bytes";
        return false;
    }
    // The size check above also keeps this cast to int in range. The stream reads the caller's
    // memory without copying it, and the 1 passed to IMG_Load_RW closes the stream after decoding.
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    return fromSurface(IMG_Load_RW(stream, 1), label, width, height, pixels, error);
}

bool Image::saveToFile(const std::string& path, std::string* error) const {
    std::string extension = std::filesystem::path(path).extension().string();
    // Lower-cased first, so "photo.JPG" is saved as JPEG too.
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    return saveToFile(path, extension == ".jpg" || extension == ".jpeg" ? Format::Jpeg : Format::Png, error);
}

bool Image::saveToFile(const std::string& path, Format format, std::string* error) const {
    if (isEmpty()) {
        if (error) *error = "cannot save an empty image to " + path;
        return false;
    }
    // The surface borrows the pixel buffer without copying it, and SDL_FreeSurface will not free
    // it. The const_cast serves SDL's signature; the encoders only read.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                           width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = std::string("cannot save image ") + path + ": " + SDL_GetError();
        return false;
    }
    std::string encoded;
    SDL_RWops* sink = openStringSink(encoded);
    // A sink that could not be allocated gives -1 and shares the encoder's failure path. The 1
    // makes the encoder close the sink.
    const int result = !sink                    ? -1
                       : format == Format::Jpeg ? IMG_SaveJPG_RW(surface, sink, 1, kJpegQuality)
                                                : IMG_SavePNG_RW(surface, sink, 1);
    SDL_FreeSurface(surface);
    if (result != 0) {
        if (error) *error = "cannot save image " + path + ": " + IMG_GetError();
        return false;
    }
    // Written beside and renamed over, so that a full disk or a crash leaves the old image whole.
    const IoStatus written = replaceFile(path, encoded);
    if (!written) {
        if (error) *error = "cannot save image: " + written.error();
        return false;
    }
    return true;
}

Image Image::resized(int newWidth, int newHeight) const {
    // Sizes below 1 become 1, so the result has at least one pixel. An empty source yields a
    // transparent image of that size.
    Image result(std::max(newWidth, 1), std::max(newHeight, 1));
    if (isEmpty()) return result;
    const float stepX = static_cast<float>(width) / result.width;
    const float stepY = static_cast<float>(height) / result.height;
    for (int y = 0; y < result.height; ++y) {
        // Pixel centres, not corners, are mapped onto each other. Halving a height of 4 gives a
        // step of 2, so row 0 reads from 0.5 * 2 - 0.5 = 0.5, an equal mix of source rows 0 and 1.
        // When enlarging, the outermost centres fall outside the source, and the clamp repeats the
        // edge row.
        const float sourceY = std::clamp((y + 0.5f) * stepY - 0.5f, 0.0f, static_cast<float>(height - 1));
        const int y0 = static_cast<int>(sourceY);
        // On the last row y1 equals y0, which keeps the lookup inside the buffer.
        const int y1 = std::min(y0 + 1, height - 1);
        const float fy = sourceY - y0;
        for (int x = 0; x < result.width; ++x) {
            const float sourceX = std::clamp((x + 0.5f) * stepX - 0.5f, 0.0f, static_cast<float>(width - 1));
            const int x0 = static_cast<int>(sourceX);
            const int x1 = std::min(x0 + 1, width - 1);
            const float fx = sourceX - x0;
            for (int channel = 0; channel < kBytesPerPixel; ++channel) {
                auto at = [&](int px, int py) {
                    return static_cast<float>(
                        pixels[(static_cast<size_t>(py) * width + px) * kBytesPerPixel + channel]);
                };
                const float top = at(x0, y0) * (1 - fx) + at(x1, y0) * fx;
                const float bottom = at(x0, y1) * (1 - fx) + at(x1, y1) * fx;
                // The weights add up to 1, so the rounded value stays within 0 to 255 and fits the
                // byte.
                result.pixels[(static_cast<size_t>(y) * result.width + x) * kBytesPerPixel + channel] =
                    static_cast<uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
            }
        }
    }
    return result;
}

void Image::flipVertically() {
    const size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
    std::vector<uint8_t> row(rowBytes);
    // Stops at half the height, since going on would swap the rows back. With 5 rows, 0 trades
    // with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* top = pixels.data() + static_cast<size_t>(y) * rowBytes;
        uint8_t* bottom = pixels.data() + static_cast<size_t>(height - 1 - y) * rowBytes;
        std::memcpy(row.data(), top, rowBytes);
        std::memcpy(top, bottom, rowBytes);
        std::memcpy(bottom, row.data(), rowBytes);
    }
}

// Scales colour by alpha and leaves alpha as it is. Nothing records that this was done, so a
// second call darkens translucent pixels again.
void Image::premultiplyAlpha() {
    for (size_t i = 0; i + 3 < pixels.size(); i += kBytesPerPixel) {
        const unsigned alpha = pixels[i + 3];
        // Adding 127 rounds to nearest instead of down: 200 at alpha 129 gives (25800 + 127) / 255
        // = 101, where plain division also gives 101, but 100 at alpha 254 gives 100 instead of
        // 99.
        for (size_t channel = 0; channel < 3; ++channel)
            pixels[i + channel] = static_cast<uint8_t>((pixels[i + channel] * alpha + 127) / 255);
    }
}

uint32_t Image::pixelAt(int x, int y) const {
    // Outside the image the result is 0, the same as a transparent black pixel.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const uint8_t* pixel = pixels.data() + (static_cast<size_t>(y) * width + x) * kBytesPerPixel;
    // Red ends up in the lowest byte, so opaque red reads 0xFF0000FF. The casts keep the shift by
    // 24 out of signed arithmetic.
    return static_cast<uint32_t>(pixel[0]) | static_cast<uint32_t>(pixel[1]) << 8 |
           static_cast<uint32_t>(pixel[2]) << 16 | static_cast<uint32_t>(pixel[3]) << 24;
}

}  // namespace engine
