#include "support/Bzip2Compress.h"

#include <bzlib.h>

#include <stdexcept>

namespace testing_support {

std::string bzip2Compress(std::string_view bytes) {
    // bzip2's documented worst case: 1 % larger plus 600 bytes.
    unsigned int capacity = static_cast<unsigned int>(bytes.size() + bytes.size() / 100 + 600);
    std::string out(capacity, '\0');
    int code = BZ2_bzBuffToBuffCompress(out.data(), &capacity, const_cast<char*>(bytes.data()),
                                        static_cast<unsigned int>(bytes.size()), 9, 0, 0);
    if (code != BZ_OK) throw std::runtime_error("bzip2 compression failed");
    out.resize(capacity);
    return out;
}

}  // namespace testing_support
