#pragma once
// The desktop program's command line and its settings file (settings.json in the data folder).
#include <optional>
#include <string>

namespace desktop {

struct DesktopOptions {
    int width = 0;  // 0: fit the default 640 x 1136 to the screen
    int height = 0;
    std::string dataDir;
    std::string resourceDir;
    std::string server;
    std::string websocket;
    bool hidden = false;
    bool help = false;
};

// Parses the arguments; an empty result means a bad argument, described in *error.
std::optional<DesktopOptions> parseArguments(int argc, char** argv, std::string* error);
std::string usage();
// $XDG_DATA_HOME/pintavo, or ~/.local/share/pintavo.
std::string defaultDataDir();
// Reads settings.json of the data folder (writing the defaults there on first use), lets --server and
// --websocket override the service addresses, and returns the settings as one JSON object for the game.
std::string loadSettings(const std::string& dataDir, const std::string& server, const std::string& websocket,
                         std::string* error);

}  // namespace desktop
