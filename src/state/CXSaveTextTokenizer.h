// Token reader over one copy of a save text: each reader has its own position, unlike strtok.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CXSaveTextTokenizer {
public:
    // The text ends at its first zero byte, as a C string copy of it would.
    explicit CXSaveTextTokenizer(std::string_view text) : m_strText(text.substr(0, text.find('\0'))) {}

    // The next run of characters outside delims (the delimiter that ends it is consumed, as the C
    // tokenizer does); nothing when the text has no token left.
    std::optional<std::string_view> Next(const char* delims);

    // Leading decimal integer of a token (blanks and a sign allowed), 0 when it starts with no
    // digit, saturated at the limits of the type instead of overflowing.
    static int64_t ToInt64(std::string_view token);
    static int32_t ToInt32(std::string_view token);
    // Digits with an optional leading sign and nothing else (any length).
    static bool IsWholeNumber(std::string_view token);

    // A token cut to at most maxBytes bytes, never inside a UTF-8 character.
    static std::string Bounded(std::string_view token, size_t maxBytes);

private:
    std::string m_strText;
    size_t m_iPos = 0;
};
