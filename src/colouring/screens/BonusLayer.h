#pragma once
// The colour-egg bonus: once every large region of a picture with an egg is coloured, a notice
// springs up, and after it a full-screen show colours the player's work again from blank, region
// by region, with icons flying in one of nine choreographies. A tap skips the show; the player may
// then publish the work from here or go back to colouring. Each picture gives its egg once.
#include <string>

#include "colouring/CanvasMap.h"
#include "colouring/screens/AutoColourShow.h"
#include "colouring/screens/BonusAnimationLayer.h"
#include "ui/BaseLayer.h"

class CanvasImageView;

class BonusLayer : public BaseLayer {
  public:
    static BonusLayer* create() { return engine::create<BonusLayer>(); }

    std::string getLayerName() const override { return "BonusLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return false; }
    void initLogicData() override;
    void initUIData() override;
    void onExit() override;
    void update(float delta) override;
    void onButtonClick(Widget* button) override;
    void onBackButtonClick(Widget* button) override;

    // Counts the large regions of the open picture that its canvas colours; `total` gets how many
    // there are. The canvas argument is kept for callers that hold a copy; the engine's is read.
    static int getCurrentStepByCurrentCanvas(const CanvasMap& canvas, int pic, int& total);
    // The check after a fill: the first time the picture's work is complete, the notice springs up
    // and, for a bonus number with a show, the bonus screen follows it.
    void showBonusByImageName(const std::string& pic);
    // Brings the screen down over the colouring screen and starts the show.
    void showBonusByPic(int pic, int mode);
    // Starts the show of the current bonus number on the player's colouring.
    void startBonus();
    void startAutoCanvas(const CanvasMap& target, int motion, int pick, int trail, int speed, int icon,
                         bool fromCurrent);
    // Colours at once what is left and ends the show.
    void stopAutoCanvas();
    void doAutoCanvasAnimation() { show.launch(); }
    void AnimationEnd();
    void AnimationCallback(int step);
    void updateCanvas();
    // After the work was published from here: the publish button gives way to the thanks.
    void showCommitted();
    // A picture's own presentation: the animation screen of 1504 over the background, or the
    // work of 1501 (a copy of the canvas) or 1502 in the canvas view. Nothing shows it yet.
    void initImage(const std::string& pic);
    BonusAnimationLayer* animationLayer() const { return animation.get(); }

    int bonusNumber() const { return bonus; }
    void setBonusNumber(int number) { bonus = number; }
    const std::string& pictureId() const { return picture; }
    bool showRunning() const { return showing; }
    bool wasBroken() const { return broken; }
    std::size_t pendingCount() const { return show.left(); }
    CanvasImageView* canvasView() const { return canvas; }

  private:
    void autoCanvasAnimationDone(int region, const ColorInfo& colour);
    // Puts what the show still holds, also icons in flight, into the engine's canvas.
    void landShow();
    void goBack();

    AutoColourShow show;
    std::string picture;
    int bonus = 0;
    int frameCounter = 0;
    bool showing = false;
    bool broken = false;
    // Input stays locked while the tool bar rises at the end of the show.
    bool toolbarRising = false;
    CanvasImageView* canvas = nullptr;
    UiRef<Widget> background;
    UiRef<Widget> pictureView;
    UiRef<Widget> toolbar;
    engine::RefPtr<BonusAnimationLayer> animation;
};

extern BonusLayer* g_BonusLayer;
