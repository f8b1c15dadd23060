#pragma once
// The input lock: a full-screen overlay above every screen that takes all taps while something
// runs, showing nothing, a text, a turning picture, the like burst or the flying gift by mode.
// It ends when its caller unlocks it, by itself after its display, or on a tap, by mode.
#include "ui/BaseLayer.h"

enum AnimationLockMode : int {
    kLockInvisible = 0,
    kLockText = 1,
    kLockTimedText = 2,
    kLockTapCloses = 3,
    kLockSpinnerText = 4,
    kLockWorking = 5,
    kLockLikeBurst = 6,
    kLockFlyingGift = 7,
    kLockUntilTap = 8,
};

class AnimationMaskLayer : public BaseLayer {
  public:
    static AnimationMaskLayer* create() { return engine::create<AnimationMaskLayer>(); }

    std::string getLayerName() const override { return "AnimationMaskLayer"; }
    void initLogicData() override;
    void initUIData() override;
    void onButtonClick(Widget* button) override;

    void lockUI(int mode, const std::string& text = "", engine::Vec2 position = {0, 0});
    // Must follow lockUI, which clears it.
    void setEndCallback(LayerCallback callback) { endCallback = std::move(callback); }
    void unlockUI();
    void setContentString(const std::string& text);
    // The end of a timed display; the code says which.
    void delayTimeCallback(int code);

    bool isLocked() const { return locked; }
    int getLockMode() const { return lockMode; }
    bool isLikeAnimating() const { return likeAnimating; }

  private:
    void changeUI(const std::string& text);
    void playLikeBurst();
    void playFlyingGift();

    bool locked = false;
    int lockMode = kLockInvisible;
    engine::Vec2 lockPosition{0, 0};
    bool likeAnimating = false;
    LayerCallback endCallback;
    UiRef<Widget> maskPanel, textPanel, loadingPanel, likePanel, giftPanel;
    UiRef<engine::ui::Text> contentText;
};

extern AnimationMaskLayer* g_AnimationMaskLayer;
extern BaseLayer* g_EvaluateAndAnalysisLayer;
