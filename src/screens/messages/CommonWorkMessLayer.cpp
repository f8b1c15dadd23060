/*
 * Shows message lists in one screen class whose viewMode picks the content: the three-row message
 * hub, the paged lists of comments, likes, fans, follows and likers, or the stored system notices.
 * Paged lists are requested from the service, and a successful answer is followed by
 * initFromLocalData, which draws rows through MessageRows. System notices and the hub are drawn
 * from locally held data instead. The loadingMore flag is shared by the pull handlers, the request
 * callbacks and initFromLocalData, and decides whether rows are appended or the list is rebuilt.
 * The registered instance serves as the hub inside the main layer and as sender for openList,
 * while opened lists are fresh instances added to the base scene.
 */
#include "screens/messages/CommonWorkMessLayer.h"

#include <algorithm>
#include <array>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "platform/SDKManager.h"
#include "screens/messages/MessageRows.h"
#include "screens/messages/SystemNotices.h"
#include "screens/works/RowGeometry.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/ListRows.h"
#include "ui/Openers.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "ui/ThemeColours.h"
#include "util/MessageTable.h"

CommonWorkMessLayer* g_CommonWorkMessLayer = nullptr;

namespace {

// The hub flags are set before the main layer receives the screen as its Message page, because
// onEnter and the filling code branch on them.
const ScreenRegistration registration(RegistryStep::Second, 23, "g_CommonWorkMessLayer", [] {
    g_CommonWorkMessLayer = CommonWorkMessLayer::create();
    g_CommonWorkMessLayer->embedded = true;
    g_CommonWorkMessLayer->viewMode = MessageHub;
    MainLayer::setPageScreen(MainPage::Message, g_CommonWorkMessLayer);
    return g_CommonWorkMessLayer;
});

constexpr int kPageSize = 20;
// The service reports the end of a list as a failed request with this code, so the failure
// handlers compare against it before they treat a load as broken.
constexpr int kNoMoreDataCode = 4038;
constexpr int kPageDrawOrder = 10;
constexpr int kRowClickBusyFrames = 25;
constexpr float kUnderTextWidth = 250.0f;
constexpr float kBadgeMinWidth = 30.0f;
constexpr float kBadgePadding = 10.0f;
constexpr int kBadgeMaxCount = 999;
constexpr int kPressedUnderColour = 4;
constexpr int kUnderColour = 14;
// The notice kinds of the service's switch, one bit each: comments, follows and gifts.
constexpr int kAllNoticesOn = 7;

namespace messmsg {
constexpr int PullToRefresh = 98;
constexpr int Loading = 98;
constexpr int PullToLoad = 96;
constexpr int NoMore = 690002;
constexpr int LoadFailed = 690003;
constexpr int NothingYet = 690004;
}  // namespace messmsg

// Indexed by the numeric value of the view mode, so the entries must stay in the order of that
// enum. A mode outside the table leaves the title text as it was.
constexpr std::array<int, 8> kTitleOfMode = {669, 670, 643, 200157, 676, 652, 673, 675};

// The rows of the message hub, in order.
struct MessHubRowInfo {
    // Path without its ending: ".png" is appended for the normal icon and "2.png" for the pressed
    // one, so "res/UI/BG_message" gives BG_message.png and BG_message2.png.
    const char* iconBase;
    int titleMessage;
    bool underText;
    bool separatorAfter;
    bool rowLine;
};
// A row's position here is its identity. It becomes the button tag and is interpreted again in
// hubCount, onHubRow, openSystemList and kRedPointX, so reordering or inserting rows means
// changing all of these together.
constexpr std::array<MessHubRowInfo, 3> kHubRows = {{
    {"res/UI/BG_message_commentme", 669, false, false, true},
    {"res/UI/BG_message_zanme", 670, false, false, true},
    {"res/UI/BG_message", 675, true, true, false},
}};
// One x position per entry of kHubRows, read with the same index; a new hub row needs a value here
// too.
constexpr std::array<float, 3> kRedPointX = {200.0f, 200.0f, 217.0f};

// The comment and like counts live in the data hub, while the unread system count is part of the
// saved settings. Any index other than 0 and 1 yields the system count.
int hubCount(int index) {
    const DataManager* hub = DataManager::getInstance();
    if (index == 0) return hub->newCommentMe;
    if (index == 1) return hub->newLikeMe;
    return SaveManager::getInstance()->setting.unreadSystemMess;
}

}  // namespace

// Zero hides the badge and leaves its number untouched. Counts up to 999 are printed, and 1000 or
// more becomes "...".
void showBadgeCount(Widget* badge, engine::ui::Text* number, int count) {
    if (!badge) return;
    if (count == 0) {
        badge->setVisible(false);
        return;
    }
    badge->setVisible(true);
    if (!number) return;
    // The text must be set before it is measured. A text 24 wide gives the minimum badge of 30
    // with the number at x 15; one 36 wide gives 46 with the number at x 23.
    number->setString(count > kBadgeMaxCount ? "..." : std::to_string(count));
    const float textWidth = number->getContentSize().width;
    const float width = textWidth <= kBadgeMinWidth ? kBadgeMinWidth : textWidth + kBadgePadding;
    badge->setContentSize(engine::Size{width, badge->getContentSize().height});
    number->setPositionX(width / 2);
}

// The number is looked up inside the red point by name. If it is absent the badge still appears or
// disappears with the count, but keeps its width.
void adjustredPointWidth(engine::ui::ImageView* redPoint, int count) {
    if (redPoint)
        showBadgeCount(redPoint, dynamic_cast<engine::ui::Text*>(redPoint->findWidget("Text_num")), count);
}

// The list is requested first and its screen is created only when the answer is in. requestUserId
// replaces listUserId in this first request alone; the new screen stores listUserId and sends that
// in its own later requests.
void CommonWorkMessLayer::openList(WorkDetailMessMode mode, int listUserId, int workId, int ownLike,
                                   std::optional<int> requestUserId) {
    auto send = [mode, askedUser = requestUserId.value_or(listUserId), workId] {
        ProtocolManager::getInstance()->SendGetCommentOrLikeOrFansOrFollowLogList(mode, askedUser, 0, -1,
                                                                                  kPageSize, workId);
    };
    // The mode and ids are written before addChild, so that the screen already knows which list it
    // is when it enters the scene.
    auto open = [mode, listUserId, workId, ownLike] {
        CommonWorkMessLayer* screen = CommonWorkMessLayer::create();
        if (!screen) return;
        screen->viewMode = mode;
        screen->listUserId = listUserId;
        screen->workId = workId;
        screen->ownLike = ownLike;
        g_BaseScene->addChild(screen, kPageDrawOrder);
    };
    // The registered instance acts as the requesting screen, since the new one does not exist yet.
    // Without it nothing is sent and nothing opens.
    if (g_CommonWorkMessLayer) ScreenRequest::send(*g_CommonWorkMessLayer, send, open, {.keepAlive = true});
}

CommonWorkMessLayer::CommonWorkMessLayer()
    : systemNotices(std::make_unique<SystemNotices>(*this)),
      messageRows(std::make_unique<MessageRows>(*this)) {}

// Defaulted here, where both helper types are complete, because unique_ptr needs the full type to
// delete its object.
CommonWorkMessLayer::~CommonWorkMessLayer() = default;

bool CommonWorkMessLayer::isRegistryInstance() const {
    return this == g_CommonWorkMessLayer;
}

// Adds up three separate tallies: rowCount for system notices, the helper's own row count, and the
// users it lists. The foot of the list is shown only when this sum is above zero.
int CommonWorkMessLayer::rowsShown() const {
    return rowCount + messageRows->rowCount() + static_cast<int>(messageRows->shownUsers().size());
}

const std::vector<int>& CommonWorkMessLayer::shownUsers() const {
    return messageRows->shownUsers();
}

bool CommonWorkMessLayer::listsUser(int userId) const {
    const std::vector<int>& users = messageRows->shownUsers();
    return std::find(users.begin(), users.end(), userId) != users.end();
}

// The embedded hub is a page of the main layer and appears in place; only separately opened lists
// slide in.
void CommonWorkMessLayer::onEnter() {
    RuntimeLayer::onEnter();
    if (!embedded) moveIn();
}

void CommonWorkMessLayer::initLogicData() {
    page = 0;
    rowCount = 0;
    loadingMore = false;
    hubRows.clear();
}

// Resolves the row templates once, so that later fills can copy them. The system template must be
// found before the notice helper prepares it.
void CommonWorkMessLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_main");
    hubRowTemplate = refTo<Widget>("Panel_mess");
    divisionTemplate = refTo<Widget>("Panel_division");
    commentTemplate = refTo<Widget>("Panel_comment");
    likeTemplate = refTo<Widget>("Panel_zanwo");
    userTemplate = refTo<Widget>("Panel_fensi");
    emptyNotice = refTo<Widget>("Panel_nomess");
    systemTemplate = refTo<Widget>("Panel_systemmess");
    systemNotices->prepareTemplate(systemTemplate.get());
    // Only the hub inside the main layer has nowhere to go back to; any other combination keeps
    // the button.
    if (Widget* back = findInUI("Button_back")) back->setVisible(!(embedded && viewMode == MessageHub));
    setTextHelper("freshmes", getMessage(messmsg::PullToRefresh));
    if (auto* view = list.get()) {
        // Pulling past the top reloads the first page and pulling past the bottom asks for more.
        // The hub has no pages, so its scroll events are dropped.
        view->addScrollEventListener([this](Widget*, engine::ui::ScrollEventType type) {
            if (viewMode == MessageHub) return;
            if (type == engine::ui::ScrollEventType::BounceTop) onHeadRefresh();
            if (type == engine::ui::ScrollEventType::BounceBottom) onUnderRefresh();
        });
    }
}

// Redraws from data already held and sends no request itself. With loadingMore set it appends to
// the existing rows; otherwise it clears rows, tallies and the empty notice first. Callers must
// therefore put the data and the flag in place beforehand.
void CommonWorkMessLayer::initFromLocalData() {
    notifySwitchPending = false;
    auto* view = list.get();
    if (!view) return;
    if (!loadingMore) {
        cleanListView(view, nullptr);
        rowCount = 0;
        messageRows->reset();
        if (Widget* notice = emptyNotice.get()) notice->setVisible(false);
        if (viewMode == SystemNotifications) systemNotices->reset();
    }
    // The cast turns a negative mode into a very large number, so the single size check covers
    // both ends of the table.
    const std::size_t mode = static_cast<std::size_t>(viewMode);
    if (mode < kTitleOfMode.size()) setTextHelper("title", getMessage(kTitleOfMode[mode]));
    view->setScrollBarEnabled(viewMode != MessageHub);
    view->setBounceEnabled(viewMode != MessageHub);
    // The pull-down head stays folded away; pulling past the top still reloads the first page.
    if (Widget* head = findInUI("Panel_freshhead")) head->setVisible(false);
    switch (viewMode) {
        case CommentsOnOwnWorks:
            messageRows->fillComments();
            break;
        case LikesOfOwnWorks:
            messageRows->fillLikes();
            break;
        case FansOfUser:
        case FollowsOfUser:
            messageRows->initfensipanel();
            break;
        case LikersOfWork:
            messageRows->fillLikers(ownLike != 0, loadingMore);
            break;
        case MessageHub:
            fillHub();
            break;
        case SystemNotifications:
            fillSystemRows();
            break;
        case TitleOnly:
            break;
    }
    const bool isList = viewMode != MessageHub;
    // rowCount counts system rows only, so this test must not be reused for the other lists, whose
    // rows are tallied in the helper.
    if (viewMode == TitleOnly || (viewMode == SystemNotifications && rowCount == 0)) {
        if (Widget* notice = emptyNotice.get()) {
            notice->setVisible(true);
            setTextHelper("nomess", getMessage(messmsg::NothingYet), true, notice);
        }
    }
    // After an append the caller writes the footer itself, because only it knows how the load
    // ended.
    if (isList && !loadingMore) setFooter(messmsg::PullToLoad);
    if (Widget* under = findInUI("Panel_under")) under->setVisible(isList && rowsShown() > 0);
    layOutListRows(view);
    // Cleared at the very end, after the fill has read it, so that the next call rebuilds the list
    // unless a new pull sets it again.
    loadingMore = false;
}

// Rebuilds the three hub rows and the references kept to their widgets. The stored notices are
// read from the back for the newest text; with an empty store the previous text stays.
void CommonWorkMessLayer::fillHub() {
    hubRows.clear();
    const auto& notifications = SaveManager::getInstance()->setting.m_systemNotifyList;
    if (!notifications.empty()) newestNotification = notifications.back().content;
    // Counts list positions separately from table rows, because a divider takes a position of its
    // own: the rows land in 0, 1 and 2 and the divider after the last one in 3.
    int slot = 0;
    for (std::size_t index = 0; index < kHubRows.size(); ++index) {
        const MessHubRowInfo& info = kHubRows[index];
        Widget* row = seekListView(list.get(), slot++, hubRowTemplate.get());
        if (!row) return;
        // The tag carries the row index to onHubRow and setPressed, which have only the button to
        // go by.
        if (Widget* button = findInUI("Button_mess", row)) button->setTag(static_cast<int>(index));
        const std::string base = info.iconBase;
        if (auto* icon = findAs<engine::ui::ImageView>("Image_icon", row)) icon->loadTexture(base + ".png");
        if (auto* icon = findAs<engine::ui::ImageView>("Image_pressicon", row))
            icon->loadTexture(base + "2.png");
        setTextHelper("mes", getMessage(info.titleMessage), false, row);
        auto* under = findAs<engine::ui::Text>("Text_undermess", row);
        if (under) {
            under->setVisible(info.underText && !newestNotification.empty());
            if (info.underText) rowgeometry::fitOneLine(under, newestNotification, kUnderTextWidth);
        }
        auto* point = findAs<engine::ui::ImageView>("Image_redpoint", row);
        if (point) point->setPositionX(kRedPointX[index]);
        adjustredPointWidth(point, hubCount(static_cast<int>(index)));
        if (Widget* line = findInUI("Image_messline", row)) line->setVisible(info.rowLine);
        Widget* highlight = findInUI("Image_touchpress", row);
        if (highlight) highlight->setVisible(false);
        // Keeps what setPressed and openSystemList change later, so they need not search the row
        // for these widgets again.
        hubRows.push_back({static_cast<int>(index), UiRef<engine::ui::Text>(this, under),
                           UiRef<engine::ui::ImageView>(this, point), UiRef<Widget>(this, highlight)});
        if (info.separatorAfter) seekListView(list.get(), slot++, divisionTemplate.get());
    }
}

// Adds instead of assigning, since a pull at the bottom appends a further batch to the rows
// already counted. A rebuild has set rowCount to 0 beforehand.
void CommonWorkMessLayer::fillSystemRows() {
    rowCount += systemNotices->initSystemMessageLayer(list.get(), systemTemplate.get());
}

// Tells whether the page just received brought nothing. Comments and likes have lists of their
// own; the remaining modes are judged by the shared fans and follows list.
bool CommonWorkMessLayer::pageIsEmpty() const {
    const CLFFdata& data = DataManager::getInstance()->messageCentre;
    if (viewMode == CommentsOnOwnWorks) return data.commentlist.empty();
    if (viewMode == LikesOfOwnWorks) return data.likelist.empty();
    return data.fansOrfollowlist.empty();
}

void CommonWorkMessLayer::setFooter(int messageId) {
    footer = getMessage(messageId);
    setTextHelper("undermes", footer);
}

// Loads one page, with requesting letting only one such load run at a time; both callbacks must
// clear it or later pulls would be ignored. The page number moves only on success, so a failed
// load of page 1 from page 0 asks for page 1 again at the next pull.
void CommonWorkMessLayer::RequestGetCommentOrLikeOrFansOrFollowLogList(int wanted) {
    if (requesting) return;
    requesting = true;
    const int mode = viewMode;
    const int user = listUserId;
    const int work = workId;
    ScreenRequest::send(
        *this,
        [=] {
            ProtocolManager::getInstance()->SendGetCommentOrLikeOrFansOrFollowLogList(mode, user, wanted, -1,
                                                                                      kPageSize, work);
        },
        [this, wanted] {
            requesting = false;
            page = wanted;
            // Without loadingMore the answer belongs to a pull at the top, so the whole list is
            // rebuilt from it.
            if (!loadingMore) {
                initFromLocalData();
                setSuspensionFrame(kRefreshDone);
                return;
            }
            // This branch does not reach initFromLocalData, so it has to clear loadingMore itself;
            // otherwise the next redraw would append instead of rebuilding.
            if (pageIsEmpty()) {
                loadingMore = false;
                setFooter(messmsg::NoMore);
                setSuspensionFrame(kNoMoreData);
                return;
            }
            initFromLocalData();
            setFooter(messmsg::PullToLoad);
            setSuspensionFrame(kLoadDone);
        },
        {.showFailureBox = false, .keepAlive = true},
        [this] {
            requesting = false;
            // The end that was pulled reports how the load ended; a pull-down leaves the foot alone.
            const bool noMore = DataManager::getInstance()->lastErrorCode == kNoMoreDataCode;
            // Must be read before loadingMore is cleared below, as it tells which end was pulled.
            // Rows already on screen stay in both cases.
            if (loadingMore) {
                setFooter(noMore ? messmsg::NoMore : messmsg::LoadFailed);
                setSuspensionFrame(noMore ? kNoMoreData : kLoadFailed);
            } else {
                setSuspensionFrame(noMore ? kNoMoreData : kRefreshFailed);
            }
            loadingMore = false;
        });
}

// System notices and the hub are drawn from local data, so there is no first page to ask the
// service for.
void CommonWorkMessLayer::onHeadRefresh() {
    if (viewMode == SystemNotifications || viewMode == MessageHub) return;
    RequestGetCommentOrLikeOrFansOrFollowLogList(0);
}

// System notices grow by another local batch without a request, until the helper reports that all
// are shown. The other lists ask the service for the page after the current one.
void CommonWorkMessLayer::onUnderRefresh() {
    if (viewMode == SystemNotifications) {
        if (systemNotices->allShown()) {
            setFooter(messmsg::NoMore);
            setSuspensionFrame(kNoMoreData);
            return;
        }
        loadingMore = true;
        initFromLocalData();
        setFooter(messmsg::PullToLoad);
        return;
    }
    // A running request must be ruled out before loadingMore is set. If a pull at the top were
    // still waiting, its answer would otherwise be appended to the old rows instead of replacing
    // them.
    if (viewMode == MessageHub || requesting) return;
    loadingMore = true;
    setFooter(messmsg::Loading);
    RequestGetCommentOrLikeOrFansOrFollowLogList(page + 1);
}

// Fetches the first page anew for a list, while the hub is simply redrawn from the counts and
// notices at hand.
void CommonWorkMessLayer::refreshLayer() {
    if (viewMode == MessageHub) {
        initFromLocalData();
        return;
    }
    ScreenRequest::send(
        *this,
        [this] {
            ProtocolManager::getInstance()->SendGetCommentOrLikeOrFansOrFollowLogList(viewMode, listUserId, 0,
                                                                                      -1, kPageSize, workId);
        },
        [this] {
            page = 0;
            initFromLocalData();
        },
        {.showFailureBox = false},
        [this] {
            // The end-of-data code for the first page means that the list is now empty. The held
            // lists are cleared before the redraw, or the old rows would come back; any other
            // failure shows the box and keeps the rows.
            if (DataManager::getInstance()->lastErrorCode != kNoMoreDataCode) {
                showRequestFailureBox();
                return;
            }
            page = 0;
            CLFFdata& data = DataManager::getInstance()->messageCentre;
            data.commentlist.clear();
            data.fansOrfollowlist.clear();
            data.likelist.clear();
            initFromLocalData();
        });
}

// The argument is ignored and the number is taken from the data hub. The badge is the parent of
// the number's text, and a count of zero hides it.
void CommonWorkMessLayer::UpdateUnreadPrivateMessNum(long /*count*/) {
    engine::ui::Text* number = privateMessBadge.get();
    if (!number) return;
    auto* badge = dynamic_cast<Widget*>(number->getParent());
    if (badge) badge->setVisible(true);
    showBadgeCount(badge, number, DataManager::getInstance()->unreadPrivateMessages);
}

void CommonWorkMessLayer::appWillEnterForegroundFunction() {
    appWillEnterForegroundFunction(SDKManager::getInstance()->GetNoticfyStatus());
}

// Acts only if a switch is pending and the phone reports a status of at least 1. The flag is
// cleared before sending, so coming to the foreground again does not repeat the request.
void CommonWorkMessLayer::appWillEnterForegroundFunction(int phoneNotifyStatus) {
    if (phoneNotifyStatus < 1 || !notifySwitchPending) return;
    notifySwitchPending = false;
    auto refill = [this] {
        if (getUIRoot()) initFromLocalData();
    };
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendUpdateNotifyStat(kAllNoticesOn); },
        [refill] {
            // The three local switches are stored only after the service has accepted the value 7,
            // which is all three bits (1 + 2 + 4), so a failure leaves the saved settings
            // unchanged. The screen is redrawn either way.
            LocalSetting& setting = SaveManager::getInstance()->setting;
            setting.isGetNewCommon = 1;
            setting.isGetNewAttntion = 1;
            setting.isGetNewGift = 1;
            SaveManager::getInstance()->SaveSetting();
            refill();
        },
        {.showFailureBox = false}, refill);
}

void CommonWorkMessLayer::atMainLayerRefresh() {
    RefreshSystemMessage(MessageHub, true);
}

// Fetches the system notices, merges them into the saved ones and then shows this screen in the
// given mode. The mode changes only when the request has ended, whether it succeeded or not.
void CommonWorkMessLayer::RefreshSystemMessage(WorkDetailMessMode mode, bool embeddedHub) {
    // Whatever the answer, the page shows the store as it now stands.
    auto refill = [this, mode, embeddedHub](bool answered) {
        viewMode = mode;
        embedded = embeddedHub;
        SaveManager* settings = SaveManager::getInstance();
        // The settings are loaded again first, so that the merge starts from the saved list.
        settings->LoadSetting();
        std::vector<SystemNotifyData>& kept = settings->setting.m_systemNotifyList;
        const std::vector<SystemNotifyData>& answer = DataManager::getInstance()->systemNotifications;
        // The two lists run in opposite directions: the newest text is at the front of the answer
        // but at the back of the store. An empty answer is handled like a failure here and falls
        // back on the store.
        if (answered && !answer.empty()) {
            newestNotification = answer.front().content;
            systemnotices::merge(kept, answer);
            settings->SaveSetting();
        } else if (!kept.empty()) {
            newestNotification = kept.back().content;
        }
        if (g_MainLayer)
            g_MainLayer->addChild(this);
        else if (getUIRoot())
            initFromLocalData();
    };
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetSystemNotify(0); }, [refill] { refill(true); },
        {.showLoading = false, .showFailureBox = false, .keepAlive = true},
        [refill] {
            refill(false);
            showRequestFailureBox();
        });
}

// Taps are dropped while a post is still pending. The callback name picks the action and the
// button's tag carries its subject: a row index for hub rows, a user for user buttons and a work
// for work buttons.
void CommonWorkMessLayer::onButtonClick(Widget* button) {
    if (!button || HTTPManager::getInstance()->postPending()) return;
    const std::string& name = button->getCallbackName();
    if (name == "onItem")
        onHubRow(button->getTag());
    else if (name == "onToMySubmmitLayer") {
        messageRows->setLastTappedUser(button->getTag());
        openUser(button->getTag());
    } else if (name == "onfollow")
        messageRows->onFollow(button);
    else if (name == "ReplayComment")
        messageRows->onReply(button->getTag(), button);
    else if (name == "onSendReply")
        messageRows->onSendReply();
    else if (name == "onCancelReply")
        messageRows->onCancelReply();
    else if (name == "onToCommentDetailLayer")
        openWork(button->getTag());
    else if (name == "onSystemBonus")
        systemNotices->onBonus(button->getTag());
    else if (name == "onSystemDetail")
        systemNotices->onDetail(button->getTag());
}

void CommonWorkMessLayer::onHubRow(int index) {
    if (index == 2) {
        openSystemList();
        return;
    }
    if (index != 0 && index != 1) return;
    openOwnList(index == 0 ? CommentsOnOwnWorks : LikesOfOwnWorks, true);
}

// Opens the notices only after the news request succeeds, so a failed request leaves the unread
// count and the red point as they were.
void CommonWorkMessLayer::openSystemList() {
    BaseScene::setClickBusy(kRowClickBusyFrames);
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetNewsList(); },
        [this] {
            // The loop has to finish before initFromLocalData runs below, because that call clears
            // and refills hubRows.
            for (HubRow& row : hubRows)
                if (row.index == 2 && row.redPoint) row.redPoint->setVisible(false);
            SaveManager* settings = SaveManager::getInstance();
            // Settings are written and the hub redrawn only when there was something unread, which
            // spares a needless save.
            if (settings->setting.unreadSystemMess != 0) {
                settings->setting.unreadSystemMess = 0;
                settings->SaveSetting();
                initFromLocalData();
            }
            CommonWorkMessLayer* screen = CommonWorkMessLayer::create();
            if (!screen) return;
            screen->viewMode = SystemNotifications;
            screen->listUserId = DataManager::getInstance()->userid;
            g_BaseScene->addChild(screen, kPageDrawOrder);
            if (g_MainLayer) g_MainLayer->initNews();
        });
}

// Opens the own comments or likes from the hub; a mode other than comments is counted as likes.
// With clickBusy set, clicks are marked busy before the request goes out.
void CommonWorkMessLayer::openOwnList(WorkDetailMessMode mode, bool clickBusy) {
    if (clickBusy) BaseScene::setClickBusy(kRowClickBusyFrames);
    const int own = DataManager::getInstance()->userid;
    ScreenRequest::send(
        *this,
        [mode, own] {
            ProtocolManager::getInstance()->SendGetCommentOrLikeOrFansOrFollowLogList(mode, own, 0, -1,
                                                                                      kPageSize, 0);
        },
        [this, mode, own] {
            DataManager* hub = DataManager::getInstance();
            // A reference, so that zeroing it changes the hub's own counter. With 5 new comments
            // it goes from 5 to 0 after the answer, and the redraw then hides that row's badge.
            int& unread = mode == CommentsOnOwnWorks ? hub->newCommentMe : hub->newLikeMe;
            if (unread != 0) {
                unread = 0;
                initFromLocalData();
            }
            CommonWorkMessLayer* screen = CommonWorkMessLayer::create();
            if (!screen) return;
            screen->viewMode = mode;
            screen->listUserId = own;
            g_BaseScene->addChild(screen, kPageDrawOrder);
            // Runs after the counter is cleared, so the main layer works with the new value.
            if (g_MainLayer) g_MainLayer->initNews();
        });
}

// Switches the highlight, the pressed icon and the colour of the lower text together. The icon is
// reached through the highlight's parent, so without a highlight it stays unchanged.
void CommonWorkMessLayer::setPressed(int index, bool pressed) {
    for (HubRow& row : hubRows) {
        if (row.index != index) continue;
        if (Widget* highlight = row.pressHighlight.get()) {
            highlight->setVisible(pressed);
            if (Widget* pressedIcon =
                    findInUI("Image_pressicon", dynamic_cast<Widget*>(highlight->getParent())))
                pressedIcon->setVisible(pressed);
        }
        if (auto* under = row.underText.get())
            under->setTextColor(getGameLevelColor(pressed ? kPressedUnderColour : kUnderColour));
    }
}

// Gives hub rows their pressed look on top of the base handling. While the finger moves, the look
// follows the button's highlight, so sliding off the row removes it; any other event, such as
// release or cancel, clears it.
void CommonWorkMessLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    BaseLayer::onButtonTouchRef(sender, type);
    if (!sender || sender->getCallbackName() != "onItem") return;
    if (type == engine::ui::TouchEventType::Began)
        setPressed(sender->getTag(), true);
    else if (type == engine::ui::TouchEventType::Moved)
        setPressed(sender->getTag(), sender->isHighlighted());
    else
        setPressed(sender->getTag(), false);
}
