/*
 * Passes each request of the HTTP transport on to the layer or manager that carries it out. It
 * keeps no state of its own and reads the scene and the managers afresh on each call.
 */
#include "ui/ShellTransport.h"

#include "data/PictureManager.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/WebSocketManager.h"
#include "net/WorkDetailManager.h"
#include "ui/BaseScene.h"
#include "ui/LoadingLayer.h"

void ShellTransport::showLoadingOverlay(const std::string& text) {
    // An overlay already on the scene is left alone, its text included, so repeated calls add it
    // once and a single hide takes it off.
    if (!g_LoadingLayer || !g_BaseScene || g_LoadingLayer->getParent()) return;
    g_LoadingLayer->setLoadingText(text);
    g_BaseScene->addChild(g_LoadingLayer, kLoadingDrawOrder);
}

void ShellTransport::hideLoadingOverlay() {
    if (g_LoadingLayer && g_LoadingLayer->getParent()) g_LoadingLayer->removeFromParent();
}

bool ShellTransport::isOnlineColouringOpen() const {
    if (!g_BaseScene) return false;
    // Only direct children of the base scene are looked at, and they are matched by name.
    for (const auto& child : g_BaseScene->getChildren()) {
        if (child->getName() == kOnlineColouringName) return true;
    }
    return false;
}

void ShellTransport::pictureDownloadFailed() {
    PictureManager::getInstance()->pictureDownloadFailed();
}

void ShellTransport::pictureDownloadDropped() {
    PictureManager::getInstance()->pictureDownloadDropped();
}

void ShellTransport::workDetailPrefetchEnded() {
    WorkDetailManager::getInstance()->downloadEnded();
}

bool ShellTransport::isSocketConnected() const {
    return WebSocketManager::getInstance()->isConnected();
}

void ShellTransport::closeSocket() {
    WebSocketManager::getInstance()->WSclose();
}

void installShellTransport() {
    // Static, because the transport keeps a pointer to it after this function returns.
    static ShellTransport shell;
    HTTPManager::getInstance()->setShell(&shell);
}
