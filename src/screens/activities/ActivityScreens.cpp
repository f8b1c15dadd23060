/*
 * Gives the activity screens their common actions: opening a colouring, showing a picture's
 * preview, opening a web page and resizing or moving laid-out widgets. Activity and picture travel
 * to the colouring screen through two shared objects: the DrawManager singleton takes the
 * activity, and g_DrawLayer takes the picture's name and is then started. A join goes through the
 * saved settings first, then follows the same path. The setters at the end edit a widget's frame
 * rule; those for a position also lay out the parent at once.
 */
#include "screens/activities/ActivityScreens.h"

#include "colouring/BackgroundPlacement.h"
#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "colouring/SavedWorkView.h"
#include "colouring/screens/DrawLayer.h"
#include "data/AssetManager.h"
#include "data/PictureManager.h"
#include "data/SaveManager.h"
#include "engine/io/Files.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Widget.h"
#include "ui/BaseScene.h"
#include "ui/PictureAddress.h"
#include "ui/WebViewLayer.h"
#include "util/Strings.h"

// The DrawManager fields are set before onStart, so the colouring starts with its activity known.
// They are set even when there is no draw layer to start.
void startActivityColouring(const ActivityData& activity, int pictureId, bool fromOwnEntries) {
    DrawManager& drawing = DrawManager::getInstance();
    drawing.inActivity = true;
    drawing.activitySubmissionPending = fromOwnEntries;
    drawing.currentActivity = activity;
    if (!g_DrawLayer) return;
    g_DrawLayer->setImageName(std::to_string(pictureId));
    g_DrawLayer->onStart();
}

void joinAndStartColouring(const ActivityData& activity, int pictureId) {
    SaveManager* saves = SaveManager::getInstance();
    JoinActivityInfo joined;
    joined.picid = pictureId;
    // An unsubmitted join is what the own entries list shows as a local row.
    joined.havesubmmit = false;
    joined.activityData = activity;
    saves->setting.m_myActivityWork.push_back(joined);
    saves->SaveSetting();
    startActivityColouring(activity, pictureId, false);
}

void showSavedWorkOrPicture(engine::ui::ImageView* preview, const std::string& pictureId,
                            const WorkPaths& paths, int side) {
    if (!preview) return;
    auto* holder = dynamic_cast<engine::ui::Widget*>(preview->getParent());
    // An earlier canvas goes first, whichever way the picture is shown next, so that it cannot
    // stay on top of the new one.
    if (engine::ui::Widget* old = holder ? holder->findWidget("Image_canvas") : nullptr)
        old->removeFromParent();
    if (DrawManager::getInstance().checkDrawDataExist(pictureId) &&
        showSavedWork(holder, pictureId, paths, side)) {
        preview->setVisible(false);
        return;
    }
    // Without its region data the picture shows as the catalogue's image until the data arrives.
    const PictureServerData record = AssetManager::getInstance()->getPictureData(pictureId);
    // A former call may have hidden the view in favour of a canvas.
    preview->setVisible(true);
    showImageAddress(preview, record.m_url);
    PictureManager::getInstance()->addDrawData(std::to_string(record.picid));
}

void openWebPage(const std::string& address, const std::string& title, int jumpOutside) {
    if (!g_BaseScene) return;
    WebViewLayer* page = WebViewLayer::create();
    if (!page) return;
    page->address = address;
    page->title = title;
    page->shareButton = 0;
    page->lockAfterLoad = jumpOutside;
    page->attachUnlessAttached();
}

// `text` is taken by value, so the replacement works on a copy.
std::string replaced(std::string text, const std::string& placeholder, const std::string& value) {
    string_replace(text, placeholder, value);
    return text;
}

// The rule makes later layouts keep the height, while the content size applies it at once for code
// that measures before then. The parent is not laid out here, so the caller does that after its
// last change.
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

// Here only the rule changes, so the parent's layout has to run for the widget to move.
void setLaidOutLeft(engine::ui::Widget* widget, float left) {
    if (!widget) return;
    engine::ui::FrameRule rule = widget->getFrameRule();
    rule.left = left;
    widget->setFrameRule(rule);
    if (auto* parent = dynamic_cast<engine::ui::Widget*>(widget->getParent())) parent->doLayout();
}

void setLaidOutTop(engine::ui::Widget* widget, float top) {
    if (!widget) return;
    engine::ui::FrameRule rule = widget->getFrameRule();
    rule.top = top;
    widget->setFrameRule(rule);
    if (auto* parent = dynamic_cast<engine::ui::Widget*>(widget->getParent())) parent->doLayout();
}

void setLaidOutBottom(engine::ui::Widget* widget, float bottom) {
    if (!widget) return;
    engine::ui::FrameRule rule = widget->getFrameRule();
    rule.bottom = bottom;
    widget->setFrameRule(rule);
    if (auto* parent = dynamic_cast<engine::ui::Widget*>(widget->getParent())) parent->doLayout();
}
