/*
 * Runs the HTTP client and the downloader against a server on the loopback address. A request is
 * sent, the test pumps the main queue until the expected number of callbacks has come, and then it
 * inspects what they recorded. The fixture's routes supply the timing: some answer at once, some
 * after a delay, and one waits until the test opens a gate. The server's handlers share headers
 * and the gate flag with the test, so both sides take a mutex to touch them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <thread>

#include "engine/io/Files.h"
#include "engine/net/Downloader.h"
#include "engine/net/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/MainQueuePump.h"

using engine::net::HttpClient;
using engine::net::HttpMethod;
using engine::net::HttpRequest;
using engine::net::HttpResponse;
using testing_support::pumpMainUntil;

namespace {

// The completion keeps a reference to the vector, so the vector has to outlive the transfer. The
// url doubles as the tag, which lets a test tell which request an answer belongs to.
std::shared_ptr<HttpRequest> makeRequest(const std::string& url, std::vector<HttpResponse>& answers) {
    auto request = std::make_shared<HttpRequest>();
    request->url = url;
    request->tag = url;
    request->completion = [&answers](const HttpResponse& response) { answers.push_back(response); };
    return request;
}

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The delay gives a later /fast request time to overtake this one, which is what the
        // ordering test has to rule out.
        server.server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            response.set_content("slow", "text/plain");
        });
        server.server.Get("/fast", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("fast", "text/plain");
        });
        server.server.Get(
            "/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        server.server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's own threads, so the headers are stored under the mutex
            // that the test takes before reading them.
            std::lock_guard lock(seenMutex);
            seenHeaders = request.headers;
            response.set_content(request.body, "application/octet-stream");
        });
        // Answers once the test opens the gate (or after half a minute), however slow the machine.
        server.server.Get("/gated", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(gateMutex);
            // The predicate lets a request that arrives after the gate was opened pass at once,
            // since that notification is already gone.
            gateSignal.wait_for(lock, std::chrono::seconds(30), [this] { return gateOpen; });
            response.set_content("slow", "text/plain");
        });
        server.server.Get("/hang", [](const httplib::Request&, httplib::Response& response) {
            // Longer than the one-second stall limit used with this route, so the client has to
            // give up before any answer comes.
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
            response.set_content("late", "text/plain");
        });
        server.start();
    }

    // Sets the flag under the mutex so that a handler between its check and its wait can't miss
    // the change. The lock is released before notifying, so a woken handler can take it straight
    // away.
    void openGate() {
        {
            std::lock_guard lock(gateMutex);
            gateOpen = true;
        }
        gateSignal.notify_all();
    }

    testing_support::LoopbackServer server;
    std::mutex seenMutex;
    httplib::Headers seenHeaders;
    std::mutex gateMutex;
    std::condition_variable gateSignal;
    bool gateOpen = false;
};

}  // namespace

TEST_F(HttpClientTest, AnswersOnTheMainThreadInTheOrderSentNeverInsideSend) {
    std::vector<HttpResponse> answers;
    std::vector<std::thread::id> threads;
    const std::vector<std::string> paths = {"/slow", "/fast", "/missing", "/fast"};
    for (const std::string& path : paths) {
        auto request = makeRequest(server.url(path), answers);
        // Replaces the completion from makeRequest so that the calling thread is recorded beside
        // each answer, at the same index.
        request->completion = [&](const HttpResponse& response) {
            answers.push_back(response);
            threads.push_back(std::this_thread::get_id());
        };
        HttpClient::instance().send(request);
    }
    // Checked before the main queue is pumped: a completion called from inside send would already
    // have filled the vector.
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(pumpMainUntil([&] { return answers.size() == paths.size(); }));
    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(answers[i].request->tag, server.url(paths[i]));
        EXPECT_EQ(threads[i], std::this_thread::get_id());
    }
    EXPECT_EQ(answers[0].body, "slow");
    EXPECT_EQ(answers[1].body, "fast");
    // A 404 is still a finished exchange, so succeeded is true and the status carries the server's
    // verdict.
    EXPECT_TRUE(answers[2].succeeded);
    EXPECT_EQ(answers[2].status, 404);
}

TEST_F(HttpClientTest, FailedTransfersReportStatusMinusOne) {
    std::vector<HttpResponse> answers;
    // Three different failures follow: a port with no listener, an unsupported protocol, and a
    // header line containing a line break. All must come back through the completion, not be
    // dropped.
    const int closedPort = testing_support::unusedLoopbackPort();
    HttpClient::instance().send(makeRequest("http://127.0.0.1:" + std::to_string(closedPort) + "/", answers));
    HttpClient::instance().send(makeRequest("ftp://127.0.0.1/file", answers));  // not a protocol we speak
    auto smuggling = makeRequest(server.url("/fast"), answers);
    // Sent as it stands, the embedded line break would turn one header into two; the whole request
    // is expected to fail instead.
    smuggling->headerLines = {"access_token: abc\r\nX-Evil: 1"};
    HttpClient::instance().send(smuggling);
    ASSERT_TRUE(pumpMainUntil([&] { return answers.size() == 3; }));
    for (const HttpResponse& answer : answers) {
        EXPECT_FALSE(answer.succeeded);
        EXPECT_EQ(answer.status, engine::net::kTransferFailed);
        EXPECT_FALSE(answer.errorText.empty());
    }
}

TEST_F(HttpClientTest, SendsExactHeaderLinesAndBinaryBodies) {
    std::vector<HttpResponse> answers;
    auto request = makeRequest(server.url("/echo"), answers);
    request->method = HttpMethod::Post;
    request->headerLines = {"pic_ver: 2.4", "platform: PALTFORM_ANROID", "server_id: 1001"};
    // The explicit length carries the body past its inner zero byte. It covers the nine written
    // bytes and the literal's closing zero, so the echo must return ten.
    request->body = std::string("a=1&\0\xff\r\nb", 10);
    HttpClient::instance().send(request);
    ASSERT_TRUE(pumpMainUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].status, 200);
    EXPECT_EQ(answers[0].body, request->body);
    std::lock_guard lock(seenMutex);
    EXPECT_EQ(seenHeaders.find("pic_ver")->second, "2.4");
    EXPECT_EQ(seenHeaders.find("platform")->second, "PALTFORM_ANROID");
    EXPECT_EQ(seenHeaders.find("server_id")->second, "1001");
    // No header of the client's own choosing joins them.
    EXPECT_EQ(seenHeaders.count("Content-Type"), 0u);
    EXPECT_EQ(seenHeaders.count("Accept"), 0u);
    EXPECT_EQ(seenHeaders.count("Expect"), 0u);
}

TEST_F(HttpClientTest, GivesUpAStalledTransfer) {
    // A client of its own keeps the short timeouts away from the shared instance that the other
    // tests use.
    HttpClient client;
    client.setTimeouts({.connectSeconds = 5, .stallSeconds = 1});
    std::vector<HttpResponse> answers;
    client.send(makeRequest(server.url("/hang"), answers));
    ASSERT_TRUE(pumpMainUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].status, engine::net::kTransferFailed);
}

TEST_F(HttpClientTest, DownloadsDoNotHoldUpRequestsAndFailWhenUnwritable) {
    // The port is in use by this server while the test runs, so putting it in the name keeps
    // simultaneous runs in separate folders.
    const auto folder =
        std::filesystem::temp_directory_path() / ("pintavo-download-" + std::to_string(server.port));
    std::filesystem::create_directories(folder);
    std::vector<std::string> events;
    engine::net::Downloader::download(
        server.url("/gated"), folder / "slow.txt",
        {.error = [&](const std::string& why) { events.push_back("error " + why); },
         .success = [&] { events.push_back("downloaded"); }});
    std::vector<HttpResponse> answers;
    HttpClient::instance().send(makeRequest(server.url("/fast"), answers));
    // The download answers only after the request has: a request queued behind it would never come.
    const bool answered = pumpMainUntil([&] { return answers.size() == 1; });
    // Opened before the assertion, so that a failed wait doesn't leave the handler blocked until
    // its 30 seconds are up.
    openGate();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(events.empty());  // the slow download is still under way
    ASSERT_TRUE(pumpMainUntil([&] { return events.size() == 1; }));
    EXPECT_EQ(events[0], "downloaded");
    EXPECT_EQ(engine::readFile(folder / "slow.txt").value(), "slow");

    events.clear();
    // The parent folder was not created, so the file can't be written although the server answers;
    // the error has to name the path.
    engine::net::Downloader::download(
        server.url("/fast"), folder / "no-folder" / "fast.txt",
        {.error = [&](const std::string& why) { events.push_back("error " + why); },
         .success = [&] { events.push_back("downloaded"); }});
    engine::net::Downloader::download(
        server.url("/missing"), folder / "missing.txt",
        {.error = [&](const std::string& why) { events.push_back("error " + why); },
         .success = [&] { events.push_back("downloaded"); }});
    ASSERT_TRUE(pumpMainUntil([&] { return events.size() == 2; }));
    EXPECT_NE(events[0].find("no-folder"), std::string::npos);
    // Unlike a plain request, a download treats a 404 as an error, and the check below wants no
    // file left under the target name.
    EXPECT_EQ(events[1], "error HTTP status 404");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.txt"));
    std::filesystem::remove_all(folder);
}
