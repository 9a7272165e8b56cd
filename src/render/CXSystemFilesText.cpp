// Text operations of the text store.
#include "render/CXSystemFilesText.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "render/CityHash.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// Formats numbers, converts and measures Unicode text, and makes and tidies nicknames, with no
// state of its own. The comma functions share GroupDigits, and ToUTF16 and GetConvertStringLength
// share DecodeUTF8, so a measured length matches the converted text even for malformed input.
// GetSubStr and GetUTF8CharCount look at single bytes without validating sequences, so on
// malformed text their counts can differ from the others. GetStrTok is the exception to
// statelessness, since the C library remembers its position between calls.
constexpr char kNicknameSalt[] = "DurivoVezo_38";
constexpr char32_t kReplacement = 0xFFFD;

// Commas between the digits; a leading sign is copied first and not counted.
void GroupDigits(const char* src, size_t length, std::string& out) {
    size_t start = 0;
    if (length > 0 && (src[0] == '-' || src[0] == '+')) {
        out += src[0];
        start = 1;
    }
    // Everything after the sign counts as a digit, so the text must be a plain whole number.
    const size_t digits = length - start;
    for (size_t k = 0; k < digits; ++k) {
        out += src[start + k];
        // Digits still to come after this one. For "-123456" it is 3 after the '3', which puts a
        // comma there, and 0 after the '6', which puts none: "-123,456".
        const size_t after = digits - 1 - k;
        if (after > 0 && after % 3 == 0) out += ',';
    }
}

// One code point from a well-formed UTF-8 sequence at text[i]; false (and 1 byte consumed) otherwise.
bool DecodeUTF8(const std::string& text, size_t& i, char32_t& cp) {
    // char may be signed; the cast keeps bytes from 0x80 up positive for the comparisons and
    // shifts.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        cp = lead;
        ++i;
        return true;
    }
    struct Form {
        unsigned char mask, value;
        int extra;
        char32_t min;
    };
    // Bits to test in the lead byte, their expected value, the number of bytes that follow, and
    // the smallest code point that needs this length.
    static constexpr Form kForms[] = {{0xE0, 0xC0, 1, 0x80}, {0xF0, 0xE0, 2, 0x800}, {0xF8, 0xF0, 3, 0x10000}};
    const Form* form = nullptr;
    for (const Form& f : kForms)
        if ((lead & f.mask) == f.value) form = &f;
    // A stray continuation byte or a lead from 0xF8 up. One byte is consumed so that the callers'
    // loops still move on.
    if (!form) {
        ++i;
        return false;
    }
    const int extra = form->extra;
    const char32_t min = form->min;
    // Keeps the payload bits of the lead. For C3 A9 that is 3, and the loop below makes (3 << 6) |
    // 0x29 = 0xE9.
    cp = lead & static_cast<unsigned char>(~form->mask);
    if (i + extra >= text.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = byte(i + k);
        if ((c & 0xC0) != 0x80) {
            // Steps over the lead alone, so the byte that broke the sequence is tried as a start
            // itself: C3 41 gives one bad byte and then 'A'.
            ++i;
            return false;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Refuses overlong forms, values above the Unicode range and surrogates. C0 80 decodes to 0,
    // below its minimum of 0x80, and is refused.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += extra + 1;
    return true;
}

// Does not check cp; ToUTF8 replaces lone surrogates before it calls this.
void AppendUTF8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

template <typename T> std::string StreamText(const T& value) {
    std::ostringstream out;
    // A new stream takes the global C++ locale, so changing that locale can change how numbers are
    // written.
    out << value;
    return out.str();
}

int CountOf(const std::string& text, const char* set) {
    // strchr also finds the terminator of set, so without the test of c a zero byte inside text
    // would be counted.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [&](char c) { return c && std::strchr(set, c); }));
}

} // namespace

std::string CXSystemFilesText::GetComma(int64_t value) {
    // The longest value, the smallest int64_t, takes 20 characters. to_chars writes no terminator,
    // hence the separate length.
    char digits[24];
    const size_t length = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    std::string out;
    out.reserve(length + length / 3);
    GroupDigits(digits, length, out);
    return out;
}

std::string& CXSystemFilesText::GetComma(std::string& text) {
    std::string out;
    // Commas already in the text would be counted as digits: "1,234" would become "1,,234".
    GroupDigits(text.data(), text.size(), out);
    text = std::move(out);
    return text;
}

int CXSystemFilesText::AddComma(const char* src, char* dst, size_t dstSize) {
    if (!src) return 0;
    const size_t length = std::strlen(src);
    if (dst && dstSize > 0) {
        std::string out;
        GroupDigits(src, length, out);
        // Leaves room for the terminator. "1234567" into 6 bytes gives "1,234", while the return
        // value is still 7, the length of src.
        const size_t n = std::min(out.size(), dstSize - 1);
        std::memcpy(dst, out.data(), n);
        dst[n] = '\0';
    }
    return static_cast<int>(length);
}

std::string CXSystemFilesText::GetMKFont(int64_t value) {
    struct Step {
        int64_t from, divisor;
        const char* suffix;
    };
    static constexpr Step kSteps[] = {{100000000000000000LL, 1000000000000000LL, "E"},
                                      {100000000000000LL, 1000000000000LL, "T"},
                                      {100000000000LL, 1000000000LL, "G"},
                                      {100000000LL, 1000000LL, "M"},
                                      {100000LL, 1000LL, "K"}};
    // Largest step first, so the first match is the right one. Each step starts at 100 times its
    // divisor, which leaves at least three digits: 1234567 gives "1,234K".
    for (const Step& step : kSteps)
        if (value >= step.from) return GetComma(value / step.divisor) + step.suffix;
    return GetComma(value);
}

std::string CXSystemFilesText::ToString(int value) {
    return StreamText(value);
}
std::string CXSystemFilesText::ToString(int64_t value) {
    return StreamText(value);
}
std::string CXSystemFilesText::ToString(float value) {
    return StreamText(value);
}
std::string CXSystemFilesText::ToString(const std::string& value) {
    return value;
}

char* CXSystemFilesText::ToLower(char* buffer, char stop) {
    // The stop character and all after it stay as they are: "ABC:DEF" with ':' becomes "abc:DEF".
    // The plain ASCII range leaves the bytes of longer UTF-8 characters alone.
    for (char* p = buffer; p && *p && *p != stop; ++p)
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
    return buffer;
}

char* CXSystemFilesText::ToUpper(char* buffer, char stop) {
    for (char* p = buffer; p && *p && *p != stop; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
    return buffer;
}

std::vector<std::string> CXSystemFilesText::Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Ends when start reaches the size, which is why "a," gives just "a" and "," gives one empty
    // piece.
    while (start < text.size()) {
        const size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::u16string CXSystemFilesText::ToUTF16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        // A failed decode can leave a partial value in cp, so it is overwritten.
        if (!DecodeUTF8(text, i, cp)) cp = kReplacement;
        if (cp >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits give D83D and
            // lower ten bits DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string CXSystemFilesText::ToUTF8(const std::u16string& text) {
    std::string out;
    // Three bytes is the most one unit can need; a surrogate pair makes four bytes out of two
    // units.
    out.reserve(text.size() * 3);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        AppendUTF8(out, cp);
    }
    return out;
}

int CXSystemFilesText::GetConvertStringLength(const std::string& text) {
    int units = 0;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const bool ok = DecodeUTF8(text, i, cp);
        // The test of ok matters because a refused value can lie above 0xFFFF and would otherwise
        // count as two units.
        units += ok && cp >= 0x10000 ? 2 : 1;
    }
    return units;
}

void CXSystemFilesText::SetConvertStringLength(std::string& text, int limit) {
    // Clears the text rather than shortening it: with a limit of 5, four units stay and five are
    // lost. A limit of 0 or less always clears.
    if (GetConvertStringLength(text) >= limit) text.clear();
}

std::string CXSystemFilesText::GetSubStr(const std::string& text, int first, int count) {
    std::string out;
    // Added in 64 bits so that a large count, such as INT_MAX for "to the end", does not overflow.
    const int64_t end = static_cast<int64_t>(first) + count;
    size_t pos = 0;
    for (int64_t i = 0; pos < text.size() && i < end; ++i) {
        const unsigned char lead = static_cast<unsigned char>(text[pos]);
        size_t length = 1;
        if ((lead & 0xE0) == 0xC0)
            length = 2;
        else if ((lead & 0xF0) == 0xE0)
            length = 3;
        else if ((lead & 0xF8) == 0xF0)
            length = 4;
        // A last character whose bytes are cut off is taken as far as it goes, so pos cannot pass
        // the end.
        length = std::min(length, text.size() - pos);
        if (i >= first) out.append(text, pos, length);
        pos += length;
    }
    return out;
}

int CXSystemFilesText::GetUTF8CharCount(const std::string& text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

int64_t CXSystemFilesText::GetCurrentTimeMillis() {
    return plat::clock::GetMillis();
}

void CXSystemFilesText::ZeroStringArray(std::string* texts, size_t count) {
    for (size_t i = 0; texts && i < count; ++i)
        texts[i].clear();
}

std::string CXSystemFilesText::GetGenerateNickname(const std::string& userId) {
    // The name depends on nothing but the user id and the salt, so a change to either gives a
    // different name.
    const std::string salted = userId + kNicknameSalt;
    char hex[17];
    // 16 digits and the terminator fit exactly. Leading zeros are not written, so the name begins
    // at the first nonzero digit. With six digits kept, different ids can share a name.
    std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(CityHash64(salted.data(), salted.size())));
    return "Commander_" + std::string(hex).substr(0, 6);
}

void CXSystemFilesText::SetSanitizeNickname(std::string& nickname) {
    // Spaces go first, then marks are replaced: "A B|C" becomes "AB_C". A name of spaces alone
    // ends up empty.
    std::erase(nickname, ' ');
    for (char& c : nickname)
        if (c == '|' || c == ':' || c == '\n' || c == '\r') c = '_';
}

char* CXSystemFilesText::GetStrTok(char* text, const char* delimiters) {
    // strtok writes zero bytes into text and goes on from its remembered position when text is
    // null, so two texts cannot be taken apart in turns.
    char* token = std::strtok(text, delimiters);
    if (!token) plat::LogDebug("CXSystemFiles::GetStrTok");
    return token;
}

int CXSystemFilesText::GetStringCountSpaces(const std::string& text) {
    return CountOf(text, " \t\n\v\f\r");
}
int CXSystemFilesText::GetStringCountReturn(const std::string& text) {
    return CountOf(text, "\t\n\v\f\r");
}

std::string CXSystemFilesText::SetRemoveExtension(const std::string& text) {
    // Looks at the whole text without regard to path separators: "a.tar.gz" gives "a.tar", and a
    // dot in a folder name counts as well.
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos || dot == 0) return text;
    return text.substr(0, dot);
}
