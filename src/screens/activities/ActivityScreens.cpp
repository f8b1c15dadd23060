#include "screens/activities/ActivityScreens.h"

#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "data/PictureManager.h"
#include "engine/widgets/ImageView.h"
#include "util/Strings.h"

void startActivityColouring(const ActivityData& activity, int pictureId, bool fromOwnEntries) {
    DrawManager& drawing = DrawManager::getInstance();
    drawing.inActivity = true;
    drawing.resumedFromEntries = fromOwnEntries;
    drawing.currentActivity = activity;
    if (!g_DrawLayer) return;
    g_DrawLayer->setImageName(std::to_string(pictureId));
    g_DrawLayer->onStart();
}

void showWebPicture(engine::ui::ImageView* view, const std::string& address) {
    if (!view || address.empty()) return;
    // The picture cache hands over only what it still has to fetch.
    if (PictureManager::isPictureExist(address))
        view->loadTexture(PictureManager::GetCacheFilePath(address));
    else
        PictureManager::getInstance()->addPicture(view, address, false);
}

std::string replaced(std::string text, const std::string& placeholder, const std::string& value) {
    string_replace(text, placeholder, value);
    return text;
}

void setLaidOutHeight(engine::ui::Widget* widget, float height) {
    if (!widget) return;
    engine::ui::FrameRule rule = widget->getFrameRule();
    rule.height = {engine::ui::Extent::Unit::Points, height};
    widget->setFrameRule(rule);
    widget->setContentSize({widget->getContentSize().width, height});
}

void setLaidOutWidth(engine::ui::Widget* widget, float width) {
    if (!widget) return;
    engine::ui::FrameRule rule = widget->getFrameRule();
    rule.width = {engine::ui::Extent::Unit::Points, width};
    widget->setFrameRule(rule);
    widget->setContentSize({width, widget->getContentSize().height});
}
