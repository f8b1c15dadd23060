#include "engine/base/MainQueue.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

// Worker threads (the HTTP lanes among them) may still finish a transfer while the process exits,
// after static objects have started to go; the queue and its lock therefore live to the very end.
std::mutex& queueMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::vector<std::function<void()>>& pending() {
    static auto* items = new std::vector<std::function<void()>>;
    return *items;
}

}  // namespace

void postToMain(std::function<void()> work) {
    std::lock_guard lock(queueMutex());
    pending().push_back(std::move(work));
}

int drainMainQueue() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queueMutex());
        batch.swap(pending());
    }
    for (auto& work : batch) work();
    return static_cast<int>(batch.size());
}

}  // namespace engine
