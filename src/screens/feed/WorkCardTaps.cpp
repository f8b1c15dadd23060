/*
 * Turns the callback name of a tapped card button into an action, and returns false for a name it
 * doesn't know so that the caller can try its own. The button's tag carries the id the action
 * works on, 0 without a button.
 */
#include "screens/feed/WorkCardTaps.h"

#include "data/DataManager.h"
#include "net/ProtocolManager.h"
#include "ui/LikeButton.h"
#include "ui/Openers.h"
#include "ui/ScreenRequest.h"
#include "ui/WorkCard.h"

bool WorkCardTaps::onClick(BaseLayer& screen, const PagedList& cards, const std::string& callbackName,
                           Widget* button) {
    const int id = button ? button->getTag() : 0;
    if (callbackName == "onLike" || callbackName == "onSendLike") {
        LikeButton::toggle(screen, id, WorkCard::heartOf(screen, cards.rowOf(id)));
    } else if (callbackName == "onAuthor" || callbackName == "onToMySubmmitLayer") {
        openUser(id);
    } else if (callbackName == "onToActivityDetailLayer") {
        openRelatedActivity(screen, id);
    } else {
        return false;
    }
    return true;
}

void WorkCardTaps::openRelatedActivity(BaseLayer& screen, int activityId) {
    DataManager* hub = DataManager::getInstance();
    // Read before the request and captured by value, so the lambda needs neither the hub nor the
    // map later.
    const int level = hub->userMap[hub->userid].ladderlevel;
    // relatedLadderId is read in the second callback, once the request has been answered.
    ScreenRequest::send(
        screen,
        [level, activityId] { ProtocolManager::getInstance()->SendRelatedLadderID(level, activityId); },
        [] { openActivity(DataManager::getInstance()->relatedLadderId); });
}
