#pragma once
// The queue of gift events that the feed's ticker runs through, the event on screen first. It is
// refilled from each gift-news answer, leaving out the events the user has already seen, and the
// own gift just sent goes in front of it at once. Events the game made itself carry a mark, so
// that they are shown but never remembered as seen.
#include <deque>
#include <functional>
#include <vector>

#include "records/GiftRecords.h"

struct GiftNewsEntry {
    GiftLog event;
    bool madeHere = false;  // the own gift, put in by the send screen
};

class GiftNewsQueue {
  public:
    // The answer's events enter only while the queue holds fewer than this.
    static constexpr int kMostQueued = 10;
    // The seen list keeps this many events, oldest first.
    static constexpr int kMostRemembered = 10;

    static GiftNewsQueue& instance();

    // Empties the queue and fills it from an answer, last event first, leaving out those in `seen`.
    void refill(const std::vector<GiftLog>& news, const std::vector<GiftLog>& seen);
    // Puts the own gift in front of everything queued, with no cap.
    void putOwnGiftFirst(const GiftLog& event);
    void popFirst();
    void clear() { queue.clear(); }

    bool empty() const { return queue.empty(); }
    const GiftNewsEntry* first() const { return queue.empty() ? nullptr : &queue.front(); }
    const std::deque<GiftNewsEntry>& entries() const { return queue; }

    // Two events are the same when all they say matches; the time they were sent does not count.
    static bool sameEvent(const GiftLog& one, const GiftLog& other);
    // Adds an event to the seen list, dropping the oldest beyond the limit.
    static void remember(std::vector<GiftLog>& seen, const GiftLog& event);

    // Run after the own gift went in front; the feed restarts its ticker when it is on screen.
    std::function<void()> onOwnGift;

  private:
    std::deque<GiftNewsEntry> queue;
};
