/*
 * Fills the list with the first rooms of DataManager's openRooms and takes the player into the one
 * tapped. nextPage asks for a further page and refills the list on the answer. JoinGame notes the
 * room in joiningGameId and hands over to enterRoom; UpdateList later finds that room's row by its
 * tag and refreshes it from currentGame. fillHeads serves both cases, cloning the heads for a new
 * row and reusing them in a refreshed one.
 */
#include "screens/social/OnLineModeRoomSelectLayer.h"

#include <string>
#include <vector>

#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/RoomDrawing.h"
#include "data/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "net/ProtocolManager.h"
#include "net/WebSocketManager.h"
#include "records/RoomRecords.h"
#include "screens/gifts/GiftPicker.h"
#include "screens/social/CreateRoomLayer.h"
#include "screens/social/RoomEntry.h"
#include "screens/social/RoomPicture.h"
#include "screens/social/RoomScreens.h"
#include "ui/ListRows.h"
#include "ui/RoundMask.h"
#include "ui/ScreenRequest.h"
#include "ui/WorkCard.h"
#include "util/MessageTable.h"

OnLineModeRoomSelectLayer* g_OnLineModeRoomSelectLayer = nullptr;

namespace {

const RoomScreenRegistration registration(RoomScreen::OpenRooms, [] {
    BaseLayer* screen = keptScreen(g_OnLineModeRoomSelectLayer);
    roomScreenHooks().openRoomsFromFirstPage = [] {
        if (g_OnLineModeRoomSelectLayer) g_OnLineModeRoomSelectLayer->currentPage = 0;
    };
    return screen;
});

constexpr int kMsgNextPage = 200249;
constexpr int kMsgCreateRoom = 704;
constexpr std::size_t kRoomsShown = 3;
constexpr std::size_t kHeadsShown = 3;
constexpr float kScrollSeconds = 0.2f;
const char* const kHeadNames[kHeadsShown] = {"Panel_head", "Panel_head_1", "Panel_head_2"};

}  // namespace

void putHostFirst(std::vector<UserInfo>& members) {
    // The two members swap places, so A, B and host C become C, B, A. Starting at 1 leaves a list
    // of none or one untouched.
    for (std::size_t i = 1; i < members.size(); ++i) {
        if (members[i].ishost != 0) {
            std::swap(members[0], members[i]);
            return;
        }
    }
}

void OnLineModeRoomSelectLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void OnLineModeRoomSelectLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_main");
    setTextHelper("change", getMessage(kMsgNextPage));
    setTextHelper("createroom", getMessage(kMsgCreateRoom));
    for (std::size_t i = 0; i < kHeadsShown; ++i) headTemplates[i] = takeTemplate(*this, kHeadNames[i]);
    roomTemplate = takeTemplate(*this, "Panel_pic");
    closing = takeTemplate(*this, "Panel_mask");
    currentPage = 0;
    joined = false;
}

void OnLineModeRoomSelectLayer::initFromLocalData() {
    // Reset ahead of the checks, so a new fill forgets an earlier join even when no row can be
    // built.
    joined = false;
    engine::ui::ListView* view = list.get();
    if (!view || !roomTemplate) return;
    const std::vector<GameInfo> rooms = DataManager::getInstance()->openRooms;
    view->removeAllItems();
    if (Widget* none = findInUI("Text_noroom")) none->setVisible(rooms.empty());
    for (std::size_t index = 0; index < rooms.size() && index < kRoomsShown; ++index) {
        const GameInfo& room = rooms[index];
        Widget* row = roomTemplate->clone();
        row->setVisible(true);
        row->setTag(room.gameid);
        if (Widget* button = findInUI("Button_pic", row)) button->setTag(room.gameid);
        showRoomPicture(findAs<engine::ui::ImageView>("Image_pic", row), room.picid, room.actions);
        fillHeads(row, room, true);
        view->pushBackCustomItem(row);
        // The closing panel follows the last room only if that room is among those shown: with two
        // rooms it comes third, with five it is left out. It is added itself, not as a clone, so
        // it must have left the list before, which removeAllItems above sees to.
        if (index + 1 == rooms.size() && closing) {
            closing->setVisible(true);
            view->pushBackCustomItem(closing.get());
        }
    }
    layOutListRows(view);
    view->scrollToTop(kScrollSeconds, true);
}

void OnLineModeRoomSelectLayer::fillHeads(Widget* row, const GameInfo& room, bool rebuild) {
    Widget* heads = findInUI("Panel_2", row);
    if (!heads) return;
    // A copy, so that moving the host leaves the room's own list in its order.
    std::vector<UserInfo> members = room.userlist;
    putHostFirst(members);
    if (rebuild) heads->removeAllChildren();
    for (std::size_t i = 0; i < members.size() && i < kHeadsShown; ++i) {
        // A refreshed row looks its heads up by name and gets a clone only where one is missing,
        // as for a player who came after the row was built. A rebuilt row has just lost its heads,
        // so there is nothing to look up.
        Widget* head = rebuild ? nullptr : findInUI(kHeadNames[i], row);
        if (!head) {
            if (!headTemplates[i]) continue;
            head = headTemplates[i]->clone();
            head->setVisible(true);
            heads->addChild(head);
        }
        // The heads keep their own names, so they are made round here rather than by the layout.
        auto* picture = findAs<engine::ui::ImageView>("Image_head", head);
        applyRoundMask(picture);
        loadServicePicture(picture, members[i].avar);
        setTextHelper("name", members[i].nickname, false, head);
    }
}

void OnLineModeRoomSelectLayer::UpdateList() {
    engine::ui::ListView* view = list.get();
    if (!view) return;
    Widget* row = nullptr;
    for (const auto& item : view->getItems()) {
        if (item->getTag() == joiningGameId) row = item.get();
    }
    if (!row || !findInUI("Image_pic", row)) return;
    GameDetail& detail = DataManager::getInstance()->currentGame;
    refreshRoomPicture(row, detail.info.picid, detail.actions);
    // This changes the order in currentGame itself, whereas fillHeads works on a copy.
    putHostFirst(detail.info.userlist);
    fillHeads(row, detail.info, false);
}

void OnLineModeRoomSelectLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onSelect") {
        JoinGame(button->getTag());
    } else if (name == "onRefresh") {
        nextPage();
    } else if (name == "onCreateRoomLayer") {
        openCreateRoom();
    }
}

void OnLineModeRoomSelectLayer::JoinGame(int gameid) {
    // Without a connection enterRoom enters nothing, so the id noted stays that of the last room
    // really tried.
    if (WebSocketManager::getInstance()->isConnected()) joiningGameId = gameid;
    // joined turns true only after the detail has come and the player has proved to be in the
    // room.
    enterRoom(*this, gameid, true, [this] { joined = true; });
}

void OnLineModeRoomSelectLayer::nextPage() {
    const int page = currentPage + 1;
    ScreenRequest::send(
        *this, [page] { ProtocolManager::getInstance()->SendGetOpenGameList(kOpenRoomPicture, page); },
        [this, page] {
            // The page counts only once its answer is here. From page 0, two taps before an answer
            // both ask for page 1, and an unanswered request leaves the number in step with the
            // rooms shown.
            currentPage = page;
            initFromLocalData();
        });
}

void OnLineModeRoomSelectLayer::openCreateRoom() {
    CreateRoomLayer* create = g_CreateRoomLayer;
    if (!create || !g_DrawLayer) return;
    // The room screen fills before it shows, so that its default picture goes to the colouring screen.
    if (!create->getUIRoot()) {
        create->loadUI();
        create->initUIData();
    }
    create->initFromLocalData();
    g_DrawLayer->setImageName(std::to_string(create->selectedPicture()));
    create->detachThenAttach();
}

void OnLineModeRoomSelectLayer::onBackButtonClick(Widget* button) {
    BaseLayer::onBackButtonClick(button);
    DrawManager::getInstance().setOnline(false);
    WebSocketManager* socket = WebSocketManager::getInstance();
    // The hub's runEntry reopens the socket before it opens this list again.
    if (socket->isConnected()) socket->WSclose();
}
