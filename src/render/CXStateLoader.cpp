// Unit stat tables: the row parser and the lookup.
#include "render/CXStateLoader.h"

#include "platform/Log.h"
#include "render/CXStateReader.h"
#include "render/CXTableDamage.h"
#include "render/PackageTXT.h"

#include <algorithm>

namespace {

bool IsValidKind(int iKind) {
    return iKind >= 0 && iKind < CXStateLoader::c_iKindCount;
}

// The caller owns the array made by new[]; for table rows, Release frees it with delete[]. An
// empty list gives null and allocates nothing.
template <typename T> T* CopyList(const std::vector<T>& records) {
    if (records.empty()) return nullptr;
    T* list = new T[records.size()];
    std::copy(records.begin(), records.end(), list);
    return list;
}

// The entries stand in the order the words have in the file, and each offset tells the reader
// where to write. Reordering them changes how a table is read.
const XStateColumn c_PartColumns[4] = {
    {"XParts.iID", offsetof(XParts, iID), EXStateColumn::Int},
    {"XParts.sx", offsetof(XParts, sx), EXStateColumn::Float},
    {"XParts.sy", offsetof(XParts, sy), EXStateColumn::Float},
    {"XParts.fHP", offsetof(XParts, fHP), EXStateColumn::Float},
};
const XStateColumn c_FrameDelayColumns[2] = {
    {"XAniFrameDelay.iID", offsetof(XAniFrameDelay, iID), EXStateColumn::Int},
    {"XAniFrameDelay.fDelay", offsetof(XAniFrameDelay, fDelay), EXStateColumn::Float},
};

// Reads count records of columns into records; false when the text ends inside them.
template <typename T, size_t N>
bool ReadRecords(CXStateReader& reader, int count, const XStateColumn (&columns)[N], std::vector<T>& records) {
    // A record is added only after its last column was read, so a cut record never enters the
    // list. A count of 0 or less skips the loop.
    for (int i = 0; i < count; ++i) {
        T record{};
        for (const XStateColumn& column : columns)
            if (!reader.Column(column, &record, " ")) return false;
        reader.EndLine();
        records.push_back(record);
    }
    return true;
}

// A list count; one below 0 reads no records (and is noted).
bool ReadCount(CXStateReader& reader, const char* label, int& count) {
    // count keeps the value as read, even a negative one; only the loops over it treat that as
    // empty.
    if (!reader.Int(label, count, " \n")) return false;
    if (count < 0 && reader.Damage())
        reader.Damage()->Note(reader.Last(), std::string(label) + " below 0, read as no records");
    return true;
}

} // namespace

std::FILE* CXStateLoader::ms_pDumpFile = nullptr;

CXStateLoader::CXStateLoader() {
    ms_pSingleton = this;
    // Called only for a real file, because SetDumpOutput also switches off the dump to the debug
    // log, even when it is given null.
    if (ms_pDumpFile) SetDumpOutput(ms_pDumpFile);
    m_vXAttack.clear();
    Release();
}

CXStateLoader::~CXStateLoader() {
    m_vXAttack.clear();
    Release();
}

void CXStateLoader::Load(const std::string& name, int iKind) {
    std::string text;
    // A table that cannot be loaded leaves the rows already held for the kind unchanged.
    if (!LoadPackageTXT(name, text)) return;
    LoadData(text, iKind, name);
    plat::LogDebug("CXStateLoader::Load, %s, %d,", name.c_str(), iKind + 1);
}

void CXStateLoader::LoadData(std::string_view text, int iKind) {
    // Names count kinds from 1, so iKind 0 is reported as "kind 1".
    LoadData(text, iKind, "kind " + std::to_string(iKind + 1));
}

void CXStateLoader::LoadData(std::string_view text, int iKind, std::string_view name) {
    if (!IsValidKind(iKind)) {
        plat::LogWarning("CXStateLoader::LoadData, kind %d out of range", iKind);
        return;
    }
    std::string dump;
    CXTableDamage damage(text);
    const bool bDumpToLog = !m_pDump && m_bDumpToLog && plat::LogEnabled(plat::LogLevel::Debug);
    // The dump runs to about six times the table's size: one allocation instead of many regrowths.
    if (m_pDump || bDumpToLog) dump.reserve(text.size() * 7);
    // With a null dump the reader converts and stores the same values but builds no text.
    CXStateReader reader(text, m_pDump || bDumpToLog ? &dump : nullptr, &damage);
    std::string_view token;
    bool more = reader.Next(token);
    while (more) {
        XStatePlayer row{};
        // The row's first word was already taken to find out whether another row follows, so
        // column 0 is stored here and ParseRow starts at column 1.
        reader.Store(c_XStatePlayerColumns[0], token, &row, " \n");
        const int record = int(m_pXState[iKind].size()) + 1;
        ERow result = ParseRow(reader, row);
        if (result == ERow::Dropped) {
            damage.Note(reader.Last(), "the text ends inside row " + std::to_string(record) + "; the row is dropped");
            break;
        }
        if (result == ERow::CutInAttacks)
            damage.Note(reader.Last(), "the text ends inside the attacks of row " + std::to_string(record) +
                                           "; kept with " + std::to_string(row.iAttackMax));
        // Rows are only ever appended: a pointer to an earlier row stays valid.
        m_pXState[iKind].push_back(row);
        // Kept equal to the deque's size after each append, since the lookups take their bounds
        // from this count.
        m_iXStateMax[iKind] = int(m_pXState[iKind].size());
        if (result == ERow::CutInAttacks) break;
        more = reader.Next(token);
        // "#" ends the table and is looked for only where a new row would start. Any other word is
        // carried into the next pass as that row's first column.
        if (more && token == "#") {
            plat::LogDebug("#end ");
            break;
        }
    }
    damage.Report("CXStateLoader", name);
    if (m_pDump && !dump.empty()) {
        std::fwrite(dump.data(), 1, dump.size(), m_pDump);
        std::fflush(m_pDump);
    }
    if (bDumpToLog && !dump.empty()) plat::LogText(plat::LogLevel::Debug, dump);
}

// Reads in file order: plain columns, parts, frame delays, attacks. The lists are gathered in
// vectors and copied to raw arrays only at the end, so the early Dropped returns have nothing to
// free.
CXStateLoader::ERow CXStateLoader::ParseRow(CXStateReader& reader, XStatePlayer& row) {
    for (size_t c = 1; c < std::size(c_XStatePlayerColumns); ++c)
        if (!reader.Column(c_XStatePlayerColumns[c], &row, " \n")) return ERow::Dropped;

    std::vector<XParts> parts;
    if (!ReadCount(reader, "iPartsMax", row.iPartsMax) || !ReadRecords(reader, row.iPartsMax, c_PartColumns, parts))
        return ERow::Dropped;
    std::vector<XAniFrameDelay> delays;
    if (!ReadCount(reader, "iAniFrameDelayMax", row.iAniFrameDelayMax) ||
        !ReadRecords(reader, row.iAniFrameDelayMax, c_FrameDelayColumns, delays))
        return ERow::Dropped;
    if (!ReadCount(reader, "Attack", row.iAttackMax)) return ERow::Dropped;

    ERow result = ERow::Complete;
    // The member serves as scratch space for one row at a time and is emptied again before
    // returning.
    m_vXAttack.clear();
    for (int a = 0; a < row.iAttackMax && result == ERow::Complete; ++a) {
        XAttack attack{};
        for (const XStateColumn& column : c_XAttackColumns)
            if (!reader.Column(column, &attack, ", ")) {
                result = ERow::CutInAttacks;
                break;
            }
        // An attack cut off in the middle of its columns is left out, while the complete ones
        // before it are kept.
        if (result == ERow::Complete) m_vXAttack.push_back(attack);
    }
    reader.EndLine();
    // A list is null exactly when the row has no records of that kind.
    row.pXParts = CopyList(parts);
    row.pXAniFrameDelay = CopyList(delays);
    row.pXAttack = CopyList(m_vXAttack);
    // If the row announces 3 attacks and the text ends inside the third, the count becomes 2 and
    // matches the copied array.
    if (result == ERow::CutInAttacks) row.iAttackMax = int(m_vXAttack.size());
    m_vXAttack.clear();
    return result;
}

// Scans in file order, so with duplicate IDs the row loaded first wins; loading a kind again does
// not override earlier rows.
const XStatePlayer* CXStateLoader::GetXState(int iKind, int iID) const {
    if (!IsValidKind(iKind) || m_iXStateMax[iKind] < 1) return nullptr;
    for (const XStatePlayer& row : m_pXState[iKind])
        if (row.iID == iID) return &row;
    return nullptr;
}

const XStatePlayer* CXStateLoader::GetXStateAt(int iKind, int iIndex) const {
    if (!IsValidKind(iKind) || iIndex < 0 || iIndex >= m_iXStateMax[iKind]) return nullptr;
    return &m_pXState[iKind][size_t(iIndex)];
}

int CXStateLoader::GetXStateCount(int iKind) const {
    return IsValidKind(iKind) ? m_iXStateMax[iKind] : 0;
}

// The deque rows own their three arrays through raw pointers, and copying a row copies only the
// pointers. The arrays must be deleted before the rows are cleared. Afterwards, row pointers
// handed out earlier dangle; a second call finds no rows and frees nothing.
void CXStateLoader::Release() {
    for (int k = 0; k < c_iKindCount; ++k) {
        for (XStatePlayer& row : m_pXState[k]) {
            delete[] row.pXParts;
            delete[] row.pXAniFrameDelay;
            delete[] row.pXAttack;
        }
        m_pXState[k].clear();
        m_iXStateMax[k] = 0;
    }
}
