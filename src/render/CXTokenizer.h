// Cuts a text into tokens at a set of delimiter bytes, the way the table parsers read their files.
#pragma once

#include <array>
#include <string_view>

// A set of delimiter bytes; runs of them count as one cut.
class CXDelimiters {
public:
    constexpr explicit CXDelimiters(std::string_view chars) {
        for (char c : chars)
            m_bIs[static_cast<unsigned char>(c)] = true;
    }
    constexpr CXDelimiters With(std::string_view chars) const {
        CXDelimiters d = *this;
        for (char c : chars)
            d.m_bIs[static_cast<unsigned char>(c)] = true;
        return d;
    }
    constexpr bool Is(char c) const { return m_bIs[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> m_bIs{};
};

// Each call skips delimiters, returns the run up to the next delimiter and consumes that one
// delimiter, so the delimiter set may change between calls. The text is not copied.
class CXTokenizer {
public:
    explicit CXTokenizer(std::string_view text) : m_text(text) {}

    // False when no token is left.
    bool Next(const CXDelimiters& delims, std::string_view& token) {
        size_t i = m_pos;
        while (i < m_text.size() && delims.Is(m_text[i]))
            ++i;
        if (i >= m_text.size()) {
            m_pos = m_text.size();
            return false;
        }
        size_t end = i;
        while (end < m_text.size() && !delims.Is(m_text[end]))
            ++end;
        token = m_text.substr(i, end - i);
        m_pos = end < m_text.size() ? end + 1 : end;
        return true;
    }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};
