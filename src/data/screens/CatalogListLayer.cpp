/*
 * Fills the catalogue screen from one selection, m_class: 0 stands for the recent pictures and k
 * for the k-th top catalogue. Choosing a class by tap or swipe sets m_class and calls
 * initFromLocalData, which rebuilds the strip, the sub-catalogue block and the first page of
 * picture rows. Reaching the end of the list raises m_shown by one page, and LoadData appends only
 * the rows that this adds. For recent pictures whose region data is missing, both paths start a
 * download and run again when its callback fires. Button tags written while filling carry class
 * numbers and sub-catalogue indexes back to onButtonClick.
 */
#include "data/screens/CatalogListLayer.h"

#include <algorithm>

#include "colouring/DrawManager.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/SaveManager.h"
#include "data/screens/PictureListLayer.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "net/screens/CoverLayer.h"
#include "screens/user/PhotoLayer.h"
#include "ui/AdvanceListView.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/MainLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/SwipePaging.h"
#include "ui/ThemeColours.h"
#include "util/MessageTable.h"

CatalogListLayer* g_CatalogListLayer = nullptr;

namespace {

// Both page sizes are even, so each further page begins with the left cell of a new row.
constexpr int kRecentPageSize = 8;
constexpr int kClassPageSize = 12;
constexpr int kRecentTitle = 627;
constexpr int kScreenTitle = 626;
constexpr int kNoRecentText = 11;
constexpr int kSelectedColour = 4;
constexpr int kPlainColour = 16;
constexpr float kRiseDistance = 1200.0f;
constexpr float kScreenWidth = 640.0f;
constexpr float kSpacerHeight = 8.0f;
// The selected class item comes to rest between these distances from the strip's left edge.
constexpr float kStripNearEdge = 200.0f;
constexpr float kStripFarEdge = 450.0f;
constexpr float kStripScrollSeconds = 0.2f;
constexpr float kEnlargedItemHeight = 480.0f;
constexpr float kBannerItemHeight = 290.0f;
constexpr float kBannerMargin = 5.0f;
constexpr engine::Color4B kPlainGround{242, 242, 242, 255};
constexpr char kArtistDescription[] = "artist";
constexpr char kAdvanceDescription[] = "advance";
constexpr char kCarouselRule[] = "collapse";
constexpr char kDotName[] = "Image_progress";

// The main screen's middle button opens the catalogue.
const ScreenRegistration registration(RegistryStep::First, 11, "g_CatalogListLayer", [] {
    g_CatalogListLayer = CatalogListLayer::create();
    MainLayer::setCatalogueScreen(g_CatalogListLayer);
    return g_CatalogListLayer;
});

BaseLayer* submitDrawingScreen = nullptr;

// Takes a template out of the layout, keeping it for the clones.
engine::RefPtr<Widget> takeOut(Widget* widget) {
    // The reference is taken before the widget leaves its parent; otherwise the removal could drop
    // the last one and destroy the template.
    engine::RefPtr<Widget> kept(widget);
    if (widget && widget->getParent()) widget->removeFromParent();
    return kept;
}

void show(Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

}  // namespace

void CatalogListLayer::initLogicData() {
    // Without any recent drawing the screen starts on the first top catalogue, as the recent list
    // would be empty. If there are no catalogues either, initFromLocalData clamps the class back
    // to 0.
    m_class = SaveManager::getInstance()->setting.recentDraw.empty() ? 1 : 0;
    m_shown = kClassPageSize;
    m_localOnly = false;
}

int CatalogListLayer::getMaxPic() const {
    return m_class == 0 ? kRecentPageSize : kClassPageSize;
}

int CatalogListLayer::topCount() const {
    // This count is also the highest class number, because class 0 is the recent list and lies
    // outside the catalogues.
    return static_cast<int>(AssetManager::getInstance()->getTopCatelogList().size());
}

// Taps wait while the input lock is up (the loading overlay holds them by itself).
bool CatalogListLayer::inputLocked() const {
    return g_AnimationMaskLayer && g_AnimationMaskLayer->isLocked();
}

void CatalogListLayer::onEnter() {
    // A picture whose region data failed to come last time is asked for again.
    PictureManager::getInstance()->forgetFailures();
    BaseLayer::onEnter();
    moveIn();
}

void CatalogListLayer::initUIData() {
    BaseLayer::initUIData();
    // The designer list gives way to one whose enlarged items grow as they reach the top.
    replaceWithAdvanceList(findAs<engine::ui::ListView>("ListView_scrolllist"));
    // Looked up only after the replacement, so that the reference is to the new list and not to
    // the designer's.
    m_list = refTo<AdvanceListView>("ListView_scrolllist");
    m_classStrip = refTo<engine::ui::ListView>("ListView_itemclasslist");
    m_classTemplate = refTo<Widget>("Panel_itemclass");
    m_carouselTemplate = refTo<Widget>("Panel_recommenditem");
    m_bannerTemplate = refTo<Widget>("Panel_recommendpicitem");
    m_rowTemplate = refTo<Widget>("Panel_twopicitem");
    m_space = refTo<Widget>("Panel_space");
    m_under = refTo<Widget>("Panel_under");
    show(findInUI("Panel_mes"), false);
    if (Widget* head = findInUI("Panel_head"); head && m_classTemplate)
        m_classTemplate->setLocalZOrder(head->getLocalZOrder() + 1);
    if (auto* title = findAs<engine::ui::Text>("Text_title")) title->setString(getMessage(kScreenTitle));
    // The sample dot and page leave the layout before any carousel block is filled, so a block
    // starts without them. Once detached they have no parent to keep them alive, hence the owning
    // references.
    m_dotTemplate = takeOut(findInUI(kDotName));
    m_pageTemplate = takeOut(findInUI("Panel_recommenditempage"));
    m_pages = refTo<engine::ui::PageView>("PageView_recommenditem");
    m_currentDot = refTo<Widget>("Image_progressselected");
    cleanListView(m_list.get(), m_carouselTemplate.get());
    cleanListView(m_list.get(), m_bannerTemplate.get());
    cleanListView(m_list.get(), m_rowTemplate.get());
    cleanListView(m_classStrip.get(), m_classTemplate.get());
    if (m_list) {
        m_list->setScrollBarEnabled(true);
        setListViewRefresh(m_list.get(), false, true);
        // The swipe range is asked for through a function, so it follows later changes of m_class
        // and of the number of catalogues.
        setListViewSwipe(m_list.get(), [this] { return SwipePages{m_class, 0, topCount()}; });
    }
}

// Returns every picture of the class, not just those on show, because placeFooter needs the full
// total to tell whether more can be loaded. Recent pictures are read from the back of recentDraw.
std::vector<PictureServerData> CatalogListLayer::classPictures(bool queueMissing) const {
    std::vector<PictureServerData> pictures;
    AssetManager* assets = AssetManager::getInstance();
    if (m_class == 0) {
        const auto& recent = SaveManager::getInstance()->setting.recentDraw;
        for (auto entry = recent.rbegin(); entry != recent.rend(); ++entry) {
            PictureServerData picture = assets->getPictureData(entry->image);
            // A recent entry with no valid picture number is dropped before it is counted, so it
            // leaves no gap in the rows.
            if (picture.picid <= 0) continue;
            pictures.push_back(picture);
            const std::string picid = std::to_string(picture.picid);
            // The picture is already in the list when this runs, so the size is its position
            // counted from 1. With m_shown at 8, the eighth picture can still be queued and the
            // ninth waits until the next page is asked for.
            if (queueMissing && static_cast<int>(pictures.size()) <= m_shown &&
                !DrawManager::getInstance().checkDrawDataExist(picid))
                PictureManager::getInstance()->addDrawData(picid);
        }
        return pictures;
    }
    const std::vector<CatelogServerData> top = assets->getTopCatelogList();
    // The list of catalogues can be shorter than when the class was chosen; an empty result then
    // avoids reading past its end.
    if (m_class > static_cast<int>(top.size())) return pictures;
    return assets->getSubPictureList(top[static_cast<std::size_t>(m_class - 1)], m_localOnly);
}

// Item 0 is the recent list and item i is top[i - 1], which is why the loop runs once more than
// there are catalogues. The tag put on each button is the class number that OnSelectClass reads
// back.
void CatalogListLayer::fillClassStrip(const std::vector<CatelogServerData>& top) {
    const LocalSetting& setting = SaveManager::getInstance()->setting;
    m_newMark = {};
    float selectedEnd = 0;
    for (int i = 0; i <= static_cast<int>(top.size()); ++i) {
        Widget* item = seekListView(m_classStrip.get(), i, m_classTemplate.get());
        if (!item) break;
        if (Widget* button = findInUI("Button_itemclass", item)) button->setTag(i);
        const CatelogServerData* catalogue = i >= 1 ? &top[static_cast<std::size_t>(i - 1)] : nullptr;
        setTextHelper("itemclass", catalogue ? catalogue->catalogname : getMessage(kRecentTitle), false,
                      item);
        Widget* mark = findInUI("Image_newimage", item);
        const bool markShown =
            catalogue && catalogue->desc == kArtistDescription && !setting.isLookedUSubmmitUserpic;
        show(mark, markShown);
        // Only the first marked item is remembered, so that initFromLocalData can hide its mark
        // when an artist class is opened in this same pass.
        if (markShown && !m_newMark) m_newMark = UiRef<Widget>(this, mark);
        if (auto* text = findAs<engine::ui::Text>("Text_itemclass", item))
            text->setTextColor(getGameLevelColor(i == m_class ? kSelectedColour : kPlainColour));
        show(findInUI("Image_itemclassbg", item), i == m_class);
        // Adding the widths of items 0 to m_class gives the right edge of the selected item within
        // the strip's content.
        if (i <= m_class) selectedEnd += item->getContentSize().width;
    }
    // The layout comes before the scroll, which is worked out from the width of the inner
    // container.
    if (m_classStrip) layOutList(m_classStrip.get());
    scrollStripToSelection(selectedEnd);
}

// Scrolls only as far as needed to bring the selected item's right edge between the two resting
// distances. The inner container's x is added to turn a content position into one on the strip.
// With travel 500, x 0 and selectedEnd 700, the edge lies beyond 450, percent becomes 250 / 500 *
// 100 = 50, and the target x of -250 puts the edge at 450.
void CatalogListLayer::scrollStripToSelection(float selectedEnd) {
    engine::ui::ListView* strip = m_classStrip.get();
    if (!strip) return;
    const float x = strip->getInnerContainerPosition().x;
    const float travel = strip->getInnerContainerSize().width - strip->getContentSize().width;
    // A strip that fits whole has nothing to scroll, and a zero travel must not reach the
    // divisions below.
    if (travel <= 0) return;
    // A negative percent means that the item already rests well and the strip stays put. The
    // limits of 0 and 100 keep the target within the content, so an item near either end may stop
    // outside the resting distances.
    float percent = -1;
    if (selectedEnd + x < kStripNearEdge) {
        percent = std::max(0.0f, (selectedEnd - kStripNearEdge) / travel * 100);
    } else if (selectedEnd + x > kStripFarEdge) {
        percent = std::min(100.0f, (selectedEnd - kStripFarEdge) / travel * 100);
    }
    if (percent >= 0)
        strip->scrollToPosition({-travel * percent / 100, strip->getInnerContainerPosition().y},
                                kStripScrollSeconds);
}

// Left edge of a centred row of dots with gaps one dot wide. Three dots of width 20 take 60 plus
// 40 for the gaps, so the row starts at (640 - 100) / 2 = 270 and the dots begin at 270, 310 and
// 350. fillCarousel and update() both rely on this step of two widths.
float CatalogListLayer::dotStart(int count) const {
    const float width = m_dotTemplate ? m_dotTemplate->getContentSize().width : 0;
    return (kScreenWidth - count * width - (count - 1) * width) / 2;
}

void CatalogListLayer::fillCarousel(const std::vector<CatelogServerData>& subs) {
    Widget* block = seekListView(m_list.get(), 0, m_carouselTemplate.get());
    if (!block) return;
    block->setVisible(true);
    // Looked up again inside this block, so that update() follows the page view on show and not
    // the one found by initUIData.
    m_pages =
        UiRef<engine::ui::PageView>(this, findAs<engine::ui::PageView>("PageView_recommenditem", block));
    m_currentDot = UiRef<Widget>(this, findInUI("Image_progressselected", block));
    const int count = static_cast<int>(subs.size());
    const float width = m_dotTemplate ? m_dotTemplate->getContentSize().width : 0;
    const float start = dotStart(count);
    // The dots keep the row the layout gave the current-page dot; their places along it are ours,
    // so the list's layout passes must not move them.
    const float dotY = m_currentDot ? m_currentDot->getPositionY() : 0;
    if (m_currentDot) {
        m_currentDot->setFrameRule({});
        // A position places the anchor point, so the anchor's share of the width is added to the
        // wanted left edge: for width 20 and anchor 0.5, a left edge of 270 becomes position 280.
        m_currentDot->setPositionX(start + width * m_currentDot->getAnchorPoint().x);
    }
    // The dots of an earlier rebuild go before the new ones are placed.
    std::vector<Widget*> oldDots;
    // The dots are collected first and removed afterwards, because removing a child during the
    // loop would change the container being walked. The current-page dot has another name and
    // stays.
    for (const auto& child : block->getChildren())
        if (auto* widget = dynamic_cast<Widget*>(child.get()); widget && widget->getName() == kDotName)
            oldDots.push_back(widget);
    for (Widget* dot : oldDots) dot->removeFromParent();
    if (m_pages) m_pages->removeAllPages();
    for (int i = 0; i < count; ++i) {
        if (m_pageTemplate && m_pages) {
            Widget* page = m_pageTemplate->clone();
            // The page view places its pages; the list's layout passes must not move them back.
            page->setFrameRule({});
            showPictureAddress(findAs<engine::ui::ImageView>("Image_recommenditempic", page),
                               subs[static_cast<std::size_t>(i)].url);
            // The tag is the index into the sub-catalogues, which OnToPictureList uses to find the
            // chosen one.
            if (Widget* button = findInUI("Button_recommenditempic", page)) button->setTag(i);
            m_pages->addPage(page);
        }
        if (m_dotTemplate) {
            Widget* dot = m_dotTemplate->clone();
            dot->setFrameRule({});
            block->addChild(dot, m_dotTemplate->getLocalZOrder());
            dot->setPosition({start + 2 * width * i + width * dot->getAnchorPoint().x, dotY});
        }
    }
    // The current-page dot shares its place with one of the plain dots and has to be drawn over
    // it.
    if (m_currentDot && m_dotTemplate) m_currentDot->setLocalZOrder(m_dotTemplate->getLocalZOrder() + 1);
}

// Shows one banner for each sub-catalogue. The catalogue's description decides between plain
// banners with a margin and enlarged ones that scale; what the enlarged kind changes on the screen
// is put back at the start of initFromLocalData.
void CatalogListLayer::fillBanners(const CatelogServerData& catalogue,
                                   const std::vector<CatelogServerData>& subs) {
    AdvanceListView* list = m_list.get();
    if (!list) return;
    const bool enlarged = catalogue.desc == kAdvanceDescription;
    list->itemHeight = enlarged ? kEnlargedItemHeight : kBannerItemHeight;
    list->imageBaseHeight = list->itemHeight;
    if (!enlarged) list->setItemsMargin(kBannerMargin);
    for (std::size_t i = 0; i < subs.size(); ++i) {
        Widget* banner = seekListView(list, static_cast<int>(i), m_bannerTemplate.get());
        if (!banner) break;
        showPictureAddress(findAs<engine::ui::ImageView>("Image_recommendpicitem", banner), subs[i].urlbig);
        setTextHelper("recommendtitle", subs[i].catalogname, false, banner);
        if (Widget* button = findInUI("Button_recommendpicitem", banner)) button->setTag(static_cast<int>(i));
    }
    if (enlarged) {
        list->scalingEnabled = true;
        const float footer = m_under ? m_under->getContentSize().height : 0;
        // One enlarged item, the spacer and the footer together fill the list's height. For a list
        // 900 high and a footer of 60, the spacer gets 900 - 480 - 60 = 360.
        if (Widget* spacer = findInUI("Panel_space_mid"))
            spacer->setContentSize({kScreenWidth, list->getContentSize().height - list->itemHeight - footer});
        // The ground's grey is derived from the smallest item scale: 0.5 gives 127, the fraction
        // being cut off.
        const auto grey = static_cast<std::uint8_t>(list->minItemScale * 255);
        if (auto* ground = findAs<engine::ui::Layout>("Panel_main"))
            ground->setBackgroundColor({grey, grey, grey, 255});
    }
    list->calculateChildrenSize();
}

// Rebuilds everything for m_class and goes back to the first page at the top of the list. Queued
// downloads are dropped first, since they may belong to the class shown before. It needs the
// screen's layout and does nothing until that exists.
void CatalogListLayer::initFromLocalData() {
    if (!getUIRoot()) return;
    PictureManager* cache = PictureManager::getInstance();
    cache->clearDrawDataQueue();
    m_shown = getMaxPic();
    setTextHelper("nodata", "");

    const std::vector<CatelogServerData> top = AssetManager::getInstance()->getTopCatelogList();
    // From here on a class of 1 or more is a valid position in top, which the accesses to
    // top[m_class - 1] below depend on. With no catalogues the class falls back to 0.
    m_class = std::clamp(m_class, 0, static_cast<int>(top.size()));
    cleanListView(m_classStrip.get(), m_classTemplate.get());
    // Scaling, spacer height and ground colour may still be those of an enlarged catalogue, so
    // they are reset before the new class is filled.
    if (m_list) m_list->scalingEnabled = false;
    if (Widget* spacer = findInUI("Panel_space_mid")) spacer->setContentSize({kScreenWidth, kSpacerHeight});
    if (auto* ground = findAs<engine::ui::Layout>("Panel_main")) ground->setBackgroundColor(kPlainGround);
    m_thumbnails.clear();
    fillClassStrip(top);

    // An artist class counts as seen once shown; it keeps the bar that leads to the submission.
    LocalSetting& setting = SaveManager::getInstance()->setting;
    const bool artistClass =
        m_class >= 1 && top[static_cast<std::size_t>(m_class - 1)].desc == kArtistDescription;
    // The strip has been filled by now with the old value of the flag, so its mark is still
    // visible and is hidden separately below. Settings are saved only the first time.
    if (artistClass && !setting.isLookedUSubmmitUserpic) {
        setting.isLookedUSubmmitUserpic = true;
        SaveManager::getInstance()->SaveSetting();
    }
    if (artistClass) show(m_newMark.get(), false);
    show(findInUI("Panel_subuserpic"), artistClass);

    cleanListView(m_list.get(), m_carouselTemplate.get());
    cleanListView(m_list.get(), m_bannerTemplate.get());
    cleanListView(m_list.get(), m_rowTemplate.get());
    if (m_list) m_list->setItemsMargin(0);
    if (m_class == 0 && setting.recentDraw.empty()) setTextHelper("nodata", getMessage(kNoRecentText));
    const std::vector<PictureServerData> pictures = classPictures(true);
    if (m_class >= 1) {
        const CatelogServerData& catalogue = top[static_cast<std::size_t>(m_class - 1)];
        // Sub-catalogues come above the picture rows, as a carousel or as banners according to the
        // display rule; a catalogue without any shows just its rows.
        const std::vector<CatelogServerData> subs = AssetManager::getInstance()->getSubCatelogList(catalogue);
        if (!subs.empty() && catalogue.displayRule == kCarouselRule) {
            fillCarousel(subs);
        } else if (!subs.empty()) {
            fillBanners(catalogue, subs);
        }
    }
    initTwoPicCatalog(0, std::min(static_cast<int>(pictures.size()), m_shown), pictures);
    placeFooter(static_cast<int>(pictures.size()));
    // The rows are already filled when the download of missing region data starts. Its callback
    // rebuilds the whole list, which also returns it to the first page.
    if (m_class == 0 && !cache->drawDataQueue().empty()) {
        cache->doDownload();
        cache->setCallback(whileOpen([this] { initFromLocalData(); }));
    }
    if (m_list) {
        m_list->jumpToTop();
        if (m_list->scalingEnabled) m_list->scrollToTop(kStripScrollSeconds);
    }
}

// Fills the pictures from first up to, but not including, end. Picture i goes to row i / 2 and
// cell i % 2, so picture 5 is the right cell of row 2. The rows share m_list with the carousel or
// banners, yet number their items from 0 with their own template.
void CatalogListLayer::initTwoPicCatalog(int first, int end, const std::vector<PictureServerData>& pictures) {
    for (int i = first; i < end && i < static_cast<int>(pictures.size()); ++i) {
        Widget* row = seekListView(m_list.get(), i / 2, m_rowTemplate.get());
        if (!row) return;
        auto* cells = findAs<engine::ui::ListView>("ListView_twopicitem", row);
        if (!cells) return;
        Widget* cellTemplate = findInUI("Panel_picdetail", cells);
        // A row is emptied when its left cell is filled, so a reused row cannot keep an old right
        // cell if the number of pictures is odd.
        if (i % 2 == 0) cleanListView(cells, cellTemplate);
        Widget* cell = seekListView(cells, i % 2, cellTemplate);
        fillPictureCell(*this, cell, pictures[static_cast<std::size_t>(i)], m_class >= 1, m_thumbnails,
                        CellRules::Catalogue);
    }
}

// Shows either the footer or the closing spacer, never both. With 30 pictures in pages of 12, the
// footer stays at 12 and 24 and gives way at 36; m_shown can thus exceed the total, which is why
// callers limit the end of their range.
void CatalogListLayer::placeFooter(int total) {
    const bool more = m_shown < total;
    show(m_under.get(), more);
    show(m_space.get(), !more);
    if (m_list) {
        // Rows move behind the templates they were cloned from; the footer and spacer stay last.
        layOutList(m_list.get());
    }
    if (more) setUnderSpace();
}

// Appends the page that onUnderRefresh has just added to m_shown. If recent pictures on it lack
// region data, no row is added yet: the download starts and its callback calls this again with the
// same m_shown.
void CatalogListLayer::LoadData() {
    if (!getUIRoot()) return;
    PictureManager* cache = PictureManager::getInstance();
    const std::vector<PictureServerData> pictures = classPictures(m_class == 0);
    if (m_class == 0 && !cache->drawDataQueue().empty()) {
        cache->doDownload();
        cache->setCallback(whileOpen([this] { LoadData(); }));
        return;
    }
    // For 30 pictures and m_shown at 36, the range runs from 24 to 30 and leaves the earlier rows
    // untouched.
    initTwoPicCatalog(m_shown - getMaxPic(), std::min(static_cast<int>(pictures.size()), m_shown), pictures);
    placeFooter(static_cast<int>(pictures.size()));
}

void CatalogListLayer::onUnderRefresh() {
    // Raised before LoadData, which works out the new page by counting back from m_shown.
    m_shown += getMaxPic();
    LoadData();
    onUnderRefreshDone(kRefreshDone);
}

void CatalogListLayer::updataCatalogImageBypic(const std::string& picid) {
    refreshThumbnail(m_thumbnails, picid);
}

void CatalogListLayer::setSubmitDrawingScreen(BaseLayer* screen) {
    // Just the pointer is kept, so the screen has to outlive its use by the submit button.
    submitDrawingScreen = screen;
}

void CatalogListLayer::update(float delta) {
    // The current-page dot follows the carousel.
    if (m_pages && m_currentDot && m_dotTemplate && m_pages->getPageCount() > 1) {
        // The dot moves two widths per page, matching the spacing in fillCarousel: with three dots
        // of width 20, page 2 puts its left edge at 270 + 80 = 350. A single page needs no
        // movement.
        const int count = m_pages->getPageCount();
        const float width = m_dotTemplate->getContentSize().width;
        m_currentDot->setPositionX(dotStart(count) + m_pages->getCurrentPageIndex() * 2 * width +
                                   width * m_currentDot->getAnchorPoint().x);
    }
    BaseLayer::update(delta);
}

// The list is set one width to the side from which the new class comes, refilled there and then
// slid back into place. The class stops at 0 and at the last catalogue instead of wrapping round.
void CatalogListLayer::ScrollLeftAndRightCallback(engine::ui::ListView* list, int direction) {
    if (!list) return;
    const float width = list->getContentSize().width;
    if (direction == kSwipeToPrevious) {
        m_class = std::max(m_class - 1, 0);
        list->setPositionX(-width);
    } else if (direction == kSwipeToNext) {
        m_class = std::min(m_class + 1, topCount());
        list->setPositionX(width);
    }
    m_shown = getMaxPic();
    list->jumpToTop();
    initFromLocalData();
    slideSwipedListBack(*this, list);
}

void CatalogListLayer::onButtonClick(Widget* button) {
    if (!button || inputLocked()) return;
    const std::string& name = button->getCallbackName();
    if (name == "toSubUserPic") {
        if (submitDrawingScreen && !submitDrawingScreen->getParent())
            submitDrawingScreen->attachUnlessAttached();
    } else if (name == "OnSelectClass") {
        m_class = button->getTag();
        m_shown = getMaxPic();
        if (m_list) {
            m_list->jumpToTop();
            // A swipe shifts the list sideways, so a class chosen by tap puts it back to x 0.
            m_list->setPositionX(0);
        }
        initFromLocalData();
    } else if (name == "onDraw") {
        // Here the picture number is the tag of the button's parent, whereas OnToPicAndSample
        // finds it on the button itself.
        Widget* parent = dynamic_cast<Widget*>(button->getParent());
        if (!parent) return;
        openPictureFromList(std::to_string(parent->getTag()), true);
        if (m_class == 0 && m_list) m_list->jumpToTop();
    } else if (name == "OnToPicAndSample") {
        const std::string picid = std::to_string(button->getTag());
        // Recent pictures and those with existing work count as ready to colour. For the others
        // the list keeps its scroll position, so the user returns to the same place.
        const bool colourAtOnce = m_class == 0 || workExists(picid);
        openPictureFromList(picid, colourAtOnce);
        if (colourAtOnce && m_list) m_list->jumpToTop();
    } else if (name == "OnToPictureList") {
        if (m_class < 1 || !g_PictureListLayer) return;
        const std::vector<CatelogServerData> top = AssetManager::getInstance()->getTopCatelogList();
        if (m_class > static_cast<int>(top.size())) return;
        const std::vector<CatelogServerData> subs =
            AssetManager::getInstance()->getSubCatelogList(top[static_cast<std::size_t>(m_class - 1)]);
        const int tag = button->getTag();
        // The sub-catalogues are fetched afresh and may differ from those the buttons were tagged
        // for, so the index is checked again.
        if (tag < 0 || tag >= static_cast<int>(subs.size())) return;
        const CatelogServerData& sub = subs[static_cast<std::size_t>(tag)];
        g_PictureListLayer->open(sub, AssetManager::getInstance()->getSubPictureList(sub, m_localOnly));
    } else if (name == "onToDownLoad") {
        if (!g_PhotoLayer || !g_BaseScene) return;
        // The photo panel is shared, so it is detached from an earlier parent before being added
        // here.
        if (g_PhotoLayer->getParent()) g_PhotoLayer->removeFromParent();
        g_PhotoLayer->setPurpose(PhotoPurpose::DownloadAll);
        g_BaseScene->addChild(g_PhotoLayer);
    } else if (name == "onBack") {
        onBackButtonClick(button);
    }
}

void CatalogListLayer::onBackButtonClick(Widget* button) {
    // Leaving the catalogue of an offline start goes back to the launch cover.
    if (!DataManager::getInstance()->isOnlineMode() && g_CoverLayer) g_CoverLayer->reset();
    BaseLayer::onBackButtonClick(button);
}

void CatalogListLayer::moveIn() {
    // Starts 1200 below the resting place and moves up by the same distance, so the slide ends
    // exactly at savedPosition. The tag, target and state record which move is running.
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
    // The layer below resumes as soon as the slide starts, since it comes into view while this
    // screen is still moving down.
    resumeLowerLayer();
}
