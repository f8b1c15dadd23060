#pragma once
// Work handed to the main thread by background threads (HTTP answers,
// websocket messages, download progress). The director drains it once per
// frame, before the scene's update, in the order the work was posted.
#include <functional>

namespace engine {

void postToMain(std::function<void()> work);

// Runs everything posted so far; returns how many items ran. Work posted
// while draining runs at the next drain.
int drainMainQueue();

}  // namespace engine
