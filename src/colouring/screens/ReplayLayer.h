#pragma once
// Plays back how a work was coloured: one fill after another on a canvas view, at four speeds,
// with play, pause, single steps both ways, a restart, a clock, a step counter and a progress
// bar. It replays the picture being coloured, a gallery slot or another user's work, which it
// first downloads when needed. While it is shown the canvas engine holds the replayed work, never
// saved from here; leaving above the colouring screen reloads that screen's work.
#include <memory>
#include <string>

#include "colouring/ReplayModel.h"
#include "ui/BaseLayer.h"

class CanvasImageView;
namespace engine::ui {
class Button;
class ScrollView;
}  // namespace engine::ui

class ReplayLayer : public BaseLayer {
  public:
    static ReplayLayer* create() { return engine::create<ReplayLayer>(); }

    // The waiting spinner's tag in the canvas view.
    static constexpr int kSpinnerTag = 666666;

    std::string getLayerName() const override { return "ReplayLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }
    void onEnter() override;
    void onExit() override;
    void update(float delta) override;
    void onButtonClick(Widget* button) override;
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void onBackButtonClick(Widget* button) override;

    // Openers: the picture being coloured, a gallery slot's copy of it, or another user's work
    // (kept by the data hub, or fetched first).
    void openOwnWork(const std::string& pictureId);
    void openGallerySlot(const std::string& pictureId, const std::string& slotFolder);
    void openOtherWork(const std::string& pictureId, int work);

    void selectspeed(int level);
    bool initWork();
    void downloadWork(const std::string& pictureId);
    void downloadWorkDetail();
    void updateCanvas();

    const ReplayModel& model() const { return *replay; }
    const std::string& pictureId() const { return picture; }
    int workId() const { return work; }
    CanvasImageView* canvasView() const { return canvas; }

  private:
    void open(const std::string& pictureId, int workId, const std::string& slotFolder, bool downloaded);
    void showPlaying(bool playing);
    void showProgress();
    void showSpinner();
    void removeSpinner();

    std::string picture = "1";
    int work = 0;
    std::string gallerySlot;
    bool downloadedWork = false;
    bool regionData = false;
    std::unique_ptr<ReplayModel> replay;
    CanvasImageView* canvas = nullptr;
    UiRef<engine::ui::ScrollView> scroll;
    UiRef<engine::ui::Button> playButton;
    UiRef<engine::ui::Button> pauseButton;
    UiRef<engine::ui::Button> speedButton;
    UiRef<engine::ui::Button> fasterButton;
    UiRef<engine::ui::Button> slowerButton;
    UiRef<Widget> bar;
    UiRef<Widget> marker;
};

extern ReplayLayer* g_ReplayLayer;
