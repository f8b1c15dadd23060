// Submitting a line drawing against the local service: the photo comes from the phone through the
// photo panel, and the service takes it with its description.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Image.h"
#include "platform/SDKManager.h"
#include "screens/user/PhotoLayer.h"
#include "screens/user/SubmmitUserPictureLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "user/UserJourney.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;
using user_journey::shownOn;
using user_journey::tapOn;

using user_journey::idle;
using user_journey::kAnswerFrames;
constexpr int kPhotoSide = 64;

// A photo as the phone stores it: the small file and the larger copy beside it.
std::string phonePhoto(const std::filesystem::path& folder) {
    engine::Image image(kPhotoSide, kPhotoSide);
    // A chequer of dark lines on white, four bytes a pixel.
    uint8_t* bytes = image.data();
    for (int y = 0; y < kPhotoSide; ++y) {
        for (int x = 0; x < kPhotoSide; ++x) {
            const uint8_t shade = (x / 8 + y / 8) % 2 ? 40 : 255;
            uint8_t* pixel = bytes + (y * kPhotoSide + x) * 4;
            pixel[0] = pixel[1] = pixel[2] = shade;
            pixel[3] = 255;
        }
    }
    const std::filesystem::path small = folder / "drawing.png";
    image.saveToFile(small.string(), nullptr);
    image.saveToFile((folder / "drawing_big.png").string(), nullptr);
    return small.string();
}

}  // namespace

TEST(LineDrawing, APhotoFromThePhoneIsSentWithItsDescription) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service)) << driver.error();
    ASSERT_TRUE(driver.signIn()) << driver.error();
    ASSERT_NE(g_SubmmitUserPictureLayer, nullptr);
    SubmmitUserPictureLayer* screen = g_SubmmitUserPictureLayer;
    screen->attachUnlessAttached();
    ASSERT_TRUE(driver.stepUntil([&] { return screen->moveStateOf() == MoveState::Settled; }, kAnswerFrames));

    // Sending without a photo asks for one first.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *screen, "Button_submit"));
    ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), "Choose a photo of your drawing first.");
    g_MessageBoxLayer->removeFromParent();

    // The picture card asks the phone; the phone answers with a stored photo.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *screen, "Button_pic"));
    EXPECT_EQ(g_PhotoLayer->getPurpose(), PhotoPurpose::LineDrawing);
    const std::string photo = phonePhoto(driver.dataFolder());
    SDKManager::getInstance()->onPhotoPicked(photo);
    ASSERT_TRUE(driver.stepUntil([&] { return screen->hasPicture(); }, kAnswerFrames));
    EXPECT_EQ(screen->picturePath(), PhotoLayer::bigPhotoPath(photo));
    EXPECT_TRUE(shownOn(*screen, "Image_pic"));
    EXPECT_FALSE(shownOn(*screen, "Image_picdefault"));

    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *screen, "EditBox_multiinput"));
    driver.type("A fox in the ferns & a moon");
    driver.step(10);
    driver.saveScreenshot("SubmmitUserPictureLayer");
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *screen, "Button_submit"));
    ASSERT_TRUE(driver.stepUntil(
        [] {
            return g_MessageBoxLayer->getParent() != nullptr &&
                   g_MessageBoxLayer->getTextHelper("content") ==
                       "Your drawing was sent. We will look at it soon.";
        },
        kAnswerFrames));

    // OK leaves the screen ready for the next drawing.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *g_MessageBoxLayer, "Button_ok"));
    ASSERT_TRUE(driver.stepUntil([&] { return !screen->hasPicture(); }, kAnswerFrames));
    EXPECT_TRUE(shownOn(*screen, "Image_picdefault"));
    EXPECT_EQ(screen->getTextField("multiinput"), "");
}

TEST(LineDrawing, TheBigCopyOfAPhoneSphotoReplacesItsEnding) {
    EXPECT_EQ(PhotoLayer::bigPhotoPath("/data/p/photo.png"), "/data/p/photo_big.png");
    EXPECT_EQ(PhotoLayer::bigPhotoPath("/data/p/photo.jpg"), "/data/p/photo.jpg");
}
