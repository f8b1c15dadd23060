#pragma once
// The one modal dialog of the game: every failure, confirmation and short notice goes through it.
// One object lives for the whole run in `g_MessageBoxLayer`; `ShowMessageBox` fills it for a mode
// and puts it on the base scene, replacing a box that is open. Callers that want callbacks set them
// with `setCallback` right after showing it.
#include <string>

#include "ui/BaseLayer.h"

namespace engine {
enum class TextHAlignment;
}
namespace engine::ui {
class Button;
}

// The box's modes.
enum MessageBoxMode : int {
    kBoxNotice = 0,
    kBoxConfirm = 1,
    kBoxInput = 2,
    kBoxSingleInput = 3,
    kBoxTapAnywhere = 4,
    kBoxVeil = 5,
    kBoxMultiline = 6,
    kBoxMultilineInput = 7,
    kBoxMultilineShare = 8,
    kBoxMultilineReset = 9,
    kBoxCommentBar = 10,
    kBoxAvatarNotice = 11,
    kBoxConfirmSecondLine = 12,
    kBoxNoticeOnly = 13,
    kBoxBonus = 14,
    kBoxPickCount = 15,
    kBoxPickSmallCount = 16,
    kBoxPickMessage = 17,
    kBoxLongInput = 18,
};

// A screen that answers a count typed out of range in the count box itself (the gift screens):
// while it is on the base scene, the box closes and hands the notice to it.
class ShowsCountInputError {
  public:
    virtual ~ShowsCountInputError() = default;
    virtual void showInputError(Widget* sender) = 0;
};

// One row of the count and message pickers: the value it stands for and its text.
struct BoxChoice {
    int value;
    int messageId;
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
    // The comment bar's send, and the box's cancel; set after `show`. The send callback reads the
    // bar itself and closes the box when it is done with it.
    void setSendCallback(LayerCallback send, LayerCallback cancel);
    void sendCallback();
    void setOkText(const std::string& text);
    void setCancelText(const std::string& text);
    void setContentAlign(engine::TextHAlignment alignment);
    void updateButtonSize(Widget* button, engine::Size size, Widget* text);
    void exitCallback();
    // A floating notice on the box; its kind follows the text.
    void showTextWithTime(const std::string& text, float seconds);
    int getMode() const { return mode; }
    bool hasTitleShown() const { return hasTitle; }
    bool barFlagSet() const { return barFlag; }
    int getKeyboardHeight() const { return keyboardHeight; }

    // The edit boxes' hooks; the engine's edit boxes call them through the box's listeners.
    virtual void editBoxReturn(engine::ui::EditBox* box);
    virtual void editBoxEditingDidErrorInput(engine::ui::EditBox* box, const std::string& text);
    virtual void editBoxEditingDidBegin(engine::ui::EditBox* box);
    virtual void editBoxEditingDidEnd(engine::ui::EditBox* box);
    virtual void keyboardHeightUpdate(float height);

    // Written by callers that need another size for one box; they set it back to the default.
    int contentFontSize = kDefaultContentFontSize;
    // The count chosen in the count modes, read by the gift screens.
    int selectedCount = 1;
    // Shown under the content in mode 12; emptied after each use.
    std::string secondText;

    static constexpr int kDefaultContentFontSize = 26;
    // The counts offered in mode 15 and mode 16, and the prepared messages of mode 17.
    static const BoxChoice s_MessBoxSelectCountMode_1[7];
    static const BoxChoice s_MessBoxSelectCountMode_2[10];
    static const BoxChoice s_MessBoxSelectMessage_mode_1[6];

  private:
    void setContent(const std::string& content, const std::string& title, bool flag,
                    const std::string& extra);
    void setMultilineContent(const std::string& content, const std::string& title, const std::string& extra);
    void fillCountList(const BoxChoice* choices, int count, bool withLabels, float lineWidth);
    void placeCountPanel(const std::string& place);
    void fillMessageList();
    void changeUI();
    void changeInputUI();
    void placeMultilineInput();
    void changeShareType(int type);
    void setMultimodeUI(int hidden);
    void delegateTo(const UiRef<engine::ui::EditBox>& box);
    bool computeHasTitle() const;
    void placeContent(float y);
    void onSelectCount(Widget* row);
    void onSelectMessage(Widget* row);
    void seceltModeInputFuncion();
    void seceltModeInputErrorShow();

    UiRef<engine::ui::Button> okButton, secondOkButton, customOkButton, backgroundOkButton, cancelButton;
    UiRef<engine::ui::Button> secondCancelButton, middleOkButton, resetButton, barCancelButton,
        listCancelButton;
    UiRef<engine::ui::Button> countOkButton;
    UiRef<engine::ui::Text> contentText, secondContentText, titleText, nameText, nameLabel, nameHint;
    UiRef<engine::ui::Text> bonusTexts[3];
    UiRef<engine::ui::Text> replyToText;
    UiRef<engine::ui::EditBox> input, multilineInput, barInput, floatingBarInput, countInput;
    UiRef<Widget> inputPanel, multilinePanel, multilineFrame, normalFrame, veil, avatarPanel;
    UiRef<Widget> barPanel, floatingBarPanel, countPanel, countInputPanel, countRow, messageRow;
    UiRef<engine::ui::ListView> countList, messageList;
    UiRef<engine::ui::ImageView> frameImage, avatar, multilineBackground;

    int mode = kBoxNotice;
    bool hasTitle = false;
    int frameKind = 1;
    bool barFlag = false;
    int keyboardHeight = 220;
    engine::Vec2 savedFramePosition{0, 0};
    std::string inputText;
    LayerCallback sendFunction;
};

extern MessageBoxLayer* g_MessageBoxLayer;

// Shows `content` under `title` in `mode` (see MessageBoxMode). `flag` and `extra` serve the input
// modes. A box that is open is replaced; its OK callback is dropped, its cancel callback stays.
void ShowMessageBox(const std::string& content, const std::string& title = " ", int mode = kBoxNotice,
                    bool flag = false, const std::string& extra = "");
