// Any bytes as the Java side's string (the device id, the country code, a purchase's text) and as the
// library's text on its way there: what comes in is plain UTF-8 without NUL, what goes out is the VM's
// form without a NUL byte or a 4-byte sequence, and a text that came in goes out and back unchanged.
#include "platform/JniStrings.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Walks s as UTF-8 made of shortest sequences up to U+10FFFF; surrogates are allowed only where
// the VM's form is wanted (then a high one must be followed by a low one, and 4-byte forms and
// the NUL byte are out). False on anything else.
bool WellFormed(std::string_view s, bool vmForm) {
    bool wantLow = false;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        uint32_t cp = 0;
        if (b < 0x80) {
            len = 1, cp = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            len = 2, cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3, cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4 && !vmForm) {
            len = 4, cp = b & 0x07;
        } else if (vmForm && b == 0xC0 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80) {
            len = 2, cp = 0x110000; // the VM's NUL: counted as a character of its own
        } else {
            return false;
        }
        if (i + len > s.size()) return false;
        for (size_t k = 1; k < len && cp != 0x110000; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp != 0x110000 && (cp < kMin[len] || cp > 0x10FFFF)) return false;
        if (cp == 0) return false; // neither form carries a NUL byte
        const bool high = cp >= 0xD800 && cp <= 0xDBFF, low = cp >= 0xDC00 && cp <= 0xDFFF;
        if ((high || low) && !vmForm) return false;
        if (wantLow != low) return false;
        wantLow = high;
        i += len;
    }
    return !wantLow;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string in = plat::JavaToUtf8(bytes);
    if (!WellFormed(in, false)) std::abort();
    const std::string out = plat::Utf8ToJava(bytes);
    if (!WellFormed(out, true)) std::abort();
    const std::string there = plat::Utf8ToJava(in);
    if (!WellFormed(there, true) || plat::JavaToUtf8(there) != in) std::abort();
    return 0;
}
