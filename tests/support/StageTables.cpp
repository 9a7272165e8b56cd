/*
 * Rebuilds the cells of a written stage table from the records the game builds and compares the
 * two as text. CheckMemberTable splits the markdown into rows, LoadStage builds the records of
 * each stage a row names, and CheckColumn picks by header the rule that turns those records into a
 * cell. Differs then compares the strings exactly, so number format, separators and order all
 * count. An empty string means agreement all the way up; anything else is the message to report.
 */
#include "support/StageTables.h"

#include "stage/CXGameUIStage.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

namespace stage_test {

namespace {

// Strips spaces only, so a tab or carriage return stays. The result is a view into the caller's
// characters and lives no longer than they do.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    line = Trim(line);
    // A lone bar is refused here too, since cutting both outer bars from it would make the length
    // below wrap around. The empty result tells the caller that the line is no table row.
    if (line.size() < 2 || line.front() != '|' || line.back() != '|') return cells;
    line = line.substr(1, line.size() - 2);
    for (size_t at = 0;;) {
        size_t bar = line.find('|', at);
        // The last cell has no bar after it, so the loop ends on it; two bars side by side yield
        // an empty cell rather than none.
        cells.push_back(Trim(line.substr(at, bar == std::string_view::npos ? bar : bar - at)));
        if (bar == std::string_view::npos) return cells;
        at = bar + 1;
    }
}

// Narrowing to float gives the shortest digits that read back as the same float: 0.1f held as a
// double would otherwise print as 0.10000000149011612. Whole values carry no point, so 2500 is
// "2500", but 100000 becomes "1e+05" because that is shorter.
std::string Num(double v) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    return std::string(buf, p);
}

std::string Join(const std::vector<std::string>& parts, const char* sep) {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? sep : "") + parts[i];
    return s;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

std::string Differs(std::string_view header, std::string_view want, const std::string& got) {
    if (got == want) return "";
    return std::string(header) + ": want \"" + std::string(want) + "\", table gives \"" + got + "\"";
}

// A load-time record's float words; "-" / "none" for no record, "all 0" for a record of zeros.
std::string LoadTimeRecord(const StageTable& t, int kind, std::string_view cell) {
    std::vector<XStageCreateInit> recs = t.OfKind(kind);
    // The cell's own spelling decides how a missing record is written; with any cell but "none"
    // the answer is "-".
    if (recs.empty()) return cell == "none" ? "none" : "-";
    if (recs.size() > 1) return "more than one";
    std::string words = FloatWords(recs[0]);
    return words.empty() ? "all 0" : words;
}

// Unit rows are passed over, as are kinds 5 and 30; the kind-30 record keeps the battle area in
// iTickStart, which would pass for a tick here. Without any event row the result is 0.
int LargestEventTick(const StageTable& t) {
    int largest = 0;
    for (const XStageCreateInit& r : t.Rows())
        if (r.iUnitID == 0 && r.iKind != 5 && r.iKind != 30) largest = std::max({largest, r.iTickStart, r.iTickEnd});
    return largest;
}

} // namespace

std::vector<XStageCreateInit> StageTable::Units() const {
    std::vector<XStageCreateInit> out;
    for (const XStageCreateInit& r : Rows())
        if (r.iUnitID != 0) out.push_back(r);
    return out;
}

// Unit rows carry a kind of their own in iKind, so the test on iUnitID is what keeps a producer
// out of the event records with the same number.
std::vector<XStageCreateInit> StageTable::OfKind(int kind) const {
    std::vector<XStageCreateInit> out;
    for (const XStageCreateInit& r : Rows())
        if (r.iUnitID == 0 && r.iKind == kind) out.push_back(r);
    return out;
}

StageTable LoadStage(int stage) {
    CXGameUIStage owner;
    StageTable t;
    t.iStage = stage;
    // The returned array goes to t.rows, which frees it with delete[], so it outlives the local
    // owner. The count has to be read after this call, because the build sets it.
    t.rows.reset(owner.SetStageCreateInit(stage - 1));
    t.iCount = owner.m_iStageCreateCount;
    return t;
}

// Words 0 to 4 are the integers, 5 to 16 the four vectors, three words to each. Word 12 gives (12
// - 5) / 3 = 2 with remainder 1, so vStepTick.y; word 8 is vStep.x. Callers must keep the index
// within 0 to 16, or it runs past the arrays.
double Word(const XStageCreateInit& r, int word) {
    const int32_t ints[] = {r.iUnitID, r.iCount, r.iTickStart, r.iTickEnd, r.iKind};
    if (word < 5) return ints[word];
    const PVRTVec3* vecs[] = {&r.vParam, &r.vStep, &r.vStepTick, &r.vBonus};
    const PVRTVec3& v = *vecs[(word - 5) / 3];
    const float f[] = {v.x, v.y, v.z};
    return f[(word - 5) % 3];
}

std::string FloatWords(const XStageCreateInit& r) {
    std::vector<std::string> parts;
    for (int w = 5; w <= 16; ++w)
        if (Word(r, w) != 0) parts.push_back("w" + std::to_string(w) + "=" + Num(Word(r, w)));
    return Join(parts, " ");
}

// The branches are tried from the top and the first match returns, so their order matters. Prefix
// tests serve headers with varying tails, and the test that reads a header as a tick range comes
// last, after the named ones.
std::string CheckColumn(std::string_view header, std::string_view cell, const StageTable& t) {
    const std::vector<XStageCreateInit> units = t.Units();
    // Whatever is no unit row counts as an event, so 52 records with 40 units are written "52 (40
    // + 12)".
    const int events = t.iCount - static_cast<int>(units.size());
    if (StartsWith(header, "Size") || StartsWith(header, "Records (unit + event)")) {
        return Differs(header, cell,
                       std::to_string(t.iCount) + " (" + std::to_string(units.size()) + " + " + std::to_string(events) + ")");
    }
    if (StartsWith(header, "Area")) {
        std::vector<XStageCreateInit> area = t.OfKind(30);
        return Differs(header, cell, area.size() == 1 ? std::to_string(area[0].iTickStart) : "not one kind-30 record");
    }
    if (header == "Kind 34" || header == "Background (kind 34)") return Differs(header, cell, LoadTimeRecord(t, 34, cell));
    if (header == "Quest (kind 36)") return Differs(header, cell, LoadTimeRecord(t, 36, cell));
    if (StartsWith(header, "Producers (first-last start)")) {
        int first = 0, last = 0;
        for (size_t i = 0; i < units.size(); ++i) {
            // The first unit seeds both bounds; starting from the 0 they hold could pin the
            // minimum at 0. A table without units gives "0 (0-0)".
            first = i ? std::min(first, units[i].iTickStart) : units[i].iTickStart;
            last = i ? std::max(last, units[i].iTickStart) : units[i].iTickStart;
        }
        return Differs(header, cell,
                       std::to_string(units.size()) + " (" + std::to_string(first) + "-" + std::to_string(last) + ")");
    }
    // Two notations share this header: an " x" in the cell means the short form, anything else
    // goes to the next branch.
    if (header == "Producer kinds" && cell.find(" x") != std::string_view::npos) {
        // "51 x11, 53 x1": every kind in rising order
        std::map<int, int> byKind;
        for (const XStageCreateInit& u : units) ++byKind[u.iKind];
        std::vector<std::string> parts;
        for (auto [kind, n] : byKind) parts.push_back(std::to_string(kind) + " x" + std::to_string(n));
        return Differs(header, cell, Join(parts, ", "));
    }
    if (header == "Producer kinds") {
        // "10 of kind 51, 3 of kind 57": the order of the cell, every producer counted once
        std::map<int, int> byKind;
        for (const XStageCreateInit& u : units) ++byKind[u.iKind];
        std::vector<std::string> parts;
        std::stringstream in{std::string(cell)};
        std::string part;
        while (std::getline(in, part, ',')) {
            int n = 0, kind = 0;
            if (std::sscanf(part.c_str(), " %d of kind %d", &n, &kind) != 2) return "unreadable cell " + part;
            parts.push_back(std::to_string(byKind[kind]) + " of kind " + std::to_string(kind));
            // Removing the kind leaves the unlisted ones for the loop below, which appends them:
            // with 10 of kind 51 and 3 of kind 57 built, the cell "10 of kind 51" is set against
            // "10 of kind 51, 3 of kind 57" and fails. A kind listed twice counts 0 the second
            // time.
            byKind.erase(kind);
        }
        for (auto [kind, n] : byKind) parts.push_back(std::to_string(n) + " of kind " + std::to_string(kind));
        return Differs(header, cell, Join(parts, ", "));
    }
    if (StartsWith(header, "Waves (kind 3")) {
        std::vector<XStageCreateInit> waves = t.OfKind(3);
        int sum = 0;
        for (const XStageCreateInit& w : waves) sum += w.iCount;
        return Differs(header, cell, std::to_string(waves.size()) + " / " + std::to_string(sum));
    }
    if (header == "Hold ladder (kind 15 w5)") {
        std::vector<std::string> parts;
        for (const XStageCreateInit& r : t.OfKind(15)) parts.push_back(Num(r.vParam.x));
        return Differs(header, cell, Join(parts, " "));
    }
    if (header == "w5 by rung" || header == "w8 by rung") {
        std::vector<std::string> parts;
        for (const XStageCreateInit& r : t.OfKind(15)) parts.push_back(Num(header[1] == '5' ? r.vParam.x : r.vStep.x));
        return Differs(header, cell, Join(parts, " "));
    }
    // Same figures as the wave column; a difference is then reported under "Waves (kind 3)".
    if (header == "Records / sum of word 1") return CheckColumn("Waves (kind 3)", cell, t);
    if (header == "Gates (kind 73)") return Differs(header, cell, std::to_string(t.OfKind(73).size()));
    if (header == "Gates (kind 73 w5, table order)") {
        std::vector<std::string> limits;
        std::set<float> distances;
        for (const XStageCreateInit& r : t.OfKind(73)) {
            limits.push_back(Num(r.vParam.x));
            // Non-zero distances are kept once each, in rising order: gates with word 5 of 3 and 5
            // that share a word 6 of 400 give "3, 5 (w6 400)".
            if (r.vParam.y != 0) distances.insert(r.vParam.y);
        }
        std::string got = Join(limits, ", ");
        if (!distances.empty()) {
            std::vector<std::string> d;
            for (float v : distances) d.push_back(Num(v));
            got += " (w6 " + Join(d, ", ") + ")";
        }
        return Differs(header, cell, got);
    }
    if (header == "Largest tick" || header == "Last tick" || header == "Largest event w2/w3" ||
        header == "Last timeline tick")
        return Differs(header, cell, std::to_string(LargestEventTick(t)));
    if (StartsWith(header, "Rungs / gates / cuts / levels")) {
        size_t cuts = 0;
        for (int k = 9; k <= 14; ++k) cuts += t.OfKind(k).size();
        return Differs(header, cell,
                       std::to_string(t.OfKind(15).size()) + " / " + std::to_string(t.OfKind(73).size()) + " / " +
                           std::to_string(cuts) + " / " + std::to_string(t.OfKind(72).size()));
    }
    if (header == "Kind 72 ladder (w5)") {
        std::vector<std::string> parts;
        for (const XStageCreateInit& r : t.OfKind(72)) parts.push_back(Num(r.vParam.x));
        return Differs(header, cell, Join(parts, " / "));
    }
    if (header == "Producer ids") {
        // distinct unit ids in runs: "106-111, 124"
        std::set<int> ids;
        for (const XStageCreateInit& u : units) ids.insert(u.iUnitID);
        std::vector<std::string> runs;
        // The inner loop moves the iterator, so this one has no step. From 106, 107, 124 it stops
        // on 124 with last at 107 and writes "106-107"; the next round reaches the end and writes
        // "124" alone.
        for (auto it = ids.begin(); it != ids.end();) {
            int first = *it, last = first;
            while (++it != ids.end() && *it == last + 1) last = *it;
            runs.push_back(first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last));
        }
        return Differs(header, cell, Join(runs, ", "));
    }
    if (StartsWith(header, "word 5, rungs") || StartsWith(header, "word 8, rungs")) {
        // the first n rungs, comma-separated; "(rungs 9-12: 5)" also checks the rungs after them
        const std::vector<XStageCreateInit> rungs = t.OfKind(15);
        int n = 0;
        std::sscanf(std::string(header).c_str() + header.find("1-") + 2, "%d", &n);
        // a row that lists more rungs than the header ("160 (12 rungs)") is checked on all of them
        n = std::max(n, static_cast<int>(std::count(cell.begin(), cell.end(), ',')) + 1);
        std::vector<std::string> parts;
        for (int i = 0; i < n && i < static_cast<int>(rungs.size()); ++i)
            parts.push_back(Num(header[5] == '5' ? rungs[i].vParam.x : rungs[i].vStep.x));
        std::string got = Join(parts, ", ");
        int from = 0, to = 0, rest = 0;
        // A word 8 header fails at the literal text, so this part is for word 5 alone. The %*d is
        // read but not counted, which makes 3 the full match.
        if (std::sscanf(std::string(header).c_str(), "word 5, rungs 1-%*d (rungs %d-%d: %d)", &from, &to, &rest) == 3) {
            // Each departure from what the header claims is added to the text, so the cell must
            // state it to pass. Under "(rungs 9-12: 5)", a table of 11 rungs adds " (11 rungs)",
            // and a 7 on rung 10 adds " (rung 10: 7)".
            if (static_cast<int>(rungs.size()) != to) got += " (" + std::to_string(rungs.size()) + " rungs)";
            for (int i = from - 1; i < to && i < static_cast<int>(rungs.size()); ++i)
                if (rungs[i].vParam.x != rest) got += " (rung " + std::to_string(i + 1) + ": " + Num(rungs[i].vParam.x) + ")";
        }
        return Differs(header, cell, got);
    }
    if (header == "first rung with word 8") {
        const std::vector<XStageCreateInit> rungs = t.OfKind(15);
        for (size_t i = 0; i < rungs.size(); ++i)
            if (rungs[i].vStep.x != 0)
                return Differs(header, cell, std::to_string(i + 1) + " (" + Num(rungs[i].vStep.x) + ")");
        return Differs(header, cell, "none");
    }
    if (header == "word 8") {
        // "from rung 7: 80, 60, ..." (every later rung) or "none"
        const std::vector<XStageCreateInit> rungs = t.OfKind(15);
        size_t first = rungs.size();
        // The condition on first ends the search at the earliest rung with a non-zero word 8;
        // zeros after it are still listed.
        for (size_t i = 0; i < rungs.size() && first == rungs.size(); ++i)
            if (rungs[i].vStep.x != 0) first = i;
        if (first == rungs.size()) return Differs(header, cell, "none");
        std::vector<std::string> parts;
        for (size_t i = first; i < rungs.size(); ++i) parts.push_back(Num(rungs[i].vStep.x));
        return Differs(header, cell, "from rung " + std::to_string(first + 1) + ": " + Join(parts, ", "));
    }
    if (header == "waves / levels at their starts") return CheckColumn("Waves (kind 3)", cell, t);
    if (header == "ticks of the list left out" || header == "added") {
        // against the 24-wave list that every stage from 150 starts from
        static const int kList[] = {30,    300,   900,   1500,  2100,  3000,  4500,  6000,  7500,  9000,  10500, 12000,
                                    13500, 15000, 16500, 18000, 19500, 21000, 22500, 24000, 27000, 30000, 45000, 60000};
        const std::vector<XStageCreateInit> waves = t.OfKind(3);
        auto stepped = [](const XStageCreateInit& w) { return w.vStepTick.x != 0; };
        std::vector<std::string> parts;
        if (header == "added") {
            for (const XStageCreateInit& w : waves) {
                const bool listed = std::find(std::begin(kList), std::end(kList), w.iTickStart) != std::end(kList);
                // Listed waves from tick 30000 on may step without being named. A stepped wave at
                // 3000 is reported, one at 45000 is not, and a tick outside the list is reported
                // as a plain wave whether it steps or not.
                const bool listedStepped = w.iTickStart >= 30000;
                if (!listed)
                    parts.push_back("wave at " + std::to_string(w.iTickStart));
                else if (stepped(w) && !listedStepped)
                    parts.push_back("stepped wave at " + std::to_string(w.iTickStart));
            }
            return Differs(header, cell, parts.empty() ? "-" : Join(parts, ", "));
        }
        for (int tick : kList)
            if (std::none_of(waves.begin(), waves.end(), [&](const XStageCreateInit& w) { return w.iTickStart == tick; }))
                parts.push_back(std::to_string(tick));
        return Differs(header, cell, parts.empty() ? "none" : Join(parts, ", "));
    }
    // Stages 201 on.
    if (header == "Member") return Differs(header, cell, "`CXGameUIStage::GetStageCreateInit" + std::to_string(t.iStage) + "`");
    if (header == "Battle area (kind 30)") {
        std::vector<XStageCreateInit> area = t.OfKind(30);
        return Differs(header, cell, area.size() == 1 ? std::to_string(area[0].iTickStart) : "not one kind-30 record");
    }
    if (header == "Background (kinds 34, 76)") {
        std::vector<XStageCreateInit> base = t.OfKind(76);
        // a table without kind 34 is written "34: none; 76: ..." or "76: ..."
        std::string got = t.OfKind(34).empty() && !StartsWith(cell, "34:") ? "76: " : "34: " + LoadTimeRecord(t, 34, "none") + "; 76: ";
        if (base.size() != 1) return Differs(header, cell, got + "not one kind-76 record");
        std::string words = FloatWords(base[0]);
        // The tick is written even without float words: "76: t300 w5=2" or just "76: t300".
        got += "t" + std::to_string(base[0].iTickStart) + (words.empty() ? "" : " " + words);
        return Differs(header, cell, got);
    }
    if (header == "Stage quest (kind 36)") {
        std::vector<XStageCreateInit> quest = t.OfKind(36);
        if (quest.size() != 1) return Differs(header, cell, "not one kind-36 record");
        // Word 5 is written as the type even when it is 0; the later words appear only when
        // non-zero, as in "type 3, w6=10".
        std::vector<std::string> parts = {"type " + Num(quest[0].vParam.x)};
        for (int w = 6; w <= 16; ++w)
            if (Word(quest[0], w) != 0) parts.push_back("w" + std::to_string(w) + "=" + Num(Word(quest[0], w)));
        return Differs(header, cell, Join(parts, ", "));
    }
    if (header == "Enemy unit types") {
        std::set<int> ids;
        for (const XStageCreateInit& u : units) ids.insert(u.iUnitID);
        if (ids.empty()) return Differs(header, cell, "none");
        // The set is sorted, so the range is its two ends: 106, 107 and 124 give "3: 106-124",
        // with the gap visible only through the count.
        return Differs(header, cell,
                       std::to_string(ids.size()) + ": " + std::to_string(*ids.begin()) + "-" + std::to_string(*ids.rbegin()));
    }
    if (header == "Producer rows by kind") {
        std::map<int, int> byKind;
        for (const XStageCreateInit& u : units) ++byKind[u.iKind];
        std::vector<std::string> parts;
        for (auto [kind, n] : byKind) parts.push_back(std::to_string(kind) + "x" + std::to_string(n));
        return Differs(header, cell, Join(parts, " "));
    }
    // Which rows are a stage's own and which its blocks' is the converter's to check as it lays the
    // tables out; the built table does not tell them apart.
    if (header == "Blocks used" || header == "Own event rows") return "";
    {
        // a rung window as a header: "30-3000", "90000-end"; the cell is that rung's word 5
        int start = 0, end = 0;
        char tail[8] = {};
        const std::string h(header);
        // For "30-3000" the first scan reads both numbers. On "90000-end" it stops after one, and
        // the second scan takes the word into tail while end keeps its 0, so such a window matches
        // a rung whose iTickEnd is 0. Seven characters leave room for the terminator.
        if (std::sscanf(h.c_str(), "%d-%d", &start, &end) == 2 || std::sscanf(h.c_str(), "%d-%7s", &start, tail) == 2) {
            for (const XStageCreateInit& r : t.OfKind(15))
                if (r.iTickStart == start && r.iTickEnd == end) return Differs(header, cell, Num(r.vParam.x));
            return Differs(header, cell, "no rung on this window");
        }
    }
    return "no check for the column \"" + std::string(header) + "\"";
}

std::vector<std::string> CheckMemberTable(std::string_view markdown) {
    std::vector<std::string> faults;
    std::vector<std::string> header;
    std::stringstream in{std::string(markdown)};
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string_view> cells = Cells(line);
        if (cells.empty()) continue;
        if (header.empty()) {
            // The names are copied into strings because the cells are views into line, which the
            // next getline overwrites.
            header.assign(cells.begin(), cells.end());
            continue;
        }
        if (cells[0] == "---") continue;
        // The loop below pairs cells with header by index, so a row of another length is reported
        // and left unchecked.
        if (cells.size() != header.size()) {
            faults.push_back("row with the wrong number of cells: " + line);
            continue;
        }
        // "136, 138": one row for several stages
        std::stringstream stages{std::string(cells[0])};
        std::string one;
        while (std::getline(stages, one, ',')) {
            int stage = 0;
            // from_chars does not skip leading spaces, so the " 138" out of "136, 138" has to be
            // trimmed first.
            const std::string_view num = Trim(one);
            std::from_chars(num.data(), num.data() + num.size(), stage);
            const StageTable t = LoadStage(stage);
            for (size_t i = 1; i < cells.size(); ++i) {
                std::string fault = CheckColumn(header[i], cells[i], t);
                if (!fault.empty()) faults.push_back("stage " + std::to_string(stage) + ": " + fault);
            }
            // Cells such as "none" or "-" can hold for a stage that built nothing, so an empty
            // table is reported on its own.
            if (t.iCount == 0) faults.push_back("stage " + std::string(num) + " has no table");
        }
    }
    // Text without a single table row would otherwise pass with nothing checked.
    if (header.empty()) faults.push_back("no table");
    return faults;
}

} // namespace stage_test
