/*
 * Turns the records that DataManager holds into rows of the message centre's list, and carries out
 * what the follow and reply buttons do. Each fill adds behind the rows already there, so a further
 * page continues the list and reset must come before a rebuild. Replying runs through stored
 * state: fillComments remembers each comment by id, onReply selects one, and sending looks the
 * selected one up again, while unsent texts wait per comment until a reply goes through.
 */
#include "screens/messages/MessageRows.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/messages/CommonWorkMessLayer.h"
#include "screens/works/RowGeometry.h"
#include "ui/FloatingNotice.h"
#include "ui/FollowButton.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRequest.h"
#include "util/Dates.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

namespace rowmsg {
constexpr int RepliedTo = 650;
constexpr int LikedYourWork = 658;
constexpr int NoComments = 671;
constexpr int NoLikes = 672;
constexpr int NoOwnFans = 662;
constexpr int NoFans = 663;
constexpr int NoOwnFollows = 664;
constexpr int NoFollows = 665;
}  // namespace rowmsg

// fitNames takes these two gaps off the room for the names and fillComments places the labels with
// them; the two must agree, or a name can run into the picture.
constexpr float kReplyGap = 20.0f;
constexpr float kNameGap = 10.0f;
constexpr float kCommentRowBase = 100.0f;
constexpr float kCommentRowLeast = 176.0f;
constexpr float kNameWidth = 400.0f;

// The names of a comment row end before the work's picture: both whole when they fit, otherwise
// the longer one gives way first. `replied` is null when the comment answers no one.
void fitNames(const Widget* list, Widget* row, engine::ui::Text* name, const std::string& author,
              engine::ui::Text* replied, engine::ui::Text* other, const std::string& otherName) {
    if (!row || !name) return;
    float end = list ? list->getContentSize().width : row->getContentSize().width;
    // The names end a gap before the picture: in a list 720 wide, a picture 120 wide with a right
    // margin of 20 leaves 720 - 20 - 120 - 10 = 570. Without a picture the full width counts.
    if (const auto* picture = dynamic_cast<const Widget*>(row->getChildByName("Button_pic")))
        end -= picture->getFrameRule().right.value_or(0) + picture->getContentSize().width + kNameGap;
    float room = end - name->getFrameRule().left.value_or(0);
    // The words between the names are not shortened, so their width and both gaps come off before
    // the names share the rest.
    if (replied && other) room -= rowgeometry::oneLineWidth(replied) + kReplyGap + kNameGap;
    const auto [first, second] = rowgeometry::shareOneLine(
        rowgeometry::oneLineWidth(name), replied && other ? rowgeometry::oneLineWidth(other) : 0, room);
    rowgeometry::fitWidth(name, author, first);
    if (replied && other) rowgeometry::fitWidth(other, otherName, second);
}

// The size test keeps size() - 4 from wrapping round on short addresses. The match is exact:
// ".JPG", or anything after ".jpg", gives false and the picture is not loaded.
bool isJpeg(const std::string& address) {
    return address.size() >= 4 && address.compare(address.size() - 4, 4, ".jpg") == 0;
}

void show(Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

}  // namespace

// The remembered comments and saved replies stay, so a reply bar open during a rebuild still finds
// its comment and unsent texts are not lost.
void MessageRows::reset() {
    rows = 0;
    shownUserIds.clear();
}

Widget* MessageRows::nextRow(const std::string& templateName, int index) {
    return screen.seekListView(screen.findAs<engine::ui::ListView>("ListView_main"), index,
                               screen.findInUI(templateName));
}

void MessageRows::showEmpty(int message) {
    Widget* notice = screen.findInUI("Panel_nomess");
    if (!notice) return;
    screen.setTextHelper("nomess", getMessage(message), true, notice);
    notice->setVisible(true);
}

void MessageRows::fillComments() {
    const std::vector<WorkComment>& comments = DataManager::getInstance()->messageCentre.commentlist;
    for (const WorkComment& comment : comments) {
        Widget* row = nextRow("Panel_comment", rows);
        if (!row) return;
        ++rows;
        if (Widget* user = screen.findInUI("Button_commentuser", row)) user->setTag(comment.commentatorid);
        showAvatarAddress(screen.findAs<engine::ui::ImageView>("Image_commentavar", row),
                          comment.commentatoravar);
        auto* name = screen.findAs<engine::ui::Text>("Text_commentnickname", row);
        auto* replied = screen.findAs<engine::ui::Text>("Text_commentreplay", row);
        auto* you = screen.findAs<engine::ui::Text>("Text_commentyou", row);
        const bool reply = comment.viaid != 0;
        show(replied, reply);
        show(you, reply);
        const std::string repliedName =
            reply ? DataManager::getInstance()->UseYouReplaceNickname(comment.viaid, comment.vianame) : "";
        // The labels get their full texts first, because fitNames measures them. placeAfter has to
        // wait until the names are cut, or the second name would be placed behind the uncut first
        // one.
        screen.setTextHelper(name, comment.commentatorname);
        if (reply) {
            screen.setTextHelper(replied, getMessage(rowmsg::RepliedTo));
            screen.setTextHelper(you, repliedName);
        }
        fitNames(screen.findInUI("ListView_main"), row, name, comment.commentatorname,
                 reply ? replied : nullptr, you, repliedName);
        if (reply) {
            rowgeometry::placeAfter(replied, name, kReplyGap);
            rowgeometry::placeAfter(you, replied, kNameGap);
        }
        auto* content = screen.findAs<engine::ui::Text>("Text_comment", row);
        // An empty comment becomes one space, so the height below is not measured on an empty
        // label.
        screen.setTextHelper(content, comment.content.empty() ? " " : comment.content, true);
        // The row grows with its text, and stays tall enough for its reply button.
        const float textHeight = rowgeometry::textHeight(content);
        rowgeometry::setHeight(content, textHeight);
        // A text 60 high gives 160 and is raised to 176; at 90 the row becomes 190. The layout
        // call must follow, since it works from the new height.
        rowgeometry::setHeight(row, std::max(textHeight + kCommentRowBase, kCommentRowLeast));
        row->doLayout();
        screen.setTextHelper("commentdate", getSmartDate(comment.time, false, false), false, row);
        if (Widget* picture = screen.findInUI("Button_pic", row)) {
            picture->setTag(comment.workid);
            if (isJpeg(comment.previewUrl))
                showImageAddress(screen.findAs<engine::ui::ImageView>("Image_pic", picture),
                                 comment.previewUrl);
        }
        if (Widget* replyButton = screen.findInUI("Button_replaycomment", row))
            replyButton->setTag(comment.commentid);
        show(screen.findInUI("Image_new", row), comment.unread != 0);
        // onReply and sendCommonFunction read the comment from here. An id that comes again
        // replaces the older copy.
        rowComments[comment.commentid] = comment;
    }
    if (comments.empty()) showEmpty(rowmsg::NoComments);
}

// Uses the same row counter as fillComments. No record is kept per like, as the tags already hold
// the work and user ids.
void MessageRows::fillLikes() {
    const std::vector<Likeinfo>& likes = DataManager::getInstance()->messageCentre.likelist;
    for (const Likeinfo& like : likes) {
        Widget* row = nextRow("Panel_zanwo", rows);
        if (!row) return;
        ++rows;
        if (Widget* work = screen.findInUI("Button_tocomment", row)) work->setTag(like.workid);
        if (Widget* user = screen.findInUI("Button_zanuser", row)) user->setTag(like.userid);
        showAvatarAddress(screen.findAs<engine::ui::ImageView>("Image_zanavar", row), like.useraver);
        screen.setTextLimitHelper("zannickname", like.nickname, kNameWidth, row);
        screen.setTextHelper("zantime", getSmartDate(like.time, false, false), false, row);
        screen.setTextHelper("zanmes", getMessage(rowmsg::LikedYourWork), false, row);
        if (isJpeg(like.previewUrl))
            showImageAddress(screen.findAs<engine::ui::ImageView>("Image_zanpic", row), like.previewUrl);
        show(screen.findInUI("Image_new", row), like.unread != 0);
    }
    if (likes.empty()) showEmpty(rowmsg::NoLikes);
}

// The shown ids serve both as the check against repeats and as the row counter. An id goes in only
// after its row exists, so a failed row leaves no gap and the user can still be added later.
void MessageRows::initZanTaLayer(const UserInfo& user) {
    if (std::find(shownUserIds.begin(), shownUserIds.end(), user.userid) != shownUserIds.end()) return;
    Widget* row = nextRow("Panel_fensi", static_cast<int>(shownUserIds.size()));
    if (!row) return;
    shownUserIds.push_back(user.userid);
    const DataManager* hub = DataManager::getInstance();
    if (Widget* avatar = screen.findInUI("Button_fensiaver", row)) avatar->setTag(user.userid);
    // The own user may stand in a list too, but with a follow button that is hidden and takes no
    // touch.
    const bool other = user.userid != hub->userid;
    if (Widget* follow = screen.findInUI("Button_fensiguanzhu", row)) {
        follow->setTag(user.userid);
        follow->setVisible(other);
        follow->setTouchEnabled(other);
        Widget* image = screen.findInUI("Image_guanzhu", follow);
        FollowButton::show(image, user.alreadyfollow);
        show(image, other);
    }
    showAvatarAddress(screen.findAs<engine::ui::ImageView>("Image_fensisavar", row), user.avar);
    screen.setTextLimitHelper("fensinickname", user.nickname, kNameWidth, row);
    screen.setTextHelper("fensilevel", hub->CalculatePaintLevelStringByExp(user.exp, false), false, row);
    screen.setTextHelper("fensiwealthlevel", hub->CalculateRichLevelStringByExp(user.wealthscore, false),
                         false, row);
}

// The notice depends on the answer being empty, not on whether rows were added: a page of users
// already listed adds nothing and shows no notice.
void MessageRows::initfensipanel() {
    const std::vector<UserInfo>& users = DataManager::getInstance()->messageCentre.fansOrfollowlist;
    for (const UserInfo& user : users) initZanTaLayer(user);
    if (!users.empty()) return;
    const bool own = screen.listUserId == DataManager::getInstance()->userid;
    if (screen.viewMode == FansOfUser) showEmpty(own ? rowmsg::NoOwnFans : rowmsg::NoFans);
    if (screen.viewMode == FollowsOfUser) showEmpty(own ? rowmsg::NoOwnFollows : rowmsg::NoFollows);
}

// The own user's row depends on `ownLike` and comes from userMap, so an answer that still names
// the own user after the like was taken back adds no row. With `ownLike` set, a first page of 7,
// own, 9 reads own, 7, 9. Later pages skip the own user.
void MessageRows::fillLikers(bool ownLike, bool appending) {
    DataManager* hub = DataManager::getInstance();
    if (ownLike && !appending) {
        const auto own = hub->userMap.find(hub->userid);
        if (own != hub->userMap.end()) initZanTaLayer(own->second);
    }
    for (const UserInfo& user : hub->messageCentre.fansOrfollowlist)
        if (user.userid != hub->userid) initZanTaLayer(user);
}

void MessageRows::onFollow(Widget* button) {
    Widget* image = screen.findInUI("Image_guanzhu", button);
    if (!image) return;
    FollowButton::toggle(screen, button->getTag(), image, [this](int) {
        // The hub marks the lists concerned; this one shows the change already.
        screen.needsRefresh = false;
    });
}

void MessageRows::onReply(int commentId, Widget* button) {
    const auto found = rowComments.find(commentId);
    if (found == rowComments.end()) return;
    if (found->second.commentatorid == DataManager::getInstance()->userid) return;
    selectedCommentId = commentId;
    // The button must sit directly in its row, since its parent is taken as the row.
    repliedRow = UiRef<Widget>(&screen, button ? dynamic_cast<Widget*>(button->getParent()) : nullptr);
    repliedComment = found->second;
    Widget* bar = screen.findInUI("Panel_input");
    auto* box = screen.findAs<engine::ui::EditBox>("EditBox_single_input_mid", bar);
    if (!bar || !box) return;
    // An unsent reply to this comment comes back for another try.
    box->setText(getLastCommonBytCommonId(commentId));
    box->setPlaceHolder(getMessage(rowmsg::RepliedTo) + ":" + found->second.commentatorname);
    bar->setVisible(true);
    box->attachWithIME();
}

void MessageRows::closeReplyBar() {
    Widget* bar = screen.findInUI("Panel_input");
    if (auto* box = screen.findAs<engine::ui::EditBox>("EditBox_single_input_mid", bar)) box->detachWithIME();
    show(bar, false);
}

// The text is read before the bar closes. An empty text closes the bar without sending.
void MessageRows::onSendReply() {
    const std::string text = screen.getTextField("single_input_mid", screen.findInUI("Panel_input"));
    closeReplyBar();
    if (!text.empty()) sendCommonFunction(text);
}

void MessageRows::onCancelReply() {
    // Saved before closing, so onReply can put the text back when the same comment is chosen
    // again.
    recoreCommonBytCommonId(selectedCommentId);
    closeReplyBar();
}

void MessageRows::sendCommonFunction(const std::string& text) {
    const auto found = rowComments.find(selectedCommentId);
    if (found == rowComments.end()) return;
    // A copy, because the answer comes later: by then another comment may be selected or the
    // stored record replaced. The callbacks need the ids that were sent.
    const WorkComment replied = found->second;
    ScreenRequest::send(
        screen,
        [replied, text] {
            ProtocolManager::getInstance()->SendComment(replied.workid, text, replied.commentatorid,
                                                        replied.commentid);
        },
        [this, replied] {
            if (Widget* row = repliedRow.get()) show(screen.findInUI("Image_new", row), false);
            resetCommonBytCommonId(replied.commentid);
            screen.setSuspensionFrame(kReplySent);
            DataManager::getInstance()->RefreshLayerAboutComment(replied.workid, replied.commentatorid);
        },
        {.showFailureBox = false},
        [this, replied, text] {
            // The bar was closed before sending, so the text is kept here for the next onReply on
            // this comment.
            savedReplies[replied.commentid] = text;
            screen.setSuspensionFrame(kReplyFailed);
        });
}

// Reads the box as it stands, so it must run while the text still belongs to `commentId`. An empty
// box stores nothing and leaves an earlier saved text in place.
void MessageRows::recoreCommonBytCommonId(int commentId) {
    const std::string text = screen.getTextField("single_input_mid", screen.findInUI("Panel_input"));
    if (!text.empty()) savedReplies[commentId] = text;
}

// Gives an empty text when nothing was saved, with which onReply also clears what the box held for
// another comment.
std::string MessageRows::getLastCommonBytCommonId(int commentId) const {
    const auto found = savedReplies.find(commentId);
    return found == savedReplies.end() ? std::string() : found->second;
}

void MessageRows::resetCommonBytCommonId(int commentId) {
    savedReplies.erase(commentId);
}
