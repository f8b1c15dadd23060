/*
 * Performs small fixed pieces of GL drawing and file writing and returns how long each took. The
 * constructor makes the textures, the render target and the scratch folder once, so that the timed
 * methods pay only for uploads, drawing and writes. Each timed method waits for earlier GL work
 * before it starts its clock, and the two that draw wait again before reading it. Calls to
 * bareFill are linked by the lookup texels and the round counter, which it changes each time.
 */
#include "Floors.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include <filesystem>

#include "Bench.h"
#include "colouring/CanvasShaders.h"
#include "colouring/LookupTable.h"
#include "engine/io/Files.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace bench {

namespace {

constexpr int kCanvasSide = 850;

engine::Vertex corner(float x, float y, float u, float v) {
    engine::Vertex vertex;
    vertex.position = {x, y, 0};
    vertex.color = {255, 255, 255, 255};
    vertex.texCoord = {u, v};
    return vertex;
}

}  // namespace

void finishGl() {
    glFinish();
}

Floors::Floors() {
    const std::uint32_t whitePixel = 0xFFFFFFFFu;
    white = engine::Texture2D::createFromPixels(&whitePixel, 1, 1, engine::TextureOptions{});
    // The texels stay in a member because bareFill edits them and uploads them again.
    lookupTexels.assign(LookupTable::kTexels, 0xFF8040C0u);
    lookup = engine::Texture2D::createFromPixels(lookupTexels.data(), LookupTable::kSide, LookupTable::kSide,
                                                 engine::TextureOptions::exact());
    std::vector<std::uint32_t> regions(std::size_t(kCanvasSide) * kCanvasSide);
    // Opaque texels whose low bits cycle through 0 to 2047: texel 2050 becomes 0xFF000002.
    for (std::size_t i = 0; i < regions.size(); ++i) regions[i] = 0xFF000000u | std::uint32_t(i % 2048);
    index = engine::Texture2D::createFromPixels(regions.data(), kCanvasSide, kCanvasSide,
                                                engine::TextureOptions::exact());
    target = engine::RenderTexture::create(kCanvasSide, kCanvasSide);
    // The process id keeps two runs at the same time out of each other's files.
    scratch =
        (std::filesystem::temp_directory_path() / ("pintavo-bench-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(scratch);
}

void Floors::fullScreenQuad(engine::Texture2D* texture) {
    engine::Director* director = engine::Director::getInstance();
    engine::Renderer* renderer = director->getRenderer();
    const engine::Size design = director->getVisibleSize();
    // v runs against y: the corners at y = 0 take v = 1 and those at full height take v = 0.
    const engine::Vertex corners[4] = {corner(0, 0, 0, 1), corner(design.width, 0, 1, 1),
                                       corner(0, design.height, 0, 0),
                                       corner(design.width, design.height, 1, 0)};
    renderer->drawQuad(
        corners, glm::mat4(1.0f), texture,
        engine::GLProgramCache::getInstance()->getProgram(engine::GLProgramCache::kPositionTextureColor),
        engine::BlendMode::Opaque);
}

double Floors::bareFrame() {
    finishGl();
    engine::Director* director = engine::Director::getInstance();
    engine::Renderer* renderer = director->getRenderer();
    const engine::Size frame = director->getOpenGLView()->getFrameSize();
    const auto start = Clock::now();
    renderer->beginFrame(int(frame.width), int(frame.height), director->getVisibleSize(), {0, 0, 0, 1});
    fullScreenQuad(white.get());
    renderer->endFrame();
    finishGl();
    return millisecondsSince(start);
}

double Floors::bareFill() {
    finishGl();
    engine::Director* director = engine::Director::getInstance();
    engine::Renderer* renderer = director->getRenderer();
    const engine::Size frame = director->getOpenGLView()->getFrameSize();
    // Looked up before the clock starts, so that a shader built on first use is not timed.
    engine::GLProgram* canvasProgram = CanvasShaders::shared().getCustomShader(CustomShader::Canvas);
    const auto start = Clock::now();
    // A different word each round, so that no driver can skip the upload.
    lookupTexels[std::size_t(++round) % lookupTexels.size()] ^= 0x00010101u;
    // One texel has changed, but the whole table is handed over for upload.
    lookup->updatePixels(lookupTexels.data());
    target->beginWithClear({1, 1, 1, 0});
    const engine::Vertex corners[4] = {corner(0, 0, 0, 1), corner(kCanvasSide, 0, 1, 1),
                                       corner(0, kCanvasSide, 0, 0), corner(kCanvasSide, kCanvasSide, 1, 0)};
    // Two triangles that share the edge between corners 1 and 2 and together cover the square.
    static constexpr std::uint16_t kQuad[] = {0, 1, 2, 2, 1, 3};
    renderer->drawTriangles(
        corners, 4, kQuad, 6, glm::mat4(1.0f),
        engine::TextureSet{index.get(), lookup.get(), CanvasShaders::shared().brushAtlas(), white.get()},
        canvasProgram, engine::BlendMode::Premultiplied);
    // Must come before the target is ended, so that the triangles are drawn into it and not into
    // the frame that follows.
    renderer->flush();
    target->end();
    renderer->beginFrame(int(frame.width), int(frame.height), director->getVisibleSize(), {0, 0, 0, 1});
    fullScreenQuad(target->getTexture());
    renderer->endFrame();
    finishGl();
    return millisecondsSince(start);
}

double Floors::fileWrites(const std::vector<std::size_t>& sizes) {
    finishGl();
    std::vector<std::string> contents;
    // The contents are filled before the clock starts, which leaves only the writing in the time.
    for (std::size_t size : sizes) contents.emplace_back(size, 'x');
    const auto start = Clock::now();
    int file = 0;
    // Files are numbered from 0 in each call, so later calls replace the same few files and the
    // folder does not grow with the rounds.
    for (const std::string& bytes : contents)
        (void)engine::replaceFile(scratch + "/file" + std::to_string(file++), bytes);
    return millisecondsSince(start);
}

}  // namespace bench
