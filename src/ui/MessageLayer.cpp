/*
 * Runs one screen with two views, an about view and a feedback view, picked by the mode given to
 * `showMessagLayer`. The fixed texts are written once in `initUIData`; each showing then only
 * switches panels, sets the title and, for the about view, fills in the version. Feedback is typed
 * in the shared `g_MessageBoxLayer`, not on this screen: the button opens the box, its OK callback
 * passes the input to `sendFeedback`, and that either sends it or reports that it was empty.
 */
#include "ui/MessageLayer.h"

#include <array>

#include "net/ProtocolManager.h"
#include "platform/SDKManager.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

MessageLayer* g_MessageLayer = nullptr;

namespace {

namespace helpmsg {
constexpr int NoticeTitle = 240;
constexpr int EmptyTitle = 242;
constexpr int EmptyFeedback = 267;
constexpr int FeedbackThanks = 268;
constexpr int SendCaption = 269;
constexpr int FeedbackHint = 270;
constexpr int Sending = 277;
constexpr int FeedbackTitle = 306;
constexpr int HelpFirst = 307;
constexpr int FeedbackView = 633;
constexpr int AboutView = 635;
}  // namespace helpmsg

constexpr float kEmptyNoticeDelay = 0.2f;
constexpr int kHelpParagraphs = 6;
// The feedback is not about another user.
constexpr int kNoUser = -1;

struct FixedText {
    const char* name;
    int message;
};

// Widget names under `about2` with the message id each one shows. Two widgets may share an id, as
// the two with 258 do.
constexpr std::array<FixedText, 10> kAboutTexts = {{
    {"guanyu3", 255},
    {"guanyu6", 1668},
    {"guanyu7", 1688},
    {"guanyu4", 256},
    {"guanyu5", 257},
    {"guanyu_qqqun", 1689},
    {"guanyu_weixin", 1669},
    {"guanyu_hezuo", 258},
    {"guanyu_xiangao", 258},
    {"guanyu_youxiang", 259},
}};

const ScreenRegistration registration(RegistryStep::Second, 20, "g_MessageLayer",
                                      [] { return g_MessageLayer = MessageLayer::create(); });

}  // namespace

void MessageLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void MessageLayer::initUIData() {
    BaseLayer::initUIData();
    head = refTo<Widget>("Panel_head");
    about1 = refTo<Widget>("Panel_guanyu1");
    about2 = refTo<Widget>("Panel_guanyu2");
    about3 = refTo<Widget>("Panel_guanyu3");
    feedback = refTo<Widget>("Panel_fankui1");
    feedbackButton = refTo<Widget>("Button_fankui");
    setTextHelper("btn", getMessage(helpmsg::SendCaption), false, feedback.get());
    for (const FixedText& text : kAboutTexts)
        setTextHelper(text.name, getMessage(text.message), false, about2.get());
    // Widget names count from 1 but message ids from `HelpFirst`, so `guanyu1_1` gets 307 and
    // `guanyu1_6` gets 312. The six ids must stay consecutive in the message table.
    for (int i = 0; i < kHelpParagraphs; ++i)
        setTextHelper("guanyu1_" + std::to_string(i + 1), getMessage(helpmsg::HelpFirst + i), true,
                      about1.get());
}

void MessageLayer::showMessagLayer(int newMode) {
    attachUnlessAttached();
    // The layer is reused between showings, so panels of the previous view are hidden first. A
    // mode that is neither view leaves them all hidden and the title empty.
    for (const UiRef<Widget>* panel : {&about1, &about2, &about3, &feedback})
        if (*panel) (*panel)->setVisible(false);
    mode = newMode;
    std::string title;
    if (mode == kMessageViewAbout) {
        for (const UiRef<Widget>* panel : {&about1, &about2, &about3})
            if (*panel) (*panel)->setVisible(true);
        title = getMessage(helpmsg::AboutView);
    } else if (mode == kMessageViewFeedback) {
        if (feedback) feedback->setVisible(true);
        title = getMessage(helpmsg::FeedbackView);
    }
    setTextHelper("title", title, false, head.get());
    // Must come after `mode` is set, since it reads it.
    initFromLocalData();
}

void MessageLayer::initFromLocalData() {
    if (mode == kMessageViewAbout) setTextHelper("guanyu_verson", "V" + SDKManager::getVersion());
}

void MessageLayer::feedBackError() {
    ShowMessageBox(getMessage(helpmsg::EmptyFeedback), getMessage(helpmsg::EmptyTitle), kBoxNotice);
}

void MessageLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onBack") {
        onBackButtonClick(button);
        return;
    }
    if (name != "onFeedBack") return;
    ShowMessageBox("", getMessage(helpmsg::FeedbackTitle), kBoxMultilineInput, false,
                   getMessage(helpmsg::FeedbackHint));
    // Set after `ShowMessageBox`, which drops the OK callback of a box it replaces. The null
    // clears a cancel callback, which would otherwise stay from an earlier box. The input is read
    // when OK runs, not here.
    g_MessageBoxLayer->setCallback(whileOpen([this] { sendFeedback(g_MessageBoxLayer->getInput()); }),
                                   nullptr);
}

void MessageLayer::sendFeedback(const std::string& text) {
    if (text.empty()) {
        // The notice uses the same box object whose OK callback is still running here, so it is
        // put off by 0.2 seconds instead of being shown from inside that callback.
        delayRun(kEmptyNoticeDelay, [this] { feedBackError(); });
        return;
    }
    // The request lambda holds `text` by reference, so it is valid only until `sendFeedback`
    // returns; a copy is needed if it ever runs later.
    ScreenRequest::send(
        *this, [&text] { ProtocolManager::getInstance()->SendFeedback(text, kNoUser); },
        [] {
            // Without the mask neither the spinner nor the thanks appear, because the thanks hang
            // on the mask's end callback.
            if (!g_AnimationMaskLayer) return;
            g_AnimationMaskLayer->lockUI(kLockSpinnerText, getMessage(helpmsg::Sending));
            g_AnimationMaskLayer->setEndCallback([] {
                ShowMessageBox(getMessage(helpmsg::FeedbackThanks), getMessage(helpmsg::NoticeTitle),
                               kBoxNotice);
            });
        });
}
