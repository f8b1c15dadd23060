#pragma once
// Runs the actions of every node: one step per frame, before the nodes' own updates. Actions may stop
// other actions, or their own, and may remove or destroy their target while they run.
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/RefPtr.h"

namespace engine {

class Node;

class ActionManager {
  public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    int getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float delta);
    void clear();

  private:
    struct Entry {
        // The manager keeps a target alive while it has actions.
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions;
        bool paused = false;
    };
    std::unordered_map<const Node*, Entry> entries;
    // Targets in the order they first got an action, so that stepping order is stable.
    std::vector<const Node*> order;
};

}  // namespace engine
