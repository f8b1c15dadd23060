// The work viewer over a work's page, against the local service: it opens from the page's picture,
// offers delete only on the own work, reports and shares a work, shows the service's refusal of a
// delete or an administrator's action, and lists the albums with the work's own marked.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/java/PhoneBridge.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "screens/works/CommentDetailLayer.h"
#include "screens/works/WatchPictureLayer.h"
#include "support/GameDriver.h"
#include "support/PhoneCalls.h"
#include "support/ScreenSteps.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;
constexpr int kDemoWork = 1;

bool boxShown() {
    return g_MessageBoxLayer && g_MessageBoxLayer->getParent();
}

class WorkViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!service.available()) return;
        ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    }

    static DataManager* hub() { return DataManager::getInstance(); }

    bool settled() { return testing_support::idle(driver); }
    void tapWidget(Widget* widget) { ASSERT_TRUE(testing_support::tapWidget(driver, widget)); }

    // Opens the work's page, then the viewer by a tap on the picture, and waits until it settled.
    engine::RefPtr<CommentDetailLayer> openViewer(int workId) {
        engine::RefPtr<CommentDetailLayer> page(openWorkPage(workId));
        EXPECT_TRUE(page);
        if (!page) return page;
        EXPECT_TRUE(
            driver.stepUntil([&] { return page->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
        EXPECT_TRUE(settled());
        tapWidget(page->findInUI("Button_pic"));
        EXPECT_TRUE(driver.stepUntil(
            [] {
                return g_WatchPictureLayer->getParent() &&
                       g_WatchPictureLayer->moveStateOf() == MoveState::Settled;
            },
            kAnswerFrames));
        return page;
    }

    // Runs a button of the viewer as its click would, for the panels that nothing shows.
    static void click(const std::string& name) {
        Widget* button = g_WatchPictureLayer->findInUI(name);
        ASSERT_NE(button, nullptr) << name;
        g_WatchPictureLayer->onButtonClick(button);
    }

    bool answered(const std::function<void()>& send) { return testing_support::answered(driver, send); }

    // Publishes a work of the signed-in user and returns its id, 0 when that failed.
    int publishOwnWork() {
        const std::filesystem::path folder = driver.dataFolder();
        const std::string picture = std::string(std::getenv("PINTAVO_RES_DIR")) + "/UI/icon_close.png";
        const auto png = engine::readFile(picture);
        if (!png || !engine::writeFile(folder / "own.bin", "DRAWCOLO") ||
            !engine::writeFile(folder / "own.png", png.value()))
            return 0;
        HTTPManager::getInstance()->previewFiles = {{0, (folder / "own.png").string()},
                                                    {2, (folder / "own.png").string()}};
        if (!answered([&] {
                ProtocolManager::getInstance()->SendUpLoadWork((folder / "own.bin").string(), "1", "Mine", 0,
                                                               0);
            }))
            return 0;
        if (!answered([] { ProtocolManager::getInstance()->SendGetOpenWorkList(2, 0, "", 0, "", "", ""); }))
            return 0;
        for (const auto& [id, work] : hub()->workMap)
            if (work.ownerid == hub()->userid) return id;
        return 0;
    }

    LocalService service;
    GameDriver driver;
};

TEST_F(WorkViewerTest, OpensFromThePictureAndReportsTheWork) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = openViewer(kDemoWork);
    ASSERT_TRUE(page);
    WatchPictureLayer& viewer = *g_WatchPictureLayer;
    EXPECT_EQ(viewer.currentWorkId(), kDemoWork);
    EXPECT_EQ(viewer.getPositionX(), 0.0f);
    // Another user's work: no delete; the menu and the share row show, the report reasons do not.
    EXPECT_FALSE(viewer.findInUI("Button_deletepic")->isVisible());
    EXPECT_TRUE(viewer.findInUI("Panel_main")->isVisible());
    EXPECT_TRUE(viewer.findInUI("Panel_share")->isVisible());
    EXPECT_FALSE(viewer.findInUI("Panel_report")->isVisible());
    EXPECT_FALSE(viewer.findInUI("Button_savetoalbum")->isVisible());
    EXPECT_EQ(viewer.getTextHelper("otherpic"), getMessage(200279));
    EXPECT_EQ(viewer.getTextHelper("30"), getMessage(300));
    driver.step(10);
    driver.saveScreenshot("WorkViewer");

    tapWidget(viewer.findInUI("Button_report"));
    EXPECT_EQ(viewer.uiMode(), WatchUiMode::ReportWork);
    EXPECT_TRUE(viewer.findInUI("Panel_report")->isVisible());
    EXPECT_FALSE(viewer.findInUI("Panel_main")->isVisible());
    EXPECT_EQ(viewer.getTextHelper("buliangxinxi"), getMessage(375));
    driver.saveScreenshot("WorkViewerReport");

    // The report goes through and the viewer leaves at once, without sliding.
    tapWidget(viewer.findInUI("Button_buliangxinxi"));
    ASSERT_TRUE(driver.stepUntil(boxShown, kAnswerFrames));
    EXPECT_EQ(viewer.getParent(), nullptr);
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), getMessage(379));
    g_MessageBoxLayer->onOKButtonClick(nullptr);

    // Opened again, it starts from the menu.
    tapWidget(page->findInUI("Button_more"));
    ASSERT_TRUE(driver.stepUntil([] { return g_WatchPictureLayer->getParent() != nullptr; }, kAnswerFrames));
    EXPECT_EQ(viewer.uiMode(), WatchUiMode::Menu);
    EXPECT_TRUE(viewer.findInUI("Panel_main")->isVisible());

    // A tap on the dimmed page closes it.
    ASSERT_TRUE(driver.stepUntil([] { return g_WatchPictureLayer->moveStateOf() == MoveState::Settled; },
                                 kAnswerFrames));
    tapWidget(viewer.findInUI("Button_mask"));
    ASSERT_TRUE(driver.stepUntil([] { return g_WatchPictureLayer->getParent() == nullptr; }, kAnswerFrames));
}

TEST_F(WorkViewerTest, SharesTheWorksOwnPreviewThroughThePreviewUpload) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = openViewer(kDemoWork);
    ASSERT_TRUE(page);
    std::vector<testing_support::PhoneCall> calls;
    testing_support::recordPhoneCalls(calls, false);
    // The share page needs a preview on the service; the last saved one goes up.
    const std::string picture = std::string(std::getenv("PINTAVO_RES_DIR")) + "/UI/icon_close.png";
    const auto png = engine::readFile(picture);
    ASSERT_TRUE(png);
    ASSERT_TRUE(engine::writeFile(engine::writablePath() + "SavedImage_640x640.jpg", png.value()));
    const std::string large = hub()->workMap[kDemoWork].preview_big;
    ASSERT_FALSE(large.empty());

    // Without WeChat the chat share only says so, and nothing is uploaded.
    hub()->uploadedPreviewUrl.clear();
    tapWidget(g_WatchPictureLayer->findInUI("Button_weixin"));
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), getMessage(1653));
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("title"), getMessage(17));
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(hub()->uploadedPreviewUrl.empty());
    EXPECT_TRUE(calls.empty());

    // The microblog gets the work's own large preview once the upload answered.
    tapWidget(g_WatchPictureLayer->findInUI("Button_weibo"));
    ASSERT_TRUE(driver.stepUntil([&] { return !calls.empty() || boxShown(); }, kAnswerFrames));
    ASSERT_EQ(calls.size(), 1u) << (boxShown() ? g_MessageBoxLayer->getTextHelper("content") : "");
    EXPECT_EQ(calls[0].method, "sendWBShareLink");
    EXPECT_FALSE(hub()->uploadedPreviewUrl.empty());
    bool sharedLarge = false;
    for (const auto& argument : calls[0].arguments)
        sharedLarge =
            sharedLarge || argument == engine::java::JavaValue{PictureManager::GetCacheFilePath(large)};
    EXPECT_TRUE(sharedLarge) << "the share carries the work's large preview";
    engine::java::setPhoneBridge(nullptr);
}

TEST_F(WorkViewerTest, TheServiceRefusesADeleteOrCoverThatIsNotTheUsers) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = openViewer(kDemoWork);
    ASSERT_TRUE(page);
    // The hub believes the work is the user's own: delete shows, and the confirmation asks first.
    hub()->workMap[kDemoWork].ownerid = hub()->userid;
    g_WatchPictureLayer->initFromLocalData();
    ASSERT_TRUE(g_WatchPictureLayer->findInUI("Button_deletepic")->isVisible());
    tapWidget(g_WatchPictureLayer->findInUI("Button_deletepic"));
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), getMessage(239));
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    // The service knows better: the refusal shows and the page stays.
    ASSERT_TRUE(driver.stepUntil(boxShown, kAnswerFrames));
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("title"), getMessage(18));
    EXPECT_EQ(page->getParent(), g_BaseScene);
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    ASSERT_TRUE(settled());

    // The launch-cover text is preset to the description and takes 20 characters.
    hub()->workMap[kDemoWork].mdesc = "Dawn";
    hub()->workMap[kDemoWork].islaunchcover = 0;
    click("Button_cover");
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(g_MessageBoxLayer->getMode(), kBoxSingleInput);
    auto* input = g_MessageBoxLayer->findAs<engine::ui::EditBox>("EditBox_input");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getText(), "Dawn");
    EXPECT_EQ(input->getMaxLength(), 20);
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    // Only an administrator sets a cover: the refusal shows and the flag stays.
    ASSERT_TRUE(driver.stepUntil(
        [] { return boxShown() && g_MessageBoxLayer->getTextHelper("title") == getMessage(18); },
        kAnswerFrames));
    EXPECT_EQ(hub()->workMap[kDemoWork].islaunchcover, 0);
    g_MessageBoxLayer->onOKButtonClick(nullptr);
}

TEST_F(WorkViewerTest, DeletingTheOwnWorkClosesItsPages) {
    PINTAVO_REQUIRE_SERVICE(service);
    const int own = publishOwnWork();
    ASSERT_NE(own, 0) << "the upload went through";
    engine::RefPtr<CommentDetailLayer> under(openWorkPage(own));
    ASSERT_TRUE(driver.stepUntil([&] { return under->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    engine::RefPtr<CommentDetailLayer> page = openViewer(own);
    ASSERT_TRUE(page);
    ASSERT_TRUE(g_WatchPictureLayer->findInUI("Button_deletepic")->isVisible());
    tapWidget(g_WatchPictureLayer->findInUI("Button_deletepic"));
    ASSERT_TRUE(boxShown());
    // Cancel keeps everything.
    g_MessageBoxLayer->onCancelButtonClick(nullptr);
    ASSERT_TRUE(settled());
    EXPECT_EQ(page->getParent(), g_BaseScene);
    tapWidget(g_WatchPictureLayer->findInUI("Button_deletepic"));
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    // Both pages of the work go, and so does the viewer.
    ASSERT_TRUE(driver.stepUntil(
        [&] { return page->getParent() == nullptr && under->getParent() == nullptr; }, kAnswerFrames));
    ASSERT_TRUE(driver.stepUntil([] { return g_WatchPictureLayer->getParent() == nullptr; }, kAnswerFrames));
    hub()->workMap.erase(own);
    EXPECT_FALSE(answered([own] { ProtocolManager::getInstance()->SendGetWorkDetaile(own, 1); }))
        << "the service no longer has the work";
}

TEST_F(WorkViewerTest, TheAlbumPanelListsAlbumsInIdOrderWithTheWorksOwnMarked) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = openViewer(kDemoWork);
    ASSERT_TRUE(page);
    click("Button_album");
    ASSERT_TRUE(settled());
    ASSERT_TRUE(g_WatchPictureLayer->findInUI("Panel_albumlist")->isVisible());
    EXPECT_EQ(g_WatchPictureLayer->getTextHelper("show", g_WatchPictureLayer->findInUI("Button_album")),
              getMessage(1685));
    const auto& rows = g_WatchPictureLayer->albumRows();
    ASSERT_FALSE(rows.empty()) << "the demo community has albums";
    auto* list = g_WatchPictureLayer->findAs<engine::ui::ListView>("ListView_albumlist");
    std::vector<Widget*> shown;
    for (const auto& item : list->getItems())
        if (item->isVisible() && item->getName() == "Panel_album") shown.push_back(item.get());
    ASSERT_EQ(shown.size(), rows.size());
    int index = 0;
    int previous = 0;
    for (const auto& [id, row] : rows) {
        EXPECT_GT(id, previous);
        previous = id;
        Widget* button = g_WatchPictureLayer->findInUI("Button_addordelete", shown[index++]);
        EXPECT_EQ(button->getTag(), id);
        EXPECT_EQ(g_WatchPictureLayer->getTextHelper("addordelete", button),
                  getMessage(row.inAlbum ? 1682 : 1681));
    }
    // A second tap folds the panel away.
    click("Button_album");
    EXPECT_FALSE(g_WatchPictureLayer->findInUI("Panel_albumlist")->isVisible());
    EXPECT_EQ(g_WatchPictureLayer->getTextHelper("show", g_WatchPictureLayer->findInUI("Button_album")),
              getMessage(1684));
}

}  // namespace
