/*
 * Turns part of a texture into one tinted quad for the renderer. Choosing a texture resets the
 * part to the whole image, and choosing a part sets the node's content size in points. Drawing
 * then takes the quad's corners from the content size and its texture coordinates from the part.
 * Whether the texture is premultiplied decides both the vertex colour and, unless overridden, the
 * blending.
 */
#include "engine/render/Sprite.h"

#include "engine/render/GLProgram.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

Color4B vertexColor(const Node& node, bool premultiplied) {
    const Color3B color = node.getDisplayedColor();
    const uint8_t alpha = node.getDisplayedOpacity();
    if (!premultiplied) return {color.r, color.g, color.b, alpha};
    // The product is an int and cannot overflow a byte: channel 200 at alpha 128 is 25600 / 255,
    // so 100. Alpha 255 leaves the channel unchanged.
    auto scale = [alpha](uint8_t channel) { return static_cast<uint8_t>(channel * alpha / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), alpha};
}

Sprite* Sprite::create(const std::string& file, TextureOptions options) {
    Texture2D* loaded = TextureCache::getInstance()->addImage(file, options);
    if (!loaded) return nullptr;
    return createWithTexture(loaded);
}

Sprite* Sprite::createWithTexture(Texture2D* source) {
    Sprite* sprite = engine::create<Sprite>();
    sprite->setTexture(source);
    return sprite;
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    setGLProgram(GLProgramCache::getInstance()->getProgram(GLProgramCache::kPositionTextureColor));
    return true;
}

void Sprite::setTexture(Texture2D* source) {
    texture = source;
    // A null texture keeps the old part and content size, and draw() then skips the sprite.
    if (source)
        setTextureRect(Rect(0, 0, static_cast<float>(source->getPixelsWide()),
                            static_cast<float>(source->getPixelsHigh())));
}

void Sprite::setTextureRect(const Rect& pixelRect) {
    textureRect = pixelRect;
    const float scale = Director::getInstance()->getContentScaleFactor();
    // A part 200 pixels wide at content scale 2 measures 100 points.
    setContentSize({pixelRect.size.width / scale, pixelRect.size.height / scale});
}

void Sprite::setExtraTexture(int unit, Texture2D* extra) {
    // Unit 0 belongs to the sprite's own texture, so units 1 to 3 go to slots 0 to 2. Other units
    // are ignored.
    if (unit >= 1 && unit <= 3) extraTextures[unit - 1] = extra;
}

void Sprite::draw(Renderer& renderer, const glm::mat4& transform) {
    if (!texture || !getGLProgram() || getDisplayedOpacity() == 0) return;
    const float textureWidth = static_cast<float>(texture->getPixelsWide());
    const float textureHeight = static_cast<float>(texture->getPixelsHigh());
    float left = textureRect.getMinX() / textureWidth;
    float right = textureRect.getMaxX() / textureWidth;
    float top = textureRect.getMinY() / textureHeight;
    float bottom = textureRect.getMaxY() / textureHeight;
    if (rowsFromBottom) {
        // With rows stored from the bottom, v runs the other way: the top quarter of a texture
        // spans 1 to 0.75 instead of 0 to 0.25.
        top = 1 - textureRect.getMinY() / textureHeight;
        bottom = 1 - textureRect.getMaxY() / textureHeight;
    }
    // Flipping swaps texture coordinates only, so the quad stays in place and its corners keep
    // their order.
    if (flippedX) std::swap(left, right);
    if (flippedY) std::swap(top, bottom);
    const Size size = getContentSize();
    const bool premultiplied = texture->hasPremultipliedAlpha();
    const Color4B color = vertexColor(*this, premultiplied);
    const Vertex corners[4] = {{{0, 0, 0}, color, {left, bottom}},
                               {{size.width, 0, 0}, color, {right, bottom}},
                               {{0, size.height, 0}, color, {left, top}},
                               {{size.width, size.height, 0}, color, {right, top}}};
    // An override replaces the blend factors only; the vertex colour still follows the texture's
    // own alpha form.
    const BlendMode mode = blendOverride   ? blend
                           : premultiplied ? BlendMode::Premultiplied
                                           : BlendMode::Straight;
    static constexpr uint16_t kQuadIndices[] = {0, 1, 2, 2, 1, 3};
    renderer.drawTriangles(
        corners, 4, kQuadIndices, 6, transform,
        TextureSet{texture.get(), extraTextures[0].get(), extraTextures[1].get(), extraTextures[2].get()},
        getGLProgram(), mode);
}

}  // namespace engine
