#pragma once
// The service client: one Send operation per service request, which builds the
// request from the catalogue (RequestTable.h) and hands it to the transport,
// and one Rep operation per request, which reads the answer into the data
// hub. Callers attach their callbacks with HTTPManager::setHttpCallback right
// after the Send call. How to add a request is described in docs/wire.md.
#include <fmt/format.h>
#include <rapidjson/document.h>

#include <map>
#include <string>
#include <string_view>

#include "net/FormFields.h"
#include "net/HTTPManager.h"

struct RequestRow;

class ProtocolManager : public HTTPManagerDelegate {
  public:
    static ProtocolManager* getInstance();

    // Server URL by position in the login's list (0 service, 1 websocket,
    // 2 files, 3 assets), falling back to the built-in roots.
    std::string GetServerUrl(int index) const;

    bool ParseError(const std::string& answerText) override;
    bool onHttpManagerRequestCompleted(const engine::net::HttpResponse& response) override;

    // The debug log: formats at most 1000 characters and writes them nowhere.
    template <typename... Args>
    std::string printLog(fmt::format_string<Args...> format, Args&&... args) {
        constexpr std::size_t kLogLimit = 1000;
        std::string text = fmt::format(format, std::forward<Args>(args)...);
        if (text.size() > kLogLimit) text.resize(kLogLimit);
        return text;
    }

    // The request signature over the query's values; nothing sends it.
    std::string getSign(const std::string& url) const;
    // The signature's platform word and key: settings.
    std::string signPlatformWord = "pintav";
    std::string signingKey = "k7Qw2Lm9Xs4Tb8Nr1";

    // Set while the room's progress pushes run (see the websocket client).
    bool progressPush = false;

    // --- account and login -------------------------------------------------
    void SendLogin(const std::string& account, const std::string& password, const std::string& version);
    void SendRegister(const std::string& account, const std::string& password);
    bool RepLogin(const rapidjson::Document& document);
    bool RepRegister(const rapidjson::Document& document);

    // --- the frame the request families build on -------------------------
    // Sends a Query or FormBody request of the catalogue with its parameters.
    void sendRequest(std::string_view tag, const FormFields& fields = FormFields());
    // A multipart upload to the file root; the fields go unescaped, as parts.
    void sendUpload(std::string_view tag, const std::string& filePath, const FormFields& fields,
                    bool withPreviews);
    // A raw download of a path below the file root, or of a whole address.
    void sendDownload(std::string_view tag, const std::string& relativePath);
    void sendDownloadFrom(std::string_view tag, const std::string& address);

    // Reads a confirmation answer: the code and text already went to the hub.
    bool readConfirmation(const rapidjson::Document& document);

  private:
    ProtocolManager();
    std::string urlOf(const RequestRow& row) const;
    bool saveDownload(const engine::net::HttpResponse& response);
};
