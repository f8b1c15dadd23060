#pragma once
// The canvas shader programs and the brush atlas they sample. Programs are
// built from the shader assets on first use and rebuilt in place when the app
// comes back with a new GL context; the atlas is loaded once for the run.
#include <string>

#include "engine/render/GLProgram.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RefPtr.h"

enum class CustomShader { Mask = 0, Interface = 1, Canvas = 2 };

class CanvasShaders {
  public:
    static constexpr int kProgramCount = 3;
    static constexpr const char* kBrushAtlas = "res/Data/Brushes/Brush_All.png";

    static CanvasShaders& shared();

    // Builds missing programs and rebuilds existing ones; false (with the reason)
    // when one of them cannot be made.
    bool initCustomShaders(std::string* error = nullptr);
    // Null for an unknown value or a program that cannot be built.
    engine::GLProgram* getCustomShader(CustomShader which);
    // Loads the atlas when it is not loaded yet.
    bool initBrushes();
    engine::Texture2D* brushAtlas() const { return atlas.get(); }

    // After the GL context was lost: the programs and the atlas are made again.
    void onContextLost();

  private:
    // Builds one program, or rebuilds it when it exists.
    bool buildProgram(int index, std::string* error = nullptr);

    engine::RefPtr<engine::GLProgram> programs[kProgramCount];
    engine::RefPtr<engine::Texture2D> atlas;
};
