/*
 * Builds one list from two records in the hub: the open applications with their buttons, then the
 * friend events with a status text. Each answer goes to the service by application id, and on
 * success the record is requested again and the list rebuilt. Leaving starts a further chain of
 * requests whose end refills the screen below, so that chain has to survive this screen's closing.
 */
#include "screens/social/NewFriendLayer.h"

#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftPicker.h"
#include "screens/social/FriendRows.h"
#include "screens/social/InviteLayer.h"
#include "screens/social/OnLineModeMyFriendLayer.h"
#include "ui/ListRows.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

NewFriendLayer* g_NewFriendLayer = nullptr;

namespace {

constexpr int kApplicationMessage = 58;
// The statistics key under which accepted applications are counted.
constexpr int kAcceptedKey = 2;

struct EventText {
    int kind;
    int message;
};
// Pairs an event kind with the id of its message; a kind must appear here to get a text.
constexpr EventText kEventTexts[] = {{-2, 207}, {0, 208}, {1, 64}, {2, 67}, {3, 65}, {4, 66}};

}  // namespace

// Searches the table from the front and returns at the first match: kind 3 gives message 65, while
// kind -1 or 5 falls through to an empty string.
std::string friendEventText(int eventKind) {
    for (const auto& entry : kEventTexts) {
        if (entry.kind == eventKind) return getMessage(entry.message);
    }
    return {};
}

NewFriendLayer* NewFriendLayer::create() {
    return engine::create<NewFriendLayer>();
}

void NewFriendLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void NewFriendLayer::initUIData() {
    BaseLayer::initUIData();
    applications = refTo<engine::ui::ListView>("ListView_newfriendlist");
    emptyText = refTo<Widget>("Text_nonewfriend");
    // The parts leave the layout before the row does, so a cloned row starts without them and gets
    // only what its kind needs.
    statusTemplate = takeTemplate(*this, "Text_mes");
    messageTemplate = takeTemplate(*this, "Text_applymess");
    acceptTemplate = takeTemplate(*this, "Button_accept");
    refuseTemplate = takeTemplate(*this, "Button_refuse");
    rowTemplate = takeTemplate(*this, "Panel_detail");
}

void NewFriendLayer::initFromLocalData() {
    engine::ui::ListView* list = applications.get();
    if (!list || !rowTemplate) return;
    list->removeAllItems();
    const ApplyFriendList& record = DataManager::getInstance()->applyFriendList;
    const bool empty = record.list.empty() && record.list2.empty();
    if (Widget* text = emptyText.get()) text->setVisible(empty);
    // The old rows are already gone at this point, so an empty record leaves just the empty text
    // on screen.
    if (empty) return;
    // Applications come first, the latest sent at the top.
    for (auto application = record.list.rbegin(); application != record.list.rend(); ++application) {
        Widget* row = friend_rows::cloneOf(rowTemplate);
        friend_rows::fillUserRow(*this, row, application->apply_useravar, application->apply_username,
                                 application->apply_userid, application->apply_userlevel);
        // Both buttons carry the application's id, not the user's, because accepting and refusing
        // name the application.
        for (const auto* model : {&acceptTemplate, &refuseTemplate}) {
            if (Widget* button = friend_rows::cloneOf(*model)) {
                button->setTag(application->applyid);
                row->addChild(button);
            }
        }
        if (Widget* message = friend_rows::cloneOf(messageTemplate)) {
            setTextHelper(dynamic_cast<engine::ui::Text*>(message), getMessage(kApplicationMessage));
            row->addChild(message);
        }
        list->pushBackCustomItem(row);
    }
    // Unlike the applications, the events are shown in the order the record holds them.
    for (const FriendHistoryInfo& event : record.list2) {
        Widget* row = friend_rows::cloneOf(rowTemplate);
        friend_rows::fillUserRow(*this, row, event.minoruserid_useravar, event.minoruserid_username,
                                 event.minoruserid, event.minoruserid_userlevel);
        if (Widget* status = friend_rows::cloneOf(statusTemplate)) {
            const std::string text = friendEventText(event.event_enum);
            if (!text.empty()) setTextHelper(dynamic_cast<engine::ui::Text*>(status), text);
            row->addChild(status);
        }
        list->pushBackCustomItem(row);
    }
    layOutListRows(list);
}

void NewFriendLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onAccept") {
        UserStatManager::getInstance()->stat_data.history.addfriend_type[kAcceptedKey] += 1;
        answer(button->getTag(), true);
    } else if (name == "onRefuse") {
        answer(button->getTag(), false);
    }
}

void NewFriendLayer::answer(int applicationId, bool accept) {
    ScreenRequest::send(
        *this,
        [applicationId, accept] {
            if (accept) {
                ProtocolManager::getInstance()->SendAcceptFriend(applicationId);
            } else {
                ProtocolManager::getInstance()->SendRefuseFriend(applicationId);
            }
        },
        [this] {
            // The list is rebuilt from a new answer rather than by removing the row, so it shows
            // what the service holds after the change.
            ScreenRequest::send(
                *this, [] { ProtocolManager::getInstance()->SendGetApplyFriendList(); },
                [this] { initFromLocalData(); }, {.showFailureBox = false},
                [] { friend_rows::showRequestFailed(); });
        },
        {.showFailureBox = false}, [] { friend_rows::showRequestFailed(); });
}

void NewFriendLayer::onBackButtonClick(Widget* button) {
    // The screen below shows the friends as the service now holds them; this screen closes at once
    // and the chain finishes after it.
    auto refillBelow = [this] {
        // Read only when the friends have arrived, and it decides which screen to refill: id 0
        // means the online friend list, another id the invitation tab after its room was fetched.
        const int room = friend_rows::currentRoomId();
        if (room == 0) {
            if (g_OnLineModeMyFriendLayer) g_OnLineModeMyFriendLayer->initFromLocalData();
            return;
        }
        ScreenRequest::send(
            *this, [room] { ProtocolManager::getInstance()->SendGetGameDetail(room); },
            [] {
                if (g_InviteLayer) g_InviteLayer->initFromLocalData();
            },
            {.keepAlive = true});
    };
    // The order is applications, friends, then the room if there is one; keepAlive on each request
    // lets its answer count although this screen has closed.
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetApplyFriendList(); },
        [this, refillBelow] {
            ScreenRequest::send(*this, [] { ProtocolManager::getInstance()->SendGetMyFriendsList(); },
                                refillBelow, {.keepAlive = true});
        },
        {.keepAlive = true});
    // The first request goes out before the screen closes, and closing does not wait for an
    // answer.
    BaseLayer::onBackButtonClick(button);
}
