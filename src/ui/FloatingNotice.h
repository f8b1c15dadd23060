#pragma once
// The small notice that floats in the middle of a screen for a second to report how a load or an
// action ended ("Refreshed", "No more to show"): a dark rounded frame with an icon and one line.
// Each code of `RefreshText` names its text and icon; a new notice replaces the one still shown.
#include "engine/scene/Node.h"

namespace engine::ui {
class Widget;
}

// The notice codes screens pass to the list "done" operations and to `setSuspensionFrame`.
enum RefreshText : int {
    kRefreshDone = 1,
    kRefreshFailed = 2,
    kLoadDone = 3,
    kLoadFailed = 4,
    kNoMoreData = 5,
    kCountOutOfRange = 6,
    kGroupFillStarted = 7,
    kNotice8 = 8,
    kNotice9 = 9,
    kInputError = 10,
    kNoticeDone = 11,
    kReplySent = 12,
    kReplyFailed = 13,
    kNoMoreWorks = 14,
    kSetAsAvatar = 15,
    kNoMoreAlbums = 16,
};

struct NoticeLook {
    int messageId;  // 0: no text
    const char* icon;
};

// The text and icon of a code; unknown codes have no text and the first icon.
NoticeLook noticeLookOf(int code);

// Shows the notice for `code` at the centre of `root` and returns it (held by `root` until it has
// faded 1.0 s later). `previous`, when still attached, is removed first.
engine::ui::Widget* showFloatingNotice(engine::ui::Widget* root, int code, engine::ui::Widget* previous);

inline constexpr float kNoticeShownSeconds = 0.8f;
inline constexpr float kNoticeFadeSeconds = 0.2f;
