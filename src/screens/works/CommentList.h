#pragma once
// The comments under a work's page: plain comments, replies, official, gift and album entries, 20
// a page with the next page on pull-up, the input state (a comment on the work or a reply to a
// chosen comment), sending, and the row of a comment just sent shown at once at the top.
#include <string>
#include <vector>

#include "records/CommentRecords.h"

class CommentDetailLayer;
namespace engine::ui {
class Widget;
}

// Kinds of comment entries by their `type`.
enum class CommentKind { Plain = 0, Gift = 1, Official = 2, Album = 3 };

class CommentList {
  public:
    explicit CommentList(CommentDetailLayer& page);

    // Forgets the rows and the input state (the page fills anew or shows another work).
    void reset();
    // Asks for one page of the shown work's comments (0 the first).
    void requestComments(int page);
    void requestNextPage() { requestComments(commentPage + 1); }
    // Builds rows from the hub's comment list, after the rows there are or in their place.
    void initForComments(bool append);
    // The list after a failed page; `requested` is the page that failed.
    void requestCommentsfailedDone(int requested);

    // A tap on a row's or the work panel's tap area (its tag: 0 the work panel, n row n - 1).
    void onSelect(engine::ui::Widget* button);
    // The comment button of the action bar: the input for the current mode.
    void onReadyInput();
    // Sends a comment or a reply, and shows it at once.
    void sendCommonFunction(const std::string& text);
    // The row of a comment just sent, inserted at the top of the comments.
    void insertCommentPanel(const std::string& text, bool plain);
    // Inserts a row for an entry the page made itself (a gift just sent).
    engine::ui::Widget* insertLocalRow(const WorkComment& entry);

    const std::vector<WorkComment>& rows() const { return commentRows; }
    int rowCount() const { return rowCounter; }
    int lastRequestedPage() const { return commentPage; }
    bool isPlainMode() const { return plainMode; }
    const WorkComment& replyTarget() const { return target; }
    const std::string& replyPrefix() const { return prefix; }

  private:
    engine::ui::Widget* rowTemplate() const;
    void hideRows();
    void showNoCommentNotice();
    void fillRow(engine::ui::Widget* row, const WorkComment& comment);
    // The author's name and, for a reply, "replied to" and the other name, on one line before the
    // date; the date must be placed first.
    void fillReplyLine(engine::ui::Widget* row, const std::string& authorName, int viaId,
                       const std::string& viaName);
    void placeDate(engine::ui::Widget* row, const std::string& date);
    void showGiftLine(engine::ui::Widget* row, const WorkComment& comment, bool shown);
    void appendRow(engine::ui::Widget* row, const WorkComment& comment);
    engine::ui::Widget* newTopRow();
    void finishList(bool firstPage);
    void scrollToInsertedRow();
    void openInput(const std::string& placeholder);

    CommentDetailLayer& page;
    int commentPage = 0;
    WorkComment target;
    std::vector<WorkComment> commentRows;
    int rowCounter = 0;
    bool plainMode = true;
    std::string prefix;
};
