#include "ui/PictureAddress.h"

#include "data/PictureManager.h"
#include "engine/widgets/ImageView.h"

void showImageAddress(engine::ui::ImageView* view, const std::string& address) {
    if (!view || address.empty()) return;
    // The service names its files by paths below its file root ("files/..."), so only res/ is packaged.
    if (address.rfind("res/", 0) == 0) {
        view->loadTexture(address);
    } else if (PictureManager::isPictureExist(address)) {
        view->loadTexture(PictureManager::GetCacheFilePath(address));
    } else {
        PictureManager::getInstance()->addPicture(view, address, false);
    }
}

void showAvatarAddress(engine::ui::ImageView* view, const std::string& address) {
    if (!view) return;
    // A reused row may still wait for the picture of the person it showed before.
    if (PictureManager::hasInstance()) PictureManager::getInstance()->removeImageView(view);
    if (address.empty()) {
        view->loadTexture(kNoAvatarImage);
        return;
    }
    showImageAddress(view, address);
}
