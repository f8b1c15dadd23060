/*
 * Turns a string into wrapped lines and then into one texture drawn as a quad. Every setter here
 * that sees a new value runs refresh, which decodes the UTF-8, wraps it paragraph by paragraph and
 * stores the lines, their widths and the content size, but only marks the pixels as pending.
 * render later reads those stored lines, so refresh must have run before it. It paints them in
 * white, because draw applies colour and opacity through the vertices and a new colour needs no
 * new texture. Measuring and painting choose between the two faces through the same helper, which
 * keeps widths and pixels in step.
 */
#include "engine/text/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/FontCache.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Never fails: bytes that form no sequence become U+FFFD, and each round consumes at least one
// byte, so the loop ends. The bytes E4 B8 AD give 0x4, 0x38 and 0x2D, which join to U+4E2D.
std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> result;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        // A stray continuation byte or a sequence cut off by the end of the string. The length
        // test also keeps the reads below inside the string.
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            result.push_back(kReplacement);
            ++i;
            continue;
        }
        // The lead byte keeps only its payload bits: 0x7F >> 3 is 0x0F for a three-byte sequence.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        result.push_back(valid ? code : kReplacement);
        // After a bad sequence only the lead byte is skipped, so E4 41 42 still yields "A" and "B"
        // after the replacement character.
        i += valid ? static_cast<size_t>(length) : 1;
    }
    return result;
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The inverse of decodeUtf8 for well-formed text; malformed bytes come back as an encoded U+FFFD,
// so stored lines can differ from the string that was set.
std::string encodeUtf8(const std::vector<char32_t>& codes) {
    std::string out;
    for (char32_t code : codes) appendUtf8(out, code);
    return out;
}

// Chinese, Japanese and Korean characters and their punctuation: a line may break on either side.
bool isWide(char32_t code) {
    // The last range has no upper end. Emoji such as U+1F600 lie below it and therefore wrap like
    // letters.
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) || code >= 0x20000;
}

// The two faces for one pixel size. Either may be null, and both are null when no font could be
// opened.
struct Faces {
    TTF_Font* primary = nullptr;
    TTF_Font* fallback = nullptr;

    TTF_Font* forCode(char32_t code) const {
        if (primary && TTF_GlyphIsProvided32(primary, code)) return primary;
        if (fallback && TTF_GlyphIsProvided32(fallback, code)) return fallback;
        // Neither face has the character: the primary one still stands in for it, so the result is
        // null only when both faces are.
        return primary ? primary : fallback;
    }
    int advance(char32_t code) const {
        TTF_Font* font = forCode(code);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, step = 0;
        // A character that cannot be measured takes no width instead of stopping the layout.
        if (!font || TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &step) != 0) return 0;
        return step;
    }
};

using Line = std::vector<char32_t>;

int measure(const Faces& faces, const Line& codes) {
    int width = 0;
    for (char32_t code : codes) width += faces.advance(code);
    return width;
}

void trimTrailingSpaces(Line& line) {
    while (!line.empty() && line.back() == U' ') line.pop_back();
}

// Greedy wrapping of one paragraph into lines no wider than maxWidth pixels (0: no limit).
void wrapParagraph(const Faces& faces, const Line& paragraph, int maxWidth, std::vector<Line>& out) {
    // A token is a word with the spaces after it, or a single wide character. "ab  cd" splits into
    // "ab  " and "cd", so spaces stay with the word before them.
    std::vector<Line> tokens;
    for (char32_t code : paragraph) {
        const bool startNew = tokens.empty() || isWide(code) || isWide(tokens.back().back()) ||
                              (tokens.back().back() == U' ' && code != U' ');
        if (startNew) tokens.emplace_back();
        tokens.back().push_back(code);
    }
    Line line;
    int lineWidth = 0;
    auto finishLine = [&] {
        trimTrailingSpaces(line);
        out.push_back(std::move(line));
        line.clear();
        lineWidth = 0;
    };
    for (const Line& token : tokens) {
        Line word = token;
        trimTrailingSpaces(word);
        // Whether a token fits is judged without its trailing spaces, but the line grows by the
        // full token. With a limit of 100 and 60 used, a word of 40 plus a space of 10 still fits;
        // the line then counts 110, and finishLine trims the space.
        const int wordWidth = measure(faces, word);
        const int tokenWidth = measure(faces, token);
        if (maxWidth > 0 && !line.empty() && lineWidth + wordWidth > maxWidth) finishLine();
        // Any text already on the line was finished just above, since a word wider than the limit
        // cannot fit behind it.
        if (maxWidth > 0 && wordWidth > maxWidth) {
            // Too wide on its own: break between letters.
            for (char32_t code : token) {
                const int step = faces.advance(code);
                // A line takes at least one letter even if that letter alone exceeds the limit, so
                // no empty lines arise. Spaces never cause a break. With a limit of 50, five
                // letters of 20 give lines of two, two and one.
                if (!line.empty() && code != U' ' && lineWidth + step > maxWidth) finishLine();
                line.push_back(code);
                lineWidth += step;
            }
            continue;
        }
        line.insert(line.end(), token.begin(), token.end());
        lineWidth += tokenWidth;
    }
    // Runs even when nothing was collected, so an empty paragraph still adds an empty line and
    // blank lines keep their height.
    finishLine();
}

}  // namespace

Label* Label::create(const std::string& text, float fontSize, Size dimensions, TextHAlignment horizontal,
                     TextVAlignment vertical) {
    return createWithFont(text, "", fontSize, dimensions, horizontal, vertical);
}

Label* Label::createWithFont(const std::string& text, const std::string& fontName, float fontSize,
                             Size dimensions, TextHAlignment horizontal, TextVAlignment vertical) {
    // The fields are set directly and not through the setters, so the text is laid out once, by
    // the refresh at the end.
    Label* label = engine::create<Label>();
    label->text = text;
    label->fontName = fontName;
    label->fontSize = fontSize;
    label->dimensions = dimensions;
    label->hAlignment = horizontal;
    label->vAlignment = vertical;
    label->refresh();
    return label;
}

bool Label::init() {
    setAnchorPoint({0.5f, 0.5f});
    setGLProgram(GLProgramCache::getInstance()->getProgram(GLProgramCache::kPositionTextureColor));
    return true;
}

void Label::setString(const std::string& value) {
    // Callers such as EditBox::refresh set the same values again and again; equal ones must not
    // cost a new layout or drop the texture.
    if (value == text) return;
    text = value;
    refresh();
}

void Label::setFontSize(float size) {
    if (size == fontSize) return;
    fontSize = size;
    refresh();
}

void Label::setFontName(const std::string& name) {
    if (name == fontName) return;
    fontName = name;
    refresh();
}

void Label::setDimensions(Size size) {
    if (size == dimensions) return;
    dimensions = size;
    refresh();
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    if (horizontal == hAlignment && vertical == vAlignment) return;
    hAlignment = horizontal;
    vAlignment = vertical;
    refresh();
}

namespace {

// A named font that cannot be opened gives way to the default face. An empty name already means
// that face, so it is not asked for twice.
Faces facesFor(const std::string& fontName, int pixelSize) {
    Faces faces;
    faces.primary = static_cast<TTF_Font*>(FontCache::getInstance()->getFont(fontName, pixelSize));
    if (!faces.primary && !fontName.empty())
        faces.primary = static_cast<TTF_Font*>(FontCache::getInstance()->getFont("", pixelSize));
    faces.fallback = static_cast<TTF_Font*>(FontCache::getInstance()->getFallbackFont(pixelSize));
    return faces;
}

}  // namespace

// Rebuilds the layout and drops the old texture. Fonts are measured in pixels, while the sizes
// handed to the node are in points, hence the divisions by scale.
void Label::refresh() {
    const float scale = Director::getInstance()->getContentScaleFactor();
    // Rounded, and at least one pixel: 28 points at a scale of 1.5 open a 42 pixel font.
    pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    const Faces faces = facesFor(fontName, pixelSize);

    lines.clear();
    lineWidths.clear();
    linePixels.clear();
    // draw compares this number with the current one to notice that the texture must be made
    // again.
    renderedGeneration = Director::getInstance()->getRenderer() ? currentContextGeneration() : 0;
    texture = nullptr;
    renderPending = false;
    textSize = {};
    TTF_Font* lineFont = faces.primary ? faces.primary : faces.fallback;
    // Without a font the node keeps its requested dimensions but has no lines, and nothing is left
    // pending.
    if (!lineFont) {
        setContentSize(dimensions);
        return;
    }
    const int lineSkip = TTF_FontLineSkip(lineFont);
    lineHeight = lineSkip / scale;

    std::vector<Line> laidOut;
    if (!text.empty()) {
        Line paragraph;
        const int maxWidth =
            dimensions.width > 0 ? static_cast<int>(std::floor(dimensions.width * scale)) : 0;
        for (char32_t code : decodeUtf8(text)) {
            // Dropping the carriage return makes "\r\n" count as a single line break.
            if (code == U'\r') continue;
            if (code == U'\n') {
                wrapParagraph(faces, paragraph, maxWidth, laidOut);
                paragraph.clear();
            } else {
                paragraph.push_back(code == U'\t' ? U' ' : code);
            }
        }
        // The text after the last newline is a paragraph too: "a\n" gives two lines, the second
        // empty.
        wrapParagraph(faces, paragraph, maxWidth, laidOut);
    }
    int widest = 0;
    for (const Line& line : laidOut) {
        linePixels.push_back(measure(faces, line));
        widest = std::max(widest, linePixels.back());
        lines.push_back(encodeUtf8(line));
        lineWidths.push_back(linePixels.back() / scale);
    }
    const int surfaceHeight = lineSkip * static_cast<int>(laidOut.size());
    textSize = {widest / scale, surfaceHeight / scale};
    // Each side is decided separately: a positive dimension wins, otherwise that side follows the
    // text.
    setContentSize({dimensions.width > 0 ? dimensions.width : textSize.width,
                    dimensions.height > 0 ? dimensions.height : textSize.height});
    // Text made only of newlines has height but no width, so it takes up space without ever being
    // rendered.
    renderPending = widest > 0 && surfaceHeight > 0;
}

Texture2D* Label::getTexture() const {
    if (renderPending) render();
    return texture.get();
}

void Label::render() const {
    // Cleared before anything can fail, so a failed render is not repeated every frame but waits
    // for the next refresh.
    renderPending = false;
    const Faces faces = facesFor(fontName, pixelSize);
    TTF_Font* lineFont = faces.primary ? faces.primary : faces.fallback;
    if (!lineFont || lines.empty()) return;
    const int lineSkip = TTF_FontLineSkip(lineFont);
    int widest = 0;
    // linePixels and lines share their index; refresh fills both in the same loop.
    for (int width : linePixels) widest = std::max(widest, width);
    int surfaceHeight = lineSkip * static_cast<int>(lines.size());
    if (widest <= 0 || surfaceHeight <= 0) return;
    if (widest > Image::kMaxSide || surfaceHeight > Image::kMaxSide) {
        // A texture cannot be larger; the text is cut rather than lost.
        logError("a text of {}x{} pixels is cut to {} pixels a side", widest, surfaceHeight, Image::kMaxSide);
        widest = std::min(widest, Image::kMaxSide);
        surfaceHeight = std::min(surfaceHeight, Image::kMaxSide);
    }

    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, widest, surfaceHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas) {
        logError("cannot render the text \"{}\": {}", text, SDL_GetError());
        return;
    }
    // Starts fully transparent, since the glyphs do not cover the whole canvas.
    SDL_FillRect(canvas, nullptr, 0);
    const int baseline = TTF_FontAscent(lineFont);
    const SDL_Color white{255, 255, 255, 255};
    for (size_t row = 0; row < lines.size(); ++row) {
        int x = 0;
        // Lines are aligned against the widest line here; draw then aligns the whole block within
        // the content size.
        if (hAlignment == TextHAlignment::Center) x = (widest - linePixels[row]) / 2;
        if (hAlignment == TextHAlignment::Right) x = widest - linePixels[row];
        const Line line = decodeUtf8(lines[row]);
        size_t start = 0;
        // Each stretch of characters from the same face is rendered as one piece: "ab", a Chinese
        // character and "c" make three runs if the first face lacks the middle one.
        while (start < line.size()) {
            TTF_Font* font = faces.forCode(line[start]);
            size_t end = start + 1;
            while (end < line.size() && faces.forCode(line[end]) == font) ++end;
            const Line run(line.begin() + static_cast<long>(start), line.begin() + static_cast<long>(end));
            const std::string runText = encodeUtf8(run);
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, runText.c_str(), white)) {
                // Copies the glyph pixels with their alpha as they are instead of blending them
                // into the empty canvas.
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
                // Puts both faces on one baseline: with ascents of 30 and 26 the second face
                // starts 4 pixels lower.
                SDL_Rect place{x, static_cast<int>(row) * lineSkip + baseline - TTF_FontAscent(font),
                               glyphs->w, glyphs->h};
                SDL_BlitSurface(glyphs, nullptr, canvas, &place);
                SDL_FreeSurface(glyphs);
            }
            // Advances by the measured width, not the surface width, so the runs add up to the
            // line width used for wrapping and alignment.
            x += measure(faces, run);
            start = end;
        }
    }
    Image image(widest, surfaceHeight);
    // Copied row by row because a surface row may be padded beyond its pixels.
    for (int row = 0; row < surfaceHeight; ++row)
        std::memcpy(image.data() + static_cast<size_t>(row) * widest * 4,
                    static_cast<uint8_t*>(canvas->pixels) + static_cast<size_t>(row) * canvas->pitch,
                    static_cast<size_t>(widest) * 4);
    SDL_FreeSurface(canvas);
    if (Director::getInstance()->getRenderer()) {
        texture = Texture2D::createFromImage(image, {});
    }
}

void Label::draw(Renderer& renderer, const glm::mat4& transform) {
    // Must come before the pending check: refresh drops the texture and marks the text for
    // rendering again.
    if (renderedGeneration != currentContextGeneration()) refresh();
    if (renderPending) render();
    if (!texture || !getGLProgram()) return;
    const Size content = getContentSize();
    // Taken from the texture and not from textSize, so a text that was cut is not stretched.
    const Size size{texture->getPixelsWide() / Director::getInstance()->getContentScaleFactor(),
                    texture->getPixelsHigh() / Director::getInstance()->getContentScaleFactor()};
    float x = 0;
    if (hAlignment == TextHAlignment::Center) x = (content.width - size.width) / 2;
    if (hAlignment == TextHAlignment::Right) x = content.width - size.width;
    // y grows upwards, so the top is the default: a text of 40 in a box of 100 starts at 60,
    // centred at 30, at the bottom at 0.
    float y = content.height - size.height;
    if (vAlignment == TextVAlignment::Center) y = (content.height - size.height) / 2;
    if (vAlignment == TextVAlignment::Bottom) y = 0;
    const Color3B tint = getDisplayedColor();
    const float alpha = textColor.a / 255.0f * getDisplayedOpacity() / 255.0f;
    // Multiplies text colour and node colour, then alpha, as premultiplied blending expects: 255
    // and 128 at half alpha give 64.
    auto channel = [alpha](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(a * b / 255.0f * alpha));
    };
    const Color4B color{channel(textColor.r, tint.r), channel(textColor.g, tint.g),
                        channel(textColor.b, tint.b), static_cast<uint8_t>(std::lround(alpha * 255))};
    // The first image row is the top of the text, so the lower corners take texture coordinate 1.
    const Vertex corners[4] = {{{x, y, 0}, color, {0, 1}},
                               {{x + size.width, y, 0}, color, {1, 1}},
                               {{x, y + size.height, 0}, color, {0, 0}},
                               {{x + size.width, y + size.height, 0}, color, {1, 0}}};
    renderer.drawQuad(corners, transform, texture.get(), getGLProgram(), BlendMode::Premultiplied);
}

}  // namespace engine
