/*
 * Wraps libbz2's one-call buffer functions for strings: a failed compression throws, while a
 * failed decompression gives an empty string.
 */
#include "support/Bzip2Compress.h"

#include <bzlib.h>

#include <stdexcept>

namespace testing_support {

std::string bzip2Compress(std::string_view bytes) {
    // bzip2's documented worst case: 1 % larger plus 600 bytes.
    unsigned int capacity = static_cast<unsigned int>(bytes.size() + bytes.size() / 100 + 600);
    // For 1000 input bytes the buffer starts at 1610; the call then overwrites capacity with the
    // bytes really written, which the resize below needs.
    std::string out(capacity, '\0');
    int code = BZ2_bzBuffToBuffCompress(out.data(), &capacity, const_cast<char*>(bytes.data()),
                                        static_cast<unsigned int>(bytes.size()), 9, 0, 0);
    if (code != BZ_OK) throw std::runtime_error("bzip2 compression failed");
    out.resize(capacity);
    return out;
}

std::string bzip2Decompress(std::string_view bytes) {
    // A bzip2 stream does not state its unpacked size, so a fixed buffer sets the limit.
    std::string out(4 * 1024 * 1024, '\0');
    unsigned int length = static_cast<unsigned int>(out.size());
    if (BZ2_bzBuffToBuffDecompress(out.data(), &length, const_cast<char*>(bytes.data()),
                                   static_cast<unsigned int>(bytes.size()), 0, 0) != BZ_OK) {
        return std::string();
    }
    out.resize(length);
    return out;
}

}  // namespace testing_support
