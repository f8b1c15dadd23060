#pragma once
// The message centre. One screen class shows, by its view mode, either the message hub (entry rows
// for the comments on the own works, the likes of the own works and the system notifications, each
// with its unread count) or one list of the hub's current message-centre page. The hub is page 2 of
// the main screen; every list is a fresh instance that its opener creates once the first page of
// the list has arrived.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/RefreshTarget.h"
#include "ui/MainLayer.h"
#include "ui/RuntimeLayer.h"

namespace engine::ui {
class ImageView;
class ListView;
class Text;
}  // namespace engine::ui

enum WorkDetailMessMode {
    CommentsOnOwnWorks = 0,
    LikesOfOwnWorks = 1,
    FansOfUser = 2,
    FollowsOfUser = 3,
    LikersOfWork = 4,
    MessageHub = 5,
    TitleOnly = 6,
    SystemNotifications = 7,
};

class MessageRows;
class SystemNotices;

class CommonWorkMessLayer : public RuntimeLayer, public MainPageScreen, public RefreshTarget {
  public:
    static CommonWorkMessLayer* create() { return engine::create<CommonWorkMessLayer>(); }
    CommonWorkMessLayer();
    ~CommonWorkMessLayer() override;

    std::string getLayerName() const override { return "CommonWorkMessLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }
    void onEnter() override;
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void refreshLayer() override;
    void onButtonClick(Widget* button) override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
    void atMainLayerRefresh() override;

    // Loads one page of the current mode's list.
    void RequestGetCommentOrLikeOrFansOrFollowLogList(int wanted);
    void onHeadRefresh() override;
    void onUnderRefresh() override;

    // Opens a list screen once its first page has arrived (the hub's rows, a home page's fans and
    // follows buttons, a work page's likers button). The first page is asked for `requestUserId`,
    // which is the list's user unless given (a work's likers are asked for with its author).
    static void openList(WorkDetailMessMode mode, int listUserId, int workId = 0, int ownLike = 0,
                         std::optional<int> requestUserId = std::nullopt);
    // Opens the comments (or likes) on the own works once they arrived, clearing their unread count.
    void openOwnList(WorkDetailMessMode mode, bool clickBusy);
    // Fetches new system notifications into the local store, then fills the screen again.
    void RefreshSystemMessage(WorkDetailMessMode mode, bool embeddedHub);
    SystemNotices& notices() { return *systemNotices; }
    // Shows the hub's count of unread private messages on the badge, for a hub that carries one.
    void UpdateUnreadPrivateMessNum(long count);
    // Back from the background: when the phone lets the game notify and the user asked for it here,
    // the service is told to send every kind of notice again.
    void appWillEnterForegroundFunction();
    void appWillEnterForegroundFunction(int phoneNotifyStatus);

    WorkDetailMessMode viewMode = MessageHub;
    int listUserId = 0;
    int workId = 0;
    int ownLike = 0;
    bool embedded = false;
    // Set when the user asked to be notified and the phone had notices turned off; every fill
    // clears it.
    bool notifySwitchPending = false;

    // What the screen shows, for its tests.
    int pageLoaded() const { return page; }
    int rowsShown() const;
    const std::vector<int>& shownUsers() const;
    MessageRows& rows() { return *messageRows; }

    // --- RefreshTarget ---
    RefreshKind refreshKind() const override { return RefreshKind::MessageCentre; }
    bool isAttached() const override { return getParent() != nullptr; }
    bool isRegistryInstance() const override;
    int shownWorkId() const override { return workId; }
    int shownUserId() const override { return listUserId; }
    int listMode() const override { return viewMode; }
    bool listsUser(int userId) const override;
    bool likedFlag() const override { return ownLike != 0; }
    void setLikedFlag(bool liked) override { ownLike = liked ? 1 : 0; }
    void updateUnreadPrivateMessNum(long count) override { UpdateUnreadPrivateMessNum(count); }
    void markForRefresh() override { needsRefresh = true; }
    const std::string& footerText() const { return footer; }
    const std::string& newestNotificationText() const { return newestNotification; }

  private:
    struct HubRow {
        int index = 0;
        UiRef<engine::ui::Text> underText;
        UiRef<engine::ui::ImageView> redPoint;
        UiRef<Widget> pressHighlight;
    };

    void fillHub();
    void onHubRow(int index);
    void openSystemList();
    void fillSystemRows();
    void onRow(Widget* button);
    void setFooter(int messageId);
    void setPressed(int index, bool pressed);
    bool pageIsEmpty() const;

    UiRef<engine::ui::ListView> list;
    UiRef<Widget> hubRowTemplate;
    UiRef<Widget> divisionTemplate;
    UiRef<Widget> commentTemplate;
    UiRef<Widget> likeTemplate;
    UiRef<Widget> userTemplate;
    UiRef<Widget> emptyNotice;
    UiRef<Widget> systemTemplate;
    // The private-message badge's count; none of the hub's layouts has one.
    UiRef<engine::ui::Text> privateMessBadge;
    std::unique_ptr<SystemNotices> systemNotices;
    std::unique_ptr<MessageRows> messageRows;
    RefreshRegistration refreshRegistration{this};
    int page = 0;
    // System rows built so far.
    int rowCount = 0;
    bool loadingMore = false;
    bool requesting = false;
    std::string newestNotification;
    std::string footer;
    std::vector<HubRow> hubRows;
};

// Sets the badge of a red point: hidden for 0, "..." above 999, else the count; at least 30 wide.
void adjustredPointWidth(engine::ui::ImageView* redPoint, int count);
// The same rule for a badge whose count is `number`.
void showBadgeCount(Widget* badge, engine::ui::Text* number, int count);

extern CommonWorkMessLayer* g_CommonWorkMessLayer;
