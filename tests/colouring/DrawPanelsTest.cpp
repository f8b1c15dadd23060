// The colouring screen's panels and touch modes, driven by touches: brushes, brightness, tools,
// the drop-down menu, the colour picker, the long press, slide mode and the full-screen brush.
#include "DrawJourney.h"
#include "colouring/ColourCodes.h"
#include "colouring/screens/BrightnessLayer.h"
#include "colouring/screens/BrushesLayer.h"
#include "colouring/screens/DropDownLayer.h"
#include "colouring/screens/EffectLayer.h"
#include "colouring/screens/PaletteCodes.h"
#include "colouring/screens/PauseLayer.h"
#include "data/UserStatManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/MessageBoxLayer.h"
#include "util/Clock.h"
#include "util/MessageTable.h"

namespace {

using namespace draw_journey;

// Brush numbers are the tags of the panel's buttons, so both must lie from 0 to
// BrushesLayer::kBrushCount - 1. The tapped brush and the held one belong to different tests and
// need not be related.
constexpr int kBrush = 4;
constexpr int kHeldBrush = 2;
// A brightness step is signed and must lie between -BrightnessLayer::kSteps and kSteps. It is not
// a cell number: the strip test turns it into one by adding kSteps.
constexpr int kStep = 3;

// A widget of the colouring screen's own bars (the panels attached to it hold names of their own).
Widget* screenWidget(const std::string& name) {
    // The search stays inside the two bars, the tool bar first, so a widget of the same name in an
    // attached panel cannot be returned. The result of the outer lookup is used unchecked, so both
    // bars must exist, which means the screen has to be open.
    for (const char* bar : {"Panel_under", "Panel_head"}) {
        if (Widget* found = g_DrawLayer->getUIRoot()->findWidget(bar)->findWidget(name)) return found;
    }
    // Null means that neither bar has the name. tapWidget turns that into a test failure, while
    // callers that use the result directly depend on the name being there.
    return nullptr;
}

// The brush panel's button of a brush.
Widget* brushButton(int brush) {
    // The buttons share one name and differ by tag alone. A brush without a button gives null,
    // which the first test uses to find the end of the row.
    return findTagged(g_BrushesLayer, "Button_brush", brush);
}

class DrawPanels : public DrawLayerJourney {
  protected:
    // The ASSERT leaves this helper, not the test that called it: a missing widget marks the test
    // as failed, yet the calling test runs on with its next line. The four frames let the screen
    // react before the caller looks at the result.
    void tapWidget(Widget* widget) {
        ASSERT_NE(widget, nullptr);
        driver.tapAt(centreOf(widget));
        driver.step(4);
    }
    void tapBar(const std::string& name) { tapWidget(screenWidget(name)); }
    // A point deep inside a region, its region, and the region's screen position.
    int probe(
        engine::Vec2& pixel, const std::function<bool(int)>& wanted = [](int) { return true; }) {
        // EXPECT is used because ASSERT can return only from a void function. After a failed
        // search the test goes on and the index is read from whatever pixel holds, so the first
        // failure in the log is the one to look at.
        EXPECT_TRUE(findInnerPixel(pixel, wanted));
        // The index read under the probe pixel is the key under which the engine's canvas map
        // keeps that region's colour. Tests use it to look up what a tap on the same pixel did.
        return DrawManager::getInstance().engine().getIndex(int(pixel.x), int(pixel.y));
    }
    CanvasEngine& engine() { return DrawManager::getInstance().engine(); }
    // Colours a region with the swatch at one position, then takes the swatch at another; gives
    // the region, its probe pixel and the colour it got.
    int colourARegion(std::size_t used, std::size_t next, engine::Vec2& pixel, int& colour) {
        // The palette has to be showing, since both swatches are found by their position on its
        // current page. swatchCentre also writes the swatch's code into colour, which is how the
        // caller learns what the region received.
        driver.tapAt(swatchCentre(used, colour));
        driver.step(3);
        const int region = probe(pixel);
        driver.tapAt(screenOf(pixel));
        driver.step(3);
        int ignored = 0;
        // Taking a second swatch moves the current colour away from the region's colour. Without
        // it a later pick would find the right colour already current and prove nothing, so used
        // and next must name swatches of different colours.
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
    // The pair of checks fixes the row's end: the last brush has a button and the number after it
    // has none.
    ASSERT_NE(brushButton(BrushesLayer::kBrushCount - 1), nullptr);
    EXPECT_EQ(brushButton(BrushesLayer::kBrushCount), nullptr);
    // The button's centre is worked out after these frames, so the tap aims at where the button
    // stands once the panel has come up.
    driver.step(20);

    tapWidget(brushButton(kBrush));
    EXPECT_EQ(g_DrawLayer->currentColor().colortype, kBrush);
    EXPECT_EQ(engine().colorChangeMode, ColorChangeMode::Brush);
    EXPECT_EQ(g_BrushesLayer->selectedBrush(), kBrush);
    driver.step(10);
    driver.saveScreenshot("DrawLayer_brushes");

    // Choosing a brush must also reach the next fill. The tapped region's entry has to carry the
    // brush in its colortype, not just the current colour.
    engine::Vec2 pixel{0, 0};
    const int region = probe(pixel);
    driver.tapAt(screenOf(pixel));
    driver.step(3);
    EXPECT_EQ(engine().canvas()[region].colortype, kBrush);

    // The same bar button that opened the panel closes it and detaches its layer. The palette is
    // opened afterwards to show that the bar still works from the closed state.
    tapBar("Button_brush");
    EXPECT_EQ(g_DrawLayer->currentPanel(), DrawPanel::None);
    EXPECT_EQ(g_BrushesLayer->getParent(), nullptr);
    tapBar("Button_palette");
    EXPECT_EQ(g_DrawLayer->currentPanel(), DrawPanel::Palette);
}

TEST_F(DrawPanels, HoldingABrushLaysItEverywhereAndCancelTakesItBack) {
    open();
    // One region is coloured first so that the held brush has something to change. The region's
    // colortype is what shows the brush being laid.
    engine::Vec2 pixel{0, 0};
    const int region = probe(pixel);
    driver.tapAt(screenOf(pixel));
    driver.step(3);
    // This is a copy, not a reference, so it keeps the colours from before the hold. Together with
    // the step count it describes the state that cancelling must bring back.
    const CanvasMap before = engine().canvas();
    const std::size_t steps = engine().history().size();
    tapBar("Button_brush");
    driver.step(20);
    Widget* held = brushButton(kHeldBrush);
    ASSERT_NE(held, nullptr);
    // The hold is timed by the shared clock.
    Clock::setFixed(Clock::now());
    // With the clock fixed, the length of the hold is set by the advance below and not by how fast
    // the frames run. No ASSERT stands between fixing the clock and resetting it, so an early
    // return cannot leave it frozen for the tests that follow.
    driver.press(centreOf(held));
    driver.step(2);
    // The order matters: the frames before the jump let the press be noted at the old time, and
    // the frames after it let the button see that the hold has lasted long enough.
    Clock::advance(2);
    driver.step(2);
    Clock::reset();
    // These checks run before the release on purpose. Made after it, they could not tell a brush
    // laid by the hold from one laid by lifting the finger.
    EXPECT_EQ(engine().canvas()[region].colortype, kHeldBrush) << "applied while the finger is down";
    EXPECT_GT(engine().history().size(), steps);
    ASSERT_NE(g_MessageBoxLayer->getParent(), nullptr);
    driver.release(centreOf(held));
    driver.step(12);
    ASSERT_TRUE(driver.tap("Button_cancel"));
    driver.step(4);

    // The whole map is compared, so a brush left behind on some other region would show as well.
    // The step count must return too, or an undo would step through a change that was cancelled.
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
    // The strip is split into kCellCount equal cells, and step s lies in cell s + kSteps. Adding
    // 0.5 aims at the middle of the cell: for step 3 that is (3 + kSteps + 0.5) cell widths from
    // the left, and step 0 is at kSteps + 0.5.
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
    // Half a cell from the left is the middle of cell 0, and 0 - kSteps gives the lowest step. The
    // drag sets the brightness as it goes, so no further tap is needed.
    EXPECT_EQ(g_DrawLayer->currentColor().bright, -BrightnessLayer::kSteps);

    // Stepping one aspect only, a tap takes the tapped region's colour as the one being stepped:
    // the current colour and its swatch show it, and the region keeps its code.
    engine().combineMode = false;
    engine::Vec2 pixel;
    const int region = probe(pixel);
    // The colour is written straight into the canvas map, past taps and history. That gives the
    // region a known code different from what the panel holds, so the checks can tell whose colour
    // was taken.
    ColorInfo amber;
    amber.color = 104;
    engine().canvas()[region] = amber;
    driver.tapAt(screenOf(pixel));
    driver.step(4);
    // The two parts of the entry come from different places: the code 104 stays as the region had
    // it, while the brightness is the darkest step left by the drag. The current colour then ends
    // up as the same pair.
    EXPECT_EQ(engine().canvas()[region].color, 104);
    EXPECT_EQ(engine().canvas()[region].bright, -BrightnessLayer::kSteps);
    EXPECT_EQ(g_DrawLayer->currentColor().color, 104);
    EXPECT_EQ(g_BrightnessLayer->baseCode(), 104);
    EXPECT_EQ(g_DrawLayer->currentColor().bright, -BrightnessLayer::kSteps);
    driver.saveScreenshot("DrawLayer_brightness_region");
}

TEST_F(DrawPanels, ToolsPanelSetsTheLineColourAndPicksAColour) {
    open();
    tapBar("Button_add");
    ASSERT_EQ(g_DrawLayer->currentPanel(), DrawPanel::Tools);
    driver.step(20);
    EXPECT_FALSE(g_EffectLayer->showsPhotoItem());
    driver.saveScreenshot("DrawLayer_tools");

    // The lookup goes through the item's own panel first, because the items of the tools panel use
    // the same name, Button_item, for their buttons.
    tapWidget(g_EffectLayer->getUIRoot()->findWidget("Panel_item_line3")->findWidget("Button_item"));
    ASSERT_EQ(g_DrawLayer->currentPanel(), DrawPanel::LineColour);
    // One palette layer serves both region colours and line colours. The panel alone does not show
    // which of them a tap will set, so its purpose is checked as well.
    ASSERT_EQ(g_PalatteLayer->purpose, PalettePurpose::LineColour);
    driver.step(20);
    int code = 0;
    const engine::Vec2 lineSwatch = swatchCentre(1, code);
    driver.tapAt(lineSwatch);
    driver.step(3);

    // The line colour is kept in the same map as the regions, under the reserved key
    // kLineLayerIndex.
    EXPECT_EQ(engine().canvas()[kLineLayerIndex].color, code);
    // While the line colour is chosen its bar covers the tool bar; it leads back.
    ASSERT_TRUE(driver.tap("Button_hide"));
    driver.step(10);
    EXPECT_EQ(g_DrawLayer->currentPanel(), DrawPanel::None);

    // Colour the probe's region, then pick it back with the picker.
    tapBar("Button_palette");
    driver.step(20);
    int other = 0;
    engine::Vec2 pixel{0, 0};
    // Swatch 3 colours the region and swatch 0 is then made current. The ASSERT that follows makes
    // sure the two differ, since otherwise the pick below would pass without doing anything.
    const int region = colourARegion(3, 0, pixel, other);
    ASSERT_NE(g_DrawLayer->currentColor().color, other);

    tapBar("Button_add");
    driver.step(20);
    tapWidget(g_EffectLayer->getUIRoot()->findWidget("Panel_item_getcolor3")->findWidget("Button_item"));
    EXPECT_TRUE(g_DrawLayer->colourPickerMode());
    // While the picker waits, its own head bar stands in for the normal one. Both are checked,
    // since either showing alone would not prove the exchange.
    EXPECT_TRUE(driver.isShown("Panel_coverhead"));
    EXPECT_FALSE(screenWidget("Panel_head")->isVisible());
    driver.saveScreenshot("DrawLayer_picker");
    // The count is taken after the colouring and just before the pick. A tap handled as a fill
    // would lay swatch 0's colour on the region, changing its code and adding a step.
    const std::size_t steps = engine().history().size();
    driver.tapAt(screenOf(pixel));
    driver.step(3);
    EXPECT_EQ(g_DrawLayer->currentColor().color, other);
    EXPECT_EQ(engine().canvas()[region].color, other);
    EXPECT_EQ(engine().history().size(), steps) << "a pick fills nothing";
    // The mode lasts for one pick: the tap that takes the colour also ends it and brings the head
    // bar back.
    EXPECT_FALSE(g_DrawLayer->colourPickerMode());
    EXPECT_TRUE(screenWidget("Panel_head")->isVisible());

    // The pick leaves no tool panel open; a tap on the empty place of the panels reaches nothing under the
    // colouring screen (a screen below it keeps a button there).
    ASSERT_EQ(g_DrawLayer->currentPanel(), DrawPanel::Everything);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    auto* below = engine::ui::Widget::create();
    below->setContentSize(scene->getContentSize());
    below->setTouchEnabled(true);
    int reachedBelow = 0;
    below->addClickEventListener([&reachedBelow](Widget*) { ++reachedBelow; });
    scene->addChild(below, g_DrawLayer->getLocalZOrder() - 1);
    // The point 120 units above the palette button falls in the area where a panel would stand if
    // one were open.
    driver.tapAt(centreOf(screenWidget("Button_palette")) + engine::Vec2{0, 120});
    driver.step(3);
    // The listener holds a reference to the local counter, so the widget must leave the scene
    // before this function returns.
    below->removeFromParent();
    EXPECT_EQ(reachedBelow, 0);
}

TEST_F(DrawPanels, LongPressPicksAndTheReleaseDoesNotFill) {
    open();
    int first = 0;
    engine::Vec2 pixel{0, 0};
    // Swatch 2 gives the region its colour and swatch 4 becomes current, so the long press has to
    // change the current colour to pass.
    const int region = colourARegion(2, 4, pixel, first);
    const std::size_t steps = engine().history().size();

    driver.press(screenOf(pixel));
    // The finger rests on one point for 45 frames, which is past the long-press time. The release
    // follows at the same point, where a short touch would have filled the region.
    driver.step(45);
    driver.release(screenOf(pixel));
    driver.step(3);
    EXPECT_EQ(g_DrawLayer->currentColor().color, first);
    EXPECT_EQ(engine().colorChangeMode, ColorChangeMode::Everything);
    // The step count is the telling check here. After the pick the current colour equals the
    // region's own, so a fill by the release would leave the canvas looking the same and show up
    // only as an extra step.
    EXPECT_EQ(engine().history().size(), steps);
    EXPECT_EQ(engine().canvas()[region].color, first);

    // An uncoloured region gives the base colour.
    engine::Vec2 blank{0, 0};
    // The condition leaves out the region coloured above and any other that already has a code, so
    // the pick starts from a region that reads kColorNone.
    probe(blank, [&](int other) { return other != region && engine().canvas()[other].color == kColorNone; });
    driver.press(screenOf(blank));
    driver.step(45);
    driver.release(screenOf(blank));
    driver.step(3);
    // The picked colour is kColorBase and not kColorNone: picking an empty region leaves the
    // player with a colour that can be used.
    EXPECT_EQ(g_DrawLayer->currentColor().color, kColorBase);
}

TEST_F(DrawPanels, TheClosedDrawerComesAndGoesWithTheScreen) {
    open();
    ASSERT_NE(g_PauseLayer->getParent(), nullptr);
    EXPECT_EQ(g_PauseLayer->entryMode, PauseEntry::ColouringStart);
    EXPECT_FALSE(g_PauseLayer->isDrawerOpen());
    EXPECT_FALSE(g_PauseLayer->findInUI("Button_leftbg")->isTouchEnabled()) << "the canvas stays free";
    // Leaving the screen must take the drawer with it, or it would stay attached over whatever
    // screen comes next. The handler is called directly, without a button as its sender.
    g_DrawLayer->onBackButtonClick(nullptr);
    driver.step(kSettleFrames);
    EXPECT_EQ(g_PauseLayer->getParent(), nullptr);
    EXPECT_EQ(g_DrawLayer->getParent(), nullptr);
}

TEST_F(DrawPanels, ALongPressWhileTheDrawerIsDraggedPicksNothing) {
    open();
    int first = 0;
    engine::Vec2 pixel{0, 0};
    colourARegion(2, 4, pixel, first);
    // This is swatch 4's colour, current before the touches begin. The ASSERT keeps it different
    // from the region's colour, so a wrong pick would be noticed at the end.
    const int held = g_DrawLayer->currentColor().color;
    ASSERT_NE(held, first);
    ASSERT_NE(g_PauseLayer->getParent(), nullptr) << "the closed drawer waits at the edge";
    Widget* handle = g_PauseLayer->findInUI("Panel_leftlabel_touch");
    ASSERT_NE(handle, nullptr);

    // One finger rests on the region while another pulls the drawer past the long-press time.
    driver.press(screenOf(pixel));
    // Five frames are too few for a long press, so the drag begins while the first finger's hold
    // is still being counted.
    driver.step(5);
    const engine::Vec2 grip = centreOf(handle);
    // The second finger has its own number. The first keeps the default one and stays down on the
    // region throughout the drag.
    driver.press(grip, 1);
    // The handle moves one unit per frame for 45 frames. With the 5 frames before, the first
    // finger rests for 50, longer than the 45 that are enough for a pick in the long-press test.
    for (int frame = 1; frame <= 45; ++frame) {
        driver.moveTo(grip + engine::Vec2{float(frame), 0}, 1);
        driver.step(1);
    }
    // If the drawer had let go earlier, the missing pick would not be the drag's doing, so it must
    // still be held at the end.
    EXPECT_TRUE(g_PauseLayer->isDragging());
    // The resting finger lifts while the drawer is still being dragged, so its release is covered
    // as well as its hold.
    driver.release(screenOf(pixel));
    driver.release(grip + engine::Vec2{45, 0}, 1);
    driver.step(kSettleFrames);
    EXPECT_EQ(g_DrawLayer->currentColor().color, held);
}

// Pulls the closed drawer's handle a long way right with the given finger.
void pullDrawer(GameDriver& driver, int finger) {
    // This helper is for states in which the drawer must refuse the pull. It expects no drag while
    // the finger is still down, so a test in which the drawer may open cannot use it.
    const engine::Vec2 grip = centreOf(g_PauseLayer->findInUI("Panel_leftlabel_touch"));
    driver.press(grip, finger);
    // Thirty moves of 6 units carry the finger 180 units to the right, four times the pull that
    // drags the drawer in the test above. The release below is at the same 180, so lifting adds no
    // further movement.
    for (int frame = 1; frame <= 30; ++frame) {
        driver.moveTo(grip + engine::Vec2{float(frame * 6), 0}, finger);
        driver.step(1);
    }
    EXPECT_FALSE(g_PauseLayer->isDragging());
    driver.release(grip + engine::Vec2{180, 0}, finger);
    driver.step(kSettleFrames);
}

TEST_F(DrawPanels, TheDrawerStaysPutWhileSlideModeIsOn) {
    open();
    Widget* slideButton = screenWidget("Button_slide");
    // Slide mode lasts as long as its button is held, so finger 1 stays down during the whole
    // pull. The pull therefore needs a finger number of its own.
    driver.press(centreOf(slideButton), 1);
    driver.step(2);
    ASSERT_EQ(g_DrawLayer->slideMode(), 1);
    pullDrawer(driver, 2);
    EXPECT_FALSE(g_PauseLayer->isDrawerOpen());
    // The closed drawer rests at x = 0. Checking the position as well as the open flag also
    // catches a drawer left partly pulled out.
    EXPECT_FLOAT_EQ(g_PauseLayer->getPositionX(), 0.0f);
    driver.release(centreOf(slideButton), 1);
    driver.step(3);
}

TEST_F(DrawPanels, TheDrawerStaysPutWhileTheColourPickerWaits) {
    open();
    // The mode is switched on directly, as the way into it through the panels is tested elsewhere.
    // No finger is down here, so the pull can use finger 0.
    g_DrawLayer->setColourPickerMode(true);
    driver.step(3);
    pullDrawer(driver, 0);
    EXPECT_FALSE(g_PauseLayer->isDrawerOpen());
    EXPECT_FLOAT_EQ(g_PauseLayer->getPositionX(), 0.0f);
}

TEST_F(DrawPanels, SlideModePaintsAlongTheFinger) {
    open();
    engine::Vec2 pixel{0, 0};
    probe(pixel);
    Widget* slideButton = screenWidget("Button_slide");
    // The button is held by finger 1 while the drag runs on the default finger. Letting go before
    // the drag ends would switch the mode off and leave an ordinary drag.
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
    // Entries are counted by the current colour, since the regions under the path are not known
    // beforehand. Two are enough: a single fill at the starting point would give one.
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

    // The starting value comes from the saved settings, so it is read and not assumed. The first
    // tap must change it and the second must bring it back, which also leaves the setting as it
    // was found.
    const int group = SaveManager::getInstance()->setting.groupmode;
    tapWidget(g_DropDownLayer->getUIRoot()->findWidget("Button_mode"));
    EXPECT_NE(SaveManager::getInstance()->setting.groupmode, group);
    tapWidget(g_DropDownLayer->getUIRoot()->findWidget("Button_mode"));
    EXPECT_EQ(SaveManager::getInstance()->setting.groupmode, group);

    tapWidget(g_DropDownLayer->getUIRoot()->findWidget("Button_drawmode"));
    EXPECT_FALSE(engine().combineMode);
    // textOf may find no such text. value_or turns that into an empty string, so a missing label
    // fails the comparison with the message instead of breaking off the test.
    EXPECT_EQ(driver.textOf("Text_coloringmode").value_or(""), getMessage(714));
    EXPECT_FALSE(g_DropDownLayer->getUIRoot()->findWidget("Image_drawmode")->isVisible());

    tapBar("Button_dropdownmenu");
    driver.step(20);
    EXPECT_EQ(g_DropDownLayer->getParent(), nullptr);
    // The brush panel's swatch shows the brush alone while combine mode is off.
    tapBar("Button_brush");
    EXPECT_EQ(g_DrawLayer->swatchView() != nullptr, true);
    EXPECT_EQ(driver.textOf("Text_coloringmode").value_or(""), getMessage(714));

    // The colour picker takes the menu away at once, not by its slide.
    g_DrawLayer->showDropDownMenu(true);
    driver.step(20);
    ASSERT_TRUE(g_DropDownLayer->isDown());
    // The tap goes straight to the driver because tapWidget would run four frames. With a single
    // frame the check below can tell a menu removed at once from one that is still sliding away.
    driver.tapAt(centreOf(g_DropDownLayer->getUIRoot()->findWidget("Button_getcolor")));
    driver.step(1);
    EXPECT_TRUE(g_DrawLayer->colourPickerMode());
    EXPECT_EQ(g_DropDownLayer->getParent(), nullptr);
    EXPECT_FALSE(screenWidget("Panel_head")->isVisible());
    // The picker's own exit button ends the mode without a colour having been picked.
    ASSERT_TRUE(driver.tap("Button_exitgetcolor"));
    driver.step(4);
    EXPECT_FALSE(g_DrawLayer->colourPickerMode());

    // A pause menu that is not waiting as a drawer is attached with the drop-down menu put away.
    g_PauseLayer->removeFromParent();
    // With the drawer detached, the pause button has to attach the pause menu itself. The
    // drop-down menu is opened first so that there is something to put away.
    g_DrawLayer->showDropDownMenu(true);
    driver.step(20);
    ASSERT_TRUE(g_DropDownLayer->isDown());
    tapBar("Button_pause");
    driver.step(20);
    EXPECT_NE(g_PauseLayer->getParent(), nullptr);
    EXPECT_FALSE(g_DrawLayer->dropDownShown());
    EXPECT_EQ(g_DropDownLayer->getParent(), nullptr);
}

class TallDrawPanels : public DrawLayerJourney {
  protected:
    // 1080 by 2340 is a 19.5 to 9 screen, since 2340 / 1080 is about 2.17. On such a tall shape a
    // bar placed by a fixed height and not by its edge would end up away from it.
    TallDrawPanels() : DrawLayerJourney(1080, 2340) {}
};

TEST_F(TallDrawPanels, BarsKeepToTheirEdges) {
    open();
    driver.step(20);
    Widget* under = g_DrawLayer->getUIRoot()->findWidget("Panel_under");
    ASSERT_NE(under, nullptr);
    // The world position of the bar's own origin is its lower left corner, so 0 means that it
    // touches the bottom of the screen.
    EXPECT_FLOAT_EQ(under->convertToWorldSpace({0, 0}).y, 0.0f);
    driver.saveScreenshot("DrawLayer_tall");

    // The palette stands on the tool bar; the line colour's bar covers it.
    g_DrawLayer->showPanel(DrawPanel::Palette);
    driver.step(30);
    Widget* palette = g_PalatteLayer->findInUI("Panel_mask");
    ASSERT_NE(palette, nullptr);
    // The lower edge of the palette is compared with the upper edge of the tool bar. One unit of
    // tolerance allows for rounding in the layout without letting a visible gap or overlap pass.
    EXPECT_NEAR(palette->convertToWorldSpace({0, 0}).y,
                under->convertToWorldSpace({0, under->getContentSize().height}).y, 1.0f);
    driver.saveScreenshot("DrawLayer_palette_tall");
    g_DrawLayer->showPanel(DrawPanel::LineColour);
    driver.step(30);
    Widget* lineBar = g_PalatteLayer->findInUI("Panel_buttom");
    ASSERT_TRUE(lineBar->isVisible());
    // The same lower edge and the same height together mean that the line colour's bar covers the
    // tool bar from bottom to top.
    EXPECT_NEAR(lineBar->convertToWorldSpace({0, 0}).y, 0.0f, 1.0f);
    EXPECT_NEAR(lineBar->getContentSize().height, under->getContentSize().height, 1.0f);
    driver.saveScreenshot("DrawLayer_linecolour_tall");
}

}  // namespace

namespace {

using namespace draw_journey;

class PalettePanel : public DrawLayerJourney {
  protected:
    // The custom title is counted when it is shown, so for region colours the number is one more
    // than the pages.
    std::size_t titleCount() { return paletteTitles()->getItems().size(); }
    void reopenPalette() {
        // Closing first makes the palette attach again. That is when it takes up a changed
        // activity, which the caller has to set before calling this.
        g_DrawLayer->showPanel(DrawPanel::None);
        g_DrawLayer->showPanel(DrawPanel::Palette);
        driver.step(20);
    }
    // The palette groups the pages show, in page order.
    static std::vector<const PaletteGroup*> groups() {
        std::vector<const PaletteGroup*> shown;
        // The condition must match the one by which the palette builds its pages: ids above 0 and
        // at least one colour. If they drift apart, the page numbers of these tests point at the
        // wrong groups.
        for (const auto& [id, group] : AssetManager::getInstance()->paletteGroups())
            if (id > 0 && !group.colors.empty()) shown.push_back(&group);
        return shown;
    }
    engine::ui::PageView* pages() { return g_PalatteLayer->findAs<engine::ui::PageView>("PageView_main"); }
    Widget* marker() { return g_PalatteLayer->findInUI("Button_colorselected"); }
    // The position counts the cells of the page now showing, from 0. On return, code holds the
    // tapped cell's colour code.
    void tapCell(std::size_t position, int& code) {
        driver.tapAt(swatchCentre(position, code));
        driver.step(4);
    }
};

TEST_F(PalettePanel, PagesHoldTheirGroupsEightToARow) {
    open();
    g_DrawLayer->showPanel(DrawPanel::Palette);
    driver.step(20);
    const auto shown = groups();
    // This is an ASSERT because the loop below uses the same numbers for pages and groups, and a
    // differing count would make it read past one of them.
    ASSERT_EQ(pages()->getPageCount(), int(shown.size()));
    for (std::size_t page = 0; page < shown.size(); ++page) {
        auto* list = pages()->getPage(int(page))->find<engine::ui::ListView>("ListView_palette");
        ASSERT_NE(list, nullptr);
        const std::size_t colours = shown[page]->colors.size();
        // The division rounds up, so a started row counts as a row. With 19 colours and 8 to a
        // row, (19 + 7) / 8 gives 3 rows and the last one holds 19 - 2 * 8 = 3 cells. With 16
        // colours it gives 2 rows and a full last one of 8.
        const std::size_t rows = (colours + PalatteLayer::kCellsPerRow - 1) / PalatteLayer::kCellsPerRow;
        ASSERT_EQ(list->getItems().size(), rows) << "page " << page;
        const std::size_t last = colours - (rows - 1) * PalatteLayer::kCellsPerRow;
        EXPECT_EQ(list->getItems().back()->getChildren().size(), last) << "page " << page;
        EXPECT_EQ(list->getItems().front()->getTag(), PalatteLayer::kRowTag);
        // The cells follow the table's order, left to right.
        Widget* firstRow = list->getItems().front().get();
        // The second cell is checked because a wrong order or cells laid on top of each other
        // would not show on the first. This needs at least two colours in every group.
        Widget* second = dynamic_cast<Widget*>(firstRow->getChildren().at(1).get());
        EXPECT_EQ(second->findWidget("Button_color")->getTag(), shown[page]->colors.at(1).index);
        EXPECT_GT(second->getPosition().x, 0.0f);
    }
    // The strip: the custom title, then one title per page tagged with its page.
    EXPECT_EQ(titleCount(), shown.size() + 1);
    EXPECT_NE(paletteTitle(PalatteLayer::kCustomTitleTag), nullptr);
    EXPECT_NE(paletteTitle(0), nullptr);
    driver.saveScreenshot("DrawLayer_palette");
}

TEST_F(PalettePanel, TheMarkerFollowsTheTappedColourAndTitlesTurnPages) {
    open();
    g_DrawLayer->showPanel(DrawPanel::Palette);
    driver.step(20);
    // Title 0 is the custom one, so with the full strip page n has title n + 1. That is why page 0
    // gives 1 here and page 1 gives 2 further down.
    EXPECT_EQ(g_PalatteLayer->titleIndex(), 1) << "the first page's title is highlighted";
    int code = 0;
    tapCell(3, code);
    EXPECT_EQ(g_DrawLayer->currentColor().color, code);
    EXPECT_EQ(g_PalatteLayer->selectedColor(), code);
    ASSERT_NE(marker()->getParent(), nullptr);
    EXPECT_EQ(marker()->getTag(), code);
    Widget* glow = marker()->findWidget("Image_p_select");
    EXPECT_GT(glow->getNumberOfRunningActions(), 0) << "a new colour plays the selection effect";
    // The first tap's effect needs time to run out. Without these frames its actions could still
    // be running and be mistaken for a new effect started by the second tap.
    driver.step(40);
    tapCell(3, code);
    EXPECT_EQ(glow->getNumberOfRunningActions(), 0) << "the same colour again keeps the marker still";
    EXPECT_EQ(marker()->findWidget("Image_frame")->getOpacity(), 255);

    // The page's own title does nothing; the next title turns to its page, the arrows follow.
    driver.tapAt(centreOf(paletteTitle(0)));
    driver.step(20);
    EXPECT_EQ(g_PalatteLayer->currentPage(), 0);
    EXPECT_FALSE(g_PalatteLayer->findInUI("Button_left")->isVisible());
    driver.tapAt(centreOf(paletteTitle(1)));
    driver.step(30);
    EXPECT_EQ(g_PalatteLayer->currentPage(), 1);
    EXPECT_EQ(g_PalatteLayer->titleIndex(), 2);
    EXPECT_TRUE(g_PalatteLayer->findInUI("Button_left")->isVisible());
    int other = 0;
    // The call is made for the code it writes, not for the position. It reads the first cell of
    // the page now showing, which must belong to the second group.
    swatchCentre(0, other);
    EXPECT_EQ(other, groups().at(1)->colors.front().index);
    EXPECT_EQ(marker()->getParent() != nullptr, true) << "the marker stays on its cell of the first page";

    // The arrows turn one page at a time and hide at the ends.
    driver.tap("Button_left");
    driver.step(30);
    EXPECT_EQ(g_PalatteLayer->currentPage(), 0);
    EXPECT_FALSE(g_PalatteLayer->findInUI("Button_left")->isVisible());
    // Starting from page 0, one tap fewer than there are pages reaches the last one.
    for (std::size_t k = 1; k < groups().size(); ++k) {
        driver.tap("Button_right");
        driver.step(30);
    }
    EXPECT_EQ(g_PalatteLayer->currentPage(), int(groups().size()) - 1);
    EXPECT_FALSE(g_PalatteLayer->findInUI("Button_right")->isVisible());
    engine::ui::ListView* strip = paletteTitles();
    // If the titles fitted into the strip there would be nothing to scroll, and the check of the
    // position would mean little.
    ASSERT_GT(strip->getInnerContainerSize().width, strip->getContentSize().width);
    // A list scrolled to its end has its inner container at view width minus content width. Titles
    // 900 wide in a strip of 600 would rest at -300.
    EXPECT_NEAR(strip->getInnerContainerPosition().x,
                strip->getContentSize().width - strip->getInnerContainerSize().width, 2.0f)
        << "the strip scrolls to its end to keep the last title in view";
    driver.saveScreenshot("DrawLayer_palette_last");
}

TEST_F(PalettePanel, AFingerTurnsPagesSidewaysAndScrollsAPageUpAndDown) {
    open();
    g_DrawLayer->showPanel(DrawPanel::Palette);
    driver.step(20);
    int code = 0;
    // With eight cells to a row, position 9 is the second cell of the second row. Its code also
    // serves to show that the drag did not choose the colour under the finger.
    const engine::Vec2 start = swatchCentre(9, code);
    driver.drag(start, start + engine::Vec2{0, 120}, 12);
    driver.step(30);
    EXPECT_EQ(g_PalatteLayer->currentPage(), 0) << "an upward drag leaves the page";
    EXPECT_NE(g_DrawLayer->currentColor().color, code) << "a drag is no tap";
    driver.drag(start, start - engine::Vec2{260, 0}, 12);
    driver.step(40);
    EXPECT_EQ(g_PalatteLayer->currentPage(), 1) << "a sideways drag turns the page";
    EXPECT_EQ(g_PalatteLayer->titleIndex(), 2);
}

TEST_F(PalettePanel, GradientSwatchesShowBothColours) {
    open();
    // The value -1 stands for not found and also ends the loop at the first match. The page is
    // searched for and not fixed, so the test follows the palette table when its groups move.
    int gradientPage = -1;
    const auto shown = groups();
    for (std::size_t position = 0; position < shown.size() && gradientPage < 0; ++position) {
        const PaletteData& first = shown[position]->colors.front();
        // A group is judged by its first colour alone, and by red and green. That matters for the
        // check of the second half further down, which compares red.
        if (first.color1.r != first.color2.r || first.color1.g != first.color2.g)
            gradientPage = int(position);
    }
    if (gradientPage < 0) GTEST_FAIL() << "the palette has no gradient page";
    g_PalatteLayer->showPage(gradientPage);
    driver.step(4);
    const std::vector<Widget*> cells = paletteCells();
    ASSERT_FALSE(cells.empty());
    // A cell's tag is its colour code, so the expected colours come from the asset table and not
    // from the widget under test.
    const PaletteData data = AssetManager::getInstance()->getPaletteDataByIndex(cells.front()->getTag());
    auto* second = dynamic_cast<engine::ui::ImageView*>(cells.front()->findWidget("Image_p_color_2"));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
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
    // The region stores the palette code and not a colour value, so one number stands for both
    // colours of the gradient.
    EXPECT_EQ(DrawManager::getInstance().engine().canvas()[region].color, code);
}

TEST_F(PalettePanel, AnActivityNarrowsThePagesAndTheyReturnWithoutIt) {
    open();
    const std::size_t all = titleCount();
    // Six titles mean the custom one and at least five pages, so that page 4, used below, exists.
    ASSERT_GE(all, 6u);
    DrawManager& manager = DrawManager::getInstance();
    manager.inActivity = true;
    // The rule counts the groups from 1 while pages count from 0: 2 and 5 leave pages 1 and 4.
    manager.currentActivity.rule_colorpelette = {2, 5};
    reopenPalette();
    EXPECT_EQ(titleCount(), 3u) << "the custom title and the two pages";
    EXPECT_EQ(pages()->getPageCount(), 2);
    // The page shown before is no longer offered, so the palette moves to the first one that is.
    EXPECT_EQ(g_PalatteLayer->currentPage(), 1);
    EXPECT_EQ(g_PalatteLayer->getFirtstColor(), groups().at(1)->colors.front().index);
    g_PalatteLayer->showPage(0);
    EXPECT_EQ(g_PalatteLayer->currentPage(), 1) << "a page the activity took away is not shown";
    driver.tapAt(centreOf(paletteTitle(4)));
    driver.step(30);
    EXPECT_EQ(g_PalatteLayer->currentPage(), 4) << "a title turns to its own page";
    // A title's tag keeps the full page number, but its index counts places in the shortened
    // strip: custom 0, page 1 at 1, page 4 at 2.
    EXPECT_EQ(g_PalatteLayer->titleIndex(), 2);

    // The draw manager is shared, so the activity has to be taken back here. This doubles as the
    // test of the way back to the full strip.
    manager.inActivity = false;
    manager.currentActivity.rule_colorpelette.clear();
    reopenPalette();
    EXPECT_EQ(titleCount(), all);
    EXPECT_EQ(pages()->getPageCount(), int(all) - 1);
    EXPECT_EQ(g_PalatteLayer->currentPage(), 4) << "the page shown stays";
}

TEST_F(PalettePanel, TheLineColourRowLeadsTheFirstPageWhileTheLineColourIsChosen) {
    open();
    g_DrawLayer->showPanel(DrawPanel::LineColour);
    driver.step(20);
    EXPECT_EQ(g_PalatteLayer->currentPage(), 0);
    std::vector<Widget*> cells = paletteCells();
    const std::vector<int>& fixed = PalatteLayer::lineColours();
    ASSERT_GE(cells.size(), fixed.size());
    // The fixed line colours come before the first group's own colours, in the order of their
    // list. The see-through one is the last of them, which is why the label is looked up at size()
    // - 1.
    for (std::size_t k = 0; k < fixed.size(); ++k) EXPECT_EQ(cells[k]->getTag(), fixed[k]) << k;
    auto* label = dynamic_cast<engine::ui::Text*>(cells[fixed.size() - 1]->findWidget("Text_index"));
    EXPECT_TRUE(label->isVisible()) << "the see-through colour is named";
    EXPECT_EQ(g_PalatteLayer->selectedColor(), 707) << "a picture without a line colour shows the default";
    EXPECT_EQ(paletteTitle(PalatteLayer::kCustomTitleTag), nullptr) << "no custom colours for lines";
    EXPECT_TRUE(driver.isShown("Panel_buttom"));
    driver.saveScreenshot("DrawLayer_linecolour");

    int code = 0;
    // Positions count from the fixed row while it is shown, so 2 is the third line colour and not
    // the third colour of the group.
    driver.tapAt(swatchCentre(2, code));
    driver.step(4);
    EXPECT_EQ(DrawManager::getInstance().engine().canvas()[kLineLayerIndex].color, code);
    EXPECT_EQ(g_PalatteLayer->selectedColor(), code);
    EXPECT_EQ(g_PalatteLayer->tappedColours().size(), 0u) << "line colours form no code";

    // Back to region colours: the row leaves the first page, the custom title returns.
    g_DrawLayer->showPanel(DrawPanel::Palette);
    driver.step(20);
    cells = paletteCells();
    // The exact count shows that no cell of the fixed row stayed behind, and the first cell shows
    // that the group's own colours moved up again.
    EXPECT_EQ(cells.size(), groups().front()->colors.size());
    EXPECT_EQ(cells.front()->getTag(), groups().front()->colors.front().index);
    EXPECT_NE(paletteTitle(PalatteLayer::kCustomTitleTag), nullptr);
    EXPECT_FALSE(driver.isShown("Panel_buttom"));

    // The line-colour bar leads back to the tool bar.
    g_DrawLayer->showPanel(DrawPanel::LineColour);
    driver.step(20);
    driver.tap("Button_hide");
    driver.step(10);
    EXPECT_EQ(g_PalatteLayer->getParent(), nullptr);
}

TEST_F(PalettePanel, HiddenCodesActOnFourTappedColours) {
    open();
    g_DrawLayer->showPanel(DrawPanel::Palette);
    driver.step(20);
    const std::vector<Widget*> cells = paletteCells();
    // The two codes below use four cells each, positions 0 to 3 and 4 to 7.
    ASSERT_GE(cells.size(), 8u);
    auto codeAt = [&cells](std::size_t k) { return cells[k]->getTag(); };
    // Code 5 gives experience, even for three colours of four; code 7 reacts to nothing.
    PaletteCodes::Table table;
    // Code numbers start at 1 and table places at 0, so place 4 is code 5 and place 6 is code 7.
    table[4] = PaletteCodes::Code{codeAt(0), codeAt(1), codeAt(2), codeAt(3)};
    table[6] = PaletteCodes::Code{codeAt(4), codeAt(5), codeAt(6), codeAt(7)};
    // The cells are read up to this point. After the panel is reopened, the taps find their
    // swatches by position again and do not use the old widgets.
    g_PalatteLayer->setHiddenCodes(PaletteCodes(table, 0));
    g_DrawLayer->showPanel(DrawPanel::None);
    g_DrawLayer->showPanel(DrawPanel::Palette);
    driver.step(20);
    UserStatManager& stats = *UserStatManager::getInstance();
    auto tapAll = [&](std::initializer_list<std::size_t> positions) {
        int code = 0;
        for (std::size_t position : positions) {
            driver.tapAt(swatchCentre(position, code));
            driver.step(6);
        }
    };

    const int before = stats.stat_data.user_local_offset_exp;
    // All four colours match code 7, so the unchanged experience shows that this code has no
    // effect, not that the taps missed it.
    tapAll({4, 5, 6, 7});
    EXPECT_EQ(stats.stat_data.user_local_offset_exp, before) << "code 7 does nothing";
    EXPECT_TRUE(g_PalatteLayer->tappedColours().empty()) << "four colours are checked and forgotten";
    tapAll({0, 1, 2});
    EXPECT_EQ(g_PalatteLayer->tappedColours().size(), 3u);
    // The fourth tap completes the group 0, 1, 2, 7. Three of its places agree with code 5, and
    // the reward of 300 comes at this tap because nothing is checked before four colours are in.
    tapAll({7});
    EXPECT_EQ(stats.stat_data.user_local_offset_exp, before + 300) << "three colours of code 5 are enough";
    // Places count, not just colours: 1, 0, 2, 3 holds the four colours of code 5 but agrees with
    // 0, 1, 2, 3 in the last two places only.
    tapAll({1, 0, 2, 3});
    EXPECT_EQ(stats.stat_data.user_local_offset_exp, before + 300) << "two matches are not";
    // The palette layer is global, so the made-up table is replaced by the default codes for
    // whatever test runs next.
    g_PalatteLayer->setHiddenCodes(PaletteCodes());
}

}  // namespace
