/*
 * Turns text sheets of campaign stages into C++ source holding one constant array of rows per
 * stage. ConvertSheets lists the sheets, has ReadSheet parse each one and hands the ten resulting
 * stages to WriteDefsFile. Parsing runs line by line through Reader, whose current part decides
 * which kind of line may come next: count line, table header, rule line, unit rows, then event
 * lines. Both unit rows and event records end up as XStageCreateInit in the last stage of the
 * shared vector, where a nonzero iUnitID marks a unit. A stage is checked against its count line
 * only when it closes, so Finish must follow the last line.
 */
#include "stagegen/StageSheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace stagegen {

namespace {

// Maps words 5 to 16 onto the four vectors, three words each. Word 9 gives (9-5)/3 = 1 and (9-5)%3
// = 1, so vStep.y; word 16 gives 3 and 2, so vBonus.z. Nothing is range-checked here: callers pass
// words that ParseWordName accepted, or table columns that are not below 5.
float* FloatWord(XStageCreateInit& r, int word) {
    PVRTVec3* vecs[] = {&r.vParam, &r.vStep, &r.vStepTick, &r.vBonus};
    PVRTVec3& v = *vecs[(word - 5) / 3];
    float* f[] = {&v.x, &v.y, &v.z};
    return f[(word - 5) % 3];
}

// Word must be 0 to 4. The order is that of the record's fields, which differs from the column
// order of the table; Header does the translation.
int32_t* IntWord(XStageCreateInit& r, int word) {
    int32_t* w[] = {&r.iUnitID, &r.iCount, &r.iTickStart, &r.iTickEnd, &r.iKind};
    return w[word];
}

// Succeeds only if the number uses up the whole text, so "12x", " 12" and "+12" are refused, as is
// a value that does not fit in 32 bits.
bool ParseInt(std::string_view s, int32_t& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// A whole or decimal number as written, stored as the nearest single-precision value.
bool ParseFloat(std::string_view s, float& out) {
    if (s.empty() || s.front() == '+' || s.back() == '.') return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::fixed);
    return ec == std::errc() && p == s.data() + s.size();
}

// Leaves word untouched unless the name is one of w5 to w16. Words 0 to 4 have no such name: the
// table gives them fixed columns, and an event record writes them as its kind, "at" and "n=".
bool ParseWordName(std::string_view s, int& word) {
    int32_t n = 0;
    if (s.size() < 2 || s[0] != 'w' || !ParseInt(s.substr(1), n) || n < 5 || n > 16) return false;
    if (std::to_string(n) != s.substr(1)) return false; // no "w05"
    word = n;
    return true;
}

// Strips spaces only; a tab stays in the cell and makes it fail to parse later.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Keeps empty parts, so "a||b" split at "|" gives three parts and an empty text gives one empty
// part. The table needs this, since an empty cell must still hold its place. The parts are views
// into the input and live no longer than it does.
std::vector<std::string_view> Split(std::string_view s, std::string_view sep) {
    std::vector<std::string_view> parts;
    for (size_t at = 0;;) {
        size_t next = s.find(sep, at);
        parts.push_back(s.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return parts;
        at = next + sep.size();
    }
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Holds references to the file name, the stage vector and the error text, so all three must
// outlive it. After the first false return the last stage may be half filled, and reading must
// stop.
class Reader {
public:
    Reader(const std::string& file, std::vector<SheetStage>& stages, std::string& error)
        : m_file(file), m_stages(stages), m_error(error) {}

    bool Line(int lineNo, std::string_view line) {
        m_line = lineNo;
        // Blank lines are allowed anywhere and do not end a table; the empty part after a final
        // line feed lands here as well.
        if (line.empty()) {
            return true;
        }
        if (StartsWith(line, "#### Stage ")) return StageHeader(line.substr(11));
        // Every handler below works on Cur(), which needs at least one stage, so this test has to
        // come before them.
        if (m_stages.empty()) return Fail("a stage sheet starts with \"#### Stage N\"");
        if (StartsWith(line, "`GetStageCreateInit")) return CountLine(line);
        if (StartsWith(line, "|")) return TableLine(line);
        // Also lets "- kinds 9-14" through; EventLine tells the two heads apart.
        if (StartsWith(line, "- kind")) return EventLine(line);
        return Fail("not a line of a stage sheet: \"" + std::string(line) + "\"");
    }

    // No header follows the last stage, so without this call its counts would go unchecked. An
    // input without stages passes here.
    bool Finish() { return CloseStage(); }

private:
    // The order in which a stage's lines must come. Each handler moves the state on, and
    // CloseStage accepts a stage that stops anywhere after its count line, provided the counts
    // agree.
    enum class Part { Count, Header, Rule, Rows, Events };

    bool Fail(const std::string& what) {
        m_error = m_file + ":" + std::to_string(m_line) + ": " + what;
        return false;
    }

    SheetStage& Cur() { return m_stages.back(); }

    bool StageHeader(std::string_view num) {
        int32_t stage = 0;
        if (!ParseInt(num, stage) || stage < 1) return Fail("bad stage number \"" + std::string(num) + "\"");
        // The previous stage must be closed before push_back, because Cur() means the new stage
        // from then on.
        if (!m_stages.empty() && !CloseStage()) return false;
        // The first stage may have any positive number; each later one must be exactly one higher,
        // which rules out gaps and duplicates.
        if (!m_stages.empty() && stage != Cur().iStage + 1) return Fail("stages out of order");
        m_stages.push_back({});
        Cur().iStage = stage;
        m_part = Part::Count;
        m_headerLine = m_line;
        return true;
    }

    // "`GetStageCreateInitNNN`: N records (U unit, E event)."
    bool CountLine(std::string_view line) {
        if (m_part != Part::Count) return Fail("a second count line");
        const std::string head = "`GetStageCreateInit" + std::to_string(Cur().iStage) + "`: ";
        if (!StartsWith(line, head)) return Fail("count line of another stage");
        std::string rest(line.substr(head.size()));
        int n = 0, u = 0, e = 0, used = 0;
        // %n is not counted in the result, hence 3. It stores how many characters were matched, so
        // comparing it with the length refuses trailing text; it stays 0 if the words after the
        // third number differ.
        if (std::sscanf(rest.c_str(), "%d records (%d unit, %d event).%n", &n, &u, &e, &used) != 3 ||
            used != static_cast<int>(rest.size()))
            return Fail("bad count line");
        if (u + e != n) return Fail("count line does not add up");
        m_count = n;
        Cur().iUnits = u;
        Cur().iEvents = e;
        m_part = Part::Header;
        return true;
    }

    bool TableLine(std::string_view line) {
        // The length test matters for a lone "|", where one bar would serve as both ends and
        // size() - 2 would wrap around.
        if (line.size() < 2 || line.back() != '|') return Fail("a table row ends with |");
        std::vector<std::string_view> cells = Split(line.substr(1, line.size() - 2), "|");
        for (auto& c : cells) c = Trim(c);
        switch (m_part) {
        case Part::Count: return Fail("producer table before the count line");
        case Part::Header: return Header(cells);
        case Part::Rule:
            for (auto c : cells)
                if (c != "---") return Fail("expected the table's rule line");
            // Row compares with the same m_columns, so header, rule line and rows all have equal
            // width.
            if (cells.size() != m_columns.size()) return Fail("rule line has the wrong number of columns");
            m_part = Part::Rows;
            return true;
        case Part::Rows: return Row(cells);
        case Part::Events: return Fail("producer row after the event lines");
        }
        return false;
    }

    // Fills m_columns with the word number behind each column, which Row then uses to place its
    // cells. A header of id, kind, cap, start, end, w5, w8 gives 0, 4, 1, 2, 3, 5, 8.
    bool Header(const std::vector<std::string_view>& cells) {
        static const std::string_view kFixed[] = {"id", "kind", "cap", "start", "end"};
        static const int kFixedWord[] = {0, 4, 1, 2, 3};
        m_columns.clear();
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i < 5) {
                if (cells[i] != kFixed[i])
                    return Fail("column " + std::to_string(i + 1) + " must be \"" + std::string(kFixed[i]) + "\"");
                m_columns.push_back(kFixedWord[i]);
                continue;
            }
            int word = 0;
            if (!ParseWordName(cells[i], word)) return Fail("unknown column \"" + std::string(cells[i]) + "\"");
            // Strictly rising words also rule out a repeated column. The first word column is
            // exempt, since the column before it is a fixed one.
            if (word <= m_columns.back() && i > 5) return Fail("word columns out of order");
            m_columns.push_back(word);
        }
        if (m_columns.size() < 5) return Fail("the table lacks a column of id, kind, cap, start, end");
        m_part = Part::Rule;
        return true;
    }

    bool Row(const std::vector<std::string_view>& cells) {
        if (cells.size() != m_columns.size()) return Fail("row has the wrong number of cells");
        XStageCreateInit r{};
        for (size_t i = 0; i < cells.size(); ++i) {
            const int word = m_columns[i];
            // An empty cell means zero, which the value-initialised record already holds.
            if (cells[i].empty()) continue;
            if (word < 5) {
                if (!ParseInt(cells[i], *IntWord(r, word)))
                    return Fail("not a whole number: \"" + std::string(cells[i]) + "\"");
                continue;
            }
            float v = 0;
            // Cells in word columns must be whole even though they are stored as float; fractions
            // are accepted only in event records.
            if (!ParseFloat(cells[i], v) || v != std::trunc(v))
                return Fail("not a whole number: \"" + std::string(cells[i]) + "\"");
            *FloatWord(r, word) = v;
        }
        // Id 0 is what marks an event, so a unit row without an id would be counted on the wrong
        // side by CloseStage.
        if (r.iUnitID == 0) return Fail("a producer row has id 0");
        Cur().records.push_back(r);
        return true;
    }

    // "- kind K: rec; rec" or "- kinds 9-14: kK rec; ..."
    bool EventLine(std::string_view line) {
        // Events need a table header and rule line before them, but the table may have no rows.
        if (m_part == Part::Count || m_part == Part::Header) return Fail("event line before the count line or table");
        if (m_part == Part::Rule) return Fail("table without its rule line");
        m_part = Part::Events;
        const size_t colon = line.find(": ");
        if (colon == std::string_view::npos) return Fail("event line without \": \"");
        std::string_view head = line.substr(2, colon - 2);
        // Under this head each record carries its own kind: "k10 at 300" yields kind 10 and leaves
        // "at 300" for EventRecord. Under a plain "kind K" head all records of the line share K.
        const bool cuts = head == "kinds 9-14";
        int32_t kind = 0;
        if (!cuts && (!StartsWith(head, "kind ") || !ParseInt(head.substr(5), kind) || kind <= 0))
            return Fail("unknown event head \"" + std::string(head) + "\"");
        for (std::string_view rec : Split(line.substr(colon + 2), "; ")) {
            int32_t k = kind;
            if (cuts) {
                const size_t sp = rec.find(' ');
                if (rec.size() < 2 || rec[0] != 'k' || sp == std::string_view::npos || !ParseInt(rec.substr(1, sp - 1), k) ||
                    k < 9 || k > 14)
                    return Fail("a record of kinds 9-14 starts with k9 to k14");
                rec.remove_prefix(sp + 1);
            }
            if (!EventRecord(rec, k)) return false;
        }
        return true;
    }

    // Reads "at 300-900 n=4 w5=2.5" as start 300, end 900, count 4 and vParam.x 2.5. The id stays
    // 0, which makes the record an event, and words not named stay zero.
    bool EventRecord(std::string_view rec, int kind) {
        XStageCreateInit r{};
        r.iKind = kind;
        std::vector<std::string_view> tokens = Split(rec, " ");
        if (tokens.size() < 2 || tokens[0] != "at") return Fail("a record starts with \"at\": \"" + std::string(rec) + "\"");
        // word 2 may be negative; the hyphen after it leads word 3
        std::string_view at = tokens[1];
        // Searching from index 1 skips a leading minus sign: "-30-900" splits into -30 and 900,
        // while "-30" has no end and leaves iTickEnd at 0.
        size_t dash = at.find('-', 1);
        if (!ParseInt(at.substr(0, dash), r.iTickStart)) return Fail("bad tick \"" + std::string(at) + "\"");
        if (dash != std::string_view::npos) {
            std::string_view end = at.substr(dash + 1);
            if (!ParseInt(end, r.iTickEnd) || r.iTickEnd <= 0) return Fail("bad end \"" + std::string(at) + "\"");
        }
        int lastWord = 1;
        for (size_t i = 2; i < tokens.size(); ++i) {
            const size_t eq = tokens[i].find('=');
            if (eq == std::string_view::npos) return Fail("unknown token \"" + std::string(tokens[i]) + "\"");
            std::string_view name = tokens[i].substr(0, eq), value = tokens[i].substr(eq + 1);
            int word = 0;
            // The count may only be the first token after the tick; anywhere else "n" falls
            // through to the unknown token error.
            if (name == "n" && i == 2) {
                word = 1;
                if (!ParseInt(value, r.iCount) || r.iCount == 0) return Fail("bad n=\"" + std::string(value) + "\"");
            } else if (ParseWordName(name, word)) {
                float v = 0;
                // Zero is refused because leaving the word out already means zero, so each record
                // has one way to be written.
                if (!ParseFloat(value, v) || v == 0) return Fail("bad value \"" + std::string(tokens[i]) + "\"");
                *FloatWord(r, word) = v;
            } else {
                return Fail("unknown token \"" + std::string(tokens[i]) + "\"");
            }
            // Starting from 1, the words must rise strictly, which also refuses the same word
            // twice. Word 1 is exempt because it equals the starting value.
            if (word <= lastWord && word != 1) return Fail("words out of order at \"" + std::string(tokens[i]) + "\"");
            lastWord = word;
        }
        Cur().records.push_back(r);
        return true;
    }

    // Compares the total, the units and the events with the count line, so a row lost or added in
    // either section is noticed.
    bool CloseStage() {
        if (m_stages.empty()) return true;
        SheetStage& s = Cur();
        m_line = m_headerLine;
        if (m_part == Part::Count) return Fail("stage " + std::to_string(s.iStage) + " has no count line");
        const int units = static_cast<int>(
            std::count_if(s.records.begin(), s.records.end(), [](const XStageCreateInit& r) { return r.iUnitID != 0; }));
        const int total = static_cast<int>(s.records.size());
        if (total != m_count || units != s.iUnits || total - units != s.iEvents) {
            return Fail("stage " + std::to_string(s.iStage) + " has " + std::to_string(total) + " records (" +
                        std::to_string(units) + " unit, " + std::to_string(total - units) + " event), its count line " +
                        std::to_string(m_count) + " (" + std::to_string(s.iUnits) + ", " + std::to_string(s.iEvents) + ")");
        }
        return true;
    }

    const std::string& m_file;
    std::vector<SheetStage>& m_stages;
    std::string& m_error;
    int m_line = 0;
    int m_headerLine = 0;
    int m_count = 0;
    Part m_part = Part::Count;
    std::vector<int> m_columns;
};

// A whole value is written as an integer literal, so 3 becomes "3"; inside braces this is allowed
// because the constant converts to float exactly. A fraction such as 0.1 becomes "0.1f".
std::string Word(float v) {
    if (v == std::trunc(v) && std::fabs(v) < 1e9f) return std::to_string(static_cast<int64_t>(v));
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v); // shortest form that reads back the same float
    return std::string(buf, p) + "f";
}

std::string Vec(const PVRTVec3& v) { return "{" + Word(v.x) + ", " + Word(v.y) + ", " + Word(v.z) + "}"; }

// Pads to at least three digits: 7 gives "007", 1234 stays as it is. The size test keeps the
// unsigned subtraction from wrapping.
std::string Pad3(int n) {
    std::string s = std::to_string(n);
    return std::string(s.size() < 3 ? 3 - s.size() : 0, '0') + s;
}

} // namespace

bool ReadSheet(std::string_view text, const std::string& fileName, std::vector<SheetStage>& stages, std::string& error) {
    Reader reader(fileName, stages, error);
    int lineNo = 0;
    for (std::string_view line : Split(text, "\n")) {
        ++lineNo;
        // Only line feeds may end a line. The files are opened in binary mode, so a carriage
        // return is not translated away before this test.
        if (!line.empty() && line.back() == '\r') {
            error = fileName + ":" + std::to_string(lineNo) + ": carriage return";
            return false;
        }
        if (!reader.Line(lineNo, line)) return false;
    }
    return reader.Finish();
}

int SheetFirstStage(std::string_view name) {
    int a = 0, b = 0, used = 0;
    std::string s(name);
    if (std::sscanf(s.c_str(), "stages%d-%d.txt%n", &a, &b, &used) != 2 || used != static_cast<int>(s.size())) return 0;
    // Ranges must start at 1, 11, 21 and so on and span ten stages. Rebuilding the name and
    // comparing refuses spellings sscanf tolerates, such as "stages0101-110.txt".
    if (a < 1 || a % 10 != 1 || b != a + 9 || s != "stages" + std::to_string(a) + "-" + std::to_string(b) + ".txt") return 0;
    return a;
}

std::string DefsFileName(int first) { return "StageDefs" + Pad3(first) + ".cpp"; }

// Expects exactly ten stages in order, since the array written at the end has a fixed size of 10;
// ConvertSheets checks this beforehand.
std::string WriteDefsFile(int first, const std::vector<SheetStage>& stages) {
    std::ostringstream o;
    o << "// Campaign stages " << first << "-" << first + 9 << ", written by tools/stagegen from sheets/stages" << first
      << "-" << first + 9 << ".txt.\n"
      << "#include \"stage/defs/StageDefs.h\"\n\n#include <iterator>\n\nnamespace {\n\n";
    for (const SheetStage& s : stages) {
        const std::string name = "kStage" + Pad3(s.iStage);
        o << "// Stage " << s.iStage << ": " << s.records.size() << " records (" << s.iUnits << " unit, " << s.iEvents
          << " event)\n";
        o << "constexpr XStageCreateInit " << name << "[] = {\n";
        for (size_t i = 0; i < s.records.size(); ++i) {
            const XStageCreateInit& r = s.records[i];
            o << "    {" << r.iUnitID << ", " << r.iCount << ", " << r.iTickStart << ", " << r.iTickEnd << ", " << r.iKind
              << ", " << Vec(r.vParam) << ", " << Vec(r.vStep) << ", " << Vec(r.vStepTick) << ", " << Vec(r.vBonus)
              << "}, // " << i << "\n";
        }
        o << "};\n";
        // Makes the compiler confirm the row count, so a row removed from or added to the
        // generated file by hand breaks the build.
        o << "static_assert(std::size(" << name << ") == " << s.records.size() << ");\n\n";
    }
    o << "} // namespace\n\nconstinit const XStageRows g_XStageRows" << Pad3(first) << "[10] = {\n";
    for (const SheetStage& s : stages) o << "    kStage" << Pad3(s.iStage) << ",\n";
    o << "};\n";
    return o.str();
}

// Stops at the first fault. All file names are checked before anything is written, but sheets are
// converted one at a time, so files from earlier sheets remain when a later one fails.
bool ConvertSheets(const std::string& sheetDir, const std::string& outDir, std::string& error) {
    namespace fs = std::filesystem;
    std::vector<std::pair<int, fs::path>> sheets;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(sheetDir, ec)) {
        const std::string name = entry.path().filename().string();
        const int first = SheetFirstStage(name);
        if (first == 0) {
            error = entry.path().string() + ": not a sheet of ten stages (stagesNNN-MMM.txt)";
            return false;
        }
        sheets.emplace_back(first, entry.path());
    }
    // A directory that cannot be opened yields an empty loop, so the error is looked at only here.
    if (ec) {
        error = sheetDir + ": " + ec.message();
        return false;
    }
    // Directory order is unspecified; sorting by first stage makes the order of work, and so the
    // first error reported, repeatable.
    std::sort(sheets.begin(), sheets.end());
    for (const auto& [first, path] : sheets) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<SheetStage> stages;
        const std::string name = "sheets/" + path.filename().string();
        if (!in || !ReadSheet(text.str(), name, stages, error)) {
            if (!in) error = path.string() + ": cannot read";
            return false;
        }
        // Reader has already ensured that the numbers run without gaps, so the count and the first
        // number are enough to prove the range.
        if (stages.size() != 10 || stages.front().iStage != first) {
            error = name + ": holds stages " + (stages.empty() ? "none" : std::to_string(stages.front().iStage) + " on") +
                    ", not the ten from " + std::to_string(first);
            return false;
        }
        const fs::path out = fs::path(outDir) / DefsFileName(first);
        std::ofstream f(out, std::ios::binary);
        f << WriteDefsFile(first, stages);
        // Flushing before the test brings out write errors that would otherwise stay hidden in the
        // buffer until the destructor, which reports nothing. A failed open is caught here too.
        if (!f.flush()) {
            error = out.string() + ": cannot write";
            return false;
        }
    }
    return true;
}

} // namespace stagegen
