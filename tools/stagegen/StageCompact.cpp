/*
 * Turns the compact text notation of campaign stages into generated C++ tables. ConvertCompact
 * drives it: blocks.txt is read first, because laying out a stage needs the rows of the blocks it
 * names, then each file of ten stages is parsed, checked and rendered. ReadRow is the one reader
 * of row notation, shared by block rows, unit rows and own event rows. Counts, kinds and stage
 * lists that the text states are compared with what was parsed, so a slip in the notation stops
 * the run. Failures travel as a message in an error string plus a false return, and output is
 * written after the checks have passed.
 */
#include "stagegen/StageCompact.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace stagegen {

namespace {

// Strips spaces and tabs only. ReadFile keeps line ends as they are, so a line ending in "\r\n"
// would still carry its \r here and would not count as blank or as closed by '|'; the input needs
// plain "\n" ends.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Gives at least one piece: an empty s yields one empty view, and "a,,b" yields "a", "", "b". The
// views point into s, so its text must outlive them. The separator must not be empty, or the
// search would never advance.
std::vector<std::string_view> SplitOn(std::string_view s, std::string_view sep) {
    std::vector<std::string_view> out;
    for (size_t at = 0;;) {
        const size_t next = s.find(sep, at);
        out.push_back(s.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos) return out;
        at = next + sep.size();
    }
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The whole trimmed text must be the number: empty text, "12x", a leading '+' and an overflowing
// value all fail. On "12x" v has already been set to 12, so callers must not use v after a false
// return.
bool Int(std::string_view s, int& v) {
    s = Trim(s);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

bool Float(std::string_view s, float& v) {
    s = Trim(s);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// Words number the slots of a record in the order Row() prints them: 0 to 4 are the integers, 5 to
// 16 the components of the four vectors. Word 12 gives (12 - 5) / 3 = 2 and (12 - 5) % 3 = 1,
// which is vStepTick.y. The caller must keep word within 5 to 16, since both results index arrays
// unchecked.
float* FloatWord(XStageCreateInit& r, int word) {
    PVRTVec3* vecs[] = {&r.vParam, &r.vStep, &r.vStepTick, &r.vBonus};
    PVRTVec3& v = *vecs[(word - 5) / 3];
    float* f[] = {&v.x, &v.y, &v.z};
    return f[(word - 5) % 3];
}

// The kind group a kind belongs to in the record order.
int Group(int kind) {
    // Kinds 9 to 12 count as one group, as do 66 and 67, so one block may mix them and their rows
    // are laid out together.
    if (kind >= 9 && kind <= 12) return 9;
    if (kind == 67) return 66;
    return kind;
}

// The event rows of a stage are laid out group by group in this order, so a change here reorders
// the generated records. Entries are results of Group(), so 67 or 10 would never match. A kind
// whose group is absent makes ReadCompactStages fail.
constexpr int kGroupOrder[] = {31, 66, 36, 34, 35, 76, 39, 30, 15, 3, 4, 5, 6, 8, 7, 9, 73, 37, 72};

// One row of the notation ("124x5 t300 k51 w12=90", "k15 t30-3000 w5=15", "t{30, 300} w1=3" with the
// kind given); a tick list gives one row per tick. "" when read, else what is wrong.
std::string ReadRow(std::string_view text, bool unit, int kind, std::vector<XStageCreateInit>& out) {
    // Rows reach out only at the end, so a row that fails adds nothing. With unit set the text
    // must open with the unit token; otherwise the kind comes from the caller, or from a k token
    // when the caller passes 0.
    text = Trim(text);
    // One closing period is dropped, so the last row of a line may end like a sentence; "t300."
    // would otherwise fail as a tick.
    if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    XStageCreateInit r{};
    r.iKind = kind;
    std::vector<int> ticks;
    // A unit row may stay at kind 0, while an event row must get its kind from the caller or from
    // a k token.
    bool haveKind = kind != 0 || unit;
    size_t at = 0;
    bool first = true;
    int lastWord = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        if (at >= text.size()) break;
        size_t end = text.find(' ', at);
        // A tick list holds spaces, so its token runs to the '}' instead of the next space. When
        // no '}' follows, npos + 1 wraps to 0, which the next test turns into the end of the text.
        if (text.substr(at, 2) == "t{") end = text.find('}', at) + 1;
        if (end == std::string_view::npos || end == 0) end = text.size();
        const std::string_view tok = text.substr(at, end - at);
        at = end;
        // "124x5" sets iUnitID to 124 and iCount to 5. Only the first token is read this way.
        if (first && unit) {
            const size_t x = tok.find('x');
            if (x == std::string_view::npos || !Int(tok.substr(0, x), r.iUnitID) || !Int(tok.substr(x + 1), r.iCount) ||
                r.iUnitID <= 0)
                return "bad unit \"" + std::string(tok) + "\"";
            first = false;
            continue;
        }
        first = false;
        if (tok[0] == 'k') {
            int k = 0;
            if (!Int(tok.substr(1), k) || (unit && kind != 0)) return "bad kind \"" + std::string(tok) + "\"";
            r.iKind = k;
            haveKind = true;
            continue;
        }
        if (tok[0] == 't') {
            if (!ticks.empty() || r.iTickStart != 0 || r.iTickEnd != 0) return "two ticks";
            if (tok.size() > 2 && tok[1] == '{') {
                // Size minus 3 leaves out "t{" and "}": "t{30, 300}" has 10 characters, and the 7
                // from index 2 are "30, 300". Int trims the space after the comma.
                for (std::string_view t : SplitOn(tok.substr(2, tok.size() - 3), ",")) {
                    int v = 0;
                    if (!Int(t, v)) return "bad tick list \"" + std::string(tok) + "\"";
                    ticks.push_back(v);
                }
                continue;
            }
            // tSTART or tSTART-END; a start may be negative only as the first character after t
            const std::string_view t = tok.substr(1);
            // The search starts at index 1 so that a leading minus stays a sign: "-30-300" splits
            // into -30 and 300. Without a dash the whole text is the start, and iTickEnd stays 0.
            const size_t dash = t.find('-', 1);
            if (!Int(t.substr(0, dash), r.iTickStart) || (dash != std::string_view::npos && !Int(t.substr(dash + 1), r.iTickEnd)))
                return "bad tick \"" + std::string(tok) + "\"";
            continue;
        }
        if (tok[0] == 'w') {
            const size_t eq = tok.find('=');
            int word = 0;
            if (eq == std::string_view::npos || !Int(tok.substr(1, eq - 1), word)) return "bad word \"" + std::string(tok) + "\"";
            // Word numbers must rise along the row, which also rules out giving one word twice.
            if (word <= lastWord) return "words out of order at \"" + std::string(tok) + "\"";
            lastWord = word;
            // Words 1 and 2 are integers, so they go through Int; from 5 on the slots are floats.
            // Words 3 and 4, the end tick and the kind, have only the t and k tokens.
            if (word == 1 || word == 2) {
                int v = 0;
                if (!Int(tok.substr(eq + 1), v)) return "bad value \"" + std::string(tok) + "\"";
                (word == 1 ? r.iCount : r.iTickStart) = v;
            } else if (word >= 5 && word <= 16) {
                float v = 0;
                // A zero is refused because the record starts zeroed: a zero word is expressed by
                // leaving it out.
                if (!Float(tok.substr(eq + 1), v) || v == 0) return "bad value \"" + std::string(tok) + "\"";
                *FloatWord(r, word) = v;
            } else {
                return "no word " + std::to_string(word) + " in this notation";
            }
            continue;
        }
        return "unknown token \"" + std::string(tok) + "\"";
    }
    if (!haveKind) return "row without a kind";
    // Every tick of a list gets a copy of the finished record. With kind 3 given, "t{30, 300}
    // w1=3" adds two rows, both with iCount 3, starting at 30 and 300.
    if (ticks.empty()) {
        out.push_back(r);
    } else {
        for (int t : ticks) {
            r.iTickStart = t;
            out.push_back(r);
        }
    }
    return "";
}

// The twelve windows of the kind-15 table.
constexpr int kKind15Windows[12][2] = {{30, 3000},    {3000, 6000},   {6000, 9000},   {9000, 12000},
                                       {12000, 15000}, {15000, 18000}, {18000, 21000}, {21000, 30000},
                                       {30000, 36000}, {36000, 45000}, {45000, 90000}, {90000, 0}};

// The outer bars come off before the split, so "| a | b |" gives "a" and "b" without empty cells
// at the edges. An empty result means the line is not a closed table row.
std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    line = Trim(line);
    if (line.size() < 2 || line.front() != '|' || line.back() != '|') return cells;
    for (std::string_view c : SplitOn(line.substr(1, line.size() - 2), "|")) cells.push_back(Trim(c));
    return cells;
}

// What the member table claims about one stage. ReadCompactStages builds the stage from its rows
// and blocks, then holds total, units, own and ownKinds against the result.
struct MemberRow {
    int total = 0, units = 0, events = 0;
    std::vector<std::string> blocks;
    std::vector<std::string> extended; // blocks with own rows after them
    int own = 0;
    std::string ownKinds; // "31x5, 36, 34"
};

// The own rows' kinds with their counts: as runs of one kind in table order, or (runs false) by kind in
// order of first appearance; the member rows use both forms.
std::string KindList(const std::vector<XStageCreateInit>& own, bool runs = false) {
    // For kinds 31, 31, 36, 31 the default form gives "31x3, 36", and runs gives "31x2, 36, 31".
    // In runs mode only the last entry may grow, so a kind that returns later starts a new one.
    std::vector<std::pair<int, int>> kinds;
    for (const XStageCreateInit& r : own) {
        auto it = runs ? (kinds.empty() || kinds.back().first != r.iKind ? kinds.end() : kinds.end() - 1)
                       : std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == r.iKind; });
        if (it == kinds.end())
            kinds.emplace_back(r.iKind, 1);
        else
            ++it->second;
    }
    std::string s;
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (i) s += ", ";
        s += std::to_string(kinds[i].first);
        if (kinds[i].second > 1) s += "x" + std::to_string(kinds[i].second);
    }
    return s;
}

// Whole values below 1e9 in size print as integers, so 90 gives "90"; such a constant converts
// exactly, which brace initialization to float accepts. Other values take the shortest text that
// reads back as the same float, so 0.5 gives "0.5f".
std::string Word(float v) {
    if (v == std::trunc(v) && std::fabs(v) < 1e9f) return std::to_string(static_cast<int64_t>(v));
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, p) + "f";
}

std::string Vec(const PVRTVec3& v) { return "{" + Word(v.x) + ", " + Word(v.y) + ", " + Word(v.z) + "}"; }

// The generated initializer is positional, so this order must match the field order of
// XStageCreateInit. It is also the order the w numbers of the notation count in.
std::string Row(const XStageCreateInit& r) {
    return "{" + std::to_string(r.iUnitID) + ", " + std::to_string(r.iCount) + ", " + std::to_string(r.iTickStart) + ", " +
           std::to_string(r.iTickEnd) + ", " + std::to_string(r.iKind) + ", " + Vec(r.vParam) + ", " + Vec(r.vStep) +
           ", " + Vec(r.vStepTick) + ", " + Vec(r.vBonus) + "}";
}

// The result is the state of the input stream, which fails when the file cannot be opened. An
// empty file still succeeds with empty text, because copying nothing marks s as failed, not in.
bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return bool(in);
}

// Flushing before the test brings out errors that would otherwise surface only when the stream
// closes. The directory must exist already, as opening a file does not create it.
bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::ofstream f(path, std::ios::binary);
    f << text;
    if (!f.flush()) {
        error = path.string() + ": cannot write";
        return false;
    }
    return true;
}

} // namespace

// Parts that name a block carry the block's rows as well, so this is the full record count, the
// number the generated static_assert repeats.
int CompactStage::Count() const {
    int n = 0;
    for (const CompactPart& p : parts) n += static_cast<int>(p.rows.size());
    return n;
}

// Reads one block per line and stops at the first bad one; blocks then still holds those read
// before it, so a caller must drop the map on false.
bool ReadCompactBlocks(std::string_view text, const std::string& fileName, std::map<std::string, CompactBlock>& blocks,
                       std::string& error) {
    int lineNo = 0;
    for (std::string_view line : SplitOn(text, "\n")) {
        ++lineNo;
        auto fail = [&](const std::string& what) {
            error = fileName + ":" + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (Trim(line).empty()) continue;
        // - Block 3A (24 rows; stages 221, 222): kind 3: t{30, 300} w1=3; ...
        if (!StartsWith(line, "- Block ")) return fail("not a block line");
        // In the example above, the name between "- Block " and " (" is "3A", and the text inside
        // the parentheses is "24 rows; stages 221, 222".
        const size_t open = line.find(" ("), close = line.find("): ");
        if (open == std::string_view::npos || close == std::string_view::npos) return fail("no heading");
        CompactBlock b;
        b.name = std::string(line.substr(8, open - 8));
        const std::string_view head = line.substr(open + 2, close - open - 2);
        const size_t semi = head.find(" rows; ");
        if (semi == std::string_view::npos || !Int(head.substr(0, semi), b.iRows)) return fail("no row count");
        std::string_view list = head.substr(semi + 7);
        // This phrase stands in for the eighty numbers, both ends included, so that the later
        // comparison with the stages that name the block works the same for both forms.
        if (StartsWith(list, "all eighty stages 201 to 280")) {
            for (int s = 201; s <= 280; ++s) b.stages.push_back(s);
        } else {
            if (!StartsWith(list, "stages ")) return fail("no stage list");
            for (std::string_view s : SplitOn(list.substr(7), ",")) {
                int v = 0;
                if (!Int(s, v)) return fail("bad stage \"" + std::string(s) + "\"");
                b.stages.push_back(v);
            }
        }
        // " | " separates runs, each with its own kind, and "; " separates the rows within a run.
        for (std::string_view run : SplitOn(line.substr(close + 3), " | ")) {
            run = Trim(run);
            int kind = 0;
            const size_t colon = run.find(": ");
            if (!StartsWith(run, "kind ") || colon == std::string_view::npos || !Int(run.substr(5, colon - 5), kind))
                return fail("a run without its kind");
            // The first run fixes the group of the block, 0 meaning not yet set. Runs of kinds 9
            // and 11 go together, while 9 and 31 do not. A block therefore has exactly one place
            // in kGroupOrder.
            if (b.iKind == 0) b.iKind = Group(kind);
            if (Group(kind) != b.iKind) return fail("kinds of two groups in one block");
            for (std::string_view row : SplitOn(run.substr(colon + 2), "; ")) {
                const std::string why = ReadRow(row, false, kind, b.rows);
                if (!why.empty()) return fail(why);
            }
        }
        // The heading counts records after tick lists are spread out, so "t{30, 300} w1=3" counts
        // as two.
        if (static_cast<int>(b.rows.size()) != b.iRows)
            return fail("block " + b.name + " has " + std::to_string(b.rows.size()) + " rows, its heading " +
                        std::to_string(b.iRows));
        if (blocks.count(b.name)) return fail("block " + b.name + " twice");
        blocks[b.name] = std::move(b);
    }
    return true;
}

// Works in two passes. The first files each line under its stage number; the second builds and
// checks every stage of the member table. The tables may therefore stand before or after the
// rosters. Stages are appended in rising number, the order of the map, and on false some may
// already have been appended.
bool ReadCompactStages(std::string_view text, const std::string& fileName,
                       const std::map<std::string, CompactBlock>& blocks, std::vector<CompactStage>& stages,
                       std::string& error) {
    std::map<int, MemberRow> members;
    std::map<int, std::vector<int>> kind15; // stage: word 5 of the twelve rows
    std::map<int, std::vector<XStageCreateInit>> units;
    std::map<int, int> unitCount; // from "Stage N (K unit rows):"
    std::map<int, std::string> ownText;
    std::map<int, int> ownLine;
    // rosterStage is the stage of the latest "Stage N" heading, 0 before the first; the unit rows
    // that follow belong to it.
    int lineNo = 0, rosterStage = 0;
    bool inKind15 = false;
    auto failAt = [&](int at, const std::string& what) {
        error = fileName + ":" + std::to_string(at) + ": " + what;
        return false;
    };
    for (std::string_view line : SplitOn(text, "\n")) {
        ++lineNo;
        auto fail = [&](const std::string& what) { return failAt(lineNo, what); };
        if (Trim(line).empty()) continue;
        if (line.front() == '|') {
            std::vector<std::string_view> cells = Cells(line);
            if (cells.empty()) return fail("a broken table row");
            if (cells[0] == "Stage") {
                // The header row decides which table the rows below it belong to, and that holds
                // until the next header row.
                inKind15 = cells.size() > 1 && cells[1] == "t30";
                continue;
            }
            if (StartsWith(cells[0], "---")) continue;
            std::vector<int> rowStages;
            std::string_view first = cells[0];
            // A remark in parentheses after the stage numbers is cut off, so "221, 222 (...)"
            // reads as 221 and 222. A kind-15 row may name several stages that share its values; a
            // member row must name exactly one.
            if (const size_t paren = first.find(" ("); paren != std::string_view::npos) first = first.substr(0, paren);
            for (std::string_view s : SplitOn(first, ",")) {
                int v = 0;
                if (!Int(s, v)) return fail("bad stage \"" + std::string(s) + "\"");
                rowStages.push_back(v);
            }
            if (inKind15) {
                if (cells.size() != 13) return fail("a kind-15 row without its twelve values");
                std::vector<int> values;
                for (size_t i = 1; i < 13; ++i) {
                    int v = 0;
                    if (!Int(cells[i], v)) return fail("bad value \"" + std::string(cells[i]) + "\"");
                    values.push_back(v);
                }
                for (int s : rowStages) kind15[s] = values;
                continue;
            }
            if (cells.size() != 10 || rowStages.size() != 1) return fail("a member row without its ten cells");
            MemberRow m;
            // "60 (50 + 10)" gives total 60, units 50 and events 10.
            if (std::sscanf(std::string(cells[2]).c_str(), "%d (%d + %d)", &m.total, &m.units, &m.events) != 3)
                return fail("bad records cell");
            // "9A (+1 row)": the note says own rows follow the block (a block with such a note is not in
            // the block's own stage list)
            bool inNote = false;
            // "9A (+1 row)" splits into "9A", "(+1" and "row)". The first is a block name, the
            // second opens a note and marks 9A as extended, and inNote keeps "row)" from being
            // taken for another block.
            for (std::string_view b : SplitOn(cells[8], " ")) {
                b = Trim(b);
                if (b.empty()) continue;
                if (b.front() == '(') {
                    if (m.blocks.empty()) return fail("a note before any block");
                    m.extended.push_back(m.blocks.back());
                    inNote = true;
                }
                if (!inNote) m.blocks.emplace_back(b);
                // Tested after the name is added, so the word carrying the closing parenthesis
                // still counts as part of the note.
                if (b.back() == ')') inNote = false;
            }
            // "6: 31x5, 36" gives own 6 and ownKinds "31x5, 36", which must later equal a KindList
            // text character for character.
            const size_t colon = cells[9].find(": ");
            if (colon == std::string_view::npos || !Int(cells[9].substr(0, colon), m.own)) return fail("bad own-rows cell");
            m.ownKinds = std::string(cells[9].substr(colon + 2));
            members[rowStages[0]] = m;
            continue;
        }
        int stage = 0, count = 0, used = 0;
        const std::string l(line);
        // %n stores how many characters were consumed and does not count in the result, hence 2.
        // If the match stops before the colon, used stays 0; comparing it with the line length
        // also refuses text after the colon.
        if (std::sscanf(l.c_str(), "Stage %d (%d unit rows):%n", &stage, &count, &used) == 2 && used == static_cast<int>(l.size())) {
            rosterStage = stage;
            unitCount[stage] = count;
            continue;
        }
        if (StartsWith(line, "- ")) {
            if (rosterStage == 0) return fail("a unit row before its stage");
            const std::string why = ReadRow(line.substr(2), true, 0, units[rosterStage]);
            if (!why.empty()) return fail(why);
            continue;
        }
        const std::string ownHead = "Own event rows of stage ";
        if (StartsWith(line, ownHead)) {
            // The text is only kept here and parsed in the second pass, because it may refer to
            // the kind-15 table or to blocks in a member row that comes later. Its line number is
            // kept for error messages.
            const size_t colon = line.find(": ");
            if (colon == std::string_view::npos || !Int(line.substr(ownHead.size(), colon - ownHead.size()), stage))
                return fail("bad own-rows heading");
            if (stage != rosterStage) return fail("own rows of another stage than the roster");
            ownText[stage] = std::string(line.substr(colon + 2));
            ownLine[stage] = lineNo;
            continue;
        }
        return fail("not in the notation");
    }

    for (const auto& [stage, m] : members) {
        auto fail = [&](const std::string& what) {
            return failAt(ownLine.count(stage) ? ownLine[stage] : 1, "stage " + std::to_string(stage) + ": " + what);
        };
        // The own-rows text must also hold at least one row: an empty one reaches ReadRow as an
        // empty row and fails there for want of a kind.
        if (!ownText.count(stage)) return fail("no roster");
        // own event rows by kind group, in the order written
        std::vector<XStageCreateInit> own;
        for (std::string_view run : SplitOn(ownText[stage], " | ")) {
            run = Trim(run);
            const std::string hand = "k15: the twelve rows of stage ";
            if (StartsWith(run, hand)) {
                int s = 0;
                const std::string r(run);
                if (std::sscanf(r.c_str() + hand.size(), "%d", &s) != 1 || s != stage || !kind15.count(stage))
                    return fail("the kind-15 table has no row of this stage");
                // The twelve rows share the fixed windows and differ between stages only in word
                // 5, vParam.x, taken from the table.
                for (int i = 0; i < 12; ++i) {
                    XStageCreateInit row{};
                    row.iKind = 15;
                    row.iTickStart = kKind15Windows[i][0];
                    row.iTickEnd = kKind15Windows[i][1];
                    row.vParam.x = static_cast<float>(kind15[stage][i]);
                    own.push_back(row);
                }
                continue;
            }
            // "the fifteen rows of block 9A, then k9 t25500-27000": the block's rows, then own rows after them
            if (StartsWith(run, "the ")) {
                // In the example, the name is "9A" and the run goes on as "k9 t25500-27000". The
                // block's rows are not added here: they enter through the member row's block list,
                // which is why the name must appear there.
                const size_t of = run.find(" rows of block "), then = run.find(", then ");
                if (of == std::string_view::npos || then == std::string_view::npos || then < of)
                    return fail("unreadable run \"" + std::string(run) + "\"");
                const std::string name(run.substr(of + 15, then - of - 15));
                if (std::find(m.blocks.begin(), m.blocks.end(), name) == m.blocks.end())
                    return fail("names block " + name + ", which its member row does not use");
                run = run.substr(then + 7);
            }
            for (std::string_view row : SplitOn(run, "; ")) {
                const std::string why = ReadRow(row, false, 0, own);
                if (!why.empty()) return fail(why);
            }
        }
        CompactStage st;
        st.iStage = stage;
        const std::vector<XStageCreateInit>& unitRows = units[stage];
        // Three numbers must agree: the rows parsed, with tick lists spread out, the count in the
        // roster heading and the count in the member row.
        if (static_cast<int>(unitRows.size()) != unitCount[stage] || unitCount[stage] != m.units)
            return fail("has " + std::to_string(unitRows.size()) + " unit rows, its roster " +
                        std::to_string(unitCount[stage]) + " and its member row " + std::to_string(m.units));
        // Unit rows always come first. addOwn relies on this part too, as it looks at parts.back()
        // without testing for an empty list.
        st.parts.push_back({"", unitRows});
        std::vector<XStageCreateInit> ownLaidOut;
        std::set<std::string> usedBlocks;
        for (int group : kGroupOrder) {
            std::vector<XStageCreateInit> rows;
            for (const XStageCreateInit& r : own)
                if (Group(r.iKind) == group) rows.push_back(r);
            // Kinds 9 to 12 are mixed by start tick; the stable sort keeps the written order for
            // equal ticks. The other groups stay as written.
            if (group == 9)
                std::stable_sort(rows.begin(), rows.end(),
                                 [](const XStageCreateInit& a, const XStageCreateInit& b) { return a.iTickStart < b.iTickStart; });
            // A group takes at most one block, and a name that blocks.txt does not define is an
            // error.
            const CompactBlock* block = nullptr;
            for (const std::string& name : m.blocks) {
                auto it = blocks.find(name);
                if (it == blocks.end()) return fail("no block " + name);
                if (it->second.iKind == group) {
                    if (block) return fail("two blocks of kind " + std::to_string(group));
                    block = &it->second;
                }
            }
            // A block and own rows of one group: only for kinds 9-12, where an own row follows the block.
            if (block && !rows.empty() && group != 9) // 9-12: an own row may follow the block
                return fail("own rows and block " + block->name + " for kind " + std::to_string(group));
            // Own rows extend the previous part unless that part is a block, so neighbouring
            // groups end up in one array. Units, own rows of kind 31, a block, then own rows of
            // kind 9 give three parts. Since own rows may merge into the unit part, ownLaidOut
            // keeps them apart for the checks below.
            auto addOwn = [&](const std::vector<XStageCreateInit>& add) {
                if (add.empty()) return;
                if (st.parts.back().block.empty())
                    st.parts.back().rows.insert(st.parts.back().rows.end(), add.begin(), add.end());
                else
                    st.parts.push_back({"", add});
                ownLaidOut.insert(ownLaidOut.end(), add.begin(), add.end());
            };
            if (block) {
                const bool extended = std::find(m.extended.begin(), m.extended.end(), block->name) != m.extended.end();
                if (!rows.empty() && !extended)
                    return fail("own rows follow block " + block->name + " without the note on its member row");
                // The block goes in before addOwn runs, which puts the own rows of its group after
                // it.
                st.parts.push_back({block->name, block->rows, extended});
                usedBlocks.insert(block->name);
            }
            addOwn(rows);
        }
        // The loop above picks rows by listed group, so a row of any other kind would drop out
        // silently without this test.
        for (const XStageCreateInit& r : own)
            if (std::find(std::begin(kGroupOrder), std::end(kGroupOrder), Group(r.iKind)) == std::end(kGroupOrder))
                return fail("kind " + std::to_string(r.iKind) + " has no place in the record order");
        // A block whose group is not in kGroupOrder was never used, which leaves the set smaller
        // than the list.
        if (usedBlocks.size() != m.blocks.size()) return fail("a block named twice or of no kind");
        // Compared after layout, so the kinds in the member row must follow the record order, not
        // the order of the own-rows line.
        if (static_cast<int>(ownLaidOut.size()) != m.own ||
            (KindList(ownLaidOut) != m.ownKinds && KindList(ownLaidOut, true) != m.ownKinds))
            return fail("own event rows " + std::to_string(ownLaidOut.size()) + ": " + KindList(ownLaidOut) +
                        ", its member row " + std::to_string(m.own) + ": " + m.ownKinds);
        if (st.Count() != m.total) return fail(std::to_string(st.Count()) + " records, its member row " + std::to_string(m.total));
        stages.push_back(std::move(st));
    }
    // The reverse check: a roster without a member row would otherwise be ignored, since the pass
    // above visits members only.
    for (const auto& [stage, n] : unitCount)
        if (!members.count(stage)) return failAt(1, "stage " + std::to_string(stage) + " has no member row");
    return true;
}

// outDir must exist. A failed check leaves it untouched, but a failed write leaves the files
// written before it in place.
bool ConvertCompact(const std::string& compactDir, const std::string& outDir, std::string& error) {
    namespace fs = std::filesystem;
    std::string text;
    if (!ReadFile(fs::path(compactDir) / "blocks.txt", text)) {
        error = compactDir + "/blocks.txt: cannot read";
        return false;
    }
    std::map<std::string, CompactBlock> blocks;
    if (!ReadCompactBlocks(text, "compact/blocks.txt", blocks, error)) return false;

    std::vector<std::pair<int, fs::path>> files;
    std::error_code ec;
    // Apart from blocks.txt, every entry of the directory must be a stage file.
    // "stages221-230.txt" passes: 230 is 221 + 9, and 221 % 10 is 1.
    for (const auto& entry : fs::directory_iterator(compactDir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name == "blocks.txt") continue;
        int a = 0, b = 0;
        if (std::sscanf(name.c_str(), "stages%d-%d.txt", &a, &b) != 2 || b != a + 9 || a % 10 != 1) {
            error = entry.path().string() + ": not a file of ten stages (stagesNNN-MMM.txt)";
            return false;
        }
        files.emplace_back(a, entry.path());
    }
    // Directory order is unspecified; sorting by first stage makes the order of work, and so the
    // first error reported, repeatable.
    std::sort(files.begin(), files.end());
    // Per block, the stages that use it without a note on their member row, collected while
    // rendering and compared with the lists of blocks.txt at the end.
    std::map<std::string, std::set<int>> naming;
    // Nothing is written until every file and block has passed its checks.
    std::vector<std::pair<fs::path, std::string>> outputs;
    std::string header = "// The event blocks that campaign stages 201 on share, written by tools/stagegen from "
                         "compact/blocks.txt.\n#pragma once\n\n#include \"stage/XStageCreateInit.h\"\n\n";
    // The source includes its own header because a const array at namespace scope is otherwise
    // local to its file; the extern declaration makes it visible to the stage files.
    std::string source = "// Written by tools/stagegen from compact/blocks.txt.\n#include \"stage/defs/StageBlocks.h\"\n\n";
    for (const auto& [name, b] : blocks) {
        header += "extern const XStageCreateInit g_XStageBlock" + name + "[" + std::to_string(b.rows.size()) + "];\n";
        source += "constinit const XStageCreateInit g_XStageBlock" + name + "[" + std::to_string(b.rows.size()) + "] = {\n";
        for (const XStageCreateInit& r : b.rows) source += "    " + Row(r) + ",\n";
        source += "};\n";
    }
    for (const auto& [first, path] : files) {
        const std::string name = "compact/" + path.filename().string();
        if (!ReadFile(path, text)) {
            error = path.string() + ": cannot read";
            return false;
        }
        std::vector<CompactStage> stages;
        if (!ReadCompactStages(text, name, blocks, stages, error)) return false;
        // Stages come sorted from ReadCompactStages, so the front one must be the number in the
        // file name.
        if (stages.size() != 10 || stages.front().iStage != first) {
            error = name + ": does not hold the ten stages from " + std::to_string(first);
            return false;
        }
        std::ostringstream o;
        o << "// Campaign stages " << first << "-" << first + 9 << ", written by tools/stagegen from " << name << ".\n"
          << "#include \"stage/defs/StageBlocks.h\"\n#include \"stage/defs/StageDefs.h\"\n\nnamespace {\n\n";
        for (const CompactStage& s : stages) {
            const std::string id = "kStage" + std::to_string(s.iStage);
            std::vector<std::string> spans;
            int own = 0;
            // A block part becomes a reference to the shared array. An own part becomes an array
            // of its own, numbered over own parts only: kStage221_0, kStage221_1.
            for (const CompactPart& p : s.parts) {
                if (!p.block.empty()) {
                    // Extended uses are left out, because a block's stage list does not name the
                    // stages that add own rows after it.
                    if (!p.extended) naming[p.block].insert(s.iStage);
                    spans.push_back("g_XStageBlock" + p.block);
                    continue;
                }
                const std::string part = id + "_" + std::to_string(own++);
                o << "constexpr XStageCreateInit " << part << "[] = {\n";
                for (const XStageCreateInit& r : p.rows) o << "    " << Row(r) << ",\n";
                o << "};\n";
                spans.push_back(part);
            }
            // The generated assertion makes the compiler count the rows again, so the tables
            // cannot drift from the count checked here.
            o << "// Stage " << s.iStage << ": " << s.Count() << " records\nconstexpr XStageRows " << id << "[] = {";
            for (size_t i = 0; i < spans.size(); ++i) o << (i ? ", " : "") << spans[i];
            o << "};\nstatic_assert(StageRowCount(" << id << ") == " << s.Count() << ");\n\n";
        }
        o << "} // namespace\n\nconstinit const XStageParts g_XStageParts" << first << "[10] = {\n";
        for (const CompactStage& s : stages) o << "    kStage" << s.iStage << ",\n";
        o << "};\n";
        outputs.emplace_back(fs::path(outDir) / ("StageDefs" + std::to_string(first) + ".cpp"), o.str());
    }
    for (const auto& [name, b] : blocks) {
        // Compared as sets, so order and repeats in the list do not matter. For a block no stage
        // uses, naming[name] is an empty set, which fails against any listed stage.
        const std::set<int> listed(b.stages.begin(), b.stages.end());
        if (naming[name] != listed) {
            error = "compact/blocks.txt: block " + name + " lists other stages than those that name it";
            return false;
        }
    }
    outputs.emplace_back(fs::path(outDir) / "StageBlocks.h", header);
    outputs.emplace_back(fs::path(outDir) / "StageBlocks.cpp", source);
    for (const auto& [path, out] : outputs)
        if (!WriteFile(path, out, error)) return false;
    return true;
}

} // namespace stagegen
