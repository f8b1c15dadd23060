/*
 * Keeps the looks of a row of tabs in step with one chosen index, finding the widgets by name on
 * the screen. A choice made before attach is just remembered, and attach then paints it.
 */
#include "ui/TabStrip.h"

#include "engine/widgets/Text.h"

namespace {
constexpr engine::Color4B kChosenColour{51, 51, 51, 255};
constexpr engine::Color4B kOtherColour{98, 98, 98, 255};
}  // namespace

void TabStrip::attach(BaseLayer& owner, std::vector<Tab> given) {
    screen = &owner;
    tabs = std::move(given);
    select(chosen);
}

void TabStrip::select(int index) {
    chosen = index;
    if (!screen) return;
    for (int tab = 0; tab < static_cast<int>(tabs.size()); ++tab) {
        const bool shown = tab == index;
        const Tab& look = tabs[static_cast<std::size_t>(tab)];
        // The three parts are looked up separately, so a tab that lacks one still gets the others
        // updated.
        if (Widget* button = screen->findInUI(look.button)) button->setBright(!shown);
        if (auto* text = screen->findAs<engine::ui::Text>(look.text)) {
            text->setTextColor(shown ? kChosenColour : kOtherColour);
        }
        if (Widget* line = screen->findInUI(look.underline)) line->setVisible(shown);
    }
}

int TabStrip::indexOf(const Widget* button) const {
    if (!button) return -1;
    for (int tab = 0; tab < static_cast<int>(tabs.size()); ++tab) {
        // Names are compared, not pointers; if two tabs shared a button name, the first would be
        // returned.
        if (tabs[static_cast<std::size_t>(tab)].button == button->getName()) return tab;
    }
    return -1;
}
