#include "screens/user/AlbumLayer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/io/Files.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "net/ProtocolManager.h"
#include "platform/SDKManager.h"
#include "screens/user/MySubmmitLayer.h"
#include "screens/user/PersonalLayer.h"
#include "screens/user/PhotoGrid.h"
#include "screens/user/PhotoLayer.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/MoreLayer.h"
#include "ui/ScreenRequest.h"
#include "util/Dates.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

namespace albummsg {
constexpr int UpdateTitle = 31;
constexpr int OwnName = 625;
constexpr int AlbumFull = 1700;
constexpr int Title = 2003;
}  // namespace albummsg

constexpr int kPageDrawOrder = 10;
constexpr int kMenuDrawOrder = 12;
// The photo panel rises over the page that opened it.
constexpr int kPanelDrawOrder = 20;
constexpr int kPagerBackdrop = 255;
constexpr int kMenuBackdrop = 127;
// A press that stays within this distance for a whole second opens the menu.
constexpr float kLongPressSlack = 15.0f;
constexpr const char* kCameraPressed = "res/UI/Painting_but_photo_cam02.png";
constexpr const char* kCameraReleased = "res/UI/Painting_but_photo_cam01.png";

bool isOwn(int userId) {
    return userId == DataManager::getInstance()->userid;
}

// After a change of the user's photos, the screen on top of the stack shows them again.
void refreshTopPhotoScreen() {
    if (!g_BaseScene) return;
    RuntimeLayer* top = g_BaseScene->getTopLayer();
    if (!top || !top->getUIRoot()) return;
    if (dynamic_cast<MySubmmitLayer*>(top) || dynamic_cast<AlbumLayer*>(top)) {
        top->needsRefresh = false;
        top->refreshLayer();
    }
}

}  // namespace

void addAvatarPhoto(int photoCount) {
    if (!DataManager::getInstance()->isOnlineMode()) return MainLayer::reLogin();
    if (photoCount >= photo_grid::kMostPhotos) {
        ShowMessageBox(getMessage(albummsg::AlbumFull), getMessage(albummsg::UpdateTitle));
        return;
    }
    if (!g_PhotoLayer || g_PhotoLayer->getParent()) return;
    g_PhotoLayer->setPurpose(PhotoPurpose::Avatar);
    g_PhotoLayer->attachUnlessAttached(kPanelDrawOrder);
}

void routeClickTouches(BaseLayer& screen, const std::string& callbackType, Widget* widget) {
    if (callbackType != "Click" || !widget) return;
    widget->addTouchEventListener([&screen](Widget* sender, engine::ui::TouchEventType type) {
        screen.onButtonTouchRef(sender, type);
    });
}

AlbumLayer* openAvatarAlbum(int userId) {
    if (!g_BaseScene) return nullptr;
    AlbumLayer* album = AlbumLayer::create();
    if (!album) return nullptr;
    album->setUserId(userId);
    g_BaseScene->addChild(album, kPageDrawOrder);
    return album;
}

// --- the grid ------------------------------------------------------------------------------

void AlbumLayer::initLogicData() {
    userId = 0;
    avatarIndex = -1;
}

void AlbumLayer::onEnter() {
    RuntimeLayer::onEnter();
    moveIn();
}

void AlbumLayer::bindCallback(const std::string& callbackName, const std::string& callbackType,
                              Widget* widget) {
    RuntimeLayer::bindCallback(callbackName, callbackType, widget);
    routeClickTouches(*this, callbackType, widget);
}

void AlbumLayer::initFromLocalData() {
    const UserInfo& user = DataManager::getInstance()->userMap[userId];
    std::string title = getMessage(albummsg::Title);
    string_replace(title, "%name%", isOwn(userId) ? getMessage(albummsg::OwnName) : user.nickname);
    setTextHelper("title", title);
    initPhotos();
}

void AlbumLayer::initPhotos() {
    auto* list = findAs<engine::ui::ListView>("ListView_main");
    if (!list) return;
    cleanListView(list, nullptr);
    const UserInfo& user = DataManager::getInstance()->userMap[userId];
    avatarIndex = photo_grid::fillPhotos(*this, list, user, isOwn(userId), findInUI("Panel_nowork"));
}

void AlbumLayer::refreshLayer() {
    needsRefresh = false;
    const int shown = userId;
    ScreenRequest::send(
        *this, [shown] { ProtocolManager::getInstance()->SendGetUserDetail(shown); },
        [this] {
            if (g_MoreLayer) g_MoreLayer->updatePhoto();
            if (g_PersonalLayer) g_PersonalLayer->updatePhoto();
            initFromLocalData();
        },
        {.showLoading = false});
}

void AlbumLayer::onButtonClick(Widget* button) {
    if (button->getCallbackName() != "onToLookPhotoLayer") return;
    const UserInfo& user = DataManager::getInstance()->userMap[userId];
    if (button->getTextMark() == photo_grid::kAddPhotoMark) {
        addAvatarPhoto(static_cast<int>(user.avarlist.size()));
    } else {
        LookAlbumLayer::openPager(userId, button->getTag());
    }
}

void AlbumLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    if (sender && sender->getTextMark() == photo_grid::kAddPhotoMark) {
        if (auto* camera = dynamic_cast<engine::ui::ImageView*>(sender->findWidget("Image_take"))) {
            const bool pressed = type == engine::ui::TouchEventType::Began ||
                                 (type == engine::ui::TouchEventType::Moved && sender->isHighlighted());
            camera->loadTexture(pressed ? kCameraPressed : kCameraReleased);
        }
    }
    RuntimeLayer::onButtonTouchRef(sender, type);
}

// --- the pager and its menus ------------------------------------------------------------------

LookAlbumLayer* LookAlbumLayer::openPager(int userId, int index) {
    if (!g_BaseScene) return nullptr;
    LookAlbumLayer* pager = create();
    if (!pager) return nullptr;
    pager->mode = LookAlbumMode::Pager;
    pager->userId = userId;
    pager->index = index;
    g_BaseScene->addChild(pager, kPageDrawOrder);
    return pager;
}

void LookAlbumLayer::bindCallback(const std::string& callbackName, const std::string& callbackType,
                                  Widget* widget) {
    BaseLayer::bindCallback(callbackName, callbackType, widget);
    routeClickTouches(*this, callbackType, widget);
}

void LookAlbumLayer::initLogicData() {
    mode = LookAlbumMode::OwnMenu;
    userId = 0;
    index = 0;
    touchSecond = 0;
    touching = false;
    pager = nullptr;
    tapCloses = true;
}

void LookAlbumLayer::initUIData() {
    BaseLayer::initUIData();
    // The page is a pattern: the pages are its copies.
    if (Widget* page = findInUI("Panel_bigphoto")) {
        pageTemplate = page;
        page->removeFromParent();
    }
}

bool LookAlbumLayer::ownAlbum() const {
    return isOwn(userId);
}

std::string LookAlbumLayer::shownAddress() const {
    const auto& photos = DataManager::getInstance()->userMap[userId].avarlist;
    if (index < 0 || index >= static_cast<int>(photos.size())) return std::string();
    return photos[static_cast<std::size_t>(index)].avarurl;
}

bool LookAlbumLayer::showsCurrentAvatar() const {
    return shownAddress() == DataManager::getInstance()->userMap[userId].avar;
}

void LookAlbumLayer::showMenuButton() {
    if (auto* menu = findInUI("Button_menu")) menu->setVisible(ownAlbum() && !showsCurrentAvatar());
}

void LookAlbumLayer::initFromLocalData() {
    for (const char* name : {"Panel_menu_all", "Panel_menu_save", "Panel_bigphotos", "Panel_menu_selectphoto",
                             "Button_menu", "Button_back"}) {
        if (auto* widget = findInUI(name)) widget->setVisible(false);
    }
    Widget* backdrop = findInUI("Panel_back");
    switch (mode) {
        case LookAlbumMode::Pager:
            if (auto* back = findInUI("Button_back")) back->setVisible(true);
            showMenuButton();
            if (auto* photos = findInUI("Panel_bigphotos")) photos->setVisible(true);
            if (backdrop) backdrop->setOpacity(kPagerBackdrop);
            initBigPhotos();
            break;
        case LookAlbumMode::OwnMenu: {
            Widget* menu = findInUI("Panel_menu_all");
            Widget* save = findInUI("Button_MSave", menu);
            Widget* setAvatar = findInUI("Button_MSetTouxiang", menu);
            if (save && setAvatar) {
                save->setVisible(false);
                setAvatar->setPositionY(save->getPositionY());
            }
            if (menu) menu->setVisible(true);
            if (backdrop) backdrop->setOpacity(kMenuBackdrop);
            break;
        }
        case LookAlbumMode::OtherMenu:
            if (auto* menu = findInUI("Panel_menu_save")) menu->setVisible(true);
            if (backdrop) backdrop->setOpacity(kMenuBackdrop);
            break;
    }
}

void LookAlbumLayer::initBigPhotos() {
    auto* pages = findAs<engine::ui::PageView>("PageView_bigphotos");
    if (!pages || !pageTemplate) return;
    pages->removeAllPages();
    const auto& photos = DataManager::getInstance()->userMap[userId].avarlist;
    const int count = static_cast<int>(photos.size());
    if (count == 0) {
        setTextHelper("photos", "");
        return;
    }
    for (int photo = count - 1; photo >= 0; --photo) {
        Widget* page = pageTemplate->clone();
        page->setVisible(true);
        pages->addPage(page);
        photo_grid::showPhoto(*this, page, "Image_bigphoto", photos[static_cast<std::size_t>(photo)].avarurl);
    }
    pages->doLayout();
    index = std::clamp(index, 0, count - 1);
    pages->setCurrentPageIndex(count - 1 - index);
    setTextHelper("photos", std::to_string(pages->getCurrentPageIndex() + 1) + "/" + std::to_string(count));
}

void LookAlbumLayer::update(float delta) {
    BaseLayer::update(delta);
    if (mode != LookAlbumMode::Pager || !getUIRoot()) return;
    auto* pages = findAs<engine::ui::PageView>("PageView_bigphotos");
    const int count = static_cast<int>(DataManager::getInstance()->userMap[userId].avarlist.size());
    if (pages && count > 0) {
        const int page = pages->getCurrentPageIndex();
        if (count != page + index + 1) {
            index = count - page - 1;
            setTextHelper("photos", std::to_string(page + 1) + "/" + std::to_string(count));
            showMenuButton();
        }
    }
    if (touching && get_time_int() > touchSecond) {
        if (glm::distance(touchStart, touchNow) < kLongPressSlack) {
            openMenu();
            tapCloses = false;
            touchStart = touchNow = {0, 0};
        }
        touching = false;
    }
}

void LookAlbumLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    if (mode == LookAlbumMode::Pager && sender && sender->getCallbackName() == "onTounchOpenMenu") {
        switch (type) {
            case engine::ui::TouchEventType::Began:
                touchSecond = get_time_int();
                touching = true;
                touchStart = touchNow = sender->getTouchBeganPosition();
                break;
            case engine::ui::TouchEventType::Moved:
                touchNow = sender->getTouchMovePosition();
                break;
            case engine::ui::TouchEventType::Ended:
            case engine::ui::TouchEventType::Canceled:
                touching = false;
                touchStart = touchNow = {0, 0};
                break;
        }
    }
    BaseLayer::onButtonTouchRef(sender, type);
}

void LookAlbumLayer::openMenu() {
    if (!g_BaseScene) return;
    // The current avatar cannot be set again nor deleted.
    if (ownAlbum() && showsCurrentAvatar()) return;
    LookAlbumLayer* menu = create();
    if (!menu) return;
    menu->mode = ownAlbum() ? LookAlbumMode::OwnMenu : LookAlbumMode::OtherMenu;
    menu->pager = this;
    menu->userId = userId;
    menu->index = index;
    g_BaseScene->addChild(menu, kMenuDrawOrder);
}

void LookAlbumLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onTounchOpenMenu") {
        if (tapCloses) {
            onBackButtonClick(button);
        } else {
            tapCloses = true;
        }
    } else if (name == "onOpenMenu") {
        openMenu();
    } else if (name == "onSetToTouxiang") {
        setAsAvatar();
        onBackButtonClick(button);
    } else if (name == "onDelete") {
        deletePhoto();
        onBackButtonClick(button);
    } else if (name == "onSave") {
        saveToPhone();
        onBackButtonClick(button);
    }
}

void LookAlbumLayer::afterPhotoChange() {
    DataManager::getInstance()->RefreshLayerAboutPhoto(userId);
    refreshTopPhotoScreen();
}

void LookAlbumLayer::setAsAvatar() {
    const std::string address = shownAddress();
    if (address.empty()) return;
    engine::RefPtr<LookAlbumLayer> shownPager = pager;
    ScreenRequest::send(
        *this, [address] { ProtocolManager::getInstance()->SendSetCurAvar(address); },
        [this, shownPager, address] {
            DataManager::getInstance()->userMap[userId].avar = address;
            afterPhotoChange();
            if (shownPager && shownPager->isOpen()) {
                shownPager->showMenuButton();
                shownPager->setSuspensionFrame(kSetAsAvatar);
            }
        },
        {.showLoading = false, .keepAlive = true});
}

void LookAlbumLayer::deletePhoto() {
    const std::string address = shownAddress();
    if (address.empty()) return;
    engine::RefPtr<LookAlbumLayer> shownPager = pager;
    const int deleted = index;
    ScreenRequest::send(
        *this, [address] { ProtocolManager::getInstance()->SendDeleteAvar(address); },
        [this, shownPager, address, deleted] {
            auto& photos = DataManager::getInstance()->userMap[userId].avarlist;
            const auto found = std::find_if(photos.begin(), photos.end(), [&address](const Avarinfo& photo) {
                return photo.avarurl == address;
            });
            if (found != photos.end()) photos.erase(found);
            afterPhotoChange();
            if (!shownPager || !shownPager->isOpen()) return;
            if (photos.empty()) {
                shownPager->onBackButtonClick(nullptr);
            } else {
                shownPager->index = std::max(0, deleted - 1);
                shownPager->initBigPhotos();
                shownPager->showMenuButton();
            }
        },
        {.showLoading = false, .keepAlive = true});
}

void LookAlbumLayer::saveToPhone() {
    const std::string address = shownAddress();
    if (address.empty()) return;
    const std::string cached = PictureManager::GetCacheFilePath(address);
    if (engine::fileExists(cached)) SDKManager::getInstance()->saveToAlbum(cached);
}
