// The colouring screen played through the real touch path: pick a swatch, tap a region, read the
// rendered pixel, undo, leave and come back to the saved work.
#include "DrawJourney.h"
#include "colouring/screens/RoomDrawing.h"
#include "support/FloatingNotices.h"
#include "ui/FloatingNotice.h"
#include "ui/MainLayer.h"

namespace {

using namespace draw_journey;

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

    engine::Vec2 pixel{0, 0};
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
    engine::Vec2 pixel{0, 0};
    ASSERT_TRUE(
        findInnerPixel(pixel, [&](int region) { return engine.getGroupIndexes(region).size() >= 2; }));
    const int region = engine.getIndex(int(pixel.x), int(pixel.y));
    const std::set<int> members = engine.getGroupIndexes(region);
    driver.tapAt(screenOf(pixel));
    SaveManager::getInstance()->setting.groupmode = 0;
    EXPECT_FALSE(engine.fillQueue().empty()) << "the group plays over the following frames";
    EXPECT_EQ(testing_support::floatingNotice(*g_DrawLayer), testing_support::noticeText(kGroupFillStarted));
    // While it plays the colouring's buttons wait, also one that another screen took over; the slide
    // lock does not.
    int pauses = 0;
    g_DrawLayer->setButtonHandler("onPause", [&](Widget*) { ++pauses; });
    g_DrawLayer->onButtonClick(g_DrawLayer->findInUI("Button_pause"));
    g_DrawLayer->onButtonClick(g_DrawLayer->findInUI("Button_palette"));
    g_DrawLayer->onButtonClick(g_DrawLayer->findInUI("Button_lockslide"));
    g_DrawLayer->setButtonHandler("onPause", nullptr);
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(g_DrawLayer->currentPanel(), DrawPanel::Palette);
    EXPECT_EQ(g_DrawLayer->slideMode(), 1);
    g_DrawLayer->onButtonClick(g_DrawLayer->findInUI("Button_lockslide"));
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

    // Entering a room restarts the pace of the queue: its first step waits five whole frames,
    // whatever part of a period the fills before it left.
    FillQueue& queue = engine.fillQueue();
    queue.clear();
    int applied = 0;
    const auto count = [&](const DrawActionInfo&) { ++applied; };
    queue.push(DrawActionList(3));
    for (int frame = 0; frame < 3; ++frame) queue.playFrame(count);
    ASSERT_EQ(applied, 3);
    applied = 0;
    g_DrawLayer->room().setOnlineMode(1);
    queue.push(DrawActionList(1));
    for (int frame = 1; frame < FillQueue::kOnlineFramesPerStep; ++frame) queue.playFrame(count);
    EXPECT_EQ(applied, 0);
    queue.playFrame(count);
    EXPECT_EQ(applied, 1);
    g_DrawLayer->room().setOnlineMode(0);
}

TEST_F(DrawLayerJourney, TitlesTurnPagesAndZoomStopsAtEight) {
    open();
    ASSERT_GT(paletteTitles()->getItems().size(), 2u);
    // The custom colours' title leads the strip; the second page's title is tagged 1.
    driver.tapAt(centreOf(paletteTitle(1)));
    driver.step(30);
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
    // The bonus show puts the view back with a shallower limit.
    g_DrawLayer->setScrollViewDefaultPosition();
    EXPECT_FLOAT_EQ(scroll->getZoom(), 1.0f);
    scroll->setZoom(20.0f);
    EXPECT_FLOAT_EQ(scroll->getZoom(), 4.0f);

    // Back from the background the screen fills itself again: no panel, the usual zoom limit.
    g_DrawLayer->onForeground();
    EXPECT_EQ(g_DrawLayer->currentPanel(), DrawPanel::None);
    EXPECT_FLOAT_EQ(scroll->getZoom(), 1.0f);
    scroll->setZoom(20.0f);
    EXPECT_FLOAT_EQ(scroll->getZoom(), 8.0f);

    // Only the animation's covering end hides the main screen.
    ASSERT_NE(g_MainLayer, nullptr);
    g_MainLayer->setVisible(true);
    g_DrawLayer->AnimationCallback(nullptr, 1);
    EXPECT_TRUE(g_MainLayer->isVisible());
    g_DrawLayer->AnimationCallback(nullptr, 2);
    EXPECT_FALSE(g_MainLayer->isVisible());
    g_MainLayer->setVisible(true);
}

}  // namespace
