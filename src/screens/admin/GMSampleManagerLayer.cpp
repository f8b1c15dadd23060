#include "screens/admin/GMSampleManagerLayer.h"

#include <algorithm>

#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/EditText.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "net/ProtocolManager.h"
#include "screens/admin/AdminCanvas.h"
#include "screens/admin/DropMenu.h"
#include "screens/admin/ScaledRows.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

GMSampleManagerLayer* g_GMSampleManagerLayer = nullptr;

namespace {

constexpr int kColumns = 4;
constexpr float kCellWidth = 231.0f;
constexpr int kCanvasSide = 480;
constexpr int kDeleteTagBase = 500;
constexpr int kMenuStep = 100;
constexpr int kMenus = 4;
enum Menu { kThemeMenu = 1, kDialogThemeMenu = 2, kDialogPictureMenu = 3, kTypeMenu = 4 };
constexpr const char* kMenuPanels[kMenus] = {"Panel_menu_theme", "Panel_menu_c_theme", "Panel_menu_c_pic",
                                             "Panel_menu_c_type"};
// Samples of these types were uploaded here; the others are players' works made samples.
constexpr int kFirstWorkSampleType = 2;
constexpr int kShortestAuthor = 2;
constexpr int kLongestAuthor = 8;
constexpr const char* kOwnSampleMark = "res/UI/btn_color.png";

constexpr int kMsgNotice = 17;
constexpr int kMsgFailureTitle = 18;
constexpr int kMsgFirstSampleType = 230;
constexpr int kMsgSecondSampleType = 231;
constexpr int kMsgDeleteQuestion = 236;
constexpr int kMsgNoFile = 237;
constexpr int kMsgAuthorLength = 238;
constexpr int kMsgUploaded = 612;

}  // namespace

int GMSampleManagerLayer::currentPage() const {
    return pageView ? pageView->getCurrentPageIndex() : 0;
}

void GMSampleManagerLayer::initUIData() {
    BaseLayer::initUIData();
    leftButton = refTo<Widget>("Button_left");
    rightButton = refTo<Widget>("Button_right");
    commitPanel = refTo<Widget>("Panel_samplecommit");
    // The page, its list, the row and the cell are templates; the list is taken out of the page and
    // the row out of the list, so that each clone holds only what is added to it.
    cellTemplate = findInUI("Panel_item");
    rowTemplate = findInUI("Panel_horizontal");
    listTemplate = findInUI("ListView_main");
    pageTemplate = findInUI("Panel_list");
    for (Widget* kept : {cellTemplate.get(), rowTemplate.get(), listTemplate.get(), pageTemplate.get()}) {
        if (kept) kept->removeFromParent();
    }
    if (auto* list = dynamic_cast<engine::ui::ListView*>(listTemplate.get())) list->removeAllItems();
    pageView = refTo<engine::ui::PageView>("PageView_main");
    for (int menu = 0; menu < kMenus; ++menu) {
        menuPanels[menu] = refTo<Widget>(kMenuPanels[menu]);
        menuRowTemplates[menu] = findInUI("Panel_btn", menuPanels[menu].get());
        if (menuRowTemplates[menu]) menuRowTemplates[menu]->removeFromParent();
    }
    authorBox = refTo<Widget>("EditBox_author");
    filePathBox = refTo<Widget>("EditBox_filepath");
    previewPanel = refTo<Widget>("Panel_yulan");
    if (auto* image = findAs<engine::ui::ImageView>("Image_yulan")) {
        previewView = UiRef<CanvasImageView>(this, CanvasImageView::createFromImageView(image));
    }
}

void GMSampleManagerLayer::initMenuListFromLacalData(Widget* layout, const std::vector<std::string>& texts,
                                                     int baseTag) {
    const int menu = baseTag / kMenuStep;
    if (menu < 1 || menu > kMenus || !menuRowTemplates[menu - 1]) return;
    std::vector<engine::ui::Button*> buttons;
    auto* list = admin_menus::fill(*this, layout, *menuRowTemplates[menu - 1], texts, baseTag, &buttons);
    if (!list) return;
    if (menu == kDialogPictureMenu) pictureButtons = buttons;
    menuLists.push_back(UiRef<Widget>(this, list));
}

void GMSampleManagerLayer::updateUI() {
    for (const auto& list : menuLists) {
        if (list && list->isVisible()) list->setVisible(false);
    }
}

std::vector<std::string> GMSampleManagerLayer::pictureNames(
    const std::vector<PictureServerData>& list) const {
    std::vector<std::string> names;
    for (const PictureServerData& picture : list) names.push_back(picture.zh_name);
    return names;
}

void GMSampleManagerLayer::initFromLocalData() {
    if (!getUIRoot() || !pageView) return;
    pageView->removeAllPages();
    pageLists.clear();
    cellIds.clear();
    menuLists.clear();
    pictureButtons.clear();
    // The page view shows the first catalogue again, so its index starts over with it.
    catalogueIndex = 0;
    samplesByPicture.clear();
    rememberedPage = 0;

    AssetManager* assets = AssetManager::getInstance();
    const std::vector<CatelogServerData> catalogues = assets->getTopCatelogList();
    std::vector<std::string> catalogueNames;
    for (const CatelogServerData& catalogue : catalogues) catalogueNames.push_back(catalogue.catalogname);
    dialogPictures.clear();
    if (!catalogues.empty()) dialogPictures = assets->getSubPictureList(catalogues.front(), false);
    const std::vector<std::string> types = {getMessage(kMsgFirstSampleType),
                                            getMessage(kMsgSecondSampleType)};
    pageView->setCurrentPageIndex(0);

    initMenuListFromLacalData(menuPanels[kThemeMenu - 1].get(), catalogueNames, kThemeMenu * kMenuStep);
    initMenuListFromLacalData(menuPanels[kDialogThemeMenu - 1].get(), catalogueNames,
                              kDialogThemeMenu * kMenuStep);
    initMenuListFromLacalData(menuPanels[kDialogPictureMenu - 1].get(), pictureNames(dialogPictures),
                              kDialogPictureMenu * kMenuStep);
    initMenuListFromLacalData(menuPanels[kTypeMenu - 1].get(), types, kTypeMenu * kMenuStep);

    // The page view's samples are those the opener asked for; the first page shows them.
    updatebyCatalogIndex(0);
    if (commitPanel) commitPanel->setVisible(false);
    updateUI();
}

void GMSampleManagerLayer::updatebyCatalogIndex(int index) {
    if (!pageView || !pageTemplate || !listTemplate) return;
    pageView->removeAllPages();
    pageLists.clear();
    cellIds.clear();
    const std::vector<CatelogServerData> catalogues = AssetManager::getInstance()->getTopCatelogList();
    pictures.clear();
    if (index >= 0 && index < static_cast<int>(catalogues.size())) {
        pictures =
            AssetManager::getInstance()->getSubPictureList(catalogues[static_cast<size_t>(index)], false);
    }
    for (const PictureServerData& picture : pictures) {
        Widget* page = pageTemplate->clone();
        // The page view places its pages side by side; the template's own frame would put each
        // back at the left edge.
        page->setFrameRule({});
        auto* list = dynamic_cast<engine::ui::ListView*>(listTemplate->clone());
        if (list) page->addChild(list);
        setTextHelper("theme", picture.zh_name + "(" + std::to_string(picture.picid) + ")", false, page);
        pageLists.push_back(UiRef<engine::ui::ListView>(this, list));
        pageView->addPage(page);
    }
    initPageByIndex(0);
}

void GMSampleManagerLayer::updaPicMenuListameCatalogIndex(int index) {
    const std::vector<CatelogServerData> catalogues = AssetManager::getInstance()->getTopCatelogList();
    if (index < 0 || index >= static_cast<int>(catalogues.size())) return;
    dialogPictures =
        AssetManager::getInstance()->getSubPictureList(catalogues[static_cast<size_t>(index)], false);
    // The picture menu's list is recorded anew; the one it replaces leaves the record.
    Widget* panel = menuPanels[kDialogPictureMenu - 1].get();
    auto* oldList = panel ? findInUI("ListView_menu", panel) : nullptr;
    std::erase_if(menuLists, [oldList](const UiRef<Widget>& list) { return !list || list.get() == oldList; });
    initMenuListFromLacalData(panel, pictureNames(dialogPictures), kDialogPictureMenu * kMenuStep);
    if (!dialogPictures.empty()) uploadPicture = std::to_string(dialogPictures.front().picid);
}

void GMSampleManagerLayer::initPageByIndex(int page) {
    if (page < 0 || page >= static_cast<int>(pageLists.size()) || !cellTemplate || !rowTemplate) return;
    engine::ui::ListView* list = pageLists[static_cast<size_t>(page)].get();
    if (!list) return;
    list->removeAllItems();
    std::erase_if(cellIds, [page](const auto& entry) { return entry.second.page == page; });
    engine::TextureCache::getInstance()->removeAllTextures();
    const float listWidth = list->getContentSize().width;
    Widget* row = nullptr;
    for (size_t index = 0; index < samples.size(); ++index) {
        const Sampleinfo& sample = samples[index];
        const int column = static_cast<int>(index % kColumns);
        if (column == 0) {
            list->pushBackCustomItem(
                admin_rows::makeScaledRow(*rowTemplate, listWidth, kCellWidth * kColumns, row));
        }
        Widget* cell = admin_rows::addCell(*cellTemplate, row, kCellWidth * static_cast<float>(column));
        setTextHelper("type", getMessage(kMsgFirstSampleType + sample.sample_type), false, cell);
        if (Widget* remove = findInUI("Button_del", cell)) {
            remove->setTag(kDeleteTagBase + static_cast<int>(index));
            cellIds[remove] = {page, sample.sampleid, sample.workid};
        }
        const bool uploadedHere = sample.sample_type < kFirstWorkSampleType;
        if (uploadedHere) {
            if (engine::fileExists(engine::resourcePath(kOwnSampleMark)))
                setImageHelper("avar", kOwnSampleMark, cell, true);
        } else {
            setImageHelper("avar", sample.owneravar, cell);
        }
        // A long name wraps within the cell.
        cell->doLayout();
        setTextHelper("name", uploadedHere ? sample.author : sample.ownernickname, true, cell);
        auto* image = findAs<engine::ui::ImageView>("Image_main", cell);
        admin_canvas::show(CanvasImageView::createFromImageView(image), sample.picid,
                           admin_canvas::decode(sample.canvasinfo, !uploadedHere), kCanvasSide);
    }
    list->jumpToTop();
}

void GMSampleManagerLayer::showYulan() {
    if (filePath.empty()) {
        ShowMessageBox(getMessage(kMsgNoFile), getMessage(kMsgNotice), kBoxNotice);
        return;
    }
    admin_canvas::show(previewView.get(), uploadPicture, DrawManager::loadCanvasFromFile(filePath),
                       kCanvasSide);
    if (previewPanel) previewPanel->setVisible(true);
}

void GMSampleManagerLayer::reqData(const std::string& pictureId) {
    ScreenRequest::send(
        *this, [pictureId] { ProtocolManager::getInstance()->SendGetSamples(pictureId); },
        [this] { samples = DataManager::getInstance()->adminSamples; });
}

void GMSampleManagerLayer::initPage() {
    samples = DataManager::getInstance()->adminSamples;
    if (!samples.empty()) samplesByPicture[samples.front().picid] = samples;
}

void GMSampleManagerLayer::updateMenuListByTag(int /*tag*/, engine::ui::Button* a, engine::ui::Button* b) {
    if (!a || !b) return;
    const std::string title = a->getTitleText();
    a->setTitleText(b->getTitleText());
    b->setTitleText(title);
}

void GMSampleManagerLayer::refreshCurrentPage() {
    const int page = currentPage();
    if (page < 0 || page >= static_cast<int>(pictures.size())) return;
    const std::string pictureId = std::to_string(pictures[static_cast<size_t>(page)].picid);
    ScreenRequest::send(
        *this, [pictureId] { ProtocolManager::getInstance()->SendGetSamples(pictureId); },
        [this, page] {
            samples = DataManager::getInstance()->adminSamples;
            initPageByIndex(page);
        });
}

int GMSampleManagerLayer::menuOf(const Widget* button) const {
    // The menu is the panel the row lies in: a tag alone runs into the next menu's from row 100 on.
    for (int menu = 0; menu < kMenus; ++menu) {
        const Widget* panel = menuPanels[menu].get();
        for (const engine::Node* up = button; panel && up; up = up->getParent()) {
            if (up == panel) return menu + 1;
        }
    }
    return 0;
}

void GMSampleManagerLayer::chooseFromMenu(engine::ui::Button* button) {
    const int menu = menuOf(button);
    if (menu == 0) return;
    const int row = button->getTag() - menu * kMenuStep;
    Widget* panel = menuPanels[menu - 1].get();
    if (auto* first = findAs<engine::ui::Button>("Button_first", panel))
        first->setTitleText(button->getTitleText());
    if (Widget* list = findInUI("ListView_menu", panel)) list->setVisible(false);
    switch (menu) {
        case kThemeMenu: {
            catalogueIndex = row;
            updatebyCatalogIndex(row);
            if (pageView) pageView->setCurrentPageIndex(0);
            rememberedPage = 0;
            if (pictures.empty()) return;
            const std::string pictureId = std::to_string(pictures.front().picid);
            ScreenRequest::send(
                *this, [pictureId] { ProtocolManager::getInstance()->SendGetSamples(pictureId); },
                [this] {
                    samples = DataManager::getInstance()->adminSamples;
                    if (pageView) pageView->scrollToPage(0);
                    initPageByIndex(currentPage());
                });
            break;
        }
        case kDialogThemeMenu:
            updaPicMenuListameCatalogIndex(row);
            break;
        case kDialogPictureMenu:
            // The choice names a picture of the dialog's own list, whichever catalogue the pages show.
            if (row >= 0 && row < static_cast<int>(dialogPictures.size()))
                uploadPicture = std::to_string(dialogPictures[static_cast<size_t>(row)].picid);
            break;
        case kTypeMenu:
            sampleType = row;
            break;
        default:
            break;
    }
}

void GMSampleManagerLayer::openDialog() {
    if (commitPanel) commitPanel->setVisible(true);
    const std::vector<CatelogServerData> catalogues = AssetManager::getInstance()->getTopCatelogList();
    const int page = currentPage();
    if (catalogueIndex >= 0 && catalogueIndex < static_cast<int>(catalogues.size())) {
        const CatelogServerData& catalogue = catalogues[static_cast<size_t>(catalogueIndex)];
        if (auto* first = findAs<engine::ui::Button>("Button_first", menuPanels[kDialogThemeMenu - 1].get()))
            first->setTitleText(catalogue.catalogname);
        // The dialog starts on the catalogue and the picture the pages show.
        dialogPictures = AssetManager::getInstance()->getSubPictureList(catalogue, false);
    }
    if (page >= 0 && page < static_cast<int>(pictures.size())) {
        const PictureServerData& shown = pictures[static_cast<size_t>(page)];
        if (auto* first =
                findAs<engine::ui::Button>("Button_first", menuPanels[kDialogPictureMenu - 1].get()))
            first->setTitleText(shown.zh_name);
        // A path typed for the first picture's file follows the picture shown.
        if (!pictures.empty()) {
            string_replace(filePath, "_" + std::to_string(pictures.front().picid) + ".",
                           "_" + std::to_string(shown.picid) + ".");
        }
        uploadPicture = std::to_string(shown.picid);
    }
    setTextField(dynamic_cast<engine::ui::EditBox*>(filePathBox.get()), filePath);
    if (previewPanel) previewPanel->setVisible(false);
    if (!filePath.empty()) showYulan();
}

void GMSampleManagerLayer::upload() {
    author = getTextField(dynamic_cast<engine::ui::EditBox*>(authorBox.get()));
    filePath = getTextField(dynamic_cast<engine::ui::EditBox*>(filePathBox.get()));
    if (filePath.empty()) {
        ShowMessageBox(getMessage(kMsgNoFile), getMessage(kMsgNotice), kBoxNotice);
        return;
    }
    const std::size_t length = engine::ui::utf8Length(author);
    if (length < kShortestAuthor || length > kLongestAuthor) {
        ShowMessageBox(getMessage(kMsgAuthorLength), getMessage(kMsgNotice), kBoxNotice);
        return;
    }
    const std::string picture = uploadPicture;
    const std::string path = filePath;
    const int type = sampleType;
    const std::string name = author;
    ScreenRequest::send(
        *this,
        [picture, path, type, name] {
            ProtocolManager::getInstance()->SendUploadSample(picture, path, type, name);
        },
        [this] {
            ShowMessageBox(getMessage(kMsgUploaded), "", kBoxNotice);
            if (commitPanel) commitPanel->setVisible(false);
            refreshCurrentPage();
        });
}

void GMSampleManagerLayer::confirmDelete(Widget* button) {
    const auto found = cellIds.find(button);
    if (found == cellIds.end()) return;
    deleting = found->second;
    ShowMessageBox(getMessage(kMsgDeleteQuestion), getMessage(kMsgFailureTitle), kBoxConfirm);
    if (!g_MessageBoxLayer) return;
    g_MessageBoxLayer->setCallback(whileOpen([this] {
                                       const CellIds target = deleting;
                                       ScreenRequest::send(
                                           *this,
                                           [target] {
                                               ProtocolManager::getInstance()->SendCancelSample(
                                                   target.sampleid, target.workid);
                                           },
                                           [this] { refreshCurrentPage(); });
                                   }),
                                   nullptr);
}

void GMSampleManagerLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onOpenMenuList") {
        const int menu = button->getTag() / kMenuStep;
        if (menu < 1 || menu > kMenus) return;
        if (Widget* list = findInUI("ListView_menu", menuPanels[menu - 1].get()))
            list->setVisible(!list->isVisible());
        return;
    }
    updateUI();
    if (name == "onCommit") {
        openDialog();
    } else if (name == "onMask") {
        if (commitPanel && commitPanel->isVisible()) commitPanel->setVisible(false);
    } else if (name == "onOk") {
        upload();
    } else if (name == "onYulan") {
        filePath = getTextField(dynamic_cast<engine::ui::EditBox*>(filePathBox.get()));
        showYulan();
    } else if (name == "onLeft" || name == "onRight") {
        if (!pageView) return;
        const bool left = name == "onLeft";
        if (Widget* other = (left ? rightButton : leftButton).get()) other->setVisible(true);
        const int page = currentPage();
        if (left && page > 0) pageView->scrollToPage(page - 1);
        if (!left && page < pageView->getPageCount() - 1) pageView->scrollToPage(page + 1);
        refreshCurrentPage();
    } else if (name == "onBtn") {
        chooseFromMenu(dynamic_cast<engine::ui::Button*>(button));
    } else if (name == "onDelete") {
        confirmDelete(button);
    }
    // "onBin" catches taps on the dialog itself, so that they do not close it.
}

void GMSampleManagerLayer::update(float delta) {
    if (pageView && getUIRoot()) {
        const int page = currentPage();
        const int last = pageView->getPageCount() - 1;
        if (leftButton) leftButton->setVisible(page > 0);
        if (rightButton) rightButton->setVisible(page < last);
        if (page != rememberedPage) {
            updateUI();
            rememberedPage = page;
            refreshCurrentPage();
        }
    }
    BaseLayer::update(delta);
}
