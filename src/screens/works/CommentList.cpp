#include "screens/works/CommentList.h"

#include <algorithm>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/works/CommentDetailLayer.h"
#include "screens/works/RowGeometry.h"
#include "screens/works/WorkPageText.h"
#include "ui/FloatingNotice.h"
#include "ui/MessageBoxLayer.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRequest.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

namespace {
constexpr int kPageSize = 20;
constexpr int kNoMoreDataCode = 4038;
constexpr int kFromPageStart = -1;
constexpr float kRowHeight = 110;
constexpr float kTextTop = 60;
constexpr float kTextAreaWidth = 460;
constexpr float kTextAreaHeight = 20;
constexpr float kPlainRowExtra = 80;
constexpr float kGiftRowExtra = 102;
constexpr float kInlineGap = 10;
constexpr float kGiftTextGap = 8;
constexpr float kScrollSeconds = 0.1f;
constexpr float kFirstPageScrollSeconds = 0.2f;
constexpr float kInsertedRowShare = 0.5f;
constexpr int kMessageAlbumLead = 510002;
constexpr int kMessageAlbumName = 1695;
constexpr int kMessageAlbumTail = 1696;
constexpr int kMessageReply = 650;
constexpr int kMessageGiftSent = 510001;
constexpr int kMessageGiftGave = 1644;
constexpr int kMessageNoComment = 659;
constexpr int kMessageCommentPlaceholder = 654;
constexpr int kMessageCommentsSuffix = 1123;
const char* const kCommentedImage = "res/UI/Painting_but_works_comments02.png";

using engine::ui::Text;
using engine::ui::Widget;

void show(Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}
}  // namespace

CommentList::CommentList(CommentDetailLayer& owner) : page(owner) {}

void CommentList::reset() {
    commentRows.clear();
    rowCounter = 0;
    commentPage = 0;
    plainMode = true;
    prefix.clear();
    target = WorkComment{};
}

Widget* CommentList::rowTemplate() const {
    return page.findInUI("Panel_usercomment");
}

void CommentList::hideRows() {
    page.cleanListView(page.mainList(), rowTemplate());
    commentRows.clear();
    rowCounter = 0;
}

void CommentList::requestComments(int requested) {
    DataManager::getInstance()->commentList = WorkCommentList{};
    commentPage = requested;
    const int workId = page.getWorkId();
    const ScreenRequestOptions options = page.quietLoadOptions();
    ScreenRequest::send(
        page,
        [=] {
            ProtocolManager::getInstance()->SendGetComments(workId, requested, kFromPageStart, kPageSize);
        },
        // The pull ends first, so that the list comes to rest with its head folded away.
        [this, requested] {
            page.onUnderRefreshDone(kLoadDone);
            page.onHeadRefreshDone(kRefreshDone);
            initForComments(requested > 0);
        },
        options,
        [this, requested] {
            // The service's "no data" is the end of the comments, not a failure.
            const bool noMore = DataManager::getInstance()->lastErrorCode == kNoMoreDataCode;
            page.onUnderRefreshDone(noMore ? kNoMoreData : kLoadFailed);
            page.onHeadRefreshDone(noMore ? kRefreshDone : kRefreshFailed);
            requestCommentsfailedDone(requested);
        });
}

void CommentList::initForComments(bool append) {
    if (!append) hideRows();
    Widget* model = rowTemplate();
    engine::ui::ListView* list = page.mainList();
    const std::vector<WorkComment> loaded = DataManager::getInstance()->commentList.list;
    for (const WorkComment& comment : loaded) {
        Widget* row = page.seekListView(list, rowCounter, model);
        if (!row) break;
        fillRow(row, comment);
        appendRow(row, comment);
    }
    if (!append) {
        if (loaded.empty()) {
            showNoCommentNotice();
        } else {
            show(page.findInUI("Panel_mess"), false);
        }
    }
    finishList(!append);
}

void CommentList::requestCommentsfailedDone(int requested) {
    const bool firstPage = requested <= 0;
    if (firstPage) {
        hideRows();
        showNoCommentNotice();
    }
    // The failed page is asked for again by the next pull-up.
    commentPage = requested - 1;
    finishList(firstPage);
}

void CommentList::showNoCommentNotice() {
    Widget* notice = page.findInUI("Panel_mess");
    page.setTextHelper("nocomment", getMessage(kMessageNoComment), false, notice);
    show(notice, true);
}

void CommentList::finishList(bool firstPage) {
    show(page.findInUI("Panel_under"), true);
    engine::ui::ListView* list = page.mainList();
    if (!list) return;
    list->forceDoLayout();
    page.setUnderSpace();
    if (firstPage) list->scrollToTop(kFirstPageScrollSeconds);
    list->setScrollBarEnabled(true);
}

void CommentList::fillRow(Widget* row, const WorkComment& comment) {
    rowgeometry::setHeight(row, kRowHeight);
    for (const char* name : {"Text_album1", "Text_album2", "Text_albumname", "Button_album"})
        show(page.findInUI(name, row), false);
    const auto kind = static_cast<CommentKind>(comment.type);
    const bool official = kind == CommentKind::Official || kind == CommentKind::Album;
    if (auto* avatar = page.findInUI("Button_useravar", row)) avatar->setTouchEnabled(!official);
    if (auto* select = page.findInUI("Button_select", row)) select->setTouchEnabled(!official);
    show(page.findInUI("Image_guanfang", row), official);
    show(page.findInUI("Image_gifticon", row), kind == CommentKind::Gift);
    showAvatarAddress(page.findAs<engine::ui::ImageView>("Image_useravar", row), comment.commentatoravar);

    placeDate(row, commentDateText(comment.time));
    fillReplyLine(row, comment.commentatorname, comment.viaid, comment.vianame);

    auto* text = page.findAs<Text>("Text_usercomment", row);
    rowgeometry::setTop(text, kTextTop);
    if (text) text->setTextAreaSize({kTextAreaWidth, kTextAreaHeight});
    page.setTextHelper(text, " ", true);

    float rowHeight = kRowHeight;
    const std::optional<GiftEntry> gift =
        kind == CommentKind::Gift ? readGiftEntry(comment.extra_info) : std::nullopt;
    if (gift) {
        // The gift line of a loaded entry shows without its panel; only a gift just sent shows it.
        showGiftLine(row, comment, false);
        page.setTextHelper(text, comment.content, true);
        rowHeight = rowgeometry::textHeight(text) + kGiftRowExtra;
        Widget* giftPanel = page.findInUI("Panel_gift_text", row);
        rowgeometry::setTop(text, kTextTop + (giftPanel ? giftPanel->getContentSize().height : 0));
    } else {
        for (const char* name :
             {"Text_gfit_text_1", "Text_gfit_text_2", "Text_gfit_text_3", "Panel_gift_text"})
            show(page.findInUI(name, row), false);
        if (kind == CommentKind::Album) {
            auto* lead = page.findAs<Text>("Text_album1", row);
            auto* name = page.findAs<Text>("Text_albumname", row);
            auto* tail = page.findAs<Text>("Text_album2", row);
            page.setTextHelper(lead, getMessage(kMessageAlbumLead));
            page.setTextHelper(tail, getMessage(kMessageAlbumTail));
            std::string albumName = getMessage(kMessageAlbumName);
            const std::string placeholder = "%albumname%";
            if (const auto at = albumName.find(placeholder); at != std::string::npos)
                albumName.replace(at, placeholder.size(), comment.content);
            page.setTextHelper(name, albumName);
            page.setTextHelper(text, "", false);
            rowgeometry::placeAfter(name, lead, kInlineGap);
            rowgeometry::placeAfter(tail, name, kInlineGap);
            if (auto* button = page.findInUI("Button_album", row)) {
                rowgeometry::placeAfter(button, lead, kInlineGap);
                engine::ui::FrameRule rule = button->getFrameRule();
                rule.width =
                    engine::ui::Extent{engine::ui::Extent::Unit::Points, rowgeometry::textWidth(name)};
                button->setFrameRule(rule);
                button->setTag(rowCounter);
                button->setVisible(true);
            }
            for (Widget* widget : std::initializer_list<Widget*>{lead, name, tail}) show(widget, true);
        } else {
            page.setTextHelper(text, comment.content, true);
        }
        rowHeight = rowgeometry::textHeight(text) + kPlainRowExtra;
    }
    rowgeometry::setHeight(row, rowHeight);
    if (auto* avatar = page.findInUI("Button_useravar", row)) avatar->setTag(comment.commentatorid);
    row->doLayout();
}

void CommentList::fillReplyLine(Widget* row, const std::string& authorName, int viaId,
                                const std::string& viaName) {
    auto* author = page.findAs<Text>("Text_user1", row);
    auto* word = page.findAs<Text>("Text_replay", row);
    auto* replied = page.findAs<Text>("Text_user2", row);
    const bool reply = viaId != 0;
    show(word, reply);
    show(replied, reply);
    page.setTextHelper(author, authorName);
    if (reply) {
        page.setTextHelper(word, getMessage(kMessageReply));
        page.setTextHelper(replied, DataManager::getInstance()->UseYouReplaceNickname(viaId, viaName));
    }
    // The names end before the date (and the gift icon beside it): the longer name gives way first.
    if (author && row) {
        const auto* date = page.findAs<Text>("Text_date", row);
        const Widget* icon = page.findInUI("Image_gifticon", row);
        const auto* list = page.mainList();
        float end = list ? list->getContentSize().width : row->getContentSize().width;
        if (date) end -= date->getFrameRule().right.value_or(0) + rowgeometry::textWidth(date) + kInlineGap;
        if (icon && icon->isVisible()) end -= icon->getContentSize().width + kInlineGap;
        float room = end - author->getFrameRule().left.value_or(author->getPosition().x);
        if (reply && word && replied) room -= rowgeometry::oneLineWidth(word) + 2 * kInlineGap;
        const std::string second = reply && replied ? replied->getString() : std::string();
        const auto [first, other] =
            rowgeometry::shareOneLine(rowgeometry::oneLineWidth(author),
                                      reply && replied ? rowgeometry::oneLineWidth(replied) : 0, room);
        rowgeometry::fitWidth(author, authorName, first);
        if (reply && replied) rowgeometry::fitWidth(replied, second, other);
    }
    if (!reply) return;
    rowgeometry::placeAfter(word, author, kInlineGap);
    rowgeometry::placeAfter(replied, word, kInlineGap);
}

void CommentList::placeDate(Widget* row, const std::string& date) {
    auto* dateText = page.findAs<Text>("Text_date", row);
    page.setTextHelper(dateText, date);
    // The date keeps to the top right of the row, on the author's line; the gift icon sits just
    // left of its text.
    if (auto* icon = page.findInUI("Image_gifticon", row)) {
        engine::ui::FrameRule rule = icon->getFrameRule();
        rule.right = (dateText ? dateText->getFrameRule().right.value_or(0) : 0) +
                     rowgeometry::textWidth(dateText) + kInlineGap;
        rule.left.reset();
        icon->setFrameRule(rule);
    }
}

void CommentList::showGiftLine(Widget* row, const WorkComment& comment, bool panelShown) {
    const std::optional<GiftEntry> gift = readGiftEntry(comment.extra_info);
    if (!gift) return;
    show(page.findInUI("Panel_gift_text", row), panelShown);
    auto* first = page.findAs<Text>("Text_gfit_text_1", row);
    auto* second = page.findAs<Text>("Text_gfit_text_2", row);
    auto* third = page.findAs<Text>("Text_gfit_text_3", row);
    page.setTextHelper(first, getMessage(kMessageGiftSent));
    page.setTextHelper(second, getMessage(kMessageGiftGave));
    page.setTextHelper(
        third,
        giftCountText(AssetManager::getInstance()->getGiftDetailByGiftId(gift->giftId).name, gift->count));
    rowgeometry::placeAfter(second, first, kGiftTextGap);
    rowgeometry::placeAfter(third, second, kGiftTextGap);
    for (Widget* widget : std::initializer_list<Widget*>{first, second, third}) show(widget, true);
}

void CommentList::appendRow(Widget* row, const WorkComment& comment) {
    commentRows.push_back(comment);
    if (auto* select = page.findInUI("Button_select", row)) select->setTag(rowCounter + 1);
    ++rowCounter;
}

void CommentList::onSelect(Widget* button) {
    if (!button) return;
    const int tag = button->getTag();
    if (tag == 0) {
        plainMode = true;
        return;
    }
    auto* row = dynamic_cast<Widget*>(button->getParent());
    if (tag < 1 || !row || !page.findInUI("Text_user1", row) || tag > static_cast<int>(commentRows.size()))
        return;
    target = commentRows[static_cast<std::size_t>(tag - 1)];
    if (target.commentatorid == DataManager::getInstance()->userid) {
        plainMode = true;
        return;
    }
    prefix = getMessage(kMessageReply) + " : " + page.getTextHelper("user1", row) + " ";
    openInput(prefix);
    plainMode = false;
}

void CommentList::onReadyInput() {
    openInput(plainMode ? getMessage(kMessageCommentPlaceholder) + " " : prefix);
}

void CommentList::openInput(const std::string& placeholder) {
    // The box's bottom bar takes the text; its send reads the bar and closes the box.
    ShowMessageBox("", "", kBoxCommentBar, false, placeholder);
    if (!g_MessageBoxLayer) return;
    g_MessageBoxLayer->setSendCallback(page.whileOpen([this] {
        const std::string text = g_MessageBoxLayer->getTextField("single_input");
        if (!text.empty()) sendCommonFunction(text);
        if (g_MessageBoxLayer->getParent()) g_MessageBoxLayer->removeFromParent();
    }),
                                       nullptr);
}

void CommentList::sendCommonFunction(const std::string& text) {
    const int workId = page.getWorkId();
    const bool plain = plainMode;
    const WorkComment replied = target;
    DataManager* hub = DataManager::getInstance();
    const int ownerId = page.work().ownerid;
    ScreenRequestOptions options;
    options.showLoading = false;
    // The hub hears of the comment even when the page has closed or moved on.
    options.keepAlive = true;
    engine::RefPtr<CommentDetailLayer> held(&page);
    ScreenRequest::send(
        page,
        [&] {
            ProtocolManager::getInstance()->SendComment(workId, text, plain ? 0 : replied.commentatorid,
                                                        plain ? 0 : replied.commentid);
        },
        [held, workId, ownerId] {
            DataManager::getInstance()->RefreshLayerAboutComment(workId, ownerId);
            held->needsRefresh = false;
        },
        options);
    // A reply is answered once: the next comment goes to the work again.
    plainMode = true;
    insertCommentPanel(text, plain);
    hub->UpdateCommentByWorkid(workId);
}

Widget* CommentList::newTopRow() {
    engine::ui::ListView* list = page.mainList();
    Widget* model = rowTemplate();
    Widget* panel = page.workPanel();
    if (!list || !model || !panel) return nullptr;
    Widget* row = model->clone();
    row->setVisible(true);
    list->insertCustomItem(row, list->getIndex(panel) + 1);
    rowgeometry::setHeight(row, kRowHeight);
    return row;
}

void CommentList::insertCommentPanel(const std::string& text, bool plain) {
    DataManager* hub = DataManager::getInstance();
    const UserInfo own = hub->GetLocalUserInfo();
    WorkComment entry;
    entry.commentatorid = hub->userid;
    entry.commentatorname = own.nickname;
    entry.commentatoravar = own.avar;
    if (!plain) {
        entry.viaid = target.commentatorid;
        entry.vianame = target.commentatorname;
    }
    entry.content = text;
    entry.workid = page.getWorkId();
    Widget* row = insertLocalRow(entry);

    WorkDetaile& work = page.work();
    work.commentcounts += 1;
    work.alreadycomment = 1;
    page.setTextHelper("commenttext", std::to_string(work.commentcounts) + getMessage(kMessageCommentsSuffix),
                       false, page.workPanel());
    if (auto* button = page.findAs<engine::ui::Button>("Button_sendcomment"))
        button->loadTextures(kCommentedImage, kCommentedImage, kCommentedImage);
    if (row) scrollToInsertedRow();
}

Widget* CommentList::insertLocalRow(const WorkComment& entry) {
    Widget* row = newTopRow();
    if (!row) {
        commentRows.push_back(entry);
        ++rowCounter;
        return nullptr;
    }
    const UserInfo own = DataManager::getInstance()->GetLocalUserInfo();
    showAvatarAddress(page.findAs<engine::ui::ImageView>("Image_useravar", row), own.avar);
    show(page.findInUI("Image_guanfang", row), false);
    if (auto* avatar = page.findInUI("Button_useravar", row)) {
        avatar->setTouchEnabled(true);
        avatar->setTag(entry.commentatorid);
    }
    if (auto* select = page.findInUI("Button_select", row)) select->setTouchEnabled(true);
    for (const char* name : {"Text_album1", "Text_album2", "Text_albumname", "Button_album"})
        show(page.findInUI(name, row), false);
    auto* text = page.findAs<Text>("Text_usercomment", row);
    const std::optional<GiftEntry> gift = readGiftEntry(entry.extra_info);
    const bool giftEntry = static_cast<CommentKind>(entry.type) == CommentKind::Gift;
    show(page.findInUI("Image_gifticon", row), giftEntry);
    placeDate(row, get_date_now(0) + " " + get_time_now(0));
    fillReplyLine(row, entry.commentatorname, entry.viaid, entry.vianame);
    // The gift texts are not children of the gift panel, so a plain row hides them one by one.
    for (const char* name : {"Text_gfit_text_1", "Text_gfit_text_2", "Text_gfit_text_3", "Panel_gift_text"})
        show(page.findInUI(name, row), false);
    page.setTextHelper(text, entry.content, true);
    float rowHeight = rowgeometry::textHeight(text) + kPlainRowExtra;
    if (giftEntry && gift) {
        showGiftLine(row, entry, true);
        rowHeight = rowgeometry::textHeight(text) + kGiftRowExtra;
        Widget* giftPanel = page.findInUI("Panel_gift_text", row);
        rowgeometry::setTop(text,
                            rowgeometry::topOf(text) + (giftPanel ? giftPanel->getContentSize().height : 0));
    }
    rowgeometry::setHeight(row, rowHeight);
    row->doLayout();
    appendRow(row, entry);
    show(page.findInUI("Panel_mess"), false);
    if (auto* list = page.mainList()) list->forceDoLayout();
    return row;
}

void CommentList::scrollToInsertedRow() {
    engine::ui::ListView* list = page.mainList();
    Widget* panel = page.workPanel();
    if (!list || !panel) return;
    const float total = page.getAllPanelHeight(list);
    const float shown = list->getContentSize().height;
    const float panelHeight = panel->getContentSize().height;
    if (total < shown + panelHeight * kInsertedRowShare) {
        list->scrollToBottom(kScrollSeconds);
    } else {
        // The same share of the scroll range as half the work panel brings the new row into view.
        const float share = std::min(1.0f, panelHeight * kInsertedRowShare / (total - shown));
        const float lowest = shown - list->getInnerContainerSize().height;
        list->scrollToPosition({0, lowest * (1.0f - share)}, kScrollSeconds);
    }
}
