#pragma once
// What the HTTP transport needs of the screens and the download queues above
// it. The application installs one at start-up; until then nothing is shown
// and failed downloads are simply dropped.
#include <string>

// The base-scene name of the colouring screen while it shows an online room.
inline constexpr const char* kOnlineColouringName = "DrawLayer_ol";

class TransportShell {
  public:
    virtual ~TransportShell() = default;

    // The loading overlay: shown on the base scene with the text when it is
    // not already up (an overlay on screen keeps its text), and taken down.
    virtual void showLoadingOverlay(const std::string& text) = 0;
    virtual void hideLoadingOverlay() = 0;
    // Whether the base scene holds the online colouring screen ("DrawLayer_ol").
    virtual bool isOnlineColouringOpen() const = 0;
    // A picture download failed: queue medium and big pictures again and
    // start the next download.
    virtual void pictureDownloadFailed() = 0;
    // A downloaded picture could not be stored: drop it (no second try) and
    // start the next download.
    virtual void pictureDownloadDropped() = 0;
    // A work-detail prefetch completed, whatever its outcome: when it did not
    // bring the work, move the prefetch queue on.
    virtual void workDetailPrefetchEnded() = 0;
    // The websocket is connected / asked to close; used when the online
    // colouring screen loses the service.
    virtual bool isSocketConnected() const = 0;
    virtual void closeSocket() = 0;
};
