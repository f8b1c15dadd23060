#pragma once
// Per-frame callbacks with an owner: the owner's update, and keyed timers with an interval, a repeat
// count and a delay. The director steps it once per frame with the fixed frame interval; callbacks may
// schedule or unschedule anything, their own entry included, while they run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scheduler {
  public:
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    void scheduleUpdate(const void* owner, std::function<void(float)> callback, bool paused = false);
    void unscheduleUpdate(const void* owner);
    // interval 0 runs every frame; repeat counts the runs after the first (kRepeatForever for no end).
    void schedule(std::function<void(float)> callback, const void* owner, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* owner);
    void unscheduleAllForTarget(const void* owner);
    bool isScheduled(const std::string& key, const void* owner) const;
    void pauseTarget(const void* owner);
    void resumeTarget(const void* owner);
    bool isTargetPaused(const void* owner) const;
    // Runs a piece of work once on the next step, outside any callback.
    void performInNextStep(std::function<void()> work);

    void update(float delta);
    void clear();

  private:
    struct Timer {
        const void* owner;
        std::string key;
        std::function<void(float)> callback;
        float interval;
        unsigned repeat;
        float delay;
        float elapsed = 0;
        unsigned timesRun = 0;
        bool delayDone = false;
        bool paused;
        bool removed = false;
    };
    struct Update {
        const void* owner;
        std::function<void(float)> callback;
        bool paused;
        bool removed = false;
    };

    std::vector<Update> updates;
    std::vector<Timer> timers;
    std::vector<const void*> pausedOwners;
    std::vector<std::function<void()>> nextStep;
};

}  // namespace engine
