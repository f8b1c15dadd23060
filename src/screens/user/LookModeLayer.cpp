#include "screens/user/LookModeLayer.h"

#include <algorithm>
#include <array>

#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/Text.h"
#include "screens/user/MySubmmitLayer.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"
#include "ui/ThemeColours.h"
#include "util/MessageTable.h"

namespace {

namespace modemsg {
constexpr int Label = 1135;
constexpr int ByTime = 1136;
constexpr int LargePictures = 1137;
constexpr int TwoPerLine = 1138;
}  // namespace modemsg

constexpr int kByTime = 0;
constexpr int kLargePictures = 1;
constexpr int kTwoPerLine = 2;
constexpr int kModeTextColour = 11;
constexpr float kDrawerSeconds = 0.1f;
// A drag to the right opens from a fifth of the way; one to the left must stay past four fifths.
constexpr float kOpenFromRight = 0.2f;
constexpr float kOpenFromLeft = 0.8f;
constexpr int kOpaque = 255;
constexpr int kHideMask = 1;

}  // namespace

LookModeLayer::~LookModeLayer() = default;

void LookModeLayer::initLogicData() {
    owner = nullptr;
    touchDownX = 0;
    lastTouchX = 0;
}

void LookModeLayer::initUIData() {
    BaseLayer::initUIData();
    backButton = refTo<Widget>("Button_back");
    tab = refTo<Widget>("Panel_label");
    moveOutButton = refTo<Widget>("Button_moveout");
    background = refTo<Widget>("Panel_bg");
    tabText = refTo<engine::ui::Text>("Text_labletext");
    timeButton = refTo<Widget>("Button_sortbytime");
    latestButton = refTo<Widget>("Button_sortbylatest");
    bigPictureButton = refTo<Widget>("Button_sortbybigpic");
    mask = refTo<Widget>("Panel_mask");
    setTextHelper("sortbytime", getMessage(modemsg::ByTime));
    setTextHelper("sortbybigpic", getMessage(modemsg::LargePictures));
    setTextHelper("sortbylatest", getMessage(modemsg::TwoPerLine));
    setTextHelper(tabText.get(), getMessage(modemsg::Label));
    for (const char* name : {"Text_sortbytime", "Text_sortbybigpic", "Text_sortbylatest"}) {
        if (auto* text = findAs<engine::ui::Text>(name))
            text->setTextColor(getGameLevelColor(kModeTextColour));
    }
    if (auto* button = moveOutButton.get()) button->setVisible(true);
}

void LookModeLayer::initFromLocalData() {
    ChangeSortButtonStatus();
    stopAllActions();
    setPositionX(0);
    if (auto* shade = mask.get()) shade->setVisible(false);
    if (auto* back = backButton.get()) back->setVisible(false);
}

float LookModeLayer::openWidth() const {
    const Widget* ground = background.get();
    return ground ? static_cast<float>(static_cast<int>(ground->getContentSize().width)) : 0.0f;
}

void LookModeLayer::ChangeSortButtonStatus() {
    const int mode = DataManager::getInstance()->userPageMode;
    const std::array<std::pair<Widget*, int>, 3> marks = {{{timeButton.get(), kByTime},
                                                           {bigPictureButton.get(), kLargePictures},
                                                           {latestButton.get(), kTwoPerLine}}};
    for (const auto& [button, buttonMode] : marks) {
        if (Widget* tick = button ? findInUI("Image_lvgou", button) : nullptr)
            tick->setVisible(buttonMode == mode);
    }
}

void LookModeLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onSortByTime") {
        chooseMode(kByTime);
    } else if (name == "onSortByBigPic") {
        chooseMode(kLargePictures);
    } else if (name == "onSortByLatest") {
        chooseMode(kTwoPerLine);
    } else if (name == "onMovein") {
        MoveBack();
    }
}

void LookModeLayer::chooseMode(int mode) {
    DataManager* hub = DataManager::getInstance();
    if (!hub->isOnlineMode()) {
        MainLayer::reLogin();
        MoveBack();
        return;
    }
    // The mode in force: nothing to redraw, and the drawer stays out.
    if (mode == hub->userPageMode) return;
    hub->userPageMode = mode;
    ChangeSortButtonStatus();
    RefreshMySubmmitLayer();
    MoveBack();
}

void LookModeLayer::RefreshMySubmmitLayer() {
    const int mode = DataManager::getInstance()->userPageMode;
    auto mark = [this, mode](MySubmmitLayer* page) {
        if (!page || page == owner || page->worksLayoutMode() == mode) return;
        page->markForRefresh();
        if (LookModeLayer* drawer = page->lookModePanel(); drawer && drawer->getUIRoot())
            drawer->initFromLocalData();
    };
    if (g_BaseScene) {
        for (const auto& child : g_BaseScene->getChildren()) mark(dynamic_cast<MySubmmitLayer*>(child.get()));
    }
    if (g_MySubmmitLayer && g_MySubmmitLayer->isAttached()) mark(g_MySubmmitLayer);
    if (!owner) return;
    owner->initFromLocalData();
    owner->initForUserWorks(false);
    owner->needsRefresh = false;
}

void LookModeLayer::showMask(float x) {
    Widget* shade = mask.get();
    const float width = openWidth();
    if (!shade || width <= 0) return;
    shade->setVisible(true);
    shade->setOpacity(
        static_cast<std::uint8_t>(std::clamp(static_cast<int>(x * kOpaque / width), 0, kOpaque)));
}

void LookModeLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    BaseLayer::onButtonTouchRef(sender, type);
    if (!sender || sender != moveOutButton.get()) return;
    const float width = openWidth();
    using engine::ui::TouchEventType;
    if (type == TouchEventType::Began) {
        touchDownX = sender->getTouchBeganPosition().x;
        lastTouchX = touchDownX;
    } else if (type == TouchEventType::Moved) {
        const float step = sender->getTouchMovePosition().x - lastTouchX;
        lastTouchX = sender->getTouchMovePosition().x;
        float x = std::min(getPositionX() + step, width);
        if (x < 0) {
            x = 0;
            if (auto* button = moveOutButton.get()) button->setVisible(true);
        }
        setPositionX(x);
        showMask(x);
    } else {
        stopAllActions();
        const float liftX = type == TouchEventType::Ended ? sender->getTouchEndPosition().x : touchDownX;
        const float threshold = (liftX > touchDownX ? kOpenFromRight : kOpenFromLeft) * width;
        if (getPositionX() >= threshold) {
            runAction(engine::MoveTo::create(kDrawerSeconds, {width, getPositionY()}));
            if (Widget* shade = mask.get()) {
                shade->setVisible(true);
                shade->stopAllActions();
                shade->runAction(engine::FadeIn::create(kDrawerSeconds));
            }
        } else {
            MoveBack();
        }
    }
    if (auto* back = backButton.get()) back->setVisible(getPositionX() > 0);
}

void LookModeLayer::MoveBack() {
    stopAllActions();
    runAction(engine::Sequence::create({engine::MoveTo::create(kDrawerSeconds, {0, getPositionY()}),
                                        engine::CallFunc::create([this] { AnimationCallback(kHideMask); })}));
    if (Widget* shade = mask.get()) {
        shade->stopAllActions();
        shade->runAction(engine::FadeOut::create(kDrawerSeconds));
    }
    if (auto* back = backButton.get()) back->setVisible(false);
}

void LookModeLayer::AnimationCallback(int kind) {
    if (kind != kHideMask) return;
    if (auto* button = moveOutButton.get()) button->setVisible(true);
    if (auto* shade = mask.get()) shade->setVisible(false);
}
