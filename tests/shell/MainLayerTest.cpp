// The main screen's tab bar: pages whose screens are missing keep their tabs inert, and the feed
// tab is the selected one on entry.
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "support/GameDriver.h"
#include "ui/MainLayer.h"

TEST(MainLayer, FeedPageIsSelectedAndMissingPagesAreInert) {
    testing_support::GameDriver driver(640, 1136);
    ASSERT_TRUE(driver.startGame()) << driver.error();
    driver.step(200);
    ASSERT_NE(g_MainLayer, nullptr);
    g_MainLayer->attachUnlessAttached();
    driver.step(10);

    auto* pages = driver.findAs<engine::ui::PageView>("PageView_main");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPageCount(), kMainPageCount) << "missing pages keep the numbers of the others";
    auto* feedTab = driver.findAs<engine::ui::Button>("Button_1");
    ASSERT_NE(feedTab, nullptr);
    EXPECT_FALSE(feedTab->isBright()) << "the shown tab is the one not bright";

    struct Tab {
        const char* button;
        MainPage page;
    };
    for (const Tab& tab : {Tab{"Button_2", MainPage::Activity}, Tab{"Button_4", MainPage::Message},
                           Tab{"Button_5", MainPage::Own}}) {
        if (MainLayer::pageScreen(tab.page)) continue;
        ASSERT_TRUE(driver.tap(tab.button)) << tab.button;
        driver.step(10);
        EXPECT_EQ(g_MainLayer->currentPage(), 0) << tab.button << " has no page yet and must do nothing";
        EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    }
    driver.saveScreenshot("MainLayer_empty");
}
