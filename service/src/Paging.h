// Paging rules shared by the list scripts: a page of an empty list is an empty success, a page
// past the end answers "no data" (4038), and page or start -1 asks for the whole list.
#pragma once

#include "Answer.h"

namespace service {

constexpr long long kPageSize = 10;
// The most rows any list answer carries, also for "the whole list".
constexpr long long kListCap = 200;

struct Window {
    long long offset = 0;
    long long count = kPageSize;
};

// The rows of page `page` (counting from 0); page -1 gives the whole list up to the cap.
inline Window pageWindow(long long page, long long pageSize = kPageSize) {
    if (page < 0) return {0, kListCap};
    return {page * pageSize, pageSize};
}

// The rows from `start`, `count` of them; start -1 reads as 0 and a count outside 1..cap as a page.
inline Window startWindow(long long start, long long count) {
    if (count <= 0 || count > kListCap) count = count <= 0 ? kPageSize : kListCap;
    return {start < 0 ? 0 : start, count};
}

// "No data" for a page past the end of a list that has rows before it; a success otherwise.
inline bool pastTheEnd(const Window& window, size_t rowsFound) {
    return rowsFound == 0 && window.offset > 0;
}

inline Answer noMoreData() {
    return Answer::error(code::kNoData, "no more data");
}

}  // namespace service
