#pragma once
// Events handed to listeners: touches, keys, the mouse wheel and named custom events.
#include <string>

#include "engine/scene/Geometry.h"

namespace engine {

class Node;

class Event {
  public:
    enum class Type { Touch, Keyboard, Mouse, Custom };
    explicit Event(Type eventType) : type(eventType) {}
    virtual ~Event() = default;
    Type getType() const { return type; }
    // Listeners after the current one do not see the event.
    void stopPropagation() { stopped = true; }
    bool isStopped() const { return stopped; }
    Node* getCurrentTarget() const { return currentTarget; }
    void setCurrentTarget(Node* node) { currentTarget = node; }

  private:
    Type type;
    bool stopped = false;
    Node* currentTarget = nullptr;
};

class EventCustom : public Event {
  public:
    explicit EventCustom(std::string eventName, void* data = nullptr)
        : Event(Type::Custom), name(std::move(eventName)), userData(data) {}
    const std::string& getEventName() const { return name; }
    void* getUserData() const { return userData; }

  private:
    std::string name;
    void* userData;
};

enum class KeyCode { Unknown, Back, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End, Menu };

class EventKeyboard : public Event {
  public:
    EventKeyboard(KeyCode code, bool isPressed) : Event(Type::Keyboard), key(code), pressed(isPressed) {}
    KeyCode getKeyCode() const { return key; }
    bool isPressed() const { return pressed; }

  private:
    KeyCode key;
    bool pressed;
};

class EventMouse : public Event {
  public:
    EventMouse(Vec2 point, float scrollX, float scrollY)
        : Event(Type::Mouse), location(point), scroll(scrollX, scrollY) {}
    Vec2 getLocation() const { return location; }
    // Wheel steps; positive y scrolls the content up, as on a phone swipe upwards.
    Vec2 getScroll() const { return scroll; }

  private:
    Vec2 location;
    Vec2 scroll;
};

}  // namespace engine
