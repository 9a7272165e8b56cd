#include "PkmWriter.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace formats {

namespace {

const int kModifiers[8][4] = {
    {2, 8, -2, -8},     {5, 17, -5, -17},   {9, 29, -9, -29},     {13, 42, -13, -42},
    {18, 60, -18, -60}, {24, 80, -24, -80}, {33, 106, -33, -106}, {47, 183, -47, -183},
};

using Pixel = std::array<int, 3>;

struct SubChoice {
    int error = INT_MAX;
    int table = 0;
    std::array<int, 3> base{}; // quantised (4 or 5 bits)
    std::array<int, 8> index{};
};

int Expand(int v, int bits) {
    return bits == 4 ? (v << 4) | v : (v << 3) | (v >> 2);
}

// The best table and per-pixel modifiers for a fixed quantised base.
SubChoice FitBase(const Pixel* px, std::array<int, 3> base, int bits) {
    SubChoice best;
    best.base = base;
    for (int t = 0; t < 8; ++t) {
        int total = 0;
        std::array<int, 8> index{};
        for (int p = 0; p < 8 && total < best.error; ++p) {
            int bestPixel = INT_MAX;
            for (int m = 0; m < 4; ++m) {
                int e = 0;
                for (int c = 0; c < 3; ++c) {
                    int v = std::clamp(Expand(base[size_t(c)], bits) + kModifiers[t][m], 0, 255);
                    int d = v - px[p][size_t(c)];
                    e += d * d;
                }
                if (e < bestPixel) bestPixel = e, index[size_t(p)] = m;
            }
            total += bestPixel;
        }
        if (total < best.error) best.error = total, best.table = t, best.index = index;
    }
    return best;
}

// Tries bases around the sub-block's mean, each channel within [lo, hi].
SubChoice FitSub(const Pixel* px, int bits, std::array<int, 3> lo, std::array<int, 3> hi) {
    int maxValue = (1 << bits) - 1;
    std::array<int, 3> centre{};
    for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int p = 0; p < 8; ++p)
            sum += px[p][size_t(c)];
        centre[size_t(c)] = std::clamp((sum * maxValue + 8 * 255 / 2) / (8 * 255), lo[size_t(c)], hi[size_t(c)]);
    }
    SubChoice best;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dg = -1; dg <= 1; ++dg)
            for (int db = -1; db <= 1; ++db) {
                std::array<int, 3> base = {centre[0] + dr, centre[1] + dg, centre[2] + db};
                bool inside = true;
                for (int c = 0; c < 3; ++c)
                    inside = inside && base[size_t(c)] >= lo[size_t(c)] && base[size_t(c)] <= hi[size_t(c)];
                if (!inside) continue;
                SubChoice s = FitBase(px, base, bits);
                if (s.error < best.error) best = s;
            }
    return best;
}

struct BlockChoice {
    int error = INT_MAX;
    bool diff = false, flip = false;
    SubChoice sub[2];
};

void Store(const BlockChoice& b, unsigned char* out) {
    uint32_t high = 0, low = 0;
    for (int c = 0; c < 3; ++c) {
        int shift = 24 - c * 8;
        if (b.diff) {
            int d = b.sub[1].base[size_t(c)] - b.sub[0].base[size_t(c)];
            high |= uint32_t(b.sub[0].base[size_t(c)]) << (shift + 3);
            high |= uint32_t(d & 7) << shift;
        } else {
            high |= uint32_t(b.sub[0].base[size_t(c)]) << (shift + 4);
            high |= uint32_t(b.sub[1].base[size_t(c)]) << shift;
        }
    }
    high |= uint32_t(b.sub[0].table) << 5 | uint32_t(b.sub[1].table) << 2 | uint32_t(b.diff) << 1 | uint32_t(b.flip);
    // Sub-block pixel p of the fitted order back to the block's column-major pixel number.
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < 8; ++p) {
            int x = b.flip ? p % 4 : s * 2 + p / 4;
            int y = b.flip ? s * 2 + p / 4 : p % 4;
            int i = x * 4 + y;
            int m = b.sub[s].index[size_t(p)];
            low |= uint32_t(m >> 1) << (16 + i);
            low |= uint32_t(m & 1) << i;
        }
    for (int k = 0; k < 4; ++k)
        out[k] = (unsigned char)(high >> (24 - 8 * k));
    for (int k = 0; k < 4; ++k)
        out[4 + k] = (unsigned char)(low >> (24 - 8 * k));
}

void EncodeBlock(const Pixel block[4][4], unsigned char* out) { // block[y][x]
    BlockChoice best;
    for (int flip = 0; flip < 2; ++flip) {
        Pixel px[2][8];
        for (int s = 0; s < 2; ++s)
            for (int p = 0; p < 8; ++p) {
                int x = flip ? p % 4 : s * 2 + p / 4;
                int y = flip ? s * 2 + p / 4 : p % 4;
                px[s][p] = block[y][x];
            }
        // Individual: two free 4-bit bases.
        BlockChoice ind;
        ind.flip = flip;
        ind.sub[0] = FitSub(px[0], 4, {0, 0, 0}, {15, 15, 15});
        ind.sub[1] = FitSub(px[1], 4, {0, 0, 0}, {15, 15, 15});
        ind.error = ind.sub[0].error + ind.sub[1].error;
        if (ind.error < best.error) best = ind;
        // Differential: a 5-bit base and a second within -4..3 of it.
        BlockChoice dif;
        dif.diff = true;
        dif.flip = flip;
        dif.sub[0] = FitSub(px[0], 5, {0, 0, 0}, {31, 31, 31});
        std::array<int, 3> lo{}, hi{};
        for (int c = 0; c < 3; ++c) {
            lo[size_t(c)] = std::max(0, dif.sub[0].base[size_t(c)] - 4);
            hi[size_t(c)] = std::min(31, dif.sub[0].base[size_t(c)] + 3);
        }
        dif.sub[1] = FitSub(px[1], 5, lo, hi);
        dif.error = dif.sub[0].error + dif.sub[1].error;
        if (dif.error < best.error) best = dif;
    }
    Store(best, out);
}

void PutBE16(std::vector<unsigned char>& out, int v) {
    out.push_back((unsigned char)(v >> 8));
    out.push_back((unsigned char)v);
}

} // namespace

std::vector<unsigned char> EncodeETC1(const unsigned char* rgb, int width, int height) {
    int bw = (width + 3) / 4, bh = (height + 3) / 4;
    std::vector<unsigned char> blocks(size_t(bw) * size_t(bh) * 8);
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            Pixel block[4][4];
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    int sx = std::min(bx * 4 + x, width - 1), sy = std::min(by * 4 + y, height - 1);
                    const unsigned char* p = rgb + (size_t(sy) * size_t(width) + size_t(sx)) * 3;
                    block[y][x] = {p[0], p[1], p[2]};
                }
            EncodeBlock(block, &blocks[(size_t(by) * size_t(bw) + size_t(bx)) * 8]);
        }
    return blocks;
}

std::vector<unsigned char> MakePKM(const unsigned char* rgb, int width, int height) {
    std::vector<unsigned char> out = {'P', 'K', 'M', ' ', '1', '0', 0, 0};
    PutBE16(out, (width + 3) / 4 * 4);
    PutBE16(out, (height + 3) / 4 * 4);
    PutBE16(out, width);
    PutBE16(out, height);
    std::vector<unsigned char> blocks = EncodeETC1(rgb, width, height);
    out.insert(out.end(), blocks.begin(), blocks.end());
    return out;
}

std::vector<unsigned char> MakeAlphaPKM(const unsigned char* alpha, int width, int height) {
    std::vector<unsigned char> rgb(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i)
        rgb[i * 3] = rgb[i * 3 + 1] = rgb[i * 3 + 2] = alpha[i];
    return MakePKM(rgb.data(), width, height);
}

} // namespace formats
