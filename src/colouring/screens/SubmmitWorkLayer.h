#pragma once
// The dialog that prepares the upload of a finished work: the work in its frame, a strip of
// frames to choose from, then a description and the share target for after the upload. The
// dialog sends nothing itself: "submit" hands the choices to the callback its opener set.
#include <string>
#include <vector>

#include "colouring/WorkSubmission.h"
#include "ui/BaseLayer.h"

class CanvasImageView;
namespace engine::ui {
class EditBox;
class ListView;
class ImageView;
}  // namespace engine::ui

// The dialog's steps: choosing a frame (shown at once, or slid back to) and writing the text.
enum class SubmitStep { SelectFrame = 0, BackToFrames = 1, Describe = 2 };

class SubmmitWorkLayer : public BaseLayer {
  public:
    static SubmmitWorkLayer* create() { return engine::create<SubmmitWorkLayer>(); }

    // Frame tags are the frame id above this base.
    static constexpr int kFrameTagBase = 10000;
    static constexpr int kDescriptionLength = 72;

    std::string getLayerName() const override { return "SubmmitWorkLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }
    void onEnter() override;
    void onExit() override;
    void onButtonClick(Widget* button) override;
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;

    using BaseLayer::setCallback;
    // The callback is the opener's upload; it is set after the dialog was attached.
    void setCallback(LayerCallback callback) { submit = std::move(callback); }
    int getUpLoadWorkFrameType() const { return selectedFrameTag - kFrameTagBase; }
    void selectFrameByIndex(int tag);
    // Puts the check mark on a frame button, by its foot. Nothing calls it yet.
    void setButtonFrameSelected(Widget* button);
    Widget* selectedMark() const { return checkMark.get(); }
    void changeShareType(int type);
    void changeUIMode(SubmitStep mode);
    SubmitStep uiMode() const { return mode; }
    int selectedFrame() const { return selectedFrameTag; }

    std::string description;

  private:
    struct FrameRow {
        int tag = 0;
        UiRef<Widget> button;
        UiRef<Widget> highlight;
    };

    void fillFrames();
    void showBigFrame(int frameId);
    void fitPreview();
    void slide(Widget* widget, engine::Vec2 from, engine::Vec2 by, float seconds, float delay = 0);

    SubmitStep mode = SubmitStep::SelectFrame;
    int selectedFrameTag = kFrameTagBase;
    LayerCallback submit;
    std::vector<FrameRow> frameRows;
    CanvasImageView* preview = nullptr;
    UiRef<engine::ui::ListView> frameList;
    UiRef<Widget> frameTemplate;
    engine::RefPtr<Widget> checkMark;
    UiRef<engine::ui::EditBox> input;
    UiRef<Widget> picturePanel;
    UiRef<Widget> sharePanel;
    UiRef<Widget> frameHead;
    UiRef<Widget> describeHead;
    UiRef<engine::ui::ImageView> frameImage;
    UiRef<Widget> pictureSpot;
};

extern SubmmitWorkLayer* g_SubmmitWorkLayer;
