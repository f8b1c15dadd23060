/*
 * Loads interface pictures and turns boxes and pictures into vertices for the renderer.
 * loadUiImage() picks a file for the screen's scale, converts its pixels to points and attaches
 * the slice recorded under the same path; widgets keep the result and hand it to drawUiImage()
 * with a box in points. Each draw function skips what would not show, and it has to pair its
 * vertex colours with the matching blend mode, premultiplied or straight.
 */
#include "engine/widgets/UiImage.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <map>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Lookups.h"

namespace engine::ui {

namespace {

constexpr const char* kImageTable = "res/UI/Images.json";
constexpr const char* kDoubleScaleSuffix = "@2x";
// From this content scale on, the pictures drawn at two pixels a point are used.
constexpr float kDoubleScaleFrom = 1.25f;
constexpr std::uintmax_t kImageTableCap = 4u * 1024u * 1024u;

// The nine-slice insets of res/UI pictures, read once.
const std::map<std::string, Insets>& recordedInsets() {
    // Built on the first call and kept for the whole run. A table that can't be read or parsed is
    // kept as an empty one, so pictures then load without slices and the file isn't tried again.
    static const std::map<std::string, Insets> insets = [] {
        std::map<std::string, Insets> table;
        auto bytes = readFile(resourcePath(kImageTable), kImageTableCap);
        if (!bytes) return table;
        rapidjson::Document document;
        // The iterative parser doesn't recurse, so deeply nested JSON can't use up the call stack.
        document.Parse<rapidjson::kParseIterativeFlag>(bytes.value().c_str());
        if (document.HasParseError() || !document.IsObject()) return table;
        for (const auto& entry : document.GetObject()) {
            if (!entry.value.IsObject()) continue;
            auto slice = entry.value.FindMember("slice");
            if (slice == entry.value.MemberEnd() || !slice->value.IsArray() || slice->value.Size() != 4)
                continue;
            // Starts at zero, so an entry that isn't a number leaves that side without an inset.
            Insets values{};
            for (rapidjson::SizeType index = 0; index < 4; ++index) {
                if (slice->value[index].IsNumber())
                    values[index] = static_cast<float>(slice->value[index].GetDouble());
            }
            // The key has to match the path given to loadUiImage() letter for letter: an entry
            // named "panel" is found as "res/UI/panel.png".
            table[std::string("res/UI/") + entry.name.GetString() + ".png"] = values;
        }
        return table;
    }();
    return insets;
}

GLProgram* program(const char* name) {
    return GLProgramCache::getInstance()->getProgram(name);
}

}  // namespace

UiImage loadUiImage(const std::string& path) {
    UiImage image;
    image.path = path;
    // An empty path means no picture is wanted, so it isn't reported as missing.
    if (path.empty()) return image;
    const float scale = Director::getInstance()->getContentScaleFactor();
    float pixelsPerPoint = 1;
    Texture2D* texture = nullptr;
    const auto dot = path.rfind('.');
    if (scale >= kDoubleScaleFrom && dot != std::string::npos) {
        const std::string doubled = path.substr(0, dot) + kDoubleScaleSuffix + path.substr(dot);
        if (fileExists(resourcePath(doubled))) {
            texture = TextureCache::getInstance()->addImage(doubled);
            pixelsPerPoint = 2;
        }
    }
    // The path is tried as a resource first and then as it stands.
    if (!texture && (fileExists(resourcePath(path)) || fileExists(path))) {
        texture = TextureCache::getInstance()->addImage(path);
    }
    if (!texture) {
        reportMissingLookup(LookupKind::Image, path);
        return image;
    }
    image.texture = texture;
    // A doubled picture 80 pixels wide counts as 40 points, so layouts get the same size from
    // either scale.
    image.size = {texture->getPixelsWide() / pixelsPerPoint, texture->getPixelsHigh() / pixelsPerPoint};
    const auto& insets = recordedInsets();
    // Looked up by the plain path, so both scales share one entry; the insets are in points and
    // fit either.
    if (auto found = insets.find(path); found != insets.end()) image.slice = found->second;
    return image;
}

void drawSolidBox(Renderer& renderer, const glm::mat4& transform, const Node& node, Size size,
                  Color4B colour) {
    // The node's opacity scales the colour's alpha, but its displayed colour isn't applied here.
    // Alpha 200 at opacity 128 gives 100, and a red of 231 then becomes 231 * 100 / 255 = 90.
    const auto alpha = static_cast<uint8_t>(colour.a * node.getDisplayedOpacity() / 255);
    if (alpha == 0 || size.width <= 0 || size.height <= 0) return;
    // Solid colours go premultiplied, as every other draw.
    const Color4B shade{static_cast<uint8_t>(colour.r * alpha / 255),
                        static_cast<uint8_t>(colour.g * alpha / 255),
                        static_cast<uint8_t>(colour.b * alpha / 255), alpha};
    // Corners go bottom left, bottom right, top left, top right, the same order drawTexture()
    // hands to drawQuad().
    const Vertex corners[4] = {{{0, 0, 0}, shade, {0, 0}},
                               {{size.width, 0, 0}, shade, {1, 0}},
                               {{0, size.height, 0}, shade, {0, 1}},
                               {{size.width, size.height, 0}, shade, {1, 1}}};
    renderer.drawQuad(corners, transform, nullptr, program(GLProgramCache::kPositionColor),
                      BlendMode::Premultiplied);
}

void drawTexture(Renderer& renderer, const glm::mat4& transform, const Node& node, Texture2D* texture,
                 Rect box) {
    if (!texture || node.getDisplayedOpacity() == 0) return;
    // The flag passed here also picks the blend mode below; if the two differed, translucent edges
    // would come out too dark or too bright.
    const Color4B colour = vertexColor(node, texture->hasPremultipliedAlpha());
    const float left = box.getMinX(), right = box.getMaxX(), bottom = box.getMinY(), top = box.getMaxY();
    // v is 1 at the bottom and 0 at the top, so the texture's v axis runs against the box's upward
    // y.
    const Vertex corners[4] = {{{left, bottom, 0}, colour, {0, 1}},
                               {{right, bottom, 0}, colour, {1, 1}},
                               {{left, top, 0}, colour, {0, 0}},
                               {{right, top, 0}, colour, {1, 0}}};
    renderer.drawQuad(corners, transform, texture, program(GLProgramCache::kPositionTextureColor),
                      texture->hasPremultipliedAlpha() ? BlendMode::Premultiplied : BlendMode::Straight);
}

void drawUiImage(Renderer& renderer, const glm::mat4& transform, const Node& node, const UiImage& image,
                 Size size, const std::optional<Insets>& slice, Color4B tint, GLProgram* custom) {
    if (!image || size.width <= 0 || size.height <= 0 || node.getDisplayedOpacity() == 0) return;
    // A custom program may draw something even from a blank texture, so the early return below is
    // for the plain program.
    Texture2D* texture = image.texture.get();
    // A transparent picture (the ground of a button that only shows when pressed) blends to nothing.
    if (!custom && texture->isBlank()) return;
    const bool premultiplied = texture->hasPremultipliedAlpha();
    // Taken straight, not premultiplied, so that the tint can scale each channel by itself.
    // Multiplying by alpha has to come last, once the tint has settled the final alpha: a tinted
    // 210 at alpha 128 becomes 105.
    Color4B colour = vertexColor(node, false);
    colour = {static_cast<uint8_t>(colour.r * tint.r / 255), static_cast<uint8_t>(colour.g * tint.g / 255),
              static_cast<uint8_t>(colour.b * tint.b / 255), static_cast<uint8_t>(colour.a * tint.a / 255)};
    if (premultiplied) {
        colour = {static_cast<uint8_t>(colour.r * colour.a / 255),
                  static_cast<uint8_t>(colour.g * colour.a / 255),
                  static_cast<uint8_t>(colour.b * colour.a / 255), colour.a};
    }
    // Column and row edges in points (on screen) and in texture coordinates.
    std::array<float, 4> xs{0, 0, size.width, size.width}, ys{0, 0, size.height, size.height};
    // Entries 0 and 3 are the outer edges, 1 and 2 the slice lines between them. An unsliced
    // picture uses just the outer pair.
    std::array<float, 4> us{0, 0, 1, 1}, vs{1, 1, 0, 0};
    int columns = 1;
    if (slice) {
        // Insets come as left, top, right, bottom, while ys and vs run from the bottom up, so
        // bottom is used before top below.
        const auto [left, top, right, bottom] = *slice;
        // Corners shrink together when the box is smaller than they are.
        const float shrinkX = std::min(1.0f, size.width / std::max(1.0f, left + right));
        const float shrinkY = std::min(1.0f, size.height / std::max(1.0f, top + bottom));
        // Insets of 20 and 20 in a box 30 wide shrink by 0.75, giving edges 0, 15, 15, 30: the
        // corners meet and the middle column has no width. The floor of 1 in the divisors covers
        // insets that are all zero.
        xs = {0, left * shrinkX, size.width - right * shrinkX, size.width};
        ys = {0, bottom * shrinkY, size.height - top * shrinkY, size.height};
        // Texture edges use the full insets even when the corners shrink, so a corner is squeezed
        // and not cropped. A left inset of 20 in a picture 60 points wide puts the line at u =
        // 1/3.
        us = {0, left / image.size.width, 1 - right / image.size.width, 1};
        vs = {1, 1 - bottom / image.size.height, top / image.size.height, 0};
        columns = 3;
    }
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    const std::array<int, 4> edges =
        columns == 3 ? std::array<int, 4>{0, 1, 2, 3} : std::array<int, 4>{0, 3, 0, 3};
    // Sliced, this makes 4 by 4 vertices and nine cells; unsliced, 2 by 2 vertices and one cell.
    const int count = columns == 3 ? 4 : 2;
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            const int x = edges[column], y = edges[row];
            vertices.push_back({{xs[x], ys[y], 0}, colour, {us[x], vs[y]}});
        }
    }
    for (int row = 0; row + 1 < count; ++row) {
        for (int column = 0; column + 1 < count; ++column) {
            // Vertices lie row by row, so the one above a corner is a row's width further on.
            // Sliced, row 1 and column 2 give corner 6 and the triangles 6, 7, 10 and 10, 7, 11.
            const auto corner = static_cast<uint16_t>(row * count + column);
            const auto width = static_cast<uint16_t>(count);
            indices.insert(indices.end(),
                           {corner, static_cast<uint16_t>(corner + 1), static_cast<uint16_t>(corner + width),
                            static_cast<uint16_t>(corner + width), static_cast<uint16_t>(corner + 1),
                            static_cast<uint16_t>(corner + width + 1)});
        }
    }
    // With a custom program the blend is premultiplied whatever the texture holds, so that program
    // has to output premultiplied colour. Its vertex colours are still straight when the texture
    // is.
    renderer.drawTriangles(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()), transform,
                           TextureSet{texture, nullptr, nullptr, nullptr},
                           custom ? custom : program(GLProgramCache::kPositionTextureColor),
                           custom || premultiplied ? BlendMode::Premultiplied : BlendMode::Straight);
}

}  // namespace engine::ui
