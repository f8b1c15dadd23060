/*
 * Holds the gift events waiting to be shown, in one instance shared by everyone who asks for it.
 * Refilling starts from nothing, so entries still waiting are dropped first. The list of seen
 * events belongs to the caller, who passes it in both to filter and to extend it.
 */
#include "screens/feed/GiftNewsQueue.h"

#include <algorithm>

GiftNewsQueue& GiftNewsQueue::instance() {
    static GiftNewsQueue queue;
    return queue;
}

bool GiftNewsQueue::sameEvent(const GiftLog& one, const GiftLog& other) {
    return one.sender == other.sender && one.reciever == other.reciever && one.workid == other.workid &&
           one.giftid == other.giftid && one.count == other.count && one.sender_name == other.sender_name &&
           one.reciever_name == other.reciever_name && one.sender_image == other.sender_image &&
           one.reciever_image == other.reciever_image && one.work_image == other.work_image;
}

void GiftNewsQueue::refill(const std::vector<GiftLog>& news, const std::vector<GiftLog>& seen) {
    queue.clear();
    for (auto event = news.rbegin(); event != news.rend(); ++event) {
        const bool wasSeen =
            std::any_of(seen.begin(), seen.end(), [&](const GiftLog& old) { return sameEvent(old, *event); });
        // With twelve unseen events the last ten enter, and the first two of the answer stay out.
        if (wasSeen || static_cast<int>(queue.size()) >= kMostQueued) continue;
        queue.push_back({*event, false});
    }
}

void GiftNewsQueue::putOwnGiftFirst(const GiftLog& event) {
    queue.push_front({event, true});
    if (onOwnGift) onOwnGift();
}

void GiftNewsQueue::popFirst() {
    if (!queue.empty()) queue.pop_front();
}

// Trims before adding, so a list of ten loses its first event and ends at ten again.
void GiftNewsQueue::remember(std::vector<GiftLog>& seen, const GiftLog& event) {
    while (static_cast<int>(seen.size()) >= kMostRemembered) seen.erase(seen.begin());
    seen.push_back(event);
}
