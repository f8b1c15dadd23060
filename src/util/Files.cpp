/*
 * Reads and copies whole files through the engine, sending paths under "res/" to the packaged
 * resources on the reading side only.
 */
#include "util/Files.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace {

std::filesystem::path resolve(const std::string& path) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (path.rfind("res/", 0) == 0) return engine::resourcePath(path);
    return path;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    auto bytes = engine::readFile(resolve(path));
    if (!bytes) return std::nullopt;
    return std::move(bytes).value();
}

bool copy_file(const std::string& sourcePath, const std::string& destinationPath) {
    const std::string bytes = readWholeFile(sourcePath).value_or(std::string());
    return engine::writeFile(destinationPath, bytes).ok();
}
