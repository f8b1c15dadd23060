#pragma once
// Listeners for the event dispatcher. A listener registered with a node (scene-graph priority) is tried
// in the node's drawing order, top-most first, and only while the node is running and visible; one
// registered with a fixed priority runs before (negative) or after (positive) all node listeners.
#include <functional>
#include <set>
#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Touch.h"

namespace engine {

class Node;

class EventListener : public Ref {
  public:
    enum class Type { TouchOneByOne, Keyboard, Mouse, Custom };
    Type getType() const { return type; }
    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }
    Node* getOwner() const { return owner; }
    int getFixedPriority() const { return fixedPriority; }
    bool isRegistered() const { return registered && !removed; }

  protected:
    explicit EventListener(Type listenerType) : type(listenerType) {}

  private:
    friend class EventDispatcher;
    Type type;
    bool enabled = true;
    bool registered = false;
    bool removed = false;
    Node* owner = nullptr;
    int fixedPriority = 0;
    // Arrival order, which orders listeners of the same node or the same fixed priority.
    unsigned long serial = 0;
};

class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create();
    // Return true to claim the touch: the listener then gets its moves and its end.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // A claimed touch is not offered to the listeners below this one.
    void setSwallowTouches(bool value) { swallow = value; }
    bool isSwallowTouches() const { return swallow; }

  private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool swallow = false;
    std::set<int> claimed;
};

class EventListenerKeyboard : public EventListener {
  public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
    // Text typed while text input is on (UTF-8, one or more characters).
    std::function<void(const std::string&, Event*)> onTextInput;

  private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

class EventListenerMouse : public EventListener {
  public:
    static EventListenerMouse* create();
    std::function<void(EventMouse*)> onMouseScroll;

  private:
    EventListenerMouse() : EventListener(Type::Mouse) {}
};

class EventListenerCustom : public EventListener {
  public:
    static EventListenerCustom* create(const std::string& eventName,
                                       std::function<void(EventCustom*)> callback);
    const std::string& getEventName() const { return name; }

  private:
    friend class EventDispatcher;
    EventListenerCustom() : EventListener(Type::Custom) {}
    std::string name;
    std::function<void(EventCustom*)> onEvent;
};

}  // namespace engine
