/*
 * Draws simple shapes into a buffer of three bytes per pixel, row by row from the top, and encodes
 * it as PNG with zlib. The shape methods scale their coordinates by the width, clip a bounding box
 * to the picture and test or fill the pixels in it through set. Later shapes paint over earlier
 * ones, so outline belongs after the shapes whose borders it should trace.
 */
#include "Picture.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace service {

// The width is widened to size_t before multiplying, so the byte count is not computed in int.
Picture::Picture(int width, int height, Colour fill)
    : pixelWidth(width), pixelHeight(height), pixels(static_cast<size_t>(width) * height * 3) {
    for (size_t index = 0; index < pixels.size(); index += 3) {
        pixels[index] = fill.red;
        pixels[index + 1] = fill.green;
        pixels[index + 2] = fill.blue;
    }
}

// Points outside the picture are ignored, which lets outline draw its thick dots over the right
// and bottom borders.
void Picture::set(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= pixelWidth || y >= pixelHeight) return;
    size_t index = (static_cast<size_t>(y) * pixelWidth + x) * 3;
    pixels[index] = colour.red;
    pixels[index + 1] = colour.green;
    pixels[index + 2] = colour.blue;
}

// Unlike set, this does not check the range: callers must keep x and y inside the picture.
Colour Picture::at(int x, int y) const {
    size_t index = (static_cast<size_t>(y) * pixelWidth + x) * 3;
    return {pixels[index], pixels[index + 1], pixels[index + 2]};
}

void Picture::fillCircle(double centreX, double centreY, double radius, Colour colour) {
    // With an inner radius of 0 the ring's lower bound holds for every pixel, which leaves a full
    // disc.
    fillRing(centreX, centreY, 0.0, radius, colour);
}

void Picture::fillRing(double centreX, double centreY, double inner, double outer, Colour colour) {
    // The width scales both axes, so circles stay round in a picture that is not square; there the
    // bottom edge lies at height divided by width, not at 1.
    double scale = pixelWidth;
    double cx = centreX * scale, cy = centreY * scale, r0 = inner * scale, r1 = outer * scale;
    int top = std::max(0, static_cast<int>(cy - r1)),
        bottom = std::min(pixelHeight - 1, static_cast<int>(cy + r1));
    int left = std::max(0, static_cast<int>(cx - r1)),
        right = std::min(pixelWidth - 1, static_cast<int>(cx + r1));
    double inner2 = r0 * r0, outer2 = r1 * r1;
    for (int y = top; y <= bottom; ++y) {
        // Distances are taken from the pixel's centre. At width 200, a centre of 0.5 and a radius
        // of 0.25 give cx 100 and r1 50: column 50 is 49.5 away and drawn, column 150 is 50.5 away
        // and left out.
        double dy = y + 0.5 - cy;
        for (int x = left; x <= right; ++x) {
            double dx = x + 0.5 - cx;
            double distance2 = dx * dx + dy * dy;
            if (distance2 <= outer2 && distance2 >= inner2) set(x, y, colour);
        }
    }
}

void Picture::fillRectangle(double left, double top, double right, double bottom, Colour colour) {
    double scale = pixelWidth;
    // The bottom and right ends are exclusive, so rectangles that share an edge do not overlap:
    // 0.25 to 0.5 at width 200 fills 50 to 99.
    for (int y = std::max(0, static_cast<int>(top * scale));
         y < std::min(pixelHeight, static_cast<int>(bottom * scale)); ++y) {
        for (int x = std::max(0, static_cast<int>(left * scale));
             x < std::min(pixelWidth, static_cast<int>(right * scale)); ++x) {
            set(x, y, colour);
        }
    }
}

void Picture::fillTriangle(double x1, double y1, double x2, double y2, double x3, double y3, Colour colour) {
    double scale = pixelWidth;
    x1 *= scale, y1 *= scale, x2 *= scale, y2 *= scale, x3 *= scale, y3 *= scale;
    // The cross product tells by its sign on which side of the line from a to b the point lies,
    // and is zero on the line.
    auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    int top = std::max(0, static_cast<int>(std::min({y1, y2, y3})));
    int bottom = std::min(pixelHeight - 1, static_cast<int>(std::max({y1, y2, y3})));
    int left = std::max(0, static_cast<int>(std::min({x1, x2, x3})));
    int right = std::min(pixelWidth - 1, static_cast<int>(std::max({x1, x2, x3})));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double a = edge(x1, y1, x2, y2, px, py), b = edge(x2, y2, x3, y3, px, py),
                   c = edge(x3, y3, x1, y1, px, py);
            // A point is inside when it lies on the same side of all three edges. Both signs are
            // accepted so that the corners may be given in either turning order. For corners
            // (0,0), (10,0), (0,10) in pixels, the point (2.5,3.5) gives 35, 40 and 25, so it is
            // drawn.
            if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) set(x, y, colour);
        }
    }
}

void Picture::outline(Colour ink) {
    // Edges are marked in a first pass and inked in a second; inking at once would change colours
    // that later comparisons still have to read.
    std::vector<bool> edge(static_cast<size_t>(pixelWidth) * pixelHeight, false);
    auto same = [](Colour a, Colour b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; };
    // The last row and column are not compared, as they lack a neighbour below or to the right.
    for (int y = 0; y + 1 < pixelHeight; ++y) {
        for (int x = 0; x + 1 < pixelWidth; ++x) {
            Colour here = at(x, y);
            if (!same(here, at(x + 1, y)) || !same(here, at(x, y + 1))) {
                edge[static_cast<size_t>(y) * pixelWidth + x] = true;
            }
        }
    }
    // One pixel of ink per 200 of width, at least one: 600 gives 3. The ink grows right and down
    // from the marked pixel.
    int thickness = std::max(1, pixelWidth / 200);
    for (int y = 0; y < pixelHeight; ++y) {
        for (int x = 0; x < pixelWidth; ++x) {
            if (!edge[static_cast<size_t>(y) * pixelWidth + x]) continue;
            for (int dy = 0; dy < thickness; ++dy) {
                for (int dx = 0; dx < thickness; ++dx) set(x + dx, y + dy, ink);
            }
        }
    }
}

namespace {

void appendBigEndian(std::string& out, uint32_t value) {
    out.push_back(static_cast<char>(value >> 24));
    out.push_back(static_cast<char>(value >> 16));
    out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value));
}

// In a PNG chunk the length counts the data alone, while the checksum covers the four type letters
// and the data.
void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    appendBigEndian(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                     static_cast<uInt>(body.size()))));
}

}  // namespace

Picture Picture::scaled(int size) const {
    Picture result(size, size, Colour{});
    for (int y = 0; y < size; ++y) {
        // Each target row covers a band of source rows: 600 down to 200 makes row 1 cover 3 to 5.
        // When enlarging, a band could come out empty, so it is kept at least one row high, which
        // also keeps count above zero in the division below.
        int top = y * pixelHeight / size, bottom = std::max(top + 1, (y + 1) * pixelHeight / size);
        for (int x = 0; x < size; ++x) {
            int left = x * pixelWidth / size, right = std::max(left + 1, (x + 1) * pixelWidth / size);
            unsigned sums[3] = {0, 0, 0}, count = 0;
            for (int sy = top; sy < bottom; ++sy) {
                for (int sx = left; sx < right; ++sx) {
                    Colour colour = at(sx, sy);
                    sums[0] += colour.red, sums[1] += colour.green, sums[2] += colour.blue;
                    ++count;
                }
            }
            result.set(x, y,
                       {static_cast<uint8_t>(sums[0] / count), static_cast<uint8_t>(sums[1] / count),
                        static_cast<uint8_t>(sums[2] / count)});
        }
    }
    return result;
}

std::string Picture::png() const {
    return encodePng(nullptr);
}

std::string Picture::png(Colour transparent) const {
    return encodePng(&transparent);
}

std::string Picture::encodePng(const Colour* transparent) const {
    constexpr int kBitDepth = 8;
    constexpr int kColourTypeRgb = 2;
    std::string header;
    appendBigEndian(header, static_cast<uint32_t>(pixelWidth));
    appendBigEndian(header, static_cast<uint32_t>(pixelHeight));
    // The three zeros select the standard compression, the standard filter set and no interlacing,
    // completing the 13 header bytes.
    header += {static_cast<char>(kBitDepth), static_cast<char>(kColourTypeRgb), 0, 0, 0};

    std::string raw;
    // Each row takes one extra byte for the filter type that PNG expects before its pixels.
    raw.reserve(static_cast<size_t>(pixelHeight) * (pixelWidth * 3 + 1));
    for (int y = 0; y < pixelHeight; ++y) {
        raw.push_back(0);  // no filter
        raw.append(reinterpret_cast<const char*>(&pixels[static_cast<size_t>(y) * pixelWidth * 3]),
                   static_cast<size_t>(pixelWidth) * 3);
    }
    // compressBound gives the largest possible size for the buffer; compress2 then replaces
    // packedSize with the real one, to which the string is cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_BEST_SPEED) != Z_OK) {
        throw std::runtime_error("png compression failed");
    }
    packed.resize(packedSize);

    // The length is given explicitly because the signature is a fixed run of 8 bytes, not ordinary
    // text.
    std::string out("\x89PNG\r\n\x1a\n", 8);
    appendChunk(out, "IHDR", header);
    // This chunk has to come before the image data. Each 8-bit value becomes two bytes with a zero
    // in front, so the colour 1, 2, 3 is written as 0 1 0 2 0 3.
    if (transparent) {
        // The colour key of an RGB image: three 16-bit samples.
        appendChunk(
            out, "tRNS",
            std::string{0, static_cast<char>(transparent->red), 0, static_cast<char>(transparent->green), 0,
                        static_cast<char>(transparent->blue)});
    }
    appendChunk(out, "IDAT", packed);
    appendChunk(out, "IEND", std::string());
    return out;
}

}  // namespace service
