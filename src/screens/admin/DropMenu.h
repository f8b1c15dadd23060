#pragma once
// The back stage's drop-down menus: a panel holding "Button_first", which shows the choice and
// opens the menu, and "ListView_menu", one "Panel_btn" row per choice whose "Button_btn" carries
// the menu's base tag plus the choice's index.
#include <string>
#include <vector>

#include "ui/BaseLayer.h"

namespace engine::ui {
class Button;
class ListView;
}  // namespace engine::ui

namespace admin_menus {

// Fills the menu of `layout` with `texts` from clones of `rowTemplate`: "Button_first" takes the
// base tag and the first text; the list is as high as its rows, seven at the most. The row buttons
// are appended to `rowButtons` when it is given. Returns the list, or null when the panel lacks one
// or there are no texts.
engine::ui::ListView* fill(const BaseLayer& owner, Widget* layout, const Widget& rowTemplate,
                           const std::vector<std::string>& texts, int baseTag,
                           std::vector<engine::ui::Button*>* rowButtons = nullptr);

}  // namespace admin_menus
