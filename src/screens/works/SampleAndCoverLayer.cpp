/*
 * Runs a paged list of work cards under two tabs. A tab tap changes the sort and reloads the list,
 * whose load callback sends the request with that sort; the answer hands the ids in DataManager to
 * the list, and the fill callback looks each work up again to draw its card. Both tabs share one
 * list and one id store, so each request remembers the sort it was sent with and its answer counts
 * only while that sort is still chosen.
 */
#include "screens/works/SampleAndCoverLayer.h"

#include <algorithm>
#include <vector>

#include "data/DataManager.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/feed/WorkCardTaps.h"
#include "ui/Openers.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "ui/WorkCard.h"
#include "util/MessageTable.h"

SampleAndCoverLayer* g_SampleAndCoverLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 36, "g_SampleAndCoverLayer",
                                      [] { return g_SampleAndCoverLayer = SampleAndCoverLayer::create(); });

namespace samplecovermsg {
constexpr int Title = 1116;
constexpr int Samples = 1114;
constexpr int Covers = 1115;
}  // namespace samplecovermsg

// These are positions in the tab array given to tabs.attach in initUIData, so both must change
// together. They are not the service's sort numbers, which SampleCoverSort holds.
constexpr int kSampleTab = 0;
constexpr int kCoverTab = 1;

}  // namespace

void openSampleAndCoverLayer() {
    if (g_SampleAndCoverLayer) g_SampleAndCoverLayer->detachThenAttach(10);
}

void SampleAndCoverLayer::initLogicData() {
    sort = SampleCoverSort::Covers;
}

void SampleAndCoverLayer::initUIData() {
    BaseLayer::initUIData();
    setTextHelper("title", getMessage(samplecovermsg::Title));
    setTextHelper("sample", getMessage(samplecovermsg::Samples));
    setTextHelper("cover", getMessage(samplecovermsg::Covers));
    tabs.attach(*this, {{"Button_sample", "Text_sample", "Image_sampleline"},
                        {"Button_cover", "Text_cover", "Image_coverline"}});
    list.attach(*this, {.row = "Panel_workcard",
                        .load = [this](int page) { requestworkList(page); },
                        .fill =
                            [this](Widget* card, int workId) {
                                // The list holds only ids; a work that DataManager does not know
                                // leaves its card unfilled.
                                if (const WorkDetaile* work = DataManager::getInstance()->getWork(workId))
                                    fillRow(card, *work);
                            }});
}

void SampleAndCoverLayer::initFromLocalData() {
    ChangeSortButtonStatus(sort);
    // Each opening starts from an empty list; the first page comes once the screen has slid in.
    list.show({}, 0, false);
}

void SampleAndCoverLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void SampleAndCoverLayer::onFadeIn() {
    BaseLayer::onFadeIn();
    list.reload();
}

void SampleAndCoverLayer::ChangeSortButtonStatus(SampleCoverSort shown) {
    tabs.select(shown == SampleCoverSort::Samples ? kSampleTab : kCoverTab);
}

void SampleAndCoverLayer::requestworkList(int page) {
    // Taken by value now, because sort may change before the answer. If Covers (10) was asked and
    // Samples (9) is chosen meanwhile, 10 differs from 9 and the answer is dropped.
    const int asked = static_cast<int>(sort);
    ScreenRequest::send(
        *this,
        [asked, page] {
            ProtocolManager::getInstance()->SendGetOpenWorkList(asked, page, "", 0, "", "", "");
        },
        [this, asked] {
            // A tab changed while the page was on its way: the answer is not this tab's.
            if (asked != static_cast<int>(sort)) return;
            list.pageLoaded(DataManager::getInstance()->openWorkIds);
        },
        {.showFailureBox = false},
        [this, asked] {
            // A failure of the tab that was left must not show as a failure of the one now open.
            if (asked == static_cast<int>(sort)) list.pageFailed(DataManager::getInstance()->lastErrorCode);
        });
}

void SampleAndCoverLayer::fillRow(Widget* card, const WorkDetaile& work) {
    // The common fill comes first, as the number below replaces whatever it wrote in the debug
    // text.
    WorkCard::fill(*this, card, work);
    // Here the debug mark numbers the rows from 0, in list order.
    if (auto* debugText = findAs<engine::ui::Text>("Text_debug", card); debugText && debugText->isVisible()) {
        const std::vector<int>& shown = list.ids();
        const auto at = std::find(shown.begin(), shown.end(), work.workid);
        // With ids 7, 9 and 12, work 9 gets "1". An id missing from the list would give the list's
        // size.
        debugText->setString(std::to_string(at - shown.begin()));
    }
}

void SampleAndCoverLayer::updateZanByWorkId(int workId) {
    // The four updates differ only in the part they redraw. rowOf gives null for a work without a
    // row here, and that null is passed on.
    WorkCard::redraw(*this, list.rowOf(workId), workId, WorkCard::Part::Like);
}

void SampleAndCoverLayer::updateCommentByWorkId(int workId) {
    WorkCard::redraw(*this, list.rowOf(workId), workId, WorkCard::Part::Comments);
}

void SampleAndCoverLayer::updateGiftByWorkId(int workId) {
    WorkCard::redraw(*this, list.rowOf(workId), workId, WorkCard::Part::Gifts);
}

void SampleAndCoverLayer::updateGuanming(int workId) {
    WorkCard::redraw(*this, list.rowOf(workId), workId, WorkCard::Part::Naming);
}

void SampleAndCoverLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    // The list gets the first look at a click, then the tabs, then the shared card taps; the
    // work's page opens only for what those leave over.
    if (list.onClick(name)) return;
    const int id = button->getTag();
    if (name == "onToSample" || name == "onToCover") {
        const SampleCoverSort chosen =
            name == "onToSample" ? SampleCoverSort::Samples : SampleCoverSort::Covers;
        // A tap on the tab already shown neither reloads nor moves the list.
        if (chosen == sort) return;
        sort = chosen;
        ChangeSortButtonStatus(sort);
        // The old tab's rows stay until the new tab's first page replaces them; a page of the old
        // tab still on its way is dropped by its answer.
        if (list.isLoading()) list.show(list.ids(), list.nextPage(), list.hasEnded());
        // The sort has to be set before this, because the load callback reads it when it builds
        // the request.
        list.reload();
    } else if (WorkCardTaps::onClick(*this, list, name, button)) {
        return;
    } else if (name == "onWork" || name == "onComment") {
        // Samples and covers open on their own, without a list to swipe through.
        openWork(id);
    }
}
