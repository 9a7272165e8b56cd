/*
 * Turns the indexed stage text into generated C++ sources. ConvertIndexed reads the blocks file
 * into a map first, because an event line of a stage may name a block, then reads the files of ten
 * stages, and hands the output texts to WriteOutputs after the last check. Both readers go line by
 * line and share ReadTuples and the KindColumns table, which decide where each number of a tuple
 * lands in a record. The tuple helpers report failure as a non-empty string; the readers put file
 * and line number before it and stop there.
 */
#include "stagegen/StageIndexed.h"

#include "stagegen/StageNotation.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace stagegen {

namespace {

using namespace notation;

// The fixed tuple columns of each event kind.
const std::map<int, std::vector<int>>& KindColumns() {
    // The order within a list counts: the n-th value of a tuple goes to the n-th word listed. Kind
    // 3 starts with 2, 1, so "(50, 4)" sets word 2 to 50 and word 1 to 4; sorting the list would
    // swap them. Words 0 and 4 are in no list: ReadTuple sets the kind itself, and the id stays 0,
    // which is how closeStage tells events from units.
    static const std::map<int, std::vector<int>> kColumns = {
        {31, {1, 2, 5, 8, 9}},          {66, {1, 2, 5, 6, 7, 8, 11}},      {67, {1, 2, 5, 7, 8}},
        {36, {5, 6, 8, 9, 11, 14, 15}}, {34, {5, 6, 8, 9, 10, 11}},         {33, {2, 3, 10}},
        {35, {5, 8}},                   {76, {2, 5, 6, 8, 9, 10}},          {39, {2, 5, 6}},
        {30, {2, 5}},                   {15, {2, 3, 5, 8}},                 {3, {2, 1, 8, 9, 10, 11, 12, 13}},
        {4, {2, 1}},                    {5, {2, 3, 1, 5, 6, 8, 9, 10, 16}}, {6, {2, 3, 5, 8}},
        {8, {2, 3, 5, 11}},             {7, {2, 3, 11, 12, 13, 14, 15}},    {9, {2, 3, 8, 9, 10, 11, 12, 13}},
        {10, {2, 3}},                   {11, {2, 3}},                       {12, {2, 3}},
        {13, {2, 3}},                   {14, {2, 3}},                       {73, {2, 3, 5, 6, 8, 9, 10, 11, 12, 13}},
        {37, {2, 3, 5}},                {72, {2, 3, 5}},
    };
    return kColumns;
}

// Sets word n of a record from its text: words 0-4 whole numbers, 5-16 floats.
bool SetWord(XStageCreateInit& r, int word, std::string_view text) {
    // FloatWord has no range check of its own, so the test for 5-16 has to stand before the call.
    if (word >= 5 && word <= 16) return Float(text, *FloatWord(r, word));
    int v = 0;
    if (!Int(text, v)) return false;
    int32_t* ints[] = {&r.iUnitID, &r.iCount, &r.iTickStart, &r.iTickEnd, &r.iKind};
    // Must come before the indexing below. Together with the float test it leaves only 0-4, so
    // word 17 or -1 is refused.
    if (word < 0 || word > 4) return false;
    *ints[word] = v;
    return true;
}

// "(654, 9000, 100)" in the kind's columns, trailing zeros left off; "()" is a record of zeros.
std::string ReadTuple(std::string_view tuple, int kind, std::vector<XStageCreateInit>& out) {
    tuple = Trim(tuple);
    if (tuple.size() < 2 || tuple.front() != '(' || tuple.back() != ')') return "bad tuple \"" + std::string(tuple) + "\"";
    auto it = KindColumns().find(kind);
    if (it == KindColumns().end()) return "no columns for kind " + std::to_string(kind);
    // Zeroed, so columns the tuple leaves off read as 0. For kind 33 (words 2, 3, 10), "(654,
    // 9000)" gives iTickStart 654, iTickEnd 9000 and vStep.z 0.
    XStageCreateInit r{};
    r.iKind = kind;
    const std::string_view inner = Trim(tuple.substr(1, tuple.size() - 2));
    // SplitOn returns one empty piece for empty text, which Int and Float reject, so "()" has to
    // skip the loop.
    if (!inner.empty()) {
        const std::vector<std::string_view> values = SplitOn(inner, ",");
        // Fewer values than columns is allowed; more would index past the column list.
        if (values.size() > it->second.size()) return "a tuple longer than kind " + std::to_string(kind) + "'s columns";
        for (size_t i = 0; i < values.size(); ++i)
            if (!SetWord(r, it->second[i], values[i])) return "bad value \"" + std::string(values[i]) + "\"";
    }
    // Reached only when every value was read, so a bad tuple adds nothing itself, though earlier
    // tuples of the same run stay in out.
    out.push_back(r);
    return "";
}

// The tuples of a run: "(a) (b) (c)", or with kinds named: "kind 11 (30, 1500); kind 9 (...)".
std::string ReadTuples(std::string_view text, int kind, std::vector<XStageCreateInit>& out) {
    text = Trim(text);
    if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    if (kind == 0) {
        // Empty text still gives one piece here and fails as a record without its kind, while the
        // unnamed form below takes it as no records.
        for (std::string_view rec : SplitOn(text, "; ")) {
            rec = Trim(rec);
            int k = 0;
            const size_t open = rec.find(" (");
            // In "kind 11 (30, 1500)" the " (" is at 7, so substr(5, 2) is "11" and the tuple
            // starts at 8.
            if (!StartsWith(rec, "kind ") || open == std::string_view::npos || !Int(rec.substr(5, open - 5), k))
                return "a record without its kind: \"" + std::string(rec) + "\"";
            const std::string why = ReadTuple(rec.substr(open + 1), k, out);
            if (!why.empty()) return why;
        }
        return "";
    }
    // Each turn takes one tuple, from '(' to the next ')', so tuples cannot nest, and only blanks
    // may stand between them.
    for (size_t at = 0; at < text.size();) {
        const size_t open = text.find('(', at);
        if (open == std::string_view::npos) {
            if (!Trim(text.substr(at)).empty()) return "text after the tuples";
            break;
        }
        if (!Trim(text.substr(at, open - at)).empty()) return "text between tuples";
        const size_t close = text.find(')', open);
        if (close == std::string_view::npos) return "an open tuple";
        const std::string why = ReadTuple(text.substr(open, close - open + 1), kind, out);
        if (!why.empty()) return why;
        at = close + 1;
    }
    return "";
}

// "(w1, w2, w5)" as written after a kind must be the kind's columns.
bool ColumnsAgree(std::string_view written, int kind) {
    std::string want = "(";
    // at() throws for a kind that is not in the table, so callers test KindColumns().count first.
    const std::vector<int>& cols = KindColumns().at(kind);
    for (size_t i = 0; i < cols.size(); ++i) want += (i ? ", w" : "w") + std::to_string(cols[i]);
    // Compared as text: kind 33 must be written exactly "(w2, w3, w10)", with the same order and
    // spacing.
    return Trim(written) == want + ")";
}

} // namespace

bool ReadIndexedBlocks(std::string_view text, const std::string& fileName, std::map<std::string, CompactBlock>& blocks,
                       std::string& error) {
    // kind carries over from the last heading to the block lines below it: -1 before any heading,
    // 0 under the mixed heading, otherwise a key of KindColumns, which has no key 0.
    int lineNo = 0, kind = -1;
    for (std::string_view line : SplitOn(text, "\n")) {
        ++lineNo;
        auto fail = [&](const std::string& what) {
            error = fileName + ":" + std::to_string(lineNo) + ": " + what;
            return false;
        };
        line = Trim(line);
        if (line.empty()) continue;
        if (StartsWith(line, "Kinds 9 to 14 ")) {
            kind = 0; // each record names its kind
            continue;
        }
        if (StartsWith(line, "Kind ")) {
            const size_t sp = line.find(' ', 5);
            const size_t cols = line.find("columns ");
            // The cut skips the 8 characters of "columns " and drops the last two, the closing
            // "):". From "columns w2, w3):" that leaves "w2, w3", and the brackets are put back
            // for ColumnsAgree.
            if (sp == std::string_view::npos || !Int(line.substr(5, sp - 5), kind) || cols == std::string_view::npos ||
                !KindColumns().count(kind) || !ColumnsAgree("(" + std::string(line.substr(cols + 8, line.size() - cols - 10)) + ")", kind))
                return fail("a kind heading whose columns are not the kind's");
            continue;
        }
        // - S1, 3 records, stages 302, 309: (...) (...)
        if (!StartsWith(line, "- ") || kind < 0) return fail("not a block line");
        CompactBlock b;
        const size_t comma = line.find(", ");
        const size_t stagesAt = line.find(" records, stages ");
        const size_t colon = line.find(": ");
        if (comma == std::string_view::npos || colon == std::string_view::npos) return fail("no block heading");
        b.name = std::string(line.substr(2, comma - 2));
        // Searched without the plural s, so "1 record" and "3 records" both match.
        const size_t recordsAt = line.find(" record", comma);
        if (!Int(line.substr(comma + 2, recordsAt - comma - 2), b.iRows)) return fail("no record count");
        const size_t listAt = line.find(", stages ", recordsAt);
        // A list found after the first ": " would lie among the tuples. The test also keeps the
        // length computed below from wrapping round.
        if (listAt == std::string_view::npos || listAt > colon) return fail("no stage list");
        (void)stagesAt;
        for (std::string_view s : SplitOn(line.substr(listAt + 9, colon - listAt - 9), ",")) {
            int v = 0;
            if (!Int(s, v)) return fail("bad stage \"" + std::string(s) + "\"");
            b.stages.push_back(v);
        }
        const std::string why = ReadTuples(line.substr(colon + 2), kind, b.rows);
        if (!why.empty()) return fail(why);
        // A mixed block is stored under kind 9; ReadIndexedStages therefore accepts "kinds 9-14"
        // as well as "kind 9" for a block with that kind.
        b.iKind = kind == 0 ? 9 : kind;
        if (static_cast<int>(b.rows.size()) != b.iRows)
            return fail("block " + b.name + " has " + std::to_string(b.rows.size()) + " records, its heading " +
                        std::to_string(b.iRows));
        // Tested before the store, because operator[] would silently replace the earlier block.
        if (blocks.count(b.name)) return fail("block " + b.name + " twice");
        // std::move is only a cast here; b.name is still whole when the key is looked up, and the
        // contents move at the assignment.
        blocks[b.name] = std::move(b);
    }
    return true;
}

bool ReadIndexedStages(std::string_view text, const std::string& fileName,
                       const std::map<std::string, CompactBlock>& blocks, std::vector<CompactStage>& stages,
                       std::string& error) {
    int lineNo = 0;
    // The counts come from the count line, the unit range from the table caption. Both are held
    // until the lines that follow can be checked against them.
    int total = 0, unitCount = 0, eventCount = 0, unitsFrom = 0, unitsTo = -1;
    std::vector<int> columns;   // word of each unit-table column
    std::set<int> zeroWords;    // from the caption
    // Points into stages, where push_back may move the elements, so it is taken anew after each
    // push.
    CompactStage* cur = nullptr;
    int headerLine = 0;
    // Checks a finished stage against its count line. It runs when the next heading arrives and
    // once more after the last line; before the first stage there is nothing to check.
    auto closeStage = [&](std::string& why) {
        if (!cur) return true;
        int units = 0;
        for (const CompactPart& p : cur->parts)
            for (const XStageCreateInit& r : p.rows) units += r.iUnitID != 0;
        // With "40 records: 19 unit records, 21 event records", 40 rows must be present, 19 of
        // them with a nonzero iUnitID, which leaves 21.
        if (cur->Count() != total || units != unitCount || total - units != eventCount) {
            why = "stage " + std::to_string(cur->iStage) + " has " + std::to_string(cur->Count()) + " records (" +
                  std::to_string(units) + " unit), its count line " + std::to_string(total) + " (" +
                  std::to_string(unitCount) + " unit, " + std::to_string(eventCount) + " event)";
            return false;
        }
        return true;
    };
    for (std::string_view line : SplitOn(text, "\n")) {
        ++lineNo;
        auto fail = [&](const std::string& what) {
            error = fileName + ":" + std::to_string(lineNo) + ": " + what;
            return false;
        };
        line = Trim(line);
        if (line.empty()) continue;
        int stage = 0, used = 0;
        // sscanf needs a terminated string, and line is only a view into the text.
        const std::string l(line);
        // sscanf returns 1 as soon as the number is read, even if ": " does not follow. %n is
        // stored only once that is matched too, so used > 0 proves the whole prefix.
        if (std::sscanf(l.c_str(), "### Stage %d: %n", &stage, &used) == 1 && used > 0) {
            std::string why;
            if (!closeStage(why)) {
                // The fault belongs to the stage just ended, so the message points at its heading,
                // not at the new one.
                lineNo = headerLine;
                return fail(why);
            }
            if (l.substr(used) != "`GetStageCreateInit" + std::to_string(stage) + "`") return fail("the member is not the stage's");
            // Each number must be one above the last. The first may be any number here;
            // ConvertIndexed compares it with the file's.
            if (!stages.empty() && stage != stages.back().iStage + 1) return fail("stages out of order");
            stages.push_back(CompactStage{stage, {}});
            cur = &stages.back();
            headerLine = lineNo;
            // No record count is ever -1, so a stage without a count line fails in closeStage.
            total = unitCount = eventCount = -1;
            columns.clear();
            zeroWords.clear();
            continue;
        }
        if (!cur) return fail("text before the first stage");
        // %*[s] swallows the plural s but must match at least one, so "1 unit record," needs the
        // second pattern. Suppressed fields and %n are not counted, hence 3 in both.
        if (std::sscanf(l.c_str(), "%d records: %d unit record%*[s], %d event record%n", &total, &unitCount, &eventCount,
                        &used) == 3 ||
            std::sscanf(l.c_str(), "%d records: %d unit record, %d event record%n", &total, &unitCount, &eventCount,
                        &used) == 3)
            continue;
        if (StartsWith(line, "Unit records ")) {
            // "Unit records 0-18 (words 3, 7, 8 are 0 in every row):"
            if (std::sscanf(l.c_str(), "Unit records %d-%d (words %n", &unitsFrom, &unitsTo, &used) != 2)
                return fail("bad unit heading");
            const size_t end = l.find(" are 0 in every row):");
            if (end == std::string::npos) return fail("bad unit heading");
            std::string words = l.substr(used, end - used);
            // Makes "3, 7 and 8" into "3, 7, 8", so that one split at commas reads every word.
            for (size_t a; (a = words.find(" and ")) != std::string::npos;) words.replace(a, 5, ", ");
            for (std::string_view w : SplitOn(words, ",")) {
                int v = 0;
                if (!Int(w, v)) return fail("bad word \"" + std::string(w) + "\" in the caption");
                zeroWords.insert(v);
            }
            continue;
        }
        if (line.front() == '|') {
            const std::vector<std::string_view> cells = Cells(line);
            if (cells.empty()) return fail("a broken table row");
            if (cells[0] == "rec") {
                columns.clear();
                // Starts from the caption's words, so a word that is both named 0 and given a
                // column fails as a duplicate. The caption therefore has to come before the header
                // row.
                std::set<int> seen = zeroWords;
                for (size_t i = 1; i < cells.size(); ++i) {
                    int w = 0;
                    const std::string_view c = cells[i];
                    if (c == "w0 id")
                        w = 0;
                    else if (c == "w4 kind")
                        w = 4;
                    else if (c.size() < 2 || c[0] != 'w' || !Int(c.substr(1), w))
                        return fail("bad column \"" + std::string(c) + "\"");
                    if (w != 0 && w != 4 && !seen.insert(w).second) return fail("word " + std::to_string(w) + " twice");
                    columns.push_back(w);
                }
                // every word but 0 and 4 is a column or named in the caption
                for (int w = 1; w <= 16; ++w)
                    if (w != 4 && !seen.count(w)) return fail("word " + std::to_string(w) + " neither a column nor named 0");
                continue;
            }
            if (StartsWith(cells[0], "---")) continue;
            // columns leaves out the rec cell, hence the one more.
            if (cells.size() != columns.size() + 1) return fail("a row of another width than its header");
            int rec = 0;
            // rec must equal the number of records read so far, so a missing, repeated or swapped
            // row is caught at once.
            if (!Int(cells[0], rec) || rec != cur->Count()) return fail("rec " + std::string(cells[0]) + " out of place");
            // Words without a column keep this 0, which is what the caption says of them.
            XStageCreateInit r{};
            for (size_t i = 1; i < cells.size(); ++i)
                if (!SetWord(r, columns[i - 1], cells[i])) return fail("bad cell \"" + std::string(cells[i]) + "\"");
            // A row with id 0 would be counted as an event by closeStage.
            if (r.iUnitID == 0) return fail("a unit row without its id");
            if (cur->parts.empty()) cur->parts.push_back({});
            cur->parts.back().rows.push_back(r);
            continue;
        }
        if (line == "Event records, in array order:") {
            // After a caption of 0-18, exactly 19 records must have been read when the events
            // begin.
            if (cur->Count() != unitsTo + 1 || unitsFrom != 0) return fail("the unit table is not records 0-" + std::to_string(unitsTo));
            continue;
        }
        if (StartsWith(line, "- ")) {
            // "- 19-21: kind 31 (w1, w2): (..) (..)." / "- 26-37: kind 15, block H1." / "- 82-96: kinds 9-14 (...): kind 11 (..); ..."
            int a = 0, b = -1;
            const size_t colon = line.find(": ");
            if (colon == std::string_view::npos) return fail("no index range");
            const std::string_view range = line.substr(2, colon - 2);
            const size_t dash = range.find('-');
            if (!Int(range.substr(0, dash), a) || (dash != std::string_view::npos && !Int(range.substr(dash + 1), b)))
                return fail("bad index range");
            // A single index such as "- 40:" has no dash and leaves b at -1; it stands for the
            // range 40-40.
            if (b < 0) b = a;
            // Runs must join without gap or overlap: after records 0-18 the next line has to start
            // at 19.
            if (a != cur->Count()) return fail("index " + std::to_string(a) + " out of place");
            std::string_view rest = line.substr(colon + 2);
            // Has to go before the block name is cut out, or "H1." would be looked up instead of
            // "H1".
            if (!rest.empty() && rest.back() == '.') rest.remove_suffix(1);
            std::vector<XStageCreateInit> rows;
            std::string blockName;
            int kind = 0;
            const size_t blockAt = rest.find(", block ");
            if (blockAt != std::string_view::npos) {
                blockName = std::string(rest.substr(blockAt + 8));
                auto it = blocks.find(blockName);
                if (it == blocks.end()) return fail("no block " + blockName);
                // Copied, since several stages may use the same block and the map is const.
                rows = it->second.rows;
                const std::string_view head = rest.substr(0, blockAt);
                const int want = it->second.iKind;
                if (!(head == "kind " + std::to_string(want) || (want == 9 && head == "kinds 9-14")))
                    return fail("block " + blockName + " is not of " + std::string(head));
            } else if (StartsWith(rest, "kinds ")) {
                // the mixed runs name each record's kind
                const size_t close = rest.find("): ");
                if (close == std::string_view::npos) return fail("a mixed run without its columns");
                const std::string why = ReadTuples(rest.substr(close + 3), 0, rows);
                if (!why.empty()) return fail(why);
            } else {
                const size_t open = rest.find(" (");
                const size_t close = rest.find("): ");
                if (!StartsWith(rest, "kind ") || open == std::string_view::npos || close == std::string_view::npos ||
                    !Int(rest.substr(5, open - 5), kind) || !KindColumns().count(kind))
                    return fail("a run without its kind");
                // The cut runs from '(' through ')'. In "kind 10 (w2, w3): " open is 7 and close
                // 15, so 8 characters from 8 give "(w2, w3)".
                if (!ColumnsAgree(rest.substr(open + 1, close - open), kind))
                    return fail("kind " + std::to_string(kind) + "'s columns are written otherwise");
                const std::string why = ReadTuples(rest.substr(close + 3), kind, rows);
                if (!why.empty()) return fail(why);
            }
            // The range includes both ends: 19-21 needs 3 records, whether from tuples or from a
            // block.
            if (static_cast<int>(rows.size()) != b - a + 1)
                return fail("records " + std::string(range) + " but " + std::to_string(rows.size()) + " given");
            if (!blockName.empty()) {
                // A named block gets a part of its own, with its rows as well as its name, so that
                // later index checks count them.
                cur->parts.push_back({blockName, rows});
            } else if (!cur->parts.empty() && cur->parts.back().block.empty()) {
                // Joins neighbouring runs without a block into one part, the unit rows included. A
                // new unnamed part starts only at the beginning or after a block.
                cur->parts.back().rows.insert(cur->parts.back().rows.end(), rows.begin(), rows.end());
            } else {
                cur->parts.push_back({"", rows});
            }
            continue;
        }
        return fail("not in the notation");
    }
    std::string why;
    // No heading follows the last stage, so it is closed here.
    if (!closeStage(why)) {
        error = fileName + ":" + std::to_string(headerLine) + ": " + why;
        return false;
    }
    return true;
}

bool ConvertIndexed(const std::string& indexedDir, const std::string& outDir, std::string& error) {
    namespace fs = std::filesystem;
    // Reused for every file. The blocks keep their own strings and numbers, not views into this
    // buffer, so overwriting it leaves them intact.
    std::string text;
    if (!ReadTextFile(fs::path(indexedDir) / "blocks.txt", text)) {
        error = indexedDir + "/blocks.txt: cannot read";
        return false;
    }
    std::map<std::string, CompactBlock> blocks;
    if (!ReadIndexedBlocks(text, "indexed/blocks.txt", blocks, error)) return false;
    std::vector<std::pair<int, fs::path>> files;
    if (!ListTenStageFiles(indexedDir, files, error)) return false;
    // Goes through every WriteStagePartsFile call and then to CheckBlockStages, so that check can
    // only come after the loop.
    std::map<std::string, std::set<int>> naming;
    std::vector<std::pair<fs::path, std::string>> outputs;
    for (const auto& [first, path] : files) {
        // A fixed label without indexedDir, so messages from the reader are the same wherever the
        // directory lies.
        const std::string name = "indexed/" + path.filename().string();
        if (!ReadTextFile(path, text)) {
            error = path.string() + ": cannot read";
            return false;
        }
        std::vector<CompactStage> stages;
        if (!ReadIndexedStages(text, name, blocks, stages, error)) return false;
        // The reader already demands consecutive numbers, so ten stages with the right first one
        // are exactly first to first + 9. The size test also guards front() against an empty list.
        if (stages.size() != 10 || stages.front().iStage != first) {
            error = name + ": does not hold the ten stages from " + std::to_string(first);
            return false;
        }
        outputs.emplace_back(fs::path(outDir) / ("StageDefs" + std::to_string(first) + ".cpp"),
                             WriteStagePartsFile(first, stages, name, "StageBlocksIndexed.h", naming));
    }
    if (!CheckBlockStages(blocks, naming, "indexed/blocks.txt", error)) return false;
    outputs.emplace_back(fs::path(outDir) / "StageBlocksIndexed.h", WriteBlocksHeader(blocks, "indexed/blocks.txt"));
    outputs.emplace_back(fs::path(outDir) / "StageBlocksIndexed.cpp",
                         WriteBlocksSource(blocks, "indexed/blocks.txt", "StageBlocksIndexed.h"));
    // Nothing is handed over for writing before this point, so a failure in any input returns
    // before WriteOutputs is called.
    return WriteOutputs(outputs, error);
}

} // namespace stagegen
