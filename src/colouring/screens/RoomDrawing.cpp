/*
 * Runs the shared-room side of the colouring screen: who is in the room, what they are doing, and
 * the exchange of colouring steps. takeTemplates must come before enter, because it detaches the
 * widgets that the player strips and notices are built from. enter sets the mode, and frame then
 * drives everything by counting frames: the first sync, the regular status refresh, the connection
 * test and the queue of notices. Own steps go out through sendDrawAction, and the room's steps
 * come in through DataManager's online fields, which syncDrawAction merges into the engine.
 * DataManager's currentGame, the engine and the ProtocolManager's progressPush flag are shared
 * with other code, so leaving has to go through leaveScreen or leaveRoomState.
 */
#include "colouring/screens/RoomDrawing.h"

#include <algorithm>
#include <vector>

#include "colouring/CanvasHistory.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/RoomPushState.h"
#include "net/TransportShell.h"
#include "net/WebSocketManager.h"
#include "ui/BaseScene.h"
#include "ui/ConnectingLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/PictureAddress.h"
#include "ui/RoundMask.h"
#include "ui/ScreenRequest.h"
#include "ui/WorkCard.h"
#include "util/Clock.h"
#include "util/MessageTable.h"

namespace {

constexpr int kMsgConnecting = 30;
constexpr int kMsgRemoved = 62;
constexpr int kMsgLeft = 60;
constexpr int kMsgJoined = 61;
constexpr int kMsgConnectionLost = 203;
constexpr int kMsgNoticeTitle = 17;
constexpr int kMsgFailureTitle = 18;

// News lists: players who joined, who left, and who were removed.
constexpr int kNewsJoined = 0;
// These values index roomPushState().news directly, so they must match the order of its lists.
constexpr int kNewsLeft = 1;
constexpr int kNewsRemoved = 2;

// With fewer than four players the strip is 54 per player plus 58, which leaves room for one free
// seat: two players give 166. Three players give 220, the same as the full strip, since three
// players and a free seat also fill four places.
constexpr int kFullRoom = 4;
constexpr float kSeatWidth = 54.0f;
constexpr float kSeatStart = 2.0f;
constexpr float kStripExtra = 58.0f;
constexpr float kFullStripWidth = 220.0f;
constexpr float kAvatarStripHeight = 54.0f;
constexpr float kMarkStripHeight = 21.0f;
constexpr float kStripX = 320.0f;
constexpr float kAvatarStripY = 34.0f;
constexpr float kMarkStripY = 13.0f;
constexpr float kMarkMoveSeconds = 0.5f;
// A notice is put at the first position at once and later slides up to the second.
const engine::Vec2 kNoticeShown{320.0f, 50.5f};
const engine::Vec2 kNoticeGone{320.0f, 160.0f};
constexpr float kNoticeLeaveSeconds = 0.2f;
// A notice stays this many frames, and the next may start this many frames after the last.
constexpr int kNoticeShownFrames = 180;
// Both limits are compared with the same counter, so a new notice can start 30 frames after the
// old one begins to slide away. The gap must stay the larger of the two.
constexpr int kNoticeGapFrames = 210;

// Seconds since a player's last step below which the player is drawing, and above which idle.
constexpr long long kDrawingSeconds = 30;
constexpr long long kIdleSeconds = 3600;

constexpr const char* kMarkDrawing = "res/UI/Mov_huatu03.png";
constexpr const char* kMarkIdle = "res/UI/Mov_xiumian03.png";
constexpr const char* kMarkNone = "res/UI/bg_none.png";

// Activities other than drawing and idle get the empty image, so each seat keeps a mark widget
// even when there is nothing to show.
const char* markOf(int activity) {
    switch (PlayerActivity(activity)) {
        case PlayerActivity::Drawing:
            return kMarkDrawing;
        case PlayerActivity::Idle:
            return kMarkIdle;
        case PlayerActivity::None:
            break;
    }
    return kMarkNone;
}

// Takes a layout widget out of its parent for use as a template or movable panel. The RefPtr is
// made before removeFromParent, which could otherwise drop the last reference and destroy the
// widget. A missing name gives an empty pointer.
engine::RefPtr<Widget> detach(BaseLayer& screen, const std::string& name) {
    Widget* widget = screen.findInUI(name);
    if (!widget) return {};
    engine::RefPtr<Widget> kept(widget);
    if (widget->getParent()) widget->removeFromParent();
    // Placed by code from now on, not by the layout's edge rules.
    widget->setFrameRule({});
    return kept;
}

void takeOff(Widget* widget) {
    if (widget && widget->getParent()) widget->removeFromParent();
}

// Flattens a step for the protocol: the region index travels in pos_x while pos_y stays 0, and
// both the new and the old colour go along.
DrawActionInfo_net toNet(const DrawActionInfo& step, int userId) {
    DrawActionInfo_net action;
    action.userid = userId;
    action.pos_x = step.index;
    action.pos_y = 0;
    action.new_colortype = step.newcolor.colortype;
    action.new_color = step.newcolor.color;
    action.new_color_additional = int(step.newcolor.color_additional);
    action.old_colortype = step.oldcolor.colortype;
    action.old_color = step.oldcolor.color;
    action.old_color_additional = int(step.oldcolor.color_additional);
    return action;
}

// The progressPush flag pairs each stop with a start made in syncDrawAction, so calling this
// twice, or without a start, sends nothing.
void stopProgressPushes() {
    ProtocolManager* service = ProtocolManager::getInstance();
    if (!service->progressPush) return;
    service->SendAutoGetProgressStop();
    service->progressPush = false;
}

}  // namespace

// One shared set of hooks, built at the first call. Hooks may be unset, so callers test each one
// before running it.
RoomScreenHooks& roomScreenHooks() {
    static RoomScreenHooks hooks;
    return hooks;
}

// Zero means the player has no recorded step. For example, 20 seconds since the last step gives
// Drawing, 30 to 3600 seconds give None, and 3601 gives Idle. A time slightly ahead of the local
// clock gives a negative difference and so counts as Drawing.
PlayerActivity RoomDrawing::activityOf(long long lastDrawTime, long long now) {
    if (lastDrawTime == 0) return PlayerActivity::None;
    const long long since = now - lastDrawTime;
    if (since < kDrawingSeconds) return PlayerActivity::Drawing;
    if (since > kIdleSeconds) return PlayerActivity::Idle;
    return PlayerActivity::None;
}

// Keeps the strips, the seat templates and the notice panel in members, so they outlive their
// removal from the layout. Widgets missing from the layout stay null, which the later methods test
// for.
void RoomDrawing::takeTemplates() {
    userList = detach(screen, "Panel_userlist");
    statusList = detach(screen, "Panel_status");
    markTemplate = detach(screen, "Image_status");
    avatarTemplate = detach(screen, "Button_roommanage");
    messagePanel = detach(screen, "Panel_message");
    for (Widget* strip : {userList.get(), statusList.get()}) {
        // The strips change width with the number of players; anchored at the middle of their
        // lower edge, they stay centred on kStripX.
        if (strip) strip->setAnchorPoint({0.5f, 0.0f});
    }
    if (messagePanel) messagePanel->setAnchorPoint({0.5f, 0.5f});
}

// Chooses between the two modes by the manager's online state. Offline, the strips and the notice
// panel are taken off, as they may still hang on the head bar from a room.
void RoomDrawing::enter() {
    DrawManager& manager = DrawManager::getInstance();
    if (!manager.isOnline()) {
        setOnlineMode(0);
        takeOff(userList.get());
        takeOff(statusList.get());
        takeOff(messagePanel.get());
        return;
    }
    setOnlineMode(1);
    // Activities are kept by user id, so those of an earlier room would otherwise count among this
    // room's marks.
    status.clear();
    notice = 0;
    if (userList) userList->setPosition({kStripX, kAvatarStripY});
    if (statusList) statusList->setPosition({kStripX, kMarkStripY});
    // The avatars are drawn above the marks, so the mark strip can slide behind them when it has
    // nothing to show; the notice lies above both.
    if (userList && statusList) userList->setLocalZOrder(statusList->getLocalZOrder() + 1);
    if (messagePanel && userList) messagePanel->setLocalZOrder(userList->getLocalZOrder() + 1);
    refreshUserStatus();
    UserStatManager::getInstance()->getAchievement48Progress();
}

// Resets all per-room counters, so it also serves to start over. Mode 1 is a room and 0 is
// colouring alone; frame and the sending and syncing methods do nothing in any mode but 1.
void RoomDrawing::setOnlineMode(int newMode) {
    // -1 means nothing has been synced yet, unlike 0, which syncDrawAction sets for a room without
    // steps.
    syncedStep = -1;
    mode = newMode;
    frames = 0;
    if (Widget* undo = screen.findInUI("Button_undo")) undo->setVisible(true);
    if (Widget* redo = screen.findInUI("Button_redo")) redo->setVisible(false);
    DataManager* hub = DataManager::getInstance();
    DrawManager& manager = DrawManager::getInstance();
    if (newMode != 0) {
        game = hub->currentGame.info.gameid;
        // The connecting screen is put up just for a room that already has steps. syncDrawAction
        // takes it off after merging them, and leaveRoomState does so if the player leaves
        // earlier.
        if (hub->currentGame.info.totalstep > 0 && g_ConnectingLayer && g_BaseScene) {
            if (!g_ConnectingLayer->getParent()) g_BaseScene->addChild(g_ConnectingLayer, kLoadingDrawOrder);
            g_ConnectingLayer->setTextHelper("1", getMessage(kMsgConnecting));
        }
        hub->onlineTotalStep = 0;
        hub->onlineStartStep = 0;
        hub->onlineActions.clear();
    } else {
        game = 0;
        stopProgressPushes();
    }
    manager.engine().fillQueue().setFramesPerStep(newMode != 0 ? FillQueue::kOnlineFramesPerStep
                                                               : FillQueue::kOfflineFramesPerStep);
    // The new pace is set first and then restarted, so the queue does not go on with a count begun
    // at the old one.
    manager.engine().fillQueue().restartPace();
    manager.setOnline(newMode == 1);
    // Offline, game is 0 here, which replaces the room id stored for this picture.
    SaveManager::getInstance()->setOnlineGameid(screen.imageName(), game);
}

// Returns false when the room's screen was left during this frame, so the caller can stop working
// on it. Outside a room it returns true without doing anything.
bool RoomDrawing::frame() {
    if (mode != 1) return true;
    ++frames;
    DataManager* hub = DataManager::getInstance();
    // True once per entry, as setOnlineMode sets the counter back to 0. The steps that came with
    // the room's data are moved into the online fields, from which syncDrawAction reads them.
    if (frames == g_DrawSyncInterval) {
        hub->onlineTotalStep = hub->currentGame.actions.totalstep;
        hub->onlineStartStep = hub->currentGame.actions.startstep;
        hub->onlineActions = hub->currentGame.actions.list;
        syncDrawAction();
    }
    // The status marks depend on elapsed time, so they are refreshed at intervals even when no
    // news arrives.
    if (frames % g_DrawSyncInterval == 0) {
        refreshUserStatus();
        // The screens above are closed before this one, so none is left standing over a screen
        // that is gone.
        if (!WebSocketManager::getInstance()->isConnected()) {
            closeScreensAbove();
            leaveScreen();
            // Coming back is the player's choice: the room is entered again from its screen.
            if (HTTPManager::getInstance()->networkError())
                ShowMessageBox(getMessage(kMsgConnectionLost), getMessage(kMsgFailureTitle), kBoxConfirm);
            return false;
        }
    }
    auto& news = roomPushState().news;
    // The heads of the lists are compared with this room's id, and an empty list never matches. At
    // most one notice starts per frame, joined before left before removed.
    const auto ofThisGame = [this](const std::vector<UserInfo>& list) {
        return !list.empty() && list.front().current_gameid == game;
    };
    // The notice shown is the one found to be of this room: a notice of another room that heads its
    // list waits there and is never shown here.
    if (notice == 0 && ofThisGame(news[kNewsJoined])) {
        showNotice(kNewsJoined);
    } else if (notice == 0 && ofThisGame(news[kNewsLeft])) {
        showNotice(kNewsLeft);
    } else if (notice == 0 && ofThisGame(news[kNewsRemoved])) {
        // A copy, because the entry is erased below while its nickname is still needed for the
        // message box. Erasing it also keeps the same removal from being handled again on a later
        // entry.
        const UserInfo removed = news[kNewsRemoved].front();
        if (removed.userid == hub->userid) {
            news[kNewsRemoved].erase(news[kNewsRemoved].begin());
            closeScreensAbove();
            if (roomScreenHooks().refreshOwnGames) roomScreenHooks().refreshOwnGames();
            leaveScreen();
            ShowMessageBox(removed.nickname + " " + getMessage(kMsgRemoved), getMessage(kMsgNoticeTitle),
                           kBoxNotice);
            return false;
        }
        showNotice(kNewsRemoved);
    } else if (notice != 0) {
        // showNotice raises the counter from 0 to 1, and each later frame adds one. At 180 the
        // panel slides away, and at 210 the counter returns to 0, which lets the next waiting
        // notice in.
        ++notice;
    }
    if (notice == kNoticeShownFrames) showMessagePanel(false);
    if (notice == kNoticeGapFrames) notice = 0;
    return true;
}

// Walks the scene's children from the top down to this screen and collects what lies above,
// leaving the console in place. Removal waits until the walk is over, since it changes the list
// being walked, and the RefPtrs keep the collected nodes alive until then.
void RoomDrawing::closeScreensAbove() {
    if (!g_BaseScene) return;
    std::vector<engine::RefPtr<engine::Node>> above;
    const auto& children = g_BaseScene->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* layer = dynamic_cast<BaseLayer*>(child->get());
        if (layer == &screen) break;
        if (layer && layer->getLayerName() == "ConsoleLayer") continue;
        above.emplace_back(child->get());
    }
    for (const auto& node : above) takeOff(dynamic_cast<Widget*>(node.get()));
}

void RoomDrawing::leaveScreen() {
    // The pushes are stopped while the room is still set up; the parent test then avoids going
    // back from a screen that is already detached.
    leaveRoomState();
    if (screen.getParent()) screen.onBackButtonClick(nullptr);
}

void RoomDrawing::leaveRoomState() {
    stopProgressPushes();
    if (g_ConnectingLayer && g_ConnectingLayer->getParent()) g_ConnectingLayer->removeFromParent();
}

// Creates the room and, when the hook says it is not public, sends a second request to change its
// status before opening it. Without the hook the room counts as public. The picture name is copied
// into the request, so sending does not depend on the screen's later state.
void RoomDrawing::createRoom() {
    DrawManager::getInstance().setOnline(true);
    const std::string picture = screen.imageName();
    ScreenRequest::send(
        screen, [picture] { ProtocolManager::getInstance()->SendCreateGame(picture); },
        [this] {
            const auto& hooks = roomScreenHooks();
            if (!hooks.newRoomIsPublic || hooks.newRoomIsPublic()) {
                openRoom();
                return;
            }
            // The id is read in the answer's callback, because currentGame describes the new room
            // from then on.
            const int room = DataManager::getInstance()->currentGame.info.gameid;
            ScreenRequest::send(
                screen, [room] { ProtocolManager::getInstance()->SendUpdateRoomStatus(room, 0); },
                [this] { openRoom(); }, {.keepAlive = true});
        },
        {.keepAlive = true});
}

void RoomDrawing::openRoom() {
    if (roomScreenHooks().roomCreated) roomScreenHooks().roomCreated();
    // The room's screen is known to the transport and the websocket by its name.
    screen.setName(kOnlineColouringName);
    screen.onStart();
    // Steps collected before the room opened are dropped, so the call below sends none and, in
    // mode 1, just records this player as active.
    pendingSteps.clear();
    sendDrawActions();
    UserStatManager::getInstance()->StatPaintMultiGame();
}

// Sends one step to the room and removes it from the local history. The step must therefore be the
// last entry in the history when this is called, or a different one would be popped.
void RoomDrawing::sendDrawAction(const DrawActionInfo& step) {
    if (mode != 1) return;
    DataManager* hub = DataManager::getInstance();
    ProtocolManager::getInstance()->SendDrawAction(hub->currentGame.info.gameid, toNet(step, hub->userid));
    // The canvas keeps the colour; the history gets the step back with the room's progress.
    DrawActionList& history = DrawManager::getInstance().engine().history();
    if (!history.empty()) history.pop_back();
}

// Sends the waiting steps in the order they were made. The list is emptied outside a room too, so
// steps don't carry over into a later one.
void RoomDrawing::sendDrawActions() {
    if (mode == 1) {
        updateUserActiveTime(DataManager::getInstance()->userid);
        for (const DrawActionInfo& step : pendingSteps) sendDrawAction(step);
    }
    pendingSteps.clear();
}

// Merges the room's steps from the online fields into the engine, then clears those fields so the
// same steps are not added twice. The first call, with or without steps, also starts the progress
// pushes, from the step number reached.
void RoomDrawing::syncDrawAction() {
    if (mode != 1) return;
    DataManager* hub = DataManager::getInstance();
    ProtocolManager* service = ProtocolManager::getInstance();
    const int total = hub->onlineTotalStep;
    if (total == 0) {
        syncedStep = 0;
        if (!service->progressPush) {
            service->SendAutoGetProgressStart(hub->currentGame.info.gameid, 0);
            service->progressPush = true;
        }
        return;
    }
    // A copy, so the loops below don't depend on the hub's list, which is cleared further down.
    const std::vector<DrawActionInfo_net> arrived = hub->onlineActions;
    // A list starting at step 0 is the room's past and says nothing about who is drawing now. Just
    // later parts mark their authors as active.
    if (hub->onlineStartStep > 0) {
        for (const DrawActionInfo_net& action : arrived) updateUserActiveTime(action.userid);
        refreshUserStatus();
    }
    DrawManager& manager = DrawManager::getInstance();
    DrawActionList merged;
    for (const DrawActionInfo_net& action : arrived) {
        manager.addAction(action, int(manager.engine().history().size()));
        // Relies on addAction having put the step at the end of the history, from where it is read
        // back in its local form.
        merged.push_back(manager.engine().history().back());
    }
    manager.engine().restoreFromCanvas(getCanvasByActions(merged));
    screen.updateCanvas();
    syncedStep = total;
    hub->onlineTotalStep = 0;
    hub->onlineStartStep = 0;
    hub->onlineActions.clear();
    if (g_ConnectingLayer && g_ConnectingLayer->getParent()) g_ConnectingLayer->removeFromParent();
    if (!service->progressPush) {
        service->SendAutoGetProgressStart(hub->currentGame.info.gameid, syncedStep);
        service->progressPush = true;
    }
}

// Stamps the player with the local clock in the room's shared list. The mark on screen changes at
// the next refreshUserStatus.
void RoomDrawing::updateUserActiveTime(int userId) {
    auto& times = DataManager::getInstance()->currentGame.last_draw_time_list;
    const auto found = std::find_if(times.begin(), times.end(), [userId](const LastDrawTimeInfo& entry) {
        return entry.userid == userId;
    });
    if (found != times.end()) {
        found->last_draw_time = int(Clock::seconds());
        return;
    }
    // A player the list does not know yet has drawn just now as well.
    LastDrawTimeInfo entry;
    entry.userid = userId;
    entry.last_draw_time = int(Clock::seconds());
    times.push_back(entry);
}

// Turns the last draw times into activities and rebuilds the strips from them. Entries are added
// or overwritten, not removed.
void RoomDrawing::refreshUserStatus() {
    const long long now = Clock::seconds();
    for (const LastDrawTimeInfo& entry : DataManager::getInstance()->currentGame.last_draw_time_list)
        status[entry.userid] = int(activityOf(entry.last_draw_time, now));
    initPanelUserList();
}

// Rebuilds both strips from the room's player list. They are taken off the head bar first and
// added again at the end, with the member references keeping them alive in between. Offline they
// simply stay off.
void RoomDrawing::initPanelUserList() {
    Widget* avatars = userList.get();
    Widget* marks = statusList.get();
    if (!DrawManager::getInstance().isOnline()) {
        takeOff(avatars);
        takeOff(marks);
        return;
    }
    if (!avatars || !marks || !avatarTemplate || !markTemplate) return;
    takeOff(avatars);
    takeOff(marks);
    avatars->removeAllChildren();
    marks->removeAllChildren();
    // A reference, so the swap below reorders the shared list itself and the host stays first for
    // later readers.
    auto& players = DataManager::getInstance()->currentGame.info.userlist;
    const int count = int(players.size());
    const float width = count < kFullRoom ? kSeatWidth * float(count) + kStripExtra : kFullStripWidth;
    avatars->setContentSize({width, kAvatarStripHeight});
    marks->setContentSize({width, kMarkStripHeight});
    // The host sits first.
    for (int i = 1; i < count; ++i) {
        if (players[i].ishost != 0) {
            std::swap(players[0], players[i]);
            break;
        }
    }
    // Fills one place in both strips at the same x: places 0, 1 and 2 start at 2, 56 and 110. A
    // null player makes the free seat, which keeps the template's picture and gets no mark.
    auto seat = [&](int place, const UserInfo* player) {
        Widget* avatar = avatarTemplate->clone();
        Widget* mark = markTemplate->clone();
        avatar->setVisible(true);
        mark->setVisible(true);
        avatar->setAnchorPoint({0, 0});
        mark->setAnchorPoint({0, 0});
        avatar->setPosition({kSeatWidth * float(place) + kSeatStart, 0});
        mark->setPosition({kSeatWidth * float(place) + kSeatStart, 0});
        avatars->addChild(avatar);
        marks->addChild(mark);
        const int activity = player ? [&] {
            const auto found = status.find(player->userid);
            // A player without a recorded draw time is shown as drawing.
            return found == status.end() ? int(PlayerActivity::Drawing) : found->second;
        }()
                                    : int(PlayerActivity::None);
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(mark)) image->loadTexture(markOf(activity));
        if (player) {
            // The tag carries the user id, so a seat can be traced back to its player.
            avatar->setTag(player->userid);
            auto* picture = screen.findAs<engine::ui::ImageView>("Image_headpic", avatar);
            // A player without a picture of their own is a person, not a free seat.
            if (picture && player->avar.empty()) picture->loadTexture(kNoAvatarImage);
            // Seat pictures keep their own name, so they are made round here.
            applyRoundMask(picture);
            loadServicePicture(picture, player->avar);
        }
    };
    for (int i = 0; i < count; ++i) seat(i, &players[i]);
    // A room with space left shows one free seat after the last player, however many places are
    // open.
    if (count < kFullRoom) seat(count, nullptr);
    avatars->setVisible(true);
    marks->setVisible(true);
    if (Widget* head = screen.findInUI("Panel_head")) {
        head->addChild(avatars);
        head->addChild(marks);
    }
    // An earlier slide is stopped first, so two moves don't pull at the strip. The tests below use
    // its present height, so a slide cut short continues from where it is: down to 13 when there
    // is a mark to show, up to 34 behind the avatars when there is none.
    marks->stopAllActions();
    const bool anyMark = std::any_of(status.begin(), status.end(), [](const auto& entry) {
        return entry.second == int(PlayerActivity::Drawing) || entry.second == int(PlayerActivity::Idle);
    });
    if (anyMark && marks->getPositionY() > kMarkStripY)
        marks->runAction(engine::MoveTo::create(kMarkMoveSeconds, {kStripX, kMarkStripY}));
    if (!anyMark && marks->getPositionY() < kAvatarStripY)
        marks->runAction(engine::MoveTo::create(kMarkMoveSeconds, {kStripX, kAvatarStripY}));
}

// Hiding slides the panel out and leaves the counter alone. Showing takes the first list with an
// entry, in the order joined, left, removed.
void RoomDrawing::showMessagePanel(bool show) {
    Widget* panel = messagePanel.get();
    if (!show) {
        if (panel) panel->runAction(engine::MoveTo::create(kNoticeLeaveSeconds, kNoticeGone));
        return;
    }
    const auto& news = roomPushState().news;
    for (int kind : {kNewsJoined, kNewsLeft, kNewsRemoved}) {
        if (!news[kind].empty()) {
            showNotice(kind);
            return;
        }
    }
}

void RoomDrawing::showNotice(int list) {
    Widget* panel = messagePanel.get();
    auto& news = roomPushState().news;
    if (news[list].empty()) return;
    // Copied because the entry is erased from its list further down.
    const UserInfo entry = news[list].front();
    if (list == kNewsRemoved && entry.userid == DataManager::getInstance()->userid) {
        showMessagePanel(false);
        leaveScreen();
    }
    const int message = list == kNewsJoined ? kMsgJoined : list == kNewsLeft ? kMsgLeft : kMsgRemoved;
    if (panel) {
        loadServicePicture(screen.findAs<engine::ui::ImageView>("Image_avar", panel), entry.avar);
        screen.setTextHelper("message", entry.nickname + " " + getMessage(message), false, panel);
        // A slide-out still running would carry the panel away again, so it is stopped before the
        // panel is placed.
        panel->stopAllActions();
        panel->setPosition(kNoticeShown);
        panel->setVisible(true);
        Widget* head = screen.findInUI("Panel_head");
        if (head && !panel->getParent()) head->addChild(panel);
    }
    // From 0 this makes the counter 1, which marks a notice as showing and starts the count in
    // frame.
    ++notice;
    refreshUserStatus();
    news[list].erase(news[list].begin());
    if (list == kNewsJoined) UserStatManager::getInstance()->getAchievement48Progress();
}

// Fetches the room's current detail before the panel opens. The id is copied and the answer does
// not use this object; the hook is looked up when the answer arrives.
void RoomDrawing::onRoomManage() {
    const int room = game;
    ScreenRequest::send(
        screen, [room] { ProtocolManager::getInstance()->SendGetGameDetail(room); },
        [] {
            if (roomScreenHooks().openRoomPanel) roomScreenHooks().openRoomPanel();
        },
        {.showFailureBox = false});
}
