// A picture's samples against the local service: the colouring screen's samples button shows one
// page per sample with its painter, and a picture's preview shows the picture first and its samples
// after it once they came.
#include <gtest/gtest.h>

#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/DropDownLayer.h"
#include "data/DataManager.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/works/SampleLayer.h"
#include "support/GameDriver.h"
#include "support/ScreenSteps.h"
#include "ui/BaseScene.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;
constexpr int kDemoWork = 1;

// The picture preview on the base scene other than `other`, once one is there.
engine::RefPtr<SampleLayer> waitForPreview(GameDriver& driver, const SampleLayer* other = nullptr) {
    engine::RefPtr<SampleLayer> found;
    driver.stepUntil(
        [&] {
            for (const auto& child : g_BaseScene->getChildren()) {
                auto* screen = dynamic_cast<SampleLayer*>(child.get());
                if (screen && screen != g_SampleLayer && screen != other)
                    found = engine::RefPtr<SampleLayer>(screen);
            }
            return found != nullptr;
        },
        kAnswerFrames);
    return found;
}

class SampleLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!service.available()) return;
        ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
        ASSERT_TRUE(testing_support::idle(driver));
        // The first demo work is a sample of its picture.
        ASSERT_TRUE(testing_support::answered(
            driver, [] { ProtocolManager::getInstance()->SendGetWorkDetaile(kDemoWork, 1); }));
        picture = DataManager::getInstance()->workMap[kDemoWork].picid;
        ASSERT_FALSE(picture.empty());
    }

    LocalService service;
    GameDriver driver;
    std::string picture;
};

TEST_F(SampleLayerTest, TheSamplesButtonShowsAPagePerSample) {
    PINTAVO_REQUIRE_SERVICE(service);
    ASSERT_NE(g_DrawLayer, nullptr);
    g_DrawLayer->setImageName(picture);
    requestPictureSamples(*g_DropDownLayer, false);
    ASSERT_TRUE(driver.stepUntil([] { return g_SampleLayer->getParent() != nullptr; }, kAnswerFrames));
    ASSERT_TRUE(testing_support::idle(driver));
    const auto& samples = DataManager::getInstance()->samples;
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(g_SampleLayer->kind, SampleKind::Samples);
    EXPECT_TRUE(g_SampleLayer->findInUI("Panel_sample")->isVisible());
    auto* pages = g_SampleLayer->findAs<engine::ui::PageView>("PageView_piclist");
    ASSERT_EQ(pages->getPageCount(), static_cast<int>(samples.size()));
    Widget* first = pages->getPage(0);
    EXPECT_EQ(g_SampleLayer->getTextHelper("sampleclass", first), getMessage(618));
    EXPECT_EQ(g_SampleLayer->getTextHelper("nickname", first), samples[0].ownernickname);
    EXPECT_EQ(g_SampleLayer->findInUI("Button_user", first)->getTag(), samples[0].ownerid);
    // One sample has no dots.
    EXPECT_EQ(g_SampleLayer->findInUI("Panel_yuandian")->isVisible(), samples.size() > 1);
    driver.step(60);
    driver.saveScreenshot("SampleLayer");

    // The painter's button opens the painter's home page.
    ASSERT_TRUE(testing_support::tapWidget(driver, g_SampleLayer->findInUI("Button_user", first)));
    EXPECT_EQ(g_SampleLayer->authorId(), samples[0].ownerid);
}

TEST_F(SampleLayerTest, APreviewShowsThePictureThenItsSamples) {
    PINTAVO_REQUIRE_SERVICE(service);
    openPicturePreview(picture);
    engine::RefPtr<SampleLayer> preview = waitForPreview(driver);
    ASSERT_TRUE(preview);
    ASSERT_TRUE(testing_support::idle(driver));
    const int samples = static_cast<int>(DataManager::getInstance()->samples.size());
    ASSERT_GT(samples, 0);
    EXPECT_EQ(preview->pageCount(), samples + 1);
    auto* pages = preview->findAs<engine::ui::PageView>("PageView_picandsample");
    EXPECT_FALSE(preview->findInUI("Panel_usermessage", pages->getPage(0))->isVisible());
    EXPECT_TRUE(preview->findInUI("Panel_usermessage", pages->getPage(1))->isVisible());
    EXPECT_TRUE(preview->findInUI("Text_5")->isVisible());
    driver.step(60);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_TRUE(preview->findInUI("Text_5")->isVisible());
    driver.saveScreenshot("PicturePreview");
    // The two parts of the way back read as one line in the middle of their button.
    Widget* close = preview->findInUI("Button_close");
    auto* lead = preview->findAs<engine::ui::Text>("Text_back_left");
    auto* tail = preview->findAs<engine::ui::Text>("Text_back_right");
    ASSERT_TRUE(close && lead && tail);
    const float leftEdge =
        lead->convertToWorldSpace({lead->getContentSize().width - lead->getAutoRenderSize().width, 0}).x;
    const float rightEdge = tail->convertToWorldSpace({tail->getAutoRenderSize().width, 0}).x;
    EXPECT_NEAR((leftEdge + rightEdge) / 2,
                close->convertToWorldSpace({close->getContentSize().width / 2, 0}).x, 1.0f);

    // Colouring starts with the previewed picture and the preview goes.
    ASSERT_TRUE(testing_support::tapWidget(driver, preview->findInUI("Button_download")));
    EXPECT_EQ(preview->getParent(), nullptr);
    EXPECT_EQ(g_DrawLayer->imageName(), picture);

    // Once the picture's regions are on the phone, the picture page is drawn by the colouring engine.
    ASSERT_TRUE(driver.stepUntil([&] { return DrawManager::getInstance().checkDrawDataExist(picture); },
                                 kAnswerFrames));
    openPicturePreview(picture);
    engine::RefPtr<SampleLayer> again = waitForPreview(driver, preview.get());
    ASSERT_TRUE(again);
    ASSERT_TRUE(testing_support::idle(driver));
    auto* picturePage = again->findAs<engine::ui::PageView>("PageView_picandsample")->getPage(0);
    Widget* holder = again->findInUI("Image_picorsample", picturePage);
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(dynamic_cast<CanvasImageView*>(holder->getChildByName("Image_canvas")), nullptr)
        << "the picture is drawn from its regions";
    driver.step(30);
    driver.saveScreenshot("PicturePreview_drawn");
    again->removeFromParent();

    // A picture id that could name files elsewhere opens nothing.
    openPicturePreview("../1");
    driver.step(5);
    for (const auto& child : g_BaseScene->getChildren()) {
        auto* screen = dynamic_cast<SampleLayer*>(child.get());
        EXPECT_TRUE(!screen || screen == g_SampleLayer || screen->pictureId != "../1");
    }
}

}  // namespace
