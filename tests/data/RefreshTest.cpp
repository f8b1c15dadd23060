/*
 * Checks which open screens the hub reaches when a work is liked or commented on, or a user is
 * followed. A FakeScreen enters the shared list of refresh targets through its registration
 * member, so constructing one is enough to make it a receiver. The hub then walks that list, asks
 * each screen for its kind and what it shows, and either marks it for refresh or passes the change
 * on. The fake counts or stores those calls for the expectations. Hub and target list are
 * singletons, so state left behind would leak into the next test.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/RefreshTarget.h"

namespace {

// A screen as the hub sees it: what it shows and what reached it.
struct FakeScreen : RefreshTarget {
    FakeScreen(RefreshKind kind, bool attached, int work = 0, int user = 0)
        : kind(kind), attached(attached), work(work), user(user), registration(this) {}

    RefreshKind refreshKind() const override { return kind; }
    bool isAttached() const override { return attached; }
    bool isRegistryInstance() const override { return registry; }
    int shownWorkId() const override { return work; }
    int shownUserId() const override { return user; }
    int listMode() const override { return mode; }
    bool likedFlag() const override { return liked; }
    void setLikedFlag(bool value) override { liked = value; }
    bool listsUser(int id) const override { return id == listed; }
    void markForRefresh() override { ++marks; }
    void updateZanByWorkId(int id) override { likeUpdates.push_back(id); }
    void updateFollowStatusByUserid(int id, int state) override { follow = {id, state}; }

    RefreshKind kind;
    bool attached;
    int work;
    int user;
    bool registry = false;
    int mode = 0;
    bool liked = false;
    // Matches none of the user ids in these tests, so a screen lists nobody until a test sets an
    // id.
    int listed = -1;
    int marks = 0;
    std::vector<int> likeUpdates;
    std::pair<int, int> follow{0, 0};
    // Declared last, so it is constructed after the fields the overrides read and destroyed before
    // them.
    RefreshRegistration registration;
};

class Refresh : public ::testing::Test {
  protected:
    // User 1 is the logged-in user here; the like test relies on it to recognise the user's own
    // page.
    void SetUp() override { hub.userid = 1; }
    void TearDown() override { hub.userid = 0; }
    DataManager& hub = *DataManager::getInstance();
};

TEST_F(Refresh, ALikeReachesOpenListsAndTheWorkPageButNotClosedScreens) {
    FakeScreen feed(RefreshKind::Feed, true);
    FakeScreen page(RefreshKind::WorkPage, true, 9);
    FakeScreen closedSearch(RefreshKind::SearchWork, false);
    FakeScreen album(RefreshKind::Album, true);
    hub.UpdateZanByWorkid(9);
    EXPECT_EQ(feed.likeUpdates, std::vector<int>{9});
    EXPECT_EQ(page.likeUpdates, std::vector<int>{9});
    EXPECT_TRUE(closedSearch.likeUpdates.empty());
    EXPECT_TRUE(album.likeUpdates.empty());
}

TEST_F(Refresh, ACommentMarksTheOwnersPageAndTheRegistryPageEvenWhenDetached) {
    FakeScreen ownerPage(RefreshKind::UserPage, true, 0, 7);
    FakeScreen otherPage(RefreshKind::UserPage, true, 0, 8);
    FakeScreen registryPage(RefreshKind::UserPage, false, 0, 7);
    registryPage.registry = true;
    // Differs from registryPage only in the registry flag: both are detached and show user 7, so
    // the flag alone decides which one is marked.
    FakeScreen detachedChild(RefreshKind::UserPage, false, 0, 7);
    FakeScreen workPage(RefreshKind::WorkPage, true, 9);
    hub.RefreshLayerAboutComment(9, 7);
    EXPECT_EQ(ownerPage.marks, 1);
    EXPECT_EQ(otherPage.marks, 0);
    EXPECT_EQ(registryPage.marks, 1);
    EXPECT_EQ(detachedChild.marks, 0);
    EXPECT_EQ(workPage.marks, 1);
}

TEST_F(Refresh, LikersListIsMarkedOnlyWhenItsFlagDiffers) {
    FakeScreen likers(RefreshKind::MessageCentre, true, 9);
    likers.mode = 4;
    likers.liked = true;
    // The list already holds true, so this like changes nothing. The next call passes false, which
    // marks the list and also stores the new flag in it.
    hub.RefreshLayerAboutLike(9, 7, true);
    EXPECT_EQ(likers.marks, 0);
    hub.RefreshLayerAboutLike(9, 7, false);
    EXPECT_EQ(likers.marks, 1);
    EXPECT_FALSE(likers.liked);
    // Shows user 1, not the owner 7, and is still marked: a like also concerns the page of the
    // user who gives it.
    FakeScreen ownPage(RefreshKind::UserPage, true, 0, 1);
    hub.RefreshLayerAboutLike(9, 7, true);
    EXPECT_EQ(ownPage.marks, 1);
}

TEST_F(Refresh, FollowMarksConcernedListsAndUpdatesTheSearchButton) {
    FakeScreen fans(RefreshKind::MessageCentre, true, 0, 7);
    // Mode 2 is matched by the user the list belongs to (7), mode 3 by whether the list contains
    // user 7. The mode 1 list contains 7 as well but stays unmarked.
    fans.mode = 2;
    FakeScreen follows(RefreshKind::MessageCentre, true, 0, 5);
    follows.mode = 3;
    follows.listed = 7;
    FakeScreen unrelated(RefreshKind::MessageCentre, true, 0, 5);
    unrelated.mode = 1;
    unrelated.listed = 7;
    FakeScreen search(RefreshKind::SearchUser, true);
    FakeScreen closedSearch(RefreshKind::SearchUser, false);
    hub.RefreshLayerAboutFollow(7, 1);
    EXPECT_EQ(fans.marks, 1);
    EXPECT_EQ(follows.marks, 1);
    EXPECT_EQ(unrelated.marks, 0);
    EXPECT_EQ(search.follow, (std::pair<int, int>{7, 1}));
    EXPECT_EQ(closedSearch.follow, (std::pair<int, int>{0, 0}));
}

TEST_F(Refresh, AScreenFreedDuringTheWalkIsSkipped) {
    auto second = std::make_unique<FakeScreen>(RefreshKind::Feed, true);
    struct Closer : FakeScreen {
        using FakeScreen::FakeScreen;
        // Points at the test's own pointer, so resetting it destroys the other screen in the
        // middle of the hub's walk.
        std::unique_ptr<FakeScreen>* victim = nullptr;
        void updateZanByWorkId(int id) override {
            FakeScreen::updateZanByWorkId(id);
            victim->reset();
        }
    } first(RefreshKind::Feed, true);
    // Registration order decides the walk: re-register the closer in front.
    RefreshTargets::instance().remove(&first);
    RefreshTargets::instance().remove(second.get());
    RefreshTargets::instance().add(&first);
    RefreshTargets::instance().add(second.get());
    first.victim = &second;
    // The walk calls the closer first, which frees the second screen. A walk over a plain copy of
    // the pointers would now call into a destroyed object.
    hub.UpdateZanByWorkid(3);
    EXPECT_EQ(first.likeUpdates, std::vector<int>{3});
    EXPECT_EQ(second, nullptr);
}

}  // namespace
