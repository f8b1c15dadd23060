/*
 * Works on plain gift records without touching widgets, so the functions depend on nothing but
 * their arguments. The one function that changes its input is insertAndResortSendGiftUser, which
 * keeps a giver list in falling order of value and looks up kind values through expOfKind. The
 * others return new values.
 */
#include "screens/gifts/GiftRules.h"

#include <algorithm>

namespace gifts {

namespace {
constexpr int kOrdinaryKind = 0;
constexpr int kMostIcons = 10;
constexpr int kSpreadFrom = 7;
constexpr int kFewIconGaps = 5;
const std::string kImageFolder = "res/UI/";

int expOfKind(int id, const std::vector<GiftData>& kinds) {
    for (const GiftData& kind : kinds) {
        if (kind.id == id) return kind.exp;
    }
    // An unknown kind counts as worth 0, so a known kind with positive experience replaces it.
    return 0;
}
}  // namespace

std::vector<GiftData> ordinaryKinds(const std::vector<GiftData>& kinds) {
    std::vector<GiftData> ordinary;
    std::copy_if(kinds.begin(), kinds.end(), std::back_inserter(ordinary),
                 [](const GiftData& kind) { return kind.type == kOrdinaryKind; });
    return ordinary;
}

int goldStillNeeded(int count, int bag, int price) {
    // With 5 wanted, 2 in the bag and a price of 10, this gives 3 * 10 = 30.
    return count > bag ? (count - bag) * price : 0;
}

bool boughtKindInTable(int id, const std::vector<GiftData>& kinds) {
    // The range test relies on a table sorted by id; an id in a gap between kinds passes too.
    return !kinds.empty() && id >= kinds.front().id && id <= kinds.back().id;
}

GiftData kindOrFirst(int id, const std::vector<GiftData>& kinds) {
    for (const GiftData& kind : kinds) {
        if (kind.id == id) return kind;
    }
    return kinds.empty() ? GiftData{} : kinds.front();
}

std::string giftImagePath(const std::string& imageName) {
    if (imageName.empty() || imageName.starts_with(kImageFolder)) return imageName;
    // "gift01" becomes "res/UI/gift01.png"; a dot anywhere in the name counts as an extension.
    const bool hasExtension = imageName.find('.') != std::string::npos;
    return kImageFolder + imageName + (hasExtension ? "" : ".png");
}

void insertAndResortSendGiftUser(GetWorkGiftsResult& givers, const GiftSummaryLog& gift, bool gaveBefore,
                                 int workId, const std::vector<GiftData>& kinds) {
    std::vector<GiftSummaryLog>& list = givers.list;
    givers.total_exp += gift.offerexp;
    if (list.empty()) {
        list.push_back(gift);
        givers.total_exp = gift.offerexp;
        givers.workid = workId;
        return;
    }
    if (gaveBefore) {
        auto own = std::find_if(list.begin(), list.end(),
                                [&](const GiftSummaryLog& entry) { return entry.sender == gift.sender; });
        if (own == list.end()) return;
        own->offerexp += gift.offerexp;
        // The kind shown beside the giver is the most valuable one given; a tie keeps the old one.
        if (expOfKind(own->mvgid, kinds) < expOfKind(gift.mvgid, kinds)) own->mvgid = gift.mvgid;
        // It only moves up: before the first of the givers above it whose value is now smaller.
        const GiftSummaryLog moved = *own;
        auto place = std::find_if(
            list.begin(), own, [&](const GiftSummaryLog& entry) { return entry.offerexp < moved.offerexp; });
        // Offsets are taken before the erase, which invalidates the iterators. With values 50, 30,
        // 20, a last giver who gains 15 has 35 and moves from 2 to 1.
        const auto from = own - list.begin(), to = place - list.begin();
        list.erase(own);
        list.insert(list.begin() + std::min(from, to), moved);
        return;
    }
    // The strict comparison puts a new giver behind those of equal value.
    auto place = std::find_if(list.begin(), list.end(),
                              [&](const GiftSummaryLog& entry) { return entry.offerexp < gift.offerexp; });
    list.insert(place, gift);
}

std::vector<float> totalsIconPositions(int count, float left, float span) {
    std::vector<float> positions;
    if (count <= 0) return positions;
    const int shown = std::min(count, kMostIcons);
    int gaps = kFewIconGaps;
    if (count >= kMostIcons) {
        gaps = kMostIcons - 1;
    } else if (count >= kSpreadFrom) {
        gaps = count - 1;
    }
    // Three icons over 100 points use 5 gaps and sit at 0, 20 and 40 from `left`; eight over 70
    // use 7 gaps and end at 70.
    for (int index = 0; index < shown; ++index) positions.push_back(span * index / gaps + left);
    return positions;
}

}  // namespace gifts
