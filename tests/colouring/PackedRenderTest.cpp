// A packed picture of the game drawn through the canvas view, blank and coloured.
#include <gtest/gtest.h>

#include <filesystem>

#include "colouring/CanvasImageView.h"
#include "colouring/CanvasPalette.h"
#include "colouring/CanvasShaders.h"
#include "colouring/ColourFixtures.h"
#include "colouring/RegionData.h"
#include "engine/io/Paths.h"
#include "engine/io/ZipArchive.h"
#include "engine/render/RenderTexture.h"
#include "support/OffscreenEngine.h"

namespace {

namespace fs = std::filesystem;
using colourfixtures::code;

// One side length serves the index, the view and the render target, so the same x and row name the
// same place in all of them.
constexpr int kSide = 850;
constexpr const char* kPicture = "101";

TEST(PackedRender, EveryRegionTakesItsColourBetweenDarkLines) {
    testing_support::OffscreenEngine offscreen;
    ASSERT_TRUE(offscreen.ready()) << offscreen.error();
    engine::setResourceRoot(PINTAVO_BUILD_DIR "/res");
    const fs::path archive =
        fs::path(PINTAVO_BUILD_DIR) / "res" / "drawdata" / (std::string(kPicture) + ".zip");
    if (!fs::exists(archive)) GTEST_FAIL() << "no packed picture " << kPicture;
    // The view gets only the picture's name and size and has to find its data itself, whereas the
    // test reads the index straight from the build's archive.
    fs::create_directories(offscreen.writableFolder() / "drawdata");
    fs::copy_file(archive, offscreen.writableFolder() / "drawdata" / archive.filename());
    // The shaders are shared by the whole process, so whatever an earlier engine's context left is
    // dropped before the brushes are set up in this one.
    CanvasShaders::shared().onContextLost();
    ASSERT_TRUE(CanvasShaders::shared().initBrushes());

    auto zip = engine::ZipArchive::open(archive);
    ASSERT_TRUE(zip);
    auto member = zip.value().readMember("Draw.bin", 1u << 24);
    ASSERT_TRUE(member);
    PixelImage index;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(member.value().data());
    ASSERT_EQ(regiondata::readDrawBin({bytes, member.value().size()}, kSide, kSide, index),
              regiondata::Error::None);

    // The palette is shared too: it is emptied before use and again at the end, so colours don't
    // pass between tests.
    CanvasPalette::shared().clear();
    CanvasPalette::shared().set(101, {229, 57, 53}, {229, 57, 53});
    CanvasPalette::shared().set(102, {30, 136, 229}, {255, 235, 59});
    CanvasImageView* view = CanvasImageView::createFromPic(kPicture, kSide, kSide);
    ASSERT_NE(view, nullptr);
    view->setAnchorPoint({0, 0});
    view->enableCanvas();
    CanvasMap canvas;
    for (std::uint32_t pixel : index.pixels) {
        const int region = int(regiondata::regionOf(pixel));
        // The first covered pixel of a region sets its colour; line pixels and regions already
        // coloured are passed over.
        if (regiondata::coverageOf(pixel) == 0 || canvas.count(region)) continue;
        // Region 12 divides by 3 and gets code(102, 1); region 7 gets code(101, 0, 0), as 7 % 5 -
        // 2 = 0. The last argument runs from -2 to 2.
        canvas[region] = region % 3 == 0 ? code(102, region % 11) : code(101, 0, region % 5 - 2);
    }
    view->setCanvas(canvas);
    auto* target = engine::RenderTexture::create(kSide, kSide);
    ASSERT_NE(target, nullptr);
    target->render(view);
    const engine::Image image = target->newImage();
    // Fully covered pixels show their region's colour; lines are dark and opaque.
    int covered = 0;
    int lines = 0;
    // Every seventh pixel both ways gives 122 * 122 = 14884 samples instead of 722500.
    for (int row = 0; row < kSide; row += 7) {
        for (int x = 0; x < kSide; x += 7) {
            const std::uint32_t pixel = index.at(x, row);
            const std::uint32_t shown = image.pixelAt(x, row);
            // Pixels with coverage from 1 to 254 mix region and line, so they are left unchecked.
            if (regiondata::coverageOf(pixel) == 255) {
                EXPECT_EQ(shown >> 24, 255u);
                const int region = int(regiondata::regionOf(pixel));
                // Picks the regions coloured with code(101, 0, 0), such as 7, whose red must be
                // the palette's 229. Region 12 is passed over because it has colour 102.
                if (region % 3 != 0 && region % 5 == 2) {
                    EXPECT_NEAR(int(shown & 0xFF), 229, 3) << x << "," << row;
                    ++covered;
                }
            } else if (regiondata::coverageOf(pixel) == 0) {
                EXPECT_LT(int(shown & 0xFF), 100) << x << "," << row;
                ++lines;
            }
        }
    }
    // Without these minimums the loop would also pass if no sample had met either condition.
    EXPECT_GT(covered, 50);
    EXPECT_GT(lines, 10);
    view->disableCanvas();
    CanvasPalette::shared().clear();
}

}  // namespace
