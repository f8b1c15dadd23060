/*
 * Delivers touches, keys, text, scrolls and named events to registered listeners. Each dispatch
 * raises a depth counter, asks ordered() for a sorted snapshot of the matching listeners and calls
 * them in turn until one stops the event. Callbacks may add or remove listeners meanwhile:
 * additions miss the current snapshot, while removals set a flag, which the loops test before they
 * call a listener and sweep() acts on once no dispatch is running. A touch is recorded when it
 * begins, and its later phases reach only the listeners that claimed it.
 */
#include "engine/scene/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace engine {
namespace {

// Numbers the visible nodes of a tree in the order they are drawn.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& numbers, int& next) {
    // A hidden node leaves its whole subtree unnumbered, and ordered() takes a missing number as
    // not drawn.
    if (!node->isVisible()) return;
    const auto& children = node->getChildren();
    size_t index = 0;
    // Relies on the children being sorted by z-order. A node with children at -1 and 2 is numbered
    // between them: 0 for the first child, 1 for the node, 2 for the other child.
    for (; index < children.size() && children[index]->getLocalZOrder() < 0; ++index)
        numberInDrawOrder(children[index].get(), numbers, next);
    numbers[node] = next++;
    for (; index < children.size(); ++index) numberInDrawOrder(children[index].get(), numbers, next);
}

// Keeps the dispatcher's removals until the outermost dispatch ends.
struct DispatchScope {
    explicit DispatchScope(int& depth) : counter(depth) { ++counter; }
    ~DispatchScope() { --counter; }
    int& counter;
};

// Given to ordered() for a new touch, which nobody can have claimed yet. Real touch ids must not
// use this value.
constexpr int kNoTouch = -1;

}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

EventListenerMouse* EventListenerMouse::create() {
    auto* listener = new EventListenerMouse();
    listener->autorelease();
    return listener;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    auto* listener = new EventListenerCustom();
    listener->name = eventName;
    listener->onEvent = std::move(callback);
    listener->autorelease();
    return listener;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // The registered flag keeps a listener from entering the list twice. It stays set until
    // sweep() takes the listener out, so adding one again within the dispatch that removed it does
    // nothing.
    if (!listener || !node || listener->registered) return;
    listener->owner = node;
    listener->fixedPriority = 0;
    listener->registered = true;
    listener->removed = false;
    listener->serial = nextSerial++;
    listeners.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || listener->registered) return;
    listener->owner = nullptr;
    // Zero is turned into 1, which puts the listener behind those of the nodes, level with the
    // ones from addCustomEventListener().
    listener->fixedPriority = priority == 0 ? 1 : priority;
    listener->registered = true;
    listener->removed = false;
    listener->serial = nextSerial++;
    listeners.emplace_back(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    auto* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered) return;
    listener->removed = true;
    listener->owner = nullptr;
    sweep();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    for (auto& listener : listeners) {
        if (listener->owner == node) {
            listener->removed = true;
            listener->owner = nullptr;
        }
    }
    sweep();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    for (auto& listener : listeners) {
        if (listener->type == EventListener::Type::Custom &&
            static_cast<EventListenerCustom*>(listener.get())->name == eventName) {
            listener->removed = true;
            listener->owner = nullptr;
        }
    }
    sweep();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& listener : listeners) {
        listener->removed = true;
        listener->owner = nullptr;
    }
    // No cancel is sent for these touches, and later phases of them are ignored because
    // dispatchTouch() no longer finds their ids.
    touches.clear();
    sweep();
}

bool EventDispatcher::hasListenersForTarget(const Node* node) const {
    return std::any_of(listeners.begin(), listeners.end(),
                       [&](const RefPtr<EventListener>& listener) { return listener->owner == node; });
}

void EventDispatcher::sweep() {
    if (dispatching > 0) return;
    // Destroying a listener also destroys what its callbacks captured, which may call back into
    // this class. The references are therefore kept here until the loop over the list is done.
    std::vector<RefPtr<EventListener>> dropped;
    for (auto it = listeners.begin(); it != listeners.end();) {
        if ((*it)->removed) {
            (*it)->registered = false;
            dropped.push_back(std::move(*it));
            it = listeners.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns the listeners of one type in calling order, holding a reference to each so that none
// dies during the dispatch. Fixed priorities below zero come first, then nodes from top to bottom,
// then the other fixed priorities in rising order. With priorities -5 and 2 and nodes numbered 0
// and 7, the order is -5, node 7, node 0, 2.
std::vector<RefPtr<EventListener>> EventDispatcher::ordered(EventListener::Type type, int claimedTouchId) {
    std::unordered_map<const Node*, int> drawNumbers;
    int next = 0;
    if (Scene* scene = Director::getInstance()->getRunningScene()) {
        numberInDrawOrder(scene, drawNumbers, next);
        // During a cross-fade both scenes are entered and hear their events.
        if (auto* fade = dynamic_cast<TransitionCrossFade*>(scene)) {
            // Numbering goes on from the transition's own nodes, so the incoming scene gets the
            // highest numbers and hears events before the outgoing one.
            if (fade->getOutScene()) numberInDrawOrder(fade->getOutScene(), drawNumbers, next);
            numberInDrawOrder(fade->getInScene(), drawNumbers, next);
        }
    }

    struct Candidate {
        RefPtr<EventListener> listener;
        int group;  // 0 fixed negative, 1 nodes, 2 fixed positive
        int rank;
    };
    std::vector<Candidate> candidates;
    for (auto& listener : listeners) {
        if (listener->type != type || listener->removed || !listener->enabled) continue;
        if (listener->owner) {
            auto found = drawNumbers.find(listener->owner);
            if (found == drawNumbers.end() || !listener->owner->isRunning()) {
                // A listener that claimed the touch still hears how it ends, though its node has gone.
                auto* touchListener = type == EventListener::Type::TouchOneByOne
                                          ? static_cast<EventListenerTouchOneByOne*>(listener.get())
                                          : nullptr;
                // Rank 1 puts it behind every listener on a drawn node, as their ranks are 0 or
                // less.
                if (touchListener && touchListener->claimed.count(claimedTouchId))
                    candidates.push_back({listener, 1, 1});
                continue;
            }
            // Top-most first: a higher draw number is drawn later, over the others.
            candidates.push_back({listener, 1, -found->second});
        } else {
            candidates.push_back({listener, listener->fixedPriority < 0 ? 0 : 2, listener->fixedPriority});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.listener->serial < b.listener->serial;
    });
    std::vector<RefPtr<EventListener>> result;
    result.reserve(candidates.size());
    for (auto& candidate : candidates) result.push_back(std::move(candidate.listener));
    return result;
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    {
        DispatchScope scope(dispatching);
        EventCustom event(eventName, userData);
        for (auto& listener : ordered(EventListener::Type::Custom)) {
            auto* custom = static_cast<EventListenerCustom*>(listener.get());
            if (custom->removed || custom->name != eventName || !custom->onEvent) continue;
            event.setCurrentTarget(custom->owner);
            // The call is made on a copy, so a callback may replace onEvent on its own listener
            // without destroying the function that is running.
            auto callback = custom->onEvent;
            callback(&event);
            if (event.isStopped()) break;
        }
    }
    // Stands outside the inner block, so that the scope has already lowered the depth; within it
    // sweep() would return at once.
    sweep();
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int touchId, Vec2 point) {
    auto found = std::find_if(touches.begin(), touches.end(),
                              [&](const RefPtr<Touch>& touch) { return touch->getId() == touchId; });
    RefPtr<Touch> touch;
    if (phase == TouchPhase::Began) {
        if (found != touches.end()) touches.erase(found);
        // While disabled, no touch is recorded, so the later phases of that finger are dropped as
        // well; touches already recorded run to their end.
        if (!enabled) return;
        touch = adoptRef(new Touch(touchId, point));
        touches.push_back(touch);
    } else {
        if (found == touches.end()) return;
        touch = *found;
        touch->moveTo(point);
        // Taken out before the callbacks, so that a cancelAllTouches() made by one of them does
        // not end this touch a second time.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touches.erase(found);
    }

    {
        DispatchScope scope(dispatching);
        Event event(Event::Type::Touch);
        for (auto& entry :
             ordered(EventListener::Type::TouchOneByOne, phase == TouchPhase::Began ? kNoTouch : touchId)) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
            if (listener->removed) continue;
            event.setCurrentTarget(listener->owner);
            bool claimedHere = false;
            if (phase == TouchPhase::Began) {
                if (listener->onTouchBegan) {
                    auto began = listener->onTouchBegan;
                    if (began(touch.get(), &event)) {
                        listener->claimed.insert(touchId);
                        claimedHere = true;
                    }
                }
            } else if (listener->claimed.count(touchId)) {
                claimedHere = true;
                // The claim is given up before the callback, so a nested dispatch cannot reach
                // this listener again for the finished touch.
                if (phase != TouchPhase::Moved) listener->claimed.erase(touchId);
                std::function<void(Touch*, Event*)> callback =
                    phase == TouchPhase::Moved   ? listener->onTouchMoved
                    : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                 : listener->onTouchCancelled;
                if (callback && !listener->removed) callback(touch.get(), &event);
            }
            // Suppose A, B and C lie from top to bottom, A and B claim the touch and only B
            // swallows. The walk ends at B, so C is never asked and hears nothing of the later
            // phases.
            if (event.isStopped() || (claimedHere && listener->swallow)) break;
        }
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        // A claim held by a listener that was hidden or paused meanwhile must not outlive the touch.
        for (auto& listener : listeners)
            if (listener->type == EventListener::Type::TouchOneByOne)
                static_cast<EventListenerTouchOneByOne*>(listener.get())->claimed.erase(touchId);
    }
    sweep();
}

void EventDispatcher::cancelAllTouches() {
    // Iterates over a copy, since dispatchTouch() erases from the list. A touch that a callback
    // has already ended is not found there and is skipped.
    auto active = touches;
    for (auto& touch : active) dispatchTouch(TouchPhase::Cancelled, touch->getId(), touch->getLocation());
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    {
        DispatchScope scope(dispatching);
        EventKeyboard event(key, pressed);
        for (auto& entry : ordered(EventListener::Type::Keyboard)) {
            auto* listener = static_cast<EventListenerKeyboard*>(entry.get());
            if (listener->removed) continue;
            event.setCurrentTarget(listener->getOwner());
            auto callback = pressed ? listener->onKeyPressed : listener->onKeyReleased;
            if (callback) callback(key, &event);
            if (event.isStopped()) break;
        }
    }
    sweep();
}

void EventDispatcher::dispatchTextInput(const std::string& text) {
    {
        DispatchScope scope(dispatching);
        // Text goes to the keyboard listeners too. The event serves for its target and its stop
        // flag, so it carries no real key.
        EventKeyboard event(KeyCode::Unknown, true);
        for (auto& entry : ordered(EventListener::Type::Keyboard)) {
            auto* listener = static_cast<EventListenerKeyboard*>(entry.get());
            if (listener->removed || !listener->onTextInput) continue;
            event.setCurrentTarget(listener->getOwner());
            auto callback = listener->onTextInput;
            callback(text, &event);
            if (event.isStopped()) break;
        }
    }
    sweep();
}

void EventDispatcher::dispatchScroll(Vec2 point, float scrollX, float scrollY) {
    {
        DispatchScope scope(dispatching);
        EventMouse event(point, scrollX, scrollY);
        // The point is not compared with any node here: the top-most listener hears the wheel
        // first and has to stop the event if those below should not get it too.
        for (auto& entry : ordered(EventListener::Type::Mouse)) {
            auto* listener = static_cast<EventListenerMouse*>(entry.get());
            if (listener->removed || !listener->onMouseScroll) continue;
            event.setCurrentTarget(listener->getOwner());
            auto callback = listener->onMouseScroll;
            callback(&event);
            if (event.isStopped()) break;
        }
    }
    sweep();
}

}  // namespace engine
