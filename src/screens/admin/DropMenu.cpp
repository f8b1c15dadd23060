/*
 * Turns a list of texts into a drop-down menu, setting the head button, rebuilding the rows from
 * clones and sizing the list, with no state kept between calls.
 */
#include "screens/admin/DropMenu.h"

#include <algorithm>

#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"

namespace admin_menus {

namespace {
constexpr int kMostRows = 7;
}

engine::ui::ListView* fill(const BaseLayer& owner, Widget* layout, const Widget& rowTemplate,
                           const std::vector<std::string>& texts, int baseTag,
                           std::vector<engine::ui::Button*>* rowButtons) {
    if (!layout || texts.empty()) return nullptr;
    auto* first = owner.findAs<engine::ui::Button>("Button_first", layout);
    auto* list = owner.findAs<engine::ui::ListView>("ListView_menu", layout);
    // Both lookups come before the first change, so a null result leaves the panel and rowButtons
    // untouched.
    if (!first || !list) return nullptr;
    first->setTag(baseTag);
    first->setTitleText(texts.front());
    list->removeAllItems();
    for (size_t index = 0; index < texts.size(); ++index) {
        Widget* row = rowTemplate.clone();
        if (auto* button = owner.findAs<engine::ui::Button>("Button_btn", row)) {
            // With a base tag of 200 the third row gets 202; the head button shares 200 with the
            // first row.
            button->setTag(baseTag + static_cast<int>(index));
            button->setTitleText(texts[index]);
            if (rowButtons) rowButtons->push_back(button);
        }
        list->pushBackCustomItem(row);
    }
    const engine::Size rowSize = rowTemplate.getContentSize();
    // With rows 40 high, 3 texts give a height of 120 and 10 texts give 280.
    const float height =
        rowSize.height * static_cast<float>(std::min(static_cast<int>(texts.size()), kMostRows));
    engine::ui::FrameRule rule = list->getFrameRule();
    rule.height = engine::ui::Extent{engine::ui::Extent::Unit::Points, height};
    list->setFrameRule(rule);
    list->setContentSize({list->getContentSize().width, height});
    return list;
}

}  // namespace admin_menus
