#pragma once
// SHA-1 digests of byte strings, for request signatures: a digest context fed in pieces, and the
// whole digest of a text as hexadecimal.
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int kSha1HashSize = 20;

// What the context functions return.
enum Sha1Status : int {
    shaSuccess = 0,
    shaNull = 1,        // a null argument, or a message past 2^64 bits
    shaStateError = 3,  // input after the digest was taken
};

struct SHA1Context {
    std::uint32_t intermediateHash[kSha1HashSize / 4];
    std::uint32_t lengthLow;   // message length in bits, low word
    std::uint32_t lengthHigh;  // and high word
    std::int_least16_t messageBlockIndex;
    std::uint8_t messageBlock[64];
    int computed;   // the digest has been taken
    int corrupted;  // a status other than success, kept for every later call
};

int SHA1Reset(SHA1Context* context);
int SHA1Input(SHA1Context* context, const std::uint8_t* bytes, unsigned int length);
int SHA1Result(SHA1Context* context, std::uint8_t digest[kSha1HashSize]);
// Completes the last block with the padding and the length.
void SHA1PadMessage(SHA1Context* context);
void SHA1ProcessMessageBlock(SHA1Context* context);
// Writes the digest as 40 upper-case hexadecimal characters and a terminating zero.
void SHA1ConvertMessageToString(const std::uint8_t digest[kSha1HashSize], char out[kSha1HashSize * 2 + 1]);

// 40 upper-case hexadecimal characters, or the empty text when no digest
// context could be made.
std::string computeSHA1(const std::string& text);
