/*
 * Checks what the service client puts on the wire and what it makes of the answers. Most tests
 * script an answer in the fixture, send a request, attach callbacks to it and pump the main queue,
 * then read the error fields of the DataManager, the shell's flags or the recorded requests. The
 * upload test uses a raw capture instead of the fixture's server, because there the exact bytes
 * count. The tests for form fields and multipart bodies need no server at all.
 */
#include "ServiceClientFixture.h"
#include "engine/io/Files.h"
#include "engine/net/MultipartBody.h"
#include "net/FormFields.h"
#include "net/NetMessages.h"
#include "support/RawHttpCapture.h"
#include "util/MessageTable.h"

namespace {

std::string header(const SeenRequest& request, const std::string& name) {
    auto found = request.headers.find(name);
    return found == request.headers.end() ? std::string("<none>") : found->second;
}

void setMessages() {
    MessageTable& table = MessageTable::instance();
    table.set(msg::NetworkFailure, "No connection", "");
    table.set(msg::LoginUnreachable, "Cannot reach login", "");
    table.set(msg::RegisterUnreachable, "Cannot reach registration", "");
    table.set(msg::OnlineColouringUnreachable, "Room lost", "");
    table.set(msg::NotFound, "Not found", "");
    table.set(msg::Loading, "Loading", "");
    // The service's code 4033 is looked up as 504033. No text is set here for 4038, so that answer
    // falls back on its own description.
    table.set(504033, "You already like this", "");
}

}  // namespace

TEST(FormFields, EscapesCallerValuesOnceAndKeepsFixedTexts) {
    // The percent sign is escaped along with the separators; otherwise a typed "%26" would be read
    // back as "&". So "1+1%#" becomes "1%2B1%25%23", while quotes, braces and spaces stay.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain text", "plain text"},
        {"a&b=c", "a%26b%3Dc"},
        {"1+1%#", "1%2B1%25%23"},
        {"line\nbreak\t\x7f", "line%0Abreak%09%7F"},
        {"{\"k\":\"v&w\"}", "{\"k\":\"v%26w\"}"},
        {"\xe4\xbd\xa0", "\xe4\xbd\xa0"},  // other bytes stay for the transport's URL encoding
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(escapeFormValue(value), expected) << value;
    FormFields fields;
    // add escapes its value, addFixed does not: the "#" of the colour stays, although
    // escapeFormValue would make it "%23".
    fields.add("content", "x&y").add("id", 42).add("scale", 0.5).addFixed("color", "#0xFFFFFF");
    EXPECT_EQ(fields.text(), "content=x%26y&id=42&scale=0.5&color=#0xFFFFFF");
    EXPECT_EQ(FormFields().text(), "");
}

TEST_F(ServiceClientTest, SendsTheFixedHeaderLinesAndTheTokenOnlyToTheService) {
    HTTPManager* transport = HTTPManager::getInstance();
    transport->sendGetRequest(server.url("/a.php"), "SendA");
    // Set after the first request was sent, so that one must go out without a token even if the
    // server sees it later.
    DataManager::getInstance()->accessToken = "tok123";
    transport->sendGetRequest(server.url("/b.php"), "SendB");
    transport->sendGetRequest(server.url("/picture.png"), "SendExternalPicture");
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return requests().size() == 3; }));
    auto seen = requests();
    // The requests may arrive in any order. Sorted by path, index 0 is /a.php, 1 is /b.php and 2
    // is the picture.
    std::sort(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.path < b.path; });
    EXPECT_EQ(header(seen[0], "access_token"), "<none>");
    EXPECT_EQ(header(seen[0], "pic_ver"), "2.4");
    EXPECT_EQ(header(seen[0], "platform"), "PALTFORM_ANROID");
    EXPECT_EQ(header(seen[0], "server_id"), "1001");
    EXPECT_EQ(header(seen[1], "access_token"), "tok123");
    EXPECT_EQ(header(seen[2], "access_token"), "<none>");  // the third party's picture host
}

TEST_F(ServiceClientTest, DecodesBzip2AnswersAndMapsServiceCodesToMessages) {
    setMessages();
    answer("/like.php", {200, R"({"code":4033,"desc":"exists"})"});
    answer("/plain.php", {200, R"({"code":4038,"desc":"no rows"})", false});
    answer("/nocode.php", {200, R"({"list":[]})"});
    // The HTTP status is 200 here, but the JSON breaks off in the middle of a text. The client
    // reports this as code 500, just as it does for a page of HTML.
    answer("/cut.php", {200, R"({"code":200,"desc":"fi)"});
    answer("/html.php", {200, "<html>oops</html>"});
    DataManager* hub = DataManager::getInstance();
    struct Case {
        std::string path;
        std::string outcome;
        int code;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"/like.php", "failure", 4033, "You already like this"},
        {"/plain.php", "failure", 4038, "no rows"},  // plain JSON is read as it is
        {"/nocode.php", "failure", 77, "kept"},      // accepted, but no answer operation for the tag
        {"/cut.php", "failure", 500, "php server error"},
        {"/html.php", "failure", 500, "php server error"},
    };
    for (const Case& item : cases) {
        outcomes.clear();
        // Marker values that show whether the client wrote anything: after /nocode.php both are
        // still there although the failure callback ran.
        hub->lastErrorCode = 77;
        hub->lastErrorText = "kept";
        HTTPManager::getInstance()->sendPostRequest(server.url(item.path), "SendNoSuchRequest", "a=1");
        attach();
        ASSERT_TRUE(waitForOutcomes(1)) << item.path;
        EXPECT_EQ(outcomes, std::vector<std::string>{item.outcome}) << item.path;
        EXPECT_EQ(hub->lastErrorCode, item.code) << item.path;
        EXPECT_EQ(hub->lastErrorText, item.text) << item.path;
    }
}

TEST_F(ServiceClientTest, TransferFailuresSetCodesTextsAndTheNetworkFlag) {
    setMessages();
    answer("/gone.php", {404, ""});
    answer("/broken.php", {500, ""});
    DataManager* hub = DataManager::getInstance();
    HTTPManager* transport = HTTPManager::getInstance();
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(testing_support::unusedLoopbackPort()) + "/";
    struct Case {
        std::string url;
        std::string tag;
        bool onlineColouring;
        std::string text;
        bool networkError;
    };
    // The tag is weighed before the status: a 404 for SendRegister gives the registration text,
    // the same 404 for SendLike gives "Not found". An open online colouring turns "No connection"
    // into "Room lost". A 500 uses the network text too but leaves the network flag down, since
    // the service was reached.
    const std::vector<Case> cases = {
        {refused + "login.php", "SendLogin", false, "Cannot reach login", true},
        {server.url("/gone.php"), "SendRegister", false, "Cannot reach registration", true},
        {server.url("/gone.php"), "SendLike", false, "Not found", true},
        {refused + "x.php", "SendLike", false, "No connection", true},
        {refused + "x.php", "SendLike", true, "Room lost", true},
        {server.url("/broken.php"), "SendLike", false, "No connection", false},
    };
    for (const Case& item : cases) {
        outcomes.clear();
        hub->lastErrorCode = 4038;  // a 500 after a "no data" must not read as "no data"
        shell.onlineColouring = item.onlineColouring;
        // Raised again for each case, because the online colouring case closes it.
        shell.socketConnected = true;
        // A good answer first clears the flag, so each case shows its own effect.
        answer("/ok.php", {200, R"({"code":200,"desc":""})"});
        transport->sendGetRequest(server.url("/ok.php"), "SendNoSuchRequest");
        attach();
        ASSERT_TRUE(waitForOutcomes(1));
        EXPECT_FALSE(transport->networkError());
        // The good request has left an outcome of its own; without clearing it the next wait would
        // end at once.
        outcomes.clear();
        transport->sendGetRequest(item.url, item.tag);
        attach();
        ASSERT_TRUE(waitForOutcomes(1)) << item.tag;
        EXPECT_EQ(outcomes, std::vector<std::string>{"failure"});
        // Transfer failures share the code -1, whatever the HTTP status was, and it replaces the
        // 4038 set above.
        EXPECT_EQ(hub->lastErrorCode, -1) << item.url;
        EXPECT_EQ(hub->lastErrorText, item.text) << item.url;
        EXPECT_EQ(transport->networkError(), item.networkError) << item.url;
        EXPECT_EQ(shell.socketConnected, !item.onlineColouring);
    }
}

TEST_F(ServiceClientTest, LoadingOverlayStaysUntilEveryRequestAskingForItHasAnswered) {
    setMessages();
    answer("/ok.php", {200, R"({"code":200})"});
    HTTPManager* transport = HTTPManager::getInstance();
    std::vector<bool> overlayDuringCallback;
    auto record = [&] { overlayDuringCallback.push_back(shell.overlayShown); };
    transport->sendPostRequest(server.url("/ok.php"), "SendNoSuchRequest", "");
    EXPECT_TRUE(transport->postPending());
    // The same function serves success and failure, since only the state of the overlay at that
    // moment matters.
    transport->setHttpCallback(record, record, true);
    transport->sendPostRequest(server.url("/ok.php"), "SendNoSuchRequest", "");
    transport->setHttpCallback(record, record, true);
    // Checked before the queue is pumped: attaching the callbacks raises the overlay, not the
    // answer.
    EXPECT_TRUE(shell.overlayShown);
    EXPECT_EQ(shell.overlayText, "Loading");
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return overlayDuringCallback.size() == 2; }));
    // During the first callback the second request still holds the overlay, hence true. The last
    // answer takes it down before its callback runs, hence false.
    EXPECT_EQ(overlayDuringCallback, (std::vector<bool>{true, false}));
    EXPECT_FALSE(shell.overlayShown);
    EXPECT_FALSE(transport->postPending());
    auto seen = requests();
    ASSERT_EQ(seen.size(), 2u);
    // A post with an empty text sends neither a body nor a content type.
    EXPECT_TRUE(seen[0].body.empty());
    EXPECT_EQ(seen[0].headers.count("Content-Type"), 0u);
}

TEST_F(ServiceClientTest, UploadBodiesAreExactBytes) {
    testing_support::RawHttpCapture capture(testing_support::bzip2Compress(R"({"code":200})"));
    const auto main = folder / "main.bin";
    const auto preview = folder / "p1.jpg";
    // The length is given because the data holds a zero byte: without it the string would end
    // after "PNG", 3 bytes instead of 8.
    ASSERT_TRUE(engine::writeFile(main, std::string("PNG\0data", 8)));
    ASSERT_TRUE(engine::writeFile(preview, "JPEG"));
    HTTPManager* transport = HTTPManager::getInstance();
    // The second preview points to a file that does not exist; it is left out of the body and the
    // upload still goes ahead.
    transport->previewFiles = {{1, preview.string()}, {2, (folder / "missing.jpg").string()}};
    transport->UploadFile(capture.url("/up.php"), "SendUpLoadWork", main.string(), {{"b", "2"}, {"a", "x&y"}},
                          true);
    // The upload uses the list up, so the next one starts without previews.
    EXPECT_TRUE(transport->previewFiles.empty());
    std::string head, body;
    ASSERT_TRUE(capture.next(head, body));
    const std::string marker = "Content-Type: multipart/form-data; boundary=";
    ASSERT_NE(head.find(marker + "----WebKitFormBoundary"), std::string::npos) << head;
    // The boundary is made at run time, so it is cut out of the header: from the end of the marker
    // to the next line break.
    const std::string b =
        head.substr(head.find(marker) + marker.size(),
                    head.find("\r\n", head.find(marker)) - head.find(marker) - marker.size());
    // The body opens with a line break before the first delimiter. Preview 1 becomes "file1" with
    // the name "preview_1.jpg" but is sent as image/png like the main file. Fields follow the
    // files sorted by name, a before b, and "x&y" is not escaped in this format.
    const std::string expected =
        "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"tmp.png\"\r\n" +
        "Content-Type: image/png\r\n\r\n" + std::string("PNG\0data", 8) + "\r\n--" + b +
        "\r\nContent-Disposition: form-data; name=\"file1\"; filename=\"preview_1.jpg\"\r\n" +
        "Content-Type: image/png\r\n\r\nJPEG" + "\r\n--" + b +
        "\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nx&y" + "\r\n--" + b +
        "\r\nContent-Disposition: form-data; name=\"b\"\r\n\r\n2" + "\r\n--" + b + "--\r\n";
    EXPECT_EQ(body, expected);

    // Without fields the last file ends with one more line break before the closing delimiter.
    transport->UploadFile(capture.url("/up2.php"), "SendUpLoadWork", main.string(), {}, false);
    ASSERT_TRUE(capture.next(head, body));
    // The boundary carries the second it was made in, which may have changed since the first upload.
    const std::size_t at = head.find(marker) + marker.size();
    const std::string b2 = head.substr(at, head.find("\r\n", at) - at);
    const std::string tail = std::string("PNG\0data", 8) + "\r\n\r\n--" + b2 + "--\r\n";
    // Guards the subtraction in the next line, which would wrap around for a body shorter than the
    // tail.
    ASSERT_GE(body.size(), tail.size());
    EXPECT_EQ(body.substr(body.size() - tail.size()), tail);
}

TEST(MultipartBody, LengthensABoundaryThatOccursInTheContent) {
    // "BOUND" occurs in the field's text, and so does "BOUNDx" with one letter added; "BOUNDxx" is
    // the first that does not. A delimiter found inside the content would cut the field short.
    engine::net::MultipartBody body("BOUND");
    body.addField("note", "text with --BOUND and BOUNDx inside");
    std::string bytes = body.finish(engine::net::MultipartBody::Closing::Plain);
    // Read after finish, since the boundary can grow until the whole content is known.
    EXPECT_EQ(body.boundary(), "BOUNDxx");
    EXPECT_EQ(bytes,
              "\r\n--BOUNDxx\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\n"
              "text with --BOUND and BOUNDx inside\r\n--BOUNDxx--\r\n");
}
