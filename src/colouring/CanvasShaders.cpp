#include "colouring/CanvasShaders.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

namespace {
constexpr const char* kVertexShader = "res/Shaders/canvas.vsh";
// Names under which the engine's program cache keeps them, so that a lost
// context abandons and rebuilds them with its own programs.
constexpr const char* kCacheNames[CanvasShaders::kProgramCount] = {"CanvasMask", "CanvasInterface", "Canvas"};
// Fragment shaders by program number.
constexpr const char* kFragmentShaders[CanvasShaders::kProgramCount] = {
    "res/Shaders/mask.fsh", "res/Shaders/canvas_ui.fsh", "res/Shaders/canvas.fsh"};
}  // namespace

CanvasShaders& CanvasShaders::shared() {
    static CanvasShaders* instance = new CanvasShaders();
    return *instance;
}

bool CanvasShaders::initCustomShaders(std::string* error) {
    bool allBuilt = true;
    for (int i = 0; i < kProgramCount; ++i) {
        std::string failure;
        if (programs[i]) {
            if (!programs[i]->rebuild(&failure)) allBuilt = false;
        } else {
            programs[i] = engine::GLProgram::createWithFiles(kVertexShader, kFragmentShaders[i], &failure);
            if (programs[i]) {
                engine::GLProgramCache::getInstance()->addProgram(programs[i].get(), kCacheNames[i]);
            } else {
                allBuilt = false;
            }
        }
        if (!failure.empty()) {
            engine::log("canvas shader {}: {}", kFragmentShaders[i], failure);
            if (error) *error = failure;
        }
    }
    return allBuilt;
}

engine::GLProgram* CanvasShaders::getCustomShader(CustomShader which) {
    const int index = static_cast<int>(which);
    if (index < 0 || index >= kProgramCount) return nullptr;
    if (!programs[index]) initCustomShaders();
    return programs[index].get();
}

bool CanvasShaders::initBrushes() {
    if (atlas) return true;
    // Brush grains are looked up texel by texel: no premultiplying, no filtering.
    atlas = engine::TextureCache::getInstance()->addImage(kBrushAtlas, engine::TextureOptions::exact());
    return atlas.get() != nullptr;
}

void CanvasShaders::onContextLost() {
    if (atlas) {
        std::string ignored;
        atlas->reload(&ignored);
    }
    initCustomShaders();
}
