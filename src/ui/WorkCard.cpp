#include "ui/WorkCard.h"

#include "data/PictureManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/LikeButton.h"
#include "util/Dates.h"

void loadServicePicture(engine::ui::ImageView* view, const std::string& address) {
    if (!view || address.empty()) return;
    if (PictureManager::isPictureExist(address)) {
        PictureManager::getInstance()->removeImageView(view);
        view->loadTexture(PictureManager::GetCacheFilePath(address));
    } else {
        PictureManager::getInstance()->addPicture(view, address, false);
    }
}

void WorkCard::fill(BaseLayer& screen, Widget* card, const WorkDetaile& work) {
    if (!card) return;
    for (const char* button : {"Button_work", "Button_like", "Button_comment"}) {
        if (Widget* widget = screen.findInUI(button, card)) widget->setTag(work.workid);
    }
    if (Widget* author = screen.findInUI("Button_author", card)) author->setTag(work.ownerid);
    // The list's middle-sized preview reads sharp at the card's size; older works have only the small one.
    loadServicePicture(screen.findAs<engine::ui::ImageView>("Image_pic", card),
                       work.preview_m.empty() ? work.preview : work.preview_m);
    loadServicePicture(screen.findAs<engine::ui::ImageView>("Image_avar", card), work.owneravar);
    screen.setTextHelper("name", work.ownernickname, false, card);
    screen.setTextHelper("date", getSmartDate(work.uploadtime, true, false), false, card);
    if (auto* description = screen.findAs<engine::ui::Text>("Text_desc", card)) {
        screen.setTextLimitHelper(description, work.mdesc, description->getContentSize().width);
    }
    showLike(screen, card, work);
    showComments(screen, card, work);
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
}

Widget* WorkCard::heartOf(BaseLayer& screen, Widget* card) {
    return card ? screen.findInUI("Image_like", card) : nullptr;
}

void showSmallThenLarge(engine::ui::ImageView* view, const std::string& smallAddress,
                        const std::string& largeAddress) {
    if (!view) return;
    if (largeAddress.empty() || PictureManager::isPictureExist(largeAddress)) {
        loadServicePicture(view, largeAddress.empty() ? smallAddress : largeAddress);
        return;
    }
    // The queue serves the view in order, so the large picture lands last.
    loadServicePicture(view, smallAddress);
    PictureManager::getInstance()->addPicture(view, largeAddress, false);
}
