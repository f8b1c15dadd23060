#pragma once
// The rows of the message centre's lists and what their buttons do: the comments on the own works
// (with a reply bar at the foot of the screen), the likes of the own works, and the users of the
// fans, follows and likers lists (with their follow buttons). A list never shows a user twice.
#include <map>
#include <string>
#include <vector>

#include "records/CommentRecords.h"
#include "records/UserRecords.h"
#include "ui/BaseLayer.h"

class CommonWorkMessLayer;

class MessageRows {
  public:
    explicit MessageRows(CommonWorkMessLayer& screen) : screen(screen) {}

    // The list is rebuilt from its first row.
    void reset();
    void fillComments();
    void fillLikes();
    // Fans and follows, with their empty notice.
    void initfensipanel();
    // The likers of a work: the own user first when the own user likes it.
    void fillLikers(bool ownLike, bool appending);
    // One user row, unless the user is listed already.
    void initZanTaLayer(const UserInfo& user);

    void onFollow(Widget* button);
    // Opens the reply bar for a comment, unless it is the own user's.
    void onReply(int commentId, Widget* button);
    void onSendReply();
    void onCancelReply();
    void sendCommonFunction(const std::string& text);

    void recoreCommonBytCommonId(int commentId);
    std::string getLastCommonBytCommonId(int commentId) const;
    void resetCommonBytCommonId(int commentId);

    int rowCount() const { return rows; }
    const std::vector<int>& shownUsers() const { return shownUserIds; }
    int selectedComment() const { return selectedCommentId; }
    int lastTappedUser() const { return lastUser; }
    void setLastTappedUser(int userId) { lastUser = userId; }

  private:
    Widget* nextRow(const std::string& templateName, int index);
    void showEmpty(int message);
    void closeReplyBar();

    CommonWorkMessLayer& screen;
    int rows = 0;
    std::vector<int> shownUserIds;
    std::map<int, WorkComment> rowComments;
    std::map<int, std::string> savedReplies;
    int selectedCommentId = -1;
    WorkComment repliedComment;
    UiRef<Widget> repliedRow;
    int lastUser = 0;
};
