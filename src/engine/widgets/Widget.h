#pragma once
// The base of every widget: a node that can take touches, reports clicks and touches to listeners
// under the callback name the layout gave it, shows a pressed look while a finger is on it, lays its
// children out by their frame rules, and clones itself deeply. A drag that starts on a widget inside
// a scrolling view is handed to that view, so rows scroll while taps still click.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/layout/LayoutDocument.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Node.h"

namespace engine::ui {

enum class TouchEventType { Began, Moved, Ended, Canceled };

class Widget : public Node {
  public:
    using ClickCallback = std::function<void(Widget* sender)>;
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
    // The designer event channel: the widget and an event number.
    using EventCallback = std::function<void(Widget* sender, int event)>;

    static Widget* create() { return engine::create<Widget>(); }
    ~Widget() override;
    bool init() override;

    // The kind a layout names ("Button", "Text", ...); screens find widgets as kind + "_" + name.
    virtual std::string_view getDescription() const { return "Widget"; }

    // --- touches -------------------------------------------------------------------
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches; }
    // A disabled widget takes no touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }
    // The bright state: false shows the widget dimmed (a button's disabled look) without disabling it.
    virtual void setBright(bool bright);
    bool isBright() const { return bright; }
    // The pressed look; set while a finger is on the widget.
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted; }

    void addClickEventListener(ClickCallback callback) { clickCallback = std::move(callback); }
    void addTouchEventListener(TouchCallback callback) { touchCallback = std::move(callback); }
    void addEventListener(EventCallback callback) { eventCallback = std::move(callback); }
    // Raises the designer event (used by widgets with events of their own).
    void fireEvent(int event);

    void setCallbackName(const std::string& name) { callbackName = name; }
    const std::string& getCallbackName() const { return callbackName; }
    void setCallbackType(const std::string& type) { callbackType = type; }
    const std::string& getCallbackType() const { return callbackType; }

    Vec2 getTouchBeganPosition() const { return touchBegan; }
    Vec2 getTouchMovePosition() const { return touchMoved; }
    Vec2 getTouchEndPosition() const { return touchEnded; }

    // A point is on the widget when it is in its box and in the box of every clipping ancestor.
    bool hitTest(Vec2 worldPoint) const override;
    // Whether this widget clips what it draws to its box.
    virtual bool isClippingEnabled() const { return false; }
    // Whether this widget leaves a child of its own out of drawing (a list row scrolled out of
    // sight); such a child and all it holds cannot be touched either.
    virtual bool leavesOut(const Node* /*child*/) const { return false; }

    // --- layout -------------------------------------------------------------------
    // Where the widget sits in its parent, from the parent's edges; applied by the parent's layout.
    void setFrameRule(const FrameRule& rule);
    const FrameRule& getFrameRule() const { return frameRule; }
    // The margins a list or an arranged panel leaves around the widget: left, top, right, bottom.
    void setLayoutMargin(std::array<float, 4> margin) {
        layoutMargin = margin;
        marginSet = true;
    }
    const std::array<float, 4>& getLayoutMargin() const { return layoutMargin; }
    bool hasLayoutMargin() const { return marginSet; }
    // Places children by their frame rules in this widget's content box, then lays them out too.
    virtual void doLayout();
    // The size the widget has when its frame rule sets none (a text's rendered size).
    virtual Size getNaturalSize() const { return getContentSize(); }

    // --- clone and search ---------------------------------------------------------
    // A deep copy: names, tags, marks, callbacks, listeners, looks and children.
    Widget* clone() const;
    // Takes another widget's properties, callbacks, listeners and looks (as far as this class shares
    // them) and, when asked, copies of its children: how a replacement takes a loaded widget's place.
    void copyFrom(const Widget& source, bool withChildren = true);
    // The first widget of that name, depth-first, this one included.
    Widget* findWidget(const std::string& name) const;
    // The same, for code that needs the widget: a miss is reported as a missing lookup, which
    // fails a test unless the test expects it.
    Widget* getWidget(const std::string& name) const;
    template <typename T>
    T* find(const std::string& name) const {
        return dynamic_cast<T*>(findWidget(name));
    }

    // A parent that scrolls takes over a drag that began on one of its children. Returns true when
    // the scrolling widget has taken the touch from the child.
    virtual bool interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // The widget lost its touch to a scrolling parent: no click comes of it.
    void cancelTouch();

  protected:
    // Called by clone(): a new widget of the same class...
    virtual Widget* createCloneInstance() const { return Widget::create(); }
    // ...that then copies what the class adds.
    virtual void copySpecialProperties(const Widget& source);
    virtual void copyClonedWidgetChildren(const Widget& source);

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // The look changed (pressed, bright or enabled).
    virtual void onPressStateChanged() {}
    // A scrolling parent took this widget's touch.
    virtual void onTouchTaken() {}
    void onContentSizeChanged() override;
    void releaseUpEvent();
    // Offers the touch to every scrolling ancestor; one that takes it cancels this widget's press.
    void propagateTouch(TouchEventType type, Touch* touch);

  private:
    void copyProperties(const Widget& source);

    RefPtr<EventListenerTouchOneByOne> touchListener;
    bool touchEnabled = false;
    bool swallowTouches = true;
    bool enabled = true;
    bool bright = true;
    bool highlighted = false;
    bool touchStolen = false;
    ClickCallback clickCallback;
    TouchCallback touchCallback;
    EventCallback eventCallback;
    std::string callbackName;
    std::string callbackType;
    Vec2 touchBegan{0, 0}, touchMoved{0, 0}, touchEnded{0, 0};
    FrameRule frameRule;
    std::array<float, 4> layoutMargin{};
    bool marginSet = false;
};

}  // namespace engine::ui
