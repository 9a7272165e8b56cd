/*
 * Turns text descriptions of stages into C++ source tables, after cross-checking them.
 * ConvertScheduled drives the work: ReadSchedules first builds a map of named schedule variants,
 * then ReadScheduledStages resolves the stages of each ten-stage file against that map, so the two
 * cannot change places. The smaller readers handle one piece of notation each; those that return a
 * string give an empty one for success and the error text otherwise, to which the two file readers
 * add the file name and line number. Counts stated in the text are compared with the rows actually
 * read. WriteOutputs is reached only after all stages and variants have passed.
 */
#include "stagegen/StageScheduled.h"

#include "stagegen/StageNotation.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

namespace stagegen {

namespace {

using namespace notation;

// The ten schedule groups in their order of the table layout, with the kind each stands for.
struct Group {
    const char* name; // as the variant lines write it
    int kind;         // 9 for the cool-time group
};
// The position in this array matters as well as the content: ReadScheduledStages takes it as the
// sort key that puts the variants of a stage in layout order, and it wants exactly one variant for
// each entry here.
constexpr Group kGroups[] = {{"hold", 15},  {"wave", 3},      {"base-HP", 5}, {"alarm", 6},        {"AI-mode", 8},
                             {"buff", 7},   {"cool-time", 9}, {"gate", 73},   {"kill-bonus", 37}, {"level-offset", 72}};

// The setting and single event kinds in the order they lead the event rows.
constexpr int kLeadOrder[] = {67, 31, 66, 36, 34, 33, 76, 39, 30};

// Drops each '-' and capitalises the letter after it as well as the first one, then appends the
// variant letter: "cool-time" with 'B' gives "CoolTimeB", "base-HP" with 'A' gives "BaseHPA". Both
// file readers build names this way, which is why a stage's "cool-time B" finds the variant in the
// map.
std::string BlockName(std::string_view group, char letter) {
    std::string name;
    bool up = true;
    for (char c : group) {
        if (c == '-') {
            up = true;
            continue;
        }
        name += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        up = false;
    }
    return name + letter;
}

// The match is exact, case included. The result points into kGroups, so callers may compare it
// with another such pointer or subtract kGroups from it to get the position; null means an unknown
// name.
const Group* FindGroup(std::string_view name) {
    for (const Group& g : kGroups)
        if (name == g.name) return &g;
    return nullptr;
}

// Sets word w (1-16) of a record; words 1-4 must be whole numbers.
bool SetWord(XStageCreateInit& r, int w, std::string_view text) {
    // Word w sits at index w - 1 here because word 0, the unit id, cannot be set through this
    // function. Text such as "2.5" for word 3 has to fail rather than be rounded, hence the
    // separate whole-number path.
    if (w >= 1 && w <= 4) {
        int v = 0;
        if (!Int(text, v)) return false;
        int32_t* words[] = {&r.iCount, &r.iTickStart, &r.iTickEnd, &r.iKind};
        *words[w - 1] = v;
        return true;
    }
    if (w < 5 || w > 16) return false;
    float v = 0;
    if (!Float(text, v)) return false;
    *FloatWord(r, w) = v;
    return true;
}

// Reads words 0 to 16 as floats so that CheckEqual can compare all of them in one loop. Unlike
// SetWord it includes word 0, the unit id, so the array index is the word number itself.
float GetWord(const XStageCreateInit& r, int w) {
    const int32_t words[] = {r.iUnitID, r.iCount, r.iTickStart, r.iTickEnd, r.iKind};
    if (w <= 4) return static_cast<float>(words[w]);
    // The cast is needed because FloatWord takes a record it may change; here the result is only
    // read.
    return *FloatWord(const_cast<XStageCreateInit&>(r), w);
}

// "351-365, 367, 370" into stage numbers.
bool ReadStageList(std::string_view text, std::vector<int>& out) {
    // Numbers are appended in the order written and duplicates are kept. "351-365, 367, 370" gives
    // 15 + 1 + 1 = 17 entries; a backward range such as "365-351" is refused.
    for (std::string_view part : SplitOn(text, ", ")) {
        const size_t dash = part.find('-');
        int a = 0, b = 0;
        if (dash == std::string_view::npos) {
            if (!Int(part, a)) return false;
            b = a;
        } else if (!Int(part.substr(0, dash), a) || !Int(part.substr(dash + 1), b) || b < a) {
            return false;
        }
        for (int s = a; s <= b; ++s) out.push_back(s);
    }
    return !out.empty();
}

// "word 1 = 7, words 5, 6 = 360, 1 and words 8, 9, 10 = 6, 180, 300": one value for all words of a
// part, or one each.
std::string ReadAssignments(std::string_view text, std::vector<std::pair<int, std::string>>& out) {
    // A part cannot be found by splitting on ", ", since that also separates words and values
    // inside a part. The parts are cut where "word" begins instead, at the start of the text or
    // after a space.
    std::vector<size_t> starts;
    for (size_t at = text.find("word"); at != std::string_view::npos; at = text.find("word", at + 4))
        if (at == 0 || text[at - 1] == ' ') starts.push_back(at);
    if (starts.empty() || starts[0] != 0) return "no words in \"" + std::string(text) + "\"";
    for (size_t i = 0; i < starts.size(); ++i) {
        std::string_view part =
            text.substr(starts[i], i + 1 < starts.size() ? starts[i + 1] - starts[i] : std::string_view::npos);
        part = Trim(part);
        // A part still carries what joined it to the next one. "words 5, 6 = 360, 1 and words 8,
        // 9, 10 = 6, 180, 300" gives a first part ending in " and", which goes here; a part joined
        // by a comma loses it on the next line, as it would otherwise end up in the last value.
        if (part.size() > 4 && part.substr(part.size() - 4) == " and") part.remove_suffix(4);
        if (!part.empty() && part.back() == ',') part.remove_suffix(1);
        const size_t eq = part.find(" = ");
        const size_t sp = part.find(' ');
        if (eq == std::string_view::npos || sp > eq) return "bad words \"" + std::string(part) + "\"";
        std::vector<int> words;
        for (std::string_view w : SplitOn(part.substr(sp + 1, eq - sp - 1), ", ")) {
            int n = 0;
            if (!Int(w, n) || n < 1 || n > 16) return "bad word \"" + std::string(w) + "\"";
            words.push_back(n);
        }
        // Either one value serves all words of the part or the numbers must agree: "words 5, 6 =
        // 0" sets both to 0, "words 5, 6 = 360, 1" pairs them in order, and three words with two
        // values are an error.
        const std::vector<std::string_view> values = SplitOn(part.substr(eq + 3), ", ");
        if (values.size() != 1 && values.size() != words.size())
            return "words and values differ in number in \"" + std::string(part) + "\"";
        for (size_t k = 0; k < words.size(); ++k)
            out.emplace_back(words[k], std::string(Trim(values[values.size() == 1 ? 0 : k])));
    }
    return "";
}

// "A[-B][: v]" of a schedule row.
std::string ReadScheduleRow(std::string_view text, int kind, int mainWord,
                            const std::vector<std::pair<int, std::string>>& words, XStageCreateInit& r) {
    // The record is reset first, so nothing of an earlier row survives. The ticks go in next, then
    // the words of the run, then the value after the colon; a later step replaces what an earlier
    // one put in the same word.
    r = {};
    r.iKind = kind;
    std::string_view ticks = text, value;
    const size_t colon = text.find(": ");
    if (colon != std::string_view::npos) {
        ticks = text.substr(0, colon);
        value = text.substr(colon + 2);
    }
    // The heading decides whether rows carry a value. With main word 5, "100-200: 7" is right and
    // "100-200" is an error; with main word 0 it is the other way round.
    if ((mainWord != 0) != (colon != std::string_view::npos))
        return mainWord ? "row \"" + std::string(text) + "\" lacks its value" : "row \"" + std::string(text) + "\" has a value";
    // Without a '-' the end tick stays as the reset above left it. As the first '-' is taken for
    // the range sign, a negative start tick cannot be written here.
    const size_t dash = ticks.find('-');
    if (!Int(ticks.substr(0, dash), r.iTickStart) ||
        (dash != std::string_view::npos && !Int(ticks.substr(dash + 1), r.iTickEnd)))
        return "bad ticks \"" + std::string(ticks) + "\"";
    for (const auto& [w, v] : words)
        if (!SetWord(r, w, v)) return "bad word " + std::to_string(w) + " value \"" + v + "\"";
    if (mainWord && !SetWord(r, mainWord, value)) return "bad value \"" + std::string(value) + "\"";
    return "";
}

// The rows of one variant line.
std::string ReadVariantRows(std::string_view body, int groupKind, int mainWord, std::vector<XStageCreateInit>& rows) {
    // State of the current run: its words and kind apply to all of its rows until an item that
    // begins with "then " opens the next one. In "each with word 1 = 7: 100; 200; then 300" the
    // rows at 100 and 200 get word 1 = 7, and the row at 300 gets no words.
    std::vector<std::pair<int, std::string>> words;
    int kind = groupKind;
    int runRows = 0;
    bool each = false, haveRun = false;
    // Checks the wording of a finished run against its length: "with" stands for exactly one row,
    // "each with" for two or more. It has to run before the counters are reset for the next run,
    // and once more after the last item.
    auto closeRun = [&]() -> std::string {
        if (haveRun && !each && runRows != 1) return "a \"with\" run of " + std::to_string(runRows) + " rows";
        if (haveRun && each && runRows < 2) return "an \"each with\" run of one row";
        return "";
    };
    bool first = true;
    for (std::string_view item : SplitOn(body, "; ")) {
        item = Trim(item);
        const bool opens = first || StartsWith(item, "then ");
        if (StartsWith(item, "then ")) item.remove_prefix(5);
        first = false;
        if (opens) {
            if (std::string e = closeRun(); !e.empty()) return e;
            words.clear();
            each = true; // a run without words may hold any number of rows
            haveRun = false;
            runRows = 0;
            // Only the cool-time group mixes kinds, so each of its runs must name its own, and it
            // must be 9, 11 or 12. In "kind 11: 600; 900; then kind 12: 1200" the row at 900 takes
            // 11 from the run it belongs to.
            if (groupKind == 9) {
                if (!StartsWith(item, "kind ")) return "a cool-time run without its kind: \"" + std::string(item) + "\"";
                // The kind number ends at a space or a colon, because either words or rows may
                // follow: "kind 11 with word 5 = 1: 600" leaves "with word 5 = 1: 600", and "kind
                // 11: 600" leaves "600" once the colon is removed.
                const size_t end = item.find_first_of(" :", 5);
                if (end == std::string_view::npos || !Int(item.substr(5, end - 5), kind) ||
                    (kind != 9 && kind != 11 && kind != 12))
                    return "bad kind in \"" + std::string(item) + "\"";
                item = Trim(item.substr(end));
                if (StartsWith(item, ": ")) item.remove_prefix(2);
            }
            const bool eachWith = StartsWith(item, "each with ");
            if (eachWith || StartsWith(item, "with ")) {
                item.remove_prefix(eachWith ? 10 : 5);
                // The first ": " ends the words and starts the rows. A second one in the same
                // item, as in "with word 6 = 1: 100: 7", belongs to the row and is left for
                // ReadScheduleRow.
                const size_t colon = item.find(": ");
                if (colon == std::string_view::npos) return "words without rows: \"" + std::string(item) + "\"";
                if (std::string e = ReadAssignments(item.substr(0, colon), words); !e.empty()) return e;
                item.remove_prefix(colon + 2);
                each = eachWith;
                haveRun = true;
            }
        }
        XStageCreateInit r;
        if (std::string e = ReadScheduleRow(item, kind, mainWord, words, r); !e.empty()) return e;
        rows.push_back(r);
        ++runRows;
    }
    return closeRun();
}

// "Hold schedules (kind 15; 22 variants; value after the colon: word 5):"
bool ReadHeading(std::string_view line, std::string& group, int& variants, int& mainWord) {
    // The heading is cut into three parts at "; ". The kind number in the first part is not read,
    // as the kind of a group comes from kGroups; the second gives the number of variants and the
    // third the main word, with 0 standing for "none".
    const size_t sp = line.find(" schedules (");
    if (sp == std::string_view::npos || line.back() != ':') return false;
    group = std::string(line.substr(0, sp));
    std::string_view rest = line.substr(sp + 12);
    const std::vector<std::string_view> parts = SplitOn(rest.substr(0, rest.size() - 2), "; ");
    if (parts.size() != 3) return false;
    const size_t v = parts[1].find(" variants");
    if (v == std::string_view::npos || !Int(parts[1].substr(0, v), variants)) return false;
    if (parts[2] == "value after the colon: none") {
        mainWord = 0;
        return true;
    }
    return StartsWith(parts[2], "value after the colon: word ") && Int(parts[2].substr(28), mainWord);
}

// Lets a heading begin with a capital ("Hold") while kGroups and the variant lines write "hold".
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// One stage as its lines give it, before the layout.
struct StageText {
    // The four numbers of the "Stage ..." line. They are claims to be compared with the rows read
    // once the stage is complete, not sizes that the reading relies on.
    int iStage = 0, iRecords = 0, iUnits = 0, iEvents = 0;
    // Unit rows keep the order of the text, because other lines refer to them by index. The lead
    // rows are collected as they come and sorted by kLeadOrder at the end of the stage.
    std::vector<XStageCreateInit> units, lead;
    std::vector<std::string> variants; // block names in layout order
};

// An event row in the row notation: "k31 t9000 w1=665 w5=100", "k30 w2=4320".
std::string ReadEventRow(std::string_view text, XStageCreateInit& r) {
    r = {};
    bool kind = false;
    for (std::string_view tok : SplitOn(Trim(text), " ")) {
        if (tok.empty()) continue;
        // Only the first 'k' token is taken; a second one falls through to the last branch and is
        // reported as a bad token.
        if (tok[0] == 'k' && !kind) {
            if (!Int(tok.substr(1), r.iKind)) return "bad kind \"" + std::string(tok) + "\"";
            kind = true;
        } else if (tok[0] == 't') {
            // The search for the range sign starts at index 2, past the 't' and the first
            // character of the number, so the minus of a negative start tick is not mistaken for
            // it. In "t600-900" the dash is at 4, and the start is the three characters from index
            // 1.
            const size_t dash = tok.find('-', 2);
            if (!Int(tok.substr(1, dash == std::string_view::npos ? dash : dash - 1), r.iTickStart) ||
                (dash != std::string_view::npos && !Int(tok.substr(dash + 1), r.iTickEnd)))
                return "bad ticks \"" + std::string(tok) + "\"";
        } else if (tok[0] == 'w') {
            const size_t eq = tok.find('=');
            int w = 0;
            // Word 4 is the kind, which only the 'k' token may give. Words 2 and 3 are the ticks,
            // so "w2=4320" and "t4320" set the same field.
            if (eq == std::string_view::npos || !Int(tok.substr(1, eq - 1), w) || w == 4 || !SetWord(r, w, tok.substr(eq + 1)))
                return "bad word \"" + std::string(tok) + "\"";
        } else {
            return "bad token \"" + std::string(tok) + "\"";
        }
    }
    if (!kind) return "row without kind: \"" + std::string(text) + "\"";
    // Kinds outside kLeadOrder are refused here, so the sort at the end of the stage finds a place
    // for each lead row.
    if (std::find(std::begin(kLeadOrder), std::end(kLeadOrder), r.iKind) == std::end(kLeadOrder))
        return "kind " + std::to_string(r.iKind) + " is no setting or single row";
    return "";
}

// "(records 5 to 9)" or "(record 4)": the index range it names.
bool ReadRecordNote(std::string_view note, int& a, int& b) {
    // A note must name consecutive records. "(records 5 to 9)" may span any length, while
    // "(records 3 and 4)" is accepted only when the second number is one more than the first.
    if (StartsWith(note, "(records ") && note.back() == ')') {
        const std::string_view range = note.substr(9, note.size() - 10);
        std::vector<std::string_view> ab = SplitOn(range, " to ");
        if (ab.size() != 2) ab = SplitOn(range, " and "); // two records
        return ab.size() == 2 && Int(ab[0], a) && Int(ab[1], b) && b >= a && (range.find(" and ") == std::string_view::npos || b == a + 1);
    }
    if (StartsWith(note, "(record ") && note.back() == ')') {
        if (!Int(note.substr(8, note.size() - 9), a)) return false;
        b = a;
        return true;
    }
    return false;
}

// "kind 51: 124 x6 at 600, 108 x5 at 3000-21000 (records 0 to 4), again 5 (records 5 to 9); kind 56: ..."
std::string ReadUnitRows(std::string_view text, std::vector<XStageCreateInit>& units) {
    for (std::string_view run : SplitOn(text, "; ")) {
        run = Trim(run);
        if (!StartsWith(run, "kind ")) return "a unit run without its kind: \"" + std::string(run) + "\"";
        const size_t colon = run.find(": ");
        int kind = 0;
        if (colon == std::string_view::npos || !Int(run.substr(5, colon - 5), kind))
            return "bad unit run \"" + std::string(run) + "\"";
        for (std::string_view item : SplitOn(run.substr(colon + 2), ", ")) {
            item = Trim(item);
            std::string_view note;
            if (const size_t paren = item.find(" ("); paren != std::string_view::npos) {
                note = item.substr(paren + 1);
                item = item.substr(0, paren);
            }
            const size_t before = units.size();
            // Holds the rewritten text of a spelled-out repeat. Since item becomes a view of this
            // string below, it has to live until the end of the loop body.
            std::string again(item);
            if (StartsWith(item, "then ")) item.remove_prefix(5);
            if (StartsWith(item, "the same ") && item.size() > 20 && item.substr(item.size() - 11) == " rows again") {
                // "then the same five rows again"
                constexpr const char* kNumbers[] = {"two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
                // The count word is what remains between "the same " (9 characters) and " rows
                // again" (11), hence the 20. "the same five rows again" is 24 long, so the 4
                // characters from index 9 are "five", which becomes "again 5".
                const std::string_view n = item.substr(9, item.size() - 20);
                for (int i = 0; i < 9; ++i)
                    if (n == kNumbers[i]) again = "again " + std::to_string(i + 2);
                if (again == item) return "bad repeat \"" + std::string(item) + "\"";
                item = again;
            }
            if (StartsWith(item, "again ")) {
                int n = 0;
                // At least one row must be repeated and no more than exist so far; a larger n
                // would make the start index below wrap around.
                if (!Int(item.substr(6), n) || n < 1 || static_cast<size_t>(n) > units.size())
                    return "bad repeat \"" + std::string(item) + "\"";
                // The end is fixed before the first append, otherwise the loop would go on to copy
                // its own copies. The last n rows are taken whatever run they came from and keep
                // their own kind, so a repeat may reach back over a change of kind.
                for (size_t i = units.size() - n, end = units.size(); i < end; ++i) units.push_back(units[i]);
            } else {
                const std::vector<std::string_view> p = SplitOn(item, " ");
                XStageCreateInit r{};
                r.iKind = kind;
                // Unit ids start at 106. The words lines depend on this, as they read a bare
                // number below 106 as a record index and any other as a unit id.
                if (p.size() != 4 || p[1].size() < 2 || p[1][0] != 'x' || p[2] != "at" || !Int(p[0], r.iUnitID) ||
                    r.iUnitID < 106 || !Int(p[1].substr(1), r.iCount))
                    return "bad unit row \"" + std::string(item) + "\"";
                const size_t dash = p[3].find('-');
                // An end tick that is written must be positive, which keeps it distinct from the
                // value left in place when none is given.
                if (!Int(p[3].substr(0, dash), r.iTickStart) ||
                    (dash != std::string_view::npos && (!Int(p[3].substr(dash + 1), r.iTickEnd) || r.iTickEnd <= 0)))
                    return "bad ticks in \"" + std::string(item) + "\"";
                units.push_back(r);
            }
            if (!note.empty()) {
                // The note names the records of the run that ends here (a repeat: of its copies).
                int a = 0, b = 0;
                if (!ReadRecordNote(note, a, b)) return "bad note \"" + std::string(note) + "\"";
                // The last record named must be the newest row. A repeat must also start where its
                // copies start: with 5 rows before "again 5", last is 9 and only "(records 5 to
                // 9)" passes. For other items the first number is only kept from exceeding the
                // last record.
                const int last = static_cast<int>(units.size()) - 1;
                if (b != last || (StartsWith(item, "again ") && a != static_cast<int>(before)) || a > last)
                    return "the rows so far do not end at record " + std::to_string(b) + " (" + std::to_string(last) + ")";
            }
        }
    }
    return "";
}

// The rows that one name of a words line covers: a record (below 106), a unit id (all its rows), an id
// range "A-B" (all rows of the ids in it, A and B present), a record range, "kK" (all rows of kind K), or
// one id's rows from a tick, of a kind or by their place among its rows.
std::string Covered(std::string_view name, const std::vector<XStageCreateInit>& units, std::set<int>& rows) {
    auto ofId = [&](int id) {
        bool any = false;
        for (size_t i = 0; i < units.size(); ++i)
            if (units[i].iUnitID == id) {
                rows.insert(static_cast<int>(i));
                any = true;
            }
        return any;
    };
    if (StartsWith(name, "k")) {
        int kind = 0;
        if (!Int(name.substr(1), kind)) return "bad name \"" + std::string(name) + "\"";
        const size_t before = rows.size();
        for (size_t i = 0; i < units.size(); ++i)
            if (units[i].iKind == kind) rows.insert(static_cast<int>(i));
        return rows.size() > before ? "" : "no unit row of kind " + std::to_string(kind);
    }
    // "156@990" (the rows of an id from a tick), "159/k53" (of a kind), "124#2" (its second row).
    if (const size_t mark = name.find_first_of("@/#"); mark != std::string_view::npos) {
        int id = 0, n = 0;
        const bool ofKind = name[mark] == '/';
        if (!Int(name.substr(0, mark), id) || id < 106 || (ofKind && name.substr(mark + 1, 1) != "k") ||
            !Int(name.substr(mark + (ofKind ? 2 : 1)), n))
            return "bad name \"" + std::string(name) + "\"";
        int seen = 0;
        const size_t before = rows.size();
        for (size_t i = 0; i < units.size(); ++i) {
            if (units[i].iUnitID != id) continue;
            ++seen;
            if ((name[mark] == '@' && units[i].iTickStart == n) || (ofKind && units[i].iKind == n) ||
                (name[mark] == '#' && seen == n))
                rows.insert(static_cast<int>(i));
        }
        return rows.size() > before ? "" : "no unit row " + std::string(name);
    }
    // Searching from index 1 leaves a minus in front of the number to Int instead of reading it as
    // a range sign.
    const size_t dash = name.find('-', 1);
    int a = 0, b = 0;
    if (!Int(name.substr(0, dash), a) || (dash != std::string_view::npos && !Int(name.substr(dash + 1), b)))
        return "bad name \"" + std::string(name) + "\"";
    if (dash == std::string_view::npos) b = a;
    // Both ends must lie on the same side of 106, since a range from a record index to a unit id
    // would have no meaning.
    if (b < a || (a < 106) != (b < 106)) return "bad range \"" + std::string(name) + "\"";
    if (a < 106) {
        if (b >= static_cast<int>(units.size())) return "no record " + std::to_string(b);
        for (int i = a; i <= b; ++i) rows.insert(i);
        return "";
    }
    // Both ends of an id range must have rows, which catches a mistyped end. Ids in between may be
    // missing, so the result of ofId is ignored for them.
    if (!ofId(a) || !ofId(b)) return "no unit row of id " + std::to_string(ofId(a) ? b : a);
    for (int id = a + 1; id < b; ++id) ofId(id);
    return "";
}

// "w12: 90 (124), 150 (106), 900 (others)" or "w14/w15: 10/10 (106-108), -15/-10 (224)"; a name with a
// leading '-' takes rows out of the item ("-2 (k56, k57, -136)").
std::string ReadWordsLine(std::string_view text, const std::vector<XStageCreateInit>& units,
                          std::vector<std::map<int, float>>& given, std::vector<float>& defaults) {
    const size_t colon = text.find(": ");
    if (colon == std::string_view::npos) return "bad words line";
    // Only words 5 to 16 may be given this way; the unit id, count, ticks and kind come from the
    // unit row itself. Several words joined by '/' share one list of items, each item then needing
    // as many values.
    std::vector<int> words;
    for (std::string_view w : SplitOn(text.substr(0, colon), "/")) {
        int n = 0;
        if (w.size() < 2 || w[0] != 'w' || !Int(w.substr(1), n) || n < 5 || n > 16) return "bad word \"" + std::string(w) + "\"";
        words.push_back(n);
    }
    // Items are "V (names)", split on the ", " outside the parentheses.
    std::string_view rest = text.substr(colon + 2);
    if (!rest.empty() && rest.back() == '.') rest.remove_suffix(1);
    while (!rest.empty()) {
        // The names in the parentheses are separated by ", " just like the items, so the items are
        // peeled off one by one up to the closing parenthesis. "10/10 (106-108), -15/-10 (224)"
        // yields 10/10 for ids 106 to 108, then -15/-10 for id 224.
        const size_t open = rest.find(" (");
        const size_t close = rest.find(')');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open)
            return "bad item in \"" + std::string(rest) + "\"";
        const std::vector<std::string_view> values = SplitOn(rest.substr(0, open), "/");
        if (values.size() != words.size()) return "values and words differ in \"" + std::string(rest.substr(0, open)) + "\"";
        std::vector<float> v(values.size());
        for (size_t k = 0; k < values.size(); ++k)
            if (!Float(values[k], v[k])) return "bad value \"" + std::string(values[k]) + "\"";
        const std::string_view names = rest.substr(open + 2, close - open - 2);
        rest = rest.substr(close + 1);
        if (StartsWith(rest, ", ")) rest.remove_prefix(2);
        else if (!rest.empty()) return "bad item end \"" + std::string(rest) + "\"";
        // The value for "others" is only stored here. It is applied at the end of the stage to
        // rows without a value of their own, so it need not come last on the line.
        if (names == "others") {
            for (size_t k = 0; k < words.size(); ++k) defaults[words[k]] = v[k];
            continue;
        }
        // Names to take out are gathered apart and removed after all names are read, so their
        // place in the item does not matter. In "-2 (k56, k57, -136)" the leading -2 is the value,
        // and the -136 drops the rows of that id from those of the two kinds.
        std::set<int> rows, out;
        for (std::string_view name : SplitOn(names, ", ")) {
            name = Trim(name);
            const bool minus = !name.empty() && name[0] == '-';
            if (std::string e = Covered(minus ? name.substr(1) : name, units, minus ? out : rows); !e.empty()) return e;
        }
        for (int r : out) {
            // Each row taken out must have been named by the same item. If id 136 also had a row
            // of kind 51, "-136" beside "k56, k57" would be an error.
            if (!rows.count(r)) return "\"-\" takes out record " + std::to_string(r) + ", which the item does not name";
            rows.erase(r);
        }
        for (int r : rows)
            for (size_t k = 0; k < words.size(); ++k)
                if (!given[r].emplace(words[k], v[k]).second)
                    return "record " + std::to_string(r) + " is given word " + std::to_string(words[k]) + " twice";
    }
    return "";
}

// "Equal: r5-9 = r0-4 but w16": the copies are equal to their rows in every word but those named.
std::string CheckEqual(std::string_view text, const std::vector<XStageCreateInit>& units) {
    const size_t eq = text.find(" = ");
    const size_t but = text.find(" but ");
    if (eq == std::string_view::npos) return "bad Equal line";
    // Expands a list such as "r5-9" into record numbers through Covered, without the 'r'. Within
    // one name the numbers come out ascending, and names follow in the order written, which fixes
    // how copies and originals are paired.
    auto records = [&](std::string_view list, std::vector<int>& out) {
        for (std::string_view n : SplitOn(Trim(list), ", ")) {
            std::set<int> rows;
            if (n.empty() || n[0] != 'r' || !Covered(n.substr(1), units, rows).empty() || *rows.begin() >= 106) return false;
            out.insert(out.end(), rows.begin(), rows.end());
        }
        return true;
    };
    std::vector<int> copies, originals;
    if (!records(text.substr(0, eq), copies) ||
        !records(text.substr(eq + 3, but == std::string_view::npos ? but : but - eq - 3), originals) ||
        copies.size() != originals.size())
        return "bad Equal line";
    // The words after "but" are separated by spaces, not commas, and are left out of the
    // comparison.
    std::set<int> except;
    if (but != std::string_view::npos)
        for (std::string_view w : SplitOn(text.substr(but + 5), " ")) {
            int n = 0;
            if (w.size() < 2 || !Int(w.substr(1), n)) return "bad Equal line";
            except.insert(n);
        }
    // Records are compared by position: for "r5-9 = r0-4" that is 5 with 0, 6 with 1 and so on up
    // to 9 with 4. Word 0 is included, so the unit ids have to agree too.
    for (size_t i = 0; i < copies.size(); ++i)
        for (int w = 0; w <= 16; ++w)
            if (!except.count(w) && GetWord(units[copies[i]], w) != GetWord(units[originals[i]], w))
                return "record " + std::to_string(copies[i]) + " differs from record " + std::to_string(originals[i]) +
                       " in word " + std::to_string(w);
    return "";
}

} // namespace

bool ReadSchedules(std::string_view text, const std::string& fileName, std::map<std::string, CompactBlock>& variants,
                   std::string& error) {
    int lineNo = 0, headingLine = 0;
    std::string group;
    // An expected count of -1 means that no heading has been read yet, so closeGroup has nothing
    // to check.
    int expected = -1, seen = 0, mainWord = 0;
    const Group* current = nullptr;
    // Returns false so that callers can store the message and leave in one statement.
    auto fail = [&](int at, const std::string& what) {
        error = fileName + ":" + std::to_string(at) + ": " + what;
        return false;
    };
    auto closeGroup = [&]() {
        return expected < 0 || seen == expected ||
               fail(headingLine, group + ": " + std::to_string(seen) + " variants, not " + std::to_string(expected));
    };
    for (std::string_view line : SplitOn(text, "\n")) {
        ++lineNo;
        line = Trim(line);
        if (line.empty()) continue;
        if (!StartsWith(line, "- ")) {
            // The group before is checked before ReadHeading overwrites its name and expected
            // count. headingLine is likewise still that of the old group, so the message points to
            // the heading with the wrong number.
            if (!closeGroup()) return false;
            if (!ReadHeading(line, group, expected, mainWord)) return fail(lineNo, "not a schedules heading");
            headingLine = lineNo;
            seen = 0;
            current = nullptr;
            for (const Group& g : kGroups)
                if (SameLetters(g.name, group)) current = &g;
            if (!current) return fail(lineNo, "unknown group \"" + group + "\"");
            continue;
        }
        if (!current) return fail(lineNo, "a variant before its heading");
        line.remove_prefix(2);
        // In "- cool-time B (2 rows; stage 367): kind 11: 600; 900." the label is "cool-time B",
        // the parenthesis holds the row count and the stages, and everything after "): " is the
        // body. The result is a block CoolTimeB with two rows of kind 11.
        const size_t open = line.find(" (");
        const size_t close = line.find("): ");
        if (open == std::string_view::npos || close == std::string_view::npos || open < 2)
            return fail(lineNo, "bad variant line");
        const std::string_view label = line.substr(0, open);
        // The label must end in a space and a single capital letter, and its group must be that of
        // the heading above, as the kind and the main word were taken from there.
        const size_t sp = label.rfind(' ');
        if (sp == std::string_view::npos || sp + 2 != label.size() || !std::isupper(static_cast<unsigned char>(label.back())) ||
            FindGroup(label.substr(0, sp)) != current)
            return fail(lineNo, "bad variant name \"" + std::string(label) + "\"");
        CompactBlock b;
        b.name = BlockName(current->name, label.back());
        b.iKind = current->kind;
        const std::vector<std::string_view> head = SplitOn(line.substr(open + 2, close - open - 2), "; ");
        // Looking for " row" accepts both "1 row" and "2 rows".
        const size_t rowsAt = head.empty() ? std::string_view::npos : head[0].find(" row");
        if (head.size() != 2 || rowsAt == std::string_view::npos || !Int(head[0].substr(0, rowsAt), b.iRows))
            return fail(lineNo, "bad row count");
        std::string_view stages = head[1];
        if (StartsWith(stages, "stages ")) stages.remove_prefix(7);
        else if (StartsWith(stages, "stage ")) stages.remove_prefix(6);
        else return fail(lineNo, "bad stage list");
        if (!ReadStageList(stages, b.stages)) return fail(lineNo, "bad stage list");
        std::string_view body = Trim(line.substr(close + 3));
        if (body.empty() || body.back() != '.') return fail(lineNo, "a variant line ends with a full stop");
        body.remove_suffix(1);
        // "no rows" gives a valid, empty variant whose stated count must be 0. Such variants stay
        // in the map because stages name them like any other.
        if (body != "no rows")
            if (std::string e = ReadVariantRows(body, current->kind, mainWord, b.rows); !e.empty()) return fail(lineNo, e);
        if (static_cast<int>(b.rows.size()) != b.iRows)
            return fail(lineNo, b.name + " has " + std::to_string(b.rows.size()) + " rows, not " + std::to_string(b.iRows));
        if (!variants.emplace(b.name, b).second) return fail(lineNo, "variant " + b.name + " twice");
        ++seen;
    }
    // The last group has no heading after it to trigger the check, so it is made here.
    return closeGroup();
}

bool ReadScheduledStages(std::string_view text, const std::string& fileName,
                         const std::map<std::string, CompactBlock>& variants, std::vector<CompactStage>& stages,
                         std::string& error, std::map<std::string, std::set<int>>* naming) {
    int lineNo = 0, stageLine = 0;
    StageText s;
    // Per record, the words given by name; defaults holds the "others" value of each word, indexed
    // by the word number, hence 17 entries with 0.0 where nothing is said.
    std::vector<std::map<int, float>> given;
    std::vector<float> defaults(17, 0.0f);
    bool open = false, haveUnits = false, haveSchedules = false;
    std::vector<std::string> equals;
    auto fail = [&](int at, const std::string& what) {
        error = fileName + ":" + std::to_string(at) + ": " + what;
        return false;
    };
    // Completes the stage collected so far. It is called when the next "Stage" line appears and
    // again at the end of the text; before the first stage it does nothing.
    auto finish = [&]() {
        if (!open) return true;
        if (!haveUnits || !haveSchedules) return fail(stageLine, "stage " + std::to_string(s.iStage) + " lacks its unit rows or schedules");
        // Words 5 to 16 are filled in only now, when all words lines are known. The Equal checks
        // come after this step, since before it the records would not yet hold the values to
        // compare.
        for (size_t i = 0; i < s.units.size(); ++i)
            for (int w = 5; w <= 16; ++w) {
                auto it = given[i].find(w);
                *FloatWord(s.units[i], w) = it != given[i].end() ? it->second : defaults[w];
            }
        for (const std::string& e : equals)
            if (std::string what = CheckEqual(e, s.units); !what.empty()) return fail(stageLine, what);
        CompactStage out;
        out.iStage = s.iStage;
        CompactPart own;
        own.rows = s.units;
        // A stable sort keeps rows of the same kind in the order of the text, while the kinds
        // themselves follow kLeadOrder.
        std::stable_sort(s.lead.begin(), s.lead.end(), [](const XStageCreateInit& a, const XStageCreateInit& b) {
            auto at = [](int k) { return std::find(std::begin(kLeadOrder), std::end(kLeadOrder), k) - std::begin(kLeadOrder); };
            return at(a.iKind) < at(b.iKind);
        });
        own.rows.insert(own.rows.end(), s.lead.begin(), s.lead.end());
        out.parts.push_back(own);
        int events = static_cast<int>(s.lead.size());
        for (const std::string& name : s.variants) {
            const CompactBlock& b = variants.at(name);
            // Recorded before empty variants are skipped, because ConvertScheduled compares the
            // stage lists of those as well.
            if (naming) (*naming)[name].insert(s.iStage);
            events += static_cast<int>(b.rows.size());
            // An empty variant adds no part. ConvertScheduled leaves the same variants out of the
            // written blocks, so no stage refers to a block that is not there.
            if (b.rows.empty()) continue;
            CompactPart p;
            p.block = name;
            p.rows = b.rows;
            out.parts.push_back(p);
        }
        if (static_cast<int>(s.units.size()) != s.iUnits || events != s.iEvents || out.Count() != s.iRecords)
            return fail(stageLine, "stage " + std::to_string(s.iStage) + " has " + std::to_string(out.Count()) + " records (" +
                                       std::to_string(s.units.size()) + " unit, " + std::to_string(events) +
                                       " event), not as its count line says");
        // Stages must follow one another without a gap. Together with the check of the first stage
        // and the count of ten in ConvertScheduled, this proves that a file holds exactly its ten
        // stages.
        if (!stages.empty() && stages.back().iStage + 1 != s.iStage)
            return fail(stageLine, "stage " + std::to_string(s.iStage) + " does not follow stage " + std::to_string(stages.back().iStage));
        stages.push_back(out);
        open = false;
        return true;
    };
    for (std::string_view line : SplitOn(text, "\n")) {
        ++lineNo;
        line = Trim(line);
        if (line.empty()) continue;
        if (StartsWith(line, "Stage ")) {
            // The previous stage must be finished before its state is cleared just below.
            if (!finish()) return false;
            s = StageText{};
            given.clear();
            equals.clear();
            std::fill(defaults.begin(), defaults.end(), 0.0f);
            haveUnits = haveSchedules = false;
            char tail[8] = {};
            // The final %1s picks up the full stop, so a count of 5 also shows that the literal
            // text before it matched; without it sscanf would report 4 numbers even if the end of
            // the line were wrong.
            if (std::sscanf(std::string(line).c_str(), "Stage %d: %d records, %d unit rows then %d event rows%1s", &s.iStage,
                            &s.iRecords, &s.iUnits, &s.iEvents, tail) != 5 ||
                std::string(tail) != ".")
                return fail(lineNo, "bad count line");
            stageLine = lineNo;
            open = true;
            continue;
        }
        if (!open) return fail(lineNo, "a line before its stage");
        if (!StartsWith(line, "- ")) return fail(lineNo, "not a stage line");
        line.remove_prefix(2);
        // Both lines feed the same list, as kLeadOrder covers the setting kinds and the single
        // event kinds alike. Which of the two lines comes first affects only rows of the same
        // kind.
        if (StartsWith(line, "Setting rows: ") || StartsWith(line, "Single event rows: ")) {
            std::string_view rows = line.substr(line.find(": ") + 2);
            if (!rows.empty() && rows.back() == '.') rows.remove_suffix(1);
            if (rows == "none") continue;
            for (std::string_view item : SplitOn(rows, "; ")) {
                XStageCreateInit r;
                if (std::string e = ReadEventRow(item, r); !e.empty()) return fail(lineNo, e);
                s.lead.push_back(r);
            }
        } else if (StartsWith(line, "Unit rows")) {
            if (haveUnits) return fail(lineNo, "unit rows twice");
            const size_t from = line.find("in table order: ");
            if (from == std::string_view::npos) return fail(lineNo, "unit rows without \"in table order: \"");
            std::string_view rows = line.substr(from + 16);
            if (!rows.empty() && rows.back() == '.') rows.remove_suffix(1);
            if (std::string e = ReadUnitRows(rows, s.units); !e.empty()) return fail(lineNo, e);
            // One empty map per unit row. ReadWordsLine indexes this by record number, which is
            // why words lines are refused until the unit rows are known.
            given.assign(s.units.size(), {});
            haveUnits = true;
        } else if (StartsWith(line, "w")) {
            if (!haveUnits) return fail(lineNo, "words before the unit rows");
            if (std::string e = ReadWordsLine(line, s.units, given, defaults); !e.empty()) return fail(lineNo, e);
        } else if (StartsWith(line, "Equal: ")) {
            // Kept as text until the stage is complete, so an Equal line may stand before the
            // words lines it depends on.
            equals.emplace_back(line.substr(7));
        } else if (StartsWith(line, "Event schedules: ")) {
            std::string_view list = line.substr(17);
            if (!list.empty() && list.back() == '.') list.remove_suffix(1);
            // Keyed by the position in kGroups, so going through the map gives the layout order
            // however the line lists the groups.
            std::map<int, std::string> byGroup;
            for (std::string_view item : SplitOn(list, ", ")) {
                if (const size_t paren = item.find(" (none)"); paren != std::string_view::npos) item = item.substr(0, paren);
                const size_t sp = item.rfind(' ');
                const Group* g = sp == std::string_view::npos ? nullptr : FindGroup(item.substr(0, sp));
                if (!g || sp + 2 != item.size()) return fail(lineNo, "bad schedule \"" + std::string(item) + "\"");
                const std::string name = BlockName(g->name, item.back());
                if (!variants.count(name)) return fail(lineNo, "no variant " + name);
                if (!byGroup.emplace(static_cast<int>(g - kGroups), name).second) return fail(lineNo, "a group named twice");
            }
            // As no group can be entered twice, a size equal to that of kGroups means that each
            // group is there once.
            if (byGroup.size() != std::size(kGroups)) return fail(lineNo, "not one variant of each of the ten groups");
            for (const auto& [at, name] : byGroup) s.variants.push_back(name);
            haveSchedules = true;
        } else {
            return fail(lineNo, "not a stage line");
        }
    }
    return finish();
}

bool ConvertScheduled(const std::string& scheduleDir, const std::string& outDir, std::string& error) {
    namespace fs = std::filesystem;
    std::string text;
    if (!ReadTextFile(fs::path(scheduleDir) / "blocks.txt", text)) {
        error = scheduleDir + "/blocks.txt: cannot read";
        return false;
    }
    // A fixed name for messages and for the generated text, independent of the directory that was
    // passed in.
    const std::string blocksName = "schedules/blocks.txt";
    std::map<std::string, CompactBlock> variants;
    if (!ReadSchedules(text, blocksName, variants, error)) return false;
    std::vector<std::pair<int, fs::path>> files;
    if (!ListTenStageFiles(scheduleDir, files, error)) return false;
    // naming collects, over all stage files, which stages name each variant; it is compared with
    // the variants' own stage lists at the end.
    std::map<std::string, std::set<int>> naming, spans;
    std::set<int> present;
    std::vector<std::pair<fs::path, std::string>> outputs;
    for (const auto& [first, path] : files) {
        const std::string name = "schedules/" + path.filename().string();
        if (!ReadTextFile(path, text)) {
            error = path.string() + ": cannot read";
            return false;
        }
        std::vector<CompactStage> stages;
        if (!ReadScheduledStages(text, name, variants, stages, error, &naming)) return false;
        // Stages already follow each other without gaps, so ten of them beginning with first are
        // first to first + 9.
        if (stages.size() != 10 || stages.front().iStage != first) {
            error = name + ": does not hold the ten stages from " + std::to_string(first);
            return false;
        }
        for (int st = first; st < first + 10; ++st) present.insert(st);
        outputs.emplace_back(fs::path(outDir) / ("StageDefs" + std::to_string(first) + ".cpp"),
                             WriteStagePartsFile(first, stages, name, "StageBlocksScheduled.h", spans));
    }
    // The stage lists of the variants against the stages that name them, both ways, as far as the files go;
    // an empty variant is no span, so only those with rows are written.
    std::map<std::string, CompactBlock> written;
    for (const auto& [name, b] : variants) {
        std::set<int> listed;
        // Stages whose files were not found are left out of the comparison, so a partial set of
        // files can still be converted. If a variant lists 351-365 and only the file of 351 to 360
        // is there, just those ten must name it.
        for (int st : b.stages)
            if (present.count(st)) listed.insert(st);
        auto it = naming.find(name);
        // Both sides are sets, so order and repeats in the list do not matter. A variant that no
        // stage names passes only if none of its listed stages were read.
        if ((it == naming.end() ? std::set<int>() : it->second) != listed) {
            error = blocksName + ": variant " + name + " lists other stages than those that name it";
            return false;
        }
        if (!b.rows.empty()) written.emplace(name, b);
    }
    outputs.emplace_back(fs::path(outDir) / "StageBlocksScheduled.h", WriteBlocksHeader(written, blocksName));
    outputs.emplace_back(fs::path(outDir) / "StageBlocksScheduled.cpp",
                         WriteBlocksSource(written, blocksName, "StageBlocksScheduled.h"));
    // The outputs have been held in memory up to here, so an error found earlier leaves the output
    // directory untouched.
    return WriteOutputs(outputs, error);
}

} // namespace stagegen
