/*
 * Declares a layer that plays two parts: a screen with its own paging, and a refresh target that
 * can be told about changes to single works. The caller creates it and sets the user, then
 * entering it loads the first page. Later changes to likes or comments reach it by work id and
 * touch only the cell concerned.
 */
#pragma once
// The works a user has liked, two to a line, with their like, comment and gift counters, paged by
// pulling up. Nothing opens it yet; whoever does sets the user first.
#include <string>
#include <vector>

#include "data/RefreshTarget.h"
#include "ui/RuntimeLayer.h"

namespace engine::ui {
class ImageView;
class ListView;
class Text;
}  // namespace engine::ui

class HaveSendLikeLayer : public RuntimeLayer, public RefreshTarget {
  public:
    static HaveSendLikeLayer* create();
    HaveSendLikeLayer();
    ~HaveSendLikeLayer() override;

    std::string getLayerName() const override { return "HaveSendLikeLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return false; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void refreshLayer() override;
    void onEnter() override;
    void onButtonClick(Widget* button) override;

    // Only stores the id. Rows already shown stay until the next request, which refreshLayer can
    // start.
    void setUserId(int id) { userId = id; }
    int getUserId() const { return userId; }

    // --- RefreshTarget ---
    RefreshKind refreshKind() const override { return RefreshKind::LikedWorks; }
    bool isAttached() const override { return getParent() != nullptr; }
    bool showsWork(int workId) const override;
    void markForRefresh() override { needsRefresh = true; }
    void updateZanByWorkId(int workId) override;
    void updateCommentByWorkId(int workId) override;

    void onHeadRefresh() override;
    void onUnderRefresh() override;

    // What the screen shows, for its tests.
    int cellsShown() const { return static_cast<int>(cells.size()); }
    int pageLoaded() const { return page; }

  private:
    // One work on screen, with the widgets whose content can change after it is drawn.
    struct Cell {
        int workId = 0;
        UiRef<engine::ui::ImageView> likeIcon;
        UiRef<engine::ui::Text> likeCount;
        UiRef<engine::ui::ImageView> commentIcon;
        UiRef<engine::ui::Text> commentCount;
    };
    void requestPage(int wanted, bool next);
    void SendOrCancelZan(bool cancel);
    Cell* cellOf(int workId);

    bool busy = false;
    bool appendMode = false;
    // The last page that was loaded, counted from 0.
    int page = 0;
    int userId = 0;
    int clickedWork = 0;
    std::vector<Cell> cells;
    // Keeps the templates alive for the raw pointers below, which own nothing.
    std::vector<engine::RefPtr<Widget>> templates;
    Widget* lineTemplate = nullptr;
    Widget* itemTemplate = nullptr;
    Widget* emptyTemplate = nullptr;
    Widget* spaceTemplate = nullptr;
    Widget* divisionTemplate = nullptr;
    UiRef<engine::ui::ListView> list;
    // Declared last, so it is built after the other members and destroyed before them.
    RefreshRegistration registration{this};
};
