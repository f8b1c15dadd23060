#pragma once
// An HTML page laid out and painted into pixels: HTML and CSS only, scripts never run. The web
// view shows the pixels and asks the page which link a tap hit. Fonts are the game's own (a Latin
// face with a Chinese fallback); pictures come from the game's resources only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows from the top, four bytes a pixel, not premultiplied

    // Colour of one pixel as 0xRRGGBBAA, for tests.
    std::uint32_t pixel(int x, int y) const;
};

class HtmlPage {
  public:
    HtmlPage();
    ~HtmlPage();
    HtmlPage(const HtmlPage&) = delete;
    HtmlPage& operator=(const HtmlPage&) = delete;

    // The master style sheet every page starts from (block elements, headings, lists, links).
    static std::string_view masterStyleSheet();

    // Parses the page; false when no font could be opened, so nothing can be laid out.
    bool load(std::string_view html);
    // Lays the page out at a width in points; returns its height.
    int layout(int width);
    int width() const;
    int height() const;
    RgbaImage paint() const;
    // The address of the link at a point of the laid-out page, if any.
    std::optional<std::string> linkAt(int x, int y);
    const std::string& title() const;

  private:
    class Container;
    std::unique_ptr<Container> container;
};

}  // namespace engine::ui
