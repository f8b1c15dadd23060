/*
 * Runs the drawer of actions on one work. The work is kept only as an id, and each click looks its
 * record up again in the hub before a handler receives it. bindCallback hooks up the touch
 * colours, onButtonClick routes a click by its callback name, and a handler then hands over to
 * another screen, opens a message box or sends a request through ScreenRequest. Whatever has to
 * last until an answer or a box choice is copied into the lambdas as ids and strings. The mode
 * decides which panels initFromLocalData shows, and the albums map keeps the rows of the album
 * panel between filling and tapping.
 */
#include "screens/works/WatchPictureLayer.h"

#include <vector>

#include "colouring/WorkPaths.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/PauseLayer.h"
#include "colouring/screens/ReplayLayer.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/RefreshTarget.h"
#include "engine/actions/Actions.h"
#include "engine/io/Files.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "platform/SDKManager.h"
#include "screens/feed/FindLayer.h"
#include "screens/works/CommentDetailLayer.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "ui/Openers.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "ui/ThemeColours.h"
#include "util/MessageTable.h"

WatchPictureLayer* g_WatchPictureLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 38, "g_WatchPictureLayer",
                                      [] { return g_WatchPictureLayer = WatchPictureLayer::create(); });

namespace viewermsg {
constexpr int ShareTo = 300;
constexpr int Report = 381;
constexpr int ColourIt = 200281;
constexpr int OtherWorks = 200279;
constexpr int Delete = 200283;
constexpr int AlbumsTitle = 1680;
constexpr int AddToAlbum = 1681;
constexpr int RemoveFromAlbum = 1682;
constexpr int NoAlbums = 1683;
constexpr int ShowAlbums = 1684;
constexpr int HideAlbums = 1685;
constexpr int DeleteQuestion = 239;
constexpr int NoticeTitle = 17;
constexpr int ReportedTitle = 378;
constexpr int Reported = 379;
constexpr int CancelCoverQuestion = 720;
constexpr int CoverText = 722;
constexpr int SetSampleQuestion = 723;
constexpr int CancelSampleQuestion = 726;
constexpr int Done = 57;
}  // namespace viewermsg

constexpr float kViewerSlide = 320.0f;
// The draw order of the pages the viewer opens over.
constexpr int kPageDrawOrder = 10;
constexpr int kMaskOpacity = 127;
constexpr int kPressedTextColour = 4;
constexpr int kTextColour = 14;
constexpr int kNoMoreData = 4038;
constexpr int kCoverTextLength = 20;
constexpr int kAlbumPageSize = 1000;
// The kind of sample an administrator's choice makes of a user's work.
constexpr int kUserWorkSample = 2;

// The reasons of the report panel: callback, text widget and the message that is sent.
struct ReportReason {
    const char* callback;
    const char* text;
    int message;
};
// One table serves three uses: initUIData writes the labels from it, pressedTextOf finds the text
// to recolour, and onButtonClick finds the message to send. A new reason needs a row here and
// widgets of the same names in the layout.
constexpr ReportReason kReasons[] = {
    {"onzhenzhiseqing", "Text_zhenzhiseqing", 373},
    {"onname", "Text_name", 374},
    {"onbuliangxinxi", "Text_buliangxinxi", 375},
    {"onrenshenggongji", "Text_renshenggongji", 376},
    {"onother", "Text_other", 377},
};

// The text that takes the pressed colour with each button.
const char* pressedTextOf(const std::string& callback) {
    // Built once, on the first call. A callback found neither here nor among the reasons, such as
    // "onCover", gives null, and bindCallback then adds no touch listener for it.
    static const std::map<std::string, const char*> texts = {
        {"onReplayLayer", "Text_watch"},   {"onDrawLayer", "Text_draw"},
        {"onOtherPic", "Text_otherpic"},   {"onSaveToPhone", "Text_savetoalbum"},
        {"onDetetePic", "Text_deletepic"}, {"onReport", "Text_report"},
    };
    if (const auto found = texts.find(callback); found != texts.end()) return found->second;
    for (const ReportReason& reason : kReasons)
        if (callback == reason.callback) return reason.text;
    return nullptr;
}

// Share targets by callback; 4 (QQ) has no share of its own and sends nothing.
enum ShareTarget { kShareWeibo = 1, kShareWeChat = 2, kShareMoments = 3, kShareQQ = 4, kShareQZone = 5 };
// Zero means that the callback is no share button, and onButtonClick goes on to its other cases on
// that answer. No target may therefore take the value 0.
int shareTargetOf(const std::string& callback) {
    if (callback == "onWeibo") return kShareWeibo;
    if (callback == "onWeixin") return kShareWeChat;
    if (callback == "onPenyouquan") return kShareMoments;
    if (callback == "onQQ") return kShareQQ;
    if (callback == "onQZone") return kShareQZone;
    return 0;
}

// The lists that showed a deleted work of `owner` load again when they come to the top: the
// owner's home pages and liked works, and the comments and likes on the owner's works.
void markOwnerListsForRefresh(int owner) {
    // The loop walks a snapshot of the targets instead of the registry itself. Marking only sets a
    // target up for a later load; the screen on top is refreshed separately by afterDelete.
    for (RefreshTarget* target : RefreshTargets::instance().snapshot()) {
        const RefreshKind kind = target->refreshKind();
        const bool ownersList = target->shownUserId() == owner;
        if ((kind == RefreshKind::UserPage || kind == RefreshKind::LikedWorks) && ownersList)
            target->markForRefresh();
        // The message centre counts only in list modes 0 and 1. For owner 7, a message centre of
        // user 7 in mode 1 is marked, while the same one in mode 2, or one of user 8, is left
        // alone.
        const int mode = target->listMode();
        if (kind == RefreshKind::MessageCentre && (mode == 0 || mode == 1) && ownersList)
            target->markForRefresh();
    }
}

void show(Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

}  // namespace

void WatchPictureLayer::open(int shownWork) {
    // Leaving the parent first lets the viewer be opened again while it is still up: it is
    // attached anew, and onEnter slides it in for the new work. The id is set before addChild so
    // that whatever runs on entering already sees the right work.
    if (getParent()) removeFromParent();
    workId = shownWork;
    if (g_BaseScene) g_BaseScene->addChild(this, kPageDrawOrder);
}

WorkDetaile* WatchPictureLayer::getCurrentWork() const {
    // Ids of zero and below stand for no work and never reach the hub. Code that waits for an
    // answer should keep the id and ask again, as the record may be gone by then.
    if (workId <= 0) return nullptr;
    return DataManager::getInstance()->getWork(workId);
}

void WatchPictureLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void WatchPictureLayer::initUIData() {
    BaseLayer::initUIData();
    mainPanel = refTo<Widget>("Panel_main");
    sharePanel = refTo<Widget>("Panel_share");
    reportPanel = refTo<Widget>("Panel_report");
    managePanel = refTo<Widget>("Panel_manage");
    albumPanel = refTo<Widget>("Panel_albumlist");
    mask = refTo<Widget>("Panel_mask");
    albumList = refTo<engine::ui::ListView>("ListView_albumlist");
    albumTemplate = refTo<Widget>("Panel_album");
    setTextHelper("30", getMessage(viewermsg::ShareTo));
    // The panels that open over the menu draw above the dimming mask.
    if (Widget* shade = mask.get()) {
        // The order is taken from the mask itself, so a layout that gives the mask order 5 puts
        // these three panels on 6. The share and manage panels keep the order of the layout.
        for (Widget* panel : {mainPanel.get(), reportPanel.get(), albumPanel.get()})
            if (panel) panel->setLocalZOrder(shade->getLocalZOrder() + 1);
    }
    // A freshly built layout starts on the menu, so report reasons left from an earlier opening do
    // not come back with the next work.
    mode = WatchUiMode::Menu;
    setTextHelper("report", getMessage(viewermsg::Report));
    setTextHelper("draw", getMessage(viewermsg::ColourIt));
    setTextHelper("otherpic", getMessage(viewermsg::OtherWorks));
    setTextHelper("deletepic", getMessage(viewermsg::Delete));
    for (const ReportReason& reason : kReasons)
        setTextHelper(findAs<engine::ui::Text>(reason.text, reportPanel.get()), getMessage(reason.message));
    if (auto* album = findAs<engine::ui::Button>("Button_album")) {
        setTextHelper("show", getMessage(viewermsg::ShowAlbums), false, album);
        album->setTitleText(getMessage(viewermsg::AlbumsTitle));
    }
    show(findInUI("Button_savetoalbum"), false);
}

void WatchPictureLayer::initFromLocalData() {
    // All five panels are hidden first, so switching modes cannot leave a panel of the former mode
    // behind. The manage and album panels stay hidden in both modes here; the album panel comes up
    // through toggleAlbumPanel.
    for (Widget* panel :
         {mainPanel.get(), sharePanel.get(), reportPanel.get(), managePanel.get(), albumPanel.get()})
        show(panel, false);
    if (mode == WatchUiMode::Menu) {
        show(mainPanel.get(), true);
        show(sharePanel.get(), true);
        const WorkDetaile* work = getCurrentWork();
        // The record can be missing at this point. The delete button is then hidden, just as it is
        // for a work of another user.
        show(findInUI("Button_deletepic"), work && work->ownerid == DataManager::getInstance()->userid);
    } else {
        show(reportPanel.get(), true);
    }
}

void WatchPictureLayer::changeUImode(WatchUiMode next) {
    mode = next;
    initFromLocalData();
}

void WatchPictureLayer::moveIn() {
    // MoveBy is relative, so the start has to be set exactly one slide length to the left. With a
    // saved x of 0 the drawer starts at -320, moves by +320 and rests at 0. The start distance and
    // the slide must use the same constant, or the drawer would come to rest off its place.
    setPositionX(savedPosition.x - kViewerSlide);
    engine::Action* slide = runAction(engine::MoveBy::create(kSlideSeconds, {kViewerSlide, 0}));
    slide->setTag(kSlideInTag);
    moveActionTag = kSlideInTag;
    moveActionTarget = this;
    moveState = MoveState::SlidingIn;
    if (Widget* shade = mask.get()) {
        // The fade starts from full transparency whatever an earlier slide left behind, and it
        // lasts as long as the slide, so drawer and mask arrive together.
        shade->setOpacity(0);
        shade->runAction(engine::FadeTo::create(kSlideSeconds, kMaskOpacity));
    }
}

// The reverse of moveIn: the drawer moves 320 to the left from where it stands, while the mask
// fades from 127 to 0. The tag on the action, moveActionTag and moveState describe the same slide
// and have to be changed together, as moveIn does.
void WatchPictureLayer::moveOut() {
    engine::Action* slide = runAction(engine::MoveBy::create(kSlideSeconds, {-kViewerSlide, 0}));
    slide->setTag(kSlideOutTag);
    moveActionTag = kSlideOutTag;
    moveActionTarget = this;
    moveState = MoveState::SlidingOut;
    if (Widget* shade = mask.get()) {
        shade->setOpacity(kMaskOpacity);
        shade->runAction(engine::FadeTo::create(kSlideSeconds, 0));
    }
    resumeLowerLayer();
}

void WatchPictureLayer::closeViewer() {
    onBackButtonClick(nullptr);
}

void WatchPictureLayer::bindCallback(const std::string& callbackName, const std::string& callbackType,
                                     Widget* widget) {
    // The base binding comes first, and the touch listener is an addition to it. Only click
    // callbacks that have a text to recolour get one.
    BaseLayer::bindCallback(callbackName, callbackType, widget);
    if (callbackType == "Click" && pressedTextOf(callbackName))
        widget->addTouchEventListener(
            [this](Widget* sender, engine::ui::TouchEventType type) { onButtonTouchRef(sender, type); });
}

void WatchPictureLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    if (sender) {
        if (const char* name = pressedTextOf(sender->getCallbackName())) {
            if (auto* text = findAs<engine::ui::Text>(name, sender)) {
                // A touch that begins always counts as pressed. While the finger moves, the
                // widget's highlight decides, so sliding off the button brings the normal colour
                // back. An ended or cancelled touch leaves the flag false, which also restores it.
                bool pressed = type == engine::ui::TouchEventType::Began;
                if (type == engine::ui::TouchEventType::Moved) pressed = sender->isHighlighted();
                text->setTextColor(getGameLevelColor(pressed ? kPressedTextColour : kTextColour));
            }
        }
    }
    BaseLayer::onButtonTouchRef(sender, type);
}

void WatchPictureLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    WorkDetaile* work = getCurrentWork();
    // Without a record no button of the viewer does anything, the report reasons included. That is
    // why the handlers can take the work by reference; the reference is meant for the call itself
    // and not for a later answer.
    if (!work) return;
    if (name == "onReplayLayer") {
        watchReplay(*work);
    } else if (name == "onDrawLayer") {
        colourPicture(*work);
    } else if (name == "onOtherPic") {
        showOtherWorks(*work);
    } else if (name == "onDetetePic") {
        askToDelete();
    } else if (const int target = shareTargetOf(name); target != 0) {
        share(target, *work);
    } else if (name == "onReport") {
        changeUImode(WatchUiMode::ReportWork);
    } else if (name == "onSaveToPhone") {
        saveToPhone(*work);
    } else if (name == "onCover") {
        onCover(*work);
    } else if (name == "onSample") {
        onSample(*work);
    } else if (name == "onOpenAlbum") {
        toggleAlbumPanel();
    } else if (name == "onAddorDeleteFromAlbum") {
        // The tag was set to the album id by initalbumlistpanel. Rows whose album had no record in
        // the hub carry an empty name, and a tap on such a row is ignored.
        const int albumId = button->getTag();
        const auto row = albums.find(albumId);
        if (row != albums.end() && !row->second.name.empty())
            requestSendAppendOrRemoveWorktoAlbum(albumId, dynamic_cast<engine::ui::Button*>(button));
    } else {
        for (const ReportReason& reason : kReasons)
            if (name == reason.callback) report(reason.message);
    }
}

void WatchPictureLayer::watchReplay(const WorkDetaile& work) {
    // The picture id names files of the replay: only a decimal one is opened.
    if (!g_ReplayLayer || !WorkPaths::isDecimalId(work.picid)) return;
    g_ReplayLayer->openOtherWork(work.picid, workId);
    closeViewer();
}

void WatchPictureLayer::colourPicture(const WorkDetaile& work) {
    if (!g_DrawLayer || !WorkPaths::isDecimalId(work.picid)) return;
    // The picture is handed over before onStart, which takes no argument of its own to say what
    // should be coloured. The same decimal check as in watchReplay comes before both.
    g_DrawLayer->setImageName(work.picid);
    g_DrawLayer->onStart();
    closeViewer();
}

void WatchPictureLayer::showOtherWorks(const WorkDetaile& work) {
    // Copied, because the lambdas below run after the reference to the record has gone out of use.
    // The shown id is kept for the same reason.
    const std::string picture = work.picid;
    if (!WorkPaths::isDecimalId(picture)) return;
    const int shown = workId;
    ScreenRequest::send(
        *this,
        [picture] { ProtocolManager::getInstance()->SendGetOpenWorkList(2, 0, picture, 0, "", "", ""); },
        [this, picture, shown] {
            // If the hub dropped the work while the list was loading, the answer is ignored and
            // the drawer stays as it is. Otherwise the list opens first and the drawer slides out
            // after it. The conversion relies on the decimal check above, as std::stoi throws on
            // text that does not start with a number.
            if (!DataManager::getInstance()->getWork(shown)) return;
            openPictureWorks(std::stoi(picture));
            closeViewer();
        });
}

void WatchPictureLayer::askToDelete() {
    ShowMessageBox(getMessage(viewermsg::DeleteQuestion), getMessage(viewermsg::NoticeTitle), kBoxConfirm);
    // Id and owner are read now, while the record is still there. Two steps follow before they are
    // used: the user confirms the box, and then the delete request succeeds. Only then does
    // afterDelete run, and it cannot count on finding the record of a deleted work.
    const int deleted = workId;
    const WorkDetaile* work = getCurrentWork();
    const int owner = work ? work->ownerid : 0;
    if (g_MessageBoxLayer)
        g_MessageBoxLayer->setCallback(
            whileOpen([this, deleted, owner] {
                ScreenRequest::send(
                    *this, [deleted] { ProtocolManager::getInstance()->SendDeleteMyWork(deleted); },
                    [this, deleted, owner] { afterDelete(deleted, owner); });
            }),
            nullptr);
}

void WatchPictureLayer::afterDelete(int deletedWork, int owner) {
    if (!g_BaseScene) return;
    // The pages are collected first and removed in a second loop, because removing a child changes
    // the very list that the first loop walks. The RefPtr keeps each page alive until its removal
    // is over. Several pages of the same work can be open, and all of them go.
    std::vector<engine::RefPtr<CommentDetailLayer>> pages;
    for (const auto& child : g_BaseScene->getChildren()) {
        auto* page = dynamic_cast<CommentDetailLayer*>(child.get());
        if (page && page->getWorkId() == deletedWork) pages.emplace_back(page);
    }
    for (const auto& page : pages) page->removeFromParent();
    // Lists of the owner are only marked here and load later. The top layer is refreshed at once,
    // and when there is no top layer the feed takes its place.
    markOwnerListsForRefresh(owner);
    if (RuntimeLayer* top = g_BaseScene->getTopLayer())
        top->refreshLayer();
    else if (g_FindLayer)
        g_FindLayer->refreshLayer();
    closeViewer();
}

void WatchPictureLayer::share(int type, const WorkDetaile& work) {
    // The pause menu shares every work the same way: it uploads the preview for the share page and
    // then hands the work's own large preview to the share target.
    if (g_PauseLayer) g_PauseLayer->shareByMode(type, work.picid, work.preview_big);
}

void WatchPictureLayer::report(int reasonMessage) {
    int user = 0;
    int work = 0;
    // Just one of the two ids is filled, and the other stays 0. For work 55 of user 7, ReportWork
    // sends user 0 and work 55, while ReportOwner sends user 7 and work 0. The menu's own report
    // button leads to ReportWork; ReportOwner has to be set through changeUImode.
    if (mode == WatchUiMode::ReportWork) {
        work = workId;
    } else if (mode == WatchUiMode::ReportOwner) {
        const WorkDetaile* shown = getCurrentWork();
        user = shown ? shown->ownerid : 0;
    }
    const int own = DataManager::getInstance()->userid;
    const std::string reason = getMessage(reasonMessage);
    ScreenRequest::send(
        *this, [=] { ProtocolManager::getInstance()->SendReport(user, work, own, reason); },
        [this] {
            // The viewer goes at once, without sliding, so that the thank-you box stands alone.
            removeFromParent();
            ShowMessageBox(getMessage(viewermsg::Reported), getMessage(viewermsg::ReportedTitle), kBoxNotice);
        });
}

void WatchPictureLayer::saveToPhone(const WorkDetaile& work) {
    // Only a preview that already lies in the cache can be saved. Nothing is downloaded here, and
    // without the file the tap has no effect.
    const std::string path = PictureManager::GetCacheFilePath(work.preview_big);
    if (path.empty() || !engine::fileExists(path)) return;
    SDKManager::getInstance()->saveToAlbum(path);
}

void WatchPictureLayer::sendAdminRequest(std::function<void()> sendCall,
                                         std::function<void(WorkDetaile&)> onDone) {
    // The id is fixed when the request goes out, and the record is looked up again when the answer
    // arrives. So onDone changes the work that was asked about, and it is skipped if that record
    // has gone. The local flag changes on success alone, which keeps it in line with the server
    // after a failure.
    const int shown = workId;
    ScreenRequest::send(*this, sendCall, [this, shown, onDone] {
        ShowMessageBox(getMessage(viewermsg::Done), "", kBoxNotice);
        if (WorkDetaile* work = DataManager::getInstance()->getWork(shown)) onDone(*work);
        initFromLocalData();
    });
}

void WatchPictureLayer::onCover(const WorkDetaile& work) {
    const int shown = workId;
    // The flag picks the direction: a work that is a launch cover is offered the cancelling, any
    // other work the input of a cover text. The changed flag makes the next tap take the opposite
    // branch.
    if (work.islaunchcover != 0) {
        ShowMessageBox("", getMessage(viewermsg::CancelCoverQuestion), kBoxConfirm);
        if (g_MessageBoxLayer)
            g_MessageBoxLayer->setCallback(
                whileOpen([this, shown] {
                    sendAdminRequest(
                        [shown] { ProtocolManager::getInstance()->SendCancelLaunchCover(shown); },
                        [](WorkDetaile& changed) { changed.islaunchcover = 0; });
                }),
                nullptr);
        return;
    }
    ShowMessageBox(getMessage(viewermsg::CoverText), getMessage(viewermsg::CoverText), kBoxSingleInput);
    if (!g_MessageBoxLayer) return;
    g_MessageBoxLayer->setInputText(work.mdesc, "");
    g_MessageBoxLayer->setInputMaxLength(kCoverTextLength);
    g_MessageBoxLayer->setCallback(
        whileOpen([this, shown] {
            // The input is read into a copy before the request goes out, because the success of
            // the request opens the shared message box again for its own notice.
            const std::string text = g_MessageBoxLayer->getInput();
            sendAdminRequest(
                [shown, text] { ProtocolManager::getInstance()->SendSetLaunchCover(shown, text); },
                [](WorkDetaile& changed) { changed.islaunchcover = 1; });
        }),
        nullptr);
}

void WatchPictureLayer::onSample(const WorkDetaile& work) {
    const int shown = workId;
    // Works like onCover with the sample flag: a sample is offered the cancelling, and any other
    // work the setting.
    if (work.issample != 0) {
        ShowMessageBox("", getMessage(viewermsg::CancelSampleQuestion), kBoxConfirm);
        if (g_MessageBoxLayer)
            g_MessageBoxLayer->setCallback(
                whileOpen([this, shown] {
                    sendAdminRequest([shown] { ProtocolManager::getInstance()->SendCancelSample(0, shown); },
                                     [](WorkDetaile& changed) { changed.issample = 0; });
                }),
                nullptr);
        return;
    }
    ShowMessageBox("", getMessage(viewermsg::SetSampleQuestion), kBoxConfirm);
    // Setting a sample needs more of the record than its id. These fields are copied for the
    // lambdas, which run after the box is confirmed and cannot use the reference any more.
    const std::string picture = work.picid;
    const int owner = work.ownerid;
    const std::string canvas = work.canvasfile;
    if (g_MessageBoxLayer)
        g_MessageBoxLayer->setCallback(whileOpen([=, this] {
                                           sendAdminRequest(
                                               [=] {
                                                   ProtocolManager::getInstance()->SendSetUsersWorktAsSample(
                                                       shown, picture, kUserWorkSample, owner, canvas);
                                               },
                                               [](WorkDetaile& changed) { changed.issample = 1; });
                                       }),
                                       nullptr);
}

void WatchPictureLayer::toggleAlbumPanel() {
    Widget* panel = albumPanel.get();
    auto* album = findAs<engine::ui::Button>("Button_album");
    if (!panel) return;
    // The visibility of the panel is the only record of whether it is open. The lists are
    // requested on each opening and not on closing, so the rows follow changes made elsewhere.
    if (panel->isVisible()) {
        panel->setVisible(false);
        setTextHelper("show", getMessage(viewermsg::ShowAlbums), false, album);
        return;
    }
    panel->setVisible(true);
    setTextHelper("show", getMessage(viewermsg::HideAlbums), false, album);
    requestalbumlist();
}

void WatchPictureLayer::clearAlbumList() {
    cleanListView(albumList.get(), albumTemplate.get());
}

void WatchPictureLayer::requestalbumlist() {
    const int shown = workId;
    // Both requests report their failures in their own lambdas, since one of the error codes is an
    // ordinary result here. The general failure box is therefore switched off, or the user would
    // see two boxes.
    ScreenRequestOptions quiet;
    quiet.showFailureBox = false;
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetalbumlist(0, kAlbumPageSize); },
        [this, shown, quiet] {
            // The second request starts only after the first has succeeded, because the rows need
            // both the list of albums and the albums that hold this work.
            ScreenRequest::send(
                *this, [shown] { ProtocolManager::getInstance()->SendGetworkalbumref(shown); },
                [this] { initalbumlistpanel(); }, quiet,
                [this] {
                    // Here the code means that the work is in no album. The former list is emptied
                    // so that it cannot mark wrong rows, and the panel is still built, with every
                    // album offering to add the work. The same code on the outer request means
                    // that there are no albums at all, which gets a notice instead of rows.
                    if (DataManager::getInstance()->lastErrorCode == kNoMoreData) {
                        DataManager::getInstance()->workAlbums.list.clear();
                        initalbumlistpanel();
                        return;
                    }
                    clearAlbumList();
                    showRequestFailureBox();
                });
        },
        quiet,
        [this] {
            clearAlbumList();
            if (DataManager::getInstance()->lastErrorCode == kNoMoreData)
                ShowMessageBox(getMessage(viewermsg::NoAlbums), "", kBoxNotice);
            else
                showRequestFailureBox();
        });
}

void WatchPictureLayer::initalbumlistpanel() {
    const DataManager* hub = DataManager::getInstance();
    albums.clear();
    // Two passes merge the lists. The first enters each known album as not holding the work, and
    // the second overwrites those that do. With albums 3 and 5 and the work in 5, row 3 offers
    // adding and row 5 removing. An album named only by the second list still gets a row. The map
    // sorts by id, so the rows appear in that order and not in the hub's.
    for (const int id : hub->albumIds) {
        const auto record = hub->albumMap.find(id);
        albums[id] = {id, record == hub->albumMap.end() ? std::string() : record->second.name, false};
    }
    for (const Albuminfo& album : hub->workAlbums.list)
        albums[album.albumid] = {album.albumid, album.name, true};
    clearAlbumList();
    int index = 0;
    for (const auto& [id, row] : albums) {
        Widget* item = seekListView(albumList.get(), index++, albumTemplate.get());
        if (!item) return;
        setTextHelper("albumname", row.name, false, item);
        if (Widget* button = findInUI("Button_addordelete", item)) {
            // The tag carries the album id back to onButtonClick, so a tap does not depend on the
            // position of the row.
            button->setTag(id);
            setTextHelper("addordelete",
                          getMessage(row.inAlbum ? viewermsg::RemoveFromAlbum : viewermsg::AddToAlbum), false,
                          button);
        }
    }
    if (auto* list = albumList.get()) list->doLayout();
}

void WatchPictureLayer::requestSendAppendOrRemoveWorktoAlbum(int albumId, engine::ui::Button* button) {
    const auto row = albums.find(albumId);
    if (row == albums.end()) return;
    // The request takes 1 to add and 0 to remove, the opposite of the present state.
    const int add = row->second.inAlbum ? 0 : 1;
    const int shown = workId;
    // The button is held through a UiRef and not as a plain pointer, because the panel can be
    // filled again before the answer comes.
    UiRef<engine::ui::Button> tapped(this, button);
    ScreenRequest::send(
        *this, [=] { ProtocolManager::getInstance()->SendAppendOrRemoveWorktoAlbum(shown, add, albumId); },
        [this, albumId, add, tapped] {
            // The row is searched again, since a refill clears the map in the meantime. Flag and
            // label change on success alone, so after a failure the row still offers the same
            // action.
            const auto changed = albums.find(albumId);
            if (changed != albums.end()) changed->second.inAlbum = add == 1;
            setTextHelper("addordelete",
                          getMessage(add == 1 ? viewermsg::RemoveFromAlbum : viewermsg::AddToAlbum), false,
                          tapped.get());
        });
}
