// The server texts' tokenizer: a private copy of a reply cut at a delimiter set, with the
// group reading every configuration reader shares.
#pragma once

#include "platform/Log.h"
#include "render/CXTokenizer.h"

#include <string>
#include <string_view>

class XServerText {
public:
    // The reply ends at its first NUL, as a C string copy of it would.
    XServerText(std::string_view body, const CXDelimiters& delims)
        : m_strText(body.substr(0, body.find('\0'))), m_tokens(m_strText), m_delims(delims) {}
    XServerText(const XServerText&) = delete;
    XServerText& operator=(const XServerText&) = delete;

    bool Next(std::string_view& token) { return m_tokens.Next(m_delims, token); }

    // Groups of n fields, field(i, token) for each; after a whole group the next token ends the
    // text when it is "#", else starts the next group (the last group wins). A group cut short ends
    // the reading with the fields read so far. False when the text has no first token.
    template <class Field> bool ReadGroups(int n, Field&& field) {
        std::string_view token;
        if (!Next(token)) return false;
        for (;;) {
            for (int i = 0; i < n; ++i) {
                if (i > 0 && !Next(token)) return true;
                field(i, token);
            }
            if (!Next(token)) return true;
            if (token == "#") {
                plat::LogDebug("#end ");
                return true;
            }
        }
    }

    // Numbers: blanks, punctuation and every letter separate them.
    static constexpr CXDelimiters c_Numbers{
        " .,\t\n\r(){}[];:=_/|%abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"};
    static constexpr CXDelimiters c_Words{" \t\n\r"};
    static constexpr CXDelimiters c_TimerWords{" \t\n\r\b"};

private:
    std::string m_strText;
    CXTokenizer m_tokens;
    CXDelimiters m_delims;
};
