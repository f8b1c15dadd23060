// The tutorial: which pictures have a guide to show, the guide on screen, and closing it.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/ImageView.h"
#include "net/screens/CoverLayer.h"
#include "shell/ShellJourney.h"
#include "ui/WizardLayer.h"

namespace {

using namespace shell_journey;

constexpr int kGuidedPicture = 7;
constexpr int kPlainPicture = 8;
constexpr int kStartedPicture = 9;
constexpr int kServiceGuidePicture = 10;
const char* const kGuide = "res/UI/wizard_fill.png";
// A guide the service names: the game has no copy of it yet.
const char* const kServiceGuide = "files/wizard/never_fetched.png";

TEST(Wizard, ChoosesGuidesAndShowsOneUntilClosed) {
    testing_support::GameDriver driver;
    ASSERT_TRUE(driver.startGame()) << driver.error();
    driver.step(kStartFrames);
    ASSERT_NE(g_WizardLayer, nullptr);
    // The launch cover lies above the screens added here until it has been passed.
    if (g_CoverLayer) g_CoverLayer->removeFromParent();
    auto& pictures = DataManager::getInstance()->loginData.m_picinfo;
    for (int id : {kGuidedPicture, kPlainPicture, kStartedPicture, kServiceGuidePicture}) {
        PictureServerData picture;
        picture.picid = id;
        picture.wizardpicname = id == kPlainPicture          ? ""
                                : id == kServiceGuidePicture ? kServiceGuide
                                                             : kGuide;
        pictures.push_back(picture);
    }
    UserStatManager::getInstance()->stat_data.stat_single_game_pic[kStartedPicture] = 1;

    struct Case {
        const char* picid;
        bool guided;
    };
    for (const Case& c : {Case{"", false}, Case{"9", false}, Case{"8", false}, Case{"123456", false},
                          Case{"0007", false}, Case{"7", true}}) {
        EXPECT_EQ(g_WizardLayer->isPlayWizard(c.picid, 0), c.guided) << "picture '" << c.picid << "'";
        EXPECT_EQ(g_WizardLayer->guidePicture(), c.guided ? kGuide : "") << "a refusal keeps the last guide";
    }

    // Closing while not shown does nothing; the back key leaves the tutorial alone.
    g_WizardLayer->onButtonClick(nullptr);
    g_WizardLayer->attachUnlessAttached();
    driver.step(10);
    ASSERT_TRUE(driver.isShown("Image_main"));
    driver.saveScreenshot("WizardLayer");
    driver.pressKey(engine::KeyCode::Back);
    driver.step(20);
    EXPECT_EQ(g_WizardLayer->getParent(), g_BaseScene);
    ASSERT_TRUE(settled(driver));
    ASSERT_TRUE(driver.tap("Button_close"));
    driver.step(2);
    EXPECT_EQ(g_WizardLayer->getParent(), nullptr);
    EXPECT_EQ(g_WizardLayer->guidePicture(), kGuide);

    // A guide that has still to come shows the placeholder and the turning mark meanwhile.
    ASSERT_TRUE(g_WizardLayer->isPlayWizard(std::to_string(kServiceGuidePicture), 0));
    g_WizardLayer->attachUnlessAttached();
    driver.step(2);
    auto* guide = g_WizardLayer->findAs<engine::ui::ImageView>("Image_main");
    ASSERT_NE(guide, nullptr);
    EXPECT_NE(guide->getChildByTag(PictureManager::kLoadingMarkTag), nullptr);
    EXPECT_EQ(guide->getImagePath(), "res/UI/BG_fankuang16.png");
    g_WizardLayer->removeFromParent();
}

}  // namespace
