/*
 * Keeps the global pointer to the connecting screen, which is null until the registered factory
 * creates it.
 */
#include "ui/ConnectingLayer.h"

#include "ui/ScreenRegistry.h"

ConnectingLayer* g_ConnectingLayer = nullptr;

namespace {
const ScreenRegistration registration(RegistryStep::Second, 1, "g_ConnectingLayer",
                                      [] { return g_ConnectingLayer = ConnectingLayer::create(); });
}  // namespace
