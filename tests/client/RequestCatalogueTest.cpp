// Every form and query request of the catalogue, as the service receives it: script, method and the
// exact parameters in order, with caller-given texts escaped once.
#include <functional>

#include "ServiceClientFixture.h"
#include "records/LoginRecords.h"
#include "records/RoomRecords.h"
#include "records/UserRecords.h"
#include "support/PhoneErrorLog.h"

namespace {

struct CatalogueCase {
    const char* tag;
    std::function<void(ProtocolManager&)> send;
    const char* method;
    // The path with its query for a GET, the path alone for a POST.
    const char* target;
    const char* body;
};

// A text holding every byte that must not reach the form as it is.
const std::string kAwkward = "a&b=c+d%e#f\ng h";
const std::string kAwkwardEscaped = "a%26b%3Dc%2Bd%25e%23f%0Ag h";

std::string escapedIn(const char* pattern) {
    std::string text = pattern;
    const std::string marker = "@";
    for (size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + kAwkwardEscaped.size())) {
        text.replace(at, marker.size(), kAwkwardEscaped);
    }
    return text;
}

}  // namespace

TEST_F(ServiceClientTest, EveryRequestSendsItsScriptMethodAndExactParameters) {
    DataManager::getInstance()->loginData.m_workids_top200 = {11, 12, 13};
    NETPersonalData personal;
    personal.nickname = "N&1";
    DrawActionInfo_net action{.userid = 1,
                              .pos_x = 2,
                              .pos_y = 3,
                              .new_colortype = 4,
                              .new_color = 5,
                              .new_color_additional = -6,
                              .old_colortype = 7,
                              .old_color = 8,
                              .old_color_additional = 9};
    const CatalogueCase cases[] = {
        // Account and login.
        {"SendGetLoginData", [](auto& s) { s.SendGetLoginData(LoginDataParamList()); }, "POST",
         "/GetLoginData.php",
         "ParamList={\"taginfo_fields\":\"*\",\"picinfo_fields\":\"*\",\"giftinfo_fields\":\"*\",\"frameinfo_"
         "fields\":"
         "\"*\",\"userinfo_fields\":1,\"m_workids_top200\":1,\"signedaward_fields\":\"*\"}"},
        {"SendSyncExp", [](auto& s) { s.SendSyncExp(-15); }, "POST", "/SyncExp.php", "offsetexp=-15"},
        {"SendCollectActions", [](auto& s) { s.SendCollectActions("{\"a\":\"x&y\"}", ""); }, "POST",
         "/CollectActions.php", "str_date=&jsondata={\"a\":\"x%26y\"}"},
        {"SendDownLoadServerData", [](auto& s) { s.SendDownLoadServerData(kAwkward, 2); }, "POST",
         "/DownLoadServerData.php", "shejiaoid=@&shejiaotype=2"},
        {"SendBingUserID", [](auto& s) { s.SendBingUserID("wx1", 1); }, "POST", "/BingUserID.php",
         "shejiaoid=wx1&shejiaotype=1"},
        {"SendUpdateLevel", [](auto& s) { s.SendUpdateLevel("3-2"); }, "POST", "/UpdateLevel.php",
         "level=3-2"},
        {"sendUpdateuserDevicetoken", [](auto& s) { s.sendUpdateuserDevicetoken("<ab cd> <ef>"); }, "POST",
         "/updateuserdt.php", "devicetoken=abcdef"},
        {"SendSigned", [](auto& s) { s.SendSigned(); }, "POST", "/signed.php", ""},
        {"SendGetNewsList", [](auto& s) { s.SendGetNewsList(); }, "POST", "/GetNewsList.php", ""},
        {"SendGetLaunchCover", [](auto& s) { s.SendGetLaunchCover(); }, "POST", "/GetLaunchCover.php", ""},
        {"SendFeedback", [](auto& s) { s.SendFeedback(kAwkward, 9); }, "POST", "/Feedback.php",
         "userid=9&content=@"},
        {"SendGetAssetsVersion", [](auto& s) { s.SendGetAssetsVersion(); }, "GET", "/GetAssetsVersion.php",
         ""},
        {"SendForgetPassword", [](auto& s) { s.SendForgetPassword(4); }, "POST", "/ForgetPassword.php",
         "userid=4"},
        {"SendLogGoldEvent", [](auto& s) { s.SendLogGoldEvent(2, 30); }, "POST", "/LogGoldEvent.php",
         "gold_type=2&quantity=30"},
        {"SendLongPollingTest", [](auto& s) { s.SendLongPollingTest(); }, "POST",
         "/Test_code/testlongpoll.php", ""},
        // Works and comments.
        {"SendGetWorkDetaile", [](auto& s) { s.SendGetWorkDetaile(7, 1); }, "POST", "/GetWorkDetaile.php",
         "workid=7&bcount=1"},
        {"SendDownloadWorkDetail", [](auto& s) { s.SendDownloadWorkDetail(8); }, "POST",
         "/GetWorkDetaile.php", "workid=8"},
        {"SendGetOpenWorkList (top works)", [](auto& s) { s.SendGetOpenWorkList(0, 0, "", 0, "", "", ""); },
         "POST", "/GetOpenWorkList.php", "sorttype=0&page=0&picid=&targetuserid=0&workidlist=11,12,13"},
        {"SendGetOpenWorkList (dates)",
         [](auto& s) { s.SendGetOpenWorkList(5, 1, "12", 3, "2026-1-1", "2026-2-1", ""); }, "POST",
         "/GetOpenWorkList.php",
         "sorttype=5&page=1&picid=12&targetuserid=3&start_date=2026-1-1&end_date=2026-2-1"},
        {"SendGetOpenWorkList (one date)",
         [](auto& s) { s.SendGetOpenWorkList(5, 1, "", 0, "2026-1-1", "", ""); }, "POST",
         "/GetOpenWorkList.php", "sorttype=5&page=1&picid=&targetuserid=0"},
        {"SendGetOpenWorkList (search)",
         [](auto& s) { s.SendGetOpenWorkList(7, 2, "", 0, "", "", kAwkward); }, "POST",
         "/GetOpenWorkList.php", "sorttype=7&page=2&picid=&targetuserid=0&desc=@"},
        {"SendGetUserWorks", [](auto& s) { s.SendGetUserWorks(5, 2, 1); }, "POST", "/GetUserWorks.php",
         "userid=5&page=2&type=1"},
        {"SendDeleteMyWork", [](auto& s) { s.SendDeleteMyWork(6); }, "POST", "/DeleteMyWork.php", "workid=6"},
        {"SendLike", [](auto& s) { s.SendLike(6); }, "POST", "/Like.php", "workid=6"},
        {"SendCancelLike", [](auto& s) { s.SendCancelLike(-1, 6); }, "POST", "/CancelLike.php",
         "likeid=-1&workid=6"},
        {"SendGetComments", [](auto& s) { s.SendGetComments(6, 0, 0, 20); }, "POST", "/GetComments.php",
         "workid=6&page=0&start=0&once_counts=20"},
        {"SendComment", [](auto& s) { s.SendComment(6, kAwkward, 3, 4); }, "POST", "/Comment.php",
         "workid=6&viaid=3&viacommentid=4&content=@"},
        {"SendGetCommentOrLikeOrFansOrFollowLogList",
         [](auto& s) { s.SendGetCommentOrLikeOrFansOrFollowLogList(1, 2, 3, 4, 5, 6); }, "POST",
         "/GetCommentOrLikeOrFansOrFollowLogList.php",
         "type=1&userid=2&page=3&start=4&once_counts=5&workid=6"},
        {"SendFollow", [](auto& s) { s.SendFollow(5, 1); }, "POST", "/Follow.php", "userid=5&followtype=1"},
        {"SendReport", [](auto& s) { s.SendReport(5, 6, 7, kAwkward); }, "POST", "/Report.php",
         "userid=5&workid=6&reporterid=7&reason=@"},
        {"SendUpdateNameingContent", [](auto& s) { s.SendUpdateNameingContent(6, kAwkward); }, "POST",
         "/UpdateNameingContent.php", "workid=6&content=@"},
        {"SendGetworkalbumref", [](auto& s) { s.SendGetworkalbumref(6); }, "POST",
         "/album/getworkalbumref.php", "workid=6"},
        {"SendGetalbumlist", [](auto& s) { s.SendGetalbumlist(0, 10); }, "POST", "/getalbumlist.php",
         "start=0&count=10"},
        {"SendAppendOrRemoveWorktoAlbum", [](auto& s) { s.SendAppendOrRemoveWorktoAlbum(6, 1, 2); }, "POST",
         "/album/aorworktoalbum.php", "workid=6&aor=1&albumid=2"},
        {"SendGetSamples", [](auto& s) { s.SendGetSamples("1001"); }, "POST", "/GetSamples.php",
         "picid=1001"},
        {"SendGetSystemNotify", [](auto& s) { s.SendGetSystemNotify(1); }, "POST", "/GetSystemNotify.php",
         "bNeedAll=1"},
        {"SendGetUserWorkSummary", [](auto& s) { s.SendGetUserWorkSummary(5); }, "POST",
         "/GetUserWorkSummary.php", "userid=5"},
        {"SendReadNotify", [](auto& s) { s.SendReadNotify(3); }, "POST", "/ReadNotify.php", "note_id=3"},
        // Gifts.
        {"SendGetMyGiftBag", [](auto& s) { s.SendGetMyGiftBag(); }, "POST", "/giftsystem/GetMyGiftBag.php",
         ""},
        {"SendGetMyGiftAll", [](auto& s) { s.SendGetMyGiftAll(5); }, "POST", "/giftsystem/GetMyGiftAll.php",
         "userid=5"},
        {"SendBuyGift", [](auto& s) { s.SendBuyGift(2, 3); }, "POST", "/giftsystem/BuyGift.php",
         "giftid=2&count=3"},
        {"SendSendGift", [](auto& s) { s.SendSendGift(6, 2, 3, kAwkward); }, "POST",
         "/giftsystem/SendGift.php", "workid=6&giftid=2&count=3&comment=@"},
        {"SendGetWorkGifts", [](auto& s) { s.SendGetWorkGifts(6); }, "POST", "/giftsystem/GetWorkGifts.php",
         "workid=6"},
        {"SendGetWorkGiftLeaderboard", [](auto& s) { s.SendGetWorkGiftLeaderboard(6, 0, 10); }, "POST",
         "/giftsystem/GetWorkGiftLeaderboard.php", "workid=6&start=0&count=10"},
        {"SendGetMyGiftFriends", [](auto& s) { s.SendGetMyGiftFriends(5, 0, 10); }, "POST",
         "/giftsystem/GetMyGiftFriends.php", "userid=5&start=0&count=10"},
        {"SendGetMyGiftLog", [](auto& s) { s.SendGetMyGiftLog(5, 0, 10); }, "POST",
         "/giftsystem/GetMyGiftLog.php", "userid=5&start=0&count=10"},
        {"SendGetMySendGiftLog", [](auto& s) { s.SendGetMySendGiftLog(5, 0, 10); }, "POST",
         "/giftsystem/GetMySendGiftLog.php", "userid=5&start=0&count=10"},
        {"SendSendGiftLog", [](auto& s) { s.SendSendGiftLog(0, 10); }, "POST", "/giftsystem/SendGiftLog.php",
         "start=0&count=10"},
        {"SendGetGiftNews", [](auto& s) { s.SendGetGiftNews(); }, "POST", "/giftsystem/GetGiftNews.php", ""},
        {"SendGetWorkGiftsByUser", [](auto& s) { s.SendGetWorkGiftsByUser(5, 6); }, "POST",
         "/giftsystem/GetWorkGiftsByUser.php", "userid=5&workid=6"},
        // Activities and leaderboards.
        {"SendUpdateActivityList", [](auto& s) { s.SendUpdateActivityList(0, 10); }, "POST",
         "/UpdateActivityList.php", "start=0&count=10"},
        {"SendGetActivityDetail", [](auto& s) { s.SendGetActivityDetail(30); }, "POST", "/ActivityDetail.php",
         "competitionid=30"},
        {"SendActivityWorkList", [](auto& s) { s.SendActivityWorkList(30, 0, 10, 1); }, "POST",
         "/ActivityWorkList.php", "id=30&start=0&count=10&list_type=1"},
        {"SendMyActivityWorks", [](auto& s) { s.SendMyActivityWorks(1, 0, 10); }, "POST",
         "/MyActivityWorks.php", "type=1&start=0&count=10"},
        {"SendGetJudgeWork", [](auto& s) { s.SendGetJudgeWork(30); }, "POST", "/GetJudgeWork.php",
         "competitionid=30"},
        {"SendJudgeLike", [](auto& s) { s.SendJudgeLike(6, 1); }, "POST", "/JudgeLike.php",
         "workid=6&liketype=1"},
        {"SendUseLocalWork", [](auto& s) { s.SendUseLocalWork(30); }, "POST", "/UseLocalWork.php",
         "comp_id=30"},
        {"SendFetchAward", [](auto& s) { s.SendFetchAward(3); }, "POST", "/FetchAward.php", "note_id=3"},
        {"SendPkSupport", [](auto& s) { s.SendPkSupport(30, "1001"); }, "POST", "/pksupport.php",
         "competitionid=30&picid=1001"},
        {"SendGetPkInfo", [](auto& s) { s.SendGetPkInfo(30); }, "POST", "/getpkinfo.php", "competitionid=30"},
        {"SendPkComment", [](auto& s) { s.SendPkComment(30, kAwkward, 4); }, "POST", "/pkcomment.php",
         "competitionid=30&content=@&viaid=4"},
        {"SendGetPkComment", [](auto& s) { s.SendGetPkComment(30, 10, 10); }, "POST", "/getpkcomments.php",
         "competitionid=30&start=10&counts=10"},
        {"SendGetLeaderboard", [](auto& s) { s.SendGetLeaderboard(5, 2, 0, 20); }, "POST",
         "/GetLeaderboard.php", "userid=5&ordertype=2&start=0&count=20"},
        {"SendUserLadderStats", [](auto& s) { s.SendUserLadderStats(5); }, "POST", "/userladderstats.php",
         "userid=5"},
        {"SendUserLadderLog", [](auto& s) { s.SendUserLadderLog(5, 10); }, "POST", "/userladderlog.php",
         "userid=5&count=10"},
        {"SendRelatedLadderID", [](auto& s) { s.SendRelatedLadderID(3, 30); }, "POST", "/RelatedLadderID.php",
         "level=3&compid=30"},
        // Profile and voice.
        {"SendGetUserDetail", [](auto& s) { s.SendGetUserDetail(5); }, "GET", "/GetUserDetail.php?userid=5",
         ""},
        {"SendUpdateNickName", [](auto& s) { s.SendUpdateNickName(kAwkward); }, "POST", "/UpdateNickName.php",
         "newnickname=@"},
        {"SendUpdatepersonaldata", [personal](auto& s) { s.SendUpdatepersonaldata(personal); }, "POST",
         "/updatepersonaldata.php",
         "parameter={\"sex\":-1,\"birth\":\"-1\",\"place\":\"-1\",\"signature\":\"-1\",\"nickname\":\"N%"
         "261\"}"},
        {"SendSetCurAvar", [](auto& s) { s.SendSetCurAvar("a/b.png"); }, "POST", "/setcuravar.php",
         "avarurl=a/b.png"},
        {"SendDeleteAvar", [](auto& s) { s.SendDeleteAvar("a/b.png"); }, "POST", "/deleteavar.php",
         "avarurl=a/b.png"},
        {"SendUpdateNotifyStat", [](auto& s) { s.SendUpdateNotifyStat(3); }, "POST", "/UpdateNotifyStat.php",
         "stat=3"},
        {"SendDeleteUserVoice", [](auto& s) { s.SendDeleteUserVoice(); }, "POST", "/DeleteUserVoice.php", ""},
        {"SendGetUserVoice", [](auto& s) { s.SendGetUserVoice(5); }, "POST", "/GetUserVoice.php", "userid=5"},
        // Rooms, friends and messaging.
        {"SendGetOpenGameList", [](auto& s) { s.SendGetOpenGameList(1001, 2); }, "GET",
         "/GetOpenGameList.php?picid=1001&page=2", ""},
        {"SendGetGameDetail", [](auto& s) { s.SendGetGameDetail(4); }, "GET", "/GetGameDetail.php?gameid=4",
         ""},
        {"SendJoinGame", [](auto& s) { s.SendJoinGame(4); }, "GET", "/JoinGame.php?gameid=4", ""},
        {"SendLeaveGame", [](auto& s) { s.SendLeaveGame(4); }, "GET", "/LeaveGame.php?gameid=4", ""},
        {"SendGetUserGameList", [](auto& s) { s.SendGetUserGameList(); }, "GET", "/GetUserGameList.php", ""},
        {"SendGetNewInviteCount", [](auto& s) { s.SendGetNewInviteCount(); }, "GET", "/GetNewInviteCount.php",
         ""},
        {"SendGetInviteList", [](auto& s) { s.SendGetInviteList(); }, "GET", "/GetInviteList.php", ""},
        {"SendRefuseInvite", [](auto& s) { s.SendRefuseInvite(3); }, "GET", "/RefuseInvite.php?inviteid=3",
         ""},
        {"SendGetNewApplyFriendCount", [](auto& s) { s.SendGetNewApplyFriendCount(); }, "GET",
         "/GetNewApplyFriendCount.php", ""},
        {"SendGetMyFriendsList", [](auto& s) { s.SendGetMyFriendsList(); }, "GET", "/GetMyFriendsList.php",
         ""},
        {"SendGetApplyFriendList", [](auto& s) { s.SendGetApplyFriendList(); }, "GET",
         "/GetApplyFriendList.php", ""},
        {"SendSearchUsers", [](auto& s) { s.SendSearchUsers("Ann&x=1"); }, "GET",
         "/SearchUsers.php?idornickname=Ann%26x%3D1", ""},
        {"SendGetRecommendedUserList", [](auto& s) { s.SendGetRecommendedUserList(1, 0, 4); }, "GET",
         "/GetRecommendedUserList.php?type=1&page=0&gameid=4", ""},
        {"SendGetProgress", [](auto& s) { s.SendGetProgress(4, 12); }, "GET",
         "/GetProgress.php?gameid=4&currentStep=12", ""},
        {"SendCreateGame", [](auto& s) { s.SendCreateGame("1001"); }, "POST", "/CreateGame.php",
         "picid=1001"},
        {"SendUpdateRoomStatus", [](auto& s) { s.SendUpdateRoomStatus(4, 1); }, "POST",
         "/UpdateRoomStatus.php", "gameid=4&ispublic=1"},
        {"SendKickPlayer", [](auto& s) { s.SendKickPlayer(5, 4); }, "POST", "/KickPlayer.php",
         "userid=5&gameid=4"},
        {"SendInviteUser", [](auto& s) { s.SendInviteUser(4, "15"); }, "POST", "/InviteUser.php",
         "gameid=4&username=15"},
        {"SendDrawAction", [action](auto& s) { s.SendDrawAction(4, action); }, "POST", "/DrawAction.php",
         "gameid=4&userid=1&pos_x=2&pos_y=3&new_colortype=4&new_color=5&new_color_additional=-6&old_"
         "colortype=7&"
         "old_color=8&old_color_additional=9"},
        {"SendUndoAction", [](auto& s) { s.SendUndoAction(4, 9); }, "POST", "/UndoAction.php",
         "gameid=4&step=9"},
        {"SendApplyFriend", [](auto& s) { s.SendApplyFriend(5); }, "POST", "/ApplyFriend.php",
         "be_apply_userid=5"},
        {"SendAcceptFriend", [](auto& s) { s.SendAcceptFriend(3); }, "POST", "/AcceptFriend.php",
         "applyid=3"},
        {"SendRefuseFriend", [](auto& s) { s.SendRefuseFriend(3); }, "POST", "/RefuseFriend.php",
         "applyid=3"},
        {"SendDeleteFriend", [](auto& s) { s.SendDeleteFriend(5); }, "POST", "/DeleteFriend.php",
         "Friendid=5"},
        {"SendUpdateInvitationStatus", [](auto& s) { s.SendUpdateInvitationStatus(2); }, "POST",
         "/UpdateInvitationStatus.php", "invitationstatus=2"},
        {"SendAutoAddFriens", [](auto& s) { s.SendAutoAddFriens("[1,2]"); }, "POST", "/AutoAddFriens.php",
         "jsondata=[1,2]"},
        {"SendUpdateCommunicationInfo", [](auto& s) { s.SendUpdateCommunicationInfo("{\"a\":\"=\"}"); },
         "POST", "/UpdateCommunicationInfo.php", "jsondata={\"a\":\"%3D\"}"},
        {"SendCheckAndFixIMAccount", [](auto& s) { s.SendCheckAndFixIMAccount(1, 2); }, "POST",
         "/CheckAndFixIMAccount.php", "selfuserid=1&targetuserid=2"},
        {"SendGetUserSummaryList", [](auto& s) { s.SendGetUserSummaryList({3, 4, 5}); }, "POST",
         "/GetUserSummaryList.php", "useridlist=3,4,5"},
        {"SendGetUserSummaryList (none)", [](auto& s) { s.SendGetUserSummaryList({}); }, "POST",
         "/GetUserSummaryList.php", ""},
        // Administrator.
        {"SendGetWorksCounts", [](auto& s) { s.SendGetWorksCounts(); }, "POST", "/GetWorksCounts.php", ""},
        {"SendGetWorkRank", [](auto& s) { s.SendGetWorkRank(6, 1); }, "POST", "/GetWorkRank.php",
         "workid=6&standby=1"},
        {"SendAddGMScore", [](auto& s) { s.SendAddGMScore(6, 90); }, "POST", "/AddGMScore.php",
         "workid=6&gmscore=90"},
        {"SendSetLaunchCover", [](auto& s) { s.SendSetLaunchCover(7, kAwkward); }, "POST",
         "/GMUpdatelaunchcover.php", "workid=7&mdesc=@&gmaccount=TrialStatue&covercolor=#0xFFFFFF&author="},
        {"SendCancelLaunchCover", [](auto& s) { s.SendCancelLaunchCover(7); }, "POST",
         "/cancellaunchcover.php", "workid=7"},
        {"SendSetUsersWorktAsSample", [](auto& s) { s.SendSetUsersWorktAsSample(6, "1001", 2, 5, "f.bin"); },
         "POST", "/SetUsersWorktAsSample.php", "workid=6&picid=1001&sampletype=2&userid=5&file=f.bin"},
        {"SendCancelSample", [](auto& s) { s.SendCancelSample(3, 6); }, "POST", "/CancelSample.php",
         "sampleid=3&workid=6"},
    };
    ProtocolManager& service = *ProtocolManager::getInstance();
    size_t sent = 0;
    for (const auto& testCase : cases) {
        testCase.send(service);
        ++sent;
        ASSERT_TRUE(testing_support::pumpMainUntil([&] { return requests().size() >= sent; }))
            << testCase.tag;
        const SeenRequest seen = requests().back();
        EXPECT_EQ(seen.method, testCase.method) << testCase.tag;
        EXPECT_EQ(seen.method == "GET" ? seen.target : seen.path, escapedIn(testCase.target)) << testCase.tag;
        EXPECT_EQ(seen.body, escapedIn(testCase.body)) << testCase.tag;
    }
}

TEST_F(ServiceClientTest, TopWorksGoOutTenToAPageForTwentyPages) {
    std::vector<int>& top = DataManager::getInstance()->loginData.m_workids_top200;
    top.clear();
    for (int id = 100; id < 135; ++id) top.push_back(id);
    struct PageCase {
        int page;
        const char* list;
    };
    const PageCase pages[] = {{0, "100,101,102,103,104,105,106,107,108,109"},
                              {3, "130,131,132,133,134"},
                              {4, nullptr},
                              {-1, nullptr}};
    for (const auto& page : pages) {
        const size_t before = requests().size();
        ProtocolManager::getInstance()->SendGetOpenWorkList(0, page.page, "", 0, "", "", "");
        ASSERT_TRUE(testing_support::pumpMainUntil([&] { return requests().size() > before; }));
        const std::string body = requests().back().body;
        if (page.list) {
            EXPECT_NE(body.find(std::string("&workidlist=") + page.list), std::string::npos) << body;
        } else {
            EXPECT_EQ(body.find("workidlist"), std::string::npos) << body;
        }
    }
    for (int id = 135; id < 400; ++id) top.push_back(id);
    ProtocolManager::getInstance()->SendGetOpenWorkList(0, 20, "", 0, "", "", "");
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return requests().size() > 4; }));
    EXPECT_EQ(requests().back().body.find("workidlist"), std::string::npos);
}

TEST_F(ServiceClientTest, ClosingTheWebSocketSendsNoRequest) {
    ProtocolManager::getInstance()->SendCloseWebSocket();
    // A request that was sent would reach the loopback server within this wait.
    ProtocolManager::getInstance()->SendGetNewsList();
    attach();
    ASSERT_TRUE(waitForOutcomes(1));
    const auto seen = requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().path, "/GetNewsList.php");
    rapidjson::Document nothing;
    nothing.SetObject();
    EXPECT_TRUE(ProtocolManager::getInstance()->RepCloseWebSocket(nothing));
}

TEST_F(ServiceClientTest, BuyingAGiftWritesItsRequestToThePhonesErrorLog) {
    std::vector<std::string> logged;
    testing_support::recordPhoneErrorLog(logged);
    ProtocolManager::getInstance()->SendBuyGift(2, 3);
    engine::java::setPhoneBridge(nullptr);
    EXPECT_EQ(logged, (std::vector<std::string>{"SendBuyGift: giftid=2&count=3"}));
}
