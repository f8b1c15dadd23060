#pragma once
// Free functions for numbers as text, string editing, UTF-8 walking and URL
// coding. Strings are byte strings holding UTF-8; "character" means a byte
// unless a function says it walks UTF-8 characters.
#include <string>
#include <vector>

std::string to_string(int value);
std::string to_string(long value);
std::string to_string(unsigned int value);
std::string to_string(unsigned long value);
// Default stream settings: at most six significant digits, no trailing zeros.
std::string to_string(float value);

// Reads a value from the front of the text as a stream extraction does; the
// value-initialised T when nothing can be read.
template <typename T>
T ConvertFromString(const std::string& text);
template <>
int ConvertFromString<int>(const std::string& text);

// Replaces every occurrence of `from` by `to`, resuming after each inserted
// replacement. An empty `from` leaves the text unchanged.
void string_replace(std::string& text, const std::string& from, const std::string& to);

// The pieces between separators, empty pieces included; a trailing separator
// adds no empty piece, and an empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, const std::string& separator);

std::string toLower(std::string text);
std::string toUpper(std::string text);
// Every space becomes an underscore.
std::string ToDBC(std::string text);
// The part after the last "/", or the whole path.
std::string GetFileName(const std::string& path);

// The first `count` UTF-8 characters followed by "..." when the text holds
// more; a malformed sequence met before the limit returns the text unchanged.
std::string getLimitUtf8String(const std::string& text, int count);

// ASCII letters upper-cased; multi-byte characters pass through unchanged
// because this platform has no GB2312 table.
std::string pingyinFirstChar(const std::string& text);
std::string getHanziInitial(const std::string& character);
std::string UTF8ToGB2312(const std::string& text);
// Packs one three-byte UTF-8 sequence into a 16-bit code unit, low byte first.
void UTF8ToUnicode(char* out, const char* in);

// Escapes bytes from 0x80 on and spaces only: it is applied to whole request
// URLs, whose reserved characters must survive.
std::string UrlEncode(const std::string& text);
std::string UrlDecode(const std::string& text);
