/*
 * Decodes a bzip2 buffer into a string that grows as the decoder fills it. The loop alternates
 * between making room and decoding until the stream's end marker, an error, exhausted input or the
 * size cap stops it.
 */
#include "engine/io/Bzip2.h"

#include <bzlib.h>
#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// Grows the output in steps, so that a small answer does not allocate the cap.
constexpr std::size_t kFirstStep = 64 * 1024;

// Releases the decoder on every return path. It is created only after a successful init.
struct StreamEnd {
    bz_stream* stream;
    ~StreamEnd() { BZ2_bzDecompressEnd(stream); }
};

}  // namespace

IoResult<std::string> bzip2Decompress(std::string_view data, std::size_t maximumBytes) {
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) return IoError{"cannot start bzip2 decoding"};
    StreamEnd end{&stream};
    stream.next_in = const_cast<char*>(data.data());
    stream.avail_in = static_cast<unsigned>(data.size());

    std::string out;
    std::size_t produced = 0;
    while (true) {
        if (produced == out.size()) {
            // One byte beyond the cap shows whether the data would overflow it.
            std::size_t limit = maximumBytes + 1;
            if (out.size() >= limit) {
                return IoError{fmt::format("bzip2 data decodes to more than {} bytes", maximumBytes)};
            }
            // Starts at 64 KiB and doubles, up to the cap plus one. With a cap of 100 the buffer
            // is 101 bytes from the start.
            out.resize(std::min(limit, std::max(kFirstStep, out.size() * 2)));
        }
        // Set again each round, since a resize may have moved the buffer.
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<unsigned>(out.size() - produced);
        int code = BZ2_bzDecompress(&stream);
        produced = out.size() - stream.avail_out;
        if (code == BZ_STREAM_END) break;
        if (code != BZ_OK) return IoError{fmt::format("damaged bzip2 data (code {})", code)};
        // Room is left but no input, and the end marker has not come.
        if (stream.avail_in == 0 && stream.avail_out > 0) return IoError{"bzip2 data is cut short"};
    }
    // Catches a stream that ends exactly on the one extra byte.
    if (produced > maximumBytes) {
        return IoError{fmt::format("bzip2 data decodes to more than {} bytes", maximumBytes)};
    }
    out.resize(produced);
    return out;
}

}  // namespace engine
