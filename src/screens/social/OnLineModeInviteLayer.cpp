/*
 * Shows the received invitations and keeps the rows in step with the data hub. initFromLocalData
 * rebuilds them only when something new arrived or the rows differ from the copy in `kept`;
 * otherwise it just clears the marks. Accepting and declining both lead back to refreshInviteList,
 * which asks for the list again and fills from it. The id stored on joining lets UpdateList find
 * that room's row later.
 */
#include "screens/social/OnLineModeInviteLayer.h"

#include <algorithm>
#include <string>

#include "colouring/DrawManager.h"
#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftPicker.h"
#include "screens/social/RoomEntry.h"
#include "screens/social/RoomPicture.h"
#include "screens/social/RoomScreens.h"
#include "ui/ListRows.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

OnLineModeInviteLayer* g_OnLineModeInviteLayer = nullptr;

namespace {

// Built during static initialization; the lambda reads the global pointer when it is called, so
// the pointer may still be null here.
const RoomScreenRegistration registration(RoomScreen::Invitations,
                                          [] { return keptScreen(g_OnLineModeInviteLayer); });

constexpr int kMsgAccept = 200177;
constexpr int kMsgDecline = 200167;
constexpr int kMsgNew = 200175;
const engine::Vec2 kInviterPlace{220.0f, 101.0f};

// Compares what identifies a row for the rebuild check; a change in game.actions alone does not
// force a rebuild.
bool sameRow(const InviteInfo& a, const InviteInfo& b) {
    return a.inviteid == b.inviteid && a.game.picid == b.game.picid && a.invite_userid == b.invite_userid &&
           a.invite_username == b.invite_username;
}

}  // namespace

void OnLineModeInviteLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void OnLineModeInviteLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_invitelist");
    setTextHelper("accept", getMessage(kMsgAccept));
    setTextHelper("cancel", getMessage(kMsgDecline));
    setTextHelper("new", getMessage(kMsgNew));
    inviterTemplate = takeTemplate(*this, "Text_content_0");
    followTemplate = takeTemplate(*this, "Text_content_1");
    inviteTemplate = takeTemplate(*this, "Panel_invite");
    // A fresh layout has no rows, so the copy of the shown rows must be empty too, or the next
    // fill could take old rows for present ones.
    kept.clear();
}

void OnLineModeInviteLayer::initFromLocalData() {
    engine::ui::ListView* view = list.get();
    // Without the layout nothing is built, and the new invitations stay counted for the next opening.
    if (!isOpen() || !view || !inviteTemplate || !inviterTemplate || !followTemplate) return;
    DataManager* hub = DataManager::getInstance();
    const int fresh = hub->newInviteCount;
    const std::vector<InviteInfo> invitations = hub->invitations.list;
    if (fresh == 0) {
        UpdateNew();
        // The sizes are compared first because this form of std::equal reads as many elements from
        // the second range as the first one has.
        if (kept.size() == invitations.size() &&
            std::equal(kept.begin(), kept.end(), invitations.begin(), sameRow))
            return;
    }
    view->removeAllItems();
    kept = invitations;
    if (Widget* none = findInUI("Text_noinvite")) none->setVisible(invitations.empty());
    int built = 0;
    for (auto invitation = invitations.rbegin(); invitation != invitations.rend(); ++invitation, ++built) {
        Widget* row = inviteTemplate->clone();
        row->setVisible(true);
        row->setTag(invitation->game.gameid);
        // The walk starts at the end of the list, so the last `fresh` entries get the mark: with 5
        // invitations and fresh 2, built 0 and 1 are marked, 2 to 4 are not.
        if (Widget* mark = findInUI("Image_new", row)) mark->setVisible(built < fresh);
        auto* inviter = dynamic_cast<engine::ui::Text*>(inviterTemplate->clone());
        Widget* follow = followTemplate->clone();
        if (inviter) {
            inviter->setVisible(true);
            follow->setVisible(true);
            inviter->setString(invitation->invite_username.empty()
                                   ? "id:" + std::to_string(invitation->invite_userid)
                                   : invitation->invite_username);
            // Placed by code, after the inviter's own width.
            inviter->setFrameRule({});
            follow->setFrameRule({});
            inviter->setAnchorPoint({0, 0});
            follow->setAnchorPoint({0, 0});
            inviter->setPosition(kInviterPlace);
            row->addChild(inviter);
            // A name 80 units wide puts the following text at x 220 + 80 = 300, at the same height
            // of 101.
            follow->setPosition({kInviterPlace.x + textWidth(inviter), kInviterPlace.y});
            row->addChild(follow);
        }
        showRoomPicture(findAs<engine::ui::ImageView>("Image_pic", row), invitation->game.picid,
                        invitation->game.actions);
        // The buttons carry the invitation id for declining and for the lookup on accept, while
        // the row's own tag is the room id that UpdateList searches for.
        for (const char* name : {"Button_accept", "Button_cancel"}) {
            if (Widget* button = findInUI(name, row)) button->setTag(invitation->inviteid);
        }
        view->pushBackCustomItem(row);
    }
    layOutListRows(view);
    UserStatManager::getInstance()->StatPaintBeInvite();
    // Reset only after the rows are built, so the marks stay until a later fill without new
    // invitations finds 0 and hides them through UpdateNew.
    hub->newInviteCount = 0;
}

void OnLineModeInviteLayer::UpdateNew() {
    engine::ui::ListView* view = list.get();
    if (!view) return;
    const auto& rows = view->getItems();
    const std::size_t count = DataManager::getInstance()->invitations.list.size();
    // The hub's list can have changed since the rows were built, so both sizes bound the index.
    for (std::size_t i = 0; i < count && i < rows.size(); ++i) {
        if (Widget* mark = findInUI("Image_new", rows[i].get())) mark->setVisible(false);
    }
}

void OnLineModeInviteLayer::refreshInviteList() {
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetInviteList(); }, [this] { initFromLocalData(); },
        {.showFailureBox = false, .keepAlive = true});
}

void OnLineModeInviteLayer::DeleteInvite(int inviteid) {
    ScreenRequest::send(
        *this, [inviteid] { ProtocolManager::getInstance()->SendRefuseInvite(inviteid); },
        [this] { refreshInviteList(); }, {.showFailureBox = false});
}

void OnLineModeInviteLayer::JoinGame(int gameid) {
    joinedGameId = gameid;
    enterRoom(*this, gameid, true, [this] { refreshInviteList(); });
}

void OnLineModeInviteLayer::UpdateList() {
    engine::ui::ListView* view = list.get();
    if (!view) return;
    const GameDetail& detail = DataManager::getInstance()->currentGame;
    for (const auto& row : view->getItems()) {
        // The loop goes on after a match, since several invitations into the same room can each
        // have a row with this tag.
        if (row->getTag() == joinedGameId) refreshRoomPicture(row.get(), detail.info.picid, detail.actions);
    }
}

void OnLineModeInviteLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onAccept") {
        // The button knows only the invitation id, so the room id is looked up; an id no longer in
        // the list does nothing.
        for (const InviteInfo& invitation : DataManager::getInstance()->invitations.list) {
            if (invitation.inviteid == button->getTag()) {
                JoinGame(invitation.game.gameid);
                return;
            }
        }
    } else if (name == "onCancel") {
        DeleteInvite(button->getTag());
    }
}

void OnLineModeInviteLayer::onBackButtonClick(Widget* button) {
    BaseLayer::onBackButtonClick(button);
    // The next picture opened alone must not open as a room.
    DrawManager::getInstance().setOnline(false);
}
