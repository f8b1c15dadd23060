/*
 * Sends the game's HTTP requests and routes each answer to the delegate, the shell and the
 * callbacks attached to that request. The senders build a request and pass it to hand, which files
 * it under its address; setHttpCallback then attaches to the request handed over last, so it must
 * follow its send directly. On completion, complete decodes and judges the answer and may run a
 * callback, after which onHttpRequestCompleted clears what was kept for the request. The tag
 * steers the special cases on the way.
 */
#include "net/HTTPManager.h"

#include <chrono>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/io/Bzip2.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/net/MultipartBody.h"
#include "net/NetMessages.h"
#include "net/TransportShell.h"
#include "platform/SDKManager.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

using engine::net::HttpRequest;
using engine::net::HttpResponse;

std::int32_t g_totalNetworkResponce = 0;
std::int32_t g_totalDownloadSize = 0;

namespace {

constexpr long kStatusOk = 200;
constexpr long kStatusNotFound = 404;
constexpr int kTransferFailedCode = -1;
const std::string kServerId = "1001";

// Answers that are files, not JSON: they skip decoding and examination.
bool isRawTag(const std::string& tag) {
    return tag == "SendExternalPicture" || tag == "SendPicture" || tag == "SendDrawData" ||
           tag == "SendVoice";
}

}  // namespace

HTTPManager* HTTPManager::getInstance() {
    // Created on first use and not destroyed at exit, so the `this` held by request completions
    // stays valid.
    static HTTPManager* instance = new HTTPManager;
    return instance;
}

void HTTPManager::addHttpListener(std::function<void(const HttpResponse&)> newListener) {
    listener = std::move(newListener);
}

std::vector<std::string> HTTPManager::headerLines(const std::string& tag) const {
    std::vector<std::string> lines;
    const std::string& token = DataManager::getInstance()->accessToken;
    // A third party's picture host never sees the token.
    if (!token.empty() && tag != "SendExternalPicture") lines.push_back("access_token: " + token);
    lines.push_back("pic_ver: " + SDKManager::getVersion());
    lines.push_back("platform: " + SDKManager::getPlatform());
    lines.push_back("server_id: " + kServerId);
    return lines;
}

void HTTPManager::hand(std::shared_ptr<HttpRequest> request, const std::string& plainUrl) {
    if (isRawTag(request->tag)) request->lane = engine::net::HttpLane::Downloads;
    request->completion = [this](const HttpResponse& response) { onHttpRequestCompleted(response); };
    // The address is the key for the callbacks, the loading marks and the plain URLs. It is noted
    // before send, which takes the shared pointer over.
    lastRequest = request.get();
    // The request itself carries the encoded URL; plainUrlOf gives back this one.
    plainUrls[request.get()] = plainUrl;
    engine::net::HttpClient::instance().send(std::move(request));
}

void HTTPManager::sendGetRequest(const std::string& url, const std::string& tag) {
    auto request = std::make_shared<HttpRequest>();
    request->url = UrlEncode(url);
    request->method = engine::net::HttpMethod::Get;
    request->tag = tag;
    request->headerLines = headerLines(tag);
    hand(std::move(request), url);
}

void HTTPManager::sendPostRequest(const std::string& url, const std::string& tag, const std::string& body) {
    auto request = std::make_shared<HttpRequest>();
    request->url = UrlEncode(url);
    request->method = engine::net::HttpMethod::Post;
    request->tag = tag;
    request->headerLines = headerLines(tag);
    request->body = body;
    hand(std::move(request), url);
    postPendingFlag = true;
}

void HTTPManager::UploadFile(const std::string& url, const std::string& tag, const std::string& filePath,
                             const std::map<std::string, std::string>& fields, bool withPreviews) {
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    engine::net::MultipartBody body("----WebKitFormBoundary" + std::to_string(seconds));
    // Every file part is labelled a PNG, whatever it holds: the service expects that.
    const std::string kFileType = "image/png";
    if (!filePath.empty()) {
        auto bytes = engine::readFile(filePath);
        // A file that cannot be read still gets its part, with an empty body.
        body.addFile("file", "tmp.png", kFileType, bytes ? bytes.value() : std::string());
    }
    if (withPreviews) {
        // The avatar preview takes the place of the numbered previews when its tag and file are
        // there. Each kind is cleared once used, so the next upload does not send it again.
        if (!pendingAvatarPreview.empty() && engine::fileExists(pendingAvatarPreview) &&
            tag == "SendUploadAvar") {
            auto bytes = engine::readFile(pendingAvatarPreview);
            body.addFile("file2", "preview.png", kFileType, bytes ? bytes.value() : std::string());
            pendingAvatarPreview.clear();
        } else {
            for (const auto& [number, path] : previewFiles) {
                // Previews whose file is gone are skipped and the others keep their numbers: entry
                // 3 goes out as "file3", named preview_3.jpg.
                if (!engine::fileExists(path)) continue;
                auto bytes = engine::readFile(path);
                body.addFile("file" + std::to_string(number), "preview_" + std::to_string(number) + ".jpg",
                             kFileType, bytes ? bytes.value() : std::string());
            }
            previewFiles.clear();
        }
    }
    for (const auto& [name, value] : fields) body.addField(name, value);
    using Closing = engine::net::MultipartBody::Closing;
    std::string assembled = body.finish(fields.empty() ? Closing::ExtraLineBreak : Closing::Plain);

    auto request = std::make_shared<HttpRequest>();
    request->url = UrlEncode(url);
    request->method = engine::net::HttpMethod::Post;
    request->tag = tag;
    request->headerLines = headerLines(tag);
    // The content type must name the same boundary that separates the parts, so the line comes
    // from the body object.
    request->headerLines.insert(request->headerLines.begin(), body.contentTypeLine());
    request->body = std::move(assembled);
    hand(std::move(request), url);
}

void HTTPManager::setHttpCallback(std::function<void()> success, std::function<void()> failure,
                                  bool showLoading) {
    // Null before the first send and again once the latest request has completed; there is then
    // nothing to attach to.
    if (!lastRequest) return;
    if (showLoading) {
        // The map serves as a set of requests that want the overlay, which stays up until the last
        // of them is gone.
        loading[lastRequest] = 1;
        if (shell) shell->showLoadingOverlay(getMessage(msg::Loading));
    }
    callbacks[lastRequest] = HTTPCallback{std::move(success), std::move(failure)};
}

void HTTPManager::runHttpManagerCallback(const HttpRequest* request, int kind) {
    // Done before the callback runs. If the callback sends a request that shows the overlay, the
    // overlay goes up after this hide and stays.
    loading.erase(request);
    if (loading.empty() && shell) shell->hideLoadingOverlay();
    auto found = callbacks.find(request);
    if (found == callbacks.end()) return;
    // Taken out first: the callback may send requests and attach callbacks of its own.
    HTTPCallback entry = std::move(found->second);
    callbacks.erase(found);
    if (kind == Success && entry.success) entry.success();
    if (kind == Failure && entry.failure) entry.failure();
}

// Tags whose callbacks are not run, on success or on failure. What was attached to them is dropped
// in onHttpRequestCompleted.
bool HTTPManager::AvoidCallback(const std::string& tag) {
    return tag == "SendPicture" || tag == "SendGetProgress" || tag == "SendDrawAction" ||
           tag == "SendDownloadWorkDetail" || tag == "SendUpdateLevel" || tag == "sendUpdateuserDevicetoken";
}

std::string HTTPManager::plainUrlOf(const HttpRequest* request) const {
    auto found = plainUrls.find(request);
    // A request that is not on record gives its encoded URL instead.
    return found == plainUrls.end() ? request->url : found->second;
}

void HTTPManager::onHttpRequestCompleted(const HttpResponse& response) {
    complete(response);
    // A prefetch that failed, met a server error or answered without its work
    // must not hold up the queue behind it.
    if (response.request->tag == "SendDownloadWorkDetail" && shell) shell->workDetailPrefetchEnded();
    // Nothing about the request outlives its completion, so that a later
    // request at the same address starts clean.
    const HttpRequest* request = response.request.get();
    // The response still owns the request here, so no new request can have the same address until
    // these entries are gone.
    plainUrls.erase(request);
    callbacks.erase(request);
    // When runHttpManagerCallback has already erased the mark, erase returns 0 and an overlay
    // raised by the callback is left alone.
    if (loading.erase(request) > 0 && loading.empty() && shell) shell->hideLoadingOverlay();
    // A callback may have sent a new request, and lastRequest then names that one and must stay.
    if (lastRequest == request) lastRequest = nullptr;
}

void HTTPManager::complete(const HttpResponse& response) {
    const HttpRequest* request = response.request.get();
    postPendingFlag = false;
    ++g_totalNetworkResponce;
    // Counts the body as received, before it is decompressed.
    g_totalDownloadSize += static_cast<std::int32_t>(response.body.size());
    const std::string& tag = request->tag;
    DataManager* hub = DataManager::getInstance();

    if (response.succeeded && response.status == kStatusOk) {
        if (!isRawTag(tag)) {
            networkErrorFlag = false;
            // A body that does not decompress is taken as plain text, so the service may answer in
            // either form.
            auto decoded = engine::bzip2Decompress(response.body, kAnswerBufferBytes);
            if (decoded) {
                std::string& text = decoded.value();
                // Keeps the text up to the first zero byte. Without one, find returns npos and
                // substr keeps everything.
                answer = text.substr(0, text.find('\0'));
            } else {
                answer = response.body;
            }
            // Both must hold: if ParseError returns true but the error code stands at 200, the
            // answer still counts as a success.
            if (delegate && delegate->ParseError(answer) && hub->lastErrorCode != kStatusOk) {
                fail(response);
                return;
            }
        }
        // Raw answers come straight here. `answer` is not updated for them, so the delegate has to
        // read them from the response.
        if (delegate) {
            bool handled = delegate->onHttpManagerRequestCompleted(response);
            // A good transfer is not enough for the success callback: the delegate's verdict on
            // the answer picks which of the two runs.
            if (!AvoidCallback(tag)) runHttpManagerCallback(request, handled ? Success : Failure);
        }
        return;
    }

    // Failed pictures and prefetches leave the last error text and code as they were. The shell is
    // told of the picture here and of the prefetch in onHttpRequestCompleted.
    if (tag == "SendPicture") {
        if (shell) shell->pictureDownloadFailed();
        return;
    }
    if (tag == "SendDownloadWorkDetail") return;
    // The general text goes in first and a more specific one may replace it below. A status of 500
    // on a completed transfer keeps it, and leaves networkErrorFlag alone.
    hub->lastErrorText = getMessage(msg::NetworkFailure);
    hub->lastErrorCode = kTransferFailedCode;
    if (!response.succeeded || response.status == kStatusNotFound) {
        networkErrorFlag = true;
        // The order decides the text: a login that meets a 404 reports the login message, not the
        // general "not found" one.
        if (tag == "SendLogin") {
            hub->lastErrorText = getMessage(msg::LoginUnreachable);
        } else if (tag == "SendRegister") {
            hub->lastErrorText = getMessage(msg::RegisterUnreachable);
        } else if (shell && shell->isOnlineColouringOpen()) {
            hub->lastErrorText = getMessage(msg::OnlineColouringUnreachable);
            if (shell->isSocketConnected()) shell->closeSocket();
        } else if (response.status == kStatusNotFound) {
            hub->lastErrorText = getMessage(msg::NotFound);
        }
    }
    fail(response);
}

void HTTPManager::fail(const HttpResponse& response) {
    engine::logError("response failed {}", 1);
    engine::logError("error buffer:{}", response.errorText);
    // Reached from a failed transfer and from an answer that carries an error, so both end in the
    // same failure callback.
    if (!AvoidCallback(response.request->tag)) runHttpManagerCallback(response.request.get(), Failure);
}

bool HTTPManager::writeFileFromRequest(const HttpResponse& response, const std::string& path) {
    // Writes the body as it was received, without decompressing it.
    auto written = engine::replaceFile(path, response.body);
    if (!written) {
        engine::logError("{}", written.error());
        return false;
    }
    engine::log("Write file to local {}", path);
    return true;
}
