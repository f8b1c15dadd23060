/*
 * Wraps stdio and std::filesystem calls so that failures come back as values instead of
 * exceptions. Writing is layered: replaceFile calls writeFile for a temporary neighbour and then
 * renames it, and writeFile leaves flushing to writeAll. The temporary name is a mark plus the
 * process id, and the leftover functions recognise that same form, so naming and recognition must
 * change together. Operations that change the disk first ask the one shared fault hook.
 */
#include "engine/io/Files.h"

#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// Takes the error code as an argument, so the caller's errno is read before formatting can disturb
// it.
IoError failure(std::string_view what, const std::filesystem::path& path, int code) {
    return IoError{fmt::format("{} {}: {}", what, path.string(), std::strerror(code))};
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Atomic because file work may run on several threads. Relaxed order is enough, as the pointer
// publishes no other data.
std::atomic<FileFaultHook> faultHook{nullptr};

// The errno the fault hook asks for this operation, 0 when none (or no hook).
int injectedFault(FileOperation operation, const std::filesystem::path& path) {
    FileFaultHook hook = faultHook.load(std::memory_order_relaxed);
    return hook ? hook(operation, path) : 0;
}

// Writes and flushes to the disk; the caller closes.
IoStatus writeAll(std::FILE* file, const std::filesystem::path& path, std::string_view bytes) {
    // Empty content skips fwrite, whose data pointer might be null.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        return failure("cannot write", path, errno);
    }
    // fflush hands the stdio buffer to the system and fsync then pushes it to the disk; fsync
    // alone would miss bytes still in the buffer.
    if (std::fflush(file) != 0) return failure("cannot write", path, errno);
    if (::fsync(::fileno(file)) != 0) return failure("cannot flush", path, errno);
    return done();
}

}  // namespace

IoResult<std::string> readFile(const std::filesystem::path& path, std::uintmax_t maximumBytes) {
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) return failure("cannot open", path, errno);
    std::string bytes;
    char chunk[64 * 1024];
    while (true) {
        std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get());
        if (count > 0) {
            // Checked before appending, so the string never grows past the cap. A file of exactly
            // the cap is accepted.
            if (bytes.size() + count > maximumBytes) {
                return IoError{fmt::format("{} is larger than {} bytes", path.string(), maximumBytes)};
            }
            bytes.append(chunk, count);
        }
        // A short read means the end or an error, and only ferror tells them apart. A file of
        // exactly 64 KiB takes a second read, which returns 0.
        if (count < sizeof chunk) {
            if (std::ferror(file.get())) return failure("cannot read", path, errno);
            break;
        }
    }
    return bytes;
}

IoStatus writeFile(const std::filesystem::path& path, std::string_view bytes) {
    if (int code = injectedFault(FileOperation::write, path)) return failure("cannot write", path, code);
    FileHandle file(std::fopen(path.c_str(), "wb"));
    if (!file) return failure("cannot create", path, errno);
    IoStatus written = writeAll(file.get(), path, bytes);
    if (!written) return written;
    // Closed by hand because closing can still report a write error, which the handle's deleter
    // would drop. release() keeps the deleter from closing it a second time.
    if (std::fclose(file.release()) != 0) return failure("cannot close", path, errno);
    return done();
}

constexpr std::string_view kReplacementMark = ".new";

// The temporary file sits in the same folder, so the rename stays within one file system and swaps
// the content in one step. Process 812 writes save.json through save.json.new812. The fault hook
// is asked twice: as a write for the temporary path and as a replace for the final one.
IoStatus replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path beside = path;
    beside += fmt::format("{}{}", kReplacementMark, ::getpid());
    IoStatus written = writeFile(beside, bytes);
    if (!written) {
        std::remove(beside.c_str());
        return written;
    }
    int injected = injectedFault(FileOperation::replace, path);
    if (injected != 0 || std::rename(beside.c_str(), path.c_str()) != 0) {
        // Saved before the clean-up, because std::remove may overwrite errno.
        int code = injected != 0 ? injected : errno;
        std::remove(beside.c_str());
        return failure("cannot replace", path, code);
    }
    return done();
}

// A path that cannot be examined counts as absent; the error is dropped. folderExists does the
// same.
bool fileExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool folderExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

IoResult<std::uintmax_t> fileSize(const std::filesystem::path& path) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return IoError{fmt::format("cannot measure {}: {}", path.string(), error.message())};
    return size;
}

IoStatus createFolders(const std::filesystem::path& path) {
    if (int code = injectedFault(FileOperation::createFolders, path)) {
        return failure("cannot create the folder", path, code);
    }
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Success is confirmed by looking at the result, so a plain file at that path is reported as
    // well.
    if (error || !folderExists(path)) {
        return IoError{fmt::format("cannot create the folder {}: {}", path.string(),
                                   error ? error.message() : "a file is in the way")};
    }
    return done();
}

IoStatus removeFile(const std::filesystem::path& path) {
    if (int code = injectedFault(FileOperation::remove, path)) return failure("cannot remove", path, code);
    std::error_code error;
    // A missing file sets no error here, only a false result, so it passes as success.
    std::filesystem::remove(path, error);
    if (error) return IoError{fmt::format("cannot remove {}: {}", path.string(), error.message())};
    return done();
}

IoResult<std::vector<std::string>> listFolder(const std::filesystem::path& path) {
    std::error_code error;
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    if (error) return IoError{fmt::format("cannot list {}: {}", path.string(), error.message())};
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void setFileFaultHook(FileFaultHook hook) {
    faultHook.store(hook, std::memory_order_relaxed);
}

// Accepts "save.new812", but not ".new812" (nothing before the mark), "save.new" (no digits) or
// "save.new8x".
bool isReplacementLeftover(std::string_view name) {
    const std::size_t mark = name.rfind(kReplacementMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view digits = name.substr(mark + kReplacementMark.size());
    return !digits.empty() &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Works in two passes, collecting first and deleting afterwards, so that the folder walk is not
// disturbed by removals. An error ends the walk, yet the files found until then are still removed.
std::size_t removeReplacementLeftovers(const std::filesystem::path& folder) {
    const std::string own = fmt::format("{}{}", kReplacementMark, ::getpid());
    std::vector<std::filesystem::path> leftovers;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // This process's own files may belong to a replacement still under way. The suffix
        // includes the mark, so process 12 does not claim "a.new112".
        if (!isReplacementLeftover(name) || name.ends_with(own)) continue;
        if (it->is_regular_file(error)) leftovers.push_back(it->path());
    }
    std::size_t removed = 0;
    for (const auto& path : leftovers) {
        // A file that cannot be removed is left and not counted.
        if (removeFile(path).ok()) ++removed;
    }
    return removed;
}

}  // namespace engine
