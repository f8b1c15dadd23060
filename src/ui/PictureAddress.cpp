#include "ui/PictureAddress.h"

#include "data/PictureManager.h"
#include "engine/widgets/ImageView.h"

void showImageAddress(engine::ui::ImageView* view, const std::string& address) {
    if (!view || address.empty()) return;
    if (address.find("://") == std::string::npos) {
        view->loadTexture(address);
    } else if (PictureManager::isPictureExist(address)) {
        view->loadTexture(PictureManager::GetCacheFilePath(address));
    } else {
        PictureManager::getInstance()->addPicture(view, address, false);
    }
}
