#pragma once
// An activity's page: the header with its cover, names and description, one phase panel (the
// countdown before the start, the playing panel with joining and judging, or the results), a tab
// bar, and below it the activity's entries in one of three orders. The page is a long-lived screen;
// an opener copies the activity into it and adds it, and the page then shows the activity as the
// service returns it.
#include <vector>

#include "data/RefreshTarget.h"
#include "records/ActivityRecords.h"
#include "screens/activities/ActivityRules.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
class Text;
class ImageView;
}  // namespace engine::ui

// The widgets of one shown entry whose counts follow likes, comments and gifts made elsewhere.
struct WorkInfoPoints {
    int workId = 0;
    UiRef<engine::ui::ImageView> likeIcon;
    UiRef<engine::ui::Text> likeCount;
    UiRef<engine::ui::ImageView> commentIcon;
    UiRef<engine::ui::Text> commentCount;
    UiRef<engine::ui::Text> giftCount;
    UiRef<engine::ui::ImageView> giftIcon;
    UiRef<engine::ui::Text> score;
};

class ActivityDetailLayer : public BaseLayer, public RefreshTarget {
  public:
    static ActivityDetailLayer* create() { return engine::create<ActivityDetailLayer>(); }
    ActivityDetailLayer();

    std::string getLayerName() const override { return "ActivityDetailLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void onEnter() override;
    void onExit() override;
    void onFadeIn() override;
    void update(float delta) override;
    void onButtonClick(Widget* button) override;

    // RefreshTarget
    RefreshKind refreshKind() const override { return RefreshKind::ActivityDetail; }
    bool isAttached() const override { return getParent() != nullptr; }
    bool isRegistryInstance() const override { return true; }
    void markForRefresh() override {}
    bool showsWork(int workId) const override;
    void updateZanByWorkId(int workId) override;
    void updateCommentByWorkId(int workId) override;
    void updateGiftByWorkId(int workId) override;

    // Set by an opener before the page is added.
    void setActivity(const ActivityData& record) { activity = record; }
    const ActivityData& getActivity() const { return activity; }
    // After an activity work was submitted: the next list answer offers judging.
    void setGoJudging(bool on) { goJudging = on; }
    bool goesJudging() const { return goJudging; }
    ActivityListType listType() const { return shownList; }
    int pagingStart() const { return start; }
    void setPagingStart(int value) { start = value; }
    int tabIndex() const { return tab; }

    void requestActivityDetail();
    // Decides the phase from the activity record and shows it.
    void initActivityDetail();
    void initPreviewPanel(int startTime);
    void jumpToJudgetLayer();

    // --- the work lists ---
    void setLeaderTypeMode();
    void requestActivityworklist(int first);
    // Builds the rows of the cached answer for the current list type; append keeps the rows shown.
    void initActivityWorkPanel(bool append);
    void onUnderRefresh() override;

  private:
    void selectTab(int index, ActivityListType type, bool leavesPk);
    void initOneRankPanel(const ActivityWorkListData& entry, bool pinned);
    void initLatestPanel(const ActivityWorkListData& entry);
    // What latest and ranked rows share; returns the row.
    Widget* fillCommonRow(const WorkDetaile& work, Widget* model, float descriptionLimit);
    void fitDescription(Widget* header);
    void fitJudgingButton(Widget* playing);
    void fitPlayingPanel(Widget* playing, bool judging);
    std::string paintLevelText(int exp) const;
    void join();
    void judge();
    void requestJudgeWorkAndOpen();
    // The load-more footer's states.
    enum class Footer { PullToLoad, Loading, NoMore, Failed };
    void setFooter(Footer state);
    // Clears the judging offer; when it was set, offers judging if `offer` says so. True when set.
    bool takeJudgingOffer(bool offer);
    void onListRequestFailed();

    // --- the PK panel and its comments ---
  public:
    void initPkInfo();
    void onPkInfoLoaded();
    void requestActivityCommentlist(int first);
    void initActivityCommentPanel();
    // Opens the input for a comment on the PK, or a reply to the user `viaId` (0 for a new one).
    void onCommentClick(int viaId, const std::string& placeholder);
    void onSendPkComment(const std::string& content, int viaId);

  private:
    void supportSide(int side);
    void enableSupports(bool enabled);
    void showOnlyHeader();
    int ownLadderLevel() const;
    // The list's answer of one request still concerns this page and this activity.
    std::function<bool()> stillShowing() const;

    ActivityData activity;
    int tab = 0;
    ActivityListType shownList = ActivityListType::Initial;
    int startTime = 0;
    int judgeEndTime = 0;
    int start = 0;
    std::vector<WorkInfoPoints> workRows;
    int lastPollTime = 0;
    int rowIndex = 0;
    bool goJudging = false;
    // The header's height without its description.
    float headerBaseHeight = 0;
    float playingFullHeight = 0;

    UiRef<engine::ui::ListView> list;
    UiRef<Widget> detailPanel;
    UiRef<Widget> previewPanel;
    UiRef<Widget> endPanel;
    UiRef<Widget> playingPanel;
    UiRef<Widget> latestTemplate;
    UiRef<Widget> rankedTemplate;
    UiRef<Widget> commentTemplate;
    RefreshRegistration refreshRegistration{this};
};

extern ActivityDetailLayer* g_ActivityDetailLayer;

// Fetches an activity and opens its page; a web activity opens as a web page instead.
void openActivityPage(int activityId);
