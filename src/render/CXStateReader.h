// The number-token reader shared by the stat tables and the global layout table.
#pragma once

#include "render/CXTokenizer.h"
#include "render/XStatePlayer.h"

#include <string>
#include <string_view>

// Space, tab, line ends, separators, the six brackets and the 52 ASCII letters: words and
// headings between the numbers vanish, while ".", "-", "+" and "#" stay inside tokens.
inline constexpr CXDelimiters c_StateDelimiters(" ,\t\n\r(){}[];:=_/|%"
                                                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");

class CXTableDamage;

class CXStateReader {
public:
    // pDump, when given, receives "label: value" and the end text for every value stored; pDamage,
    // when given, notes every word that does not convert as written (the value stored stays the same).
    CXStateReader(std::string_view text, std::string* pDump, CXTableDamage* pDamage = nullptr)
        : m_tokens(text), m_pDump(pDump), m_pDamage(pDamage) {}

    bool Next(std::string_view& token) {
        if (!m_tokens.Next(c_StateDelimiters, token)) return false;
        m_last = token;
        return true;
    }
    // The last word read (empty before the first).
    std::string_view Last() const { return m_last; }
    CXTableDamage* Damage() const { return m_pDamage; }

    // Reads the next token into the field of record base that column names; false when the text
    // has run out.
    bool Column(const XStateColumn& column, void* base, const char* end);
    // Converts token into the field of record base that column names.
    void Store(const XStateColumn& column, std::string_view token, void* base, const char* end);

    bool Int(const char* label, int& out, const char* end) {
        return Column(XStateColumn{label, 0, EXStateColumn::Int}, &out, end);
    }
    bool Float(const char* label, float& out, const char* end) {
        return Column(XStateColumn{label, 0, EXStateColumn::Float}, &out, end);
    }
    void EndLine() {
        if (m_pDump) m_pDump->push_back('\n');
    }

private:
    void Echo(const char* label, int value, const char* end);
    void Echo(const char* label, float value, const char* end);

    CXTokenizer m_tokens;
    std::string* m_pDump;
    CXTableDamage* m_pDamage;
    std::string_view m_last;
};
