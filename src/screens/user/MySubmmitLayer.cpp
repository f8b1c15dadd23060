/*
 * Shows one user's home page: a header with counters and a voice button over a single list whose
 * rows serve four tabs. refresh() names the user and either reloads the main screen's page or adds
 * the page to the base scene, where entering and arriving lead to the first requests. Answers land
 * in the DataManager hub, and the page draws from there. Works go from the hub's answer into
 * pageWorks, are merged into allWorks, and one of three builders turns them into list rows
 * recorded in workRows. Replies come later than the taps that caused them, so handlers compare the
 * user or tab they were sent for with the present one before drawing.
 */
#include "screens/user/MySubmmitLayer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "colouring/screens/GalleryLayer.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/actions/ProgressTo.h"
#include "engine/io/Files.h"
#include "engine/layout/TimelineAction.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "platform/AudioManager.h"
#include "platform/SDKManager.h"
#include "screens/activities/LeaderBoardLayer.h"
#include "screens/feed/FindLayer.h"
#include "screens/gifts/GiftAcceptLayer.h"
#include "screens/gifts/GiftPropLayer.h"
#include "screens/messages/CommonWorkMessLayer.h"
#include "screens/messages/SystemNotices.h"
#include "screens/user/AlbumLayer.h"
#include "screens/user/LookModeLayer.h"
#include "screens/user/PersonalLayer.h"
#include "screens/user/PhotoGrid.h"
#include "screens/user/PhotoLayer.h"
#include "screens/user/RowGeometry.h"
#include "screens/user/VoiceRecordLayer.h"
#include "screens/works/CommentDetailLayer.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/CountIcons.h"
#include "ui/FloatingNotice.h"
#include "ui/LatestListLayer.h"
#include "ui/LikeButton.h"
#include "ui/MessageBoxLayer.h"
#include "ui/MoreLayer.h"
#include "ui/Openers.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "ui/SignInLayer.h"
#include "ui/ThemeColours.h"
#include "ui/WorkFrame.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

// Null until the registration below has run. The main screen uses this same object as its own-user
// page, while pages for other openings are created by openUserPage() and are not recorded here.
MySubmmitLayer* g_MySubmmitLayer = nullptr;

namespace {

namespace usermsg {
// These are keys for getMessage(), not numbers to show. Rows of the info tab pair such a key, as
// title, with a value from the user's record.
constexpr int NicknameRow = 121;
constexpr int UserIdRow = 2012;
constexpr int PlaceRow = 2004;
constexpr int SexRow = 2005;
constexpr int AgeRow = 2013;
constexpr int SignatureRow = 2007;
constexpr int Male = 2008;
constexpr int Female = 2009;
constexpr int NotSet = 2011;
constexpr int NoOwnWorks = 660;
constexpr int NoWorks = 661;
constexpr int NoSponsoredWorks = 1654;
constexpr int MonthSuffix = 685;
constexpr int NamedBy = 1131;
constexpr int NoPrivateChat = 707021;
constexpr int Notice = 31;
constexpr int NamedAsGift = 1132;
constexpr int LikeOwnTitle = 242;
constexpr int LikeOwnQuestion = 243;
constexpr int Fans = 643;
constexpr int Follows = 200157;
constexpr int GiftsReceived = 1645;
constexpr int GiftsSent = 1646;
constexpr int Gold = 681;
constexpr int SavedWorks = 680;
constexpr int Messages = 652;
constexpr int WorksTab = 1647;
constexpr int SponsoredTab = 1648;
constexpr int PhotosTab = 1663;
constexpr int InfoTab = 1691;
constexpr int LikesSuffix = 200158;
constexpr int WorksSuffix = 200159;
constexpr int OfflineName = 210;
}  // namespace usermsg

// Chosen by the user's alreadyfollow: 2 takes the mutual image, 1 the following image, and other
// values the plain follow image.
constexpr const char* kFollowImage = "res/UI/Painting_but_works_Focus_on.png";
constexpr const char* kFollowingImage = "res/UI/Painting_but_works_Focus_on2.png";
constexpr const char* kMutualImage = "res/UI/Painting_but_works_Focus_on4.png";
constexpr const char* kPlaceholderAvatar = "res/UI/white.png";
constexpr const char* kVoiceRingImage = "res/UI/voice_progress.png";
constexpr float kVoiceRingScale = 0.5f;
// The ring's percentage at a closed circle; it runs from 0 to this over the length of the
// recording.
constexpr float kFullRing = 100.0f;
// Marks the running wave timeline, so that stopPlayVoice() can stop it on the root without
// touching other actions there.
constexpr int kVoiceWaveTag = 7106;
constexpr const char* kCameraPressed = "res/UI/Painting_but_photo_cam02.png";
constexpr const char* kCameraReleased = "res/UI/Painting_but_photo_cam01.png";

// A counter cell is this wide; its label and number sit side by side in its middle.
constexpr float kCounterCellWidth = 160.0f;
// The gaps enter the centring sums of the counter cells and tab labels, so a change here moves
// both the label and its number.
constexpr float kCounterGap = 6.0f;
constexpr float kTabGap = 5.0f;
// Full opacity, and also the scale of the header's fade while the list scrolls.
constexpr int kOpaque = 255;
// The first two order children of the base scene, so a panel at 20 covers a page at 10. The
// drawer's 30 counts among the children of the page itself.
constexpr int kPageDrawOrder = 10;
constexpr int kPanelDrawOrder = 20;
constexpr int kDrawerDrawOrder = 30;
// The feed's page counters and its request take the sort as a plain number, hence the cast.
constexpr int kFollowedFeed = static_cast<int>(FeedSort::Followed);
constexpr float kInfoRowMargin = 52.0f;
// Both the size of the content array in initPersonalInfo() and the bound of its loop. Raising it
// without adding an entry would leave a row with title key 0 and no value.
constexpr int kInfoRows = 6;
// An index for getGameLevelColor(), as is kOtherTabColour for the tabs not chosen.
constexpr int kSelectedTabColour = 16;
// The four board numbers are cast straight to LevelPage, so they have to stay equal to that enum's
// values.
constexpr int kLadderBoard = 1;
constexpr int kPaintingBoard = 2;
constexpr int kJudgeBoard = 3;
constexpr int kWealthBoard = 4;
// What DoFollow() asks of the service. The state that results is read from the service's reply,
// not derived from these.
constexpr int kFollow = 0;
constexpr int kUnfollow = 1;
// Arrives as a failed request, yet means the end of a list. The works tabs and the sent gifts
// treat it apart from a real failure.
constexpr int kServiceNoMoreData = 4038;
// These two refusals mean that the work already stood as the player wanted it, so the like state
// is kept and the count alone goes back.
constexpr int kNotLiked = 4000;
constexpr int kAlreadyLiked = 4033;
constexpr int kSentGiftPage = 10;
// The value of alreadyfollow when both users follow each other; it is passed on when a
// conversation opens.
constexpr int kMutualFollow = 2;
// Used for the burst when the tapped heart is not in sight and so cannot carry the burst itself.
constexpr engine::Vec2 kLikeBurstPlace{0, 180};
// A date-time text "yyyy-mm-dd hh:mm:ss" and the places of its month and day.
constexpr std::size_t kDateTimeLength = 19;
// In "2024-03-15 09:30:00" the month "03" starts at 5 and the day "15" at 8. The prefix length 5
// covers a month, a separator and a day.
constexpr std::size_t kMonthOffset = 5;
constexpr std::size_t kDayOffset = 8;
constexpr std::size_t kMonthDayPrefix = 5;
// The display modes of the works tabs; 0 is the dated cards.
constexpr int kLargePictures = 1;
// The value stored in the hub's userPageMode and copied to displayMode. Anything other than 1 or 2
// falls to the dated cards.
constexpr int kTwoPerLine = 2;
constexpr int kWorksPerLine = 2;
// Where the two works of a line sit, and how wide their description may run.
constexpr float kFirstSlotX = 0.0f;
// A negative left edge moves the second work's background ten units towards the first one.
constexpr float kSecondSlotX = -10.0f;
constexpr float kLineTextWidth = 240.0f;
constexpr float kNamingGap = 8.0f;

// Called once the gifts have been answered. Nothing opens without a base scene, and the user id is
// in place before the layer is attached.
void openGiftsReceived(int userId) {
    if (GiftAcceptLayer* gifts = GiftAcceptLayer::create(); gifts && g_BaseScene) {
        gifts->setUserId(userId);
        g_BaseScene->addChild(gifts, kPageDrawOrder);
    }
}

// Mode and page are set before the layer is attached, so it enters as a record of sent gifts
// starting at page 0.
void openGiftsSent(int userId) {
    if (GiftPropLayer* gifts = GiftPropLayer::create(); gifts && g_BaseScene) {
        gifts->setUserId(userId);
        gifts->setMode(GiftPropMode::Record);
        gifts->setPage(0);
        g_BaseScene->addChild(gifts, kPageDrawOrder);
    }
}
constexpr int kOtherTabColour = 14;

// The rows the tabs lay out; a tab hides the others' before it builds its own.
constexpr std::array<const char*, 7> kTabRowTemplates = {
    "Panel_timepicdetail", "Panel_line",     "Panel_picdetail",   "Panel_photoline",
    "Panel_nowork",        "Panel_userinfo", "Panel_edituserinfo"};

// The age a birthday "year-month-day" gives this year; -1 when it does not begin with a year.
int ageFromBirth(const std::string& birth) {
    int year = 0;
    int month = 0;
    int day = 0;
    // sscanf returns how many numbers it read: 0 for a text without a leading number and a
    // negative value for an empty one, and both give -1. A bare "1990" passes, since the year is
    // enough. "2001-12-31" gives the present year less 2001, on whatever day of the year it is
    // asked.
    if (std::sscanf(birth.c_str(), "%d-%d-%d", &year, &month, &day) < 1) return -1;
    return get_year_now() - year;
}

// Lets code that knows just a kind of thing and an id open a home page. The ids for swiping have
// no use for a user and are ignored.
const OpenerRegistration userOpener(OpenedThing::User, [](int userId, const std::vector<int>& /*swipeIds*/) {
    openUserPage(userId);
});

// When the registry runs this, the page is created, handed to the main screen as its Own page, and
// made reachable for LatestListLayer through a refresh callback.
const ScreenRegistration registration(RegistryStep::Second, 22, "g_MySubmmitLayer", [] {
    g_MySubmmitLayer = MySubmmitLayer::create();
    MainLayer::setPageScreen(MainPage::Own, g_MySubmmitLayer);
    LatestListLayer::setOwnPageRefresh([](int userId) {
        // The callback reads the global when it is called and captures nothing, so it does nothing
        // while there is no page.
        if (g_MySubmmitLayer) g_MySubmmitLayer->refresh(true, userId);
    });
    return g_MySubmmitLayer;
});

void showImage(engine::ui::ImageView* view, const std::string& address) {
    photo_grid::showRemote(view, address, false);
}

// The hub's last works answer as the page keeps it: the user's figures and the work ids in order.
UserWorksidInfo worksOfLastAnswer() {
    // The hub has a single works answer that all pages share, so a page takes its own copy as soon
    // as its answer arrives.
    const UserWorksInfo& answer = DataManager::getInstance()->userWorks;
    // The values are matched by position, so this list has to follow the declaration order of
    // UserWorksidInfo. The empty braces keep the place of the id list that the loop fills.
    UserWorksidInfo works{
        answer.userid,           answer.avar,           answer.nickname,         {},
        answer.totalworkscounts, answer.totalfollowers, answer.totallikescounts, answer.alreadyfollow};
    for (const WorkDetaile& work : answer.userworks.list) works.workIds.push_back(work.workid);
    return works;
}

// A missing text counts as zero width, so the centring sums need no test of their own.
float renderedWidth(engine::ui::Text* text) {
    return text ? text->getAutoRenderSize().width : 0.0f;
}

}  // namespace

MySubmmitLayer* MySubmmitLayer::create() {
    return engine::create<MySubmmitLayer>();
}

// The returned pointer is for reaching the page, not for owning it: refresh(false, ...) has
// already added it to the base scene. Null means that there was no scene or the page could not be
// created.
MySubmmitLayer* openUserPage(int userId) {
    if (!g_BaseScene) return nullptr;
    MySubmmitLayer* page = MySubmmitLayer::create();
    if (!page) return nullptr;
    page->refresh(false, userId);
    return page;
}

// Goes over the pages opened on the base scene and renames those that show the own user. The
// registry's page is left out of the loop and handled after it, because it may hang under the main
// screen instead of the scene.
void renameOwnHomePages(const std::string& nickname) {
    const int own = DataManager::getInstance()->userid;
    if (g_BaseScene) {
        for (const auto& child : g_BaseScene->getChildren()) {
            auto* page = dynamic_cast<MySubmmitLayer*>(child.get());
            if (page && page != g_MySubmmitLayer && page->getUserId() == own) page->updateNickname(nickname);
        }
    }
    // While the registry's page is detached it is left alone; its header takes the name from the
    // hub when it is next filled.
    if (g_MySubmmitLayer && g_MySubmmitLayer->getParent()) g_MySubmmitLayer->updateNickname(nickname);
}

// Puts the page into the state before a user is known. userId stays 0 until refresh() sets it, and
// ReqVoiceData() takes 0 as no user.
void MySubmmitLayer::initLogicData() {
    followChanged = false;
    userId = 0;
    likesText = {};
    lastCardDate.clear();
    // 0 is the normal page. 1 draws the placeholder header with zeroed counters, builds no works
    // and keeps the drawer hidden.
    initMode = 0;
    currentTab = UserTab::Works;
    displayMode = 0;
    mainPage = false;
    likeWorkId = 0;
    currentPage = 0;
    currentAvatarIndex = -1;
}

// Compares with the hub's user at the time of the call, so the answer can change after another
// login.
bool MySubmmitLayer::isOwnUser() const {
    return userId == DataManager::getInstance()->userid;
}

bool MySubmmitLayer::isBackClickable() const {
    // The back key closes other users' pages only; the own page closes by its button.
    return !isOwnUser();
}

bool MySubmmitLayer::isAttached() const {
    return getParent() != nullptr && isOpen();
}

bool MySubmmitLayer::isRegistryInstance() const {
    return this == g_MySubmmitLayer;
}

// The fields are set first because attaching reads them: onEnter() looks at mainPage to decide on
// the slide, and the requests use userId. The main screen's page is already in place and reloads
// at once, whereas another page sends its requests from onFadeIn().
void MySubmmitLayer::refresh(bool isMain, int user) {
    mainPage = isMain;
    userId = user;
    currentPage = 0;
    if (mainPage) {
        if (g_MainLayer) g_MainLayer->initNews();
        refreshLayer();
    } else if (g_BaseScene) {
        g_BaseScene->addChild(this, kPageDrawOrder);
    }
}

// The order matters: the root gets its size first, then the list stacks its rows inside it, and
// the drawer follows the same page size.
void MySubmmitLayer::doLayout() {
    RuntimeLayer::doLayout();
    // As the main screen's page the page fills its page, above the tab bar, not the whole screen.
    Widget* root = getUIRoot();
    const engine::Size page = getContentSize();
    // A page without a size has not been placed yet and is left alone. Comparing the sizes first
    // avoids a second layout of the root when nothing has changed.
    if (root && page.width > 0 && page.height > 0 && root->getContentSize() != page) {
        root->setContentSize(page);
        root->doLayout();
    }
    if (auto* view = list.get()) view->forceDoLayout();
    fitModePanel();
}

void MySubmmitLayer::fitModePanel() {
    // The drawer spans the page, not the screen, so that its tab stays clear of the main screen's bar.
    const engine::Size page = getContentSize();
    // doLayout() can come before AddLookModeLayer() has made the drawer, so a missing one is
    // normal here. AddLookModeLayer() calls this again once it exists.
    if (!modePanel || page.width <= 0 || page.height <= 0) return;
    if (modePanel->getContentSize() != page) modePanel->setContentSize(page);
    Widget* drawerRoot = modePanel->getUIRoot();
    if (drawerRoot && drawerRoot->getContentSize() != page) {
        drawerRoot->setContentSize(page);
        drawerRoot->doLayout();
    }
}

// Reads the hub's user anew, so after a change of login the main screen's page turns to the new
// user.
void MySubmmitLayer::atMainLayerRefresh() {
    refresh(true, DataManager::getInstance()->userid);
}

void MySubmmitLayer::onEnter() {
    RuntimeLayer::onEnter();
    // Every entry listens again: the main screen's page leaves and enters many times.
    if (!voiceCompleteListener) {
        // The callback holds a bare pointer to the page, so onExit() or the destructor has to take
        // the listener away. The test above keeps a second entry from adding a second listener.
        voiceCompleteListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            AudioManager::kPlayCompleteEvent, [this](engine::EventCustom*) { onPlayVoiceComplete(); });
    }
    // The registry's page enters as a page of the main screen and never slides.
    if (!mainPage && !isRegistryInstance()) moveIn();
}

void MySubmmitLayer::moveIn() {
    // The drawer waits out the slide; it shows again when the page has arrived.
    if (modePanel) modePanel->setVisible(false);
    RuntimeLayer::moveIn();
}

// The first load of a page that has been opened. The header and the works are requested one after
// the other without waiting for an answer, so neither may rely on the other having been drawn.
void MySubmmitLayer::onFadeIn() {
    RuntimeLayer::onFadeIn();
    showModePanel();
    requestUserDetail();
    requestUserWorks(0);
}

// Reloads a page that is already up. On the photos tab no works are requested, because the photos
// come with the user's record and initForUserDetail() fills them again.
void MySubmmitLayer::refreshLayer() {
    needsRefresh = false;
    currentPage = 0;
    // Another page's drawer may have changed the display mode since this page was laid out.
    displayMode = DataManager::getInstance()->userPageMode;
    requestUserDetail();
    if (currentTab == UserTab::Works || currentTab == UserTab::Sponsored) requestUserWorks(0);
}

void MySubmmitLayer::initUIData() {
    RuntimeLayer::initUIData();
    // Nearly all later row building starts from this reference. The methods that use it return
    // early, or skip that part, when the layout has no such list.
    list = refTo<engine::ui::ListView>("ListView_main");
    setTextHelper("fensi", getMessage(usermsg::Fans));
    setTextHelper("guanzhu", getMessage(usermsg::Follows));
    // The search is held to Panel_other because work rows have a gift text of the same name for
    // their own count.
    setTextHelper("gift", getMessage(usermsg::GiftsReceived), false, findInUI("Panel_other"));
    setTextHelper("sendgift", getMessage(usermsg::GiftsSent));
    setTextHelper("zhuanshi", getMessage(usermsg::Gold));
    setTextHelper("cundang", getMessage(usermsg::SavedWorks));
    setTextHelper("message", getMessage(usermsg::Messages));
    setTextHelper("guanming", getMessage(usermsg::SponsoredTab), false, findInUI("Panel_label_top"));
    setTextHelper("album", getMessage(usermsg::PhotosTab));
    setTextHelper("personalinfo", getMessage(usermsg::InfoTab));
    if (auto* cover = findInUI("Panel_headcover")) {
        // The title bar starts out invisible; DoHeadScrollEffect() fades it in as the header
        // scrolls away.
        cover->setOpacity(0);
        const int coverOrder = cover->getLocalZOrder();
        for (const char* name : {"Button_back", "Button_sign", "Button_setting"}) {
            if (auto* button = findInUI(name)) button->setLocalZOrder(coverOrder + 1);
        }
        // The title bar's name is drawn over the bar: under it, the opaque bar would hide it.
        if (auto* title = findInUI("Text_nickname2")) title->setLocalZOrder(coverOrder + 1);
    }
    if (auto* view = list.get()) {
        view->addScrollEventListener([this](Widget* sender, engine::ui::ScrollEventType type) {
            using engine::ui::ScrollEventType;
            // Runs on each scroll event, so the header keeps in step with the spring back as well
            // as with the finger.
            DoHeadScrollEffect();
            auto* scrolled = dynamic_cast<engine::ui::ListView*>(sender);
            if (!scrolled) return;
            // Remembers the drag after the finger has lifted, since the bounce that asks for the
            // next page arrives only then.
            if (scrolled->isDragging()) draggedList = true;
            // Pulled up past the last work by the player: the next page. A list that shrinks under
            // its resting place springs back too, and that is no pull.
            if (type == ScrollEventType::BounceBottom && draggedList) onUnderRefresh();
            // The finger lifts while the list is still pulled past its end; the spring back that
            // follows belongs to the same pull.
            const float restingBottom =
                std::max(0.0f, scrolled->getContentSize().height -
                                   scrolled->getInnerContainer()->getContentSize().height);
            // The container rests at y 0 when it is taller than the list, and higher when it is
            // shorter. With a list of 800, a container of 2000 rests at 0 and one of 600 at 200.
            // Past that by more than 1 means still pulled; the 1 absorbs rounding.
            const bool pastBottom = scrolled->getInnerContainerPosition().y > restingBottom + 1.0f;
            if (type == ScrollEventType::BounceBottom || type == ScrollEventType::BounceTop ||
                (type == ScrollEventType::AutoscrollEnded && !pastBottom))
                draggedList = false;
        });
    }
    // The voice: the button waits for the header fill; the playing display and its ring start hidden.
    Widget* voiceButton = findInUI("Button_Voice");
    Widget* playing = findInUI("Panel_voiceaction");
    if (voiceButton) voiceButton->setVisible(false);
    if (playing && voiceButton) {
        playing->setVisible(false);
        playing->setLocalZOrder(voiceButton->getLocalZOrder() + 1);
        // Without its image there is no ring and voiceProgress stays empty, which the playing code
        // tests for.
        if (engine::Sprite* sweep = engine::Sprite::create(kVoiceRingImage)) {
            engine::ProgressTimer* ring = engine::ProgressTimer::create(sweep);
            // The ring turns beside the wave, at the end of the playing display.
            const engine::Size size = voiceButton->getContentSize();
            // The playing panel is measured by the button it replaces. For a button of 200 by 60
            // the ring's place is x 170, y 30, half a height from the right end.
            ring->setPosition(size.width - size.height / 2, size.height / 2);
            ring->setScale(kVoiceRingScale);
            ring->setVisible(false);
            playing->addChild(ring);
            voiceProgress = UiRef<engine::ProgressTimer>(this, ring);
        }
    }
    if (Widget* ground = findInUI("Image_voicebg")) {
        for (const char* bar : {"Image_voice1", "Image_voice2", "Image_voice3", "Image_voice4"}) {
            if (auto* wave = findInUI(bar)) wave->setLocalZOrder(ground->getLocalZOrder() + 1);
        }
        ground->setVisible(false);
    }
}

// Also run again after a work is deleted, so it has to work on a page that is already filled. It
// empties the list and the row records together, because a record left behind would make the
// builders skip its work as already shown.
void MySubmmitLayer::initFromLocalData() {
    followChanged = false;
    lastCardDate.clear();
    displayMode = DataManager::getInstance()->userPageMode;
    workRows.clear();
    AddLookModeLayer();
    if (auto* view = list.get()) {
        // No template is named here, so the cleaning is not limited to one kind of row and the
        // header is made visible again afterwards.
        cleanListView(view, nullptr);
        if (auto* head = findInUI("Panel_head")) head->setVisible(true);
    }
    initForUserDetail();
    ChangeWorkTypeButtonStatus(currentTab);
    // onExit() makes the matching call with null, so the audio manager does not keep a page that
    // has left.
    AudioManager::getInstance()->setCurrentLayer(userId, this);
    // Both wait for the works: initForUserWorks() decides from the merged list whether the footer
    // or the notice of no works is shown.
    for (const char* name : {"Panel_under", "Panel_nowork"}) {
        if (auto* panel = findInUI(name)) panel->setVisible(false);
    }
    if (auto* cover = findInUI("Panel_headcover")) cover->setOpacity(0);
    if (auto* view = list.get()) view->setScrollBarEnabled(true);
}

void MySubmmitLayer::requestUserDetail() {
    ProtocolManager* client = ProtocolManager::getInstance();
    const int requested = userId;
    // The user asked for is compared with the one now shown, because refresh() can turn the same
    // page to another user before the answer arrives.
    ScreenRequest::send(
        *this, [client, requested] { client->SendGetUserDetail(requested); }, [this] { initForUserDetail(); },
        {.showLoading = false,
         .showFailureBox = false,
         .stillShowing = [this, requested] { return userId == requested; }},
        [this] {
            // The header shows what the hub holds; a user never loaded reads as zeros.
            pageWorks = UserWorksidInfo{};
            initForUserDetail();
        });
}

// Sets the list's edges so that the footer row lies just out of sight. All four widgets are
// needed; if one is missing the old placement stays.
void MySubmmitLayer::placeList() {
    auto* view = list.get();
    Widget* root = getUIRoot();
    Widget* tabBarSpace = findInUI("Panel_label1");
    Widget* footer = findInUI("Panel_under");
    if (!view || !root || !tabBarSpace || !footer) return;
    // With a footer of 60 and a tab bar space of 100, the main screen's page gets a bottom of 40
    // and another page -60. In both cases the list reaches one footer's height below the last
    // visible line.
    const float footerHeight = footer->getContentSize().height;
    engine::ui::FrameRule rule;
    rule.left = 0.0f;
    rule.right = 0.0f;
    rule.top = 0.0f;
    // The footer waits just below the bottom edge until the list is pulled up; on the main screen
    // the page ends at the main screen's tab bar.
    rule.bottom = mainPage ? tabBarSpace->getContentSize().height - footerHeight : -footerHeight;
    view->setFrameRule(rule);
    root->doLayout();
    // Laying the root out places the rows by their own rules; the list stacks them again.
    view->forceDoLayout();
}

// Fills the header from the hub and can be repeated: it runs before the first answer, after it,
// and after a failed one. Looking up an unknown user in userMap creates an empty record, so the
// header then shows zeros and empty texts.
void MySubmmitLayer::initForUserDetail() {
    if (!getUIRoot()) return;
    DataManager* hub = DataManager::getInstance();
    // The placeholder header counts nothing yet. It zeroes a copy: other screens keep reading the
    // hub's record of the user.
    UserInfo placeholder;
    if (initMode == 1) {
        placeholder = hub->userMap[userId];
        placeholder.worksummary.fanscounts = 0;
        placeholder.worksummary.followcounts = 0;
        placeholder.worksummary.likecounts = 0;
        placeholder.worksummary.likeothercounts = 0;
        placeholder.totalworkscount = 0;
    }
    // Both choices are existing objects of one type, so the reference binds without a copy and
    // follows the hub's record itself in normal mode.
    const UserInfo& user = initMode == 1 ? placeholder : hub->userMap[userId];
    // The placeholder page gets the own user's buttons too, and the follow and chat buttons of a
    // stranger's page stay hidden.
    const bool ownControls = isOwnUser() || initMode == 1;
    auto show = [this](const char* name, bool shown) {
        if (auto* widget = findInUI(name)) widget->setVisible(shown);
    };
    show("Button_setting", ownControls);
    show("Button_guanzhu", !ownControls);
    if (auto* head = findInUI("Button_head")) head->setTouchEnabled(ownControls);
    // The own page keeps the button even without a recording, because there it opens the voice
    // menu instead of playing.
    show("Button_Voice", isOwnUser() || !user.voice_file.empty());

    show("Button_back", !mainPage);
    show("Button_sign", mainPage);
    // The red point stays until the sign-in page has been opened today; onButtonClick() stores
    // that date.
    show("Image_rp_sign", mainPage && SaveManager::getInstance()->setting.signDate != get_date_now(0));
    placeList();

    // The fans and follows buttons are later read by tag to learn whose list to open, so the tags
    // must follow the user shown.
    for (const char* name : {"Button_guanzhu", "Button_paintlevel", "Button_ladderlevel", "Button_judgelevel",
                             "Button_fensi", "Button_guanzhu1"}) {
        if (auto* button = findInUI(name)) button->setTag(userId);
    }

    const std::string nickname = initMode == 1 ? getMessage(usermsg::OfflineName) : user.nickname;
    updateNickname(nickname);
    Widget* head = findInUI("Panel_head");
    showImage(findAs<engine::ui::ImageView>("Image_avar", head),
              initMode == 1 ? kPlaceholderAvatar : user.avar);
    showImage(findAs<engine::ui::ImageView>("Image_titlebg", head), user.cover);
    setTextHelper("level", hub->CalculatePaintLevelStringByExp(user.exp, false));
    show("Image_avar_top_huangguan", user.ishll >= 1);

    setTextHelper("laddderlevel", hub->CalculateLadderLevelStringByLevel(user.ladderlevel));
    if (auto* icon = findAs<engine::ui::ImageView>("Image_1", findInUI("Panel_activety")))
        icon->loadTexture(hub->GetLadderLevelUrlByLevel(user.ladderlevel));
    // The icon is looked up by the title itself, so text and picture come from the same result and
    // cannot disagree.
    const std::string judge = hub->CalculateJudgeLevelStringByExp(user.judgescore, true, user.judgelevel);
    setTextHelper("judgelevel", judge);
    if (auto* icon = findAs<engine::ui::ImageView>("Image_4"))
        icon->loadTexture(hub->GetJudgeLevelUrlByLevelTitle(judge));
    setTextHelper("wealthlevel", hub->CalculateRichLevelStringByExp(user.wealthscore, false));
    if (auto* icon = findAs<engine::ui::ImageView>("Image_wealthlevel")) {
        // The icon needs the title computed with the other flag than the text above. An empty
        // address leaves the present picture in place.
        const std::string title = hub->CalculateRichLevelStringByExp(user.wealthscore, true);
        const std::string address = hub->GetRichLevelUrlByLevelTitle(title, 0);
        if (!address.empty()) icon->loadTexture(address);
    }

    const UserWorkSummary& summary = user.worksummary;
    setTextHelper("zan", std::to_string(summary.likecounts) + getMessage(usermsg::LikesSuffix));
    // Kept so that showLikes() can rewrite this one number after a like without filling the whole
    // header again.
    likesText = refTo<engine::ui::Text>("Text_zan");
    setTextHelper("zhuanshinum", std::to_string(UserStatManager::getInstance()->stat_data.user_golds));
    setTextHelper("zuopin", std::to_string(user.totalworkscount) + getMessage(usermsg::WorksSuffix));
    setTextHelper("fensinum", std::to_string(summary.fanscounts));
    setTextHelper("guanzhunum", std::to_string(summary.followcounts));
    setTextHelper("sendgiftnum", hub->UseKShowNumber(user.wealthscore));
    setTextHelper("giftnum", hub->UseKShowNumber(summary.giftexp));
    // Centring measures the drawn texts, so it has to come after they have been set.
    centreCounterCell("Text_fensi", "Text_fensinum");
    centreCounterCell("Text_guanzhu", "Text_guanzhunum");
    centreCounterCell("Text_sendgift", "Text_sendgiftnum");
    centreCounterCell("Text_gift", "Text_giftnum");

    setTextHelper("mywork", getMessage(usermsg::WorksTab));
    setTextHelper("mywork_count", std::to_string(user.totalworkscount));
    setTextHelper("guanming_count", std::to_string(summary.namingworkcounts));
    setTextHelper("photoCount", std::to_string(user.avarlist.size()));
    centreTabLabel("Button_mywork", "Text_mywork", "Text_mywork_count");
    centreTabLabel("Button_guanming", "Text_guanming", "Text_guanming_count");
    centreTabLabel("Button_album", "Text_album", "Text_photoCount");

    if (auto* follow = findAs<engine::ui::ImageView>("Image_guanzhu")) {
        follow->loadTexture(user.alreadyfollow == 2   ? kMutualImage
                            : user.alreadyfollow == 1 ? kFollowingImage
                                                      : kFollowImage);
    }
    show("Button_changebg", isOwnUser());
    // The message centre is the own user's; others' pages offer a private conversation instead.
    show("Button_message", isOwnUser());
    // The gallery keeps this device's saved works, so only the own page leads to it.
    show("Button_cundang", isOwnUser());
    show("Button_sendmess", !ownControls);
    show("Panel_label_top", true);
    // The photos are part of the user's record, so a new record means that the open photos tab has
    // to be filled again.
    if (currentTab == UserTab::Photos) initPhotos();
    if (!user.voice_file.empty()) show("Button_Voice", true);
}

// The title bar has its own copy of the name, which DoHeadScrollEffect() swaps with the header's;
// all copies change together.
void MySubmmitLayer::updateNickname(const std::string& name) {
    setTextHelper("nickname", name);
    setTextHelper("nickname1", name);
    setTextHelper("nickname2", name);
}

// Treats label, gap and number as one block and centres it in the cell. A block wider than the
// cell gives a negative start and sticks out equally on both sides.
void MySubmmitLayer::centreCounterCell(const std::string& label, const std::string& number) {
    auto* labelText = findAs<engine::ui::Text>(label);
    auto* numberText = findAs<engine::ui::Text>(number);
    if (!labelText || !numberText) return;
    const float labelWidth = renderedWidth(labelText);
    const float numberWidth = renderedWidth(numberText);
    // With a label of 60 and a number of 28 this is (160 - 60 - 28 - 6) / 2 = 33. The number then
    // starts at 99 and ends at 127, which leaves 33 on the right.
    const float labelX = (kCounterCellWidth - labelWidth - numberWidth - kCounterGap) / 2.0f;
    row_geometry::setLeft(labelText, labelX);
    row_geometry::setLeft(numberText, labelX + labelWidth + kCounterGap);
}

// The same sum as for the counters, but measured against the tab's own width and with texts looked
// up inside that tab.
void MySubmmitLayer::centreTabLabel(const std::string& button, const std::string& label,
                                    const std::string& count) {
    Widget* tab = findInUI(button);
    auto* labelText = findAs<engine::ui::Text>(label, tab);
    auto* countText = findAs<engine::ui::Text>(count, tab);
    if (!tab || !labelText || !countText) return;
    const float labelWidth = renderedWidth(labelText);
    const float countWidth = renderedWidth(countText);
    // In a tab of 180, a label of 50 and a count of 25 start at 50 and 105 and end at 130, so 50
    // remains on either side.
    const float labelX = (tab->getContentSize().width - labelWidth - countWidth - kTabGap) / 2.0f;
    row_geometry::setLeft(labelText, labelX);
    row_geometry::setLeft(countText, labelX + labelWidth + kTabGap);
}

// Turns the list's scroll position into the look of the header: the large header fades out while
// the title bar fades in. It keeps no state, so it can be called for every scroll event in any
// order.
void MySubmmitLayer::DoHeadScrollEffect() {
    auto* view = list.get();
    Widget* head = findInUI("Panel_head");
    Widget* cover = findInUI("Panel_headcover");
    Widget* footer = findInUI("Panel_under");
    Widget* name = findInUI("Text_nickname");
    Widget* title = findInUI("Text_nickname2");
    if (!view || !head || !cover || !footer || !name || !title) return;
    const float listHeight = view->getContentSize().height;
    const float innerHeight = view->getInnerContainer()->getContentSize().height;
    const float headHeight = head->getContentSize().height;
    const float coverHeight = cover->getContentSize().height;
    const float footerHeight = footer->getContentSize().height;
    const float nameY = name->getPositionY();
    const float y = view->getInnerContainerPosition().y;
    // The container's y at the very top of the list. It is negative for a long list and rises
    // towards 0 as the player scrolls down: a list of 1000 with 3000 of content starts at -2000.
    const float offset = listHeight - innerHeight;
    // The height at which the name gives way to the title. From an offset of -2000, with a header
    // of 600, a bar of 100 and the name at 200, it is -1650.
    const float swapAt = offset + headHeight - coverHeight / 2.0f - nameY;
    // From here on the bar is fully opaque. With the same sizes and a footer of 60 it is -1440.
    const float opaqueAt = offset + headHeight - coverHeight + footerHeight;
    name->setVisible(y < swapAt);
    title->setVisible(y >= swapAt);
    if (y <= swapAt) {
        cover->setOpacity(0);
        title->setOpacity(kOpaque);
        head->setOpacity(kOpaque);
    } else if (y > opaqueAt) {
        cover->setOpacity(kOpaque);
        title->setOpacity(kOpaque);
        head->setOpacity(0);
    } else {
        // With those sizes, y at -1550 is 100 past the swap, and 100 * 255 / 500 gives 51. The bar
        // then has opacity 51 and the header 204.
        const float fade = (y - swapAt) * kOpaque / (headHeight - coverHeight);
        // The value goes into eight bits below, where a number outside 0 to 255 would wrap round,
        // so it is limited first.
        const int shown = std::clamp(static_cast<int>(fade), 0, kOpaque);
        cover->setOpacity(static_cast<std::uint8_t>(shown));
        head->setOpacity(static_cast<std::uint8_t>(kOpaque - shown));
        title->setOpacity(static_cast<std::uint8_t>(std::max(0, kOpaque - 4 * shown)));
    }
}

// Sends a tap to its action by the callback name given in the layout. Names that match nothing are
// ignored.
void MySubmmitLayer::onButtonClick(Widget* button) {
    // While the mask layer is locked, taps are dropped before they can stop the voice or send a
    // request.
    if (g_AnimationMaskLayer && g_AnimationMaskLayer->isLocked()) return;
    const std::string& name = button->getCallbackName();
    // Most buttons lead elsewhere: the voice stops first.
    static const std::array<std::string_view, 17> kStopsVoice = {"onToCommentDetailLayer",
                                                                 "OnChangebg",
                                                                 "onGuanzhu",
                                                                 "onFensi",
                                                                 "onGift",
                                                                 "onSendGift",
                                                                 "onToAlbumLayer",
                                                                 "onSetting",
                                                                 "OnLadderLevel",
                                                                 "OnPaintLevel",
                                                                 "OnJudgeLevel",
                                                                 "OnWealthLevel",
                                                                 "onSign",
                                                                 "onToLookPhotoLayer",
                                                                 "onMyWork",
                                                                 "onGuanming",
                                                                 "onMyPhotos"};
    // Liking and following are not in the list, so the voice plays on through them. The play
    // button is left out too, since it decides for itself whether to stop or start.
    if (std::find(kStopsVoice.begin(), kStopsVoice.end(), name) != kStopsVoice.end()) stopPlayVoice();
    if (name == "onPlayVoice") return onPlayVoiceButton();
    // Read once for the whole tap. Branches that need the service send an offline player to log in
    // and do nothing else.
    const bool online = DataManager::getInstance()->isOnlineMode() != 0;
    if (name == "onMyWork" || name == "onGuanming") {
        if (!online) return MainLayer::reLogin();
        const UserTab tab = name == "onMyWork" ? UserTab::Works : UserTab::Sponsored;
        // False for the tab already shown, so a second tap on it neither clears the works nor
        // loads them again.
        if (selectTab(tab)) {
            // The other tab's works must not show through a later layout of this one.
            allWorks = UserWorksidInfo{};
            pageWorks = UserWorksidInfo{};
            requestUserWorks(0);
        }
    } else if (name == "onToCommentDetailLayer") {
        if (!online) return MainLayer::reLogin();
        // The tag is the work's id, set by fillWorkCounts() when the row was built.
        openTappedWork(button->getTag());
    } else if (name == "onSendLike") {
        if (!online) return MainLayer::reLogin();
        likeTapped(button->getTag());
    } else if (name == "onfollow") {
        if (!online) return MainLayer::reLogin();
        // Both followed states, one-sided and mutual, lead to an unfollow; 0 alone leads to a
        // follow.
        DoFollow(DataManager::getInstance()->userMap[userId].alreadyfollow != 0 ? kUnfollow : kFollow);
    } else if (name == "OnLadderLevel" || name == "OnPaintLevel" || name == "OnJudgeLevel" ||
               name == "OnWealthLevel") {
        const int type = name == "OnLadderLevel"  ? kLadderBoard
                         : name == "OnPaintLevel" ? kPaintingBoard
                         : name == "OnJudgeLevel" ? kJudgeBoard
                                                  : kWealthBoard;
        openLevelPage(userId, static_cast<LevelPage>(type));
    } else if (name == "onToGallery") {
        if (g_GalleryLayer) g_GalleryLayer->detachThenAttach(kPanelDrawOrder);
    } else if (name == "onSetting") {
        if (g_MoreLayer) g_MoreLayer->detachThenAttach(kPanelDrawOrder);
    } else if (name == "onSign") {
        if (auto* point = findInUI("Image_rp_sign")) point->setVisible(false);
        // Opening the page is enough to settle today's point. The date is saved at once, so the
        // point stays away after a restart on the same day.
        SaveManager::getInstance()->setting.signDate = get_date_now(0);
        SaveManager::getInstance()->SaveSetting();
        if (SignInLayer* sign = SignInLayer::create(); sign && g_BaseScene)
            g_BaseScene->addChild(sign, kPanelDrawOrder);
        if (g_MainLayer) g_MainLayer->initNews();
    } else if (name == "onGift") {
        if (!online) return MainLayer::reLogin();
        // Copied because the page may have turned to another user by the time the answer opens the
        // gifts.
        const int shown = userId;
        ScreenRequest::send(
            *this, [shown] { ProtocolManager::getInstance()->SendGetMyGiftAll(shown); },
            [shown] { openGiftsReceived(shown); }, {.showLoading = false});
    } else if (name == "onSendGift") {
        if (!online) return MainLayer::reLogin();
        const int shown = userId;
        ScreenRequest::send(
            *this, [shown] { ProtocolManager::getInstance()->SendGetMySendGiftLog(shown, 0, kSentGiftPage); },
            [shown] { openGiftsSent(shown); }, {.showLoading = false, .showFailureBox = false},
            [shown] {
                // Nothing sent yet still opens the record, empty.
                if (DataManager::getInstance()->lastErrorCode != kServiceNoMoreData)
                    return showRequestFailureBox();
                // Ids of an earlier answer may still be in the hub's list, and the record has to
                // open empty.
                DataManager::getInstance()->openWorkIds.clear();
                openGiftsSent(shown);
            });
    } else if (name == "onMyPhotos") {
        if (!online) return MainLayer::reLogin();
        // No request is needed, as the photo addresses are already in the user's record.
        if (selectTab(UserTab::Photos)) initPhotos();
    } else if (name == "onToLookPhotoLayer") {
        const UserInfo& user = DataManager::getInstance()->userMap[userId];
        if (button->getTextMark() == photo_grid::kAddPhotoMark) {
            // The new photo goes behind the last one: with three photos it gets index 3.
            addAvatarPhoto(static_cast<int>(user.avarlist.size()));
        } else {
            LookAlbumLayer::openPager(userId, button->getTag());
        }
    } else if (name == "onToAlbumLayer") {
        if (!online) return MainLayer::reLogin();
        openAvatarAlbum(userId);
    } else if (name == "OnChangebg") {
        if (!online) return MainLayer::reLogin();
        if (!g_PhotoLayer) return;
        // An attached photo layer would be left as it is by the attach call below, so it is taken
        // off first and comes back with the new purpose and opener.
        if (g_PhotoLayer->getParent()) g_PhotoLayer->removeFromParent();
        g_PhotoLayer->setPurpose(PhotoPurpose::Cover);
        g_PhotoLayer->setOpenerPage(this);
        g_PhotoLayer->attachUnlessAttached(kPanelDrawOrder);
    } else if (name == "onMyInfo") {
        if (!online) return MainLayer::reLogin();
        selectTab(UserTab::Info);
        // Runs even when the tab was already chosen, so another tap shows the record as it is now.
        initPersonalInfo();
    } else if (name == "onGuanzhu" || name == "onFensi") {
        if (!online) return MainLayer::reLogin();
        CommonWorkMessLayer::openList(name == "onGuanzhu" ? FollowsOfUser : FansOfUser, button->getTag());
    } else if (name == "onMess") {
        if (!online) return MainLayer::reLogin();
        openMessageCentre();
    } else if (name == "onSendMess") {
        openConversation();
    } else if (name == "onEditUserinfo") {
        // The editing screen may still be attached from another opening: it comes to the front anew.
        if (g_PersonalLayer) g_PersonalLayer->detachThenAttach();
    }
}

// Changes the tab and its look, which also hides the rows of the tab before. It loads nothing:
// true tells the caller to fill the new tab.
bool MySubmmitLayer::selectTab(UserTab tab) {
    if (currentTab == tab) return false;
    currentTab = tab;
    ChangeWorkTypeButtonStatus(currentTab);
    return true;
}

// Two requests in a row: the news list first, then the system notices, and the centre opens after
// the second has been answered. A failure of the first is passed over silently.
void MySubmmitLayer::openMessageCentre() {
    const int shown = userId;
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetNewsList(); },
        [this, shown] {
            ScreenRequest::send(
                *this, [] { ProtocolManager::getInstance()->SendGetSystemNotify(0); },
                [shown] {
                    CommonWorkMessLayer* centre = CommonWorkMessLayer::create();
                    if (!centre || !g_BaseScene) return;
                    centre->viewMode = MessageHub;
                    centre->listUserId = shown;
                    SaveManager* settings = SaveManager::getInstance();
                    // The stored settings are loaded, the fresh notices merged in and the result
                    // saved, in that order. The centre is attached afterwards, so the merged list
                    // is ready when it enters.
                    settings->LoadSetting();
                    systemnotices::merge(settings->setting.m_systemNotifyList,
                                         DataManager::getInstance()->systemNotifications);
                    settings->SaveSetting();
                    g_BaseScene->addChild(centre, kPageDrawOrder);
                },
                {.showLoading = false});
        },
        {.showLoading = true, .showFailureBox = false}, [] {});
}

namespace {
// The chat library's own screen is opened; when it reports that it could not, the player gets a
// notice instead of a tap without effect.
void showConversation(const std::string& imUserName, bool mutual) {
    if (!SDKManager::getInstance()->jumpToConversationVCWithUserName(imUserName, mutual))
        ShowMessageBox(getMessage(usermsg::NoPrivateChat), getMessage(usermsg::Notice), kBoxNotice);
}
}  // namespace

// A conversation needs chat names for both sides. If the hub has both it opens directly, otherwise
// the service is asked to supply them and the conversation opens from its answer.
void MySubmmitLayer::openConversation() {
    DataManager* hub = DataManager::getInstance();
    const UserInfo shown = hub->userMap[userId];
    const UserInfo own = hub->userMap[hub->userid];
    const bool mutual = shown.alreadyfollow == kMutualFollow;
    if (!shown.imusername.empty() && !own.imusername.empty()) {
        showConversation(shown.imusername, mutual);
        return;
    }
    const int ownId = hub->userid;
    const int target = userId;
    ScreenRequest::send(
        *this, [ownId, target] { ProtocolManager::getInstance()->SendCheckAndFixIMAccount(ownId, target); },
        [ownId, mutual] {
            // For own user 7, the entries 7 and 12 give the second and the entries 12 and 7 the
            // first. An empty answer opens nothing.
            const auto& names = DataManager::getInstance()->imNames;
            if (names.empty()) return;
            // The other party is the entry that is not the own user.
            const auto& other = names.front().userid == ownId && names.size() > 1 ? names[1] : names.front();
            showConversation(other.imusername, mutual);
        },
        {.showLoading = false});
}

// Follows or unfollows the user shown. The header and the fan count change after the service has
// agreed, not at the tap.
void MySubmmitLayer::DoFollow(int followType) {
    const int followed = userId;
    ScreenRequest::send(
        *this, [followed, followType] { ProtocolManager::getInstance()->SendFollow(followed, followType); },
        [this, followed] {
            // Makes onBackButtonClick() reload the followed feed, whose contents depend on this.
            followChanged = true;
            DataManager* hub = DataManager::getInstance();
            UserInfo& user = hub->userMap[followed];
            // Taken from the reply because a follow can end as 1 or, when the other user already
            // follows back, as 2.
            user.alreadyfollow = hub->followResult;
            auto* image = findAs<engine::ui::ImageView>("Image_guanzhu");
            // Either followed state adds one fan and 0 takes one away. Another value leaves the
            // count and the picture alone.
            if (user.alreadyfollow == 1 || user.alreadyfollow == 2) {
                if (image) image->loadTexture(user.alreadyfollow == 2 ? kMutualImage : kFollowingImage);
                UserStatManager::getInstance()->StatAttentionCount(true);
                ++user.worksummary.fanscounts;
            } else if (user.alreadyfollow == 0) {
                if (image) image->loadTexture(kFollowImage);
                UserStatManager::getInstance()->StatAttentionCount(false);
                --user.worksummary.fanscounts;
            }
            setTextHelper("fensinum", std::to_string(user.worksummary.fanscounts));
            centreCounterCell("Text_fensi", "Text_fensinum");
            hub->RefreshLayerAboutFollow(followed, user.alreadyfollow);
            // Cleared after the hub has told the screens, so this page, already up to date, does
            // not reload for its own change.
            needsRefresh = false;
        },
        {.showLoading = false, .stillShowing = [this, followed] { return userId == followed; }});
}

// The id is not needed, since the whole tab is loaded again. The answer is dropped if the player
// has changed tabs in the meantime.
void MySubmmitLayer::deletaMyPicByWorkid(int /*workId*/) {
    // The deleted work is gone from the service's answer: the tab starts again from its first page.
    currentPage = 0;
    const int own = DataManager::getInstance()->userid;
    const UserTab tab = currentTab;
    ScreenRequest::send(
        *this,
        [own, tab] { ProtocolManager::getInstance()->SendGetUserWorks(own, 0, static_cast<int>(tab)); },
        [this, tab] {
            if (tab != currentTab) return;
            // Empties the list before the new answer is laid out, so no row of the deleted work is
            // left.
            initFromLocalData();
            pageWorks = worksOfLastAnswer();
            // Merging only adds ids, so the deleted work would stay in the list if it were not
            // cleared here.
            allWorks.workIds.clear();
            initForUserWorks(false);
        },
        {.showLoading = false});
}

// Asks for one page of the present tab, with page 0 starting the tab afresh. The tab and user are
// copied at the call, and an answer for another tab is thrown away.
void MySubmmitLayer::requestUserWorks(int page) {
    currentPage = page;
    // Blocks further pulls until an answer arrives; both handlers below clear it before anything
    // else.
    loadingWorks = true;
    const int shown = userId;
    const UserTab tab = currentTab;
    ScreenRequest::send(
        *this,
        [shown, page, tab] {
            ProtocolManager::getInstance()->SendGetUserWorks(shown, page, static_cast<int>(tab));
        },
        [this, tab] {
            loadingWorks = false;
            if (tab != currentTab) {
                pulledWorks = false;
                return;
            }
            pageWorks = worksOfLastAnswer();
            // The first page replaces what was collected, and later pages are added to it.
            if (currentPage == 0) allWorks.workIds.clear();
            if (mainPage && g_MainLayer) g_MainLayer->initNews();
            // An empty later page means the end of the works. An empty first page goes on to the
            // layout, because that is where the notice of no works is shown.
            if (pageWorks.workIds.empty() && currentPage != 0) {
                worksEnded = true;
                reportPull(kNoMoreData);
                return;
            }
            initForUserWorks(currentPage != 0);
            reportPull(kLoadDone);
        },
        {.showLoading = false,
         .showFailureBox = false,
         .stillShowing = [this, shown] { return userId == shown; }},
        [this, tab] {
            loadingWorks = false;
            if (tab != currentTab) {
                pulledWorks = false;
                return;
            }
            // The service has no more works, or failed: the next pull starts the tab again.
            if (DataManager::getInstance()->lastErrorCode == kServiceNoMoreData) {
                // The end may also be reported as a failure. It is told to the player as the end,
                // not as an error.
                worksEnded = true;
                reportPull(kNoMoreData);
            } else {
                // Drops just the last page's works; the merged list and the rows on screen stay.
                pageWorks = UserWorksidInfo{};
                reportPull(kLoadFailed);
            }
            // The next pull adds one and so asks for page 0 again.
            currentPage = -1;
        });
}

// Answers a pull at the end of the list. The photos and info tabs have no further pages and ignore
// it.
void MySubmmitLayer::onUnderRefresh() {
    if (currentTab != UserTab::Works && currentTab != UserTab::Sponsored) return;
    if (loadingWorks) return;
    pulledWorks = true;
    // After an empty page the end is known and no request is sent. After a failure currentPage is
    // -1, so this test lets the pull through to start over.
    if (worksEnded && currentPage >= 0) return reportPull(kNoMoreData);
    // From page 2 this asks for page 3, and from -1 for page 0.
    requestUserWorks(currentPage + 1);
}

void MySubmmitLayer::reportPull(int code) {
    // Only a pull the player made says how it ended; the page's own loads stay quiet.
    if (!pulledWorks) return;
    // Cleared before the notice, so one pull gives one message.
    pulledWorks = false;
    setSuspensionFrame(code);
}

// Takes the user's figures from the newest page and adds its ids behind those already held, which
// keeps the service's order.
void MySubmmitLayer::CurrentListAddToALLList() {
    allWorks.userid = pageWorks.userid;
    allWorks.avar = pageWorks.avar;
    allWorks.nickname = pageWorks.nickname;
    allWorks.totalfollowers = pageWorks.totalfollowers;
    allWorks.totallikescounts = pageWorks.totallikescounts;
    allWorks.alreadyfollow = pageWorks.alreadyfollow;
    // Pages shift when a work is published between two requests. After 9, 8, 7 a next page of 7,
    // 6, 5 gives 9, 8, 7, 6, 5, without a second row for 7.
    for (int id : pageWorks.workIds) {
        if (std::find(allWorks.workIds.begin(), allWorks.workIds.end(), id) == allWorks.workIds.end())
            allWorks.workIds.push_back(id);
    }
}

// Lays out the works in the present display mode. With append the new page goes behind the rows
// there are; without it the rows are cleared and built again from the merged list.
void MySubmmitLayer::initForUserWorks(bool append) {
    auto* view = list.get();
    if (!view || !getUIRoot()) return;
    // Has to come first: the notice of no works and the footer are both decided by the merged
    // list.
    CurrentListAddToALLList();
    if (!append) worksEnded = false;
    Widget* empty = findInUI("Panel_nowork");
    if (empty) {
        empty->setVisible(allWorks.workIds.empty());
        const bool own = allWorks.userid == DataManager::getInstance()->userid || isOwnUser();
        setTextHelper("nowork",
                      getMessage(currentTab == UserTab::Sponsored ? usermsg::NoSponsoredWorks
                                 : own                            ? usermsg::NoOwnWorks
                                                                  : usermsg::NoWorks),
                      false, empty);
    }
    // The filler belongs to the photos and info tabs and would leave a blank stretch among the
    // works.
    if (auto* space = findInUI("Panel_space")) space->setVisible(false);
    if (!append) {
        // All three works templates are cleaned, because the rows on screen may come from another
        // display mode than the one now chosen.
        for (const char* name : {"Panel_timepicdetail", "Panel_line", "Panel_picdetail"}) {
            if (Widget* model = findInUI(name)) cleanListView(view, model);
        }
        // The builders skip works recorded here and take the number of records as the next row's
        // place, so a fresh layout has to start from none.
        workRows.clear();
        lastCardDate.clear();
    }
    if (initMode == 0) {
        // A full layout uses the merged list, so laying out again in another mode keeps the pages
        // already loaded.
        const UserWorksidInfo works = append ? pageWorks : allWorks;
        // The numbers in the builders' names are not the display modes: mode 2 uses Type0, mode 1
        // Type2 and mode 0 Type1.
        if (displayMode == kTwoPerLine) {
            initType0WorkListPanel(works);
        } else if (displayMode == kLargePictures) {
            initType2WorkListPanel(works);
        } else {
            initType1WorkListPanel(works);
        }
    }
    // The footer closes the works: it waits just below the page's edge, so the last work shows
    // whole and the footer comes into sight when the list is pulled up.
    if (Widget* footer = findInUI("Panel_under")) footer->setVisible(!allWorks.workIds.empty());
    view->forceDoLayout();
}

// Fills what the three kinds of row have in common and returns references to the parts that change
// later. The caller has to store the result in workRows, or later likes and comments will not
// reach the row.
UserWorkRow MySubmmitLayer::fillWorkCounts(Widget* row, const WorkDetaile& work, Widget* countsHolder) {
    for (const char* name :
         {"Button_pic", "Button_zan", "Button_comment", "Button_gift", "Button_sendlike"}) {
        // Taps read the work's id from here. A reused row still has the tag of its former work
        // until this is set.
        if (auto* button = findInUI(name, row)) button->setTag(work.workid);
    }
    auto* picture = findAs<engine::ui::ImageView>("Image_pic", row);
    // If preview_m is not on the device yet, preview is put up first, so the row has a picture
    // while the other one is fetched.
    if (!PictureManager::isPictureExist(work.preview_m)) showImage(picture, work.preview);
    photo_grid::showRemote(picture, work.preview_m, true);
    UserWorkRow kept;
    kept.workId = work.workid;
    // Parts that a layout lacks give empty references, which is why each is tested before use.
    kept.likeIcon =
        UiRef<engine::ui::ImageView>(this, findAs<engine::ui::ImageView>("Image_zan", countsHolder));
    kept.likeCount = UiRef<engine::ui::Text>(this, findAs<engine::ui::Text>("Text_zannum", countsHolder));
    kept.commentIcon =
        UiRef<engine::ui::ImageView>(this, findAs<engine::ui::ImageView>("Image_comment", countsHolder));
    // Big-picture rows name their comment count differently; the row keeps the text it shows.
    auto* comments = findAs<engine::ui::Text>("Text_commentnum", countsHolder);
    if (!comments) comments = findAs<engine::ui::Text>("Text_commentsnum", countsHolder);
    kept.commentCount = UiRef<engine::ui::Text>(this, comments);
    kept.giftCount = UiRef<engine::ui::Text>(this, findAs<engine::ui::Text>("Text_gift", countsHolder));
    kept.giftIcon =
        UiRef<engine::ui::ImageView>(this, findAs<engine::ui::ImageView>("Image_gift", countsHolder));
    if (auto* text = kept.likeCount.get()) setTextHelper(text, std::to_string(work.likecounts));
    if (auto* text = kept.commentCount.get()) setTextHelper(text, std::to_string(work.commentcounts));
    if (auto* text = kept.giftCount.get()) setTextHelper(text, std::to_string(work.gift_count));
    if (auto* icon = kept.likeIcon.get()) icon->loadTexture(likeCountIcon(work.alreadylike != 0));
    if (auto* icon = kept.commentIcon.get()) icon->loadTexture(commentCountIcon(work.alreadycomment != 0));
    if (auto* icon = kept.giftIcon.get()) icon->loadTexture(giftCountIcon(work.alreadygift != 0));
    return kept;
}

// Mode 2: two works side by side on each line.
void MySubmmitLayer::initType0WorkListPanel(const UserWorksidInfo& works) {
    auto* view = list.get();
    Widget* lineModel = findInUI("Panel_line");
    if (!view || !lineModel) return;
    DataManager* hub = DataManager::getInstance();
    engine::ui::ListView* line = nullptr;
    Widget* itemModel = nullptr;
    // Starts as if a line were full, so the first work opens a new one. After slots 0 and 1 the
    // value 2 calls for the next line.
    int slot = kWorksPerLine;
    for (int id : works.workIds) {
        // Works that already have a row are skipped, so a repeated id does not take up a slot.
        if (getWorkIndexInAllWorksByoWorkid(id) >= 0) continue;
        if (slot == kWorksPerLine) {
            Widget* lineRow =
                seekListView(view, static_cast<int>(workRows.size()) / kWorksPerLine, lineModel);
            line = findAs<engine::ui::ListView>("ListView_line", lineRow);
            if (!line) break;
            itemModel = findInUI("Panel_item", line);
            // A reused line may still hold the works of an earlier layout.
            cleanListView(line, nullptr);
            slot = 0;
        }
        Widget* item = seekListView(line, slot, itemModel);
        if (!item) break;
        const WorkDetaile& work = hub->workMap[id];
        workRows.push_back(fillWorkCounts(item, work, item));
        setTextLimitHelper("comment", work.mdesc, kLineTextWidth, item);
        row_geometry::setLeft(findInUI("Panel_bg", item), slot == 0 ? kFirstSlotX : kSecondSlotX);
        // A new clone of the item has not been laid out yet: its texts sit by the layout's rules.
        item->doLayout();
        line->forceDoLayout();
        ++slot;
    }
}

// Mode 0: one card per work, with a day box on the first card of each day.
void MySubmmitLayer::initType1WorkListPanel(const UserWorksidInfo& works) {
    auto* view = list.get();
    Widget* model = findInUI("Panel_timepicdetail");
    if (!view || !model) return;
    DataManager* hub = DataManager::getInstance();
    for (int id : works.workIds) {
        if (getWorkIndexInAllWorksByoWorkid(id) >= 0) continue;
        // The number of records is the place of the next card, so cards and workRows keep the same
        // order.
        Widget* card = seekListView(view, static_cast<int>(workRows.size()), model);
        if (!card) break;
        const WorkDetaile& work = hub->workMap[id];
        UserWorkRow row = fillWorkCounts(card, work, card);
        setTextHelper("comment", work.mdesc, true, card);
        if (auto* frame = findInUI("Image_picframe", card); frame) {
            // The frame has to be drawn over the picture, or the picture would cover its edge.
            if (auto* picture = findInUI("Image_pic", card))
                frame->setLocalZOrder(picture->getLocalZOrder() + 1);
        }
        // The sponsored tab dates a card by its naming, and falls back on the upload when no
        // naming time is given.
        const std::string date =
            currentTab == UserTab::Sponsored && !work.namingtime.empty() ? work.namingtime : work.uploadtime;
        setTextHelper("date", RemoveSecondTime(date), false, card);
        // A date too short to hold a day shows no day box rather than a piece of it.
        const bool dated = date.size() >= kDateTimeLength;
        const std::string monthDay = dated ? getMonthAndDay(date) : std::string();
        // A card without a full date counts as the same day. It hides the box and leaves
        // lastCardDate alone, so the next card is still compared with the last dated one. Cards of
        // 15, 15 and 14 March show the box on the first and the third.
        const bool sameDay =
            !dated || (lastCardDate.size() >= kMonthDayPrefix && monthDay.size() >= kMonthDayPrefix &&
                       lastCardDate.compare(0, kMonthDayPrefix, monthDay, 0, kMonthDayPrefix) == 0);
        for (const char* name : {"Text_day", "Text_month", "Image_timebg"}) {
            if (auto* widget = findInUI(name, card)) widget->setVisible(!sameDay);
        }
        if (!sameDay) {
            // Kept across pages, so a page that continues a day does not repeat its box.
            lastCardDate = monthDay;
            // Reached only for a date of full length, so both cuts lie inside the text.
            // "2024-03-15 09:30:00" gives "15" and "03".
            setTextHelper("day", date.substr(kDayOffset, 2), false, card);
            setTextHelper("month", date.substr(kMonthOffset, 2) + "\n" + getMessage(usermsg::MonthSuffix),
                          false, card);
        }
        workRows.push_back(row);
    }
}

// Mode 1: one large picture per work, with its description, date and naming sponsor.
void MySubmmitLayer::initType2WorkListPanel(const UserWorksidInfo& works) {
    auto* view = list.get();
    Widget* model = findInUI("Panel_picdetail");
    if (!view || !model) return;
    // Frames raise the picture from where the layout puts it; a reused row starts from there again.
    Widget* modelPicture = findInUI("Button_pic", model);
    // The top edge is optional in a frame rule; a template without one counts as 0.
    const float pictureTop =
        modelPicture && modelPicture->getFrameRule().top ? *modelPicture->getFrameRule().top : 0.0f;
    DataManager* hub = DataManager::getInstance();
    for (int id : works.workIds) {
        if (getWorkIndexInAllWorksByoWorkid(id) >= 0) continue;
        Widget* card = seekListView(view, static_cast<int>(workRows.size()), model);
        if (!card) break;
        const WorkDetaile& work = hub->workMap[id];
        // In this layout the count texts and icons lie inside the gift button, so they are looked
        // up there and not in the whole card.
        UserWorkRow row = fillWorkCounts(card, work, findInUI("Button_gift", card));
        setTextHelper("comment", work.mdesc, true, card);
        if (Widget* picture = findInUI("Button_pic", card)) {
            // A smaller top edge lifts the picture: with a template top of 40 and a raise of 12 it
            // is set to 28.
            row_geometry::setTop(picture, pictureTop - static_cast<float>(workFrameRaise(work.vipframe)));
            // The changed rule takes effect when the parent is laid out.
            if (Widget* parent = dynamic_cast<Widget*>(picture->getParent())) parent->doLayout();
        }
        if (auto* frameImage = findAs<engine::ui::ImageView>("Image_frame", card)) {
            showWorkFrame(*this, frameImage, work.vipframe);
            if (auto* picture = findInUI("Image_pic", card))
                frameImage->setLocalZOrder(picture->getLocalZOrder() + 1);
        }
        const std::string& date = currentTab == UserTab::Sponsored ? work.namingtime : work.uploadtime;
        setTextHelper("date", getSmartDate(date, true, false), false, card);
        // Recorded so that updateGuanming() can redraw the strip of this card without building the
        // list again.
        row.namingIcon =
            UiRef<engine::ui::ImageView>(this, findAs<engine::ui::ImageView>("Image_guanming", card));
        row.namingList =
            UiRef<engine::ui::ListView>(this, findAs<engine::ui::ListView>("ListView_guanming", card));
        showNamingStrip(row, work);
        workRows.push_back(row);
    }
}

// Shows who named the work, or hides the strip. It is used for new cards and again when the naming
// of a shown work changes.
void MySubmmitLayer::showNamingStrip(UserWorkRow& row, const WorkDetaile& work) {
    auto* icon = row.namingIcon.get();
    auto* strip = row.namingList.get();
    if (!icon || !strip) return;
    // A naming id of 0 means that no one has named the work. The widgets are then hidden
    // explicitly, because a reused card may still show its former work's sponsor.
    row.namingShown = work.namingid != 0;
    icon->setVisible(row.namingShown);
    strip->setVisible(row.namingShown);
    if (!row.namingShown) return;
    // The badge differs when the sponsor is the own user.
    icon->loadTexture(namingBadgeIcon(work.namingid == DataManager::getInstance()->userid));
    Widget* names = findInUI("Button_guanming", strip);
    setTextHelper("guanming1", getMessage(usermsg::NamedBy), false, names);
    setTextHelper("guanmingnickname", work.namingnick, false, names);
    setTextHelper("guanming2", getMessage(usermsg::NamedAsGift), false, names);
    // The three parts read as one line: each starts where the one before it ends.
    auto* before = findAs<engine::ui::Text>("Text_guanming1", names);
    auto* nickname = findAs<engine::ui::Text>("Text_guanmingnickname", names);
    auto* after = findAs<engine::ui::Text>("Text_guanming2", names);
    if (before && nickname && after) {
        // The first text's left edge is its position less its anchor's share of the width. At 40
        // with anchor 0.5 and width 60 that is 10; with a drawn width of 60 the nickname starts at
        // 78, and at a nickname width of 100 the last part starts at 186.
        const float nicknameX = before->getPositionX() -
                                before->getAnchorPoint().x * before->getContentSize().width +
                                renderedWidth(before) + kNamingGap;
        row_geometry::setLeft(nickname, nicknameX);
        row_geometry::setLeft(after, nicknameX + renderedWidth(nickname) + kNamingGap);
    }
    strip->forceDoLayout();
}

// Rows of the other two display modes have no strip. Their references are empty and
// showNamingStrip() returns at once.
void MySubmmitLayer::updateGuanming(int workId) {
    if (UserWorkRow* row = rowOfWork(workId))
        showNamingStrip(*row, DataManager::getInstance()->workMap[workId]);
}

// Gives the place of a work among the rows built so far, or -1. The builders use it to skip
// repeated works, which relies on each finished row being recorded before the next id is looked
// at.
int MySubmmitLayer::getWorkIndexInAllWorksByoWorkid(int workId) const {
    for (std::size_t index = 0; index < workRows.size(); ++index) {
        if (workRows[index].workId == workId) return static_cast<int>(index);
    }
    return -1;
}

// Points into workRows, so it has to be used before rows are added or cleared. Null means that the
// work has no row here.
UserWorkRow* MySubmmitLayer::rowOfWork(int workId) {
    const int index = getWorkIndexInAllWorksByoWorkid(workId);
    return index < 0 ? nullptr : &workRows[static_cast<std::size_t>(index)];
}

void MySubmmitLayer::showRowCount(engine::ui::Text* text, engine::ui::ImageView* icon, int count,
                                  const char* image) {
    if (text) setTextHelper(text, std::to_string(count));
    if (icon) icon->loadTexture(image);
}

// Shows what the hub holds, so the hub's record has to be changed before this is called. A work
// without a row is passed over.
void MySubmmitLayer::updateZanByWorkId(int workId) {
    UserWorkRow* row = rowOfWork(workId);
    if (!row) return;
    const WorkDetaile& work = DataManager::getInstance()->workMap[workId];
    showRowCount(row->likeCount.get(), row->likeIcon.get(), work.likecounts,
                 likeCountIcon(work.alreadylike != 0));
}

void MySubmmitLayer::updateCommentByWorkId(int workId) {
    UserWorkRow* row = rowOfWork(workId);
    if (!row) return;
    const WorkDetaile& work = DataManager::getInstance()->workMap[workId];
    showRowCount(row->commentCount.get(), row->commentIcon.get(), work.commentcounts,
                 commentCountIcon(work.alreadycomment != 0));
}

void MySubmmitLayer::openTappedWork(int workId) {
    // The work's page swipes from the tapped work to the end of the shown ones.
    std::vector<int> shown;
    // The rows are recorded in the order shown, so the ids are in swiping order too.
    for (const UserWorkRow& row : workRows) shown.push_back(row.workId);
    openWorkPage(workId, shown, WorkPageOpener::UserPage, this);
}

engine::ui::ListView* MySubmmitLayer::swipedWorkList() {
    return list.get();
}

// Measured on the template of the present display mode; 0 when the layout lacks it.
float MySubmmitLayer::swipedRowHeight() {
    const char* model = displayMode == kTwoPerLine      ? "Panel_line"
                        : displayMode == kLargePictures ? "Panel_picdetail"
                                                        : "Panel_timepicdetail";
    const Widget* row = findInUI(model);
    return row ? row->getContentSize().height : 0;
}

// Lets a work's index be turned into its row: with two per line, index 5 lies in row 2, counted
// from 0.
int MySubmmitLayer::worksPerSwipedRow() {
    return displayMode == kTwoPerLine ? kWorksPerLine : 1;
}

// Liking one's own work asks for confirmation first. Taking back a like, or liking another user's
// work, goes straight on.
void MySubmmitLayer::likeTapped(int workId) {
    likeWorkId = workId;
    const WorkDetaile& work = DataManager::getInstance()->workMap[workId];
    if (isOwnUser() && !work.alreadylike) {
        ShowMessageBox(getMessage(usermsg::LikeOwnQuestion), getMessage(usermsg::LikeOwnTitle), kBoxConfirm);
        if (g_MessageBoxLayer)
            g_MessageBoxLayer->setCallback(whileOpen([this, workId] {
                                               // Set again because another heart may have been
                                               // tapped since the question was put.
                                               likeWorkId = workId;
                                               SendOrCancelZan(false);
                                           }),
                                           nullptr);
        return;
    }
    SendOrCancelZan(work.alreadylike != 0);
}

// Likes count at the tap; a refused like or unlike puts the counts back as the service has them.
void MySubmmitLayer::SendOrCancelZan(bool liked) {
    DataManager* hub = DataManager::getInstance();
    // The reply comes later, when likeWorkId and userId may name something else, so both are
    // copied now.
    const int workId = likeWorkId;
    const int shown = userId;
    // Changes the work, the user's total and the screens that show them. It captures the hub and
    // two ids but not the page, so a refused like can still be put right after the page has
    // closed.
    auto apply = [hub, workId, shown](int likedNow, int step) {
        WorkDetaile& work = hub->workMap[workId];
        work.alreadylike = likedNow;
        work.likecounts += step;
        hub->userMap[shown].worksummary.likecounts += step;
        hub->RefreshLayerAboutLike(workId, work.ownerid, likedNow != 0);
        hub->UpdateZanByWorkid(workId);
    };
    UserStatManager::getInstance()->StatPraiseCount();
    if (liked) {
        ProtocolManager::getInstance()->SendCancelLike(-1, workId);
    } else {
        // Starts no second burst while one is running; the like itself is sent either way.
        if (g_AnimationMaskLayer && !g_AnimationMaskLayer->isLikeAnimating() && !LikeButton::isBursting()) {
            const UserWorkRow* row = rowOfWork(workId);
            Widget* heart = row ? row->likeIcon.get() : nullptr;
            // The burst sits on the heart if that is in sight, and otherwise the mask layer shows
            // it at a fixed place.
            if (heart && calculateButtonTouchPosInWins(workId)) {
                zanAnimation(heart);
            } else {
                g_AnimationMaskLayer->lockUI(kLockLikeBurst, "", kLikeBurstPlace);
            }
        }
        ProtocolManager::getInstance()->SendLike(workId);
    }
    HTTPManager::getInstance()->setHttpCallback(
        [] {},
        [apply, liked, hub, open = whileOpen([this] { showLikes(); })] {
            showRequestFailureBox();
            // The code tells a plain failure from a refusal that confirms the wanted state, which
            // decides the state put back below.
            const int code = hub->lastErrorCode;
            if (liked) {
                // 4000: it was not liked after all; the state stays, the count comes back.
                apply(code == kNotLiked ? 0 : 1, 1);
            } else {
                // 4033: it was liked already; the state stays, the count comes back.
                if (code != kAlreadyLiked) UserStatManager::getInstance()->StatPraiseCount();
                apply(code == kAlreadyLiked ? 1 : 0, -1);
            }
            // Only this part touches the page, so only this part is wrapped to depend on the page
            // being open.
            open();
        },
        false);
    // Liking a work with 10 likes shows 11 at once and a refusal brings back 10. Taking a like
    // back goes from 10 to 9, and a refusal returns it to 10.
    apply(liked ? 0 : 1, liked ? -1 : 1);
    showLikes();
    // The hub's round above also reaches this page, which already shows the new count and need not
    // reload.
    needsRefresh = false;
}

// Tells whether the work's heart can be seen. A work without a row gives false.
bool MySubmmitLayer::calculateButtonTouchPosInWins(int workId) const {
    const int index = getWorkIndexInAllWorksByoWorkid(workId);
    auto* view = list.get();
    Widget* heart = index >= 0 ? workRows[static_cast<std::size_t>(index)].likeIcon.get() : nullptr;
    if (!view || !heart) return false;
    // The heart counts as in sight when its middle lies inside the list's box on the screen.
    const engine::Size size = heart->getContentSize();
    // Heart and list have different parents, so both are brought to screen coordinates before they
    // are compared.
    const engine::Vec2 middle = heart->convertToWorldSpace({size.width / 2, size.height / 2});
    const engine::Vec2 bottom = view->convertToWorldSpace({0, 0});
    const engine::Vec2 top =
        view->convertToWorldSpace({view->getContentSize().width, view->getContentSize().height});
    // A heart whose middle lies exactly on the edge still counts as inside.
    return middle.x >= bottom.x && middle.x <= top.x && middle.y >= bottom.y && middle.y <= top.y;
}

void MySubmmitLayer::zanAnimation(Widget* heart) {
    LikeButton::burst(heart);
}

void MySubmmitLayer::showLikes() {
    const UserInfo& user = DataManager::getInstance()->userMap[userId];
    if (auto* likes = likesText.get())
        setTextHelper(likes, std::to_string(user.worksummary.likecounts) + getMessage(usermsg::LikesSuffix));
}

// Gives the tab bar the look of the chosen tab. It hides the rows of all tabs first, so the caller
// has to fill the new tab afterwards.
void MySubmmitLayer::ChangeWorkTypeButtonStatus(UserTab tab) {
    hideTabRows();
    // The count is null for the tab that shows no number, and the colouring loop skips it.
    struct TabLook {
        UserTab tab;
        const char* button;
        const char* label;
        const char* count;
    };
    constexpr std::array<TabLook, 4> kTabs = {{
        {UserTab::Works, "Button_mywork", "Text_mywork", "Text_mywork_count"},
        {UserTab::Sponsored, "Button_guanming", "Text_guanming", "Text_guanming_count"},
        {UserTab::Photos, "Button_album", "Text_album", "Text_photoCount"},
        {UserTab::Info, "Button_personalinfo", "Text_personalinfo", nullptr},
    }};
    // Any tab outside the first three shows as the last one.
    const UserTab shown =
        tab == UserTab::Works || tab == UserTab::Sponsored || tab == UserTab::Photos ? tab : UserTab::Info;
    Widget* bar = findInUI("Panel_label_top");
    for (const TabLook& look : kTabs) {
        const bool selected = look.tab == shown;
        // The chosen tab is the one that is not bright: the button's other look marks it.
        if (auto* tabButton = findAs<engine::ui::Button>(look.button, bar)) tabButton->setBright(!selected);
        const engine::Color4B colour = getGameLevelColor(selected ? kSelectedTabColour : kOtherTabColour);
        for (const char* textName : {look.label, look.count}) {
            if (!textName) continue;
            if (auto* text = findAs<engine::ui::Text>(textName, bar)) text->setTextColor(colour);
        }
    }
    // The drawer belongs to the two works tabs, so its visibility is decided again with each
    // change of tab.
    showModePanel();
}

void MySubmmitLayer::showModePanel() {
    // The drawer lays out works only; a page still sliding in shows it once it has arrived.
    if (!modePanel) return;
    const bool works = currentTab == UserTab::Works || currentTab == UserTab::Sponsored;
    modePanel->setVisible(works && initMode == 0 && moveStateOf() != MoveState::SlidingIn);
}

// Hides the drawer but leaves it attached, so showLookModeLayer() can bring the same one back.
void MySubmmitLayer::clearLookModeLayer() {
    if (modePanel && modePanel->getParent()) modePanel->setVisible(false);
}

void MySubmmitLayer::showLookModeLayer() {
    if (!modePanel || !modePanel->getParent()) return;
    showModePanel();
    // Position 0 is the shut place, so the drawer comes back closed even if it was hidden while
    // open.
    modePanel->setPositionX(0);
}

// Creates the drawer once for the life of the page; later calls return at once. It starts hidden,
// and showModePanel() decides when it may be seen.
void MySubmmitLayer::AddLookModeLayer() {
    if (modePanel) return;
    LookModeLayer* drawer = LookModeLayer::create();
    if (!drawer) return;
    // The owner is set before attaching, so the drawer knows its page when it enters.
    drawer->setOwner(this);
    drawer->setVisible(false);
    modePanel = drawer;
    addChild(drawer, kDrawerDrawOrder);
    fitModePanel();
}

// Before closing, reloads the followed feed if that is the feed on show and a follow changed here.
void MySubmmitLayer::onBackButtonClick(Widget* button) {
    if (g_FindLayer && g_FindLayer->currentSort() == FeedSort::Followed && followChanged) {
        // The page counter has to be 0 before reloadFollowedFeed() reads it for its request.
        g_FindLayer->savePagesByType(kFollowedFeed, 0);
        // Leaving without the feed's layout would lose the reload; the page closes either way.
        if (g_FindLayer->getUIRoot()) reloadFollowedFeed();
    }
    // Hidden first so that the drawer does not travel along as the page leaves.
    if (modePanel) modePanel->setVisible(false);
    RuntimeLayer::onBackButtonClick(button);
}

// The page is closing while this request runs, so the callbacks capture nothing of it and look up
// the feed again when they are called.
void MySubmmitLayer::reloadFollowedFeed() {
    ProtocolManager::getInstance()->SendGetOpenWorkList(
        kFollowedFeed, g_FindLayer->getCurrentPageByType(kFollowedFeed), "", 0, "", "", "");
    HTTPManager::getInstance()->setHttpCallback(
        [] {
            if (!g_FindLayer) return;
            // Page 0 has now arrived, so the counter moves on before the feed draws itself.
            g_FindLayer->savePagesByType(kFollowedFeed, 1);
            g_FindLayer->initFromLocalData();
        },
        [] {
            if (g_FindLayer) g_FindLayer->clearlist();
            showRequestFailureBox();
        },
        false);
}

// The voice is stopped first, while the page's widgets are still in place to be reset. The
// listener goes next, and onEnter() adds a new one if the page comes back.
void MySubmmitLayer::onExit() {
    stopPlayVoice();
    RuntimeLayer::onExit();
    if (voiceCompleteListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(voiceCompleteListener);
        voiceCompleteListener = nullptr;
    }
    AudioManager::getInstance()->setCurrentLayer(userId, nullptr);
}

// Covers a page destroyed with its listener still in place; the event would otherwise call into a
// page that is gone.
MySubmmitLayer::~MySubmmitLayer() {
    if (voiceCompleteListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(voiceCompleteListener);
}

// The playing panel's visibility is the page's one record of whether a voice is being shown as
// playing; there is no separate flag to keep in step.
bool MySubmmitLayer::showsVoicePlaying() const {
    const Widget* playing = findInUI("Panel_voiceaction");
    return playing && playing->isVisible();
}

// Swaps the voice button for the playing panel and starts the wave and the ring. It does not start
// the sound, which PlayVoice() has done before.
void MySubmmitLayer::startPlayVoice() {
    if (!getUIRoot()) return;
    if (auto* playing = findInUI("Panel_voiceaction")) playing->setVisible(true);
    if (auto* button = findInUI("Button_Voice")) button->setVisible(false);
    if (engine::ui::TimelineAction* wave = uiLayout.play("playvoice")) wave->setTag(kVoiceWaveTag);
    if (auto* ring = voiceProgress.get()) {
        ring->setVisible(true);
        // A ring still running from an earlier play would go on beside the new run, so it is
        // stopped and set back to 0 first.
        ring->stopAllActions();
        ring->setPercentage(0.0f);
        ring->runAction(
            engine::ProgressTo::create(AudioManager::getInstance()->GetRecordDuration(), 0.0f, kFullRing));
    }
}

void MySubmmitLayer::onPlayVoiceComplete() {
    stopPlayVoice();
}

// May be called when nothing is playing, as most taps and onExit() do.
void MySubmmitLayer::stopPlayVoice() {
    AudioManager::getInstance()->StopPlay();
    // Without this test the lines below would show the voice button of a user who has no
    // recording.
    if (!showsVoicePlaying()) return;
    if (Widget* root = getUIRoot()) root->stopActionByTag(kVoiceWaveTag);
    if (auto* playing = findInUI("Panel_voiceaction")) playing->setVisible(false);
    if (auto* button = findInUI("Button_Voice")) button->setVisible(true);
    if (auto* ring = voiceProgress.get()) {
        ring->stopAllActions();
        ring->setVisible(false);
    }
}

// On the own page the button opens the voice menu. Elsewhere it stops a running voice, plays a
// recording already on the device, or fetches it first.
void MySubmmitLayer::onPlayVoiceButton() {
    if (isOwnUser()) {
        stopPlayVoice();
        VoiceRecordLayer::open(userId, VoiceMode::Menu, this);
    } else if (AudioManager::getInstance()->IsPlaying()) {
        stopPlayVoice();
    } else if (AudioManager::IsRecordFileExist(userId)) {
        PlayVoice();
    } else {
        ReqVoiceData();
    }
}

void MySubmmitLayer::PlayVoice() {
    // The display starts only if the recording really began to play, so a failed start leaves the
    // button as it was.
    if (AudioManager::getInstance()->PlayRecord(userId)) startPlayVoice();
}

// Fetches the user's recording and plays it on arrival. Without a user or a file name nothing is
// sent.
void MySubmmitLayer::ReqVoiceData() {
    if (userId == 0) return;
    const std::string address = DataManager::getInstance()->userMap[userId].voice_file;
    const std::string path = AudioManager::getRecordFileName(userId);
    if (path.empty()) return;
    // Set before the request goes out, since it names the file the voice is meant for.
    DataManager::getInstance()->voiceFilePath = path;
    // A file that is already there needs no request; the button is shown and the player can tap
    // it.
    if (engine::fileExists(path)) {
        if (auto* button = findInUI("Button_Voice")) button->setVisible(true);
        return;
    }
    const int requested = userId;
    ScreenRequest::send(
        *this, [address] { ProtocolManager::getInstance()->SendVoice(address); },
        [this] {
            if (auto* button = findInUI("Button_Voice")) button->setVisible(true);
            PlayVoice();
        },
        {.showLoading = false, .stillShowing = [this, requested] { return userId == requested; }});
}

// Cleans the rows of every tab's template but not the header, so the list keeps its top when the
// tab changes.
void MySubmmitLayer::hideTabRows() {
    auto* view = list.get();
    if (!view) return;
    for (const char* name : kTabRowTemplates) {
        if (Widget* model = findInUI(name)) cleanListView(view, model);
    }
}

// Fills the info tab from the hub's record. It does nothing on another tab, so a call after a tab
// change cannot mix its rows into the works or photos.
void MySubmmitLayer::initPersonalInfo() {
    if (currentTab != UserTab::Info || !getUIRoot()) return;
    auto* view = list.get();
    Widget* model = findInUI("Panel_userinfo");
    if (!view || !model) return;
    hideTabRows();
    const UserInfo& user = DataManager::getInstance()->userMap[userId];
    // A missing birthday and an unreadable one both give -1; the row below tells them apart by the
    // birthday text.
    const int age = user.birth.empty() ? -1 : ageFromBirth(user.birth);
    // 1 and 2 have names and 0 means not set; another value shows an empty row.
    const std::string sex = user.sex == 1   ? getMessage(usermsg::Male)
                            : user.sex == 2 ? getMessage(usermsg::Female)
                            : user.sex == 0 ? getMessage(usermsg::NotSet)
                                            : std::string();
    const std::array<std::pair<int, std::string>, kInfoRows> content = {{
        {usermsg::NicknameRow, user.nickname},
        {usermsg::UserIdRow, std::to_string(user.userid)},
        {usermsg::PlaceRow, user.place.empty() ? getMessage(usermsg::NotSet) : user.place},
        {usermsg::SexRow, sex},
        // A birthday that does not begin with a year shows no age rather than a guess.
        {usermsg::AgeRow, user.birth.empty() ? getMessage(usermsg::NotSet)
                          : age < 0          ? std::string()
                                             : std::to_string(age)},
        {usermsg::SignatureRow, user.signature},
    }};
    for (int index = 0; index < kInfoRows; ++index) {
        Widget* row = seekListView(view, index, model);
        if (!row) continue;
        const auto& [title, value] = content[static_cast<std::size_t>(index)];
        setTextHelper("title", getMessage(title), false, row);
        auto* text = findAs<engine::ui::Text>("Text_content", row);
        // The text has to be in place before the row is fitted, because a long signature wraps and
        // makes the row taller.
        setTextHelper(text, value, true);
        row_geometry::fitParentToText(text, kInfoRowMargin);
    }
    // The editing row has a template of its own, so its index 0 does not clash with the first info
    // row.
    if (isOwnUser()) {
        if (Widget* edit = findInUI("Panel_edituserinfo")) seekListView(view, 0, edit);
    }
    // Measures the rows, so it comes after they have all been filled.
    ReCaluateSpacePanelHeight();
    view->forceDoLayout();
}

// Fills the rest of the list below short contents, and hides the footer, which is for the works
// tabs.
void MySubmmitLayer::ReCaluateSpacePanelHeight() {
    auto* view = list.get();
    Widget* space = findInUI("Panel_space");
    Widget* footer = findInUI("Panel_under");
    if (!view || !space || !footer) return;
    // Hidden before measuring so that its own former height is not counted among the rows.
    space->setVisible(false);
    const float rest = view->getContentSize().height - getAllPanelHeight(view);
    // A list of 1000 with rows of 700 gets a filler of 300. With rows of 1200 nothing is left
    // over, and the filler takes the footer's height instead.
    row_geometry::setHeight(space, rest > 0 ? rest : footer->getContentSize().height);
    space->setVisible(true);
    footer->setVisible(false);
}

// Rebuilds the photos from the user's record, on a tap on the tab and again whenever the header is
// filled while the tab is open.
void MySubmmitLayer::initPhotos() {
    auto* view = list.get();
    if (!view || !getUIRoot()) return;
    hideTabRows();
    const UserInfo& user = DataManager::getInstance()->userMap[userId];
    // The own user's page is told apart here because it also offers a place to add a photo.
    currentAvatarIndex = photo_grid::fillPhotos(*this, view, user, isOwnUser(), findInUI("Panel_nowork"));
    ReCaluateSpacePanelHeight();
    view->forceDoLayout();
}

// After the usual binding, click widgets are also routed through the touch handling, so that
// onButtonTouchRef() sees presses and releases and not just finished clicks.
void MySubmmitLayer::bindCallback(const std::string& callbackName, const std::string& callbackType,
                                  Widget* widget) {
    RuntimeLayer::bindCallback(callbackName, callbackType, widget);
    routeClickTouches(*this, callbackType, widget);
}

// Swaps the camera picture on the tile for adding a photo, then passes the touch on; without that
// last step the tap would not be handled as a click.
void MySubmmitLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    if (sender && sender->getCallbackName() == "onToLookPhotoLayer") {
        auto* camera = dynamic_cast<engine::ui::ImageView*>(sender->findWidget("Image_take"));
        if (camera && camera->isVisible()) {
            // A finger that slides off the tile ends the highlight, so the picture goes back to
            // released although the touch goes on. Lifting or cancelling does the same.
            const bool pressed = type == engine::ui::TouchEventType::Began ||
                                 (type == engine::ui::TouchEventType::Moved && sender->isHighlighted());
            camera->loadTexture(pressed ? kCameraPressed : kCameraReleased);
        }
    }
    RuntimeLayer::onButtonTouchRef(sender, type);
}
