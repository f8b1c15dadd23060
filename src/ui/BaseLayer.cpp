/*
 * Runs the life of a screen. Screens that keep their UI build it in init; the others build it on
 * enter and drop it on exit. Clicks bound while the layout loads pass the busy test and then reach
 * the screen's handler, and closing goes through runClose, which runs the stored callback before
 * it removes the screen. Slides begin in moveIn and moveOut and are finished by update, which
 * watches moveState and the tagged action. The openToken stands for one opening, and generation
 * changes when a layout is loaded or dropped, so late callbacks and old widget references can be
 * told apart from current ones.
 */
#include "ui/BaseLayer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/PullRefresh.h"
#include "ui/RoundMask.h"
#include "ui/RuntimeLayer.h"
#include "ui/ScreenParticles.h"
#include "ui/ScreenRegistry.h"
#include "ui/SwipePaging.h"
#include "ui/ThemeColours.h"
#include "ui/WebImage.h"

BaseLayer* g_BaseLayer = nullptr;

namespace {

// What a round user picture shows until its picture came.
const char* const kAvatarGround = "res/UI/BT_white.png";

// Screens that build their UI once, at creation, and keep it for the whole run.
constexpr std::array<std::string_view, 11> kKeepsUI = {
    "FindLayer",     "GMMainLayer",  "GMUserSubmmitLayer", "GMSampleManagerLayer",
    "PalatteLayer",  "BrushesLayer", "BrightnessLayer",    "EffectLayer",
    "DropDownLayer", "LoadingLayer", "PauseLayer"};
// Screens whose local data is not filled on every enter.
constexpr std::array<std::string_view, 3> kNoLocalDataOnEnter = {"GMMainLayer", "GMUserSubmmitLayer",
                                                                 "GMSampleManagerLayer"};

// Designer colours of layout texts and the theme colours they stand for.
struct DesignerColour {
    engine::Color4B designer;
    int theme;
};
// The match is exact in all four channels: a text of 68, 126, 200, 255 takes theme colour 8, while
// 25, 25, 26, 255 matches no entry and keeps the colour of its layout.
constexpr std::array<DesignerColour, 4> kDesignerColours = {{
    {{25, 25, 25, 255}, 1},
    {{98, 98, 98, 255}, 2},
    {{145, 145, 145, 255}, 3},
    {{68, 126, 200, 255}, 8},
}};

// The mark tells what the next click will do, not the present state: a click on a button marked
// toggleOn highlights it and marks it toggleOff, and the following click undoes both.
constexpr std::string_view kToggleOn = "toggleOn";
constexpr std::string_view kToggleOff = "toggleOff";

bool backStageActive() {
    return DataManager::getInstance()->backStage;
}

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

BaseLayer::BaseLayer() = default;
BaseLayer::~BaseLayer() = default;

// The hooks are called from here and not from the constructor, where a virtual call would not yet
// reach the derived screen's version. initLogicData runs before the UI is loaded, so an override
// finds no widgets by name.
bool BaseLayer::init() {
    if (!Layout::init()) return false;
    moveActionTag = 0;
    uiRoot = nullptr;
    moveState = MoveState::Idle;
    initLogicData();
    if (!loadUIWhenEnter()) {
        loadUI();
        initUIData();
    }
    return true;
}

// The answer depends on the name alone, so a screen that overrides getLayerName with a listed name
// keeps its UI through exits, and its widgets still show their old content when it enters again.
bool BaseLayer::loadUIWhenEnter() const {
    return !listed(kKeepsUI, getLayerName());
}
bool BaseLayer::initLocalDataWhenEnter() const {
    return !listed(kNoLocalDataOnEnter, getLayerName());
}

void BaseLayer::onEnter() {
    if (!uiRoot) {
        loadUI();
        initUIData();
    }
    // Runtime screens are entered in the base scene's own list here and taken out in onExit under
    // the same conditions; the two tests must stay alike or the list would keep a screen that has
    // left.
    if (auto* runtime = dynamic_cast<RuntimeLayer*>(this); runtime && !backStageActive() && g_BaseScene) {
        g_BaseScene->appendRuntimeLayer(runtime);
    }
    scheduleUpdate();
    Layout::onEnter();
    // The token must exist before initFromLocalData, which may start requests with callbacks
    // wrapped by whileOpen. A callback wrapped before this line, for instance in initUIData above,
    // holds no live token and will not run.
    openToken = std::make_shared<int>(0);
    if (initLocalDataWhenEnter()) initFromLocalData();
    BaseScene::setClickBusy(kBusyFramesOnEnter);
    closed = false;
}

void BaseLayer::onExit() {
    // Set before resumeLowerLayer, so that the walk no longer takes this screen for a settled
    // full-screen one and leaves the screens below it hidden.
    moveState = MoveState::Idle;
    openToken.reset();
    resumeLowerLayer();
    unloadUI();
    if (auto* runtime = dynamic_cast<RuntimeLayer*>(this); runtime && !backStageActive() && g_BaseScene) {
        g_BaseScene->removeRuntimeLayer(runtime);
        // The top is looked up after this screen was removed, so it is the runtime screen now
        // uncovered. Its flag is cleared before the refresh, so a new request raised during
        // refreshLayer is not lost.
        if (RuntimeLayer* top = g_BaseScene->getTopLayer(); top && top->needsRefresh) {
            top->needsRefresh = false;
            top->refreshLayer();
        }
    }
    Layout::onExit();
}

// The wrapper holds the token weakly and so does not prolong the opening. If a screen closes and
// opens again before an answer arrives, the new opening has a new token and the old answer is
// dropped.
std::function<void()> BaseLayer::whileOpen(std::function<void()> callback) const {
    std::weak_ptr<int> opening = openToken;
    return [opening, callback = std::move(callback)] {
        if (!opening.expired() && callback) callback();
    };
}

// --- the layout ------------------------------------------------------------------------------

void BaseLayer::loadUI() {
    engine::ui::LayoutLoader loader;
    loader.onNode([this](Widget* created, const engine::ui::LayoutNodeSpec& declared) {
        return nodeLoadedCallback(created, declared);
    });
    loader.onCallback([this](Widget& widget, const std::string& name, const std::string& type) {
        bindCallback(name, type, &widget);
    });
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::ui::LoadedLayout loaded = loader.load(getLayerName(), visible);
    // A failed load leaves uiRoot null and generation unchanged. Searches from the UI root then
    // find nothing, and the next onEnter tries the load again.
    if (!loaded) {
        engine::logError("{}: no interface: {}", getLayerName(), loaded.error);
        return;
    }
    uiLayout = std::move(loaded);
    uiRoot = uiLayout.root;
    // Widget references remember the number they were made under. The count starts at 1, so after
    // the first load references carry 2, and they read as null as soon as a drop makes it 3.
    ++generation;
    uiRoot->setContentSize(visible);
    uiRoot->doLayout();
    if (coversWhatLiesBelow()) uiRoot->setTouchEnabled(true);
    // Loading forgets the OK callback, so for a screen that loads on enter, setCallback has to
    // come after the screen has entered; one set earlier is lost. The cancel callback is left
    // alone here.
    okCallback = nullptr;
    addChild(uiRoot.get());
    uiLayout.playDefault();
}

// A screen whose root paints the whole screen (on the ground or on a shade) takes the touches that
// reach none of its widgets, so that they never land on the screen it covers. A layout that sets its
// root's touch keeps its choice: panels and boxes that let touches through say so.
bool BaseLayer::coversWhatLiesBelow() const {
    if (!uiRoot || !uiLayout.document || uiLayout.document->root.touchEnabled) return false;
    const auto* panel = dynamic_cast<const engine::ui::Layout*>(uiRoot.get());
    return panel && (panel->hasBackgroundColor() || !panel->getBackgroundImage().empty());
}

// A size of zero or less, as before the screen was given one, is refused, and an equal size costs
// no layout pass, so this may be called repeatedly.
bool BaseLayer::fitUIToContentSize() {
    Widget* root = getUIRoot();
    const engine::Size size = getContentSize();
    if (!root || size.width <= 0 || size.height <= 0 || root->getContentSize() == size) return false;
    root->setContentSize(size);
    root->doLayout();
    return true;
}

void BaseLayer::unloadUI() {
    // Screens that keep their UI stop here, so their generation does not move and widget
    // references taken before the exit still work after the next enter.
    if (!uiRoot || !loadUIWhenEnter()) return;
    uiRoot->removeFromParent();
    uiRoot = nullptr;
    uiLayout = {};
    ++generation;
}

Widget* BaseLayer::nodeLoadedCallback(Widget* created, const engine::ui::LayoutNodeSpec& /*declared*/) {
    // Every user picture of a layout is round, however the screen fills it.
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(created);
        image && isAvatarViewName(image->getName()))
        applyRoundMask(image);
    if (auto* text = dynamic_cast<engine::ui::Text*>(created)) {
        const engine::Color4B colour = text->getTextColor();
        for (const DesignerColour& entry : kDesignerColours) {
            const engine::Color4B& d = entry.designer;
            if (colour.r == d.r && colour.g == d.g && colour.b == d.b && colour.a == d.a) {
                text->setTextColor(getGameLevelColor(entry.theme));
                break;
            }
        }
    }
    return created;
}

// --- callbacks and dispatch --------------------------------------------------------------------

void BaseLayer::bindCallback(const std::string& /*callbackName*/, const std::string& callbackType,
                             Widget* widget) {
    // The callback name is not used for binding: a screen tells its buttons apart by the sender it
    // receives. A type other than these three binds nothing.
    if (callbackType == "Click") {
        widget->addClickEventListener([this](Widget* sender) { onButtonClickRef(sender); });
    } else if (callbackType == "Touch") {
        widget->addTouchEventListener(
            [this](Widget* sender, engine::ui::TouchEventType type) { onButtonTouchRef(sender, type); });
    } else if (callbackType == "Event") {
        widget->addEventListener([this](Widget* sender, int event) { onWidgetEventRef(sender, event); });
    }
}

void BaseLayer::onButtonClickRef(Widget* sender) {
    // The back stage takes every click, busy or not.
    if (!backStageActive() && BaseScene::getClickBusy() && !takesClicksWhenBusy()) return;
    // Starts the busy period before the handler runs, so a quick second tap is refused by the test
    // above even when the handler opens another screen.
    BaseScene::setClickBusy(kBusyFramesOnClick);
    if (sender->getTextMark() == kToggleOn) {
        sender->setHighlighted(true);
        sender->setTextMark(std::string(kToggleOff));
    } else if (sender->getTextMark() == kToggleOff) {
        sender->setHighlighted(false);
        sender->setTextMark(std::string(kToggleOn));
    }
    // The handler may close the screen and drop its UI: keep the sender alive until it returns.
    engine::RefPtr<Widget> keep(sender);
    engine::RefPtr<BaseLayer> self(this);
    // A button whose callback name is onBack goes to onBackButtonClick, so a screen's
    // onButtonClick override does not see it.
    if (sender->getCallbackName() == "onBack") {
        onBackButtonClick(sender);
    } else {
        onButtonClick(sender);
    }
}

void BaseLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    // Only the start of a touch is passed on; a screen that needs moves or the end has to override
    // onButtonTouchRef.
    if (type == engine::ui::TouchEventType::Began) onButtonTouch(sender);
}

void BaseLayer::setCallback(LayerCallback ok, LayerCallback cancel) {
    okCallback = std::move(ok);
    cancelCallback = std::move(cancel);
}

// --- closing -----------------------------------------------------------------------------------

void BaseLayer::runClose(LayerCallback callback) {
    // The callback may show this very screen again (a message box that opens another box): the
    // screen is then removed only if it did not enter again meanwhile.
    engine::RefPtr<BaseLayer> self(this);
    // Held weakly on purpose: a shared copy would keep the token alive after onExit, and callbacks
    // wrapped by whileOpen would go on running for a closed screen.
    const std::weak_ptr<int> opening = openToken;
    // Cleared before the run, so that callbacks which the callback itself sets for a new opening
    // survive. The one being run is a copy and is not affected.
    setCallback(nullptr, nullptr);
    runCallback(callback);
    closed = true;
    // With the same token the screen is still in its old opening and is removed. With no token the
    // callback has already taken it out. With a different token it was opened again meanwhile and
    // stays.
    const bool enteredAgain = openToken && opening.lock() != openToken;
    if (!enteredAgain && getParent()) removeFromParent();
}

void BaseLayer::onOKButtonClick(Widget* /*button*/) {
    runClose(okCallback);
}
void BaseLayer::onCancelButtonClick(Widget* /*button*/) {
    runClose(cancelCallback);
}

void BaseLayer::onBackButtonClick(Widget* button) {
    // A screen that slid in slides out again, and its OK callback runs only when the slide has
    // ended, through onFadeOut. A screen that never slid closes at once.
    if (moveState != MoveState::Idle) {
        moveOut();
    } else {
        onOKButtonClick(button);
    }
}

void BaseLayer::onFadeOut() {
    // The slide has left the screen 640 points to the right; it is put back before closing so that
    // the next opening starts from its resting place.
    setPosition(savedPosition);
    onOKButtonClick(nullptr);
}

// An override that does not call this leaves savedPosition at its former value, at first 0, 0, and
// slides then rest there.
void BaseLayer::initUIData() {
    savedPosition = getPosition();
}

// --- sliding and hiding ------------------------------------------------------------------------

void BaseLayer::moveIn() {
    // With a resting x of 0 the screen starts at 640 and moves by -640 in 0.3 seconds, ending at
    // 0. The jump must come before the action, which moves relative to where the screen stands.
    setPositionX(savedPosition.x + kSlideDistance);
    engine::Action* slide = runAction(engine::MoveBy::create(kSlideSeconds, {-kSlideDistance, 0}));
    slide->setTag(kSlideInTag);
    moveActionTag = kSlideInTag;
    moveActionTarget = this;
    moveState = MoveState::SlidingIn;
}

void BaseLayer::moveOut() {
    engine::Action* slide = runAction(engine::MoveBy::create(kSlideSeconds, {kSlideDistance, 0}));
    slide->setTag(kSlideOutTag);
    moveActionTag = kSlideOutTag;
    moveActionTarget = this;
    moveState = MoveState::SlidingOut;
    // Comes after the state change: the walk hides only what lies below a settled screen, so the
    // screens beneath show again while this one is still sliding off.
    resumeLowerLayer();
}

void BaseLayer::update(float /*delta*/) {
    if (moveState == MoveState::Idle || moveState == MoveState::Settled || !moveActionTarget) return;
    engine::Action* slide = moveActionTarget->getActionByTag(moveActionTag);
    // A slide that can no longer be found by its tag counts as finished, since a completed action
    // may already have been removed.
    if (slide && !slide->isDone()) return;
    if (moveState == MoveState::SlidingIn) {
        // The state changes before the hook, because hideLowerLayer, called from onFadeIn, hides
        // nothing until this screen counts as settled.
        moveState = MoveState::Settled;
        onFadeIn();
    } else if (moveState == MoveState::SlidingOut) {
        moveState = MoveState::Idle;
        onFadeOut();
    }
}

void BaseLayer::onFadeIn() {
    hideLowerLayer();
}

void BaseLayer::hideLowerLayer() {
    if (isFullScreenLayer()) walkLowerLayers();
}

void BaseLayer::resumeLowerLayer() {
    walkLowerLayers();
}

// From the top down, screens stay visible until the first settled full-screen screen; the ones
// below it are hidden.
void BaseLayer::walkLowerLayers() {
    if (!g_BaseScene) return;
    bool metSettledFullScreen = false;
    const auto children = g_BaseScene->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* layer = dynamic_cast<BaseLayer*>(it->get());
        if (!layer) continue;
        // Visibility is set before the screen itself is tested, so the covering screen stays
        // visible. With a pop-up over settled full-screen A over B, the pop-up and A show and B is
        // hidden.
        layer->setVisible(!metSettledFullScreen);
        if (layer->isFullScreenLayer() && layer->moveState == MoveState::Settled) metSettledFullScreen = true;
    }
}

void BaseLayer::delayRun(float seconds, std::function<void()> function) {
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(function))}));
}

void BaseLayer::attachUnlessAttached(int drawOrder) {
    if (getParent() || !g_BaseScene) return;
    g_BaseScene->addChild(this, drawOrder);
}

void BaseLayer::detachThenAttach(int drawOrder) {
    if (!g_BaseScene) return;
    // The scene may hold the last reference to the screen, which would destroy it between the
    // removal and the adding.
    engine::RefPtr<BaseLayer> self(this);
    if (getParent()) removeFromParent();
    g_BaseScene->addChild(this, drawOrder);
}

// --- widgets by name ---------------------------------------------------------------------------

Widget* BaseLayer::findInUI(const std::string& fullName, Widget* root) const {
    // Without a root given, the search starts at the UI root, which is null while the UI is not
    // loaded; the helpers built on this then do nothing or return an empty string.
    Widget* base = root ? root : uiRoot.get();
    return base ? base->findWidget(fullName) : nullptr;
}

void BaseLayer::setTextHelper(const std::string& name, const std::string& text, bool wrap, Widget* root) {
    // The prefix is added here, so the name "gold" reaches the widget "Text_gold"; edit boxes are
    // found the same way under "EditBox_".
    setTextHelper(findAs<engine::ui::Text>("Text_" + name, root), text, wrap);
}

void BaseLayer::setTextHelper(engine::ui::Text* text, const std::string& value, bool wrap) {
    if (!text) return;
    // An empty value is shown as one space, so code that reads the text back must not expect an
    // empty string.
    const std::string shown = value.empty() ? " " : value;
    if (!wrap) {
        text->setString(shown);
        return;
    }
    const float width = text->getContentSize().width;
    // The width is fixed and the height left at 0 while the text is set; the height it then needs
    // is measured and made the area's height. Measuring before setString would give the height of
    // the old text.
    text->setTextAreaSize({width, 0});
    text->setString(shown);
    text->setTextAreaSize({width, text->getAutoRenderSize().height});
}

void BaseLayer::setTextLimitHelper(const std::string& name, const std::string& text, float width,
                                   Widget* root) {
    setTextLimitHelper(findAs<engine::ui::Text>("Text_" + name, root), text, width);
}

void BaseLayer::setTextLimitHelper(engine::ui::Text* text, const std::string& value, float width) {
    if (!text) return;
    text->setTextAreaSize({width, text->getContentSize().height});
    text->setString(value.empty() ? " " : value);
}

std::string BaseLayer::getTextHelper(const std::string& name, Widget* root) const {
    return getTextHelper(findAs<engine::ui::Text>("Text_" + name, root));
}

std::string BaseLayer::getTextHelper(engine::ui::Text* text) const {
    return text ? text->getString() : "";
}

std::string BaseLayer::getTextField(const std::string& name, Widget* root) const {
    return getTextField(findAs<engine::ui::EditBox>("EditBox_" + name, root));
}

std::string BaseLayer::getTextField(engine::ui::EditBox* box) const {
    return box ? box->getText() : "";
}

void BaseLayer::setTextField(const std::string& name, const std::string& text, Widget* root) {
    setTextField(findAs<engine::ui::EditBox>("EditBox_" + name, root), text);
}

void BaseLayer::setTextField(engine::ui::EditBox* box, const std::string& text) {
    if (box) box->setText(text);
}

void BaseLayer::adjustTextParentWidth(const std::string& name, Widget* root, float extra) {
    adjustTextParentWidth(findAs<engine::ui::Text>("Text_" + name, root), extra);
}

void BaseLayer::adjustTextParentWidth(engine::ui::Text* text, float extra) {
    if (!text || !text->getParent()) return;
    engine::Node* parent = text->getParent();
    // A text rendered 120 wide with an extra of 20 makes the parent 140 wide; the parent's height
    // is kept.
    parent->setContentSize({text->getAutoRenderSize().width + extra, parent->getContentSize().height});
}

void BaseLayer::adjustTextParentHeight(const std::string& name, Widget* root, float extra) {
    adjustTextParentHeight(findAs<engine::ui::Text>("Text_" + name, root), extra);
}

void BaseLayer::adjustTextParentHeight(engine::ui::Text* text, float extra) {
    if (!text) return;
    auto* parent = dynamic_cast<Widget*>(text->getParent());
    if (!parent) return;
    const float wanted = text->getAutoRenderSize().height + extra;
    // An unchanged height returns early and spares the parent a layout pass.
    if (parent->getContentSize().height == wanted) return;
    parent->setContentSize({parent->getContentSize().width, wanted});
    parent->doLayout();
}

void BaseLayer::setParentLayoutSize(engine::ui::Layout* layout) {
    if (!layout) return;
    // Heights of 40 and 60, each with margins of 10 and 5 at indices 1 and 3, add up to 130.
    // Children without a layout margin are left out, but hidden ones still count.
    float height = 0;
    for (const auto& child : layout->getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child.get());
        if (!widget || !widget->hasLayoutMargin()) continue;
        const auto& margin = widget->getLayoutMargin();
        height += widget->getContentSize().height + margin[1] + margin[3];
    }
    layout->setContentSize({layout->getContentSize().width, height});
}

float BaseLayer::getAllPanelHeight(engine::ui::ListView* list) const {
    if (!list) list = findAs<engine::ui::ListView>("ListView_main");
    if (!list) list = findAs<engine::ui::ListView>("ListView_scrolllist");
    if (!list) return 0;
    float height = 0;
    for (const auto& item : list->getItems()) {
        // Hidden rows wait for reuse and take no part in the sum.
        if (item->isVisible()) height += item->getContentSize().height;
    }
    return height;
}

Widget* BaseLayer::seekListView(engine::ui::ListView* list, int index, Widget* model) {
    if (!list) return nullptr;
    int seen = 0;
    int lastOfModel = -1;
    const auto& items = list->getItems();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        Widget* item = items[static_cast<std::size_t>(i)].get();
        if (model && item->getName() != model->getName()) continue;
        // Remembers where the rows of this model end, so that a new one joins them. For a head and
        // two rows, index 2 is not found and the copy goes in at position 3; with no such row yet
        // it goes in at 0.
        lastOfModel = i;
        if (seen++ == index) {
            item->setVisible(true);
            return item;
        }
    }
    // Without a model the index counts all items, and one past the end gives null because there is
    // nothing to copy.
    if (!model) return nullptr;
    Widget* row = model->clone();
    row->setVisible(true);
    list->insertCustomItem(row, lastOfModel + 1);
    return row;
}

Widget* BaseLayer::seekAndReInsertListView(engine::ui::ListView* list, Widget* model) {
    if (!list || !model) return nullptr;
    int visibleCount = 0;
    Widget* hidden = nullptr;
    for (const auto& item : list->getItems()) {
        if (item->isVisible()) {
            ++visibleCount;
        } else if (!hidden && item->getName() == model->getName()) {
            hidden = item.get();
        }
    }
    if (hidden) {
        // Taking the row out of the list may drop its last reference, so it is held until it is
        // back in.
        engine::RefPtr<Widget> keep(hidden);
        hidden->setVisible(true);
        list->removeItem(list->getIndex(hidden));
        // The row goes behind the visible ones: with A visible, B hidden and C visible the count
        // is 2, and removing B and inserting it at 2 gives A, C, B.
        list->insertCustomItem(hidden, visibleCount);
        return hidden;
    }
    Widget* row = model->clone();
    row->setVisible(true);
    list->insertCustomItem(row, visibleCount);
    return row;
}

void BaseLayer::cleanListView(engine::ui::ListView* list, Widget* model) {
    if (!list) return;
    // A hidden row is reused for other content: a picture still on its way must not land in it.
    PictureManager* pictures = PictureManager::hasInstance() ? PictureManager::getInstance() : nullptr;
    for (const auto& item : list->getItems()) {
        // Without a model all rows are hidden. They stay in the list, where seekListView and
        // seekAndReInsertListView find them again instead of copying the model.
        if (model && item->getName() != model->getName()) continue;
        item->setVisible(false);
        if (pictures) pictures->removeChildImageView(item.get());
        onRowHidden(item.get());
    }
}

// --- pictures and effects ---------------------------------------------------------------------

void BaseLayer::setImageHelper(const std::string& name, const std::string& url, Widget* root,
                               bool noPlaceholder, bool keepMark) {
    auto* view = findAs<engine::ui::ImageView>("Image_" + name, root);
    if (!view) view = findAs<engine::ui::ImageView>("ImageView_" + name, root);
    if (!view) return;
    setImageHelper(view, url, noPlaceholder, keepMark, name.find("avar") != std::string::npos);
}

void BaseLayer::setImageHelper(engine::ui::ImageView* view, const std::string& url, bool noPlaceholder,
                               bool keepMark, bool mask) {
    if (view && mask) {
        // Without an address the view keeps what it shows.
        if (!url.empty()) view->loadTexture(kAvatarGround);
        applyRoundMask(view);
        // The white ground loaded above already serves as the placeholder, so no other one is
        // asked for.
        noPlaceholder = true;
        keepMark = true;
    }
    setImageUrl(view, url, false, noPlaceholder, keepMark);
}

void BaseLayer::setImageUrl(engine::ui::ImageView* view, const std::string& url, bool reload,
                            bool noPlaceholder, bool keepMark) {
    showWebImage(view, url, {.reload = reload, .noPlaceholder = noPlaceholder, .keepMark = keepMark});
}

void BaseLayer::setPartileHelper(BaseLayer* node, const std::string& name, float x, float y, float scale) {
    if (node) screen_particles::play(*node, name, x, y, scale);
}

void BaseLayer::GCPartile(BaseLayer* node, int tag) {
    if (node) screen_particles::remove(*node, tag);
}

void BaseLayer::stopParticle(BaseLayer* node, int tag) {
    if (node) screen_particles::stop(*node, tag);
}

// --- pull to refresh and notices ---------------------------------------------------------------

void BaseLayer::setListViewRefresh(engine::ui::ListView* list, bool head, bool under) {
    pullRefresh = std::make_unique<PullRefresh>(
        *this, list, head, under, [this] { onHeadRefresh(); }, [this] { onUnderRefresh(); });
    if (list) {
        // The event passes through the virtual onListviewEvent, so a screen may add its own
        // handling; an override has to call the base version to keep the refresh working.
        list->addScrollEventListener(
            [this](Widget* sender, engine::ui::ScrollEventType type) { onListviewEvent(sender, type); });
    }
}

void BaseLayer::onListviewEvent(Widget* sender, engine::ui::ScrollEventType type) {
    // Events from a list other than the one now being refreshed are dropped, which matters after
    // setListViewRefresh was called again with another list.
    if (!pullRefresh || !sender || sender != pullRefresh->list()) return;
    pullRefresh->onListEvent(type);
}

void BaseLayer::onHeadRefreshDone(int code) {
    if (!pullRefresh) return;
    // headDone comes first in the test so that the refresh is ended even when the UI is gone; the
    // notice also needs a UI to lie on.
    if (pullRefresh->headDone() && uiRoot) setSuspensionFrame(code);
}

void BaseLayer::onUnderRefreshDone(int code) {
    if (!pullRefresh) return;
    // Both a failed load and the end of the data are passed on as true, any other code as false.
    if (pullRefresh->underDone(code == kLoadFailed || code == kNoMoreData) && uiRoot)
        setSuspensionFrame(code);
}

void BaseLayer::setUnderSpace() {
    if (pullRefresh) pullRefresh->setUnderSpace();
}

void BaseLayer::setListViewSwipe(engine::ui::ListView* list, std::function<SwipePages()> pages) {
    // One paging helper is made on first use and shared with onHorizontalScroll, so both ways of
    // feeding touches work on the same state.
    if (!swipePaging) swipePaging = std::make_unique<SwipePaging>(*this);
    swipePaging->watch(list, std::move(pages));
}

void BaseLayer::onHorizontalScroll(Widget* sender, engine::ui::TouchEventType type,
                                   engine::ui::ListView* list, int page, int firstPage, int lastPage) {
    if (!sender || !list) return;
    if (!swipePaging) swipePaging = std::make_unique<SwipePaging>(*this);
    // The move position serves while the finger drags; the start and the end of a touch each have
    // their own position, taken below.
    engine::Vec2 point = sender->getTouchMovePosition();
    if (type == engine::ui::TouchEventType::Began) point = sender->getTouchBeganPosition();
    if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Canceled)
        point = sender->getTouchEndPosition();
    swipePaging->onTouch(type, point, list, {page, firstPage, lastPage});
}

void BaseLayer::ScrollLeftAndRightCallback2(engine::ui::ListView* list, int /*code*/) {
    if (list && swipePaging) list->setPositionX(swipePaging->restingPositionX());
}

void BaseLayer::setSuspensionFrame(int code) {
    if (!uiRoot) return;
    // The earlier notice is handed over along with the code, and the returned one is kept for the
    // next call.
    noticeFrame = showFloatingNotice(uiRoot.get(), code, noticeFrame.get());
}

namespace {
// A plain instance that no screen uses; kept because other code may test for it.
const ScreenRegistration registration(RegistryStep::First, 21, "g_BaseLayer",
                                      [] { return g_BaseLayer = BaseLayer::create(); });
}  // namespace
