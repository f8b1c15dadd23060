// Publishing by touches against the local service: colour, open the pause menu, publish, pick a
// frame, write the description, and find the work in the service's list of the picture's works.
#include <gtest/gtest.h>

#include "colouring/CanvasShaders.h"
#include "colouring/ColouringJourney.h"
#include "colouring/WorkSubmission.h"
#include "colouring/screens/PauseLayer.h"
#include "colouring/screens/SubmmitWorkLayer.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/ListView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "support/GameDriver.h"
#include "ui/MessageBoxLayer.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

namespace {

using colouringjourney::kPicture;
using testing_support::GameDriver;

constexpr int kSettleFrames = 40;
constexpr int kAnswerFrames = 600;

class SubmitDialogJourney : public ::testing::Test {
  protected:
    void open() {
        CanvasShaders::shared().onContextLost();
        if (!colouringjourney::copyPicture(driver)) GTEST_FAIL() << "no packed picture " << kPicture;
        ASSERT_TRUE(g_DrawLayer->openPicture(kPicture));
        driver.step(kSettleFrames);
        colouringjourney::colourByTaps(driver, 3);
    }

    // The centre of a frame row's button, by its place in the strip.
    engine::Vec2 frameRow(std::size_t position) {
        auto* list = g_SubmmitWorkLayer->findAs<engine::ui::ListView>("ListView_framelist");
        EXPECT_NE(list, nullptr);
        std::size_t seen = 0;
        for (const auto& row : list->getItems()) {
            if (row->getName() != "Panel_frame" || !row->isVisible()) continue;
            if (seen++ != position) continue;
            Widget* button = g_SubmmitWorkLayer->findInUI("Button_frame", row.get());
            const engine::Size size = button->getContentSize();
            return button->convertToWorldSpace({size.width / 2, size.height / 2});
        }
        ADD_FAILURE() << "no frame row " << position;
        return {0, 0};
    }

    testing_support::LocalService service;
    GameDriver driver{640, 1136};
};

TEST_F(SubmitDialogJourney, APublishedWorkReachesTheServiceWithItsDescription) {
    PINTAVO_REQUIRE_SERVICE(service);
    ASSERT_TRUE(driver.startGame(service)) << driver.error();
    ASSERT_TRUE(driver.signIn()) << driver.error();
    open();
    SaveManager::getInstance()->setDefaultShateType(kShareNone);

    ASSERT_TRUE(driver.tap("Button_pause"));
    driver.step(20);
    ASSERT_TRUE(driver.tap("Button_submit"));
    ASSERT_TRUE(driver.stepUntil([] { return g_SubmmitWorkLayer->getParent() != nullptr; }, kSettleFrames));
    driver.step(kSettleFrames);
    EXPECT_EQ(g_SubmmitWorkLayer->uiMode(), SubmitStep::SelectFrame);
    driver.saveScreenshot("SubmmitWorkLayer_frames");

    // The first frame by index is chosen until another is tapped.
    const std::vector<FrameInfo> frames =
        AssetManager::sortWorkFramebyIndex(AssetManager::getInstance()->workFrames());
    ASSERT_GE(frames.size(), 2u) << "the login data lists the service's frames";
    EXPECT_EQ(g_SubmmitWorkLayer->getUpLoadWorkFrameType(), frames[0].id);
    driver.tapAt(frameRow(1));
    driver.step(2);
    EXPECT_EQ(g_SubmmitWorkLayer->getUpLoadWorkFrameType(), frames[1].id);

    ASSERT_TRUE(driver.tap("Button_next"));
    driver.step(kSettleFrames);
    EXPECT_EQ(g_SubmmitWorkLayer->uiMode(), SubmitStep::Describe);
    // A share target lights up on the first tap and goes off on the second.
    ASSERT_TRUE(driver.tap("Button_weibo"));
    driver.step(2);
    EXPECT_EQ(SaveManager::getInstance()->getDefaultShateType(), kShareMicroblog);
    ASSERT_TRUE(driver.tap("Button_weibo"));
    driver.step(2);
    EXPECT_EQ(SaveManager::getInstance()->getDefaultShateType(), kShareNone);

    ASSERT_TRUE(driver.tap("EditBox_multiinput"));
    driver.step(2);
    driver.type("Evening petals");
    driver.step(2);
    driver.saveScreenshot("SubmmitWorkLayer_describe");

    const std::string written = g_SubmmitWorkLayer->getTextField("multiinput");
    EXPECT_NE(written.find("Evening petals"), std::string::npos);
    ASSERT_TRUE(driver.tap("Button_submmit"));
    driver.step(2);
    ASSERT_TRUE(driver.stepUntil([] { return g_SubmmitWorkLayer->getParent() == nullptr; }, kAnswerFrames))
        << DataManager::getInstance()->lastErrorText;
    EXPECT_EQ(g_SubmmitWorkLayer->description, written);
    EXPECT_EQ(g_PauseLayer->getParent(), nullptr)
        << "a published work closes the screens above the main screen";
    EXPECT_GT(SaveManager::getInstance()->setting.lastUploadWorkTime, 0);

    DataManager* hub = DataManager::getInstance();
    hub->openWorkIds.clear();
    bool done = false;
    ProtocolManager::getInstance()->SendGetOpenWorkList(2, 0, kPicture, 0, "", "", "");
    HTTPManager::getInstance()->setHttpCallback([&] { done = true; }, [&] { done = true; }, false);
    ASSERT_TRUE(driver.stepUntil([&] { return done; }, kAnswerFrames));
    bool found = false;
    for (int id : hub->openWorkIds) found = found || hub->workMap[id].mdesc == written;
    EXPECT_TRUE(found) << "the service lists the published work";
}

TEST_F(SubmitDialogJourney, ASecondPublishingWithinAMinuteIsRefused) {
    ASSERT_TRUE(driver.startGame()) << driver.error();
    ASSERT_TRUE(driver.stepUntil([] { return g_DrawLayer && g_PauseLayer; }, 200));
    driver.step(kSettleFrames * 4);
    open();
    SaveManager::getInstance()->setting.lastUploadWorkTime = get_time_int() - 30;
    g_PauseLayer->openFromPauseButton();
    driver.step(20);
    ASSERT_TRUE(driver.tap("Button_submit"));
    driver.step(10);
    EXPECT_EQ(g_SubmmitWorkLayer->getParent(), nullptr);
    EXPECT_NE(g_MessageBoxLayer->getParent(), nullptr);
    EXPECT_EQ(driver.textOf("Text_content"), getMessage(WorkSubmission::kTooSoonMessage));
}

}  // namespace
