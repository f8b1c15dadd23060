/*
 * Builds a list of statistics by cloning two rows that initUIData takes out of the designed
 * layout. initFromLocalData empties the list and fills it from the current counters, so it can run
 * repeatedly, but only after initUIData.
 */
#include "data/screens/StatInfoLayer.h"

#include "data/LevelAndStatRows.h"
#include "data/UserStatManager.h"
#include "engine/widgets/ListView.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

StatInfoLayer* g_StatInfoLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 19, "g_StatInfoLayer",
                                      [] { return g_StatInfoLayer = StatInfoLayer::create(); });

}  // namespace

void StatInfoLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_statinfo");
    for (auto [name, kept] :
         {std::pair{"Panel_statinfo_title", &titleRow}, std::pair{"Panel_statinfoitem", &row}}) {
        *kept = engine::RefPtr<Widget>(findInUI(name));
        if (*kept) (*kept)->removeFromParent();
    }
}

void StatInfoLayer::initFromLocalData() {
    // The item row is required, while a missing title row only leaves out the heading.
    if (!list || !row) return;
    list->removeAllItems();
    if (titleRow) list->pushBackCustomItem(titleRow->clone());
    const UserStatData statistics = UserStatManager::getInstance()->stat_data;
    for (const StatisticsRow& entry : statisticsRows(statistics)) {
        Widget* line = row->clone();
        setTextHelper("left", getMessage(entry.messageId), false, line);
        setTextHelper("mid", std::to_string(entry.today), false, line);
        setTextHelper("right", std::to_string(entry.allTime), false, line);
        list->pushBackCustomItem(line);
    }
}
