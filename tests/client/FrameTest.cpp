/*
 * Drives the service client against a local HTTP server and checks what it sends, what lands in
 * the hub and which files it writes. A test sets the answer for a path, sends through
 * ProtocolManager and lets the main thread run until an outcome, a request count, a file or a drop
 * count shows that the answer was handled. Tests that compare outcomes call attach after sending.
 * The URL and signature tests need no traffic and call ProtocolManager directly. The hub and
 * ProtocolManager are singletons, so each test sets the hub fields it relies on.
 */
#include "ServiceClientFixture.h"
#include "engine/io/Files.h"
#include "platform/AudioManager.h"
#include "util/Sha1.h"
#include "util/Strings.h"

TEST_F(ServiceClientTest, LoginEndToEndStoresTheTokenAndLaterRequestsCarryIt) {
    answer("/login.php", {200, R"({"code":200,"desc":"ok","token":"T0K","userid":77,)"
                               R"("newurllist":["http://127.0.0.1:9/","ws://127.0.0.1:9/"]})"});
    // The name holds & and =, which would split the form body into extra fields. They must arrive
    // as %26 and %3D, as the body check below shows.
    ProtocolManager::getInstance()->SendLogin("dev&ice=1", "7093", "2.4");
    attach();
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    DataManager* hub = DataManager::getInstance();
    EXPECT_EQ(hub->accessToken, "T0K");
    EXPECT_EQ(hub->userid, 77);
    EXPECT_EQ(hub->serverUrls, (std::vector<std::string>{"http://127.0.0.1:9/", "ws://127.0.0.1:9/"}));
    auto seen = requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, "user=dev%26ice%3D1&password=7093&version=2.4");
    EXPECT_EQ(seen[0].headers.count("access_token"), 0u);

    // Registration goes to the built-in root, not the login's list, and now carries the token.
    answer("/Register.php", {200, R"({"code":200,"desc":""})"});
    // The outcome list is compared whole, so the login's entry has to go before the next request
    // is awaited.
    outcomes.clear();
    ProtocolManager::getInstance()->SendRegister("a", "b");
    attach();
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    // The request log keeps growing over the test, so registration is entry 1 after the login at
    // entry 0.
    seen = requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].path, "/Register.php");
    EXPECT_EQ(seen[1].headers.find("access_token")->second, "T0K");
}

TEST_F(ServiceClientTest, LoginAnswersThatAreNotJsonLeaveTheHubAlone) {
    DataManager* hub = DataManager::getInstance();
    hub->accessToken = "old";
    // The body breaks off inside the token text, so it does not parse. The HTTP status is 200 all
    // the same, so the failure and the 500 stored in the hub come from the client's reading of the
    // body.
    answer("/login.php", {200, R"({"code":200,"token":"new)"});
    ProtocolManager::getInstance()->SendLogin("a", "b", "2.4");
    attach();
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(outcomes, std::vector<std::string>{"failure"});
    EXPECT_EQ(hub->accessToken, "old");
    EXPECT_EQ(hub->lastErrorCode, 500);
    EXPECT_EQ(hub->lastErrorText, "php server error");

    // Valid JSON without "code" is accepted as it is.
    outcomes.clear();
    answer("/login.php", {200, R"({"token":"plain"})"});
    ProtocolManager::getInstance()->SendLogin("a", "b", "2.4");
    attach();
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    EXPECT_EQ(hub->accessToken, "plain");
    EXPECT_EQ(hub->lastErrorCode, 500);  // untouched
}

TEST_F(ServiceClientTest, ServerUrlsFallBackToTheBuiltInRoots) {
    DataManager* hub = DataManager::getInstance();
    hub->baseServerAddress = "http://root/";
    hub->baseWSAddress = "ws://root:9000/";
    ProtocolManager* service = ProtocolManager::getInstance();
    const std::vector<std::vector<std::string>> lists = {
        {}, {"http://a/", "ws://b/"}, {"", "ws://b/", "http://f/"}};
    const std::vector<std::vector<std::string>> expected = {
        {"http://root/", "ws://root:9000/", "http://root/", "http://root/"},
        {"http://a/", "ws://b/", "http://root/", "http://root/"},
        {"http://root/", "ws://b/", "http://f/", "http://root/"},
    };
    for (std::size_t i = 0; i < lists.size(); ++i) {
        hub->serverUrls = lists[i];
        for (int index = 0; index < 4; ++index) EXPECT_EQ(service->GetServerUrl(index), expected[i][index]);
    }
}

TEST_F(ServiceClientTest, SignsTheQueryValuesWithTheWordAndKey) {
    ProtocolManager* service = ProtocolManager::getInstance();
    // An address without a query has nothing to sign and gives an empty signature, not a hash of
    // the word and key alone.
    EXPECT_EQ(service->getSign("http://x/a.php"), "");
    std::vector<std::string> values = {"5", service->signPlatformWord, service->signingKey};
    // Values are sorted as text and joined without separators before hashing, and parameter names
    // stay out. From id=5&bare only the 5 counts, since bare has no value.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(service->getSign("http://x/a.php?id=5&bare"),
              toLower(computeSHA1(values[0] + values[1] + values[2])));
}

TEST_F(ServiceClientTest, RawDownloadsAreFiledUnderTheAddressAsGiven) {
    answer("/files/voice_file/u7.mp4", {200, "VOICE", false});
    const std::string jpeg = "\xff\xd8\xff PIXELS \xff\xd9";
    answer("/files/pic/w\xe4\xbd\xa0_m.jpg", {200, jpeg, false});
    answer("/files/data/pic1.zip", {200, "ZIP", false});
    // Downloads take their root from index 2 of the list.
    DataManager::getInstance()->serverUrls = {"", "", server.url("/files/")};
    ProtocolManager* service = ProtocolManager::getInstance();
    service->sendDownload("SendVoice", "voice_file/u7.mp4");
    // Four downloads are sent but only three are attached: the first voice file, the draw data and
    // the last voice file. The picture therefore reports no outcome and is checked through its
    // file.
    attach();
    service->sendDownload("SendPicture", "pic/w\xe4\xbd\xa0_m.jpg");
    service->sendDownload("SendDrawData", "data/pic1.zip");
    attach();
    // A last path part of .. must end as a failure, though the request still goes out and counts
    // among the four.
    service->sendDownload("SendVoice", "voice_file/..");
    attach();
    ASSERT_TRUE(waitForOutcomes(3));
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return requests().size() == 4; }));
    // The fourth request having arrived does not mean that its answer was handled, so the main
    // thread runs a little longer before the files are read.
    testing_support::pumpMainFor(std::chrono::milliseconds(50));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success", "success", "failure"}));
    EXPECT_EQ(engine::readFile(AudioManager::getRecordFilePath() + "u7.mp4").value(), "VOICE");
    EXPECT_EQ(engine::readFile(engine::writablePath() + "pic/w\xe4\xbd\xa0_m.jpg").value(), jpeg);
    // Draw data moves from data/ in the address to drawdata/ on disk, while the picture keeps its
    // pic/ path.
    EXPECT_EQ(engine::readFile(engine::writablePath() + "drawdata/pic1.zip").value(), "ZIP");
}

TEST_F(ServiceClientTest, AnAnswerThatIsNotAWholePictureIsDroppedAndNotKept) {
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "PIXELS";
    const std::string pngEnd("IEND\xae\x42\x60\x82", 8);
    // The two pages lack the opening bytes of their picture type. The two cut files have them but
    // miss the end: the IEND chunk for PNG, the bytes FF D9 for JPEG.
    const std::vector<std::pair<std::string, std::string>> spoiled = {
        {"page.png", "<html>busy</html>"},
        {"cut.png", png},
        {"page.jpg", "{\"code\":500}"},
        {"cut.jpg", "\xff\xd8\xff PIXELS"},
    };
    DataManager::getInstance()->serverUrls = {"", "", server.url("/files/")};
    int dropped = 0;
    for (const auto& [name, bytes] : spoiled) {
        answer("/files/" + name, {200, bytes, false});
        ProtocolManager::getInstance()->sendDownload("SendPicture", name);
        ++dropped;
        ASSERT_TRUE(testing_support::pumpMainUntil([&] { return shell.picturesDropped == dropped; })) << name;
        EXPECT_FALSE(engine::fileExists(engine::writablePath() + "pic/" + name)) << name;
    }
    // The same bytes as cut.png with the end added are kept, which shows that the missing end
    // alone caused that drop. The count stays at 4.
    answer("/files/whole.png", {200, png + pngEnd, false});
    ProtocolManager::getInstance()->sendDownload("SendPicture", "whole.png");
    ASSERT_TRUE(testing_support::pumpMainUntil(
        [&] { return engine::fileExists(engine::writablePath() + "pic/whole.png"); }));
    EXPECT_EQ(shell.picturesDropped, dropped);
}

TEST_F(ServiceClientTest, APictureThatCannotBeStoredIsDroppedAndTheQueueMovesOn) {
    // The picture is whole, so the content check cannot be what drops it; only storing it can
    // fail.
    answer("/files/p.png",
           {200, std::string("\x89PNG\r\n\x1a\n", 8) + "PIXELS" + std::string("IEND\xae\x42\x60\x82", 8),
            false});
    DataManager::getInstance()->serverUrls = {"", "", server.url("/files/")};
    // A file where the cache folder should be makes every picture unwritable.
    ASSERT_TRUE(engine::writeFile(engine::writablePath() + "pic", "in the way"));
    ProtocolManager::getInstance()->sendDownload("SendPicture", "p.png");
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return shell.picturesDropped == 1; }));
    // A storage failure is reported as a drop and not also as a failed picture.
    EXPECT_EQ(shell.picturesFailed, 0);
}
