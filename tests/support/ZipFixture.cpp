/*
 * Builds an archive from buffers in memory, replacing any file already at the path, and gives up
 * on the first member that cannot be added.
 */
#include "support/ZipFixture.h"

#include <zip.h>

namespace testing_support {

bool writeZipArchive(const std::filesystem::path& path,
                     const std::vector<std::pair<std::string, std::string>>& members) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return false;
    for (const auto& [name, bytes] : members) {
        // The last argument 0 leaves the bytes owned by the caller. libzip reads them only in
        // zip_close, so `members` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            // Only a successful zip_file_add takes over the source, so after a failure it is freed
            // here.
            if (source) zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

}  // namespace testing_support
