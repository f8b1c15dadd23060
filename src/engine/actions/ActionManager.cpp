/*
 * Keeps each target's actions in entries and steps them in the sequence given by order. addAction
 * puts a new target into both tables; the remove methods only take actions out of an entry, and
 * the sweep at the end of update drops the entries left empty. A call into an action may come back
 * into this manager and change the tables, so an action leaves its list before stop() is called on
 * it, and update looks entries up again around each step.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

// paused counts only for a target that has no entry yet: adding a second action with paused = true
// to a running target leaves that target running.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    auto [place, added] = entries.try_emplace(target);
    if (added) {
        place->second.target = target;
        place->second.paused = paused;
        order.push_back(target);
    }
    place->second.actions.emplace_back(action);
    // Started last: the list already holds a reference, and place is not used once the action's
    // own code has run.
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& [node, entry] : entries) {
        auto found = std::find(entry.actions.begin(), entry.actions.end(), action);
        if (found != entry.actions.end()) {
            // The erase may drop the last other reference, so keep carries the action through
            // stop(). The return right after it matters too, as stop() may change the map this
            // loop walks.
            RefPtr<Action> keep = action;
            entry.actions.erase(found);
            action->stop();
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto found = entries.find(target);
    if (found == entries.end()) return;
    // Taking the whole list first means that a stop() which looks at this target finds none of
    // these actions, and that the loop walks a vector no other call can reach.
    auto actions = std::move(found->second.actions);
    found->second.actions.clear();
    for (auto& action : actions) action->stop();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto found = entries.find(target);
    if (found == entries.end()) return;
    auto& actions = found->second.actions;
    for (auto it = actions.begin(); it != actions.end(); ++it) {
        if ((*it)->getTag() == tag) {
            RefPtr<Action> keep = *it;
            actions.erase(it);
            keep->stop();
            return;
        }
    }
}

// Searches afresh for each removal, because a stop() may change the list and make a kept iterator
// stale.
void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    while (getActionByTag(tag, target)) removeActionByTag(tag, target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto found = entries.find(target);
    if (found == entries.end()) return nullptr;
    for (auto& action : found->second.actions)
        if (action->getTag() == tag) return action.get();
    return nullptr;
}

int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto found = entries.find(target);
    return found == entries.end() ? 0 : static_cast<int>(found->second.actions.size());
}

// Without an entry this does nothing and is not remembered for a later addAction.
void ActionManager::pauseTarget(Node* target) {
    auto found = entries.find(target);
    if (found != entries.end()) found->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto found = entries.find(target);
    if (found != entries.end()) found->second.paused = false;
}

void ActionManager::update(float delta) {
    // A copy, because a step may add targets; one that is new in this pass gets its first step in
    // the next update.
    const std::vector<const Node*> targets = order;
    for (const Node* key : targets) {
        auto found = entries.find(key);
        if (found == entries.end() || found->second.paused) continue;
        // Hold the target and a snapshot of its actions: a step may change both.
        RefPtr<Node> holdTarget = found->second.target;
        const std::vector<RefPtr<Action>> snapshot = found->second.actions;
        for (const auto& action : snapshot) {
            if (action->isStopped()) continue;
            // Earlier steps may have cleared the tables, paused the target or removed this action,
            // so each is checked again before the action runs.
            auto current = entries.find(key);
            if (current == entries.end() || current->second.paused) break;
            auto& list = current->second.actions;
            if (std::find(list.begin(), list.end(), action) == list.end()) continue;
            action->step(delta);
            if (action->isDone()) {
                auto again = entries.find(key);
                if (again != entries.end()) {
                    auto& remaining = again->second.actions;
                    auto place = std::find(remaining.begin(), remaining.end(), action);
                    if (place != remaining.end()) {
                        remaining.erase(place);
                        action->stop();
                    }
                }
            }
        }
    }
    // Drop targets left without actions; releasing one may destroy it.
    std::vector<Entry> finished;
    for (auto it = order.begin(); it != order.end();) {
        auto found = entries.find(*it);
        if (found != entries.end() && found->second.actions.empty()) {
            // Moved out so that the references are released on return, after the loop: a node
            // destroyed inside it could call back and invalidate the iterators.
            finished.push_back(std::move(found->second));
            entries.erase(found);
            it = order.erase(it);
        } else {
            ++it;
        }
    }
}

void ActionManager::clear() {
    // The references are likewise released on return, when both tables are already empty. The
    // actions are let go without a stop() call.
    std::vector<Entry> dropped;
    for (auto& [node, entry] : entries) dropped.push_back(std::move(entry));
    entries.clear();
    order.clear();
}

}  // namespace engine
