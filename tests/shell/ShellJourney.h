#pragma once
// What the journeys through the shell's smaller screens share: a game past its splash that speaks
// to the local service, logged in as a fresh account whose user record is cached, and a request
// helper that steps until the answer has been handled.
#include <filesystem>
#include <functional>
#include <string>

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"

namespace shell_journey {

inline constexpr int kStartFrames = 200;
inline constexpr int kAnswerFrames = 600;
inline constexpr int kSettleFrames = 40;

// Sends through the service client and steps until the answer has been handled; true on success.
inline bool answered(testing_support::GameDriver& driver, const std::function<void()>& send) {
    int outcome = 0;
    send();
    HTTPManager::getInstance()->setHttpCallback([&outcome] { outcome = 1; }, [&outcome] { outcome = -1; },
                                                false);
    driver.stepUntil([&outcome] { return outcome != 0; }, kAnswerFrames);
    return outcome == 1;
}

// Starts the game and, with `signIn`, signs in through the launch cover (which leaves the main
// screen open) and caches the own user record; without, the game stays offline under its cover. A
// data folder given keeps the phone's files for a later start.
inline bool startGame(testing_support::GameDriver& driver, const testing_support::LocalService& service,
                      bool signIn, const std::filesystem::path& folder = {}) {
    if (!(folder.empty() ? driver.startGame(service) : driver.startGame(service, folder))) return false;
    if (!signIn) {
        driver.step(kStartFrames);
        return true;
    }
    if (!driver.signIn()) return false;
    DataManager* hub = DataManager::getInstance();
    return answered(driver, [hub] { ProtocolManager::getInstance()->SendGetUserDetail(hub->userid); });
}

// Steps until no screen slides and taps are taken again.
inline bool settled(testing_support::GameDriver& driver) {
    return driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames);
}

// A text the screen emptied (the text helper keeps a blank in place of nothing).
inline bool blankOrEmpty(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// Taps the centre of a widget through the touch dispatch.
inline void tapWidget(testing_support::GameDriver& driver, engine::Node* widget) {
    if (!widget) return;
    const engine::Size size = widget->getContentSize();
    driver.tapAt(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
}

}  // namespace shell_journey
