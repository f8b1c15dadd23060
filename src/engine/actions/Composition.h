/*
 * Composites keep references to their children and are themselves actions, so they nest: a
 * Sequence may hold a Spawn that holds a Repeat. An action has a single target and a single set of
 * start values, so each place in a tree needs its own instance; use clone() to run the same thing
 * twice at once. Null children are dropped by Sequence and Spawn, while Repeat and RepeatForever
 * return null when given null.
 */
#pragma once
// Actions made of actions (one after another, together, repeated), waits, and instant steps.
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/RefPtr.h"

namespace engine {

// Runs its actions one after another. Instant actions run exactly once, when their turn comes.
class Sequence : public ActionInterval {
  public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* node) override;
    void stop() override;
    void update(float fraction) override;
    Sequence* clone() const override;

  private:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
    std::vector<RefPtr<FiniteTimeAction>> actions;
    // Index of the child whose turn it is; equal to actions.size() once all have finished.
    size_t current = 0;
    // Tells whether actions[current] has been started, and so whether stop() has to reach it.
    bool currentStarted = false;
};

// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
  public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    void startWithTarget(Node* node) override;
    void stop() override;
    void update(float fraction) override;
    Spawn* clone() const override;

  private:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);
    std::vector<RefPtr<FiniteTimeAction>> actions;
    // Runs parallel to actions; a set flag means that the child has had its final update and stop.
    std::vector<bool> finished;
};

// Runs the same inner instance again and again, restarting it for each round. The total length is
// the inner duration times the count, so 3 rounds of 0.5 seconds take 1.5.
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* node) override;
    void stop() override;
    void update(float fraction) override;
    Repeat* clone() const override { return create(inner->clone(), times); }

  private:
    Repeat(FiniteTimeAction* action, unsigned count);
    RefPtr<FiniteTimeAction> inner;
    unsigned times;
    // Rounds finished so far, from 0 up to times; reset on each start.
    unsigned completed = 0;
};

// Never done; runs until stopped.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* node) override;
    void stop() override;
    void step(float delta) override;
    // It has no end and therefore no duration, which is why it is a plain Action and does not fit
    // into the FiniteTimeAction lists of Sequence and Spawn.
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;

  private:
    explicit RepeatForever(ActionInterval* action) : inner(action) {}
    // Must be an interval action, since step() needs its elapsed time and duration.
    RefPtr<ActionInterval> inner;
};

// Changes nothing on the node; its duration alone holds back what follows it in a Sequence.
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float seconds);
    void update(float) override {}
    DelayTime* clone() const override { return create(duration); }

  private:
    explicit DelayTime(float seconds) : ActionInterval(seconds) {}
};

class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> function);
    void update(float) override;
    CallFunc* clone() const override { return create(function); }

  private:
    explicit CallFunc(std::function<void()> callback) : function(std::move(callback)) {}
    // May be empty, in which case update does nothing. What it captures by pointer or reference
    // has to stay alive until the action has run.
    std::function<void()> function;
};

// Keeps no settings, so a clone is simply a new instance.
class Show : public ActionInstant {
  public:
    static Show* create();
    void update(float) override;
    Show* clone() const override { return create(); }
};

class Hide : public ActionInstant {
  public:
    static Hide* create();
    void update(float) override;
    Hide* clone() const override { return create(); }
};

// Removes the target from its parent (with cleanup).
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create();
    void update(float) override;
    RemoveSelf* clone() const override { return create(); }
};

}  // namespace engine
