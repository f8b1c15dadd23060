// The other widgets through real touches and keys: edit box, slider, table view, zoom, web view.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/WebView.h"
#include "engine/widgets/ZoomScrollView.h"
#include "support/WidgetStage.h"

namespace engine::ui {
namespace {

// Puts real widgets on an offscreen stage and drives them with taps, drags, typed text and keys,
// then checks their state, their listeners' reports and, for the cursor, the drawn pixels. Touches
// go through the stage, while text and keys go through the Director's dispatcher, which this
// helper returns. A widget is added to the stage's scene, and usually a frame is stepped, before
// it is touched. Positions count upwards from the bottom of the screen.
EventDispatcher& dispatcher() {
    return *Director::getInstance()->getEventDispatcher();
}

class WidgetsTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so tests may use the stage
    // without checking it again.
    void SetUp() override { ASSERT_TRUE(stage.ready()) << stage.error(); }
    testing_support::WidgetStage stage;
};

TEST_F(WidgetsTest, EditBoxTakesTypedTextWithinItsCharacterLimit) {
    auto* box = EditBox::create({400, 80});
    box->setPosition(100, 500);
    box->setPlaceHolder("Say something");
    box->setMaxLength(5);
    std::vector<EditEventType> events;
    box->addEditEventListener([&](EditBox*, EditEventType type) { events.push_back(type); });
    stage.scene()->addChild(box);
    stage.step();

    dispatcher().dispatchTextInput("ignored");  // not focused yet
    EXPECT_EQ(box->getText(), "");
    stage.tap({300, 540});
    ASSERT_TRUE(box->isAttached());
    dispatcher().dispatchTextInput("你好");
    // Two characters are in already, so only three of these five fit: the two Chinese ones and
    // "a". The rest is cut off rather than the whole input refused.
    dispatcher().dispatchTextInput("世界abc");
    EXPECT_EQ(box->getText(), "你好世界a") << "five characters, not five bytes";
    dispatcher().dispatchKey(KeyCode::Backspace, true);
    EXPECT_EQ(box->getText(), "你好世界");
    // The four escaped bytes are one character. It takes the fifth and last place, and the
    // exclamation mark is dropped.
    box->paste("\xF0\x9F\x8E\xA8!");
    EXPECT_EQ(box->getText(), "你好世界\xF0\x9F\x8E\xA8");
    dispatcher().dispatchKey(KeyCode::Enter, true);
    EXPECT_FALSE(box->isAttached()) << "return ends a single-line box";
    EXPECT_EQ(events.front(), EditEventType::Began);
    EXPECT_EQ(events.back(), EditEventType::Ended);

    auto* numbers = EditBox::create({400, 80});
    numbers->setInputMode(EditText::InputMode::Numeric);
    numbers->setMultiline(true);
    // This box is never added to the scene, so it gets its focus by a direct call instead of a
    // tap.
    numbers->attachWithIME();
    numbers->insertText("12ab3\n4");
    // The numeric mode drops the letters and also the line break, even though the box is
    // multi-line.
    EXPECT_EQ(numbers->getText(), "1234");
    numbers->detachWithIME();
}

// The cursor of a multi-line box follows the text's last line, not its widest one.
TEST_F(WidgetsTest, MultilineCursorStandsAfterTheLastLine) {
    const Vec2 origin{100, 500};
    auto* box = EditBox::create({400, 160});
    box->setPosition(origin);
    box->setMultiline(true);
    stage.scene()->addChild(box);
    box->attachWithIME();
    box->insertText("Evening petals in the garden\nat");
    // The cursor is the one mark as tall as a whole line; the glyphs of "at" are shorter.
    auto cursorColumn = [&]() -> int {
        const Image image = stage.snapshot();
        // Image rows count from the top while the scene counts from the bottom, so the box's upper
        // edge, at 500 + 160, is subtracted from the height.
        const int top = static_cast<int>(stage.visibleSize().height - origin.y - 160);
        for (int x = static_cast<int>(origin.x); x < static_cast<int>(origin.x) + 400; ++x) {
            int run = 0;
            for (int y = top; y < top + 160; ++y) {
                // A light pixel sets the run back to zero, so separate glyph strokes in one column
                // do not add up to a cursor.
                run = (image.pixelAt(x, y) & 0xffu) < 128 ? run + 1 : 0;
                if (run >= 30) return x - static_cast<int>(origin.x);
            }
        }
        return -1;
    };
    int column = cursorColumn();
    for (int tries = 0; column < 0 && tries < 2; ++tries) {
        stage.step(30);  // the cursor blinks
        column = cursorColumn();
    }
    ASSERT_GE(column, 0) << "a cursor is drawn";
    // The first line is far wider than 60 pixels, so a cursor placed by the widest line would land
    // beyond this limit.
    EXPECT_LT(column, 60) << "just after \"at\", not after the first line";
    box->detachWithIME();
}

TEST_F(WidgetsTest, SliderFollowsTheFinger) {
    auto* slider = Slider::create();
    slider->setContentSize({440, 80});
    slider->setPosition(100, 500);
    slider->setRange(0, 100);
    // Starts outside the slider's range, so it cannot be mistaken for a reported value.
    float reported = -1;
    slider->addChangeListener([&](Slider*, float value) { reported = value; });
    stage.scene()->addChild(slider);
    stage.step();
    stage.drag({120, 540}, {320, 540}, 5);  // thumb 40 wide: 200 of 400 usable points
    EXPECT_EQ(slider->getPercent(), 50);
    EXPECT_FLOAT_EQ(reported, slider->getValue());
    // The finger ends far beyond the slider's right edge at 540, and the value stops at the end of
    // its range.
    stage.drag({320, 540}, {900, 540}, 5);
    EXPECT_EQ(slider->getPercent(), 100);
}

// Supplies 1000 rows of 100 points and counts how its cells come about. The table asks for a cell
// by index; a dequeued one is used again if there is one, and otherwise a new one is made. The two
// counters together show whether scrolling recycles cells.
class NumberedCells : public TableViewDataSource {
  public:
    int numberOfCellsInTableView(TableView*) override { return 1000; }
    float tableCellSizeForIndex(TableView*, int) override { return 100; }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override {
        TableViewCell* cell = table->dequeueCell();
        if (cell) {
            ++reused;
        } else {
            cell = TableViewCell::create();
            ++made;
        }
        cell->setTag(index);
        return cell;
    }
    int made = 0;
    int reused = 0;
};

TEST_F(WidgetsTest, TableViewMakesOnlyTheCellsInSightAndReusesThem) {
    NumberedCells cells;
    auto* table = TableView::create();
    table->setContentSize({640, 500});
    table->setPosition(0, 200);
    table->setDataSource(&cells);
    stage.scene()->addChild(table);
    table->reloadData();
    stage.step();
    // The table is 500 points tall and a row is 100, so exactly five rows fit.
    EXPECT_EQ(table->getLiveCellCount(), 5);
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    std::vector<int> touched;
    table->setOnCellTouched([&](TableView*, TableViewCell* cell) { touched.push_back(cell->getIdx()); });
    // The table's top edge is at 200 + 500 = 700, so the first row covers 600 to 700 and this tap
    // hits it.
    stage.tap({320, 650});
    EXPECT_EQ(touched, std::vector<int>{0});

    // Each drag moves the finger up by 350 points, about 1750 in all, which takes the first row
    // well out of sight.
    for (int drag = 0; drag < 5; ++drag) stage.drag({320, 300}, {320, 650}, 10);
    stage.step(120);
    // Between two row positions a sixth row is partly in sight, hence one more than at rest.
    EXPECT_LE(table->getLiveCellCount(), 6);
    EXPECT_LE(cells.made, 7) << "scrolled far, yet hardly any new cells";
    EXPECT_GT(cells.reused, 10);
    // A row without a live cell gives null, so callers must check the result.
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
}

TEST_F(WidgetsTest, ZoomScrollViewPinchesAroundTheFingers) {
    auto* view = ZoomScrollView::create();
    view->setContentSize({640, 640});
    view->setPosition(0, 200);
    view->setInnerContainerSize({640, 640});
    view->setZoomRange(1, 4);
    stage.scene()->addChild(view);
    stage.step();
    stage.touchDown({220, 520}, 1);
    stage.touchDown({420, 520}, 2);
    stage.touchMove({120, 520}, 1);
    stage.touchMove({520, 520}, 2);
    // The fingers start 200 points apart and end 400 apart, so the zoom doubles. Their midpoint
    // stays at 320.
    EXPECT_NEAR(view->getZoom(), 2.0f, 0.01f);
    stage.touchUp({120, 520}, 1);
    stage.touchUp({520, 520}, 2);
    // The content under the zoom's focus stays under it.
    view->setZoom(1);
    view->setInnerContainerPosition({0, 0});
    // The focus is in scene coordinates. With the view at (0, 200) it lies at (320, 320) inside
    // it; doubled, that content point would sit at 640, so the container moves by 320 - 640 = -320
    // on both axes.
    view->setZoom(2, {320, 520});
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, -320);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -320);
    view->setZoom(10);
    EXPECT_FLOAT_EQ(view->getZoom(), 4) << "the largest zoom holds";
}

TEST_F(WidgetsTest, WebViewReportsLinksAndRunsNoScripts) {
    auto* web = WebView::create();
    web->setContentSize({640, 600});
    web->setPosition(0, 200);
    stage.scene()->addChild(web);
    ASSERT_TRUE(web->loadHTMLString(R"(<body style="margin:0"><script>location='bvlvdr://ran'</script>
        <a href="bvlvdr://user?id=3" style="display:block;height:100px;background-color:#E7E5E0">Visit</a>
        <p>Below the link.</p></body>)"));
    std::vector<std::string> links;
    web->setOnLinkClicked([&](WebView*, const std::string& url) { links.push_back(url); });
    stage.step();
    // The page's top is at 200 + 600 = 800 and the link is 100 points tall, so it covers 700 to
    // 800.
    stage.tap({100, 750});  // 50 points under the page's top
    EXPECT_EQ(links, std::vector<std::string>{"bvlvdr://user?id=3"});
    // This point is 350 below the page's top, past the link, so the count must stay at one.
    stage.tap({100, 450});
    EXPECT_EQ(links.size(), 1u);
}

}  // namespace
}  // namespace engine::ui
