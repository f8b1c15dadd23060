/*
 * Builds a byte buffer by appending at its end, low byte first; the signed writers reuse the
 * unsigned ones, and take hands the finished buffer over.
 */
#pragma once
// Appends little-endian words and tags to a growing byte buffer; the writing
// side of ByteReader for the fixed file layouts.
#include <cstdint>
#include <string_view>
#include <vector>

class ByteWriter {
  public:
    void writeU8(std::uint8_t value) { bytes.push_back(value); }

    // For 0x1234 this appends 0x34 and then 0x12.
    void writeU16(std::uint16_t value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }

    void writeI16(std::int16_t value) { writeU16(static_cast<std::uint16_t>(value)); }

    void writeU32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }

    void writeI32(std::int32_t value) { writeU32(static_cast<std::uint32_t>(value)); }

    // The tag's characters go in as they are, with no length or terminator.
    void writeTag(std::string_view tag) { bytes.insert(bytes.end(), tag.begin(), tag.end()); }

    void reserve(std::size_t size) { bytes.reserve(size); }
    const std::vector<std::uint8_t>& data() const { return bytes; }
    // Moves the buffer out, so the writer no longer holds the data.
    std::vector<std::uint8_t> take() { return std::move(bytes); }

  private:
    std::vector<std::uint8_t> bytes;
};
