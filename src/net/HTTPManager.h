#pragma once
// The one HTTP transport of the game. The service client hands it finished
// URLs, tags and bodies; it adds the fixed header lines, decodes the bzip2
// answers, lets its delegate examine and dispatch them, records failure texts
// in the data hub and runs the callbacks that the caller attached to the
// request right after sending it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

class TransportShell;

class HTTPManagerDelegate {
  public:
    virtual ~HTTPManagerDelegate() = default;
    // Examines the answer's text before dispatch: true when it carried a
    // service code, which is then the hub's error code.
    virtual bool ParseError(const std::string& answerText) = 0;
    // True when the answer was handled.
    virtual bool onHttpManagerRequestCompleted(const engine::net::HttpResponse& response) = 0;
};

struct HTTPCallback {
    std::function<void()> success;
    std::function<void()> failure;
};

// The callback for a side the caller does not need.
inline const std::function<void()> NUL_FUNCTION = nullptr;

// Completions that carried a response, and the sum of their body sizes.
extern std::int32_t g_totalNetworkResponce;
extern std::int32_t g_totalDownloadSize;

class HTTPManager {
  public:
    // Decoded answers may be at most this long.
    static constexpr std::size_t kAnswerBufferBytes = 2572864;
    enum CallbackKind { Success = 0, Failure = 1 };

    static HTTPManager* getInstance();

    HTTPManagerDelegate* getHttpDelegate() const { return delegate; }
    void setHttpDelegate(HTTPManagerDelegate* newDelegate) { delegate = newDelegate; }
    // Stored; no completion calls it.
    void addHttpListener(std::function<void(const engine::net::HttpResponse&)> newListener);
    // Not owned; the application keeps it alive for the run.
    void setShell(TransportShell* newShell) { shell = newShell; }
    TransportShell* getShell() const { return shell; }

    void sendGetRequest(const std::string& url, const std::string& tag);
    void sendPostRequest(const std::string& url, const std::string& tag, const std::string& body);
    void UploadFile(const std::string& url, const std::string& tag, const std::string& filePath,
                    const std::map<std::string, std::string>& fields, bool withPreviews);

    // Attaches callbacks to the request sent last.
    void setHttpCallback(std::function<void()> success, std::function<void()> failure, bool showLoading);
    void runHttpManagerCallback(const engine::net::HttpRequest* request, int kind);
    static bool AvoidCallback(const std::string& tag);

    void onHttpRequestCompleted(const engine::net::HttpResponse& response);
    // Writes the whole body to the file; false when it cannot be written.
    bool writeFileFromRequest(const engine::net::HttpResponse& response, const std::string& path);

    // The address the request was sent for, before it was encoded.
    std::string plainUrlOf(const engine::net::HttpRequest* request) const;

    const std::string& answerText() const { return answer; }
    bool networkError() const { return networkErrorFlag; }
    bool postPending() const { return postPendingFlag; }
    // Requests whose callbacks have not run yet.
    std::size_t pendingCallbacks() const { return callbacks.size(); }

    // Files an upload with previews takes from the data hub: the pending
    // avatar preview and the numbered preview images.
    std::string pendingAvatarPreview;
    std::map<int, std::string> previewFiles;

  private:
    HTTPManager() = default;
    void hand(std::shared_ptr<engine::net::HttpRequest> request, const std::string& plainUrl);
    std::vector<std::string> headerLines(const std::string& tag) const;
    void complete(const engine::net::HttpResponse& response);
    void fail(const engine::net::HttpResponse& response);

    HTTPManagerDelegate* delegate = nullptr;
    TransportShell* shell = nullptr;
    std::function<void(const engine::net::HttpResponse&)> listener;
    std::map<const engine::net::HttpRequest*, HTTPCallback> callbacks;
    std::map<const engine::net::HttpRequest*, int> loading;
    std::map<const engine::net::HttpRequest*, std::string> plainUrls;
    const engine::net::HttpRequest* lastRequest = nullptr;
    std::string answer;
    bool networkErrorFlag = false;
    bool postPendingFlag = false;
};
