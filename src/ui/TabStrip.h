#pragma once
// A strip of tabs over a page: each tab is a button with a text and an underline; the chosen tab
// reads in ink over its underline, the others in the secondary colour and dimmed.
#include <string>
#include <vector>

#include "ui/BaseLayer.h"

class TabStrip {
  public:
    struct Tab {
        std::string button;     // "Button_latestwork"
        std::string text;       // "Text_latestwork"
        std::string underline;  // "Image_latestworkline"
    };

    void attach(BaseLayer& screen, std::vector<Tab> tabs);
    // Shows the tab as the chosen one; an index out of range chooses none.
    void select(int index);
    int selected() const { return chosen; }
    // The index of the tab whose button this is; -1 for any other widget.
    int indexOf(const Widget* button) const;

  private:
    BaseLayer* screen = nullptr;
    std::vector<Tab> tabs;
    int chosen = 0;
};
