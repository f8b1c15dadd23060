/*
 * Lays out gift kinds two to a row by cloning templates taken out of a screen's layout, and keeps
 * for each item references to the texts and the mark that change later. build has to run first,
 * because select and setBagCount work on the items it recorded, addressed by index. The free
 * functions detach templates, pin a left edge, and load pictures from the package, the cache or
 * the service.
 */
#include "screens/gifts/GiftPicker.h"

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "screens/gifts/GiftCommon.h"
#include "screens/gifts/GiftRules.h"
#include "util/MessageTable.h"

namespace {
// The left edges of the two items of a row.
constexpr float kFirstItemX = 22;
constexpr float kSecondItemX = 330;

}  // namespace

void placeLeft(Widget* widget, float x) {
    // Clears right and centerX so that they cannot compete with left. The position is then set to
    // match at once: x 22, anchor 0.5 and width 300 give 22 + 150 = 172.
    engine::ui::FrameRule rule = widget->getFrameRule();
    rule.left = x;
    rule.right.reset();
    rule.centerX.reset();
    widget->setFrameRule(rule);
    widget->setPositionX(x + widget->getAnchorPoint().x * widget->getContentSize().width);
}

engine::RefPtr<Widget> takeTemplate(const BaseLayer& screen, const std::string& name) {
    // The reference is taken before detaching, since the parent's may be the last one. A name that
    // is not found gives an empty result.
    engine::RefPtr<Widget> kept(screen.findInUI(name));
    if (!kept || !kept->getParent()) return kept;
    // A list's rows sit in its inner container; the list itself must let go of the row.
    auto* list = dynamic_cast<engine::ui::ListView*>(kept->getParent()->getParent());
    if (list && list->getIndex(kept.get()) >= 0) {
        list->removeItem(list->getIndex(kept.get()));
    } else {
        kept->removeFromParent();
    }
    return kept;
}

void showGiftPicture(engine::ui::ImageView* view, const std::string& imageName) {
    if (!view) return;
    view->ignoreContentAdaptWithSize(false);
    view->loadTexture(gifts::giftImagePath(imageName));
}

void showGiftScreenPicture(engine::ui::ImageView* view, const std::string& address) {
    // An empty address leaves the view's present picture in place.
    if (!view || address.empty()) return;
    view->ignoreContentAdaptWithSize(false);
    // The service names its files relative to its file root, so only res/ paths are packaged images.
    if (address.starts_with("res/")) {
        view->loadTexture(address);
    } else if (PictureManager::isPictureExist(address)) {
        view->loadTexture(PictureManager::GetCacheFilePath(address));
    } else {
        PictureManager::getInstance()->addPicture(view, address, false);
    }
}

void GiftPicker::build(BaseLayer& screen, engine::ui::ListView* list, const Templates& templates,
                       const std::vector<GiftData>& kinds, const GiftAll& bag) {
    items.clear();
    if (!list || !templates.row || !templates.item) return;
    const DataManager* hub = DataManager::getInstance();
    Widget* row = nullptr;
    for (const GiftData& kind : kinds) {
        const int index = static_cast<int>(items.size());
        Widget* item = templates.item->clone();
        item->setVisible(true);
        // Even indexes open a new row and odd ones join it, so five kinds make three rows, the
        // last with one item.
        if (index % 2 == 0) {
            row = templates.row->clone();
            row->setVisible(true);
            list->pushBackCustomItem(row);
            placeLeft(item, kFirstItemX);
        } else {
            placeLeft(item, kSecondItemX);
        }
        row->addChild(item);
        GiftInfoPoints points;
        points.index = index;
        points.id = kind.id;
        points.price = kind.diamond;
        points.countText = screen.refTo<engine::ui::Text>("Text_count", item);
        points.haveText = screen.refTo<Widget>(templates.haveName, item);
        points.selectMark = screen.refTo<Widget>("Image_select", item);
        if (Widget* select = screen.findInUI("Button_selectgift", item)) select->setTag(index);
        screen.setTextHelper("name", kind.name, false, item);
        screen.setTextHelper("gold", std::to_string(kind.diamond), false, item);
        if (auto* have = dynamic_cast<engine::ui::Text*>(points.haveText.get()))
            screen.setTextHelper(have, getMessage(giftmsg::InBag));
        showGiftPicture(screen.findAs<engine::ui::ImageView>("Image_gift_icon", item), kind.imagename_big);
        items.push_back(points);
        // Has to follow push_back, because setBagCount finds the item by its index in the list.
        setBagCount(screen, index, hub->getGiftBagCountById(kind.id, bag));
    }
}

void GiftPicker::select(int index) {
    // An index that matches no item hides every mark.
    for (GiftInfoPoints& points : items) {
        if (Widget* mark = points.selectMark.get()) mark->setVisible(points.index == index);
    }
}

void GiftPicker::setBagCount(BaseLayer& screen, int index, int count) {
    // An index out of range is ignored. At 0 the number is still written, but both texts are
    // hidden.
    GiftInfoPoints* points = item(index);
    if (!points) return;
    points->bagCount = count;
    if (auto* text = points->countText.get()) {
        screen.setTextHelper(text, std::to_string(count));
        text->setVisible(count > 0);
    }
    if (Widget* have = points->haveText.get()) have->setVisible(count > 0);
}
