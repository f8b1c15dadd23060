/*
 * Draws nodes into a texture by way of a framebuffer and shows that texture through an inner
 * sprite. Creation builds the texture, the framebuffer and the sprite together or yields null.
 * Between begin and end the renderer's target stack points at the framebuffer, and the begun flag
 * pairs the push with its pop. Since the renderer batches triangles, clearing and reading back
 * flush first, so that GL work falls in the right order.
 */
#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

RenderTexture* RenderTexture::create(int widthPoints, int heightPoints) {
    if (!Director::getInstance()->getRenderer()) {
        logError("cannot make a {}x{} render target: there is no GL view", widthPoints, heightPoints);
        return nullptr;
    }
    // Autorelease comes only after success; a failed target is deleted here, and its destructor
    // frees whatever GL names it had already made.
    auto* target = new RenderTexture();
    if (!target->makeTarget(widthPoints, heightPoints)) {
        delete target;
        return nullptr;
    }
    target->autorelease();
    return target;
}

bool RenderTexture::makeTarget(int widthPoints, int heightPoints) {
    const float scale = Director::getInstance()->getContentScaleFactor();
    // Points become whole pixels, at least one a side: 33 points at scale 1.5 are 49.5, so 50
    // pixels, and a size of 0 gives 1.
    pixelsWide = std::max(1, static_cast<int>(std::lround(widthPoints * scale)));
    pixelsHigh = std::max(1, static_cast<int>(std::lround(heightPoints * scale)));
    if (pixelsWide > Image::kMaxSide || pixelsHigh > Image::kMaxSide) {
        logError("a render target of {}x{} pixels is beyond the limit of {}", pixelsWide, pixelsHigh,
                 Image::kMaxSide);
        return false;
    }
    // Zeros make the new target fully transparent. The cast comes before the products so that they
    // are worked out in size_t, not int.
    std::vector<uint8_t> blank(static_cast<size_t>(pixelsWide) * pixelsHigh * 4, 0);
    texture = Texture2D::createFromPixels(blank.data(), pixelsWide, pixelsHigh,
                                          TextureOptions{false, TextureFilter::Linear, false});
    // What is drawn into the target is blended premultiplied, so that is what its texture holds.
    texture->setPremultipliedAlpha(true);

    // The framebuffer bound now is put back below on success and failure alike, so a target can be
    // made in the middle of a frame.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    generation = currentContextGeneration();
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(), 0);
    glGenRenderbuffers(1, &depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, pixelsWide, pixelsHigh);
    // OpenGL ES 2 has no joint depth and stencil attachment point, so the one packed buffer is
    // attached to both.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Without packed depth and stencil, keep a stencil buffer alone: clips need it, depth is unused.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, pixelsWide, pixelsHigh);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        logError("cannot make a {}x{} render target: the framebuffer is incomplete", pixelsWide, pixelsHigh);
        return false;
    }
    // The inner sprite is not a child of this node; draw() visits it by hand. With its anchor at
    // the corner, it covers the node's own rectangle from the origin.
    sprite = Sprite::createWithTexture(texture.get());
    sprite->setTextureRowsFromBottom(true);
    sprite->setAnchorPoint({0, 0});
    setContentSize(sprite->getContentSize());
    return true;
}

RenderTexture::~RenderTexture() {
    // GL names belong to the context that made them. After a context change the same numbers may
    // name other objects, so nothing is deleted then.
    if (generation != currentContextGeneration()) return;
    if (depthStencil) glDeleteRenderbuffers(1, &depthStencil);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
}

void RenderTexture::begin() {
    Renderer* renderer = Director::getInstance()->getRenderer();
    // A second begin is ignored, because end pops one target only. Without a renderer begun stays
    // false, which turns clear and end into no-ops too.
    if (!renderer || begun) return;
    const float scale = Director::getInstance()->getContentScaleFactor();
    // The projection spans the target in points: 200 pixels at scale 2 show 0 to 100, with the
    // origin at the bottom left.
    renderer->pushTarget(framebuffer, pixelsWide, pixelsHigh,
                         glm::ortho(0.0f, pixelsWide / scale, 0.0f, pixelsHigh / scale, -1024.0f, 1024.0f));
    begun = true;
}

void RenderTexture::beginWithClear(Color4F color) {
    begin();
    clear(color);
}

void RenderTexture::clear(Color4F color) {
    // glClear acts on whatever framebuffer is bound, so outside begin and end it would wipe
    // something else.
    if (!begun) return;
    // Triangles queued before the clear must be drawn before it, or they would appear on top of
    // the cleared target.
    Director::getInstance()->getRenderer()->flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClearStencil(0);
    glStencilMask(0xff);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTexture::end() {
    if (!begun) return;
    Director::getInstance()->getRenderer()->popTarget();
    begun = false;
}

void RenderTexture::render(Node* node, Color4F clearColor) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer || !node) return;
    beginWithClear(clearColor);
    // The identity matrix puts the node's parent space at the target's bottom left corner,
    // wherever its real parent stands on the screen.
    node->visit(*renderer, glm::mat4(1.0f));
    end();
}

Image RenderTexture::newImage() const {
    Image image(pixelsWide, pixelsHigh);
    // Inside begin and end, the latest draws may still be waiting in the batch; without the flush
    // they would be absent from the image.
    if (Renderer* renderer = Director::getInstance()->getRenderer()) renderer->flush();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixelsWide, pixelsHigh, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // glReadPixels delivers the bottom row first, while the image keeps its top row first.
    image.flipVertically();
    return image;
}

bool RenderTexture::saveToFile(const std::string& path, int width, int height, std::string* error) const {
    Image image = newImage();
    if (width > 0 && height > 0 && (width != image.getWidth() || height != image.getHeight()))
        image = image.resized(width, height);
    return image.saveToFile(path, error);
}

void RenderTexture::draw(Renderer& renderer, const glm::mat4& transform) {
    if (!sprite) return;
    // As the sprite has no parent to inherit from, this node's displayed opacity and colour are
    // copied to it before each visit.
    sprite->setOpacity(getDisplayedOpacity());
    sprite->setColor(getDisplayedColor());
    sprite->visit(renderer, transform);
}

}  // namespace engine
