// The rows of the message centre's lists against the local service: replying to a comment from the
// comments list, following from a fans list (never on the own row), and the likers of a work that
// the user likes, the user first and once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/DataManager.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "screens/messages/CommonWorkMessLayer.h"
#include "screens/messages/MessageRows.h"
#include "support/GameDriver.h"
#include "support/ScreenSteps.h"
#include "ui/BaseScene.h"
#include "ui/PictureAddress.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;
constexpr int kDemoWork = 1;
constexpr int kDemoUser = 3;

class MessageRowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!service.available()) return;
        ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
        ASSERT_TRUE(idle());
    }

    static DataManager* hub() { return DataManager::getInstance(); }
    static ProtocolManager* client() { return ProtocolManager::getInstance(); }

    bool idle() { return testing_support::idle(driver); }
    bool answered(const std::function<void()>& send) { return testing_support::answered(driver, send); }
    void tapWidget(Widget* widget) { ASSERT_TRUE(testing_support::tapWidget(driver, widget)); }

    // A list screen of a mode, opened as its opener does, once it settled.
    CommonWorkMessLayer* openList(WorkDetailMessMode mode, int userId, int workId = 0, int ownLike = 0) {
        CommonWorkMessLayer::openList(mode, userId, workId, ownLike);
        CommonWorkMessLayer* found = nullptr;
        driver.stepUntil(
            [&] {
                for (const auto& child : g_BaseScene->getChildren()) {
                    auto* screen = dynamic_cast<CommonWorkMessLayer*>(child.get());
                    if (screen && screen != g_CommonWorkMessLayer && screen->viewMode == mode) found = screen;
                }
                return found && found->moveStateOf() == MoveState::Settled;
            },
            kAnswerFrames);
        idle();
        return found;
    }

    std::vector<Widget*> rows(const CommonWorkMessLayer& screen, const std::string& name) {
        std::vector<Widget*> shown;
        for (const auto& item : screen.findAs<engine::ui::ListView>("ListView_main")->getItems())
            if (item->getName() == name && item->isVisible()) shown.push_back(item.get());
        return shown;
    }

    LocalService service;
    GameDriver driver;
};

TEST_F(MessageRowsTest, ARepliedCommentLosesItsNewMarkAndOwnCommentsTakeNoReply) {
    PINTAVO_REQUIRE_SERVICE(service);
    ASSERT_TRUE(answered([] { client()->SendGetComments(kDemoWork, 0, -1, 20); }));
    std::vector<WorkComment> comments = hub()->commentList.list;
    const auto other = std::find_if(comments.begin(), comments.end(),
                                    [](const WorkComment& comment) { return comment.viaid == 0; });
    ASSERT_NE(other, comments.end());
    // The comments on the own works, as the service would list them: one new by a demo user, one by
    // the user.
    WorkComment theirs = *other;
    theirs.unread = 1;
    theirs.previewUrl = "works/preview.png";
    WorkComment mine = theirs;
    mine.commentid = theirs.commentid + 100000;
    mine.commentatorid = hub()->userid;
    mine.viaid = theirs.commentatorid;
    mine.vianame = theirs.commentatorname;
    CommonWorkMessLayer* list = CommonWorkMessLayer::create();
    ASSERT_NE(list, nullptr);
    list->viewMode = CommentsOnOwnWorks;
    list->listUserId = hub()->userid;
    hub()->messageCentre.commentlist = {theirs, mine};
    g_BaseScene->addChild(list, 10);
    ASSERT_TRUE(driver.stepUntil([&] { return list->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    std::vector<Widget*> shown = rows(*list, "Panel_comment");
    ASSERT_EQ(shown.size(), 2u);
    // A plain comment names nobody it replies to; the own reply does, after the own name.
    EXPECT_FALSE(list->findInUI("Text_commentreplay", shown[0])->isVisible());
    EXPECT_TRUE(list->findInUI("Text_commentreplay", shown[1])->isVisible());
    EXPECT_GT(list->findInUI("Text_commentreplay", shown[1])->getPositionX(),
              list->findInUI("Text_commentnickname", shown[1])->getPositionX());
    EXPECT_TRUE(list->findInUI("Image_new", shown[0])->isVisible());
    EXPECT_EQ(list->findInUI("Button_pic", shown[0])->getTag(), theirs.workid);
    driver.step(60);
    driver.saveScreenshot("MessageCommentRows");

    // The own comment opens no reply bar.
    tapWidget(list->findInUI("Button_replaycomment", shown[1]));
    EXPECT_FALSE(list->findInUI("Panel_input")->isVisible());

    // A cancelled reply is kept for the next try at the same comment.
    tapWidget(list->findInUI("Button_replaycomment", shown[0]));
    ASSERT_TRUE(list->findInUI("Panel_input")->isVisible());
    auto* box = list->findAs<engine::ui::EditBox>("EditBox_single_input_mid");
    EXPECT_EQ(box->getText(), "");
    EXPECT_EQ(box->getPlaceHolder(), getMessage(650) + ":" + theirs.commentatorname);
    driver.type("Thank you");
    tapWidget(list->findInUI("Button_cancelreply"));
    EXPECT_FALSE(list->findInUI("Panel_input")->isVisible());
    EXPECT_EQ(list->rows().getLastCommonBytCommonId(theirs.commentid), "Thank you");
    tapWidget(list->findInUI("Button_replaycomment", shown[0]));
    EXPECT_EQ(box->getText(), "Thank you");
    driver.saveScreenshot("MessageReplyBar");

    // Sent: the mark goes, the saved text is emptied and the service holds the reply.
    tapWidget(list->findInUI("Button_sendreply"));
    ASSERT_TRUE(idle());
    EXPECT_FALSE(list->findInUI("Image_new", shown[0])->isVisible());
    EXPECT_EQ(list->rows().getLastCommonBytCommonId(theirs.commentid), "");
    ASSERT_TRUE(answered([] { client()->SendGetComments(kDemoWork, 0, -1, 20); }));
    const auto& after = hub()->commentList.list;
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const WorkComment& comment) {
        return comment.content.find("Thank you") != std::string::npos &&
               comment.viaid == theirs.commentatorid;
    }));
}

TEST_F(MessageRowsTest, FollowingFromAFansListAndTheOwnRowHasNoButton) {
    PINTAVO_REQUIRE_SERVICE(service);
    CommonWorkMessLayer* fans = openList(FansOfUser, kDemoUser);
    ASSERT_NE(fans, nullptr);
    std::vector<Widget*> shown = rows(*fans, "Panel_fensi");
    ASSERT_FALSE(shown.empty());
    const std::vector<int> users = fans->shownUsers();
    EXPECT_EQ(std::set<int>(users.begin(), users.end()).size(), users.size()) << "a user is listed once";
    EXPECT_FALSE(fans->getTextHelper("fensilevel", shown[0]).empty());
    driver.step(60);
    driver.saveScreenshot("MessageFanRows");
    // Follow the first fan: the button shows it and the service keeps it.
    Widget* follow = fans->findInUI("Button_fensiguanzhu", shown[0]);
    const int fan = follow->getTag();
    Widget* image = fans->findInUI("Image_guanzhu", follow);
    ASSERT_EQ(image->getTag(), 0);
    tapWidget(follow);
    ASSERT_TRUE(idle());
    EXPECT_NE(image->getTag(), 0);
    EXPECT_FALSE(fans->needsRefresh);

    // That fan's fans now hold the user, whose row has no follow button.
    fans->removeFromParent();
    CommonWorkMessLayer* theirFans = openList(FansOfUser, fan);
    ASSERT_NE(theirFans, nullptr);
    const std::vector<int>& listed = theirFans->shownUsers();
    const auto own = std::find(listed.begin(), listed.end(), hub()->userid);
    ASSERT_NE(own, listed.end());
    Widget* ownRow = rows(*theirFans, "Panel_fensi")[static_cast<std::size_t>(own - listed.begin())];
    EXPECT_FALSE(theirFans->findInUI("Button_fensiguanzhu", ownRow)->isVisible());
    // The new account has no picture: its row shows a person, not an empty circle.
    ASSERT_TRUE(hub()->GetLocalUserInfo().avar.empty());
    EXPECT_EQ(theirFans->findAs<engine::ui::ImageView>("Image_fensisavar", ownRow)->getImagePath(),
              kNoAvatarImage);
}

TEST_F(MessageRowsTest, TheLikersOfALikedWorkStartWithTheUserOnce) {
    PINTAVO_REQUIRE_SERVICE(service);
    ASSERT_TRUE(answered([] { client()->SendGetUserDetail(hub()->userid); }) ||
                hub()->userMap.count(hub()->userid) > 0);
    hub()->userMap[hub()->userid].userid = hub()->userid;
    ASSERT_TRUE(answered([] { client()->SendLike(kDemoWork); }));
    CommonWorkMessLayer* likers = openList(LikersOfWork, 0, kDemoWork, 1);
    ASSERT_NE(likers, nullptr);
    const std::vector<int>& listed = likers->shownUsers();
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), hub()->userid);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), hub()->userid), 1);
    EXPECT_FALSE(likers->findInUI("Panel_nomess")->isVisible());
    EXPECT_EQ(likers->getTextHelper("title"), getMessage(676));
}

}  // namespace
