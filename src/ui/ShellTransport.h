#pragma once
// What the HTTP transport asks of the screens: the loading overlay, whether the online colouring
// screen is open, and moving the picture queue on after a failed download. The application
// installs one at start-up.
#include "net/TransportShell.h"

class ShellTransport : public TransportShell {
  public:
    void showLoadingOverlay(const std::string& text) override;
    void hideLoadingOverlay() override;
    bool isOnlineColouringOpen() const override;
    void pictureDownloadFailed() override;
    void pictureDownloadDropped() override;
    void workDetailPrefetchEnded() override;
    bool isSocketConnected() const override;
    void closeSocket() override;
};

// Installs the one shell on the HTTP transport.
void installShellTransport();
