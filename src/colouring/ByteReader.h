#pragma once
// A bounded little-endian reader over a byte buffer. Every read checks the
// remaining length first, so a short or damaged file can never make a reader
// step past the end of its data; a failed read leaves the position unchanged.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> data) : bytes(data) {}

    std::size_t position() const { return offset; }
    std::size_t remaining() const { return bytes.size() - offset; }
    bool atEnd() const { return offset == bytes.size(); }

    bool skip(std::size_t count) {
        if (count > remaining()) return false;
        offset += count;
        return true;
    }

    bool readU8(std::uint8_t& value) {
        if (remaining() < 1) return false;
        value = bytes[offset++];
        return true;
    }

    bool readU16(std::uint16_t& value) {
        if (remaining() < 2) return false;
        value = static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
        offset += 2;
        return true;
    }

    bool readI16(std::int16_t& value) {
        std::uint16_t half = 0;
        if (!readU16(half)) return false;
        value = static_cast<std::int16_t>(half);
        return true;
    }

    bool readU32(std::uint32_t& value) {
        if (remaining() < 4) return false;
        value = static_cast<std::uint32_t>(bytes[offset]) |
                static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
                static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
                static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
        offset += 4;
        return true;
    }

    bool readI32(std::int32_t& value) {
        std::uint32_t word = 0;
        if (!readU32(word)) return false;
        value = static_cast<std::int32_t>(word);
        return true;
    }

    // True when the next bytes equal the tag; the tag is consumed only then.
    bool expectTag(std::string_view tag) {
        if (remaining() < tag.size()) return false;
        for (std::size_t i = 0; i < tag.size(); ++i) {
            if (bytes[offset + i] != static_cast<std::uint8_t>(tag[i])) return false;
        }
        offset += tag.size();
        return true;
    }

    // The next count bytes as a view into the buffer; empty when fewer remain.
    std::span<const std::uint8_t> take(std::size_t count) {
        if (count > remaining()) return {};
        auto part = bytes.subspan(offset, count);
        offset += count;
        return part;
    }

  private:
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};
