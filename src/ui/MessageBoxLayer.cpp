#include "ui/MessageBoxLayer.h"

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/BaseScene.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

MessageBoxLayer* g_MessageBoxLayer = nullptr;

namespace {

constexpr int kCancelLabelMessage = 21;
constexpr int kNameLabelMessage = 274;
constexpr int kNameHintMessage = 275;
constexpr int kBonusLineTwoMessage = 1585;
constexpr int kBonusLineThreeMessage = 1586;

constexpr int kInputMaxLength = 8;
constexpr uint8_t kVeilOpacity = 204;
constexpr engine::Size kNormalFrameSize{580, 235};
constexpr float kTitleY = 200;
constexpr engine::Color4B kTitleColour{240, 114, 114, 255};
// Content height in the modes that show a second line or bonus lines under a title.
constexpr float kSecondLineContentY = 145;

const char* const kFrameTexture = "res/UI/Painting_fram_bg_pop up.png";
const char* const kCancelNormal = "res/UI/Painting_but_my_cancel01.png";
const char* const kCancelPressed = "res/UI/Painting_but_my_cancel02.png";
const char* const kCustomOkNormal = "res/UI/Painting_but_my_en01.png";
const char* const kCustomOkPressed = "res/UI/Painting_but_my_en02.png";
const char* const kLaterNormal = "res/UI/Painting_but_my_after01.png";
const char* const kLaterPressed = "res/UI/Painting_but_my_after02.png";
const char* const kReplaceNormal = "res/UI/Painting_but_my_now replace01.png";
const char* const kReplacePressed = "res/UI/Painting_but_my_now replace02.png";

// The modes whose input the OK button takes from the input field; mode 7 lets it run over lines.
bool takesSingleInput(int mode) {
    return mode == 2 || mode == 3 || mode == kBoxMultilineInput || mode == 18;
}

// A multi-line input holds a signature or a short note rather than a name.
constexpr int kMultilineInputLength = 60;

// The modes that keep the title flag the texts step set.
bool keepsTitleFlag(int mode) {
    return (mode >= 6 && mode <= 8) || mode == 10 || (mode >= 15 && mode <= 17);
}

template <typename T>
void hideWidget(const UiRef<T>& widget) {
    if (widget) widget->setVisible(false);
}
template <typename T>
void showWidget(const UiRef<T>& widget) {
    if (widget) widget->setVisible(true);
}

}  // namespace

void MessageBoxLayer::initLogicData() {
    secondText.clear();
    contentFontSize = kDefaultContentFontSize;
    selectedCount = 1;
    barFlag = false;
}

void MessageBoxLayer::initUIData() {
    BaseLayer::initUIData();
    okButton = refTo<engine::ui::Button>("Button_ok");
    secondOkButton = refTo<engine::ui::Button>("Button_ok_2");
    customOkButton = refTo<engine::ui::Button>("Button_ok_custom");
    backgroundOkButton = refTo<engine::ui::Button>("Button_ok_bg");
    cancelButton = refTo<engine::ui::Button>("Button_cancel");
    contentText = refTo<engine::ui::Text>("Text_content");
    secondContentText = refTo<engine::ui::Text>("Text_content1");
    titleText = refTo<engine::ui::Text>("Text_title");
    nameText = refTo<engine::ui::Text>("Text_name");
    nameLabel = refTo<engine::ui::Text>("Text_nameitem");
    nameHint = refTo<engine::ui::Text>("Text_namecontent");
    for (int line = 0; line < 3; ++line)
        bonusTexts[line] = refTo<engine::ui::Text>("Text_subbonustext" + std::to_string(line + 1));
    input = refTo<engine::ui::EditBox>("EditBox_input");
    inputPanel = refTo<Widget>("Panel_input");
    normalFrame = refTo<Widget>("Panel_normalmode");
    veil = refTo<Widget>("Panel_main");
    avatarPanel = refTo<Widget>("Panel_avatar");
    frameImage = refTo<engine::ui::ImageView>("Image_bg");
    avatar = refTo<engine::ui::ImageView>("Image_avar");
    if (input) input->setMaxLength(kInputMaxLength);
    hasTitle = false;
    frameKind = 1;
    inputText.clear();
    setLocalZOrder(kMessageBoxDrawOrder);
}

void MessageBoxLayer::show(const std::string& content, const std::string& title, int newMode, bool flag,
                           const std::string& extra) {
    engine::RefPtr<MessageBoxLayer> self(this);
    if (getParent()) removeFromParent();
    mode = newMode;
    hasTitle = false;
    if (!g_BaseScene) return;
    g_BaseScene->addChild(this, kMessageBoxDrawOrder);
    barFlag = false;
    setContent(content, title, flag, extra);
    changeUI();
    if (mode == kBoxMultilineInput && input) {
        input->setMultiline(true);
        input->setMaxLength(kMultilineInputLength);
        input->setText(content);
        input->setPlaceHolder(extra);
    }
    if (mode == kBoxNoticeOnly) exitCallback();
}

void MessageBoxLayer::setInputText(const std::string& text, const std::string& placeholder) {
    if (!input) return;
    input->setText(text);
    input->setPlaceHolder(placeholder);
}

void MessageBoxLayer::setInputMaxLength(int characters) {
    if (input) input->setMaxLength(characters);
}

bool MessageBoxLayer::computeHasTitle() const {
    if (!titleText) return false;
    const std::string shown = titleText->getString();
    return shown != " " && !shown.empty() && titleText->isVisible();
}

void MessageBoxLayer::setContent(const std::string& content, const std::string& title, bool /*flag*/,
                                 const std::string& /*extra*/) {
    if (cancelButton)
        setTextHelper(findAs<engine::ui::Text>("Text_cancel", cancelButton.get()),
                      getMessage(kCancelLabelMessage));
    switch (mode) {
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
            if (nameText && nameLabel)
                nameText->setPositionX(nameLabel->getPositionX() + nameLabel->getContentSize().width);
            break;
        }
        case kBoxNoticeOnly:
            setTextHelper(contentText.get(), content);
            break;
        default:
            setTextHelper(titleText.get(), title);
            setTextHelper(contentText.get(), content);
            setTextHelper(secondContentText.get(), secondText, true);
            secondText.clear();
            if (mode == kBoxBonus) {
                setTextHelper(bonusTexts[0].get(), content);
                setTextHelper(bonusTexts[1].get(), getMessage(kBonusLineTwoMessage));
                setTextHelper(bonusTexts[2].get(), getMessage(kBonusLineThreeMessage));
            }
            break;
    }
    if (!keepsTitleFlag(mode)) hasTitle = computeHasTitle();
}

void MessageBoxLayer::placeContent(float y) {
    if (!contentText || !normalFrame) return;
    const engine::Vec2 anchor = contentText->getAnchorPoint();
    const engine::Size size = contentText->getContentSize();
    contentText->setPositionY(y - (0.5f - anchor.y) * size.height);
}

void MessageBoxLayer::changeUI() {
    // Everything of the modes starts hidden; the title, the veil and the avatar frame stay as built.
    hideWidget(okButton), hideWidget(secondOkButton), hideWidget(customOkButton),
        hideWidget(backgroundOkButton), hideWidget(cancelButton);
    hideWidget(contentText), hideWidget(secondContentText), hideWidget(nameText), hideWidget(nameLabel),
        hideWidget(nameHint);
    for (const auto& line : bonusTexts) hideWidget(line);
    hideWidget(inputPanel), hideWidget(normalFrame), hideWidget(frameImage), hideWidget(avatarPanel);

    if (veil) veil->setOpacity(kVeilOpacity);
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
        titleText->setPositionY(kTitleY -
                                (0.5f - titleText->getAnchorPoint().y) * titleText->getContentSize().height);
        titleText->setTextColor(kTitleColour);
    }
    const float okHeight = okButton ? okButton->getContentSize().height : 0;
    const float okTop = okButton ? okButton->getBoundingBox().getMaxY() : 0;
    const float spare = kNormalFrameSize.height - okHeight;
    if (!keepsTitleFlag(mode)) hasTitle = computeHasTitle();
    float contentY = okHeight + 0.5f * spare;
    if (hasTitle && titleText) {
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
            if (mode == kBoxTapAnywhere && backgroundOkButton) {
                backgroundOkButton->setVisible(true);
                backgroundOkButton->setOpacity(0);
            }
            frameKind = 1;
            break;
        case kBoxVeil:
            break;
        case kBoxAvatarNotice:
            showFrame();
            showWidget(nameText), showWidget(nameLabel), showWidget(nameHint), showWidget(avatarPanel);
            if (cancelButton) {
                cancelButton->setVisible(true);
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
            for (const auto& line : bonusTexts) showWidget(line);
            showWidget(okButton);
            if (backgroundOkButton) {
                backgroundOkButton->setVisible(true);
                backgroundOkButton->setOpacity(0);
            }
            frameKind = 1;
            break;
        default:
            // The confirming modes, and the input modes with their single line.
            showFrame();
            if (takesSingleInput(mode)) {
                showWidget(inputPanel);
            } else {
                showWidget(contentText);
                placeContent(mode == kBoxConfirmSecondLine && hasTitle ? kSecondLineContentY : contentY);
            }
            if (mode == kBoxConfirmSecondLine) showWidget(secondContentText);
            showWidget(secondOkButton), showWidget(cancelButton);
            frameKind = 2;
            break;
    }
    if ((frameKind == 1 || frameKind == 2) && frameImage) frameImage->loadTexture(kFrameTexture);
    if (contentText) contentText->setTextHorizontalAlignment(engine::TextHAlignment::Center);
}

void MessageBoxLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onOK") {
        if (takesSingleInput(mode) && input) inputText = input->getText();
        onOKButtonClick(button);
    } else if (name == "onCancel") {
        onCancelButtonClick(button);
    }
}

void MessageBoxLayer::setOkText(const std::string& text) {
    if (okButton) okButton->setTitleText(text);
    if (secondOkButton) secondOkButton->setTitleText(text);
}

void MessageBoxLayer::setCancelText(const std::string& text) {
    if (cancelButton) setTextHelper(findAs<engine::ui::Text>("Text_cancel", cancelButton.get()), text);
}

void MessageBoxLayer::exitCallback() {
    if (getParent()) removeFromParent();
}

void ShowMessageBox(const std::string& content, const std::string& title, int mode, bool flag,
                    const std::string& extra) {
    if (g_MessageBoxLayer) g_MessageBoxLayer->show(content, title, mode, flag, extra);
}

namespace {
const ScreenRegistration registration(RegistryStep::First, 4, "g_MessageBoxLayer",
                                      [] { return g_MessageBoxLayer = MessageBoxLayer::create(); });
}  // namespace
