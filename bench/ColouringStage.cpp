/*
 * Brings a driven game to the colouring screen with one picture open, and supplies the colour
 * changes, tap point and long history that the benchmarks need. open has to succeed first, because
 * it starts the game and waits for the global layers that the other methods use; show then changes
 * pictures in the running game. Both end in openPicture, which finds a fresh tap point, and a step
 * that fails leaves its reason in failure.
 */
#include "ColouringStage.h"

#include <filesystem>

#include "colouring/CanvasShaders.h"
#include "colouring/DrawJourney.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/PalatteLayer.h"
#include "net/screens/CoverLayer.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

constexpr int kSettleFrames = 40;

}  // namespace

bool ColouringStage::open(const std::string& pictureId) {
    if (!game.startGame()) {
        failure = game.error();
        return false;
    }
    CanvasShaders::shared().onContextLost();
    if (!game.stepUntil([] { return g_DrawLayer && g_PalatteLayer; }, 200)) {
        failure = "the colouring screen was never made";
        return false;
    }
    // 160 frames for the screen to settle before the cover, if there is one, is taken off.
    game.step(kSettleFrames * 4);
    if (g_CoverLayer) g_CoverLayer->removeFromParent();
    return openPicture(pictureId);
}

bool ColouringStage::show(const std::string& pictureId) {
    // Saved before openPicture turns the shared DrawManager to another picture.
    DrawManager::getInstance().saveWorkFiles();
    g_DrawLayer->removeFromParent();
    game.step(5);
    return openPicture(pictureId);
}

bool ColouringStage::openPicture(const std::string& pictureId) {
    const fs::path archive = fs::path(PINTAVO_BUILD_DIR) / "res" / "drawdata" / (pictureId + ".zip");
    if (!fs::exists(archive)) {
        failure = "no packed picture " + pictureId;
        return false;
    }
    fs::create_directories(game.dataFolder() / "drawdata");
    fs::copy_file(archive, game.dataFolder() / "drawdata" / archive.filename(),
                  fs::copy_options::overwrite_existing);
    if (!g_DrawLayer->openPicture(pictureId)) {
        failure = "picture " + pictureId + " did not open";
        return false;
    }
    game.step(kSettleFrames);
    engine::Vec2 pixel;
    if (!g_DrawLayer->canvasView() || !draw_journey::findInnerPixel(pixel)) {
        failure = "no region to tap in picture " + pictureId;
        return false;
    }
    // Converted once, after the settling frames, so the point fits the view as it is now and does
    // not follow a later zoom.
    probe = draw_journey::screenOf(pixel);
    return true;
}

bool ColouringStage::chooseSwatch(std::size_t position) {
    // The colour buttons of the palette page shown, row by row.
    const std::vector<engine::ui::Widget*> cells = draw_journey::paletteCells();
    if (cells.size() <= position) return false;
    game.tapAt(draw_journey::centreOf(cells.at(position)));
    game.step(2);
    return true;
}

void ColouringStage::growHistory(std::size_t steps) {
    CanvasEngine& engine = DrawManager::getInstance().engine();
    DrawActionList& history = engine.history();
    if (history.empty()) return;
    const DrawActionInfo model = history.back();
    const int regions = std::max(1, engine.regionCount());
    while (history.size() < steps) {
        DrawActionInfo step = model;
        // Spreads the copies over the regions in turn: with 3 regions, a history of 7 steps gives
        // the next copy index 7 % 3 = 1. The lower bound of 1 on the count avoids a modulo by
        // zero.
        step.index = int(history.size() % std::size_t(regions));
        history.push_back(step);
    }
}

}  // namespace bench
