#pragma once
// A timed change of a node. The action manager steps every running action once per frame with the
// fixed frame interval; an interval action's update(t) gets the eased fraction t from 0 to 1.
#include "engine/scene/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* node) {
        target = node;
        stopped = false;
    }
    virtual void stop() { stopped = true; }
    virtual bool isDone() const { return true; }
    // Advances by one frame's time.
    virtual void step(float delta) = 0;
    // Applies the state at fraction t of the action (0 to 1).
    virtual void update(float) {}
    // A fresh copy that can run on another node.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target; }
    void setTag(int value) { tag = value; }
    int getTag() const { return tag; }
    bool isStopped() const { return stopped; }

  protected:
    Node* target = nullptr;
    int tag = kInvalidTag;
    bool stopped = false;
};

// An action with a duration, stepped until its elapsed time reaches it. The first step already counts
// one frame, so a one-second action at 60 frames per second finishes on its sixtieth frame.
class ActionInterval : public Action {
  public:
    void startWithTarget(Node* node) override {
        Action::startWithTarget(node);
        elapsed = 0;
    }
    bool isDone() const override;
    void step(float delta) override;
    float getDuration() const { return duration; }
    float getElapsed() const { return elapsed; }

  protected:
    explicit ActionInterval(float seconds);
    float duration;
    float elapsed = 0;
};

// An action done in its first step.
class ActionInstant : public Action {
  public:
    bool isDone() const override { return done; }
    void startWithTarget(Node* node) override {
        Action::startWithTarget(node);
        done = false;
    }
    void step(float) override {
        done = true;
        update(1);
    }

  private:
    bool done = false;
};

}  // namespace engine
