#pragma once
// Whole-file reads and writes, safe replacement of a file, folders and sizes.
// Every failure comes back as an IoError whose message names the file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/IoResult.h"

namespace engine {

// Files from outside (downloads, archives, pictures) are read with this cap
// unless the caller gives another.
inline constexpr std::uintmax_t kDefaultReadCap = 256u * 1024u * 1024u;

IoResult<std::string> readFile(const std::filesystem::path& path,
                               std::uintmax_t maximumBytes = kDefaultReadCap);

// Writes the bytes straight into the file, creating or truncating it.
IoStatus writeFile(const std::filesystem::path& path, std::string_view bytes);

// Writes the bytes beside the file, flushes them to the disk and renames them
// over the file, so that a crash leaves either the old or the new content.
IoStatus replaceFile(const std::filesystem::path& path, std::string_view bytes);

bool fileExists(const std::filesystem::path& path);
bool folderExists(const std::filesystem::path& path);
IoResult<std::uintmax_t> fileSize(const std::filesystem::path& path);

// Creates the folder and its missing parents; an existing folder is fine.
IoStatus createFolders(const std::filesystem::path& path);
// Removes a file; a file that is already gone is fine.
IoStatus removeFile(const std::filesystem::path& path);
// The names (not paths) of a folder's entries, sorted.
IoResult<std::vector<std::string>> listFolder(const std::filesystem::path& path);

// True for the name of a replacement's temporary file ("X.new" and a process id).
bool isReplacementLeftover(std::string_view name);
// Removes, below the folder, the temporary files that a replacement left when its process died
// before it could rename or remove them; this process's own are kept. Returns how many went.
std::size_t removeReplacementLeftovers(const std::filesystem::path& folder);

// Fault injection for the test suites. When a hook is set, every write, replacement, folder
// creation and removal above asks it first; a non-zero errno fails that operation as the disk
// would (ENOSPC, EIO), and the hook may also end the process there. No hook is set in the game,
// where the check is one load of a pointer.
enum class FileOperation { write, replace, createFolders, remove };
using FileFaultHook = int (*)(FileOperation operation, const std::filesystem::path& path);
void setFileFaultHook(FileFaultHook hook);

}  // namespace engine
