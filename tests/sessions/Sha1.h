/*
 * Computes a SHA-1 digest in one call with no state kept between calls: a copy of the input is
 * padded to whole 64-byte blocks, each block is mixed into five running words, and those words are
 * written out as 20 bytes.
 */
#pragma once

// SHA-1, by which the WinRT rule derives the interface ids of generic
// instances.

#include <cstdint>
#include <vector>

namespace vexlo::sessionstest {

// SHA-1 (FIPS 180-4) of `data`.
inline std::vector<uint8_t> sha1(const std::vector<uint8_t>& data) {
    uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::vector<uint8_t> message = data;
    const uint64_t bits = uint64_t(data.size()) * 8;
    message.push_back(0x80);
    // Stops 8 bytes short of a block so the length fits: 3 input bytes grow to 56, then 64, while
    // 56 input bytes spill into a second block, 128 in all.
    while (message.size() % 64 != 56)
        message.push_back(0);
    // The length goes in most significant byte first, and counts the input's bits without the
    // padding.
    for (int i = 7; i >= 0; --i)
        message.push_back(uint8_t(bits >> (i * 8)));
    // `n` must stay within 1 to 31, since shifting a 32-bit value by 32 is undefined; the callers
    // use 1, 5 and 30.
    const auto rotate = [](uint32_t x, int n) { return (x << n) | (x >> (32 - n)); };
    for (size_t block = 0; block < message.size(); block += 64) {
        uint32_t w[80];
        for (int t = 0; t < 16; ++t)
            w[t] = uint32_t(message[block + 4 * t]) << 24 |
                   uint32_t(message[block + 4 * t + 1]) << 16 |
                   uint32_t(message[block + 4 * t + 2]) << 8 | message[block + 4 * t + 3];
        for (int t = 16; t < 80; ++t)
            w[t] = rotate(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int t = 0; t < 80; ++t) {
            const uint32_t f = t < 20   ? (b & c) | (~b & d)
                               : t < 40 ? b ^ c ^ d
                               : t < 60 ? (b & c) | (b & d) | (c & d)
                                        : b ^ c ^ d;
            const uint32_t k = t < 20   ? 0x5A827999
                               : t < 40 ? 0x6ED9EBA1
                               : t < 60 ? 0x8F1BBCDC
                                        : 0xCA62C1D6;
            const uint32_t next = rotate(a, 5) + f + e + k + w[t];
            e = d;
            d = c;
            c = rotate(b, 30);
            b = a;
            a = next;
        }
        // Adding to the earlier words, modulo 2^32, chains each block to those before it.
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
    }
    std::vector<uint8_t> digest;
    for (const uint32_t word : h)
        for (int i = 3; i >= 0; --i)
            digest.push_back(uint8_t(word >> (i * 8)));
    return digest;
}

} // namespace vexlo::sessionstest
