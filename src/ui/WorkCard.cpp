/*
 * Fills the widgets of a work's card from its record, looking each one up by name inside the card,
 * so that a layout lacking an optional widget simply skips that part. `fill` does the whole card
 * through the same show functions that `redraw` calls for a single part, which keeps a later
 * update in step with the first drawing. Pictures go through loadServicePicture, which takes a
 * cached file directly and otherwise queues the view with the picture manager. The naming strip is
 * the one part that also measures its contents and resizes itself.
 */
#include "ui/WorkCard.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/CountIcons.h"
#include "ui/LikeButton.h"
#include "ui/PictureAddress.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

namespace {

constexpr const char* kSampleMark = "res/UI/icon_example_en.png";
constexpr const char* kCoverMark = "res/UI/icon_cover.png";
constexpr int kNamedByMessage = 1131;
constexpr int kAsGiftMessage = 1132;
constexpr int kActivityRunning = 1;

}  // namespace

void loadServicePicture(engine::ui::ImageView* view, const std::string& address) {
    if (!view || address.empty()) return;
    if (PictureManager::isPictureExist(address)) {
        // The view leaves the picture manager before the cached file is shown; a download still
        // waiting for it could otherwise replace this picture later.
        PictureManager::getInstance()->removeImageView(view);
        view->loadTexture(PictureManager::GetCacheFilePath(address));
    } else {
        PictureManager::getInstance()->addPicture(view, address, false);
    }
}

// The ids are stored as tags, so a click can be traced to its work or author from the button
// alone. `naming` should match the value later given to `redraw` for the same card, or the strip
// appears or vanishes on an update.
void WorkCard::fill(BaseLayer& screen, Widget* card, const WorkDetaile& work, bool naming) {
    if (!card) return;
    for (const char* button : {"Button_work", "Button_like", "Button_comment", "Button_gift"}) {
        if (Widget* widget = screen.findInUI(button, card)) widget->setTag(work.workid);
    }
    if (Widget* author = screen.findInUI("Button_author", card)) author->setTag(work.ownerid);
    showMarks(screen, card, work);
    // The list's middle-sized preview reads sharp at the card's size; older works have only the small one.
    loadServicePicture(screen.findAs<engine::ui::ImageView>("Image_pic", card),
                       work.preview_m.empty() ? work.preview : work.preview_m);
    showAvatarAddress(screen.findAs<engine::ui::ImageView>("Image_avar", card), work.owneravar);
    const DataManager* hub = DataManager::getInstance();
    // In debug mode the author's id follows the name, as in "Ann(42)".
    screen.setTextHelper(
        "name",
        hub->debug ? work.ownernickname + "(" + std::to_string(work.ownerid) + ")" : work.ownernickname,
        false, card);
    screen.setTextHelper("date", getSmartDate(work.uploadtime, true, false), false, card);
    if (auto* description = screen.findAs<engine::ui::Text>("Text_desc", card)) {
        screen.setTextLimitHelper(description, work.mdesc, description->getContentSize().width);
    }
    showLike(screen, card, work);
    showComments(screen, card, work);
    showGifts(screen, card, work);
    showNaming(screen, card, work, naming);
}

void WorkCard::showLike(BaseLayer& screen, Widget* card, const WorkDetaile& work) {
    if (!card) return;
    screen.setTextHelper("likecount", std::to_string(work.likecounts), false, card);
    if (auto* heart = screen.findAs<engine::ui::ImageView>("Image_like", card)) {
        heart->loadTexture(LikeButton::heartOf(work.alreadylike != 0));
    }
}

void WorkCard::showComments(BaseLayer& screen, Widget* card, const WorkDetaile& work) {
    if (!card) return;
    screen.setTextHelper("commentcount", std::to_string(work.commentcounts), false, card);
    if (auto* icon = screen.findAs<engine::ui::ImageView>("Image_comment", card)) {
        icon->loadTexture(commentCountIcon(work.alreadycomment != 0));
    }
}

void WorkCard::showGifts(BaseLayer& screen, Widget* card, const WorkDetaile& work) {
    if (!card) return;
    screen.setTextHelper("gift", std::to_string(work.gift_count), false, card);
    if (auto* icon = screen.findAs<engine::ui::ImageView>("Image_gift", card)) {
        icon->loadTexture(giftCountIcon(work.alreadygift != 0));
    }
}

// Shows who named the work as a strip of icon, avatar and texts, and fits the strip's width to
// them. The texts are set before anything is measured, because their widths decide the result. A
// layout without the strip or its list is left alone.
void WorkCard::showNaming(BaseLayer& screen, Widget* card, const WorkDetaile& work, bool naming) {
    if (!card) return;
    auto* strip = screen.findInUI("Image_guanming", card);
    auto* line = screen.findAs<engine::ui::ListView>("ListView_guanming", card);
    if (!strip || !line) return;
    const bool shown = naming && work.namingid != 0;
    // Set in both directions, so a card that showed a naming before hides it for a work without
    // one.
    strip->setVisible(shown);
    if (!shown) return;
    const bool ownNaming = work.namingid == DataManager::getInstance()->userid;
    if (auto* icon = screen.findAs<engine::ui::ImageView>("Image_guanmingicon", card)) {
        icon->loadTexture(namingBadgeIcon(ownNaming));
    }
    loadServicePicture(screen.findAs<engine::ui::ImageView>("Image_guanmingavar", card), work.namingavar);
    screen.setTextHelper("guanming1", getMessage(kNamedByMessage), false, card);
    screen.setTextHelper("guanmingnickname", work.namingnick, false, card);
    screen.setTextHelper("guanming2", getMessage(kAsGiftMessage), false, card);
    // The line reads as one sentence: each text takes its own width and the strip fits around them.
    float width = 0;
    for (const auto& held : line->getItems()) {
        Widget* item = held.get();
        if (!item) continue;
        if (auto* text = dynamic_cast<engine::ui::Text*>(item)) {
            // Measured unbounded, then given back its line's height at that width.
            const float height = text->getContentSize().height;
            text->ignoreContentAdaptWithSize(true);
            text->setTextAreaSize({text->getContentSize().width, height});
        }
        width += item->getContentSize().width;
    }
    // The margin lies between items, hence one fewer than their number. The check for an empty
    // list matters because size() is unsigned and 0 - 1 would wrap to a huge count.
    if (!line->getItems().empty())
        width += line->getItemsMargin() * static_cast<float>(line->getItems().size() - 1);
    // The width goes into the strip's frame rule, so that a later layout of the card keeps it.
    engine::ui::FrameRule rule = strip->getFrameRule();
    // The left margin is taken off twice, to leave the same gap on the right as on the left.
    const float margin = rule.left.value_or(0);
    const float room = strip->getParent() ? strip->getParent()->getContentSize().width - 2 * margin : width;
    // The part of the strip that is not list, read before the strip is resized below. With a strip
    // of 240 around a list of 220 it is 20, so contents 195 wide ask for 215. In a parent 400 wide
    // with a margin of 10 the room is 380 and 215 is used; wider contents stop at 380.
    const float chrome = strip->getContentSize().width - line->getContentSize().width;
    rule.width = {engine::ui::Extent::Unit::Points, std::min(room, width + chrome)};
    strip->setFrameRule(rule);
    strip->setContentSize({rule.width.value, strip->getContentSize().height});
    strip->doLayout();
    line->requestDoLayout();
    line->forceDoLayout();
}

// Does not check the card itself: `fill`, its caller, has already returned for a null one.
void WorkCard::showMarks(BaseLayer& screen, Widget* card, const WorkDetaile& work) {
    if (auto* mark = screen.findAs<engine::ui::ImageView>("Image_fanli", card)) {
        mark->setVisible(work.issample != 0 || work.islaunchcover != 0);
        // The cover mark wins when a work is both a sample and a launch cover.
        mark->loadTexture(work.islaunchcover != 0 ? kCoverMark : kSampleMark);
    }
    if (auto* debugText = screen.findAs<engine::ui::Text>("Text_debug", card)) {
        const bool debug = DataManager::getInstance()->debug;
        debugText->setVisible(debug);
        debugText->setString(debug ? std::to_string(work.workid) : "");
    }
    // Only an activity still running leads anywhere.
    const bool inActivity = work.activity_status == kActivityRunning && work.activity_id >= 1;
    if (Widget* tag = screen.findInUI("Button_joingame", card)) {
        tag->setVisible(inActivity);
        // The tag is written even while the button is hidden, so it never keeps the activity of a
        // work shown earlier.
        tag->setTag(work.activity_id);
    }
    if (Widget* tag = screen.findInUI("Image_joingame", card)) tag->setVisible(inActivity);
}

// Reads the work afresh from the hub, so the hub's record must be updated before this call.
// `naming` matters only for the naming part.
void WorkCard::redraw(BaseLayer& screen, Widget* card, int workId, Part part, bool naming) {
    const WorkDetaile* work = DataManager::getInstance()->getWork(workId);
    if (!card || !work) return;
    switch (part) {
        case Part::Like:
            showLike(screen, card, *work);
            break;
        case Part::Comments:
            showComments(screen, card, *work);
            break;
        case Part::Gifts:
            showGifts(screen, card, *work);
            break;
        case Part::Naming:
            showNaming(screen, card, *work, naming);
            break;
    }
}

Widget* WorkCard::heartOf(BaseLayer& screen, Widget* card) {
    return card ? screen.findInUI("Image_like", card) : nullptr;
}

void showSmallThenLarge(engine::ui::ImageView* view, const std::string& smallAddress,
                        const std::string& largeAddress) {
    if (!view) return;
    // Without a large address the small picture is all there is; with the large one cached, the
    // small one would be replaced at once and is not requested.
    if (largeAddress.empty() || PictureManager::isPictureExist(largeAddress)) {
        loadServicePicture(view, largeAddress.empty() ? smallAddress : largeAddress);
        return;
    }
    // The queue serves the view in order, so the large picture lands last.
    loadServicePicture(view, smallAddress);
    // Has to come after the small picture: when that one is cached, loadServicePicture removes the
    // view from the manager, which would cancel a large request made earlier.
    PictureManager::getInstance()->addPicture(view, largeAddress, false);
}
