// Bicubic resizing of 4-byte pixels, kept beside the bilinear resize the work's images use.
#include <vector>

#include "colouring/DrawManager.h"
#include "engine/scene/Director.h"

namespace {
constexpr int kBytesPerPixel = 4;
constexpr int kBlock = 4;
}  // namespace

std::uint8_t DrawManager::getpixel(const std::uint8_t* image, int width, int height, int x, int y, int byte) {
    if (!image || x < 0 || y < 0 || x >= width || y >= height) return 0;
    return image[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * kBytesPerPixel + std::size_t(byte)];
}

double DrawManager::cubicInterpolate(const double p[4], double t) {
    return p[1] +
           0.5 * t *
               (p[2] - p[0] +
                t * (2.0 * p[0] - 5.0 * p[1] + 4.0 * p[2] - p[3] + t * (3.0 * (p[1] - p[2]) + p[3] - p[0])));
}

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
    for (int i = 0; i < targetHeight; ++i) {
        for (int j = 0; j < targetWidth; ++j) {
            const int x = int(double(width) / targetWidth * j);
            const int y = int(double(height) / targetHeight * i);
            for (int byte = 0; byte < kBytesPerPixel; ++byte) {
                double column[kBlock];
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
