// Runs the service program on a free port over a copy of a seeded data folder, and speaks to it the
// way the game does: form bodies, the access token header, bzip2 answers.
#pragma once

#include <httplib.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ServiceProcess {
  public:
    // Starts the program over `dataFolder` (seeded from the shared template when empty).
    explicit ServiceProcess(const std::filesystem::path& dataFolder,
                            const std::vector<std::string>& extra = {});
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    int port() const { return httpPort; }
    int websocketPort() const { return socketPort; }
    void stop();

    // A POST with a form body as the game sends it; the answer decoded and parsed.
    rapidjson::Document post(const std::string& script, const std::string& body,
                             const std::string& token = "");
    // The raw, still compressed answer body and its HTTP status.
    std::pair<int, std::string> raw(const std::string& method, const std::string& path,
                                    const std::string& body, const std::string& token = "",
                                    const std::string& contentType = "");
    // A multipart upload built byte for byte as the game's transport builds it: every part opens with
    // CR LF, every file part says image/png.
    struct Part {
        std::string name, filename, content;
    };
    rapidjson::Document upload(const std::string& script, const std::vector<Part>& files,
                               const std::map<std::string, std::string>& fields, const std::string& token);

    // Registers and logs in a fresh device account; returns {token, user id}.
    std::pair<std::string, int> newPlayer(const std::string& account);

    // The seeded template folder, made once per test program.
    static const std::filesystem::path& seededTemplate();

  private:
    int pid = -1;
    int httpPort = 0;
    int socketPort = 0;
};

std::string bunzip(const std::string& data);
int codeOf(const rapidjson::Document& answer);
// A small PNG the service accepts as a picture.
std::string tinyPng(unsigned char shade);
