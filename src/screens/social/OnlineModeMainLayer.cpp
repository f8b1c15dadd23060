/*
 * Shows the hub's entries and turns a tap into a request whose answer opens the matching screen.
 * openOnlineHub makes the screens and adds the hub to the base scene; each entry's button carries
 * its Entry value as tag, which runEntry switches on. The request has to come first, because the
 * screens fill themselves from DataManager when they are attached. initUserInfo brings the count
 * of friend requests to the hub and to the friend screens in the scene.
 */
#include "screens/social/OnlineModeMainLayer.h"

#include <string>

#include "data/DataManager.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "net/SocketShell.h"
#include "net/WebSocketManager.h"
#include "screens/gifts/GiftPicker.h"
#include "screens/social/OnLineModeMyFriendLayer.h"
#include "screens/social/OnLineModeRoomSelectLayer.h"
#include "screens/social/RoomScreens.h"
#include "ui/BaseScene.h"
#include "ui/ListRows.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

OnlineModeMainLayer* g_OnlineModeMainLayer = nullptr;

namespace {

const RoomScreenRegistration registration(RoomScreen::Hub, [] { return keptScreen(g_OnlineModeMainLayer); });
// The friend screen is registered here too, so that the hub's Friends entry gets it through
// roomScreen like the others.
const RoomScreenRegistration friends(RoomScreen::Friends,
                                     [] { return keptScreen(g_OnLineModeMyFriendLayer); });

// Indexed by Entry, so the order must follow the enum. A new entry needs a caption here and a case
// in runEntry; without the case its button does nothing.
constexpr int kEntryCaptions[OnlineModeMainLayer::EntryCount] = {42, 43, 200944, 200945};
constexpr int kMsgRequests = 200950;
constexpr int kMsgNoRequests = 200963;

// The friend screens' request badges, each a count text with its badge image beside it.
struct FriendBadge {
    const char* layerName;
    const char* text;
    const char* image;
};
// The layer names must equal what getLayerName returns. A screen has one line for each badge, so
// InviteLayer stands here twice, and the search in initUserInfo goes on after a match.
constexpr FriendBadge kFriendBadges[] = {
    {"OnLineModeMyFriendLayer", "Text_newfriendnum", "Image_newfriendnum"},
    {"InviteLayer", "Text_newfriendnum", "Image_newfriendnum"},
    {"InviteLayer", "Text_newfriendnum_0", "Image_newfriendnum_0"},
    {"LatestInviteLayer", "Text_newfriendnum", "Image_newfriendnum"},
    {"SearchAndInviteLayer", "Text_newfriendnum", "Image_newfriendnum"},
};

}  // namespace

void openRoomScreen(BaseLayer* screen) {
    // Entering builds the screen's layout and fills it from the answer just received.
    if (screen) screen->detachThenAttach();
}

void openOnlineHub() {
    makeRoomScreens();
    // A hub that already has a parent is in the scene and must not be added a second time.
    if (!g_OnlineModeMainLayer || !g_BaseScene || g_OnlineModeMainLayer->getParent()) return;
    g_OnlineModeMainLayer->setName(kOnlineHubName);
    g_BaseScene->addChild(g_OnlineModeMainLayer);
}

void OnlineModeMainLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void OnlineModeMainLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_main");
    header = takeTemplate(*this, "Panel_mess");
    divider = takeTemplate(*this, "Panel_division");
    item = takeTemplate(*this, "Panel_item");
}

void OnlineModeMainLayer::initFromLocalData() {
    engine::ui::ListView* view = list.get();
    if (!view || !header || !divider || !item) return;
    view->removeAllItems();
    header->setVisible(true);
    // The header goes in itself, not as a clone, so the list has to be emptied first to release it
    // from an earlier fill.
    view->pushBackCustomItem(header.get());
    auto addDivider = [&] {
        Widget* line = divider->clone();
        line->setVisible(true);
        view->pushBackCustomItem(line);
    };
    // One header, this divider and four rows with a divider after each make ten items.
    addDivider();
    for (int entry = 0; entry < EntryCount; ++entry) {
        Widget* row = item->clone();
        row->setVisible(true);
        if (Widget* button = findInUI("Button_item", row)) {
            button->setTag(entry);
            setTextHelper("left", getMessage(kEntryCaptions[entry]), false, button);
        }
        view->pushBackCustomItem(row);
        addDivider();
    }
    layOutListRows(view);
    // Runs last, when the header and the rows are in the list and can be searched by name.
    initUserInfo();
}

void OnlineModeMainLayer::initUserInfo() {
    const int requests = DataManager::getInstance()->newApplyCount;
    // A count of 3 gives the text 3, while 0 or less gives an empty text. That emptiness then
    // decides which badges are visible and which line is shown.
    const std::string count = requests >= 1 ? std::to_string(requests) : std::string();
    setTextHelper("newinvitefriend", count);
    // The count stands on a badge, which has nothing to show without one; the line beside it then
    // says that there is nothing new.
    if (Widget* badge = findInUI("Panel_newinvitefriend")) badge->setVisible(!count.empty());
    if (findInUI("Text_requests"))
        setTextHelper("requests", getMessage(count.empty() ? kMsgNoRequests : kMsgRequests));
    if (!g_BaseScene) return;
    for (const auto& child : g_BaseScene->getChildren()) {
        auto* screen = dynamic_cast<BaseLayer*>(child.get());
        // A screen that has not built its layout yet has no badge to change.
        if (!screen || !screen->getUIRoot()) continue;
        for (const FriendBadge& badge : kFriendBadges) {
            if (screen->getLayerName() != badge.layerName) continue;
            if (auto* text = screen->findAs<engine::ui::Text>(badge.text)) text->setString(count);
            if (Widget* image = screen->findInUI(badge.image)) image->setVisible(!count.empty());
        }
    }
}

void OnlineModeMainLayer::onButtonClick(Widget* button) {
    if (button->getCallbackName() == "onItemInfo") runEntry(button->getTag());
}

void OnlineModeMainLayer::runEntry(int entry) {
    ProtocolManager* service = ProtocolManager::getInstance();
    switch (entry) {
        case OpenRooms:
            // The request below asks for page 0, so the screen's own number goes back with it and
            // its nextPage asks for page 1.
            if (g_OnLineModeRoomSelectLayer) g_OnLineModeRoomSelectLayer->currentPage = 0;
            ScreenRequest::send(
                *this, [service] { service->SendGetOpenGameList(kOpenRoomPicture, 0); },
                [this] {
                    WebSocketManager* socket = WebSocketManager::getInstance();
                    // The rooms need the socket. Without a connection the list opens only from the
                    // callback set on the reopened one, and a failure box is shown from the other
                    // callback.
                    if (socket->isConnected()) {
                        openRoomList();
                        return;
                    }
                    socket->WSreopen();
                    socket->setUserCallback(whileOpen([this] { openRoomList(); }),
                                            [] { showRequestFailureBox(); });
                });
            break;
        case Invitations:
            ScreenRequest::send(
                *this, [service] { service->SendGetInviteList(); },
                [service] {
                    openRoomScreen(roomScreen(RoomScreen::Invitations));
                    // The second answer only refreshes the hub's invitation list.
                    service->SendGetInviteList();
                });
            break;
        case OwnGames:
            ScreenRequest::send(
                *this, [service] { service->SendGetUserGameList(); },
                [] { openRoomScreen(roomScreen(RoomScreen::OwnGames)); });
            break;
        case Friends:
            ScreenRequest::send(
                *this, [service] { service->SendGetMyFriendsList(); },
                [] { openRoomScreen(roomScreen(RoomScreen::Friends)); });
            break;
        default:
            break;
    }
}

void OnlineModeMainLayer::openRoomList() {
    BaseLayer* rooms = roomScreen(RoomScreen::OpenRooms);
    if (!rooms) return;
    openRoomScreen(rooms);
    // The title is set after opening, since entering builds the layout that holds it; on a first
    // visit there would be no text to set before.
    rooms->setTextHelper("title", getMessage(kEntryCaptions[OpenRooms]));
}
