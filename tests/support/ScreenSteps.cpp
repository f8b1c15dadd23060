/*
 * Turns screen actions into steps that wait for their effect, and reads back what a screen shows.
 * The waits step the driver for at most kScreenAnswerFrames frames, and `tapWidget` goes through
 * `idle` first so that its touch does not fall into a time when clicks are held back. The notice
 * and list helpers step no frames and look at the widget tree as it stands.
 */
#include "support/ScreenSteps.h"

#include "support/FloatingNotices.h"

#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "util/MessageTable.h"

namespace testing_support {

bool idle(GameDriver& driver) {
    return driver.stepUntil(
        [] { return HTTPManager::getInstance()->pendingCallbacks() == 0 && !BaseScene::getClickBusy(); },
        kScreenAnswerFrames);
}

bool answered(GameDriver& driver, const std::function<void()>& send) {
    int outcome = 0;
    send();
    HTTPManager::getInstance()->setHttpCallback([&outcome] { outcome = 1; }, [&outcome] { outcome = -1; },
                                                false);
    // The result of the wait is not needed: after a timeout `outcome` is still 0, which returns
    // false just as the -1 of a failure does.
    driver.stepUntil([&outcome] { return outcome != 0; }, kScreenAnswerFrames);
    return outcome == 1;
}

bool tapWidget(GameDriver& driver, engine::ui::Widget* widget) {
    if (!widget || !widget->isVisibleInTree() || !idle(driver)) return false;
    const engine::Size size = widget->getContentSize();
    // The middle is given in the widget's own space, {50, 20} for a size of 100 by 40, and then
    // converted to where the widget stands in the scene.
    driver.tapAt(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
    driver.step();
    return true;
}

std::string floatingNotice(const BaseLayer& screen) {
    std::string shown;
    if (!screen.getUIRoot()) return shown;
    // The notice is the one nameless frame over the layout's panels.
    for (const auto& child : screen.getUIRoot()->getChildren()) {
        if (!child->getName().empty()) continue;
        for (const auto& part : child->getChildren())
            if (auto* text = dynamic_cast<engine::ui::Text*>(part.get())) shown = text->getString();
    }
    return shown;
}

std::string noticeText(int code) {
    return getMessage(noticeLookOf(code).messageId);
}

bool inSightOfList(engine::ui::Widget* row, engine::ui::Widget* list) {
    if (!row || !list || !row->isVisible()) return false;
    const float rowBottom = row->convertToWorldSpace({0, 0}).y;
    const float rowTop = row->convertToWorldSpace({0, row->getContentSize().height}).y;
    const float listBottom = list->convertToWorldSpace({0, 0}).y;
    const float listTop = list->convertToWorldSpace({0, list->getContentSize().height}).y;
    constexpr float kTolerance = 1;
    // The frames must overlap by more than one unit. With a list from 100 to 500, a row whose
    // bottom is at 498 is in sight and one at 499 is not.
    return rowTop > listBottom + kTolerance && rowBottom < listTop - kTolerance;
}

}  // namespace testing_support
