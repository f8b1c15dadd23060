// The layout loader: the per-node hook, callback names, message texts, timelines, clones, lookups.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/layout/LayoutLoader.h"
#include "engine/layout/LayoutTexts.h"
#include "engine/layout/TimelineAction.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookups.h"
#include "engine/widgets/Text.h"
#include "support/WidgetStage.h"

namespace engine::ui {
namespace {

// The layout shared by these tests. The button holds a picture so that nested hooks and clones can
// be checked, "[[15]]" and "[[16]]" stand for message ids, and the two tracks move one panel from
// 40 units off its place and fade it in within half a second.
constexpr const char* kProbe = R"({"format":"pintavo-layout","version":1,"name":"ProbeLayer",
  "root":{"kind":"Layout","name":"Panel_root","frame":{"left":0,"right":0,"top":0,"bottom":0},"children":[
    {"kind":"Button","name":"Button_send","callback":"onSend","callbackType":"Click","tag":7,
     "frame":{"left":20,"top":20,"width":200,"height":80},"props":{"title":"[[15]]"},"children":[
       {"kind":"ImageView","name":"Image_icon","frame":{"left":0,"top":0,"width":40,"height":40}}]},
    {"kind":"Text","name":"Text_hint","frame":{"left":20,"right":20,"bottom":20},"props":{"text":"[[16]]"}},
    {"kind":"Layout","name":"Panel_card","frame":{"centerX":0,"centerY":0,"width":100,"height":100}}]},
  "timelines":[{"name":"appear","duration":0.5,"loop":false,"tracks":[
    {"target":"Panel_card","property":"opacity","keys":[{"time":0,"value":0},{"time":0.5,"value":255}]},
    {"target":"Panel_card","property":"y","keys":[{"time":0,"value":40},{"time":0.5,"value":0,"ease":"out"}]}]}]})";

// Parses the probe layout afresh for each test and supplies the texts for its two message ids. The
// resolver is process-wide, so TearDown removes it again. The stage is made ready first, since the
// tests build and show real widgets on it.
class LayoutLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(stage.ready()) << stage.error();
        setMessageResolver([](int id) -> std::optional<std::string> {
            if (id == 15) return "Send";
            if (id == 16) return "Say something kind";
            return std::nullopt;
        });
        auto parsed = parseLayoutDocument(kProbe, "ProbeLayer");
        ASSERT_TRUE(parsed) << parsed.error();
        // Held as shared and const, so one parsed document can serve several builds without being
        // changed by them.
        document = std::make_shared<const LayoutDocument>(std::move(parsed).value());
    }
    void TearDown() override { setMessageResolver(nullptr); }

    testing_support::WidgetStage stage;
    std::shared_ptr<const LayoutDocument> document;
};

// A picture view that the game puts in place of every designer picture view.
class MarkedImageView : public ImageView {
  public:
    static MarkedImageView* create() { return engine::create<MarkedImageView>(); }
};

TEST_F(LayoutLoaderTest, HookReplacesNodesAndCallbacksReachTheScreen) {
    std::vector<std::string> hooked;
    std::vector<std::string> clicked;
    LayoutLoader loader;
    // The widget returned by the hook is the one that enters the tree: returning the created one
    // keeps it, returning another swaps it.
    loader.onNode([&](Widget* created, const LayoutNodeSpec& declared) -> Widget* {
        hooked.push_back(declared.name);
        if (declared.kind != "ImageView") return created;
        auto* replacement = MarkedImageView::create();
        // Carries over what the loader had already set, such as the name and frame rule; without
        // it the search by name and the size check below would fail.
        replacement->copyFrom(*created);
        return replacement;
    });
    loader.onClick([&](Widget& sender, const std::string& callback) {
        clicked.push_back(callback + ":" + std::to_string(sender.getTag()));
    });
    LoadedLayout ui = loader.build(document, {640, 1136});
    ASSERT_TRUE(ui);
    stage.scene()->addChild(ui.root.get());
    stage.step();

    EXPECT_EQ(hooked, (std::vector<std::string>{"Image_icon", "Button_send", "Text_hint", "Panel_card",
                                                "Panel_root"}))
        << "children are hooked before their parent";
    // Searching by the replacement's type as well as its name shows that the swapped widget, and
    // not the original, ended up in the tree.
    auto* icon = ui.root->find<MarkedImageView>("Image_icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->getContentSize().width, 40)
        << "the replacement took the frame rule and was laid out";
    auto* send = ui.root->find<Button>("Button_send");
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->getTitleText(), "Send");
    EXPECT_EQ(ui.root->find<Text>("Text_hint")->getString(), "Say something kind");
    // The rule counts 20 down from the top, but positions count up from the bottom to the lower
    // edge: 1136 - 20 - 80 = 1036.
    EXPECT_FLOAT_EQ(send->getPositionY(), 1136 - 20 - 80);

    // The middle of the button, which spans 20 to 220 across and 1036 to 1116 upward.
    stage.tap({120, 1136 - 60});
    EXPECT_EQ(clicked, std::vector<std::string>{"onSend:7"});

    // A clone keeps name, tag, callback name and the bound listener.
    auto* copy = static_cast<Button*>(send->clone());
    // Moved well below the original, so the tap at (120, 540) lands in the middle of the copy and
    // can't reach the first button.
    copy->setPosition(20, 500);
    ui.root->addChild(copy);
    stage.step();
    EXPECT_EQ(copy->getName(), "Button_send");
    EXPECT_EQ(copy->getCallbackName(), "onSend");
    EXPECT_EQ(copy->getTitleText(), "Send");
    EXPECT_NE(copy->findWidget("Image_icon"), nullptr) << "children are cloned too";
    stage.tap({120, 540});
    EXPECT_EQ(clicked.back(), "onSend:7");
    // The copy reports the same text as the original, so the count is what proves that the second
    // tap arrived, and arrived once.
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(LayoutLoaderTest, TimelinesPlayRelativeToTheLaidOutPlace) {
    LayoutLoader loader;
    LoadedLayout ui = loader.build(document, {640, 1136});
    stage.scene()->addChild(ui.root.get());
    auto* card = ui.root->findWidget("Panel_card");
    // Read before playing, because the track's y values are offsets from this place and not
    // positions.
    const float restingY = card->getPositionY();
    ASSERT_NE(ui.play("appear"), nullptr);
    stage.step(1);
    // The fade covers 255 in half a second, so a value under 30 means it has barely begun, and the
    // card is still close to 40 units below its place.
    EXPECT_LT(card->getOpacity(), 30);
    EXPECT_LT(card->getPositionY(), restingY) << "a positive y offset moves the card down";
    // Enough steps to pass the end of the timeline; the last key's values must then hold, with no
    // offset left over.
    stage.step(40);
    EXPECT_EQ(card->getOpacity(), 255);
    EXPECT_FLOAT_EQ(card->getPositionY(), restingY);
}

TEST_F(LayoutLoaderTest, MissingWidgetsMessagesAndLayoutsAreReported) {
    LayoutLoader loader;
    LoadedLayout ui = loader.build(document, {640, 1136});
    // getWidget reports a missing name as a test failure of its own, so the macro catches that
    // failure and checks its wording.
    EXPECT_NONFATAL_FAILURE(ui.root->getWidget("Button_nowhere"), "missing widget 'Button_nowhere'");
    EXPECT_EQ(ui.root->findWidget("Button_nowhere"), nullptr) << "the quiet search reports nothing";
    {
        // The misses in this block are provoked on purpose, and each is asked for by kind and
        // name. The block ends before a second collector is made for the message check.
        ExpectMissingLookups expected;
        EXPECT_FALSE(loader.load("NoSuchLayer", {640, 1136}));
        // The short layout name is reported as the full resource path that was searched.
        EXPECT_TRUE(expected.missed(LookupKind::Layout, "res/Layer/NoSuchLayer.csb"));
        EXPECT_FALSE(ui.play("vanish"));
        auto* image = ImageView::create("res/UI/no_such_picture.png");
        EXPECT_FALSE(image->hasImage());
        EXPECT_TRUE(expected.missed(LookupKind::Image, "res/UI/no_such_picture.png"));
    }
    // Replaced before the next build, since message texts are looked up while the widgets are
    // being built.
    setMessageResolver([](int) { return std::nullopt; });
    ExpectMissingLookups expected;
    LoadedLayout silent = loader.build(document, {640, 1136});
    EXPECT_TRUE(expected.missed(LookupKind::Message, "15"));
    // An unknown message leaves the title empty instead of showing the raw "[[15]]" to the player.
    EXPECT_EQ(silent.root->find<Button>("Button_send")->getTitleText(), "");
}

}  // namespace
}  // namespace engine::ui
