#pragma once
// Draws a picture's index image with a colour per region as a flat preview,
// lines in one colour and anti-aliased edges kept, scaled to a square size.
// Used for catalogue previews and for the coloured previews of demo works.
#include "colouring/PixelImage.h"

#include <cstdint>
#include <map>

// Colours are RGBA words with red in the lowest byte; regions without one stay white.
PixelImage renderRegionPreview(const PixelImage& index, const std::map<int, std::uint32_t>& colours,
                               std::uint32_t lineColour, int size);

// An area-averaging scale of an opaque image to size x size.
PixelImage scaleImage(const PixelImage& image, int size);
