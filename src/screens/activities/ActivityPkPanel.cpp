// The activity page's PK panel: the two sides with their figures, the bar that splits by their
// totals, the winner's mark once settled, the supports, and the comments on the PK.
#include "data/DataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/activities/ActivityDetailLayer.h"
#include "screens/activities/ActivityMessages.h"
#include "screens/activities/ActivityScreens.h"
#include "ui/MessageBoxLayer.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

// Comments asked for per request; the offset is passed in by the caller.
constexpr int kCommentPageSize = 10;
// A comment row is its text plus the room above it (names and date) and below it.
constexpr float kCommentRowPadding = 108.0f;
// Sizes the per-side arrays and is also the least number of rows that the panel accepts.
constexpr int kSides = 2;

// The widget names of one side: the first side's plain, the second's with "2".
std::string sideName(const std::string& name, int side) {
    // For example, "allscore" stays as it is for side 0 and becomes "allscore2" for side 1. Titles
    // and subtitles do not follow this pattern, so onPkInfoLoaded lists their names.
    return side == 0 ? name : name + "2";
}

// A name is shortened no further than this many characters.
constexpr int kShortestName = 4;

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. A three-byte
// character therefore counts once, which keeps the limits in characters rather than bytes.
int characterCount(const std::string& text) {
    int count = 0;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
    return count;
}

// A hidden text takes no room, so a comment that is not a reply is measured by its author's name
// alone.
float renderedWidth(const engine::ui::Text* text) {
    return text->isVisible() ? text->getAutoRenderSize().width : 0.0f;
}

// Shortens the commentator's and the replied-to user's names, the longer first, until "A replied
// to B" fits its line, so that the reply's target is never cut off at the edge.
void fitCommentatorNames(engine::ui::ListView* line, const PKComment& comment) {
    auto text = [line](const char* name) {
        return dynamic_cast<engine::ui::Text*>(line->getChildByName(name));
    };
    engine::ui::Text* author = text("Text_user1");
    engine::ui::Text* word = text("Text_reply");
    engine::ui::Text* target = text("Text_user2");
    // Without all three texts the line cannot be measured, so the names stay as they are.
    if (!author || !word || !target) return;
    // Becomes the width left for the words themselves once the margins of the visible parts are
    // taken off.
    float room = line->getContentSize().width;
    for (const engine::ui::Text* part : {author, word, target}) {
        if (part->isVisible()) room -= part->getLayoutMargin()[0] + part->getLayoutMargin()[2];
    }
    engine::ui::Text* parts[2] = {author, target};
    const std::string full[2] = {comment.commentatorname, comment.vianame};
    // A hidden target has length 0, so the loop below never picks it for shortening.
    int lengths[2] = {characterCount(full[0]), target->isVisible() ? characterCount(full[1]) : 0};
    auto lineWidth = [&] { return renderedWidth(author) + renderedWidth(word) + renderedWidth(target); };
    // Takes one character at a time off the longer name, and off the author's when they are equal.
    // Lengths 12 and 9 go to 9 and 9, then 8 and 9, then 8 and 8, until the line fits. It gives up
    // once the longer name is down to kShortestName, even if the line is still too wide.
    while (lineWidth() > room) {
        const int longer = lengths[1] > lengths[0] ? 1 : 0;
        if (lengths[longer] <= kShortestName) break;
        --lengths[longer];
        // Cuts from the full name each time, not from the text already shortened.
        parts[longer]->setString(getLimitUtf8String(full[longer], lengths[longer]));
    }
    // Gives each part its final width, 0 for a hidden one; the caller then lays the line out
    // again.
    for (engine::ui::Text* part : {author, word, target}) setLaidOutWidth(part, renderedWidth(part));
}

}  // namespace

// Runs again after a successful support, so that the totals, bar and buttons follow the service's
// figures.
void ActivityDetailLayer::initPkInfo() {
    ScreenRequest::send(
        *this, [id = activity.competitionid] { ProtocolManager::getInstance()->SendGetPkInfo(id); },
        [this] { onPkInfoLoaded(); }, {.showFailureBox = false, .stillShowing = stillShowing()});
}

// Fills both sides in one pass and keeps their totals, because the bar and the winner need the two
// together.
void ActivityDetailLayer::onPkInfoLoaded() {
    Widget* panel = findInUI("Panel_pkinfo");
    if (!panel) return;
    const std::vector<PKInfoRow>& rows = DataManager::getInstance()->pkRows.rows;
    // A pair needs both sides; with fewer rows the panel shows nothing to support.
    if (rows.size() < kSides) {
        enableSupports(false);
        return;
    }
    const bool settled = activity.calculated != 0;
    int totals[kSides] = {};
    const char* titles[kSides] = {"firsttitle", "secondtitle"};
    const char* subtitles[kSides] = {"firstsubtitle", "secondsubtitle"};
    for (int side = 0; side < kSides; ++side) {
        const PKInfoRow& row = rows[static_cast<std::size_t>(side)];
        totals[side] = pkTotal(row);
        setTextHelper(titles[side], row.title, false, panel);
        setTextHelper(subtitles[side], row.subtitle, true, panel);
        setTextHelper(sideName("allscore", side), std::to_string(totals[side]), false, panel);
        // The same total goes to a second text, the one named for the rate.
        setTextHelper(sideName("allscore_rate", side), std::to_string(totals[side]), false, panel);
        setTextHelper(sideName("zanscore", side), std::to_string(row.likes), false, panel);
        setTextHelper(sideName("giftscore", side), std::to_string(row.gift_score), false, panel);
        setTextHelper(sideName("supportcount", side), std::to_string(row.supportcount), false, panel);
        setTextHelper(sideName("workcount", side), std::to_string(row.workcount), false, panel);
    }
    const PkBar bar = pkBar(totals[0], totals[1]);
    if (Widget* first = findInUI("Panel_supportrate", panel)) first->setScaleX(static_cast<float>(bar.first));
    if (Widget* second = findInUI("Panel_supportrate2", panel))
        second->setScaleX(static_cast<float>(bar.second));
    // Before settlement the winner is None, which hides both marks; a tie does the same.
    const PkWinner winner = pkWinner(totals[0], totals[1], settled);
    if (Widget* mark = findInUI("Image_win", panel)) mark->setVisible(winner == PkWinner::First);
    if (Widget* mark = findInUI("Image_win2", panel)) mark->setVisible(winner == PkWinner::Second);
    // One support uses up the pair: backing either side disables both buttons.
    const bool supported = rows[0].alreadysupport != 0 || rows[1].alreadysupport != 0;
    enableSupports(!settled && !supported);
    // Only the supported side loses its image, which matches what supportSide does at the tap.
    if (Widget* image = findInUI("Image_supportfirst", panel)) image->setVisible(rows[0].alreadysupport == 0);
    if (Widget* image = findInUI("Image_supportsecond", panel))
        image->setVisible(rows[1].alreadysupport == 0);
}

// Both buttons always change together, since a support for one side also rules out the other.
void ActivityDetailLayer::enableSupports(bool enabled) {
    for (const char* name : {"Button_supportfirst", "Button_supportsecond"})
        if (Widget* button = findInUI(name)) button->setEnabled(enabled);
}

void ActivityDetailLayer::supportSide(int side) {
    const std::vector<PKInfoRow>& rows = DataManager::getInstance()->pkRows.rows;
    if (rows.size() < kSides || side < 0 || side >= kSides) return;
    // The picture id and the pair's id are copied now, so the request does not depend on the rows
    // staying the same.
    const std::string picture = rows[static_cast<std::size_t>(side)].picid;
    const int pair = DataManager::getInstance()->pkRows.competitionid;
    // Points to a string literal, so the pointer captured by the failure callback stays valid
    // after this method returns.
    const char* image = side == 0 ? "Image_supportfirst" : "Image_supportsecond";
    // The support shows at once; a refusal gives the side its image and both buttons back.
    if (Widget* shown = findInUI(image)) shown->setVisible(false);
    enableSupports(false);
    ScreenRequest::send(
        *this, [pair, picture] { ProtocolManager::getInstance()->SendPkSupport(pair, picture); },
        [this] { initPkInfo(); }, {.stillShowing = stillShowing()},
        [this, image] {
            if (Widget* shown = findInUI(image)) shown->setVisible(true);
            enableSupports(true);
        });
}

// Loads comments from the given offset and rebuilds the panel whether the request succeeds or
// fails, so that comments already held stay visible after a failure.
void ActivityDetailLayer::requestActivityCommentlist(int first) {
    start = first;
    const int id = activity.competitionid;
    ScreenRequest::send(
        *this, [id, first] { ProtocolManager::getInstance()->SendGetPkComment(id, first, kCommentPageSize); },
        [this] {
            initActivityCommentPanel();
            // When the judging offer is taken up here, the footer is left alone.
            if (takeJudgingOffer(true)) return;
            setFooter(DataManager::getInstance()->pkComments.list.empty() ? Footer::NoMore
                                                                          : Footer::PullToLoad);
        },
        {.showFailureBox = false, .stillShowing = stillShowing()},
        [this] {
            initActivityCommentPanel();
            onListRequestFailed();
        });
}

// Rebuilds every comment row from DataManager's list instead of appending. `start` is counted up
// from 0 again, so it ends as the number of rows built, whatever offset was requested.
void ActivityDetailLayer::initActivityCommentPanel() {
    if (!getUIRoot()) return;
    rowIndex = 0;
    start = 0;
    workRows.clear();
    // Cleared once for each row template, as the same list view holds work rows and comment rows
    // in turn.
    for (Widget* model : {latestTemplate.get(), rankedTemplate.get(), commentTemplate.get()})
        if (model) cleanListView(list.get(), model);
    const PKCommentList& comments = DataManager::getInstance()->pkComments;
    Widget* panel = findInUI("Panel_pkinfo");
    setTextHelper("commentcount",
                  std::to_string(comments.totalcounts) + getMessage(activitymsg::CommentsSuffix), false,
                  panel);
    if (panel) panel->setVisible(true);
    for (const PKComment& comment : comments.list) {
        Widget* row = seekListView(list.get(), rowIndex, commentTemplate.get());
        if (!row) break;
        // The tags here carry the commentator's user id, not the row's position.
        if (Widget* author = findInUI("Button_avar", row)) author->setTag(comment.commentatorid);
        if (Widget* replyButton = findInUI("Button_replycomment", row))
            replyButton->setTag(comment.commentatorid);
        showAvatarAddress(findAs<engine::ui::ImageView>("Image_avar", row), comment.commentatoravar);
        setTextHelper("user1", comment.commentatorname, false, row);
        setTextHelper("reply", getMessage(activitymsg::RepliedTo), false, row);
        // An empty vianame marks a comment that answers nobody; the reply word and second name are
        // then hidden and count as zero width when the line is fitted.
        const bool reply = !comment.vianame.empty();
        if (Widget* word = findInUI("Text_reply", row)) word->setVisible(reply);
        if (Widget* name = findInUI("Text_user2", row)) name->setVisible(reply);
        if (reply) setTextHelper("user2", comment.vianame, false, row);
        auto* content = findAs<engine::ui::Text>("Text_usercomment", row);
        setTextHelper(content, comment.content, true);
        if (content) {
            // The row grows with its text: a rendered height of 40 gives a row of 148. The text
            // must be set first, as the height is measured from it.
            const float height = content->getAutoRenderSize().height;
            setLaidOutHeight(content, height);
            setLaidOutHeight(row, height + kCommentRowPadding);
            row->doLayout();
        }
        setTextHelper("date", comment.time, false, row);
        if (auto* names = findAs<engine::ui::ListView>("ListView_commentator", row)) {
            // Has to follow the name texts and their visibility, because it measures both.
            fitCommentatorNames(names, comment);
            names->forceDoLayout();
        }
        ++rowIndex;
        ++start;
    }
    if (auto* view = list.get()) view->forceDoLayout();
}

// Opens the comment bar first and then gives it the send action, which needs the box to exist. The
// text is read when the user sends, before the box is removed.
void ActivityDetailLayer::onCommentClick(int viaId, const std::string& placeholder) {
    ShowMessageBox("", "", kBoxCommentBar, false, placeholder);
    if (!g_MessageBoxLayer) return;
    g_MessageBoxLayer->setSendCallback(whileOpen([this, viaId] {
                                           const std::string text =
                                               g_MessageBoxLayer->getTextField("single_input");
                                           onSendPkComment(text, viaId);
                                           if (g_MessageBoxLayer->getParent())
                                               g_MessageBoxLayer->removeFromParent();
                                       }),
                                       nullptr);
}

// Success reloads the comments from the beginning, so that the list is rebuilt from the service's
// answer.
void ActivityDetailLayer::onSendPkComment(const std::string& content, int viaId) {
    ScreenRequest::send(
        *this,
        [id = activity.competitionid, content, viaId] {
            ProtocolManager::getInstance()->SendPkComment(id, content, viaId);
        },
        [this] { requestActivityCommentlist(0); }, {.stillShowing = stillShowing()});
}
