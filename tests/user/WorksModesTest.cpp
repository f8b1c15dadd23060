// The works tabs of a home page in their three display modes, chosen on the page's drawer: the
// drawer is dragged out by its tab, a choice lays the works out again and pushes the drawer back,
// and the choice in force changes nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "data/DataManager.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "screens/user/LookModeLayer.h"
#include "screens/user/MySubmmitLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "user/UserJourney.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;
using user_journey::idle;
using user_journey::kAnswerFrames;
using user_journey::shownOn;
using user_journey::tapOn;

constexpr int kDemoAuthor = 1;

// The visible rows of the page's list made from a template.
std::vector<Widget*> rowsOf(MySubmmitLayer& page, const std::string& templateName) {
    std::vector<Widget*> rows;
    auto* list = page.findAs<engine::ui::ListView>("ListView_main");
    if (!list) return rows;
    for (const auto& item : list->getItems()) {
        if (item->isVisible() && item->getName() == templateName) rows.push_back(item.get());
    }
    return rows;
}

// Drags the drawer's tab to the right by `share` of the drawer's width.
void dragTab(GameDriver& driver, LookModeLayer& drawer, float share) {
    Widget* tab = drawer.findInUI("Button_moveout");
    ASSERT_NE(tab, nullptr);
    const engine::Size size = tab->getContentSize();
    const engine::Vec2 from = tab->convertToWorldSpace({size.width / 2, size.height / 2});
    driver.drag(from, {from.x + drawer.openWidth() * share, from.y});
    driver.step(20);
}

class WorksModesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!service.available()) return;
        ASSERT_TRUE(driver.startGame(service)) << driver.error();
        ASSERT_TRUE(driver.signIn()) << driver.error();
        DataManager::getInstance()->userPageMode = 0;
        page = openUserPage(kDemoAuthor);
        ASSERT_TRUE(page);
        ASSERT_TRUE(driver.stepUntil(
            [&] { return page->shownWorkCount() > 0 && page->moveStateOf() == MoveState::Settled; },
            kAnswerFrames));
        drawer = page->lookModePanel();
        ASSERT_NE(drawer, nullptr);
    }

    // Opens the drawer and taps one of its mode buttons.
    void choose(const std::string& button) {
        ASSERT_TRUE(idle(driver));
        dragTab(driver, *drawer, 0.5f);
        ASSERT_FALSE(drawer->isShut()) << "a drag to the right past a fifth opens the drawer";
        ASSERT_TRUE(idle(driver));
        ASSERT_TRUE(tapOn(driver, *drawer, button));
        driver.step(20);
    }

    LocalService service;
    GameDriver driver;
    engine::RefPtr<MySubmmitLayer> page;
    LookModeLayer* drawer = nullptr;
};

// The text of the floating notice shown over the page, if any.
std::string noticeOn(MySubmmitLayer& page) {
    for (const auto& child : page.getUIRoot()->getChildren()) {
        if (child->getChildren().empty()) continue;
        if (auto* line = dynamic_cast<engine::ui::Text*>(child->getChildren().front().get()))
            return line->getString();
    }
    return {};
}

TEST_F(WorksModesTest, APullPastTheLastWorkSaysThereAreNoMore) {
    PINTAVO_REQUIRE_SERVICE(service);
    const int works = page->shownWorkCount();
    // The player drags the list up past its last work.
    auto* list = page->findAs<engine::ui::ListView>("ListView_main");
    ASSERT_NE(list, nullptr);
    list->jumpToBottom();
    driver.step(20);
    ASSERT_EQ(noticeOn(*page), "") << "a list at rest asks for nothing";
    const engine::Size size = list->getContentSize();
    const engine::Vec2 from = list->convertToWorldSpace({size.width / 2, size.height / 3});
    driver.drag(from, {from.x, from.y + 300});
    ASSERT_TRUE(driver.stepUntil([&] { return noticeOn(*page) == getMessage(623); }, kAnswerFrames));
    EXPECT_EQ(page->shownWorkCount(), works) << "the works shown stay";
    // The service ended the list, so the next pull starts the tab again from its first page.
    driver.step(120);
    ASSERT_EQ(noticeOn(*page), "");
    page->onUnderRefresh();
    ASSERT_TRUE(driver.stepUntil(
        [&] { return noticeOn(*page) == getMessage(noticeLookOf(kLoadDone).messageId); }, kAnswerFrames));
    EXPECT_EQ(page->shownWorkCount(), works);
}

// The header gives way to the title bar as the list scrolls: at the top the bar is clear and the
// header's name shows; far down the bar is opaque with the name drawn over it.
TEST_F(WorksModesTest, TheTitleBarTakesOverFromTheHeaderAsTheListScrolls) {
    PINTAVO_REQUIRE_SERVICE(service);
    Widget* cover = page->findInUI("Panel_headcover");
    Widget* head = page->findInUI("Panel_head");
    Widget* title = page->findInUI("Text_nickname2");
    auto* list = page->findAs<engine::ui::ListView>("ListView_main");
    ASSERT_TRUE(cover && head && title && list);
    list->jumpToTop();
    driver.step(2);
    EXPECT_EQ(cover->getOpacity(), 0);
    EXPECT_TRUE(shownOn(*page, "Text_nickname"));
    EXPECT_FALSE(title->isVisible());

    list->jumpToBottom();
    driver.step(2);
    EXPECT_EQ(cover->getOpacity(), 255);
    EXPECT_EQ(head->getOpacity(), 0);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->getOpacity(), 255);
    EXPECT_GT(title->getLocalZOrder(), cover->getLocalZOrder()) << "the name is drawn over the bar";
    // At the end of the list the last work shows whole, above the screen's lower edge.
    const std::vector<Widget*> cards = rowsOf(*page, "Panel_timepicdetail");
    ASSERT_FALSE(cards.empty());
    EXPECT_GE(cards.back()->convertToWorldSpace({0, 0}).y, -1.0f);
}

TEST_F(WorksModesTest, TheDrawerLaysTheWorksOutInEachMode) {
    PINTAVO_REQUIRE_SERVICE(service);
    DataManager* hub = DataManager::getInstance();
    const int works = page->shownWorkCount();
    EXPECT_TRUE(shownOn(*drawer, "Button_moveout"));
    EXPECT_TRUE(drawer->isShut());
    EXPECT_EQ(rowsOf(*page, "Panel_timepicdetail").size(), static_cast<std::size_t>(works));

    // A drag that turns back before four fifths leaves the drawer shut.
    ASSERT_TRUE(idle(driver));
    dragTab(driver, *drawer, 0.5f);
    ASSERT_FALSE(drawer->isShut());
    driver.saveScreenshot("LookModeLayer_open");
    Widget* tab = drawer->findInUI("Button_moveout");
    const engine::Vec2 open =
        tab->convertToWorldSpace({tab->getContentSize().width / 2, tab->getContentSize().height / 2});
    driver.drag(open, {open.x - drawer->openWidth() * 0.5f, open.y});
    driver.step(20);
    EXPECT_TRUE(drawer->isShut());
    EXPECT_FALSE(shownOn(*drawer, "Panel_mask"));

    // Large pictures: one row per work, with the naming sponsor's strip where the work has one.
    choose("Button_sortbybigpic");
    EXPECT_EQ(hub->userPageMode, 1);
    EXPECT_TRUE(drawer->isShut());
    EXPECT_EQ(page->worksLayoutMode(), 1);
    // The own page, laid out in the old mode, is marked, and takes the new mode when it refreshes.
    ASSERT_NE(g_MySubmmitLayer, nullptr);
    ASSERT_TRUE(g_MySubmmitLayer->isAttached());
    EXPECT_TRUE(g_MySubmmitLayer->needsRefresh);
    g_MySubmmitLayer->refreshLayer();
    EXPECT_EQ(g_MySubmmitLayer->worksLayoutMode(), 1);
    const std::vector<Widget*> large = rowsOf(*page, "Panel_picdetail");
    ASSERT_EQ(large.size(), static_cast<std::size_t>(works));
    EXPECT_TRUE(rowsOf(*page, "Panel_timepicdetail").empty());
    for (Widget* row : large) {
        const int workId = page->findInUI("Button_pic", row)->getTag();
        const WorkDetaile& work = hub->workMap[workId];
        EXPECT_EQ(shownOn(*page, "ListView_guanming", row), work.namingid != 0) << workId;
        EXPECT_EQ(page->getTextHelper("commentsnum", row), std::to_string(work.commentcounts));
    }
    // A new sponsor shows on the row at once, and the strip goes when the naming ends.
    const int sponsored = page->findInUI("Button_pic", large.front())->getTag();
    hub->workMap[sponsored].namingid = 2;
    hub->workMap[sponsored].namingnick = "Sunflower";
    hub->UpdateGuanming(sponsored);
    EXPECT_TRUE(shownOn(*page, "ListView_guanming", large.front()));
    EXPECT_EQ(page->getTextHelper("guanmingnickname", large.front()), "Sunflower");
    hub->workMap[sponsored].commentcounts += 5;
    hub->UpdateCommentByWorkid(sponsored);
    EXPECT_EQ(page->getTextHelper("commentsnum", large.front()),
              std::to_string(hub->workMap[sponsored].commentcounts));
    page->findAs<engine::ui::ListView>("ListView_main")->jumpToBottom();
    driver.step(120);
    driver.saveScreenshot("MySubmmitLayer_large");
    hub->workMap[sponsored].namingid = 0;
    hub->UpdateGuanming(sponsored);
    EXPECT_FALSE(shownOn(*page, "ListView_guanming", large.front()));

    // Two per line: half as many lines, the last one holding the odd work alone.
    choose("Button_sortbylatest");
    EXPECT_EQ(hub->userPageMode, 2);
    const std::vector<Widget*> lines = rowsOf(*page, "Panel_line");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>((works + 1) / 2));
    EXPECT_TRUE(rowsOf(*page, "Panel_picdetail").empty());
    int items = 0;
    for (Widget* line : lines) {
        auto* strip = page->findAs<engine::ui::ListView>("ListView_line", line);
        ASSERT_NE(strip, nullptr);
        int shown = 0;
        for (const auto& item : strip->getItems()) shown += item->isVisible() ? 1 : 0;
        EXPECT_GE(shown, 1);
        EXPECT_LE(shown, 2);
        items += shown;
    }
    EXPECT_EQ(items, works);
    page->findAs<engine::ui::ListView>("ListView_main")->jumpToBottom();
    driver.step(120);
    driver.saveScreenshot("MySubmmitLayer_two");

    // The mode in force: the drawer stays out and the works stay as they are.
    choose("Button_sortbylatest");
    EXPECT_FALSE(drawer->isShut());
    EXPECT_EQ(rowsOf(*page, "Panel_line").size(), lines.size());
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *drawer, "Button_back"));
    driver.step(20);
    EXPECT_TRUE(drawer->isShut());

    choose("Button_sortbytime");
    EXPECT_EQ(rowsOf(*page, "Panel_timepicdetail").size(), static_cast<std::size_t>(works));
}

}  // namespace
