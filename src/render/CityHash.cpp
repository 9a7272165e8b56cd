// CityHash64, version 1.0: words read little-endian; for 33..64 bytes the second half's z is the first half's z
// plus the last eight bytes.
#include "render/CityHash.h"

#include <cstring>
#include <utility>

namespace {

// Turns a byte string into 64 bits by one of four routes chosen by length: up to 16, 17 to 32, 33
// to 64, and longer, where 64-byte blocks are folded into a running state. The input words are
// read through the two Fetch helpers, and sums and products wrap modulo 2^64, which the mixing
// relies on. The constants, shifts and order of steps decide the result, so changing one changes
// the hashes.
constexpr uint64_t k0 = 0xc3a5c85c97cb3127ULL;
constexpr uint64_t k1 = 0xb492b66fbe98f273ULL;
constexpr uint64_t k2 = 0x9ae16a3b2f90404fULL;
constexpr uint64_t k3 = 0xc949d7c7509e6557ULL;

// Copies first because p may be unaligned, then builds from the last byte down, so b[0] ends up
// lowest on any byte order.
uint64_t Fetch64(const char* p) {
    unsigned char b[8];
    std::memcpy(b, p, 8);
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | b[i];
    return v;
}

uint32_t Fetch32(const char* p) {
    unsigned char b[4];
    std::memcpy(b, p, 4);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

// A shift of 0 is split off because v << 64 is undefined.
uint64_t Rotate(uint64_t v, int shift) {
    return shift == 0 ? v : (v >> shift) | (v << (64 - shift));
}
// The one caller passes a length of 9 to 16, so no zero test is needed.
uint64_t RotateByAtLeast1(uint64_t v, int shift) {
    return (v >> shift) | (v << (64 - shift));
}
uint64_t ShiftMix(uint64_t v) {
    return v ^ (v >> 47);
}

uint64_t HashLen16(uint64_t u, uint64_t v) {
    constexpr uint64_t kMul = 0x9ddfea08eb382d69ULL;
    uint64_t a = (u ^ v) * kMul;
    a ^= a >> 47;
    uint64_t b = (v ^ a) * kMul;
    b ^= b >> 47;
    return b * kMul;
}

uint64_t HashLen0to16(const char* s, size_t len) {
    if (len > 8) {
        // The two reads overlap below 16 bytes: for 9 they cover bytes 0-7 and 1-8, so none is
        // missed or read past the end.
        const uint64_t a = Fetch64(s);
        const uint64_t b = Fetch64(s + len - 8);
        return HashLen16(a, RotateByAtLeast1(b + len, static_cast<int>(len))) ^ b;
    }
    if (len >= 4) {
        const uint64_t a = Fetch32(s);
        return HashLen16(len + (a << 3), Fetch32(s + len - 4));
    }
    if (len > 0) {
        const uint8_t a = static_cast<uint8_t>(s[0]);
        // For one byte, a, b and c are all that byte; for two, b and c are both the second.
        const uint8_t b = static_cast<uint8_t>(s[len >> 1]);
        const uint8_t c = static_cast<uint8_t>(s[len - 1]);
        const uint32_t y = uint32_t(a) + (uint32_t(b) << 8);
        const uint32_t z = static_cast<uint32_t>(len) + (uint32_t(c) << 2);
        return ShiftMix(y * k2 ^ z * k3) * k2;
    }
    // Empty input gives this constant, and s is not read.
    return k2;
}

uint64_t HashLen17to32(const char* s, size_t len) {
    const uint64_t a = Fetch64(s) * k1;
    const uint64_t b = Fetch64(s + 8);
    const uint64_t c = Fetch64(s + len - 8) * k2;
    const uint64_t d = Fetch64(s + len - 16) * k0;
    return HashLen16(Rotate(a - b, 43) + Rotate(c, 30) + d, a + Rotate(b ^ k3, 20) - c + len);
}

std::pair<uint64_t, uint64_t> WeakHashLen32WithSeeds(uint64_t w, uint64_t x, uint64_t y, uint64_t z, uint64_t a,
                                                     uint64_t b) {
    a += w;
    b = Rotate(b + a + z, 21);
    // c keeps a as it was before x and y go in.
    const uint64_t c = a;
    a += x;
    a += y;
    b += Rotate(a, 44);
    return {a + z, b + c};
}

std::pair<uint64_t, uint64_t> WeakHashLen32WithSeeds(const char* s, uint64_t a, uint64_t b) {
    return WeakHashLen32WithSeeds(Fetch64(s), Fetch64(s + 8), Fetch64(s + 16), Fetch64(s + 24), a, b);
}

uint64_t HashLen33to64(const char* s, size_t len) {
    uint64_t z = Fetch64(s + 24);
    uint64_t a = Fetch64(s) + (len + Fetch64(s + len - 16)) * k0;
    uint64_t b = Rotate(a + z, 52);
    uint64_t c = Rotate(a, 37);
    a += Fetch64(s + 8);
    c += Rotate(a, 7);
    a += Fetch64(s + 16);
    const uint64_t vf = a + z;
    const uint64_t vs = b + Rotate(a, 31) + c;
    // The same steps again over the last 32 bytes, which overlap the first 32 when len is below
    // 64.
    a = Fetch64(s + 16) + Fetch64(s + len - 32);
    z += Fetch64(s + len - 8);
    b = Rotate(a + z, 52);
    c = Rotate(a, 37);
    a += Fetch64(s + len - 24);
    c += Rotate(a, 7);
    a += Fetch64(s + len - 16);
    const uint64_t wf = a + z;
    const uint64_t ws = b + Rotate(a, 31) + c;
    const uint64_t r = ShiftMix((vf + ws) * k2 + (wf + vs) * k0);
    return ShiftMix(r * k0 + vs) * k2;
}

} // namespace

uint64_t CityHash64(const char* s, size_t len) {
    if (len <= 16) return HashLen0to16(s, len);
    if (len <= 32) return HashLen17to32(s, len);
    if (len <= 64) return HashLen33to64(s, len);

    uint64_t x = Fetch64(s);
    uint64_t y = Fetch64(s + len - 16) ^ k1;
    uint64_t z = Fetch64(s + len - 56) ^ k0;
    std::pair<uint64_t, uint64_t> v = WeakHashLen32WithSeeds(s + len - 64, len, y);
    std::pair<uint64_t, uint64_t> w = WeakHashLen32WithSeeds(s + len - 32, len * k1, k0);
    z += ShiftMix(v.second) * k1;
    x = Rotate(z + x, 39) * k1;
    y = Rotate(y, 33) * k1;

    // Rounds down to whole blocks, leaving out the final 1 to 64 bytes, which have already seeded
    // v and w: 65 and 128 both give 64, 129 gives 128. As len is above 64 here, the result is at
    // least 64, so the do loop counts down to exactly 0.
    len = (len - 1) & ~static_cast<size_t>(63);
    do {
        x = Rotate(x + y + v.first + Fetch64(s + 16), 37) * k1;
        y = Rotate(y + v.second + Fetch64(s + 48), 42) * k1;
        x ^= w.second;
        y ^= v.first;
        z = Rotate(z ^ w.first, 33);
        // Comes before the update of w because it takes the old w.first.
        v = WeakHashLen32WithSeeds(s, v.second * k1, x + w.first);
        w = WeakHashLen32WithSeeds(s + 32, z + w.second, y);
        std::swap(z, x);
        s += 64;
        len -= 64;
    } while (len != 0);
    return HashLen16(HashLen16(v.first, w.first) + ShiftMix(y) * k1 + z, HashLen16(v.second, w.second) + x);
}
