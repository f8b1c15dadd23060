#pragma once
// A text node. The text is laid out as soon as it changes, so the content size and the lines are
// right at once; its pixels are rendered when it is first drawn or its texture is asked for, so that
// a text set several times over, or never shown, is rendered once or not at all. With a width it
// wraps between words (and between any two Chinese characters); a word wider than the width breaks
// between letters. Characters the font lacks come from the fallback font.
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
  public:
    // dimensions 0 x 0: one line per line of text, as wide as it is. Width only: wraps, height follows.
    static Label* create(const std::string& text, float fontSize, Size dimensions = {},
                         TextHAlignment horizontal = TextHAlignment::Left,
                         TextVAlignment vertical = TextVAlignment::Top);
    static Label* createWithFont(const std::string& text, const std::string& fontName, float fontSize,
                                 Size dimensions = {}, TextHAlignment horizontal = TextHAlignment::Left,
                                 TextVAlignment vertical = TextVAlignment::Top);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize; }
    // "" for the default face, "bold", an absolute path or a resource name.
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName; }
    void setDimensions(Size size);
    Size getDimensions() const { return dimensions; }
    void setMaxLineWidth(float width) { setDimensions({width, dimensions.height}); }
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    void setHorizontalAlignment(TextHAlignment horizontal) { setAlignment(horizontal, vAlignment); }
    void setVerticalAlignment(TextVAlignment vertical) { setAlignment(hAlignment, vertical); }
    TextHAlignment getHorizontalAlignment() const { return hAlignment; }
    TextVAlignment getVerticalAlignment() const { return vAlignment; }
    // Multiplies the node's colour; the alpha with its opacity.
    void setTextColor(Color4B color) { textColor = color; }
    Color4B getTextColor() const { return textColor; }

    // The laid-out lines (after wrapping), for tests and for callers that count them.
    const std::vector<std::string>& getLines() const { return lines; }
    int getLineCount() const { return static_cast<int>(lines.size()); }
    // Size of the text itself in points, whatever the dimensions.
    Size getTextSize() const { return textSize; }
    // Width of the last laid-out line in points, where a cursor after the text stands.
    float getLastLineWidth() const { return lineWidths.empty() ? 0 : lineWidths.back(); }
    // Renders the text first when its pixels are not up to date.
    Texture2D* getTexture() const;

    void draw(Renderer& renderer, const glm::mat4& transform) override;

  private:
    void refresh();
    void render() const;

    std::string text;
    std::string fontName;
    float fontSize = 28;
    Size dimensions;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
    Color4B textColor{255, 255, 255, 255};
    std::vector<std::string> lines;
    std::vector<float> lineWidths;
    std::vector<int> linePixels;
    int pixelSize = 0;
    mutable bool renderPending = false;
    float lineHeight = 0;
    Size textSize;
    mutable RefPtr<Texture2D> texture;
    uint32_t renderedGeneration = 0;
};

}  // namespace engine
