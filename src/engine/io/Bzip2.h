#pragma once
// bzip2 decompression of a whole buffer in one call, with a cap on the
// decoded size so that a small hostile body cannot take all memory.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/io/IoResult.h"

namespace engine {

// Fails when the data is not bzip2, is damaged or cut short, or would decode
// to more than maximumBytes (exactly maximumBytes is fine).
IoResult<std::string> bzip2Decompress(std::string_view data, std::size_t maximumBytes);

}  // namespace engine
