// The local service: an HTTP server on loopback that answers the game's scripts from one SQLite
// database and a file root, each request in one transaction.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Answer.h"
#include "Database.h"
#include "FileStore.h"
#include "Form.h"

namespace httplib {
class Server;
}

namespace service {

class WebSocketEndpoint;

struct Settings {
    std::string host = "127.0.0.1";
    int port = 0;           // 0: any free port
    int websocketPort = 0;  // 0: any free port
    std::string dataFolder = "service-data";
    long long clockStart = 0;  // seconds since 1970 the clock starts from; 0: the real time
    std::string adminAccount = "TrialStatue";
    std::string resFolder;  // the game's content build, taken in when seeding
    // The password the game's device accounts use; the robot accounts of the content get it.
    std::string devicePassword = "7093";
    size_t uploadLimit = 8 * 1024 * 1024;
};

// One uploaded file of a multipart body.
struct Upload {
    std::string filename;
    std::string content;
};

class Service;

// What a script gets: the service, the request's values and files, and who sent it.
struct Call {
    Service& service;
    Database& db;
    Form form;
    std::map<std::string, Upload> uploads;
    long long userId = 0;  // 0 when the request carries no valid token
    long long now = 0;     // seconds since 1970, fixed for the whole request
};

enum class Access {
    Anyone,  // no login needed
    User,    // a valid access token
    Administrator,
};

using Script = std::function<Answer(Call&)>;

struct ScriptEntry {
    std::string path;  // "login.php", "giftsystem/BuyGift.php"
    Access access;
    Script script;
};

class Service {
  public:
    explicit Service(Settings settings);
    ~Service();

    // Binds the HTTP port (and the websocket port) and returns the HTTP port; 0 when binding failed.
    int bind();
    // Serves until stop() is called.
    void run();
    void stop();

    // Seeds the demo community when the database is new.
    void seedIfNew();

    const Settings& settings() const { return config; }
    FileStore& files() { return fileStore; }
    long long now() const;
    int port() const { return boundPort; }
    int websocketPort() const { return boundWebsocketPort; }

    // The server address list of the login answer.
    std::vector<std::string> addressList() const;

    // Runs a script as the HTTP layer does: checks access, runs it in one transaction, and returns
    // the answer text (uncompressed).
    std::string handle(const std::string& path, Form form, std::map<std::string, Upload> uploads,
                       const std::string& token);

    // Runs a function inside the database lock and one transaction (the websocket end uses it).
    void withDatabase(const std::function<void(Database&)>& work);

    long long userForToken(Database& db, const std::string& token);

  private:
    void addScripts();

    Settings config;
    FileStore fileStore;
    Database database;
    std::mutex databaseLock;
    std::map<std::string, ScriptEntry> scripts;
    std::unique_ptr<httplib::Server> http;
    int boundPort = 0;
    int boundWebsocketPort = 0;
    long long startedAt = 0;
    std::unique_ptr<WebSocketEndpoint> websocket;
};

// Each family of scripts adds its entries here (one .cpp file per family).
void addAccountScripts(std::vector<ScriptEntry>& table);
void addWorkScripts(std::vector<ScriptEntry>& table);
void addGiftScripts(std::vector<ScriptEntry>& table);
void addActivityScripts(std::vector<ScriptEntry>& table);
void addProfileScripts(std::vector<ScriptEntry>& table);
void addUploadScripts(std::vector<ScriptEntry>& table);
void addRoomScripts(std::vector<ScriptEntry>& table);
void addAdminScripts(std::vector<ScriptEntry>& table);

}  // namespace service
