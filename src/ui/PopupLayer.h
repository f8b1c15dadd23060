#pragma once
// A small notice that springs up over the current screen: the level-up with its gold, a short
// level text, a two-line notice and the colour-egg notice. It closes by itself or on a tap, and
// may run a callback once it has closed. Callers add it to the base scene before starting it.
#include <string>

#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

enum class PopupType : int { LevelText = 0, LevelUp = 1, TwoLines = 2, ColourEgg = 3 };
enum class PopupState : int { Springing = 0, Shown = 1, Closing = 2 };

class PopupLayer : public BaseLayer {
  public:
    static PopupLayer* create() { return engine::create<PopupLayer>(); }

    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "PopupLayer"; }
    void initUIData() override;
    bool isBackClickable() const override { return false; }

    // `seconds` is not used: the timing of each type is fixed.
    void startPopupLayer(int type, const std::string& text, int value, float seconds);
    void setOkCallBack(LayerCallback callback) { okCallback = std::move(callback); }
    void stopPopupLayer();

    PopupState state() const { return popupState; }
    PopupType type() const { return popupType; }

  private:
    Widget* shownNotice() const;
    void spring(Widget* notice, float startScaleX, float startScaleY);
    void afterSpring(float acceptAfter, float closeAfter, bool closes);
    void finishClose();

    UiRef<Widget> colourEgg, big, normal;
    UiRef<engine::ui::ListView> goldLine;
    PopupType popupType = PopupType::LevelText;
    PopupState popupState = PopupState::Springing;
};

extern PopupLayer* g_PopupLayer;
