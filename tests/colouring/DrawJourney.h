#pragma once
// What the colouring screen's journeys share: a started game with a packed picture in the data
// folder, probes deep inside regions, and reading rendered colours back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ColouringJourney.h"
#include "colouring/CanvasImageView.h"
#include "colouring/CanvasShaders.h"
#include "colouring/DrawManager.h"
#include "colouring/RegionData.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/PalatteLayer.h"
#include "data/AssetManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ZoomScrollView.h"
#include "net/screens/CoverLayer.h"
#include "support/GameDriver.h"

namespace draw_journey {

namespace fs = std::filesystem;
using testing_support::GameDriver;

constexpr const char* kPicture = "101";
constexpr int kSettleFrames = 40;
// Half the side of the square around a probe that must lie wholly inside one region.
constexpr int kProbeReach = 6;

// A picture pixel (origin bottom-left) deep inside a region, searched outwards from the centre.
inline bool findInnerPixel(
    engine::Vec2& found, const std::function<bool(int)>& wanted = [](int) { return true; }) {
    CanvasEngine& engine = DrawManager::getInstance().engine();
    const int side = engine.width();
    const auto& pixels = engine.indexImage();
    auto solid = [&](int x, int y, int region) {
        const std::uint32_t pixel = pixels[std::size_t(side - 1 - y) * side + x];
        return regiondata::coverageOf(pixel) == 255 && int(regiondata::regionOf(pixel)) == region;
    };
    for (int radius = 0; radius < side / 2 - kProbeReach; radius += 3) {
        const int x = side / 2 + radius;
        const int y = side / 2;
        const int region = engine.getIndex(x, y);
        if (region < 0 || !wanted(region)) continue;
        bool inside = true;
        for (int dy = -kProbeReach; dy <= kProbeReach && inside; ++dy)
            for (int dx = -kProbeReach; dx <= kProbeReach && inside; ++dx)
                inside = solid(x + dx, y + dy, region);
        if (inside) {
            found = {float(x) + 0.5f, float(y) + 0.5f};
            return true;
        }
    }
    return false;
}

inline engine::Vec2 screenOf(engine::Vec2 pixel) {
    CanvasImageView* view = g_DrawLayer->canvasView();
    const float perPixel = view->getContentSize().width / float(DrawManager::getInstance().engine().width());
    return view->convertToWorldSpace(pixel * perPixel);
}

inline Color3B rgbOf(std::uint32_t pixel) {
    return {std::uint8_t(pixel & 0xFF), std::uint8_t((pixel >> 8) & 0xFF),
            std::uint8_t((pixel >> 16) & 0xFF)};
}

inline void expectNear(Color3B shown, Color3B wanted) {
    EXPECT_NEAR(shown.r, wanted.r, 4);
    EXPECT_NEAR(shown.g, wanted.g, 4);
    EXPECT_NEAR(shown.b, wanted.b, 4);
}

// The first widget below a node, the node included, with that name and tag.
inline Widget* findTagged(engine::Node* root, const std::string& name, int tag) {
    Widget* found = nullptr;
    std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (!found && widget && widget->getName() == name && widget->getTag() == tag) found = widget;
        for (const auto& child : node->getChildren()) visit(child.get());
    };
    if (root) visit(root);
    return found;
}

// The centre of a widget's box on the screen.
inline engine::Vec2 centreOf(Widget* widget) {
    const engine::Size size = widget->getContentSize();
    return widget->convertToWorldSpace({size.width / 2, size.height / 2});
}

// The colour buttons of the palette page shown, row by row.
inline std::vector<Widget*> paletteCells() {
    std::vector<Widget*> cells;
    auto* pages = g_PalatteLayer->findAs<engine::ui::PageView>("PageView_main");
    EXPECT_NE(pages, nullptr);
    Widget* page = pages ? pages->getPage(pages->getCurrentPageIndex()) : nullptr;
    auto* list = page ? page->find<engine::ui::ListView>("ListView_palette") : nullptr;
    if (!list) return cells;
    for (const auto& row : list->getItems())
        for (const auto& cell : row->getChildren())
            if (auto* holder = dynamic_cast<Widget*>(cell.get()))
                if (Widget* button = holder->findWidget("Button_color")) cells.push_back(button);
    return cells;
}

// The palette's title strip; each title's button carries the title's tag.
inline engine::ui::ListView* paletteTitles() {
    return g_PalatteLayer->findAs<engine::ui::ListView>("ListView_palattertitle");
}

inline Widget* paletteTitle(int tag) {
    for (const auto& item : paletteTitles()->getItems())
        if (Widget* button = item->findWidget("Button_palatteselcet"); button && button->getTag() == tag)
            return button;
    return nullptr;
}

// The centre of the palette's colour cell at that position of the page shown, and its code.
inline engine::Vec2 swatchCentreOf(std::size_t position, int& code) {
    const std::vector<Widget*> cells = paletteCells();
    EXPECT_GT(cells.size(), position);
    if (cells.size() <= position) return {};
    Widget* cell = cells.at(position);
    code = cell->getTag();
    const engine::Size size = cell->getContentSize();
    return cell->convertToWorldSpace({size.width / 2, size.height / 2});
}

class DrawLayerJourney : public ::testing::Test {
  protected:
    explicit DrawLayerJourney(int frameWidth = 640, int frameHeight = 1136)
        : driver(frameWidth, frameHeight) {}
    // A journey that places nothing by the frame's pixels runs at the run's screen size.
    struct RunScreenSize {};
    explicit DrawLayerJourney(RunScreenSize) {}

    void SetUp() override {
        ASSERT_TRUE(driver.startGame()) << driver.error();
        // Each test starts a new GL context; the shared canvas programs of the last one are gone.
        CanvasShaders::shared().onContextLost();
        ASSERT_TRUE(driver.stepUntil([] { return g_DrawLayer && g_PalatteLayer; }, 200));
        const fs::path archive =
            fs::path(PINTAVO_BUILD_DIR) / "res" / "drawdata" / (std::string(kPicture) + ".zip");
        if (!fs::exists(archive)) GTEST_FAIL() << "no packed picture " << kPicture;
        fs::create_directories(driver.dataFolder() / "drawdata");
        fs::copy_file(archive, driver.dataFolder() / "drawdata" / archive.filename(),
                      fs::copy_options::overwrite_existing);
        driver.step(kSettleFrames * 4);
    }

    void open() {
        // The launch cover lies above every screen until the game is entered; these taps go below it.
        if (g_CoverLayer) g_CoverLayer->removeFromParent();
        ASSERT_TRUE(g_DrawLayer->openPicture(kPicture));
        driver.step(kSettleFrames);
        ASSERT_NE(g_DrawLayer->getParent(), nullptr);
        ASSERT_NE(g_DrawLayer->canvasView(), nullptr);
    }

    engine::Vec2 swatchCentre(std::size_t position, int& code) { return swatchCentreOf(position, code); }

    GameDriver driver;
};

// Signed in to the local service, whose catalogue holds what the pictures offer (bonus numbers,
// photo windows, camera markers).
class SignedInDrawJourney : public ::testing::Test {
  protected:
    void SetUp() override {
        PINTAVO_REQUIRE_SERVICE(service);
        ASSERT_TRUE(driver.startGame(service)) << driver.error();
        ASSERT_TRUE(driver.signIn()) << driver.error();
        CanvasShaders::shared().onContextLost();
    }
    // Opens a packed picture on the colouring screen; false when the build packed none.
    bool openSignedIn(const std::string& pic) {
        if (!colouringjourney::copyPicture(driver, pic)) return false;
        EXPECT_TRUE(g_DrawLayer->openPicture(pic));
        driver.step(kSettleFrames);
        return g_DrawLayer->getParent() != nullptr;
    }

    testing_support::LocalService service;
    // At the run's screen size, so that the tall screen can be looked at too.
    GameDriver driver;
};

}  // namespace draw_journey
