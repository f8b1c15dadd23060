#pragma once
// bzip2 for tests that play the service or speak to it: its answers are bzip2.
#include <string>
#include <string_view>

namespace testing_support {

std::string bzip2Compress(std::string_view bytes);
// The decompressed bytes, or the empty text when `bytes` is not bzip2 (answers up to 4 MiB).
std::string bzip2Decompress(std::string_view bytes);

}  // namespace testing_support
