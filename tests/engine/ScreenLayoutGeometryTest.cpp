// Layout rules of the game's screens that must hold on the short and on the tall screen: what keeps to
// an edge, what takes the room between, and what must leave a gap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/layout/LayoutLoader.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "support/WidgetStage.h"

namespace engine::ui {
namespace {

// A widget's box in screen points, y measured down from the top.
struct Box {
    float left;
    float top;
    float width;
    float height;
    float bottom() const { return top + height; }
    float middleY() const { return top + height / 2; }
};

// The frame in pixels: the short phone at one pixel a point, the tall one at two.
class ScreenLayoutGeometry : public ::testing::TestWithParam<std::pair<int, int>> {
  protected:
    void SetUp() override {
        const auto [width, height] = GetParam();
        stage = std::make_unique<testing_support::WidgetStage>(width, height, width == 640 ? 1.0f : 2.0f);
        ASSERT_TRUE(stage->ready()) << stage->error();
        testing_support::useBuiltMessages();
    }

    Widget* load(const std::string& name) {
        ui = LayoutLoader().load(name, stage->visibleSize());
        if (!ui) return nullptr;
        stage->scene()->addChild(ui.root.get());
        stage->step(2);
        return ui.root.get();
    }

    Box box(const std::string& name) const {
        auto* widget = ui.root->find<Widget>(name);
        EXPECT_NE(widget, nullptr) << name;
        if (!widget) return {};
        const Size size = widget->getContentSize();
        const Vec2 lowerLeft = widget->convertToWorldSpace({0, 0});
        const float screenHeight = stage->visibleSize().height;
        return {lowerLeft.x, screenHeight - lowerLeft.y - size.height, size.width, size.height};
    }

    float screenHeight() const { return stage->visibleSize().height; }

    std::unique_ptr<testing_support::WidgetStage> stage;
    LoadedLayout ui;
};

TEST_P(ScreenLayoutGeometry, SubmitDialogCentresTheWorkAboveItsPanelsOnEveryHeight) {
    ASSERT_NE(load("SubmmitWorkLayer"), nullptr) << ui.error;
    const Box head = box("Panel_head_selectframe");
    const Box picture = box("Panel_pic");
    const Box frames = box("Panel_more");
    const Box share = box("Panel_share");
    const Box work = box("Image_pic");

    // Both lower panels keep to the bottom with one height, so the share panel hides the strip whole,
    // and the strip ends no further down than the panel holding it.
    EXPECT_FLOAT_EQ(frames.bottom(), screenHeight());
    EXPECT_FLOAT_EQ(share.top, frames.top);
    EXPECT_FLOAT_EQ(share.height, frames.height);
    EXPECT_LE(box("ListView_framelist").bottom(), frames.bottom());
    // The picture panel takes all the room between the bar and the panels, the work in its middle.
    EXPECT_FLOAT_EQ(picture.top, head.bottom());
    EXPECT_FLOAT_EQ(picture.bottom(), frames.top);
    EXPECT_FLOAT_EQ(work.middleY(), (head.bottom() + frames.top) / 2);
    // The strip sits in the upper half of its panel, so the panel may not outgrow it.
    EXPECT_LE(frames.height, 2 * (box("ListView_framelist").bottom() - frames.top));
}

TEST_P(ScreenLayoutGeometry, FirstActivityCardLeavesAGapUnderTheHeader) {
    ASSERT_NE(load("ActivityLayer"), nullptr) << ui.error;
    const Box head = box("Panel_head");
    const Box list = box("ListView_main");
    EXPECT_FLOAT_EQ(list.bottom(), screenHeight());
    // The list begins one item gap below the header, as every list of cards does.
    EXPECT_FLOAT_EQ(list.top - head.bottom(), 16);
}

TEST_P(ScreenLayoutGeometry, GallerySlotCentresItsWorkBetweenTheBarAndTheActions) {
    ASSERT_NE(load("GalleryDetailLayer"), nullptr) << ui.error;
    const Box bar = box("Panel_titlebar");
    const Box work = box("Panel_card");
    const Box actions = box("Panel_actions");
    EXPECT_FLOAT_EQ(bar.top, 0);
    EXPECT_FLOAT_EQ(actions.bottom(), screenHeight());
    EXPECT_FLOAT_EQ(work.width, work.height) << "the work fills the width as a square";
    EXPECT_FLOAT_EQ(work.middleY(), (bar.bottom() + actions.top) / 2);
}

TEST_P(ScreenLayoutGeometry, APictureCellClonedFromTheTemplateKeepsItsCaptionBox) {
    ASSERT_NE(load("PictureListLayer"), nullptr) << ui.error;
    auto* cells = ui.root->find<ListView>("ListView_twopicitem");
    auto* cell = ui.root->find<Widget>("Panel_picdetail");
    ASSERT_NE(cells, nullptr);
    ASSERT_NE(cell, nullptr);
    Widget* copy = cell->clone();
    cells->pushBackCustomItem(copy);
    auto* caption = cell->find<Text>("Text_picname");
    auto* copyCaption = copy->find<Text>("Text_picname");
    ASSERT_NE(copyCaption, nullptr);
    const std::string longName = "A garden of many small and winding paths";
    caption->setString(longName);
    copyCaption->setString(longName);
    stage->step(2);

    // The second card's name is centred in the same box as the first's and wraps the same way.
    EXPECT_FLOAT_EQ(copyCaption->getContentSize().width, caption->getContentSize().width);
    EXPECT_FLOAT_EQ(copyCaption->getContentSize().height, caption->getContentSize().height);
    EXPECT_FLOAT_EQ(copyCaption->getPositionY(), caption->getPositionY());
    EXPECT_EQ(copyCaption->getLineCount(), caption->getLineCount());
    EXPECT_GT(caption->getLineCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutGeometry,
                         ::testing::Values(std::pair{640, 1136}, std::pair{1080, 2340}),
                         [](const auto& param) { return std::string(param.index == 0 ? "Short" : "Tall"); });

}  // namespace
}  // namespace engine::ui
