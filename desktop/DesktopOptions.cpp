/*
 * Turns the command line into options and merges the settings file with built-in defaults and
 * overrides into the JSON text that the game gets. parseArguments goes through the arguments once,
 * from left to right, and gives up at the first bad one. loadSettings works in a fixed order: read
 * the file, fill in missing addresses, write the file if something was missing, and only then
 * apply the addresses it was passed. That order keeps one run's overrides out of the file.
 */
#include "DesktopOptions.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace desktop {
namespace {

constexpr const char* kSettingsFile = "settings.json";
constexpr const char* kDefaultServer = "http://127.0.0.1:9000";
// Upper limit for the width and for the height, inclusive.
constexpr int kMaxSide = 8192;

// The websocket root that goes with an HTTP root: same host and port.
std::string websocketFor(const std::string& server) {
    if (server.rfind("https://", 0) == 0) return "wss://" + server.substr(8);
    if (server.rfind("http://", 0) == 0) return "ws://" + server.substr(7);
    return server;
}

// stoi stops quietly at the first character that is no digit, so the count it used is compared
// with the length of each part. In 640x1136 the cross is at 3 and the parts use 3 and 4
// characters, which fits; 640x1136px uses 4 of 6 and is refused. The outputs may already be
// changed when the result is false.
bool parseSize(const std::string& text, int& width, int& height) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    try {
        size_t used = 0;
        width = std::stoi(text.substr(0, cross), &used);
        if (used != cross) return false;
        height = std::stoi(text.substr(cross + 1), &used);
        if (used != text.size() - cross - 1) return false;
    } catch (const std::exception&) {
        // stoi throws when a part has no number, as in x1136, or one too large for an int.
        return false;
    }
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

}  // namespace

std::string usage() {
    return "Usage: pintavo-desktop [options]\n"
           "  --help             show this text\n"
           "  --size WxH         window size in pixels (default: 640x1136 fitted to the screen)\n"
           "  --data-dir DIR     where the game keeps its data (default: $XDG_DATA_HOME/pintavo)\n"
           "  --server URL       the service's address (default: from settings.json, else " +
           std::string(kDefaultServer) +
           ")\n"
           "  --websocket URL    the service's websocket address (default: beside --server)\n"
           "  --res DIR          the built resources (default: res beside the program)\n"
           "  --hidden           run without showing the window\n"
           "Mouse: touch. Wheel: scroll; with Ctrl: pinch. Esc: back.\n";
}

std::optional<DesktopOptions> parseArguments(int argc, char** argv, std::string* error) {
    DesktopOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option. The value is taken as it stands, even if it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                if (error) *error = argument + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (argument == "--help" || argument == "-h") {
            // Parsing goes on after this, so a bad argument later in the line is still reported.
            options.help = true;
        } else if (argument == "--hidden") {
            options.hidden = true;
        } else if (argument == "--size") {
            if (!value(text)) return std::nullopt;
            if (!parseSize(text, options.width, options.height)) {
                if (error)
                    *error = "--size takes WIDTHxHEIGHT in pixels, such as 640x1136, not \"" + text + "\"";
                return std::nullopt;
            }
        } else if (argument == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (argument == "--server") {
            if (!value(options.server)) return std::nullopt;
            // websocketFor can derive an address only from these two schemes.
            if (options.server.rfind("http://", 0) != 0 && options.server.rfind("https://", 0) != 0) {
                if (error)
                    *error = "--server takes an http:// or https:// address, not \"" + options.server + "\"";
                return std::nullopt;
            }
        } else if (argument == "--websocket") {
            if (!value(options.websocket)) return std::nullopt;
            if (options.websocket.rfind("ws://", 0) != 0 && options.websocket.rfind("wss://", 0) != 0) {
                if (error)
                    *error = "--websocket takes a ws:// or wss:// address, not \"" + options.websocket + "\"";
                return std::nullopt;
            }
        } else if (argument == "--res") {
            if (!value(options.resourceDir)) return std::nullopt;
        } else {
            if (error) *error = "unknown argument \"" + argument + "\"";
            return std::nullopt;
        }
    }
    return options;
}

std::string defaultDataDir() {
    // A variable that is set but empty is treated like one that is not set.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/pintavo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/pintavo";
    // With neither variable the data goes into a folder below the working directory.
    return "pintavo-data";
}

std::string loadSettings(const std::string& dataDir, const std::string& server, const std::string& websocket,
                         std::string* error) {
    const auto path = std::filesystem::path(dataDir) / kSettingsFile;
    rapidjson::Document document;
    // An empty object lets the member checks below work even when no file was read.
    document.SetObject();
    bool write = false;
    if (std::ifstream file{path}) {
        std::stringstream text;
        text << file.rdbuf();
        rapidjson::Document read;
        // The iterative parser does not recurse, so deeply nested text cannot use up the call
        // stack.
        read.Parse<rapidjson::kParseIterativeFlag>(text.str().c_str());
        if (read.HasParseError() || !read.IsObject()) {
            if (error)
                *error = "the settings file " + path.string() + " is not a JSON object; using the defaults";
        } else {
            document.Swap(read);
        }
    } else {
        write = true;
    }
    // Taken after the swap, because the swap exchanges the allocators too and new members must
    // come from the one that the document now owns.
    auto& allocator = document.GetAllocator();
    auto setString = [&](const char* key, const std::string& value) {
        // AddMember does not replace a member but adds a second one with the same name, so the old
        // one is removed first. Key and value are copied into the document and need not outlive
        // the call.
        document.RemoveMember(key);
        document.AddMember(rapidjson::Value(key, allocator), rapidjson::Value(value.c_str(), allocator),
                           allocator);
    };
    if (!document.HasMember("server") || !document["server"].IsString()) {
        setString("server", kDefaultServer);
        write = true;
    }
    // Comes after the server is settled, since the default is derived from it.
    if (!document.HasMember("websocket") || !document["websocket"].IsString()) {
        setString("websocket", websocketFor(document["server"].GetString()));
        write = true;
    }
    // A file that already has both addresses is left untouched. Otherwise the whole document is
    // written, with any other members that were read from it.
    if (write) {
        rapidjson::StringBuffer pretty;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(pretty);
        document.Accept(writer);
        std::ofstream out(path);
        out << pretty.GetString() << "\n";
    }
    // The command line wins for this run only; the file keeps what the user wrote.
    if (!server.empty()) {
        // A server given for this run also replaces the file's websocket address, so both point to
        // the same host. An explicit websocket address is applied afterwards and therefore wins.
        setString("server", server);
        setString("websocket", websocketFor(server));
    }
    if (!websocket.empty()) setString("websocket", websocket);
    rapidjson::StringBuffer compact;
    rapidjson::Writer<rapidjson::StringBuffer> writer(compact);
    document.Accept(writer);
    return compact.GetString();
}

}  // namespace desktop
