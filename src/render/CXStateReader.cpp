// Conversions of number tokens into record fields, with the table dump.
#include "render/CXStateReader.h"

#include "render/CXSystemFiles.h"
#include "render/CXTableDamage.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

bool CXStateReader::Column(const XStateColumn& column, void* base, const char* end) {
    std::string_view token;
    if (!Next(token)) return false;
    Store(column, token, base, end);
    return true;
}

void CXStateReader::Store(const XStateColumn& column, std::string_view token, void* base, const char* end) {
    unsigned char* field = static_cast<unsigned char*>(base) + column.offset;
    // One reading of the word gives the value and whether it converted as written.
    CXSystemFilesText::XNumberRead read;
    if (column.kind == EXStateColumn::Int || column.kind == EXStateColumn::IntAsFloat) {
        const int value = CXSystemFilesText::ToInt(token, read);
        if (m_pDamage && !read.bNumber)
            m_pDamage->Note(token, "not a number, read as 0");
        else if (m_pDamage && !read.bInRange)
            m_pDamage->Note(token, "past the int range, read as " + std::to_string(value));
        if (column.kind == EXStateColumn::Int) {
            std::memcpy(field, &value, sizeof value);
            Echo(column.szLabel, value, end);
            return;
        }
        const float asFloat = float(value);
        std::memcpy(field, &asFloat, sizeof asFloat);
        Echo(column.szLabel, asFloat, end);
        return;
    }
    float value = CXSystemFilesText::ToFloat(token, read);
    if (m_pDamage && !read.bNumber)
        m_pDamage->Note(token, "not a number, read as 0");
    else if (m_pDamage && !read.bInRange)
        m_pDamage->Note(token, "not a finite number, read as an infinity");
    if (column.kind == EXStateColumn::Percent) value = float(value * 0.01);
    std::memcpy(field, &value, sizeof value);
    Echo(column.szLabel, value, end);
}

// "label: value" then the end text, as "%s: %d%s" and "%s: %.2f%s" print them; to_chars gives the
// same digits at a small part of the cost, which matters when the dump goes to the log file.
void CXStateReader::Echo(const char* label, int value, const char* end) {
    if (!m_pDump) return;
    char digits[16];
    auto r = std::to_chars(digits, digits + sizeof digits, value);
    m_pDump->append(label).append(": ").append(digits, r.ptr).append(end);
}

void CXStateReader::Echo(const char* label, float value, const char* end) {
    if (!m_pDump) return;
    char digits[400]; // the longest float printed with two decimals fits
    auto r = std::to_chars(digits, digits + sizeof digits, double(value), std::chars_format::fixed, 2);
    m_pDump->append(label).append(": ");
    if (r.ec == std::errc()) m_pDump->append(digits, r.ptr);
    m_pDump->append(end);
}
