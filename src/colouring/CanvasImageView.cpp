/*
 * Draws a picture by combining an index texture, whose pixels carry region numbers, with a small
 * lookup texture holding the colours. The index image comes from the picture's archive or from the
 * caller. setCanvas turns a canvas and the running flashes into the lookup texture, and it does
 * nothing before enableCanvas. Changes set a dirty flag; in linear mode the next draw on screen
 * then repaints the off-screen target, while direct mode runs the shader at each draw. Saving,
 * baking and the mirror node read from that same target.
 */
#include "colouring/CanvasImageView.h"

#include <GLES2/gl2.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <span>

#include "colouring/CanvasShaders.h"
#include "colouring/DrawManager.h"
#include "colouring/LookupTable.h"
#include "colouring/RegionData.h"
#include "colouring/WorkPaths.h"
#include "engine/io/Paths.h"
#include "engine/io/ZipArchive.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"

namespace {

// A resize never lets this marker (a line pixel without region) win over a region.
constexpr std::uint16_t kLineMarker = 0xFF02;
constexpr float kDegreesToRadians = 0.017453292f;
// Four bytes a pixel at the largest side plus the 12 extra bytes, handed to readMember as the size
// limit for the archive member.
constexpr std::uintmax_t kMaxIndexBytes = 4u * regiondata::kMaxSide * regiondata::kMaxSide + 12u;
constexpr std::size_t kDrawBinExtra = 12;

// One lookup buffer serves every view: views are rebuilt one after the other.
LookupTable& sharedLookup() {
    // Allocated once and never deleted, so views destroyed during program exit cannot outlive it.
    // Its contents belong to the latest build, which is why setCanvas uploads them straight away.
    static LookupTable* table = new LookupTable();
    return *table;
}

// Low byte first: the bytes 0x02, 0xFF give 0xFF02, the line marker.
std::uint16_t regionBytes(const std::uint8_t* pixel) {
    return std::uint16_t(pixel[0] | pixel[1] << 8);
}

}  // namespace

CanvasImageView* CanvasImageView::create() {
    return engine::create<CanvasImageView>();
}

bool CanvasImageView::init() {
    return engine::Sprite::init();
}

CanvasImageView* CanvasImageView::createFromPic(const std::string& pictureId, int width, int height) {
    CanvasImageView* view = create();
    if (!view) return nullptr;
    if (width <= 0 || height <= 0) {
        // Without a size the catalogue's size of the picture is taken.
        const DrawManager& manager = DrawManager::getInstance();
        // The lookup callback is optional, so an unset one counts as an unknown picture.
        const auto record = manager.pictureLookup ? manager.pictureLookup(pictureId) : std::nullopt;
        width = record ? record->w : 0;
        height = record ? record->h : 0;
    }
    // One missing side replaces both: a record of 600 x 0 gives 850 x 850.
    if (width <= 0 || height <= 0) width = height = kDefaultSide;
    const std::vector<std::uint8_t> blank(std::size_t(width) * std::size_t(height) * 4, kBlankByte);
    view->ownTexture =
        engine::Texture2D::createFromPixels(blank.data(), width, height, engine::TextureOptions::exact());
    // The texture has to be in place before initPicture, which takes its pixel size and uploads
    // the index image into it. Canvas rendering is still off in the returned view until
    // enableCanvas.
    view->setTexture(view->ownTexture.get());
    view->initPicture(pictureId);
    view->setContentSize({float(width), float(height)});
    return view;
}

CanvasImageView* CanvasImageView::createFromImageView(engine::ui::ImageView* image) {
    if (!image) return nullptr;
    CanvasImageView* view = createFromPic("", kDefaultSide, kDefaultSide);
    if (!view) return nullptr;
    view->setContentSize(image->getContentSize());
    view->setAnchorPoint(image->getAnchorPoint());
    view->setPosition(image->getPosition());
    view->setName(image->getName());
    if (engine::Node* parent = image->getParent()) {
        const int order = image->getLocalZOrder();
        // Leaving the parent may drop the last reference to the image view. This one keeps it
        // alive to the end of the block; a caller that needs it longer must hold its own.
        engine::RefPtr<engine::ui::ImageView> keep(image);
        image->removeFromParent();
        parent->addChild(view, order);
    }
    return view;
}

CanvasImageView::~CanvasImageView() {
    // canvasOn doubles as the record that the view is registered with the manager. The manager was
    // given a bare pointer, so the registration has to end with the view.
    if (canvasOn) DrawManager::getInstance().removeCanvasImageView(this);
}

// Resets the colouring and flash state, then takes the picture's own settings and index image.
// Clearing shownCanvas does not rebuild the lookup texture; that takes a setCanvas call.
void CanvasImageView::initPicture(const std::string& id) {
    shownCanvas.clear();
    flashMap.clear();
    flashTime = 0;
    pictureId = id;
    if (getTexture()) {
        textureWidth = getTexture()->getPixelsWide();
        textureHeight = getTexture()->getPixelsHigh();
    }
    // The catalogue names the regions that are always hollow, whatever a canvas gives them; a
    // picture with a photo mode starts without a photo.
    transparent.clear();
    const DrawManager& manager = DrawManager::getInstance();
    if (const auto record = manager.pictureLookup ? manager.pictureLookup(id) : std::nullopt) {
        if (record->id > 0)
            transparent = std::set<int>(record->TransparentIndexes.begin(), record->TransparentIndexes.end());
        if (record->backgroudMode > 0) loadBackgroudTexture("");
    }
    reloadTexture();
}

// The id becomes part of a file name, so a non-decimal one stops here. Each failure returns before
// the upload, which leaves the texture as it was.
bool CanvasImageView::reloadTexture() {
    if (!WorkPaths::isDecimalId(pictureId) || !getTexture()) return false;
    const std::string archivePath = engine::writablePath() + "drawdata/" + pictureId + ".zip";
    auto archive = engine::ZipArchive::open(archivePath);
    if (!archive) return false;
    auto member = archive.value().readMember(std::string(regiondata::kDrawMember), kMaxIndexBytes);
    if (!member) return false;
    const std::string& bytes = member.value();
    // Pictures are square: the side follows from the member's size.
    if (bytes.size() < kDrawBinExtra) return false;
    // The extra 12 bytes come off before the root: 2,890,012 bytes leave 2,890,000, or 722,500
    // pixels, so the side is 850. The size test before it keeps the unsigned subtraction from
    // wrapping on a shorter member.
    const int side = int(std::lround(std::sqrt(double(bytes.size() - kDrawBinExtra) / 4.0)));
    PixelImage image;
    const auto data =
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (regiondata::readDrawBin(data, side, side, image) != regiondata::Error::None) return false;
    setIndexImage(image.pixels, image.width, image.height);
    loadModel();
    return true;
}

// Ignores the call when there is no texture or when the pixel count does not match the given size,
// since the upload and the resize read exactly width x height pixels.
void CanvasImageView::setIndexImage(const std::vector<std::uint32_t>& pixels, int width, int height) {
    engine::Texture2D* texture = getTexture();
    if (!texture || pixels.size() != std::size_t(width) * std::size_t(height)) return;
    const int targetWidth = texture->getPixelsWide();
    const int targetHeight = texture->getPixelsHigh();
    const auto* source = reinterpret_cast<const std::uint8_t*>(pixels.data());
    if (targetWidth == width && targetHeight == height) {
        texture->updatePixels(source);
    } else {
        std::vector<std::uint8_t> resized(std::size_t(targetWidth) * std::size_t(targetHeight) * 4);
        ResizeLinear(source, resized.data(), width, height, targetWidth, targetHeight);
        texture->updatePixels(resized.data());
    }
    // Region numbers must not be blended: smooth filtering between regions 2 and 4 could read as
    // region 3, which has its own colour.
    texture->setFilter(engine::TextureFilter::Nearest);
    dirty = true;
}

// Swaps in a blank texture, so the index image is lost and has to be uploaded again, as
// onForeground does. Through enableCanvas it also switches canvas and linear mode on and empties
// the shown colouring.
void CanvasImageView::resizeTexture(int width, int height) {
    const std::vector<std::uint8_t> blank(std::size_t(width) * std::size_t(height) * 4, kBlankByte);
    ownTexture =
        engine::Texture2D::createFromPixels(blank.data(), width, height, engine::TextureOptions::exact());
    setTexture(ownTexture.get());
    textureWidth = width;
    textureHeight = height;
    setContentSize({float(width), float(height)});
    enableCanvas();
}

bool CanvasImageView::loadBackgroudTexture(const std::string& path) {
    // The old photo goes before the new path is looked at, so a failed load ends with no photo
    // instead of the previous one.
    background.reset();
    setExtraTexture(3, nullptr);
    if (!WorkPaths::hasPhoto(path)) return false;
    engine::Image image;
    std::string failure;
    if (!image.loadFromFile(path, &failure)) return false;
    // Drops a texture cached under the same path, so that a later load through the cache cannot
    // return older contents of the file.
    engine::TextureCache::getInstance()->removeTextureForKey(path);
    background = engine::Texture2D::createFromImage(image, engine::TextureOptions{});
    if (!background) return false;
    // Whether a photo exists is an input of the lookup table, so the table is rebuilt with the
    // same colours.
    setCanvas(shownCanvas);
    return true;
}

void CanvasImageView::setBackgroundPlacement(const BackgroundPlacement& value) {
    placement = value;
    dirty = true;
}

// Registers with the manager once, however often it is called, but each call starts again from an
// empty canvas. canvasOn must be true before setCanvas, which otherwise returns at once.
void CanvasImageView::enableCanvas() {
    if (!canvasOn) DrawManager::getInstance().addCanvasImageView(this);
    canvasOn = true;
    setShader();
    setCanvas({});
    enableLinear();
}

// Goes back to the engine's plain textured shader and to smooth filtering. The linear flag and the
// target stay as they are, so restoreLinear has to call disableLinear as well.
void CanvasImageView::disableCanvas() {
    if (!canvasOn) return;
    canvasOn = false;
    DrawManager::getInstance().removeCanvasImageView(this);
    setGLProgram(
        engine::GLProgramCache::getInstance()->getProgram(engine::GLProgramCache::kPositionTextureColor));
    for (int unit = 1; unit <= 3; ++unit) setExtraTexture(unit, nullptr);
    if (getTexture()) getTexture()->setFilter(engine::TextureFilter::Linear);
}

// Applies the stored selector; setShaderSelector alone changes nothing on screen. If the wanted
// program is unavailable, the current one stays.
void CanvasImageView::setShader() {
    const CustomShader which =
        shaderSelector == kInterfaceSelector ? CustomShader::Interface : CustomShader::Canvas;
    if (engine::GLProgram* program = CanvasShaders::shared().getCustomShader(which)) setGLProgram(program);
}

// The target itself is made by the first draw that needs it.
void CanvasImageView::enableLinear() {
    linearMode = true;
    dirty = true;
}

void CanvasImageView::disableLinear() {
    linearMode = false;
    target.reset();
    targetSprite.reset();
}

// The argument may be shownCanvas itself, as in update; it is assigned only once build has
// returned. What is kept is the canvas build returns, which need not equal the one passed in.
void CanvasImageView::setCanvas(const CanvasMap& canvas) {
    if (!canvasOn) return;
    dirty = true;
    LookupTable& table = sharedLookup();
    LookupTable::Input input{&canvas, &flashMap, flashTime, hasBackground(), &transparent};
    shownCanvas = table.build(input);
    // The lookup texture has a fixed size, so it is created once and later only gets new pixels.
    if (!lookup) {
        lookup = engine::Texture2D::createFromPixels(table.data(), LookupTable::kSide, LookupTable::kSide,
                                                     engine::TextureOptions::exact());
    } else {
        lookup->updatePixels(table.data());
    }
}

// Only stores the flashes and starts the updates; the next update puts them into the lookup
// texture.
void CanvasImageView::setFlashCanvas(const CanvasMap& flashes, float time) {
    flashMap = flashes;
    flashTime = time;
    scheduleUpdate();
}

void CanvasImageView::update(float delta) {
    engine::Sprite::update(delta);
    if (flashTime > 0) {
        // The step is per update and ignores delta. From 2.0 in steps of 0.06, 33 updates leave
        // about 0.02 and the 34th reaches 0. That last one still rebuilds the table, so no trace
        // of the flash remains in it.
        flashTime = std::max(0.0f, flashTime - kFlashStep);
        setCanvas(shownCanvas);
    } else {
        flashTime = 0;
    }
}

void CanvasImageView::applyPlacementUniforms() {
    engine::GLProgram* program = getGLProgram();
    if (!program) return;
    program->setCustom01(
        {placement.offsetX, placement.offsetY, placement.scale, placement.rotation * kDegreesToRadians});
    // A GL uniform is set on the program in use, so the program is bound first.
    program->use();
    program->setUniformVec4("u_indexSize", {float(textureWidth), float(textureHeight), 0, 0});
}

// Queues the draw between two commands that set and restore GL state. The commands capture this,
// so the view must stay alive until the renderer has run them.
void CanvasImageView::drawCanvas(engine::Renderer& renderer, const glm::mat4& transform) {
    setExtraTexture(1, lookup.get());
    setExtraTexture(2, CanvasShaders::shared().brushAtlas());
    if (!background && !noPhoto) {
        // Without a photo, hollow regions must show nothing rather than whatever texture is bound.
        const std::uint32_t clearPixel = 0;
        noPhoto = engine::Texture2D::createFromPixels(&clearPixel, 1, 1, engine::TextureOptions{});
    }
    setExtraTexture(3, background ? background.get() : noPhoto.get());
    renderer.addCommand([this] { setMultiTexture(); });
    engine::Sprite::draw(renderer, transform);
    renderer.addCommand([this] { resetTexture(); });
}

void CanvasImageView::setMultiTexture() {
    // Remembered for resetTexture, which runs after the draw. A scissor box meant for the screen
    // would also cut off parts of the picture when it is drawn into the target.
    scissorWasOn = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glDisable(GL_SCISSOR_TEST);
    applyPlacementUniforms();
}

void CanvasImageView::resetTexture() {
    // The renderer binds its own textures again for the next draw; only the scissor test is ours.
    if (scissorWasOn) glEnable(GL_SCISSOR_TEST);
}

bool CanvasImageView::checkInBound(const glm::mat4& transform, bool transformChanged) {
    if (!transformChanged && boundKnown) return inBound;
    boundKnown = true;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Rect bounds = engine::boundsUnder(transform, getContentSize());
    // Touching an edge counts as visible: bounds that end exactly at x = 0 are still inside.
    inBound = bounds.getMaxX() >= 0 && bounds.getMaxY() >= 0 && bounds.getMinX() <= visible.width &&
              bounds.getMinY() <= visible.height;
    return inBound;
}

void CanvasImageView::initPictureFromData(const std::vector<std::uint32_t>& pixels, int width, int height) {
    shownCanvas.clear();
    flashMap.clear();
    flashTime = 0;
    setIndexImage(pixels, width, height);
}

void CanvasImageView::freeTexture() {
    engine::Texture2D* texture = getTexture();
    if (!texture || texture->getPixelsHigh() <= 2) return;
    setTexture(nullptr);
    ownTexture.reset();
}

// Renders while the shader, lookup and index texture are still in place, and copies the result
// before disableLinear releases the target. If either step fails, the view stays in its current
// mode. Afterwards the index image is gone from the view, so colouring again needs a new one.
void CanvasImageView::restoreLinear() {
    engine::RenderTexture* drawn = renderToTarget();
    if (!drawn) return;
    engine::RefPtr<engine::Texture2D> baked(createTextureFromRenderTarget(drawn));
    if (!baked) return;
    ownTexture = baked;
    disableCanvas();
    disableLinear();
    setTexture(ownTexture.get());
    // The baked copy has its rows from the top, unlike the render target it was read from.
    setTextureRowsFromBottom(false);
    setContentSize({float(textureWidth), float(textureHeight)});
}

void CanvasImageView::setMirrorNode(engine::Sprite* node) {
    // Marking the view dirty makes the next redraw of the target fill the new node, even if no
    // colour changes.
    mirror = engine::RefPtr<engine::Sprite>(node);
    loadModel();
}

void CanvasImageView::loadModel() {
    dirty = true;
}

// The mirror gets a texture of its own, so it keeps its picture when the target is dropped
// off-screen. Each copy reads the target's pixels back, which is slow work.
void CanvasImageView::updateModel() {
    if (!mirror || !target) return;
    if (engine::Texture2D* copy = createTextureFromRenderTarget(target.get())) mirror->setTexture(copy);
}

void CanvasImageView::makeLinearTarget() {
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    // The target is created in points, so the pixel size is divided by the content scale: 850
    // pixels at scale 2 ask for 425 points. Rounding up keeps an odd size whole: 851 pixels ask
    // for 426 points, not 425.
    target = engine::RenderTexture::create(int(std::ceil(textureWidth / scale)),
                                           int(std::ceil(textureHeight / scale)));
    if (!target) return;
    targetSprite = engine::Sprite::createWithTexture(target->getTexture());
    if (targetSprite) {
        targetSprite->setTextureRowsFromBottom(true);
        targetSprite->setAnchorPoint({0, 0});
        targetSprite->setBlendMode(engine::BlendMode::Premultiplied);
    }
    dirty = true;
}

// Paints the picture into the target, making it first if needed, and returns null when there is no
// target or renderer. The target keeps ownership of the result, so callers must finish with the
// pointer before resetting it.
engine::RenderTexture* CanvasImageView::renderToTarget() {
    if (!target) makeLinearTarget();
    if (!target) return nullptr;
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    if (!renderer) return nullptr;
    const engine::Size size = getContentSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    // Stretches the content to fill the target: an 850-pixel target at scale 2 is 425 points wide,
    // so content 850 points wide is drawn at 0.5. draw applies the inverse, 2, to get the size
    // back.
    const float sx = size.width > 0 ? (target->getPixelsWide() / scale) / size.width : 1;
    const float sy = size.height > 0 ? (target->getPixelsHigh() / scale) / size.height : 1;
    target->beginWithClear({1, 1, 1, 0});
    drawCanvas(*renderer, glm::scale(glm::mat4(1.0f), glm::vec3(sx, sy, 1)));
    // The draw is only queued until now. Without the flush before end, the commands would run
    // after the target is unbound and miss it.
    renderer->flush();
    target->end();
    dirty = false;
    // Comes after end, because the copy reads the finished target.
    updateModel();
    return target.get();
}

void CanvasImageView::draw(engine::Renderer& renderer, const glm::mat4& transform) {
    // The first draw counts as moved, since there is no earlier result to reuse.
    const bool moved = !boundKnown || transform != boundTransform;
    boundTransform = transform;
    if (!canvasOn) {
        if (!checkInBound(transform, moved)) return;
        lastVisibleFrame = engine::Director::getInstance()->getTotalFrames();
        engine::Sprite::draw(renderer, transform);
        return;
    }
    if (linearMode && !checkInBound(transform, moved)) {
        // Far from the screen the target is not worth its memory; it is drawn again on return.
        target.reset();
        targetSprite.reset();
        dirty = true;
        return;
    }
    // Direct mode has no target to refresh and runs the shader on every draw.
    if (!linearMode) {
        drawCanvas(renderer, transform);
        return;
    }
    if (dirty || !target) renderToTarget();
    // Making the target can fail; the view then shows nothing this frame and tries again on the
    // next draw.
    if (!targetSprite || !target) return;
    const engine::Size size = getContentSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    const float sx = target->getPixelsWide() > 0 ? size.width / (target->getPixelsWide() / scale) : 1;
    const float sy = target->getPixelsHigh() > 0 ? size.height / (target->getPixelsHigh() / scale) : 1;
    // The target's sprite is drawn by hand and has no parent, so the view's tint and opacity must
    // be passed on explicitly.
    targetSprite->setColor(getDisplayedColor());
    targetSprite->setOpacity(getDisplayedOpacity());
    targetSprite->draw(renderer, transform * glm::scale(glm::mat4(1.0f), glm::vec3(sx, sy, 1)));
}

void CanvasImageView::onForeground() {
    // A copy is needed because resizeTexture ends in setCanvas with an empty map, which overwrites
    // shownCanvas.
    const CanvasMap kept = shownCanvas;
    noPhoto.reset();
    if (ownTexture && !pictureId.empty()) {
        const int width = textureWidth;
        const int height = textureHeight;
        resizeTexture(width, height);
        // The view keeps no copy of the index image in memory, so it is read from the archive
        // again.
        reloadTexture();
    }
    const bool hadTarget = target.get() != nullptr;
    target.reset();
    targetSprite.reset();
    if (hadTarget) makeLinearTarget();
    if (lookup) {
        // Released first so that setCanvas creates a new texture instead of updating one from the
        // lost context.
        lookup.reset();
        setCanvas(kept);
    }
    dirty = true;
}

bool CanvasImageView::saveImageToFile(const std::string& path, int width, int height) {
    const bool wasLinear = linearMode;
    engine::RenderTexture* drawn = renderToTarget();
    const bool saved = drawn && DrawManager::saveImageToFile(drawn, path, width, height);
    // Direct mode does not use the target, so the one made for saving is released, but only after
    // the file is written from it.
    if (!wasLinear) {
        target.reset();
        targetSprite.reset();
    }
    return saved;
}

bool CanvasImageView::savePreviews(const std::string& folder, bool allAt640) {
    const bool wasLinear = linearMode;
    engine::RenderTexture* drawn = renderToTarget();
    const bool saved = drawn && DrawManager::savePreviews(drawn, folder, allAt640);
    // The target is kept in linear mode, where the next draw shows it again.
    if (!wasLinear) {
        target.reset();
        targetSprite.reset();
    }
    return saved;
}

void CanvasImageView::ResizeLinear(const std::uint8_t* source, std::uint8_t* destination, int sourceWidth,
                                   int sourceHeight, int destinationWidth, int destinationHeight) {
    if (!source || !destination || sourceWidth <= 0 || sourceHeight <= 0 || destinationWidth <= 0 ||
        destinationHeight <= 0) {
        return;
    }
    // Maps the first pixel to the first and the last to the last: from 5 columns to 3 the step is
    // 4 / 2 = 2, which reads columns 0, 2 and 4. A single target column reads column 0 and avoids
    // dividing by zero.
    const double stepX = destinationWidth > 1 ? double(sourceWidth - 1) / (destinationWidth - 1) : 0;
    const double stepY = destinationHeight > 1 ? double(sourceHeight - 1) / (destinationHeight - 1) : 0;
    for (int j = 0; j < destinationHeight; ++j) {
        const double y = std::min(double(sourceHeight - 1), j * stepY);
        const int y0 = int(y);
        // The second row is the nearest one, not always the next. At y = 2.25 both rows are 2, so
        // the result is row 2 alone; at y = 2.75 rows 2 and 3 weigh 0.25 and 0.75.
        const int y1 = std::min(sourceHeight - 1, int(std::lround(y)));
        const double fy = y - y0;
        for (int i = 0; i < destinationWidth; ++i) {
            const double x = std::min(double(sourceWidth - 1), i * stepX);
            const int x0 = int(x);
            const int x1 = std::min(sourceWidth - 1, int(std::lround(x)));
            const double fx = x - x0;
            const std::uint8_t* corners[4] = {source + (std::size_t(y0) * sourceWidth + x0) * 4,
                                              source + (std::size_t(y0) * sourceWidth + x1) * 4,
                                              source + (std::size_t(y1) * sourceWidth + x0) * 4,
                                              source + (std::size_t(y1) * sourceWidth + x1) * 4};
            // In the same order as corners, and summing to 1.
            const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            // The region number is copied whole from the first corner that is not a line marker,
            // because a mix of two numbers would name another region. If all four are markers, the
            // marker stays.
            const std::uint8_t* region = corners[0];
            for (const std::uint8_t* corner : corners) {
                if (regionBytes(corner) != kLineMarker) {
                    region = corner;
                    break;
                }
            }
            std::uint8_t* out = destination + (std::size_t(j) * destinationWidth + i) * 4;
            out[0] = region[0];
            out[1] = region[1];
            // Only the upper two bytes are blended; the cap keeps rounding above 255 from wrapping
            // in the byte.
            for (int b = 2; b < 4; ++b) {
                double value = 0;
                for (int k = 0; k < 4; ++k) value += corners[k][b] * weights[k];
                out[b] = std::uint8_t(std::min(255.0, value));
            }
        }
    }
}

engine::Texture2D* CanvasImageView::createTextureFromRenderTarget(engine::RenderTexture* renderTarget) {
    if (!renderTarget) return nullptr;
    const engine::Image image = renderTarget->newImage();
    if (image.isEmpty()) return nullptr;
    // The target's pixels are premultiplied already.
    engine::Texture2D* texture = engine::Texture2D::createFromImage(
        image, engine::TextureOptions{false, engine::TextureFilter::Linear, false});
    // Tells the blending that colour is already multiplied by alpha; otherwise soft edges would be
    // multiplied twice and turn dark.
    if (texture) texture->setPremultipliedAlpha(true);
    return texture;
}
