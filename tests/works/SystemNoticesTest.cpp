// The message centre's system notifications: the store's merge and row texts as plain rules, and a
// journey against the local service from the messages tab to the system list and a notice's work.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/ListView.h"
#include "net/HTTPManager.h"
#include "screens/messages/CommonWorkMessLayer.h"
#include "screens/messages/SystemNotices.h"
#include "screens/works/CommentDetailLayer.h"
#include "support/GameDriver.h"
#include "support/ScreenSteps.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

// The longest wait in frames for an answer or a screen; a wait that runs out fails its assertion.
constexpr int kAnswerFrames = 600;

// Builds a notice whose title and content carry its id, so a check can name the exact text, such
// as "content 6". Every notice made here has the same date, so only the id and the place in the
// store tell them apart.
SystemNotifyData notice(int id, int type = systemnotices::Plain) {
    SystemNotifyData made;
    made.notifyid = id;
    made.notify_type = type;
    made.title = "Notice " + std::to_string(id);
    made.content = "content " + std::to_string(id);
    made.datetime = "2026-12-20 10:00:00";
    return made;
}

TEST(SystemNoticeRules, AFullStoreDropsItsOldestForTheNewOnes) {
    std::vector<SystemNotifyData> store;
    // The store runs oldest first: id 1 at the front, id 1000 at the back, which fills it to its
    // limit.
    for (int id = 1; id <= 1000; ++id) store.push_back(notice(id));
    // The service sends the newest first.
    systemnotices::merge(store, {notice(1003), notice(1002), notice(1001)});
    // 1000 and 3 new ones make 1003, so ids 1 to 3 leave the front and 4 becomes the oldest. The
    // batch is turned round on its way in: 1001, 1002 and 1003 land at 997, 998 and 999.
    ASSERT_EQ(store.size(), 1000u);
    EXPECT_EQ(store.front().notifyid, 4);
    EXPECT_EQ(store[997].notifyid, 1001);
    EXPECT_EQ(store.back().notifyid, 1003);
    // A notification that comes twice is kept twice.
    systemnotices::merge(store, {notice(1003)});
    // The repeated 1003 pushes out one more from the front, so the earlier copy moves from 999 to
    // 998 and the new one takes 999.
    EXPECT_EQ(store[998].notifyid, 1003);
    EXPECT_EQ(store[999].notifyid, 1003);
}

TEST(SystemNoticeRules, RowTextsAndCommandValues) {
    GameDriver driver;
    ASSERT_TRUE(driver.startEngine());
    SystemNotifyData award = notice(5, systemnotices::Competition);
    award.content = "Second place";
    award.award_diamond = 30;
    // Diamonds alone make an award; neither the competition nor the experience is set yet.
    EXPECT_TRUE(systemnotices::hasAward(award));
    // Without a competition the award names no amounts.
    EXPECT_EQ(systemnotices::bodyText(award), "Second place" + getMessage(1690) + getMessage(1571));
    award.competitionid = 7;
    award.award_exp = 12;
    std::string full = "Second place" + getMessage(1690) + getMessage(1564) + getMessage(1570) +
                       getMessage(1563) + getMessage(1571);
    // Both amounts use the same %num% mark, so the order of these calls matters: the 30 diamonds
    // go in first, then the 12 experience.
    string_replace(full, "%num%", "30");
    string_replace(full, "%num%", "12");
    EXPECT_EQ(systemnotices::bodyText(award), full);
    // The other kinds show their content as it came, spaces and all.
    EXPECT_EQ(systemnotices::bodyText(notice(6)), "content 6");
    EXPECT_EQ(systemnotices::bodyText(notice(6, 9)), "content 6");

    // Only a text made wholly of digits gives an id. "12x" yields 0 and not its leading 12, and
    // "-4" yields 0 as well, so 0 is the answer for every text here that names no work.
    const std::pair<const char*, int> values[] = {{"123", 123}, {"0", 0}, {"", 0}, {"12x", 0}, {"-4", 0}};
    for (const auto& [text, expected] : values) EXPECT_EQ(systemnotices::workIdOf(text), expected) << text;
}

// Finds the opened system list among the scene's children, or null while there is none. The
// message centre is of the same class, so it is ruled out by its global pointer as well as by the
// view mode. With several matches the last child wins.
CommonWorkMessLayer* systemList() {
    CommonWorkMessLayer* found = nullptr;
    for (const auto& child : g_BaseScene->getChildren()) {
        auto* screen = dynamic_cast<CommonWorkMessLayer*>(child.get());
        if (screen && screen != g_CommonWorkMessLayer && screen->viewMode == SystemNotifications)
            found = screen;
    }
    return found;
}

// Counts the visible notice rows by their item name, so hidden rows and items of other names in
// the same list are left out.
int shownSystemRows(const CommonWorkMessLayer& screen) {
    int rows = 0;
    for (const auto& item : screen.findAs<engine::ui::ListView>("ListView_main")->getItems())
        if (item->getName() == "Panel_systemmess" && item->isVisible()) ++rows;
    return rows;
}

using testing_support::idle;

TEST(SystemNotices, TheMessagesTabStoresTheNoticesAndTheSystemListOpensTheirWork) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    SaveManager* settings = SaveManager::getInstance();
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(driver.tap("Button_4"));
    ASSERT_TRUE(
        driver.stepUntil([&] { return !settings->setting.m_systemNotifyList.empty(); }, kAnswerFrames));
    ASSERT_TRUE(idle(driver));
    // A new account hears of the community: four notices, the welcome oldest.
    const auto& store = settings->setting.m_systemNotifyList;
    // The store is held by reference, so the checks after later refreshes read the live list and
    // not a copy.
    ASSERT_EQ(store.size(), 4u);
    EXPECT_EQ(store.front().title, "Welcome to Pintavo");
    EXPECT_EQ(settings->setting.unreadSystemMess, 4);
    EXPECT_EQ(g_CommonWorkMessLayer->newestNotificationText(), store.back().content);
    Widget* systemRow = nullptr;
    // The last visible Panel_mess item is kept as the system row. It is a plain pointer into the
    // centre's list and is used again after the system list has opened, so the centre must keep
    // that row alive.
    for (const auto& item : g_CommonWorkMessLayer->findAs<engine::ui::ListView>("ListView_main")->getItems())
        if (item->getName() == "Panel_mess" && item->isVisible()) systemRow = item.get();
    ASSERT_NE(systemRow, nullptr);
    EXPECT_EQ(g_CommonWorkMessLayer->getTextHelper("num", systemRow), "4");
    EXPECT_TRUE(g_CommonWorkMessLayer->findInUI("Text_undermess", systemRow)->isVisible());

    // The next visit finds nothing new and keeps the store as it is.
    g_CommonWorkMessLayer->RefreshSystemMessage(MessageHub, true);
    ASSERT_TRUE(idle(driver));
    // Because merging keeps duplicates, a size still at 4 shows that no notice was merged a second
    // time.
    EXPECT_EQ(store.size(), 4u);
    EXPECT_EQ(settings->setting.unreadSystemMess, 4);
    driver.saveScreenshot("MessageHubWithNotices");

    // The system row opens the list, newest first, and clears the count.
    // The row's left end, by its icon.
    ASSERT_TRUE(idle(driver));
    Widget* rowButton = g_CommonWorkMessLayer->findInUI("Button_mess", systemRow);
    driver.tapAt(rowButton->convertToWorldSpace({64, rowButton->getContentSize().height / 2}));
    ASSERT_TRUE(driver.stepUntil([] { return systemList() != nullptr; }, kAnswerFrames));
    CommonWorkMessLayer* list = systemList();
    ASSERT_TRUE(idle(driver));
    EXPECT_EQ(settings->setting.unreadSystemMess, 0);
    EXPECT_FALSE(g_CommonWorkMessLayer->findInUI("Image_redpoint", systemRow)->isVisible());
    EXPECT_EQ(list->getTextHelper("title"), getMessage(675));
    ASSERT_EQ(shownSystemRows(*list), 4);
    // These rows run opposite to the store: rows[0] is the store's last notice, and rows[3] is the
    // welcome at its front.
    const std::vector<LoacalSystemData>& rows = list->notices().shown();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.front().notify.notifyid, store.back().notifyid);
    // The gift notice has its giver button; the welcome has no button at all.
    Widget* gift = rows[1].row.get();
    ASSERT_EQ(rows[1].notify.notify_type, systemnotices::Gift);
    EXPECT_TRUE(list->findInUI("Button_systembonus", gift)->isVisible());
    Widget* welcome = rows[3].row.get();
    EXPECT_FALSE(list->findInUI("Button_systembonus", welcome)->isVisible());
    EXPECT_FALSE(list->findInUI("Button_systemdetail", welcome)->isVisible());
    driver.step(30);
    driver.saveScreenshot("SystemNotifications");

    // "Work of the week" opens its work.
    ASSERT_EQ(rows[0].notify.url.rfind("commmdetail|", 0), 0u);
    // The prefix "commmdetail|" is 12 characters long, so what remains is the bare id; anything
    // but digits there would give 0.
    const int work = systemnotices::workIdOf(rows[0].notify.url.substr(12));
    Widget* detail = list->findInUI("Button_systemdetail", rows[0].row.get());
    ASSERT_TRUE(testing_support::tapWidget(driver, detail));
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            for (const auto& child : g_BaseScene->getChildren()) {
                auto* page = dynamic_cast<CommentDetailLayer*>(child.get());
                // The id has to match too, so a page showing some other work does not end the
                // wait.
                if (page && page->getWorkId() == work) return true;
            }
            return false;
        },
        kAnswerFrames));
}

TEST(SystemNotices, TheListPagesTwentyAtATimeOverTheStore) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    ASSERT_TRUE(idle(driver));
    auto& store = SaveManager::getInstance()->setting.m_systemNotifyList;
    store.clear();
    // 45 notices make two full pages of twenty and a last one of five.
    for (int id = 1; id <= 45; ++id) store.push_back(notice(id));
    SaveManager::getInstance()->SaveSetting();
    CommonWorkMessLayer* list = CommonWorkMessLayer::create();
    ASSERT_NE(list, nullptr);
    // The mode is set before the screen joins the scene, so it is already in place when the screen
    // enters.
    list->viewMode = SystemNotifications;
    g_BaseScene->addChild(list, 10);
    driver.step(30);
    EXPECT_EQ(shownSystemRows(*list), 20);
    EXPECT_EQ(list->notices().shown().front().notify.notifyid, 45);
    // No frame is stepped between this call and the count, so the next page must be added within
    // the call itself, straight from the store.
    list->onUnderRefresh();
    EXPECT_EQ(shownSystemRows(*list), 40);
    list->onUnderRefresh();
    EXPECT_EQ(shownSystemRows(*list), 45);
    EXPECT_EQ(list->notices().shown().back().notify.notifyid, 1);
    // With all 45 shown, a further pull adds no row and leaves the end message in the footer.
    list->onUnderRefresh();
    EXPECT_EQ(shownSystemRows(*list), 45);
    EXPECT_EQ(list->footerText(), getMessage(690002));
}

}  // namespace
