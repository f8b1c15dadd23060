#pragma once
// A timed change of a node. The action manager steps every running action once per frame with the
// fixed frame interval; a finite action's update(t) applies the state at fraction t (0 to 1).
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
    virtual bool isDone() const = 0;
    // Advances by one frame's time.
    virtual void step(float delta) = 0;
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

// An action with a known duration (0 for instant ones), which sequences and repeats can place in time.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration; }
    virtual void update(float fraction) = 0;
    FiniteTimeAction* clone() const override = 0;

  protected:
    explicit FiniteTimeAction(float seconds);
    float duration;
};

// Stepped until its elapsed time reaches its duration. The first step already counts one frame, so a
// one-second action at 60 frames per second applies its end state on its sixtieth frame.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* node) override {
        FiniteTimeAction::startWithTarget(node);
        elapsed = 0;
    }
    bool isDone() const override;
    void step(float delta) override;
    float getElapsed() const { return elapsed; }

  protected:
    explicit ActionInterval(float seconds) : FiniteTimeAction(seconds) {}
    float elapsed = 0;
};

// Done in its first step.
class ActionInstant : public FiniteTimeAction {
  public:
    ActionInstant() : FiniteTimeAction(0) {}
    bool isDone() const override { return done; }
    void startWithTarget(Node* node) override {
        FiniteTimeAction::startWithTarget(node);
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
