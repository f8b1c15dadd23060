/*
 * Drives the SDKManager singleton without a phone: a desktop bridge takes the place of the real
 * one, and its handlers write the names of the calls they get into a vector owned by the running
 * test. Results that a phone would send back are fed in by calling the manager's on... methods
 * directly. The manager and the DataManager outlive a test, so bridge, alert and back-key handlers
 * that refer to a test's locals are taken out before it returns.
 */
#include "platform/SDKManager.h"

#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/java/DesktopBridge.h"
#include "platform/GameCenterManager.h"

using engine::java::JavaValue;

namespace {

// A desktop bridge that records which methods were called.
void installRecordingBridge(std::vector<std::string>& calls, bool withWifi) {
    auto bridge = std::make_unique<engine::java::DesktopBridge>();
    // Builds one handler per name: the name is copied into the handler, but the vector is held by
    // reference and must outlive the bridge.
    auto record = [&calls](std::string name) {
        return [&calls, name](const std::vector<JavaValue>&) {
            calls.push_back(name);
            return JavaValue{};
        };
    };
    bridge->registerHandler("AppActivity", "sendLoginQQ", "()V", record("qq"));
    bridge->registerHandler("AppActivity", "sendLoginWeiXin", "()V", record("wechat"));
    bridge->registerHandler("AppActivity", "callDatePickder", "(III)V", record("date"));
    // Without this handler GetNetStatus finds no method to call; with it, the answer is a plain
    // false.
    if (withWifi)
        bridge->registerHandler("EngineActivity", "isWifi", "()Z",
                                [](const auto&) { return JavaValue{false}; });
    engine::java::setPhoneBridge(std::move(bridge));
}

}  // namespace

TEST(SDKManager, CallsThePhoneByMethodAndTakesEmptyResultsWhenMissing) {
    std::vector<std::string> calls;
    installRecordingBridge(calls, false);
    SDKManager* sdk = SDKManager::getInstance();
    EXPECT_EQ(sdk->GetNetStatus(), 6);  // the method is missing: not 0
    sdk->sendSocialauth(3);             // every type but 1 means QQ
    sdk->sendSocialauth(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"qq", "wechat"}));
    // No handler was registered for this question either, and the empty result reads as false.
    EXPECT_FALSE(sdk->isWXAppInstalled());
    // The new bridge replaces the first. Now isWifi exists and answers false, which gives 0
    // instead of the 6 for a missing method.
    installRecordingBridge(calls, true);
    EXPECT_EQ(sdk->GetNetStatus(), 0);
    engine::java::setPhoneBridge(nullptr);
}

TEST(SDKManager, PickerCallbacksStayUntilReplacedAndLoginResultsFillTheirSlot) {
    std::vector<std::string> calls;
    installRecordingBridge(calls, false);
    SDKManager* sdk = SDKManager::getInstance();
    std::vector<int> dates;
    sdk->callDatePicker(2024, 0, 5, [&](int year, int month, int day) {
        dates.insert(dates.end(), {year, month, day});
    });
    // Two picks after one opening both reach the callback, and the numbers arrive unchanged: month
    // 1 stays 1.
    sdk->onDatePicked(2024, 1, 5);
    sdk->onDatePicked(2025, 2, 6);
    EXPECT_EQ(dates, (std::vector<int>{2024, 1, 5, 2025, 2, 6}));

    std::vector<std::string> outcomes;
    sdk->setUserCallback([&] { outcomes.push_back("success"); }, [&] { outcomes.push_back("failure"); });
    // A success leaves both callbacks in place, so the unknown platform below counts as a second
    // success although its id "zz" lands in none of the three slots.
    sdk->onLoginResult(true, "WeiBo", "wb-1", "Ann", "http://x/a.png");
    sdk->onLoginResult(true, "Elsewhere", "zz", "Ann", "http://x/a.png");
    EXPECT_EQ(sdk->GetWBOpenid(), "wb-1");
    EXPECT_EQ(sdk->GetQQOpenid(), "");
    EXPECT_EQ(sdk->GetWXOpenid(), "");
    sdk->onLoginResult(false, "QQ", "q", "", "");
    sdk->onLoginResult(false, "QQ", "q", "", "");  // the callbacks were cleared by the first failure
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success", "success", "failure"}));
    engine::java::setPhoneBridge(nullptr);
}

TEST(SDKManager, MessagingBackKeyAlertsAndAchievementNames) {
    SDKManager* sdk = SDKManager::getInstance();
    DataManager* hub = DataManager::getInstance();
    sdk->updateUnreadCount(7);
    EXPECT_EQ(hub->unreadPrivateMessages, 7);

    hub->serverUrls = {"http://service/", "ws://service/", "http://files/"};
    UserInfo painter;
    painter.userid = 42;
    painter.avar = "avatars/42.png";
    hub->userMap[42] = painter;
    // The number after the underscore selects user 42, whose avatar path is appended to the third
    // server address. "pv" carries no number and gives an empty text.
    EXPECT_EQ(sdk->getAvatarURLPathByEaseMobID("pv_42"), "http://files/avatars/42.png");
    EXPECT_EQ(sdk->getAvatarURLPathByEaseMobID("pv"), "");
    hub->serverUrls.clear();
    hub->userMap.erase(42);

    std::vector<std::string> alerts;
    sdk->setSystemAlert(
        [&](const std::string& text, const std::string& title) { alerts.push_back(title + ": " + text); });
    sdk->jumpToChatListVC();
    sdk->callContact("Ann", "555", "hello");
    sdk->callMessageList("x");
    sdk->setSystemAlert(nullptr);
    EXPECT_EQ(alerts, (std::vector<std::string>{"Notice: jumpToChatListVC", "Notice: callMessage:Ann ==>555",
                                                "Notice: callMessageList:x"}));

    int backKeys = 0;
    sdk->setBackKeyHandler([&] { ++backKeys; });
    sdk->removeTopLayer();
    sdk->setBackKeyHandler(nullptr);
    sdk->removeTopLayer();
    EXPECT_EQ(backKeys, 1);

    struct Case {
        int index;
        const char* name;
    };
    // Names count from 1 while indexes count from 0, so 48 gives achievement_49; 49 and -1 lie
    // outside the range and give an empty name.
    for (const Case& item :
         {Case{0, "com.brisvel.quillmeadows.achievement_1"},
          Case{48, "com.brisvel.quillmeadows.achievement_49"}, Case{49, ""}, Case{-1, ""}}) {
        EXPECT_EQ(GameCenterManager::getAchievementName(item.index), item.name) << item.index;
    }
}
