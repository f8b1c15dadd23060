/*
 * Offers a press to the children of the base scene from the topmost down, and the first screen met
 * settles it: it asks whether to quit, ignores the press, or closes after a short delay. The quit
 * question goes to the phone side first and falls back to the game's own message box.
 */
#include "ui/BackKey.h"

#include "engine/base/Log.h"
#include "engine/java/PhoneBridge.h"
#include "engine/scene/Director.h"
#include "platform/SDKManager.h"
#include "ui/BaseLayer.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "util/MessageTable.h"

namespace {

constexpr int kQuitQuestionMessage = 900062;

// Without a phone side answering, the game asks itself.
void askToQuit() {
    const auto answered = engine::java::phoneBridge().callStatic(kPhoneActivityClass, "exitOrNot", "()V", {});
    if (answered) return;
    ShowMessageBox(getMessage(kQuitQuestionMessage), " ", kBoxConfirm);
    if (g_MessageBoxLayer)
        g_MessageBoxLayer->setCallback([] { engine::Director::getInstance()->requestQuit(); }, nullptr);
}

}  // namespace

void handleBackKey() {
    if (!g_BaseScene) return;
    const auto children = g_BaseScene->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* layer = dynamic_cast<BaseLayer*>(it->get());
        if (!layer) continue;
        const std::string name = layer->getLayerName();
        for (const char* asking : kQuitAskingLayers) {
            if (name == asking) {
                askToQuit();
                return;
            }
        }
        // A screen that refuses the key still uses the press up, so nothing below it closes by
        // surprise.
        if (!layer->isBackClickable() || !layer->getParent()) return;
        engine::log("back key closes {}", name);
        SDKManager::getInstance()->LogError(name);
        engine::RefPtr<BaseLayer> keep(layer);
        layer->delayRun(kBackKeyDelay, [layer] {
            // Tested again because the screen may have dropped its UI or left its parent during
            // the delay.
            if (!layer->getUIRoot() || !layer->getParent()) return;
            // A screen caught in mid-slide goes back to where it rests, not where the slide left it.
            layer->stopActionByTag(kSlideInTag);
            layer->stopActionByTag(kSlideOutTag);
            layer->restoreRestingPosition();
            layer->removeFromParent();
        });
        return;
    }
}
