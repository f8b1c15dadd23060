#pragma once
// Read access to the members of a zip file. Every member read has a cap on
// what it may inflate to, since archives come from outside.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/IoResult.h"

namespace engine {

class ZipArchive {
  public:
    static IoResult<ZipArchive> open(const std::filesystem::path& path);

    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    std::vector<std::string> memberNames() const;
    bool hasMember(const std::string& name) const;

    // The member's bytes; fails when it is missing, damaged or would inflate
    // to more than maximumBytes.
    IoResult<std::string> readMember(const std::string& name, std::uintmax_t maximumBytes) const;

    // Writes every file member under the folder, keeping the members' own
    // sub-folders. A member whose name would leave the folder (absolute, or
    // with a ".." step) fails the whole extraction before anything is written.
    IoStatus extractAll(const std::filesystem::path& folder, std::uintmax_t maximumBytesPerMember) const;

  private:
    struct Handle;
    ZipArchive(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> handle;
};

}  // namespace engine
