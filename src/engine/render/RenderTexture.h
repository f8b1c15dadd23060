#pragma once
// An off-screen target: nodes visited between begin() and end() are drawn into its texture instead of
// the screen. It reads its pixels back and saves them as PNG or JPEG at any size. As a node it draws
// its texture like a sprite.
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {

class RenderTexture : public Node {
  public:
    // A target of width x height points (pixels = points times the content scale). Null without GL.
    static RenderTexture* create(int widthPoints, int heightPoints);
    ~RenderTexture() override;
    bool init() override { return true; }

    void begin();
    void beginWithClear(Color4F color);
    void end();
    void clear(Color4F color);
    // Visits a node into the target between its own begin and end, clearing first.
    void render(Node* node, Color4F clearColor = {0, 0, 0, 0});

    // The pixels, rows from the top, premultiplied as drawn.
    Image newImage() const;
    // Saves at the target's own size when width or height is 0 or less, otherwise scaled to that size.
    bool saveToFile(const std::string& path, int width, int height, std::string* error) const;

    Texture2D* getTexture() const { return texture.get(); }
    Sprite* getSprite() const { return sprite.get(); }
    int getPixelsWide() const { return pixelsWide; }
    int getPixelsHigh() const { return pixelsHigh; }

    void draw(Renderer& renderer, const glm::mat4& transform) override;

  private:
    bool makeTarget(int widthPoints, int heightPoints);

    RefPtr<Texture2D> texture;
    RefPtr<Sprite> sprite;
    uint32_t framebuffer = 0;
    uint32_t depthStencil = 0;
    uint32_t generation = 0;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    bool begun = false;
};

}  // namespace engine
