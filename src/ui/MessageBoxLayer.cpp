/*
 * Runs the single message box of the program in its many modes: notices, questions, text inputs, a
 * comment bar and pick lists, built from one layout. show attaches the box to the base scene,
 * setContent writes the mode's texts, and changeUI then hides the mode widgets and shows and
 * places those needed; the texts come first because placing uses their sizes. `mode` steers nearly
 * every step, including what a press or a keyboard event means. Results are left in inputText or
 * selectedCount for the stored callbacks. Edit box events arrive through one listener, which also
 * locks the screen while the keyboard is open.
 */
#include "ui/MessageBoxLayer.h"

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

MessageBoxLayer* g_MessageBoxLayer = nullptr;

// Value and message number of each row, from top to bottom. The 999 row is not a count: it equals
// kOtherCountRow and opens the typed entry. The length 7 is repeated in the fillCountList call, so
// a new row needs both changed.
const BoxChoice MessageBoxLayer::s_MessBoxSelectCountMode_1[7] = {
    {999, 1619}, {99, 1618}, {20, 1617}, {9, 1616}, {6, 1615}, {3, 1614}, {1, 1613}};
// Filled without labels, so the rows show just the first number. The length 10 is repeated in the
// fillCountList call.
const BoxChoice MessageBoxLayer::s_MessBoxSelectCountMode_2[10] = {
    {10, 1613}, {9, 1613}, {8, 1613}, {7, 1613}, {6, 1618},
    {5, 1617},  {4, 1616}, {3, 1615}, {2, 1614}, {1, 1613}};
// The message number gives the row its text and becomes its tag, by which onSelectMessage finds
// the text again. fillMessageList repeats the length 6 as kRows.
const BoxChoice MessageBoxLayer::s_MessBoxSelectMessage_mode_1[6] = {{6, 1637}, {5, 1636}, {4, 1635},
                                                                     {3, 1634}, {2, 1633}, {1, 1632}};

namespace {

constexpr int kCancelLabelMessage = 21;
constexpr int kMultilineCancelMessage = 10;
constexpr int kNameLabelMessage = 274;
constexpr int kNameHintMessage = 275;
constexpr int kDescribeMessage = 266;
constexpr int kClearMessage = 276;
constexpr int kInputErrorMessage = 278;
constexpr int kSendMessage = 306;
constexpr int kReplyWordMessage = 650;
constexpr int kBonusLineTwoMessage = 1585;
constexpr int kBonusLineThreeMessage = 1586;
constexpr int kCountPlaceholderMessage = 1620;
constexpr int kCountRejectedMessage = 1621;

// The limit for the two shorter input modes; kBoxLongInput gets 20. changeInputUI sets the limit
// afresh at each showing of an input mode.
constexpr int kInputMaxLength = 8;
constexpr int kLongInputMaxLength = 20;
constexpr int kMultilineInputLength = 72;
constexpr float kMultilineFontSize = 24;
// 204 of 255, so the veil is 80 percent opaque.
constexpr uint8_t kVeilOpacity = 204;
constexpr engine::Size kNormalFrameSize{580, 235};
constexpr engine::Size kShortFrameSize{580, 216};
// The bonus box is taller, so that its three lines stand apart between the title and the button.
constexpr engine::Size kBonusFrameSize{580, 275};
// Heights of the title's centre. changeUI turns them into a position that depends on the title's
// anchor.
constexpr float kTitleY = 200;
constexpr float kShortFrameTitleY = 180;
constexpr engine::Color4B kTitleColour{240, 114, 114, 255};
constexpr engine::Color4B kShortFrameTitleColour{102, 102, 102, 255};
// Content height in the modes that show a second line or bonus lines under a title.
constexpr float kSecondLineContentY = 145;
constexpr float kContentYOfInputModes = 198;
// Where the multi-line input sits without a reply-to line, and with one.
constexpr float kMultilineInputY = 165;
constexpr float kMultilineInputBelowReplyY = 155;
// The keyboard keeps this much room under a frame it pushes up.
constexpr float kKeyboardGap = 10;
constexpr float kFloatingBarMinimumKeyboard = 10;

// The count panel's header line above its rows, and where it goes without a usable place.
constexpr float kCountPanelHeader = 47;
// Used when the place text is not of the form "x|y"; it names the panel's lower left corner.
constexpr engine::Vec2 kDefaultCountPanelPlace{160, 131};
// typedCount answers 0 for text it refuses, so the minimum has to stay above 0 for such text to be
// rejected.
constexpr int kTypedCountMinimum = 1;
constexpr int kTypedCountMaximum = 999;
// A marker in a row's tag. A typed 999 doesn't collide with it, because typed counts go through
// seceltModeInputFuncion and not through onSelectCount.
constexpr int kOtherCountRow = 999;
constexpr engine::Size kCountLineSize{130, 2};
constexpr engine::Size kSmallCountLineSize{95, 2};
// The box closes a moment after a typed count, so that the press shows.
constexpr float kCloseDelay = 0.2f;

const char* const kFrameTexture = "res/UI/Painting_fram_bg_pop up.png";
const char* const kCancelNormal = "res/UI/Painting_but_my_cancel01.png";
const char* const kCancelPressed = "res/UI/Painting_but_my_cancel02.png";
const char* const kCustomOkNormal = "res/UI/Painting_but_my_en01.png";
const char* const kCustomOkPressed = "res/UI/Painting_but_my_en02.png";
const char* const kSendNormal = "res/UI/Painting_but_my_send01.png";
const char* const kSendPressed = "res/UI/Painting_but_my_send02.png";
const char* const kLaterNormal = "res/UI/Painting_but_my_after01.png";
const char* const kLaterPressed = "res/UI/Painting_but_my_after02.png";
const char* const kReplaceNormal = "res/UI/Painting_but_my_now replace01.png";
const char* const kReplacePressed = "res/UI/Painting_but_my_now replace02.png";

// The type numbers are shared with onButtonClick and with the saved share type. The value 0
// belongs to no button and means that none is chosen.
struct ShareButtonLook {
    const char* name;
    const char* grey;
    const char* chosen;
    int type;
};
const ShareButtonLook kShareButtons[] = {
    {"Button_weibo", "res/UI/xinlang_gray.png", "res/UI/xinlang.png", 1},
    {"Button_weixin", "res/UI/weixing_gray.png", "res/UI/weixing.png", 2},
    {"Button_pengyouquan", "res/UI/pengyouquan_gray.png", "res/UI/pengyouquan.png", 3},
};

bool isShortInput(int mode) {
    return mode == kBoxInput || mode == kBoxSingleInput || mode == kBoxLongInput;
}
// A range test: it depends on the multi-line modes being numbered in one run, and a mode added
// between its ends would count as multi-line.
bool isMultiline(int mode) {
    return mode >= kBoxMultiline && mode <= kBoxMultilineReset;
}
bool isCountPicker(int mode) {
    return mode == kBoxPickCount || mode == kBoxPickSmallCount;
}

// The modes that keep the title flag the texts step set.
bool keepsTitleFlag(int mode) {
    // In these modes hasTitle stays false, as show set it. kBoxMultilineReset lies outside the
    // first range, so its flag is worked out from the title text.
    return (mode >= kBoxMultiline && mode <= kBoxMultilineShare) || mode == kBoxCommentBar ||
           (mode >= kBoxPickCount && mode <= kBoxPickMessage);
}

// The three helpers skip an empty reference, so a widget the layout lacks is simply left out.
template <typename T>
void hideWidget(const UiRef<T>& widget) {
    if (widget) widget->setVisible(false);
}
template <typename T>
void showWidget(const UiRef<T>& widget) {
    if (widget) widget->setVisible(true);
}
// Visible but fully transparent: the button can take taps without being seen, which hiding it
// would prevent.
template <typename T>
void showClear(const UiRef<T>& widget) {
    if (!widget) return;
    widget->setVisible(true);
    widget->setOpacity(0);
}

// Puts a widget's lower edge at `y` in its parent, whatever its anchor.
void placeBottomAt(Widget* widget, float y) {
    // For y 155, a height of 60 and an anchor of 0.5, the position becomes 155 + 30 = 185, with
    // the lower edge at 155.
    if (widget) widget->setPositionY(y + widget->getAnchorPoint().y * widget->getContentSize().height);
}

// The reverse of placeBottomAt: a position of 185 with height 60 and anchor 0.5 gives 155. The
// widget must not be null here.
float bottomOf(const Widget* widget, float y) {
    return y - widget->getAnchorPoint().y * widget->getContentSize().height;
}

// A count typed into the count box, or 0 when it is not a whole number.
int typedCount(const std::string& text) {
    // At most four characters are read, so the sum can't overflow. "42" runs 4, then 4 * 10 + 2 =
    // 42; "0999" gives 999; "12a", "-5" and an empty text give 0. "1000" passes here and is
    // refused by the caller's maximum.
    if (text.empty() || text.size() > 4) return 0;
    int value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return 0;
        value = value * 10 + (digit - '0');
    }
    return value;
}

}  // namespace

// Starting values before the first showing. show does not come back here; it resets the mode, the
// title flag and barFlag itself.
void MessageBoxLayer::initLogicData() {
    secondText.clear();
    contentFontSize = kDefaultContentFontSize;
    selectedCount = 1;
    barFlag = false;
    keyboardHeight = 220;
}

// Collects references to the widgets by their layout names and sets what does not depend on the
// mode. A name the layout lacks leaves its reference empty, which is why later code tests before
// use.
void MessageBoxLayer::initUIData() {
    BaseLayer::initUIData();
    okButton = refTo<engine::ui::Button>("Button_ok");
    secondOkButton = refTo<engine::ui::Button>("Button_ok_2");
    customOkButton = refTo<engine::ui::Button>("Button_ok_custom");
    backgroundOkButton = refTo<engine::ui::Button>("Button_ok_bg");
    cancelButton = refTo<engine::ui::Button>("Button_cancel");
    secondCancelButton = refTo<engine::ui::Button>("Button_cancel_2");
    middleOkButton = refTo<engine::ui::Button>("Button_ok_mid");
    resetButton = refTo<engine::ui::Button>("Button_reset");
    // "Button_cancle_bg" and "Button_cancel_bg" are two different buttons: the first serves the
    // comment bar, the second the pick lists. The spellings have to match the layout.
    barCancelButton = refTo<engine::ui::Button>("Button_cancle_bg");
    listCancelButton = refTo<engine::ui::Button>("Button_cancel_bg");
    contentText = refTo<engine::ui::Text>("Text_content");
    secondContentText = refTo<engine::ui::Text>("Text_content1");
    titleText = refTo<engine::ui::Text>("Text_title");
    nameText = refTo<engine::ui::Text>("Text_name");
    nameLabel = refTo<engine::ui::Text>("Text_nameitem");
    nameHint = refTo<engine::ui::Text>("Text_namecontent");
    replyToText = refTo<engine::ui::Text>("Text_replyto");
    for (int line = 0; line < 3; ++line)
        bonusTexts[line] = refTo<engine::ui::Text>("Text_subbonustext" + std::to_string(line + 1));
    input = refTo<engine::ui::EditBox>("EditBox_input");
    multilineInput = refTo<engine::ui::EditBox>("EditBox_multiinput");
    barInput = refTo<engine::ui::EditBox>("EditBox_single_input");
    floatingBarInput = refTo<engine::ui::EditBox>("EditBox_single_input_mid");
    countInput = refTo<engine::ui::EditBox>("EditBox_select_count_input");
    inputPanel = refTo<Widget>("Panel_input");
    multilinePanel = refTo<Widget>("Panel_multiinput");
    multilineFrame = refTo<Widget>("Panel_multimode");
    multilineBackground = refTo<engine::ui::ImageView>("Image_multibg");
    normalFrame = refTo<Widget>("Panel_normalmode");
    veil = refTo<Widget>("Panel_main");
    avatarPanel = refTo<Widget>("Panel_avatar");
    barPanel = refTo<Widget>("Panel_single_input");
    floatingBarPanel = refTo<Widget>("Panel_single_input_mid");
    countPanel = refTo<Widget>("Panel_selectcount");
    countInputPanel = refTo<Widget>("Panel_select_count");
    countList = refTo<engine::ui::ListView>("ListView_selectcount");
    countRow = refTo<Widget>("Panel_selectcountitem");
    messageList = refTo<engine::ui::ListView>("ListView_select_message");
    messageRow = refTo<Widget>("Panel_select_message");
    // The count panel's own OK; the first "Button_ok_2" of the layout is the confirm box's.
    countOkButton = countInputPanel ? refTo<engine::ui::Button>("Button_ok_2", countInputPanel.get())
                                    : UiRef<engine::ui::Button>();
    frameImage = refTo<engine::ui::ImageView>("Image_bg");
    avatar = refTo<engine::ui::ImageView>("Image_avar");

    if (input) input->setMaxLength(kInputMaxLength);
    if (multilineInput) {
        multilineInput->setMaxLength(kMultilineInputLength);
        multilineInput->setMultiline(true);
        multilineInput->setFontSize(kMultilineFontSize);
    }
    // The numeric keyboard is a help to the user only; typedCount still checks the text.
    if (countInput) {
        countInput->setInputMode(engine::ui::EditText::InputMode::Numeric);
        countInput->setPlaceHolder(getMessage(kCountPlaceholderMessage));
    }
    // The frame's resting place, taken before a keyboard can have moved it. keyboardHeightUpdate
    // measures from it and changeUI returns the frame to it.
    if (multilineFrame) savedFramePosition = multilineFrame->getPosition();
    hasTitle = false;
    frameKind = 1;
    inputText.clear();
    setLocalZOrder(kMessageBoxDrawOrder);
}

// Starts a new showing, also when the box is already up. What the caller wants to add to it, such
// as a send callback, an input text or a cancel label, has to be set after this returns, because
// the steps below reset those. The second line is the exception: setContent uses it up, so it is
// set beforehand.
void MessageBoxLayer::show(const std::string& content, const std::string& title, int newMode, bool flag,
                           const std::string& extra) {
    // Removing the box from its parent may drop the last reference to it, so one is held until the
    // end.
    engine::RefPtr<MessageBoxLayer> self(this);
    if (getParent()) removeFromParent();
    // Changed after the removal, so code that runs as the box leaves still sees the mode that is
    // ending.
    mode = newMode;
    hasTitle = false;
    if (!g_BaseScene) return;
    // Without a base scene the call has ended above: the mode is stored but nothing is shown.
    g_BaseScene->addChild(this, kMessageBoxDrawOrder);
    barFlag = false;
    setContent(content, title, flag, extra);
    changeUI();
    // This mode is attached and removed within one call, so the box itself is not drawn.
    if (mode == kBoxNoticeOnly) exitCallback();
}

// Call it after show: changeInputUI empties the input when an input mode is laid out.
void MessageBoxLayer::setInputText(const std::string& text, const std::string& placeholder) {
    if (!input) return;
    input->setText(text);
    input->setPlaceHolder(placeholder);
}

// Call it after show, which sets the limit back to 8 or 20 in the input modes.
void MessageBoxLayer::setInputMaxLength(int characters) {
    if (input) input->setMaxLength(characters);
}

// Call it after show, because changeUI drops the stored send function.
void MessageBoxLayer::setSendCallback(LayerCallback send, LayerCallback cancel) {
    sendFunction = std::move(send);
    cancelCallback = std::move(cancel);
}

void MessageBoxLayer::sendCallback() {
    // The callback may close the box, which clears the stored one.
    const LayerCallback send = sendFunction;
    // The callback may take the box off the scene, so a reference keeps it alive until the call
    // has returned.
    engine::RefPtr<MessageBoxLayer> self(this);
    runCallback(send);
}

// A title that is a single space counts as none, and so does a hidden one. The result decides
// where changeUI places the content.
bool MessageBoxLayer::computeHasTitle() const {
    if (!titleText) return false;
    const std::string shown = titleText->getString();
    return shown != " " && !shown.empty() && titleText->isVisible();
}

// Writes the texts and fills the lists for the current mode. What `title`, `flag` and `extra` mean
// depends on the mode: the count pickers, for one, read a place from `title`. Visibility and most
// of the placing follow in changeUI.
void MessageBoxLayer::setContent(const std::string& content, const std::string& title, bool flag,
                                 const std::string& extra) {
    // Rewritten at each showing, so a label given through setCancelText holds for one showing.
    if (cancelButton)
        setTextHelper(findAs<engine::ui::Text>("Text_cancel", cancelButton.get()),
                      getMessage(kCancelLabelMessage));
    switch (mode) {
        // This mode ignores the texts passed in. Picture and nickname come from the user's data
        // and are filled in online mode only.
        case kBoxAvatarNotice: {
            DataManager* hub = DataManager::getInstance();
            if (hub->isOnlineMode()) {
                const auto user = hub->GetLocalUserInfo();
                if (avatar && !user.avar.empty())
                    PictureManager::getInstance()->addPicture(avatar.get(), user.avar, false);
                setTextHelper(nameText.get(), user.nickname);
            }
            setTextHelper(titleText.get(), "");
            setTextHelper(contentText.get(), "", true);
            setTextHelper(nameLabel.get(), getMessage(kNameLabelMessage));
            setTextHelper(nameHint.get(), getMessage(kNameHintMessage));
            // Put right behind the label, whose width is known only once its text is set: a label
            // at x 100 that is 60 wide puts the name at 160.
            if (nameText && nameLabel)
                nameText->setPositionX(nameLabel->getPositionX() + nameLabel->getContentSize().width);
            break;
        }
        case kBoxNoticeOnly:
            setTextHelper(contentText.get(), content);
            break;
        case kBoxMultiline:
        case kBoxMultilineInput:
        case kBoxMultilineShare:
        case kBoxMultilineReset:
            // In the other multi-line modes barFlag stays false, as show left it.
            if (mode == kBoxMultilineShare) barFlag = flag;
            setMultilineContent(content, title, extra);
            break;
        case kBoxCommentBar:
            // Chooses the bar: true for the floating one that rises with the keyboard, false for
            // the fixed one. changeInputUI and keyboardHeightUpdate read it later.
            barFlag = flag;
            setTextHelper(titleText.get(), "");
            setTextHelper(contentText.get(), "");
            setTextField(barInput.get(), content);
            for (const auto* bar : {&barPanel, &floatingBarPanel}) {
                if (*bar)
                    setTextHelper(findAs<engine::ui::Text>("Text_send", bar->get()),
                                  getMessage(kSendMessage));
            }
            if (barInput) barInput->setPlaceHolder(extra);
            if (floatingBarInput) floatingBarInput->setPlaceHolder(extra);
            // The keyboard opens before the box listens to the bar, so this first opening takes no lock.
            if (barFlag) {
                if (floatingBarInput) floatingBarInput->attachWithIME();
            } else if (barInput) {
                barInput->attachWithIME();
            }
            break;
        default:
            setTextHelper(titleText.get(), title);
            setTextHelper(contentText.get(), content);
            // The second line serves one showing: it is written here and cleared at once, so the
            // next box does not inherit it.
            setTextHelper(secondContentText.get(), secondText, true);
            secondText.clear();
            // The bonus box shows its content in the first of three lines; contentText is filled
            // above too, but stays hidden in this mode.
            if (mode == kBoxBonus) {
                setTextHelper(bonusTexts[0].get(), content);
                setTextHelper(bonusTexts[1].get(), getMessage(kBonusLineTwoMessage));
                setTextHelper(bonusTexts[2].get(), getMessage(kBonusLineThreeMessage));
            }
            if (mode == kBoxPickCount) {
                setTextHelper(countPanel ? findAs<engine::ui::Text>("Text_count", countPanel.get()) : nullptr,
                              content);
                // The count starts as the number shown in the panel and stays so until a row is
                // chosen. Text that does not begin with a number gives 0.
                selectedCount = std::atoi(content.c_str());
                fillCountList(s_MessBoxSelectCountMode_1, 7, true, kCountLineSize.width);
                // Has to follow fillCountList, which sets the panel's height; the position is
                // worked out from that height.
                placeCountPanel(title);
            } else if (mode == kBoxPickSmallCount) {
                setTextHelper(countPanel ? findAs<engine::ui::Text>("Text_count", countPanel.get()) : nullptr,
                              content);
                selectedCount = std::atoi(content.c_str());
                fillCountList(s_MessBoxSelectCountMode_2, 10, false, kSmallCountLineSize.width);
                placeCountPanel(title);
            } else if (mode == kBoxPickMessage) {
                fillMessageList();
            }
            break;
    }
    // The title text is in place by now, so the flag can be worked out. changeUI does it again
    // just before it places the content.
    if (!keepsTitleFlag(mode)) hasTitle = computeHasTitle();
}

// `content` becomes the editable text and `extra` the reply-to line. In the plain and input modes
// `title` is used twice, as the title and as the label of the OK button; the share and reset modes
// take their labels from the message table.
void MessageBoxLayer::setMultilineContent(const std::string& content, const std::string& title,
                                          const std::string& extra) {
    auto* okLabel = middleOkButton ? findAs<engine::ui::Text>("Text_ok_mid", middleOkButton.get()) : nullptr;
    auto* resetLabel = resetButton ? findAs<engine::ui::Text>("Text_reset", resetButton.get()) : nullptr;
    if (mode == kBoxMultiline || mode == kBoxMultilineInput) {
        setTextHelper(titleText.get(), title);
        setTextHelper(contentText.get(), "", true);
        setTextHelper(okLabel, title);
        if (middleOkButton) {
            // The button's picture follows from its label: a title equal to the send message gets
            // the send pictures, another one the general OK pictures. A caller who wants the send
            // look must pass that very message.
            const bool sends = title == getMessage(kSendMessage);
            middleOkButton->loadTextures(sends ? kSendNormal : kCustomOkNormal,
                                         sends ? kSendPressed : kCustomOkPressed,
                                         sends ? kSendPressed : kCustomOkPressed);
        }
    } else {
        setTextHelper(titleText.get(), "");
        setTextHelper(okLabel, getMessage(mode == kBoxMultilineShare ? kDescribeMessage : kReplyWordMessage));
        setTextHelper(resetLabel, getMessage(kClearMessage));
    }
    setTextField(multilineInput.get(), content);
    if (multilineInput) multilineInput->setPlaceHolder("");
    // placeMultilineInput later looks at this text to decide how high the input sits.
    setTextHelper(replyToText.get(), extra);
    if (mode != kBoxMultilineReset && secondCancelButton)
        setTextHelper(findAs<engine::ui::Text>("Text_cancel_2", secondCancelButton.get()),
                      getMessage(kMultilineCancelMessage));
}

// Sizes the panel and its list for `count` rows, then fills them. With rows 40 high, 7 rows give a
// list of 280 and a panel of 47 + 280 = 327. `withLabels` picks the style: number and label side
// by side, or the number alone in the middle.
void MessageBoxLayer::fillCountList(const BoxChoice* choices, int count, bool withLabels, float lineWidth) {
    engine::ui::ListView* list = countList.get();
    Widget* model = countRow.get();
    if (!list || !model) return;
    const float rowHeight = model->getContentSize().height;
    if (countPanel) {
        countPanel->setContentSize(
            {countPanel->getContentSize().width, kCountPanelHeader + rowHeight * static_cast<float>(count)});
        // Lays the panel's children out for the new height before the list is resized and moved.
        countPanel->doLayout();
    }
    // The rows fill the panel below its header line.
    list->setContentSize({list->getContentSize().width, rowHeight * static_cast<float>(count)});
    placeBottomAt(list, 0);
    for (int index = 0; index < count; ++index) {
        const BoxChoice& choice = choices[index];
        Widget* row = seekListView(list, index, model);
        if (!row) continue;
        auto* left = findAs<engine::ui::Text>("Text_left", row);
        auto* right = findAs<engine::ui::Text>("Text_right", row);
        auto* middle = findAs<engine::ui::Text>("Text_mid", row);
        // With labels, {99, 1618} shows "99" on the left and message 1618 on the right, while the
        // 999 row shows message 1619 alone in the middle. Without labels, {10, 1613} shows "10" in
        // the middle.
        const bool middleOnly = !withLabels || choice.value == kOtherCountRow;
        if (left) left->setVisible(!middleOnly);
        if (right) right->setVisible(!middleOnly);
        if (middle) middle->setVisible(middleOnly);
        if (middleOnly) {
            setTextHelper(middle, withLabels ? getMessage(choice.messageId) : std::to_string(choice.value));
        } else {
            setTextHelper(left, std::to_string(choice.value));
            setTextHelper(right, getMessage(choice.messageId));
        }
        if (Widget* line = findInUI("Image_line", row))
            line->setContentSize({lineWidth, kCountLineSize.height});
        // The tag is how the chosen value gets to onSelectCount.
        if (Widget* button = findInUI("Button_seclet", row)) button->setTag(choice.value);
        // Texts take their own size when set; the row puts them back in their places.
        row->doLayout();
    }
    // Lay out first, then scroll: the top position depends on the final sizes of the rows.
    list->forceDoLayout();
    list->jumpToTop();
}

// Reads `place` as "x|y", the panel's lower left corner. For "100|50", an anchor of (0.5, 0.5) and
// a size of 200 by 327, the position is (200, 213.5). Parts that are no numbers count as 0.
void MessageBoxLayer::placeCountPanel(const std::string& place) {
    if (!countPanel) return;
    engine::Vec2 corner = kDefaultCountPanelPlace;
    const std::vector<std::string> parts = split(place, "|");
    if (parts.size() == 2) {
        corner = {static_cast<float>(std::atoi(parts[0].c_str())),
                  static_cast<float>(std::atoi(parts[1].c_str()))};
    }
    const engine::Vec2 anchor = countPanel->getAnchorPoint();
    const engine::Size size = countPanel->getContentSize();
    countPanel->setPosition(corner.x + anchor.x * size.width, corner.y + anchor.y * size.height);
}

void MessageBoxLayer::fillMessageList() {
    engine::ui::ListView* list = messageList.get();
    Widget* model = messageRow.get();
    if (!list || !model) return;
    constexpr int kRows = 6;
    const engine::Vec2 position = list->getPosition();
    // Measured before the height changes, so that the list grows upwards from the same lower edge.
    const float bottom = bottomOf(list, position.y);
    list->setContentSize({list->getContentSize().width, model->getContentSize().height * kRows});
    placeBottomAt(list, bottom);
    for (int index = 0; index < kRows; ++index) {
        const BoxChoice& choice = s_MessBoxSelectMessage_mode_1[index];
        Widget* row = seekListView(list, index, model);
        if (!row) continue;
        auto* text = findAs<engine::ui::Text>("Text_left", row);
        if (text) text->setVisible(true);
        setTextHelper(text, getMessage(choice.messageId));
        // The tag is the message number, not the row number, so onSelectMessage can look the text
        // up directly.
        if (Widget* button = findInUI("Button_select_message", row)) button->setTag(choice.messageId);
        row->doLayout();
    }
    list->forceDoLayout();
    list->jumpToTop();
}

// Puts the centre of the content at `y`, whatever its anchor: for y 198, a height of 40 and an
// anchor of 1, the position becomes 218. It uses the text's present size, so text and font size
// must be set before.
void MessageBoxLayer::placeContent(float y) {
    if (!contentText || !normalFrame) return;
    const engine::Vec2 anchor = contentText->getAnchorPoint();
    const engine::Size size = contentText->getContentSize();
    contentText->setPositionY(y - (0.5f - anchor.y) * size.height);
}

// Turns the events of an edit box into calls of this class. Changes while typing are ignored,
// because the text is read when it is needed, at a button press or the return key.
void MessageBoxLayer::delegateTo(const UiRef<engine::ui::EditBox>& box) {
    if (!box) return;
    box->addEditEventListener([this](engine::ui::EditBox* sender, engine::ui::EditEventType type) {
        switch (type) {
            case engine::ui::EditEventType::Began:
                editBoxEditingDidBegin(sender);
                break;
            case engine::ui::EditEventType::Ended:
                editBoxEditingDidEnd(sender);
                break;
            case engine::ui::EditEventType::Returned:
                editBoxReturn(sender);
                break;
            case engine::ui::EditEventType::InputRejected:
                editBoxEditingDidErrorInput(sender, sender->getText());
                break;
            case engine::ui::EditEventType::KeyboardHeight:
                keyboardHeightUpdate(engine::ui::EditBox::keyboardHeight());
                break;
            case engine::ui::EditEventType::Changed:
                break;
        }
    });
}

// Builds the layout of the current mode from a fixed starting point: hide, undo what an earlier
// mode changed, then show and place. A new widget that belongs to certain modes has to join the
// list below, or it stays visible when the mode changes.
void MessageBoxLayer::changeUI() {
    // Everything of the modes starts hidden; the title, the veil and the avatar frame stay as built.
    hideWidget(okButton), hideWidget(secondOkButton), hideWidget(customOkButton),
        hideWidget(backgroundOkButton), hideWidget(cancelButton);
    hideWidget(secondCancelButton), hideWidget(middleOkButton), hideWidget(resetButton),
        hideWidget(barCancelButton), hideWidget(listCancelButton);
    hideWidget(contentText), hideWidget(secondContentText), hideWidget(nameText), hideWidget(nameLabel),
        hideWidget(nameHint), hideWidget(replyToText);
    for (const auto& line : bonusTexts) hideWidget(line);
    hideWidget(inputPanel), hideWidget(multilinePanel), hideWidget(multilineFrame), hideWidget(normalFrame),
        hideWidget(frameImage), hideWidget(avatarPanel), hideWidget(multilineBackground);
    hideWidget(barPanel), hideWidget(floatingBarPanel), hideWidget(countPanel), hideWidget(countInputPanel);
    // A send function belongs to one showing, so the one of the last box is dropped here.
    sendFunction = nullptr;
    // The plain input box is not among these: its text is read when OK is pressed, and it takes no
    // screen lock.
    delegateTo(barInput), delegateTo(floatingBarInput), delegateTo(multilineInput), delegateTo(countInput);

    // From here to the title, the values that single modes change are put back: the veil's
    // opacity, the button pictures, the frame size, and the title's height and colour. Without
    // this, a box shown after a short or bonus box would keep that look.
    if (veil) veil->setOpacity(kVeilOpacity);
    // Done before the content is placed, as the font size changes the height that placeContent
    // uses.
    if (contentText && static_cast<int>(contentText->getFontSize()) != contentFontSize)
        contentText->setFontSize(static_cast<float>(contentFontSize));
    if (cancelButton) cancelButton->loadTextures(kCancelNormal, kCancelPressed, kCancelPressed);
    if (customOkButton) customOkButton->loadTextures(kCustomOkNormal, kCustomOkPressed, kCustomOkPressed);
    if (normalFrame) {
        normalFrame->setContentSize(kNormalFrameSize);
        normalFrame->doLayout();
    }
    if (frameImage) frameImage->setContentSize(kNormalFrameSize);
    if (titleText) {
        // Sets the title's centre at 200: with an anchor of 0 and a height of 30, the position is
        // 185.
        titleText->setPositionY(kTitleY -
                                (0.5f - titleText->getAnchorPoint().y) * titleText->getContentSize().height);
        titleText->setTextColor(kTitleColour);
    }
    const float okHeight = okButton ? okButton->getContentSize().height : 0;
    const float okTop = okButton ? okButton->getBoundingBox().getMaxY() : 0;
    // Without a title the content is centred in the room above the button. A button 80 high leaves
    // 235 - 80 = 155, so the centre is 80 + 77.5 = 157.5.
    const float spare = kNormalFrameSize.height - okHeight;
    if (!keepsTitleFlag(mode)) hasTitle = computeHasTitle();
    float contentY = okHeight + 0.5f * spare;
    if (hasTitle && titleText) {
        // With a title the content goes midway between the title's lower edge and the button's
        // upper edge. A title 30 high ends at 185; with the button's top at 90 the centre is
        // 137.5.
        const float titleBottom = kTitleY - 0.5f * titleText->getAutoRenderSize().height;
        contentY = 0.5f * titleBottom + 0.5f * okTop;
    }

    const auto showFrame = [&] { showWidget(normalFrame), showWidget(frameImage); };
    switch (mode) {
        case kBoxNotice:
        case kBoxTapAnywhere:
            showFrame();
            showWidget(contentText);
            placeContent(contentY);
            showWidget(okButton);
            // The transparent button is the one difference from kBoxNotice: it takes taps that
            // miss the visible OK button.
            if (mode == kBoxTapAnywhere) showClear(backgroundOkButton);
            frameKind = 1;
            break;
        case kBoxVeil:
            break;
        case kBoxAvatarNotice:
            showFrame();
            showWidget(nameText), showWidget(nameLabel), showWidget(nameHint), showWidget(avatarPanel);
            if (cancelButton) {
                cancelButton->setVisible(true);
                // Both buttons borrow other pictures here; the resets above give the usual ones
                // back at the next showing.
                cancelButton->loadTextures(kLaterNormal, kLaterPressed, kLaterPressed);
            }
            if (customOkButton) {
                customOkButton->setVisible(true);
                customOkButton->loadTextures(kReplaceNormal, kReplacePressed, kReplacePressed);
            }
            frameKind = 2;
            break;
        case kBoxNoticeOnly:
            if (veil) veil->setOpacity(0);
            break;
        case kBoxBonus:
            showFrame();
            if (normalFrame) {
                normalFrame->setContentSize(kBonusFrameSize);
                normalFrame->doLayout();
            }
            if (frameImage) frameImage->setContentSize(kBonusFrameSize);
            if (titleText) {
                // The title rises by what the frame gained, 275 - 235 = 40, so its centre lies at
                // 240 and its distance to the upper edge stays the same.
                titleText->setPositionY(kTitleY + kBonusFrameSize.height - kNormalFrameSize.height -
                                        (0.5f - titleText->getAnchorPoint().y) *
                                            titleText->getContentSize().height);
            }
            for (const auto& line : bonusTexts) showWidget(line);
            showWidget(okButton);
            showClear(backgroundOkButton);
            frameKind = 1;
            break;
        case kBoxConfirm:
        case kBoxConfirmSecondLine:
            showFrame();
            showWidget(contentText);
            // The fixed height leaves room for the second line under a title. Without a title the
            // computed height is used in both modes.
            placeContent(mode == kBoxConfirmSecondLine && hasTitle ? kSecondLineContentY : contentY);
            if (mode == kBoxConfirmSecondLine) showWidget(secondContentText);
            showWidget(secondOkButton), showWidget(cancelButton);
            frameKind = 2;
            break;
        default:
            changeInputUI();
            break;
    }
    // frameKind holds the number of buttons in the box's row: 1 for OK alone, 2 with cancel, 3
    // with reset as well, 0 for the comment bar. The pick modes leave it unchanged.
    if ((frameKind == 1 || frameKind == 2) && frameImage) frameImage->loadTexture(kFrameTexture);
    if (contentText) contentText->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    // A keyboard may have pushed the frame up in an earlier showing.
    if (multilineFrame) multilineFrame->setPosition(savedFramePosition);
    // Comes after the switch, because it asks whether the reply-to line is visible.
    placeMultilineInput();
}

// The layouts of the modes that take input or pick from a list.
void MessageBoxLayer::changeInputUI() {
    // Short inputs and multi-line inputs return early; the bar and the pick lists are handled by
    // the switch further down.
    if (isShortInput(mode)) {
        showWidget(normalFrame), showWidget(frameImage), showWidget(inputPanel);
        // The box starts empty each time, so text typed in an earlier showing does not return.
        setTextField(input.get(), "");
        if (input) input->setMaxLength(mode == kBoxLongInput ? kLongInputMaxLength : kInputMaxLength);
        if (mode == kBoxInput) {
            showWidget(contentText), showWidget(okButton);
            placeContent(kContentYOfInputModes);
            frameKind = 1;
            return;
        }
        placeContent(kContentYOfInputModes);
        showWidget(secondOkButton), showWidget(cancelButton);
        if (mode == kBoxSingleInput) {
            // The single input box is lower, 216 instead of 235, so its title moves down too, from
            // 200 to 180, and takes the grey colour.
            if (normalFrame) {
                normalFrame->setContentSize(kShortFrameSize);
                normalFrame->doLayout();
            }
            if (frameImage) frameImage->setContentSize(kShortFrameSize);
            if (titleText) {
                titleText->setPositionY(kShortFrameTitleY - (0.5f - titleText->getAnchorPoint().y) *
                                                                titleText->getContentSize().height);
                titleText->setTextColor(kShortFrameTitleColour);
            }
        }
        frameKind = 2;
        return;
    }
    if (isMultiline(mode)) {
        showWidget(multilineFrame), showWidget(multilineBackground), showWidget(replyToText),
            showWidget(multilinePanel), showWidget(secondCancelButton), showWidget(middleOkButton);
        if (mode == kBoxMultilineShare || mode == kBoxMultilineReset) showWidget(resetButton);
        if (mode == kBoxMultilineShare) {
            setMultimodeUI(0);
            // Marks the target saved from last time, or none if 0 is saved.
            changeShareType(SaveManager::getInstance()->getDefaultShateType());
            frameKind = 3;
        } else {
            setMultimodeUI(1);
            frameKind = mode == kBoxMultilineReset ? 3 : 2;
        }
        return;
    }
    switch (mode) {
        case kBoxCommentBar:
            // The modes from here on do without the dimmed background; their cancel button takes
            // the taps beside the bar or list.
            if (veil) veil->setOpacity(0);
            showClear(barCancelButton);
            // The floating panel is not shown here: it appears in keyboardHeightUpdate, once the
            // keyboard has reported its height and the place is known.
            if (barFlag) {
                // The floating bar rises with the keyboard; its send goes by the return key.
                if (floatingBarPanel) {
                    if (Widget* send = findInUI("Button_send", floatingBarPanel.get()))
                        send->setVisible(false);
                }
            } else {
                showWidget(barPanel);
                if (barPanel) {
                    if (Widget* send = findInUI("Button_send", barPanel.get())) send->setVisible(false);
                }
            }
            frameKind = 0;
            break;
        case kBoxPickCount:
        case kBoxPickSmallCount:
            if (veil) veil->setOpacity(0);
            showWidget(listCancelButton), showWidget(countPanel);
            break;
        case kBoxPickMessage:
            if (veil) veil->setOpacity(0);
            showWidget(listCancelButton);
            if (messageList) messageList->setVisible(true);
            break;
        default:
            break;
    }
    if (mode != kBoxPickMessage && messageList) messageList->setVisible(false);
}

// Without a reply-to line the input's lower edge sits at 165, with one at 155, which leaves 10
// more above it. An empty text or a single space counts as no line. In the share mode the input
// keeps its place.
void MessageBoxLayer::placeMultilineInput() {
    if (!multilinePanel || mode == kBoxMultilineShare) return;
    const bool noReplyLine = !replyToText || !replyToText->isVisible() || replyToText->getString().empty() ||
                             replyToText->getString() == " ";
    placeBottomAt(multilinePanel.get(), noReplyLine ? kMultilineInputY : kMultilineInputBelowReplyY);
}

// The argument works the other way round: 0 shows the share buttons and their label, another value
// hides them.
void MessageBoxLayer::setMultimodeUI(int hidden) {
    const bool shown = hidden == 0;
    for (const ShareButtonLook& look : kShareButtons) {
        if (Widget* button = multilineFrame ? findInUI(look.name, multilineFrame.get()) : nullptr)
            button->setVisible(shown);
    }
    if (Widget* label = multilineFrame ? findInUI("Text_shareto", multilineFrame.get()) : nullptr)
        label->setVisible(shown);
}

// Colours the button whose type matches and greys the others; 0 matches none, so all three turn
// grey. The choice is saved at once, and the next share box starts from it.
void MessageBoxLayer::changeShareType(int type) {
    for (const ShareButtonLook& look : kShareButtons) {
        auto* button = multilineFrame ? findAs<engine::ui::Button>(look.name, multilineFrame.get()) : nullptr;
        if (!button) continue;
        const char* image = look.type == type ? look.chosen : look.grey;
        // One picture serves the three states, so a press does not change the look by itself.
        button->loadTextures(image, image, image);
    }
    SaveManager::getInstance()->setDefaultShateType(type);
}

// Sorts presses by the callback names in the layout, whose spellings must match those below.
void MessageBoxLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onOK") {
        // inputText is filled before the OK handling runs, so that the caller's callback finds the
        // text. In the short input modes the second line replaces the multi-line text with that of
        // the plain input.
        if (multilineInput) inputText = multilineInput->getText();
        if (isShortInput(mode) && input) inputText = input->getText();
        // In the count box, OK confirms a typed number, which has to be checked before it is
        // passed on.
        if (mode == kBoxPickCount) {
            seceltModeInputFuncion();
            return;
        }
        onOKButtonClick(button);
    } else if (name == "onCancel") {
        onCancelButtonClick(button);
    } else if (name == "onReset") {
        if (multilineInput && !multilineInput->getText().empty()) multilineInput->setText("");
    } else if (name == "onSend") {
        sendCallback();
    } else if (name == "onWeibo" || name == "onWeixin" || name == "onPenyouquan") {
        const int target = name == "onWeibo" ? 1 : name == "onWeixin" ? 2 : 3;
        // A second press on the chosen target leaves none chosen.
        changeShareType(SaveManager::getInstance()->getDefaultShateType() == target ? 0 : target);
    } else if (name == "onSeclectCount") {
        onSelectCount(button);
    } else if (name == "onSeclectMessage") {
        onSelectMessage(button);
    }
}

// A row's tag is its value: 6 sets selectedCount to 6 and leaves the box. In kBoxPickCount the 999
// row keeps the box open and swaps the list for the typed entry.
void MessageBoxLayer::onSelectCount(Widget* row) {
    if (!isCountPicker(mode)) return;
    const int value = row->getTag();
    if (value == kOtherCountRow) {
        if (mode != kBoxPickCount) return;
        hideWidget(countPanel);
        showWidget(countInputPanel);
        if (countInput) countInput->attachWithIME();
        return;
    }
    selectedCount = value;
    onBackButtonClick(row);
}

void MessageBoxLayer::onSelectMessage(Widget* row) {
    if (mode == kBoxPickCount) {
        seceltModeInputFuncion();
        return;
    }
    // The tag holds a message number, so the chosen text itself goes into inputText.
    if (mode == kBoxPickMessage) inputText = getMessage(row->getTag());
    onBackButtonClick(row);
}

// Checks a typed count and finishes the box. "25" sets selectedCount, runs the OK callback at once
// and closes the box 0.2 s later. An empty text, "0" and "1000" bring up a notice; the box then
// stays open for another try, unless a screen that shows such errors itself is in the scene.
void MessageBoxLayer::seceltModeInputFuncion() {
    const int count = countInput ? typedCount(countInput->getText()) : 0;
    if (count < kTypedCountMinimum || count > kTypedCountMaximum) {
        showTextWithTime(getMessage(kCountRejectedMessage), 1);
        bool giftScreenShown = false;
        if (g_BaseScene) {
            // Looks among the scene's direct children for a screen that can show the error itself.
            for (const auto& child : g_BaseScene->getChildren())
                giftScreenShown = giftScreenShown || dynamic_cast<ShowsCountInputError*>(child.get());
        }
        if (giftScreenShown) {
            // The box leaves first, so the screen below is uncovered when it shows its error.
            delayRun(kCloseDelay, [this] {
                exitCallback();
                seceltModeInputErrorShow();
            });
        }
        return;
    }
    // Set before the callback runs, since that is where the caller gets the count.
    selectedCount = count;
    runCallback(okCallback);
    delayRun(kCloseDelay, [this] { exitCallback(); });
}

void MessageBoxLayer::seceltModeInputErrorShow() {
    if (!g_BaseScene) return;
    // Works on a copy that holds references: showInputError may add or remove screens, which would
    // upset a loop over the live list. The parent test skips a screen that has left in the
    // meantime.
    std::vector<engine::RefPtr<engine::Node>> screens(g_BaseScene->getChildren().begin(),
                                                      g_BaseScene->getChildren().end());
    for (const auto& screen : screens) {
        if (auto* shows = dynamic_cast<ShowsCountInputError*>(screen.get()); shows && screen->getParent())
            shows->showInputError(nullptr);
    }
}

// While the keyboard is open the mask layer takes the touches, and a tap on it ends the lock and
// puts the keyboard away.
void MessageBoxLayer::editBoxEditingDidBegin(engine::ui::EditBox* box) {
    if (!g_AnimationMaskLayer || !box) return;
    g_AnimationMaskLayer->lockUI(kLockUntilTap, "", {0, 0});
    // The callback runs later, when the edit box may be gone, so it holds a reference that it can
    // test.
    const UiRef<engine::ui::EditBox> editing(this, box);
    g_AnimationMaskLayer->setEndCallback([editing] {
        if (editing) editing->detachWithIME();
    });
}

void MessageBoxLayer::editBoxEditingDidEnd(engine::ui::EditBox* /*box*/) {
    // Releases the lock only if it is the kind that editBoxEditingDidBegin sets, so a lock taken
    // for another purpose stays.
    if (g_AnimationMaskLayer && g_AnimationMaskLayer->isLocked() &&
        g_AnimationMaskLayer->getLockMode() == kLockUntilTap)
        g_AnimationMaskLayer->unlockUI();
}

// The return key means something different in each box: the two bars send after 0.2 s, the
// multi-line box closes its keyboard, and the count box confirms the number. As the bars hide
// their send buttons, this is their way to send.
void MessageBoxLayer::editBoxReturn(engine::ui::EditBox* box) {
    if (!box) return;
    if (box == barInput.get() || box == floatingBarInput.get()) {
        delayRun(kCloseDelay, [this] { sendCallback(); });
    } else if (box == multilineInput.get()) {
        box->detachWithIME();
    } else if (box == countInput.get()) {
        seceltModeInputFuncion();
    }
}

void MessageBoxLayer::editBoxEditingDidErrorInput(engine::ui::EditBox* /*box*/, const std::string& /*text*/) {
    showTextWithTime(getMessage(kInputErrorMessage), 1);
}

// Keeps what is being edited above the keyboard: the multi-line frame, the floating bar or the OK
// button of the count entry, depending on the mode.
void MessageBoxLayer::keyboardHeightUpdate(float height) {
    if (isMultiline(mode) && multilineFrame) {
        const float savedBottom = bottomOf(multilineFrame.get(), savedFramePosition.y);
        // With the frame's lower edge at 100 and a keyboard of 300, the frame moves up by 300 -
        // 100 + 10 = 210, so its edge lies 10 above the keyboard. Up to a height of 110 it is not
        // moved. Measuring from the saved position keeps repeated reports from adding up.
        if (height > savedBottom + kKeyboardGap)
            multilineFrame->setPositionY(savedFramePosition.y + height - savedBottom + kKeyboardGap);
    } else if (mode == kBoxCommentBar && barFlag && height > kFloatingBarMinimumKeyboard) {
        // Heights of 10 or less don't get here, so the bar is neither shown nor moved for a closed
        // keyboard.
        keyboardHeight = static_cast<int>(height);
        if (floatingBarPanel) {
            placeBottomAt(floatingBarPanel.get(), static_cast<float>(keyboardHeight));
            floatingBarPanel->setVisible(true);
        }
    } else if (mode == kBoxPickCount && countOkButton) {
        // The button's lower edge goes right onto the top of the keyboard.
        placeBottomAt(countOkButton.get(), height);
    }
}

// The text is only compared, not passed on: it selects the code of the notice, and a text that
// matches neither message gives kNoticeDone. A new kind of notice therefore needs its own
// comparison here.
void MessageBoxLayer::showTextWithTime(const std::string& text, float /*seconds*/) {
    // The notice keeps its own timing.
    int code = kNoticeDone;
    if (text == getMessage(kInputErrorMessage)) {
        code = kInputError;
    } else if (text == getMessage(kCountRejectedMessage)) {
        code = kCountOutOfRange;
    }
    setSuspensionFrame(code);
    if (mode == kBoxNoticeOnly) exitCallback();
}

// Sets both buttons, because the mode decides which is seen: the first in notices, the second
// beside a cancel button.
void MessageBoxLayer::setOkText(const std::string& text) {
    if (okButton) okButton->setTitleText(text);
    if (secondOkButton) secondOkButton->setTitleText(text);
}

// Call it after show, since setContent writes the standard label.
void MessageBoxLayer::setCancelText(const std::string& text) {
    if (cancelButton) setTextHelper(findAs<engine::ui::Text>("Text_cancel", cancelButton.get()), text);
}

// Call it after show, since changeUI centres the content at each showing.
void MessageBoxLayer::setContentAlign(engine::TextHAlignment /*alignment*/) {
    if (contentText) contentText->setTextHorizontalAlignment(engine::TextHAlignment::Left);
}

// Keeps the label in the middle of the new size: 200 by 60 puts it at (100, 30).
void MessageBoxLayer::updateButtonSize(Widget* button, engine::Size size, Widget* text) {
    if (!button) return;
    button->setContentSize(size);
    if (text) text->setPosition(0.5f * size.width, 0.5f * size.height);
}

// Does nothing once the box is off the scene, so a delayed close that arrives after another one is
// harmless to it.
void MessageBoxLayer::exitCallback() {
    if (getParent()) removeFromParent();
}

// The common entry for callers. Before the registry has made the box the call has no effect, so a
// caller that goes on to set callbacks must test g_MessageBoxLayer first.
void ShowMessageBox(const std::string& content, const std::string& title, int mode, bool flag,
                    const std::string& extra) {
    if (g_MessageBoxLayer) g_MessageBoxLayer->show(content, title, mode, flag, extra);
}

namespace {
// Hands the registry a function that makes the box and stores it in g_MessageBoxLayer in one step.
const ScreenRegistration registration(RegistryStep::First, 4, "g_MessageBoxLayer",
                                      [] { return g_MessageBoxLayer = MessageBoxLayer::create(); });
}  // namespace
