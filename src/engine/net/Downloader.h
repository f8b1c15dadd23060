#pragma once
// Downloads a file from an address to a path, on the download lane of the HTTP
// client, reporting progress, failure or success on the main thread. The file
// appears only when the whole body has been written.
#include <filesystem>
#include <functional>
#include <string>

namespace engine::net {

struct DownloadCallbacks {
    std::function<void(long long received, long long total)> progress;
    // Why the download failed: the transfer, the HTTP status or the file.
    std::function<void(const std::string& reason)> error;
    std::function<void()> success;
};

class Downloader {
  public:
    static void download(const std::string& url, const std::filesystem::path& target,
                         DownloadCallbacks callbacks);
    // The same download for a thread of its own: returns once the transfer has ended and its
    // success or error callback has run on the main thread. Never called on the main thread,
    // which runs the callbacks it waits for.
    static void downloadSync(const std::string& url, const std::filesystem::path& target,
                             DownloadCallbacks callbacks);
};

}  // namespace engine::net
