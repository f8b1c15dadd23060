#include "screens/user/PhotoLayer.h"

#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/screens/CatalogListLayer.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/io/Files.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "platform/SDKManager.h"
#include "screens/user/MySubmmitLayer.h"
#include "screens/user/PersonalLayer.h"
#include "screens/user/RowGeometry.h"
#include "screens/user/SubmmitUserPictureLayer.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

PhotoLayer* g_PhotoLayer = nullptr;

namespace {

namespace photomsg {
constexpr int Cancel = 3;
constexpr int NoticeTitle = 17;
constexpr int ChangeCover = 648;
constexpr int DownloadAll = 699;
constexpr int DownloadNote = 695;
constexpr int ShowDownloaded = 694;
constexpr int ShowAll = 696;
constexpr int NothingToDownload = 719;
constexpr int CloseOne = 200280;
constexpr int CloseTwo = 200212;
}  // namespace photomsg

constexpr int kDimmedBackdrop = 128;
constexpr float kPhotoDelay = 0.1f;
constexpr float kSheetFoot = 96.0f;
constexpr const char* kSmallSuffix = ".png";
constexpr const char* kBigSuffix = "_big.png";

const ScreenRegistration registration(RegistryStep::Second, 4, "g_PhotoLayer", [] {
    g_PhotoLayer = PhotoLayer::create();
    SDKManager::getInstance()->photoResultHook = [](const std::string& path) {
        if (g_PhotoLayer) g_PhotoLayer->UploadAvar(path);
    };
    return g_PhotoLayer;
});

}  // namespace

std::string PhotoLayer::bigPhotoPath(const std::string& path) {
    std::string big = path;
    string_replace(big, kSmallSuffix, kBigSuffix);
    return big;
}

void PhotoLayer::initLogicData() {
    purpose = PhotoPurpose::Avatar;
    openerPage = nullptr;
}

void PhotoLayer::setOpenerPage(MySubmmitLayer* page) {
    openerPage = page;
}

void PhotoLayer::initUIData() {
    BaseLayer::initUIData();
    setTextHelper("ret0", getMessage(photomsg::Cancel));
    setTextHelper("ret1", getMessage(photomsg::CloseOne));
    setTextHelper("ret2", getMessage(photomsg::CloseTwo));
    setTextHelper("changebg", getMessage(photomsg::ChangeCover));
    setTextHelper("download1", getMessage(photomsg::DownloadAll));
    setTextHelper("download2", getMessage(photomsg::DownloadNote));
    setTextHelper("showdownloadpic", getMessage(photomsg::ShowDownloaded));
    // The second language says it in one word, the first in two.
    const bool secondLanguage = AssetManager::getInstance()->getLanguage() == 1;
    if (auto* one = findInUI("Text_ret0")) one->setVisible(secondLanguage);
    for (const char* name : {"Text_ret1", "Text_ret2"}) {
        if (auto* text = findInUI(name)) text->setVisible(!secondLanguage);
    }
    for (const char* name : {"Button_zoomout", "Button_zoomin"}) {
        if (auto* button = findInUI(name)) button->setVisible(false);
    }
}

void PhotoLayer::initFromLocalData() {
    if (auto* backdrop = findInUI("Button_1")) backdrop->setOpacity(kDimmedBackdrop);
    for (const char* name : {"Image_pic", "Image_picMask", "Panel_drawmodebg", "Panel_drawmodebg_2"}) {
        if (auto* widget = findInUI(name)) widget->setVisible(false);
    }
    struct Look {
        const char* widget;
        bool shown;
    };
    auto apply = [this](std::initializer_list<Look> looks) {
        for (const Look& look : looks) {
            if (auto* widget = findInUI(look.widget)) widget->setVisible(look.shown);
        }
    };
    switch (purpose) {
        case PhotoPurpose::Avatar:
        case PhotoPurpose::ColourFromPhoto:
            apply({{"Button_ret", false},
                   {"Button_cancel", true},
                   {"Button_changebg", false},
                   {"Button_photo", true},
                   {"Button_select", true},
                   {"Button_download", false},
                   {"Button_showdownloadpic", false}});
            break;
        case PhotoPurpose::Cover:
            apply({{"Button_ret", true},
                   {"Button_cancel", false},
                   {"Button_changebg", true},
                   {"Button_photo", false},
                   {"Button_select", false},
                   {"Image_1", false},
                   {"Button_download", false},
                   {"Button_showdownloadpic", false}});
            break;
        case PhotoPurpose::DownloadAll:
            apply({{"Button_ret", true},
                   {"Button_cancel", false},
                   {"Button_changebg", false},
                   {"Button_photo", false},
                   {"Button_select", false},
                   {"Image_1", false},
                   {"Button_download", true},
                   {"Button_showdownloadpic", true}});
            setTextHelper("showdownloadpic",
                          getMessage(g_CatalogListLayer && g_CatalogListLayer->isLocalOnly()
                                         ? photomsg::ShowAll
                                         : photomsg::ShowDownloaded));
            break;
        case PhotoPurpose::ColouringBackground:
        case PhotoPurpose::LineDrawing:
            break;
    }
    // The rows its purpose shows stack from the top, and the sheet is as tall as they are.
    Widget* rows = findInUI("Panel_rows");
    float height = 0.0f;
    if (rows) {
        for (const auto& child : rows->getChildren()) {
            auto* row = dynamic_cast<Widget*>(child.get());
            if (!row || !row->isVisible()) continue;
            row_geometry::setTop(row, height);
            height += row->getContentSize().height;
        }
    }
    row_geometry::setHeight(findInUI("Panel_sheet"), height + kSheetFoot);
    if (Widget* root = getUIRoot()) root->doLayout();
}

void PhotoLayer::close() {
    if (getParent()) removeFromParent();
}

void PhotoLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    SDKManager* phone = SDKManager::getInstance();
    if (name == "onPhoto") {
        phone->openCamera();
        if (purpose != PhotoPurpose::ColouringBackground) close();
    } else if (name == "onSelect") {
        phone->openPhoto();
        if (purpose != PhotoPurpose::ColouringBackground) close();
    } else if (name == "onChangebg") {
        phone->openPhoto();
        close();
    } else if (name == "onDownLoadData") {
        close();
        downloadAllPictures();
    } else if (name == "onShowDownLoadData") {
        if (g_CatalogListLayer) {
            g_CatalogListLayer->setLocalOnly(!g_CatalogListLayer->isLocalOnly());
            if (g_CatalogListLayer->getParent()) g_CatalogListLayer->initFromLocalData();
        }
        close();
    } else if (name == "onHide") {
        if (purpose != PhotoPurpose::ColouringBackground) onBackButtonClick(button);
    } else if (name == "onRet") {
        onBackButtonClick(button);
    }
}

void PhotoLayer::UploadAvar(const std::string& path) {
    const std::string big = bigPhotoPath(path);
    switch (purpose) {
        case PhotoPurpose::Avatar:
            uploadAvatar(path);
            break;
        case PhotoPurpose::Cover: {
            engine::RefPtr<MySubmmitLayer> page = openerPage;
            ProtocolManager::getInstance()->SendUploadCover(big);
            HTTPManager::getInstance()->setHttpCallback(
                [page] {
                    if (page && page->isOpen()) page->refreshLayer();
                },
                [] { showRequestFailureBox(); }, true);
            break;
        }
        case PhotoPurpose::ColourFromPhoto:
            DrawManager::getInstance().drawFromPhoto(path);
            if (g_DrawLayer) g_DrawLayer->updateCanvas();
            break;
        case PhotoPurpose::LineDrawing:
            if (!g_SubmmitUserPictureLayer || !g_SubmmitUserPictureLayer->getParent() || !g_BaseScene) break;
            g_BaseScene->runAction(engine::Sequence::create(
                {engine::DelayTime::create(kPhotoDelay), engine::CallFunc::create([big] {
                     if (g_SubmmitUserPictureLayer && g_SubmmitUserPictureLayer->getParent())
                         g_SubmmitUserPictureLayer->updataPic(big);
                 })}));
            break;
        case PhotoPurpose::ColouringBackground:
        case PhotoPurpose::DownloadAll:
            break;
    }
}

void PhotoLayer::uploadAvatar(const std::string& path) {
    DataManager* hub = DataManager::getInstance();
    if (hub->pendingAvatarPath.empty()) hub->pendingAvatarPath = bigPhotoPath(path);
    ProtocolManager::getInstance()->SendUploadAvar(path, 1);
    HTTPManager::getInstance()->setHttpCallback(
        [] {
            DataManager::getInstance()->RefreshLayerAboutPhoto(DataManager::getInstance()->userid);
            if (g_PhotoLayer) g_PhotoLayer->refreshAfterAvatar();
        },
        [] {
            // The upload shows no box of its own: the news counts come first, then the displays
            // show what the hub has.
            ProtocolManager::getInstance()->SendGetNewsList();
            HTTPManager::getInstance()->setHttpCallback(
                [] {
                    if (g_MainLayer) g_MainLayer->initNews();
                    if (g_PhotoLayer) g_PhotoLayer->refreshAfterAvatar();
                },
                [] {
                    if (g_PhotoLayer) g_PhotoLayer->refreshAfterAvatar();
                },
                false);
        },
        true);
}

void PhotoLayer::refreshAfterAvatar() {
    if (g_PersonalLayer) g_PersonalLayer->updatePhoto();
    if (g_MySubmmitLayer && g_MySubmmitLayer->getParent()) g_MySubmmitLayer->initForUserDetail();
    if (g_BaseScene) {
        for (const auto& child : g_BaseScene->getChildren()) {
            if (auto* page = dynamic_cast<MySubmmitLayer*>(child.get())) page->initForUserDetail();
        }
        RuntimeLayer* top = g_BaseScene->getTopLayer();
        if (top && top->getUIRoot() && dynamic_cast<RefreshTarget*>(top)) {
            top->needsRefresh = false;
            top->refreshLayer();
        }
    }
    close();
}

void PhotoLayer::downloadAllPictures() {
    std::vector<std::string> missing;
    for (const PictureServerData& picture : DataManager::getInstance()->loginData.m_picinfo) {
        const std::string id = std::to_string(picture.picid);
        if (picture.picid > 0 && !DrawManager::getInstance().checkDrawDataExist(id)) missing.push_back(id);
    }
    if (missing.empty()) {
        ShowMessageBox(getMessage(photomsg::NothingToDownload), getMessage(photomsg::NoticeTitle));
        return;
    }
    PictureManager* pictures = PictureManager::getInstance();
    pictures->clearDrawDataQueue();
    for (const std::string& id : missing) pictures->addDrawData(id);
    pictures->setCallback(nullptr);
    pictures->doDownload();
}
