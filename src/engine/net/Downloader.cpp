#include "engine/net/Downloader.h"

#include <fmt/format.h>

#include <condition_variable>
#include <memory>
#include <mutex>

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

void Downloader::downloadSync(const std::string& url, const std::filesystem::path& target,
                              DownloadCallbacks callbacks) {
    // Shared with the callbacks, which may outlive a waiter that the process ends under.
    struct Ended {
        std::mutex mutex;
        std::condition_variable signal;
        bool ended = false;
        void mark() {
            {
                std::lock_guard lock(mutex);
                ended = true;
            }
            signal.notify_all();
        }
    };
    auto ended = std::make_shared<Ended>();
    DownloadCallbacks waited;
    waited.progress = std::move(callbacks.progress);
    waited.error = [ended, error = std::move(callbacks.error)](const std::string& reason) {
        if (error) error(reason);
        ended->mark();
    };
    waited.success = [ended, success = std::move(callbacks.success)] {
        if (success) success();
        ended->mark();
    };
    download(url, target, std::move(waited));
    std::unique_lock lock(ended->mutex);
    ended->signal.wait(lock, [&] { return ended->ended; });
}

}  // namespace engine::net
