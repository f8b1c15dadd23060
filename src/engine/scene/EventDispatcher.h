#pragma once
// Hands touches, keys, wheel steps and custom events to listeners. Listeners may be added or removed,
// and their nodes removed or destroyed, inside a callback: a removed listener is not called again.
#include <string>
#include <vector>

#include "engine/scene/EventListener.h"
#include "engine/scene/RefPtr.h"

namespace engine {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
  public:
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is reserved for node listeners: negative runs first, positive last.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // A named custom listener with a fixed priority of 1; returns it for later removal.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    bool hasListenersForTarget(const Node* node) const;

    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
    // A touch at a point in design space; the dispatcher keeps the Touch of each id between phases.
    void dispatchTouch(TouchPhase phase, int touchId, Vec2 point);
    void dispatchKey(KeyCode key, bool pressed);
    void dispatchTextInput(const std::string& text);
    void dispatchScroll(Vec2 point, float scrollX, float scrollY);
    // Cancels every touch in progress (a scene change, the app going to the background).
    void cancelAllTouches();

    // While disabled (during a scene transition) touches are dropped.
    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }

  private:
    // Registered listeners of one type in calling order.
    std::vector<RefPtr<EventListener>> ordered(EventListener::Type type, int claimedTouchId = -1);
    void sweep();

    std::vector<RefPtr<EventListener>> listeners;
    std::vector<RefPtr<Touch>> touches;
    unsigned long nextSerial = 1;
    int dispatching = 0;
    bool enabled = true;
};

}  // namespace engine
