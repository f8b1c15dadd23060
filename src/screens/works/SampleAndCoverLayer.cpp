#include "screens/works/SampleAndCoverLayer.h"

#include "data/DataManager.h"
#include "net/ProtocolManager.h"
#include "ui/LikeButton.h"
#include "ui/Openers.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "ui/WorkCard.h"
#include "util/MessageTable.h"

SampleAndCoverLayer* g_SampleAndCoverLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 8, "g_SampleAndCoverLayer",
                                      [] { return g_SampleAndCoverLayer = SampleAndCoverLayer::create(); });

namespace samplecovermsg {
constexpr int Title = 1116;
constexpr int Samples = 1114;
constexpr int Covers = 1115;
}  // namespace samplecovermsg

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
                                if (const WorkDetaile* work = DataManager::getInstance()->getWork(workId))
                                    WorkCard::fill(*this, card, *work);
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
            if (asked == static_cast<int>(sort)) list.pageFailed(DataManager::getInstance()->lastErrorCode);
        });
}

void SampleAndCoverLayer::updateZanByWorkId(int workId) {
    if (const WorkDetaile* work = DataManager::getInstance()->getWork(workId))
        WorkCard::showLike(*this, list.rowOf(workId), *work);
}

void SampleAndCoverLayer::updateCommentByWorkId(int workId) {
    if (const WorkDetaile* work = DataManager::getInstance()->getWork(workId))
        WorkCard::showComments(*this, list.rowOf(workId), *work);
}

void SampleAndCoverLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (list.onClick(name)) return;
    const int id = button->getTag();
    if (name == "onToSample" || name == "onToCover") {
        const SampleCoverSort chosen =
            name == "onToSample" ? SampleCoverSort::Samples : SampleCoverSort::Covers;
        if (chosen == sort) return;
        sort = chosen;
        ChangeSortButtonStatus(sort);
        list.show({}, 0, false);
        list.reload();
    } else if (name == "onWork" || name == "onComment") {
        // Samples and covers open on their own, without a list to swipe through.
        openWork(id);
    } else if (name == "onAuthor") {
        openUser(id);
    } else if (name == "onLike") {
        LikeButton::like(*this, id, WorkCard::heartOf(*this, list.rowOf(id)));
    }
}
