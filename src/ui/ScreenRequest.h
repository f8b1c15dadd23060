#pragma once
// A service request sent from a screen. The request's answer always reaches the data hub (the
// service client reads it there before any callback runs); the screen's own callbacks run only while
// the opening that sent the request lasts and, when the screen says so, while it still shows the
// same work, user or activity. A failure shows the standard failure box. A menu that closes before
// its answer may ask to be kept alive until then: its callbacks then run after it closed, and its
// widget references read as null.
//
//     ScreenRequest::send(*this, [&] { ProtocolManager::getInstance()->SendGetWorkDetail(workId); },
//                         [this] { fillDetail(); },
//                         {.stillShowing = [this, id = workId] { return workId == id; }});
#include <functional>

#include "net/HTTPManager.h"

class BaseLayer;

struct ScreenRequestOptions {
    // Raise the loading overlay while the request is pending.
    bool showLoading = true;
    // Show the hub's error text under message 18 when the request fails.
    bool showFailureBox = true;
    // Hold the screen until the answer and run its callbacks even after it closed.
    bool keepAlive = false;
    // Whether the screen still shows what the request was about; empty: always.
    std::function<bool()> stillShowing;
};

class ScreenRequest {
  public:
    // Runs `sendCall` (one Send operation of the service client) and attaches the callbacks.
    static void send(BaseLayer& screen, const std::function<void()>& sendCall,
                     std::function<void()> onSuccess, ScreenRequestOptions options = {},
                     std::function<void()> onFailure = nullptr);
    // The two guarded callbacks `send` attaches.
    static HTTPCallback guard(BaseLayer& screen, std::function<void()> onSuccess,
                              std::function<void()> onFailure, const ScreenRequestOptions& options);
};

// The failure box every request path shows: the hub's error text under message 18.
void showRequestFailureBox();
