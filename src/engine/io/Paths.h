#pragma once
// Where the game finds its read-only resources ("res/...") and where it may
// write (the user's data folder). The desktop program and the tests set both
// before anything is loaded.
#include <filesystem>
#include <string>

namespace engine {

void setResourceRoot(std::filesystem::path root);
const std::filesystem::path& resourceRoot();

// A resource name such as "res/Layer/DrawLayer.csb" resolved against the root.
// The leading "res/" is optional.
std::filesystem::path resourcePath(const std::string& name);

void setWritablePath(std::filesystem::path folder);
// The writable folder, always ending in a separator when turned into a string.
std::string writablePath();

}  // namespace engine
