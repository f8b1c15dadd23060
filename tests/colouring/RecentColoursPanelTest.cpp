// The recent colours panel. No button of the colouring screen opens it, so the journeys show it the
// way the screen would and then drive it by touches: the colours just used, newest on the left,
// and the picture's suggested colours that flash where the sample puts them.
#include "DrawJourney.h"
#include "colouring/screens/LatestUsedColorLayer.h"
#include "data/UserStatManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/PageView.h"

namespace {

using namespace draw_journey;

// Cells are tagged from 0 to kUsed - 1 in the order of use, so kUsed itself is the first tag
// without a colour. The table of expected positions has to grow with it.
constexpr int kUsed = 3;
constexpr int kFlashedRegions = 12;

class RecentColoursPanel : public DrawLayerJourney {
  protected:
    // A null widget fails the test and leaves only this helper, so no tap is made on it. The four
    // frames let the touch take effect before the caller looks.
    void tapWidget(Widget* widget) {
        ASSERT_NE(widget, nullptr);
        driver.tapAt(centreOf(widget));
        driver.step(4);
    }
    Widget* panelWidget(const std::string& name) {
        return g_LatestUsedColorLayer->getUIRoot()->findWidget(name);
    }
    // The cell of that tag among the widget's children.
    Widget* cellOf(Widget* holder, int tag) {
        // Only direct children are searched, and those that are not widgets are passed over. Null
        // comes back when no child has the tag, so callers check it or hand on only cells known to
        // exist.
        for (const auto& child : holder->getChildren()) {
            auto* widget = dynamic_cast<Widget*>(child.get());
            if (widget && widget->getTag() == tag) return widget;
        }
        return nullptr;
    }
    CanvasEngine& engine() { return DrawManager::getInstance().engine(); }
    // Showing this panel must also take the palette off the screen, so swatches have to be tapped
    // before this call.
    void showRecentPanel() {
        g_DrawLayer->showPanel(DrawPanel::RecentColours);
        driver.step(20);
        ASSERT_NE(g_LatestUsedColorLayer->getParent(), nullptr);
        EXPECT_EQ(g_PalatteLayer->getParent(), nullptr) << "one panel at a time";
    }
};

TEST_F(RecentColoursPanel, UsedColoursStandNewestFirstAndATouchMakesOneCurrent) {
    open();
    // The list lives in the saved settings, which are shared, so colours left there earlier would
    // spoil the count and the tags.
    SaveManager::getInstance()->setting.recentColor.clear();
    std::vector<int> codes;
    for (int used = 0; used < kUsed; ++used) {
        int code = 0;
        driver.tapAt(swatchCentre(std::size_t(used), code));
        driver.step(3);
        engine::Vec2 pixel{0, 0};
        // A region qualifies if it has no entry in the canvas or an entry without a colour. Each
        // pass therefore fills a fresh region instead of repainting the one before it.
        ASSERT_TRUE(findInnerPixel(pixel, [&](int region) {
            auto found = engine().canvas().find(region);
            return found == engine().canvas().end() || found->second.color == ColorInfo::kNoColour;
        }));
        driver.tapAt(screenOf(pixel));
        driver.step(3);
        // Codes are gathered oldest first, in step with the tags: the front belongs to tag 0 and
        // the back to tag 2.
        codes.push_back(code);
    }
    ASSERT_EQ(SaveManager::getInstance()->setting.recentColor.size(), std::size_t(kUsed));

    showRecentPanel();
    Widget* recentPage = panelWidget("Panel_latestused");
    ASSERT_NE(recentPage, nullptr);
    EXPECT_EQ(panelWidget("Text_nolatest"), nullptr);
    // The newest (tag 2) on the left.
    const float expectedX[kUsed] = {142.5f, 71.5f, 0.5f};
    // Each older cell stands 71 further right, so x is 0.5 + 71 * (2 - tag): tag 2 at 0.5, tag 1
    // at 71.5 and tag 0 at 142.5.
    for (int tag = 0; tag < kUsed; ++tag) {
        Widget* cell = cellOf(recentPage, tag);
        ASSERT_NE(cell, nullptr) << tag;
        EXPECT_FLOAT_EQ(cell->getPositionX(), expectedX[tag]);
        EXPECT_FLOAT_EQ(cell->getPositionY(), 55.0f);
    }

    // The button has the same name in every cell, so the cell must be found by its tag first. Tag
    // 0 is the oldest colour, the first code gathered.
    tapWidget(cellOf(recentPage, 0)->findWidget("Button_color0"));
    EXPECT_EQ(g_DrawLayer->currentColor().color, codes.front());
    EXPECT_EQ(g_LatestUsedColorLayer->selectedTag(), 0);
    // The statistics tell the two sources apart: 1 for a recent colour, and 2 for a suggested one
    // in the next test.
    EXPECT_EQ(UserStatManager::getInstance()->colorChoiceType, 1);
    // The selected look is the button's height, 130 against 105 for the others.
    EXPECT_EQ(cellOf(recentPage, 0)->findWidget("Button_color0")->getContentSize().height, 130.0f);
    EXPECT_EQ(cellOf(recentPage, 1)->findWidget("Button_color0")->getContentSize().height, 105.0f);
    driver.step(10);
    driver.saveScreenshot("DrawLayer_recent");

    // Another touch moves the selected look.
    tapWidget(cellOf(recentPage, 2)->findWidget("Button_color0"));
    EXPECT_EQ(g_DrawLayer->currentColor().color, codes.back());
    EXPECT_EQ(cellOf(recentPage, 0)->findWidget("Button_color0")->getContentSize().height, 105.0f);
    // One past the last tag answers with no colour rather than reading beyond the list.
    EXPECT_EQ(g_LatestUsedColorLayer->GetRecentColorInfoByTag(kUsed).color, ColorInfo::kNoColour);

    // A picture without suggestions shows the two spacers only.
    AssetManager::getInstance()->recommendColors.erase(kPicture);
    tapWidget(panelWidget("Button_collect"));
    auto* list = dynamic_cast<engine::ui::ListView*>(panelWidget("ListView_collect"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItems().size(), std::size_t(2));
}

TEST_F(RecentColoursPanel, SuggestedColourFlashesTheRegionsOfTheSample) {
    open();
    SaveManager::getInstance()->setting.recentColor.clear();
    int first = 0;
    int second = 0;
    // These calls are made only for the codes they fill in; the returned positions are dropped and
    // nothing is tapped.
    swatchCentre(0, first);
    swatchCentre(1, second);
    ColorInfo suggested;
    suggested.color = first;
    ColorInfo other;
    other.color = second;
    AssetManager::getInstance()->recommendColors[kPicture] = {suggested, other};
    // This is a reference to the manager's own map, so what is written here is what the panel's
    // code sees, and it has to be cleared again at the end.
    CanvasMap& sample = DrawManager::getInstance().sampleCanvas;
    sample.clear();
    // Regions 0 to 11 take the first colour and region 12 the other, so a flash that ignored the
    // colour would cover thirteen regions instead of twelve.
    for (int region = 0; region < kFlashedRegions; ++region) sample[region] = suggested;
    sample[kFlashedRegions] = other;

    showRecentPanel();
    // Nothing used yet: the page only says so.
    Widget* recentPage = panelWidget("Panel_latestused");
    ASSERT_NE(recentPage, nullptr);
    ASSERT_EQ(recentPage->getChildren().size(), std::size_t(1));
    EXPECT_EQ(recentPage->getChildren().front()->getName(), "Text_nolatest");

    tapWidget(panelWidget("Button_collect"));
    driver.step(20);
    EXPECT_EQ(g_LatestUsedColorLayer->currentPage(), 1);
    // The chosen tab is white on the accent head, the other ink on white.
    const auto* collectTab = dynamic_cast<engine::ui::Button*>(panelWidget("Button_collect"));
    const auto* recentTab = dynamic_cast<engine::ui::Button*>(panelWidget("Button_latestused"));
    ASSERT_NE(collectTab, nullptr);
    ASSERT_NE(recentTab, nullptr);
    EXPECT_EQ(collectTab->getTitleLabel()->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
    EXPECT_EQ(recentTab->getTitleLabel()->getTextColor(), (engine::Color4B{51, 51, 51, 255}));
    const auto* collectHead = dynamic_cast<engine::ui::Layout*>(panelWidget("Panel_collecthead"));
    ASSERT_NE(collectHead, nullptr);
    EXPECT_EQ(collectHead->getBackgroundColor(), (engine::Color4B{233, 149, 41, 255}));
    auto* list = dynamic_cast<engine::ui::ListView*>(panelWidget("ListView_collect"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), std::size_t(4)) << "two colours between two spacers";
    // Item 0 is a spacer, so the first suggestion is item 1, and its tag is the base with nothing
    // added.
    Widget* cell = list->getItems().at(1).get();
    EXPECT_EQ(cell->getTag(), LatestUsedColorLayer::kRecommendTagBase);

    // The buttons of suggested cells are named Button_color1, not Button_color0 as on the recent
    // page.
    tapWidget(cell->findWidget("Button_color1"));
    EXPECT_EQ(g_DrawLayer->currentColor().color, first);
    EXPECT_EQ(UserStatManager::getInstance()->colorChoiceType, 2);
    // Only the sample's regions of the touched colour flash; region 12, with the other colour, is
    // left out.
    EXPECT_EQ(g_DrawLayer->canvasView()->getFlashCanvas().size(), std::size_t(kFlashedRegions));
    EXPECT_GT(g_DrawLayer->canvasView()->getFlashTime(), 0.0f);
    driver.step(4);
    driver.saveScreenshot("DrawLayer_recent_suggested");

    // Closing the panels turns back to the recent page.
    g_DrawLayer->showPanel(DrawPanel::None);
    EXPECT_EQ(g_LatestUsedColorLayer->currentPage(), 0);
    EXPECT_EQ(g_LatestUsedColorLayer->getParent(), nullptr);
    // The suggestions and the sample belong to shared managers that outlive this test, so both are
    // emptied for whichever test runs next.
    AssetManager::getInstance()->recommendColors.erase(kPicture);
    sample.clear();
}

}  // namespace
