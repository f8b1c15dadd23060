#pragma once
// What the colouring journeys share: the packed picture in the game's data folder, and a few
// regions coloured by taps through the colouring screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "support/GameDriver.h"

namespace colouringjourney {

inline constexpr const char* kPicture = "101";

// Copies the packed picture into the game's data folder; false when the build packed none.
inline bool copyPicture(const testing_support::GameDriver& driver, const std::string& picture = kPicture) {
    namespace fs = std::filesystem;
    const fs::path archive = fs::path(PINTAVO_BUILD_DIR) / "res" / "drawdata" / (picture + ".zip");
    if (!fs::exists(archive)) return false;
    fs::create_directories(driver.dataFolder() / "drawdata");
    fs::copy_file(archive, driver.dataFolder() / "drawdata" / archive.filename(),
                  fs::copy_options::overwrite_existing);
    return true;
}

// Taps points across the open picture until `wanted` regions have been filled.
inline void colourByTaps(testing_support::GameDriver& driver, std::size_t wanted) {
    CanvasEngine& engine = DrawManager::getInstance().engine();
    CanvasImageView* view = g_DrawLayer->canvasView();
    ASSERT_NE(view, nullptr);
    const int side = engine.width();
    const float perPixel = view->getContentSize().width / float(side);
    for (int y = side / 5; y < side && engine.history().size() < wanted; y += side / 9) {
        for (int x = side / 5; x < side && engine.history().size() < wanted; x += side / 7) {
            if (engine.getIndex(x, y) < 0) continue;
            driver.tapAt(view->convertToWorldSpace(engine::Vec2{float(x), float(y)} * perPixel));
            driver.step(2);
        }
    }
    ASSERT_GE(engine.history().size(), 2u) << "taps on the picture fill its regions";
}

}  // namespace colouringjourney
