#pragma once
// Whole-file reads for the game's tables and small local files, and the
// plain file copy of the shared helpers. Replacing a file safely is the
// engine's engine::replaceFile.
#include <optional>
#include <string>

// A path that starts with "res/" names a packaged resource; any other path is
// taken as it stands. Nothing when the file cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

// Copies bytes unchanged; true when the destination could be written (a
// missing source then gives an empty destination).
bool copy_file(const std::string& sourcePath, const std::string& destinationPath);
