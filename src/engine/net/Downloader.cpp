#include "engine/net/Downloader.h"

#include <fmt/format.h>

#include "engine/net/HttpClient.h"

namespace engine::net {

void Downloader::download(const std::string& url, const std::filesystem::path& target,
                          DownloadCallbacks callbacks) {
    auto request = std::make_shared<HttpRequest>();
    request->url = url;
    request->lane = HttpLane::Downloads;
    request->tag = "download";
    request->saveTo = target;
    request->progress = callbacks.progress;
    request->completion = [callbacks](const HttpResponse& response) {
        if (response.succeeded && response.status == 200) {
            if (callbacks.success) callbacks.success();
            return;
        }
        std::string reason =
            response.succeeded ? fmt::format("HTTP status {}", response.status) : response.errorText;
        if (callbacks.error) callbacks.error(reason);
    };
    HttpClient::instance().send(std::move(request));
}

}  // namespace engine::net
