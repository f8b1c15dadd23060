// A work frame shown in an image view: the small or the large image, frame 0 for an unknown id.
#include <gtest/gtest.h>

#include <map>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "support/WidgetStage.h"
#include "ui/BaseLayer.h"

namespace {

// The layer has no parent, so a RefPtr keeps it alive, while the view is held by the scene and
// needs only a plain pointer. The stage is the first member and is therefore destroyed after the
// layer is released.
class WorkFrameImage : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(stage.ready()) << stage.error();
        FrameInfo plain;
        plain.id = 0;
        plain.dataurl_s = "res/UI/BT_white.png";
        plain.dataurl_b = "res/UI/BT_white.png";
        plain.framewidth = 300;
        plain.frameheight = 200;
        // Frame 1 gets a small image but no large one and no size, which sets it apart from both
        // frame 0 and an unknown id.
        FrameInfo bare;
        bare.id = 1;
        bare.dataurl_s = "res/UI/BT_white.png";
        DataManager::getInstance()->loginData.m_frameinfo = {plain, bare};
        // The manager takes its frames from loginData, so this call has to follow the assignment.
        AssetManager::getInstance()->syncWorkFramInfo();
        // The screen only lends its image loader; it is never shown.
        layer = engine::RefPtr<BaseLayer>(BaseLayer::create());
        view = engine::ui::ImageView::create();
        view->setContentSize({10, 10});
        stage.scene()->addChild(view);
    }

    testing_support::WidgetStage stage;
    engine::RefPtr<BaseLayer> layer;
    engine::ui::ImageView* view = nullptr;
};

TEST_F(WorkFrameImage, AnUnknownFrameShowsFrameZeroAtItsSize) {
    const AssetManager& assets = *AssetManager::getInstance();
    for (int id : {-1, 2}) {
        // Without this reset the pass for id 2 could succeed on the 300 x 200 that the pass for id
        // -1 left behind.
        view->setContentSize({10, 10});
        assets.setWorkFrameType(view, id, 1, layer.get());
        EXPECT_EQ(view->getContentSize(), (engine::Size{300, 200})) << id;
    }
    EXPECT_TRUE(view->hasImage());
}

TEST_F(WorkFrameImage, AFrameWithoutALargeImageShowsNothing) {
    const AssetManager& assets = *AssetManager::getInstance();
    // Kind 0 asks for the large image. Frame 1 is a known id, so its missing image does not lead
    // to frame 0 as an unknown id would.
    assets.setWorkFrameType(view, 1, 0, layer.get());
    EXPECT_FALSE(view->hasImage());
    EXPECT_EQ(view->getContentSize(), (engine::Size{10, 10}));
    assets.setWorkFrameType(view, 0, 1, nullptr);
    EXPECT_FALSE(view->hasImage()) << "without a screen nothing happens";
    assets.setWorkFrameType(view, 0, 7, layer.get());
    EXPECT_FALSE(view->hasImage()) << "a kind of its own shows nothing";
}

// A switch button shows one of its two images; a state that its kind does not know changes nothing.
TEST(SwitchButtonImages, EachKindShowsOneImageAndIgnoresOtherStates) {
    testing_support::WidgetStage stage;
    ASSERT_TRUE(stage.ready()) << stage.error();
    engine::RefPtr<engine::ui::Widget> button(engine::ui::Widget::create());
    std::map<std::string, engine::ui::Widget*> images;
    for (const char* name : {"Image_on", "Image_off", "Image_left", "Image_right"}) {
        engine::ui::Widget* image = engine::ui::ImageView::create();
        image->setName(name);
        button->addChild(image);
        images[name] = image;
    }
    // The map is sorted by name, so the result lists left, off, on, right in that order, each name
    // followed by a space, whatever the order of creation.
    const auto shown = [&] {
        std::string names;
        for (const auto& [name, image] : images) {
            if (image->isVisible()) names += name + " ";
        }
        return names;
    };
    // Kind 0 switches the on and off images and kind 1 the left and right ones; the other pair
    // stays as it was. State 4 of kind 0, state 2 of kind 1 and the whole of kind 2 are unknown
    // and must leave the picture alone.
    struct Step {
        int state, kind;
        const char* expected;
    };
    // Every step starts from the images the step before left.
    const Step steps[] = {
        {1, 0, "Image_left Image_on Image_right "},
        {2, 0, "Image_left Image_off Image_right "},
        {3, 0, "Image_left Image_on Image_right "},
        {0, 0, "Image_left Image_off Image_right "},
        {4, 0, "Image_left Image_off Image_right "},
        {1, 1, "Image_left Image_off "},
        {2, 1, "Image_left Image_off "},
        {0, 1, "Image_off Image_right "},
        {1, 2, "Image_off Image_right "},
    };
    // The images are not reset between steps, so the order of the table matters: the right image
    // goes at the first step of kind 1, for example, and returns when state 0 hides the left one.
    for (const Step& step : steps) {
        AssetManager::setButtonStatus(button.get(), step.state, step.kind);
        EXPECT_EQ(shown(), step.expected) << step.state << " " << step.kind;
    }
    // There is nothing to compare here; the test passes if the call returns.
    AssetManager::setButtonStatus(nullptr, 1, 0);
}

}  // namespace
