// Writes the stage tables of campaign stages 1-100 and the Zoruzirazov table into src/stage/defs, ten
// stages a file. Stages 1, 10 and 100 and the Zoruzirazov table are copied as transcribed; every other
// stage is expanded from its summary row in the group order of the tables, with word values drawn from
// the typical values by a fixed-seed generator, so two runs write identical files. Every expanded table
// is summarised again and must give back its row.
#include "stagegen/StageSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace stagegen {
namespace {

// Shared part of the generator seeds. Changing it redraws the values of all expanded stages, while
// the transcribed stages stay as they are because they bypass the generator.
constexpr uint32_t c_iSeed = 20260101u;

// xorshift32: the same sequence on every platform and library.
class Rng {
public:
    // A zero state would stay zero forever under the shifts and xors of Next, so seed 0 is
    // replaced by 1.
    explicit Rng(uint32_t seed) : m_s(seed ? seed : 1u) {
        // Eight steps are thrown away so that the close seeds of neighbouring stages have drifted
        // apart before the first value is used.
        for (int i = 0; i < 8; ++i) Next();
    }
    uint32_t Next() {
        m_s ^= m_s << 13;
        m_s ^= m_s >> 17;
        m_s ^= m_s << 5;
        return m_s;
    }
    // Gives 0 to n - 1. For n of 0 or less it returns 0 without advancing the state, so such a
    // call does not shift the later draws.
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    // Takes one draw whatever the result: 0 percent never succeeds and 100 percent always does,
    // since Below(100) is 0 to 99.
    bool Chance(int percent) { return Below(100) < percent; }
    // The list must not be empty. A value written twice has twice the chance: {1, 2, 3, 3, 4}
    // gives 3 in two of five cases.
    template <class T>
    T Pick(std::initializer_list<T> list) {
        return *(list.begin() + Below(static_cast<int>(list.size())));
    }
    template <class T>
    T Pick(const std::vector<T>& list) {
        return list[Below(static_cast<int>(list.size()))];
    }

private:
    uint32_t m_s;
};

using Rows = std::vector<XStageCreateInit>;

XStageCreateInit Make(int unit, int count, int start, int end, int kind) {
    XStageCreateInit r;
    r.iUnitID = unit;
    r.iCount = count;
    r.iTickStart = start;
    r.iTickEnd = end;
    r.iKind = kind;
    return r;
}

// Takes the kind first, where Make takes it last. Start and end are plain words of the record, and
// some kinds carry something else in them: the emergency spawns store a threshold and a unit id
// there, the danger records a threshold and a duration.
XStageCreateInit Event(int kind, int count, int start, int end) { return Make(0, count, start, end, kind); }

// A kind that is not listed counts as 0, so the Build methods can loop up to the result without
// asking whether the stage has that kind at all.
int CountOf(const std::vector<XStageKindCount>& list, int kind) {
    for (const XStageKindCount& k : list)
        if (k.iKind == kind) return k.iCount;
    return 0;
}

bool In(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

// One stage's expansion; the stage number selects the rules of its range.
class StageBuilder {
public:
    // The seed depends on the stage number alone, so editing one stage's row leaves the random
    // values of the other stages untouched. Stage 2, for example, starts from 20260101 + 15838 =
    // 20275939.
    explicit StageBuilder(const XStageSummary& s) : m_s(s), m_rng(c_iSeed + 7919u * static_cast<uint32_t>(s.iStage)) {}

    // The order of the calls matters twice. The appended groups give the record order of the
    // table, and the calls also consume the shared generator in turn, so moving one that draws
    // changes the values after it. BuildUnits has to run first because BuildEmergency picks from
    // the producer ids it collects.
    Rows Build() {
        Rows units = BuildUnits();
        Rows spawns = BuildEmergency();
        Rows setup = BuildSetUp();
        Rows out = units;
        // The item drops are taken out of setup as they are copied, so the later append of setup
        // does not write them a second time.
        if (m_s.iStage == 47) {
            // This stage lists its item drops before the emergency spawns.
            MoveKind(setup, out, 31);
        }
        Append(out, spawns);
        Append(out, setup);
        Append(out, BuildUnitLimits());
        Append(out, BuildWaves());
        Append(out, BuildLevelDowns());
        Append(out, BuildDanger());
        Append(out, BuildPlayerNear());
        Append(out, BuildReinforcement());
        // Built here but appended after the cooldown cuts in stage 80. Neither of the two methods
        // draws from the generator, so the swap changes the record order and no values.
        Rows attackMode = BuildAttackMode();
        if (m_s.iStage != 80) Append(out, attackMode);
        Append(out, BuildCoolTimeCuts());
        if (m_s.iStage == 80) Append(out, attackMode);
        Append(out, BuildGates());
        Append(out, BuildPatternRemoval());
        Append(out, BuildKillBonus());
        Append(out, BuildTrailing());
        return out;
    }

private:
    bool Early() const { return m_s.iStage <= 50; }
    int Other(int kind) const { return CountOf(m_s.vOtherKinds, kind); }

    static void Append(Rows& to, const Rows& from) { to.insert(to.end(), from.begin(), from.end()); }
    static void MoveKind(Rows& from, Rows& to, int kind) {
        // The iterator advances only when nothing was erased, because erase already returns the
        // element after the removed one. The moved records keep their order.
        for (auto it = from.begin(); it != from.end();) {
            if (it->iKind == kind) {
                to.push_back(*it);
                it = from.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Producer start ticks grow through the table; the first opens the battle.
    int UnitStartTick(int slot) {
        static const int kEarly[] = {30, 90, 150, 300, 600, 900, 1200, 1500, 2100, 2700, 3000, 3600, 4500};
        static const int kLate[] = {30, 150, 300, 600, 900, 1500, 1800, 2100, 2700, 3000, 3600, 4500, 6000, 7500};
        // Slot 0 returns without a draw, so the first record's tick does not use up a random
        // value.
        if (slot == 0) return 30;
        const int* list = Early() ? kEarly : kLate;
        const int n = Early() ? static_cast<int>(std::size(kEarly)) : static_cast<int>(std::size(kLate));
        // Only the upper bound grows with the slot, so a later producer can still draw an early
        // tick. Slot 2 gives top = 4 and Below(5), which for an early stage means one of 30, 90,
        // 150, 300 and 600. The bound stops at the end of the list.
        const int top = std::min(n - 1, 2 + slot);
        return list[m_rng.Below(top + 1)];
    }

    // Ids the scripted scenes look for: kind set -> id that at least one record of those kinds has, or
    // (exact) the ids every record of the kind must have.
    struct XLink {
        std::vector<int> kinds;
        std::vector<int> ids;
        bool bExact;
        std::vector<int> onlyIDs = {}; // ids that no record of another kind carries
    };

    // A stage may appear here only if its row can satisfy the link: an exact link needs as many
    // records of its kinds as it lists ids. Stage 90, for instance, needs exactly three records of
    // kind 62, one each for 160, 161 and 162. Otherwise AssignUnits runs out of attempts and ends
    // the program.
    std::vector<XLink> Links() const {
        switch (m_s.iStage) {
        case 5: return {{{55}, {115}, false}};
        case 8: return {{{41}, {108, 109, 111}, true, {111}}}; // 111 stands there as a start unit only
        case 21:
        case 28:
        case 40: return {{{55, 56, 57}, {109}, false}};
        case 26: return {{{56}, {221}, false}};
        case 27: return {{{56}, {222}, false}};
        case 77: return {{{61}, {162}, true}};
        case 90: return {{{62}, {160, 161, 162}, true}};
        default: return {};
        }
    }

    // Compares kinds[i] with ids[i] pairwise, so both lists must have the same length. All links
    // must hold; without links the result is true at once.
    static bool Holds(const std::vector<int>& kinds, const std::vector<int>& ids, const std::vector<XLink>& links) {
        for (const XLink& l : links) {
            std::multiset<int> found;
            bool any = false;
            for (size_t i = 0; i < kinds.size(); ++i) {
                if (std::find(l.kinds.begin(), l.kinds.end(), kinds[i]) == l.kinds.end()) {
                    // This record is of a kind outside the link, so it must not carry one of the
                    // reserved ids. In stage 8 that keeps 111 off everything but the kind 41
                    // records.
                    if (std::find(l.onlyIDs.begin(), l.onlyIDs.end(), ids[i]) != l.onlyIDs.end()) return false;
                    continue;
                }
                found.insert(ids[i]);
                if (std::find(l.ids.begin(), l.ids.end(), ids[i]) != l.ids.end()) any = true;
            }
            // Comparing multisets ignores the order of the records but not repeats, so 108, 108,
            // 111 does not pass for 108, 109, 111.
            if (l.bExact && found != std::multiset<int>(l.ids.begin(), l.ids.end())) return false;
            if (!l.bExact && !any) return false;
        }
        return true;
    }

    // Kinds in the order of the row; the first records introduce the ids in their order and the rest
    // repeat earlier ones. Where a link asks for a kind on an id, the kinds are shuffled until it holds.
    void AssignUnits(std::vector<int>& kinds, std::vector<int>& ids) {
        // Spreads the counts into one entry per record: two of kind 0 and one of kind 51 become 0,
        // 0, 51.
        for (const XStageKindCount& k : m_s.vUnitKinds)
            for (int i = 0; i < k.iCount; ++i) kinds.push_back(k.iKind);
        const std::vector<XLink> links = Links();
        const std::vector<int>& order = m_s.vUnitIDs;
        // The ids are drawn afresh on every attempt while the kinds carry on from the previous
        // shuffle. A stage without links leaves on the first attempt and so keeps its kinds in the
        // order of the row.
        for (int attempt = 0; attempt < 200000; ++attempt) {
            ids.clear();
            // With ids {108, 109, 115} and five records, the first three take 108, 109 and 115 in
            // that order and the last two draw any of them. That keeps the order of first
            // appearance equal to the row's id order. The row needs at least as many records as
            // ids for all of them to appear.
            for (size_t i = 0; i < kinds.size(); ++i)
                ids.push_back(i < order.size() ? order[i] : order[m_rng.Below(static_cast<int>(order.size()))]);
            if (Holds(kinds, ids, links)) return;
            // A Fisher-Yates shuffle from the back. Only the kinds move, because the id order is
            // fixed by the row.
            for (size_t i = kinds.size(); i > 1; --i) std::swap(kinds[i - 1], kinds[m_rng.Below(static_cast<int>(i))]);
        }
        std::fprintf(stderr, "stage %d: no unit order meets its links\n", m_s.iStage);
        // Stopping here keeps a table that breaks its scripted scene from being written. The files
        // of earlier groups of ten may already be on disk by then.
        std::exit(1);
    }

    // Ids whose records may receive a costume number in BuildUnits. An id outside this list never
    // gets one there.
    static bool HasCostume(int id) { return In(id, {108, 109, 115, 116, 117, 118, 124, 125, 159, 174}); }

    Rows BuildUnits() {
        std::vector<int> kinds, ids;
        AssignUnits(kinds, ids);
        Rows out;
        int startUnit = 0;
        // Marks the one end tick of -1 that stage 32 has. The first kind 56 record takes it and
        // clears the flag, so further ones keep an end of 0.
        bool endMinusOne = m_s.iStage == 32;
        for (size_t i = 0; i < kinds.size(); ++i) {
            const int kind = kinds[i], id = ids[i];
            XStageCreateInit r = Make(id, 0, 0, 0, kind);
            switch (kind) {
            case 0:
                r.iCount = m_rng.Pick({1, 2, 3, 3, 4});
                // The slot is the position in the whole unit list, counting records of other kinds
                // too, so a producer low in the table has the wider range of start ticks.
                r.iTickStart = UnitStartTick(static_cast<int>(i));
                r.vStep.z = static_cast<float>(m_rng.Pick({5, 10, 15, 20, 30, 40}));
                r.vBonus.x = static_cast<float>(m_rng.Pick({0, 0, 5, 10}));
                break;
            case 51:
                r.iCount = m_rng.Pick({1, 2, 3, 4, 5, 6});
                r.iTickStart = UnitStartTick(static_cast<int>(i));
                r.vStep.z = static_cast<float>(m_rng.Pick({10, 15, 20, 30}));
                r.vStepTick.y = static_cast<float>(m_rng.Pick({0, 0, 150, 300, 600}));
                r.vBonus.x = static_cast<float>(m_rng.Pick({0, 3, 5}));
                r.vBonus.y = static_cast<float>(m_rng.Pick({0, 0, 10}));
                break;
            case 53:
            case 55:
            case 56:
            case 57:
                r.iCount = m_rng.Pick({1, 1, 2, 3});
                r.iTickStart = m_rng.Pick({900, 1500, 2100, 3000, 3600, 4500, 6000});
                r.vParam.x = static_cast<float>(m_rng.Pick({700, 1000, 1500, 2000, 2500, 3000}));
                r.vParam.y = -2;
                r.vParam.z = static_cast<float>(m_rng.Pick({0, 1}));
                r.vStep.z = static_cast<float>(m_rng.Pick({1, 2, 3, 5, 10, 15}));
                r.vStepTick.y = static_cast<float>(m_rng.Pick({0, 300, 600, 900}));
                r.vBonus.x = static_cast<float>(m_rng.Pick({0, 5, 10}));
                r.vBonus.y = static_cast<float>(m_rng.Pick({0, 10, 15}));
                if (kind == 56 && endMinusOne) {
                    r.iTickEnd = -1;
                    endMinusOne = false;
                }
                break;
            case 61:
            case 62:
            case 63:
                // Start-unit producers: their one unit stands on the field when the battle starts.
                r.iCount = 1;
                r.iTickStart = m_s.iStage == 64 ? 1 : 30;
                r.vParam.x = static_cast<float>(m_rng.Pick({300, 500, 700, 900}));
                r.vParam.y = -2;
                r.vStep.z = 1;
                break;
            case 41:
                // Stage 8's three scripted start units.
                r.iCount = 1;
                r.iTickStart = 300000;
                // The counter places the start units side by side 150 apart: 3600, 3750, 3900.
                r.vParam.x = static_cast<float>(3600 + 150 * startUnit++);
                r.vParam.z = 600;
                break;
            default:
                r.iCount = 1;
                r.iTickStart = UnitStartTick(static_cast<int>(i));
            }
            // The costume roll comes last in the condition, so a draw is spent only on records
            // that can have a costume. About 15 in 100 of those get a number from 10002 to 10005.
            if (m_s.iStage >= 20 && kind != 41 && HasCostume(id) && m_rng.Chance(15))
                r.vBonus.z = static_cast<float>(10002 + m_rng.Below(4));
            out.push_back(r);
            // Collects each producer's id once, in table order. Kinds 40 to 45 are left out, so
            // stage 8's id 111, which only its kind 41 records carry, can never be chosen for an
            // emergency spawn.
            if ((kind < 40 || kind > 45) &&
                std::find(m_producerIDs.begin(), m_producerIDs.end(), id) == m_producerIDs.end())
                m_producerIDs.push_back(id);
        }
        return out;
    }

    // Emergency spawns name a unit type that one of the stage's producers makes.
    int PickUnitID() { return m_producerIDs[m_rng.Below(static_cast<int>(m_producerIDs.size()))]; }

    Rows BuildEmergency() {
        Rows out;
        // Counts across all six kinds rather than within one, so the thresholds 80 and 40
        // alternate down the table even where the kind changes.
        int row = 0;
        const bool late = !Early();
        for (int kind : {24, 25, 26, 27, 28, 29}) {
            for (int i = 0; i < Other(kind); ++i, ++row) {
                // Late stages keep alternating throughout. In an early stage the first six records
                // alternate and any from the seventh on draw their threshold. The threshold goes
                // into the start tick word and the unit id into the end tick word.
                const int threshold = late || row < 6 ? (row % 2 == 0 ? 80 : 40) : m_rng.Pick({80, 40, 70, 60, 50, 30});
                XStageCreateInit r = Event(kind, m_rng.Pick({1, 2, 3}), threshold, PickUnitID());
                if (late) {
                    // The late stages spawn the mechanics 215-219.
                    std::vector<int> ids;
                    // Takes the stage's own ids that are 215, 216, 217 or 219; 218 is not on the
                    // list. If the row has none of them, the producer's id chosen above stays.
                    for (int id : m_s.vUnitIDs)
                        if (In(id, {215, 216, 217, 219})) ids.push_back(id);
                    if (!ids.empty()) r.iTickEnd = m_rng.Pick(ids);
                }
                switch (kind) {
                case 24:
                    r.vParam.x = static_cast<float>(m_rng.Chance(70) ? 0 : m_rng.Pick({90, 150, 180, 270}));
                    r.vBonus.x = 10;
                    r.vBonus.y = static_cast<float>(m_rng.Pick({0, 10}));
                    break;
                case 25:
                    r.vParam.x = late ? 90.0f : static_cast<float>(m_rng.Pick({90, 150, 240, 180, 300}));
                    r.vBonus.x = static_cast<float>(m_rng.Pick({5, 10, 0}));
                    break;
                case 27:
                case 28:
                    // Steps of 100 from 700 to 2000, since Below(14) gives 0 to 13.
                    r.vParam.x = static_cast<float>(100 * (7 + m_rng.Below(14)));
                    r.vParam.y = -2;
                    r.vBonus.x = static_cast<float>(m_rng.Pick({-5, 0, 5, 10, 15}));
                    r.vBonus.y = static_cast<float>(m_rng.Pick({0, 5, 10, 25}));
                    break;
                case 29:
                    if (m_s.iStage == 13) {
                        r.vParam.x = 180;
                        r.vBonus.x = 10;
                    }
                    break;
                default: break;
                }
                out.push_back(r);
            }
        }
        return out;
    }

    Rows BuildSetUp() {
        Rows out;
        static const int kItemStarts[] = {3000, 4500, 6000, 9000, 12000, 15000};
        // The start ticks are handed out in order and there are six of them, so a row may ask for
        // at most six item drops.
        for (int i = 0; i < Other(31); ++i) {
            XStageCreateInit r = Event(31, m_rng.Pick({654, 655, 656, 659, 665}), kItemStarts[i], 0);
            r.vParam.x = 100;
            out.push_back(r);
        }
        // Blank records counted under kind 0 of the other kinds. They are separate from the kind 0
        // producers, which come from vUnitKinds.
        for (int i = 0; i < Other(0); ++i) out.push_back(XStageCreateInit{});
        // Written for each expanded stage, even when all its values are 0. Words are numbered from
        // 0 across the record: five integers, then vParam as 5 to 7, vStep as 8 to 10, vStepTick
        // as 11 to 13 and vBonus as 14 to 16. That is why iQuestW6 goes to vParam.y and iQuestW11
        // to vStepTick.x.
        XStageCreateInit quest = Event(36, 0, 0, 0);
        quest.vParam.x = static_cast<float>(m_s.iQuestType);
        quest.vParam.y = static_cast<float>(m_s.iQuestW6);
        // Amounts are stored as floats, which hold whole numbers exactly up to 16777216. A larger
        // amount may be rounded and then not read back as the row's value.
        quest.vStep.x = static_cast<float>(m_s.iGold);
        quest.vStep.y = static_cast<float>(m_s.iGems);
        quest.vStepTick.x = static_cast<float>(m_s.iQuestW11);
        quest.vBonus.x = static_cast<float>(m_s.iItem);
        quest.vBonus.y = static_cast<float>(m_s.iItemCount);
        out.push_back(quest);
        if (m_s.bBackGnd) {
            XStageCreateInit r = Event(34, 0, 0, 0);
            r.vParam.x = static_cast<float>(m_s.iBackSet);
            r.vParam.y = static_cast<float>(m_s.iBackW6);
            r.vStep.x = static_cast<float>(m_s.iBackW8);
            r.vStep.y = static_cast<float>(m_s.iBackW9);
            r.vStep.z = static_cast<float>(m_s.iBackW10);
            r.vStepTick.x = static_cast<float>(m_s.iBackW11);
            out.push_back(r);
        }
        for (int i = 0; i < Other(35); ++i) out.push_back(MapScene());
        for (int i = 0; i < Other(33); ++i) {
            XStageCreateInit r = Event(33, 1, In(m_s.iStage, {5, 87}) ? 2 : 30, 0);
            r.vStep.z = 888;
            out.push_back(r);
        }
        for (int i = 0; i < Other(76); ++i) out.push_back(EnemyBase());
        static const int kForced[] = {6600, 7500, 12900};
        for (int i = 0; i < Other(75); ++i) out.push_back(Event(75, 1, kForced[i], 0));
        for (int i = 0; i < Other(39); ++i) {
            XStageCreateInit r = Event(39, 0, m_rng.Pick({3000, 3900, 2400, 3600}), 0);
            r.vParam.x = static_cast<float>(m_rng.Pick({3, 3, 1}));
            r.vParam.y = 9;
            out.push_back(r);
        }
        if (m_s.bArea) {
            // The area value sits in the start tick word, and the front line in word 5.
            XStageCreateInit r = Event(30, 0, m_s.iArea, 0);
            r.vParam.x = static_cast<float>(m_s.iFrontLine);
            out.push_back(r);
        }
        return out;
    }

    // Game-map scene set-up: layout (word 5), dialogue id (word 8).
    XStageCreateInit MapScene() const {
        struct Map {
            int stage, layout, value;
        };
        static const Map kMaps[] = {{8, 0, 0},  {16, 1, 0}, {17, -1, 0}, {40, 2, 2}, {41, 3, 0}, {53, 5, 0},
                                    {76, 5, 3}, {81, 6, 0}, {82, -1, 0}, {84, 5, 0}, {90, 6, 4}};
        XStageCreateInit r = Event(35, 0, 0, 0);
        // A stage that is not in the table keeps the two words as a new record has them, so a new
        // map scene needs its entry here to get a layout.
        for (const Map& m : kMaps) {
            if (m.stage != m_s.iStage) continue;
            r.vParam.x = static_cast<float>(m.layout);
            r.vStep.x = static_cast<float>(m.value);
        }
        return r;
    }

    XStageCreateInit EnemyBase() const {
        XStageCreateInit r = Event(76, 0, 0, 0);
        const int st = m_s.iStage;
        if (st == 30 || st == 40 || st == 50) {
            r.iTickStart = st == 30 ? 3 : st == 40 ? 4 : 6;
            r.vParam.y = st == 50 ? 1.2f : 0.6f;
        } else if (st == 60 || st == 70) {
            r.iTickStart = st == 60 ? 6 : 3;
            r.vParam.y = st == 60 ? 1.0f : 0.0f;
            r.vStep.x = 1;
            r.vStep.y = 1;
        } else {
            r.iTickStart = 5;
            r.vParam.y = In(st, {89, 92}) ? 2.0f : 1.0f;
        }
        return r;
    }

    Rows BuildUnitLimits() {
        Rows out;
        // The count serves only as a yes or no: a stage with this kind gets all seven windows, so
        // its row has to say 7.
        if (!Other(15)) return out;
        // The windows follow one another without a gap. The last one starts at 18000 and has 0 as
        // its end.
        static const int kWindows[7][2] = {{30, 3000},     {3000, 6000},   {6000, 9000}, {9000, 12000},
                                           {12000, 15000}, {15000, 18000}, {18000, 0}};
        static const int kLimits[] = {15, 20, 25, 30, 35, 30, 25};
        static const int kLimits91[] = {15, 20, 25, 20, 15, 10, 5};
        for (int i = 0; i < 7; ++i) {
            XStageCreateInit r = Event(15, 0, kWindows[i][0], kWindows[i][1]);
            r.vParam.x = static_cast<float>(m_s.iStage == 91 ? kLimits91[i] : kLimits[i]);
            out.push_back(r);
        }
        return out;
    }

    // Level-ups per wave: 3 and 5 as a rule, within 1..10, summing to the row's total.
    std::vector<int> WaveLevels() {
        const int n = m_s.iWaveRows;
        std::vector<int> v(n, 3);
        int diff = m_s.iWaveLevels - 3 * n;
        for (int guard = 0; diff != 0 && guard < 100000; ++guard) {
            int& x = v[m_rng.Below(n)];
            // A wave still at 3 is raised at once, an already raised one only in 30 of 100 tries,
            // which spreads the levels over many waves instead of piling them on a few.
            if (diff >= 2 && x <= 8 && (x == 3 || m_rng.Chance(30))) {
                x += 2;
                diff -= 2;
            } else if (diff == 1 && x < 10) {
                x += 1;
                diff -= 1;
            } else if (diff <= -2 && x >= 3) {
                x -= 2;
                diff += 2;
            } else if (diff == -1 && x > 1) {
                x -= 1;
                // Steps of 2 alone can get stuck. Two waves with a total of 20 both reach 9 with 2
                // left over, and neither can take 2 more. After 1000 rounds single steps are
                // allowed, which brings both to 10.
                diff += 1;
            } else if (diff > 0 && x < 10 && guard > 1000) {
                ++x;
                --diff;
            }
        }
        return v;
    }

    // Returns the waves' start ticks in rising order, ending with the row's last tick. The lists
    // are in order of preference, not of time. Four early waves with a last tick of 2000 take 30
    // and 1500, skip 3000, take 300, and come out as 30, 300, 1500, 2000.
    std::vector<int> WaveTicks() {
        static const std::vector<int> kEarly = {30, 1500, 3000, 300, 900, 4500, 6000, 2100, 7500, 150, 600, 1200, 2400, 3600};
        static const std::vector<int> kLate = {30,   1500, 3000, 4500, 6000, 300,  7500, 900,   2100,
                                               9000, 150,  90,   600,  1200, 3600, 10500, 12000};
        const int last = m_s.iWaveLastTick;
        std::vector<int> ticks;
        for (int t : Early() ? kEarly : kLate) {
            // The + 1 keeps a place free for the last tick, which is added after sorting.
            if (static_cast<int>(ticks.size()) + 1 >= m_s.iWaveRows) break;
            if (t < last) ticks.push_back(t);
        }
        // When the preferred ticks run out, unused multiples of 300 below the last tick fill the
        // gaps. The last tick must be late enough to leave room for all waves, because BuildWaves
        // reads one tick per wave.
        for (int t = 300; static_cast<int>(ticks.size()) + 1 < m_s.iWaveRows && t < last; t += 300)
            if (std::find(ticks.begin(), ticks.end(), t) == ticks.end()) ticks.push_back(t);
        std::sort(ticks.begin(), ticks.end());
        // The stages with start tick 1 open with a wave at once.
        if (In(m_s.iStage, {3, 4, 11, 37, 38, 39}) && !ticks.empty()) ticks.front() = 1;
        ticks.push_back(last);
        return ticks;
    }

    Rows BuildWaves() {
        Rows out;
        const std::vector<int> levels = WaveLevels();
        const std::vector<int> ticks = WaveTicks();
        // Levels and ticks are paired by index, so the wave levels have no tie to time. Bounding
        // the loop by the row's count also leaves the last tick unused when a stage has no waves.
        for (int i = 0; i < m_s.iWaveRows; ++i) {
            XStageCreateInit r = Event(3, levels[i], ticks[i], 0);
            if (In(m_s.iStage, {23, 24}) && In(ticks[i], {1500, 3000, 4500})) r.iTickEnd = 90;
            out.push_back(r);
        }
        return out;
    }

    Rows BuildLevelDowns() {
        Rows out;
        const int n = Other(4);
        static const int kEarly[] = {900, 1800, 2700};
        static const int kLate[] = {12000, 13500, 15000, 18000, 25500};
        for (int i = 0; i < n; ++i) {
            // A late stage with a single level-down gets 15000, the third entry; with several they
            // go from 12000 upwards. The lists allow three for early stages and five for late
            // ones.
            const int tick = Early() ? kEarly[i] : kLate[n == 1 ? 2 : i];
            out.push_back(Event(4, Early() ? 3 : m_rng.Pick({3, 3, 2, 5}), tick, 0));
        }
        return out;
    }

    Rows BuildDanger() {
        Rows out;
        const int n = Other(5);
        // Leaves before the level is drawn, so a stage without danger records spends no random
        // value here.
        if (!n) return out;
        const int st = m_s.iStage;
        // Drawn once, so all danger records of a stage share the same level.
        const int level = m_rng.Pick({1, 3, 4, 5, 6});
        if (Early()) {
            const bool high = In(st, {20, 22, 23, 24});
            // The first matching case wins: 30 for the listed stages, 0 for stage 18, 300 for the
            // stages with the higher thresholds 90 and 50, and 150 for the rest.
            const int duration = In(st, {10, 30, 32, 33, 40, 50}) ? 30 : st == 18 ? 0 : high ? 300 : 150;
            for (int i = 0; i < std::min(n, 2); ++i) {
                XStageCreateInit r = Event(5, level, i == 0 ? (high ? 90 : 80) : (high ? 50 : 40), duration);
                r.vParam.y = i == 0 ? 1.0f : (st < 30 ? 0.0f : 2.0f);
                if (st >= 30)
                    r.vParam.x = i == 0 ? static_cast<float>(m_rng.Pick({180, 270})) : 270.0f;
                else if (i == 0 && In(st, {18, 27}))
                    r.vParam.x = 180;
                if (st == 44) {
                    r.vStep = PVRTVec3(5, 30, 300);
                }
                out.push_back(r);
            }
            for (int i = 2; i < n; ++i) {
                // Stage 50's second pair.
                XStageCreateInit r = Event(5, level, i == 2 ? 70 : 30, 30);
                r.vParam.x = 180;
                r.vBonus.z = 1;
                out.push_back(r);
            }
            return out;
        }
        const int duration = st == 51 ? 180 : 150;
        const int hpDuration = In(st, {70, 80, 98}) ? 30 : duration;
        const bool secondOne = st >= 70 && st <= 83;
        PVRTVec3 alarm = st == 90 ? PVRTVec3(5, 60, 150) : PVRTVec3();
        // Stage 90 has a fixed alarm and makes no draw. Elsewhere the first three cases come up
        // once in seven each, and the remaining four values share the default.
        if (st != 90) {
            switch (m_rng.Below(7)) {
            case 0: alarm = PVRTVec3(5, 90, 150); break;
            case 1: alarm = PVRTVec3(3, 30, 0); break;
            case 2: alarm = PVRTVec3(0, 0, 0); break;
            default: alarm = PVRTVec3(5, 30, 150);
            }
        }
        struct Row {
            int threshold, w6, shield;
        };
        // The plan grows with the count: 80 alone, then 80 and 40, with a shield record at 50 for
        // three, or shield records at 70 and 30 for four. It knows no more than four records.
        std::vector<Row> plan = {{80, 1, 0}};
        if (n >= 2) plan.push_back({40, secondOne ? 1 : 2, 0});
        if (n == 3) plan.push_back({50, 0, 1});
        if (n == 4) {
            plan.push_back({70, 0, 1});
            plan.push_back({30, 0, 1});
        }
        for (const Row& p : plan) {
            // Shield records keep the normal duration while the others use hpDuration. The two
            // differ only in stages 70, 80 and 98, where it is 150 against 30.
            XStageCreateInit r = Event(5, level, p.threshold, p.shield ? duration : hpDuration);
            r.vParam.x = p.shield ? 90.0f : 270.0f;
            r.vParam.y = static_cast<float>(p.w6);
            r.vStep = alarm;
            r.vBonus.z = static_cast<float>(p.shield);
            out.push_back(r);
        }
        return out;
    }

    Rows BuildPlayerNear() {
        Rows out;
        const int n = Other(6);
        const int st = m_s.iStage;
        std::vector<std::pair<int, int>> windows;
        if (In(st, {70, 80, 98})) {
            windows = {{30, 1500}, {1500, 3000}, {3000, 4500}, {4500, 6000}, {6000, 7500}};
        } else if (st == 60) {
            // The last window stands twice on purpose of the count: stage 60 can have four records
            // here, the final two over the same ticks.
            windows = {{30, 1500}, {3000, 4500}, {6000, 7500}, {6000, 7500}};
        } else {
            static const std::pair<int, int> kPref[] = {{3000, 4500}, {6000, 7500}, {30, 1500}, {4500, 6000},
                                                        {7500, 9000}, {9000, 10500}, {10500, 12000}};
            // Takes the first n by preference and then sorts them by start, so three records give
            // 30-1500, 3000-4500 and 6000-7500. There are seven windows to take from.
            for (int i = 0; i < n; ++i) windows.push_back(kPref[i]);
            std::sort(windows.begin(), windows.end());
        }
        for (int i = 0; i < n; ++i) {
            XStageCreateInit r = Event(6, 0, windows[i].first, windows[i].second);
            r.vParam.x = 1500;
            if (In(st, {70, 80, 98})) r.vStep.x = 90;
            out.push_back(r);
        }
        return out;
    }

    Rows BuildReinforcement() {
        Rows out;
        // Used in this order without sorting, so a fourth reinforcement, starting at 30, stands
        // last in the table although it begins first.
        static const int kWindows[][2] = {{900, 1800}, {3600, 4500}, {6300, 7200}, {30, 600}};
        for (int i = 0; i < Other(7); ++i) {
            XStageCreateInit r = Event(7, 0, kWindows[i][0], kWindows[i][1]);
            r.vStepTick = PVRTVec3(In(m_s.iStage, {80, 94}) ? 3.0f : 2.0f, 0.1f, 0.1f);
            if (m_s.iStage == 54) r.vStepTick.y = r.vStepTick.z = 0.2f;
            if (In(m_s.iStage, {61, 65, 72}) && i == 0) r.vStepTick.y = 0.2f;
            out.push_back(r);
        }
        return out;
    }

    Rows BuildAttackMode() {
        Rows out;
        static const int kWindows[][2] = {{30, 900}, {1500, 2400}, {3600, 4500}};
        for (int i = 0; i < Other(8); ++i) {
            XStageCreateInit r = Event(8, 0, kWindows[i][0], kWindows[i][1]);
            r.vParam.x = 1200;
            r.vStepTick.x = 1;
            out.push_back(r);
        }
        return out;
    }

    Rows BuildCoolTimeCuts() {
        Rows out;
        struct Window {
            int start, end;
        };
        // The keys must cover the kinds of the loop below, since at() throws for a missing one.
        // The loop's order 11, 12, 10, 9 is the record order of the table.
        const std::map<int, std::vector<Window>> windows = {
            {11, {{30, 1500}, {1500, 4500}}},
            {12, {{1500, 4500}, {4500, 9000}, {30, 150}}},
            {10, {{30, 1500}, {1500, 4500}}},
            {9, {{4500, 9000}, {9000, 12000}}},
        };
        for (int kind : {11, 12, 10, 9}) {
            const std::vector<Window>& w = windows.at(kind);
            for (int i = 0; i < Other(kind); ++i) {
                // More records than windows repeat the last window: a third record of kind 11
                // again gets 1500 to 4500.
                Window win = w[std::min<size_t>(i, w.size() - 1)];
                if (kind == 9 && i == 0 && In(m_s.iStage, {72, 89, 99})) win = {9000, 12000};
                out.push_back(Event(kind, 0, win.start, win.end));
            }
        }
        return out;
    }

    Rows BuildGates() {
        Rows out;
        const int n = Other(73);
        if (!n) return out;
        const int st = m_s.iStage;
        std::vector<int> starts;
        // The stages with fixed lists ignore the count. Each gets six gates here and two more
        // below, so their rows have to say 8. Other stages take the first n of eight preferred
        // starts, so n may not exceed 8.
        if (st == 50) {
            starts = {1200, 2400, 3000, 3600, 4800, 6000};
        } else if (In(st, {70, 80, 98})) {
            starts = {300, 1200, 2400, 3600, 6000, 7500};
        } else {
            static const std::vector<int> kEarly = {1200, 3600, 3000, 2400, 4800, 6000, 7500, 9000};
            static const std::vector<int> kLate = {3600, 1200, 6000, 2400, 7500, 300, 4800, 9000};
            const std::vector<int>& pref = Early() ? kEarly : kLate;
            starts.assign(pref.begin(), pref.begin() + n);
        }
        // Puts the preferred starts in time order. The fixed extra gates are appended after this
        // and so keep the order in which they are written.
        std::sort(starts.begin(), starts.end());
        const std::vector<int> counts = Early() ? std::vector<int>{3, 5} : std::vector<int>{3, 5, 7};
        for (int t : starts) {
            XStageCreateInit r = Event(73, 0, t, t + 300);
            r.vParam.x = static_cast<float>(m_rng.Pick(counts));
            out.push_back(r);
        }
        // Ties a gate to a unit by filling the three vStep words, which stay as constructed for
        // ordinary gates.
        auto unitGate = [&](XStageCreateInit& r, int unit, int age, int window) {
            r.vStep = PVRTVec3(static_cast<float>(unit), static_cast<float>(age), static_cast<float>(window));
        };
        if (st == 50) {
            XStageCreateInit a = Event(73, 0, 9300, 9360);
            a.vParam.x = 5;
            unitGate(a, 127, 1200, 900);
            XStageCreateInit b = Event(73, 0, 9300, 9600);
            b.vParam.x = 5;
            out.push_back(a);
            out.push_back(b);
        } else if (In(st, {70, 80, 98})) {
            // These stages list their 15000 gate before the 9300 one.
            for (int t : {15000, 9300}) {
                XStageCreateInit r = Event(73, 0, t, t + 300);
                r.vParam.x = 7;
                out.push_back(r);
            }
        }
        // These indices count the gates after sorting. With four late gates the starts are 1200,
        // 2400, 3600 and 6000, so out[3] would be the one at 6000. Stage 53 needs at least two
        // gates, stage 60 four and stage 61 one.
        if (st == 53) {
            unitGate(out[0], 119, 150, 150);
            unitGate(out[1], 119, 150, 150);
        } else if (st == 60) {
            unitGate(out[3], 127, 1200, 900);
        } else if (st == 61) {
            unitGate(out[0], 144, 300, 300);
        }
        return out;
    }

    Rows BuildPatternRemoval() {
        Rows out;
        static const int kStarts[] = {4500, 5100, 6000};
        for (int i = 0; i < Other(74); ++i) {
            XStageCreateInit r = Event(74, 0, kStarts[i], kStarts[i] + 60);
            r.vParam = PVRTVec3(1, 1, 0);
            out.push_back(r);
        }
        return out;
    }

    Rows BuildKillBonus() {
        Rows out;
        const int n = Other(37);
        std::vector<std::pair<int, int>> windows;
        switch (n) {
        case 1: windows = {m_s.iStage % 7 == 0 ? std::pair{30, 1500} : std::pair{30, 3000}}; break;
        case 2: windows = {{30, 3000}, {3000, 6000}}; break;
        case 3: windows = {{30, 1500}, {1500, 4500}, {4500, 6000}}; break;
        // A count of 0 also lands here, but the loop below then writes nothing. Four windows are
        // the most a row can ask for.
        default: windows = {{30, 1500}, {1500, 4500}, {4500, 6000}, {6000, 9000}};
        }
        for (int i = 0; i < n; ++i) {
            XStageCreateInit r = Event(37, 0, windows[i].first, windows[i].second);
            r.vParam.x = static_cast<float>(Early() ? m_rng.Pick({5, 10, 15, 20, 25, 30}) : m_rng.Pick({5, 10, 15, 20}));
            // In these stages the first wave is moved to tick 1 when there is more than one, and
            // the first bonus window opens with it.
            if (In(m_s.iStage, {3, 4, 11, 37, 38}) && i == 0) r.iTickStart = 1;
            out.push_back(r);
        }
        return out;
    }

    Rows BuildTrailing() {
        Rows out;
        for (int i = 0; i < Other(16); ++i) out.push_back(Event(16, m_rng.Pick({3, 5}), 30, 0));
        for (int i = 0; i < Other(20); ++i) out.push_back(Event(20, 0, 30, 3000));
        static const int kBonus[] = {3000, 6000, 9000};
        for (int i = 0; i < Other(72); ++i) {
            // Each bonus window ends where the next begins and the last has 0 as its end. Two
            // records give 3000-6000 and 6000-0, numbered 1 and 2 in word 5.
            XStageCreateInit r = Event(72, 0, kBonus[i], i + 1 < Other(72) ? kBonus[i + 1] : 0);
            r.vParam.x = static_cast<float>(i + 1);
            out.push_back(r);
        }
        return out;
    }

    // A reference, so the summary row must outlive the builder.
    const XStageSummary& m_s;
    // One stream for the whole stage: adding or removing a draw anywhere changes what is drawn
    // after it in that stage.
    Rng m_rng;
    // Distinct ids in order of first appearance, filled by BuildUnits and read by PickUnitID.
    std::vector<int> m_producerIDs;
};

// Whole values are written as integer literals and the rest with an f suffix, so 5 becomes 5 and
// 0.6 becomes 0.6f. %g keeps six significant digits, so a value that needs more would be rounded
// in the table.
std::string Number(float v) {
    char buf[32];
    if (v == std::trunc(v)) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
        std::snprintf(buf, sizeof buf, "%gf", v);
    }
    return buf;
}

std::string Vec(const PVRTVec3& v) { return "{" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + "}"; }

// The values are positional, so their order must match the member order of XStageCreateInit. The
// rows must not be empty, as an array with no elements is not valid C++.
void WriteRows(std::ostringstream& o, const char* name, std::span<const XStageCreateInit> rows) {
    o << "constexpr XStageCreateInit " << name << "[] = {\n";
    for (const XStageCreateInit& r : rows) {
        o << "    {" << r.iUnitID << ", " << r.iCount << ", " << r.iTickStart << ", " << r.iTickEnd << ", " << r.iKind
          << ", " << Vec(r.vParam) << ", " << Vec(r.vStep) << ", " << Vec(r.vStepTick) << ", " << Vec(r.vBonus) << "},\n";
    }
    o << "};\n";
}

bool WriteFile(const std::string& path, const std::string& text) {
    // Binary mode keeps the line ends as they are on every platform, so the output does not differ
    // between systems. The stream does not create folders; if the file cannot be opened, the
    // result is false.
    std::ofstream f(path, std::ios::binary);
    f << text;
    return static_cast<bool>(f);
}

Rows StageRows(const XStageSummary& s) {
    // A transcribed table wins over expansion. An empty span is the sign that the stage has none.
    std::span<const XStageCreateInit> given = GetTranscribedStage(s.iStage);
    if (!given.empty()) return Rows(given.begin(), given.end());
    return StageBuilder(s).Build();
}

} // namespace
} // namespace stagegen

// Returns 2 for wrong arguments and 1 if a file cannot be written or a stage fails its check,
// otherwise 0.
int main(int argc, char** argv) {
    using namespace stagegen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: stagegen <src/stage/defs>\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<XStageSummary>& rows = GetStageSummaries();
    int failures = 0;
    for (int first = 1; first <= 100; first += 10) {
        std::ostringstream o;
        o << "// Campaign stages " << first << "-" << first + 9
          << ", written by tools/stagegen from the stages' summary rows (stages 1, 10 and 100 as given).\n"
          << "#include \"stage/defs/StageDefs.h\"\n\nnamespace {\n\n";
        char name[32];
        for (int st = first; st < first + 10; ++st) {
            // Picks the row by position, so the summaries must hold stages 1 to 100 in order
            // without gaps.
            const XStageSummary& s = rows[st - 1];
            const Rows table = StageRows(s);
            // The transcribed stages are checked against their rows as well, since StageRows hides
            // where a table came from.
            const XStageSummary back = SummarizeStage(st, table);
            if (!(back == s)) {
                std::fprintf(stderr, "stage %d does not give back its row:\n  want %s\n  got  %s\n", st,
                             DescribeSummary(s).c_str(), DescribeSummary(back).c_str());
                // A mismatch is only counted at this point, so one run reports all differing
                // stages. The files are still written and the exit code becomes 1 at the end.
                ++failures;
            }
            std::snprintf(name, sizeof name, "kStage%03d", st);
            o << "// Stage " << st << "\n";
            WriteRows(o, name, table);
            o << "\n";
        }
        // Pads the number to three digits to match the file name: the group of stage 1 becomes
        // g_XStageRows001 and that of stage 91 g_XStageRows091.
        o << "} // namespace\n\nconstinit const XStageRows g_XStageRows" << (first < 10 ? "00" : first < 100 ? "0" : "")
          << first << "[10] = {\n";
        // Lists the arrays in stage order, so stage st is found at index st - first: stage 47 is
        // entry 6 of g_XStageRows041.
        for (int st = first; st < first + 10; ++st) {
            std::snprintf(name, sizeof name, "kStage%03d", st);
            o << "    " << name << ",\n";
        }
        o << "};\n";
        char file[64];
        std::snprintf(file, sizeof file, "/StageDefs%03d.cpp", first);
        if (!WriteFile(dir + file, o.str())) {
            std::fprintf(stderr, "cannot write %s%s\n", dir.c_str(), file);
            return 1;
        }
    }
    std::ostringstream z;
    z << "// The Zoruzirazov mode's one table, as given (copied by tools/stagegen).\n"
      << "#include \"stage/defs/StageDefs.h\"\n\nnamespace {\n\n";
    WriteRows(z, "kStageZoruzirazov", GetTranscribedZoruzirazov());
    z << "\n} // namespace\n\nconstinit const XStageRows g_XStageRowsZoruzirazov = kStageZoruzirazov;\n";
    if (!WriteFile(dir + "/StageDefsZoruzirazov.cpp", z.str())) return 1;
    if (failures) {
        std::fprintf(stderr, "%d stages differ from their rows\n", failures);
        return 1;
    }
    return 0;
}
