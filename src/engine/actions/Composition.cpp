/*
 * Drives child actions from the fraction or time step given to the parent. A composite turns its
 * fraction into seconds or rounds, works out which children that covers, and passes each of them a
 * fraction of its own. A child goes through startWithTarget, update and stop in that order, and
 * gets update(1) before it is stopped as finished. Since a child may stop the whole composite from
 * inside its update, the loops check isStopped() before they go on.
 */
#include "engine/actions/Composition.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Hands a new action to the frame's pool.
template <typename T>
T* adopt(T* action) {
    action->autorelease();
    return action;
}

// Skips nulls, although the create functions have already filtered them out.
float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (auto* action : actions) total += action ? action->getDuration() : 0;
    return total;
}

float longestDuration(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (auto* action : actions) longest = std::max(longest, action ? action->getDuration() : 0);
    return longest;
}

// Takes the list by value, so the caller's vector keeps its nulls.
std::vector<FiniteTimeAction*> withoutNulls(std::vector<FiniteTimeAction*> actions) {
    std::erase(actions, nullptr);
    return actions;
}

}  // namespace

// --- Sequence ---

Sequence::Sequence(const std::vector<FiniteTimeAction*>& list) : ActionInterval(totalDuration(list)) {
    for (auto* action : list) actions.emplace_back(action);
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> list) {
    return create(std::vector<FiniteTimeAction*>(list));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& list) {
    return adopt(new Sequence(withoutNulls(list)));
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    // Deep copies, because an action stores its own target and start values and one instance
    // cannot serve two running parents.
    for (const auto& action : actions) copies.push_back(action->clone());
    return create(copies);
}

// Starts no child yet. A child must read its start values after the earlier ones have finished: a
// MoveTo that follows a MoveBy has to begin where the MoveBy ended.
void Sequence::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    current = 0;
    currentStarted = false;
}

void Sequence::stop() {
    // Only the child in progress needs stopping: the earlier ones were stopped in update and the
    // later ones have not been started.
    if (current < actions.size() && currentStarted) actions[current]->stop();
    ActionInterval::stop();
}

void Sequence::update(float fraction) {
    // With children of 1, 0 and 2 seconds, fraction 0.5 gives now = 1.5. The first ends at 1 and
    // is finished, the second also ends at 1 and is finished in the same call, and the third gets
    // (1.5 - 1) / 2 = 0.25.
    const float now = fraction * duration;
    float begin = 0;
    for (size_t i = 0; i < current; ++i) begin += actions[i]->getDuration();
    // Finish every action whose time is over, then advance the one that is running now.
    while (current < actions.size() && !isStopped()) {
        FiniteTimeAction* action = actions[current].get();
        const float end = begin + action->getDuration();
        if (!currentStarted) {
            action->startWithTarget(target);
            currentStarted = true;
        }
        // The small tolerance keeps float rounding from holding a child back for another frame.
        // Fraction 1 finishes all that is left, whatever the sums of durations came to.
        const bool over = fraction >= 1 || now + 1e-4f >= end;
        if (!over) {
            const float local = action->getDuration() > 0 ? (now - begin) / action->getDuration() : 1;
            // An eased fraction can move backwards, to before this child began. Finished children
            // are not replayed; the present one is held at 0.
            action->update(std::clamp(local, 0.0f, 1.0f));
            return;
        }
        action->update(1);
        action->stop();
        begin = end;
        ++current;
        currentStarted = false;
    }
}

// --- Spawn ---

Spawn::Spawn(const std::vector<FiniteTimeAction*>& list) : ActionInterval(longestDuration(list)) {
    for (auto* action : list) actions.emplace_back(action);
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> list) {
    return adopt(new Spawn(withoutNulls(std::vector<FiniteTimeAction*>(list))));
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions) copies.push_back(action->clone());
    return adopt(new Spawn(copies));
}

void Spawn::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    // One flag per child, cleared for every run. update and stop index this vector, so it must be
    // filled before they are called.
    finished.assign(actions.size(), false);
    for (auto& action : actions) action->startWithTarget(node);
}

void Spawn::stop() {
    // Children that finished early were stopped in update and are not stopped a second time.
    for (size_t i = 0; i < actions.size(); ++i)
        if (!finished[i]) actions[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float fraction) {
    // With children of 1 and 4 seconds, fraction 0.5 gives now = 2: the first is finished with
    // update(1) and stopped, and the second gets 2 / 4 = 0.5.
    const float now = fraction * duration;
    for (size_t i = 0; i < actions.size() && !isStopped(); ++i) {
        if (finished[i]) continue;
        FiniteTimeAction* action = actions[i].get();
        const float length = action->getDuration();
        const bool over = fraction >= 1 || now + 1e-4f >= length;
        // A child without length gets 1 directly, which also avoids dividing by zero.
        action->update(over || length <= 0 ? 1.0f : now / length);
        if (over) {
            action->stop();
            finished[i] = true;
        }
    }
}

// --- Repeat ---

Repeat::Repeat(FiniteTimeAction* action, unsigned count)
    : ActionInterval(action->getDuration() * static_cast<float>(count)), inner(action), times(count) {}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    // The constructor reads the action's duration, so null has to be turned away here. Callers
    // must expect a null result.
    if (!action) return nullptr;
    return adopt(new Repeat(action, times));
}

void Repeat::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    completed = 0;
    // With times = 0 the inner action is never started; update and stop then leave it alone too.
    if (times > 0) inner->startWithTarget(node);
}

void Repeat::stop() {
    // completed < times means that a round is under way. After the last round the inner action has
    // already been stopped.
    if (completed < times) inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float fraction) {
    if (times == 0) return;
    // Progress counted in rounds: with times = 3, fraction 0.5 gives 1.5, so one round is
    // completed and the inner action gets 0.5 of the second.
    const float progress = fraction >= 1 ? static_cast<float>(times) : fraction * static_cast<float>(times);
    while (completed < times && progress + 1e-4f >= static_cast<float>(completed + 1) && !isStopped()) {
        inner->update(1);
        inner->stop();
        ++completed;
        // A fresh start for each round lets the inner action read its start values again, so a
        // MoveBy goes on from where the last round left the node.
        if (completed < times) inner->startWithTarget(target);
    }
    if (completed < times && !isStopped()) inner->update(progress - static_cast<float>(completed));
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    return adopt(new RepeatForever(action));
}

RepeatForever* RepeatForever::clone() const {
    // The cast is needed because clone() on the inner action is declared with a wider return type;
    // the copy is still an interval action.
    return create(static_cast<ActionInterval*>(inner->clone()));
}

void RepeatForever::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    inner->startWithTarget(node);
}

void RepeatForever::stop() {
    inner->stop();
    Action::stop();
}

void RepeatForever::step(float delta) {
    // The inner action keeps its own time here, unlike in the other composites, which call update
    // on their children and measure the time themselves.
    inner->step(delta);
    if (inner->isDone() && !isStopped()) {
        // The time past the end carries into the next round, so rounds keep their length.
        const float overshoot = inner->getElapsed() - inner->getDuration();
        inner->stop();
        inner->startWithTarget(target);
        if (overshoot > 1e-4f) inner->step(overshoot);
    }
}

// --- instant actions ---

DelayTime* DelayTime::create(float seconds) {
    return adopt(new DelayTime(seconds));
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return adopt(new CallFunc(std::move(function)));
}

void CallFunc::update(float) {
    if (function) {
        // Hold the function: it may stop this action and release what holds it.
        auto call = function;
        // Nothing of this object is used after the call.
        call();
    }
}

Show* Show::create() {
    return adopt(new Show());
}
void Show::update(float) {
    if (target) target->setVisible(true);
}

Hide* Hide::create() {
    return adopt(new Hide());
}
void Hide::update(float) {
    if (target) target->setVisible(false);
}

RemoveSelf* RemoveSelf::create() {
    return adopt(new RemoveSelf());
}
void RemoveSelf::update(float) {
    // While ActionManager steps this action it holds a reference to the target, so the node
    // outlives the call even if its parent held the only other one.
    if (target) target->removeFromParent();
}

}  // namespace engine
