// The list view through real touches: drags, flings, bounces, hidden rows, taps on row buttons.
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "support/WidgetStage.h"

namespace engine::ui {
namespace {

constexpr float kRowHeight = 100;
constexpr int kRows = 20;

class ListViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(stage.ready()) << stage.error();
        list = ListView::create();
        list->setContentSize({640, 800});
        list->setPosition(0, 100);
        for (int index = 0; index < kRows; ++index) {
            auto* row = Button::create();
            row->setName("Button_row");
            row->setTag(index);
            row->setContentSize({640, kRowHeight});
            row->addClickEventListener([this](Widget* sender) { clicked.push_back(sender->getTag()); });
            list->pushBackCustomItem(row);
        }
        list->addScrollEventListener([this](Widget*, ScrollEventType type) { events.push_back(type); });
        stage.scene()->addChild(list);
        stage.step();
    }

    bool saw(ScrollEventType type) const {
        return std::find(events.begin(), events.end(), type) != events.end();
    }
    float top() const { return list->getInnerContainerPosition().y; }

    testing_support::WidgetStage stage;
    ListView* list = nullptr;
    std::vector<int> clicked;
    std::vector<ScrollEventType> events;
};

TEST_F(ListViewTest, RowsStackFromTheTopAndHiddenRowsTakeNoRoom) {
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, kRows * kRowHeight);
    EXPECT_FLOAT_EQ(top(), 800 - kRows * kRowHeight) << "the list opens at its top";
    EXPECT_FLOAT_EQ(list->getItem(0)->getPositionY(), kRows * kRowHeight - kRowHeight);
    list->getItem(0)->setVisible(false);
    list->getItem(1)->setVisible(false);
    stage.step();
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, (kRows - 2) * kRowHeight);
    EXPECT_FLOAT_EQ(list->getItem(2)->getPositionY(), (kRows - 3) * kRowHeight) << "row 2 is first now";
    list->setItemsMargin(10);
    stage.step();
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, (kRows - 2) * kRowHeight + (kRows - 3) * 10);
}

TEST_F(ListViewTest, ARowRemovedFromItsParentLeavesTheItemsAndTheLayout) {
    RefPtr<Widget> second(list->getItem(1));
    second->removeFromParent();
    EXPECT_EQ(second->getParent(), nullptr);
    ASSERT_EQ(list->getItems().size(), static_cast<size_t>(kRows - 1));
    EXPECT_EQ(list->getItem(1)->getTag(), 2);
    EXPECT_EQ(list->getIndex(second.get()), -1);
    stage.step();
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, (kRows - 1) * kRowHeight);
    EXPECT_FLOAT_EQ(list->getItem(1)->getPositionY(), (kRows - 3) * kRowHeight) << "row 2 moved up";
    // The removed row can go into the list again.
    list->pushBackCustomItem(second.get());
    EXPECT_EQ(list->getItems().size(), static_cast<size_t>(kRows));
    EXPECT_EQ(list->getIndex(second.get()), kRows - 1);
}

TEST_F(ListViewTest, TapOnARowClicksButADragStartedOnItScrolls) {
    stage.tap({320, 850});  // the first row: list top at 900, rows 100 high
    EXPECT_EQ(clicked, std::vector<int>{0});

    const float before = top();
    stage.drag({320, 400}, {320, 700}, 10);
    EXPECT_TRUE(clicked.size() == 1) << "a drag that began on a row does not click it";
    EXPECT_GT(top(), before + 250) << "the content followed the finger";
    EXPECT_FALSE(list->getItem(5)->isHighlighted());
}

TEST_F(ListViewTest, FlingCarriesOnThenStops) {
    stage.drag({320, 300}, {320, 600}, 5);  // quick: 300 points in five frames
    const float released = top();
    stage.step(5);
    EXPECT_GT(top(), released + 20) << "inertia after the finger lifted";
    stage.step(240);
    const float rest = top();
    stage.step(10);
    EXPECT_FLOAT_EQ(top(), rest);
    EXPECT_LE(rest, 0.0f);
    EXPECT_TRUE(saw(ScrollEventType::AutoscrollEnded));
}

TEST_F(ListViewTest, PullingPastTheTopBouncesBackWithOneEvent) {
    stage.drag({320, 700}, {320, 500}, 20);  // slow pull down at the top
    EXPECT_LT(top(), 800 - kRows * kRowHeight - 50);
    stage.step(60);
    EXPECT_FLOAT_EQ(top(), 800 - kRows * kRowHeight);
    EXPECT_EQ(std::count(events.begin(), events.end(), ScrollEventType::BounceTop), 1);
    EXPECT_FALSE(saw(ScrollEventType::BounceBottom));
}

TEST_F(ListViewTest, MovedTopBoundaryHoldsThePulledContent) {
    // A refresh header lets the content rest 100 points below the list's top while it loads.
    stage.touchDown({320, 500});
    for (int step = 1; step <= 20; ++step) stage.touchMove({320, 500.0f - step * 15});
    list->setTopBoundary(800 - 100);
    stage.touchUp({320, 200});
    stage.step(60);
    EXPECT_FLOAT_EQ(top(), 700 - kRows * kRowHeight);
    list->resetBoundaries();
    stage.step(60);
    EXPECT_FLOAT_EQ(top(), 800 - kRows * kRowHeight);
}

TEST_F(ListViewTest, InnerPositionIsWritableAndOffScreenRowsAreNotDrawn) {
    list->setInnerContainerPosition({0, 0});
    stage.step();
    EXPECT_FLOAT_EQ(top(), 0) << "the list shows its end";
    stage.tap({320, 150});  // the last row sits at the bottom now
    EXPECT_EQ(clicked, std::vector<int>{kRows - 1});
    // A row scrolled out of the list's box cannot be tapped through the clip.
    list->setInnerContainerPosition({0, 800 - kRows * kRowHeight});
    stage.step();
    stage.tap({320, 50});
    EXPECT_EQ(clicked.size(), 1u);

    // Drawing visits only the rows inside the list's box.
    int drawn = 0;
    class CountingRow : public Widget {
      public:
        explicit CountingRow(int* counter) : count(counter) {}
        void draw(Renderer&, const glm::mat4&) override { ++*count; }
        int* count;
    };
    list->removeAllItems();
    for (int index = 0; index < kRows; ++index) {
        auto* row = engine::create<CountingRow>(&drawn);
        row->setContentSize({640, kRowHeight});
        list->pushBackCustomItem(row);
    }
    stage.step();
    drawn = 0;
    stage.snapshot();
    EXPECT_EQ(drawn, 8) << "800 points of list show eight rows of 100";
}

TEST_F(ListViewTest, DirectionSwitchedWhileTheFingerIsDown) {
    auto* strip = ListView::create();
    strip->setDirection(ScrollDirection::Horizontal);
    strip->setContentSize({640, 200});
    strip->setPosition(0, 100);
    for (int index = 0; index < 10; ++index) {
        auto* cell = Button::create();
        cell->setContentSize({200, 200});
        strip->pushBackCustomItem(cell);
    }
    stage.scene()->addChild(strip);
    stage.step();
    stage.touchDown({300, 200});
    stage.touchMove({300, 230});  // a vertical start: a horizontal list does not follow
    EXPECT_FLOAT_EQ(strip->getInnerContainerPosition().y, 0);
    strip->setDirection(ScrollDirection::Vertical);  // the code switches while the finger is down
    strip->forceDoLayout();
    const float switched = strip->getInnerContainerPosition().y;
    stage.touchMove({300, 260});
    // The drag takes the whole way from where the finger went down, so the content meets it.
    EXPECT_FLOAT_EQ(strip->getInnerContainerPosition().y, switched + 60)
        << "the same touch now drags vertically";
    stage.touchUp({300, 260});
    strip->setDirection(ScrollDirection::Horizontal);
    stage.step(60);

    stage.touchDown({300, 200});
    stage.touchMove({260, 200});
    stage.touchMove({200, 200});
    EXPECT_LT(strip->getInnerContainerPosition().x, -50) << "a sideways drag moves the strip";
    stage.touchUp({200, 200});
}

TEST_F(ListViewTest, NestedStripScrollsSidewaysWhileTheOuterListScrollsUpAndDown) {
    auto* strip = ListView::create();
    strip->setDirection(ScrollDirection::Horizontal);
    strip->setContentSize({640, 200});
    for (int index = 0; index < 10; ++index) {
        auto* cell = Button::create();
        cell->setContentSize({200, 200});
        strip->pushBackCustomItem(cell);
    }
    list->insertCustomItem(strip, 0);  // the first row: 700 to 900 on screen
    stage.step();
    const float outerTop = top();

    stage.drag({400, 800}, {200, 800}, 10);  // sideways on the strip
    stage.step(60);
    EXPECT_LT(strip->getInnerContainerPosition().x, -100);
    EXPECT_FLOAT_EQ(top(), outerTop) << "the outer list kept still";

    stage.drag({400, 750}, {400, 1100}, 20);  // up the screen, starting on the strip
    EXPECT_GT(top(), outerTop + 300) << "the outer list took the vertical drag";
    EXPECT_TRUE(clicked.empty());
}

// Rows that carry a frame rule (layout rows spanning the list, pinned to the top of their parent)
// must stack once the inner container has grown, also in a list cloned from a layout template.
TEST(ListViewRows, RowsWithFrameRulesStackOnceTheContentGrows) {
    testing_support::WidgetStage stage;
    ASSERT_TRUE(stage.ready()) << stage.error();
    auto* source = ListView::create();
    source->setContentSize({640, 300});
    FrameRule spanning;
    spanning.left = 0;
    spanning.right = 0;
    spanning.top = 0;
    constexpr int kRuledRows = 6;
    for (int index = 0; index < kRuledRows; ++index) {
        auto* row = Layout::create();
        row->setContentSize({640, kRowHeight});
        row->setFrameRule(spanning);
        row->setTag(index);
        source->pushBackCustomItem(row);
    }
    source->forceDoLayout();
    auto* copy = dynamic_cast<ListView*>(source->clone());
    ASSERT_NE(copy, nullptr);
    stage.scene()->addChild(source);
    stage.scene()->addChild(copy);
    stage.step();
    for (ListView* list : {source, copy}) {
        ASSERT_EQ(list->getItems().size(), static_cast<std::size_t>(kRuledRows));
        EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, kRuledRows * kRowHeight);
        for (int index = 0; index < kRuledRows; ++index) {
            const Widget* row = list->getItem(index);
            EXPECT_FLOAT_EQ(row->getContentSize().width, 640);
            EXPECT_FLOAT_EQ(row->getBoundingBox().getMinY(), (kRuledRows - 1 - index) * kRowHeight)
                << "row " << index << (list == copy ? " of the clone" : "");
        }
    }
    // Growing the content again (a row more) keeps every row in its place in the stack.
    auto* extra = Layout::create();
    extra->setContentSize({640, kRowHeight});
    extra->setFrameRule(spanning);
    copy->pushBackCustomItem(extra);
    stage.step();
    EXPECT_FLOAT_EQ(copy->getItem(0)->getBoundingBox().getMinY(), kRuledRows * kRowHeight);
    EXPECT_FLOAT_EQ(extra->getBoundingBox().getMinY(), 0);
}

}  // namespace
}  // namespace engine::ui
