#pragma once
// Writes small zip archives for tests that read members from one.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// (name, bytes) members; false when the archive could not be written.
bool writeZipArchive(const std::filesystem::path& path,
                     const std::vector<std::pair<std::string, std::string>>& members);

}  // namespace testing_support
