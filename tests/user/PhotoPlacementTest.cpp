// The photo behind a picture on the colouring screen: a photo from the phone goes behind the
// picture, its handle turns and sizes it, the placement goes with the colouring and comes back when
// the panel opens again; a photo without its larger copy changes nothing, and an empty file in the
// photo's place is no photo.
#include <cmath>
#include <fstream>

#include "colouring/DrawJourney.h"
#include "colouring/screens/PhotoBackgroundMode.h"
#include "engine/widgets/ZoomScrollView.h"
#include "platform/SDKManager.h"
#include "screens/user/PhotoLayer.h"
#include "user/PhonePhoto.h"
#include "util/MessageTable.h"

namespace {

using namespace draw_journey;

TEST(PhotoPlacementRules, TheHandleTurnsAndSizesAboutThePhotosCentre) {
    const engine::Vec2 centre{320, 320};
    // The handle starts at the photo's upper right corner: no turn, full size.
    EXPECT_NEAR(PhotoLayer::handleRotation(centre, {640, 640}), 0.0f, 0.01f);
    EXPECT_NEAR(PhotoLayer::handleScale(centre, {640, 640}, std::hypot(320.0f, 320.0f)), 1.0f, 0.001f);
    // Dragged down to the lower right corner the photo has turned a quarter.
    EXPECT_NEAR(PhotoLayer::handleRotation(centre, {640, 0}), 90.0f, 0.01f);
    // Towards the centre it never shrinks below half.
    EXPECT_FLOAT_EQ(PhotoLayer::handleScale(centre, {330, 330}, std::hypot(320.0f, 320.0f)), 0.5f);
    // The offset that shows a placement gives that placement back.
    BackgroundPlacement placement;
    placement.offsetX = 0.25f;
    placement.offsetY = -0.1f;
    placement.scale = 1.5f;
    const engine::Vec2 offset = PhotoLayer::offsetForPlacement(placement);
    const BackgroundPlacement back = PhotoBackgroundMode::placementFromScroll(offset, placement.scale, 0);
    EXPECT_NEAR(back.offsetX, placement.offsetX, 1e-5);
    EXPECT_NEAR(back.offsetY, placement.offsetY, 1e-5);
}

class PhotoPlacement : public SignedInDrawJourney {
  protected:
    static constexpr const char* kFramePicture = "404";

    engine::ui::ZoomScrollView* view() {
        return dynamic_cast<engine::ui::ZoomScrollView*>(g_PhotoLayer->findInUI("ZoomScrollView_photo"));
    }
};

TEST_F(PhotoPlacement, APhotoGoesBehindThePictureAndKeepsItsPlace) {
    if (!openSignedIn(kFramePicture)) GTEST_FAIL() << "no packed picture " << kFramePicture;
    DrawManager& manager = DrawManager::getInstance();
    const std::string saved = manager.paths().background;
    ASSERT_FALSE(saved.empty());
    g_DrawLayer->photoMode().open(true);
    driver.step(kSettleFrames);
    ASSERT_EQ(g_PhotoLayer->getPurpose(), PhotoPurpose::ColouringBackground);
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(g_PhotoLayer->findInUI("Image_pic")->isVisible()) << "no photo yet";
    EXPECT_FALSE(g_PhotoLayer->findInUI("Button_control")->isVisible()) << "no photo for the handle to hold";

    // A photo without its larger copy is left alone.
    const std::filesystem::path phone = driver.dataFolder() / "phone";
    std::filesystem::create_directories(phone);
    const std::string lone = (phone / "lone.png").string();
    user_journey::phonePhoto(phone, "lone", 40);
    std::filesystem::remove(phone / "lone_big.png");
    SDKManager::getInstance()->onPhotoPicked(lone);
    driver.step(20);
    EXPECT_FALSE(std::filesystem::exists(saved));

    // A photo with its copy goes behind the picture at the usual place.
    SDKManager::getInstance()->onPhotoPicked(user_journey::phonePhoto(phone, "garden", 90));
    ASSERT_TRUE(driver.stepUntil([&] { return g_PhotoLayer->findInUI("Image_pic")->isVisible(); }, 200));
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(manager.background(), BackgroundPlacement{});
    EXPECT_FLOAT_EQ(view()->getZoom(), BackgroundPlacement{}.scale);
    EXPECT_TRUE(g_DrawLayer->canvasView()->hasBackground());
    EXPECT_EQ(g_PhotoLayer->getTextHelper("ret1"), getMessage(200288));
    driver.saveScreenshot("PhotoLayer_placing");

    // The handle, dragged out from the photo's centre, turns and grows the photo.
    Widget* control = g_PhotoLayer->findInUI("Button_control");
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible());
    const engine::Vec2 from = centreOf(control);
    driver.drag(from, {from.x + 60, from.y + 40});
    driver.step(10);
    const BackgroundPlacement placed = manager.background();
    EXPECT_GT(placed.scale, BackgroundPlacement{}.scale);
    EXPECT_NE(placed.rotation, 0.0f);
    driver.saveScreenshot("PhotoLayer_turned");

    // Done: the colouring shows the photo where it was put, and the panel shows it there again.
    ASSERT_TRUE(g_PhotoLayer->findInUI("Button_ret")->isVisible());
    driver.tapAt(centreOf(g_PhotoLayer->findInUI("Button_ret")));
    driver.step(kSettleFrames);
    EXPECT_EQ(manager.background(), placed);
    g_DrawLayer->photoMode().leave();
    driver.step(kSettleFrames);
    const BackgroundPlacement stored = manager.background();
    g_DrawLayer->photoMode().open(true);
    driver.step(2);
    ASSERT_NE(view(), nullptr);
    EXPECT_NEAR(view()->getZoom(), stored.scale, 1e-4);
    EXPECT_NEAR(g_PhotoLayer->findInUI("Image_pic")->getRotation(), stored.rotation, 1e-3);
    const BackgroundPlacement shown =
        PhotoBackgroundMode::placementFromScroll(view()->getInnerContainerPosition(), view()->getZoom(), 0);
    EXPECT_NEAR(shown.offsetX, stored.offsetX, 1e-4) << placed.offsetX;
    EXPECT_NEAR(shown.offsetY, stored.offsetY, 1e-4) << placed.offsetY;
}

TEST_F(PhotoPlacement, AnEmptyFileInThePhotosPlaceIsNoPhoto) {
    if (!openSignedIn(kFramePicture)) GTEST_FAIL() << "no packed picture " << kFramePicture;
    // A gallery slot or activity copy of a work without a photo gives back an empty file.
    const std::string saved = DrawManager::getInstance().paths().background;
    ASSERT_FALSE(saved.empty());
    std::ofstream(saved, std::ios::trunc).close();
    ASSERT_TRUE(std::filesystem::exists(saved));
    g_DrawLayer->updateCameraButtons();
    int shownMarkers = 0;
    for (const auto& child : g_DrawLayer->canvasView()->getChildren())
        shownMarkers += child->getName() == "Image_photocamera" && child->isVisible();
    EXPECT_EQ(shownMarkers, 1) << "the camera marker still offers a photo";

    g_DrawLayer->photoMode().open(true);
    driver.step(kSettleFrames);
    EXPECT_FALSE(g_PhotoLayer->findInUI("Image_pic")->isVisible());
    EXPECT_FALSE(g_PhotoLayer->findInUI("Button_control")->isVisible()) << "no photo for the handle to hold";
    EXPECT_FALSE(g_DrawLayer->canvasView()->hasBackground());
    driver.saveScreenshot("PhotoLayer_empty_photo_file");
}

}  // namespace
