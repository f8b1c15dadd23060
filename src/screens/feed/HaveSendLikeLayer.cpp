/*
 * Fetches the works a user has liked page by page and draws them as cells in a scrolling list.
 * requestPage sends the request, and its answer sets page and appendMode before initFromLocalData
 * rebuilds or extends the rows from the work ids in DataManager. The busy flag is set with the
 * request and keeps further pulls from asking again. Likes travel separately: onButtonClick notes
 * the work, SendOrCancelZan asks the service, and the answer changes the shared work record, from
 * which updateZanByWorkId redraws a single cell in place.
 */
#include "screens/feed/HaveSendLikeLayer.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftPicker.h"
#include "ui/MessageBoxLayer.h"
#include "ui/Openers.h"
#include "ui/ScreenRequest.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

namespace {

namespace likemsg {
constexpr int PullToRefresh = 94;
constexpr int PullToLoad = 96;
constexpr int Loading = 98;
constexpr int OwnLikeTitle = 242;
constexpr int OwnLikeAsk = 243;
constexpr int Title = 644;
constexpr int NoneOwn = 666;
constexpr int NoneOther = 667;
constexpr int NoMore = 681001;
constexpr int LoadFailed = 681002;
}  // namespace likemsg

// The sort type of the works a user liked.
constexpr int kLikedWorks = 4;
// The error code that marks the end of the list rather than a failed request. On a first page it
// leads to the empty list, on a later one to the NoMore text.
constexpr int kNoMoreData = 4038;
constexpr float kSecondCellX = 7;
constexpr float kDesignWidth = 640;

const char* likedImage(bool liked) {
    return liked ? "res/UI/BG_aixin40_1.png" : "res/UI/BG_aixin40_2.png";
}
const char* commentedImage(bool commented) {
    return commented ? "res/UI/BG_duihuakuang40_1.png" : "res/UI/BG_duihuakuang40_2.png";
}

void showImage(engine::ui::ImageView* view, const std::string& path) {
    if (!view) return;
    // The view keeps the size the layout gave it instead of taking on the size of the texture.
    view->ignoreContentAdaptWithSize(false);
    view->loadTexture(path);
}

}  // namespace

HaveSendLikeLayer* HaveSendLikeLayer::create() {
    return engine::create<HaveSendLikeLayer>();
}

HaveSendLikeLayer::HaveSendLikeLayer() = default;
// Defined here, where the widget types that the header only forward-declares are complete.
HaveSendLikeLayer::~HaveSendLikeLayer() = default;

// This also sets userId back to 0, so setUserId has to be called after it and before onEnter sends
// the first request.
void HaveSendLikeLayer::initLogicData() {
    appendMode = false;
    busy = false;
    page = 0;
    userId = 0;
    clickedWork = 0;
}

void HaveSendLikeLayer::initUIData() {
    RuntimeLayer::initUIData();
    templates.clear();
    // The templates vector holds the reference to each template, and the raw pointers set below
    // only borrow from it. A panel that is not found gives null, which initFromLocalData checks
    // before cloning.
    auto take = [this](const std::string& name) {
        engine::RefPtr<Widget> kept = takeTemplate(*this, name);
        if (kept) templates.push_back(kept);
        return kept.get();
    };
    itemTemplate = take("Panel_item");
    lineTemplate = take("Panel_line");
    emptyTemplate = take("Panel_nowork");
    spaceTemplate = take("Panel_space");
    divisionTemplate = take("Panel_division_16");
    list = refTo<engine::ui::ListView>("ListView_main");
    setTextHelper("title", getMessage(likemsg::Title));
    if (auto* view = list.get()) {
        view->addScrollEventListener([this](Widget*, engine::ui::ScrollEventType type) {
            // Pulls made while a request is out are dropped, not queued.
            if (busy) return;
            if (type == engine::ui::ScrollEventType::BounceTop) onHeadRefresh();
            if (type == engine::ui::ScrollEventType::BounceBottom) onUnderRefresh();
        });
    }
}

void HaveSendLikeLayer::onEnter() {
    RuntimeLayer::onEnter();
    moveIn();
    requestPage(0, false);
}

void HaveSendLikeLayer::refreshLayer() {
    requestPage(0, false);
}

void HaveSendLikeLayer::requestPage(int wanted, bool next) {
    busy = true;
    if (auto* view = list.get())
        setTextHelper(next ? "undermes" : "freshmes", getMessage(likemsg::Loading), false, view);
    // Copied, so that the request names the user chosen at this moment.
    const int user = userId;
    ScreenRequest::send(
        *this,
        [wanted, user] {
            ProtocolManager::getInstance()->SendGetOpenWorkList(kLikedWorks, wanted, "", user, "", "", "");
        },
        [this, wanted, next] {
            // Moves on only once the answer is in. After page 2 has loaded and page 3 has failed,
            // page is still 2 and the next pull asks for 3 again.
            page = wanted;
            appendMode = next;
            initFromLocalData();
        },
        {.showFailureBox = false},
        [this, next] {
            // On success initFromLocalData clears this flag. A failed append never gets there, so
            // it is cleared here, or later pulls would stay blocked.
            busy = false;
            DataManager* hub = DataManager::getInstance();
            auto* view = list.get();
            // A failed append leaves the rows as they are and reports only in the foot's text,
            // without a box.
            if (next) {
                if (view)
                    setTextHelper(
                        "undermes",
                        getMessage(hub->lastErrorCode == kNoMoreData ? likemsg::NoMore : likemsg::LoadFailed),
                        false, view);
                return;
            }
            if (hub->lastErrorCode == kNoMoreData) {
                page = 0;
                // No data on the first page is a valid answer. The old ids have to go, or the
                // rebuild would draw them again instead of the empty panel.
                hub->openWorkIds.clear();
                initFromLocalData();
                return;
            }
            if (view) setTextHelper("freshmes", getMessage(likemsg::PullToRefresh), false, view);
            showRequestFailureBox();
        });
}

// Draws the ids in openWorkIds in one of two ways. In append mode the present rows and cells stay
// and new rows go below them; otherwise both are dropped and built afresh. Either way the old
// spacer is removed first, because its height has to be worked out again from the new rows.
void HaveSendLikeLayer::initFromLocalData() {
    auto* view = list.get();
    if (!view) return;
    DataManager* hub = DataManager::getInstance();
    if (appendMode) {
        for (const char* name : {"Panel_space", "Panel_under"}) {
            if (Widget* item = findInUI(name, view); item && item->getParent())
                view->removeItem(view->getIndex(item));
        }
    } else {
        // The head and foot stay in the list; every line between them goes.
        for (const auto& item : std::vector(view->getItems())) {
            // The loop runs over a copy of the items, because removeItem changes the list's own.
            const std::string& name = item->getName();
            if (name != "Panel_freshhead" && name != "Panel_under")
                view->removeItem(view->getIndex(item.get()));
        }
        if (divisionTemplate) {
            Widget* division = divisionTemplate->clone();
            division->setVisible(true);
            // Index 1 is the place right below the head panel, which stays at index 0.
            view->insertCustomItem(division, 1);
        }
        // Without this, cellOf would still find the old cells below and the loop would skip their
        // works.
        cells.clear();
    }
    Widget* under = findInUI("Panel_under", view);
    // Holds a reference while the foot is out of the list, since removing it could otherwise
    // destroy it before it is pushed back at the end.
    engine::RefPtr<Widget> keepUnder(under);
    if (under) view->removeItem(view->getIndex(under));
    engine::ui::ListView* line = nullptr;
    int inLine = 0;
    for (int workId : hub->openWorkIds) {
        // An id that already has a cell is skipped, so overlapping pages, or an id list that still
        // holds earlier pages, give no second cell.
        if (cellOf(workId) || !lineTemplate || !itemTemplate) continue;
        const WorkDetaile* work = hub->getWork(workId);
        if (!work) continue;
        // Starts a row for the first work and after every second one, so five works make rows of
        // two, two and one. An append begins with a new row as well, because line starts out null.
        if (!line || inLine == 2) {
            Widget* row = lineTemplate->clone();
            row->setVisible(true);
            view->pushBackCustomItem(row);
            line = findAs<engine::ui::ListView>("ListView_line", row);
            // The cloned row may bring along sample items from the layout.
            if (line) line->removeAllItems();
            inLine = 0;
        }
        if (!line) break;
        Widget* item = itemTemplate->clone();
        item->setVisible(true);
        // Only the second cell of a row is moved, to its own left offset.
        if (Widget* ground = findInUI("Panel_bg", item); ground && inLine == 1)
            placeLeft(ground, kSecondCellX);
        // The tag carries the work id, which onButtonClick reads back to learn which work was
        // meant.
        if (Widget* picture = findInUI("Button_pic", item)) picture->setTag(workId);
        if (Widget* like = findInUI("Button_like", item)) like->setTag(workId);
        if (Widget* gift = findInUI("Button_gift", item)) gift->setTag(workId);
        showGiftScreenPicture(findAs<engine::ui::ImageView>("Image_pic", item), work->preview_m);
        // Keeps hold of the like and comment widgets so that the update methods can change them
        // without a rebuild. The gift icon and count are not kept and change only when the cell is
        // built again.
        Cell cell;
        cell.workId = workId;
        cell.likeIcon = refTo<engine::ui::ImageView>("Image_zan", item);
        cell.likeCount = refTo<engine::ui::Text>("Text_zannum", item);
        cell.commentIcon = refTo<engine::ui::ImageView>("Image_comment", item);
        cell.commentCount = refTo<engine::ui::Text>("Text_commentnum", item);
        showImage(cell.likeIcon.get(), likedImage(work->alreadylike != 0));
        setTextHelper(cell.likeCount.get(), std::to_string(work->likecounts));
        showImage(cell.commentIcon.get(), commentedImage(work->alreadycomment != 0));
        setTextHelper(cell.commentCount.get(), std::to_string(work->commentcounts));
        showImage(findAs<engine::ui::ImageView>("Image_gift", item),
                  work->alreadygift ? "res/UI/BG_liwu32_2.png" : "res/UI/BG_liwu32.png");
        setTextHelper("gift", std::to_string(work->gift_count), false, item);
        cells.push_back(cell);
        line->pushBackCustomItem(item);
        ++inLine;
    }
    if (!appendMode) {
        setTextHelper("refreshdate", get_date_now(0) + " " + get_time_now(0), false, view);
        setTextHelper("freshmes", getMessage(likemsg::PullToRefresh), false, view);
        if (hub->openWorkIds.empty() && emptyTemplate) {
            Widget* empty = emptyTemplate->clone();
            empty->setVisible(true);
            setTextHelper("nowork", getMessage(userId == hub->userid ? likemsg::NoneOwn : likemsg::NoneOther),
                          false, empty);
            view->pushBackCustomItem(empty);
        }
    }
    layOutListRows(view);
    const float underHeight = under ? under->getContentSize().height : 0;
    // The height the rows leave free, with room kept for the foot: a list 900 high with a foot of
    // 60 and rows of 500 gets a spacer of 340. The foot is out of the list here, so it is not
    // counted twice.
    const float missing = view->getContentSize().height - underHeight - getAllPanelHeight(view);
    if (missing > 0 && spaceTemplate) {
        Widget* space = spaceTemplate->clone();
        space->setVisible(true);
        space->setContentSize({kDesignWidth, missing});
        view->pushBackCustomItem(space);
    }
    // The rows are in place, so pulls may send requests again. appendMode goes back to false, so
    // that a later call rebuilds unless an answer sets it.
    busy = false;
    appendMode = false;
    if (under) {
        view->pushBackCustomItem(under);
        setTextHelper("undermes", getMessage(likemsg::PullToLoad), false, under);
    }
    // The second pass takes in the spacer and the foot, which were added after the first.
    layOutListRows(view);
}

void HaveSendLikeLayer::onHeadRefresh() {
    if (!busy) requestPage(0, false);
}

void HaveSendLikeLayer::onUnderRefresh() {
    auto* view = list.get();
    if (busy || !view || !findInUI("Panel_under", view)) return;
    // Pages count from 0, so the first pull at the foot asks for page 1.
    requestPage(page + 1, true);
}

// The pointer leads into the cells vector and is good only until a cell is added or the vector is
// cleared.
HaveSendLikeLayer::Cell* HaveSendLikeLayer::cellOf(int workId) {
    auto found =
        std::find_if(cells.begin(), cells.end(), [&](const Cell& cell) { return cell.workId == workId; });
    return found == cells.end() ? nullptr : &*found;
}

bool HaveSendLikeLayer::showsWork(int workId) const {
    return std::any_of(cells.begin(), cells.end(), [&](const Cell& cell) { return cell.workId == workId; });
}

// Reads the counts from the shared work record, so that record has to be changed before this is
// called. Does nothing for a work without a cell here.
void HaveSendLikeLayer::updateZanByWorkId(int workId) {
    Cell* cell = cellOf(workId);
    const WorkDetaile* work = DataManager::getInstance()->getWork(workId);
    if (!cell || !work) return;
    setTextHelper(cell->likeCount.get(), std::to_string(work->likecounts));
    showImage(cell->likeIcon.get(), likedImage(work->alreadylike != 0));
}

void HaveSendLikeLayer::updateCommentByWorkId(int workId) {
    Cell* cell = cellOf(workId);
    const WorkDetaile* work = DataManager::getInstance()->getWork(workId);
    if (!cell || !work) return;
    setTextHelper(cell->commentCount.get(), std::to_string(work->commentcounts));
    showImage(cell->commentIcon.get(), commentedImage(work->alreadycomment != 0));
}

void HaveSendLikeLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onToCommentDetailLayer") {
        openWork(button->getTag());
    } else if (name == "onSendLike") {
        // Set before anything is sent, because SendOrCancelZan takes its work from this field.
        clickedWork = button->getTag();
        DataManager* hub = DataManager::getInstance();
        const WorkDetaile* work = hub->getWork(clickedWork);
        if (!work) return;
        // Only a first like on the user's own work is asked about. Another user's work, or taking
        // back a like, goes straight to the service, and an existing like turns the click into a
        // cancel.
        if (work->ownerid != hub->userid || work->alreadylike) {
            SendOrCancelZan(work->alreadylike != 0);
            return;
        }
        ShowMessageBox(getMessage(likemsg::OwnLikeAsk), getMessage(likemsg::OwnLikeTitle), kBoxConfirm);
        if (g_MessageBoxLayer)
            g_MessageBoxLayer->setCallback(whileOpen([this] { SendOrCancelZan(false); }), nullptr);
    }
}

void HaveSendLikeLayer::SendOrCancelZan(bool cancel) {
    // Nothing changes before the service answers; the answer changes the work that was sent.
    const int workId = clickedWork;
    ScreenRequest::send(
        *this,
        [cancel, workId] {
            if (cancel) {
                ProtocolManager::getInstance()->SendCancelLike(-1, workId);
            } else {
                ProtocolManager::getInstance()->SendLike(workId);
            }
        },
        [cancel, workId] {
            // Uses only shared managers and the captured values, not the screen's own fields. The
            // work is looked up anew because the record may be gone by the time the answer
            // arrives.
            DataManager* hub = DataManager::getInstance();
            UserStatManager::getInstance()->StatPraiseCount();
            WorkDetaile* work = hub->getWork(workId);
            if (!work) return;
            work->alreadylike = cancel ? 0 : 1;
            // A cancel takes a count of 12 to 11, and a like takes it to 13.
            work->likecounts += cancel ? -1 : 1;
            // Told after the record has changed, so that screens reading it show the new state.
            hub->RefreshLayerAboutLike(workId, work->ownerid, work->alreadylike != 0);
            hub->UpdateZanByWorkid(workId);
        },
        {.keepAlive = true});
}
