/*
 * Acts as a client of the local service: it builds the header lines, posts form bodies and unpacks
 * and parses the answers. The first constructor uses `post` itself to register and then log in,
 * and the token it gains goes out with later posts; the second takes over an existing token and
 * sends nothing.
 */
#include "support/ServicePlayer.h"

#include "support/Bzip2Compress.h"
#include "support/GameDriver.h"

namespace testing_support {

namespace {
constexpr char kPassword[] = "7093";
}  // namespace

httplib::Headers gameHeaders(const std::string& token) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("access_token", token);
    headers.emplace("pic_ver", "2.4");
    headers.emplace("platform", "PALTFORM_ANROID");
    headers.emplace("server_id", "1001");
    return headers;
}

int answerCode(const rapidjson::Document& answer) {
    if (!answer.IsObject() || !answer.HasMember("code") || !answer["code"].IsInt()) return -1;
    return answer["code"].GetInt();
}

ServicePlayer::ServicePlayer(const LocalService& service, const std::string& account) : port(service.port()) {
    // `token` is still empty here, so both requests go out without the access_token header. An
    // early return leaves it empty, which is what ready() reports.
    if (answerCode(post("Register.php", "user=" + account + "&password=" + kPassword)) != 200) return;
    rapidjson::Document login =
        post("login.php", "user=" + account + "&password=" + kPassword + "&version=1.0");
    if (answerCode(login) != 200 || !login["token"].IsString() || !login["userid"].IsInt()) return;
    token = login["token"].GetString();
    id = login["userid"].GetInt();
}

ServicePlayer::ServicePlayer(const LocalService& service, std::string accessToken, int userId)
    : port(service.port()), token(std::move(accessToken)), id(userId) {}

rapidjson::Document ServicePlayer::post(const std::string& script, const std::string& body) const {
    httplib::Client client("127.0.0.1", port);
    const httplib::Headers headers = gameHeaders(token);
    rapidjson::Document document;
    httplib::Result result =
        client.Post(("/" + script).c_str(), headers, body, "application/x-www-form-urlencoded");
    // A failed request or a status other than 200 becomes an empty text. Parsing that leaves the
    // document null, for which `answerCode` gives -1.
    const std::string text = result && result->status == 200 ? bzip2Decompress(result->body) : std::string();
    // The iterative flag keeps deeply nested answers from using up the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return document;
}

}  // namespace testing_support
