/*
 * Drives one search box and two result lists that share a panel. The first fade-in, the search
 * button, the keyboard's return and a finished tab change all end in sendSearchcontent, which
 * reads the box afresh and passes the text to the user hook or to g_SearchWorkLayer, depending on
 * searchMode. A tab change sets the mode first, fades the leaving list out, and only then hides it
 * and searches. initUIData has to run before that, because it finds the box and puts both lists
 * into the panel, hidden.
 */
#include "screens/user/SearchUserAndWorkLayer.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "screens/user/SearchWorkLayer.h"
#include "ui/EditingLock.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

SearchUserAndWorkLayer* g_SearchUserAndWorkLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 12, "g_SearchUserAndWorkLayer", [] {
    return g_SearchUserAndWorkLayer = SearchUserAndWorkLayer::create();
});

constexpr int kUserHintMessage = 692;
constexpr int kWorkHintMessage = 693;
constexpr float kListFadeSeconds = 0.1f;
// The keyboard's return goes out a moment later, once the box has let the keyboard go.
constexpr float kReturnDelaySeconds = 0.2f;

// What both tabs look like in one mode. Each look sets the two images and the two lines together,
// so a switch has nothing left over from the other mode to undo.
struct ModeLook {
    const char* userImage;
    bool userLine;
    const char* workImage;
    bool workLine;
    int placeholder;
};
constexpr ModeLook kUserLook{"res/UI/Painting_but_search_colF02.png", true,
                             "res/UI/Painting_but_search_works01.png", false, kUserHintMessage};
constexpr ModeLook kWorkLook{"res/UI/Painting_but_search_colF01.png", false,
                             "res/UI/Painting_but_search_works02.png", true, kWorkHintMessage};

// A static inside a function is built on first use, so a UserSearchRegistration in another source
// file can run during start-up before this file's own globals are ready.
UserSearchHook& userSearch() {
    static UserSearchHook hook;
    return hook;
}

// Runs `then` after the fade, or at once when there is no list to fade. Stopping the list's
// actions also drops an earlier fade's pending `then`, so two taps on one tab within 0.1 seconds
// lead to one call, not two.
void fadeOutList(BaseLayer* results, std::function<void()> then) {
    Widget* list = results ? results->findInUI("ListView_main") : nullptr;
    if (!list) {
        then();
        return;
    }
    list->stopAllActions();
    list->runAction(engine::Sequence::create(
        {engine::FadeOut::create(kListFadeSeconds), engine::CallFunc::create(std::move(then))}));
}

}  // namespace

UserSearchHook registerUserSearch(UserSearchHook hook) {
    return std::exchange(userSearch(), std::move(hook));
}

// Both functions are tested before screen() is called, since calling an empty std::function
// throws. A hook whose screen does not exist yet counts as no user search.
bool hasUserSearch() {
    const UserSearchHook& hook = userSearch();
    return hook.screen && hook.search && hook.screen() != nullptr;
}

UserSearchRegistration::UserSearchRegistration(UserSearchHook hook) {
    registerUserSearch(std::move(hook));
}

BaseLayer* SearchUserAndWorkLayer::userResults() const {
    return hasUserSearch() ? userSearch().screen() : nullptr;
}

void SearchUserAndWorkLayer::openFresh() {
    lastText.clear();
    searchMode = hasUserSearch() ? SearchMode::Users : SearchMode::Works;
    // Taken out first when it is there, so that it enters again in front with the fresh state.
    detachThenAttach();
}

void SearchUserAndWorkLayer::onEnter() {
    moveIn();
    BaseLayer::onEnter();
}

void SearchUserAndWorkLayer::initUIData() {
    BaseLayer::initUIData();
    listPanel = refTo<Widget>("Panel_list");
    header = refTo<Widget>("Panel_searchhead");
    searchBox = refTo<engine::ui::EditBox>("EditBox_searchcontent");
    if (auto* box = searchBox.get()) {
        box->addEditEventListener([this](engine::ui::EditBox*, engine::ui::EditEventType type) {
            onEditEvent(static_cast<int>(type));
        });
    }
    lastText.clear();
    searchMode = hasUserSearch() ? SearchMode::Users : SearchMode::Works;
    showModeLook(searchMode, false);
    clearsearchcontent();
    // Without the user results the user tab leads nowhere.
    if (Widget* userTab = findInUI("Button_user", header.get())) userTab->setEnabled(hasUserSearch());
    Widget* panel = listPanel.get();
    if (!panel) return;
    // Either entry may be null. A list that already has a parent is taken out first, because a
    // widget can have only one; it then stays hidden until its own search shows it.
    for (BaseLayer* results : {userResults(), static_cast<BaseLayer*>(g_SearchWorkLayer)}) {
        if (!results) continue;
        if (results->getParent()) results->removeFromParent();
        results->setContentSize(panel->getContentSize());
        results->setPosition({0, 0});
        panel->addChild(results);
        results->setVisible(false);
    }
}

void SearchUserAndWorkLayer::initFromLocalData() {
    showModeLook(searchMode, false);
}

void SearchUserAndWorkLayer::onFadeIn() {
    BaseLayer::onFadeIn();
    sendSearchcontent();
}

void SearchUserAndWorkLayer::showModeLook(SearchMode shown, bool withPlaceholder) {
    const ModeLook& look = shown == SearchMode::Users ? kUserLook : kWorkLook;
    // The tabs are looked up in the header: the result cards have buttons of the same names.
    Widget* tabs = header.get();
    if (!tabs) return;
    if (auto* image = findAs<engine::ui::ImageView>("Image_user", tabs)) image->loadTexture(look.userImage);
    if (auto* image = findAs<engine::ui::ImageView>("Image_work", tabs)) image->loadTexture(look.workImage);
    if (Widget* line = findInUI("Image_line", findInUI("Button_user", tabs))) line->setVisible(look.userLine);
    if (Widget* line = findInUI("Image_line", findInUI("Button_work", tabs))) line->setVisible(look.workLine);
    if (withPlaceholder) {
        if (auto* box = searchBox.get()) box->setPlaceHolder(getMessage(look.placeholder));
    }
}

// An empty text is sent like any other. In user mode without a usable hook the search goes to the
// work list.
void SearchUserAndWorkLayer::sendSearchcontent() {
    lastText = getTextField("searchcontent");
    showModeLook(searchMode, true);
    if (searchMode == SearchMode::Users && hasUserSearch()) {
        userSearch().search(lastText);
    } else if (g_SearchWorkLayer) {
        g_SearchWorkLayer->SearchWorkAndUpdateList(lastText);
    }
}

// Goes by the mode at the time it runs, not at the time of the tap. If works and then users are
// tapped within 0.1 seconds, both callbacks find Users, hide the work list and search for users.
void SearchUserAndWorkLayer::changeSearchModeAnimantionCallback() {
    BaseLayer* other =
        searchMode == SearchMode::Users ? static_cast<BaseLayer*>(g_SearchWorkLayer) : userResults();
    if (other) other->setVisible(false);
    sendSearchcontent();
}

void SearchUserAndWorkLayer::switchTo(SearchMode next) {
    BaseLayer* leaving =
        next == SearchMode::Users ? static_cast<BaseLayer*>(g_SearchWorkLayer) : userResults();
    // Set before the fade starts, because the callback reads it to decide which list to hide and
    // which to search.
    searchMode = next;
    fadeOutList(leaving, whileOpen([this] { changeSearchModeAnimantionCallback(); }));
}

void SearchUserAndWorkLayer::clearsearchcontent() {
    setTextField("searchcontent", "");
}

void SearchUserAndWorkLayer::onEditEvent(int type) {
    switch (static_cast<engine::ui::EditEventType>(type)) {
        case engine::ui::EditEventType::Began:
            lockWhileEditing(whileOpen([this] {
                if (auto* box = searchBox.get()) box->detachWithIME();
            }));
            break;
        case engine::ui::EditEventType::Ended:
            unlockAfterEditing();
            break;
        case engine::ui::EditEventType::Returned:
            // Keeps the text at once for lastSearchText(); the delayed search reads the box again,
            // so a change made within the 0.2 seconds is what gets searched.
            lastText = getTextField("searchcontent");
            delayRun(kReturnDelaySeconds, [this] { sendSearchcontent(); });
            break;
        default:
            break;
    }
}

void SearchUserAndWorkLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onUser" && hasUserSearch()) {
        switchTo(SearchMode::Users);
    } else if (name == "onWork") {
        switchTo(SearchMode::Works);
    } else if (name == "onClear") {
        // Empties only the box: the results and lastText stay as they are until the next search.
        clearsearchcontent();
    } else if (name == "onSearch") {
        sendSearchcontent();
    } else if (name == "onBack") {
        onBackButtonClick(button);
    }
}
