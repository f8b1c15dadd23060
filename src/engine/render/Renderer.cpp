/*
 * Collects transformed triangles into one batch and sends it to GL when the program, textures or
 * blending change, when 16-bit indices would run out, or when a clip, command or target needs the
 * earlier draws finished. Clips form a stack whose depth equals the stencil value of the pixels
 * inside all of them, and drawing passes only where the two are equal. Clips that are upright
 * rectangles are marked by scissored clears, others by drawing the polygon. Render targets nest:
 * each push sets aside the framebuffer, viewport, projection and clips, and the matching pop
 * restores them.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLView.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// One batch stays within 16-bit indices.
constexpr size_t kMaxBatchVertices = 65535;

void applyBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            return;
        case BlendMode::Premultiplied:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            return;
        case BlendMode::Straight:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that a target's coverage comes out right: alpha 0.5
            // drawn over an empty pixel stores 0.5, where GL_SRC_ALPHA would store 0.25.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            return;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            return;
    }
}

glm::vec3 transformPoint(const glm::mat4& transform, glm::vec3 point) {
    const glm::vec4 result = transform * glm::vec4(point, 1);
    return {result.x, result.y, result.z};
}

// Window pixels, half open: [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    // Boxes that do not overlap give an end at or before the start, which empty() reports. Further
    // meets only shrink a box, so an empty one stays empty.
    PixelBox meet(const PixelBox& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
                std::min(y1, other.y1)};
    }
};

// The pixels a clip polygon covers when it is a rectangle along the window's axes: those whose
// centres lie inside it, as rasterising it would mark. Nothing for any other shape.
std::optional<PixelBox> pixelBoxOf(const std::vector<glm::vec3>& polygon, const glm::mat4& projection,
                                   int width, int height) {
    if (polygon.size() != 4) return std::nullopt;
    std::array<glm::vec2, 4> points;
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec4 clip = projection * glm::vec4(polygon[i], 1);
        // Dividing by a w of zero or less would give no usable window position.
        if (clip.w <= 0) return std::nullopt;
        // Normalised coordinates from -1 to 1 become pixels: 0 on a window 800 wide is 400.
        points[i] = {(clip.x / clip.w * 0.5f + 0.5f) * float(width),
                     (clip.y / clip.w * 0.5f + 0.5f) * float(height)};
    }
    // Each edge runs along one axis, and neighbouring edges along different axes.
    constexpr float kSlack = 1e-3f;
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec2 edge = points[(i + 1) % 4] - points[i];
        const glm::vec2 next = points[(i + 2) % 4] - points[(i + 1) % 4];
        const bool alongX = std::abs(edge.y) <= kSlack, alongY = std::abs(edge.x) <= kSlack;
        const bool nextAlongX = std::abs(next.y) <= kSlack, nextAlongY = std::abs(next.x) <= kSlack;
        // The first test rejects slanted edges, which lie along neither axis, and edges of no
        // length, which count as both. The last rejects two edges in a row along the same axis.
        if (alongX == alongY || nextAlongX == nextAlongY || alongX == nextAlongX) return std::nullopt;
    }
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const glm::vec2& point : points) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    // Pixel n has its centre at n + 0.5. An edge at 10.5 gives 10 and one at 10.6 gives 11, so
    // pixel 10 is inside a box starting at 10.5 and outside one ending there. Two clips that share
    // an edge therefore never share a pixel.
    auto edge = [](float at) { return static_cast<int>(std::ceil(at - 0.5f)); };
    PixelBox box{edge(minX), edge(minY), edge(maxX), edge(maxY)};
    // Held to the window, since parts of a clip may lie beyond it.
    return box.meet({0, 0, width, height});
}

// While every clip is a rectangle along the window's axes, the pixels inside all of them form one
// box, and the stencil holds the depth there and less elsewhere: a clip is then set or taken back by
// clearing the stencil over the box, which costs far less than drawing the clip.
std::optional<PixelBox> rectangularClipBox(const std::vector<std::vector<glm::vec3>>& clips,
                                           const glm::mat4& projection, int width, int height) {
    // With no clips the result is empty, the same as for a clip of another shape, so callers treat
    // an empty stack separately.
    std::optional<PixelBox> inside;
    for (const auto& polygon : clips) {
        const auto box = pixelBoxOf(polygon, projection, width, height);
        if (!box) return std::nullopt;
        inside = inside ? inside->meet(*box) : *box;
    }
    return inside;
}

// Sets the stencil to `value` over a box of the bound framebuffer, by a clear held to the box.
void clearStencilBox(const PixelBox& box, int value) {
    // With nothing to mark, no pixel reaches the new depth, and the stencil test then hides
    // everything until the clip is popped.
    if (box.empty()) return;
    // glClear ignores the stencil test but obeys the scissor, which is what confines this to the
    // box. The scissor test is left off and the clear value at zero.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    glClearStencil(value);
    glClear(GL_STENCIL_BUFFER_BIT);
    glClearStencil(0);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

Renderer::Renderer() : generation(currentContextGeneration()) {
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
}

Renderer::~Renderer() {
    // Buffer names mean nothing outside the context that made them, so they are deleted only while
    // that context is still current.
    if (generation != currentContextGeneration()) return;
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
}

void Renderer::drawTriangles(const Vertex* source, int vertexCount, const uint16_t* sourceIndices,
                             int indexCount, const glm::mat4& transform, const TextureSet& textures,
                             GLProgram* program, BlendMode blend) {
    // Bad input is dropped before it can touch the batch.
    if (vertexCount <= 0 || indexCount <= 0 || !program) return;
    if (static_cast<size_t>(vertexCount) > kMaxBatchVertices) {
        // Sixteen-bit indices cannot reach further; such a shape is a fault of its maker.
        logError("a shape of {} vertices is more than one draw can take ({}); it is not drawn", vertexCount,
                 kMaxBatchVertices);
        return;
    }
    // A batch has one program, one texture set and one blend mode. After a flush batchProgram is
    // null, so the next shape comes through here as well, with an empty batch that costs no draw
    // call.
    if (program != batchProgram || textures != batchTextures || blend != batchBlend ||
        vertices.size() + static_cast<size_t>(vertexCount) > kMaxBatchVertices)
        flush();
    // The batch keeps plain pointers, so the program and textures have to stay alive until the
    // next flush.
    batchProgram = program;
    batchTextures = textures;
    batchBlend = blend;
    // The check above leaves room for at least one vertex, so base is at most 65534 and the sum
    // with any valid index fits 16 bits.
    const auto base = static_cast<uint16_t>(vertices.size());
    for (int i = 0; i < vertexCount; ++i) {
        Vertex vertex = source[i];
        // Positions are transformed here, on the CPU, so shapes of nodes with different transforms
        // can share one draw call.
        vertex.position = transformPoint(transform, vertex.position);
        vertices.push_back(vertex);
    }
    for (int i = 0; i < indexCount; ++i) indices.push_back(static_cast<uint16_t>(base + sourceIndices[i]));
}

void Renderer::drawQuad(const Vertex corners[4], const glm::mat4& transform, Texture2D* texture,
                        GLProgram* program, BlendMode blend) {
    // Two triangles share the diagonal from bottom right to top left, and both run anticlockwise.
    static constexpr uint16_t kQuadIndices[] = {0, 1, 2, 2, 1, 3};
    drawTriangles(corners, 4, kQuadIndices, 6, transform, TextureSet{texture, nullptr, nullptr, nullptr},
                  program, blend);
}

void Renderer::addCommand(const std::function<void()>& command) {
    // Flushing first puts the command's GL work above everything queued so far. The flush happens
    // even when the command is empty.
    flush();
    if (command) command();
}

void Renderer::flush() {
    // An empty batch makes no GL calls and is not counted as a draw call.
    if (indices.empty() || !batchProgram) {
        vertices.clear();
        indices.clear();
        return;
    }
    batchProgram->use();
    batchProgram->setBuiltinUniforms(projection, Director::getInstance()->getTotalTime());
    for (size_t unit = 0; unit < batchTextures.size(); ++unit) {
        // A null entry leaves the unit's earlier binding in place.
        if (!batchTextures[unit]) continue;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, batchTextures[unit]->getName());
    }
    glActiveTexture(GL_TEXTURE0);
    applyBlend(batchBlend);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(GLProgram::kAttributePosition);
    glEnableVertexAttribArray(GLProgram::kAttributeColor);
    glEnableVertexAttribArray(GLProgram::kAttributeTexCoord);
    glVertexAttribPointer(GLProgram::kAttributePosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    // The normalised flag maps colour bytes 0 to 255 onto 0.0 to 1.0 for the shader.
    glVertexAttribPointer(GLProgram::kAttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(GLProgram::kAttributeTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, texCoord)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
    // With a buffer left bound, a custom command that passes client memory to GL would have its
    // pointers read as buffer offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    ++drawCalls;
    vertices.clear();
    indices.clear();
    // Forgetting the program makes the next shape start a new batch and bind its state again,
    // whatever custom GL work did in between.
    batchProgram = nullptr;
}

void Renderer::pushClip(const std::vector<Vec2>& polygon, const glm::mat4& transform) {
    // Triangles already queued belong to the old clips and must be drawn before the stencil
    // changes.
    flush();
    std::vector<glm::vec3> world;
    world.reserve(polygon.size());
    for (Vec2 point : polygon) world.push_back(transformPoint(transform, glm::vec3(point, 0)));
    // The clear is possible only if every clip, old and new, is an upright rectangle. The new one
    // is pushed on trial and taken off again if it is not.
    if (clips.empty() || rectangularClipBox(clips, projection, viewportWidth, viewportHeight)) {
        clips.push_back(world);
        if (const auto box = rectangularClipBox(clips, projection, viewportWidth, viewportHeight)) {
            // A first clip writes 1 over its box and a nested one writes 2 over the overlap. The
            // rest of the outer box stays at 1 and fails the test for 2.
            clearStencilBox(*box, static_cast<int>(clips.size()));
            applyClipState();
            return;
        }
        clips.pop_back();
    }
    // Mark the inside of the new clip, within the clips already there, one stencil level up.
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Only pixels inside all present clips hold the present depth, so only they are raised. A
    // pixel already raised no longer matches and cannot be raised twice.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(clips.size()), 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    drawClipPolygon(world);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    clips.push_back(std::move(world));
    applyClipState();
}

void Renderer::pushClipRect(const Rect& rect, const glm::mat4& transform) {
    pushClip({{rect.getMinX(), rect.getMinY()},
              {rect.getMaxX(), rect.getMinY()},
              {rect.getMaxX(), rect.getMaxY()},
              {rect.getMinX(), rect.getMaxY()}},
             transform);
}

void Renderer::popClip() {
    if (clips.empty()) return;
    // What was queued under this clip has to be drawn while its stencil marks still stand.
    flush();
    // This makes the same choice as the push did, since the stack, projection and viewport are the
    // same again. The stencil is thus undone the way it was marked.
    if (const auto box = rectangularClipBox(clips, projection, viewportWidth, viewportHeight)) {
        // Lowers the box to the depth of the clips that remain: with two clips, 2 goes back to 1.
        clearStencilBox(*box, static_cast<int>(clips.size()) - 1);
        clips.pop_back();
        applyClipState();
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(clips.size()), 0xff);
    // Drawing the same polygon again lowers exactly the pixels its push raised.
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    drawClipPolygon(clips.back());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    clips.pop_back();
    applyClipState();
}

void Renderer::applyClipState() {
    if (clips.empty()) {
        // Without clips the test must be off rather than compare with 0, since nothing then
        // depends on the stencil.
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(clips.size()), 0xff);
    // Ordinary drawing must leave the stencil alone, so the raising and lowering set for clip
    // polygons is switched off here.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Callers flush first, because this replaces the batch outright. They also set the stencil
// operation and switch off colour writes.
void Renderer::drawClipPolygon(const std::vector<glm::vec3>& polygon) {
    // A polygon without area marks nothing, so its clip hides everything, and its pop has nothing
    // to undo.
    if (polygon.size() < 3) return;
    GLProgram* program = GLProgramCache::getInstance()->getProgram(GLProgramCache::kPositionColor);
    if (!program) return;
    std::vector<Vertex> fan;
    for (const auto& point : polygon) fan.push_back({point, Color4B{255, 255, 255, 255}, {0, 0}});
    std::vector<uint16_t> fanIndices;
    // A fan around point 0 covers a convex polygon: four points give the triangles 0 1 2 and 0 2
    // 3.
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        fanIndices.push_back(0);
        fanIndices.push_back(static_cast<uint16_t>(i));
        fanIndices.push_back(static_cast<uint16_t>(i + 1));
    }
    vertices = std::move(fan);
    indices = std::move(fanIndices);
    batchProgram = program;
    // The points were transformed when the clip was pushed, so they go straight into the batch
    // without drawTriangles.
    batchTextures = {};
    batchBlend = BlendMode::Opaque;
    flush();
}

void Renderer::beginFrame(int pixelsWide, int pixelsHigh, const Size& designSize, Color4F clearColor) {
    // The finished frame's count is kept so that it can be read while the new frame counts from
    // zero.
    lastFrameDrawCalls = drawCalls;
    drawCalls = 0;
    framebuffer = 0;
    viewportWidth = pixelsWide;
    viewportHeight = pixelsHigh;
    projection = glm::ortho(0.0f, designSize.width, 0.0f, designSize.height, -1024.0f, 1024.0f);
    clips.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixelsWide, pixelsHigh);
    // glClear obeys the scissor and the stencil mask, so both are reset before it to reach the
    // whole window.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::endFrame() {
    // Clips left open are popped after their last draws, so the stack and stencil end the frame
    // empty.
    flush();
    while (!clips.empty()) popClip();
}

void Renderer::pushTarget(uint32_t targetFramebuffer, int pixelsWide, int pixelsHigh,
                          const glm::mat4& targetProjection) {
    flush();
    // The clips are set aside together with the projection and viewport, on which their pixel
    // boxes depend.
    targets.push_back({framebuffer, viewportWidth, viewportHeight, projection, std::move(clips)});
    clips.clear();
    framebuffer = targetFramebuffer;
    viewportWidth = pixelsWide;
    viewportHeight = pixelsHigh;
    projection = targetProjection;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, pixelsWide, pixelsHigh);
    // The target has its own stencil buffer, so the outer clips do not apply to what is drawn in
    // it.
    glDisable(GL_STENCIL_TEST);
}

void Renderer::popTarget() {
    if (targets.empty()) return;
    // Last draws and leftover clips are finished while the target's framebuffer, viewport and
    // projection are still in force.
    flush();
    while (!clips.empty()) popClip();
    Target previous = std::move(targets.back());
    targets.pop_back();
    framebuffer = previous.framebuffer;
    viewportWidth = previous.width;
    viewportHeight = previous.height;
    projection = previous.projection;
    clips = std::move(previous.clips);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, viewportWidth, viewportHeight);
    // The outer framebuffer's stencil kept its marks meanwhile, so only the test needs setting
    // again, not the clips redrawn.
    applyClipState();
}

}  // namespace engine
