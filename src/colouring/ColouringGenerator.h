#pragma once
// Colourings the engine makes by itself: from a photo, with a believable
// invented history for replay, and the rating of a canvas as a work level.
// Also the preparation aids that mark small or thin regions and colour groups.
#include <cstdint>
#include <functional>

#include "colouring/CanvasEngine.h"
#include "colouring/CanvasPalette.h"

class ColouringGenerator {
  public:
    // A uniform number in [0, 1).
    using RandomSource = std::function<double()>;

    static constexpr int kPhotoSteps = 8;
    static constexpr int kHighestLevel = 10;

    // Draws from the shared random generator unless a source is given.
    explicit ColouringGenerator(CanvasEngine& engine, RandomSource random = {});

    // The flat palette colour and brightness step nearest to an RGB colour word.
    static ColorInfo seekNearestColorIndex(std::uint32_t colour, int steps,
                                           const CanvasPalette& palette = CanvasPalette::shared());

    // Colours every region from the mean photo colour under it and invents its
    // history. `pixels` holds rows from the top, `channels` bytes a pixel (3 or 4).
    bool drawFromPhoto(const std::uint8_t* pixels, int photoWidth, int photoHeight, int channels);

    DrawActionList getRandomActionFromCanvas(const CanvasMap& canvas);
    void drawOnFakeGroup(DrawActionList& steps, const CanvasMap& canvas, int region);

    // 0 to 10 from the variety of colours, gradients and brushes over the regions.
    int calculatePicLevel() const;

    void markSmallBlock(int pixels);
    void markHardBlock(int reach);
    void groupDraw();

  private:
    double random() const;
    int randomBelow(std::size_t count) const { return int(random() * double(count)); }

    CanvasEngine& engine;
    RandomSource source;
};
