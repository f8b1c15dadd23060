/*
 * Wraps a screen's callbacks so that they run only while the answer still matters to it, then
 * hands them to the HTTP manager. Both callbacks share one relevance test and one optional
 * reference to the screen, and whichever runs drops that reference.
 */
#include "ui/ScreenRequest.h"

#include <memory>

#include "data/DataManager.h"
#include "ui/BaseLayer.h"
#include "ui/MessageBoxLayer.h"
#include "util/MessageTable.h"

namespace {
constexpr int kFailureTitleMessage = 18;
}

void showRequestFailureBox() {
    ShowMessageBox(DataManager::getInstance()->lastErrorText, getMessage(kFailureTitleMessage), kBoxNotice);
}

HTTPCallback ScreenRequest::guard(BaseLayer& screen, std::function<void()> onSuccess,
                                  std::function<void()> onFailure, const ScreenRequestOptions& options) {
    // The opening's token says whether the screen is still open; a kept screen is held as well.
    auto relevant = std::make_shared<std::function<bool()>>();
    auto held = std::make_shared<engine::RefPtr<BaseLayer>>();
    if (options.keepAlive) {
        *held = engine::RefPtr<BaseLayer>(&screen);
        *relevant = [stillShowing = options.stillShowing] { return !stillShowing || stillShowing(); };
    } else {
        // The marker returns nothing, so the flag carries the answer: it is cleared, the marker is
        // called, and it is true again only if the marker got to run its body.
        auto opening = std::make_shared<bool>(false);
        const auto marker = screen.whileOpen([opening] { *opening = true; });
        *relevant = [marker, opening, stillShowing = options.stillShowing] {
            *opening = false;
            marker();
            return *opening && (!stillShowing || stillShowing());
        };
    }
    const bool failureBox = options.showFailureBox;
    HTTPCallback callbacks;
    // A kept screen is let go only after its callback, which may still touch it.
    callbacks.success = [relevant, held, onSuccess = std::move(onSuccess)] {
        if ((*relevant)() && onSuccess) onSuccess();
        *held = nullptr;
    };
    callbacks.failure = [relevant, held, failureBox, onFailure = std::move(onFailure)] {
        // An answer that no longer matters shows no failure box either. Otherwise the box goes up
        // before the screen's own handler runs.
        if ((*relevant)()) {
            if (failureBox) showRequestFailureBox();
            if (onFailure) onFailure();
        }
        *held = nullptr;
    };
    return callbacks;
}

void ScreenRequest::send(BaseLayer& screen, const std::function<void()>& sendCall,
                         std::function<void()> onSuccess, ScreenRequestOptions options,
                         std::function<void()> onFailure) {
    // The guard is built before the call goes out, so it is tied to the opening that sends the
    // request.
    HTTPCallback callbacks = guard(screen, std::move(onSuccess), std::move(onFailure), options);
    if (sendCall) sendCall();
    HTTPManager::getInstance()->setHttpCallback(std::move(callbacks.success), std::move(callbacks.failure),
                                                options.showLoading);
}
