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

bool CanvasShaders::buildProgram(int index, std::string* error) {
    std::string failure;
    bool built = true;
    if (programs[index]) {
        built = programs[index]->rebuild(&failure);
    } else {
        programs[index] =
            engine::GLProgram::createWithFiles(kVertexShader, kFragmentShaders[index], &failure);
        if (programs[index]) {
            engine::GLProgramCache::getInstance()->addProgram(programs[index].get(), kCacheNames[index]);
        } else {
            built = false;
        }
    }
    if (!failure.empty()) {
        engine::log("canvas shader {}: {}", kFragmentShaders[index], failure);
        if (error) *error = failure;
    }
    return built;
}

bool CanvasShaders::initCustomShaders(std::string* error) {
    bool allBuilt = true;
    for (int i = 0; i < kProgramCount; ++i) {
        if (!buildProgram(i, error)) allBuilt = false;
    }
    return allBuilt;
}

engine::GLProgram* CanvasShaders::getCustomShader(CustomShader which) {
    const int index = static_cast<int>(which);
    if (index < 0 || index >= kProgramCount) return nullptr;
    // Only the program asked for: the round mask of a user picture needs its small program long
    // before anything draws on a canvas.
    if (!programs[index]) buildProgram(index);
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
