#pragma once
// A textured rectangle: a whole texture or a part of it, tinted by the node's displayed colour and
// opacity. Its content size is the part's size in points.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
  public:
    // A resource image through the texture cache; null (with the file named in the log) when missing.
    static Sprite* create(const std::string& file, TextureOptions options = {});
    static Sprite* createWithTexture(Texture2D* texture);
    // An empty sprite that draws nothing until it has a texture.
    static Sprite* create() { return engine::create<Sprite>(); }
    bool init() override;

    void setTexture(Texture2D* texture);
    // Part of the texture in pixels, origin top left; sets the content size.
    void setTextureRect(const Rect& pixelRect);
    Texture2D* getTexture() const { return texture.get(); }
    Rect getTextureRect() const { return textureRect; }
    void setFlippedX(bool flipped) { flippedX = flipped; }
    void setFlippedY(bool flipped) { flippedY = flipped; }
    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }
    // Textures whose rows run from the bottom (render targets) are drawn the right way up.
    void setTextureRowsFromBottom(bool value) { rowsFromBottom = value; }
    void setBlendMode(BlendMode mode) {
        blendOverride = true;
        blend = mode;
    }
    // Textures drawn on units 1 to 3 together with the sprite's own, for custom programs.
    void setExtraTexture(int unit, Texture2D* extra);

    void draw(Renderer& renderer, const glm::mat4& transform) override;

  private:
    RefPtr<Texture2D> texture;
    RefPtr<Texture2D> extraTextures[3];
    Rect textureRect;
    bool flippedX = false;
    bool flippedY = false;
    bool rowsFromBottom = false;
    bool blendOverride = false;
    BlendMode blend = BlendMode::Premultiplied;
};

// The colour a vertex gets from a node: displayed colour and opacity, premultiplied when asked.
Color4B vertexColor(const Node& node, bool premultiplied);

}  // namespace engine
