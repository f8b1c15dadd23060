// The custom colour editor: the mix's rules on their own, then the editor page of the palette
// panel driven by touches on the colouring screen.
#include "DrawJourney.h"
#include "colouring/ColourCodes.h"
#include "colouring/CustomColourMix.h"
#include "engine/widgets/Slider.h"
#include "ui/MessageBoxLayer.h"
#include "util/MessageTable.h"

namespace {

using namespace draw_journey;

// Runs on a bare mix, with no game started. The three numbers given to applySliders are percents
// in the order hue, saturation, value, and the mix turns them into the colour being edited.
TEST(CustomColourMix, SlidersSetTheEditedColours) {
    CustomColourMix mix;
    // 100 percent of the hue track gives 360 degrees, not 0, yet both ends are the same red, so
    // the colour comes out as 255, 0, 0.
    mix.applySliders({100, 100, 100});
    EXPECT_DOUBLE_EQ(mix.hue, 360.0) << "the hue track ends at a full turn";
    EXPECT_EQ(mix.colour1, (Color3B{255, 0, 0}));
    EXPECT_EQ(mix.colour2, mix.colour1) << "a single colour is both colours";

    mix.applySliders({33, 0, 50});
    EXPECT_EQ(mix.colour1.r, mix.colour1.g) << "no saturation gives a grey whatever the hue";
    EXPECT_EQ(mix.colour1.g, mix.colour1.b);

    mix.setMode(CustomMode::Gradient);
    mix.colour1 = {255, 0, 0};
    mix.colour2 = {0, 0, 255};
    mix.selectColour(2);
    // 33 percent is 118.8 degrees, just short of pure green at 120. Only colour 2 is selected, so
    // it takes the change.
    mix.applySliders({33, 100, 100});
    EXPECT_EQ(mix.colour1, (Color3B{255, 0, 0})) << "the first colour stays while the second is edited";
    EXPECT_GT(mix.colour2.g, 200);
    mix.selectColour(1);
    // loadSliders goes the other way, from the selected colour to percents. Red loads as hue 0,
    // although a hue of 100 percent gives the same red, so the round trip need not return the
    // percent that was set.
    const CustomSliderPercents loaded = mix.loadSliders();
    EXPECT_EQ(loaded.hue, 0);
    EXPECT_EQ(loaded.saturation, 100);
    EXPECT_EQ(loaded.value, 100);
    mix.setMode(CustomMode::Single);
    EXPECT_FALSE(mix.editsSecond()) << "a single colour has no second one to edit";
}

// The flag of setFromColour decides whether the colour may choose the mode: two different colours
// then mean Gradient, two equal ones Single.
TEST(CustomColourMix, AColourSetsTheModeAndTheMixPaintsBothColours) {
    CustomColourMix mix;
    ColorInfo two;
    two.setColor3B({200, 40, 40}, {40, 40, 200});
    mix.setFromColour(two, true);
    EXPECT_EQ(mix.mode, CustomMode::Gradient);
    mix.setFromColour(two, false);
    ColorInfo one;
    one.setColor3B({10, 180, 90}, {10, 180, 90});
    mix.setFromColour(one, false);
    EXPECT_EQ(mix.mode, CustomMode::Gradient) << "without the flag the mode stays";
    mix.setFromColour(one, true);
    EXPECT_EQ(mix.mode, CustomMode::Single);

    // Puts back the two colours and the Gradient mode that the single colour above replaced, since
    // the checks below need two different colours.
    mix.setFromColour(two, true);
    const ColorInfo painted = mix.colourInfo();
    EXPECT_GE(painted.color, 20000) << "a custom code";
    EXPECT_EQ(colourOfRgbWord(painted.getColorInt(kFirstColour)), mix.colour1);
    EXPECT_EQ(colourOfRgbWord(painted.getColorInt(kSecondColour)), mix.colour2);
    mix.swapColours();
    // Blue alone tells the two colours apart: it is 40 in the first and 200 in the second, so
    // after the swap the first must read 200.
    EXPECT_EQ(colourOfRgbWord(mix.colourInfo().getColorInt(kFirstColour)).b,
              colourOfRgbWord(painted.getColorInt(kSecondColour)).b);
}

// Each tint is the end its slider leads to, with the other two values held. At hue 120 and value
// 0.5, full saturation gives 0, 127, 0; at saturation 0.5, full value gives 127, 255, 127. Half of
// 255 is 127.5, and the expected 127 shows that it is cut down, not rounded.
TEST(CustomColourMix, TracksShowWhereEachSliderLeads) {
    CustomColourMix mix;
    mix.hue = 120;
    mix.saturation = 0.5;
    mix.value = 0.5;
    const CustomTrackLook look = mix.trackLook();
    EXPECT_EQ(look.hueTint, (Color3B{127, 127, 127}));
    EXPECT_EQ(look.hueWash, 127);
    EXPECT_EQ(look.saturationTint, (Color3B{0, 127, 0}));
    EXPECT_EQ(look.valueTint, (Color3B{127, 255, 127}));
}

// Fixture that opens the picture and brings up the palette panel before each test. Its helpers
// work by touch, so the tests go through the same input path as a player.
class CustomEditor : public DrawLayerJourney {
  protected:
    void SetUp() override {
        DrawLayerJourney::SetUp();
        if (IsSkipped()) return;
        open();
        g_DrawLayer->showPanel(DrawPanel::Palette);
        driver.step(30);
    }
    Widget* title(int tag) { return paletteTitle(tag); }
    // The slot buttons share one name, so the tag, which is the slot's number, picks the right
    // one.
    Widget* slotButton(int slot) { return findTagged(g_PalatteLayer, "Button_slotcolor", slot); }
    // The frames are those that run after the tap. A test that measures an animation passes 0 and
    // steps by itself; others pass enough for the page or the frame to settle.
    void tapWidget(Widget* widget, int frames = 6) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible());
        driver.tapAt(centreOf(widget));
        driver.step(frames);
    }
    // Drags a slider's thumb to a share of its track.
    void slideTo(const std::string& name, float share) {
        auto* slider = g_PalatteLayer->findAs<engine::ui::Slider>(name);
        ASSERT_NE(slider, nullptr);
        const engine::Size size = slider->getContentSize();
        // The drag has to begin on the thumb, so its place is worked out from the current percent:
        // at 50 percent of a track 200 wide it starts at x 100, half way up.
        const engine::Vec2 from =
            slider->convertToWorldSpace({size.width * slider->getPercent() / 100.0f, size.height / 2});
        const engine::Vec2 to = slider->convertToWorldSpace({size.width * share, size.height / 2});
        driver.drag(from, to, 8);
        driver.step(3);
    }
    // Reads the colour the screen will paint with, not the mix, so a check on it also covers the
    // step from the editor to the screen.
    Color3B shownColour(int which) { return colourOfRgbWord(g_DrawLayer->currentColor().getColorInt(which)); }
};

TEST_F(CustomEditor, SlidersMixTheColourThatTheNextTapPaints) {
    ASSERT_NE(title(PalatteLayer::kCustomTitleTag), nullptr) << "the custom title leads the strip";
    EXPECT_TRUE(driver.isShown("Image_new"));
    tapWidget(title(PalatteLayer::kCustomTitleTag), 20);
    ASSERT_TRUE(g_PalatteLayer->customShown());
    EXPECT_FALSE(driver.isShown("Image_new")) << "the new mark goes once the editor was opened";
    EXPECT_TRUE(SaveManager::getInstance()->setting.isUsedCustomPalatte);

    // Saturation and value go to full first, so that the hue alone decides which channels are high
    // in the checks below.
    slideTo("Slider_s", 1.0f);
    slideTo("Slider_v", 1.0f);
    slideTo("Slider_h", 0.33f);
    const Color3B mixed = g_PalatteLayer->customMix().colour1;
    EXPECT_GT(mixed.g, 200) << "a third of the hue track is green";
    EXPECT_LT(mixed.r, 120);
    EXPECT_GE(g_DrawLayer->currentColor().color, 20000);
    expectNear(shownColour(kFirstColour), mixed);
    expectNear(shownColour(kSecondColour), mixed);
    // The editor works on slot 0 here, and the test saves nothing itself: moving the sliders must
    // already have written the mix to the slot.
    const ColorSlot stored = SaveManager::getInstance()->getCustomSlot(0);
    expectNear(colourOfRgbWord(stored.info.getColorInt(kFirstColour)), mixed);
    driver.step(20);
    driver.saveScreenshot("DrawLayer_customcolour");

    engine::Vec2 pixel{0, 0};
    ASSERT_TRUE(findInnerPixel(pixel));
    const int region = DrawManager::getInstance().engine().getIndex(int(pixel.x), int(pixel.y));
    driver.tapAt(screenOf(pixel));
    driver.step(4);
    const ColorInfo painted = DrawManager::getInstance().engine().canvas()[region];
    // Both fields are compared, because a matching code alone would let a lost additional part
    // pass.
    EXPECT_EQ(painted.color, g_DrawLayer->currentColor().color);
    EXPECT_EQ(painted.color_additional, g_DrawLayer->currentColor().color_additional);

    // A page title brings the swatches back.
    tapWidget(title(0));
    EXPECT_FALSE(g_PalatteLayer->customShown());
    EXPECT_TRUE(driver.isShown("PageView_main"));
}

TEST_F(CustomEditor, GradientModeExplainsItselfOnceAndTheSwipeSwapsTheColours) {
    // With this setting off, the first change to gradient opens the explaining box; the next test
    // turns it on to keep the box away.
    SaveManager::getInstance()->setting.isUsedCustomColor = false;
    tapWidget(title(PalatteLayer::kCustomTitleTag), 20);
    tapWidget(g_PalatteLayer->findInUI("Button_customgradiant"), 20);
    EXPECT_EQ(g_PalatteLayer->customMix().mode, CustomMode::Gradient);
    ASSERT_NE(g_MessageBoxLayer->getParent(), nullptr) << "the first gradient explains itself";
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    driver.step(20);
    EXPECT_TRUE(driver.isShown("Button_customsingle"));

    tapWidget(g_PalatteLayer->findInUI("Button_color2"));
    slideTo("Slider_s", 1.0f);
    slideTo("Slider_v", 1.0f);
    // 0.66 of the track is 237.6 degrees, close to pure blue at 240.
    slideTo("Slider_h", 0.66f);
    tapWidget(g_PalatteLayer->findInUI("Button_color1"));
    slideTo("Slider_h", 0.0f);
    const Color3B first = g_PalatteLayer->customMix().colour1;
    const Color3B second = g_PalatteLayer->customMix().colour2;
    EXPECT_GT(first.r, 200);
    EXPECT_GT(second.b, 200);
    expectNear(shownColour(kSecondColour), second);
    driver.step(20);
    driver.saveScreenshot("DrawLayer_customgradient");

    Widget* frame = g_PalatteLayer->findInUI("Image_colorframe");
    const engine::Vec2 centre = centreOf(frame);
    // The swipe runs 120 down, from 100 above the centre to 20 below it. The gradient frame is 209
    // high, so half is 104.5 and the start lies just inside its top edge.
    driver.drag(centre + engine::Vec2{0, 100}, centre - engine::Vec2{0, 20}, 8);
    driver.step(40);
    EXPECT_EQ(g_PalatteLayer->customMix().mode, CustomMode::Gradient);
    // Compared exactly, without the tolerance of expectNear: a swap must hand over the colours
    // unchanged, not mix them again.
    EXPECT_EQ(g_PalatteLayer->customMix().colour1, second) << "the swipe swaps the two colours";
    EXPECT_EQ(g_PalatteLayer->customMix().colour2, first);
    expectNear(shownColour(kFirstColour), second);

    // Single mode takes the slot's first colour for both; the swipe then does nothing.
    tapWidget(g_PalatteLayer->findInUI("Button_customsingle"), 20);
    EXPECT_EQ(g_PalatteLayer->customMix().mode, CustomMode::Single);
    EXPECT_EQ(g_PalatteLayer->customMix().colour1, g_PalatteLayer->customMix().colour2);
    const Color3B single = g_PalatteLayer->customMix().colour1;
    driver.drag(centre + engine::Vec2{0, 100}, centre - engine::Vec2{0, 20}, 8);
    driver.step(40);
    EXPECT_EQ(g_PalatteLayer->customMix().mode, CustomMode::Single);
    EXPECT_EQ(g_PalatteLayer->customMix().colour1, single);

    // The same 20 frames as the first time, so a box that was going to open would have its parent
    // by now.
    tapWidget(g_PalatteLayer->findInUI("Button_customgradiant"), 20);
    EXPECT_EQ(g_MessageBoxLayer->getParent(), nullptr) << "the explanation comes only once";
}

TEST_F(CustomEditor, TheGradientPreviewSettlesSoftlyAndASwapEditsTheColourOnTop) {
    SaveManager& save = *SaveManager::getInstance();
    save.setting.isUsedCustomColor = true;
    // The editor opens on slot 0, here a single colour.
    ColorInfo single;
    single.setColor3B({200, 90, 40}, {200, 90, 40});
    save.getCustomSlot(0);
    // The last argument is the slot's mode, 0 for single and 1 for gradient. The slot is filled
    // before the title is tapped, as the editor takes its mix from there when it opens.
    save.setCustomSlot(0, single, 0);
    tapWidget(title(PalatteLayer::kCustomTitleTag), 20);
    ASSERT_EQ(g_PalatteLayer->customMix().mode, CustomMode::Single);
    Widget* frame = g_PalatteLayer->findInUI("Image_colorframe");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getContentSize().height, 70.0f);
    tapWidget(g_PalatteLayer->findInUI("Button_customgradiant"), 0);
    // The tap ends with one frame; eight more make half of the 0.3 s, by which the preview has
    // covered three quarters of the way to 209.
    driver.step(8);
    // The movement slows towards its end: at half the time it has covered 1 - 0.5 * 0.5 = 0.75,
    // which makes 174.25. An even pace would give 139.5, far outside the tolerance of 1.
    EXPECT_NEAR(frame->getContentSize().height, 70.0f + (209.0f - 70.0f) * 0.75f, 1.0f);
    driver.step(20);
    EXPECT_FLOAT_EQ(frame->getContentSize().height, 209.0f);

    // The second colour was being edited; after the swap the sliders edit the colour on top.
    tapWidget(g_PalatteLayer->findInUI("Button_color2"));
    ASSERT_TRUE(g_PalatteLayer->customMix().editsSecond());
    const engine::Vec2 centre = centreOf(frame);
    driver.drag(centre + engine::Vec2{0, 100}, centre - engine::Vec2{0, 20}, 8);
    driver.step(40);
    EXPECT_EQ(g_PalatteLayer->customMix().mode, CustomMode::Gradient);
    EXPECT_FALSE(g_PalatteLayer->customMix().editsSecond());
    Widget* ring = g_PalatteLayer->findInUI("Image_colorball_s");
    ASSERT_NE(ring, nullptr);
    // One ring marks the edited colour by being moved under that colour's ball, so its parent
    // shows which one is selected.
    EXPECT_EQ(ring->getParent(), g_PalatteLayer->findInUI("Image_colorball_1"));
    EXPECT_TRUE(g_PalatteLayer->findInUI("Button_color1")->isBright());
}

TEST_F(CustomEditor, ASlotBringsBackItsMixAndItsMode) {
    SaveManager& save = *SaveManager::getInstance();
    ColorInfo gradient;
    gradient.setColor3B({230, 60, 60}, {60, 60, 230});
    save.getCustomSlot(0);
    save.setCustomSlot(3, gradient, 1);
    ColorInfo single;
    single.setColor3B({40, 160, 40}, {40, 160, 40});
    save.setCustomSlot(4, single, 0);
    tapWidget(title(PalatteLayer::kCustomTitleTag), 20);
    // Starting on slot 0 makes the tap on slot 3 a real change of slot.
    EXPECT_EQ(g_PalatteLayer->selectedCustomSlot(), 0);

    tapWidget(slotButton(3), 20);
    EXPECT_EQ(g_PalatteLayer->selectedCustomSlot(), 3);
    EXPECT_EQ(g_PalatteLayer->customMix().mode, CustomMode::Gradient);
    EXPECT_EQ(g_DrawLayer->currentColor().color_additional, gradient.color_additional);
    Widget* marker = g_PalatteLayer->findInUI("Button_slotcolorselected");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getParent(), slotButton(3)->getParent()) << "the marker moves to the tapped slot";

    // Goes from a gradient slot to a single one, so the mode has to change back along with the
    // colour.
    tapWidget(slotButton(4), 20);
    EXPECT_EQ(g_PalatteLayer->customMix().mode, CustomMode::Single);
    expectNear(shownColour(kFirstColour), {40, 160, 40});
    EXPECT_EQ(marker->getParent(), slotButton(4)->getParent());
}

}  // namespace
