// The feed's plain rules: where a swipe moves between the tabs, and how albums fill their lines.
#include <gtest/gtest.h>

#include <map>

#include "screens/feed/AlbumLines.h"
#include "screens/feed/FindLayer.h"

TEST(FeedRules, SwipesMoveOneTabAndStopAtTheEnds) {
    struct Case {
        FeedSort from;
        SwipeTo direction;
        FeedSort to;
    };
    const Case cases[] = {
        {FeedSort::AutoSelected, SwipeTo::Right, FeedSort::Albums},
        {FeedSort::Albums, SwipeTo::Right, FeedSort::Followed},
        {FeedSort::Followed, SwipeTo::Right, FeedSort::Latest},
        {FeedSort::Latest, SwipeTo::Right, FeedSort::Latest},
        {FeedSort::Latest, SwipeTo::Left, FeedSort::Followed},
        {FeedSort::Followed, SwipeTo::Left, FeedSort::Albums},
        {FeedSort::Albums, SwipeTo::Left, FeedSort::AutoSelected},
        {FeedSort::AutoSelected, SwipeTo::Left, FeedSort::AutoSelected},
    };
    for (const Case& swipe : cases) {
        EXPECT_EQ(sortAfterSwipe(swipe.from, swipe.direction), swipe.to)
            << static_cast<int>(swipe.from) << " direction " << static_cast<int>(swipe.direction);
    }
}

TEST(FeedRules, AlbumsGoTwoToALineSkippingRepeatsAndTeamAlbums) {
    const std::map<int, std::string> names = {{1, "Warm"},   {2, "Blue [gm] tests"}, {3, "Night"},
                                              {4, "Garden"}, {5, "Pastel"},          {6, "Sky"}};
    const auto nameOf = [&names](int id) { return names.at(id); };
    AlbumLines lines;
    // The team's album is left out whatever the case of its mark; the repeat of 3 as well.
    EXPECT_EQ(lines.place({1, 2, 3, 3, 4}, nameOf, false), (std::vector<int>{0, 1}));
    ASSERT_EQ(lines.lineCount(), 2);
    EXPECT_EQ(*lines.line(0), (AlbumLines::Line{1, 3}));
    EXPECT_EQ(*lines.line(1), (AlbumLines::Line{4, 0}));
    // The next page starts a line of its own and skips what is placed already.
    EXPECT_EQ(lines.place({4, 5, 6}, nameOf, false), (std::vector<int>{2}));
    EXPECT_EQ(*lines.line(2), (AlbumLines::Line{5, 6}));
    EXPECT_EQ(lines.albumCount(), 5);
    EXPECT_EQ(lines.line(3), nullptr);

    // Debug settings show every album.
    AlbumLines debugLines;
    debugLines.place({1, 2}, nameOf, true);
    EXPECT_TRUE(debugLines.contains(2));
}
