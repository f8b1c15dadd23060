#pragma once
// Draws what nodes queue during a visit, in visit order. Triangles that share program, textures and
// blending are batched into one draw call; anything else (a custom command, a clip, another program)
// ends the batch first, so custom GL work always runs between the draws before and after it.
//
// Vertices are given in the node's own space with its transform; the renderer maps them to design
// points and the current projection. Clips are stencil clips, so they hold while a canvas program has
// the scissor test switched off.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Geometry.h"

namespace engine {

class GLProgram;
class Texture2D;

struct Vertex {
    glm::vec3 position{0};
    Color4B color;
    glm::vec2 texCoord{0};
};

// Additive expects premultiplied colours, as the others but Straight do.
enum class BlendMode { Premultiplied, Straight, Additive, Opaque };

// Textures for units 0 to 3; a null entry leaves the unit as it is.
using TextureSet = std::array<Texture2D*, 4>;

class Renderer {
  public:
    Renderer();
    ~Renderer();

    // Indexed triangles; indices count from the first of these vertices.
    void drawTriangles(const Vertex* vertices, int vertexCount, const uint16_t* indices, int indexCount,
                       const glm::mat4& transform, const TextureSet& textures, GLProgram* program,
                       BlendMode blend);
    // Four corners: bottom left, bottom right, top left, top right.
    void drawQuad(const Vertex corners[4], const glm::mat4& transform, Texture2D* texture, GLProgram* program,
                  BlendMode blend);
    // Runs GL work at this point of the drawing order. GL state that the command changes is not
    // restored for it, except that the renderer binds its own program, textures and blending again.
    void addCommand(const std::function<void()>& command);
    // Clips everything drawn until popClip() to a convex polygon in the node's space.
    void pushClip(const std::vector<Vec2>& polygon, const glm::mat4& transform);
    void pushClipRect(const Rect& rect, const glm::mat4& transform);
    void popClip();
    int getClipDepth() const { return static_cast<int>(clips.size()); }

    // Starts a frame on the window's framebuffer: clears colour, depth and stencil.
    void beginFrame(int pixelsWide, int pixelsHigh, const Size& designSize, Color4F clearColor);
    // Draws what is batched.
    void flush();
    void endFrame();

    // Render targets (used by RenderTexture): draws go to the framebuffer with this projection until
    // the matching popTarget().
    void pushTarget(uint32_t framebuffer, int pixelsWide, int pixelsHigh, const glm::mat4& projection);
    void popTarget();
    const glm::mat4& getProjection() const { return projection; }

    int getDrawCalls() const { return drawCalls; }
    int getLastFrameDrawCalls() const { return lastFrameDrawCalls; }

  private:
    struct Target {
        uint32_t framebuffer;
        int width;
        int height;
        glm::mat4 projection;
        std::vector<std::vector<glm::vec3>> clips;
    };
    void drawClipPolygon(const std::vector<glm::vec3>& polygon);
    void applyClipState();

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    TextureSet batchTextures{};
    GLProgram* batchProgram = nullptr;
    BlendMode batchBlend = BlendMode::Premultiplied;
    uint32_t vertexBuffer = 0;
    uint32_t indexBuffer = 0;
    uint32_t generation = 0;

    glm::mat4 projection{1.0f};
    uint32_t framebuffer = 0;
    int viewportWidth = 0;
    int viewportHeight = 0;
    std::vector<std::vector<glm::vec3>> clips;
    std::vector<Target> targets;
    int drawCalls = 0;
    int lastFrameDrawCalls = 0;
};

}  // namespace engine
