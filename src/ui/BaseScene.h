#pragma once
// The one scene that runs from the end of the loading scene until the app ends. Every screen is a
// BaseLayer added to it as a direct child; it also keeps the stack of per-use screens (through
// which a screen that becomes the top again is refreshed) and the click-busy frame counter that
// suppresses taps while the interface is moving.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

class RuntimeLayer;

// Draw orders of the direct children that are not plain screens. From the cover's order up lie the
// overlays, which keep their own orders; below it, from 0, lie the ordinary screens.
inline constexpr int kCoverDrawOrder = 99;
inline constexpr int kMessageBoxDrawOrder = 180;
inline constexpr int kAnimationMaskDrawOrder = 200;
inline constexpr int kLoadingDrawOrder = 300;

// Frames of click suppression used across the screens.
inline constexpr int kBusyFramesOnEnter = 10;
inline constexpr int kBusyFramesOnClick = 2;
inline constexpr int kBusyFramesOnSwipe = 30;
inline constexpr int kBusyFramesOnLikeBurst = 35;
inline constexpr int kBusyFramesOnCentreRequest = 25;
inline constexpr int kBusyFramesOnWebCommand = 60;

// The draw order an ordinary screen asking for `requested` gets when the ordinary screens already in
// the scene stand at `openOrders`: at least the highest of them, so that it comes over the screen
// that opened it (of equal orders the last added is drawn on top) and whatever that one stands on.
// An order outside the ordinary band (an overlay's, or one below 0) is kept as asked.
int screenDrawOrder(int requested, std::span<const int> openOrders);

class BaseScene : public engine::Scene {
  public:
    static BaseScene* create() { return engine::create<BaseScene>(); }
    bool init() override;

    // A screen (a BaseLayer) added at an ordinary draw order is raised by `screenDrawOrder`, so that
    // it never opens hidden under the screens already open; other children keep their orders.
    void addChild(engine::Node* child) override;
    void addChild(engine::Node* child, int localZOrder) override;
    void addChild(engine::Node* child, int localZOrder, int tag) override;
    void addChild(engine::Node* child, int localZOrder, const std::string& name) override;
    // Adds a child at exactly `localZOrder`, for the screens the others open over (the main screen,
    // the offline catalogue), which may come back while screens opened over them are still up.
    void addChildAtOrder(engine::Node* child, int localZOrder);
    // The order `addChild` gives `child` when it asks for `requested`.
    int drawOrderFor(const engine::Node* child, int requested);

    void onEnter() override;
    void update(float delta) override;

    // What the scene does when it first shows: the application sets it to show the launch cover.
    void setEnterHook(std::function<void()> hook) { enterHook = std::move(hook); }

    // Raises the counter to `frames` when it is below; never lowers it. Returns `frames`.
    static int setClickBusy(int frames);
    // True while the counter runs, or while a screen slides or the loading overlay is shown (which
    // then holds clicks for two more frames).
    static bool getClickBusy();
    static int clickBusyFrames() { return s_nClickBusy; }

    void appendRuntimeLayer(RuntimeLayer* layer);
    // Removes the lowest occurrence; nothing when the layer is not stacked.
    void removeRuntimeLayer(RuntimeLayer* layer);
    RuntimeLayer* getTopLayer() const;
    std::vector<RuntimeLayer*> getLayersInStack(const std::string& name) const;
    const std::vector<RuntimeLayer*>& stackedLayers() const { return runtimeLayers; }

  private:
    std::vector<RuntimeLayer*> runtimeLayers;  // oldest first; not retained
    std::function<void()> enterHook;
    static int s_nClickBusy;
};

extern BaseScene* g_BaseScene;
