#pragma once
// The floors: the least GL and file work that each measured figure cannot do without. They run in
// the same process, context and frame size as the game, between the game's own frames.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RefPtr.h"

namespace bench {

class Floors {
  public:
    // Needs a running engine with its GL view (a started game or engine).
    Floors();

    // Clear and one full-screen quad at the frame size, finished.
    double bareFrame();
    // A lookup upload, one pass of the canvas program over an 850 x 850 target, and a bare frame.
    double bareFill();
    // Writes files of these sizes beside a scratch folder and renames them into place.
    double fileWrites(const std::vector<std::size_t>& sizes);

  private:
    void fullScreenQuad(engine::Texture2D* texture);

    engine::RefPtr<engine::Texture2D> white;
    engine::RefPtr<engine::Texture2D> lookup;
    engine::RefPtr<engine::Texture2D> index;
    engine::RefPtr<engine::RenderTexture> target;
    std::vector<std::uint32_t> lookupTexels;
    std::string scratch;
    int round = 0;
};

}  // namespace bench
