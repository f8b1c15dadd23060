#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/MainQueue.h"

namespace engine::net {
namespace {

// Requests sent whose completion has not run yet.
std::atomic<int> inFlight{0};

constexpr int kTransfersPerLane = 8;
constexpr int kPollMilliseconds = 200;
constexpr auto kProgressInterval = std::chrono::milliseconds(100);
constexpr long kStatusOk = 200;

void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool holdsLineBreak(const std::string& line) {
    return line.find_first_of("\r\n") != std::string::npos;
}

bool namesHeader(const std::vector<std::string>& lines, std::string_view name) {
    for (const std::string& line : lines) {
        if (line.size() > name.size() && line[name.size()] == ':' &&
            strncasecmp(line.data(), name.data(), name.size()) == 0) {
            return true;
        }
    }
    return false;
}

// One transfer in flight: the request, what has come back so far and, for a
// download, the file being written beside its target.
struct Transfer {
    std::uint64_t sequence = 0;
    std::shared_ptr<const HttpRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::FILE* file = nullptr;
    std::filesystem::path partial;
    std::string writeError;
    std::chrono::steady_clock::time_point lastProgress{};
    char curlError[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (file) std::fclose(file);
        if (!partial.empty()) std::remove(partial.c_str());
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

size_t receive(char* data, size_t size, size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    size_t bytes = size * count;
    if (transfer->request->saveTo.empty()) {
        transfer->body.append(data, bytes);
        return bytes;
    }
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    if (status != kStatusOk) {
        transfer->body.append(data, bytes);  // an error page, kept for the log
        return bytes;
    }
    if (!transfer->file) {
        transfer->partial = transfer->request->saveTo;
        transfer->partial += ".part";
        transfer->file = std::fopen(transfer->partial.c_str(), "wb");
        if (!transfer->file) {
            transfer->writeError = fmt::format("cannot write {}", transfer->request->saveTo.string());
            transfer->partial.clear();
            return 0;
        }
    }
    if (std::fwrite(data, 1, bytes, transfer->file) != bytes) {
        transfer->writeError = fmt::format("cannot write {}", transfer->request->saveTo.string());
        return 0;
    }
    return bytes;
}

int reportProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(context);
    if (!transfer->request->progress) return 0;
    auto now = std::chrono::steady_clock::now();
    if (now - transfer->lastProgress < kProgressInterval) return 0;
    transfer->lastProgress = now;
    std::shared_ptr<const HttpRequest> request = transfer->request;
    long long got = received, expected = total;
    postToMain([request, got, expected] { request->progress(got, expected); });
    return 0;
}

}  // namespace

// One worker thread and one multi handle per lane. Answers are held back until
// every earlier request of the lane has answered, then posted in order.
class LaneWorker {
  public:
    explicit LaneWorker(const HttpTimeouts& timeoutsSource, std::mutex& timeoutsMutex)
        : timeouts(timeoutsSource), timeoutsLock(timeoutsMutex) {
        multi = curl_multi_init();
        worker = std::thread([this] { run(); });
    }
    ~LaneWorker() {
        stopping = true;
        curl_multi_wakeup(multi);
        worker.join();
        active.clear();
        curl_multi_cleanup(multi);
    }

    void enqueue(std::shared_ptr<HttpRequest> request) {
        {
            std::lock_guard lock(queueMutex);
            waiting.push_back({nextSequence++, std::move(request)});
        }
        curl_multi_wakeup(multi);
    }

  private:
    struct Waiting {
        std::uint64_t sequence;
        std::shared_ptr<const HttpRequest> request;
    };

    void run() {
        while (!stopping) {
            startWaiting();
            int running = 0;
            curl_multi_perform(multi, &running);
            collectFinished();
            curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        while (active.size() < kTransfersPerLane) {
            Waiting next;
            {
                std::lock_guard lock(queueMutex);
                if (waiting.empty()) return;
                next = std::move(waiting.front());
                waiting.pop_front();
            }
            auto transfer = std::make_unique<Transfer>();
            transfer->sequence = next.sequence;
            transfer->request = next.request;
            if (std::string problem = setUp(*transfer); !problem.empty()) {
                HttpResponse response;
                response.request = transfer->request;
                response.errorText = problem;
                finish(transfer->sequence, std::move(response));
                continue;
            }
            curl_multi_add_handle(multi, transfer->easy);
            active.emplace(transfer->easy, std::move(transfer));
        }
    }

    // Returns why the request cannot be sent, or the empty text.
    std::string setUp(Transfer& transfer) {
        const HttpRequest& request = *transfer.request;
        for (const std::string& line : request.headerLines) {
            if (holdsLineBreak(line)) return "a header line holds a line break";
        }
        HttpTimeouts limits;
        {
            std::lock_guard lock(timeoutsLock);
            limits = timeouts;
        }
        CURL* easy = transfer.easy = curl_easy_init();
        if (!easy) return "cannot start a transfer";
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.curlError);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        if (request.progress) {
            curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, reportProgress);
            curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
        }
        for (const std::string& line : request.headerLines) {
            transfer.headers = curl_slist_append(transfer.headers, line.c_str());
        }
        // The header lines go out as given: curl's own defaults are switched off.
        if (!namesHeader(request.headerLines, "Accept")) {
            transfer.headers = curl_slist_append(transfer.headers, "Accept:");
        }
        if (request.method == HttpMethod::Post) {
            if (!namesHeader(request.headerLines, "Content-Type")) {
                transfer.headers = curl_slist_append(transfer.headers, "Content-Type:");
            }
            transfer.headers = curl_slist_append(transfer.headers, "Expect:");
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
        return {};
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = active.find(message->easy_handle);
            if (found == active.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            active.erase(found);
            curl_multi_remove_handle(multi, transfer->easy);
            finish(transfer->sequence, complete(*transfer, message->data.result));
        }
    }

    static HttpResponse complete(Transfer& transfer, CURLcode code) {
        HttpResponse response;
        response.request = transfer.request;
        if (!transfer.writeError.empty()) {
            response.errorText = transfer.writeError;
            return response;
        }
        if (code != CURLE_OK) {
            response.errorText = transfer.curlError[0] ? transfer.curlError : curl_easy_strerror(code);
            return response;
        }
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.succeeded = true;
        response.status = status;
        response.body = std::move(transfer.body);
        if (!transfer.request->saveTo.empty() && status == kStatusOk) {
            const std::filesystem::path& target = transfer.request->saveTo;
            bool written = true;
            if (!transfer.file) {  // an empty body still makes an empty file
                transfer.partial = target;
                transfer.partial += ".part";
                transfer.file = std::fopen(transfer.partial.c_str(), "wb");
                written = transfer.file != nullptr;
            }
            if (written) written = std::fflush(transfer.file) == 0;
            if (transfer.file) std::fclose(transfer.file);
            transfer.file = nullptr;
            if (written) written = std::rename(transfer.partial.c_str(), target.c_str()) == 0;
            if (written) {
                transfer.partial.clear();
            } else {
                response.succeeded = false;
                response.status = kTransferFailed;
                response.errorText = fmt::format("cannot write {}", target.string());
            }
        }
        return response;
    }

    void finish(std::uint64_t sequence, HttpResponse response) {
        finished.emplace(sequence, std::move(response));
        while (!finished.empty() && finished.begin()->first == nextToDeliver) {
            auto answer = std::make_shared<HttpResponse>(std::move(finished.begin()->second));
            finished.erase(finished.begin());
            ++nextToDeliver;
            postToMain([answer] {
                if (answer->request->completion) answer->request->completion(*answer);
                --inFlight;
            });
        }
    }

    const HttpTimeouts& timeouts;
    std::mutex& timeoutsLock;
    CURLM* multi = nullptr;
    std::atomic<bool> stopping{false};
    std::mutex queueMutex;
    std::deque<Waiting> waiting;
    std::uint64_t nextSequence = 0;  // guarded by queueMutex
    // Touched by the worker only.
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    std::map<std::uint64_t, HttpResponse> finished;
    std::uint64_t nextToDeliver = 0;
    std::thread worker;
};

struct HttpClient::Lanes {
    std::mutex timeoutsMutex;
    HttpTimeouts timeouts;
    LaneWorker requests{timeouts, timeoutsMutex};
    LaneWorker downloads{timeouts, timeoutsMutex};
};

HttpClient& HttpClient::instance() {
    // Lives for the whole run; its workers may still be busy while the program exits.
    static HttpClient* client = new HttpClient;
    return *client;
}

HttpClient::HttpClient() {
    initialiseCurl();
    lanes = std::make_unique<Lanes>();
}

HttpClient::~HttpClient() = default;

int HttpClient::transfersInFlight() {
    return inFlight.load();
}

void HttpClient::send(std::shared_ptr<HttpRequest> request) {
    ++inFlight;
    LaneWorker& lane = request->lane == HttpLane::Downloads ? lanes->downloads : lanes->requests;
    lane.enqueue(std::move(request));
}

void HttpClient::setTimeouts(HttpTimeouts timeouts) {
    std::lock_guard lock(lanes->timeoutsMutex);
    lanes->timeouts = timeouts;
}

HttpTimeouts HttpClient::timeouts() const {
    std::lock_guard lock(lanes->timeoutsMutex);
    return lanes->timeouts;
}

}  // namespace engine::net
