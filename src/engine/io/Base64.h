#pragma once
// Standard base64 (RFC 4648 alphabet, with padding).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string base64Encode(std::string_view bytes);
// Accepts padded or unpadded text and skips line breaks; anything else outside
// the alphabet makes the text invalid.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine
