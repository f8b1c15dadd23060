// The bilinear resize of the work's saved images, and a bicubic one kept beside it.
#include <algorithm>
#include <vector>

#include "colouring/DrawManager.h"
#include "engine/scene/Director.h"

namespace {
constexpr int kBytesPerPixel = 4;
constexpr int kBlock = 4;
}  // namespace

// Pixels are four interleaved bytes, rows following one another without padding. A position
// outside the image reads as 0, which the bicubic resize relies on at its borders. Only the
// position is checked, so byte must be 0 to 3.
std::uint8_t DrawManager::getpixel(const std::uint8_t* image, int width, int height, int x, int y, int byte) {
    if (!image || x < 0 || y < 0 || x >= width || y >= height) return 0;
    return image[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * kBytesPerPixel + std::size_t(byte)];
}

// Each target pixel is mapped back to a fractional source position, and the four source pixels
// around it are blended, first along x and then along y. Going from 4 columns to 7 gives a step of
// 3 / 6 = 0.5, so target column 3 reads position 1.5: half of column 1 and half of column 2.
void DrawManager::resizeImage_Bilinear(const std::uint8_t* source, int width, int height,
                                       std::uint8_t* target, int targetWidth, int targetHeight) {
    if (!source || !target || width <= 0 || height <= 0 || targetWidth <= 0 || targetHeight <= 0) return;
    // The corners of both images meet, so the last column and row are sampled exactly.
    const double stepX = targetWidth > 1 ? double(width - 1) / (targetWidth - 1) : 0.0;
    // A target one pixel wide or high has no second corner to meet; its step of 0 samples the
    // first column or row and avoids a division by zero.
    const double stepY = targetHeight > 1 ? double(height - 1) / (targetHeight - 1) : 0.0;
    double y = 0.0;
    for (int j = 0; j < targetHeight; ++j, y += stepY) {
        // The position is a running sum, so rounding may carry it slightly past the end. The
        // clamps keep both neighbours inside the source; otherwise getpixel would blend in its 0
        // and darken the last row or column.
        const int y0 = std::min(int(y), height - 1);
        const int y1 = std::min(y0 + 1, height - 1);
        const double fy = y - y0;
        double x = 0.0;
        for (int i = 0; i < targetWidth; ++i, x += stepX) {
            const int x0 = std::min(int(x), width - 1);
            const int x1 = std::min(x0 + 1, width - 1);
            const double fx = x - x0;
            std::uint8_t* out =
                target + (std::size_t(j) * std::size_t(targetWidth) + std::size_t(i)) * kBytesPerPixel;
            for (int byte = 0; byte < kBytesPerPixel - 1; ++byte) {
                const double top = getpixel(source, width, height, x0, y0, byte) * (1 - fx) +
                                   getpixel(source, width, height, x1, y0, byte) * fx;
                const double bottom = getpixel(source, width, height, x0, y1, byte) * (1 - fx) +
                                      getpixel(source, width, height, x1, y1, byte) * fx;
                out[byte] = std::uint8_t(std::clamp(top * (1 - fy) + bottom * fy, 0.0, 255.0));
            }
            // Saved images carry no transparency.
            out[kBytesPerPixel - 1] = 255;
        }
    }
}

// A cubic through p[1] and p[2], with p[0] and p[3] shaping the slopes: t = 0 gives p[1] and t = 1
// gives p[2]. The result can leave the range of the points: 0, 100, 100, 0 at t = 0.5 gives 112.5.
double DrawManager::cubicInterpolate(const double p[4], double t) {
    return p[1] +
           0.5 * t *
               (p[2] - p[0] +
                t * (2.0 * p[0] - 5.0 * p[1] + 4.0 * p[2] - p[3] + t * (3.0 * (p[1] - p[2]) + p[3] - p[0])));
}

// Expects 4^dimensions points with the first axis varying slowest, and one fraction per axis. Each
// recursion uses up the first fraction and reduces one axis to four values; for two dimensions,
// slice is 4 and row[i] comes from points 4i to 4i + 3.
double DrawManager::nCubicInterpolate(int dimensions, const double* points, const double* fractions) {
    if (dimensions <= 1) return cubicInterpolate(points, fractions[0]);
    // Each of the four slices along the first axis has 4^(dimensions - 1) points.
    std::size_t slice = 1;
    for (int i = 1; i < dimensions; ++i) slice *= kBlock;
    double row[kBlock];
    for (int i = 0; i < kBlock; ++i)
        row[i] = nCubicInterpolate(dimensions - 1, points + i * slice, fractions + 1);
    return cubicInterpolate(row, fractions[0]);
}

void DrawManager::resizeImage_Bicubic(const std::uint8_t* source, int width, int height, std::uint8_t* target,
                                      int targetWidth, int targetHeight) {
    if (!source || !target || width <= 0 || height <= 0 || targetWidth <= 0 || targetHeight <= 0) return;
    // Sharp sampling on plain screens; the sample between points on high-density ones.
    const double t = engine::Director::getInstance()->getContentScaleFactor() > 1.0f ? 0.5 : 0.0;
    // Here i is the row and j the column, the other way round from the bilinear loops.
    for (int i = 0; i < targetHeight; ++i) {
        for (int j = 0; j < targetWidth; ++j) {
            // The scale is width / targetWidth, so the far corners need not meet: from 100 columns
            // to 50, the last target column 49 reads source column 98.
            const int x = int(double(width) / targetWidth * j);
            const int y = int(double(height) / targetHeight * i);
            for (int byte = 0; byte < kBytesPerPixel; ++byte) {
                double column[kBlock];
                // The 4 x 4 block starts one pixel before (x, y), so index 1 is the pixel itself.
                // With t = 0 both passes return exactly that pixel, which makes this a
                // nearest-pixel copy.
                for (int row = 0; row < kBlock; ++row) {
                    double line[kBlock];
                    for (int k = 0; k < kBlock; ++k)
                        line[k] = getpixel(source, width, height, x - 1 + k, y - 1 + row, byte);
                    column[row] = cubicInterpolate(line, t);
                }
                const double value = cubicInterpolate(column, t);
                target[(std::size_t(i) * std::size_t(targetWidth) + std::size_t(j)) * kBytesPerPixel +
                       std::size_t(byte)] =
                    std::uint8_t(static_cast<unsigned>(static_cast<long long>(value)));
            }
        }
    }
}
