// Tokens and bounded number reads of save texts written by any device.
#include "state/CXSaveTextTokenizer.h"

#include <cstring>
#include <limits>

// A run of delimiters counts as one, so empty fields vanish: "a,,b" split at commas gives "a",
// then "b". The returned view points into m_strText and must not outlive the tokenizer.
std::optional<std::string_view> CXSaveTextTokenizer::Next(const char* delims) {
    const size_t n = m_strText.size();
    auto isDelim = [delims](char c) { return c == '\0' || std::strchr(delims, c) != nullptr; };
    while (m_iPos < n && isDelim(m_strText[m_iPos]))
        ++m_iPos;
    if (m_iPos >= n) return std::nullopt;
    size_t start = m_iPos;
    while (m_iPos < n && !isDelim(m_strText[m_iPos]))
        ++m_iPos;
    std::string_view token(m_strText.data() + start, m_iPos - start);
    // Matters when the next call uses other delimiters: left in place, this character could become
    // part of the next token.
    if (m_iPos < n) ++m_iPos;
    return token;
}

int64_t CXSaveTextTokenizer::ToInt64(std::string_view token) {
    size_t i = 0;
    while (i < token.size() && (token[i] == ' ' || (token[i] >= '\t' && token[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    // Accumulate toward the sign's limit so that the most negative value is reachable.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    int64_t value = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        int digit = token[i] - '0';
        if (negative) {
            // Tests before multiplying, as overflow would be undefined. With value at
            // -922337203685477580, a digit 8 passes and gives exactly kMin, while a 9 returns kMin
            // early.
            if (value < (kMin + digit) / 10) return kMin;
            value = value * 10 - digit;
        } else {
            if (value > (kMax - digit) / 10) return kMax;
            value = value * 10 + digit;
        }
    }
    return value;
}

int32_t CXSaveTextTokenizer::ToInt32(std::string_view token) {
    // Saturates in 64 bits first, then narrows: 3000000000 gives 2147483647.
    int64_t v = ToInt64(token);
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

bool CXSaveTextTokenizer::IsWholeNumber(std::string_view token) {
    size_t i = !token.empty() && (token[0] == '-' || token[0] == '+') ? 1 : 0;
    // Refuses an empty token and a lone sign.
    if (i >= token.size()) return false;
    for (; i < token.size(); ++i)
        if (token[i] < '0' || token[i] > '9') return false;
    return true;
}

std::string CXSaveTextTokenizer::Bounded(std::string_view token, size_t maxBytes) {
    if (token.size() <= maxBytes) return std::string(token);
    // token[cut] is the first byte dropped, and it exists because the token is longer than
    // maxBytes. With "abcé" and a limit of 4, byte 4 is the second half of é, so cut falls to 3
    // and "abc" remains.
    size_t cut = maxBytes;
    // Step back over continuation bytes so the cut lands on a character start.
    while (cut > 0 && (static_cast<unsigned char>(token[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(token.substr(0, cut));
}
