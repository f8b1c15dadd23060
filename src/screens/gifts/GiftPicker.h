#pragma once
// The ordinary gift kinds as items in rows of two, each with its picture, name, price and the bag
// count, and one selection mark. The send screen and the shop both pick a gift with it; the screen
// owns the list and the templates, the picker fills them and remembers the items.
#include <string>
#include <vector>

#include "engine/scene/RefPtr.h"
#include "records/GiftRecords.h"
#include "ui/BaseLayer.h"
#include "ui/ListRows.h"

namespace engine::ui {
class ImageView;
class ListView;
class Text;
}  // namespace engine::ui

// Takes a template out of a screen's layout and keeps it; a list row leaves its list's rows too.
engine::RefPtr<Widget> takeTemplate(const BaseLayer& screen, const std::string& name);

// Shows a gift kind's picture in a view, which keeps its own size.
void showGiftPicture(engine::ui::ImageView* view, const std::string& imageName);

// Shows a picture from the service (an address relative to its file root) in a view that keeps its
// own size: at once from the picture cache, or once it is downloaded.
void showGiftScreenPicture(engine::ui::ImageView* view, const std::string& address);

// Places a widget's left edge, in its frame rule too, so that a later layout keeps it there.
void placeLeft(Widget* widget, float x);

// One gift item on screen.
struct GiftInfoPoints {
    int index = 0;  // its place among the items, also the tag of its select button
    int id = 0;     // the gift kind
    int price = 0;  // in gold: the kind's `diamond`
    int bagCount = 0;
    UiRef<engine::ui::Text> countText;
    UiRef<Widget> haveText;
    UiRef<Widget> selectMark;
};

class GiftPicker {
  public:
    struct Templates {
        Widget* row = nullptr;   // a row of up to two items
        Widget* item = nullptr;  // one item
        std::string haveName;    // the name of the item's "in bag" text
    };

    // Fills `list` with one item per kind, two to a row, with the bag counts of `bag`.
    void build(BaseLayer& screen, engine::ui::ListView* list, const Templates& templates,
               const std::vector<GiftData>& kinds, const GiftAll& bag);
    void clear() { items.clear(); }

    // Shows the selection mark on the item `index` alone.
    void select(int index);
    bool valid(int index) const { return index >= 0 && index < static_cast<int>(items.size()); }
    GiftInfoPoints* item(int index) {
        return valid(index) ? &items[static_cast<std::size_t>(index)] : nullptr;
    }
    // Writes an item's bag count; its count and "in bag" texts show only above 0.
    void setBagCount(BaseLayer& screen, int index, int count);
    bool empty() const { return items.empty(); }
    int size() const { return static_cast<int>(items.size()); }

  private:
    std::vector<GiftInfoPoints> items;
};
