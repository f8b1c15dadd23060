// The region-data downloads in the running game: the loading overlay shows at once with what is
// left and a cancel button, and cancelling drops the downloads still waiting.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/TransportShell.h"
#include "support/GameDriver.h"
#include "support/LoopbackServer.h"
#include "ui/BaseScene.h"
#include "ui/LoadingLayer.h"
#include "util/Json.h"

namespace {

TEST(RegionDataDownloads, TheOverlayCountsWhatIsLeftAndCancelDropsTheRest) {
    testing_support::LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> requested;
    std::atomic<bool> release{false};
    server.server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard lock(mutex);
            requested.push_back(request.path);
        }
        // The first archive stays on its way until the test lets it through.
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        response.set_content("not an archive", "application/zip");
    });
    server.start();

    testing_support::GameDriver driver;
    ASSERT_TRUE(driver.startGame(server.url("/"))) << driver.error();
    ASSERT_TRUE(driver.stepUntil([] { return g_BaseScene && g_LoadingLayer; }, 400));
    driver.step(140);
    rapidjson::Document document;
    ASSERT_TRUE(parseJson(document, R"({"m_picinfo":[
        {"picid":3,"d_url":"drawdata/3.zip","updatetime":"1"},
        {"picid":4,"d_url":"drawdata/4.zip","updatetime":"1"}]})"));
    DataManager::getInstance()->loginData.createFromJson(document);

    // The overlay has come and gone once before, as it does for any request.
    TransportShell* shell = HTTPManager::getInstance()->getShell();
    ASSERT_NE(shell, nullptr);
    shell->showLoadingOverlay("Loading");
    driver.step(2);
    shell->hideLoadingOverlay();
    driver.step(2);

    PictureManager& pictures = *PictureManager::getInstance();
    int completions = 0;
    pictures.addDrawData("3");
    pictures.addDrawData("4");
    pictures.doDownload();
    pictures.setCallback([&] { ++completions; });
    driver.step(2);
    ASSERT_EQ(g_LoadingLayer->getParent(), g_BaseScene);
    EXPECT_EQ(g_LoadingLayer->getUIRoot()->getOpacity(), 255) << "a download shows the overlay at once";
    EXPECT_EQ(driver.textOf("Text_loadtext").value_or(""), "Downloading pictures, 2 left…");
    driver.saveScreenshot("LoadingLayer_download");

    // Other screens have buttons of that name too: tap the overlay's own.
    Widget* cancel = g_LoadingLayer->findInUI("Button_cancel");
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(cancel->isVisible());
    const engine::Size size = cancel->getContentSize();
    const engine::Vec2 at = cancel->convertToWorldSpace({size.width / 2, size.height / 2});
    driver.tapAt(at);
    driver.step(2);
    EXPECT_TRUE(pictures.drawDataQueue().empty());
    EXPECT_EQ(g_LoadingLayer->getParent(), g_BaseScene) << "the overlay waits for the running download";
    release = true;
    ASSERT_TRUE(driver.stepUntil([&] { return completions > 0; }, 600));
    driver.step(10);
    EXPECT_EQ(completions, 1);
    std::lock_guard lock(mutex);
    EXPECT_EQ(requested.size(), 1u) << "the cancelled archive is never asked for";
    server.stop();
}

}  // namespace
