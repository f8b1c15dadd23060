/*
 * Builds the room panel from the data hub's current game and turns its buttons into service
 * requests. `initUIData` takes the row parts out of the layout as templates, and
 * `initFromLocalData` clones them into one row per member, so the templates have to be there
 * before the list can be filled. `update` then watches the rows for swipes. A click arrives as a
 * callback name, and the panel or the colouring screen changes only once the request it caused has
 * succeeded.
 */
#include "screens/social/RoomManagerLayer.h"

#include <algorithm>
#include <string>

#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/RoomDrawing.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftPicker.h"
#include "screens/social/FriendRows.h"
#include "screens/social/InviteLayer.h"
#include "screens/social/OnLineModeMyGameLayer.h"
#include "screens/social/RoomPicture.h"
#include "screens/social/RoomScreens.h"
#include "ui/ListRows.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRequest.h"
#include "ui/WorkCard.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

RoomManagerLayer* g_RoomManagerLayer = nullptr;

namespace {

// The maker runs whenever the panel is asked for, not only the first time, so the hook is set
// again on each call; that changes nothing, as it is the same function.
const RoomScreenRegistration registration(RoomScreen::RoomPanel, [] {
    BaseLayer* panel = keptScreen(g_RoomManagerLayer);
    roomScreenHooks().openRoomPanel = [] {
        // A panel that already has a parent is left as it is, which also keeps the statistic below
        // from being counted again for a panel that is already showing.
        if (!g_RoomManagerLayer || g_RoomManagerLayer->getParent()) return;
        g_RoomManagerLayer->attachUnlessAttached();
        UserStatManager::getInstance()->StatPaintSingleGame();
    };
    return panel;
});

constexpr int kMsgLeaveRoom = 708;
constexpr int kMsgLeaveConfirm = 16;
constexpr int kMsgNoticeTitle = 17;
constexpr int kMsgTryAgain = 6;
constexpr int kMsgSorryTitle = 26;
constexpr int kMsgLevelSuffix = 112;
// The invite row shows while the members are fewer than this: with three members it is there, with
// four it is not.
constexpr std::size_t kRoomSeats = 4;
const engine::Size kRowInner{622.0f, 113.0f};
constexpr float kSwipeReveal = 127.0f;
constexpr float kCountGap = 5.0f;
constexpr float kStatusGap = 8.0f;

constexpr const char* kLockClosed = "res/UI/Mov_jiaru01 .png";
constexpr const char* kLockOpen = "res/UI/Mov_jiaru02.png";
// Indexed by a player's activity number, so the order of the entries matters, and the clamp in
// `fillMember` has to match their count.
constexpr const char* kActivityIcons[] = {"res/UI/BT_huatu.png", "res/UI/BT_xiumian.png",
                                          "res/UI/bg_none.png"};

void showRequestFailed() {
    ShowMessageBox(getMessage(kMsgTryAgain), getMessage(kMsgSorryTitle), kBoxNotice);
}

}  // namespace

// The service's text must split at "-" into exactly two parts even for the own player: "3-2" goes
// on, while "3" or "3-2-1" gives an empty text before the statistics are looked at.
std::string roomLevelText(const UserInfo& member, bool own) {
    const std::vector<std::string> parts = split(member.level, "-");
    if (parts.size() != 2) return {};
    if (!own) return friend_rows::serviceLevelText(member.level);
    // The own level comes from the own statistics, which are newer than the service's text.
    const auto& stats = UserStatManager::getInstance()->stat_data;
    const auto& table = AssetManager::getInstance()->levelTable();
    // The own level is used directly as an index: with ten entries, 0 to 9 find a title. Any other
    // level gives an empty text instead of reading outside the table.
    if (stats.user_level < 0 || std::size_t(stats.user_level) >= table.size()) return {};
    return table[std::size_t(stats.user_level)].title + std::to_string(stats.user_innerlevel) +
           getMessage(kMsgLevelSuffix);
}

void RoomManagerLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_main");
    setTextHelper("exitroom", getMessage(kMsgLeaveRoom));
    statusTemplate = takeTemplate(*this, "Image_status");
    detailTemplate = takeTemplate(*this, "Panel_userdetail");
    kickTemplate = takeTemplate(*this, "Button_kick");
    noticeTemplate = takeTemplate(*this, "Text_kickmes");
    kickPanelTemplate = takeTemplate(*this, "Panel_kickmes");
    scrollTemplate = takeTemplate(*this, "ScrollView_userdetail");
    userTemplate = takeTemplate(*this, "Panel_user");
    inviteRow = takeTemplate(*this, "Panel_invite");
    // A player's details cover the kick button until they are swiped away.
    if (scrollTemplate && kickTemplate) scrollTemplate->setLocalZOrder(kickTemplate->getLocalZOrder() + 1);
    // The remembered row belongs to the widgets of the previous layout, so it is dropped with
    // them.
    openRow = nullptr;
}

// Rebuilds the whole list, so it can be called again whenever the hub's room changed: after a
// kick, or when the websocket reports other players.
void RoomManagerLayer::initFromLocalData() {
    engine::ui::ListView* view = list.get();
    if (!view || !userTemplate) return;
    view->removeAllItems();
    // The row was just removed from the list; still remembering it would make `update` close a row
    // that no longer shows.
    openRow = nullptr;
    for (const char* name : {"Text_priva", "Panel_6"}) {
        if (Widget* widget = findInUI(name)) widget->setVisible(false);
    }
    DataManager* hub = DataManager::getInstance();
    auto& members = hub->currentGame.info.userlist;
    // `members` is a reference into the hub, so the swap below reorders the hub's own list. With
    // the host third, A, B, H becomes H, B, A: the former first member takes the host's old place.
    const auto host =
        std::find_if(members.begin(), members.end(), [](const UserInfo& m) { return m.ishost != 0; });
    bool ownIsHost = false;
    if (host != members.end()) {
        // The host keeps the first place in the hub's list from now on.
        if (host != members.begin()) std::swap(*host, members.front());
        // Read only after the swap, when the front is sure to be the host. If no member is marked
        // as host this stays false, and nobody is offered a kick button.
        ownIsHost = members.front().userid == hub->userid;
    }
    for (const UserInfo& member : members) fillMember(member, ownIsHost);
    // The invite row is pushed itself, not a clone of it. That works on a refill because
    // `removeAllItems` has taken it out of the list before.
    if (members.size() < kRoomSeats && inviteRow) {
        inviteRow->setVisible(true);
        view->pushBackCustomItem(inviteRow.get());
    }
    layOutListRows(view);
    // The record says whether the room is public and the panel whether it is locked, so the value
    // is turned round: `ispublic` 0 shows the closed lock.
    SetLock(hub->currentGame.info.ispublic == 0);
}

// Nests the clones as list row, scroll view, then details, with the kick button or the notice
// beside the details in the same scroll view. Optional parts that the layout lacks are left out,
// but without details or scroll view the member gets no row.
void RoomManagerLayer::fillMember(const UserInfo& member, bool ownIsHost) {
    DataManager* hub = DataManager::getInstance();
    const bool own = member.userid == hub->userid;
    Widget* row = userTemplate->clone();
    Widget* details = detailTemplate ? detailTemplate->clone() : nullptr;
    auto* scroll = scrollTemplate ? dynamic_cast<engine::ui::ScrollView*>(scrollTemplate->clone()) : nullptr;
    if (!details || !scroll) return;
    for (Widget* part : {row, details, static_cast<Widget*>(scroll)}) part->setVisible(true);
    // The own nickname comes from the local user info, the others' from the room record.
    setTextHelper("name", own ? hub->GetLocalUserInfo().nickname : member.nickname, false, details);
    loadServicePicture(findAs<engine::ui::ImageView>("Image_avar", details), member.avar);
    // The own row gets neither a panel behind it nor a swipe distance, so players find no kick
    // button or notice on themselves.
    if (!own && kickPanelTemplate) {
        Widget* behind = kickPanelTemplate->clone();
        behind->setVisible(true);
        if (ownIsHost && kickTemplate) {
            Widget* kickButton = kickTemplate->clone();
            kickButton->setVisible(true);
            // The tag carries the user id to `onButtonClick`, which hands it to `kick`; a button
            // without it could not tell whose row it is in.
            kickButton->setTag(member.userid);
            behind->addChild(kickButton);
        } else if (noticeTemplate) {
            Widget* notice = noticeTemplate->clone();
            notice->setVisible(true);
            behind->addChild(notice);
        }
        // It waits right of the details, inside the swiped area, so that a swipe brings it under the finger.
        behind->setFrameRule({});
        behind->setAnchorPoint({0, 0});
        // With the inner width of 622, the panel starts at x 622, and a full swipe of 127 uncovers
        // the part from 622 to 749.
        behind->setPosition({kRowInner.width, 0});
        scroll->addChild(behind);
        scroll->setSwipeLeftReveal(kSwipeReveal);
        scroll->setBounceEnabled(true);
        scroll->setInnerContainerSize(kRowInner);
    }
    const auto& actions = hub->currentGame.actions.list;
    // One recorded action is one step: if the room's actions come from users 7, 9 and 7, user 7
    // shows 2 and user 9 shows 1. A member without actions shows 0.
    const long steps = std::count_if(actions.begin(), actions.end(), [&](const DrawActionInfo_net& action) {
        return action.userid == member.userid;
    });
    auto* count = findAs<engine::ui::Text>("Text_count", details);
    if (count) count->setString(std::to_string(steps));
    auto* label = findAs<engine::ui::Text>("Text_draw_count", details);
    if (count && label) {
        label->setFrameRule({});
        // The label moves with the number's width. A number at x 100 that is 22 wide measures 30
        // with the word space of `textWidth`, and the gap of 5 puts the label at 135.
        label->setPositionX(count->getPositionX() + textWidth(count) + kCountGap);
    }
    if (statusTemplate) {
        auto* icon = dynamic_cast<engine::ui::ImageView*>(statusTemplate->clone());
        if (icon) {
            icon->setVisible(true);
            // A member counts as drawing unless the colouring screen knows better, so this also
            // holds when that screen does not exist or has no status for them.
            int activity = int(PlayerActivity::Drawing);
            if (g_DrawLayer) {
                const auto& status = g_DrawLayer->room().playerStatus();
                if (const auto found = status.find(member.userid); found != status.end())
                    activity = found->second;
            }
            // The clamp keeps the index inside the three icons: -1 shows the first one and 5 the
            // last.
            icon->loadTexture(kActivityIcons[std::clamp(activity, 0, 2)]);
            icon->setFrameRule({});
            // After the label's own width, which differs by language.
            if (label) icon->setPositionX(label->getPositionX() + textWidth(label) + kStatusGap);
            details->addChild(icon);
        }
    }
    setTextHelper("level", roomLevelText(member, own), false, details);
    scroll->addChild(details);
    row->addChild(scroll);
    if (list) list->pushBackCustomItem(row);
}

// Changes only what the panel remembers and shows. It sends nothing, so it suits both a refill
// from the hub and the answer to `toggleLock`.
void RoomManagerLayer::SetLock(bool lock) {
    locked = lock;
    if (auto* image = findAs<engine::ui::ImageView>("Image_lock"))
        image->loadTexture(lock ? kLockClosed : kLockOpen);
}

void RoomManagerLayer::update(float delta) {
    BaseLayer::update(delta);
    engine::ui::ListView* view = list.get();
    if (!view) return;
    // A row swiped open closes the one opened before it.
    for (const auto& row : view->getItems()) {
        // Looked up by name in each row. The cast gives null for a row without such a scroll view,
        // and the loop passes over it.
        auto* scroll = dynamic_cast<engine::ui::ScrollView*>(row->findWidget("ScrollView_userdetail"));
        // A row still under the finger is left for a later frame, so the other row closes only
        // after the finger lifts. The row already remembered is skipped, or it would close itself.
        if (!scroll || scroll == openRow.get() || !scroll->isSwipeOpen() || scroll->isTouching()) continue;
        if (openRow && openRow->isSwipeOpen()) openRow->closeSwipe();
        openRow = engine::RefPtr<engine::ui::ScrollView>(scroll);
    }
}

void RoomManagerLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onLeave") {
        leave();
    } else if (name == "onLock") {
        toggleLock();
    } else if (name == "onInvite") {
        BaseLayer* invite = keptScreen(g_InviteLayer);
        if (!invite) return;
        invite->attachUnlessAttached();
        // The global can be used here because `keptScreen` stores the screen it makes in it, and a
        // failed creation has returned above.
        g_InviteLayer->Refresh();
    } else if (name == "onKick") {
        kick(button->getTag());
    }
}

void RoomManagerLayer::leave() {
    // The id is read before the box opens and captured by value, so the request names the room
    // that was current when the player pressed the button, even if the hub's game changes while
    // the box waits.
    const int room = DataManager::getInstance()->currentGame.info.gameid;
    ShowMessageBox(getMessage(kMsgLeaveConfirm), getMessage(kMsgNoticeTitle), kBoxConfirm);
    if (g_MessageBoxLayer) {
        g_MessageBoxLayer->setCallback(
            [this, room] {
                SaveManager::getInstance()->SaveSetting();
                ScreenRequest::send(
                    *this, [room] { ProtocolManager::getInstance()->SendLeaveGame(room); },
                    [] {
                        // The pushes end once the room is really left, so that a cancelled leave keeps them.
                        if (g_DrawLayer) {
                            // The room state ends whether or not the colouring screen is showing;
                            // only taking it off its parent depends on that.
                            g_DrawLayer->room().leaveRoomState();
                            if (g_DrawLayer->getParent()) g_DrawLayer->removeFromParent();
                        }
                        if (g_OnLineModeMyGameLayer) g_OnLineModeMyGameLayer->refreshGameList();
                    },
                    {.keepAlive = true});
            },
            nullptr);
    }
    // Runs straight after the box was opened, without waiting for the answer. The callback above
    // may therefore run when the panel is no longer showing, and relies on the panel object
    // staying alive.
    onBackButtonClick(nullptr);
}

void RoomManagerLayer::toggleLock() {
    const int room = DataManager::getInstance()->currentGame.info.gameid;
    // The request speaks of public, not of locked: a locked room asks for 1 to open, an open one
    // for 0 to close. The icon turns only on success, so a failed request leaves the lock as it
    // was.
    const int wanted = locked ? 1 : 0;
    ScreenRequest::send(
        *this, [room, wanted] { ProtocolManager::getInstance()->SendUpdateRoomStatus(room, wanted); },
        [this] { SetLock(!locked); }, {.showFailureBox = false});
}

void RoomManagerLayer::kick(int userId) {
    const int room = DataManager::getInstance()->currentGame.info.gameid;
    // Two requests in a row: the detail is fetched only after the kick succeeded, and the list is
    // refilled only after the detail arrived, so that it is not rebuilt from the members as they
    // were before. Either failure shows the box of `showRequestFailed`, which is why the request's
    // own failure box is turned off.
    ScreenRequest::send(
        *this, [userId, room] { ProtocolManager::getInstance()->SendKickPlayer(userId, room); },
        [this] {
            const int game = g_DrawLayer ? g_DrawLayer->room().gameId() : 0;
            ScreenRequest::send(
                *this, [game] { ProtocolManager::getInstance()->SendGetGameDetail(game); },
                [this] {
                    initFromLocalData();
                    if (g_DrawLayer) g_DrawLayer->refreshUserStatus();
                },
                {.showFailureBox = false}, showRequestFailed);
        },
        {.showFailureBox = false}, showRequestFailed);
}
