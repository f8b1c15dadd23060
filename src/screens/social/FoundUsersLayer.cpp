/*
 * Fills one list of users from DataManager's foundUsers, whether they came as suggestions or as
 * search results. A request stores its answer there and initFromLocalData rebuilds the rows from
 * it, with page and searchMode deciding which part is shown. Search results are paged locally,
 * while each further page of suggestions is a new request. Subclasses supply the request's values
 * and each row's status through the virtual methods.
 */
#include "screens/social/FoundUsersLayer.h"

#include "data/DataManager.h"
#include "engine/widgets/ListView.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftPicker.h"
#include "screens/social/FriendRows.h"
#include "ui/ListRows.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

namespace {
constexpr int kTypeSomething = 212;
constexpr int kNoticeTitle = 17;
}  // namespace

void FoundUsersLayer::initUIData() {
    BaseLayer::initUIData();
    results = refTo<engine::ui::ListView>("ListView_searchlist");
    noResultText = refTo<Widget>("Text_notfind");
    nextButton = refTo<Widget>("Button_next");
    // The status and button templates are taken out before the row that holds them, so clones of
    // the row come without either.
    statusTemplate = takeTemplate(*this, "Text_invite");
    actionTemplate = takeTemplate(*this, "Button_invite");
    rowTemplate = takeTemplate(*this, "Panel_detail");
    if (Widget* text = noResultText.get()) text->setVisible(false);
    page = 0;
    searchMode = false;
}

void FoundUsersLayer::initFromLocalData() {
    engine::ui::ListView* list = results.get();
    if (!list || !rowTemplate) return;
    list->removeAllItems();
    const std::vector<UserInfo>& found = DataManager::getInstance()->foundUsers;
    const friend_rows::SearchWindow window =
        friend_rows::searchWindow(static_cast<int>(found.size()), page, searchMode);
    if (Widget* next = nextButton.get()) next->setVisible(window.showNext);
    for (int i = window.first; i < window.end; ++i) {
        const UserInfo& user = found[static_cast<std::size_t>(i)];
        Widget* row = friend_rows::cloneOf(rowTemplate);
        friend_rows::fillUserRow(*this, row, user.avar, user.nickname, user.userid, user.level);
        Widget* status = friend_rows::cloneOf(statusTemplate);
        Widget* button = friend_rows::cloneOf(actionTemplate);
        // The tag tells a click handler which user the button belongs to.
        if (button) button->setTag(user.userid);
        showRowStatus(user, status, button);
        if (status) row->addChild(status);
        if (button) row->addChild(button);
        list->pushBackCustomItem(row);
    }
    layOutListRows(list);
    // Tests the whole found list, not the page, so an empty page alone does not bring up the text.
    setTextonfindVisible();
}

void FoundUsersLayer::setTextonfindVisible() {
    if (Widget* text = noResultText.get()) text->setVisible(DataManager::getInstance()->foundUsers.empty());
}

void FoundUsersLayer::GetRecommandUserList(int wanted) {
    if (wanted == 0) searchMode = false;
    page = wanted;
    // Read now and captured by value, so the request carries the values of this moment.
    const int type = suggestionType();
    const int room = suggestionRoom();
    ScreenRequest::send(
        *this,
        [type, wanted, room] {
            ProtocolManager::getInstance()->SendGetRecommendedUserList(type, wanted, room);
        },
        [this] {
            setTextField("idornickname", "");
            initFromLocalData();
        });
}

void FoundUsersLayer::onBackButtonClick(Widget* button) {
    // Emptied on leaving so that these users do not show up at the next opening.
    DataManager::getInstance()->foundUsers.clear();
    BaseLayer::onBackButtonClick(button);
}

bool FoundUsersLayer::onSearchButton(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onSearch") {
        search();
    } else if (name == "onNext") {
        ++page;
        // Twelve search results give pages of 5, 5 and 2 without asking the service again;
        // suggestions have to be fetched page by page.
        if (searchMode) {
            initFromLocalData();
        } else {
            GetRecommandUserList(page);
        }
    } else {
        return false;
    }
    return true;
}

void FoundUsersLayer::search() {
    const std::string text = getTextField("idornickname");
    if (text.empty()) {
        ShowMessageBox(getMessage(kTypeSomething), getMessage(kNoticeTitle), kBoxNotice);
        return;
    }
    onSearchStarted();
    // The standard failure box is switched off because the last callback shows this screen's own.
    // On success afterSearch decides when the results appear, by calling the function it is given.
    ScreenRequest::send(
        *this, [text] { ProtocolManager::getInstance()->SendSearchUsers(text); },
        [this] { afterSearch([this] { showResults(); }); }, {.showFailureBox = false},
        [] { friend_rows::showRequestFailed(); });
}

void FoundUsersLayer::showResults() {
    // Both fields are set before the rebuild, which picks its window by them.
    searchMode = true;
    page = 0;
    initFromLocalData();
}

// Gives null for a null part or when the parent is not a Widget.
Widget* FoundUsersLayer::rowOf(Widget* part) {
    return part ? dynamic_cast<Widget*>(part->getParent()) : nullptr;
}
