#pragma once
// The base of the two screens that find users five to a page: the suggestions the service makes, or
// the users whose id or nickname match a search, each row with one action button or a status in its
// place. The friend search and the invitation search differ in what they suggest, what a row's
// status is and what the button does.
#include <functional>

#include "engine/scene/RefPtr.h"
#include "records/UserRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class FoundUsersLayer : public BaseLayer {
  public:
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }
    void onBackButtonClick(Widget* button) override;

    // Asks the service for a page of suggestions; page 0 leaves the search results.
    void GetRecommandUserList(int page);
    // Shows the no-result text exactly when nobody was found.
    void setTextonfindVisible();

    int shownPage() const { return page; }
    bool showsSearchResults() const { return searchMode; }

  protected:
    // The suggestions' kind and room for the service.
    virtual int suggestionType() const = 0;
    virtual int suggestionRoom() const = 0;
    // Sets the row's status text and action button for a user.
    virtual void showRowStatus(const UserInfo& user, Widget* status, Widget* button) = 0;
    // Runs after a search answered; `done` shows the results.
    virtual void afterSearch(std::function<void()> done) { done(); }
    // The search was asked for; the statistics learn how users are found.
    virtual void onSearchStarted() {}

    // Handles the search, the next page; false for other buttons.
    bool onSearchButton(Widget* button);
    // The user row that holds a row part.
    static Widget* rowOf(Widget* part);

  private:
    void search();
    void showResults();

    UiRef<engine::ui::ListView> results;
    UiRef<Widget> noResultText;
    UiRef<Widget> nextButton;
    engine::RefPtr<Widget> rowTemplate, statusTemplate, actionTemplate;
    int page = 0;
    bool searchMode = false;
};
