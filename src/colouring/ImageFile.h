#pragma once
// Reads and writes PNG and JPEG files as plain RGBA pixel images, for the
// line-art preparation and the previews it writes.
#include "colouring/PixelImage.h"

#include <optional>
#include <string>

// Images larger than this on either side are refused, so that a damaged file cannot ask for gigabytes.
inline constexpr int kMaxImageFileSide = 8192;

enum class ImageFormat { Png, Jpeg };

std::optional<PixelImage> loadImageFile(const std::string& path);
// JPEG drops the alpha; quality is used for JPEG only.
bool saveImageFile(const std::string& path, const PixelImage& image, ImageFormat format, int quality = 90);
