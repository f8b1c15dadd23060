#pragma once
// Another player of the local service, beside the game under test: a device account of its own that
// speaks to the service over HTTP as the game does (form bodies, the token header, bzip2 answers).
#include <httplib.h>
#include <rapidjson/document.h>

#include <string>

namespace testing_support {

class LocalService;

class ServicePlayer {
  public:
    // Registers and logs in `account`; ready() says whether both worked.
    ServicePlayer(const LocalService& service, const std::string& account);
    // A player already logged in elsewhere (the game under test), by its token.
    ServicePlayer(const LocalService& service, std::string accessToken, int userId);

    bool ready() const { return !token.empty(); }
    int userId() const { return id; }
    // A POST of a form body for this player; the answer parsed (not an object when the request failed).
    rapidjson::Document post(const std::string& script, const std::string& body = "") const;

  private:
    int port;
    std::string token;
    int id = 0;
};

// The header lines the game sends with every request; the token only when there is one.
httplib::Headers gameHeaders(const std::string& token);

// The answer's "code", or -1.
int answerCode(const rapidjson::Document& answer);

}  // namespace testing_support
