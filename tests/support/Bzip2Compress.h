#pragma once
// bzip2 compression for tests that play the service, whose answers are bzip2.
#include <string>
#include <string_view>

namespace testing_support {

std::string bzip2Compress(std::string_view bytes);

}  // namespace testing_support
