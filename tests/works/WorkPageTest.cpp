// A work's page against the local service and its demo community, driven by touches: what it
// shows, liking with its roll-backs, following the author, comments with replies and paging, and
// answers that arrive after the page closed.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "screens/works/CommentDetailLayer.h"
#include "screens/works/CommentList.h"
#include "screens/works/SwipeListScreen.h"
#include "screens/works/WorkGifts.h"
#include "screens/works/WorkLikes.h"
#include "screens/works/WorkSwipe.h"
#include "support/FloatingNotices.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/MessageBoxLayer.h"
#include "ui/Openers.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenParticles.h"
#include "ui/WebViewLayer.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;
constexpr int kDemoWork = 1;
constexpr int kOtherDemoWork = 2;
constexpr int kMissingWork = 987654;
constexpr int kCommentPageSize = 20;

// Sends through the service client and steps until the answer has been handled.
bool answered(GameDriver& driver, const std::function<void()>& send) {
    int outcome = 0;
    send();
    HTTPManager::getInstance()->setHttpCallback([&outcome] { outcome = 1; }, [&outcome] { outcome = -1; },
                                                false);
    driver.stepUntil([&outcome] { return outcome != 0; }, kAnswerFrames);
    return outcome == 1;
}

// The shown comment rows of the page, top first.
std::vector<Widget*> shownRows(const CommentDetailLayer& page) {
    std::vector<Widget*> rows;
    auto* list = page.mainList();
    if (!list) return rows;
    for (const auto& item : list->getItems()) {
        if (item->getName() == "Panel_usercomment" && item->isVisible()) rows.push_back(item.get());
    }
    return rows;
}

Widget* rowSaying(const CommentDetailLayer& page, const std::string& content) {
    for (Widget* row : shownRows(page)) {
        if (page.getTextHelper("usercomment", row) == content) return row;
    }
    return nullptr;
}

// Taps the middle of a widget through the real touch dispatch.
void tapWidget(GameDriver& driver, Widget* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisibleInTree());
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    const engine::Size size = widget->getContentSize();
    driver.tapAt(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
    driver.step();
}

class WorkPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!service.available()) return;
        ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
        ASSERT_FALSE(hub()->accessToken.empty());
    }

    static DataManager* hub() { return DataManager::getInstance(); }
    static ProtocolManager* client() { return ProtocolManager::getInstance(); }

    // Opens a work's page and waits until its work, comments and likers have answered.
    engine::RefPtr<CommentDetailLayer> open(int workId) {
        engine::RefPtr<CommentDetailLayer> page(openWorkPage(workId));
        if (!page) return page;
        const bool loaded = driver.stepUntil(
            [&] {
                return page->moveStateOf() == MoveState::Settled &&
                       HTTPManager::getInstance()->pendingCallbacks() == 0 && !BaseScene::getClickBusy();
            },
            kAnswerFrames);
        EXPECT_TRUE(loaded) << "the page did not settle";
        return page;
    }

    // Closes the failure boxes until no new one comes.
    void dismissBoxes() {
        for (int round = 0; round < 5; ++round) {
            driver.step(30);
            if (!g_MessageBoxLayer->getParent()) return;
            g_MessageBoxLayer->onOKButtonClick(nullptr);
        }
    }

    // Drags the page's list with the finger: down from its top to reload, up past its end for more.
    void pull(CommentDetailLayer& page, bool down) {
        auto* list = page.mainList();
        ASSERT_NE(list, nullptr);
        if (down)
            list->jumpToTop();
        else
            list->jumpToBottom();
        driver.step(2);
        const engine::Vec2 centre = driver.centreOf("ListView_main");
        driver.drag(centre, {centre.x, centre.y + (down ? -400.0f : 400.0f)}, 12);
        driver.step(30);
        ASSERT_TRUE(driver.stepUntil([] { return HTTPManager::getInstance()->pendingCallbacks() == 0; },
                                     kAnswerFrames));
    }

    // Writes in the message box's comment bar, which opened with `placeholder`, and sends by the
    // return key; the box closes.
    void typeAndSend(const std::string& placeholder, const std::string& text) {
        ASSERT_TRUE(g_MessageBoxLayer->getParent());
        ASSERT_EQ(g_MessageBoxLayer->getMode(), kBoxCommentBar);
        EXPECT_FALSE(g_MessageBoxLayer->barFlagSet()) << "the bar stands at the foot of the screen";
        auto* bar = g_MessageBoxLayer->findAs<engine::ui::EditBox>("EditBox_single_input");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getPlaceHolder(), placeholder);
        driver.type(text);
        driver.pressKey(engine::KeyCode::Enter);
        driver.step(30);
        EXPECT_FALSE(g_MessageBoxLayer->getParent());
        ASSERT_TRUE(driver.stepUntil([] { return HTTPManager::getInstance()->pendingCallbacks() == 0; },
                                     kAnswerFrames));
    }

    LocalService service;
    GameDriver driver;
};

TEST_F(WorkPageTest, ShowsTheWorkAndItsCommentsAndLikesAndUnlikesIt) {
    PINTAVO_REQUIRE_SERVICE(service);
    ASSERT_TRUE(answered(driver, [] { client()->SendGetComments(kDemoWork, 0, -1, kCommentPageSize); }));
    const std::size_t firstPage = hub()->commentList.list.size();
    ASSERT_GT(firstPage, 0u);
    ASSERT_TRUE(answered(driver, [] { client()->SendGetWorkDetaile(kDemoWork, 1); }));
    const WorkDetaile before = hub()->workMap[kDemoWork];
    ASSERT_FALSE(before.ownernickname.empty());
    ASSERT_EQ(before.alreadylike, 0);

    engine::RefPtr<CommentDetailLayer> page = open(kDemoWork);
    ASSERT_TRUE(page);
    Widget* panel = page->workPanel();
    EXPECT_EQ(page->getTextHelper("name", panel), before.ownernickname);
    EXPECT_EQ(page->getTextHelper("fansnum1", panel), std::to_string(before.fans_count));
    EXPECT_EQ(page->getTextHelper("zan", panel), std::to_string(before.likecounts));
    EXPECT_EQ(page->getTextHelper("commenttext", panel), std::to_string(before.commentcounts) + " comments");
    EXPECT_EQ(shownRows(*page).size(), firstPage);
    EXPECT_EQ(page->comments().rowCount(), static_cast<int>(shownRows(*page).size()));
    const std::size_t likersBefore = page->likes().likerList().size();
    EXPECT_EQ(static_cast<int>(likersBefore), std::min(before.likecounts, 20));
    driver.step(120);
    driver.saveScreenshot("CommentDetailLayer");

    // The count rises at the tap, the own avatar joins the likers, and the service keeps the like.
    tapWidget(driver, page->findInUI("Button_sendlike"));
    EXPECT_EQ(page->getTextHelper("zan", panel), std::to_string(before.likecounts + 1));
    EXPECT_EQ(page->likes().likerList().size(), likersBefore + 1);
    EXPECT_EQ(page->likes().likerList().back().userid, hub()->userid);
    ASSERT_TRUE(
        driver.stepUntil([] { return HTTPManager::getInstance()->pendingCallbacks() == 0; }, kAnswerFrames));
    driver.step(90);
    hub()->workMap.erase(kDemoWork);
    ASSERT_TRUE(answered(driver, [] { client()->SendGetWorkDetaile(kDemoWork, 1); }));
    EXPECT_EQ(hub()->workMap[kDemoWork].likecounts, before.likecounts + 1);
    EXPECT_EQ(hub()->workMap[kDemoWork].alreadylike, 1);
    page->initFromLocalData();
    page->likes().updateZanByWorkId(kDemoWork);

    // A second tap takes the like back, on the page and at the service.
    tapWidget(driver, page->findInUI("Button_sendlike"));
    EXPECT_EQ(page->getTextHelper("zan", panel), std::to_string(before.likecounts));
    ASSERT_TRUE(
        driver.stepUntil([] { return HTTPManager::getInstance()->pendingCallbacks() == 0; }, kAnswerFrames));
    ASSERT_TRUE(answered(driver, [] { client()->SendGetWorkDetaile(kDemoWork, 1); }));
    EXPECT_EQ(hub()->workMap[kDemoWork].likecounts, before.likecounts);
    EXPECT_EQ(hub()->workMap[kDemoWork].alreadylike, 0);
}

TEST_F(WorkPageTest, AFailedLikeRollsBackUnlessTheLikeExists) {
    PINTAVO_REQUIRE_SERVICE(service);
    // The service has the like already while the hub does not know: the like stays, with the count
    // from before the tap.
    ASSERT_TRUE(answered(driver, [] { client()->SendLike(kDemoWork); }));
    ASSERT_TRUE(answered(driver, [] { client()->SendGetWorkDetaile(kDemoWork, 1); }));
    WorkDetaile& known = hub()->workMap[kDemoWork];
    known.alreadylike = 0;
    const int count = known.likecounts;
    engine::RefPtr<CommentDetailLayer> page = open(kDemoWork);
    ASSERT_TRUE(page);
    hub()->workMap[kDemoWork].alreadylike = 0;
    hub()->workMap[kDemoWork].likecounts = count;
    tapWidget(driver, page->findInUI("Button_sendlike"));
    ASSERT_TRUE(
        driver.stepUntil([] { return g_MessageBoxLayer && g_MessageBoxLayer->getParent(); }, kAnswerFrames));
    EXPECT_EQ(hub()->workMap[kDemoWork].alreadylike, 1);
    EXPECT_EQ(hub()->workMap[kDemoWork].likecounts, count);
    EXPECT_EQ(page->getTextHelper("zan", page->workPanel()), std::to_string(count));
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    driver.step(30);

    // A work the service does not know: the like is taken back.
    WorkDetaile ghost = hub()->workMap[kDemoWork];
    ghost.workid = kMissingWork;
    ghost.alreadylike = 0;
    ghost.likecounts = 7;
    hub()->workMap[kMissingWork] = ghost;
    engine::RefPtr<CommentDetailLayer> missing = open(kMissingWork);
    dismissBoxes();
    hub()->workMap[kMissingWork] = ghost;
    missing->initFromLocalData();
    tapWidget(driver, missing->findInUI("Button_sendlike"));
    ASSERT_TRUE(
        driver.stepUntil([] { return g_MessageBoxLayer && g_MessageBoxLayer->getParent(); }, kAnswerFrames));
    EXPECT_EQ(hub()->workMap[kMissingWork].alreadylike, 0);
    EXPECT_EQ(hub()->workMap[kMissingWork].likecounts, 7);
    EXPECT_EQ(missing->getTextHelper("zan", missing->workPanel()), "7");
}

TEST_F(WorkPageTest, FollowsTheAuthor) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = open(kDemoWork);
    ASSERT_TRUE(page);
    const WorkDetaile before = hub()->workMap[kDemoWork];
    ASSERT_EQ(before.alreadyfollow, 0);
    Widget* follow = page->findInUI("Button_guanzhu", page->workPanel());
    ASSERT_TRUE(follow && follow->isVisible());
    tapWidget(driver, follow);
    ASSERT_TRUE(
        driver.stepUntil([] { return HTTPManager::getInstance()->pendingCallbacks() == 0; }, kAnswerFrames));
    EXPECT_NE(page->findInUI("Image_guanzhu", follow)->getTag(), 0);
    EXPECT_EQ(page->getTextHelper("fansnum1", page->workPanel()), std::to_string(before.fans_count + 1));
    hub()->workMap.erase(kDemoWork);
    ASSERT_TRUE(answered(driver, [] { client()->SendGetWorkDetaile(kDemoWork, 1); }));
    EXPECT_NE(hub()->workMap[kDemoWork].alreadyfollow, 0);
    EXPECT_EQ(hub()->workMap[kDemoWork].fans_count, before.fans_count + 1);
}

TEST_F(WorkPageTest, ACommentShowsAtOnceAndReachesTheService) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = open(kDemoWork);
    ASSERT_TRUE(page);
    const int countBefore = hub()->workMap[kDemoWork].commentcounts;

    // A comment on the work, written in the input bar.
    tapWidget(driver, page->findInUI("Button_sendcomment"));
    driver.step(30);
    driver.saveScreenshot("CommentDetailLayer_commentbar");
    typeAndSend(getMessage(654) + " ", "Lovely colours");
    Widget* mine = rowSaying(*page, "Lovely colours");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(shownRows(*page).front(), mine) << "a new comment shows at the top";
    EXPECT_FALSE(page->findInUI("Text_replay", mine)->isVisible());
    EXPECT_EQ(page->getTextHelper("commenttext", page->workPanel()),
              std::to_string(countBefore + 1) + " comments");

    driver.step(30);
    driver.saveScreenshot("CommentDetailLayer_comments");

    // The service holds both, the reply pointing at the answered comment's author.
    ASSERT_TRUE(answered(driver, [] { client()->SendGetComments(kDemoWork, 0, -1, kCommentPageSize); }));
    const auto& stored = hub()->commentList.list;
    ASSERT_GE(stored.size(), 1u);
    EXPECT_EQ(stored[0].content, "Lovely colours");
    EXPECT_EQ(stored[0].viaid, 0);
    EXPECT_EQ(stored[0].commentatorid, hub()->userid);
}

TEST_F(WorkPageTest, ATappedCommentIsAnsweredOnce) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = open(kDemoWork);
    ASSERT_TRUE(page);
    // A tap on another user's comment answers that user.
    Widget* other = nullptr;
    WorkComment otherComment;
    for (std::size_t index = 0; index < page->comments().rows().size(); ++index) {
        const WorkComment& comment = page->comments().rows()[index];
        if (comment.commentatorid != hub()->userid && comment.type == 0) {
            otherComment = comment;
            for (Widget* row : shownRows(*page)) {
                if (page->findInUI("Button_select", row)->getTag() == static_cast<int>(index) + 1)
                    other = row;
            }
            break;
        }
    }
    ASSERT_NE(other, nullptr) << "the demo work has comments of other users";
    page->mainList()->jumpToBottom();
    driver.step(2);
    tapWidget(driver, page->findInUI("Button_select", other));
    EXPECT_FALSE(page->comments().isPlainMode());
    EXPECT_EQ(page->comments().replyPrefix(), "replied to : " + otherComment.commentatorname + " ");
    typeAndSend(page->comments().replyPrefix(), "Thank you!");
    Widget* reply = rowSaying(*page, "Thank you!");
    ASSERT_NE(reply, nullptr);
    EXPECT_TRUE(page->findInUI("Text_replay", reply)->isVisible());
    // The row is a copy of one that shows another person; the own account has no picture of its own.
    ASSERT_TRUE(hub()->GetLocalUserInfo().avar.empty());
    EXPECT_EQ(page->findAs<engine::ui::ImageView>("Image_useravar", reply)->getImagePath(), kNoAvatarImage);
    // The answered user's name, whole or cut, and the line ends before the date.
    const std::string answeredName = page->getTextHelper("user2", reply);
    const std::string kept =
        answeredName.ends_with("...") ? answeredName.substr(0, answeredName.size() - 3) : answeredName;
    EXPECT_FALSE(kept.empty());
    EXPECT_TRUE(otherComment.commentatorname.starts_with(kept)) << answeredName;
    Widget* named = page->findInUI("Text_user2", reply);
    Widget* date = page->findInUI("Text_date", reply);
    reply->doLayout();
    EXPECT_LE(named->convertToWorldSpace({named->getContentSize().width, 0}).x,
              date->convertToWorldSpace({0, 0}).x);
    EXPECT_TRUE(page->comments().isPlainMode()) << "the next comment goes to the work again";
    driver.step(30);
    driver.saveScreenshot("CommentDetailLayer_reply");

    // Tapping the own comment opens nothing.
    page->mainList()->jumpToBottom();
    driver.step(2);
    tapWidget(driver, page->findInUI("Button_select", reply));
    EXPECT_TRUE(page->comments().isPlainMode());

    ASSERT_TRUE(answered(driver, [] { client()->SendGetComments(kDemoWork, 0, -1, kCommentPageSize); }));
    ASSERT_FALSE(hub()->commentList.list.empty());
    EXPECT_EQ(hub()->commentList.list[0].content, "Thank you!");
    EXPECT_EQ(hub()->commentList.list[0].viaid, otherComment.commentatorid);
}

TEST_F(WorkPageTest, PullingUpPagesTheCommentsAndRetriesAFailedPage) {
    PINTAVO_REQUIRE_SERVICE(service);
    ASSERT_TRUE(answered(driver, [] { client()->SendGetComments(kOtherDemoWork, 0, -1, kCommentPageSize); }));
    const int existing = hub()->commentList.totalcounts;
    const int added = kCommentPageSize + 1 - existing % kCommentPageSize;
    for (int index = 0; index < added; ++index) {
        ASSERT_TRUE(answered(driver, [index] {
            client()->SendComment(kOtherDemoWork, "Comment " + std::to_string(index), 0, 0);
        }));
    }
    const int total = existing + added;
    engine::RefPtr<CommentDetailLayer> page = open(kOtherDemoWork);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->comments().rowCount(), kCommentPageSize);
    int pages = 0;
    while (page->comments().rowCount() < total && pages++ < 5) {
        page->onUnderRefresh();
        ASSERT_TRUE(driver.stepUntil([] { return HTTPManager::getInstance()->pendingCallbacks() == 0; },
                                     kAnswerFrames));
    }
    EXPECT_EQ(page->comments().rowCount(), total);
    EXPECT_EQ(static_cast<int>(shownRows(*page).size()), total);
    // Past the end the service answers that nothing is left: the rows stay and the same page is
    // asked for again by the next pull.
    const int lastPage = page->comments().lastRequestedPage();
    page->onUnderRefresh();
    ASSERT_TRUE(
        driver.stepUntil([] { return HTTPManager::getInstance()->pendingCallbacks() == 0; }, kAnswerFrames));
    EXPECT_EQ(page->comments().rowCount(), total);
    EXPECT_EQ(page->comments().lastRequestedPage(), lastPage);
}

TEST_F(WorkPageTest, PullingTheListReloadsThePageOrPagesTheComments) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = open(kOtherDemoWork);
    ASSERT_TRUE(page);
    // The head rests above the list's top: the work panel is the first thing on screen.
    auto* list = page->mainList();
    const float listTop = list->convertToWorldSpace({0, list->getContentSize().height}).y;
    Widget* panel = page->workPanel();
    EXPECT_NEAR(panel->convertToWorldSpace({0, panel->getContentSize().height}).y, listTop, 1.0f);

    // Pulled down, the page asks for the work again (the count the hub was told is replaced).
    const int likes = hub()->workMap[kOtherDemoWork].likecounts;
    hub()->workMap[kOtherDemoWork].likecounts = likes + 500;
    pull(*page, true);
    EXPECT_EQ(hub()->workMap[kOtherDemoWork].likecounts, likes);
    EXPECT_EQ(page->getTextHelper("zan", page->workPanel()), std::to_string(likes));
    EXPECT_EQ(testing_support::floatingNotice(*page), testing_support::noticeText(kRefreshDone));
    EXPECT_NEAR(panel->convertToWorldSpace({0, panel->getContentSize().height}).y, listTop, 1.0f)
        << "the head went back above the top";

    // Pulled up past the end of a short list, the page asks for the next comment page only: the
    // service has no more, and the work is not asked for again.
    hub()->workMap[kOtherDemoWork].likecounts = likes + 500;
    pull(*page, false);
    EXPECT_EQ(testing_support::floatingNotice(*page), testing_support::noticeText(kNoMoreData));
    EXPECT_EQ(hub()->workMap[kOtherDemoWork].likecounts, likes + 500);
    hub()->workMap[kOtherDemoWork].likecounts = likes;
}

TEST_F(WorkPageTest, AWorkWithoutCommentsSaysSoAndAFailedPullDownToo) {
    PINTAVO_REQUIRE_SERVICE(service);
    WorkDetaile ghost;
    ghost.workid = kMissingWork;
    hub()->workMap[kMissingWork] = ghost;
    engine::RefPtr<CommentDetailLayer> page = open(kMissingWork);
    ASSERT_TRUE(page);
    dismissBoxes();
    Widget* notice = page->findInUI("Panel_mess");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(page->getTextHelper("nocomment", notice), getMessage(659));
    EXPECT_TRUE(shownRows(*page).empty());

    // Pulled down, the failing loads end the pull with the failed notice.
    pull(*page, true);
    EXPECT_EQ(testing_support::floatingNotice(*page), testing_support::noticeText(kRefreshFailed));
    dismissBoxes();
}

TEST_F(WorkPageTest, TheAuthorsAvatarOpensTheAuthorsHomePage) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = open(kDemoWork);
    ASSERT_TRUE(page);
    tapWidget(driver, page->findInUI("Button_avar", page->workPanel()));
    // The home page comes over the work's page, which is hidden once it has settled.
    ASSERT_TRUE(driver.stepUntil([&] { return !page->isVisibleInTree(); }, kAnswerFrames));
    EXPECT_TRUE(page->isOpen());
}

TEST_F(WorkPageTest, AnAlbumEntryOpensTheAlbumsPage) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = open(kDemoWork);
    ASSERT_TRUE(page);
    WorkComment plain;
    plain.content = "Lovely colours";
    WorkComment album;
    album.type = static_cast<int>(CommentKind::Album);
    album.content = "Sea creatures";
    album.extra_info = "7";
    hub()->commentList.list = {plain, album};
    page->comments().initForComments(false);
    const std::vector<Widget*> rows = shownRows(*page);
    ASSERT_EQ(rows.size(), 2u);
    Widget* link = page->findInUI("Button_album", rows[1]);
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(link->isVisible());
    EXPECT_EQ(link->getCallbackName(), "onToAlbumLayer");
    page->onButtonClick(link);

    WebViewLayer* albumPage = nullptr;
    for (const auto& child : g_BaseScene->getChildren()) {
        if (auto* web = dynamic_cast<WebViewLayer*>(child.get())) albumPage = web;
    }
    ASSERT_NE(albumPage, nullptr) << "the album's page opens";
    EXPECT_EQ(albumPage->title, "Sea creatures");
    EXPECT_EQ(albumPage->getTag(), 7);
    EXPECT_EQ(albumPage->shareButton, 1);
    // The page adds the own user's id to the address when it opens.
    EXPECT_TRUE(albumPage->address.starts_with(client()->GetServerUrl(static_cast<int>(ServerRoot::Files)) +
                                               "painting/painting.php?albumid=7&"))
        << albumPage->address;
    albumPage->removeFromParent();
}

TEST_F(WorkPageTest, AnAnswerAfterClosingUpdatesTheHubOnly) {
    PINTAVO_REQUIRE_SERVICE(service);
    hub()->workMap.erase(kOtherDemoWork);
    engine::RefPtr<CommentDetailLayer> page(openWorkPage(kOtherDemoWork));
    ASSERT_TRUE(page);
    // The detail request leaves when the slide-in ends; the page is taken away in that frame.
    ASSERT_TRUE(driver.stepUntil([&] { return page->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    page->removeFromParent();
    EXPECT_FALSE(page->isOpen());
    EXPECT_EQ(page->getUIRoot(), nullptr);
    ASSERT_TRUE(driver.stepUntil([&] { return !hub()->workMap[kOtherDemoWork].ownernickname.empty(); },
                                 kAnswerFrames));
    driver.step(30);
    EXPECT_EQ(page->getUIRoot(), nullptr);
    EXPECT_FALSE(page->isOpen());
}

}  // namespace

namespace {

class WorkPageGiftsTest : public WorkPageTest {};

TEST_F(WorkPageGiftsTest, GiversShowWithCrownsAndAGiftJustSentFliesToTheCounter) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = open(kDemoWork);
    ASSERT_TRUE(page);
    const GetWorkGiftsResult givers = hub()->workGifts;
    ASSERT_EQ(givers.workid, kDemoWork);
    ASSERT_FALSE(givers.list.empty()) << "the demo work has givers";
    Widget* panel = page->workPanel();
    EXPECT_TRUE(page->findInUI("Panel_giftlist", panel)->isVisible());
    EXPECT_FALSE(page->findInUI("Panel_zanlist", panel)->isVisible());
    auto* lines = page->findAs<engine::ui::ListView>("ListView_line", panel);
    ASSERT_NE(lines, nullptr);
    int shown = 0;
    for (const auto& row : lines->getItems()) {
        if (!row->isVisible()) continue;
        EXPECT_EQ(page->findInUI("Image_huangguan", row.get())->isVisible(), shown < 3);
        ++shown;
    }
    EXPECT_EQ(shown, std::min<int>(8, static_cast<int>(givers.list.size())));
    EXPECT_EQ(page->getTextHelper("allgiftexp", panel), hub()->UseKShowNumber(givers.total_exp));

    // The gift screen hands the page a gift it just sent: the counter waits for the flight.
    const int countBefore = hub()->workMap[kDemoWork].gift_count;
    hub()->workMap[kDemoWork].gift_count = countBefore + 3;
    hub()->pendingGiftWorkId = kDemoWork;
    WorkComment entry;
    entry.workid = kDemoWork;
    entry.commentatorid = hub()->userid;
    entry.commentatorname = hub()->GetLocalUserInfo().nickname;
    entry.content = "For the colours";
    entry.extra_info = "1|3";
    page->UpdateSendGiftMessage(entry);
    EXPECT_EQ(hub()->pendingGiftWorkId, 0);
    EXPECT_EQ(page->getTextHelper("gift", panel), std::to_string(countBefore));
    Widget* row = rowSaying(*page, "For the colours");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(shownRows(*page).front(), row);
    EXPECT_TRUE(page->findInUI("Panel_gift_text", row)->isVisible());
    EXPECT_TRUE(page->findInUI("Image_gifticon", row)->isVisible());
    EXPECT_EQ(
        page->getTextHelper("gfit_text_3", row).substr(page->getTextHelper("gfit_text_3", row).size() - 3),
        " X3");
    ASSERT_TRUE(driver.stepUntil(
        [&] { return page->getTextHelper("gift", panel) == std::to_string(countBefore + 3); },
        kAnswerFrames));
    driver.step(30);
    driver.saveScreenshot("CommentDetailLayer_gift");
}

TEST_F(WorkPageGiftsTest, TheNamingHolderSeesTheStripAndShortTextsAreRefused) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = open(kDemoWork);
    ASSERT_TRUE(page);
    WorkDetaile& work = hub()->workMap[kDemoWork];
    work.namingid = hub()->userid;
    work.namingnick = hub()->GetLocalUserInfo().nickname + " of the Long Garden Road";
    work.namingcontent = getMessage(800001);
    // A tap ends the effect that the page's own naming holder brought when it opened.
    page->onButtonClick(page->findInUI("Button_select", page->workPanel()));
    ASSERT_FALSE(page->isParticlePlaying());
    page->showNamingHolder();
    EXPECT_TRUE(page->findInUI("Panel_guanming")->isVisible());
    EXPECT_EQ(page->gifts().namingHolderShown(), hub()->userid);
    Widget* naming = page->findInUI("Panel_guanminglist", page->workPanel());
    EXPECT_TRUE(naming->isVisible());
    EXPECT_TRUE(page->findInUI("Button_changeguanming", naming)->isVisible());
    EXPECT_EQ(page->getTextHelper("guanmingtext", naming), getMessage(800001));
    // The badge's line keeps "as a gift" after the holder's name, which gives way when it is long.
    Widget* badge = page->findInUI("Button_guanming", page->workPanel());
    ASSERT_TRUE(badge && badge->isVisible());
    Widget* line = page->findInUI("ListView_guanmingtext", badge);
    Widget* holder = page->findInUI("Text_guanmingnickname", badge);
    Widget* tail = page->findInUI("Text_guanming2", badge);
    ASSERT_TRUE(line && holder && tail);
    EXPECT_EQ(page->getTextHelper("guanming2", badge), getMessage(1132));
    EXPECT_TRUE(page->getTextHelper("guanmingnickname", badge).ends_with("...")) << "the long name is cut";
    auto rightOf = [](Widget* widget) {
        return widget->convertToWorldSpace({widget->getContentSize().width, 0}).x;
    };
    EXPECT_LE(rightOf(holder), tail->convertToWorldSpace({0, 0}).x + 0.5f);
    EXPECT_LE(rightOf(tail), rightOf(line) + 0.5f);
    // A new holder brings the diamonds over the page, after a moment; the next tap ends them.
    EXPECT_TRUE(page->isParticlePlaying());
    const int played = screen_particles::playedCount();
    driver.step(60);
    EXPECT_EQ(screen_particles::playedCount(), played + 1);
    driver.saveScreenshot("CommentDetailLayer_naming");
    page->onButtonClick(page->findInUI("Button_select", page->workPanel()));
    EXPECT_FALSE(page->isParticlePlaying());

    page->gifts().sendNamingText("a");
    ASSERT_TRUE(g_MessageBoxLayer->getParent());
    EXPECT_EQ(page->gifts().namingText(), getMessage(800001)) << "a refused text is not kept";
    g_MessageBoxLayer->onOKButtonClick(nullptr);
}

}  // namespace

namespace {

class WorkPageSwipeTest : public WorkPageTest {
  protected:
    // Opens the first demo work's page with a list to swipe through, once both works are in the hub.
    engine::RefPtr<CommentDetailLayer> openSwiping(WorkPageOpener opener,
                                                   const std::vector<int>& list = {kDemoWork, kOtherDemoWork},
                                                   SwipeListScreen* openerScreen = nullptr) {
        for (int work : {kDemoWork, kOtherDemoWork}) {
            if (!answered(driver, [work] { client()->SendGetWorkDetaile(work, 1); })) return {};
        }
        engine::RefPtr<CommentDetailLayer> page(openWorkPage(kDemoWork, list, opener, openerScreen));
        if (!settled(page)) return {};
        return page;
    }
    bool settled(const engine::RefPtr<CommentDetailLayer>& page) {
        return page &&
               driver.stepUntil([&] { return page->moveStateOf() == MoveState::Settled; }, kAnswerFrames) &&
               driver.stepUntil([] { return HTTPManager::getInstance()->pendingCallbacks() == 0; },
                                kAnswerFrames);
    }

    // A horizontal drag across the middle of the page's list, quick unless given more steps (one a frame).
    void swipe(float distance, int steps = 4) {
        ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
        const engine::Vec2 centre = driver.centreOf("ListView_main");
        driver.drag({centre.x - distance / 2, centre.y}, {centre.x + distance / 2, centre.y}, steps);
        driver.step(20);
        ASSERT_TRUE(driver.stepUntil([] { return HTTPManager::getInstance()->pendingCallbacks() == 0; },
                                     kAnswerFrames));
    }
};

TEST_F(WorkPageSwipeTest, SwipesThroughTheListAndClosesFromTheFirstWork) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = openSwiping(WorkPageOpener::Feed);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->swipe().size(), 2);

    // Left: the next work fills the page, its comments asked for again.
    swipe(-400);
    EXPECT_EQ(page->getWorkId(), kOtherDemoWork);
    EXPECT_EQ(page->swipe().position(), 1);
    EXPECT_EQ(page->getTextHelper("name", page->workPanel()), hub()->workMap[kOtherDemoWork].ownernickname);
    EXPECT_TRUE(page->comments().isPlainMode());
    // Left past the last work: a notice, and the same work stays.
    swipe(-400);
    EXPECT_EQ(page->getWorkId(), kOtherDemoWork);
    EXPECT_EQ(testing_support::floatingNotice(*page), testing_support::noticeText(kNoMoreWorks));
    driver.step(70);
    // A short slow drag does nothing; right goes back to the first work, and right again closes the page.
    swipe(60, 30);
    EXPECT_EQ(page->getWorkId(), kOtherDemoWork);
    swipe(400);
    EXPECT_EQ(page->getWorkId(), kDemoWork);
    swipe(400);
    ASSERT_TRUE(driver.stepUntil([&] { return !page->isOpen(); }, kAnswerFrames));
}

// A list of tall rows standing in for the feed that opened a page.
class StandInFeed : public engine::Node, public SwipeListScreen {
  public:
    static constexpr float kRowHeight = 400;
    static constexpr float kListHeight = 500;
    static constexpr int kRows = 6;

    bool init() override {
        if (!engine::Node::init()) return false;
        list = engine::ui::ListView::create();
        list->setContentSize({640, kListHeight});
        for (int row = 0; row < kRows; ++row) {
            Widget* item = Widget::create();
            item->setContentSize({640, kRowHeight});
            list->pushBackCustomItem(item);
        }
        addChild(list);
        list->forceDoLayout();
        list->jumpToTop();
        return true;
    }
    engine::ui::ListView* swipedWorkList() override { return list; }
    float swipedRowHeight() override { return kRowHeight; }
    // Where the list's top stands: 0 at its start, growing as it scrolls down.
    float scrolled() const {
        return list->getInnerContainerPosition().y - (kListHeight - list->getInnerContainerSize().height);
    }

    engine::ui::ListView* list = nullptr;
};

TEST_F(WorkPageSwipeTest, GoingBackAfterASwipeScrollsTheFeedToTheWorkShownLast) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<StandInFeed> feed(engine::create<StandInFeed>());
    g_BaseScene->addChild(feed.get(), -1);
    // The tapped work is the feed's second: the page swipes from it, and its rows start one lower.
    const std::vector<int> feedWorks = {kOtherDemoWork, kDemoWork, kOtherDemoWork};

    engine::RefPtr<CommentDetailLayer> unswiped = openSwiping(WorkPageOpener::Feed, feedWorks, feed.get());
    ASSERT_TRUE(unswiped);
    unswiped->onBackButtonClick(nullptr);
    ASSERT_TRUE(driver.stepUntil([&] { return !unswiped->isOpen(); }, kAnswerFrames));
    EXPECT_FLOAT_EQ(feed->scrolled(), 0) << "back on the tapped work leaves the feed where it was";

    engine::RefPtr<CommentDetailLayer> page = openSwiping(WorkPageOpener::Feed, feedWorks, feed.get());
    ASSERT_TRUE(page);
    swipe(-400);
    ASSERT_EQ(page->swipe().position(), 1);
    page->onBackButtonClick(nullptr);
    ASSERT_TRUE(driver.stepUntil([&] { return !page->isOpen(); }, kAnswerFrames));
    driver.step(20);
    // The work shown last is the feed's third: its row comes to the top of the feed.
    EXPECT_NEAR(feed->scrolled(), 2 * StandInFeed::kRowHeight, 1);
    feed->removeFromParent();
}

TEST_F(WorkPageSwipeTest, AWebPagesListNeverSwipesThePageAway) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = openSwiping(WorkPageOpener::WebCommand);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->swipe().openerKind(), static_cast<int>(WorkPageOpener::WebCommand));
    swipe(400);
    EXPECT_TRUE(page->isOpen()) << "a right swipe on the first work keeps a web page's work open";
    swipe(-400);
    EXPECT_EQ(page->getWorkId(), kOtherDemoWork);
}

TEST_F(WorkPageSwipeTest, APageOpenedWithoutAListDoesNotSwipe) {
    PINTAVO_REQUIRE_SERVICE(service);
    engine::RefPtr<CommentDetailLayer> page = open(kDemoWork);
    ASSERT_TRUE(page);
    swipe(-400);
    swipe(400);
    EXPECT_EQ(page->getWorkId(), kDemoWork);
    EXPECT_TRUE(page->isOpen());
}

}  // namespace
