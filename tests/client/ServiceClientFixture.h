/*
 * Gives a test a real HTTP round trip on the local machine: SetUp starts a server, points the
 * DataManager at it and puts a recording shell in place of the user interface. A test scripts its
 * answers by path, sends through HTTPManager, attaches callbacks and then pumps the main queue
 * until enough outcomes have come in. The server handles requests on its own threads, so the
 * request list and the scripted answers are reached only under the mutex.
 */
#pragma once
// A loopback service for the service client's tests: it records every request
// and answers each script with a text the test sets, bzip2-packed unless the
// test asks for it plain.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <random>

#include "data/DataManager.h"
#include "engine/io/Paths.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/TransportShell.h"
#include "support/Bzip2Compress.h"
#include "support/LoopbackServer.h"
#include "support/MainQueuePump.h"

struct SeenRequest {
    std::string method;
    std::string path;
    std::string body;
    httplib::Headers headers;
    std::string target;  // the path with its query, as sent
};

// A path without a scripted answer gets these defaults: status 200 and an empty text, still
// packed.
struct Answer {
    int status = 200;
    std::string text;
    bool packed = true;
};

class RecordingShell : public TransportShell {
  public:
    void showLoadingOverlay(const std::string& text) override {
        // The first text wins while the overlay is up: showing "A" and then "B" keeps "A" until a
        // hide.
        if (!overlayShown) overlayText = text;
        overlayShown = true;
    }
    void hideLoadingOverlay() override { overlayShown = false; }
    bool isOnlineColouringOpen() const override { return onlineColouring; }
    void pictureDownloadFailed() override { ++picturesFailed; }
    void pictureDownloadDropped() override { ++picturesDropped; }
    void workDetailPrefetchEnded() override {
        // Counted before the hook runs, so the hook already sees the new number.
        ++prefetchesEnded;
        if (prefetchEnded) prefetchEnded();
    }
    bool isSocketConnected() const override { return socketConnected; }
    void closeSocket() override { socketConnected = false; }

    bool overlayShown = false;
    std::string overlayText;
    bool onlineColouring = false;
    bool socketConnected = false;
    int picturesFailed = 0;
    int picturesDropped = 0;
    int prefetchesEnded = 0;
    std::function<void()> prefetchEnded;
};

class ServiceClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("pintavo-client-" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
        engine::setWritablePath(folder);
        auto handler = [this](const httplib::Request& request, httplib::Response& response,
                              const std::string& body) {
            Answer answer;
            {
                // The lock covers just the list and the lookup; the answer is copied out, so
                // packing does not hold up the test's thread.
                std::lock_guard lock(mutex);
                seen.push_back({request.method, request.path, body, request.headers, request.target});
                // Looked up without the query, which remains readable in target.
                auto found = answers.find(request.path);
                if (found != answers.end()) answer = found->second;
            }
            response.status = answer.status;
            std::string reply = answer.packed ? testing_support::bzip2Compress(answer.text) : answer.text;
            response.set_content(reply, "application/octet-stream");
        };
        server.server.Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
            handler(request, response, request.body);
        });
        server.server.Post(".*", [handler](const httplib::Request& request, httplib::Response& response) {
            handler(request, response, request.body);
        });
        server.start();

        // The DataManager is shared by all tests in the process, so a token or error left by an
        // earlier one would show up here.
        DataManager* hub = DataManager::getInstance();
        hub->accessToken.clear();
        hub->serverUrls.clear();
        hub->lastErrorCode = 200;
        hub->lastErrorText.clear();
        hub->baseServerAddress = server.url("/");
        hub->baseWSAddress = "ws://127.0.0.1:1/";
        ProtocolManager::getInstance();
        HTTPManager::getInstance()->setShell(&shell);
    }
    void TearDown() override {
        // The shell is a member of this fixture, while the HTTPManager keeps its pointer beyond
        // the test.
        HTTPManager::getInstance()->setShell(nullptr);
        // The handler uses the mutex and both containers. Members are destroyed in reverse order,
        // so these would go before the server does; it has to stop here.
        server.stop();
        std::filesystem::remove_all(folder);
    }

    void answer(const std::string& path, Answer reply) {
        std::lock_guard lock(mutex);
        answers[path] = std::move(reply);
    }
    std::vector<SeenRequest> requests() {
        // Hands out a copy, which the caller may sort and index without the lock.
        std::lock_guard lock(mutex);
        return seen;
    }

    // Attaches recording callbacks to the request just sent.
    void attach(bool showLoading = false) {
        HTTPManager::getInstance()->setHttpCallback([this] { outcomes.push_back("success"); },
                                                    [this] { outcomes.push_back("failure"); }, showLoading);
    }
    bool waitForOutcomes(std::size_t count) {
        return testing_support::pumpMainUntil([&] { return outcomes.size() >= count; });
    }

    testing_support::LoopbackServer server;
    RecordingShell shell;
    std::filesystem::path folder;
    std::vector<std::string> outcomes;

  private:
    std::mutex mutex;
    std::vector<SeenRequest> seen;
    std::map<std::string, Answer> answers;
};
