#pragma once
// Whole-file reads and writes for the game's small local files.
#include <optional>
#include <string>

// A path that starts with "res/" names a packaged resource; any other path is
// taken as it stands.
std::optional<std::string> readWholeFile(const std::string& path);

// Replaces a file so that a cut-off write never costs the old content: the
// bytes go to a file beside it, are flushed to disk and renamed over it.
bool replaceFile(const std::string& path, const std::string& bytes);

// Copies bytes unchanged; true when the destination could be written (a
// missing source then gives an empty destination).
bool copy_file(const std::string& sourcePath, const std::string& destinationPath);
