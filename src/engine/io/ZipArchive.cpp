/*
 * Reads zip archives through libzip, with the open archive owned by a movable handle. Opening
 * checks the archive, reading inflates one member into memory under a size cap, and extracting
 * combines the name list, that read and replaceFile for each member. Failures carry the archive's
 * path, which the handle keeps for this purpose.
 */
#include "engine/io/ZipArchive.h"

#include <fmt/format.h>
#include <zip.h>

#include "engine/io/Files.h"

namespace engine {

struct ZipArchive::Handle {
    zip_t* archive = nullptr;
    std::filesystem::path path;
    ~Handle() {
        // Closes the archive without writing anything back, which suits one opened read-only.
        if (archive) zip_discard(archive);
    }
};

ZipArchive::ZipArchive(std::unique_ptr<Handle> opened) : handle(std::move(opened)) {}
// The special members are defined here, where Handle is a complete type; unique_ptr needs that to
// delete it. A moved-from archive has no handle and can only be assigned to or destroyed.
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

IoResult<ZipArchive> ZipArchive::open(const std::filesystem::path& path) {
    int code = 0;
    // ZIP_CHECKCONS adds stricter consistency checks, so a malformed archive can fail here rather
    // than during a later read.
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        std::string text =
            fmt::format("cannot open the archive {}: {}", path.string(), zip_error_strerror(&error));
        // Released only after formatting, because the error text belongs to this object.
        zip_error_fini(&error);
        return IoError{text};
    }
    auto handle = std::make_unique<Handle>();
    handle->archive = archive;
    handle->path = path;
    return ZipArchive(std::move(handle));
}

// Lists names in the archive's index order and skips entries whose name cannot be read. Folder
// entries appear too, with a trailing slash.
std::vector<std::string> ZipArchive::memberNames() const {
    std::vector<std::string> names;
    zip_int64_t count = zip_get_num_entries(handle->archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        if (const char* name = zip_get_name(handle->archive, zip_uint64_t(i), 0)) names.emplace_back(name);
    }
    return names;
}

bool ZipArchive::hasMember(const std::string& name) const {
    return zip_name_locate(handle->archive, name.c_str(), 0) >= 0;
}

// Looks at the recorded size first to refuse early, then enforces the same cap on the bytes that
// come out. A member of exactly the cap is accepted.
IoResult<std::string> ZipArchive::readMember(const std::string& name, std::uintmax_t maximumBytes) const {
    const std::string where = fmt::format("{} in {}", name, handle->path.string());
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(handle->archive, name.c_str(), 0, &stat) != 0) return IoError{"no member " + where};
    // The recorded size is only a claim; the read below counts what really comes out.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > maximumBytes) {
        return IoError{fmt::format("{} would inflate beyond {} bytes", where, maximumBytes)};
    }
    zip_file_t* file = zip_fopen(handle->archive, name.c_str(), 0);
    if (!file) return IoError{fmt::format("cannot open {}: {}", where, zip_strerror(handle->archive))};
    std::string bytes;
    char chunk[64 * 1024];
    // A placeholder: each way out of the loop assigns the real outcome. The loop breaks instead of
    // returning so that the one zip_fclose below is reached every time.
    IoResult<std::string> result = IoError{};
    while (true) {
        zip_int64_t count = zip_fread(file, chunk, sizeof chunk);
        if (count < 0) {
            // The message is taken while the member is still open, since it comes from that
            // handle.
            result = IoError{fmt::format("damaged {}: {}", where, zip_file_strerror(file))};
            break;
        }
        if (count == 0) {
            result = std::move(bytes);
            break;
        }
        if (bytes.size() + std::uintmax_t(count) > maximumBytes) {
            result = IoError{fmt::format("{} would inflate beyond {} bytes", where, maximumBytes)};
            break;
        }
        bytes.append(chunk, std::size_t(count));
    }
    zip_fclose(file);
    return result;
}

// Checks every name before writing anything, so one bad name leaves the folder untouched. A
// failure in the second pass, such as a damaged member, leaves the members already extracted in
// place.
IoStatus ZipArchive::extractAll(const std::filesystem::path& folder,
                                std::uintmax_t maximumBytesPerMember) const {
    std::vector<std::string> names = memberNames();
    for (const std::string& name : names) {
        std::filesystem::path relative(name);
        bool escapes = relative.is_absolute() || name.empty();
        // Compares whole path components: "a/../b" is refused even though it would stay inside,
        // while "a..b" passes.
        for (const auto& step : relative) escapes = escapes || step == "..";
        if (escapes) {
            return IoError{
                fmt::format("member {} of {} points outside its folder", name, handle->path.string())};
        }
    }
    for (const std::string& name : names) {
        std::filesystem::path target = folder / name;
        // A trailing slash marks a folder entry, which has no content to read. back() is valid
        // because the first pass refused empty names.
        if (name.back() == '/') {
            if (IoStatus made = createFolders(target); !made) return made;
            continue;
        }
        // Archives need not list their folders, so the parent is created for each file.
        if (IoStatus made = createFolders(target.parent_path()); !made) return made;
        IoResult<std::string> bytes = readMember(name, maximumBytesPerMember);
        if (!bytes) return IoError{bytes.error()};
        if (IoStatus written = replaceFile(target, bytes.value()); !written) return written;
    }
    return done();
}

}  // namespace engine
