// The service as the game meets it: the main road from registration to a liked and commented work,
// paging, refused requests, unsafe input, state across a restart and concurrent purchases.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "ServiceProcess.h"

namespace {

// Gives each test a service process and a data folder of its own, so accounts, works and gold from
// one test can't change the counts in another.
class ServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("pintavo-service-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left, so that the service starts from the seeded
        // template and not from old state.
        std::filesystem::remove_all(folder);
        service = std::make_unique<ServiceProcess>(folder);
    }
    void TearDown() override {
        // The service has to end before its folder goes, since it keeps its database there; reset
        // waits for the process to exit.
        service.reset();
        std::filesystem::remove_all(folder);
    }

    // Uploads a work of picture 1001 the way the pause menu submits one; returns its answer.
    rapidjson::Document submitWork(const std::string& token, const std::string& description,
                                   const std::string& fileName = "tmp.png") {
        // The three previews differ in shade so that a test can tell which of them a download
        // returned. The activity test builds its own uploads because it needs a real competition
        // id.
        return service->upload("UpLoadWork.php",
                               {{"file", fileName, "DRAWACTI-work-file"},
                                {"file0", "preview_0.jpg", tinyPng(10)},
                                {"file1", "preview_1.jpg", tinyPng(20)},
                                {"file2", "preview_2.jpg", tinyPng(30)}},
                               {{"competitionid", "0"}, {"mdesc", description}, {"picid", "1001"}}, token);
    }

    // Relies on sort type 2 putting the latest work first, and on the feed not being empty, which
    // the seeded works ensure even before the test uploads anything.
    long long newestWork(const std::string& token) {
        rapidjson::Document feed =
            service->post("GetOpenWorkList.php", "sorttype=2&page=0&picid=&targetuserid=0", token);
        return feed["list"][0]["workid"].GetInt();
    }

    std::filesystem::path folder;
    std::unique_ptr<ServiceProcess> service;
};

TEST_F(ServiceTest, MainRoadFromRegistrationToALikedAndCommentedWork) {
    auto [token, userId] = service->newPlayer("4F00AA11");
    EXPECT_EQ(codeOf(service->post("Register.php", "user=4F00AA11&password=7093")), 4005)
        << "accounts are unique";
    EXPECT_EQ(codeOf(service->post("login.php", "user=4F00AA11&password=wrong&version=1.0")), 4006);

    // Scripts that act for a user refuse a missing or made-up token.
    EXPECT_EQ(codeOf(service->post("GetLoginData.php", "ParamList={}")), 4010);
    // A made-up token gets the same code as a missing one.
    EXPECT_EQ(codeOf(service->post("GetLoginData.php", "ParamList={}", "not-a-token")), 4010);

    rapidjson::Document login = service->post("GetLoginData.php", "ParamList={}", token);
    ASSERT_EQ(codeOf(login), 200);
    // The seven gifts have to come in id order, with index 0 holding id 1 and index 6 holding id
    // 7.
    ASSERT_EQ(login["m_giftinfo"].Size(), 7u);
    for (unsigned index = 0; index < 7; ++index)
        EXPECT_EQ(login["m_giftinfo"][index]["id"].GetInt(), int(index) + 1);
    EXPECT_EQ(login["m_frameinfo"][0]["id"].GetInt(), 0) << "frame ids run from 0";
    // Every frame has a thumbnail; the framed looks have an overlay with a clear middle, a plain work none.
    const auto& frames = login["m_frameinfo"];
    ASSERT_EQ(frames.Size(), 4u);
    // Frame 0 stands for the plain work and has an empty overlay path, which is why the loop below
    // leaves it after the thumbnail check.
    EXPECT_STREQ(frames[0]["dataurl_b"].GetString(), "");
    for (unsigned index = 0; index < frames.Size(); ++index) {
        auto [status, thumbnail] =
            service->raw("GET", "/" + std::string(frames[index]["dataurl_s"].GetString()), "");
        EXPECT_EQ(status, 200) << index;
        // A PNG file starts with one non-text byte followed by the letters PNG, so the three
        // characters after the first identify the format.
        EXPECT_EQ(thumbnail.substr(1, 3), "PNG") << index;
        if (index == 0) continue;
        auto [overlayStatus, overlay] =
            service->raw("GET", "/" + std::string(frames[index]["dataurl_b"].GetString()), "");
        EXPECT_EQ(overlayStatus, 200) << index;
        // tRNS is the PNG chunk that holds transparency for pictures without an alpha channel.
        // Finding its name in the bytes is enough here, so the picture needn't be decoded.
        EXPECT_NE(overlay.find("tRNS"), std::string::npos) << index;
    }
    EXPECT_EQ(login["m_userinfo"]["userid"].GetInt(), userId);
    EXPECT_STREQ(login["m_userinfo"]["account"].GetString(), "4F00AA11");
    EXPECT_GT(login["m_workids_top200"].Size(), 0u);

    // The ampersand and equals sign travel unescaped because this is a multipart upload. In a form
    // body, as used by post, they would split the text into further fields.
    rapidjson::Document uploaded = submitWork(token, "Sun & sea = joy");
    ASSERT_EQ(codeOf(uploaded), 200);
    EXPECT_EQ(uploaded["award_quantity"].GetInt(), 10) << "the first work of a picture earns gold";

    rapidjson::Document feed =
        service->post("GetOpenWorkList.php", "sorttype=2&page=0&picid=&targetuserid=0", token);
    ASSERT_EQ(codeOf(feed), 200);
    const auto& work = feed["list"][0];
    EXPECT_EQ(work["ownerid"].GetInt(), userId);
    EXPECT_STREQ(work["mdesc"].GetString(), "Sun & sea = joy");
    EXPECT_STREQ(work["picid"].GetString(), "1001");
    int workId = work["workid"].GetInt();

    // The stored previews are what was sent, under names made by the service.
    std::string big = work["preview_big"].GetString();
    EXPECT_NE(big.find("_big.jpg"), std::string::npos);
    // Big preview and work file share one stem. Dropping the eight characters of \"_big.jpg\" and
    // adding \".bin\" must give the path of the canvas file.
    EXPECT_EQ(big.substr(0, big.size() - 8) + ".bin", std::string(work["canvasfile"].GetString()));
    auto [status, bytes] = service->raw("GET", "/" + big, "");
    EXPECT_EQ(status, 200);
    // Shade 30 belongs to the last preview sent, so that one became the big preview, and its bytes
    // were stored unchanged. Stored files are compared as they arrive, without the bzip2 step that
    // script answers need.
    EXPECT_EQ(bytes, tinyPng(30));

    auto [fanToken, fanId] = service->newPlayer("4F00AA12");
    std::string id = std::to_string(workId);
    EXPECT_EQ(codeOf(service->post("Comment.php", "workid=" + id + "&viaid=0&viacommentid=0&content=Lovely",
                                   fanToken)),
              200);
    EXPECT_EQ(codeOf(service->post("Like.php", "workid=" + id, fanToken)), 200);
    EXPECT_EQ(codeOf(service->post("Like.php", "workid=" + id, fanToken)), 4033)
        << "a second like is refused";
    EXPECT_EQ(codeOf(service->post("CancelLike.php", "likeid=-1&workid=" + id, fanToken)), 200);
    // The first cancel removed the like, so a second finds nothing to cancel and is refused with
    // another code than the repeated like.
    EXPECT_EQ(codeOf(service->post("CancelLike.php", "likeid=-1&workid=" + id, fanToken)), 4000);
    // Liking again leaves exactly one like: one was added, one refused, one cancelled, one cancel
    // refused and one added. The detail below has to report that count.
    EXPECT_EQ(codeOf(service->post("Like.php", "workid=" + id, fanToken)), 200);

    rapidjson::Document detail = service->post("GetWorkDetaile.php", "workid=" + id + "&bcount=1", fanToken);
    ASSERT_EQ(codeOf(detail), 200);
    EXPECT_EQ(detail["likecounts"].GetInt(), 1);
    EXPECT_EQ(detail["commentcounts"].GetInt(), 1);
    EXPECT_EQ(detail["alreadylike"].GetInt(), 1);
    EXPECT_EQ(detail["alreadycomment"].GetInt(), 1);
    EXPECT_FALSE(std::string(detail["canvasinfo"].GetString()).empty()) << "the work file travels as base64";

    rapidjson::Document comments =
        service->post("GetComments.php", "workid=" + id + "&page=0&start=0&once_counts=10", token);
    ASSERT_EQ(comments["list"].Size(), 1u);
    EXPECT_STREQ(comments["list"][0]["content"].GetString(), "Lovely");
    EXPECT_EQ(comments["list"][0]["commentatorid"].GetInt(), fanId);

    // The owner's message centre shows the news once.
    rapidjson::Document news = service->post("GetNewsList.php", "", token);
    EXPECT_EQ(news["new_likeme"].GetInt(), 1);
    EXPECT_EQ(news["new_commentme"].GetInt(), 1);
    rapidjson::Document likes = service->post(
        "GetCommentOrLikeOrFansOrFollowLogList.php",
        "type=1&userid=" + std::to_string(userId) + "&page=0&start=-1&once_counts=20&workid=0", token);
    ASSERT_EQ(likes["likelist"].Size(), 1u);
    // By now both the news and the like log have been read, and the counter that stood at 1 is
    // back to 0.
    EXPECT_EQ(service->post("GetNewsList.php", "", token)["new_likeme"].GetInt(), 0);

    // The robot table's accounts log in like device accounts, under their own user ids.
    rapidjson::Document robot = service->post("login.php", "user=robot_01&password=7093&version=1.0");
    ASSERT_EQ(codeOf(robot), 200);
    EXPECT_EQ(robot["userid"].GetInt(), 990001);
}

TEST_F(ServiceTest, PagingEndsWithNoDataAndEmptyFirstPagesSucceed) {
    auto [token, userId] = service->newPlayer("5A00BB01");
    int rows = 0, page = 0;
    // Pages are read until 4038 marks the end, so `page` ends as the number of pages that held
    // works. With 23 works, pages 0 to 2 give 10, 10 and 3 rows, page 3 answers 4038, and `rows`
    // is 23.
    for (;; ++page) {
        rapidjson::Document answer =
            service->post("GetOpenWorkList.php",
                          "sorttype=2&page=" + std::to_string(page) + "&picid=&targetuserid=0", token);
        if (codeOf(answer) == 4038) break;
        ASSERT_EQ(codeOf(answer), 200);
        ASSERT_LE(answer["list"].Size(), 10u);
        rows += answer["list"].Size();
        // Stops the loop if the end code never comes.
        ASSERT_LT(page, 50);
    }
    EXPECT_GT(page, 2) << "the demo community fills several pages";
    rapidjson::Document popular =
        service->post("GetOpenWorkList.php", "sorttype=1&page=0&picid=&targetuserid=0", token);
    ASSERT_GT(popular["list"].Size(), 0u);
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test;
    // a text found further on would not count.
    EXPECT_EQ(std::string(popular["list"][0]["canvasinfo"].GetString()).rfind("RFJBV0NP", 0), 0u)
        << "a demo work carries its colouring as a canvas file";
    rapidjson::Document whole =
        service->post("GetOpenWorkList.php", "sorttype=2&page=-1&picid=&targetuserid=0", token);
    EXPECT_EQ(int(whole["list"].Size()), rows) << "page -1 is the whole list";

    // A user without liked works: an empty first page is a success, the next page is the end.
    rapidjson::Document liked =
        service->post("GetOpenWorkList.php", "sorttype=4&page=0&picid=&targetuserid=0", token);
    EXPECT_EQ(codeOf(liked), 200);
    EXPECT_EQ(liked["list"].Size(), 0u);
    EXPECT_EQ(codeOf(service->post("GetOpenWorkList.php", "sorttype=4&page=1&picid=&targetuserid=0", token)),
              4038);
    // The list of followed users' works differs from the liked list: with nobody followed, even
    // the first page is a refusal with a code of its own.
    EXPECT_EQ(codeOf(service->post("GetOpenWorkList.php", "sorttype=3&page=0&picid=&targetuserid=0", token)),
              4037)
        << "following nobody";
}

TEST_F(ServiceTest, HostileInputIsHarmless) {
    auto [token, userId] = service->newPlayer("6B00CC01");
    long long workId = newestWork(token);
    std::string id = std::to_string(workId);

    // The quote and bracket would close a value in an SQL statement put together from text. The
    // string has no ampersand, percent or plus sign, so form decoding leaves it alone and it must
    // come back character for character.
    const std::string injection = "x'); DROP TABLE works; --";
    ASSERT_EQ(codeOf(service->post("Comment.php",
                                   "workid=" + id + "&viaid=0&viacommentid=0&content=" + injection, token)),
              200);
    rapidjson::Document comments =
        service->post("GetComments.php", "workid=" + id + "&page=0&start=0&once_counts=10", token);
    EXPECT_EQ(std::string(comments["list"][0]["content"].GetString()), injection) << "stored as text";
    EXPECT_EQ(codeOf(service->post("GetWorkDetaile.php", "workid=" + id, token)), 200)
        << "the works table is intact";

    // Spliced into a query, both values would make the condition true for every account. Taken as
    // text they name no account, and the answer is the one a wrong password gets.
    EXPECT_EQ(codeOf(service->post("login.php", "user=' OR '1'='1&password=' OR '1'='1&version=1.0")), 4006);
    // `%25` arrives as a percent sign, followed by a quote. As plain search text the whole matches
    // no description, so the list is empty; if the quote ended the SQL string, `OR 1=1` would
    // bring back works.
    rapidjson::Document search = service->post(
        "GetOpenWorkList.php", "sorttype=7&page=0&picid=&targetuserid=0&desc=%25' OR 1=1 --", token);
    EXPECT_EQ(codeOf(search), 200);
    EXPECT_EQ(search["list"].Size(), 0u);

    // A file name that could name a path is refused, and nothing is stored under it.
    for (const char* name : {"../../service.db", "..", "a/b.png", "evil\\x.png"}) {
        EXPECT_EQ(codeOf(submitWork(token, "sneaky", name)), 4041) << name;
    }
    // The newest work is still the one found at the start, so none of the four refused uploads
    // left an entry in the feed.
    EXPECT_EQ(newestWork(token), workId);
    EXPECT_TRUE(std::filesystem::exists(folder / "service.db"));
    // The same climb out of the files folder is tried plainly, with encoded slashes and with
    // encoded dots. Any status other than 200 passes, since only the delivery of the file is ruled
    // out.
    for (const char* path :
         {"/files/../service.db", "/files/works/..%2F..%2Fservice.db", "/files/%2e%2e/service.db"}) {
        EXPECT_NE(service->raw("GET", path, "").first, 200) << path;
    }
}

// Two users are needed: the owner makes a work and a room, then the other sends requests that name
// them. The state is read back only after the whole table has run, so one damaging request shows
// up whatever its answer was.
TEST_F(ServiceTest, ForbiddenRequestsAreRefusedAndChangeNothing) {
    auto [ownerToken, ownerId] = service->newPlayer("7C00DD01");
    auto [otherToken, otherId] = service->newPlayer("7C00DD02");
    ASSERT_EQ(codeOf(submitWork(ownerToken, "mine")), 200);
    std::string work = std::to_string(newestWork(ownerToken));
    rapidjson::Document room = service->post("CreateGame.php", "picid=1001", ownerToken);
    std::string roomId = std::to_string(room["info"]["gameid"].GetInt());

    struct Case {
        const char* script;
        std::string body;
        int code;
    };
    // The bodies point at the owner's work, room or user id while the token is the other user's,
    // so the service has to judge by the token and not by the ids in the body. The SendGift case
    // answers 4001 although this user's bag is empty as well, while an empty bag gives 4034 for a
    // count of 1 in the gift test; the count is therefore checked before the bag.
    const std::vector<Case> cases = {
        {"DeleteMyWork.php", "workid=" + work, 4030},
        {"UpdateNameingContent.php", "workid=" + work + "&content=mine now", 4030},
        {"GMUpdatelaunchcover.php",
         "workid=" + work + "&mdesc=x&gmaccount=TrialStatue&covercolor=#0xFFFFFF&author=", 4030},
        {"AddGMScore.php", "workid=" + work + "&gmscore=100", 4030},
        {"KickPlayer.php", "userid=" + std::to_string(ownerId) + "&gameid=" + roomId, 4030},
        {"DrawAction.php",
         "gameid=" + roomId + "&userid=" + std::to_string(ownerId) +
             "&pos_x=1&pos_y=1&new_colortype=1&new_color=5&new_color_additional=0&old_colortype=0&old_color="
             "0&old_color_additional=0",
         4030},
        {"UpdateRoomStatus.php", "gameid=" + roomId + "&ispublic=0", 4030},
        {"CheckAndFixIMAccount.php",
         "selfuserid=" + std::to_string(ownerId) + "&targetuserid=" + std::to_string(otherId), 4030},
        {"giftsystem/SendGift.php", "workid=" + work + "&giftid=1&count=1000&comment=x", 4001},
        {"giftsystem/BuyGift.php", "giftid=7&count=999", 4034},
    };
    for (const auto& entry : cases) {
        // The script name goes into the message because the failing line is the same for the whole
        // table.
        EXPECT_EQ(codeOf(service->post(entry.script, entry.body, otherToken)), entry.code) << entry.script;
    }
    rapidjson::Document detail = service->post("GetWorkDetaile.php", "workid=" + work, ownerToken);
    EXPECT_EQ(codeOf(detail), 200) << "the work was not deleted";
    EXPECT_EQ(detail["gmscore"].GetInt(), 0);
    EXPECT_EQ(detail["islaunchcover"].GetInt(), 0);

    // Another user's account name is never shown.
    rapidjson::Document other =
        service->post("GetUserDetail.php", "userid=" + std::to_string(ownerId), otherToken);
    // The owner's own login data does contain the account name, so the field is blanked for other
    // users and not simply left out.
    EXPECT_STREQ(other["account"].GetString(), "");
    EXPECT_EQ(
        codeOf(service->post("DownLoadServerData.php", "shejiaoid=never-bound&shejiaotype=1", otherToken)),
        4004)
        << "an unbound open id gets no save data";
}

TEST_F(ServiceTest, ConcurrentPurchasesKeepTheBalance) {
    auto [token, userId] = service->newPlayer("8D00EE01");
    // A new player has 100 gold; a paintbrush costs 10, so exactly ten of sixteen purchases go through.
    std::atomic<int> bought{0}, refused{0};
    std::vector<std::thread> buyers;
    for (int buyer = 0; buyer < 16; ++buyer) {
        // A structured binding can't be captured by name in C++17, so the init-capture gives each
        // thread its own copy of the token. The threads can share `service` because post opens a
        // new HTTP client for each call and only reads the port.
        buyers.emplace_back([&, token = token] {
            // Any code but 200 counts as refused, even the -1 of a failed connection. The exact
            // totals below and the gold and bag checks show whether the purchases really went
            // through.
            int code = codeOf(service->post("giftsystem/BuyGift.php", "giftid=2&count=1", token));
            (code == 200 ? bought : refused)++;
        });
    }
    // The threads write to the counters on this stack frame, so all of them have to end before the
    // totals are read.
    for (auto& buyer : buyers) buyer.join();
    EXPECT_EQ(bought.load(), 10);
    EXPECT_EQ(refused.load(), 6);
    // The gold left and the gifts in the bag have to agree with the count of successes: ten
    // purchases at 10 gold take the balance from 100 to 0 and put ten brushes in the bag. A lost
    // update would break one of these even if the codes looked right.
    EXPECT_EQ(service->post("SyncExp.php", "offsetexp=0", token)["golds"].GetInt(), 0);
    EXPECT_EQ(service->post("giftsystem/GetMyGiftBag.php", "", token)["gift02"].GetInt(), 10);
}

TEST_F(ServiceTest, StateSurvivesARestart) {
    auto [token, userId] = service->newPlayer("9E00FF01");
    ASSERT_EQ(codeOf(submitWork(token, "kept")), 200);
    long long workId = newestWork(token);
    // The old process has to end before the new one starts. Assigning the new pointer directly
    // would build the second service while the first still had the folder open.
    service.reset();
    service = std::make_unique<ServiceProcess>(folder);
    // The token was issued by the earlier process, so it must have been stored on disk and not
    // just held in memory.
    EXPECT_EQ(codeOf(service->post("GetNewsList.php", "", token)), 200) << "tokens survive too";
    rapidjson::Document login = service->post("login.php", "user=9E00FF01&password=7093&version=1.0");
    ASSERT_EQ(codeOf(login), 200);
    EXPECT_EQ(login["userid"].GetInt(), userId);
    EXPECT_EQ(newestWork(token), workId);
}

}  // namespace

namespace {

TEST_F(ServiceTest, PagesEscapeWhatUsersWrote) {
    auto [token, userId] = service->newPlayer("BB00220001");
    ASSERT_EQ(codeOf(service->post("UpdateNickName.php", "newnickname=Ann <b>bold</b>", token)), 4001)
        << "nicknames hold no markup";
    // The ampersand is allowed in a nickname but is written as `%26`, because a bare one would end
    // the parameter field. It is the character whose escaping the invitation page then has to
    // show.
    ASSERT_EQ(
        codeOf(service->post("updatepersonaldata.php",
                             "parameter={\"sex\":-1,\"birth\":\"-1\",\"place\":\"-1\",\"signature\":\"-1\","
                             "\"nickname\":\"Ann %26 Bo\"}",
                             token)),
        200);
    auto [status, page] = service->raw("GET", "/Invite/invite2_4.php?id=" + std::to_string(userId), "");
    EXPECT_EQ(status, 200);
    EXPECT_NE(page.find("Ann &amp; Bo invites you"), std::string::npos);
    // The root address with the same id has to give the identical page, byte for byte.
    EXPECT_EQ(service->raw("GET", "/?id=" + std::to_string(userId), "").second, page)
        << "the copied invitation";
    auto [inviteStatus, invite] =
        service->raw("GET", "/Invite/2_4/invite.php?bvu=" + std::to_string(userId), "");
    EXPECT_EQ(inviteStatus, 200);
    EXPECT_NE(invite.find("bvlvdr://showinvitesharelayer"), std::string::npos);
    auto [albumStatus, album] =
        service->raw("GET", "/painting/painting.php?albumid=1&bvu=" + std::to_string(userId), "");
    EXPECT_EQ(albumStatus, 200);
    EXPECT_NE(album.find("bvlvdr://paintsworkid="), std::string::npos);
    // The quote and angle bracket at the front would close an attribute if the value were copied
    // into the page as it is. The check is that no literal script tag appears in the answer.
    auto [shareStatus, share] = service->raw("GET", "/share/share.php?u=1&p=\"><script>x</script>&l=3", "");
    EXPECT_EQ(shareStatus, 200);
    EXPECT_EQ(share.find("<script>"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(ServiceTest, AnActivityTakesEntriesAndJudgementsThenSettlesOnce) {
    auto [token, userId] = service->newPlayer("CC00330001");
    rapidjson::Document list = service->post("UpdateActivityList.php", "start=0&count=10", token);
    ASSERT_EQ(codeOf(list), 200);
    // The id is looked up by the activity's name, since the seed assigns it; 0 stays if the name
    // isn't listed, and the assertion after the loop stops the test.
    int playing = 0;
    for (const auto& activity : list["activityList"].GetArray()) {
        if (std::string(activity["competition_name"].GetString()) == "Ocean Week")
            playing = activity["competitionid"].GetInt();
    }
    ASSERT_NE(playing, 0);
    std::string id = std::to_string(playing);

    // Judging pays once per entry.
    rapidjson::Document judged = service->post("GetJudgeWork.php", "competitionid=" + id, token);
    ASSERT_EQ(codeOf(judged), 200);
    std::string entry = std::to_string(judged["workid"].GetInt());
    rapidjson::Document like = service->post("JudgeLike.php", "workid=" + entry + "&liketype=1", token);
    ASSERT_EQ(codeOf(like), 200);
    EXPECT_GT(like["reward_diamond"].GetInt(), 0);
    // The entry has been judged by this user already, so the second try is refused and pays
    // nothing more.
    EXPECT_EQ(codeOf(service->post("JudgeLike.php", "workid=" + entry + "&liketype=1", token)), 4035);

    // This upload has no `file1`, so the service has to accept an entry that brings just two
    // previews.
    ASSERT_EQ(codeOf(service->upload("UpLoadWork.php",
                                     {{"file", "tmp.png", "DRAWCOLO"},
                                      {"file0", "preview_0.jpg", tinyPng(1)},
                                      {"file2", "preview_2.jpg", tinyPng(2)}},
                                     {{"competitionid", id}, {"mdesc", "entry"}, {"picid", "104"}}, token)),
              200);
    rapidjson::Document mine =
        service->post("ActivityWorkList.php", "id=" + id + "&start=0&count=10&list_type=0", token);
    // Checked first because rapidjson's operator[] requires the member to exist; the next line
    // would otherwise fail inside the library.
    ASSERT_TRUE(mine.HasMember("myWork"));
    EXPECT_EQ(mine["myWork"]["workInfo"]["ownerid"].GetInt(), userId);

    // A month later the activity has been judged and settled: one award, paid once.
    service.reset();
    long long later =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() +
        30 * 86400;
    // Thirty days are 2592000 seconds. The later time is handed over as `--now`, so the test
    // needn't wait, and the folder still holds the entry made before the restart.
    service =
        std::make_unique<ServiceProcess>(folder, std::vector<std::string>{"--now", std::to_string(later)});
    EXPECT_EQ(
        codeOf(service->upload("UpLoadWork.php",
                               {{"file", "tmp.png", "DRAWCOLO"},
                                {"file0", "preview_0.jpg", tinyPng(1)},
                                {"file2", "preview_2.jpg", tinyPng(2)}},
                               {{"competitionid", id}, {"mdesc", "too late"}, {"picid", "104"}}, token)),
        4030);
    ASSERT_EQ(codeOf(service->post("UpdateActivityList.php", "start=0&count=10", token)), 200);
    rapidjson::Document notes = service->post("GetSystemNotify.php", "bNeedAll=0", token);
    // Picks the notice that belongs to this activity, as others may be in the list; 0 means that
    // none was found.
    int award = 0;
    for (const auto& note : notes["list"].GetArray()) {
        if (note["competitionid"].GetInt() == playing) award = note["notifyid"].GetInt();
    }
    ASSERT_NE(award, 0) << "the settlement told the entrant";
    // The first read has handed the notice out, so its id has to be kept in `award` before this
    // second read comes back empty.
    EXPECT_EQ(service->post("GetSystemNotify.php", "bNeedAll=0", token)["list"].Size(), 0u)
        << "notices come once";
    rapidjson::Document fetched = service->post("FetchAward.php", "note_id=" + std::to_string(award), token);
    ASSERT_EQ(codeOf(fetched), 200);
    EXPECT_GT(fetched["award_diamond"].GetInt(), 0);
    // Fetching the same notice again must not pay twice; it gets the same code as judging an entry
    // twice.
    EXPECT_EQ(codeOf(service->post("FetchAward.php", "note_id=" + std::to_string(award), token)), 4035);
    rapidjson::Document ladder =
        service->post("userladderlog.php", "userid=" + std::to_string(userId) + "&count=10", token);
    ASSERT_EQ(ladder["logs"].Size(), 1u);
    EXPECT_EQ(ladder["logs"][0]["competitionid"].GetInt(), playing);
}

}  // namespace

namespace {

TEST_F(ServiceTest, AGiftMovesFromTheBagAndMakesTheBiggestGiverTheNamingHolder) {
    auto [ownerToken, ownerId] = service->newPlayer("DD00440001");
    auto [giverToken, giverId] = service->newPlayer("DD00440002");
    ASSERT_EQ(codeOf(submitWork(ownerToken, "for gifts")), 200);
    std::string work = std::to_string(newestWork(ownerToken));

    EXPECT_EQ(codeOf(service->post("giftsystem/SendGift.php",
                                   "workid=" + work + "&giftid=3&count=1&comment=x", giverToken)),
              4034)
        << "an empty bag gives nothing";
    ASSERT_EQ(codeOf(service->post("giftsystem/BuyGift.php", "giftid=3&count=2", giverToken)), 200);
    // The owner's bag is empty too, yet the answer is 4030 and not 4034, so ownership of the work
    // is checked before the bag.
    EXPECT_EQ(codeOf(service->post("giftsystem/SendGift.php",
                                   "workid=" + work + "&giftid=3&count=1&comment=x", ownerToken)),
              4030)
        << "nobody gives to their own work";
    rapidjson::Document sent =
        service->post("giftsystem/SendGift.php",
                      "workid=" + work + "&giftid=3&count=2&comment=For you %26 yours", giverToken);
    ASSERT_EQ(codeOf(sent), 200);
    EXPECT_EQ(sent["num"].GetInt(), giverId) << "the answer names the naming holder";
    // Two were bought and two sent, which leaves none; the refused gifts before took nothing.
    EXPECT_EQ(service->post("giftsystem/GetMyGiftBag.php", "", giverToken)["gift03"].GetInt(), 0);

    rapidjson::Document detail = service->post("GetWorkDetaile.php", "workid=" + work, giverToken);
    EXPECT_EQ(detail["gift_count"].GetInt(), 2);
    EXPECT_EQ(detail["alreadygift"].GetInt(), 1);
    EXPECT_EQ(detail["namingid"].GetInt(), giverId);
    // The giver may change the naming text only as holder. The same script answers 4030 to a user
    // who holds nothing, as the test of forbidden requests shows.
    EXPECT_EQ(
        codeOf(service->post("UpdateNameingContent.php", "workid=" + work + "&content=Sunny", giverToken)),
        200);
    EXPECT_STREQ(
        service->post("GetWorkDetaile.php", "workid=" + work, ownerToken)["namingcontent"].GetString(),
        "Sunny");

    // The gift shows among the work's comments as a gift entry, and on the owner's received totals.
    rapidjson::Document comments =
        service->post("GetComments.php", "workid=" + work + "&page=0&start=0&once_counts=10", ownerToken);
    ASSERT_EQ(comments["list"].Size(), 1u);
    EXPECT_EQ(comments["list"][0]["type"].GetInt(), 1);
    // The gift entry carries gift id and count joined by a bar: gift 3, sent twice.
    EXPECT_STREQ(comments["list"][0]["extra_info"].GetString(), "3|2");
    EXPECT_STREQ(comments["list"][0]["content"].GetString(), "For you & yours");
    rapidjson::Document totals =
        service->post("giftsystem/GetMyGiftAll.php", "userid=" + std::to_string(ownerId), ownerToken);
    EXPECT_EQ(totals["gift03"].GetInt(), 2);
    rapidjson::Document board = service->post("giftsystem/GetWorkGiftLeaderboard.php",
                                              "workid=" + work + "&start=0&count=10", giverToken);
    ASSERT_EQ(board["list"].Size(), 1u);
    // `mydata` describes the user whose token asks, so the giver has to ask here to see rank 1.
    EXPECT_EQ(board["mydata"]["rank"].GetInt(), 1);
}

TEST_F(ServiceTest, FriendApplicationsAndTheirEventsAreHandedOutOnce) {
    auto [aliceToken, aliceId] = service->newPlayer("EE00550001");
    auto [bobToken, bobId] = service->newPlayer("EE00550002");
    ASSERT_EQ(
        codeOf(service->post("ApplyFriend.php", "be_apply_userid=" + std::to_string(bobId), aliceToken)),
        200);
    // The count has to be asked before the list, because after the list has been read the
    // application counts as seen and the number falls to 0.
    EXPECT_EQ(service->post("GetNewApplyFriendCount.php", "", bobToken)["num"].GetInt(), 1);
    rapidjson::Document applications = service->post("GetApplyFriendList.php", "", bobToken);
    ASSERT_EQ(applications["list"].Size(), 1u);
    std::string applyId = std::to_string(applications["list"][0]["applyid"].GetInt());
    EXPECT_EQ(service->post("GetNewApplyFriendCount.php", "", bobToken)["num"].GetInt(), 0) << "seen";

    // The applicant can't accept on the other's behalf. The refusal must leave the application
    // open, or the acceptance below would fail.
    EXPECT_EQ(codeOf(service->post("AcceptFriend.php", "applyid=" + applyId, aliceToken)), 4004)
        << "only the one applied to answers";
    ASSERT_EQ(codeOf(service->post("AcceptFriend.php", "applyid=" + applyId, bobToken)), 200);
    EXPECT_EQ(service->post("GetMyFriendsList.php", "", aliceToken)["list"].Size(), 1u);
    rapidjson::Document events = service->post("GetApplyFriendList.php", "", aliceToken);
    ASSERT_EQ(events["list2"].Size(), 1u);
    // The event goes to the applicant and names the user who accepted.
    EXPECT_EQ(events["list2"][0]["minoruserid"].GetInt(), bobId);
    EXPECT_EQ(service->post("GetApplyFriendList.php", "", aliceToken)["list2"].Size(), 0u)
        << "each event once";
}

}  // namespace

namespace {

TEST_F(ServiceTest, TheAdministratorNamedByTheSettingUsesTheAdministratorsScripts) {
    // The fixture has started the service without an administrator, so it is stopped and started
    // again with the setting. The account is registered only afterwards; being named by the
    // setting is what gives it the rights.
    service.reset();
    service = std::make_unique<ServiceProcess>(folder, std::vector<std::string>{"--admin", "FF00660001"});
    auto [adminToken, adminId] = service->newPlayer("FF00660001");
    auto [playerToken, playerId] = service->newPlayer("FF00660002");
    ASSERT_EQ(codeOf(submitWork(playerToken, "score me")), 200);
    std::string work = std::to_string(newestWork(playerToken));
    // Owning the work isn't enough to score it; the same request passes on the next line with the
    // other token.
    EXPECT_EQ(codeOf(service->post("AddGMScore.php", "workid=" + work + "&gmscore=88", playerToken)), 4030);
    ASSERT_EQ(codeOf(service->post("AddGMScore.php", "workid=" + work + "&gmscore=88", adminToken)), 200);
    EXPECT_EQ(service->post("GetWorkDetaile.php", "workid=" + work, playerToken)["gmscore"].GetInt(), 88);

    // An uploaded sample is found with its big preview beside its file.
    ASSERT_EQ(
        codeOf(service->upload("UploadSample.php", {{"file", "tmp.png", "DRAWCOLO-sample"}},
                               {{"author", "Team"}, {"picid", "101"}, {"sampletype", "1"}}, adminToken)),
        200);
    rapidjson::Document samples = service->post("GetSamples.php", "picid=101", playerToken);
    std::string file;
    // The seed may have samples of this picture as well, so the uploaded one is found by its
    // author.
    for (const auto& sample : samples["list"].GetArray()) {
        if (std::string(sample["author"].GetString()) == "Team") file = sample["canvasfile"].GetString();
    }
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(service->raw("GET", "/" + file, "").second, "DRAWCOLO-sample");
    // Replaces the four characters of the extension with `_big.jpg`. The upload carried no
    // preview, so the service must have provided this one itself.
    EXPECT_EQ(service->raw("GET", "/" + file.substr(0, file.size() - 4) + "_big.jpg", "").first, 200);
}

TEST_F(ServiceTest, TheSeededAdministratorSignsInWithTheDevicePasswordAndOthersAreRefused) {
    // The fixture's service runs without the administrator setting, so these rights come from the
    // seeded data alone.
    rapidjson::Document admin = service->post("login.php", "user=TrialStatue&password=7093&version=1.0");
    ASSERT_EQ(codeOf(admin), 200);
    std::string adminToken = admin["token"].GetString();
    rapidjson::Document counts = service->post("GetWorksCounts.php", "", adminToken);
    ASSERT_EQ(codeOf(counts), 200);
    EXPECT_GT(counts["totalcounts"].GetInt(), 0) << "the seed leaves works to review";
    EXPECT_LE(counts["todaycounts"].GetInt(), counts["totalcounts"].GetInt());
    EXPECT_EQ(codeOf(service->post("login.php", "user=TrialStatue&password=wrong&version=1.0")), 4006);

    auto [playerToken, playerId] = service->newPlayer("FF00660003");
    // One body holds the parameters for all three scripts, and the refusal has to follow from the
    // account, whatever ids are given.
    for (const char* script : {"GetWorksCounts.php", "GetWorkRank.php", "CancelSample.php"}) {
        EXPECT_EQ(codeOf(service->post(script, "workid=1&sampleid=1", playerToken)), 4030) << script;
    }
}

}  // namespace
