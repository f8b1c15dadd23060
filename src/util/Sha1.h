#pragma once
// SHA-1 digests of byte strings, for request signatures.
#include <string>

// 40 upper-case hexadecimal characters, or the empty text when no digest
// context could be made.
std::string computeSHA1(const std::string& text);
