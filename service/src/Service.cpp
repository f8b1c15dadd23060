/*
 * Runs the game's HTTP server: it maps script paths to functions, serves a few HTML pages and
 * stored files, and owns the database they share. A script request is turned into a form and
 * uploads, passes through handle, which checks the login and wraps the script in a transaction,
 * and goes back bzip-compressed. databaseLock lets one thread at a time use the single database
 * connection. The order of calls is construction, then bind, then run, with stop to end it.
 */
#include "Service.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Codec.h"
#include "DemoSeed.h"
#include "Pages.h"
#include "Schema.h"
#include "WebSocketEndpoint.h"

namespace service {

namespace {

std::string databasePath(const Settings& settings) {
    // SQLite creates a missing database file but not a missing folder, so the folder has to exist
    // before the path is handed on.
    std::filesystem::create_directories(settings.dataFolder);
    return (std::filesystem::path(settings.dataFolder) / "service.db").string();
}

long long realNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The script path of a request: "/giftsystem/BuyGift.php" gives "giftsystem/BuyGift.php".
std::string scriptPath(const std::string& path) {
    return path.empty() ? path : path.substr(1);
}

}  // namespace

// The later initialisers read config, so config must stay declared before those members in the
// class: members are initialised in declaration order, not in the order written here.
Service::Service(Settings settings)
    : config(std::move(settings)),
      fileStore((std::filesystem::path(config.dataFolder) / "files").string()),
      database(databasePath(config)),
      startedAt(realNow()) {
    createSchema(database);
    // Writes every user's row, 1 for the matching account and 0 for the rest, so a changed
    // adminAccount moves the right at the next start.
    database.prepare("UPDATE users SET is_admin = (account = ?)").with(config.adminAccount).run();
    addScripts();
}

Service::~Service() {
    stop();
}

long long Service::now() const {
    if (config.clockStart == 0) return realNow();
    // A set clockStart is the time at start and then runs at normal speed: clockStart 1000,
    // started at 5000 and read at 5060 gives 1060.
    return config.clockStart + (realNow() - startedAt);
}

void Service::addScripts() {
    std::vector<ScriptEntry> table;
    addAccountScripts(table);
    addWorkScripts(table);
    addGiftScripts(table);
    addActivityScripts(table);
    addProfileScripts(table);
    addUploadScripts(table);
    addRoomScripts(table);
    addAdminScripts(table);
    // The key is copied into the map before the entry is moved. If two entries share a path, the
    // later one wins.
    for (auto& entry : table) scripts[entry.path] = std::move(entry);
}

void Service::seedIfNew() {
    std::lock_guard<std::mutex> guard(databaseLock);
    // One user is enough to count as seeded. A failed seeding is rolled back, so the table stays
    // empty and a later call tries again.
    if (database.scalar("SELECT COUNT(*) FROM users", 0) > 0) return;
    database.execute("BEGIN IMMEDIATE");
    try {
        seedDemoCommunity(database, fileStore, now(), config.adminAccount, config.resFolder,
                          config.devicePassword);
        database.execute("COMMIT");
    } catch (...) {
        database.execute("ROLLBACK");
        throw;
    }
}

// Gives 0 both for an empty and for an unknown token; callers read 0 as not logged in.
long long Service::userForToken(Database& db, const std::string& token) {
    if (token.empty()) return 0;
    return db.scalar("SELECT userid FROM sessions WHERE token = ?", 0, token);
}

// The mutex is not recursive, so work must not call withDatabase, handle or seedIfNew. It must not
// begin a transaction of its own either.
void Service::withDatabase(const std::function<void(Database&)>& work) {
    std::lock_guard<std::mutex> guard(databaseLock);
    database.execute("BEGIN IMMEDIATE");
    try {
        work(database);
        database.execute("COMMIT");
    } catch (...) {
        database.execute("ROLLBACK");
        throw;
    }
}

std::string Service::handle(const std::string& path, Form form, std::map<std::string, Upload> uploads,
                            const std::string& token) {
    auto found = scripts.find(path);
    if (found == scripts.end()) return Answer::error(code::kNotFound, "no such script").text();
    const ScriptEntry& entry = found->second;

    std::lock_guard<std::mutex> guard(databaseLock);
    // The 0 is a placeholder for the user id, filled in on the next line and checked before the
    // script runs.
    Call call{*this, database, std::move(form), std::move(uploads), 0, now()};
    call.userId = userForToken(database, token);
    if (entry.access != Access::Anyone && call.userId == 0) {
        return Answer::error(code::kNotLoggedIn, "please log in").text();
    }
    if (entry.access == Access::Administrator &&
        database.scalar("SELECT is_admin FROM users WHERE id = ?", 0, call.userId) != 1) {
        return Answer::error(code::kForbidden, "administrators only").text();
    }

    database.execute("BEGIN IMMEDIATE");
    Answer answer;
    try {
        answer = entry.script(call);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "script %s failed: %s\n", path.c_str(), failure.what());
        // This answer does not count as succeeded, so the script's partial changes are rolled back
        // below.
        answer = Answer::error(code::kServerError, "server error");
    }
    // A refused request changes nothing.
    database.execute(answer.succeeded() ? "COMMIT" : "ROLLBACK");
    return answer.text();
}

// The ports are known only after bind, so call this later than that.
std::vector<std::string> Service::addressList() const {
    std::string root = "http://" + config.host + ":" + std::to_string(boundPort) + "/";
    std::string socket = "ws://" + config.host + ":" + std::to_string(boundWebsocketPort) + "/";
    return {root, socket, root, root};
}

int Service::bind() {
    http = std::make_unique<httplib::Server>();
    http->set_payload_max_length(config.uploadLimit);

    auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        Form form;
        for (const auto& [key, value] : request.params) form.set(key, value);
        std::map<std::string, Upload> uploads;
        if (request.is_multipart_form_data()) {
            for (const auto& [name, part] : request.files) {
                // A multipart part without a file name is an ordinary form field.
                if (part.filename.empty()) {
                    form.set(name, part.content);
                } else {
                    uploads[name] = Upload{part.filename, part.content};
                }
            }
        } else if (request.method == "POST") {
            form.parseBody(request.body);
        }
        std::string text = handle(scriptPath(request.path), std::move(form), std::move(uploads),
                                  request.get_header_value("access_token"));
        response.set_content(bzipCompress(text), "application/octet-stream");
        // Whatever the script changed may be news for a player on the websocket.
        if (websocket) websocket->poke();
    };
    auto html = [this](httplib::Response& response, const std::function<std::string(Database&)>& build) {
        std::string text;
        {
            // The lock covers only the building of the page. No transaction is opened, so the
            // builders should only read.
            std::lock_guard<std::mutex> guard(databaseLock);
            text = build(database);
        }
        response.set_content(text, "text/html; charset=utf-8");
    };
    auto number = [](const httplib::Request& request, const char* key) {
        // A missing or non-numeric parameter gives 0.
        return std::atoll(request.get_param_value(key).c_str());
    };
    // The handlers outlive bind, so they copy html and number; capturing these locals by reference
    // would leave them dangling.
    http->Get("/painting/painting.php", [=](const httplib::Request& request, httplib::Response& response) {
        html(response, [&](Database& db) { return albumPage(db, number(request, "albumid")); });
    });
    http->Get("/share/share.php", [=](const httplib::Request& request, httplib::Response& response) {
        html(response, [&](Database& db) {
            return sharePage(db, number(request, "u"), request.get_param_value("p"), number(request, "l"));
        });
    });
    for (const char* path : {"/share/Invite.php", "/Invite/invite2_4.php"}) {
        http->Get(path, [=](const httplib::Request& request, httplib::Response& response) {
            long long user = request.has_param("id") ? number(request, "id") : number(request, "bvu");
            html(response, [&](Database& db) { return invitationPage(db, user); });
        });
    }
    http->Get("/Invite/2_4/invite.php", [=](const httplib::Request& request, httplib::Response& response) {
        html(response, [&](Database& db) { return inviteFriendsPage(db, number(request, "bvu")); });
    });
    // The invitation's copy text is the service root with the inviter's id.
    http->Get("/", [=](const httplib::Request& request, httplib::Response& response) {
        html(response, [&](Database& db) { return invitationPage(db, number(request, "id")); });
    });
    http->Get("/helper/ladder.html", [=](const httplib::Request&, httplib::Response& response) {
        html(response, [](Database&) { return ladderRulesPage(); });
    });

    // httplib tries handlers in the order they were added, so the fixed pages above must come
    // first: this pattern also matches /painting/painting.php. It allows no digits, so a script
    // path with a digit would not get here.
    http->Get(R"(/([A-Za-z_/]+\.php))", answer);
    http->Post(R"(/([A-Za-z_/]+\.php))", answer);

    http->Get(R"(/files/([A-Za-z0-9_.\-]+)/([A-Za-z0-9_.\-]+))",
              [this](const httplib::Request& request, httplib::Response& response) {
                  auto bytes = fileStore.read(scriptPath(request.path));
                  if (!bytes) {
                      response.status = 404;
                      return;
                  }
                  response.set_content(*bytes, "application/octet-stream");
              });

    // Port 0 lets the system choose a free port; a fixed port is bound on the next line. A failure
    // on either server returns 0.
    boundPort = config.port == 0 ? http->bind_to_any_port(config.host) : config.port;
    if (config.port != 0 && !http->bind_to_port(config.host, config.port)) return 0;
    if (boundPort <= 0) return 0;

    websocket = std::make_unique<WebSocketEndpoint>(*this);
    boundWebsocketPort = websocket->bind(config.host, config.websocketPort);
    if (boundWebsocketPort <= 0) return 0;
    return boundPort;
}

void Service::run() {
    // Must come first, because listen_after_bind blocks until stop is called.
    if (websocket) websocket->start();
    http->listen_after_bind();
}

void Service::stop() {
    // The checks allow a stop before bind, and the destructor calls stop again after an explicit
    // one.
    if (http) http->stop();
    if (websocket) websocket->stop();
}

}  // namespace service
