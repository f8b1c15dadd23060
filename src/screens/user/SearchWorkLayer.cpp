#include "screens/user/SearchWorkLayer.h"

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "net/ProtocolManager.h"
#include "screens/feed/WorkCardTaps.h"
#include "screens/user/RowGeometry.h"
#include "ui/Openers.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "ui/WorkCard.h"
#include "ui/WorkFrame.h"
#include "util/MessageTable.h"

SearchWorkLayer* g_SearchWorkLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 11, "g_SearchWorkLayer",
                                      [] { return g_SearchWorkLayer = SearchWorkLayer::create(); });

constexpr int kSearchSortType = 7;
// The list stops growing here.
constexpr int kMostCards = 200;
constexpr int kSearchingMessage = 758;
constexpr int kNothingFoundMessage = 504038;
constexpr float kListFadeSeconds = 0.1f;

}  // namespace

void SearchWorkLayer::searchWorkIdWorkNameWorkDesc(const std::string& searched, int page) {
    // The name of a picture stands for its works; anything else is matched by the service.
    const int pictureId = AssetManager::getInstance()->getPictureByName(searched);
    if (pictureId > 0) {
        ProtocolManager::getInstance()->SendGetOpenWorkList(kSearchSortType, page, std::to_string(pictureId),
                                                            0, "", "", "");
    } else {
        ProtocolManager::getInstance()->SendGetOpenWorkList(kSearchSortType, page, searched, 0, "", "",
                                                            searched);
    }
}

void SearchWorkLayer::initUIData() {
    BaseLayer::initUIData();
    // The list fills the search screen's panel, not the whole screen.
    fitUIToContentSize();
    // A frame raises the picture from where the layout puts it; a reused card starts from there again.
    Widget* picture = findInUI("Button_work", findInUI("Panel_workcard"));
    pictureTop = picture && picture->getFrameRule().top ? *picture->getFrameRule().top : 0.0f;
    cards.attach(*this, {.row = "Panel_workcard",
                         .load = [this](int page) { requestPage(page); },
                         .fill =
                             [this](Widget* card, int workId) {
                                 const WorkDetaile* work = DataManager::getInstance()->getWork(workId);
                                 if (!work) return;
                                 // The frame places the picture first; the card then fits its strips to it.
                                 showFrame(card, work->vipframe);
                                 WorkCard::fill(*this, card, *work);
                             }});
    showNoData(false);
}

void SearchWorkLayer::showFrame(Widget* card, int frameId) {
    const float top = pictureTop - static_cast<float>(workFrameRaise(frameId));
    if (Widget* picture = findInUI("Button_work", card); picture && picture->getFrameRule().top != top) {
        row_geometry::setTop(picture, top);
        if (auto* parent = dynamic_cast<Widget*>(picture->getParent())) parent->doLayout();
    }
    auto* frame = findAs<engine::ui::ImageView>("Image_frame", card);
    showWorkFrame(*this, frame, frameId);
    if (Widget* shown = findInUI("Image_pic", card); frame && shown)
        frame->setLocalZOrder(shown->getLocalZOrder() + 1);
}

void SearchWorkLayer::doLayout() {
    BaseLayer::doLayout();
    // The list fills the search screen's panel, not the whole screen.
    if (fitUIToContentSize()) cards.onListSizeChanged();
}

void SearchWorkLayer::initFromLocalData() {
    showNoData(false);
}

void SearchWorkLayer::showNoData(bool searching) {
    const bool empty = cards.ids().empty();
    setTextHelper("nodata", searching ? getMessage(kSearchingMessage)
                            : empty   ? getMessage(kNothingFoundMessage)
                                      : "");
    // Nothing found is the list's own empty look; this line only tells that a search runs.
    if (Widget* notice = findInUI("Panel_nodata")) notice->setVisible(searching && empty);
}

void SearchWorkLayer::SearchWorkAndUpdateList(const std::string& searched) {
    text = searched;
    ++searchNumber;
    // The cards of an earlier text go at once; a first page that fails leaves none behind.
    cards.show({}, 0, false);
    showNoData(true);
    cards.reload();
}

void SearchWorkLayer::requestPage(int page) {
    if (page > 0 && static_cast<int>(cards.ids().size()) >= kMostCards) {
        cards.pageFailed(PagedList::kNoMoreDataCode);
        return;
    }
    const std::string searched = text;
    const int number = searchNumber;
    ScreenRequest::send(
        *this, [searched, page] { searchWorkIdWorkNameWorkDesc(searched, page); },
        [this, page] {
            cards.pageLoaded(DataManager::getInstance()->openWorkIds);
            showNoData(false);
            if (page != 0) return;
            setVisible(true);
            if (auto* list = cards.listView()) {
                list->stopAllActions();
                list->setOpacity(0);
                list->runAction(engine::FadeIn::create(kListFadeSeconds));
            }
        },
        {.showLoading = true,
         .showFailureBox = false,
         .stillShowing = [this, number] { return number == searchNumber; }},
        [this, page] {
            if (page == 0) DataManager::getInstance()->openWorkIds.clear();
            cards.pageFailed(DataManager::getInstance()->lastErrorCode);
            showNoData(false);
            // Nothing found is an answer too: the list says so.
            if (page == 0 && DataManager::getInstance()->lastErrorCode == PagedList::kNoMoreDataCode)
                setVisible(true);
        });
}

void SearchWorkLayer::updateZanByWorkId(int workId) {
    WorkCard::redraw(*this, cards.rowOf(workId), workId, WorkCard::Part::Like);
}

void SearchWorkLayer::updateCommentByWorkId(int workId) {
    WorkCard::redraw(*this, cards.rowOf(workId), workId, WorkCard::Part::Comments);
}

void SearchWorkLayer::updateGiftByWorkId(int workId) {
    WorkCard::redraw(*this, cards.rowOf(workId), workId, WorkCard::Part::Gifts);
}

void SearchWorkLayer::updateGuanming(int workId) {
    WorkCard::redraw(*this, cards.rowOf(workId), workId, WorkCard::Part::Naming);
}

void SearchWorkLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (cards.onClick(name)) return;
    if (WorkCardTaps::onClick(*this, cards, name, button)) return;
    // A found work opens alone: the search is no list to swipe through.
    if (name == "onWork" || name == "onComment" || name == "onToCommentDetailLayer")
        openWork(button->getTag());
}
