/*
 * Builds the picture chooser for a new online room and keeps track of the selected picture and the
 * page in view. initUIData takes the page, list, row, title and cell templates out of the loaded
 * screen; initFromLocalData then clones them into one page per catalogue, so it has to run second.
 * A cell's button carries the picture id as its tag, and that id ties together the click, the
 * search for the button and the map of marks. A clicked picture is handed to the drawing screen
 * through g_DrawLayer, which also creates the room.
 */
#include "screens/social/CreateRoomLayer.h"

#include <cstdlib>
#include <string>

#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "data/AssetManager.h"
#include "data/CsvParser.h"
#include "data/UserStatManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "screens/gifts/GiftPicker.h"
#include "ui/ListRows.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

CreateRoomLayer* g_CreateRoomLayer = nullptr;

namespace {

// The factory given to the registry also fills the global pointer, so g_CreateRoomLayer stays null
// until the registry has run it.
const ScreenRegistration registration(RegistryStep::Second, 14, "g_CreateRoomLayer",
                                      [] { return g_CreateRoomLayer = CreateRoomLayer::create(); });

constexpr int kCreateCaption = 200021;
// The title's message id is this base plus the catalogue id: catalogue 3 reads message 110003.
constexpr int kCatalogueTitleBase = 110000;
constexpr int kCellsPerRow = 3;
constexpr float kCellStep = 210.0f;
constexpr int kPreviewSide = 200;
// The page shown first, and whose first picture is the default: the second catalogue page.
constexpr int kDefaultPage = 1;
const char* const kNoImage = "res/UI/bg_none.png";

// Columns of the developer picture table.
constexpr unsigned kColumnPicture = 1;
constexpr unsigned kColumnTitle = 2;
constexpr unsigned kColumnKind = 3;
constexpr unsigned kColumnCatalogue = 6;
constexpr unsigned kColumnPack = 18;

// Depth-first search that returns the first match. The name is tested along with the tag because
// other nodes below may carry the same number as a tag. A null node gives null, so callers can
// pass an unresolved page view.
engine::ui::Button* findButtonByTag(engine::Node* node, int tag) {
    if (!node) return nullptr;
    for (const auto& child : node->getChildren()) {
        auto* button = dynamic_cast<engine::ui::Button*>(child.get());
        if (button && button->getName() == "Button_pic" && button->getTag() == tag) return button;
        if (auto* found = findButtonByTag(child.get(), tag)) return found;
    }
    return nullptr;
}

// The picture in a cell: its line art in a canvas view when the region data is here, the
// catalogue's preview of it otherwise, under the selection mark either way.
void addPicturePreview(engine::ui::Button* button, const std::string& pictureId) {
    const engine::Size size = button->getContentSize();
    engine::Node* preview = nullptr;
    if (DrawManager::getInstance().checkDrawDataExist(pictureId)) {
        CanvasImageView* canvas = CanvasImageView::createFromPic(pictureId, kPreviewSide, kPreviewSide);
        if (!canvas) return;
        canvas->setContentSize(size);
        // The canvas is enabled before a colour map is put on it.
        canvas->enableCanvas();
        // Nothing coloured yet: the line art on white.
        canvas->setCanvas(CanvasMap{});
        preview = canvas;
    } else {
        auto* image = engine::ui::ImageView::create();
        image->ignoreContentAdaptWithSize(false);
        image->setContentSize(size);
        showImageAddress(image, AssetManager::getInstance()->getPictureData(pictureId).m_url);
        preview = image;
    }
    preview->setAnchorPoint({0.5f, 0.5f});
    preview->setPosition({size.width / 2, size.height / 2});
    // The negative order draws the preview behind the button's other children, which keeps the
    // selection mark on top.
    button->addChild(preview, -1);
}

}  // namespace

void loadPicturesByCatalogue() {
    auto& byCatalogue = AssetManager::getInstance()->picturesByCatalogue;
    // The map itself is the record of having loaded: once it holds a picture the table is not read
    // again, while a load that yielded nothing is tried again at the next call.
    if (!byCatalogue.empty()) return;
    CsvParser table;
    table.openFile("res/Data/Picture.csv");
    // The first row is the header; rows marked "test" are left out of the game.
    for (unsigned row = 1; row < table.rowCount(); ++row) {
        if (table.getData(row, kColumnKind) == "test") continue;
        PictureInfoData picture;
        picture.name = table.getData(row, kColumnPicture);
        picture.title = table.getData(row, kColumnTitle);
        // atoi gives 0 for an empty or non-numeric cell, and the page builder skips catalogue 0,
        // so such a picture is stored but gets no page.
        picture.catalogueId = std::atoi(table.getData(row, kColumnCatalogue).c_str());
        picture.packName = table.getData(row, kColumnPack);
        if (picture.name.empty()) continue;
        byCatalogue[picture.catalogueId].push_back(picture);
    }
}

CreateRoomLayer* CreateRoomLayer::create() {
    return engine::create<CreateRoomLayer>();
}

void CreateRoomLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

// Puts the screen back to its unbuilt state at each opening. Clearing built is what lets
// initFromLocalData build again, and clearing marks drops the references to the previous opening's
// cells.
void CreateRoomLayer::initUIData() {
    BaseLayer::initUIData();
    publicRoom = true;
    setTextHelper("creatroom", getMessage(kCreateCaption));
    // Looked up before the templates are taken out, because the mark sits in the picture cell,
    // where the clones are searched for the same name.
    selectionMark = engine::RefPtr<Widget>(findInUI("Button_selected"));
    // Inner templates first: each leaves the one that holds it.
    cellTemplate = takeTemplate(*this, "Panel_pic");
    rowTemplate = takeTemplate(*this, "Panel_picitem");
    titleTemplate = takeTemplate(*this, "Text_name");
    listTemplate = takeTemplate(*this, "ListView_piclist");
    pageTemplate = takeTemplate(*this, "Panel_catalog");
    // The list template is emptied so that its clones start with no rows of their own.
    if (auto* list = dynamic_cast<engine::ui::ListView*>(listTemplate.get())) list->removeAllItems();
    pages = refTo<engine::ui::PageView>("PageView_main");
    leftArrow = refTo<Widget>("Button_left");
    rightArrow = refTo<Widget>("Button_right");
    privateImage = refTo<Widget>("Image_isprivate");
    publicImage = refTo<Widget>("Image_ispublic");
    if (auto* view = pages.get()) view->removeAllPages();
    marks.clear();
    built = false;
}

void CreateRoomLayer::initFromLocalData() {
    auto* view = pages.get();
    // The flag is set only after every template and the page view were found, so a call that comes
    // too early builds nothing and leaves a later call free to do so.
    if (built || !view || !pageTemplate || !listTemplate || !rowTemplate || !cellTemplate || !titleTemplate)
        return;
    built = true;
    loadPicturesByCatalogue();
    const auto byCatalogue = AssetManager::getInstance()->picturesByCatalogue;
    int pagesBuilt = 0;
    bool defaultTaken = false;
    for (const auto& [catalogueId, pictures] : byCatalogue) {
        // Skipped catalogues do not count as pages, so the default page is the second one built,
        // not the second key of the map. With catalogues 0, 4 and 7 filled, the default is 7.
        if (catalogueId == 0 || pictures.empty()) continue;
        ++pagesBuilt;
        Widget* page = pageTemplate->clone();
        page->setVisible(true);
        // The page view places its pages side by side; an edge rule would stretch each over all.
        page->setFrameRule({});
        page->setContentSize(view->getContentSize());
        page->doLayout();
        auto* title = dynamic_cast<engine::ui::Text*>(titleTemplate->clone());
        auto* list = dynamic_cast<engine::ui::ListView*>(listTemplate->clone());
        if (!list || !title) continue;
        title->setVisible(true);
        list->setVisible(true);
        Widget* row = rowTemplate->clone();
        row->setVisible(true);
        // The row joins the list before it has any cells; the cells are added to it afterwards
        // through the row pointer.
        list->pushBackCustomItem(row);
        int column = 0;
        bool titleAdded = false;
        for (const PictureInfoData& picture : pictures) {
            // The id is the number in the picture's name. onSelect turns it back into a name with
            // to_string, which gives the same text only for plain decimal names: "0123" would come
            // back as "123".
            const int pictureId = std::atoi(picture.name.c_str());
            setTextHelper(title, getMessage(kCatalogueTitleBase + catalogueId));
            Widget* cell = cellTemplate->clone();
            cell->setVisible(true);
            // The cell keeps its place in the row when the row is laid out again.
            cell->setFrameRule({});
            // Columns 0, 1 and 2 stand at x = 0, 210 and 420.
            cell->setPosition({kCellStep * column, 0});
            auto* button = findAs<engine::ui::Button>("Button_pic", cell);
            Widget* mark = findInUI("Button_selected", cell);
            if (button) {
                button->loadTextures(kNoImage, kNoImage, {});
                addPicturePreview(button, picture.name);
                button->setTag(pictureId);
            }
            // Taken once, from the first picture of the default page. When fewer than two
            // catalogues qualify, selectedPictureId keeps the value it had.
            if (pagesBuilt == kDefaultPage + 1 && !defaultTaken) {
                selectedPictureId = pictureId;
                defaultTaken = true;
            }
            if (!titleAdded) {
                page->addChild(title);
                titleAdded = true;
            }
            row->addChild(cell);
            // After the third cell a new row is started and the column returns to 0, so seven
            // pictures fill rows of 3, 3 and 1.
            if (++column == kCellsPerRow) {
                row = rowTemplate->clone();
                row->setVisible(true);
                list->pushBackCustomItem(row);
                column = 0;
            }
            // A picture listed more than once keeps the mark of its first cell. The reference held
            // here keeps the mark valid for selectPicByIndex.
            if (mark && !marks.contains(pictureId)) marks[pictureId] = engine::RefPtr<Widget>(mark);
        }
        page->addChild(list);
        page->doLayout();
        // Rows are laid out only once the page has been, and all their cells are in place.
        layOutListRows(list);
        view->addPage(page);
    }
    // Must follow the loop: the selection looks for the button among the pages already added to
    // the view.
    selectPicByIndex(selectedPictureId);
    if (view->getPageCount() > kDefaultPage) view->scrollToPage(kDefaultPage);
    showArrows();
}

engine::ui::Button* CreateRoomLayer::findPictureButton(int picid) const {
    return findButtonByTag(pages.get(), picid);
}

// Selecting the picture that is already selected works too, and the build relies on it: the old
// button is brightened before the new one is dimmed, and the old mark hidden before the new one is
// shown, so with equal ids the last step wins. Swapping either pair would leave the default
// picture unmarked.
void CreateRoomLayer::selectPicByIndex(int picid) {
    if (auto* previous = findPictureButton(selectedPictureId)) previous->setBright(true);
    auto* button = findPictureButton(picid);
    if (!button) return;
    button->setBright(false);
    if (auto found = marks.find(selectedPictureId); found != marks.end()) found->second->setVisible(false);
    if (auto found = marks.find(picid); found != marks.end()) found->second->setVisible(true);
    selectedPictureId = picid;
}

void CreateRoomLayer::setPicSelected(engine::ui::Button* button) {
    Widget* mark = selectionMark.get();
    if (!mark || !button) return;
    // An extra reference for the move: removeFromParent gives up the old parent's hold on the mark
    // before addChild gives it to the new one.
    engine::RefPtr<Widget> keep(mark);
    if (mark->getParent()) mark->removeFromParent();
    mark->setVisible(true);
    button->addChild(mark);
    mark->setPosition({button->getContentSize().width / 2, button->getContentSize().height / 2});
}

// The left arrow shows on every page but the first, the right one on every page but the last; of
// four pages, page 0 shows only the right arrow and page 3 only the left. Visibility is written
// only when it differs, since this runs on every update.
void CreateRoomLayer::showArrows() {
    auto* view = pages.get();
    if (!view) return;
    const int current = view->getCurrentPageIndex();
    const bool notFirst = current > 0;
    const bool notLast = current < view->getPageCount() - 1;
    if (Widget* left = leftArrow.get(); left && left->isVisible() != notFirst) left->setVisible(notFirst);
    if (Widget* right = rightArrow.get(); right && right->isVisible() != notLast) right->setVisible(notLast);
}

void CreateRoomLayer::update(float delta) {
    // Checked on each update so that the arrows also follow page changes made without them, such
    // as a swipe.
    showArrows();
    BaseLayer::update(delta);
}

// Steps one page back and stays put on the first. The left arrow is set from the target page,
// because the view's current index may not have moved yet while it scrolls.
void CreateRoomLayer::onLeft() {
    auto* view = pages.get();
    if (!view) return;
    if (Widget* right = rightArrow.get()) right->setVisible(true);
    const int current = view->getCurrentPageIndex();
    const int target = current > 0 ? current - 1 : current;
    if (target != current) view->scrollToPage(target);
    if (Widget* left = leftArrow.get()) left->setVisible(target > 0);
}

// Mirror of onLeft. With three pages last is 2: from page 1 the target is 2 and the right arrow
// goes; from page 2 nothing scrolls.
void CreateRoomLayer::onRight() {
    auto* view = pages.get();
    if (!view) return;
    if (Widget* left = leftArrow.get()) left->setVisible(true);
    const int current = view->getCurrentPageIndex();
    const int last = view->getPageCount() - 1;
    const int target = current < last ? current + 1 : current;
    if (target != current) view->scrollToPage(target);
    if (Widget* right = rightArrow.get()) right->setVisible(target < last);
}

// Both images are set from the one flag, so after a press exactly one of them is visible.
void CreateRoomLayer::onChangePrivate() {
    publicRoom = !publicRoom;
    if (Widget* image = publicImage.get()) image->setVisible(publicRoom);
    if (Widget* image = privateImage.get()) image->setVisible(!publicRoom);
}

void CreateRoomLayer::onCreateRoom() {
    // The colouring screen creates the room for the picture last handed to it and opens it.
    if (g_DrawLayer) g_DrawLayer->createRoom();
    // Counts the press itself; it is not tied to any result of createRoom.
    UserStatManager::getInstance()->StatCreateMultigameCount();
}

void CreateRoomLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onSelect") {
        const int picid = button->getTag();
        // The drawing screen has to learn of the picture here, since createRoom is later called
        // without naming one.
        if (g_DrawLayer) g_DrawLayer->setImageName(std::to_string(picid));
        selectPicByIndex(picid);
    } else if (name == "onLeft") {
        onLeft();
    } else if (name == "onRight") {
        onRight();
    } else if (name == "onChangePrivate") {
        onChangePrivate();
    } else if (name == "onCreateRoom") {
        onCreateRoom();
    }
}
