#pragma once
// Fetches work details in the background, one at a time, so that a list can show works whose
// details the data hub does not hold yet. Screens queue work ids; the next id starts once the
// current work has reached the hub's work map or its download ended without it.
#include <deque>

#include "engine/scene/Node.h"

class WorkDetailManager : public engine::Node {
  public:
    // Created on first use, attached to the running scene for its per-frame update, never destroyed.
    static WorkDetailManager* getInstance();

    // Queues a work: 1 when queued, 0 for ids below 1 and works the hub already holds.
    int addWork(int workId);
    static bool isWorkExist(int workId);
    // Starts the next queued download, or goes idle.
    void skipWorkDetail();
    // The current download completed: unless it brought the work, start the next one now.
    void downloadEnded();
    void update(float delta) override;

    int getCacheSize() const { return 0; }
    // Forgets every work the hub holds and the current download.
    void clearCache();
    // Forgets the ids still waiting, as when the screen that queued them has closed.
    void dropQueue() { waiting.clear(); }

    int currentWork() const { return current; }
    const std::deque<int>& queue() const { return waiting; }

  private:
    WorkDetailManager() = default;

    std::deque<int> waiting;
    int current = 0;
};
