#include "engine/base/MainQueue.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex& queueMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::function<void()>>& pending() {
    static std::vector<std::function<void()>> items;
    return items;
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
