// The background-photo mode of the colouring screen: what a tap paints, the placement a photo
// takes from its view, the camera markers, and the mode itself driven by taps.
#include "DrawJourney.h"
#include "colouring/ColourCodes.h"
#include "colouring/screens/EffectLayer.h"
#include "colouring/screens/PhotoBackgroundMode.h"
#include "screens/user/PhotoLayer.h"

namespace {

using namespace draw_journey;

// Only the two values the rules read are set here; the brush is narrowed to sixteen bits, so
// callers must pass numbers that fit.
ColorInfo coloured(int code, int brush) {
    ColorInfo colour;
    colour.color = code;
    colour.colortype = std::int16_t(brush);
    return colour;
}

TEST(PhotoModeRules, ATapHollowsOrGivesBackTheColourOfTheStart) {
    const ColorInfo hollow = PhotoBackgroundMode::colourForTap(HollowTool::MakeHollow, coloured(231, 3));
    EXPECT_EQ(hollow.color, kColorHollow);
    EXPECT_EQ(hollow.colortype, 0);
    EXPECT_EQ(hollow.color_additional, kNoOwnColours);
    // A region comes back with its own colour and brush only if it had a real colour at the start.
    // One that was already hollow or uncoloured becomes kColorBase with brush 0, so hollow with
    // brush 2 does not keep the 2.
    const struct {
        int before, brush, after, afterBrush;
    } restores[] = {{231, 3, 231, 3}, {kColorHollow, 2, kColorBase, 0}, {kColorNone, 1, kColorBase, 0}};
    for (const auto& row : restores) {
        const ColorInfo back =
            PhotoBackgroundMode::colourForTap(HollowTool::Restore, coloured(row.before, row.brush));
        EXPECT_EQ(back.color, row.after) << row.before;
        EXPECT_EQ(back.colortype, row.afterBrush) << row.before;
    }
}

TEST(PhotoModeRules, PlacementFollowsTheViewAndMarkersNeedTwoNumbers) {
    // The last two arguments come through unchanged, while the scroll offset turns into a
    // fraction: at 2 and 30, an x of -320 gives -0.5 and a y of -640 gives 0.
    EXPECT_EQ(PhotoBackgroundMode::placementFromScroll({0, 0}, 1, 0), (BackgroundPlacement{0, 0, 1, 0}));
    EXPECT_EQ(PhotoBackgroundMode::placementFromScroll({-320, -640}, 2, 30),
              (BackgroundPlacement{-0.5f, 0, 2, 30}));
    engine::Vec2 at{0, 0};
    ASSERT_TRUE(PhotoBackgroundMode::markerPosition("120_300", at));
    EXPECT_EQ(at, (engine::Vec2{120, 300}));
    // A name must be exactly two whole numbers around one underscore; too few, too many, a letter,
    // a missing side and the empty string each return false.
    for (const char* refused : {"120", "1_2_3", "a_300", "120_", "_300", ""})
        EXPECT_FALSE(PhotoBackgroundMode::markerPosition(refused, at)) << refused;
}

class PhotoMode : public SignedInDrawJourney {
  protected:
    // The tests rely on this picture suggesting exactly one photo, offering both tabs and having
    // at least one transparent region as well as ordinary ones; another picture must meet all of
    // that.
    static constexpr const char* kFramePicture = "404";
    // The colouring screen's own widget of that name (other screens have widgets of the same names).
    Widget* own(const std::string& name) { return g_DrawLayer->findInUI(name); }
    // A widget counts as shown only if it and every ancestor are visible, since hiding a panel
    // leaves the flags of its children alone. For a missing widget the loop does not run and the
    // last line returns false.
    bool ownShown(const std::string& name) {
        for (engine::Node* node = own(name); node; node = node->getParent())
            if (!node->isVisible()) return false;
        return own(name) != nullptr;
    }
    // A failed assertion here leaves only this helper, so the test that called it carries on
    // without the tap having been made.
    void tapNamed(const std::string& name) {
        ASSERT_TRUE(ownShown(name)) << name;
        driver.tapAt(centreOf(own(name)));
        driver.step(6);
    }
    CanvasEngine& engine() { return DrawManager::getInstance().engine(); }
};

TEST_F(PhotoMode, SeeThroughTabHollowsAndRestoresRegions) {
    if (!openSignedIn(kFramePicture)) GTEST_FAIL() << "no packed picture " << kFramePicture;
    const int markers = [] {
        int count = 0;
        // Each comparison adds 0 or 1, so the sum is the number of camera markers among the direct
        // children of the canvas view.
        for (const auto& child : g_DrawLayer->canvasView()->getChildren())
            count += child->getName() == "Image_photocamera";
        return count;
    }();
    EXPECT_EQ(markers, 1) << "the picture suggests one photo, and the work has none yet";

    // A tap in the photo window itself would open the mode at once; this region is an ordinary one.
    engine::Vec2 pixel{0, 0};
    ASSERT_TRUE(findInnerPixel(pixel, [this](int found) { return !engine().isTransparentIndex(found); }));
    // The region number is kept because the canvas is looked up by region, not by pixel.
    const int region = engine().getIndex(int(pixel.x), int(pixel.y));
    g_DrawLayer->showPanel(DrawPanel::Palette);
    driver.step(20);
    // The call for the swatch's centre also fills in its colour code, which is what the region
    // must hold after the tap and again after undo and restore.
    int code = 0;
    driver.tapAt(swatchCentreOf(0, code));
    driver.step(3);
    driver.tapAt(screenOf(pixel));
    driver.step(20);
    ASSERT_EQ(engine().canvas()[region].color, code);
    ASSERT_FALSE(g_DrawLayer->backgroundPhotoMode);

    // In by the tools panel, as a player would.
    tapNamed("Button_add");
    driver.step(20);
    ASSERT_EQ(g_DrawLayer->currentPanel(), DrawPanel::Tools);
    ASSERT_TRUE(g_EffectLayer->showsPhotoItem());
    // The button is looked up inside its own item panel, so that a widget of the same name
    // elsewhere in the layer cannot be picked.
    Widget* item = g_EffectLayer->getUIRoot()->findWidget("Panel_item_bg4")->findWidget("Button_item");
    driver.tapAt(centreOf(item));
    driver.step(20);
    ASSERT_TRUE(g_DrawLayer->backgroundPhotoMode);
    EXPECT_TRUE(g_DrawLayer->toolsPhoto);
    EXPECT_FALSE(ownShown("Panel_head"));
    EXPECT_TRUE(ownShown("Panel_head_photoframe"));
    EXPECT_TRUE(ownShown("Button_zhaopian")) << "this picture offers both tabs";
    EXPECT_EQ(g_PhotoLayer->getPurpose(), PhotoPurpose::ColouringBackground);
    driver.saveScreenshot("DrawLayer_photo");

    tapNamed("Button_loukong");
    EXPECT_TRUE(ownShown("Panel_action"));
    EXPECT_FALSE(ownShown("Panel_photo"));
    // Counted after the ordinary fill, so that hollowing has to add exactly one step; that single
    // step is what the undo below takes back.
    const std::size_t steps = engine().history().size();
    driver.tapAt(screenOf(pixel));
    driver.step(6);
    EXPECT_EQ(engine().canvas()[region].color, kColorHollow) << "a tap makes the region see-through";
    EXPECT_EQ(engine().history().size(), steps + 1);
    driver.saveScreenshot("DrawLayer_seethrough");
    ASSERT_TRUE(g_DrawLayer->undo());
    EXPECT_EQ(engine().canvas()[region].color, code) << "hollowing is undone like any fill";
    // Hollowed again after the undo, because otherwise the region would already have its colour
    // and the restoring tap would prove nothing.
    driver.tapAt(screenOf(pixel));
    driver.step(6);
    ASSERT_EQ(engine().canvas()[region].color, kColorHollow);

    // Restoring does not go through undo: it looks up the colour from before the mode began, here
    // the swatch's code, because the region was painted before the tools panel was opened.
    tapNamed("Button_draw");
    EXPECT_EQ(g_DrawLayer->photoMode().tool, HollowTool::Restore);
    driver.tapAt(screenOf(pixel));
    driver.step(6);
    EXPECT_EQ(engine().canvas()[region].color, code) << "the colour it had when the mode began";

    tapNamed("Button_saveandback");
    EXPECT_FALSE(g_DrawLayer->backgroundPhotoMode);
    EXPECT_FALSE(g_DrawLayer->toolsPhoto);
    EXPECT_TRUE(ownShown("Panel_head"));
    EXPECT_FALSE(ownShown("Panel_buttom_photoframe"));
    EXPECT_EQ(g_PhotoLayer->getParent(), nullptr);
}

TEST_F(PhotoMode, ATapInThePhotoWindowOpensTheMode) {
    if (!openSignedIn(kFramePicture)) GTEST_FAIL() << "no packed picture " << kFramePicture;
    engine::Vec2 pixel{0, 0};
    // The same search with the opposite condition: this time the pixel must lie in a transparent
    // region. No colour or panel is chosen first, so the tap alone has to open the mode.
    ASSERT_TRUE(findInnerPixel(pixel, [this](int found) { return engine().isTransparentIndex(found); }));
    driver.tapAt(screenOf(pixel));
    driver.step(20);
    EXPECT_TRUE(g_DrawLayer->backgroundPhotoMode);
    EXPECT_FALSE(g_DrawLayer->toolsPhoto) << "only the tools panel's way in sets it";
}

TEST_F(PhotoMode, EnteringTwiceKeepsThePanelOfTheFirstTime) {
    if (!openSignedIn(kFramePicture)) GTEST_FAIL() << "no packed picture " << kFramePicture;
    g_DrawLayer->showPanel(DrawPanel::Brush);
    driver.step(10);
    // The first call closes the brush panel and remembers it. If the second call remembered the
    // current panel again, it would store None, and leaving the mode would not bring the brush
    // panel back.
    g_DrawLayer->openPhotoBG();
    g_DrawLayer->openPhotoBG();
    driver.step(10);
    EXPECT_EQ(g_DrawLayer->currentPanel(), DrawPanel::None);
    tapNamed("Button_saveandback");
    EXPECT_EQ(g_DrawLayer->currentPanel(), DrawPanel::Brush);

    // Filling the screen again ends the mode.
    g_DrawLayer->openPhotoBG();
    driver.step(4);
    // Button_saveandback is not tapped this time, so the mode's end and the return of the usual
    // head come from the refill alone.
    g_DrawLayer->initFromLocalData();
    driver.step(4);
    EXPECT_FALSE(g_DrawLayer->backgroundPhotoMode);
    EXPECT_TRUE(ownShown("Panel_head"));
}

}  // namespace
