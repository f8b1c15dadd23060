// A work frame shown in an image view: the small or the large image, frame 0 for an unknown id.
#include <gtest/gtest.h>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "support/WidgetStage.h"
#include "ui/BaseLayer.h"

namespace {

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
        FrameInfo bare;
        bare.id = 1;
        bare.dataurl_s = "res/UI/BT_white.png";
        DataManager::getInstance()->loginData.m_frameinfo = {plain, bare};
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
        view->setContentSize({10, 10});
        assets.setWorkFrameType(view, id, 1, layer.get());
        EXPECT_EQ(view->getContentSize(), (engine::Size{300, 200})) << id;
    }
    EXPECT_TRUE(view->hasImage());
}

TEST_F(WorkFrameImage, AFrameWithoutALargeImageShowsNothing) {
    const AssetManager& assets = *AssetManager::getInstance();
    assets.setWorkFrameType(view, 1, 0, layer.get());
    EXPECT_FALSE(view->hasImage());
    EXPECT_EQ(view->getContentSize(), (engine::Size{10, 10}));
    assets.setWorkFrameType(view, 0, 1, nullptr);
    EXPECT_FALSE(view->hasImage()) << "without a screen nothing happens";
    assets.setWorkFrameType(view, 0, 7, layer.get());
    EXPECT_FALSE(view->hasImage()) << "a kind of its own shows nothing";
}

}  // namespace
