/*
 * Shows one sub-catalogue, twenty pictures at a time, as rows of two or as a sideways row of
 * cards. open stores the data and attaches the screen, initFromLocalData builds the first page
 * from it, and onUnderRefresh moves m_shown on and lets LoadData add the next. Both paths fill
 * cells through initTwoPicCatalog and then call setUnderAndSpace, which measures the finished
 * rows. The description page is a web view whose visibility is worked out again on every update,
 * and a request number keeps late answers from replacing a newer page.
 */
#include "data/screens/PictureListLayer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WebView.h"
#include "ui/AdvanceListView.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/ScreenRegistry.h"

PictureListLayer* g_PictureListLayer = nullptr;

namespace {

// Pictures per page. It is even, so a page starts on a new row of two.
constexpr int kPageSize = 20;
constexpr char kAdvanceDescription[] = "advance";
constexpr float kScreenWidth = 640.0f;
constexpr float kCardMinScale = 0.5f;
constexpr float kCardScrollSeconds = 0.1f;
// The card row is moved off its start only when it holds more cards than this, so from the fifth
// card on.
constexpr std::size_t kCardsBeforeOffset = 4;
// A drag on the row of cards picks its direction once it is this far from where it started.
constexpr float kDirectionLockDistance = 20.0f;
constexpr long kHttpOk = 200;

const ScreenRegistration registration(RegistryStep::First, 1, "g_PictureListLayer",
                                      [] { return g_PictureListLayer = PictureListLayer::create(); });

void show(Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

// Hidden rows do not count, which is why setUnderAndSpace hides its two filler panels before
// measuring. Spacing between rows is not included.
float shownRowsHeight(const engine::ui::ListView& list) {
    float height = 0;
    for (const auto& row : list.getItems())
        if (row->isVisible()) height += row->getContentSize().height;
    return height;
}

}  // namespace

void PictureListLayer::intiLogicData() {
    m_pictures.clear();
    // One page rather than zero, because LoadData takes m_shown minus the page size as its first
    // index, which must not be negative.
    m_shown = kPageSize;
}

// Both members are set before the attach because initFromLocalData reads them. The list may still
// be scrolled from an earlier sub-catalogue, hence the jump to the top.
void PictureListLayer::open(const CatelogServerData& catalogue, std::vector<PictureServerData> pictures) {
    m_pictures = std::move(pictures);
    m_catalogue = catalogue;
    attachUnlessAttached();
    if (m_list) m_list->jumpToTop();
}

bool PictureListLayer::isAdvance() const {
    return m_catalogue.desc == kAdvanceDescription;
}

void PictureListLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void PictureListLayer::onExit() {
    BaseLayer::onExit();
    // With the reference empty, setVisible and applyWebVisibility leave the page alone, and a
    // description that arrives later is dropped. initUIData sets it again.
    m_web = {};
}

void PictureListLayer::setVisible(bool visible) {
    BaseLayer::setVisible(visible);
    if (m_web) {
        m_web->setVisible(visible);
        // The page first follows the screen, then is hidden again if another layer lies above this
        // one.
        applyWebVisibility();
    }
}

void PictureListLayer::initUIData() {
    BaseLayer::initUIData();
    m_list = refTo<engine::ui::ListView>("ListView_main");
    // The designer row of cards gives way to one whose cards grow as they reach the left edge.
    if (AdvanceListView* cards = replaceWithAdvanceList(findAs<engine::ui::ListView>("ListView_advance"))) {
        cards->addTouchEventListener(
            [this](Widget* sender, engine::ui::TouchEventType type) { onButtonTouchRef(sender, type); });
    }
    // Looked up after the swap and under the same name, so that it refers to the replacement and
    // not to the removed designer list. The card template is then searched for inside it.
    m_cards = refTo<AdvanceListView>("ListView_advance");
    m_cardTemplate = refTo<Widget>("Panel_picdetailadvance", m_cards.get());
    m_rowTemplate = refTo<Widget>("Panel_twopicitem");
    m_space = refTo<Widget>("Panel_space");
    m_under = refTo<Widget>("Panel_under");
    cleanListView(m_list.get(), m_rowTemplate.get());
    if (m_list) setListViewRefresh(m_list.get(), false, true);
    if (Widget* panel = findInUI("Panel_web")) {
        auto* web = engine::ui::WebView::create();
        web->setName("WebView_desc");
        panel->addChild(web);
        m_web = UiRef<engine::ui::WebView>(this, web);
    }
    show(findInUI("Text_nodata"), false);
}

// The same screen serves both kinds of sub-catalogue, so the parts of the advance form are first
// switched off and then turned on again if needed. The order matters further down: cells have to
// exist before setUnderAndSpace measures them.
void PictureListLayer::initFromLocalData() {
    if (!getUIRoot()) return;
    m_shown = kPageSize;
    setTextHelper("catalog", m_catalogue.catalogname);
    cleanListView(m_list.get(), m_rowTemplate.get());
    show(findInUI("Panel_headspace"), true);
    // The first page may be short: 53 pictures give 20, 7 give 7.
    const int count = std::min(static_cast<int>(m_pictures.size()), kPageSize);
    // fillPictureCell only appends, so entries of the former cells have to go before the first new
    // one.
    m_thumbnails.clear();
    show(findInUI("Panel_pageitem"), false);
    show(findInUI("Panel_title"), false);
    Widget* webPanel = findInUI("Panel_web");
    show(webPanel, false);
    show(m_web.get(), false);
    // This flag also tells initTwoPicCatalog and setUnderAndSpace whether the card row needs
    // sizing and scrolling.
    if (m_cards) m_cards->scalingEnabled = false;
    if (m_list) m_list->setBounceEnabled(true);

    if (isAdvance()) {
        show(findInUI("Panel_headspace"), false);
        if (m_list) m_list->setBounceEnabled(false);
        if (m_cards) {
            cleanListView(m_cards.get(), m_cardTemplate.get());
            m_cards->scalingEnabled = true;
            m_cards->minItemScale = kCardMinScale;
            // The width has to be known before initTwoPicCatalog has the cards sized and before
            // setUnderAndSpace works out its offset from it.
            if (m_cardTemplate) m_cards->itemWidth = m_cardTemplate->getContentSize().width;
        }
        show(findInUI("Panel_pageitem"), true);
        show(findInUI("Panel_title"), true);
        showPictureAddress(findAs<engine::ui::ImageView>("Image_title"), m_catalogue.url);
        if (!m_catalogue.descUrl.empty() && webPanel && m_web) {
            webPanel->setVisible(true);
            // A height of zero or less keeps the height the panel already has.
            if (m_catalogue.descWebHeight > 0) {
                // The row's rule holds its height through the list's layout passes.
                engine::ui::FrameRule rule = webPanel->getFrameRule();
                rule.height = {engine::ui::Extent::Unit::Points, m_catalogue.descWebHeight};
                webPanel->setFrameRule(rule);
                webPanel->setContentSize({webPanel->getContentSize().width, m_catalogue.descWebHeight});
            }
            // Read after the height was applied, so the page fills and centres in the final panel:
            // 640 by 300 puts its middle at 320, 150.
            const engine::Size size = webPanel->getContentSize();
            m_web->setAnchorPoint({0.5f, 0.5f});
            m_web->setPosition({size.width / 2, size.height / 2});
            m_web->setContentSize(size);
            // The page only shows; taps on it do nothing.
            m_web->setTouchEnabled(false);
            m_web->setVisible(true);
            loadDescription(m_catalogue.descUrl);
        }
    }
    initTwoPicCatalog(0, count, m_pictures);
    if (isAdvance() && count == 0) show(findInUI("Text_nodata"), true);
    setUnderAndSpace(count, static_cast<int>(m_pictures.size()));
}

void PictureListLayer::loadDescription(const std::string& address) {
    // Counted up for local pages too, so an answer still under way cannot replace one. If request
    // 1 answers after request 2 was made, its number no longer matches and it is dropped.
    const int number = ++m_pageRequest;
    if (address.find("://") == std::string::npos) {
        m_web->loadFile(address);
        return;
    }
    auto request = std::make_shared<engine::net::HttpRequest>();
    request->url = address;
    request->tag = "PictureListLayer";
    // Keeps the layer alive until the answer has come, since the completion reads its members.
    engine::RefPtr<PictureListLayer> self(this);
    // A page that fails to load changes nothing; only the latest load of an open screen shows.
    request->completion = [self, number](const engine::net::HttpResponse& response) {
        if (number != self->m_pageRequest || !self->m_web) return;
        if (!response.succeeded || response.status != kHttpOk) return;
        self->m_web->loadHTMLString(response.body);
    };
    engine::net::HttpClient::instance().send(request);
}

// Fills the pictures from first up to but not including end, and stops early at the end of the
// vector. Advance pictures become one card each. Otherwise picture 5 goes to row 5 / 2 = 2, cell 5
// % 2 = 1, the right-hand one.
void PictureListLayer::initTwoPicCatalog(int first, int end, const std::vector<PictureServerData>& pictures) {
    for (int i = first; i < end && i < static_cast<int>(pictures.size()); ++i) {
        const PictureServerData& picture = pictures[static_cast<std::size_t>(i)];
        if (isAdvance()) {
            initPictureDetail(seekListView(m_cards.get(), i, m_cardTemplate.get()), picture);
            continue;
        }
        Widget* row = seekListView(m_list.get(), i / 2, m_rowTemplate.get());
        if (!row) return;
        auto* cells = findAs<engine::ui::ListView>("ListView_twopicitem", row);
        if (!cells) return;
        Widget* cellTemplate = findInUI("Panel_picdetail", cells);
        // Only the row's first picture clears the row; doing it for the second would remove the
        // first again.
        if (i % 2 == 0) cleanListView(cells, cellTemplate);
        initPictureDetail(seekListView(cells, i % 2, cellTemplate), picture);
    }
    // Sizes are worked out once, after all cards of this call are in the row.
    if (m_cards && m_cards->scalingEnabled) m_cards->calculateChildrenSize();
}

void PictureListLayer::initPictureDetail(Widget* cell, const PictureServerData& picture) {
    fillPictureCell(*this, cell, picture, true, m_thumbnails, CellRules::PictureList);
}

// Fills the room below the rows. Take a list 1000 high, an under panel of 80 and rows of 600. With
// more pictures to come, the space is 1000 - 80 - 600 = 320, which pushes the under panel to the
// bottom edge. With all shown, it is 400. If the rows are 1200 high and all are shown, a blank
// strip of 80 takes the under panel's place.
void PictureListLayer::setUnderAndSpace(int shown, int total) {
    engine::ui::ListView* list = m_list.get();
    if (!list) return;
    show(m_space.get(), false);
    show(m_under.get(), false);
    layOutList(list);
    const float rows = shownRowsHeight(*list);
    const float height = list->getContentSize().height;
    const float under = m_under ? m_under->getContentSize().height : 0;
    if (shown < total) {
        if (rows < height - under && m_space) {
            m_space->setContentSize({kScreenWidth, height - under - rows});
            show(m_space.get(), true);
        }
        show(m_under.get(), true);
    } else if (m_space) {
        m_space->setContentSize({kScreenWidth, rows < height ? height - rows : under});
        show(m_space.get(), true);
    }
    // The panels shown since the first pass change the content, so the list is laid out again.
    layOutList(list);
    if (m_cards && m_cards->scalingEnabled) {
        layOutList(m_cards.get());
        m_cards->scrollToLeft(kCardScrollSeconds);
        if (m_cards->getItems().size() > kCardsBeforeOffset) {
            const float travel = m_cards->getInnerContainerSize().width - m_cards->getContentSize().width;
            // Guards the division as well: without travel there is nothing to scroll. With cards
            // 300 wide at a smallest scale of 0.5 and a travel of 1200, percent is 12.5 and the
            // row moves left by 150, half a card. The cap keeps the target within the travel.
            if (travel > 0) {
                const float percent =
                    std::min(100.0f, m_cards->minItemScale * m_cards->itemWidth / travel * 100);
                m_cards->scrollToPosition({-travel * percent / 100, m_cards->getInnerContainerPosition().y},
                                          kCardScrollSeconds);
            }
        }
    }
}

void PictureListLayer::LoadData() {
    if (!getUIRoot()) return;
    show(m_space.get(), false);
    show(m_under.get(), false);
    const int end = std::min(static_cast<int>(m_pictures.size()), m_shown);
    // With 53 pictures and m_shown at 60, this adds 40 to 52. When no pictures are left, end lies
    // at or below the first index and the loop adds none.
    initTwoPicCatalog(m_shown - kPageSize, end, m_pictures);
    setUnderAndSpace(end, static_cast<int>(m_pictures.size()));
}

void PictureListLayer::onUnderRefresh() {
    // Raised before LoadData, which derives the page from it: 20 becomes 40, so pictures 20 to 39
    // are added.
    m_shown += kPageSize;
    LoadData();
    onUnderRefreshDone(kLoadDone);
    if (m_list) m_list->setInnerContainerPosition({m_list->getInnerContainerPosition().x, 0});
}

void PictureListLayer::updataCatalogImageBypic(const std::string& picid) {
    refreshThumbnail(m_thumbnails, picid);
}

// The card row lies inside a list that scrolls the other way, so one drag must move only one of
// them. Both are locked when the touch begins, and the first clear movement frees one. Touches on
// other widgets go straight to the base class.
void PictureListLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    if (sender && m_cards && sender == m_cards.get() && m_list) {
        using engine::ui::ScrollDirection;
        switch (type) {
            case engine::ui::TouchEventType::Began:
                m_touchStart = sender->getTouchBeganPosition();
                m_cards->setDirection(ScrollDirection::None);
                m_list->setDirection(ScrollDirection::None);
                break;
            case engine::ui::TouchEventType::Moved: {
                const engine::Vec2 moved = sender->getTouchMovePosition() - m_touchStart;
                const bool undecided = m_cards->getDirection() == ScrollDirection::None &&
                                       m_list->getDirection() == ScrollDirection::None;
                // A move of 18 across and 12 up is about 21.6 long and picks the cards. Equal
                // parts go to the vertical list. Once one is freed, the choice holds until the
                // touch ends.
                if (undecided && std::hypot(moved.x, moved.y) > kDirectionLockDistance) {
                    if (std::abs(moved.x) > std::abs(moved.y)) {
                        m_cards->setDirection(ScrollDirection::Horizontal);
                    } else {
                        m_list->setDirection(ScrollDirection::Vertical);
                    }
                }
                break;
            }
            case engine::ui::TouchEventType::Ended:
            // A cancelled touch has to restore both directions as well, or neither list would
            // scroll afterwards.
            case engine::ui::TouchEventType::Canceled:
                m_cards->setDirection(ScrollDirection::Horizontal);
                m_list->setDirection(ScrollDirection::Vertical);
                break;
        }
    }
    BaseLayer::onButtonTouchRef(sender, type);
}

void PictureListLayer::applyWebVisibility() {
    Widget* panel = findInUI("Panel_web");
    // While the panel is hidden or there is no base scene, the page's visibility is left
    // unchanged.
    if (!m_web || !panel || !panel->isVisible() || !g_BaseScene) return;
    // The topmost screen has the highest draw order; of equals, the one added last.
    BaseLayer* topmost = nullptr;
    for (const auto& child : g_BaseScene->getChildren()) {
        auto* layer = dynamic_cast<BaseLayer*>(child.get());
        if (layer && (!topmost || layer->getLocalZOrder() >= topmost->getLocalZOrder())) topmost = layer;
    }
    m_web->setVisible(isVisible() && topmost == this);
}

void PictureListLayer::update(float delta) {
    // Checked on every update because this class gets no call when another layer is put above it
    // or taken away.
    applyWebVisibility();
    BaseLayer::update(delta);
}

void PictureListLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "OnToPicAndSample") {
        // fillPictureCell stored the picture id as the button's tag. A picture with a saved work
        // opens for colouring, any other with its preview.
        const std::string picid = std::to_string(button->getTag());
        openPictureFromList(picid, workExists(picid));
    } else if (name == "onBack") {
        onBackButtonClick(button);
    }
}
