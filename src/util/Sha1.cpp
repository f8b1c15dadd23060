/*
 * Computes SHA-1 digests of bytes that may arrive in pieces. A context is reset, fed and then
 * asked for its result: input collects 64-byte blocks and mixes each full one into five state
 * words, and the result step pads the last block and writes the state out as 20 bytes. An error
 * stays in the context until the next reset. computeSHA1 runs this whole path for one string and
 * returns the digest as hexadecimal text.
 */
#include "util/Sha1.h"

#include <algorithm>

namespace {

// bits must lie between 1 and 31, since a shift by the full 32 bits is undefined; the calls here
// use 1, 5 and 30.
std::uint32_t rotateLeft(std::uint32_t word, int bits) {
    return (word << bits) | (word >> (32 - bits));
}

}  // namespace

int SHA1Reset(SHA1Context* context) {
    if (!context) return shaNull;
    context->lengthLow = 0;
    context->lengthHigh = 0;
    // The block itself need not be cleared, because this index decides which of its bytes count.
    context->messageBlockIndex = 0;
    context->intermediateHash[0] = 0x67452301;
    context->intermediateHash[1] = 0xEFCDAB89;
    context->intermediateHash[2] = 0x98BADCFE;
    context->intermediateHash[3] = 0x10325476;
    context->intermediateHash[4] = 0xC3D2E1F0;
    context->computed = 0;
    context->corrupted = shaSuccess;
    return shaSuccess;
}

int SHA1Input(SHA1Context* context, const std::uint8_t* bytes, unsigned int length) {
    // Tested before the pointers, so an empty piece succeeds even with a null pointer.
    if (length == 0) return shaSuccess;
    if (!context || !bytes) return shaNull;
    // By now the padding has been mixed into the state, so more input could not continue the same
    // message; a reset is needed first.
    if (context->computed) {
        context->corrupted = shaStateError;
        return shaStateError;
    }
    if (context->corrupted) return context->corrupted;
    while (length-- > 0 && !context->corrupted) {
        context->messageBlock[context->messageBlockIndex++] = *bytes;
        // The length is counted in bits. The low word returns to 0 after 2^29 bytes, and that is
        // the moment to carry into the high word.
        context->lengthLow += 8;
        if (context->lengthLow == 0) {
            ++context->lengthHigh;
            // Past 2^64 bits the length can no longer be told.
            if (context->lengthHigh == 0) context->corrupted = shaNull;
        }
        // Processing sets the index back to 0, so the next byte opens a new block.
        if (context->messageBlockIndex == 64) SHA1ProcessMessageBlock(context);
        ++bytes;
    }
    return context->corrupted;
}

int SHA1Result(SHA1Context* context, std::uint8_t digest[kSha1HashSize]) {
    if (!context || !digest) return shaNull;
    if (context->corrupted) return context->corrupted;
    // Padding must happen once only. A repeated call skips it and writes the same digest again
    // from the kept state.
    if (!context->computed) {
        SHA1PadMessage(context);
        // The message is no longer needed, and may be private.
        for (std::uint8_t& byte : context->messageBlock) byte = 0;
        context->lengthLow = 0;
        context->lengthHigh = 0;
        context->computed = 1;
    }
    for (int i = 0; i < kSha1HashSize; ++i) {
        // Takes the bytes of each word from the highest down: for i = 5 it is word 1 shifted right
        // by 16, its second-highest byte.
        digest[i] = static_cast<std::uint8_t>(context->intermediateHash[i >> 2] >> 8 * (3 - (i & 0x03)));
    }
    return shaSuccess;
}

void SHA1ProcessMessageBlock(SHA1Context* context) {
    static constexpr std::uint32_t kRoundConstants[] = {0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xCA62C1D6};
    std::uint32_t words[80];
    for (int t = 0; t < 16; ++t) {
        // Bytes are joined highest first whatever the machine's byte order: 01 02 03 04 gives
        // 0x01020304. The casts keep a byte of 0x80 or more from being shifted into the sign bit
        // of an int.
        words[t] = static_cast<std::uint32_t>(context->messageBlock[t * 4]) << 24 |
                   static_cast<std::uint32_t>(context->messageBlock[t * 4 + 1]) << 16 |
                   static_cast<std::uint32_t>(context->messageBlock[t * 4 + 2]) << 8 |
                   static_cast<std::uint32_t>(context->messageBlock[t * 4 + 3]);
    }
    for (int t = 16; t < 80; ++t)
        words[t] = rotateLeft(words[t - 3] ^ words[t - 8] ^ words[t - 14] ^ words[t - 16], 1);

    std::uint32_t a = context->intermediateHash[0];
    std::uint32_t b = context->intermediateHash[1];
    std::uint32_t c = context->intermediateHash[2];
    std::uint32_t d = context->intermediateHash[3];
    std::uint32_t e = context->intermediateHash[4];
    for (int t = 0; t < 80; ++t) {
        std::uint32_t mixed = 0;
        if (t < 20) {
            // Takes the bit of c where b has a one and the bit of d where it has a zero; the last
            // branch takes the majority of the three.
            mixed = (b & c) | (~b & d);
        } else if (t < 40 || t >= 60) {
            mixed = b ^ c ^ d;
        } else {
            mixed = (b & c) | (b & d) | (c & d);
        }
        // The sums are meant to wrap at 32 bits, which unsigned arithmetic guarantees. t / 20
        // gives 0 to 3, one constant for each twenty rounds.
        const std::uint32_t next = rotateLeft(a, 5) + mixed + e + words[t] + kRoundConstants[t / 20];
        e = d;
        d = c;
        c = rotateLeft(b, 30);
        b = a;
        a = next;
    }
    // Adding to the old state, not replacing it, chains this block to those before it.
    context->intermediateHash[0] += a;
    context->intermediateHash[1] += b;
    context->intermediateHash[2] += c;
    context->intermediateHash[3] += d;
    context->intermediateHash[4] += e;
    context->messageBlockIndex = 0;
}

void SHA1PadMessage(SHA1Context* context) {
    // A one bit, zeros, and the length in the last eight bytes; a block too full for the length
    // is processed first and a further block carries it.
    context->messageBlock[context->messageBlockIndex++] = 0x80;
    // With 55 message bytes in the block the index is now 56 and the length still fits; with 56 it
    // is 57 and a second block is needed.
    if (context->messageBlockIndex > 56) {
        while (context->messageBlockIndex < 64) context->messageBlock[context->messageBlockIndex++] = 0;
        SHA1ProcessMessageBlock(context);
    }
    while (context->messageBlockIndex < 56) context->messageBlock[context->messageBlockIndex++] = 0;
    // Both words go in highest byte first. A three-byte message has 24 bits, so the last byte of
    // the block is 0x18.
    for (int i = 0; i < 4; ++i) {
        context->messageBlock[56 + i] = static_cast<std::uint8_t>(context->lengthHigh >> 8 * (3 - i));
        context->messageBlock[60 + i] = static_cast<std::uint8_t>(context->lengthLow >> 8 * (3 - i));
    }
    SHA1ProcessMessageBlock(context);
}

void SHA1ConvertMessageToString(const std::uint8_t digest[kSha1HashSize], char out[kSha1HashSize * 2 + 1]) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int i = 0; i < kSha1HashSize; ++i) {
        out[i * 2] = kHex[digest[i] >> 4];
        out[i * 2 + 1] = kHex[digest[i] & 0x0F];
    }
    out[kSha1HashSize * 2] = '\0';
}

std::string computeSHA1(const std::string& text) {
    SHA1Context context;
    if (SHA1Reset(&context) != shaSuccess) return std::string();
    std::uint8_t digest[kSha1HashSize];
    // Fed in pieces, so that a text longer than the length type takes no shortcut.
    constexpr std::size_t kPiece = 1u << 20;
    // An empty text skips the loop, and its digest comes from the padding alone.
    for (std::size_t start = 0; start < text.size(); start += kPiece) {
        const std::size_t length = std::min(kPiece, text.size() - start);
        if (SHA1Input(&context, reinterpret_cast<const std::uint8_t*>(text.data() + start),
                      static_cast<unsigned int>(length)) != shaSuccess) {
            return std::string();
        }
    }
    if (SHA1Result(&context, digest) != shaSuccess) return std::string();
    char hex[kSha1HashSize * 2 + 1];
    SHA1ConvertMessageToString(digest, hex);
    return hex;
}
