// The city picker and the two-choice pop-up: marks, rebuilt city lists, what a confirmation passes,
// and choices that close the pop-up while the back key does not.
#include <gtest/gtest.h>

#include "data/AssetManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "net/screens/CoverLayer.h"
#include "shell/ShellJourney.h"
#include "ui/CitySelectLayer.h"
#include "ui/CoupleSelectLayer.h"
#include "util/MessageTable.h"

namespace {

using namespace shell_journey;
using testing_support::GameDriver;

// Red channel of a tinted button. marked() compares this one channel, so a button whose untinted
// colour also had red 180 would count as marked.
constexpr int kSelectedShade = 180;

// The shown row buttons of a list, in order.
std::vector<engine::ui::Button*> buttonsOf(const char* list, const char* button) {
    // A list that can't be found gives the same empty vector as a list with no shown rows.
    std::vector<engine::ui::Button*> buttons;
    auto* view = g_CitySelectLayer->findAs<engine::ui::ListView>(list);
    if (!view) return buttons;
    // Hidden rows are left out, so the vector's size can be compared with the length of a table.
    // The button name has to be the one used in that list's rows, because marked() and titled()
    // use each pointer without a null check.
    for (const auto& row : view->getItems())
        if (row->isVisible())
            buttons.push_back(g_CitySelectLayer->findAs<engine::ui::Button>(button, row.get()));
    return buttons;
}

// The titles of the tinted buttons.
std::vector<std::string> marked(const std::vector<engine::ui::Button*>& buttons) {
    // Titles keep the list's order. Comparing the result with a one-element vector therefore
    // proves two things at once: the expected button is tinted and no other shown one is.
    std::vector<std::string> titles;
    for (auto* button : buttons)
        if (button->getColor().r == kSelectedShade) titles.push_back(button->getTitleText());
    return titles;
}

// The first button with exactly this title, or null when there is none. The city test hands the
// result straight to onButtonClick.
engine::ui::Button* titled(const std::vector<engine::ui::Button*>& buttons, const std::string& title) {
    for (auto* button : buttons)
        if (button->getTitleText() == title) return button;
    return nullptr;
}

class PickersTest : public ::testing::Test {
  protected:
    // Signed in, so that the pop-ups open over the main screen as they do in play.
    void SetUp() override {
        // GTEST_FAIL returns from SetUp as a fatal failure, and googletest then leaves out the
        // test body, so a missing service shows up as a failed test and not as a skipped one.
        if (!service.available()) GTEST_FAIL() << service.reason();
        ASSERT_TRUE(startGame(driver, service, true)) << driver.error();
        ASSERT_TRUE(settled(driver));
        // The tests and buttonsOf() use both globals without checking them, so they are checked
        // here once.
        ASSERT_NE(g_CitySelectLayer, nullptr);
        ASSERT_NE(g_CoupleSelectLayer, nullptr);
    }
    // Declared before the driver so that it is destroyed after it: the local service outlives the
    // game that talks to it.
    testing_support::LocalService service;
    GameDriver driver;
};

TEST_F(PickersTest, CityPickerMarksTheGivenPlaceAndPassesTheChoice) {
    std::vector<std::pair<std::string, std::string>> chosen;
    const auto record = [&](const std::string& province, const std::string& city) {
        chosen.emplace_back(province, city);
    };
    const size_t provinces = AssetManager::getInstance()->getProvinceList().size();
    // With an empty table the count comparison below would hold as 0 == 0 and prove nothing.
    ASSERT_GT(provinces, 2u);
    CitySelectLayer::showLayerWith(record, "Fujian", "Xiamen");
    driver.step(10);
    auto provinceButtons = buttonsOf("ListView_province", "Button_province");
    EXPECT_EQ(provinceButtons.size(), provinces);
    EXPECT_EQ(marked(provinceButtons), std::vector<std::string>{"Fujian"});
    auto cityButtons = buttonsOf("ListView_city", "Button_city");
    EXPECT_EQ(cityButtons.size(), AssetManager::getInstance()->getCityList("Fujian").size());
    EXPECT_EQ(marked(cityButtons), std::vector<std::string>{"Xiamen"});
    driver.step(30);
    driver.saveScreenshot("CitySelectLayer");

    // The same province again keeps the city; another one clears it.
    g_CitySelectLayer->onButtonClick(titled(provinceButtons, "Fujian"));
    // The click rebuilds the city list with no tint, yet selectedCity() below still gives Xiamen:
    // the mark and the stored choice are separate, so both are checked.
    EXPECT_TRUE(marked(buttonsOf("ListView_city", "Button_city")).empty());
    EXPECT_EQ(g_CitySelectLayer->selectedCity(), "Xiamen");
    // provinceButtons was collected before the first click, so this relies on a province click
    // leaving those buttons in place. The city buttons are collected afresh after a click.
    g_CitySelectLayer->onButtonClick(titled(provinceButtons, "Beijing"));
    EXPECT_EQ(marked(buttonsOf("ListView_province", "Button_province")), std::vector<std::string>{"Beijing"});
    ASSERT_TRUE(driver.tap("Button_done"));
    ASSERT_EQ(chosen.size(), 1u);
    // The city is empty because the move from Fujian to Beijing dropped Xiamen and no city was
    // picked afterwards.
    EXPECT_EQ(chosen[0], std::make_pair(std::string("Beijing"), std::string()));
    // Closing detaches the layer but leaves the global set, which is why the same object can be
    // shown again below.
    EXPECT_EQ(g_CitySelectLayer->getParent(), nullptr);

    // A province the table lacks marks nothing and lists no city; confirming without a callback
    // only closes.
    CitySelectLayer::showLayerWith(nullptr, "Atlantis", "Nowhere");
    driver.step(10);
    EXPECT_TRUE(marked(buttonsOf("ListView_province", "Button_province")).empty());
    EXPECT_TRUE(buttonsOf("ListView_city", "Button_city").empty());
    ASSERT_TRUE(settled(driver));
    ASSERT_TRUE(driver.tap("Button_done"));
    EXPECT_EQ(g_CitySelectLayer->getParent(), nullptr);
}

TEST_F(PickersTest, TwoChoicePopUpRunsTheChoiceThenClosesAndIgnoresTheBackKey) {
    int firstRuns = 0;
    // The second choice gets no callback; the tap on Button_second below uses that.
    CoupleSelectLayer::showLayerWith([&] { ++firstRuns; }, nullptr, "Use a work I coloured",
                                     "Colour a new one", "Cancel");
    ASSERT_TRUE(settled(driver));
    EXPECT_EQ(driver.textOf("Text_firsttitle"), "Use a work I coloured");
    EXPECT_EQ(driver.textOf("Text_competitionwork"), getMessage(1012));
    driver.saveScreenshot("CoupleSelectLayer");
    driver.pressKey(engine::KeyCode::Back);
    // Twenty frames give a close started by the key time to show before the parent is checked.
    driver.step(20);
    EXPECT_EQ(g_CoupleSelectLayer->getParent(), g_BaseScene) << "the back key leaves the choice open";

    tapWidget(driver, g_CoupleSelectLayer->findInUI("Button_second"));
    EXPECT_EQ(g_CoupleSelectLayer->getParent(), nullptr) << "an empty choice only closes";
    EXPECT_EQ(firstRuns, 0);

    // firstRuns is still 0 here, so the 1 expected after the tap means exactly one run.
    CoupleSelectLayer::showLayerWith([&] { ++firstRuns; }, nullptr, "One", "Two", "Cancel");
    ASSERT_TRUE(settled(driver));
    tapWidget(driver, g_CoupleSelectLayer->findInUI("Button_first"));
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(g_CoupleSelectLayer->getParent(), nullptr);

    CoupleSelectLayer::showLayerWith(nullptr, nullptr, "One", "Two", "Cancel");
    ASSERT_TRUE(settled(driver));
    tapWidget(driver, g_CoupleSelectLayer->findInUI("Button_cancel"));
    // Cancel is given up to kAnswerFrames frames to detach the layer, while the two choices are
    // checked directly after their taps.
    ASSERT_TRUE(driver.stepUntil([] { return g_CoupleSelectLayer->getParent() == nullptr; }, kAnswerFrames));
    // This showing was given no callbacks, so an unchanged count shows that the one from the
    // previous showing did not run again.
    EXPECT_EQ(firstRuns, 1);
}

}  // namespace
