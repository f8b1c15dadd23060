/*
 * Builds a short-lived notice out of widgets: a code picks a message id and an icon from a fixed
 * table, and the frame's width is settled only once the text has been measured. The finished frame
 * is handed to `root`, and its own action sequence takes it away again, so no timer or cleanup
 * call is needed.
 */
#include "ui/FloatingNotice.h"

#include <algorithm>
#include <array>

#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "util/MessageTable.h"

namespace {

constexpr const char* kIconDone = "res/UI/BG_tishikuang5.png";
constexpr const char* kIconError = "res/UI/BG_tishikuang6.png";
constexpr const char* kIconOffline = "res/UI/BG_tishikuang7.png";
constexpr const char* kIconInfo = "res/UI/BG_tishikuang8.png";
constexpr const char* kFrame = "res/UI/Painting_fram_warning.png";

// Indexed by code - 1.
constexpr std::array<NoticeLook, 16> kLooks = {{
    {605, kIconDone},
    {606, kIconError},
    {603, kIconDone},
    {604, kIconError},
    {623, kIconError},
    {1621, kIconError},
    {209, kIconOffline},
    {91, kIconDone},
    {92, kIconDone},
    {278, kIconInfo},
    {361, kIconDone},
    {271, kIconDone},
    {1664, kIconError},
    {1699, kIconError},
    {1708, kIconDone},
    {1709, kIconError},
}};

// The one wide notice (no more works to swipe to) has a longer text.
constexpr engine::Size kWideNotice{400, 62};
constexpr engine::Size kNotice{290, 62};
constexpr float kWideTextX = 236;
constexpr float kTextX = 176;
constexpr float kLineY = 30;
constexpr float kIconX = 51;
constexpr float kIconSide = 42;
constexpr float kTextSize = 24;
// The outer 16 units on each side keep their shape when the frame is widened for a long text; the
// middle part stretches.
constexpr engine::ui::Insets kFrameSlice{16, 16, 16, 16};
// Where a line starts and ends when it sets the frame's width.
constexpr float kTextLeft = kIconX + kIconSide / 2 + 14;
constexpr float kTextRight = 28;
constexpr float kScreenMargin = 24;

}  // namespace

NoticeLook noticeLookOf(int code) {
    // The range is checked while `code` is still signed: 0 or a negative code would turn into a
    // huge index after the cast. Code 6 reads entry 5, message 1621.
    if (code < 1 || code > static_cast<int>(kLooks.size())) return {0, kIconDone};
    return kLooks[static_cast<std::size_t>(code - 1)];
}

engine::ui::Widget* showFloatingNotice(engine::ui::Widget* root, int code, engine::ui::Widget* previous) {
    // This comes before the check of `root`, so a call without a root still clears the old notice.
    if (previous && previous->getParent()) previous->removeFromParent();
    if (!root) return nullptr;
    const bool wide = code == kNoMoreWorks;
    const NoticeLook look = noticeLookOf(code);

    auto* frame = engine::ui::Layout::create();
    frame->setContentSize(wide ? kWideNotice : kNotice);
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setBackgroundImage(kFrame);
    frame->setBackgroundImageCapInsets(kFrameSlice);
    // The fade runs on the frame alone; cascading carries it to the text and the icon, which are
    // its children.
    frame->setCascadeOpacityEnabled(true);
    const engine::Size area = root->getContentSize();
    frame->setPosition(area.width / 2, area.height / 2);

    auto* text = engine::ui::Text::create(look.messageId ? getMessage(look.messageId) : " ", kTextSize);
    text->setTextColor({255, 255, 255, 255});
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(wide ? kWideTextX : kTextX, kLineY);
    frame->addChild(text);
    // A text longer than the frame's room widens the frame, up to the screen's margins; the line then
    // starts beside the icon.
    const float textWidth = text->getContentSize().width;
    // Here kTextLeft is 51 + 21 + 14 = 86. A text 300 wide needs 86 + 300 + 28 = 414, more than
    // 290, so on a root 480 wide (limit 432) the frame becomes 414 and the text's centre moves to
    // 86 + 300 / 2 = 236.
    const float needed = kTextLeft + textWidth + kTextRight;
    if (needed > frame->getContentSize().width) {
        const float width = std::min(needed, area.width - 2 * kScreenMargin);
        frame->setContentSize({width, frame->getContentSize().height});
        text->setPosition(kTextLeft + (width - kTextLeft - kTextRight) / 2, kLineY);
    }

    auto* icon = engine::ui::ImageView::create(look.icon);
    // Without this the view would keep its picture's own size and the size set next would not
    // hold.
    icon->ignoreContentAdaptWithSize(false);
    icon->setContentSize({kIconSide, kIconSide});
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(kIconX, kLineY);
    frame->addChild(icon);

    root->addChild(frame);
    frame->runAction(engine::Sequence::create({engine::DelayTime::create(kNoticeShownSeconds),
                                               engine::FadeOut::create(kNoticeFadeSeconds),
                                               engine::RemoveSelf::create()}));
    return frame;
}
