// The colouring screen played through the real touch path: pick a swatch, tap a region, read the
// rendered pixel, undo, leave and come back to the saved work.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "colouring/CanvasImageView.h"
#include "colouring/CanvasShaders.h"
#include "colouring/DrawManager.h"
#include "colouring/RegionData.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/PalatteLayer.h"
#include "data/AssetManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ZoomScrollView.h"
#include "net/screens/CoverLayer.h"
#include "support/GameDriver.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameDriver;

constexpr const char* kPicture = "101";
constexpr int kSettleFrames = 40;
// Half the side of the square around a probe that must lie wholly inside one region.
constexpr int kProbeReach = 6;

// A picture pixel (origin bottom-left) deep inside a region, searched outwards from the centre.
bool findInnerPixel(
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

engine::Vec2 screenOf(engine::Vec2 pixel) {
    CanvasImageView* view = g_DrawLayer->canvasView();
    const float perPixel = view->getContentSize().width / float(DrawManager::getInstance().engine().width());
    return view->convertToWorldSpace(pixel * perPixel);
}

Color3B rgbOf(std::uint32_t pixel) {
    return {std::uint8_t(pixel & 0xFF), std::uint8_t((pixel >> 8) & 0xFF),
            std::uint8_t((pixel >> 16) & 0xFF)};
}

void expectNear(Color3B shown, Color3B wanted) {
    EXPECT_NEAR(shown.r, wanted.r, 4);
    EXPECT_NEAR(shown.g, wanted.g, 4);
    EXPECT_NEAR(shown.b, wanted.b, 4);
}

class DrawLayerJourney : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.startGame()) << driver.error();
        // Each test starts a new GL context; the shared canvas programs of the last one are gone.
        CanvasShaders::shared().onContextLost();
        ASSERT_TRUE(driver.stepUntil([] { return g_DrawLayer && g_PalatteLayer; }, 200));
        const fs::path archive =
            fs::path(PINTAVO_BUILD_DIR) / "res" / "drawdata" / (std::string(kPicture) + ".zip");
        if (!fs::exists(archive)) GTEST_SKIP() << "no packed picture " << kPicture;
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

    // The centre of the palette's swatch at that position of the page shown, and its code.
    engine::Vec2 swatchCentre(std::size_t position, int& code) {
        auto* list = g_PalatteLayer->findAs<engine::ui::ListView>("ListView_palette");
        EXPECT_NE(list, nullptr);
        EXPECT_GT(list->getItems().size(), position);
        Widget* cell = list->getItems().at(position).get();
        code = cell->getTag();
        const engine::Size size = cell->getContentSize();
        return cell->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    GameDriver driver{640, 1136};
};

TEST_F(DrawLayerJourney, TapFillsUndoClearsAndLeavingKeepsTheColour) {
    open();
    driver.saveScreenshot("DrawLayer_blank");
    EXPECT_EQ(g_DrawLayer->currentPanel(), DrawPanel::Palette);
    EXPECT_EQ(g_PalatteLayer->selectedColor(), g_PalatteLayer->getFirtstColor());

    int code = 0;
    driver.tapAt(swatchCentre(2, code));
    driver.step(2);
    ASSERT_EQ(g_DrawLayer->currentColor().color, code);
    EXPECT_EQ(g_PalatteLayer->selectedColor(), code);
    const Color3B wanted = AssetManager::getInstance()->getPaletteDataByIndex(code).color1;

    engine::Vec2 pixel;
    ASSERT_TRUE(findInnerPixel(pixel));
    const engine::Vec2 point = screenOf(pixel);
    const int region = DrawManager::getInstance().engine().getIndex(int(pixel.x), int(pixel.y));
    expectNear(rgbOf(driver.pixelAt(point)), {255, 255, 255});

    driver.tapAt(point);
    driver.step(2);
    EXPECT_EQ(DrawManager::getInstance().engine().canvas()[region].color, code);
    expectNear(rgbOf(driver.pixelAt(point)), wanted);
    driver.saveScreenshot("DrawLayer_coloured");

    // A drag pans instead of filling.
    const std::size_t steps = DrawManager::getInstance().engine().history().size();
    driver.drag(point, point + engine::Vec2{0, 120});
    driver.step(30);
    EXPECT_EQ(DrawManager::getInstance().engine().history().size(), steps);
    g_DrawLayer->scrollView()->setInnerContainerPosition({0, 0});
    driver.step(2);

    ASSERT_TRUE(driver.tap("Button_undo"));
    driver.step(2);
    expectNear(rgbOf(driver.pixelAt(point)), {255, 255, 255});
    EXPECT_FALSE(g_DrawLayer->undo()) << "one fill, one undo";

    driver.tapAt(point);
    driver.step(2);
    expectNear(rgbOf(driver.pixelAt(point)), wanted);

    // Another screen may take over one of the buttons.
    int pauses = 0;
    g_DrawLayer->setButtonHandler("onPause", [&](Widget*) { ++pauses; });
    ASSERT_TRUE(driver.tap("Button_pause"));
    driver.step(2);
    g_DrawLayer->setButtonHandler("onPause", nullptr);
    EXPECT_EQ(pauses, 1);

    ASSERT_TRUE(driver.tap("Button_back"));
    driver.step(kSettleFrames);
    EXPECT_EQ(g_DrawLayer->getParent(), nullptr);
    EXPECT_TRUE(fs::exists(DrawManager::getInstance().paths().canvas)) << "leaving writes the work";

    open();
    EXPECT_EQ(DrawManager::getInstance().engine().canvas()[region].color, code);
    expectNear(rgbOf(driver.pixelAt(screenOf(pixel))), wanted);
}

TEST_F(DrawLayerJourney, AGroupTapFillsTheGroupOverTheFollowingFrames) {
    open();
    SaveManager::getInstance()->setting.groupmode = 1;
    CanvasEngine& engine = DrawManager::getInstance().engine();
    engine::Vec2 pixel;
    ASSERT_TRUE(
        findInnerPixel(pixel, [&](int region) { return engine.getGroupIndexes(region).size() >= 2; }));
    const int region = engine.getIndex(int(pixel.x), int(pixel.y));
    const std::set<int> members = engine.getGroupIndexes(region);
    driver.tapAt(screenOf(pixel));
    SaveManager::getInstance()->setting.groupmode = 0;
    EXPECT_FALSE(engine.fillQueue().empty()) << "the group plays over the following frames";
    driver.step(int(members.size()) + 2);
    EXPECT_TRUE(engine.fillQueue().empty());
    // The view redraws its picture a few frames after the last step lands.
    driver.step(5);
    const int colour = g_DrawLayer->currentColor().color;
    for (int member : members) EXPECT_EQ(engine.canvas()[member].color, colour) << member;
    expectNear(rgbOf(driver.pixelAt(screenOf(pixel))),
               AssetManager::getInstance()->getPaletteDataByIndex(colour).color1);
    ASSERT_TRUE(g_DrawLayer->undo());
    for (int member : members)
        EXPECT_NE(engine.canvas()[member].color, colour) << "one undo takes the group back";
}

TEST_F(DrawLayerJourney, TitlesTurnPagesAndZoomStopsAtEight) {
    open();
    auto* titles = g_PalatteLayer->findAs<engine::ui::ListView>("ListView_titles");
    ASSERT_NE(titles, nullptr);
    ASSERT_GT(titles->getItems().size(), 1u);
    Widget* second = titles->getItems().at(1).get();
    const engine::Size size = second->getContentSize();
    driver.tapAt(second->convertToWorldSpace({size.width / 2, size.height / 2}));
    driver.step(2);
    EXPECT_EQ(g_PalatteLayer->currentPage(), 1);
    int code = 0;
    swatchCentre(0, code);
    EXPECT_EQ(code / 100, AssetManager::getInstance()->getPaletteDataByIndex(code).group);
    driver.saveScreenshot("DrawLayer_palette_page2");

    engine::ui::ZoomScrollView* scroll = g_DrawLayer->scrollView();
    scroll->setZoom(3.0f);
    EXPECT_FLOAT_EQ(scroll->getZoom(), 3.0f);
    scroll->setZoom(20.0f);
    EXPECT_FLOAT_EQ(scroll->getZoom(), 8.0f) << "zoom stops at eight times";
    driver.saveScreenshot("DrawLayer_zoomed");
}

}  // namespace
