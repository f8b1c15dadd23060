/*
 * Keeps byte blobs in one level of folders under a root and hands out addresses of the form
 * "files/folder/name". Both writers go through storeNamed, which checks the names, and read takes
 * the same address apart and checks the names again before it opens anything. The root folder is
 * the only state.
 */
#include "FileStore.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Codec.h"

namespace service {

namespace {
constexpr size_t kDigestLength = 12;
constexpr std::string_view kPrefix = "files/";
}  // namespace

FileStore::FileStore(std::string rootFolder) : root(std::move(rootFolder)) {
    std::filesystem::create_directories(root);
}

bool FileStore::safeName(std::string_view name) {
    // With no separators allowed, a name stays a single path component; the leading dot rule also
    // excludes "." and "..".
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

std::string FileStore::storeNamed(std::string_view folder, std::string_view name, std::string_view bytes) {
    if (!safeName(folder) || !safeName(name)) throw std::invalid_argument("unsafe stored name");
    std::filesystem::path directory = std::filesystem::path(root) / std::string(folder);
    std::filesystem::create_directories(directory);
    std::filesystem::path target = directory / std::string(name);
    // The bytes go to "1001.zip.part" first and are renamed into place, so a reader of "1001.zip"
    // doesn't meet a half-written file.
    std::filesystem::path partial = target;
    partial += ".part";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, target);
    return std::string(kPrefix) + std::string(folder) + "/" + std::string(name);
}

std::string FileStore::store(std::string_view folder, std::string_view stem, std::string_view suffix,
                             std::string_view bytes) {
    // Stem "5" and suffix "_m.jpg" give "5_", twelve digest characters, then "_m.jpg".
    std::string name =
        std::string(stem) + "_" + sha1Hex(bytes).substr(0, kDigestLength) + std::string(suffix);
    return storeNamed(folder, name, bytes);
}

std::optional<std::string> FileStore::read(std::string_view address) const {
    if (address.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    std::string_view rest = address.substr(kPrefix.size());
    size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    std::string_view folder = rest.substr(0, slash), name = rest.substr(slash + 1);
    // A second slash ends up in the name and fails here, as in "files/works/a/b.png".
    if (!safeName(folder) || !safeName(name)) return std::nullopt;
    std::filesystem::path path = std::filesystem::path(root) / std::string(folder) / std::string(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool FileStore::exists(std::string_view address) const {
    return read(address).has_value();
}

}  // namespace service
