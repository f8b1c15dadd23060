/*
 * Fills a list with copies of one template row, newest drawing first, and reacts to the buttons on
 * the page. The rows and the settings are tied together by a number: each row's tag is the picture
 * id, which `updateCanvas` uses to find the row again and `onButtonClick` to open the picture. The
 * three page buttons pass through `run`, either directly or after a request for the news counts.
 */
#include "ui/LatestListLayer.h"

#include <algorithm>
#include <cstdlib>

#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "colouring/SavedWorkView.h"
#include "colouring/WorkPaths.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/MainLayer.h"
#include "ui/Openers.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

LatestListLayer* g_LatestListLayer = nullptr;

namespace {

constexpr int kNoRecentMessage = 11;
constexpr int kTitleMessage = 627;
constexpr std::size_t kShownPictures = 5;
constexpr int kWorkSide = 480;
const char* const kSavedMark = "Saved";
const char* const kPencilFrame = "res/UI/pencil_05.png";

const ScreenRegistration registration(RegistryStep::First, 12, "g_LatestListLayer",
                                      [] { return g_LatestListLayer = LatestListLayer::create(); });

// Shared by the whole program rather than held by a layer, so it can be set before any list
// exists.
LatestListLayer::OwnPageRefresh ownPageRefresh;

// Whether `node` lies in `ancestor`'s tree.
bool lowerDown(const engine::Node* node, const engine::Node* ancestor) {
    // The walk starts at `node` itself, so a node counts as lying in its own tree; a null on
    // either side gives false.
    for (; node && ancestor; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

WorkPaths filesOf(const std::string& picture) {
    return WorkPaths::plain(engine::writablePath(), picture);
}

// The developer table's catalogue and title texts; without them the picture's own name.
std::string titleOf(const std::string& picture) {
    const AssetManager* assets = AssetManager::getInstance();
    const PictureInfoData info = assets->getPicture(picture);
    if (!info.catalogueName.empty() || !info.title.empty()) return info.catalogueName + " - " + info.title;
    const PictureServerData data = assets->getPictureData(picture);
    return data.en_name.empty() ? data.zh_name : data.en_name;
}

}  // namespace

LatestListLayer::OwnPageRefresh LatestListLayer::setOwnPageRefresh(OwnPageRefresh refresh) {
    // After the swap the parameter holds the earlier callback, which lets the caller put it back
    // later.
    std::swap(ownPageRefresh, refresh);
    return refresh;
}

void LatestListLayer::saveLatest(const std::string& picture) {
    SaveManager::getInstance()->setOnlineGameid(picture, 0);
}

std::vector<std::string> LatestListLayer::shownPictures() const {
    std::vector<std::string> pictures;
    const auto& recent = SaveManager::getInstance()->setting.recentDraw;
    // New entries stand at the end of the recent drawings, hence the walk from the back: a, b, c,
    // d, e, f, g gives g, f, e, d, c.
    for (auto entry = recent.rbegin(); entry != recent.rend() && pictures.size() < kShownPictures; ++entry)
        pictures.push_back(entry->image);
    return pictures;
}

void LatestListLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_main");
    title = refTo<engine::ui::Text>("Text_title");
    setTextHelper(title.get(), getMessage(kTitleMessage));
    // Rows are copies of the template, which leaves the list and is kept for them.
    rowTemplate = findInUI("Panel_pic");
    // The member already holds a reference at this point, so the template outlives its removal
    // from the list.
    if (rowTemplate) rowTemplate->removeFromParent();
}

void LatestListLayer::initFromLocalData() {
    if (!list) return;
    // The strip is rebuilt from nothing each time, so rows of an earlier filling do not stay
    // beside the new ones.
    list->removeAllItems();
    const std::vector<std::string> pictures = shownPictures();
    // The label is written in both cases: an empty text wipes a message left from a time when the
    // strip had no pictures.
    setTextHelper("nodata", pictures.empty() ? getMessage(kNoRecentMessage) : "");
    for (const std::string& picture : pictures) {
        if (!rowTemplate) break;
        Widget* row = rowTemplate->clone();
        auto* button = findAs<engine::ui::Button>("Button_pic", row);
        if (auto* caption = findAs<engine::ui::Button>("Button_title", row))
            caption->setTitleText(titleOf(picture));
        if (button) {
            button->setTextMark(kSavedMark);
            button->loadTextures(kPencilFrame, kPencilFrame, "");
            // The work as it stands: line art, colours and background photo. A picture whose line
            // art is no longer on the phone keeps the plain ground rather than an empty canvas.
            if (AssetManager::drawDataExists(picture)) {
                // The view is named so that `workViewOf` can find it under the button later; a row
                // without saved line art gets no such view.
                if (CanvasImageView* view = showSavedWork(button, picture, filesOf(picture), kWorkSide))
                    view->setName("Image_pic");
            }
        }
        // The id "1203" becomes tag 1203. Ids must be numeric for this to work, since `atoi` turns
        // other text into 0 and such rows could not be told apart.
        row->setTag(std::atoi(picture.c_str()));
        list->pushBackCustomItem(row);
    }
    list->jumpToTop();
}

// Reloads the colours of rows that exist already, without rebuilding the list or moving its scroll
// position.
void LatestListLayer::updateCanvas() {
    if (!list) return;
    for (const std::string& picture : shownPictures()) {
        const int tag = std::atoi(picture.c_str());
        const auto& rows = list->getItems();
        const auto found =
            std::find_if(rows.begin(), rows.end(), [tag](const auto& row) { return row->getTag() == tag; });
        // The recent drawings may have changed since the list was filled; a picture without a row
        // is passed over here and appears with the next `initFromLocalData`.
        if (found == rows.end()) continue;
        CanvasImageView* view = workViewOf(found->get());
        const std::string canvas = filesOf(picture).canvas;
        // When the canvas file is missing the view keeps the canvas it shows.
        if (view && engine::fileExists(canvas)) view->setCanvas(DrawManager::loadCanvasFromFile(canvas));
    }
}

CanvasImageView* LatestListLayer::workViewOf(Widget* row) {
    // The work view is a canvas sprite inside the picture button, not a widget of the layout.
    Widget* button = row ? row->findWidget("Button_pic") : nullptr;
    // Rows whose picture was not loaded have no child of that name, and the cast of null then
    // gives null.
    return button ? dynamic_cast<CanvasImageView*>(button->getChildByName("Image_pic")) : nullptr;
}

void LatestListLayer::onButtonClick(Widget* button) {
    // Taps are dropped while the input lock is held, so a second tap cannot start another page
    // change.
    if (!button || (g_AnimationMaskLayer && g_AnimationMaskLayer->isLocked())) return;
    const std::string& name = button->getCallbackName();
    if (name == "onDraw") {
        // The button must be a direct child of the row, because the picture id is read from its
        // parent's tag.
        Widget* row = dynamic_cast<Widget*>(button->getParent());
        if (row) openPicture(row->getTag());
        if (list) list->jumpToTop();
    } else if (name == "onFind" || name == "onCatelog" || name == "onMore") {
        // A count that is already there makes the request needless, and the action runs at once as
        // a success.
        if (DataManager::getInstance()->newMyFollowWork != 0) {
            run(name, true);
        } else {
            afterNews(name);
        }
    }
}

void LatestListLayer::afterNews(const std::string& callback) {
    // The effect follows the news counts whether they arrive or not.
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetNewsList(); },
        [this, callback] { run(callback, true); }, {.showFailureBox = false},
        [this, callback] { run(callback, false); });
}

// `success` matters only for the catalogue, which refreshes the news marks when the counts
// arrived; the other two actions are the same either way.
void LatestListLayer::run(const std::string& callback, bool success) {
    if (callback == "onFind") {
        if (auto* feed = dynamic_cast<MainPageScreen*>(MainLayer::pageScreen(MainPage::Find)))
            feed->atMainLayerRefresh();
    } else if (callback == "onCatelog") {
        if (BaseLayer* catalogue = MainLayer::getCatalogueScreen(); catalogue && g_MainLayer) {
            // A node can have only one parent, so the catalogue must leave its old place before it
            // is added to the main screen.
            if (catalogue->getParent()) catalogue->removeFromParent();
            g_MainLayer->addChild(catalogue);
            if (success) g_MainLayer->initNews();
        }
    } else if (callback == "onMore") {
        // The own page leaves wherever else it was shown; on the main screen it is in its place, and
        // taking it out there would leave that page blank.
        BaseLayer* own = MainLayer::pageScreen(MainPage::Own);
        // `lowerDown` looks through all levels, since the page may sit deeper than directly under
        // the main screen.
        if (own && own->getParent() && !lowerDown(own, g_MainLayer)) own->removeFromParent();
        if (ownPageRefresh) ownPageRefresh(DataManager::getInstance()->userid);
    }
}
