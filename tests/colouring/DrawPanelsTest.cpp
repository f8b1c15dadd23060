// The colouring screen's panels and touch modes, driven by touches: brushes, brightness, tools,
// the drop-down menu, the colour picker, the long press, slide mode and the full-screen brush.
#include "DrawJourney.h"
#include "colouring/ColourCodes.h"
#include "colouring/screens/BrightnessLayer.h"
#include "colouring/screens/BrushesLayer.h"
#include "colouring/screens/DropDownLayer.h"
#include "colouring/screens/EffectLayer.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/MessageBoxLayer.h"
#include "util/Clock.h"
#include "util/MessageTable.h"

namespace {

using namespace draw_journey;

constexpr int kBrush = 4;
constexpr int kHeldBrush = 2;
constexpr int kStep = 3;

// A widget of the colouring screen's own bars (the panels attached to it hold names of their own).
Widget* screenWidget(const std::string& name) {
    for (const char* bar : {"Panel_under", "Panel_head"}) {
        if (Widget* found = g_DrawLayer->getUIRoot()->findWidget(bar)->findWidget(name)) return found;
    }
    return nullptr;
}

// The brush panel's button of a brush.
Widget* brushButton(int brush) {
    return findTagged(g_BrushesLayer, "Button_brush", brush);
}

class DrawPanels : public DrawLayerJourney {
  protected:
    void tapWidget(Widget* widget) {
        ASSERT_NE(widget, nullptr);
        driver.tapAt(centreOf(widget));
        driver.step(4);
    }
    void tapBar(const std::string& name) { tapWidget(screenWidget(name)); }
    // A point deep inside a region, its region, and the region's screen position.
    int probe(
        engine::Vec2& pixel, const std::function<bool(int)>& wanted = [](int) { return true; }) {
        EXPECT_TRUE(findInnerPixel(pixel, wanted));
        return DrawManager::getInstance().engine().getIndex(int(pixel.x), int(pixel.y));
    }
    CanvasEngine& engine() { return DrawManager::getInstance().engine(); }
    // Colours a region with the swatch at one position, then takes the swatch at another; gives
    // the region, its probe pixel and the colour it got.
    int colourARegion(std::size_t used, std::size_t next, engine::Vec2& pixel, int& colour) {
        driver.tapAt(swatchCentre(used, colour));
        driver.step(3);
        const int region = probe(pixel);
        driver.tapAt(screenOf(pixel));
        driver.step(3);
        int ignored = 0;
        driver.tapAt(swatchCentre(next, ignored));
        driver.step(3);
        return region;
    }
};

TEST_F(DrawPanels, BrushPanelChoosesTheBrushAndClosesOnASecondTap) {
    open();
    tapBar("Button_brush");
    EXPECT_EQ(g_DrawLayer->currentPanel(), DrawPanel::Brush);
    ASSERT_NE(g_BrushesLayer->getParent(), nullptr);
    EXPECT_EQ(g_PalatteLayer->getParent(), nullptr) << "one panel at a time";
    ASSERT_NE(brushButton(BrushesLayer::kBrushCount - 1), nullptr);
    EXPECT_EQ(brushButton(BrushesLayer::kBrushCount), nullptr);
    driver.step(20);

    tapWidget(brushButton(kBrush));
    EXPECT_EQ(g_DrawLayer->currentColor().colortype, kBrush);
    EXPECT_EQ(engine().colorChangeMode, ColorChangeMode::Brush);
    EXPECT_EQ(g_BrushesLayer->selectedBrush(), kBrush);
    driver.step(10);
    driver.saveScreenshot("DrawLayer_brushes");

    engine::Vec2 pixel{0, 0};
    const int region = probe(pixel);
    driver.tapAt(screenOf(pixel));
    driver.step(3);
    EXPECT_EQ(engine().canvas()[region].colortype, kBrush);

    tapBar("Button_brush");
    EXPECT_EQ(g_DrawLayer->currentPanel(), DrawPanel::None);
    EXPECT_EQ(g_BrushesLayer->getParent(), nullptr);
    tapBar("Button_palette");
    EXPECT_EQ(g_DrawLayer->currentPanel(), DrawPanel::Palette);
}

TEST_F(DrawPanels, HoldingABrushLaysItEverywhereAndCancelTakesItBack) {
    open();
    engine::Vec2 pixel{0, 0};
    const int region = probe(pixel);
    driver.tapAt(screenOf(pixel));
    driver.step(3);
    const CanvasMap before = engine().canvas();
    const std::size_t steps = engine().history().size();
    tapBar("Button_brush");
    driver.step(20);
    Widget* held = brushButton(kHeldBrush);
    ASSERT_NE(held, nullptr);
    // The hold is timed by the shared clock.
    Clock::setFixed(Clock::now());
    driver.press(centreOf(held));
    driver.step(2);
    Clock::advance(2);
    driver.step(2);
    Clock::reset();
    EXPECT_EQ(engine().canvas()[region].colortype, kHeldBrush) << "applied while the finger is down";
    EXPECT_GT(engine().history().size(), steps);
    ASSERT_NE(g_MessageBoxLayer->getParent(), nullptr);
    driver.release(centreOf(held));
    driver.step(12);
    ASSERT_TRUE(driver.tap("Button_cancel"));
    driver.step(4);

    EXPECT_EQ(engine().canvas(), before);
    EXPECT_EQ(engine().history().size(), steps);
}

TEST_F(DrawPanels, BrightnessStripSetsTheStepUnderTheFinger) {
    open();
    tapBar("Button_brightness");
    ASSERT_EQ(g_DrawLayer->currentPanel(), DrawPanel::Brightness);
    driver.step(20);
    auto* strip = g_BrightnessLayer->getUIRoot()->findWidget("Panel_main");
    ASSERT_NE(strip, nullptr);
    const float cell = strip->getContentSize().width / BrightnessLayer::kCellCount;
    const engine::Vec2 step3 = strip->convertToWorldSpace(
        {(kStep + BrightnessLayer::kSteps + 0.5f) * cell, strip->getContentSize().height / 2});
    driver.tapAt(step3);
    driver.step(4);
    EXPECT_EQ(g_DrawLayer->currentColor().bright, kStep);
    EXPECT_EQ(g_BrightnessLayer->selectedStep(), kStep);
    EXPECT_EQ(engine().colorChangeMode, ColorChangeMode::Brightness);
    driver.saveScreenshot("DrawLayer_brightness");

    // A drag from the left end walks down to the darkest step.
    driver.drag(step3, strip->convertToWorldSpace({cell / 2, strip->getContentSize().height / 2}));
    driver.step(4);
    EXPECT_EQ(g_DrawLayer->currentColor().bright, -BrightnessLayer::kSteps);
}

TEST_F(DrawPanels, ToolsPanelSetsTheLineColourAndPicksAColour) {
    open();
    tapBar("Button_add");
    ASSERT_EQ(g_DrawLayer->currentPanel(), DrawPanel::Tools);
    driver.step(20);
    EXPECT_FALSE(g_EffectLayer->showsPhotoItem());
    driver.saveScreenshot("DrawLayer_tools");

    tapWidget(g_EffectLayer->getUIRoot()->findWidget("Panel_item_line3")->findWidget("Button_item"));
    ASSERT_EQ(g_DrawLayer->currentPanel(), DrawPanel::LineColour);
    ASSERT_EQ(g_PalatteLayer->purpose, PalettePurpose::LineColour);
    driver.step(20);
    int code = 0;
    const engine::Vec2 lineSwatch = swatchCentre(1, code);
    driver.tapAt(lineSwatch);
    driver.step(3);

    EXPECT_EQ(engine().canvas()[kLineLayerIndex].color, code);

    // Colour the probe's region, then pick it back with the picker.
    tapBar("Button_palette");
    driver.step(20);
    int other = 0;
    engine::Vec2 pixel{0, 0};
    const int region = colourARegion(3, 0, pixel, other);
    ASSERT_NE(g_DrawLayer->currentColor().color, other);

    tapBar("Button_add");
    driver.step(20);
    tapWidget(g_EffectLayer->getUIRoot()->findWidget("Panel_item_getcolor3")->findWidget("Button_item"));
    EXPECT_TRUE(g_DrawLayer->colourPickerMode());
    EXPECT_TRUE(driver.isShown("Panel_coverhead"));
    EXPECT_FALSE(screenWidget("Panel_head")->isVisible());
    driver.saveScreenshot("DrawLayer_picker");
    const std::size_t steps = engine().history().size();
    driver.tapAt(screenOf(pixel));
    driver.step(3);
    EXPECT_EQ(g_DrawLayer->currentColor().color, other);
    EXPECT_EQ(engine().canvas()[region].color, other);
    EXPECT_EQ(engine().history().size(), steps) << "a pick fills nothing";
    EXPECT_FALSE(g_DrawLayer->colourPickerMode());
    EXPECT_TRUE(screenWidget("Panel_head")->isVisible());
}

TEST_F(DrawPanels, LongPressPicksAndTheReleaseDoesNotFill) {
    open();
    int first = 0;
    engine::Vec2 pixel{0, 0};
    const int region = colourARegion(2, 4, pixel, first);
    const std::size_t steps = engine().history().size();

    driver.press(screenOf(pixel));
    driver.step(45);
    driver.release(screenOf(pixel));
    driver.step(3);
    EXPECT_EQ(g_DrawLayer->currentColor().color, first);
    EXPECT_EQ(engine().colorChangeMode, ColorChangeMode::Everything);
    EXPECT_EQ(engine().history().size(), steps);
    EXPECT_EQ(engine().canvas()[region].color, first);

    // An uncoloured region gives the base colour.
    engine::Vec2 blank{0, 0};
    probe(blank, [&](int other) { return other != region && engine().canvas()[other].color == kColorNone; });
    driver.press(screenOf(blank));
    driver.step(45);
    driver.release(screenOf(blank));
    driver.step(3);
    EXPECT_EQ(g_DrawLayer->currentColor().color, kColorBase);
}

TEST_F(DrawPanels, SlideModePaintsAlongTheFinger) {
    open();
    engine::Vec2 pixel{0, 0};
    probe(pixel);
    Widget* slideButton = screenWidget("Button_slide");
    driver.press(centreOf(slideButton), 1);
    driver.step(2);
    EXPECT_EQ(g_DrawLayer->slideMode(), 1);
    const engine::Vec2 from = screenOf(pixel);
    driver.drag(from, from + engine::Vec2{0, 150}, 15);
    driver.step(3);
    driver.release(centreOf(slideButton), 1);
    driver.step(3);
    EXPECT_EQ(g_DrawLayer->slideMode(), 0);
    const int colour = g_DrawLayer->currentColor().color;
    int painted = 0;
    for (const auto& [region, info] : engine().canvas())
        if (info.color == colour) ++painted;
    EXPECT_GE(painted, 2) << "a drag in slide mode paints every region it crosses";
    EXPECT_TRUE(SaveManager::getInstance()->setting.isUsedSlideMode);
}

TEST_F(DrawPanels, DropDownMenuSwitchesCombineModeAndGroupFill) {
    open();
    tapBar("Button_dropdownmenu");
    driver.step(20);
    ASSERT_TRUE(g_DrawLayer->dropDownShown());
    ASSERT_TRUE(g_DropDownLayer->isDown());
    driver.saveScreenshot("DrawLayer_menu");

    const int group = SaveManager::getInstance()->setting.groupmode;
    tapWidget(g_DropDownLayer->getUIRoot()->findWidget("Button_mode"));
    EXPECT_NE(SaveManager::getInstance()->setting.groupmode, group);
    tapWidget(g_DropDownLayer->getUIRoot()->findWidget("Button_mode"));
    EXPECT_EQ(SaveManager::getInstance()->setting.groupmode, group);

    tapWidget(g_DropDownLayer->getUIRoot()->findWidget("Button_drawmode"));
    EXPECT_FALSE(engine().combineMode);
    EXPECT_EQ(driver.textOf("Text_coloringmode").value_or(""), getMessage(714));
    EXPECT_FALSE(g_DropDownLayer->getUIRoot()->findWidget("Image_drawmode")->isVisible());

    tapBar("Button_dropdownmenu");
    driver.step(20);
    EXPECT_EQ(g_DropDownLayer->getParent(), nullptr);
    // The brush panel's swatch shows the brush alone while combine mode is off.
    tapBar("Button_brush");
    EXPECT_EQ(g_DrawLayer->swatchView() != nullptr, true);
    EXPECT_EQ(driver.textOf("Text_coloringmode").value_or(""), getMessage(714));
}

class TallDrawPanels : public DrawLayerJourney {
  protected:
    TallDrawPanels() : DrawLayerJourney(1080, 2340) {}
};

TEST_F(TallDrawPanels, BarsKeepToTheirEdges) {
    open();
    driver.step(20);
    Widget* under = g_DrawLayer->getUIRoot()->findWidget("Panel_under");
    ASSERT_NE(under, nullptr);
    EXPECT_FLOAT_EQ(under->convertToWorldSpace({0, 0}).y, 0.0f);
    driver.saveScreenshot("DrawLayer_tall");
}

}  // namespace

namespace {

using namespace draw_journey;

class PalettePanel : public DrawLayerJourney {
  protected:
    std::size_t titleCount() {
        return g_PalatteLayer->findAs<engine::ui::ListView>("ListView_titles")->getItems().size();
    }
    void reopenPalette() {
        g_DrawLayer->showPanel(DrawPanel::None);
        g_DrawLayer->showPanel(DrawPanel::Palette);
        driver.step(20);
    }
};

TEST_F(PalettePanel, GradientSwatchesShowBothColours) {
    open();
    int gradientPage = -1;
    const auto& groups = AssetManager::getInstance()->paletteGroups();
    int position = 0;
    for (const auto& [id, group] : groups) {
        if (id <= 0 || group.colors.empty()) continue;
        const PaletteData& first = group.colors.front();
        if (gradientPage < 0 && (first.color1.r != first.color2.r || first.color1.g != first.color2.g))
            gradientPage = position;
        ++position;
    }
    if (gradientPage < 0) GTEST_FAIL() << "the palette has no gradient page";
    g_PalatteLayer->showPage(gradientPage);
    driver.step(4);
    auto* list = g_PalatteLayer->findAs<engine::ui::ListView>("ListView_palette");
    ASSERT_FALSE(list->getItems().empty());
    Widget* cell = list->getItems().front().get();
    const PaletteData data = AssetManager::getInstance()->getPaletteDataByIndex(cell->getTag());
    auto* second = dynamic_cast<engine::ui::ImageView*>(cell->findWidget("Image_color2"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getColor().r, data.color2.r);
    driver.saveScreenshot("DrawLayer_gradients");

    int code = 0;
    driver.tapAt(swatchCentre(0, code));
    driver.step(3);
    engine::Vec2 pixel{0, 0};
    ASSERT_TRUE(findInnerPixel(pixel));
    driver.tapAt(screenOf(pixel));
    driver.step(3);
    const int region = DrawManager::getInstance().engine().getIndex(int(pixel.x), int(pixel.y));
    EXPECT_EQ(DrawManager::getInstance().engine().canvas()[region].color, code);
}

TEST_F(PalettePanel, AnActivityNarrowsThePagesAndTheyReturnWithoutIt) {
    open();
    const std::size_t all = titleCount();
    ASSERT_GE(all, 3u);
    DrawManager& manager = DrawManager::getInstance();
    manager.inActivity = true;
    manager.currentActivity.rule_colorpelette = {2, 3};
    reopenPalette();
    EXPECT_EQ(titleCount(), 3u) << "the custom title and the two pages";
    EXPECT_EQ(g_PalatteLayer->currentPage(), 1);
    const auto& groups = AssetManager::getInstance()->paletteGroups();
    int second = -1;
    int position = 0;
    for (const auto& [id, group] : groups) {
        if (id > 0 && !group.colors.empty() && position++ == 1) second = group.colors.front().index;
    }
    EXPECT_EQ(g_PalatteLayer->getFirtstColor(), second);
    g_PalatteLayer->showPage(0);
    EXPECT_EQ(g_PalatteLayer->currentPage(), 1) << "a page the activity took away is not shown";

    manager.inActivity = false;
    manager.currentActivity.rule_colorpelette.clear();
    reopenPalette();
    EXPECT_EQ(titleCount(), all);
}

TEST_F(PalettePanel, TheLineColourPanelOffersTheLineColours) {
    open();
    g_DrawLayer->showPanel(DrawPanel::LineColour);
    driver.step(20);
    auto* list = g_PalatteLayer->findAs<engine::ui::ListView>("ListView_palette");
    ASSERT_FALSE(list->getItems().empty());
    EXPECT_LE(list->getItems().size(), PalatteLayer::lineColours().size());
    EXPECT_EQ(list->getItems().back()->getTag(), kColorHollow);
    EXPECT_EQ(g_PalatteLayer->selectedColor(), 707) << "a picture without a line colour shows the default";
    EXPECT_EQ(titleCount(), 1u);
    driver.saveScreenshot("DrawLayer_linecolour");
    g_DrawLayer->showPanel(DrawPanel::Palette);
    driver.step(20);
    EXPECT_GT(titleCount(), 1u);
}

}  // namespace
