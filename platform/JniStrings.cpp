/*
 * Converts text between standard UTF-8 and a Java VM's modified form, one code point at a time.
 * Decode accepts both forms and Encode writes whatever code point it is given, surrogates
 * included, so each public function must itself decide which decoded values its input may hold.
 * Malformed input never stops a conversion: one byte is given up as U+FFFD and decoding resumes at
 * the next.
 */
#include "platform/JniStrings.h"

#include <cstdint>

namespace plat {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(uint32_t cp) {
    return cp >= 0xD800 && cp <= 0xDBFF;
}
bool IsLowSurrogate(uint32_t cp) {
    return cp >= 0xDC00 && cp <= 0xDFFF;
}

// One sequence at i, standard or modified: surrogates and C0 80 are returned as code points and
// left to the caller. False (i advanced by one byte) on a malformed or overlong sequence.
bool Decode(std::string_view s, size_t& i, uint32_t& cp) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    // A sequence cut off by the end of the text fails here before its missing bytes are read; what
    // is left of it is then retried byte by byte.
    if (len == 0 || i + len > s.size()) {
        ++i;
        return false;
    }
    static constexpr uint32_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    uint32_t value = b & kLeadMask[len];
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // The smallest value each length may carry. E0 80 AF decodes to 0x2F, below 0x800, and is
    // refused as overlong; C0 80 alone is let through.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    bool modifiedNul = len == 2 && value == 0;
    if ((value < kMin[len] && !modifiedNul) || value > 0x10FFFF) {
        ++i;
        return false;
    }
    i += len;
    cp = value;
    return true;
}

void Encode(uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string Utf8ToJava(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        size_t start = i;
        uint32_t cp = 0;
        // Standard UTF-8 has neither surrogates nor the two-byte NUL.
        if (!Decode(utf8, i, cp) || IsHighSurrogate(cp) || IsLowSurrogate(cp) || (cp == 0 && i - start == 2)) {
            Encode(kReplacement, out);
        } else if (cp == 0) {
            out += "\xC0\x80";
        } else if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here: the upper ten bits give D83D, the lower ten DE00, and
            // each is written as three bytes.
            cp -= 0x10000;
            Encode(0xD800 | (cp >> 10), out);
            Encode(0xDC00 | (cp & 0x3FF), out);
        } else {
            Encode(cp, out);
        }
    }
    return out;
}

std::string JavaToUtf8(std::string_view modified) {
    std::string out;
    out.reserve(modified.size());
    size_t i = 0;
    while (i < modified.size()) {
        uint32_t cp = 0;
        if (!Decode(modified, i, cp)) {
            Encode(kReplacement, out);
            continue;
        }
        if (cp == 0) continue;
        if (IsHighSurrogate(cp)) {
            // Looks ahead on a copy of i, so a sequence that is no low surrogate is not consumed
            // and gets converted by the next round.
            size_t next = i;
            uint32_t low = 0;
            if (next < modified.size() && Decode(modified, next, low) && IsLowSurrogate(low)) {
                Encode(0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00), out);
                i = next;
            } else {
                Encode(kReplacement, out);
            }
            continue;
        }
        Encode(IsLowSurrogate(cp) ? kReplacement : cp, out);
    }
    return out;
}

} // namespace plat
