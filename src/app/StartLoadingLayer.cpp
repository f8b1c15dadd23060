#include "app/StartLoadingLayer.h"

#include "ui/ScreenRegistry.h"

StartLoadingLayer* g_StartLoadingLayer = nullptr;

namespace {
const ScreenRegistration registration(RegistryStep::First, 2, "g_StartLoadingLayer",
                                      [] { return g_StartLoadingLayer = StartLoadingLayer::create(); });
}  // namespace

void StartLoadingLayer::initUIData() {
    BaseLayer::initUIData();
    splash = refTo<Widget>("Image_pic");
}

// The phone's language is asked for on every showing; the texts follow the message table's
// language, which the asset manager chose at start-up.
void StartLoadingLayer::initFromLocalData() {}
