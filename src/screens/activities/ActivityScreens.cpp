#include "screens/activities/ActivityScreens.h"

#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "engine/widgets/Widget.h"
#include "ui/BaseScene.h"
#include "ui/WebViewLayer.h"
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

void openWebPage(const std::string& address, const std::string& title) {
    if (!g_BaseScene) return;
    WebViewLayer* page = WebViewLayer::create();
    if (!page) return;
    page->address = address;
    page->title = title;
    page->shareButton = 0;
    page->attachUnlessAttached();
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

void setLaidOutLeft(engine::ui::Widget* widget, float left) {
    if (!widget) return;
    engine::ui::FrameRule rule = widget->getFrameRule();
    rule.left = left;
    widget->setFrameRule(rule);
    if (auto* parent = dynamic_cast<engine::ui::Widget*>(widget->getParent())) parent->doLayout();
}
