/*
 * Loads a cached picture straight from its file and leaves any other to the picture manager; a
 * missing view or empty address does nothing.
 */
#include "screens/works/WorkPictures.h"

#include "data/PictureManager.h"
#include "engine/widgets/ImageView.h"

void showWorkPicture(engine::ui::ImageView* view, const std::string& address, bool keepShown) {
    if (!view || address.empty()) return;
    if (PictureManager::isPictureExist(address)) {
        view->loadTexture(PictureManager::GetCacheFilePath(address));
        return;
    }
    PictureManager::getInstance()->addPicture(view, address, keepShown);
}
