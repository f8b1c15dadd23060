// The sample layout over the shared components, loaded, laid out at two screen heights and drawn.
#include <gtest/gtest.h>

#include "engine/layout/LayoutLoader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "support/WidgetStage.h"

namespace engine::ui {
namespace {

// One screen the layout tests run on. The frame size and contentScale set up the stage; name ends
// up in the snapshot file name, and its first character picks the suffix of the test's name.
struct Screen {
    int frameWidth;
    int frameHeight;
    float contentScale;
    const char* name;
};

class SampleLayoutTest : public ::testing::TestWithParam<Screen> {};

TEST_P(SampleLayoutTest, BarsKeepToTheirEdgesAndTheScreenLooksRight) {
    const Screen screen = GetParam();
    testing_support::WidgetStage stage(screen.frameWidth, screen.frameHeight, screen.contentScale);
    ASSERT_TRUE(stage.ready()) << stage.error();
    testing_support::useBuiltMessages();
    std::vector<std::string> clicked;
    LayoutLoader loader;
    // Clicks are recorded by the callback name that the handler receives, so the checks below
    // compare names and the order of arrival.
    loader.onClick([&](Widget&, const std::string& callback) { clicked.push_back(callback); });
    const Size size = stage.visibleSize();
    LoadedLayout ui = loader.load("ExampleLayer", size);
    ASSERT_TRUE(ui) << ui.error;
    stage.scene()->addChild(ui.root.get());
    stage.step(30);

    auto* bar = ui.root->find<Widget>("Panel_titlebar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPositionY() + bar->getContentSize().height, size.height)
        << "the bar keeps to the top";
    auto* title = ui.root->find<Text>("Text_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Works");
    auto* list = ui.root->find<ListView>("ListView_main");
    ASSERT_NE(list, nullptr);
    // The list gives up a fixed 112 points of the visible height and takes the rest: 1136 - 112 =
    // 1024 on the short screen.
    EXPECT_FLOAT_EQ(list->getContentSize().height, size.height - 112);
    EXPECT_EQ(list->find<Text>("Text_freshmes")->getString(), "Pull down to refresh");

    // The back button is tappable in its 80-point target; the list's like button clicks too.
    stage.tap({56, size.height - 56});
    // Comparing the whole vector also catches a second or stray click, and it ensures that back()
    // below has an element to read.
    ASSERT_EQ(clicked, std::vector<std::string>{"onBack"});
    auto* like = list->find<Button>("Button_like");
    ASSERT_NE(like, nullptr);
    // The button sits inside the list, so its centre is converted from its own space to the world
    // space that tap is given.
    const Vec2 likeCentre =
        like->convertToWorldSpace({like->getContentSize().width / 2, like->getContentSize().height / 2});
    stage.tap(likeCentre);
    EXPECT_EQ(clicked.back(), "onLike");

    const Image image = stage.snapshot();
    ASSERT_FALSE(image.isEmpty());
    // Checks are written in points of a 640-point width, while the snapshot is in pixels. For an
    // image 1080 pixels wide the factor is 1.6875, so at(320, 2) reads column 540, row 3.
    const float scale = static_cast<float>(image.getWidth()) / 640.0f;
    auto at = [&](float x, float yFromTop) {
        return image.pixelAt(static_cast<int>(x * scale), static_cast<int>(yFromTop * scale));
    };
    EXPECT_EQ(at(320, 2), 0xffffffffu) << "white bar at the top";
    EXPECT_EQ(at(4, size.height - 4), 0xfff2f5f6u)
        << "warm ground at the bottom (bytes R G B A from the lowest)";
    // The screen's name keeps the snapshots of the two runs from overwriting one another.
    stage.saveSnapshot(std::string("ExampleLayer-") + screen.name);
}

TEST_P(SampleLayoutTest, FormBarKeepsToTheBottomAndTakesInput) {
    const Screen screen = GetParam();
    testing_support::WidgetStage stage(screen.frameWidth, screen.frameHeight, screen.contentScale);
    ASSERT_TRUE(stage.ready()) << stage.error();
    testing_support::useBuiltMessages();
    std::vector<std::string> clicked;
    LayoutLoader loader;
    loader.onClick([&](Widget&, const std::string& callback) { clicked.push_back(callback); });
    const Size size = stage.visibleSize();
    LoadedLayout ui = loader.load("SampleFormLayer", size);
    ASSERT_TRUE(ui) << ui.error;
    stage.scene()->addChild(ui.root.get());
    stage.step(5);

    auto* actions = ui.root->find<Widget>("Panel_actions");
    ASSERT_NE(actions, nullptr);
    EXPECT_FLOAT_EQ(actions->getPositionY(), 0) << "the action bar keeps to the bottom";
    auto* list = ui.root->find<ListView>("ListView_main");
    // The 408 points above and the 136 below stay fixed while the list takes up the difference:
    // 1136 - 408 - 136 = 592 on the short screen.
    EXPECT_FLOAT_EQ(list->getContentSize().height, size.height - 408 - 136)
        << "the list takes the height between";
    // x is 474, measured in from the right edge of the 640-point width; y 68 is half of the 136
    // points kept free below the list.
    stage.tap({640 - 24 - 142, 68});
    EXPECT_EQ(clicked, std::vector<std::string>{"onSave"});

    auto* name = ui.root->find<EditBox>("EditBox_name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getPlaceHolder(), "Your name");
    EXPECT_EQ(name->getMaxLength(), 20);
    const Vec2 field = name->convertToWorldSpace({100, 40});
    stage.tap(field);
    EXPECT_TRUE(name->isAttached());
    // Mixes one-byte and three-byte UTF-8 characters: six characters in ten bytes, below the
    // maximum of 20 by either count.
    name->insertText("Mia 米娅");
    stage.step(2);
    stage.saveSnapshot(std::string("SampleFormLayer-") + screen.name);
    name->detachWithIME();
}

INSTANTIATE_TEST_SUITE_P(Screens, SampleLayoutTest,
                         ::testing::Values(Screen{640, 1136, 1, "640x1136"},
                                           Screen{1080, 2340, 2, "1080x2340"}),
                         [](const auto& param) {
                             // gtest needs a distinct alphanumeric suffix for each parameter. A
                             // third screen whose name does not begin with 6 would become a second
                             // "Tall", so this choice must be extended along with the list of
                             // values.
                             return std::string(param.param.name[0] == '6' ? "Short" : "Tall");
                         });

}  // namespace
}  // namespace engine::ui
