#pragma once
// What the friend and invitation journeys share: the screens the game's navigation never makes, the
// friendships and applications a journey starts from (written into the service's database, which the
// service reads on every request), and the message box's text.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/widgets/ListView.h"
#include "screens/social/InviteLayer.h"
#include "screens/social/LatestInviteLayer.h"
#include "screens/social/NewFriendLayer.h"
#include "screens/social/OnLineModeMyFriendLayer.h"
#include "screens/social/SearchAndAddFriendeLayer.h"
#include "screens/social/SearchAndInviteLayer.h"
#include "support/GameDriver.h"
#include "ui/MessageBoxLayer.h"
#include "user/UserJourney.h"

namespace friend_journey {

using user_journey::idle;
using user_journey::kAnswerFrames;
using user_journey::shownOn;
using user_journey::tapOn;

// Makes the friend and invitation screens that the start-up leaves out, once per game.
template <typename T>
void makeScreen(T*& global) {
    if (global) return;
    global = T::create();
    global->retain();
}

inline void makeFriendScreens() {
    makeScreen(g_OnLineModeMyFriendLayer);
    makeScreen(g_NewFriendLayer);
    makeScreen(g_SearchAndAddFriendeLayer);
    makeScreen(g_InviteLayer);
    makeScreen(g_LatestInviteLayer);
    makeScreen(g_SearchAndInviteLayer);
}

// The service's database, for the state a journey starts from and for what it stored.
class ServiceDatabase {
  public:
    explicit ServiceDatabase(const testing_support::LocalService& service) {
        const std::string path = (service.dataFolder() / "data" / "service.db").string();
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
        if (db) sqlite3_busy_timeout(db, 5000);
    }
    ~ServiceDatabase() { sqlite3_close(db); }
    ServiceDatabase(const ServiceDatabase&) = delete;
    ServiceDatabase& operator=(const ServiceDatabase&) = delete;

    bool run(const std::string& sql) {
        return db && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // The first column of the first row, or -1.
    long long number(const std::string& sql) {
        long long value = -1;
        sqlite3_stmt* query = nullptr;
        if (db && sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW) {
            value = sqlite3_column_int64(query, 0);
        }
        sqlite3_finalize(query);
        return value;
    }

    long long userNamed(const std::string& nickname) {
        return number("SELECT id FROM users WHERE nickname = '" + nickname + "'");
    }
    bool befriend(long long a, long long b) {
        const std::string x = std::to_string(a), y = std::to_string(b);
        return run("INSERT OR IGNORE INTO friends (userid, friendid) VALUES (" + x + ", " + y + "), (" + y +
                   ", " + x + ")");
    }
    bool applyFor(long long applicant, long long target, long long time) {
        return run("INSERT INTO friend_applications (applicant, target, time) VALUES (" +
                   std::to_string(applicant) + ", " + std::to_string(target) + ", " + std::to_string(time) +
                   ")");
    }
    bool areFriends(long long a, long long b) {
        return number("SELECT COUNT(*) FROM friends WHERE userid = " + std::to_string(a) +
                      " AND friendid = " + std::to_string(b)) > 0;
    }

  private:
    sqlite3* db = nullptr;
};

inline bool boxShows(const std::string& text) {
    return g_MessageBoxLayer && g_MessageBoxLayer->getParent() &&
           g_MessageBoxLayer->getTextHelper("content") == text;
}

// Closes the open message box with its OK button.
inline bool closeBox(testing_support::GameDriver& driver) {
    if (!g_MessageBoxLayer || !g_MessageBoxLayer->getParent() || !user_journey::idle(driver)) return false;
    for (const char* name : {"Button_ok", "Button_ok_2"}) {
        if (user_journey::shownOn(*g_MessageBoxLayer, name)) {
            user_journey::tapOn(driver, *g_MessageBoxLayer, name);
            return driver.stepUntil([] { return !g_MessageBoxLayer->getParent(); },
                                    user_journey::kAnswerFrames);
        }
    }
    return false;
}

// Waits until the screen has slid in and takes taps.
inline bool settled(testing_support::GameDriver& driver, const BaseLayer& screen) {
    return driver.stepUntil(
               [&] { return screen.getParent() && screen.moveStateOf() != MoveState::SlidingIn; },
               user_journey::kAnswerFrames) &&
           user_journey::idle(driver);
}

// A signed-in game against its own service, with the friend screens made.
class SignedIn : public ::testing::Test {
  protected:
    void SetUp() override {
        PINTAVO_REQUIRE_SERVICE(service);
        ASSERT_TRUE(driver.startGame(service)) << driver.error();
        ASSERT_TRUE(driver.signIn()) << driver.error();
        makeFriendScreens();
        me = DataManager::getInstance()->userid;
        ASSERT_GT(me, 0);
    }

    // The rows of a list that show, in order.
    static std::vector<Widget*> rowsOf(const BaseLayer& screen, const std::string& list) {
        std::vector<Widget*> rows;
        if (auto* view = screen.findAs<engine::ui::ListView>(list)) {
            for (const auto& item : view->getItems()) {
                if (item->isVisible()) rows.push_back(item.get());
            }
        }
        return rows;
    }

    // The shown row whose text `field` reads `value`.
    static Widget* rowWith(const BaseLayer& screen, const std::string& list, const std::string& field,
                           const std::string& value) {
        for (Widget* row : rowsOf(screen, list)) {
            if (screen.getTextHelper(field, row) == value) return row;
        }
        return nullptr;
    }

    testing_support::LocalService service;
    testing_support::GameDriver driver;
    ServiceDatabase db{service};
    long long me = 0;
};

}  // namespace friend_journey
