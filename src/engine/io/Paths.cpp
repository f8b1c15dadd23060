/*
 * Holds two process-wide folders, one for resources and one for writing, each with a default made
 * on first use and replaceable by its setter. The slots have no lock.
 */
#include "engine/io/Paths.h"

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path& rootSlot() {
    // The environment variable is read once, at first use; later changes to it have no effect.
    static std::filesystem::path root = [] {
        const char* fromEnvironment = std::getenv("PINTAVO_RES_DIR");
        return std::filesystem::path(fromEnvironment ? fromEnvironment : "res");
    }();
    return root;
}

std::filesystem::path& writableSlot() {
    static std::filesystem::path folder = std::filesystem::temp_directory_path() / "pintavo";
    return folder;
}

}  // namespace

void setResourceRoot(std::filesystem::path root) {
    rootSlot() = std::move(root);
}
const std::filesystem::path& resourceRoot() {
    return rootSlot();
}

std::filesystem::path resourcePath(const std::string& name) {
    std::string relative = name;
    // Searching back from position 0 tests only the prefix, so "res/a.png" and "a.png" give the
    // same path.
    if (relative.rfind("res/", 0) == 0) relative.erase(0, 4);
    return rootSlot() / relative;
}

void setWritablePath(std::filesystem::path folder) {
    writableSlot() = std::move(folder);
}

std::string writablePath() {
    std::string text = writableSlot().string();
    // Callers can append a file name directly.
    if (text.empty() || text.back() != '/') text.push_back('/');
    return text;
}

}  // namespace engine
