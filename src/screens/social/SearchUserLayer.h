#pragma once
// The users a search found: one row per user with avatar, nickname, painting and wealth levels and a
// follow button. A tap on the avatar opens the user's home page; the search box holds this screen in
// its result panel and asks it to search.
#include <vector>

#include "data/RefreshTarget.h"
#include "engine/scene/RefPtr.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class SearchUserLayer : public BaseLayer, public RefreshTarget {
  public:
    static SearchUserLayer* create();

    // Takes the size of the panel that holds it.
    void onEnter() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "SearchUserLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    // Searches users by id or nickname; the rows show the result once it came.
    void SearchUserAndUpdateList(const std::string& text);
    // Shows a follow state on every row of the user.
    void UpdateFollowStatusByUserid(int userId, int state);

    // The result list, which the search box fades out when it switches to works.
    engine::ui::ListView* mainList() const { return list.get(); }
    int openedUserId() const { return openedUser; }

    // --- RefreshTarget ---
    RefreshKind refreshKind() const override { return RefreshKind::SearchUser; }
    bool isAttached() const override { return getParent() != nullptr; }
    void markForRefresh() override {}
    void updateFollowStatusByUserid(int userId, int state) override {
        UpdateFollowStatusByUserid(userId, state);
    }

  private:
    struct FollowRow {
        int userId = 0;
        UiRef<Widget> image;
    };

    void follow(Widget* button);

    UiRef<engine::ui::ListView> list;
    engine::RefPtr<Widget> rowTemplate;
    int openedUser = 0;
    std::vector<FollowRow> followRows;
    RefreshRegistration registration{this};
};

extern SearchUserLayer* g_SearchUserLayer;

// The follow image of a state on the search rows.
const char* searchFollowImage(int state);
