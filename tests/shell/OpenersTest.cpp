// The opener table: screens register how a work, user, album, activity or picture is opened, and
// any screen opens one through it without knowing the screen that shows it.
#include <gtest/gtest.h>

#include <utility>

#include "ui/Openers.h"

namespace {

struct Opened {
    OpenedThing thing;
    int id;
    std::vector<int> swipeIds;
    bool operator==(const Opened&) const = default;
};

// Puts the game's own openers back after each case, so that other tests of this program open the
// real screens.
class OpenersTest : public testing::Test {
  protected:
    void SetUp() override {
        for (OpenedThing thing : kThings) {
            saved.emplace_back(thing,
                               registerOpener(thing, [this, thing](int id, const std::vector<int>& ids) {
                                   opened.push_back({thing, id, ids});
                               }));
        }
    }
    void TearDown() override {
        for (auto& [thing, opener] : saved) registerOpener(thing, std::move(opener));
    }

    static constexpr OpenedThing kThings[] = {OpenedThing::Work, OpenedThing::User, OpenedThing::Album,
                                              OpenedThing::Activity, OpenedThing::Picture};
    std::vector<std::pair<OpenedThing, Opener>> saved;
    std::vector<Opened> opened;
};

TEST_F(OpenersTest, EachOpenCallReachesTheOpenerOfItsKind) {
    openWork(7, {3, 7, 9});
    openUser(11);
    openAlbum(12);
    openActivity(13);
    openPicture(14);
    openWork(8);
    const std::vector<Opened> expected = {
        {OpenedThing::Work, 7, {3, 7, 9}}, {OpenedThing::User, 11, {}},    {OpenedThing::Album, 12, {}},
        {OpenedThing::Activity, 13, {}},   {OpenedThing::Picture, 14, {}}, {OpenedThing::Work, 8, {}},
    };
    EXPECT_EQ(opened, expected);
}

TEST_F(OpenersTest, AnOpenerNotRegisteredDoesNothingAndALaterOneTakesOver) {
    registerOpener(OpenedThing::User, {});
    EXPECT_FALSE(hasOpener(OpenedThing::User));
    openUser(5);  // logs, opens nothing
    EXPECT_TRUE(opened.empty());

    int lastUser = 0;
    registerOpener(OpenedThing::User, [&](int id, const std::vector<int>&) { lastUser = id; });
    openUser(6);
    EXPECT_EQ(lastUser, 6);
    EXPECT_TRUE(opened.empty()) << "the replaced opener is not called any more";
}

TEST(GameOpeners, TheWorkPageRegistersItselfWhenTheGameLoads) {
    EXPECT_TRUE(hasOpener(OpenedThing::Work));
}

}  // namespace
