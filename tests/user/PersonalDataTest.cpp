// Editing the own personal data against the local service: nickname (with "&" and Chinese), place,
// sex, birthday and signature through the rows, the boxes and the phone's pickers; the service keeps
// them all, and the home page's personal-info tab shows them.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "platform/SDKManager.h"
#include "screens/user/MySubmmitLayer.h"
#include "screens/user/PersonalLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/CoupleSelectLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/MoreLayer.h"
#include "user/UserJourney.h"
#include "util/Dates.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;
using user_journey::shownOn;
using user_journey::tapOn;

using user_journey::idle;
using user_journey::kAnswerFrames;

// The row button of an entry of the personal data.
Widget* rowButton(PersonalLayer& screen, PersonalRow row) {
    auto* list = screen.findAs<engine::ui::ListView>("ListView_personal");
    if (!list) return nullptr;
    for (const auto& item : list->getItems()) {
        if (!item->isVisible()) continue;
        Widget* button = screen.findInUI("Button_personalitem", item.get());
        if (button && button->getTag() == static_cast<int>(row)) return button;
    }
    return nullptr;
}

std::string rowValue(PersonalLayer& screen, PersonalRow row) {
    Widget* button = rowButton(screen, row);
    return button
               ? screen.getTextHelper(
                     "content1", button->getParent() ? dynamic_cast<Widget*>(button->getParent()) : nullptr)
               : std::string();
}

bool tapRow(GameDriver& driver, PersonalLayer& screen, PersonalRow row) {
    Widget* button = rowButton(screen, row);
    if (!button || !idle(driver)) return false;
    const engine::Size size = button->getContentSize();
    driver.tapAt(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    driver.step(2);
    return true;
}

// Types into the open box's input and confirms it.
bool typeIntoBox(GameDriver& driver, const std::string& text) {
    if (!g_MessageBoxLayer || !g_MessageBoxLayer->getParent() || !idle(driver)) return false;
    const bool multiline = user_journey::shownOn(*g_MessageBoxLayer, "EditBox_multiinput");
    const std::string field = multiline ? "EditBox_multiinput" : "EditBox_input";
    if (!tapOn(driver, *g_MessageBoxLayer, field)) return false;
    driver.step(2);
    // The box opens holding the current value; the test replaces it.
    if (auto* box = g_MessageBoxLayer->findAs<engine::ui::EditBox>(field)) box->setText("");
    driver.type(text);
    if (!idle(driver)) return false;
    // Typing over several lines locks the screen; a tap beside the box closes the keyboard.
    if (multiline) {
        driver.tapAt({320, 40});
        driver.step(2);
    }
    const std::string okName = multiline                                                  ? "Button_ok_mid"
                               : user_journey::shownOn(*g_MessageBoxLayer, "Button_ok_2") ? "Button_ok_2"
                                                                                          : "Button_ok";
    return tapOn(driver, *g_MessageBoxLayer, okName);
}

bool answered(GameDriver& driver, const std::function<void()>& send) {
    int outcome = 0;
    send();
    HTTPManager::getInstance()->setHttpCallback([&outcome] { outcome = 1; }, [&outcome] { outcome = -1; },
                                                false);
    driver.stepUntil([&outcome] { return outcome != 0; }, kAnswerFrames);
    return outcome == 1;
}

}  // namespace

TEST(PersonalData, TheRowsAndPickersEditEveryFieldAndTheServiceKeepsThem) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service)) << driver.error();
    ASSERT_TRUE(driver.signIn()) << driver.error();
    DataManager* hub = DataManager::getInstance();
    const int own = hub->userid;
    ASSERT_GT(own, 0);

    // The own page's personal-info tab, then its edit button.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(driver.tap("Button_5"));
    MySubmmitLayer* home = g_MySubmmitLayer;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return home->getTextHelper("nickname") == hub->userMap[own].nickname &&
                   !hub->userMap[own].nickname.empty();
        },
        kAnswerFrames));
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *home, "Button_personalinfo"));
    ASSERT_TRUE(driver.stepUntil([&] { return shownOn(*home, "Panel_edituserinfo"); }, kAnswerFrames));
    driver.step(10);
    driver.saveScreenshot("MySubmmitLayer_infotab");
    // The edit button ends the list: the finger scrolls down to it.
    Widget* homeList = home->findInUI("ListView_main");
    ASSERT_NE(homeList, nullptr);
    const engine::Vec2 middle = homeList->convertToWorldSpace(
        {homeList->getContentSize().width / 2, homeList->getContentSize().height / 2});
    driver.drag(middle, {middle.x, middle.y + 600}, 12);
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *home, "Button_edituserinfo"));
    PersonalLayer* screen = g_PersonalLayer;
    ASSERT_TRUE(driver.stepUntil(
        [&] { return screen->getParent() && screen->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    EXPECT_EQ(rowValue(*screen, PersonalRow::UserId), std::to_string(own));

    // The settings screen waits underneath, as on the road through its header.
    ASSERT_NE(g_MoreLayer, nullptr);
    g_MoreLayer->attachUnlessAttached(-1);
    ASSERT_TRUE(driver.stepUntil([] { return g_MoreLayer->getUIRoot() != nullptr; }, kAnswerFrames));

    // The service's name for a new account is longer than a player may type: the box opens with all
    // of it, and confirming it unchanged keeps it.
    const std::string given = hub->userMap[own].nickname;
    ASSERT_GT(given.size(), 8u);
    ASSERT_TRUE(tapRow(driver, *screen, PersonalRow::Nickname));
    ASSERT_TRUE(idle(driver));
    auto* field = g_MessageBoxLayer->findAs<engine::ui::EditBox>("EditBox_input");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getText(), given);
    ASSERT_TRUE(tapOn(driver, *g_MessageBoxLayer, "Button_ok"));
    ASSERT_TRUE(idle(driver));
    EXPECT_EQ(rowValue(*screen, PersonalRow::Nickname), given);

    // Nickname: one character is refused, then a name with "&" and Chinese is kept.
    ASSERT_TRUE(tapRow(driver, *screen, PersonalRow::Nickname));
    ASSERT_TRUE(typeIntoBox(driver, "Z"));
    ASSERT_TRUE(driver.stepUntil(
        [] {
            return g_MessageBoxLayer->getParent() != nullptr &&
                   g_MessageBoxLayer->getTextHelper("content") == "A nickname needs at least 2 characters.";
        },
        kAnswerFrames));
    g_MessageBoxLayer->removeFromParent();
    const std::string nickname = "Tom & 小明";
    ASSERT_TRUE(tapRow(driver, *screen, PersonalRow::Nickname));
    ASSERT_TRUE(typeIntoBox(driver, nickname));
    ASSERT_TRUE(driver.stepUntil([&] { return hub->userMap[own].nickname == nickname; }, kAnswerFrames));
    EXPECT_EQ(rowValue(*screen, PersonalRow::Nickname), nickname);
    EXPECT_EQ(home->getTextHelper("nickname"), nickname);
    EXPECT_EQ(g_MoreLayer->getTextHelper("nickname"), nickname);

    // Sex through the two-choice pop-up.
    ASSERT_TRUE(tapRow(driver, *screen, PersonalRow::Sex));
    ASSERT_TRUE(driver.stepUntil([&] { return driver.isShown("Button_second"); }, kAnswerFrames));
    driver.step(10);
    driver.saveScreenshot("CoupleSelectLayer");
    EXPECT_EQ(g_CoupleSelectLayer->getTextHelper("competitionwork"), "Sex")
        << "the heading says what is asked";
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(driver.tap("Button_second"));
    ASSERT_TRUE(driver.stepUntil([&] { return hub->userMap[own].sex == 2; }, kAnswerFrames));
    EXPECT_EQ(rowValue(*screen, PersonalRow::Sex), "Female");

    // Place and birthday come back from the phone's pickers.
    ASSERT_TRUE(tapRow(driver, *screen, PersonalRow::Place));
    SDKManager::getInstance()->onCityPicked("Zhejiang", "Hangzhou");
    ASSERT_TRUE(tapRow(driver, *screen, PersonalRow::Birthday));
    // A date in this year is not a birthday yet: it is kept in the year before.
    SDKManager::getInstance()->onDatePicked(get_year_now(), 5, 17);
    driver.step(20);
    const std::string birth = std::to_string(get_year_now() - 1) + "-05-17";
    EXPECT_EQ(hub->userMap[own].place, "Zhejiang Hangzhou");
    EXPECT_EQ(hub->userMap[own].birth, birth);
    EXPECT_EQ(rowValue(*screen, PersonalRow::Place), "Zhejiang Hangzhou");
    EXPECT_EQ(rowValue(*screen, PersonalRow::Birthday), birth);

    // The signature in the multi-line box.
    const std::string signature = "Blue skies & green fields";
    ASSERT_TRUE(tapRow(driver, *screen, PersonalRow::Signature));
    ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    // The box's OK carries its title, so the title names what OK does.
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("ok_mid"), "Save");
    ASSERT_TRUE(typeIntoBox(driver, signature));
    ASSERT_TRUE(driver.stepUntil([&] { return hub->userMap[own].signature == signature; }, kAnswerFrames));
    driver.step(30);
    driver.saveScreenshot("PersonalLayer");

    // Seventy Chinese characters fit the box but are more bytes than the service keeps: the refusal
    // shows, and the record and the row go back to the signature the service has.
    std::string tooLong;
    for (int character = 0; character < 70; ++character) tooLong += "字";
    ASSERT_TRUE(tapRow(driver, *screen, PersonalRow::Signature));
    ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    ASSERT_TRUE(typeIntoBox(driver, tooLong));
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return g_MessageBoxLayer->getParent() != nullptr && !hub->lastErrorText.empty() &&
                   g_MessageBoxLayer->getTextHelper("content") == hub->lastErrorText;
        },
        kAnswerFrames));
    EXPECT_EQ(hub->userMap[own].signature, signature);
    EXPECT_EQ(rowValue(*screen, PersonalRow::Signature), signature);
    g_MessageBoxLayer->removeFromParent();

    // The service has every field: a fresh read of the own record shows them.
    driver.step(60);
    hub->userMap.erase(own);
    ProtocolManager* client = ProtocolManager::getInstance();
    ASSERT_TRUE(answered(driver, [client, own] { client->SendGetUserDetail(own); }));
    const UserInfo& stored = hub->userMap[own];
    EXPECT_EQ(stored.nickname, nickname);
    EXPECT_EQ(stored.sex, 2);
    EXPECT_EQ(stored.place, "Zhejiang Hangzhou");
    EXPECT_EQ(stored.birth, birth);
    EXPECT_EQ(stored.signature, signature);

    // Leaving the screen refreshes the home page's personal-info rows.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *screen, "Button_back"));
    ASSERT_TRUE(driver.stepUntil([&] { return screen->getParent() == nullptr; }, kAnswerFrames));
    driver.step(30);
    driver.saveScreenshot("MySubmmitLayer_info");
}

TEST(PersonalData, PickerValuesAreKeptInRange) {
    int year = 0;
    int month = 0;
    int day = 0;
    struct Case {
        const char* birth;
        int year, month, day;
    };
    for (const Case& c : {Case{"", 1999, 1, 1}, Case{"2150-13-40", 1999, 1, 1},
                          Case{"1988-07-09", 1988, 7, 9}, Case{"soon", 1999, 1, 1}}) {
        PersonalLayer::birthForPicker(c.birth, year, month, day);
        EXPECT_EQ(year, c.year) << c.birth;
        EXPECT_EQ(month, c.month) << c.birth;
        EXPECT_EQ(day, c.day) << c.birth;
    }
    EXPECT_EQ(PersonalLayer::birthFromPicker(2024, 3, 4, 2024), "2023-03-04");
    EXPECT_EQ(PersonalLayer::birthFromPicker(1990, 12, 31, 2024), "1990-12-31");
    std::string province;
    std::string city;
    EXPECT_TRUE(PersonalLayer::splitPlace("Zhejiang Hangzhou", province, city));
    EXPECT_EQ(province, "Zhejiang");
    EXPECT_EQ(city, "Hangzhou");
    EXPECT_FALSE(PersonalLayer::splitPlace("Lagos", province, city));
    EXPECT_TRUE(province.empty() && city.empty());
}
