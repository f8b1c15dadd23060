#pragma once
// The taps on a work card that the feed and the work search answer alike: the like button, the
// author and the activity tag. Opening the work itself is the list's own affair, since each list
// hands the work's page a different list to swipe through.
#include <string>

#include "ui/BaseLayer.h"
#include "ui/PagedList.h"

class WorkCardTaps {
  public:
    // Answers a card button of `cards`; returns whether the tap was one of these.
    static bool onClick(BaseLayer& screen, const PagedList& cards, const std::string& callbackName,
                        Widget* button);
    // The activity a work is entered in: the service names the round of the own ladder level, whose
    // page (or web page) then opens.
    static void openRelatedActivity(BaseLayer& screen, int activityId);
};
