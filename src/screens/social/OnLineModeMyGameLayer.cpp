/*
 * Builds one row for each room in DataManager's ownGames and acts on the taps in those rows.
 * initFromLocalData merges the service's list with the order stored in SaveManager, saves the
 * result and clones the rows from the templates that initUIData took. kept holds the games behind
 * the rows and resumed the room last entered from here; UpdateList needs both to change the rows
 * in place without asking the service. Leaving a room fetches the list again, which ends in
 * initFromLocalData.
 */
#include "screens/social/OnLineModeMyGameLayer.h"

#include <algorithm>

#include "colouring/DrawManager.h"
#include "colouring/screens/RoomDrawing.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "net/WebSocketManager.h"
#include "screens/gifts/GiftPicker.h"
#include "screens/social/RoomEntry.h"
#include "screens/social/RoomPicture.h"
#include "screens/social/RoomScreens.h"
#include "ui/ListRows.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

OnLineModeMyGameLayer* g_OnLineModeMyGameLayer = nullptr;

namespace {

const RoomScreenRegistration registration(RoomScreen::OwnGames, [] {
    BaseLayer* screen = keptScreen(g_OnLineModeMyGameLayer);
    roomScreenHooks().refreshOwnGames = [] {
        // The global is read on each call, so the hook does nothing while no screen exists.
        if (g_OnLineModeMyGameLayer) g_OnLineModeMyGameLayer->refreshGameList();
    };
    return screen;
});

constexpr int kMsgResume = 200179;
constexpr int kMsgLeave = 703;
const engine::Vec2 kNamePlace{36.0f, 74.0f};

// Decides for initFromLocalData whether the rows must be rebuilt. A change in another field of
// GameInfo leaves them standing, so a field newly shown in a row has to be compared here too.
bool sameRow(const GameInfo& a, const GameInfo& b) {
    return a.gameid == b.gameid && a.picid == b.picid && a.creator_nickname == b.creator_nickname &&
           a.actions.totalstep == b.actions.totalstep;
}

// The pointer leads into games itself and holds only while that vector lives unchanged. Null means
// the id is not listed.
const GameInfo* gameWithId(const std::vector<GameInfo>& games, const std::string& id) {
    for (const GameInfo& game : games) {
        if (std::to_string(game.gameid) == id) return &game;
    }
    return nullptr;
}

// The tags tie a row to its room: UpdateList finds rows by them, and onButtonClick takes the room
// id from the tapped button. They must change whenever a row takes another game.
void setTags(BaseLayer& screen, Widget* row, int gameid) {
    row->setTag(gameid);
    for (const char* name : {"Button_pic", "Button_resume", "Button_leave"}) {
        if (Widget* button = screen.findInUI(name, row)) button->setTag(gameid);
    }
}

// The name's follower stands right after it on its line.
void placeFollower(engine::ui::Text* name, Widget* follower) {
    if (!name || !follower) return;
    // A name at x 36 that is 120 wide puts the follower at x 156. This needs both anchors at the
    // left edge and the name's text set before its width is taken.
    follower->setPosition({name->getPositionX() + textWidth(name), name->getPositionY()});
}

}  // namespace

std::vector<std::string> orderOwnGames(const std::vector<std::string>& stored,
                                       const std::vector<GameInfo>& games) {
    // With 7, 3, 9 stored and 5, 9, 7 listed, known becomes 7, 9, since 3 is no longer listed.
    // Only 5 is missing from known, so the result is 5, 7, 9.
    std::vector<std::string> known;
    for (const std::string& id : stored) {
        if (const GameInfo* game = gameWithId(games, id)) known.push_back(std::to_string(game->gameid));
    }
    std::vector<std::string> order;
    for (const GameInfo& game : games) {
        const std::string id = std::to_string(game.gameid);
        if (std::find(known.begin(), known.end(), id) == known.end()) order.push_back(id);
    }
    order.insert(order.end(), known.begin(), known.end());
    return order;
}

void OnLineModeMyGameLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void OnLineModeMyGameLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_gamelist");
    setTextHelper("resume", getMessage(kMsgResume));
    setTextHelper("leave", getMessage(kMsgLeave));
    nameTemplate = takeTemplate(*this, "Text_content");
    followTemplate = takeTemplate(*this, "Text_content_0");
    stripTemplate = takeTemplate(*this, "Button_title");
    gameTemplate = takeTemplate(*this, "Panel_game");
    // An empty kept stops initFromLocalData from taking a non-empty list for one that the new
    // layout already shows.
    kept.clear();
    resumed = -1;
}

void OnLineModeMyGameLayer::initFromLocalData() {
    const std::vector<GameInfo> games = DataManager::getInstance()->ownGames.list;
    SaveManager* save = SaveManager::getInstance();
    // The order is merged and saved before the checks below, so it follows the service even when
    // no row is built.
    save->setting.myOnlineGameID = orderOwnGames(save->setting.myOnlineGameID, games);
    save->SaveSetting();
    engine::ui::ListView* view = list.get();
    if (!view || !gameTemplate) return;
    if (kept.size() == games.size() && std::equal(kept.begin(), kept.end(), games.begin(), sameRow)) return;
    view->removeAllItems();
    kept = games;
    if (Widget* none = findInUI("Text_nogame")) none->setVisible(games.empty());
    for (const std::string& id : save->setting.myOnlineGameID) {
        const GameInfo* game = gameWithId(games, id);
        if (!game) continue;
        Widget* row = gameTemplate->clone();
        row->setVisible(true);
        if (stripTemplate && nameTemplate && followTemplate) {
            Widget* strip = stripTemplate->clone();
            Widget* name = nameTemplate->clone();
            Widget* follow = followTemplate->clone();
            for (Widget* part : {strip, name, follow}) part->setVisible(true);
            // Placed by code, after the name's own width.
            name->setFrameRule({});
            follow->setFrameRule({});
            name->setAnchorPoint({0, 0.5f});
            follow->setAnchorPoint({0, 0.5f});
            name->setPosition(kNamePlace);
            strip->addChild(name);
            if (Widget* card = findInUI("Panel_card", row)) card->addChild(strip);
            strip->addChild(follow);
        }
        // Filling comes after the strip is nested, because fillRow finds the name and its follower
        // by searching below the row.
        fillRow(row, *game);
        showRoomPicture(findAs<engine::ui::ImageView>("Image_pic", row), game->picid, game->actions);
        view->pushBackCustomItem(row);
    }
    layOutListRows(view);
}

void OnLineModeMyGameLayer::fillRow(Widget* row, const GameInfo& game) {
    setTags(*this, row, game.gameid);
    auto* name = findAs<engine::ui::Text>("Text_content", row);
    if (name) name->setString(game.creator_nickname);
    placeFollower(name, findInUI("Text_content_0", row));
}

void OnLineModeMyGameLayer::refreshGameList() {
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetUserGameList(); }, [this] { initFromLocalData(); },
        {.showFailureBox = false, .keepAlive = true});
}

void OnLineModeMyGameLayer::ResumeGame(int gameid) {
    // A tap while the socket is down only reconnects; it resumes nothing.
    if (WebSocketManager::getInstance()->isConnected()) resumed = gameid;
    enterRoom(*this, gameid, false, nullptr);
}

// The row is not removed here. Once the fetched list lacks the room, orderOwnGames drops it from
// the stored order and the rows are rebuilt.
void OnLineModeMyGameLayer::LeaveGame(int gameid) {
    ScreenRequest::send(
        *this, [gameid] { ProtocolManager::getInstance()->SendLeaveGame(gameid); },
        [this] { refreshGameList(); });
}

void OnLineModeMyGameLayer::UpdateList() {
    auto& order = SaveManager::getInstance()->setting.myOnlineGameID;
    if (kept.empty() || resumed == -1 || order.empty()) return;
    const std::string id = std::to_string(resumed);
    engine::ui::ListView* view = list.get();
    // With the room already in front no row has to change its game; its picture alone is
    // refreshed, from the detail in currentGame.
    if (order.front() == id) {
        if (!view) return;
        const GameDetail& detail = DataManager::getInstance()->currentGame;
        for (const auto& row : view->getItems()) {
            if (row->getTag() == resumed) refreshRoomPicture(row.get(), detail.info.picid, detail.actions);
        }
        return;
    }
    // With the order 5, 7, 9 and room 9 resumed, the order becomes 9, 5, 7, and the three rows
    // take those games from the top. Erasing first keeps the id from standing twice.
    order.erase(std::remove(order.begin(), order.end(), id), order.end());
    order.insert(order.begin(), id);
    SaveManager::getInstance()->SaveSetting();
    if (!view) return;
    // The rows keep their places; each takes the game of its place in the new order.
    const auto& rows = view->getItems();
    // Rows and order agree by place because initFromLocalData built the rows from this same order.
    // Both sizes are checked, as an id that was not in the order makes it one longer.
    for (std::size_t place = 0; place < order.size() && place < rows.size(); ++place) {
        const GameInfo* game = gameWithId(kept, order[place]);
        if (!game) continue;
        Widget* row = rows[place].get();
        fillRow(row, *game);
        refreshRoomPicture(row, game->picid, game->actions);
    }
    layOutListRows(view);
}

void OnLineModeMyGameLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onResume") {
        ResumeGame(button->getTag());
    } else if (name == "onLeave") {
        LeaveGame(button->getTag());
    }
}

void OnLineModeMyGameLayer::onBackButtonClick(Widget* button) {
    BaseLayer::onBackButtonClick(button);
    // The next picture opened alone must not open as a room.
    DrawManager::getInstance().setOnline(false);
}
