#pragma once
// Shows a coloured picture: its texture is the picture's index image, drawn
// with a canvas shader that looks each pixel's region up in a small colour
// lookup texture. In linear mode the result is drawn once into an off-screen
// target and shown from there with smooth filtering, redrawn only after a change.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "colouring/BackgroundPlacement.h"
#include "colouring/CanvasMap.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RefPtr.h"

namespace engine::ui {
class ImageView;
}

class CanvasImageView : public engine::Sprite {
  public:
    static constexpr int kDefaultSide = 850;
    // Every byte of a blank index texture: no coverage worth showing.
    static constexpr std::uint8_t kBlankByte = 15;
    static constexpr float kFlashStart = 2.0f;
    static constexpr float kFlashStep = 0.06f;
    // Shader selector of the current-colour swatch.
    static constexpr int kInterfaceSelector = 1;

    static CanvasImageView* create();
    // A view with a blank index texture of the given pixel size, bound to the picture.
    static CanvasImageView* createFromPic(const std::string& pictureId, int width, int height);
    // A canvas view in the place of an image view: the same parent, position, anchor, size, order
    // and name; the image view leaves its parent. Bind a picture with `initPicture` next.
    static CanvasImageView* createFromImageView(engine::ui::ImageView* image);
    ~CanvasImageView() override;
    bool init() override;

    // Binding and textures.
    void initPicture(const std::string& pictureId);
    // Loads the picture's index image from its archive; false keeps the texture as it is.
    bool reloadTexture();
    // Uploads an index image (rows from the top), resized to the texture when the sizes differ.
    void setIndexImage(const std::vector<std::uint32_t>& pixels, int width, int height);
    void resizeTexture(int width, int height);
    // Only a regular, non-empty, decodable image file becomes the photo; anything
    // else leaves no photo. An empty path removes the photo.
    bool loadBackgroudTexture(const std::string& path);
    bool hasBackground() const { return background.get() != nullptr; }
    void setBackgroundPlacement(const BackgroundPlacement& placement);
    // Regions of the picture that always show as hollow.
    void setTransparentIndexes(std::set<int> regions) { transparent = std::move(regions); }

    void enableCanvas();
    void disableCanvas();
    bool isCanvasOn() const { return canvasOn; }
    void enableLinear();
    void disableLinear();
    bool isLinear() const { return linearMode; }
    void setShaderSelector(int selector) { shaderSelector = selector; }
    void setShader();

    // Rebuilds and uploads the lookup texture; nothing while canvas rendering is off.
    void setCanvas(const CanvasMap& canvas);
    const CanvasMap& getCanvas() const { return shownCanvas; }
    void setFlashCanvas(const CanvasMap& flashes, float time);
    float getFlashTime() const { return flashTime; }
    const CanvasMap& getFlashCanvas() const { return flashMap; }
    bool isDirty() const { return dirty; }
    engine::Texture2D* getLookupTexture() const { return lookup.get(); }
    engine::RenderTexture* getLinearTarget() const { return target.get(); }

    // Uploads a prepared index image into the current texture and forgets the shown colouring.
    void initPictureFromData(const std::vector<std::uint32_t>& pixels, int width, int height);
    // Takes the texture off the view, unless it is one of the tiny stand-ins of at most two rows.
    void freeTexture();
    // Bakes the coloured picture into the view's own texture with smooth filtering and leaves
    // canvas rendering and linear mode: a plain image of the work.
    void restoreLinear();

    // A node that mirrors the finished picture: it gets a copy of the off-screen target after
    // every redraw (`updateModel`); `loadModel` asks for a copy with the next redraw.
    void setMirrorNode(engine::Sprite* node);
    void loadModel();
    void updateModel();

    // Whether the view lies in the visible area; recomputed only when its transform changed.
    bool checkInBound(const glm::mat4& transform, bool transformChanged);
    std::uint64_t getLastVisibleFrame() const { return lastVisibleFrame; }

    // After a new GL context: textures and the target are made again from what the view keeps.
    void onForeground();

    // Draws the picture into a target of the texture's size and saves it at
    // width x height, flattened onto white (no alpha).
    bool saveImageToFile(const std::string& path, int width, int height);
    // The three upload previews (640, 480 and 150 pixels, or all at 640),
    // named "SavedImage_WxH.jpg" in the folder.
    bool savePreviews(const std::string& folder, bool allAt640);

    void update(float delta) override;
    void draw(engine::Renderer& renderer, const glm::mat4& transform) override;

    // Resizes an index image (4 bytes a pixel) so that line markers never win
    // the region bytes over a neighbour that has a region.
    static void ResizeLinear(const std::uint8_t* source, std::uint8_t* destination, int sourceWidth,
                             int sourceHeight, int destinationWidth, int destinationHeight);
    static engine::Texture2D* createTextureFromRenderTarget(engine::RenderTexture* renderTarget);

  private:
    void drawCanvas(engine::Renderer& renderer, const glm::mat4& transform);
    void makeLinearTarget();
    engine::RenderTexture* renderToTarget();
    void applyPlacementUniforms();
    // The GL state around a canvas draw: the extra texture units and the scissor test.
    void setMultiTexture();
    void resetTexture();

    bool canvasOn = false;
    bool linearMode = false;
    bool scissorWasOn = false;
    bool dirty = true;
    int textureWidth = kDefaultSide;
    int textureHeight = kDefaultSide;
    int shaderSelector = 0;
    std::string pictureId;
    CanvasMap shownCanvas;
    CanvasMap flashMap;
    float flashTime = 0;
    engine::RefPtr<engine::Texture2D> ownTexture;
    engine::RefPtr<engine::Texture2D> lookup;
    engine::RefPtr<engine::Texture2D> background;
    engine::RefPtr<engine::Texture2D> noPhoto;  // one clear texel, bound while there is no photo
    engine::RefPtr<engine::RenderTexture> target;
    engine::RefPtr<engine::Sprite> targetSprite;
    BackgroundPlacement placement;
    std::set<int> transparent;
    std::uint64_t lastVisibleFrame = 0;
    bool inBound = true;
    bool boundKnown = false;
    glm::mat4 boundTransform{1.0f};
    engine::RefPtr<engine::Sprite> mirror;
};
