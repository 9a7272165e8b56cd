// Unit stat table writer.
#include "StatTableWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace formats {

std::string FormatStatNumber(float value) {
    // Infinity and NaN would come out as letters, which the table treats as delimiters, so the
    // token would be lost and later ones would shift; 0 keeps the place.
    if (!std::isfinite(value)) value = 0.0f;
    char buffer[128];
    // Without a precision, to_chars gives the fewest digits that read back as the same float: 0.1f
    // becomes "0.1" and 1e10f "10000000000".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string FormatStatNumber(int value) {
    return std::to_string(value);
}

namespace {

// base must point to the struct that the column's table describes, as the field is found by byte
// offset alone.
void AppendColumn(std::string& out, const XStateColumn& column, const void* base) {
    const unsigned char* field = static_cast<const unsigned char*>(base) + column.offset;
    if (column.kind == EXStateColumn::Int) {
        int value;
        std::memcpy(&value, field, sizeof value);
        out += FormatStatNumber(value);
    } else {
        float value;
        std::memcpy(&value, field, sizeof value);
        // The field is a float in memory but its token is whole: the cast drops the fraction, so
        // 12.9 gives "12". A Percent field of 0.25 gives "25".
        if (column.kind == EXStateColumn::IntAsFloat)
            out += FormatStatNumber(int(value));
        else if (column.kind == EXStateColumn::Percent)
            out += FormatStatNumber(value * 100.0f);
        else
            out += FormatStatNumber(value);
    }
    out += ' ';
}

} // namespace

std::string WriteStatTable(const std::vector<StatRow>& rows) {
    std::string out;
    for (const StatRow& r : rows) {
        out += "row ";
        for (const XStateColumn& column : c_XStatePlayerColumns)
            AppendColumn(out, column, &r.row);
        // Each count comes from the vector and precedes its items, so an empty list still writes
        // its 0.
        out += "\nparts " + std::to_string(r.parts.size());
        for (const XParts& p : r.parts)
            out += " [" + FormatStatNumber(p.iID) + " " + FormatStatNumber(p.sx) + " " + FormatStatNumber(p.sy) + " " +
                   FormatStatNumber(p.fHP) + "]";
        out += "\ndelays " + std::to_string(r.frameDelays.size());
        for (const XAniFrameDelay& d : r.frameDelays)
            out += " [" + FormatStatNumber(d.iID) + " " + FormatStatNumber(d.fDelay) + "]";
        out += "\nattacks " + std::to_string(r.attacks.size()) + "\n";
        for (const XAttack& a : r.attacks) {
            for (const XStateColumn& column : c_XAttackColumns)
                AppendColumn(out, column, &a);
            out += "\n";
        }
    }
    // Written even without rows, so an empty table is "#" and a line feed.
    out += "#\n";
    return out;
}

} // namespace formats
