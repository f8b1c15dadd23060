#pragma once
// The base of every screen, panel, pop-up and overlay. A screen is a panel that builds its
// interface from its layout file ("res/Layer/" + layer name + ".csb") when it enters the base scene
// and drops it when it leaves (unless it keeps its UI), binds its buttons' callback names to
// onButtonClick, slides in and out over 640 points, hides the screens below it once a full-screen
// screen has settled, and closes through OK, cancel or back with a callback.
//
// Lifetime: widgets of the layout die when the UI is dropped, while the screen object, its
// callbacks and its pending requests live on. Keep widgets in `UiRef`s, which read as null once
// the UI they came from is gone, and wrap callbacks that may run after the screen closed in
// `whileOpen`, which drops them when the opening they belong to has ended.
#include <functional>
#include <memory>
#include <string>

#include "engine/layout/LayoutLoader.h"
#include "engine/widgets/Layout.h"

namespace engine {
class Action;
}
namespace engine::ui {
class Text;
class ImageView;
class EditBox;
class ListView;
enum class ScrollEventType;
}  // namespace engine::ui
class PullRefresh;
class SwipePaging;
struct SwipePages;

using engine::ui::Widget;

// A callback without arguments; an empty one does nothing when run through `runCallback`.
using LayerCallback = std::function<void()>;
inline void runCallback(const LayerCallback& callback) {
    if (callback) callback();
}

// States of a screen's slide.
enum class MoveState { Idle = -1, Settled = 0, SlidingIn = 1, SlidingOut = 2 };

inline constexpr float kSlideDistance = 640.0f;
inline constexpr float kSlideSeconds = 0.3f;
inline constexpr int kSlideInTag = 1234;
inline constexpr int kSlideOutTag = 1235;
inline constexpr float kBackKeyDelay = 0.1f;

class BaseLayer;

// A reference to a widget of a screen's layout that reads as null once that layout was dropped.
template <typename T>
class UiRef {
  public:
    UiRef() = default;
    UiRef(const BaseLayer* owner, T* widget);
    T* get() const;
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    const BaseLayer* owner = nullptr;
    T* widget = nullptr;
    unsigned generation = 0;
};

class BaseLayer : public engine::ui::Layout {
  public:
    static BaseLayer* create() { return engine::create<BaseLayer>(); }
    BaseLayer();
    ~BaseLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float delta) override;

    // --- hooks every screen may override -------------------------------------------------
    virtual void loadUI();
    virtual void unloadUI();
    virtual void bindCallback(const std::string& callbackName, const std::string& callbackType,
                              Widget* widget);
    virtual void onButtonClickRef(Widget* sender);
    virtual void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type);
    virtual void onWidgetEventRef(Widget* /*sender*/, int /*event*/) {}
    virtual void onButtonClick(Widget* /*button*/) {}
    virtual void onButtonTouch(Widget* /*button*/) {}
    virtual void onFadeIn();
    virtual void onFadeOut();
    virtual std::string getLayerName() const { return "BaseLayer"; }
    virtual void initLogicData() {}
    virtual void initUIData();
    virtual void initFromLocalData() {}
    virtual void refreshLayer() {}
    virtual void moveIn();
    virtual void moveOut();
    virtual bool isFullScreenLayer() const { return false; }
    virtual bool isBackClickable() const { return false; }
    virtual void onOKButtonClick(Widget* button);
    virtual void onBackButtonClick(Widget* button);
    virtual void onCancelButtonClick(Widget* button);
    virtual void setCallback(LayerCallback ok, LayerCallback cancel);

    // The loading overlay keeps clicks blocked for as long as it is shown.
    virtual bool holdsClicksWhileShown() const { return false; }
    // The loading overlay takes its own buttons' clicks even while clicks are held.
    virtual bool takesClicksWhenBusy() const { return false; }

    // --- life and navigation ----------------------------------------------------------
    void hideLowerLayer();
    void resumeLowerLayer();
    // Runs `function` after `seconds` as an action of this screen: it is dropped when the
    // screen's actions stop or the screen leaves the scene first.
    void delayRun(float seconds, std::function<void()> function);
    bool loadUIWhenEnter() const;
    bool initLocalDataWhenEnter() const;

    // Wraps a callback so that it runs only while this opening of the screen lasts.
    std::function<void()> whileOpen(std::function<void()> callback) const;
    bool isOpen() const { return openToken != nullptr; }

    // Adds the screen to the base scene unless it is there already, at `drawOrder` or, for an
    // ordinary screen, above the screens already open (BaseScene::addChild).
    void attachUnlessAttached(int drawOrder = 0);
    // Takes the screen out of the base scene when it is there and adds it again on top, so that
    // it enters again and refills.
    void detachThenAttach(int drawOrder = 0);

    // The layout's root, null while the UI is not loaded.
    Widget* getUIRoot() const { return uiRoot.get(); }
    unsigned uiGeneration() const { return generation; }
    int getMoveState() const { return static_cast<int>(moveState); }
    MoveState moveStateOf() const { return moveState; }
    bool isClosed() const { return closed; }
    // A screen shown inside another (a page, a panel) sizes its layout to its own content size
    // rather than the screen's; returns whether the layout changed size.
    bool fitUIToContentSize();
    // Puts the screen back where it rests, as a slide that was cut short would not.
    void restoreRestingPosition() { setPosition(savedPosition); }

    // --- widgets by conventional name -----------------------------------------------------
    // Depth-first, first match, in `root` or in the UI root; null when missing.
    Widget* findInUI(const std::string& fullName, Widget* root = nullptr) const;
    template <typename T>
    T* findAs(const std::string& fullName, Widget* root = nullptr) const {
        return dynamic_cast<T*>(findInUI(fullName, root));
    }
    template <typename T>
    UiRef<T> refTo(const std::string& fullName, Widget* root = nullptr) const {
        return UiRef<T>(this, findAs<T>(fullName, root));
    }

    virtual void setTextHelper(const std::string& name, const std::string& text, bool wrap = false,
                               Widget* root = nullptr);
    virtual void setTextHelper(engine::ui::Text* text, const std::string& value, bool wrap = false);
    virtual void setTextLimitHelper(const std::string& name, const std::string& text, float width,
                                    Widget* root = nullptr);
    virtual void setTextLimitHelper(engine::ui::Text* text, const std::string& value, float width);
    virtual std::string getTextHelper(const std::string& name, Widget* root = nullptr) const;
    virtual std::string getTextHelper(engine::ui::Text* text) const;
    virtual std::string getTextField(const std::string& name, Widget* root = nullptr) const;
    virtual std::string getTextField(engine::ui::EditBox* box) const;
    virtual void setTextField(const std::string& name, const std::string& text, Widget* root = nullptr);
    virtual void setTextField(engine::ui::EditBox* box, const std::string& text);
    virtual void adjustTextParentWidth(const std::string& name, Widget* root, float extra);
    virtual void adjustTextParentWidth(engine::ui::Text* text, float extra);
    virtual void adjustTextParentHeight(const std::string& name, Widget* root, float extra);
    virtual void adjustTextParentHeight(engine::ui::Text* text, float extra);
    virtual void setParentLayoutSize(engine::ui::Layout* layout);

    // --- pictures ----------------------------------------------------------------------------
    // Shows a picture by address in the view "Image_" + name, else "ImageView_" + name: at once when
    // packaged or cached, else once it has downloaded; an empty address leaves the view as it is. An
    // avatar view gets the round mask.
    virtual void setImageHelper(const std::string& name, const std::string& url, Widget* root = nullptr,
                                bool noPlaceholder = false, bool keepMark = false);
    // With `mask` the view is round and shows white until its picture came.
    virtual void setImageHelper(engine::ui::ImageView* view, const std::string& url, bool noPlaceholder,
                                bool keepMark, bool mask);
    // A packaged picture at once, a cached one at once, else a download into the view (ui/WebImage.h).
    virtual void setImageUrl(engine::ui::ImageView* view, const std::string& url, bool reload = false,
                             bool noPlaceholder = false, bool keepMark = false);
    // Kept for screens that name an animated picture for a view: views show still pictures only,
    // so the view is left as it is.
    virtual void setAnimationImageHelper(engine::ui::ImageView* /*view*/, const std::string& /*name*/) {}

    // --- particle effects (ui/ScreenParticles.h) ---------------------------------------------
    // `node` is the screen that plays the effect.
    void setPartileHelper(BaseLayer* node, const std::string& name, float x, float y, float scale);
    void GCPartile(BaseLayer* node, int tag);
    void stopParticle(BaseLayer* node, int tag);
    // A screen that follows the effect it plays hears when one starts and when one was cleared.
    virtual void onParticleStarted(int /*tag*/) {}
    virtual void onParticleCleared() {}
    virtual float getAllPanelHeight(engine::ui::ListView* list = nullptr) const;
    virtual Widget* seekListView(engine::ui::ListView* list, int index, Widget* model);
    virtual Widget* seekAndReInsertListView(engine::ui::ListView* list, Widget* model);
    virtual void cleanListView(engine::ui::ListView* list, Widget* model);

    // --- pull to refresh and notices (src/ui/PullRefresh.h) ----------------------------------
    // Makes `list` refresh when pulled down past its head row and load more when pulled up past
    // its foot row; the screen starts its loads in onHeadRefresh / onUnderRefresh and calls the
    // matching "done" operation with a notice code (ui/FloatingNotice.h) when the answer came.
    void setListViewRefresh(engine::ui::ListView* list, bool head, bool under);
    virtual void onListviewEvent(Widget* sender, engine::ui::ScrollEventType type);
    virtual void onHeadRefresh() {}
    virtual void onUnderRefresh() {}
    void onHeadRefreshDone(int code);
    void onUnderRefreshDone(int code);
    // Keeps the foot row at the bottom of a short list; call after filling the list.
    void setUnderSpace();
    // --- swipe paging (src/ui/SwipePaging.h) ---------------------------------------------------
    // Pages `list` sideways by the finger; `pages` tells where the screen stands when a touch comes.
    void setListViewSwipe(engine::ui::ListView* list, std::function<SwipePages()> pages);
    // Feeds one touch event of `sender` to the paging of `list`, at the screen's `page` of
    // `firstPage` to `lastPage`; for screens that pass their list's touches on themselves.
    void onHorizontalScroll(Widget* sender, engine::ui::TouchEventType type, engine::ui::ListView* list,
                            int page, int firstPage, int lastPage);
    // A page change slid the list aside (PageSwipe): the screen shows that page and puts the list back.
    virtual void ScrollLeftAndRightCallback(engine::ui::ListView* /*list*/, int /*direction*/) {}
    // A drag snapped back: the list rests again.
    virtual void ScrollLeftAndRightCallback2(engine::ui::ListView* list, int code);
    SwipePaging* getSwipePaging() const { return swipePaging.get(); }

    // Shows the floating notice of `code` over the screen for a second.
    void setSuspensionFrame(int code);
    PullRefresh* getPullRefresh() const { return pullRefresh.get(); }

  protected:
    // Called for every node the loader makes; returns the node to keep in its place.
    virtual Widget* nodeLoadedCallback(Widget* created, const engine::ui::LayoutNodeSpec& declared);
    // A list row is being hidden for reuse: screens withdraw its web pictures here.
    virtual void onRowHidden(Widget* /*row*/) {}

    engine::RefPtr<Widget> uiRoot;
    engine::ui::LoadedLayout uiLayout;
    LayerCallback okCallback;
    LayerCallback cancelCallback;
    bool closed = false;
    MoveState moveState = MoveState::Idle;
    engine::Vec2 savedPosition{0, 0};
    int moveActionTag = 0;
    engine::Node* moveActionTarget = nullptr;

  private:
    void runClose(LayerCallback callback);
    void walkLowerLayers();
    bool coversWhatLiesBelow() const;

    unsigned generation = 1;
    std::shared_ptr<int> openToken;
    std::unique_ptr<PullRefresh> pullRefresh;
    std::unique_ptr<SwipePaging> swipePaging;
    engine::RefPtr<Widget> noticeFrame;
};

template <typename T>
UiRef<T>::UiRef(const BaseLayer* layer, T* widgetPointer)
    : owner(layer), widget(widgetPointer), generation(layer ? layer->uiGeneration() : 0) {}

template <typename T>
T* UiRef<T>::get() const {
    if (!owner || !widget || owner->uiGeneration() != generation || !owner->getUIRoot()) return nullptr;
    return widget;
}

extern BaseLayer* g_BaseLayer;
