#pragma once
// The scalar reading rules every record follows: how an int, a bool, a float or a text is taken
// from a member of a parsed JSON object, whatever the service actually sent under the key.
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace records {

// The member under key, or null when the value is not an object or lacks the key. The first
// member wins when a key is repeated.
const rapidjson::Value* findMember(const rapidjson::Value& object, std::string_view key);

// The leading decimal integer of a text: leading blanks, an optional sign, digits. A text without
// one, or whose digits do not fit in 32 signed bits, gives 0.
int leadingInt(std::string_view text);

// The leading decimal number of a text (digits, an optional fraction and exponent); 0 when it has
// none or when it does not fit in a float.
float leadingFloat(std::string_view text);

// A value read as an int: a 32-bit integer as is, a text by its leading integer, anything else 0.
int intFromValue(const rapidjson::Value& value);

int readInt(const rapidjson::Value& object, std::string_view key);
bool readBool(const rapidjson::Value& object, std::string_view key);
float readFloat(const rapidjson::Value& object, std::string_view key);
std::string readText(const rapidjson::Value& object, std::string_view key);

}  // namespace records
