#pragma once
// The search screen: a search box over two tabs, users and works, and the panel that holds the
// two result lists. The box owns the text and the mode; each result list sends its own search and
// fills itself. The feed's search button opens it in user mode with an empty text, and the first
// search runs once it has slid in.
//
// The user results live with the other screens about users; their screen plugs itself in at
// start-up, as an opener does:
//
//     const UserSearchRegistration userSearch(
//         {.screen = [] { return g_SearchUserLayer; },
//          .search = [](const std::string& text) { g_SearchUserLayer->SearchUserAndUpdateList(text); }});
//
// The box adds that screen to its panel at the panel's size (fit the layout with
// fitUIToContentSize in doLayout), fades its "ListView_main" out when the work tab is chosen and
// hides it; a successful search shows it again. Until one is plugged in, the box searches works only.
#include <functional>
#include <string>

#include "ui/BaseLayer.h"

namespace engine::ui {
class EditBox;
}

struct UserSearchHook {
    // The screen of the user results, null while it does not exist.
    std::function<BaseLayer*()> screen;
    // Sends the search for a text; the screen shows itself when the answer came.
    std::function<void(const std::string& text)> search;
};

// Sets the user results' hook, replacing an earlier one (which is returned).
UserSearchHook registerUserSearch(UserSearchHook hook);
bool hasUserSearch();

struct UserSearchRegistration {
    explicit UserSearchRegistration(UserSearchHook hook);
};

enum class SearchMode { Works = 0, Users = 1 };

class SearchUserAndWorkLayer : public BaseLayer {
  public:
    static SearchUserAndWorkLayer* create() { return engine::create<SearchUserAndWorkLayer>(); }

    void onEnter() override;
    void onButtonClick(Widget* button) override;
    void onFadeIn() override;
    std::string getLayerName() const override { return "SearchUserAndWorkLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }

    // The feed's way in: an empty text, user mode, and the screen added to the base scene.
    void openFresh();
    // Searches the box's text in the current mode.
    void sendSearchcontent();
    void changeSearchModeAnimantionCallback();
    void clearsearchcontent();

    SearchMode mode() const { return searchMode; }
    const std::string& lastSearchText() const { return lastText; }

  private:
    void showModeLook(SearchMode shown, bool withPlaceholder);
    void switchTo(SearchMode next);
    BaseLayer* userResults() const;
    void onEditEvent(int type);

    UiRef<Widget> listPanel;
    UiRef<Widget> header;
    UiRef<engine::ui::EditBox> searchBox;
    std::string lastText;
    SearchMode searchMode = SearchMode::Users;
};

extern SearchUserAndWorkLayer* g_SearchUserAndWorkLayer;
