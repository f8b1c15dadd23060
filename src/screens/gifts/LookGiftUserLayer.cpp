#include "screens/gifts/LookGiftUserLayer.h"

#include "engine/widgets/Text.h"
#include "screens/gifts/GiftPicker.h"
#include "ui/Openers.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

LookGiftUserLayer* g_LookGiftUserLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 37, "g_LookGiftUserLayer",
                                      [] { return g_LookGiftUserLayer = LookGiftUserLayer::create(); });

namespace giftmsg {
constexpr int Back = 3;
constexpr int SeeWork = 1118;
constexpr int Visit = 1119;
// The work page's no-comment text holds 1124, so the end of a user line has an id of its own.
constexpr int UserPage = 689018;
// Stands in for a user whose name is empty, so that the line still reads as a sentence.
constexpr int Unnamed = 689019;
}  // namespace giftmsg

}  // namespace

LookGiftUserLayer* LookGiftUserLayer::create() {
    return engine::create<LookGiftUserLayer>();
}

void LookGiftUserLayer::initUIData() {
    BaseLayer::initUIData();
    setTextHelper("back", getMessage(giftmsg::Back));
}

void LookGiftUserLayer::initFromLocalData() {
    if (Widget* work = findInUI("Button_work")) work->setTag(giftEvent.workid);
    if (Widget* sender = findInUI("Button_sender")) sender->setTag(giftEvent.sender);
    if (Widget* receiver = findInUI("Button_receiver")) receiver->setTag(giftEvent.reciever);
    setTextHelper("work", getMessage(giftmsg::SeeWork));
    centreLine("sender", getMessage(giftmsg::Visit), giftEvent.sender_name, getMessage(giftmsg::UserPage));
    centreLine("receiver", getMessage(giftmsg::Visit), giftEvent.reciever_name,
               getMessage(giftmsg::UserPage));
}

// The three texts of a user line read as one line, centred in its button.
void LookGiftUserLayer::centreLine(const std::string& line, const std::string& first, const std::string& name,
                                   const std::string& last) {
    Widget* button = findInUI("Button_" + line);
    auto* lead = findAs<engine::ui::Text>("Text_" + line + "1", button);
    auto* shown = findAs<engine::ui::Text>("Text_" + line + "name", button);
    auto* tail = findAs<engine::ui::Text>("Text_" + line + "2", button);
    if (!button || !lead || !shown || !tail) return;
    // Each text is measured on one line, unbounded.
    for (engine::ui::Text* text : {lead, shown, tail}) text->ignoreContentAdaptWithSize(true);
    setTextHelper(lead, first);
    const bool unnamed = name.find_first_not_of(' ') == std::string::npos;
    setTextHelper(shown, unnamed ? getMessage(giftmsg::Unnamed) : name);
    setTextHelper(tail, last);
    const float w1 = lead->getAutoRenderSize().width, w2 = shown->getAutoRenderSize().width,
                w3 = tail->getAutoRenderSize().width;
    const float x = (button->getContentSize().width - w1 - w2 - w3) * 0.5f;
    const float height = button->getContentSize().height;
    float left = x;
    for (auto [text, width] : {std::pair{lead, w1}, std::pair{shown, w2}, std::pair{tail, w3}}) {
        // The button's full height, so that the text stands in the middle of its line.
        text->setTextAreaSize({width, height});
        placeLeft(text, left);
        text->setPositionY(text->getAnchorPoint().y * height);
        left += width;
    }
}

void LookGiftUserLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onToCommentDetailLayer") {
        openWork(button->getTag());
    } else if (name == "onToMySubmmitLayer") {
        openUser(button->getTag());
    }
    onBackButtonClick(button);
}

void LookGiftUserLayer::onBackButtonClick(Widget* button) {
    if (onClosed) onClosed();
    BaseLayer::onBackButtonClick(button);
}
