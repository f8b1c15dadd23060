// The list whose items grow at its leading edge, the picture with a timed sweep, and the table
// that glides on by its own deceleration.
#include <gtest/gtest.h>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "support/WidgetStage.h"
#include "ui/AdvanceListView.h"
#include "ui/QMTableView.h"
#include "ui/SkillButton.h"

namespace {

// Height of an item at full size. Items start with it, and the expected heights are fractions of
// it.
constexpr float kFull = 480;

class ListWidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(stage.ready()) << stage.error();
        list = AdvanceListView::create();
        list->setContentSize({640, 800});
        stage.scene()->addChild(list);
    }
    // An item as the catalogue makes them: a picture and a title in a panel.
    engine::ui::Layout* addItem(const std::string& name = AdvanceListView::kItemName) {
        auto* item = engine::ui::Layout::create();
        // The name decides how the list treats a row: one named kItemName takes part in the
        // scaling, while the tests use another name for a row that is not such an item.
        item->setName(name);
        item->setContentSize({640, kFull});
        auto* picture = engine::ui::ImageView::create();
        picture->setName("Image_recommendpicitem");
        item->addChild(picture);
        auto* title = engine::ui::Text::create("Garden", 28);
        title->setName("Text_recommendtitle");
        item->addChild(title);
        // The list holds the item from here on; the returned pointer is a plain one for the test
        // to look through.
        list->pushBackCustomItem(item);
        return item;
    }
    static float heightOf(engine::ui::Widget* item) { return item->getContentSize().height; }
    // Meant for items made by addItem: the title is looked up by name and used without a check, so
    // the row must have one.
    static int titleOpacity(engine::ui::Widget* item) {
        return item->findWidget("Text_recommendtitle")->getOpacity();
    }

    testing_support::WidgetStage stage;
    AdvanceListView* list = nullptr;
};

// scalingEnabled is left untouched, so this covers the list's default: calculateChildrenSize gives
// full height and a title opacity of 0 whatever the position.
TEST_F(ListWidgetsTest, WithoutScalingEveryItemIsFullWithItsTitleHidden) {
    for (int i = 0; i < 3; ++i) addItem();
    list->calculateChildrenSize();
    for (const auto& item : list->getItems()) {
        EXPECT_FLOAT_EQ(heightOf(item.get()), kFull);
        EXPECT_EQ(titleOpacity(item.get()), 0);
    }
}

TEST_F(ListWidgetsTest, AtTheTopTheFirstItemIsFullAndTheNextOnesSmallWithTitles) {
    std::vector<engine::ui::Layout*> items;
    for (int i = 0; i < 4; ++i) items.push_back(addItem());
    list->scalingEnabled = true;
    // The layout has to be done before the jump, and the jump before the sizes are worked out,
    // because the scale of an item depends on where the list is scrolled to.
    list->forceDoLayout();
    list->jumpToTop();
    list->calculateChildrenSize();
    const float small = list->minItemScale * kFull;
    EXPECT_FLOAT_EQ(list->focusScale, 1);
    EXPECT_FLOAT_EQ(heightOf(items[0]), kFull);
    EXPECT_EQ(titleOpacity(items[0]), 0) << "the full item shows its picture alone";
    EXPECT_FLOAT_EQ(heightOf(items[1]), small);
    EXPECT_EQ(titleOpacity(items[1]), 255);
    EXPECT_FLOAT_EQ(heightOf(items[3]), small);
    EXPECT_EQ(titleOpacity(items[3]), 255);
    EXPECT_EQ(items[3]->getColor().r, 255);

    // Scrolled by half an item step the full size is shared between the first two.
    list->forceDoLayout();
    // The sizes changed above, so the position is read after a new layout; otherwise it would
    // belong to the old content height.
    const engine::Vec2 top = list->getInnerContainerPosition();
    // The vertical axis points up, so a larger y moves the content up and brings later items in.
    // The step between items is one small height, hence half of it here.
    list->setInnerContainerPosition({top.x, top.y + small / 2});
    list->calculateChildrenSize();
    EXPECT_NEAR(list->focusScale, 0.65f, 0.01f);
    // 0.65 of 480 is 312 for both items, 624 together. With a minItemScale of 0.3 that equals one
    // full item and one small one, 480 + 144, so the total height stays the same during the
    // scroll.
    EXPECT_NEAR(heightOf(items[0]), 0.65f * kFull, 1);
    EXPECT_NEAR(heightOf(items[1]), 0.65f * kFull, 1);
}

TEST_F(ListWidgetsTest, ASlideThatEndsWithoutASnapStillBringsPulledContentBack) {
    for (int i = 0; i < 4; ++i) addItem();
    list->scalingEnabled = true;
    list->forceDoLayout();
    list->jumpToTop();
    stage.step();
    // Resting position at the top, taken after a frame has run; the pulled content must come back
    // to it.
    const float top = list->getInnerContainerPosition().y;
    // Pulled down past the first item, which stays full size: nothing to snap to.
    stage.drag({320, 700}, {320, 300}, 8);
    EXPECT_FLOAT_EQ(list->focusScale, 1);
    // Checked right after the lift: the content must still hang more than 20 points too low, or
    // the return tested next would prove nothing.
    EXPECT_LT(list->getInnerContainerPosition().y, top - 20);
    stage.step(60);
    EXPECT_NEAR(list->getInnerContainerPosition().y, top, 0.5f) << "the pulled content went back";
}

TEST_F(ListWidgetsTest, AnEmptyListChangesNothingAndAListWithoutItemsShowsItsLastRowFull) {
    list->scalingEnabled = true;
    // With no items there is nothing to measure, and focusScale must keep its value of 1.
    list->calculateChildrenSize();
    EXPECT_FLOAT_EQ(list->focusScale, 1);
    addItem("Panel_other");
    engine::ui::Layout* last = addItem("Panel_other");
    // Starts at 100 so that the growth to 480 can be seen; a row left at its original 480 would
    // pass without the list having done anything.
    last->setContentSize({640, 100});
    list->calculateChildrenSize();
    EXPECT_FLOAT_EQ(heightOf(last), kFull);
}

TEST_F(ListWidgetsTest, TheSweepFillsInItsTimeAndStartsAgainFromNothing) {
    SkillButton* button = SkillButton::createSkillButton(2, "", "res/UI/voice_progress.png");
    ASSERT_NE(button, nullptr);
    stage.scene()->addChild(button);
    EXPECT_EQ(button->getImage(), nullptr);
    ASSERT_NE(button->getSweep(), nullptr);
    EXPECT_EQ(button->getChildrenCount(), 1);
    // The sweep exists from the start but stays hidden until playCoolDown shows it.
    EXPECT_FALSE(button->getSweep()->isVisible());
    button->playCoolDown();
    EXPECT_TRUE(button->getSweep()->isVisible());
    // The sweep lasts 2 seconds and 60 frames make one second, so it should stand at half.
    stage.step(60);
    EXPECT_NEAR(button->getSweep()->getPercentage(), 50, 3);
    // Started again while the first sweep is at about 50. The percentage must drop to 0 within the
    // call, as no frame is stepped before the check.
    button->playCoolDown();
    EXPECT_FLOAT_EQ(button->getSweep()->getPercentage(), 0) << "a new sweep starts from nothing";
    // Two seconds are 120 frames; five more leave room for the end to be reached.
    stage.step(125);
    EXPECT_FLOAT_EQ(button->getSweep()->getPercentage(), 100);
    EXPECT_TRUE(button->getSweep()->isVisible()) << "a full sweep stays";
}

// Ten rows of 100 points in a table 400 points high.
class TenRows : public engine::ui::TableViewDataSource {
  public:
    int numberOfCellsInTableView(engine::ui::TableView*) override { return 10; }
    float tableCellSizeForIndex(engine::ui::TableView*, int) override { return 100; }
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, int) override {
        // A cell that scrolled out of view is used again when there is one; otherwise dequeueCell
        // gives null and a new cell is made. The index is ignored because the rows have no content
        // of their own.
        engine::ui::TableViewCell* cell = table->dequeueCell();
        return cell ? cell : engine::ui::TableViewCell::create();
    }
};

class TableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(stage.ready()) << stage.error();
        backdrop = engine::Node::create();
        table = QMTableView::create(&rows, {640, 400}, backdrop);
        ASSERT_NE(table, nullptr);
        // Collects the event codes in the order they arrive, so a test can check both which were
        // sent and how many.
        table->addEventListener([this](QMTableView*, int event) { events.push_back(event); });
        stage.scene()->addChild(table);
        stage.step();
    }
    // Vertical position of the content: -600 with the first row at the top of the table, 0 with
    // the last row at its bottom.
    float y() const { return table->getInnerContainerPosition().y; }

    testing_support::WidgetStage stage;
    TenRows rows;
    engine::Node* backdrop = nullptr;
    QMTableView* table = nullptr;
    std::vector<int> events;
};

TEST_F(TableTest, ItOpensAtTheFirstRowBetweenItsOffsets) {
    EXPECT_EQ(backdrop->getParent(), table->getInnerContainer());
    // The table is 400 high and a row 100, so four cells are enough for what can be seen; the
    // other six rows have none yet.
    EXPECT_EQ(table->getLiveCellCount(), 4);
    EXPECT_EQ(table->maxContainerOffset(), engine::Vec2(0, 0));
    // Table height minus content height: 400 - 10 * 100 = -600.
    EXPECT_EQ(table->minContainerOffset(), engine::Vec2(0, -600));
    EXPECT_FLOAT_EQ(y(), -600) << "the first row is at the top";
    table->initScrollBar();
    // Called twice on purpose: a repeated call must still leave a bar in place.
    table->initScrollBar();
    ASSERT_NE(table->getScrollBar(), nullptr);
    // The bar hangs on the table and not on the inner container, so it does not scroll away with
    // the rows.
    EXPECT_EQ(table->getScrollBar()->getParent(), table);
    EXPECT_EQ(table->getScrollBar()->getLocalZOrder(), QMTableView::kScrollBarOrder);
    table->updateScrollBar({0, -300});
}

TEST_F(TableTest, AFlingGlidesOnSlowingEachFrameAndComesToRestInside) {
    for (const bool bounce : {true, false}) {
        SCOPED_TRACE(bounce ? "bouncing" : "not bouncing");
        table->setBounceEnabled(bounce);
        // Needed for the second round, since the first one leaves the table at its last row.
        table->jumpToTop();
        stage.step();
        // The finger pushes the rows up by 40 points a move.
        stage.drag({320, 100}, {320, 300}, 5);
        ASSERT_TRUE(table->isDecelerating());
        // The frame of the lift has already glided once, from the last move.
        const float released = y() - 40;
        const float distance = table->getScrollDistance().y;
        EXPECT_FLOAT_EQ(distance, 40 * QMTableView::kDecelerationRate);
        stage.step();
        // A frame first moves the content by the stored distance and then shrinks that distance by
        // the rate. The second glide step is therefore 40 times the rate, on top of the first 40.
        EXPECT_FLOAT_EQ(y(), released + 40 + distance);
        EXPECT_FLOAT_EQ(table->getScrollDistance().y, distance * QMTableView::kDecelerationRate);
        stage.step(120);
        EXPECT_FALSE(table->isDecelerating());
        EXPECT_GT(y(), released + 300) << "the content glided on";
        EXPECT_FLOAT_EQ(y(), 0) << "the glide past the last row was brought back";
    }
    // Gliding past a limit sends no event, with or without bounce; the test below shows that a
    // drag past one does.
    EXPECT_TRUE(events.empty());
}

TEST_F(TableTest, ADragThatEndsPastABounceLimitIsReported) {
    // Down past the first row, then up past the last; a drag within the limits says nothing.
    stage.drag({320, 380}, {320, 20}, 6);
    EXPECT_EQ(events, std::vector<int>{QMTableView::kPulledBelowLowerBounce});
    stage.step(120);
    EXPECT_FLOAT_EQ(y(), -600);
    // Starts at -600 and moves up by 200, so it ends near -400, well between -600 and 0, and the
    // count of events stays at one.
    stage.drag({320, 100}, {320, 200}, 5);
    EXPECT_EQ(events.size(), 1u);
    // Puts the last row at the bottom edge directly, wherever the glide of the previous drag had
    // got to, so the next drag starts on the upper limit.
    table->setInnerContainerPosition({0, 0});
    stage.drag({320, 20}, {320, 380}, 6);
    EXPECT_EQ(events.back(), QMTableView::kPulledAboveUpperBounce);
    EXPECT_EQ(events.size(), 2u);
    stage.step(120);
    EXPECT_FLOAT_EQ(y(), 0);
}

}  // namespace
