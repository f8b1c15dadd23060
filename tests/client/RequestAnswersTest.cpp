// What each request family's answers leave in the data hub, read from recorded answers.
#include <algorithm>
#include <set>

#include "ServiceClientFixture.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/io/Files.h"
#include "platform/AudioManager.h"
#include "support/ParseJson.h"
#include "support/RawHttpCapture.h"
#include "util/Dates.h"

namespace {

// The service and the hub are single shared objects, so an answer handled through one can be
// checked through the other.
ProtocolManager& service() {
    return *ProtocolManager::getInstance();
}
DataManager& hub() {
    return *DataManager::getInstance();
}

}  // namespace

TEST_F(ServiceClientTest, LoginDataAnswersFillTheHubAndShuffleTopWorksWithinBlocks) {
    std::string ids;
    // Builds "0,1,2" up to 119, with no comma before the first id. Each id equals its starting
    // position, which the block check below relies on.
    for (int id = 0; id < 120; ++id) ids += (id ? "," : "") + std::to_string(id);
    const auto document = testing_support::parseJson(
        R"({"m_picinfo":[{"id":1,"picid":1001}],"m_userinfo":{"userid":42,"nickname":"Me"},"m_updateDate":"old",)"
        R"("m_workids_top200":[)" +
        ids + "]}");
    ASSERT_TRUE(service().RepGetLoginData(document));
    EXPECT_EQ(hub().userMap[42].nickname, "Me");
    // The answer said "old"; the handler replaces it with the current date.
    EXPECT_EQ(hub().loginData.m_updateDate, get_date_now(0));
    ASSERT_EQ(hub().loginData.m_picinfo.size(), 1u);
    const std::vector<int>& top = hub().loginData.m_workids_top200;
    ASSERT_EQ(top.size(), 120u);
    for (size_t index = 0; index < top.size(); ++index) {
        // The id divided by 50 is the block it started in, and the index divided by 50 the block
        // it is in now. Id 73 may land anywhere from 50 to 99, but nowhere else. The last block is
        // short, 100 to 119.
        EXPECT_EQ(static_cast<size_t>(top[index]) / 50, index / 50)
            << "id " << top[index] << " left its block";
    }
    // A set of the same size shows that the shuffle neither lost nor repeated an id.
    EXPECT_EQ(std::set<int>(top.begin(), top.end()).size(), 120u);
    // Handling the answer also stores the login data as a file in the test's folder.
    EXPECT_TRUE(std::filesystem::exists(folder / "LoginData.bin"));

    ASSERT_TRUE(service().RepLogin(testing_support::parseJson(
        R"({"token":"t","userid":"42","assetsversion":{"csvzip":"csv.zip","assetsziplist":[{"n":"a.zip"}]}})")));
    EXPECT_TRUE(hub().serverUrls.empty()) << "a login without a list uses the built-in roots";
    // The asset information inside the login answer is filed in its own place in the hub.
    EXPECT_EQ(hub().assetsUpdateInfo.csvzip, "csv.zip");

    ASSERT_TRUE(service().RepDownLoadServerData(testing_support::parseJson(
        R"({"golds":9,"exp":70,"useraccount":"acc","userdata":{"UserAccount":"acc","user_golds":9}})")));
    EXPECT_EQ(hub().userServerData.UserAccount, "acc");
    EXPECT_EQ(hub().syncData.exp, 70);
    EXPECT_EQ(hub().syncData.golds, 9);

    ASSERT_TRUE(service().RepGetNewsList(testing_support::parseJson(
        R"({"new_likeme":1,"new_commentme":"2","new_myfollowwork":3,"new_systemnotify":4})")));
    // The four counters differ, and 1 + 2 + 3 + 4 = 10 with the 2 given as a text.
    EXPECT_EQ(hub().newLikeMe + hub().newCommentMe + hub().newMyFollowWork + hub().newSystemNotify, 10);
}

TEST_F(ServiceClientTest, WorkAnswersFileEveryWorkAndTheUserOwnsTheWorksOfItsPage) {
    // The first work names another owner, 9, and the second names none; both must end up with the
    // user of the page.
    ASSERT_TRUE(service().RepGetUserWorks(
        testing_support::parseJson(R"({"userid":5,"avar":"me.png","nickname":"Five","userworks":{"list":[)"
                                   R"({"workid":71,"ownerid":9,"ownernickname":"Other"},{"workid":72}]}})")));
    EXPECT_EQ(hub().workMap[71].ownerid, 5);
    EXPECT_EQ(hub().workMap[71].ownernickname, "Five");
    EXPECT_EQ(hub().workMap[72].owneravar, "me.png");
    ASSERT_EQ(hub().userWorks.userworks.list.size(), 2u);
    // The owner is corrected in the page's own list as well as in the work map, so both places
    // agree.
    EXPECT_EQ(hub().userWorks.userworks.list[0].ownerid, 5);

    ASSERT_TRUE(service().RepGetOpenWorkList(
        testing_support::parseJson(R"({"list":[{"workid":3,"likecounts":4},{"workid":2}],"newcounts":1})")));
    // The ids keep the order of the answer, 3 before 2, and are not sorted; the works themselves
    // are looked up in the map by id.
    EXPECT_EQ(hub().openWorkIds, (std::vector<int>{3, 2}));
    EXPECT_EQ(hub().workMap[3].likecounts, 4);
    EXPECT_EQ(hub().newWorkCount, 1);

    // A single work goes to two places: it becomes the current work and is filed in the map under
    // its id.
    ASSERT_TRUE(service().RepGetWorkDetaile(testing_support::parseJson(R"({"workid":8,"picid":"1001"})")));
    EXPECT_EQ(hub().currentWork.workid, 8);
    EXPECT_EQ(hub().workMap[8].picid, "1001");

    ASSERT_TRUE(service().RepGetalbumlist(
        testing_support::parseJson(R"({"list":[{"albumid":4,"name":"Sea"},{"albumid":2,"name":"Sky"}]})")));
    // Same split as for works: the id list keeps the order of the answer, the map holds the
    // albums.
    EXPECT_EQ(hub().albumIds, (std::vector<int>{4, 2}));
    EXPECT_EQ(hub().albumMap[2].name, "Sky");

    // The unread count starts at 1 so that adding can be told from replacing: an empty list leaves
    // 1, and two notifications make it 3.
    SaveManager::getInstance()->setting.unreadSystemMess = 1;
    ASSERT_TRUE(service().RepGetSystemNotify(testing_support::parseJson(R"({"list":[]})")));
    EXPECT_EQ(SaveManager::getInstance()->setting.unreadSystemMess, 1);
    ASSERT_TRUE(service().RepGetSystemNotify(
        testing_support::parseJson(R"({"list":[{"notifyid":1,"title":"a"},{"notifyid":2}]})")));
    EXPECT_EQ(hub().systemNotifications.size(), 2u);
    EXPECT_EQ(SaveManager::getInstance()->setting.unreadSystemMess, 3);
}

TEST_F(ServiceClientTest, GiftAnswersReplaceTheirSlots) {
    ASSERT_TRUE(service().RepGetMyGiftBag(testing_support::parseJson(R"({"gift01":3,"gift02":1})")));
    ASSERT_TRUE(service().RepGetMyGiftBag(testing_support::parseJson(R"({"gift02":5})")));
    // The second answer has no gift01, so the bag shows 0 and not the earlier 3: an answer
    // replaces the whole bag and is not merged into it.
    EXPECT_EQ(hub().myGiftBag.gift01, 0);
    EXPECT_EQ(hub().myGiftBag.gift02, 5);

    ASSERT_TRUE(
        service().RepGetMyGiftLog(testing_support::parseJson(R"({"giftLogs":[{"sender":1},{"sender":2}]})")));
    ASSERT_TRUE(service().RepGetMyGiftLog(testing_support::parseJson(R"({"giftLogs":[{"sender":3}]})")));
    // Two rows and then one row leave one: the log is replaced, not extended.
    ASSERT_EQ(hub().receivedGiftLog.giftLogs.size(), 1u);
    EXPECT_EQ(hub().receivedGiftLog.giftLogs[0].sender, 3);

    ASSERT_TRUE(service().RepSendGift(testing_support::parseJson(R"({"num":"12"})")));
    EXPECT_EQ(hub().sendGiftResult.num, 12);
}

TEST_F(ServiceClientTest, ActivityAnswersFileEntriesPerListTypeAndAccumulatePkComments) {
    // Entries are filed first by list_type and then by activity_id, here under [1][30].
    ASSERT_TRUE(service().RepActivityWorkList(testing_support::parseJson(
        R"({"activity_id":30,"list_type":1,"list":[{"rank":1,"workInfo":{"workid":61}},{"rank":2,"workInfo":{"workid":62}}]})")));
    ASSERT_EQ(hub().activityWorks[1][30].size(), 2u);
    // The entry takes its workid from the nested workInfo, and the work itself is filed in the
    // work map.
    EXPECT_EQ(hub().activityWorks[1][30][1].workid, 62);
    EXPECT_EQ(hub().workMap[62].workid, 62);
    EXPECT_EQ(hub().ownActivityWork[1][30].rank, 0) << "no own entry reads as a default one";
    // After an answer without an own entry, the work map holds an entry under id 0 too. count only
    // looks and does not add the key, as operator[] could.
    EXPECT_EQ(hub().workMap.count(0), 1u);

    // Another list type for the same activity must not disturb the two entries filed under type 1.
    ASSERT_TRUE(service().RepActivityWorkList(
        testing_support::parseJson(R"({"activity_id":30,"list_type":3,"list":[{"rank":9}]})")));
    EXPECT_EQ(hub().activityWorks[1][30].size(), 2u);

    // The own entries keep the work's id; the work itself goes to the work map.
    hub().ownActivityWorks.assign(3, ActivityWorkListData{});
    ASSERT_TRUE(service().RepMyActivityWorks(testing_support::parseJson(
        R"({"list":[{"rank":4,"activity_name":"Spring","workInfo":{"workid":71,"likecounts":8}},{"rank":5}]})")));
    ASSERT_EQ(hub().ownActivityWorks.size(), 2u);
    EXPECT_EQ(hub().ownActivityWorks[0].activity_name, "Spring");
    EXPECT_EQ(hub().ownActivityWorks[0].workid, 71);
    EXPECT_EQ(hub().ownActivityWorks[1].rank, 5);
    EXPECT_EQ(hub().workMap[71].likecounts, 8);

    // Sending the request with 0 as its second argument empties the list at once, before an answer
    // arrives. The answers that follow only append, so 2 comments and then 1 give 3, in the order
    // they came.
    service().SendGetPkComment(30, 0, 10);
    EXPECT_TRUE(hub().pkComments.list.empty());
    ASSERT_TRUE(service().RepGetPkComment(
        testing_support::parseJson(R"({"list":[{"commentid":1},{"commentid":2}],"totalcounts":3})")));
    ASSERT_TRUE(service().RepGetPkComment(
        testing_support::parseJson(R"({"list":[{"commentid":3}],"totalcounts":3})")));
    ASSERT_EQ(hub().pkComments.list.size(), 3u);
    EXPECT_EQ(hub().pkComments.list[2].commentid, 3);
    // The same request again starts a new list, so the three comments are gone.
    service().SendGetPkComment(30, 0, 10);
    EXPECT_TRUE(hub().pkComments.list.empty());

    ASSERT_TRUE(service().RepUserLadderLog(testing_support::parseJson(
        R"({"latestRound":7,"logs":[{"round":7,"level_after":3},{"round":5,"level_after":2}]})")));
    EXPECT_EQ(hub().latestLadderRound, 7);
    // The next line reads the first entry and must not run on an empty history.
    ASSERT_FALSE(hub().ladderHistory.empty());
    EXPECT_EQ(hub().ladderHistory[0].round, 7);

    ASSERT_TRUE(service().RepRelatedLadderID(testing_support::parseJson(R"({"id":"44"})")));
    EXPECT_EQ(hub().relatedLadderId, 44);
}

TEST_F(ServiceClientTest, ProfileAnswersChangeOnlyWhatTheyCarry) {
    // 42 is made the signed-in user. The answers below that carry no userid are applied to this
    // user.
    hub().userid = 42;
    hub().userMap[42] = UserInfo();
    hub().userMap[42].nickname = "Me";
    hub().userMap[42].cover = "old.png";
    // Only the picture address changes. The nickname, which the answer doesn't carry, must stay,
    // so the user is updated field by field and not replaced.
    ASSERT_TRUE(service().RepUploadAvar(testing_support::parseJson(R"({"userid":42,"avar":"new.png"})")));
    EXPECT_EQ(hub().userMap[42].avar, "new.png");
    EXPECT_EQ(hub().userMap[42].nickname, "Me");
    // User 43 is not set up in this test; the answer alone is enough to fill an entry.
    ASSERT_TRUE(service().RepUploadAvar(
        testing_support::parseJson(R"({"userid":43,"avar":"b.png","nickname":"B"})")));
    EXPECT_EQ(hub().userMap[43].nickname, "B");

    // No userid, so the own user is meant, and no cover, so the old address is cleared.
    ASSERT_TRUE(service().RepUploadCover(testing_support::parseJson(R"({"code":200})")));
    EXPECT_EQ(hub().userMap[42].cover, "");

    // The recording is kept under the last part of the service's address, inside the voice folder.
    const std::string voices = AudioManager::getRecordFilePath();
    // Stands for a finished recording, which the answer handler then files under its new name.
    ASSERT_TRUE(engine::writeFile(voices + "voice.mp4", "VOICE"));
    ASSERT_TRUE(service().RepUploadUserVoice(testing_support::parseJson(R"({"url":"voice/../../me.mp4"})")));
    // The address is stored as the service sent it; only the file name is derived from it.
    EXPECT_EQ(hub().userMap[42].voice_file, "voice/../../me.mp4");
    // Only the part after the last slash names the file, so voice/../../me.mp4 gives me.mp4 in the
    // voice folder. The ".." steps are not followed, hence no file in the test folder.
    EXPECT_TRUE(std::filesystem::exists(voices + "me.mp4"));
    EXPECT_FALSE(std::filesystem::exists(folder / "me.mp4"));
    // The last part is ".." here, which names no file. The address is still stored, for user 43
    // only, and the own user's stays unchanged.
    ASSERT_TRUE(service().RepUploadUserVoice(testing_support::parseJson(R"({"userid":43,"url":".."})")));
    EXPECT_EQ(hub().userMap[43].voice_file, "..");
    EXPECT_EQ(hub().userMap[42].voice_file, "voice/../../me.mp4");

    ASSERT_TRUE(service().RepDeleteUserVoice(testing_support::parseJson("{}")));
    EXPECT_EQ(hub().userMap[42].voice_file, "");
}

TEST_F(ServiceClientTest, SocialAnswersMergeUsersIntoTheCache) {
    // User 5 is known beforehand with exp 900, while user 6 is not, so one answer covers both
    // updating and adding.
    hub().userMap[5] = UserInfo();
    hub().userMap[5].userid = 5;
    hub().userMap[5].exp = 900;
    ASSERT_TRUE(service().RepCheckAndFixIMAccount(testing_support::parseJson(
        R"({"list":[{"userid":5,"imusername":"im5","nickname":"Five","alreadyfollow":1},{"userid":6,"imusername":"im6"}]})")));
    EXPECT_EQ(hub().userMap[5].imusername, "im5");
    // The answer carries no exp for user 5. Reading it straight into the cached user would have
    // set the field to 0, so only the account fields are taken over.
    EXPECT_EQ(hub().userMap[5].exp, 900);
    EXPECT_EQ(hub().userMap[6].userid, 6);
    EXPECT_EQ(hub().userMap[6].ladderlevel, 1) << "a user first met here starts from the defaults";
    EXPECT_EQ(hub().imNames.size(), 2u);

    ASSERT_TRUE(service().RepGetUserSummaryList(testing_support::parseJson(
        R"({"list":[{"userid":5,"nickname":"V","exp":1},{"userid":7,"exp":3}]})")));
    EXPECT_EQ(hub().userMap[5].nickname, "V");
    // The answer does bring exp 1 for user 5, yet the cached 900 stays and only the nickname
    // changes. User 7 is new, so its exp of 3 is taken.
    EXPECT_EQ(hub().userMap[5].exp, 900);
    EXPECT_EQ(hub().userMap[7].exp, 3);

    // The history is shared state, so it is emptied first and then given exactly one entry to look
    // for.
    UserStatManager::getInstance()->friendHistory.clear();
    FriendHistoryInfo local;
    local.minoruserid = 9;
    UserStatManager::getInstance()->friendHistory.push_back(local);
    ASSERT_TRUE(service().RepGetApplyFriendList(
        testing_support::parseJson(R"({"list":[{"applyid":1,"apply_userid":8}],"list2":[]})")));
    ASSERT_EQ(hub().applyFriendList.list.size(), 1u);
    // The answer's list2 is empty; the one entry comes from the local friend history, as
    // minoruserid 9 confirms.
    ASSERT_EQ(hub().applyFriendList.list2.size(), 1u);
    EXPECT_EQ(hub().applyFriendList.list2[0].minoruserid, 9);

    ASSERT_TRUE(service().RepGetProgress(
        testing_support::parseJson(R"({"totalstep":4,"startstep":2,"list":[{"pos_x":10},{"pos_x":11}]})")));
    // The total is the answer's totalstep, 4, and not the number of actions received, which is 2.
    EXPECT_EQ(hub().onlineTotalStep, 4);
    ASSERT_EQ(hub().onlineActions.size(), 2u);
    EXPECT_EQ(hub().onlineActions[1].pos_x, 11);
}

TEST_F(ServiceClientTest, WorkUploadsSendPreviewsThenFieldsInNameOrder) {
    // Must exist before the address is set, since the address comes from it. It answers with a
    // bzip2-compressed body.
    testing_support::RawHttpCapture capture(testing_support::bzip2Compress(R"({"code":200,"res":1})"));
    hub().baseServerAddress = capture.url("/");
    const auto work = folder / "work.bin";
    const auto small = folder / "s.jpg";
    const auto large = folder / "l.jpg";
    ASSERT_TRUE(engine::writeFile(work, "WORK"));
    ASSERT_TRUE(engine::writeFile(small, "S"));
    ASSERT_TRUE(engine::writeFile(large, "L"));
    HTTPManager* transport = HTTPManager::getInstance();
    // The previews are given out of order, 0, 2, 1, so that the order in the request can only come
    // from their numbers.
    transport->previewFiles = {{0, small.string()}, {2, large.string()}, {1, large.string()}};
    service().SendUpLoadWork(work.string(), "1001", "sea & sky", 30, 2);
    // Sending uses up the list, so a later upload does not carry these previews again.
    EXPECT_TRUE(transport->previewFiles.empty());
    std::string head, body;
    ASSERT_TRUE(capture.next(head, body));
    // rfind with position 0 checks that the request starts with this text.
    EXPECT_EQ(head.rfind("POST /UpLoadWork.php ", 0), 0u) << head;
    // The expected order in the body: work file, previews by number, then the fields sorted by
    // name, although the call gave them in another order. In a multipart body an empty line ends
    // the headers of a part, so the value follows \r\n\r\n directly and "&" needs no escaping.
    const std::vector<std::string> parts = {"name=\"file\"; filename=\"tmp.png\"",
                                            "name=\"file0\"; filename=\"preview_0.jpg\"",
                                            "name=\"file1\"; filename=\"preview_1.jpg\"",
                                            "name=\"file2\"; filename=\"preview_2.jpg\"",
                                            "name=\"competitionid\"\r\n\r\n30",
                                            "name=\"mdesc\"\r\n\r\nsea & sky",
                                            "name=\"picid\"\r\n\r\n1001",
                                            "name=\"vipframe\"\r\n\r\n2"};
    size_t at = 0;
    for (const auto& part : parts) {
        // Each search starts at the previous hit, so finding all parts also proves their order.
        const size_t found = body.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << " after offset " << at << " in\n" << body;
        at = found;
    }

    // A preview re-upload without a middle preview sends only the other two, and no work file.
    service().SendReUpLoadworksPreview(6, small.string(), large.string(), "");
    ASSERT_TRUE(capture.next(head, body));
    // The closing quote and the semicolon belong to the search text; without them file0 and file2
    // would match too.
    EXPECT_EQ(body.find("name=\"file\";"), std::string::npos);
    // The trailing S is the content of the small file, so this checks that number 0 carries the
    // right bytes; the L below does the same for number 2.
    EXPECT_NE(body.find("filename=\"preview_0.jpg\"\r\nContent-Type: image/png\r\n\r\nS"), std::string::npos);
    EXPECT_EQ(body.find("preview_1.jpg"), std::string::npos);
    EXPECT_NE(body.find("filename=\"preview_2.jpg\"\r\nContent-Type: image/png\r\n\r\nL"), std::string::npos);
    EXPECT_NE(body.find("name=\"workid\"\r\n\r\n6"), std::string::npos);
}
