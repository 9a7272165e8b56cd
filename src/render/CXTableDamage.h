// What was wrong with one table file, said in one log line once the file has been read through.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CXTableDamage {
public:
    // text is the whole file the words are views into; it must outlive this record.
    explicit CXTableDamage(std::string_view text) : m_text(text) {}

    // Notes a fault at word (a view into the text). Only the first is described; later ones are counted.
    void Note(std::string_view word, std::string what);
    bool Any() const { return m_iCount > 0; }
    int Count() const { return m_iCount; }
    // The line: "<who>: <name>: row R, word "W": <what>", and "(N more)" when there were more.
    // Rows count from 1; nothing is logged for a sound file.
    void Report(const char* who, std::string_view name) const;

private:
    std::string_view m_text;
    size_t m_iOffset = 0;
    std::string m_strWord, m_strWhat;
    int m_iCount = 0;
};
