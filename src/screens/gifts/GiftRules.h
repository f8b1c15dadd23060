#pragma once
// The arithmetic of the gift screens, kept apart from their widgets: which gift kinds are offered,
// what the missing gifts of a send cost, where a kind's picture lives, and how a gift just sent
// re-orders a work's top givers before the service has answered.
#include <string>
#include <vector>

#include "records/GiftRecords.h"

namespace gifts {

// The ordinary kinds (type 0), which are bought with gold, in table order.
std::vector<GiftData> ordinaryKinds(const std::vector<GiftData>& kinds);

// The gold still needed to give `count` gifts when the bag holds `bag` of them: only the missing
// ones are bought.
int goldStillNeeded(int count, int bag, int price);

// Whether a bought kind's id lies between the ids of the table's first and last kinds.
bool boughtKindInTable(int id, const std::vector<GiftData>& kinds);

// The first kind with `id`, or the table's first kind when none has it; empty without kinds.
GiftData kindOrFirst(int id, const std::vector<GiftData>& kinds);

// The picture of a kind as the game's images name it ("gift01.png" is "res/UI/gift01.png").
std::string giftImagePath(const std::string& imageName);

// Adds the own gift to a work's top givers. `gift` carries the own user in `sender`, the value
// (the kind's experience times the count) in `offerexp` and the kind in `mvgid`. `gaveBefore`
// tells whether the user had given to this work before this gift.
void insertAndResortSendGiftUser(GetWorkGiftsResult& givers, const GiftSummaryLog& gift, bool gaveBefore,
                                 int workId, const std::vector<GiftData>& kinds);

// Where the icons of a received-gifts row sit: `count` icons spread over `span` points from `left`.
// Ten or more show ten icons, seven to nine fill the span, fewer keep the spacing of six.
std::vector<float> totalsIconPositions(int count, float left, float span);

}  // namespace gifts
