/*
 * Shows the friend list with rows that swipe left to uncover a delete button. Rows are built from
 * templates in initFromLocalData and remembered in `shown`, so a fill with equal friends changes
 * nothing. update then watches the rows, enabling the delete buttons that are uncovered and
 * closing a row left open once another is touched. Deleting and refreshing go to the service
 * first, and its new friend list comes back through initFromLocalData.
 */
#include "screens/social/OnLineModeMyFriendLayer.h"

#include "data/DataManager.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftPicker.h"
#include "screens/social/FriendRows.h"
#include "screens/social/NewFriendLayer.h"
#include "screens/social/RoomScreens.h"
#include "screens/social/SelectInviteFriendModeLayer.h"
#include "ui/ListRows.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

OnLineModeMyFriendLayer* g_OnLineModeMyFriendLayer = nullptr;

namespace {

// The online hub's friends entry opens the list once the friends have arrived.
const RoomScreenRegistration registration(RoomScreen::Friends,
                                          [] { return keptScreen(g_OnLineModeMyFriendLayer); });

constexpr int kFriendDeleted = 55;
constexpr int kFriendDeleteFailed = 56;
constexpr float kDeleteReveal = 120.0f;
// Stacked from bottom to top: the delete panel at 1, the swipe view at 2 that hides it, the cover
// at 3.
constexpr int kDeletePanelOrder = 1;
constexpr int kSwipeViewOrder = 2;
constexpr int kCoverOrder = 3;

// Compares position by position, so the same friends in another order count as different; the size
// check keeps the index inside both lists.
bool sameRows(const std::vector<UserInfo>& shown, const std::vector<UserInfo>& friends) {
    if (shown.size() != friends.size()) return false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const UserInfo& a = shown[i];
        const UserInfo& b = friends[i];
        if (a.avar != b.avar || a.level != b.level || a.nickname != b.nickname || a.userid != b.userid)
            return false;
    }
    return true;
}

}  // namespace

OnLineModeMyFriendLayer* OnLineModeMyFriendLayer::create() {
    return engine::create<OnLineModeMyFriendLayer>();
}

void OnLineModeMyFriendLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void OnLineModeMyFriendLayer::initUIData() {
    BaseLayer::initUIData();
    friendList = refTo<engine::ui::ListView>("ListView_friends");
    emptyText = refTo<Widget>("Text_nofriend");
    // Inner parts first: each leaves the row that holds it in the layout.
    deleteTemplate = takeTemplate(*this, "Button_deletefriend");
    deletePanelTemplate = takeTemplate(*this, "Panel_3");
    coverTemplate = takeTemplate(*this, "Panel_1");
    rowTemplate = takeTemplate(*this, "Panel_friends");
    if (Widget* badge = findInUI("Image_newfriendnum")) badge->setVisible(false);
    shown.clear();
    touchedView = nullptr;
}

void OnLineModeMyFriendLayer::initFromLocalData() {
    DataManager* hub = DataManager::getInstance();
    // Sorted before the comparison, because `shown` holds the sorted order and an unsorted list
    // would look changed.
    friend_rows::sortByInitial(hub->friends);
    if (sameRows(shown, hub->friends)) return;
    engine::ui::ListView* list = friendList.get();
    if (!list || !rowTemplate) return;
    list->removeAllItems();
    // The pointer refers to a view inside the rows just removed, so it is dropped with them.
    touchedView = nullptr;
    // Recorded only past the checks above, so a fill that had no layout to work with is not taken
    // as shown.
    shown = hub->friends;
    for (const UserInfo& user : shown) {
        Widget* row = friend_rows::cloneOf(rowTemplate);
        friend_rows::fillUserRow(*this, row, user.avar, user.nickname, user.userid, user.level);
        Widget* deleteButton = friend_rows::cloneOf(deleteTemplate);
        Widget* deletePanel = friend_rows::cloneOf(deletePanelTemplate);
        Widget* cover = friend_rows::cloneOf(coverTemplate);
        // The delete button hangs on the panel, so a row without the panel gets no delete button
        // either.
        if (deletePanel) {
            if (deleteButton) {
                deleteButton->setTag(user.userid);
                deletePanel->addChild(deleteButton);
            }
            row->addChild(deletePanel, kDeletePanelOrder);
        }
        if (engine::ui::ScrollView* view = swipeViewOf(row)) {
            view->setLocalZOrder(kSwipeViewOrder);
            // Sets how far a left swipe moves the content, 120 units, to uncover the panel below
            // it.
            view->setSwipeLeftReveal(kDeleteReveal);
        }
        if (cover) row->addChild(cover, kCoverOrder);
        list->pushBackCustomItem(row);
    }
    layOutListRows(list);
    // The rows were copied before they had their height: each starts closed, its content in view.
    for (const auto& row : list->getItems()) {
        if (engine::ui::ScrollView* view = swipeViewOf(row.get())) view->setInnerContainerPosition({0, 0});
    }
    if (Widget* empty = emptyText.get()) empty->setVisible(shown.empty());
    friend_rows::reportFriendCount(static_cast<int>(shown.size()));
}

engine::ui::ScrollView* OnLineModeMyFriendLayer::swipeViewOf(Widget* row) const {
    return row ? findAs<engine::ui::ScrollView>("ScrollView_frienddetail", row) : nullptr;
}

void OnLineModeMyFriendLayer::update(float delta) {
    BaseLayer::update(delta);
    engine::ui::ListView* list = friendList.get();
    if (!list) return;
    // Touching another row closes the one touched before when it was left open.
    engine::ui::ScrollView* touched = nullptr;
    bool previousStillListed = false;
    for (const auto& row : list->getItems()) {
        engine::ui::ScrollView* view = swipeViewOf(row.get());
        if (!view) continue;
        // The delete button lies under the row's content and takes taps only while uncovered.
        if (Widget* button = findInUI("Button_deletefriend", row.get()))
            button->setTouchEnabled(view->isSwipeOpen());
        if (view->isTouching()) touched = view;
        if (view == touchedView) previousStillListed = true;
    }
    // With no finger down the remembered view stays, so lifting the finger does not close the open
    // row.
    if (!touched || touched == touchedView) return;
    // The listed check comes first: it is false for a null or removed view, so touchedView is not
    // followed then. If row A is open and row B is touched, A closes here and B is remembered
    // next.
    if (previousStillListed && touchedView->isSwipeOpen()) touchedView->closeSwipe();
    touchedView = touched;
}

void OnLineModeMyFriendLayer::refresh() {
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetMyFriendsList(); },
        [this] { initFromLocalData(); }, {.showFailureBox = false}, [] { friend_rows::showRequestFailed(); });
}

void OnLineModeMyFriendLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onInviteFriend") {
        if (g_SelectInviteFriendModeLayer && !g_SelectInviteFriendModeLayer->getParent()) {
            g_SelectInviteFriendModeLayer->initFromLocalData();
            g_SelectInviteFriendModeLayer->attachUnlessAttached();
        }
    } else if (name == "onNewFriend") {
        openApplications();
    } else if (name == "onDeleteFriend") {
        deleteFriend(button->getTag());
    }
}

void OnLineModeMyFriendLayer::openApplications() {
    if (!g_NewFriendLayer || g_NewFriendLayer->getParent()) return;
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetApplyFriendList(); },
        [] {
            // The count is cleared only once the applications were fetched and their screen is
            // attached; without that screen it keeps its value.
            if (!g_NewFriendLayer) return;
            g_NewFriendLayer->initFromLocalData();
            g_NewFriendLayer->attachUnlessAttached();
            DataManager::getInstance()->newApplyCount = 0;
        },
        {.showFailureBox = false}, [] { friend_rows::showRequestFailed(); });
}

void OnLineModeMyFriendLayer::deleteFriend(int userId) {
    ScreenRequest::send(
        *this, [userId] { ProtocolManager::getInstance()->SendDeleteFriend(userId); },
        [this] {
            ShowMessageBox(getMessage(kFriendDeleted), "", kBoxNotice);
            // The row goes only when the new friend list arrives: one friend fewer makes sameRows
            // false and the rows are built again.
            refresh();
        },
        {.showFailureBox = false}, [] { ShowMessageBox(getMessage(kFriendDeleteFailed), "", kBoxNotice); });
}
