#pragma once
// What the gift screens share: the message ids of their labels and list states, the service's
// no-data answer and their page size, the player's gold, and where the count box opens over the
// purchase bar that the send screen and the shop both carry.
#include "data/UserStatManager.h"

namespace giftmsg {
constexpr int Notice = 31;
constexpr int PullToRefresh = 94;
constexpr int PullToLoad = 96;
constexpr int Loading = 98;
constexpr int Bought = 158;
constexpr int BoughtTitle = 191;
constexpr int RankFar = 1049;
constexpr int NoGifts = 1100;
constexpr int LeaderboardTitle = 1101;
constexpr int InBag = 1109;
constexpr int CountLabel = 1110;
constexpr int NeedLabel = 1111;
constexpr int Gave = 1112;
constexpr int SentTo = 1126;
constexpr int ShortOfGold = 1113;
constexpr int NamingWon = 1134;
constexpr int WealthWord = 1140;
constexpr int Brought = 1141;
constexpr int Ordinary = 1610;
constexpr int ReceivedTitle = 1630;
constexpr int ShopTitle = 1631;
constexpr int NothingSentYet = 1626;
constexpr int DefaultComment = 1638;
constexpr int SentTitle = 1646;
constexpr int NothingSentOwn = 1649;
constexpr int NothingSentOther = 1650;
constexpr int GiftsWord = 1660;
constexpr int ExperienceWord = 1661;
constexpr int NoMoreGifts = 689009;
constexpr int LoadFailed = 689010;
constexpr int NamingText = 800001;
}  // namespace giftmsg

namespace giftscreens {

// The service's answer when a page holds nothing more.
constexpr int kNoMoreData = 4038;
constexpr int kPageSize = 10;
constexpr int kScreenDrawOrder = 10;
// The count box, and the corner where its panel opens: just above the purchase bar, at the count
// button's left edge, so that the button stays in sight.
constexpr int kCountBoxMode = 15;
inline constexpr const char* kCountBoxPlace = "128|208";

inline int ownGold() {
    return UserStatManager::getInstance()->stat_data.user_golds;
}

}  // namespace giftscreens
