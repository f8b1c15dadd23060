// The back stage's lucky-picture calendar: the tab shows January 2016, the arrows step through the
// months and stop at either end, and every month shows its days seven to a row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "admin/BackStageFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "screens/admin/GMSelectLuckPicLayer.h"

namespace {

using admin_support::BackStageTest;

// The day titles of each row of the calendar.
std::vector<std::vector<std::string>> shownDays() {
    std::vector<std::vector<std::string>> rows;
    auto* list = g_GMSelectLuckPicLayer->findAs<engine::ui::ListView>("ListView_date");
    if (!list) return rows;
    for (const auto& holder : list->getItems()) {
        std::vector<std::string> days;
        std::function<void(engine::Node*)> collect = [&](engine::Node* node) {
            if (auto* button = dynamic_cast<engine::ui::Button*>(node);
                button && button->getName() == "Button_listdate") {
                days.push_back(button->getTitleText());
                EXPECT_EQ(button->getTag(), std::stoi(button->getTitleText()) - 1);
            }
            for (const auto& child : node->getChildren()) collect(child.get());
        };
        collect(holder.get());
        rows.push_back(days);
    }
    return rows;
}

std::vector<size_t> rowLengths() {
    std::vector<size_t> lengths;
    for (const auto& row : shownDays()) lengths.push_back(row.size());
    return lengths;
}

TEST_F(BackStageTest, TheCalendarStepsThroughTheMonthsOf2016) {
    PINTAVO_REQUIRE_SERVICE(service);
    enterAsAdministrator();
    ASSERT_TRUE(driver.tap("Button_selectluckpic"));
    driver.step(30);
    ASSERT_TRUE(g_GMSelectLuckPicLayer->getParent());
    EXPECT_EQ(driver.textOf("Text_ListDate"), "2016-1");
    EXPECT_EQ(rowLengths(), (std::vector<size_t>{7, 7, 7, 7, 3}));
    EXPECT_EQ(shownDays().front().front(), "1") << "day 1 always opens the first row";
    driver.saveScreenshot("GMSelectLuckPicLayer-january");

    // Before January nothing changes.
    ASSERT_TRUE(driver.tap("Button_dateleft"));
    driver.step(2);
    EXPECT_EQ(g_GMSelectLuckPicLayer->shownMonth(), 1);
    EXPECT_EQ(driver.textOf("Text_ListDate"), "2016-1");

    ASSERT_TRUE(driver.tap("Button_dateright"));
    driver.step(2);
    EXPECT_EQ(driver.textOf("Text_ListDate"), "2016-2");
    EXPECT_EQ(rowLengths(), (std::vector<size_t>{7, 7, 7, 7, 1})) << "February always has 29 days";
    ASSERT_TRUE(driver.tap("Button_dateright"));
    driver.step(2);
    ASSERT_TRUE(driver.tap("Button_dateright"));
    driver.step(2);
    EXPECT_EQ(driver.textOf("Text_ListDate"), "2016-4");
    EXPECT_EQ(rowLengths(), (std::vector<size_t>{7, 7, 7, 7, 2}));

    for (int month = 4; month < 12; ++month) {
        ASSERT_TRUE(driver.tap("Button_dateright"));
        driver.step(2);
    }
    EXPECT_EQ(driver.textOf("Text_ListDate"), "2016-12");
    ASSERT_TRUE(driver.tap("Button_dateright"));
    driver.step(2);
    EXPECT_EQ(g_GMSelectLuckPicLayer->shownMonth(), 12) << "after December nothing changes";
    EXPECT_EQ(driver.textOf("Text_ListDate"), "2016-12");

    // A day carries its day; choosing it changes nothing.
    const auto days = shownDays();
    ASSERT_FALSE(days.empty());
    ASSERT_TRUE(driver.tap("Button_listdate"));
    driver.step(2);
    EXPECT_EQ(shownDays(), days);

    // The tab starts over at January.
    ASSERT_TRUE(driver.tap("Button_usercommit"));
    driver.step(10);
    ASSERT_TRUE(driver.tap("Button_selectluckpic"));
    driver.step(10);
    EXPECT_EQ(driver.textOf("Text_ListDate"), "2016-1");
}

}  // namespace
