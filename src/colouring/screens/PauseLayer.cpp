/*
 * Runs a menu that slides over the colouring screen, with rows built from a fixed table and a
 * drawer that follows the finger. The layer itself moves: x 0 is closed, a positive x is open, and
 * the ground darkens with it. Touches go to onButtonTouchRef, which sets a row's look and drags
 * the drawer; taps go to onButtonClick, which finds the item by the widget's tag, acts and, unless
 * it returns early, closes the drawer. initUIData has to run before initFromLocalData, because
 * buildItems clones the templates it keeps.
 */
#include "colouring/screens/PauseLayer.h"

#include <cstdlib>

#include "colouring/DrawManager.h"
#include "colouring/WorkSubmission.h"
#include "colouring/screens/BonusLayer.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/ReplayLayer.h"
#include "colouring/screens/SubmmitWorkLayer.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "platform/SDKManager.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/ConnectingLayer.h"
#include "ui/LoadingLayer.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/PopupLayer.h"
#include "ui/ScreenRegistry.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

// Null until the registration below has run; the button handlers set there go through this
// pointer.
PauseLayer* g_PauseLayer = nullptr;

namespace {

// Creates the menu and points three buttons of the colouring screen at it. The handlers are set
// just once, here, so g_DrawLayer must already exist when this runs; otherwise those buttons never
// reach the menu.
const ScreenRegistration registration(RegistryStep::First, 10, "g_PauseLayer", [] {
    g_PauseLayer = PauseLayer::create();
    if (g_DrawLayer && g_PauseLayer) {
        g_DrawLayer->setButtonHandler("onPause", [](Widget*) { g_PauseLayer->openFromPauseButton(); });
        // Leaving the colouring screen takes the menu with it.
        g_DrawLayer->setButtonHandler("onMyBack", [](Widget* button) {
            if (g_PauseLayer->getParent()) g_PauseLayer->removeFromParent();
            if (g_DrawLayer->getParent()) g_DrawLayer->onBackButtonClick(button);
        });
        g_DrawLayer->setButtonHandler("onSubcommit", [](Widget*) { g_PauseLayer->commitWork(""); });
    }
    return g_PauseLayer;
});

constexpr float kDrawerSeconds = 0.1f;
// Rows stand apart so that all six fit above the foot on the shortest screen.
constexpr float kItemSpacing = 24.0f;
// How far the main text moves up in a row that also shows a second line.
constexpr float kSubTextRoom = 14.0f;
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kDimmedSwitch = 90;

// Messages of the menu's boxes.
constexpr int kResetConfirm = 14;
constexpr int kGroupModeForbidden = 1075;
constexpr int kTipTitle = 242;
constexpr int kGalleryInActivity = 1092;
constexpr int kGalleryInActivityTitle = 1091;

// Row look while pressed and at rest (theme colour indexes for the main text).
constexpr engine::Color4B kPressedRow{240, 114, 114, 255};
constexpr engine::Color4B kRestingRow{255, 255, 255, 255};
constexpr engine::Color4B kPressedMainText{255, 255, 255, 255};
constexpr engine::Color4B kRestingMainText{51, 51, 51, 255};
constexpr engine::Color4B kPressedSubText{192, 192, 192, 255};
constexpr engine::Color4B kRestingSubText{98, 98, 98, 255};

constexpr const char* kSwitchOn = "res/UI/switch_on.png";
constexpr const char* kSwitchOff = "res/UI/switch_off.png";

// The row templates hold their buttons as direct children, so the parent of a button is its row.
// Null for a null button or one without a parent.
Widget* rowOf(Widget* button) {
    return button ? dynamic_cast<Widget*>(button->getParent()) : nullptr;
}

// A row as wide as the list. Its edge rule is dropped: the list places its rows one after another,
// and a rule would put every row back at the top whenever the list's content is resized.
Widget* newRow(const Widget* model, const engine::ui::ListView* list) {
    Widget* row = model->clone();
    row->setVisible(true);
    row->setFrameRule({});
    row->setContentSize({list->getContentSize().width, model->getContentSize().height});
    return row;
}

bool pickerWaits() {
    return g_DrawLayer && g_DrawLayer->colourPickerMode();
}

// The rule counts only while an activity is open; outside one, whatever currentActivity holds is
// ignored.
bool activityForbidsGroups() {
    const DrawManager& manager = DrawManager::getInstance();
    return manager.inActivity && manager.currentActivity.rule_allowcolorblock == 0;
}

// A missing widget or one that is not a button is skipped, so callers may pass the result of a
// failed lookup. The pressed image equals the resting one, so a touch does not make the switch
// appear to flip.
void showSwitch(Widget* widget, bool on) {
    auto* button = dynamic_cast<engine::ui::Button*>(widget);
    if (!button) return;
    button->loadTextures(on ? kSwitchOn : kSwitchOff, on ? kSwitchOn : kSwitchOff, "");
}

// The two-image switch: the chosen side at full strength, the other dimmed.
void showTwoImageSwitch(BaseLayer& layer, Widget* widget, bool left) {
    if (!widget) return;
    if (Widget* image = layer.findInUI("Image_left", widget))
        image->setOpacity(left ? kOpaque : kDimmedSwitch);
    if (Widget* image = layer.findInUI("Image_right", widget))
        image->setOpacity(left ? kDimmedSwitch : kOpaque);
}

}  // namespace

// The order matters: showRowPressed uses a row's tag, which is the item's id, as an index into
// this table, so each entry must stand at the place its id names. A text number of 0 means the row
// has no such text.
const std::vector<PauseLayerItemData>& PauseLayer::items() {
    // Rows without an icon of their own show an icon with texts; switch rows name their switch.
    static const std::vector<PauseLayerItemData> table = {
        {kItemReset, "", false, false, "", "", false, "res/UI/BT_option_reset.png",
         "res/UI/BT_option_reset2.png", 4, 0},
        {kItemReplay, "", false, false, "", "", false, "res/UI/BT_option_replay.png",
         "res/UI/BT_option_replay2.png", 175, 0},
        {kItemGallery, "", false, false, "", "", true, "res/UI/BT_option_gallery.png",
         "res/UI/BT_option_gallery2.png", 200208, 200209},
        {kItemCombineMode, "res/UI/BT_gongju05.png", false, true, "res/UI/Painting_option_painting_bat01.png",
         "res/UI/Painting_option_painting_bat02.png", false, "", "", 820011, 0},
        {kItemGroupMode, "res/UI/BT_gongju03.png", true, false, "", "", false, "", "", 820012, 0},
        {kItemAutoZoom, "res/UI/BT_gongju04.png", true, false, "", "", false, "", "", 820013, 0},
    };
    return table;
}

// Resets the shared submission state too, so anything else that reads WorkSubmission::shared()
// sees it start over.
void PauseLayer::initLogicData() {
    entryMode = PauseEntry::PauseButton;
    WorkSubmission::shared().reset();
}

int PauseLayer::commitTime() const {
    return WorkSubmission::shared().commitTime();
}

void PauseLayer::initUIData() {
    BaseLayer::initUIData();
    drawer = refTo<Widget>("Panel_leftmain");
    ground = refTo<Widget>("Button_leftbg");
    list = refTo<engine::ui::ListView>("ListView_left");
    handle = refTo<Widget>("Panel_leftlabel_touch");
    // The templates leave the layout and are cloned for each opening.
    keptRow = findInUI("Panel_leftitem_type2");
    keptDivider = findInUI("Panel_leftitemdivision");
    if (keptRow) keptRow->removeFromParent();
    if (keptDivider) keptDivider->removeFromParent();
    if (list) list->setItemsMargin(kItemSpacing);
    // The measured width is the far end of the drag range and the base of the release thresholds,
    // so it has to be known before the first drag.
    if (drawer) rules.setWidth(drawer->getContentSize().width);
}

void PauseLayer::initFromLocalData() {
    drawerX = 0;
    dragging = false;
    setPositionX(0);
    // At rest the handle lets touches through to what lies beneath; dragDrawer makes it swallow
    // them for the length of a drag.
    if (handle) handle->setSwallowTouches(false);
    buildItems();
    setGroundOpacity(0, false);
}

// Rebuilds the list from fresh clones, so nothing of an earlier opening, such as a pressed look or
// a shifted text, survives. Does nothing without the list or the row template.
void PauseLayer::buildItems() {
    engine::ui::ListView* rows = list.get();
    if (!rows || !keptRow) return;
    rows->removeAllItems();
    for (const PauseLayerItemData& item : items()) {
        // With a gallery the list holds six rows and a divider after the third; without one, five
        // rows and the divider after the second. List places therefore differ from table places,
        // and later code finds a row by its button's tag, not by its index.
        if (item.dividerAfter && keptDivider && item.id == kItemGallery && !openGallerySave) {
            // Without a gallery to save into, its row is left out; the divider still follows.
            rows->pushBackCustomItem(newRow(keptDivider.get(), rows));
            continue;
        }
        Widget* row = newRow(keptRow.get(), rows);
        rows->pushBackCustomItem(row);
        // The tag ties the button to its item; clicks, the pressed look and showSwitches all go by
        // it.
        if (Widget* button = findInUI("Button_leftitem", row)) button->setTag(item.id);
        auto* icon = findAs<engine::ui::ImageView>("Image_icon", row);
        auto* textIcon = findAs<engine::ui::ImageView>("Image_icon1", row);
        auto* mainText = findAs<engine::ui::Text>("Text_rightmain", row);
        auto* subText = findAs<engine::ui::Text>("Text_rightsub1", row);
        const bool ownIcon = !item.icon.empty();
        if (icon) {
            icon->setVisible(ownIcon);
            if (ownIcon) icon->loadTexture(item.icon);
        }
        if (textIcon) {
            textIcon->setVisible(!ownIcon);
            if (!ownIcon) textIcon->loadTexture(item.iconNormal);
        }
        if (mainText) {
            mainText->setVisible(item.mainText != 0);
            if (item.mainText != 0) setTextHelper(mainText, getMessage(item.mainText));
        }
        if (subText) {
            subText->setVisible(item.subText != 0);
            if (item.subText != 0) setTextHelper(subText, getMessage(item.subText));
            // The main text sits in the row's middle alone and moves up to make room for a second line.
            if (item.subText != 0 && mainText)
                mainText->setPositionY(mainText->getPositionY() + kSubTextRoom);
        }
        if (Widget* onOff = findInUI("Button_toggleonoff", row)) {
            onOff->setVisible(item.hasOnOff);
            // The switch carries the same id as its row, so onButtonClick can tell which setting a
            // direct tap on it means.
            onOff->setTag(item.id);
        }
        if (Widget* twoImage = findInUI("Button_toggle2", row)) {
            twoImage->setVisible(item.hasTwoImageSwitch);
            twoImage->setTag(item.id);
        }
        if (item.dividerAfter && keptDivider) {
            rows->pushBackCustomItem(newRow(keptDivider.get(), rows));
        }
    }
    rows->forceDoLayout();
    // Comes last because it walks the finished rows and sets their switch images from the current
    // state.
    showSwitches();
}

// Brings the switch images in line with the settings without rebuilding the rows. Combine mode is
// read from the drawing engine, the other two from the saved settings.
void PauseLayer::showSwitches() {
    engine::ui::ListView* rows = list.get();
    if (!rows) return;
    const LocalSetting& setting = SaveManager::getInstance()->setting;
    for (const auto& row : rows->getItems()) {
        Widget* button = findInUI("Button_leftitem", row.get());
        // Dividers have no such button and are passed over.
        if (!button) continue;
        if (button->getTag() == kItemCombineMode)
            showTwoImageSwitch(*this, findInUI("Button_toggle2", row.get()),
                               DrawManager::getInstance().engine().combineMode);
        // Where an activity forbids groups the switch shows off even if the saved setting is 1;
        // the setting itself stays as it was.
        if (button->getTag() == kItemGroupMode)
            showSwitch(findInUI("Button_toggleonoff", row.get()),
                       setting.groupmode == 1 && !activityForbidsGroups());
        if (button->getTag() == kItemAutoZoom)
            showSwitch(findInUI("Button_toggleonoff", row.get()), setting.autoZoomFlag);
    }
}

void PauseLayer::bindCallback(const std::string& callbackName, const std::string& callbackType,
                              Widget* widget) {
    BaseLayer::bindCallback(callbackName, callbackType, widget);
    // Rows and the handle also follow the finger, for their pressed look and the drawer's drag.
    if (callbackType == "Click" && (callbackName == "onLeftItem" || callbackName == "onDrawerHandle"))
        widget->addTouchEventListener(
            [this](Widget* sender, engine::ui::TouchEventType type) { onButtonTouchRef(sender, type); });
}

// Only rows that show Image_icon1 change their look, since these are the ones with a second icon
// for the pressed state. Rows with an icon of their own, the switch rows, return early.
void PauseLayer::showRowPressed(Widget* button, bool pressed) {
    Widget* row = rowOf(button);
    if (!row) return;
    auto* textIcon = findAs<engine::ui::ImageView>("Image_icon1", row);
    if (!textIcon || !textIcon->isVisible()) return;
    const int tag = button->getTag();
    // The tag is about to index the table, so a tag outside it is turned away first.
    if (tag < 0 || tag >= static_cast<int>(items().size())) return;
    const PauseLayerItemData& item = items()[static_cast<std::size_t>(tag)];
    if (auto* panel = dynamic_cast<engine::ui::Layout*>(row))
        panel->setBackgroundColor(pressed ? kPressedRow : kRestingRow);
    textIcon->loadTexture(pressed ? item.iconPressed : item.iconNormal);
    if (auto* mainText = findAs<engine::ui::Text>("Text_rightmain", row))
        mainText->setTextColor(pressed ? kPressedMainText : kRestingMainText);
    auto* subText = findAs<engine::ui::Text>("Text_rightsub1", row);
    if (subText && subText->isVisible()) subText->setTextColor(pressed ? kPressedSubText : kRestingSubText);
}

void PauseLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    using engine::ui::TouchEventType;
    // While slide mode paints, a finger on the menu neither presses its rows nor pulls the drawer.
    if (g_DrawLayer && g_DrawLayer->slideMode() == 1) return;
    const std::string& name = sender->getCallbackName();
    if (name == "onLeftItem") {
        if (type == TouchEventType::Began) showRowPressed(sender, true);
        // The row loses its pressed look once the finger slides off it or a drag has begun, so a
        // pull on the drawer does not look like a tap.
        if (type == TouchEventType::Moved && !pickerWaits())
            showRowPressed(sender, sender->isHighlighted() && !dragging);
        if (type == TouchEventType::Ended || type == TouchEventType::Canceled) showRowPressed(sender, false);
    }
    if (name == "onLeftItem" || name == "onDrawerHandle") dragDrawer(sender, type);
    syncGroundTouch();
    BaseLayer::onButtonTouchRef(sender, type);
}

// Tracks one finger from Began to release. Moves are applied as steps from the last touch
// position, and a release or a cancelled touch settles the drawer fully open or fully closed. With
// a width of 300, letting go at 100 opens it after a move right (60 is enough) and closes it after
// a move left (240 is needed).
void PauseLayer::dragDrawer(Widget* sender, engine::ui::TouchEventType type) {
    using engine::ui::TouchEventType;
    if (type == TouchEventType::Began) {
        lastTouchX = sender->getTouchBeganPosition().x;
        dragTravel = 0;
        return;
    }
    if (type == TouchEventType::Moved) {
        // The colour picker waits for a tap on the canvas; the drawer does not follow the finger then.
        if (pickerWaits()) return;
        const float x = sender->getTouchMovePosition().x;
        const float delta = x - lastTouchX;
        lastTouchX = x;
        // A step without horizontal travel is dropped, so it neither starts a drag nor wipes the
        // direction kept in dragTravel.
        if (delta == 0) return;
        // Holds the last step only, not the sum: after 200 to the right and then 5 to the left,
        // the release counts as moving left.
        dragTravel = delta;
        dragging = true;
        if (handle) handle->setSwallowTouches(true);
        // A slide still running would pull the layer away from the finger.
        stopAllActions();
        // Starts from the actual position, because drawerX already holds the destination while a
        // slide is running. Grabbing the drawer in mid-slide thus causes no jump.
        drawerX = rules.drag(getPositionX(), delta);
        setPositionX(drawerX);
        setGroundOpacity(rules.groundOpacity(drawerX), drawerX > 0);
        return;
    }
    // A touch that never moved sideways leaves the drawer where it is; the tap is handled in
    // onButtonClick.
    if (!dragging) return;
    dragging = false;
    stopAllActions();
    if (rules.opensOnRelease(getPositionX(), dragTravel > 0)) {
        moveRight(rules.width());
    } else {
        moveLeft();
    }
    if (handle) handle->setSwallowTouches(false);
}

// Goes by the layer's actual position and calls setTouchEnabled only when the state differs.
void PauseLayer::syncGroundTouch() {
    Widget* back = ground.get();
    if (!back) return;
    if (getPositionX() > 0 && !back->isTouchEnabled()) back->setTouchEnabled(true);
    if (getPositionX() <= 0 && back->isTouchEnabled()) back->setTouchEnabled(false);
}

void PauseLayer::setGroundOpacity(std::uint8_t opacity, bool touchable) {
    Widget* back = ground.get();
    if (!back) return;
    // A fade still running would overwrite the opacity set on the next line.
    back->stopAllActions();
    back->setOpacity(opacity);
    back->setTouchEnabled(touchable);
}

// Safe to call with the menu already attached: the set-up is skipped and the drawer just slides
// open again.
void PauseLayer::openFromPauseButton() {
    if (!getParent()) {
        entryMode = PauseEntry::PauseButton;
        attachUnlessAttached();
        // The menu opens over a quiet screen: no pop-up plays on and the drop-down menu goes up.
        if (g_PopupLayer) g_PopupLayer->stopPopupLayer();
        if (g_DrawLayer) g_DrawLayer->showDropDownMenu(false);
    }
    moveRight(kPauseButtonOpening);
}

// Slides the layer to an absolute x, so repeated calls end at the same place. drawerX takes the
// destination at once, and the ground accepts touches from the start of the slide, not from its
// end.
void PauseLayer::moveRight(float x) {
    stopAllActions();
    runAction(engine::MoveTo::create(kDrawerSeconds, {x, 0}));
    drawerX = x;
    if (Widget* back = ground.get()) {
        back->stopAllActions();
        back->setTouchEnabled(true);
        back->runAction(engine::FadeTo::create(kDrawerSeconds, PauseDrawer::kOpenGroundOpacity));
    }
}

// The mirror of moveRight: the layer goes back to x 0 while the ground fades out. The layer stays
// attached, so the drawer can be opened again without a new set-up.
void PauseLayer::moveLeft() {
    stopAllActions();
    runAction(engine::MoveTo::create(kDrawerSeconds, {0, 0}));
    drawerX = 0;
    if (Widget* back = ground.get()) {
        back->stopAllActions();
        back->setTouchEnabled(false);
        back->runAction(engine::FadeTo::create(kDrawerSeconds, 0));
    }
}

// Slides the panel inside the layer, unlike moveRight, which moves the layer. The panel is first
// set back by its width and then moved forward by the same amount, so it ends where it stood.
void PauseLayer::moveIn() {
    Widget* panel = drawer.get();
    if (!panel) return;
    const float width = rules.width();
    panel->setPositionX(panel->getPositionX() - width);
    panel->runAction(engine::MoveBy::create(kSlideSeconds, {width, 0}));
    if (Widget* back = ground.get()) {
        back->setOpacity(0);
        back->runAction(engine::FadeTo::create(kSlideSeconds, PauseDrawer::kOpenGroundOpacity));
    }
    moveState = MoveState::SlidingIn;
}

// Moves the panel one width to the left and leaves it there. Without a panel it returns before
// moveState changes.
void PauseLayer::moveOut() {
    Widget* panel = drawer.get();
    if (!panel) return;
    panel->runAction(engine::MoveBy::create(kSlideSeconds, {-rules.width(), 0}));
    if (Widget* back = ground.get()) back->runAction(engine::FadeTo::create(kSlideSeconds, 0));
    moveState = MoveState::SlidingOut;
}

// The colouring screen object exists even while closed, so having a parent is what tells that it
// is showing.
bool PauseLayer::colouringOpen() {
    return g_DrawLayer && g_DrawLayer->getParent();
}

// Dispatches by the callback name and, for rows, by the tag. Branches that return keep the drawer
// as it is or deal with it themselves; the rest, including a name not listed here, run down to
// moveLeft at the end.
void PauseLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    // Without the colouring screen the engine may hold any work, so nothing here acts on it.
    const bool onWork = colouringOpen();
    if (name == "onDrawerHandle" || name == "onCloseMenu") {
        if (!dragging && name == "onCloseMenu") moveLeft();
        return;
    }
    if (name == "onReset") {
        if (onWork) confirmReset(false);
        return;
    }
    if (name == "onToggleOnOff") {
        if (button->getTag() == kItemGroupMode) toggleGroupMode(button);
        if (button->getTag() == kItemAutoZoom) toggleAutoZoom(button);
        return;
    }
    if (name == "onToggle2") {
        toggleCombineMode(button);
        return;
    }
    if (name == "onLeftItem") {
        if (dragging) return;
        if (button->getTag() == kItemReset) {
            if (onWork) confirmReset(true);
            return;
        }
        // A switch row's own tap flips its switch and keeps the drawer open.
        const int tag = button->getTag();
        if (tag == kItemGroupMode) toggleGroupMode(findInUI("Button_toggleonoff", rowOf(button)));
        if (tag == kItemAutoZoom) toggleAutoZoom(findInUI("Button_toggleonoff", rowOf(button)));
        if (tag == kItemCombineMode) toggleCombineMode(findInUI("Button_toggle2", rowOf(button)));
        // Relies on the switch items having ids from kItemCombineMode upwards and the plain
        // actions having lower ones. A new action with a higher id would never be reached below.
        if (tag >= kItemCombineMode) return;
        if (tag == kItemReplay && onWork) openReplay();
        if (tag == kItemGallery && onWork) saveToGallery();
    } else if (name == "onSave") {
        if (onWork) saveToGallery();
    } else if (name == "onReplay") {
        if (onWork) openReplay();
    } else if (name == "onSaveToPhone") {
        if (onWork)
            DrawManager::getInstance().saveImage(
                [] { SDKManager::getInstance()->saveToAlbum(DrawManager::getInstance().paths().image); });
    } else if (name == "onSubmitPic") {
        if (onWork) commitWork("");
    } else if (name == "onHome") {
        goHome(button);
        // goHome has already closed the drawer or detached the menu.
        return;
    }
    moveLeft();
}

// Asks first and acts only from the box's callback. The box must be shown before the callback is
// set on it. With rebuild the rows are built anew after the reset, as the menu's own reset row
// asks for.
void PauseLayer::confirmReset(bool rebuild) {
    // The shared failure title would read wrongly over a question; the tip title asks it.
    ShowMessageBox(getMessage(kResetConfirm), getMessage(kTipTitle), kBoxConfirm);
    g_MessageBoxLayer->setCallback(
        whileOpen([this, rebuild] {
            // The colouring screen may have closed between the question and the answer, so this is
            // checked again.
            if (!colouringOpen()) return;
            DrawManager& manager = DrawManager::getInstance();
            // Copied before onReset, so the bonus status below is cleared for the picture that was
            // open, whatever the reset does to the manager. An id that is not a number becomes 0
            // in atoi.
            const std::string picture = manager.pictureId();
            // The work's files go; reopening the picture then starts from a blank canvas.
            manager.onReset();
            g_DrawLayer->initFromLocalData();
            g_DrawLayer->showPanel(DrawPanel::Palette);
            SaveManager::getInstance()->resetBonusStatusByPic(std::atoi(picture.c_str()));
            if (rebuild) buildItems();
        }),
        nullptr);
}

// Does nothing while no gallery action is set. During an activity the same action runs only once
// the player confirms.
void PauseLayer::saveToGallery() {
    if (!openGallerySave) return;
    if (!DrawManager::getInstance().inActivity) {
        openGallerySave();
        return;
    }
    ShowMessageBox(getMessage(kGalleryInActivity), getMessage(kGalleryInActivityTitle), kBoxConfirm);
    g_MessageBoxLayer->setCallback(openGallerySave, nullptr);
}

// The caller has to check that the colouring screen is open, since g_DrawLayer is used unchecked.
// The work is saved first, even if the replay screen then turns out to be missing or already open.
void PauseLayer::openReplay() {
    DrawManager::getInstance().saveAll(true);
    if (!g_ReplayLayer || g_ReplayLayer->getParent()) return;
    g_ReplayLayer->openOwnWork(g_DrawLayer->imageName());
}

void PauseLayer::toggleGroupMode(Widget* button) {
    if (activityForbidsGroups()) {
        ShowMessageBox(getMessage(kGroupModeForbidden), getMessage(kTipTitle), kBoxNotice);
        return;
    }
    SaveManager* save = SaveManager::getInstance();
    // Any value other than 1 counts as off, so a stored 2 becomes 1 on the first tap.
    save->setting.groupmode = save->setting.groupmode == 1 ? 0 : 1;
    showSwitch(button, save->setting.groupmode == 1);
    save->SaveSetting();
}

void PauseLayer::toggleAutoZoom(Widget* button) {
    SaveManager* save = SaveManager::getInstance();
    save->setting.autoZoomFlag = !save->setting.autoZoomFlag;
    showSwitch(button, save->setting.autoZoomFlag);
    save->SaveSetting();
}

// The setting and the engine each hold this flag. The setting is flipped and then copied to the
// engine, so the two agree afterwards even if they differed before.
void PauseLayer::toggleCombineMode(Widget* button) {
    SaveManager* save = SaveManager::getInstance();
    save->setting.combineMode = !save->setting.combineMode;
    DrawManager::getInstance().engine().combineMode = save->setting.combineMode;
    showTwoImageSwitch(*this, button, save->setting.combineMode);
    save->SaveSetting();
    // The colouring screen's display of the selected colour is refreshed after the engine has the
    // new mode, and only while that screen is open.
    if (colouringOpen()) g_DrawLayer->updateSelectColorDisplay();
}

// Takes the menu off before the colouring screen handles the back tap, the same order as the
// onMyBack handler. With no colouring screen open there is nothing to leave, and only the drawer
// closes.
void PauseLayer::goHome(Widget* button) {
    if (!colouringOpen()) {
        moveLeft();
        return;
    }
    removeFromParent();
    g_DrawLayer->onBackButtonClick(button);
}
