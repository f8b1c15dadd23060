#pragma once
// What an open screen tells the data hub so that a change to a work, a user
// or a counter reaches it: its kind, what it shows, and the operations the
// hub calls. Screens register for as long as they live (RefreshRegistration);
// the hub decides which of them a change concerns.
#include <vector>

enum class RefreshKind {
    Feed,           // the discovery feed
    UserPage,       // a user's home page
    WorkPage,       // a work's page with its comments
    LikedWorks,     // the list of liked works
    MessageCentre,  // comments, likes, fans and follows
    Album,          // a user's photo album page
    SearchWork,
    SearchUser,
    ActivityDetail,
    CompetitionWork,
    SampleAndCover,
    Main,
    Catalogue,
    Gifts,  // the gift screens, which follow the own gold
};

class RefreshTarget {
  public:
    virtual ~RefreshTarget() = default;

    virtual RefreshKind refreshKind() const = 0;
    // Attached to the base scene.
    virtual bool isAttached() const = 0;
    // The long-lived registry instance of its class, as opposed to a per-use page.
    virtual bool isRegistryInstance() const { return false; }

    // What the screen shows; 0 where it shows no such thing.
    virtual int shownWorkId() const { return 0; }
    virtual int shownUserId() const { return 0; }
    // The message centre's list mode (2 fans, 3 follows, 4 likers).
    virtual int listMode() const { return 0; }
    virtual bool showsWork(int /*workId*/) const { return false; }
    virtual bool listsUser(int /*userId*/) const { return false; }
    // The message centre's own-like flag of the likers list.
    virtual bool likedFlag() const { return false; }
    virtual void setLikedFlag(bool /*liked*/) {}

    // Marks the screen to refresh when it next comes to the top.
    virtual void markForRefresh() = 0;

    // Immediate updates; the new values are in the hub's work map already.
    virtual void updateZanByWorkId(int /*workId*/) {}
    virtual void updateCommentByWorkId(int /*workId*/) {}
    virtual void updateGiftByWorkId(int /*workId*/) {}
    virtual void updateGuanming(int /*workId*/) {}
    virtual void updateFollowStatusByUserid(int /*userId*/, int /*state*/) {}
    virtual void updateUnreadPrivateMessNum(long /*count*/) {}
    virtual void initNews() {}
    // The own gold changed.
    virtual void updateGold() {}
    // Fills the screen again from the local data (the catalogue after downloads).
    virtual void refreshFromLocalData() {}
};

// Keeps a screen registered with the hub while it lives.
class RefreshRegistration {
  public:
    explicit RefreshRegistration(RefreshTarget* target);
    ~RefreshRegistration();
    RefreshRegistration(const RefreshRegistration&) = delete;
    RefreshRegistration& operator=(const RefreshRegistration&) = delete;

  private:
    RefreshTarget* m_target;
};

// The registered screens, in registration order.
class RefreshTargets {
  public:
    static RefreshTargets& instance();
    void add(RefreshTarget* target);
    void remove(RefreshTarget* target);
    // A copy, so that a screen that an update adds or removes does not disturb the walk.
    std::vector<RefreshTarget*> snapshot() const { return m_targets; }
    bool contains(const RefreshTarget* target) const;

  private:
    std::vector<RefreshTarget*> m_targets;
};
