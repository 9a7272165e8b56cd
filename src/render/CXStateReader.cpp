// Conversions of number tokens into record fields, with the table dump.
#include "render/CXStateReader.h"

#include "render/CXSystemFiles.h"
#include "render/CXTableDamage.h"

#include <cerrno>
#include <cfloat>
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

void CXStateReader::Check(const XStateColumn& column, std::string_view token) {
    const std::string word(token);
    const char* begin = word.c_str();
    char* stop = nullptr;
    errno = 0;
    if (column.kind == EXStateColumn::Int || column.kind == EXStateColumn::IntAsFloat) {
        const long long value = std::strtoll(begin, &stop, 10);
        if (stop == begin)
            m_pDamage->Note(token, "not a number, read as 0");
        else if (errno == ERANGE || value > INT_MAX || value < INT_MIN)
            m_pDamage->Note(token, "past the int range, read as " + std::to_string(CXSystemFiles::ToInt(token)));
        return;
    }
    const double value = std::strtod(begin, &stop);
    if (stop == begin)
        m_pDamage->Note(token, "not a number, read as 0");
    else if (!std::isfinite(value) || value > FLT_MAX || value < -FLT_MAX)
        m_pDamage->Note(token, "not a finite number, read as an infinity");
}

void CXStateReader::Store(const XStateColumn& column, std::string_view token, void* base, const char* end) {
    if (m_pDamage) Check(column, token);
    unsigned char* field = static_cast<unsigned char*>(base) + column.offset;
    if (column.kind == EXStateColumn::Int) {
        int value = CXSystemFiles::ToInt(token);
        std::memcpy(field, &value, sizeof value);
        Echo(column.szLabel, value, end);
        return;
    }
    float value =
        column.kind == EXStateColumn::IntAsFloat ? float(CXSystemFiles::ToInt(token)) : CXSystemFiles::ToFloat(token);
    if (column.kind == EXStateColumn::Percent) value = float(value * 0.01);
    std::memcpy(field, &value, sizeof value);
    Echo(column.szLabel, value, end);
}

void CXStateReader::Echo(const char* label, int value, const char* end) {
    if (!m_pDump) return;
    char buffer[128];
    int n = std::snprintf(buffer, sizeof buffer, "%s: %d%s", label, value, end);
    if (n > 0) m_pDump->append(buffer, std::min(size_t(n), sizeof buffer - 1));
}

void CXStateReader::Echo(const char* label, float value, const char* end) {
    if (!m_pDump) return;
    char buffer[128];
    int n = std::snprintf(buffer, sizeof buffer, "%s: %.2f%s", label, double(value), end);
    if (n > 0) {
        m_pDump->append(buffer, std::min(size_t(n), sizeof buffer - 1));
        // A huge value does not fit the buffer; the dump keeps the label and the end text.
        if (size_t(n) >= sizeof buffer) m_pDump->append(end);
    }
}
