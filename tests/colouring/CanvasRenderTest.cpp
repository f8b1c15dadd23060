// The canvas programs on the real renderer: a small index image with a lookup
// table, drawn off screen and read back pixel by pixel.
#include <gtest/gtest.h>

#include "colouring/ColourFixtures.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "colouring/CanvasImageView.h"
#include "colouring/CanvasPalette.h"
#include "colouring/CanvasShaders.h"
#include "colouring/DrawManager.h"
#include "colouring/LookupTable.h"
#include "colouring/RegionData.h"
#include "colouring/WorkPaths.h"
#include "engine/io/Paths.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "support/OffscreenEngine.h"
#include "support/ZipFixture.h"

namespace {

using colourfixtures::code;

constexpr int kSide = 8;
constexpr std::uint32_t kFull = 0xFF000000u;  // coverage 255, gradient position 0

// Columns 0-2 region 1, column 3 a line, columns 4-7 region 2; the bottom two rows region 3.
// Region 1 sits at the first colour end of its gradient, region 2 at the second.
std::vector<std::uint32_t> indexImage() {
    std::vector<std::uint32_t> pixels(kSide * kSide);
    for (int row = 0; row < kSide; ++row) {
        for (int x = 0; x < kSide; ++x) {
            std::uint32_t pixel = 0;
            if (row >= 6) {
                pixel = kFull | 0x00FF0000u | 3;
            } else if (x < 3) {
                pixel = kFull | 0x00FF0000u | 1;
            } else if (x == 3) {
                pixel = 1;  // a line next to region 1: no coverage
            } else {
                pixel = kFull | 2;
            }
            pixels[std::size_t(row * kSide + x)] = pixel;
        }
    }
    return pixels;
}

int red(std::uint32_t pixel) {
    return int(pixel & 0xFF);
}
int green(std::uint32_t pixel) {
    return int((pixel >> 8) & 0xFF);
}
int blue(std::uint32_t pixel) {
    return int((pixel >> 16) & 0xFF);
}
int alpha(std::uint32_t pixel) {
    return int(pixel >> 24);
}

class CanvasRender : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(offscreen.ready()) << offscreen.error();
        engine::setResourceRoot(PINTAVO_BUILD_DIR "/res");
        // Each test runs on a fresh GL context.
        CanvasShaders::shared().onContextLost();
        ASSERT_TRUE(CanvasShaders::shared().initCustomShaders());
        ASSERT_TRUE(CanvasShaders::shared().initBrushes());
        CanvasPalette::shared().clear();
        CanvasPalette::shared().set(101, {255, 0, 0}, {255, 0, 0});
        CanvasPalette::shared().set(102, {0, 0, 255}, {0, 255, 0});  // blue to green
        CanvasPalette::shared().set(103, {200, 200, 200}, {200, 200, 200});
        CanvasPalette::shared().set(104, {0, 0, 0}, {0, 0, 0});

        view = CanvasImageView::createFromPic("", kSide, kSide);
        ASSERT_NE(view, nullptr);
        view->setAnchorPoint({0, 0});
        view->enableCanvas();
        view->setIndexImage(indexImage(), kSide, kSide);
    }
    void TearDown() override {
        if (view) view->disableCanvas();
        CanvasPalette::shared().clear();
    }

    engine::Image render() {
        auto* target = engine::RenderTexture::create(kSide, kSide);
        EXPECT_NE(target, nullptr);
        if (!target) return {};
        target->render(view);
        return target->newImage();
    }

    testing_support::OffscreenEngine offscreen;
    CanvasImageView* view = nullptr;
};

TEST_F(CanvasRender, RegionsTakeTheirColoursAndLinesTheLineColour) {
    CanvasMap canvas;
    canvas[1] = code(101);
    canvas[2] = code(102);
    view->setCanvas(canvas);
    engine::Image image = render();
    ASSERT_FALSE(image.isEmpty());
    EXPECT_EQ(image.pixelAt(1, 1), 0xFF0000FFu);  // red, first colour
    EXPECT_EQ(image.pixelAt(6, 2), 0xFF00FF00u);  // the second colour of the gradient
    // The line has the default dark line colour; region 3 has no entry and stays clear.
    const std::uint32_t line = image.pixelAt(3, 2);
    EXPECT_EQ(alpha(line), 255);
    EXPECT_LT(red(line), 60);
    EXPECT_EQ(alpha(image.pixelAt(1, 7)), 0);

    // The line layer takes a colour of its own.
    canvas[kLineLayerIndex] = code(101);
    view->setCanvas(canvas);
    EXPECT_EQ(render().pixelAt(3, 2), 0xFF0000FFu);
}

TEST_F(CanvasRender, BrightnessHollowAndBrushesChangePixels) {
    CanvasMap canvas;
    canvas[1] = code(101, 0, -8);
    canvas[2] = code(99);
    canvas[3] = code(103);
    view->setCanvas(canvas);
    engine::Image image = render();
    EXPECT_NEAR(red(image.pixelAt(1, 1)), 51, 2);  // a fifth of the red is left
    EXPECT_EQ(image.pixelAt(6, 2), LookupTable::kHollowGrey);

    // A brush gives the flat grey region a visible grain.
    const std::uint32_t plain = image.pixelAt(2, 7);
    int differing = 0;
    for (int brush = 1; brush <= 10; ++brush) {
        canvas[3] = code(103, brush);
        view->setCanvas(canvas);
        engine::Image brushed = render();
        bool changed = false;
        for (int x = 0; x < kSide; ++x)
            changed = changed || brushed.pixelAt(x, 7) != plain || brushed.pixelAt(x, 6) != plain;
        if (changed) ++differing;
    }
    EXPECT_GE(differing, 8);
}

TEST_F(CanvasRender, HollowRegionsShowTheBackgroundPhoto) {
    const std::filesystem::path photoPath = offscreen.writableFolder() / "photo.png";
    engine::Image photo(4, 4);
    for (int i = 0; i < 16; ++i) {
        std::uint8_t* pixel = photo.data() + i * 4;
        pixel[0] = 0;
        pixel[1] = 200;
        pixel[2] = 0;
        pixel[3] = 255;
    }
    std::string error;
    ASSERT_TRUE(photo.saveToFile(photoPath.string(), &error)) << error;
    // Empty, missing and undecodable files are no photo.
    const std::filesystem::path empty = offscreen.writableFolder() / "empty.png";
    std::FILE* file = std::fopen(empty.string().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_FALSE(view->loadBackgroudTexture(empty.string()));
    EXPECT_FALSE(view->loadBackgroudTexture(offscreen.writableFolder().string()));
    EXPECT_FALSE(view->loadBackgroudTexture((offscreen.writableFolder() / "none.png").string()));
    EXPECT_FALSE(view->hasBackground());

    ASSERT_TRUE(view->loadBackgroudTexture(photoPath.string()));
    view->setBackgroundPlacement(BackgroundPlacement{0, 0, 1, 0});  // the photo covers the picture
    CanvasMap canvas;
    canvas[2] = code(99);
    canvas[1] = code(101);
    view->setCanvas(canvas);
    engine::Image image = render();
    EXPECT_EQ(image.pixelAt(6, 2), 0xFF00C800u);
    EXPECT_EQ(image.pixelAt(1, 2), 0xFF0000FFu);
    EXPECT_EQ(image.pixelAt(1, 7), 0xFF00C800u);  // no entry: the photo shows through too
}

TEST_F(CanvasRender, TheCataloguesAlwaysHollowRegionsStayHollow) {
    DrawManager& manager = DrawManager::getInstance();
    manager.pictureLookup = [](const std::string& id) -> std::optional<PictureServerData> {
        PictureServerData record;
        record.picid = std::stoi(id);
        record.id = id == "7" ? 3 : 0;  // without a catalogue id the list does not count
        record.TransparentIndexes = {2};
        record.w = 6;
        record.h = 5;
        return record;
    };
    CanvasMap canvas;
    canvas[1] = code(101);
    canvas[2] = code(101);
    view->initPicture("7");
    view->setCanvas(canvas);
    engine::Image image = render();
    EXPECT_EQ(image.pixelAt(6, 2), LookupTable::kHollowGrey);
    EXPECT_EQ(image.pixelAt(1, 1), 0xFF0000FFu);
    view->initPicture("8");
    view->setCanvas(canvas);
    EXPECT_EQ(render().pixelAt(6, 2), 0xFF0000FFu);
    // A view made without a size takes the catalogue's.
    CanvasImageView* sized = CanvasImageView::createFromPic("8", 0, 0);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->getTexture()->getPixelsWide(), 6);
    EXPECT_EQ(sized->getTexture()->getPixelsHigh(), 5);
    manager.useCatalogue();
}

TEST_F(CanvasRender, FlashStartsWhiteAndFadesBack) {
    CanvasMap canvas;
    canvas[1] = code(101);
    view->setCanvas(canvas);
    CanvasMap flashes;
    flashes[1] = code(104);
    view->setFlashCanvas(flashes, CanvasImageView::kFlashStart);
    view->setCanvas(canvas);
    EXPECT_EQ(render().pixelAt(1, 1), 0xFFFFFFFFu);
    for (int frame = 0; frame < 34; ++frame) view->update(1.0f / 60);
    EXPECT_FLOAT_EQ(view->getFlashTime(), 0.0f);
    EXPECT_EQ(render().pixelAt(1, 1), 0xFF0000FFu);
}

TEST_F(CanvasRender, PreviewsAreWrittenAtTheirSizes) {
    CanvasMap canvas;
    canvas[1] = code(101);
    view->setCanvas(canvas);
    const std::string folder = offscreen.writableFolder().string() + "/";
    ASSERT_TRUE(view->savePreviews(folder, false));
    for (int size : {640, 480, 150}) {
        engine::Image saved;
        std::string error;
        const std::string name = "SavedImage_" + std::to_string(size) + "x" + std::to_string(size) + ".jpg";
        ASSERT_TRUE(saved.loadFromFile(folder + name, &error)) << error;
        EXPECT_EQ(saved.getWidth(), size);
        EXPECT_EQ(saved.getHeight(), size);
        const std::uint32_t corner = saved.pixelAt(size / 16, size / 16);
        EXPECT_GT(red(corner), 200);  // red region, flattened without alpha
        EXPECT_LT(green(corner), 60);
        const std::uint32_t clear = saved.pixelAt(size / 16, size - 1 - size / 16);
        EXPECT_GT(blue(clear), 200);  // uncoloured: white
    }
    ASSERT_TRUE(view->savePreviews(folder, true));
    engine::Image small;
    std::string error;
    ASSERT_TRUE(small.loadFromFile(folder + "SavedImage_150x150.jpg", &error));
    EXPECT_EQ(small.getWidth(), 640);
}

TEST_F(CanvasRender, AViewComesBackAfterTheContextIsLost) {
    // A view bound to a picture whose archive is stored reloads its index image.
    PixelImage index(kSide, kSide);
    index.pixels = indexImage();
    const auto draw = regiondata::writeDrawBin(index);
    std::filesystem::create_directories(offscreen.writableFolder() / "drawdata");
    ASSERT_TRUE(testing_support::writeZipArchive(offscreen.writableFolder() / "drawdata" / "7.zip",
                                                 {{"Draw.bin", std::string(draw.begin(), draw.end())}}));
    CanvasImageView* bound = CanvasImageView::createFromPic("7", kSide, kSide);
    ASSERT_NE(bound, nullptr);
    view->disableCanvas();
    view = bound;
    view->setAnchorPoint({0, 0});
    view->enableCanvas();
    CanvasMap canvas;
    canvas[1] = code(101);
    canvas[2] = code(102);
    view->setCanvas(canvas);
    const engine::Image before = render();
    EXPECT_EQ(before.pixelAt(1, 1), 0xFF0000FFu);

    engine::Director::getInstance()->enterForeground(true);
    DrawManager::getInstance().initLayerForeground();
    const engine::Image after = render();
    for (int row = 0; row < kSide; ++row) {
        for (int x = 0; x < kSide; ++x)
            EXPECT_EQ(after.pixelAt(x, row), before.pixelAt(x, row)) << x << "," << row;
    }
}

TEST_F(CanvasRender, AViewFarOffTheScreenDrawsNothingAndKeepsNoTarget) {
    CanvasMap canvas;
    canvas[1] = code(101);
    view->setCanvas(canvas);
    EXPECT_EQ(render().pixelAt(1, 1), 0xFF0000FFu);
    EXPECT_NE(view->getLinearTarget(), nullptr);
    view->setPosition({5000, 5000});
    render();
    EXPECT_EQ(view->getLinearTarget(), nullptr);
    EXPECT_TRUE(view->isDirty());
    // Back in view it is drawn again from the canvas it kept.
    view->setPosition({0, 0});
    EXPECT_EQ(render().pixelAt(1, 1), 0xFF0000FFu);
}

TEST_F(CanvasRender, BakingLeavesAPlainImageOfTheColouring) {
    CanvasMap canvas;
    canvas[1] = code(101);
    canvas[2] = code(104);
    view->setCanvas(canvas);
    view->restoreLinear();
    EXPECT_FALSE(view->isCanvasOn());
    EXPECT_FALSE(view->isLinear());
    // Later canvases no longer change what the view shows.
    view->setCanvas({{1, code(104)}});
    const engine::Image image = render();
    EXPECT_EQ(image.pixelAt(1, 1), 0xFF0000FFu);
    EXPECT_EQ(image.pixelAt(6, 2), 0xFF000000u);
    EXPECT_EQ(alpha(image.pixelAt(1, 7)), 0);
    view->freeTexture();
    EXPECT_EQ(view->getTexture(), nullptr);
}

TEST_F(CanvasRender, AnIndexImageFromMemoryReplacesTheShownColouring) {
    view->setCanvas({{1, code(101)}});
    // Every pixel region 2 now; the view forgets the colouring it showed.
    view->initPictureFromData(std::vector<std::uint32_t>(4 * 4, kFull | 2), 4, 4);
    EXPECT_TRUE(view->getCanvas().empty());
    view->setCanvas({{2, code(104)}});
    const engine::Image image = render();
    EXPECT_EQ(image.pixelAt(1, 1), 0xFF000000u);
    EXPECT_EQ(image.pixelAt(7, 7), 0xFF000000u);
}

TEST_F(CanvasRender, SavingTheWorkRendersItsImageAndPreviews) {
    DrawManager& manager = DrawManager::getInstance();
    manager.setReadOnly(false);
    manager.openWork("12", WorkPaths::plain(engine::writablePath(), "12"), false);
    manager.engine().canvas()[1] = code(101);
    view->setCanvas(manager.engine().canvas());
    manager.setScreenCanvasView(view);
    ASSERT_TRUE(manager.saveAll(true));
    engine::Image saved;
    std::string error;
    ASSERT_TRUE(saved.loadFromFile(manager.paths().image, &error)) << error;
    EXPECT_EQ(saved.getWidth(), 320);
    EXPECT_EQ(saved.pixelAt(20, 20), 0xFF0000FFu);
    EXPECT_EQ(saved.pixelAt(300, 300), 0xFFFFFFFFu);  // uncoloured region 3 on white
    ASSERT_TRUE(saved.loadFromFile(engine::writablePath() + "SavedImage_480x480.jpg", &error)) << error;
    EXPECT_EQ(saved.getWidth(), 480);
    EXPECT_TRUE(std::filesystem::exists(manager.paths().canvas));
    bool called = false;
    EXPECT_TRUE(manager.saveImage([&] { called = true; }));
    EXPECT_TRUE(called);
    manager.setScreenCanvasView(nullptr);
    manager.openWork("", {}, false);
}

TEST(CanvasResize, LineMarkersNeverWinOverARegion) {
    // 2 x 1 source: a line marker then region 7; shrinking to 1 x 1 keeps region 7.
    const std::uint8_t source[] = {0x02, 0xFF, 10, 0, 7, 0, 30, 255};
    std::uint8_t one[4] = {};
    CanvasImageView::ResizeLinear(source, one, 2, 1, 1, 1);
    EXPECT_EQ(one[0], 0x02);  // at x 0 only the first pixel is sampled twice
    std::uint8_t two[16] = {};
    CanvasImageView::ResizeLinear(source, two, 2, 1, 4, 1);
    // Column 1 samples x = 1/3: x0 0, x1 0: only the marker. Column 2 (x 2/3) reaches region 7.
    EXPECT_EQ(two[4], 0x02);
    EXPECT_EQ(two[8], 7);
    EXPECT_EQ(two[9], 0);
    EXPECT_EQ(two[10], 23);   // shading interpolated: 10 + 20 x 2/3, truncated
    EXPECT_EQ(two[11], 170);  // coverage 255 x 2/3
    EXPECT_EQ(two[12], 7);
}

}  // namespace
