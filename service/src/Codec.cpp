/*
 * Converts byte strings for transport and storage: bzip2 both ways, percent-decoding, base64,
 * digests and random tokens. The functions share no changing state, so they can be called in any
 * order. Digests and tokens all pass through toHex and come out as lowercase hex, two characters
 * per byte. Failed compression or random generation throws, whereas bzip2 data that cannot be
 * decoded gives an empty optional.
 */
#include "Codec.h"

#include <bzlib.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace service {

namespace {

// 9 is bzip2's largest block size (900 kB); a work factor of 0 selects the library's default.
constexpr int kBlockSize = 9;
constexpr int kWorkFactor = 0;

std::string toHex(const unsigned char* bytes, size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (size_t index = 0; index < count; ++index) {
        out.push_back(digits[bytes[index] >> 4]);
        out.push_back(digits[bytes[index] & 0xF]);
    }
    return out;
}

// Returns -1 for anything but a hex digit, which percentDecode uses to tell an escape from a plain
// "%".
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string bzipCompress(std::string_view data) {
    // bzip2's documented bound: the input plus one percent plus 600 bytes.
    unsigned int capacity = static_cast<unsigned int>(data.size() + data.size() / 100 + 601);
    // For 1000 input bytes this is 1000 + 10 + 601 = 1611; the last byte makes up for the division
    // rounding down.
    std::vector<char> out(capacity);
    // On entry capacity is the room in the buffer, on return the number of bytes written, hence
    // its use as the string's length below.
    int result = BZ2_bzBuffToBuffCompress(out.data(), &capacity, const_cast<char*>(data.data()),
                                          static_cast<unsigned int>(data.size()), kBlockSize, 0, kWorkFactor);
    if (result != BZ_OK) throw std::runtime_error("bzip2 compression failed");
    return std::string(out.data(), capacity);
}

std::optional<std::string> bzipDecompress(std::string_view data, size_t limit) {
    // The whole limit is allocated up front, however small the input, so the limit is also the
    // memory cost of a call.
    std::vector<char> out(limit);
    unsigned int length = static_cast<unsigned int>(limit);
    int result = BZ2_bzBuffToBuffDecompress(out.data(), &length, const_cast<char*>(data.data()),
                                            static_cast<unsigned int>(data.size()), 0, 0);
    if (result != BZ_OK) return std::nullopt;
    return std::string(out.data(), length);
}

std::string percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t index = 0; index < text.size(); ++index) {
        // Both digits must lie inside the text: a trailing "%4" is copied unchanged. After a
        // failed escape only the "%" is consumed, so "%%41" becomes "%A".
        if (text[index] == '%' && index + 2 < text.size()) {
            int high = hexValue(text[index + 1]);
            int low = hexValue(text[index + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                // Together with the loop's own increment this skips all three characters of the
                // escape.
                index += 2;
                continue;
            }
        }
        out.push_back(text[index]);
    }
    return out;
}

std::string sha1Hex(std::string_view data) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
    return toHex(digest, sizeof digest);
}

std::string sha256Hex(std::string_view data) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
    return toHex(digest, sizeof digest);
}

// The text is twice as long as the argument: 16 bytes give 32 characters.
std::string randomHex(size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("no secure random bytes");
    }
    return toHex(buffer.data(), bytes);
}

}  // namespace service

#include <openssl/evp.h>

namespace service {

namespace {
// Both values shape every digest, so changing either makes stored digests stop matching newly
// computed ones.
constexpr int kPasswordRounds = 20000;
constexpr int kPasswordDigestBytes = 32;
}  // namespace

// The salt goes in as its characters, not decoded from hex. The same password and salt always give
// the same 64 characters, so a password can be checked by computing the digest again.
std::string passwordDigest(std::string_view password, std::string_view salt) {
    unsigned char digest[kPasswordDigestBytes];
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                      kPasswordRounds, EVP_sha256(), sizeof digest, digest);
    return toHex(digest, sizeof digest);
}

}  // namespace service

namespace service {

std::string base64Encode(std::string_view data) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    size_t index = 0;
    for (; index + 2 < data.size(); index += 3) {
        // The casts matter where char is signed: a byte such as 0xFF would otherwise widen to a
        // negative number and overwrite the bits of its neighbours.
        unsigned value = (static_cast<unsigned char>(data[index]) << 16) |
                         (static_cast<unsigned char>(data[index + 1]) << 8) |
                         static_cast<unsigned char>(data[index + 2]);
        out.push_back(alphabet[(value >> 18) & 63]);
        out.push_back(alphabet[(value >> 12) & 63]);
        out.push_back(alphabet[(value >> 6) & 63]);
        out.push_back(alphabet[value & 63]);
    }
    // One or two bytes are left over, and the missing ones count as zero bits. "Hi" gives
    // 0x486900, whose first three groups are 18, 6 and 36, so the result is "SGk=".
    if (index < data.size()) {
        unsigned value = static_cast<unsigned char>(data[index]) << 16;
        if (index + 1 < data.size()) value |= static_cast<unsigned char>(data[index + 1]) << 8;
        out.push_back(alphabet[(value >> 18) & 63]);
        out.push_back(alphabet[(value >> 12) & 63]);
        out.push_back(index + 1 < data.size() ? alphabet[(value >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

}  // namespace service
