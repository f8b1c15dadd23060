// Byte-level helpers of the wire: bzip2 for answers, percent-decoding for form values, hex digests
// for file names and random tokens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace service {

std::string bzipCompress(std::string_view data);
// Decodes a whole bzip2 stream; nothing when it is damaged or inflates past the limit.
std::optional<std::string> bzipDecompress(std::string_view data, size_t limit);

// Turns "%41" into "A"; a "%" without two hex digits stays as it is, and "+" stays "+".
std::string percentDecode(std::string_view text);

std::string sha1Hex(std::string_view data);
std::string sha256Hex(std::string_view data);
// Hex text of that many bytes from the system's secure random source.
std::string randomHex(size_t bytes);

}  // namespace service

namespace service {

// A salted, slow digest of a password for storage; the salt is hex text.
std::string passwordDigest(std::string_view password, std::string_view salt);

}  // namespace service

namespace service {

std::string base64Encode(std::string_view data);

}  // namespace service
