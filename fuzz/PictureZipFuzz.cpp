// A picture's downloaded zip as the colouring screen opens it: the archive, its index image, group
// table and usage table; and the archive unpacked as the asset update unpacks one, which must never
// write outside its folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "colouring/DrawManager.h"
#include "engine/io/Paths.h"
#include "engine/io/ZipArchive.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPicture = "7";
constexpr std::uintmax_t kLargestMember = 16 * 1024 * 1024;

const fs::path& folder() {
    static const fs::path made = [] {
        const fs::path path = fs::temp_directory_path() / ("pintavo-zipfuzz-" + std::to_string(::getpid()));
        fs::create_directories(path / "drawdata");
        engine::setWritablePath(path);
        return path;
    }();
    return made;
}

std::size_t filesIn(const fs::path& root) {
    std::size_t count = 0;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root, ignored))
        count += entry.is_regular_file();
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& root = folder();
    const std::string archive = DrawManager::archivePathFor(kPicture);
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    (void)DrawManager::getInstance().loadDrawData(kPicture);

    const fs::path unpacked = root / "unpacked";
    const std::size_t outside = filesIn(root) - filesIn(unpacked);
    if (auto zip = engine::ZipArchive::open(archive); zip.ok()) {
        for (const std::string& name : zip.value().memberNames())
            (void)zip.value().readMember(name, kLargestMember);
        (void)zip.value().extractAll(unpacked, kLargestMember);
    }
    // Unpacking adds files below its folder only.
    if (filesIn(root) - filesIn(unpacked) != outside) __builtin_trap();
    std::error_code ignored;
    fs::remove_all(unpacked, ignored);
    return 0;
}
