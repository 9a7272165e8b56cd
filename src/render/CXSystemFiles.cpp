// UI text tables: loading, lookup and reset.
#include "render/CXSystemFiles.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "render/CXTableDamage.h"
#include "render/CXTokenizer.h"
#include "render/PackageTXT.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Keeps UI texts by table, language slot and line, and hands them out in the current language. A
// load by name fetches the text, and LoadFileTXTData cuts it into words: the first block fills
// slot 0, the second slot 1 and so on, while BraceCheck follows the same words and reports
// unpaired braces through CXTableDamage. Slot 0 holding lines is the mark of a loaded table, and
// loads by name as well as resets depend on it. Lookups answer with an empty text for indexes out
// of range, so callers need no check of their own.
constexpr CXDelimiters c_LineDelimiters("{\t\n\r\b");
// Between blocks the closing braces are skipped as well.
constexpr CXDelimiters c_BetweenBlockDelimiters = c_LineDelimiters.With("}");
constexpr CXDelimiters c_StageDelimiters = c_LineDelimiters.With(" ,(){}[]");

bool IsValidTable(int iTable) {
    return iTable >= 0 && iTable < CXSystemFiles::c_iTableCount;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// Backslashes become line feeds; a "//" after the first character cuts the line one character
// before it. False when the cut leaves nothing but white space (the line is dropped).
bool MakeLine(std::string_view token, std::string& line) {
    line.assign(token);
    for (char& c : line)
        if (c == '\\') c = '\n';
    if (line.size() >= 2) {
        // Only the first "//" counts, so a line that starts with one is kept whole. "Attack //
        // note" has it at 7 and is cut to 6 characters, "Attack".
        size_t p = line.find("//");
        if (p != std::string::npos && p >= 1) {
            line.resize(p - 1);
            // Blankness is tested only after a cut. A line of plain spaces without a comment is
            // kept and holds its index.
            if (IsBlank(line)) return false;
        }
    }
    return true;
}

// Follows the blocks as the reader sees them and notes where the braces do not pair up.
class BraceCheck {
public:
    explicit BraceCheck(CXTableDamage& damage) : m_damage(damage) {}

    // Delimiters the reader skipped before a word: an opening brace, or a closing one between blocks.
    void Skipped(std::string_view run) {
        for (size_t i = 0; i < run.size(); ++i) {
            if (run[i] == '{') {
                // The substr is a view into the table text, not a copy, so the note still points
                // at the brace itself.
                if (m_bOpen) m_damage.Note(run.substr(i, 1), "'{' inside an open block");
                m_bOpen = true;
            } else if (run[i] == '}') {
                m_damage.Note(run.substr(i, 1), "'}' without its '{'");
            }
        }
    }
    // The reader takes a line outside any block as the first of one.
    void Line(std::string_view line) {
        if (!m_bOpen) m_damage.Note(line, "a line outside any block");
        m_bOpen = true;
    }
    // Called for a '}' that was read as a word; such a brace is not part of a skipped run.
    void Close() { m_bOpen = false; }
    // last: the last word read.
    void End(std::string_view last, int block) {
        if (m_bOpen) m_damage.Note(last, "block " + std::to_string(block + 1) + " has no '}'");
    }

private:
    CXTableDamage& m_damage;
    bool m_bOpen = false;
};

} // namespace

CXSystemFiles::CXSystemFiles() = default;

CXSystemFiles::~CXSystemFiles() {
    ResetAllGameUIFileTXT();
}

void CXSystemFiles::LoadFileTXT(const std::string& name, int iTable) {
    if (!IsValidTable(iTable)) {
        plat::LogWarning("CXSystemFiles::LoadFileTXT, table %d out of range (%s)", iTable, name.c_str());
        return;
    }
    // LoadFileTXTData appends, so without this test a second load would store the lines of the
    // table twice.
    if (IsLoadedTXT(iTable)) return;
    std::string text;
    if (!LoadPackageTXT(name, text)) return;
    LoadFileTXTData(text, iTable, name);
}

void CXSystemFiles::LoadFileTXT() {
    m_bLoaded = 1;
}

void CXSystemFiles::LoadFileTXTData(std::string_view text, int iTable) {
    // The made-up name counts from one: iTable 0 is reported as "table 1". The temporary string
    // lives until the call returns, which is long enough for the view.
    LoadFileTXTData(text, iTable, "table " + std::to_string(iTable + 1));
}

void CXSystemFiles::LoadFileTXTData(std::string_view text, int iTable, std::string_view name) {
    if (!IsValidTable(iTable)) return;
    auto& table = m_vecGameUIFileTXT[size_t(iTable)];
    CXTableDamage damage(text);
    // Holds a reference to damage, which therefore has to be declared first.
    BraceCheck braces(damage);
    CXTokenizer tokens(text);
    std::string_view token;
    // Each word, with the braces among the delimiters between it and the word before.
    size_t seen = 0;
    std::string_view last;
    // Reads one word and passes the gap before it to the brace check. In "{\nA\n}" the first call
    // finds A at 2, passes on "{\n" and sets seen to 3. When no word is left, the rest of the text
    // is the gap. The pointer subtraction needs token to be a view into text.
    auto next = [&](const CXDelimiters& delimiters) {
        const bool found = tokens.Next(delimiters, token);
        const size_t start = found ? size_t(token.data() - text.data()) : text.size();
        braces.Skipped(text.substr(seen, start - seen));
        seen = found ? start + token.size() : text.size();
        if (found) last = token;
        return found;
    };
    int block = 0;
    bool more = next(c_LineDelimiters);
    bool warnedOverflow = false;
    std::string line;
    while (more) {
        // Blocks past the last language slot are read and thrown away.
        Slot* slot = block < c_iLanguageCount ? &table[size_t(block)] : nullptr;
        if (!slot && !warnedOverflow) {
            plat::LogWarning("context_%02d, more blocks than %d language slots; the rest is ignored", iTable + 1,
                      c_iLanguageCount);
            warnedOverflow = true;
        }
        // The logged number is the index the line is about to take, so this stands before the
        // push; -1 marks a line that is thrown away.
        if (m_bTrace)
            plat::LogDebug("context_%02d, [%d] %.*s", iTable + 1, slot ? int(slot->size()) : -1, int(token.size()),
                      token.data());
        braces.Line(token);
        // A line that MakeLine drops takes no index, and the lines after it move up by one.
        // Lookups go by position, so this changes which text they find.
        if (MakeLine(token, line) && slot) slot->push_back(XGameUIFileTXT{line});

        if (!next(c_LineDelimiters)) break;
        // A block ends only at a word that is exactly "}". The line delimiters do not include that
        // brace, so "Go}" is an ordinary line.
        if (token == "}") {
            if (m_bTrace) plat::LogDebug("#end ");
            braces.Close();
            ++block;
            // A lone "#" ends the table only here, as the first word after a closed block; inside
            // a block it is stored like any other line.
            if (!next(c_BetweenBlockDelimiters) || token == "#") break;
        }
    }
    braces.End(last, block);
    damage.Report("CXSystemFiles", name);
    // An empty table is not a loaded one: every text of it reads as empty, and the next load reads the file again.
    if (table[0].empty() && !damage.Any()) {
        const bool none = std::all_of(table.begin(), table.end(), [](const Slot& s) { return s.empty(); });
        plat::LogWarning("CXSystemFiles: %.*s: %s", int(name.size()), name.data(),
                         none ? "the table holds no lines; its texts stay empty"
                              : "the first block holds no lines; the table counts as not loaded");
    }
}

std::string CXSystemFiles::GetGameUIFileTXT(int iTable, int iLine) const {
    if (!IsValidTable(iTable)) return {};
    int iSlot = m_fnLanguageCode ? m_fnLanguageCode() : 0;
    // There is no fall back to slot 0: a language code outside 0 to 9 gives an empty text, as does
    // a line the chosen slot lacks.
    if (iSlot < 0 || iSlot >= c_iLanguageCount) return {};
    const Slot& slot = m_vecGameUIFileTXT[size_t(iTable)][size_t(iSlot)];
    if (iLine < 0 || size_t(iLine) >= slot.size()) return {};
    return slot[size_t(iLine)].strText;
}

int CXSystemFiles::GetGameUIFileTXTCount(int iTable, int iSlot) const {
    if (!IsValidTable(iTable) || iSlot < 0 || iSlot >= c_iLanguageCount) return 0;
    return int(m_vecGameUIFileTXT[size_t(iTable)][size_t(iSlot)].size());
}

bool CXSystemFiles::IsLoadedTXT(int iTable) const {
    return IsValidTable(iTable) && !m_vecGameUIFileTXT[size_t(iTable)][0].empty();
}

void CXSystemFiles::ResetGameUIFileTXT(int iTable) {
    // Also serves as the range check for the index below. Once slot 0 is cleared, the next
    // LoadFileTXT for this table reads its file again.
    if (!IsLoadedTXT(iTable)) return;
    for (Slot& slot : m_vecGameUIFileTXT[size_t(iTable)])
        slot.clear();
}

void CXSystemFiles::ResetAllGameUIFileTXT() {
    for (int t = 0; t < c_iTableCount; ++t)
        ResetGameUIFileTXT(t);
}

void CXSystemFiles::LoadFileContextBasic() {
    char name[64];
    for (int n = 1; n <= 22; ++n) {
        std::snprintf(name, sizeof name, "context%02d", n);
        LoadFileTXT(name, n - 1);
    }
    std::snprintf(name, sizeof name, "context_wave%02d", 1);
    // Table 22 is passed over and gets nothing here.
    LoadFileTXT(name, 23);
}

void CXSystemFiles::LoadFileStageTXT(const std::string& name, int iTable) {
    std::vector<unsigned char> data = LoadData(name);
    std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    // Keeps the text up to the first zero byte; without one, find gives npos and the whole text
    // stays. The view points into data, which must outlive the loop.
    text = text.substr(0, text.find('\0'));
    CXTokenizer tokens(text);
    std::string_view token;
    int index = 0;
    while (tokens.Next(c_StageDelimiters, token))
        plat::LogDebug("context_%02d, [%d] %.*s", iTable + 1, index++, int(token.size()), token.data());
}

std::vector<unsigned char> CXSystemFiles::LoadData(const std::string& name, long* pSize) const {
    std::vector<unsigned char> data;
    plat::files::ReadFile(name + ".txt", data);
    if (pSize) *pSize = long(data.size());
    return data;
}

std::unique_ptr<unsigned char[]> CXSystemFiles::Load(const std::string& name, long* pSize) const {
    // Set first so that the early null returns leave a size of 0.
    if (pSize) *pSize = 0;
    if (name.empty()) return nullptr;
    std::vector<unsigned char> data = LoadData(name);
    if (data.empty()) return nullptr;
    // Holds exactly the bytes of the file with no terminator added, so a caller needs pSize to
    // know where it ends.
    auto buffer = std::make_unique<unsigned char[]>(data.size());
    std::copy(data.begin(), data.end(), buffer.get());
    if (pSize) *pSize = long(data.size());
    return buffer;
}
