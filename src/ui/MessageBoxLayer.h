#pragma once
// The one modal dialog of the game: every failure, confirmation and short notice goes through it.
// One object lives for the whole run in `g_MessageBoxLayer`; `ShowMessageBox` fills it for a mode
// and puts it on the base scene, replacing a box that is open. Callers that want callbacks set them
// with `setCallback` right after showing it.
#include <string>

#include "ui/BaseLayer.h"

namespace engine::ui {
class Button;
}

// The box's modes. Those not named here (2, 3, 6 to 10, 15 to 18) collect input.
enum MessageBoxMode : int {
    kBoxNotice = 0,
    kBoxConfirm = 1,
    kBoxSingleInput = 3,
    kBoxMultilineInput = 7,
    kBoxTapAnywhere = 4,
    kBoxVeil = 5,
    kBoxAvatarNotice = 11,
    kBoxConfirmSecondLine = 12,
    kBoxNoticeOnly = 13,
    kBoxBonus = 14,
};

class MessageBoxLayer : public BaseLayer {
  public:
    static MessageBoxLayer* create() { return engine::create<MessageBoxLayer>(); }

    std::string getLayerName() const override { return "MessageBoxLayer"; }
    void initLogicData() override;
    void initUIData() override;
    bool isBackClickable() const override { return false; }
    void onButtonClick(Widget* button) override;

    // Fills and shows the box for `mode`; see ShowMessageBox.
    void show(const std::string& content, const std::string& title, int mode, bool flag,
              const std::string& extra);
    std::string getInput() const { return inputText; }
    // Prefills the input field of an input mode, after `show`.
    void setInputText(const std::string& text, const std::string& placeholder);
    // Lets the input field of an input mode take up to `characters`, after `show`.
    void setInputMaxLength(int characters);
    void setOkText(const std::string& text);
    void setCancelText(const std::string& text);
    void exitCallback();
    int getMode() const { return mode; }
    bool hasTitleShown() const { return hasTitle; }

    // Written by callers that need another size for one box; they set it back to the default.
    int contentFontSize = kDefaultContentFontSize;
    // The count chosen in the count modes, read by the gift screens.
    int selectedCount = 1;
    // Shown under the content in mode 12; emptied after each use.
    std::string secondText;

    static constexpr int kDefaultContentFontSize = 26;

  private:
    void setContent(const std::string& content, const std::string& title, bool flag,
                    const std::string& extra);
    void changeUI();
    bool computeHasTitle() const;
    void placeContent(float y);

    UiRef<engine::ui::Button> okButton, secondOkButton, customOkButton, backgroundOkButton, cancelButton;
    UiRef<engine::ui::Text> contentText, secondContentText, titleText, nameText, nameLabel, nameHint;
    UiRef<engine::ui::Text> bonusTexts[3];
    UiRef<engine::ui::EditBox> input;
    UiRef<Widget> inputPanel, normalFrame, veil, avatarPanel;
    UiRef<engine::ui::ImageView> frameImage, avatar;

    int mode = kBoxNotice;
    bool hasTitle = false;
    int frameKind = 1;
    bool barFlag = false;
    std::string inputText;
};

extern MessageBoxLayer* g_MessageBoxLayer;

// Shows `content` under `title` in `mode` (see MessageBoxMode). `flag` and `extra` serve the input
// modes. A box that is open is replaced; its OK callback is dropped, its cancel callback stays.
void ShowMessageBox(const std::string& content, const std::string& title = " ", int mode = kBoxNotice,
                    bool flag = false, const std::string& extra = "");
