/*
 * Runs the service program as a child process and talks HTTP to it on the loopback address. The
 * constructor fills an empty data folder from a template seeded once, starts the child and reads
 * both port numbers from the first two lines it prints. Form posts and multipart uploads go
 * through one raw request method, then are unpacked and parsed as JSON; a failure on the way
 * leaves a null document, which codeOf turns into -1. Stopping waits for the child to end, so its
 * folder can then be deleted or opened again.
 */
#include "ServiceProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "Picture.h"
#include "support/Bzip2Compress.h"
#include "support/ServicePlayer.h"

namespace {

std::string serviceBinary() {
    const char* path = std::getenv("PINTAVO_SERVICE_BIN");
    if (!path) throw std::runtime_error("PINTAVO_SERVICE_BIN is not set");
    return path;
}

// Starts the program with the arguments and returns its pid and the first two lines it printed.
int launch(const std::vector<std::string>& arguments, std::vector<std::string>* lines) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    int child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        // execv wants non-const pointers. They point into `arguments`, which the child holds as
        // its own copy after the fork.
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers inherited from the test
        // program, and the closed pipe ends the parent's reading.
        _exit(127);
    }
    // The parent gives up its write end, or fgets would wait forever on a child that died before
    // printing two lines.
    close(pipeEnds[1]);
    FILE* out = fdopen(pipeEnds[0], "r");
    char buffer[256];
    while (lines && lines->size() < 2 && std::fgets(buffer, sizeof buffer, out)) lines->push_back(buffer);
    std::fclose(out);
    return child;
}

}  // namespace

std::string bunzip(const std::string& data) {
    return testing_support::bzip2Decompress(data);
}

int codeOf(const rapidjson::Document& answer) {
    if (!answer.IsObject() || !answer.HasMember("code") || !answer["code"].IsInt()) return -1;
    return answer["code"].GetInt();
}

std::string tinyPng(unsigned char shade) {
    service::Picture picture(8, 8, {shade, 100, 200});
    return picture.png();
}

const std::filesystem::path& ServiceProcess::seededTemplate() {
    static const std::filesystem::path folder = [] {
        // The process id keeps test programs that run side by side out of each other's template.
        auto path =
            std::filesystem::temp_directory_path() / ("pintavo-service-template-" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        int child = launch({serviceBinary(), "--data", path.string(), "--seed-only"}, nullptr);
        int status = 0;
        waitpid(child, &status, 0);
        // A throw here leaves the static uninitialised, so the next call seeds again instead of
        // handing out a half-made folder.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("seeding failed");
        // atexit takes a plain function, so the lambda captures nothing and builds the path anew.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                            ("pintavo-service-template-" + std::to_string(getpid())),
                                        ignored);
        });
        return path;
    }();
    return folder;
}

ServiceProcess::ServiceProcess(const std::filesystem::path& dataFolder,
                               const std::vector<std::string>& extra) {
    // A folder that already holds the database is used as it is, which lets a test restart the
    // service on its own state.
    if (!std::filesystem::exists(dataFolder / "service.db")) {
        std::filesystem::create_directories(dataFolder);
        std::filesystem::copy(seededTemplate(), dataFolder, std::filesystem::copy_options::recursive);
    }
    std::vector<std::string> lines;
    // Port 0 lets the system choose a free port, so the real number is known only from the child's
    // output.
    std::vector<std::string> arguments = {serviceBinary(), "--port", "0", "--data", dataFolder.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    pid = launch(arguments, &lines);
    if (lines.size() < 2 || std::sscanf(lines[0].c_str(), "listening on %d", &httpPort) != 1 ||
        std::sscanf(lines[1].c_str(), "websocket on %d", &socketPort) != 1) {
        // The destructor doesn't run when a constructor throws, so the child is ended here.
        stop();
        throw std::runtime_error("the service did not start");
    }
}

ServiceProcess::~ServiceProcess() {
    stop();
}

void ServiceProcess::stop() {
    // Guards kill against -1, which would signal every process this user may reach, and makes a
    // second stop do nothing.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
}

std::pair<int, std::string> ServiceProcess::raw(const std::string& method, const std::string& path,
                                                const std::string& body, const std::string& token,
                                                const std::string& contentType) {
    httplib::Client client("127.0.0.1", httpPort);
    const httplib::Headers headers = testing_support::gameHeaders(token);
    httplib::Result result =
        method == "GET"
            ? client.Get(path.c_str(), headers)
            : client.Post(path.c_str(), headers, body,
                          contentType.empty() ? "application/x-www-form-urlencoded" : contentType.c_str());
    // Status -1 means that no HTTP answer came at all.
    if (!result) return {-1, std::string()};
    return {result->status, result->body};
}

rapidjson::Document ServiceProcess::post(const std::string& script, const std::string& body,
                                         const std::string& token) {
    auto [status, bytes] = raw("POST", "/" + script, body, token);
    rapidjson::Document document;
    std::string text = status == 200 ? bunzip(bytes) : std::string();
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return document;
}

rapidjson::Document ServiceProcess::upload(const std::string& script, const std::vector<Part>& files,
                                           const std::map<std::string, std::string>& fields,
                                           const std::string& token) {
    const std::string boundary = "----WebKitFormBoundary1767000000";
    std::string body;
    for (const auto& part : files) {
        body += "\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.name +
                "\"; filename=\"" + part.filename + "\"\r\nContent-Type: image/png\r\n\r\n" + part.content;
    }
    for (const auto& [name, value] : fields) {
        body +=
            "\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value;
    }
    body += "\r\n";
    // Without fields an extra CR LF stands before the closing boundary, so the last file's content
    // is followed by two of them; after a field there is one.
    body += fields.empty() ? "\r\n--" + boundary + "--\r\n" : "--" + boundary + "--\r\n";
    auto [status, bytes] =
        raw("POST", "/" + script, body, token, "multipart/form-data; boundary=" + boundary);
    rapidjson::Document document;
    std::string text = status == 200 ? bunzip(bytes) : std::string();
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return document;
}

// The account has to be new to the data folder: a second registration of the same name is refused,
// and this throws.
std::pair<std::string, int> ServiceProcess::newPlayer(const std::string& account) {
    rapidjson::Document registered = post("Register.php", "user=" + account + "&password=7093");
    if (codeOf(registered) != 200) throw std::runtime_error("registration failed");
    rapidjson::Document login = post("login.php", "user=" + account + "&password=7093&version=1.0");
    if (codeOf(login) != 200) throw std::runtime_error("login failed");
    return {login["token"].GetString(), login["userid"].GetInt()};
}
