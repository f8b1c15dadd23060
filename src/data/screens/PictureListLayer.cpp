#include "data/screens/PictureListLayer.h"

#include <algorithm>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/ScreenRegistry.h"

PictureListLayer* g_PictureListLayer = nullptr;

namespace {

constexpr int kPageSize = 20;
constexpr char kAdvanceDescription[] = "advance";

const ScreenRegistration registration(RegistryStep::First, 1, "g_PictureListLayer",
                                      [] { return g_PictureListLayer = PictureListLayer::create(); });

}  // namespace

void PictureListLayer::intiLogicData() {
    m_pictures.clear();
    m_shown = kPageSize;
}

void PictureListLayer::open(const CatelogServerData& catalogue, std::vector<PictureServerData> pictures) {
    m_pictures = std::move(pictures);
    m_catalogue = catalogue;
    attachUnlessAttached();
    if (m_list) m_list->jumpToTop();
}

void PictureListLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void PictureListLayer::initUIData() {
    BaseLayer::initUIData();
    m_list = refTo<engine::ui::ListView>("ListView_main");
    m_rowTemplate = refTo<Widget>("Panel_twopicitem");
    m_space = refTo<Widget>("Panel_space");
    m_under = refTo<Widget>("Panel_under");
    if (Widget* empty = findInUI("Text_nodata")) empty->setVisible(false);
    cleanListView(m_list.get(), m_rowTemplate.get());
    if (m_list) {
        m_list->addScrollEventListener([this](engine::ui::Widget*, engine::ui::ScrollEventType event) {
            if (event == engine::ui::ScrollEventType::BounceBottom && m_under && m_under->isVisible())
                onUnderRefresh();
        });
    }
}

void PictureListLayer::initFromLocalData() {
    if (!getUIRoot()) return;
    m_shown = kPageSize;
    setTextHelper("catalog", m_catalogue.catalogname);
    cleanListView(m_list.get(), m_rowTemplate.get());
    m_thumbnails.clear();
    const bool advance = m_catalogue.desc == kAdvanceDescription;
    if (Widget* banner = findInUI("Panel_title")) banner->setVisible(advance);
    if (advance) showPictureAddress(findAs<engine::ui::ImageView>("Image_title"), m_catalogue.url);
    const int count = std::min(static_cast<int>(m_pictures.size()), kPageSize);
    initTwoPicCatalog(0, count, m_pictures);
    if (Widget* empty = findInUI("Text_nodata")) empty->setVisible(count == 0);
    setUnderAndSpace(count, static_cast<int>(m_pictures.size()));
}

void PictureListLayer::initTwoPicCatalog(int first, int end, const std::vector<PictureServerData>& pictures) {
    for (int i = first; i < end && i < static_cast<int>(pictures.size()); ++i) {
        Widget* row = seekListView(m_list.get(), i / 2, m_rowTemplate.get());
        if (!row) return;
        auto* cells = findAs<engine::ui::ListView>("ListView_twopicitem", row);
        if (!cells) return;
        Widget* cellTemplate = findInUI("Panel_picdetail", cells);
        if (i % 2 == 0) cleanListView(cells, cellTemplate);
        fillPictureCell(*this, seekListView(cells, i % 2, cellTemplate),
                        pictures[static_cast<std::size_t>(i)], true, m_thumbnails);
    }
}

void PictureListLayer::setUnderAndSpace(int shown, int total) {
    const bool more = shown < total;
    if (m_under) m_under->setVisible(more);
    if (m_space) m_space->setVisible(!more);
    if (m_list) layOutList(m_list.get());
}

void PictureListLayer::LoadData() {
    if (!getUIRoot()) return;
    const int end = std::min(static_cast<int>(m_pictures.size()), m_shown);
    initTwoPicCatalog(m_shown - kPageSize, end, m_pictures);
    setUnderAndSpace(end, static_cast<int>(m_pictures.size()));
}

void PictureListLayer::onUnderRefresh() {
    m_shown += kPageSize;
    LoadData();
}

void PictureListLayer::updataCatalogImageBypic(const std::string& picid) {
    refreshThumbnail(m_thumbnails, picid);
}

void PictureListLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "OnToPicAndSample") {
        openPictureFromList(std::to_string(button->getTag()));
    } else if (name == "onBack") {
        onBackButtonClick(button);
    }
}
