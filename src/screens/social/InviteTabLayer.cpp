/*
 * Gives the invitation tabs their common layout handling: initUIData takes the row, the button and
 * the status text out of the layout as templates, and fillRows clones them for each user. The
 * derived tabs choose the users and the button actions. Moving between tabs removes the current
 * one first, then attaches the next.
 */
#include "screens/social/InviteTabLayer.h"

#include "data/DataManager.h"
#include "engine/widgets/ListView.h"
#include "screens/gifts/GiftPicker.h"
#include "screens/social/FriendRows.h"
#include "screens/social/SearchAndInviteLayer.h"
#include "ui/ListRows.h"
#include "util/MessageTable.h"

namespace {

struct TabCaption {
    const char* name;
    int message;
};
constexpr TabCaption kTabCaptions[] = {{"myfriend", 701}, {"latestinvite", 200135}, {"searchfriend", 702}};

}  // namespace

void InviteTabLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void InviteTabLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>(names.list);
    emptyText = refTo<Widget>(names.empty);
    // The button and the text are taken before the row, so that row copies come without them and
    // fillRows can add them one by one.
    inviteTemplate = takeTemplate(*this, "Button_invite");
    statusTemplate = takeTemplate(*this, "Text_invite");
    rowTemplate = takeTemplate(*this, names.row);
    for (const auto& caption : kTabCaptions) setTextHelper(caption.name, getMessage(caption.message));
    for (const char* badge : {"Image_newfriendnum", "Image_newfriendnum_0"}) {
        if (Widget* image = findInUI(badge)) image->setVisible(false);
    }
}

void InviteTabLayer::fillRows(const std::vector<UserInfo>& users) {
    engine::ui::ListView* rows = list.get();
    if (!rows || !rowTemplate) return;
    rows->removeAllItems();
    const GameInfo& room = DataManager::getInstance()->currentGame.info;
    for (const UserInfo& user : users) {
        Widget* row = friend_rows::cloneOf(rowTemplate);
        friend_rows::fillUserRow(*this, row, user.avar, user.nickname, user.userid, user.level);
        Widget* status = friend_rows::cloneOf(statusTemplate);
        Widget* invite = friend_rows::cloneOf(inviteTemplate);
        // The tag carries the user id to onButtonClick, which passes it to inviteIntoRoom.
        if (invite) invite->setTag(user.userid);
        friend_rows::showRoomMark(*this, status, invite, friend_rows::roomMarkOf(user.userid, room));
        if (status) row->addChild(status);
        if (invite) row->addChild(invite);
        rows->pushBackCustomItem(row);
    }
    layOutListRows(rows);
    if (Widget* empty = emptyText.get()) empty->setVisible(users.empty());
}

void InviteTabLayer::switchTo(BaseLayer* tab, const std::function<void()>& opened) {
    removeFromParent();
    // This tab is taken out in either case; a null or already attached target just skips the
    // opening and `opened`.
    if (!tab || tab->getParent()) return;
    tab->attachUnlessAttached();
    if (opened) opened();
}

bool openInviteSearch() {
    if (!g_SearchAndInviteLayer || g_SearchAndInviteLayer->getParent()) return false;
    // Results of an earlier search are dropped before the screen is attached, so that it opens
    // without them.
    DataManager::getInstance()->foundUsers.clear();
    // Attached first: a screen's requests answer only while it is open.
    g_SearchAndInviteLayer->attachUnlessAttached();
    g_SearchAndInviteLayer->GetRecommandUserList(0);
    return true;
}
