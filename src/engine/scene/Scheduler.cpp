/*
 * Steps callbacks in three stages in update(): work queued for the step, then per-frame updates,
 * then timers. Entries are matched by owner, and timers by key as well. Unscheduling only sets a
 * flag, and update() erases flagged entries after both loops, so a callback that unschedules
 * something does not shift the index in use. A list of paused owners makes entries added later
 * start paused too.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Timers compare elapsed time with a small tolerance so that sixty frames make exactly one second.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

void Scheduler::scheduleUpdate(const void* owner, std::function<void(float)> callback, bool paused) {
    // An owner has at most one live update, so a second call swaps the callback and keeps the
    // entry's place and paused state.
    for (auto& entry : updates) {
        if (entry.owner == owner && !entry.removed) {
            entry.callback = std::move(callback);
            return;
        }
    }
    updates.push_back({owner, std::move(callback), paused || isTargetPaused(owner)});
}

void Scheduler::unscheduleUpdate(const void* owner) {
    for (auto& entry : updates)
        if (entry.owner == owner) entry.removed = true;
}

void Scheduler::schedule(std::function<void(float)> callback, const void* owner, float interval,
                         unsigned repeat, float delay, bool paused, const std::string& key) {
    // Scheduling a live key again restarts its timer from zero in place, leaving its paused state
    // as it was.
    for (auto& timer : timers) {
        if (timer.owner == owner && timer.key == key && !timer.removed) {
            timer.callback = std::move(callback);
            timer.interval = interval;
            timer.repeat = repeat;
            timer.delay = delay;
            timer.elapsed = 0;
            timer.timesRun = 0;
            timer.delayDone = delay <= 0;
            return;
        }
    }
    Timer timer{owner, key, std::move(callback), interval, repeat, delay};
    // Without a delay the first run comes after one interval. With one it comes when the delay
    // ends, so delay 2 and interval 1 run at 2, 3 and 4 seconds.
    timer.delayDone = delay <= 0;
    timer.paused = paused || isTargetPaused(owner);
    timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const void* owner) {
    for (auto& timer : timers)
        if (timer.owner == owner && timer.key == key) timer.removed = true;
}

void Scheduler::unscheduleAllForTarget(const void* owner) {
    unscheduleUpdate(owner);
    for (auto& timer : timers)
        if (timer.owner == owner) timer.removed = true;
    // Forgetting the pause lets entries scheduled later for this owner start running.
    std::erase(pausedOwners, owner);
}

bool Scheduler::isScheduled(const std::string& key, const void* owner) const {
    return std::any_of(timers.begin(), timers.end(), [&](const Timer& timer) {
        return timer.owner == owner && timer.key == key && !timer.removed;
    });
}

void Scheduler::pauseTarget(const void* owner) {
    if (!isTargetPaused(owner)) pausedOwners.push_back(owner);
    for (auto& entry : updates)
        if (entry.owner == owner) entry.paused = true;
    for (auto& timer : timers)
        if (timer.owner == owner) timer.paused = true;
}

void Scheduler::resumeTarget(const void* owner) {
    std::erase(pausedOwners, owner);
    for (auto& entry : updates)
        if (entry.owner == owner) entry.paused = false;
    for (auto& timer : timers)
        if (timer.owner == owner) timer.paused = false;
}

bool Scheduler::isTargetPaused(const void* owner) const {
    return std::find(pausedOwners.begin(), pausedOwners.end(), owner) != pausedOwners.end();
}

void Scheduler::performInNextStep(std::function<void()> work) {
    nextStep.push_back(std::move(work));
}

void Scheduler::update(float delta) {
    std::vector<std::function<void()>> pendingWork;
    // Swapping first means that work queued by this work waits for the next step, and the vector
    // being looped over does not grow.
    pendingWork.swap(nextStep);
    for (auto& work : pendingWork) work();

    // Entries added by callbacks wait for the next frame; indexes stay valid because the vectors are
    // only appended to while stepping.
    const size_t updateCount = updates.size();
    // The size is checked again because a callback may call clear().
    for (size_t i = 0; i < updateCount && i < updates.size(); ++i) {
        if (updates[i].removed || updates[i].paused) continue;
        // A copy is called because the callback may schedule again, which can replace the stored
        // function or move the vector's contents while it runs.
        auto callback = updates[i].callback;
        callback(delta);
    }
    const size_t timerCount = timers.size();
    for (size_t i = 0; i < timerCount && i < timers.size(); ++i) {
        Timer& timer = timers[i];
        if (timer.removed || timer.paused) continue;
        timer.elapsed += delta;
        if (!timer.delayDone) {
            if (timer.elapsed + kTimeTolerance < timer.delay) continue;
            timer.delayDone = true;
            timer.elapsed = 0;
        } else if (timer.elapsed + kTimeTolerance < timer.interval) {
            continue;
        } else {
            // The overshoot carries over so that runs do not drift: interval 0.5 reached at 0.51
            // leaves 0.01.
            timer.elapsed = timer.interval > 0 ? timer.elapsed - timer.interval : 0;
        }
        // timesRun does not yet include this run, so repeat 2 runs at counts 0, 1 and 2, three
        // times in all.
        const bool last = timer.repeat != kRepeatForever && timer.timesRun >= timer.repeat;
        ++timer.timesRun;
        auto callback = timer.callback;
        const float elapsedStep = timer.interval > 0 ? timer.interval : delta;
        // Flagged before the call, so that a callback scheduling the same key again adds a fresh
        // timer, which outlives the erase below.
        if (last) timers[i].removed = true;
        callback(elapsedStep);
    }
    std::erase_if(updates, [](const Update& entry) { return entry.removed; });
    std::erase_if(timers, [](const Timer& timer) { return timer.removed; });
}

void Scheduler::clear() {
    updates.clear();
    timers.clear();
    pausedOwners.clear();
    nextStep.clear();
}

}  // namespace engine
