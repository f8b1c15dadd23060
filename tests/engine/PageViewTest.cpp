// The page view: snapping after drags and flicks, and the turning event for turns made in code.
#include "engine/widgets/PageView.h"

#include <gtest/gtest.h>

#include "support/WidgetStage.h"

namespace engine::ui {
namespace {

class PageViewTest : public ::testing::Test {
  protected:
    // Adds three pages to a 640 wide view and steps once so that they are laid out before a test
    // touches them. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(stage.ready()) << stage.error();
        pages = PageView::create();
        pages->setContentSize({640, 400});
        pages->setPosition(0, 300);
        for (int index = 0; index < 3; ++index) pages->addPage(Layout::create());
        // The listener stores the page index as it stands when the event fires, so the tests see
        // both the number of turns and their targets.
        pages->addPageEventListener(
            [this](Widget*, PageEventType) { turns.push_back(pages->getCurrentPageIndex()); });
        stage.scene()->addChild(pages);
        stage.step();
    }

    testing_support::WidgetStage stage;
    PageView* pages = nullptr;
    std::vector<int> turns;
};

TEST_F(PageViewTest, TurnStartedInCodeFiresTheTurningEvent) {
    pages->scrollToPage(2);
    EXPECT_TRUE(turns.empty()) << "the event waits for the turn to settle";
    stage.step(30);
    EXPECT_EQ(turns, std::vector<int>{2});
    // Page 2 starts at 2 * 640, so the container moves left by 1280.
    EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, -1280);
    pages->setCurrentPageIndex(0);
    // Unlike scrollToPage, this call reports its turn at once, with no frame stepped in between.
    EXPECT_EQ(turns, (std::vector<int>{2, 0}));
    EXPECT_FLOAT_EQ(pages->getPage(1)->getPositionX(), 640) << "pages sit side by side";
}

TEST_F(PageViewTest, SlowDragsSnapToTheNearestPageAndFlicksTurn) {
    stage.drag({500, 500}, {300, 500}, 40);  // a third of a page, slowly
    stage.step(30);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, 0);

    stage.drag({500, 500}, {150, 500}, 40);  // more than half a page
    stage.step(30);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);

    // 100 points is far less than half of 640, so only the speed of three frames can turn the
    // page.
    stage.drag({300, 500}, {200, 500}, 3);  // a short flick
    stage.step(30);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    EXPECT_EQ(turns.back(), 2);
}

}  // namespace
}  // namespace engine::ui
