#include "data/screens/CatalogListLayer.h"

#include <algorithm>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/SaveManager.h"
#include "data/screens/PictureListLayer.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/MainLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ThemeColours.h"
#include "util/MessageTable.h"

CatalogListLayer* g_CatalogListLayer = nullptr;

namespace {

constexpr int kRecentPageSize = 8;
constexpr int kClassPageSize = 12;
constexpr int kRecentTitle = 627;
constexpr int kScreenTitle = 626;
constexpr int kNoRecentText = 11;
constexpr int kSelectedColour = 4;
constexpr int kPlainColour = 16;
constexpr float kRiseDistance = 1200.0f;
constexpr char kArtistDescription[] = "artist";

// The main screen's middle button opens the catalogue.
const ScreenRegistration registration(RegistryStep::First, 11, "g_CatalogListLayer", [] {
    g_CatalogListLayer = CatalogListLayer::create();
    MainLayer::setCatalogueScreen(g_CatalogListLayer);
    return g_CatalogListLayer;
});

}  // namespace

void CatalogListLayer::initLogicData() {
    m_class = SaveManager::getInstance()->setting.recentDraw.empty() ? 1 : 0;
    m_shown = kClassPageSize;
    m_localOnly = false;
}

int CatalogListLayer::getMaxPic() const {
    return m_class == 0 ? kRecentPageSize : kClassPageSize;
}

void CatalogListLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void CatalogListLayer::initUIData() {
    BaseLayer::initUIData();
    m_list = refTo<engine::ui::ListView>("ListView_scrolllist");
    m_classStrip = refTo<engine::ui::ListView>("ListView_itemclasslist");
    m_classTemplate = refTo<Widget>("Panel_itemclass");
    m_bannerTemplate = refTo<Widget>("Panel_recommendpicitem");
    m_rowTemplate = refTo<Widget>("Panel_twopicitem");
    m_space = refTo<Widget>("Panel_space");
    m_under = refTo<Widget>("Panel_under");
    if (Widget* mes = findInUI("Panel_mes")) mes->setVisible(false);
    if (auto* title = findAs<engine::ui::Text>("Text_title")) title->setString(getMessage(kScreenTitle));
    cleanListView(m_list.get(), m_bannerTemplate.get());
    cleanListView(m_list.get(), m_rowTemplate.get());
    cleanListView(m_classStrip.get(), m_classTemplate.get());
    if (m_list) {
        m_list->setScrollBarEnabled(true);
        m_list->addScrollEventListener([this](engine::ui::Widget*, engine::ui::ScrollEventType event) {
            if (event == engine::ui::ScrollEventType::BounceBottom && m_under && m_under->isVisible())
                onUnderRefresh();
        });
    }
}

std::vector<PictureServerData> CatalogListLayer::classPictures() const {
    std::vector<PictureServerData> pictures;
    AssetManager* assets = AssetManager::getInstance();
    if (m_class == 0) {
        const auto& recent = SaveManager::getInstance()->setting.recentDraw;
        for (auto entry = recent.rbegin(); entry != recent.rend(); ++entry) {
            PictureServerData picture = assets->getPictureData(entry->image);
            if (picture.picid <= 0) continue;
            pictures.push_back(picture);
        }
        return pictures;
    }
    const std::vector<CatelogServerData> top = assets->getTopCatelogList();
    if (m_class > static_cast<int>(top.size())) return pictures;
    return assets->getSubPictureList(top[static_cast<std::size_t>(m_class - 1)], m_localOnly);
}

void CatalogListLayer::initFromLocalData() {
    if (!getUIRoot()) return;
    PictureManager* cache = PictureManager::getInstance();
    cache->clearDrawDataQueue();
    m_shown = getMaxPic();
    setTextHelper("nodata", "");

    // The class strip: the recent pictures, then one item per top catalogue.
    const std::vector<CatelogServerData> top = AssetManager::getInstance()->getTopCatelogList();
    m_class = std::clamp(m_class, 0, static_cast<int>(top.size()));
    m_thumbnails.clear();
    cleanListView(m_classStrip.get(), m_classTemplate.get());
    LocalSetting& setting = SaveManager::getInstance()->setting;
    for (int i = 0; i <= static_cast<int>(top.size()); ++i) {
        Widget* item = seekListView(m_classStrip.get(), i, m_classTemplate.get());
        if (!item) break;
        if (Widget* button = findInUI("Button_itemclass", item)) button->setTag(i);
        const bool artist = i >= 1 && top[static_cast<std::size_t>(i - 1)].desc == kArtistDescription;
        setTextHelper("itemclass",
                      i == 0 ? getMessage(kRecentTitle) : top[static_cast<std::size_t>(i - 1)].catalogname,
                      false, item);
        if (Widget* mark = findInUI("Image_newimage", item))
            mark->setVisible(artist && !setting.isLookedUSubmmitUserpic && i != m_class);
        if (auto* text = findAs<engine::ui::Text>("Text_itemclass", item))
            text->setTextColor(getGameLevelColor(i == m_class ? kSelectedColour : kPlainColour));
        if (Widget* ground = findInUI("Image_itemclassbg", item)) ground->setVisible(i == m_class);
    }
    if (m_classStrip) layOutList(m_classStrip.get());

    // An artist class counts as seen once shown.
    const bool artistClass =
        m_class >= 1 && top[static_cast<std::size_t>(m_class - 1)].desc == kArtistDescription;
    if (artistClass && !setting.isLookedUSubmmitUserpic) {
        setting.isLookedUSubmmitUserpic = true;
        SaveManager::getInstance()->SaveSetting();
    }
    if (Widget* bar = findInUI("Panel_subuserpic")) bar->setVisible(artistClass);

    cleanListView(m_list.get(), m_bannerTemplate.get());
    cleanListView(m_list.get(), m_rowTemplate.get());
    const std::vector<PictureServerData> pictures = classPictures();
    if (m_class == 0) {
        if (setting.recentDraw.empty()) setTextHelper("nodata", getMessage(kNoRecentText));
        for (std::size_t i = 0; i < pictures.size() && static_cast<int>(i) < m_shown; ++i) {
            const std::string picid = std::to_string(pictures[i].picid);
            if (!AssetManager::drawDataExists(picid)) cache->addDrawData(picid);
        }
    } else {
        const CatelogServerData& catalogue = top[static_cast<std::size_t>(m_class - 1)];
        const std::vector<CatelogServerData> subs = AssetManager::getInstance()->getSubCatelogList(catalogue);
        for (std::size_t i = 0; i < subs.size(); ++i) {
            Widget* banner = seekListView(m_list.get(), static_cast<int>(i), m_bannerTemplate.get());
            if (!banner) break;
            showPictureAddress(findAs<engine::ui::ImageView>("Image_recommendpicitem", banner),
                               subs[i].urlbig);
            setTextHelper("recommendtitle", subs[i].catalogname, false, banner);
            if (Widget* button = findInUI("Button_recommendpicitem", banner))
                button->setTag(static_cast<int>(i));
        }
    }
    initTwoPicCatalog(0, std::min(static_cast<int>(pictures.size()), m_shown), pictures);
    placeFooter(static_cast<int>(pictures.size()));
    if (m_class == 0 && !cache->drawDataQueue().empty()) {
        cache->doDownload();
        cache->setCallback(whileOpen([this] { initFromLocalData(); }));
    }
    if (m_list) m_list->jumpToTop();
}

void CatalogListLayer::initTwoPicCatalog(int first, int end, const std::vector<PictureServerData>& pictures) {
    for (int i = first; i < end && i < static_cast<int>(pictures.size()); ++i) {
        Widget* row = seekListView(m_list.get(), i / 2, m_rowTemplate.get());
        if (!row) return;
        auto* cells = findAs<engine::ui::ListView>("ListView_twopicitem", row);
        if (!cells) return;
        Widget* cellTemplate = findInUI("Panel_picdetail", cells);
        if (i % 2 == 0) cleanListView(cells, cellTemplate);
        Widget* cell = seekListView(cells, i % 2, cellTemplate);
        fillPictureCell(*this, cell, pictures[static_cast<std::size_t>(i)], m_class >= 1, m_thumbnails);
    }
}

void CatalogListLayer::placeFooter(int total) {
    const bool more = m_shown < total;
    if (m_under) m_under->setVisible(more);
    if (m_space) m_space->setVisible(!more);
    if (m_list) {
        // Rows move behind the templates they were cloned from; the footer and spacer stay last.
        layOutList(m_list.get());
    }
}

void CatalogListLayer::LoadData() {
    if (!getUIRoot()) return;
    const std::vector<PictureServerData> pictures = classPictures();
    initTwoPicCatalog(m_shown - getMaxPic(), std::min(static_cast<int>(pictures.size()), m_shown), pictures);
    placeFooter(static_cast<int>(pictures.size()));
}

void CatalogListLayer::onUnderRefresh() {
    m_shown += getMaxPic();
    LoadData();
}

void CatalogListLayer::updataCatalogImageBypic(const std::string& picid) {
    refreshThumbnail(m_thumbnails, picid);
}

namespace {
BaseLayer* submitDrawingScreen = nullptr;
}  // namespace

void CatalogListLayer::setSubmitDrawingScreen(BaseLayer* screen) {
    submitDrawingScreen = screen;
}

void CatalogListLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "toSubUserPic") {
        if (submitDrawingScreen) submitDrawingScreen->attachUnlessAttached();
    } else if (name == "OnSelectClass") {
        m_class = button->getTag();
        m_shown = getMaxPic();
        initFromLocalData();
    } else if (name == "OnToPicAndSample") {
        const std::string picid = std::to_string(button->getTag());
        if (m_class == 0 || workExists(picid)) {
            openPictureFromList(picid);
            if (m_class == 0 && m_list) m_list->jumpToTop();
        } else {
            openPictureFromList(picid);
        }
    } else if (name == "OnToPictureList") {
        if (m_class < 1 || !g_PictureListLayer) return;
        const std::vector<CatelogServerData> top = AssetManager::getInstance()->getTopCatelogList();
        if (m_class > static_cast<int>(top.size())) return;
        const std::vector<CatelogServerData> subs =
            AssetManager::getInstance()->getSubCatelogList(top[static_cast<std::size_t>(m_class - 1)]);
        const int tag = button->getTag();
        if (tag < 0 || tag >= static_cast<int>(subs.size())) return;
        const CatelogServerData& sub = subs[static_cast<std::size_t>(tag)];
        g_PictureListLayer->open(sub, AssetManager::getInstance()->getSubPictureList(sub, m_localOnly));
    } else if (name == "onBack") {
        onBackButtonClick(button);
    }
}

void CatalogListLayer::onBackButtonClick(Widget* button) {
    BaseLayer::onBackButtonClick(button);
}

void CatalogListLayer::moveIn() {
    setPositionY(savedPosition.y - kRiseDistance);
    engine::Action* slide = runAction(engine::MoveBy::create(kSlideSeconds, {0, kRiseDistance}));
    slide->setTag(kSlideInTag);
    moveActionTag = kSlideInTag;
    moveActionTarget = this;
    moveState = MoveState::SlidingIn;
}

void CatalogListLayer::moveOut() {
    engine::Action* slide = runAction(engine::MoveBy::create(kSlideSeconds, {0, -kRiseDistance}));
    slide->setTag(kSlideOutTag);
    moveActionTag = kSlideOutTag;
    moveActionTarget = this;
    moveState = MoveState::SlidingOut;
    resumeLowerLayer();
}
