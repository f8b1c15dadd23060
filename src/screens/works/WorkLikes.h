#pragma once
// Likes and follow on a work's page. A like shows at once (the hub's record, every open screen's
// counters and the burst) before the service answers; a failure undoes it, except when the service
// says the like exists already. The likers sub-panel shows the first nine who liked the work.
#include <vector>

#include "records/UserRecords.h"

class CommentDetailLayer;
namespace engine::ui {
class Widget;
}

class WorkLikes {
  public:
    explicit WorkLikes(CommentDetailLayer& page);

    void reset() { likers.clear(); }
    // The like button: likes or un-likes; the own work asks before it is liked.
    void onSendLike();
    // Sends a like (false) or its cancel (true) and applies the change at once.
    void SendOrCancelZan(bool cancel);
    void requestLikes();
    // The like button, the like count and the likers sub-panel.
    void initForLikes();
    void updateZanListPanel();
    // Brings the likers in line with the shown work's like state, then redraws.
    void updateZanByWorkId(int workId);

    // The follow button and icon from the work's follow state.
    void showFollow();
    void onFollow(engine::ui::Widget* button);
    void dofollow(int userId, int followType);

    const std::vector<UserInfo>& likerList() const { return likers; }

  private:
    void applyLike(int workId, bool liked, int countChange);
    void likeFailed(int workId, int countBefore);
    void unlikeFailed(int workId);
    void followAnswered(int userId);

    CommentDetailLayer& page;
    std::vector<UserInfo> likers;
};
