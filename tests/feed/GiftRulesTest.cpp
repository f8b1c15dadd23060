// The gift screens' arithmetic and the ticker's queue, without a window.
#include <gtest/gtest.h>

#include "screens/feed/GiftNewsQueue.h"
#include "screens/gifts/GiftRules.h"

namespace {

// A gift kind with only the fields the rules look at: exp is its value, and type 0 marks an
// ordinary kind.
GiftData kind(int id, int exp, int type = 0) {
    GiftData gift;
    gift.id = id;
    gift.exp = exp;
    gift.type = type;
    return gift;
}

// One line of a work's giver list: offerexp is the value given so far, and mvgid is the id of the
// kind shown for that giver.
GiftSummaryLog giver(int sender, int offerexp, int mvgid = 1) {
    GiftSummaryLog entry;
    entry.sender = sender;
    entry.offerexp = offerexp;
    entry.mvgid = mvgid;
    return entry;
}

// Reduces the list to its sender ids, so that one comparison checks both who is in it and in which
// order.
std::vector<int> senders(const GetWorkGiftsResult& givers) {
    std::vector<int> ids;
    for (const GiftSummaryLog& entry : givers.list) ids.push_back(entry.sender);
    return ids;
}

// Receiver, work and gift are fixed, so two events differ only in sender, count or send time. The
// queue tests use this to show which of those tell events apart.
GiftLog event(int sender, int count, const std::string& sent = "") {
    GiftLog log;
    log.sender = sender;
    log.reciever = 99;
    log.workid = 7;
    log.giftid = 1;
    log.count = count;
    log.sender_name = "giver" + std::to_string(sender);
    log.sendtime = sent;
    return log;
}

// The values rise with the ids (2, 5, 10, 25), so in these tests a higher id is also the more
// valuable kind.
const std::vector<GiftData> kKinds = {kind(1, 2), kind(2, 5), kind(3, 10), kind(4, 25)};

}  // namespace

TEST(GiftRules, OnlyTheMissingGiftsAreBought) {
    struct Case {
        int count, bag, price, needed;
    };
    // Five wanted with two in the bag leaves three to buy, 3 * 10 = 30. With eight in the bag for
    // three wanted the shortfall would be -5, and the cost must stop at 0 rather than become -50.
    for (const Case& c : {Case{5, 2, 10, 30}, Case{5, 5, 10, 0}, Case{3, 8, 10, 0}, Case{1, 0, 500, 500}}) {
        EXPECT_EQ(gifts::goldStillNeeded(c.count, c.bag, c.price), c.needed) << c.count << " with " << c.bag;
    }
}

TEST(GiftRules, OrdinaryKindsAndTheKindShownForAnUnknownId) {
    std::vector<GiftData> table = kKinds;
    // The fifth entry has type 1, so the ordinary kinds must come out as four.
    table.push_back(kind(9, 1, 1));
    EXPECT_EQ(gifts::ordinaryKinds(table).size(), 4u);
    EXPECT_EQ(gifts::kindOrFirst(3, kKinds).id, 3);
    // An id that is not in the table falls back to the first kind. An empty table has no first
    // kind, so the result there is one with id 0.
    EXPECT_EQ(gifts::kindOrFirst(42, kKinds).id, 1);
    EXPECT_EQ(gifts::kindOrFirst(3, {}).id, 0);
    EXPECT_TRUE(gifts::boughtKindInTable(4, kKinds));
    EXPECT_FALSE(gifts::boughtKindInTable(5, kKinds));
    EXPECT_FALSE(gifts::boughtKindInTable(1, {}));
    EXPECT_EQ(gifts::giftImagePath("gift03.png"), "res/UI/gift03.png");
    // Folder and extension are added only where they are absent, so all three spellings give the
    // same path.
    EXPECT_EQ(gifts::giftImagePath("gift03"), "res/UI/gift03.png");
    EXPECT_EQ(gifts::giftImagePath("res/UI/gift03.png"), "res/UI/gift03.png");
}

TEST(GiftRules, TheFirstGiftToAWorkWithoutGiversMakesTheUserItsOnlyGiver) {
    GetWorkGiftsResult givers;
    givers.total_exp = 77;  // left from another work: it starts again from this gift
    // The false says that the user has not given to this work before. With an empty list the stale
    // 77 is dropped, so the total is 20 and not 97, and the result takes over work id 12.
    gifts::insertAndResortSendGiftUser(givers, giver(5, 20), false, 12, kKinds);
    EXPECT_EQ(senders(givers), std::vector<int>{5});
    EXPECT_EQ(givers.total_exp, 20);
    EXPECT_EQ(givers.workid, 12);
}

TEST(GiftRules, AFirstGiftGoesAfterTheGiversOfEqualOrMoreValue) {
    GetWorkGiftsResult givers;
    givers.list = {giver(1, 50), giver(2, 20), giver(3, 10)};
    givers.total_exp = 80;
    // The new 20 ties with giver 2 and goes behind it, ahead of giver 3 with 10. Here the old
    // total counts: 80 + 20 = 100.
    gifts::insertAndResortSendGiftUser(givers, giver(5, 20), false, 12, kKinds);
    EXPECT_EQ(senders(givers), (std::vector<int>{1, 2, 5, 3}));
    EXPECT_EQ(givers.total_exp, 100);

    // A value of 1 is below everyone's, so the search for a place runs off the end and the giver
    // must be appended.
    gifts::insertAndResortSendGiftUser(givers, giver(6, 1), false, 12, kKinds);
    EXPECT_EQ(senders(givers).back(), 6);
}

TEST(GiftRules, ALaterGiftLiftsTheUserPastEveryoneItNowOutgives) {
    GetWorkGiftsResult givers;
    givers.list = {giver(1, 50), giver(2, 30), giver(3, 20), giver(5, 10, 3)};
    // The true makes this a further gift, added to the user's own entry: 10 + 35 = 45, which
    // passes 30 and 20 but not 50. Kind 2 is worth 5 and kind 3 is worth 10, so the kind shown
    // stays 3.
    gifts::insertAndResortSendGiftUser(givers, giver(5, 35, 2), true, 12, kKinds);
    EXPECT_EQ(senders(givers), (std::vector<int>{1, 5, 2, 3}));
    EXPECT_EQ(givers.list[1].offerexp, 45);
    // The kind shown stays the more valuable one given before.
    EXPECT_EQ(givers.list[1].mvgid, 3);

    // Now 45 + 100 = 145 beats the 50 at the top, and kind 4, worth 25, replaces kind 3 as the one
    // shown.
    gifts::insertAndResortSendGiftUser(givers, giver(5, 100, 4), true, 12, kKinds);
    EXPECT_EQ(senders(givers).front(), 5);
    EXPECT_EQ(givers.list[0].mvgid, 4);

    // A user marked as having given but missing from the list changes nothing there.
    const auto before = givers.list;
    // With 500 this giver would lead the list if it were inserted, so an unchanged list shows that
    // no entry is made up for it.
    gifts::insertAndResortSendGiftUser(givers, giver(8, 500), true, 12, kKinds);
    EXPECT_EQ(givers.list, before);
}

TEST(GiftRules, TotalsRowIconsSpreadByCount) {
    const float left = 30, span = 450;
    EXPECT_TRUE(gifts::totalsIconPositions(0, left, span).empty());
    const auto three = gifts::totalsIconPositions(3, left, span);
    ASSERT_EQ(three.size(), 3u);
    // A few icons keep a fixed step instead of filling the row: with three, the step is 450 / 5 =
    // 90.
    EXPECT_FLOAT_EQ(three[1] - three[0], span / 5);
    const auto seven = gifts::totalsIconPositions(7, left, span);
    ASSERT_EQ(seven.size(), 7u);
    // Seven icons fill the whole row, the last one at 30 + 450 = 480. Any count above ten is cut
    // to ten, as with 25 here, and the last still stands at 480.
    EXPECT_FLOAT_EQ(seven.back(), left + span);
    const auto many = gifts::totalsIconPositions(25, left, span);
    ASSERT_EQ(many.size(), 10u);
    EXPECT_FLOAT_EQ(many.back(), left + span);
}

TEST(GiftNewsQueue, TakesTheLastTenUnseenEventsNewestLast) {
    std::vector<GiftLog> news;
    for (int sender = 1; sender <= 15; ++sender) news.push_back(event(sender, 1));
    GiftNewsQueue queue;
    // The news runs from oldest to newest, while the queue holds the newest at its front: of
    // senders 1 to 15 it takes 15 down to 6.
    queue.refill(news, {});
    ASSERT_EQ(queue.entries().size(), 10u);
    EXPECT_EQ(queue.entries().front().event.sender, 15);
    EXPECT_EQ(queue.entries().back().event.sender, 6);

    // Seen events are left out whatever their time; the others still fill the queue.
    std::vector<GiftLog> seen = {event(15, 1, "yesterday"), event(14, 2)};
    // Sender 15 is dropped although the seen copy has another send time. Sender 14 stays, because
    // the seen copy has count 2 and so is a different event. The ten places then run from 14 down
    // to 5.
    queue.refill(news, seen);
    EXPECT_EQ(queue.entries().front().event.sender, 14);
    EXPECT_EQ(queue.entries().back().event.sender, 5);
}

TEST(GiftNewsQueue, TheOwnGiftGoesFirstAndTheSeenListKeepsTen) {
    GiftNewsQueue queue;
    queue.refill({event(1, 1)}, {});
    int restarted = 0;
    // Counts the calls of the hook, which must run exactly once for an own gift.
    queue.onOwnGift = [&restarted] { ++restarted; };
    queue.putOwnGiftFirst(event(42, 3));
    ASSERT_EQ(queue.entries().size(), 2u);
    EXPECT_TRUE(queue.first()->madeHere);
    EXPECT_FALSE(queue.entries().back().madeHere);
    EXPECT_EQ(restarted, 1);

    std::vector<GiftLog> seen;
    // Eleven events go into a list that keeps ten, so the oldest falls off the front and senders 2
    // to 11 remain.
    for (int sender = 1; sender <= 11; ++sender) GiftNewsQueue::remember(seen, event(sender, 1));
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(seen.front().sender, 2);
    EXPECT_EQ(seen.back().sender, 11);
}
