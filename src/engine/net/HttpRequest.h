#pragma once
// One HTTP request as the game hands it to the engine's client, and the
// answer the client hands back on the main thread.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::net {

enum class HttpMethod { Get, Post };

// Requests answer in the order they were sent, lane by lane; file downloads go
// on their own lane so that a large picture never holds up a request.
enum class HttpLane { Requests, Downloads };

struct HttpResponse;

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpLane lane = HttpLane::Requests;
    // The sender's name for the request; it travels back with the answer.
    std::string tag;
    // Sent exactly as given, each "Name: value". A line holding a line break
    // fails the request instead of smuggling in further lines.
    std::vector<std::string> headerLines;
    // Raw bytes; sent as the POST body (an empty body sends none).
    std::string body;
    std::function<void(const HttpResponse&)> completion;

    // When set, a status-200 body goes to this file (written beside it, then
    // renamed) instead of into the response; a file that cannot be written
    // fails the transfer.
    std::filesystem::path saveTo;
    // Bytes received and expected (0 while unknown), on the main thread.
    std::function<void(long long received, long long total)> progress;
};

// Transfer status for a request that got no HTTP answer at all.
inline constexpr long kTransferFailed = -1;

struct HttpResponse {
    std::shared_ptr<const HttpRequest> request;
    // True when an HTTP answer came back, whatever its status.
    bool succeeded = false;
    long status = kTransferFailed;
    std::string body;
    std::string errorText;
};

}  // namespace engine::net
