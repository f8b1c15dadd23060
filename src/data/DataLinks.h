#pragma once
// What the local data asks of the service client and of the screens, which
// sit beside or above it: each is set once at start-up by the side that
// provides it, and does nothing until then (as in tests that leave it unset).
#include <functional>
#include <string>

struct DataLinks {
    using Callback = std::function<void()>;

    // Requests with their success and failure continuations; by default the
    // service client's. The answer of an experience sync reaches
    // UserStatManager::localExpSyncServerExpSuccessCallback through the
    // client before `onSuccess` runs.
    std::function<void(int amount, bool withOverlay, Callback onSuccess, Callback onFailure)> sendSyncExp;
    std::function<void(const std::string& serverData, Callback onSuccess, Callback onFailure)>
        sendCollectActions;
    // The launch cover enters the game.
    Callback enterGame;
    // The personal data screen opens over the scene at the first start.
    Callback openPersonalPage;
    // A notice box (mode 0) with a content and a title.
    std::function<void(const std::string& content, const std::string& title)> showNotice;
    // The loading overlay shows at full strength at once the next time it appears.
    Callback loadingAtOnce;
    // The shown loading overlay's text and its cancel button; `showPanel` also shows its text panel.
    std::function<void(const std::string& text, bool showPanel)> setLoadingText;
    // The colour-egg bonus: how many of a picture's bonus steps the current colouring completes,
    // and (in `total`) how many there are.
    std::function<int(int picid, int& total)> bonusSteps;
    // The reward pop-up: kind 1 with a reward, 0 without.
    std::function<void(int kind, const std::string& text, int reward, float seconds)> showReward;
};

DataLinks& dataLinks();
// Back to the service client's requests and no screens.
void resetDataLinks();
