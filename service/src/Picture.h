// An RGB image in memory, enough to draw the demo community's avatars and previews and to write them
// as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace service {

struct Colour {
    uint8_t red = 0, green = 0, blue = 0;
};

class Picture {
  public:
    Picture(int width, int height, Colour fill);

    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }
    void set(int x, int y, Colour colour);
    Colour at(int x, int y) const;

    // Shapes in coordinates from 0 to 1 of the picture's width, so that one drawing serves every size.
    void fillCircle(double centreX, double centreY, double radius, Colour colour);
    void fillRing(double centreX, double centreY, double inner, double outer, Colour colour);
    void fillRectangle(double left, double top, double right, double bottom, Colour colour);
    void fillTriangle(double x1, double y1, double x2, double y2, double x3, double y3, Colour colour);
    // A dark outline wherever neighbouring pixels differ, like the lines of a colouring page.
    void outline(Colour ink);

    // A square copy of that many pixels a side, each the average of the pixels it covers.
    Picture scaled(int size) const;

    std::string png() const;
    // The same with every pixel of that colour transparent (for overlays such as a work's frame).
    std::string png(Colour transparent) const;

  private:
    std::string encodePng(const Colour* transparent) const;

    int pixelWidth;
    int pixelHeight;
    std::vector<uint8_t> pixels;
};

}  // namespace service
