/*
 * Shows today's experience per activity beside its limit, and below it the table of levels.
 * initUIData takes the row templates out of the layout, initFromLocalData clones them to build
 * both lists, and updateinfo later rewrites just the earned amounts. The member rows links the
 * last two: entry i belongs to item i of earnList, so both must keep the same order.
 */
#include "data/screens/PaintLevelLayer.h"

#include "data/AssetManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/ListView.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

PaintLevelLayer* g_PaintLevelLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 7, "g_PaintLevelLayer",
                                      [] { return g_PaintLevelLayer = PaintLevelLayer::create(); });

constexpr int kMsgLevelSuffix = 112;
constexpr int kLevelsPerGroup = 5;

// Takes a template out of its list, to be cloned for each row.
engine::RefPtr<Widget> takeTemplate(BaseLayer& screen, const char* name) {
    // Held before removal, so that the template survives leaving its parent.
    engine::RefPtr<Widget> kept(screen.findInUI(name));
    if (kept) kept->removeFromParent();
    return kept;
}

}  // namespace

void PaintLevelLayer::initUIData() {
    BaseLayer::initUIData();
    earnList = refTo<engine::ui::ListView>("ListView_getexp");
    levelList = refTo<engine::ui::ListView>("ListView_levellist");
    earnRow = takeTemplate(*this, "Panel_getexpitem");
    levelRow = takeTemplate(*this, "Panel_levellistitem");
    groupDivider = takeTemplate(*this, "Panel_levellistitem_mask");
}

void PaintLevelLayer::initFromLocalData() {
    rows = experienceRows(UserStatManager::getInstance()->stat_data.today);
    if (earnList && earnRow) {
        earnList->removeAllItems();
        for (const ExperienceRow& entry : rows) {
            Widget* line = earnRow->clone();
            setTextHelper("left", getMessage(entry.messageId), false, line);
            setTextHelper("content1", std::to_string(entry.unit), false, line);
            setTextHelper("content2", std::to_string(entry.earned), false, line);
            setTextHelper("content3", std::to_string(entry.limit), false, line);
            earnList->pushBackCustomItem(line);
        }
    }
    // The level list is independent of the experience list and is skipped alone if its widgets are
    // missing.
    if (!levelList || !levelRow) return;
    levelList->removeAllItems();
    const auto& levels = AssetManager::getInstance()->levelTable();
    // The table starts with a level-0 row, which no one is shown.
    for (std::size_t index = 1; index < levels.size(); ++index) {
        const LevelUpData& level = levels[index];
        Widget* line = levelRow->clone();
        // The title appears only at the first inner level of its group. Trailing spaces are
        // trimmed and one is added back, so "Novice  " with inner level 1 begins "Novice 1"; an
        // empty title leaves the number alone.
        std::string title = level.innerLevel == 1 ? level.title : std::string();
        while (!title.empty() && title.back() == ' ') title.pop_back();
        if (!title.empty()) title += ' ';
        setTextHelper("left", title + std::to_string(level.innerLevel) + getMessage(kMsgLevelSuffix), false,
                      line);
        setTextHelper("content1", std::to_string(level.showNumber), false, line);
        setTextHelper("content2", "--", false, line);
        levelList->pushBackCustomItem(line);
        // Index 0 is skipped, so the dividers follow rows 5, 10 and so on, including the last row
        // if it falls on a multiple of five.
        if (index % kLevelsPerGroup == 0 && groupDivider)
            levelList->pushBackCustomItem(groupDivider->clone());
    }
}

void PaintLevelLayer::updateinfo() {
    if (levelList) levelList->jumpToTop();
    updateExperienceRows(rows, UserStatManager::getInstance()->stat_data.today);
    if (!earnList) return;
    const auto& lines = earnList->getItems();
    // Both lengths are checked because the list stays empty if its row template was not found.
    for (std::size_t i = 0; i < rows.size() && i < lines.size(); ++i)
        setTextHelper("content2", std::to_string(rows[i].earned), false, lines[i].get());
}

void PaintLevelLayer::onButtonClick(Widget* button) {
    if (button && button->getCallbackName() == "onMyBack" && getParent()) removeFromParent();
}
