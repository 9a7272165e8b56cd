// Campaign stages 1-100 and the Zoruzirazov table, as the dispatcher returns them: their summary rows,
// the progression by ten stages, the composition rules, the transcribed tables and the scene links.
#include "stage/CXGameUIStage.h"
#include "stage/XStageCreateInit.h"
#include "stagegen/StageSummary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <vector>

// Array allocations of this program, so a test can see what a stage function asked for.
namespace {
// Off except around a single builder call, because the replaced operator below also serves the
// array allocations of gtest and the standard library.
bool g_bRecordArrays = false;
// Holds the most recent request: a later array allocation during recording overwrites an earlier
// one.
std::size_t g_iLastArrayBytes = 0;
const int* g_pWatchedCount = nullptr; // the stage's count as the array is asked for
int g_iCountAtArray = 0;
} // namespace

// Replaces the global array allocation for the whole program. malloc(0) may return null, which
// operator new[] must not do, so zero bytes are asked for as one.
void* operator new[](std::size_t n) {
    if (g_bRecordArrays) {
        g_iLastArrayBytes = n;
        // Reads the count at the moment of the request, which is how the last test proves the
        // order of the builder's two steps.
        if (g_pWatchedCount) g_iCountAtArray = *g_pWatchedCount;
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The memory comes from malloc, so both the plain and the sized form must be replaced to hand it
// to free.
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using stagegen::XStageKindCount;
using stagegen::XStageSummary;

// Owns one built table. Span() only borrows the rows, so it is valid while the Table lives; the
// tests therefore keep the table in a named variable before looping over it.
struct Table {
    std::unique_ptr<XStageCreateInit[]> rows;
    int count = 0;
    std::span<const XStageCreateInit> Span() const { return {rows.get(), static_cast<size_t>(count)}; }
};

// Takes the stage number counted from 1, while the dispatcher counts from 0. The returned array
// passes to the unique_ptr, so it outlives the local stage object.
Table Load(int stageNumber) {
    CXGameUIStage stage;
    Table t;
    t.rows.reset(stage.SetStageCreateInit(stageNumber - 1));
    // Read after the call, since the builder is what sets the count.
    t.count = stage.m_iStageCreateCount;
    return t;
}

// Stage st stands at index st - 1.
std::vector<Table> LoadAll() {
    std::vector<Table> all;
    for (int st = 1; st <= 100; ++st) all.push_back(Load(st));
    return all;
}

// Kinds whose words 2 and 3 are checked as ticks. Kinds 5, 24 to 29 and 30 are left out because
// CompositionRules holds their iTickStart to other rules.
bool IsTimeKind(int kind) {
    static const std::set<int> kinds = {3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 16, 18, 19, 20, 31, 33, 37, 38, 39, 72, 73, 74, 75};
    return kinds.count(kind) != 0;
}

// Composition group of a record; the table's groups never go back.
int Group(const XStageCreateInit& r) {
    // A unit row is group 1 whatever its kind, so this test comes before the switch. Otherwise a
    // unit row of kind 0 would land in group 3 with the all-zero record.
    if (r.iUnitID) return 1;
    switch (r.iKind) {
    case 24: case 25: case 26: case 27: case 28: case 29: return 2;
    case 0: case 30: case 31: case 33: case 34: case 35: case 36: case 39: case 75: case 76: return 3;
    case 15: return 4;
    case 3: return 5;
    case 4: return 6;
    case 5: return 7;
    case 6: case 7: case 8: return 8;
    case 9: case 10: case 11: case 12: return 9;
    case 73: return 10;
    case 74: return 11;
    case 37: return 12;
    case 16: case 20: case 72: return 13;
    // An unlisted kind gives -1, which CompositionRules refuses, so a new kind has to be placed in
    // a group here.
    default: return -1;
    }
}

// Compares bits rather than values, so a float of negative zero would not count as zero.
bool IsAllZero(const XStageCreateInit& r) {
    static const XStageCreateInit zero{};
    return std::memcmp(&r, &zero, sizeof r) == 0;
}

// The parameter is the stage number, which makes each stage a test of its own that fails on its
// own.
class StageRowTest : public testing::TestWithParam<int> {};

TEST_P(StageRowTest, TableGivesBackItsSummaryRow) {
    const int st = GetParam();
    const Table t = Load(st);
    const XStageSummary& want = stagegen::GetStageSummaries()[st - 1];
    const XStageSummary got = stagegen::SummarizeStage(st, t.Span());
    EXPECT_EQ(got, want) << "want " << stagegen::DescribeSummary(want) << "\n got  " << stagegen::DescribeSummary(got);
}

// Range leaves out its end, so this runs 1 to 100.
INSTANTIATE_TEST_SUITE_P(Stages, StageRowTest, testing::Range(1, 101));

TEST(StageTables, ProgressionByTenStagesMatchesTheDecadeTables) {
    // One row for ten stages. Most means are given to one decimal and checked within 0.051, half a
    // step plus slack for rounding: a record sum of 210 gives 21.0, while 211 gives 21.1 and
    // fails. waveLast is a whole number and gets 0.51.
    struct Decade {
        double recordMean;
        int recordMin, recordMax;
        double unitMean, waveRows, waveLevels, waveLast;
        int areaMin, areaMax, distinctIDs;
    };
    static const Decade kDecades[] = {
        {21.0, 11, 27, 5.0, 4.5, 23.3, 2400, -1458, 0, 14},   {25.9, 22, 31, 6.8, 4.4, 20.3, 3930, -270, 810, 21},
        {30.0, 22, 40, 7.2, 4.5, 19.7, 3330, -1080, 810, 27}, {36.3, 26, 45, 10.0, 4.8, 20.0, 4200, -1080, 1080, 34},
        {38.5, 27, 55, 9.0, 7.0, 33.9, 6600, -1080, 270, 39}, {40.4, 32, 65, 10.6, 8.2, 34.2, 7350, -1080, 540, 44},
        {42.2, 34, 60, 12.9, 8.5, 36.7, 7950, -810, 540, 45}, {49.8, 39, 66, 13.2, 10.3, 48.6, 9300, -1080, 1620, 53},
        {49.9, 43, 67, 13.0, 10.5, 49.9, 9150, -1080, 1080, 59}, {59.3, 49, 86, 14.9, 11.1, 53.2, 10350, -1080, 540, 52},
    };
    const std::vector<Table> all = LoadAll();
    for (int d = 0; d < 10; ++d) {
        SCOPED_TRACE("stages " + std::to_string(10 * d + 1) + "-" + std::to_string(10 * d + 10));
        double records = 0, units = 0, rows = 0, levels = 0, last = 0;
        // The starting values lie outside the expected ranges, so the first stage looked at
        // replaces them. If no stage of the ten had an area, 100000 would remain and fail the
        // comparison.
        int lo = 1000, hi = 0, areaMin = 100000, areaMax = -100000;
        std::set<int> ids;
        for (int i = 0; i < 10; ++i) {
            // For d = 3 and i = 9 this is stage 40, the tenth of its group.
            const int st = 10 * d + i + 1;
            const XStageSummary s = stagegen::SummarizeStage(st, all[st - 1].Span());
            records += s.iRecords;
            lo = std::min(lo, s.iRecords);
            hi = std::max(hi, s.iRecords);
            units += s.iUnits;
            rows += s.iWaveRows;
            levels += s.iWaveLevels;
            last += s.iWaveLastTick;
            // The set spans the ten stages, so an ID used in several of them counts once.
            ids.insert(s.vUnitIDs.begin(), s.vUnitIDs.end());
            // The battle areas leave out the tenth stage.
            if (i < 9 && s.bArea) {
                areaMin = std::min(areaMin, s.iArea);
                areaMax = std::max(areaMax, s.iArea);
            }
        }
        const Decade& want = kDecades[d];
        EXPECT_NEAR(records / 10, want.recordMean, 0.051);
        EXPECT_EQ(lo, want.recordMin);
        EXPECT_EQ(hi, want.recordMax);
        EXPECT_NEAR(units / 10, want.unitMean, 0.051);
        EXPECT_NEAR(rows / 10, want.waveRows, 0.051);
        EXPECT_NEAR(levels / 10, want.waveLevels, 0.051);
        EXPECT_NEAR(last / 10, want.waveLast, 0.51);
        EXPECT_EQ(areaMin, want.areaMin);
        EXPECT_EQ(areaMax, want.areaMax);
        EXPECT_EQ(static_cast<int>(ids.size()), want.distinctIDs);
    }
}

TEST(StageTables, FirstStageOfEachUnitID) {
    static const std::map<int, int> kFirst = {
        {124, 1},  {106, 2},  {107, 3},  {142, 4},  {144, 4},  {146, 4},  {230, 4},  {115, 5},  {125, 5},  {108, 6},
        {109, 7},  {111, 8},  {116, 9},  {117, 10}, {143, 11}, {151, 11}, {145, 12}, {155, 12}, {118, 16}, {110, 18},
        {156, 19}, {231, 19}, {215, 26}, {216, 26}, {219, 26}, {221, 26}, {217, 27}, {222, 27}, {126, 30}, {157, 31},
        {119, 32}, {218, 34}, {244, 34}, {159, 37}, {158, 38}, {232, 41}, {233, 41}, {220, 43}, {174, 46}, {127, 47},
        {224, 47}, {245, 48}, {237, 51}, {238, 51}, {239, 51}, {223, 56}, {246, 62}, {242, 63}, {225, 64}, {120, 70},
        {226, 72}, {234, 72}, {235, 72}, {128, 75}, {162, 77}, {240, 77}, {163, 80}, {247, 83}, {236, 84}, {241, 89},
        {243, 89}, {160, 90}, {161, 90}, {227, 90}, {147, 98}, {149, 100},
    };
    // Stages are walked upwards and emplace leaves an existing key alone, so the first stage
    // stays: 109 is entered at stage 7, and its later rows change nothing.
    std::map<int, int> first;
    for (int st = 1; st <= 100; ++st) {
        const Table t = Load(st);
        for (const XStageCreateInit& r : t.Span())
            if (r.iUnitID) first.emplace(r.iUnitID, st);
    }
    // The whole maps are compared, so an unexpected ID fails just as a moved or absent one does.
    EXPECT_EQ(first, kFirst);
}

TEST(StageTables, CompositionRules) {
    static const std::set<int> kIDsEarly = {106, 107, 108, 109, 110, 111, 115, 116, 117, 118, 119, 124, 125, 126, 127,
                                            142, 143, 144, 145, 146, 151, 155, 156, 157, 158, 159, 174, 215, 216, 217,
                                            218, 219, 220, 221, 222, 223, 224, 230, 231, 232, 233, 244, 245};
    // The ranges added below include both ends, so 115 to 120 adds six IDs.
    std::set<int> idsLate = {106, 107, 108, 109, 110, 124, 125, 126, 127, 128, 142, 143, 144, 145, 146, 147, 149, 151, 174};
    for (int id = 115; id <= 120; ++id) idsLate.insert(id);
    for (int id = 155; id <= 163; ++id) idsLate.insert(id);
    for (int id = 215; id <= 227; ++id) idsLate.insert(id);
    for (int id = 230; id <= 247; ++id) idsLate.insert(id);
    static const std::set<int> kItemsEarly = {0, 269, 270, 271, 272, 273, 274, 275, 276, 277, 296, 297, 298};
    static const std::set<int> kItemsLate = {0, 270, 273, 277, 296, 297, 298, 302, 303};
    static const std::set<int> kTints = {0, 777, 888, 999};

    // Counts the records let through as exceptions. The exact totals are checked after the loop,
    // so an exception that vanishes is noticed as well as a new one.
    int tickOneEarly = 0, tickOne64 = 0, rainTwo = 0, endMinusOne = 0, endMinusThree = 0, allZero = 0;
    for (int st = 1; st <= 100; ++st) {
        SCOPED_TRACE("stage " + std::to_string(st));
        const Table t = Load(st);
        const bool early = st <= 50;
        // This state starts afresh for each stage; -1 means that no kind 36 record has been seen.
        int lastGroup = 0, lastWave = 0, lastGate = 0, quests = 0, areas = 0, kind36At = -1;
        for (int i = 0; i < t.count; ++i) {
            const XStageCreateInit& r = t.rows[i];
            SCOPED_TRACE("record " + std::to_string(i));
            const int g = Group(r);
            ASSERT_GT(g, 0) << "kind " << r.iKind;
            const bool exception = (st == 47 && r.iKind == 31) || (st == 80 && r.iKind == 8);
            // An exception does not move lastGroup either, so the records after it are still
            // measured against the last regular one.
            if (!exception) {
                EXPECT_GE(g, lastGroup) << "kind " << r.iKind;
                lastGroup = g;
            }
            if (r.iUnitID) {
                EXPECT_EQ((early ? kIDsEarly : idsLate).count(r.iUnitID), 1u) << r.iUnitID;
            }
            if (IsAllZero(r)) {
                ++allZero;
                EXPECT_TRUE(st == 25 || st == 29 || st == 34 || st == 36);
                // Must stop the test before the next record is read, in case the all-zero record
                // is the last.
                ASSERT_LT(i + 1, t.count);
                EXPECT_EQ(t.rows[i + 1].iKind, 36) << "the all-zero record stands just before the quest";
                // The remaining rules do not apply to an empty record; its group was already
                // checked above as kind 0.
                continue;
            }
            // Ticks: multiples of 30 but the listed rows.
            if (r.iUnitID || IsTimeKind(r.iKind)) {
                // Unit rows are held to this whatever their kind. Zero and negative multiples
                // pass, while -1 % 30 is -1 in C++ and so reaches the list of exceptions.
                for (int tick : {r.iTickStart, r.iTickEnd}) {
                    if (tick % 30 == 0) continue;
                    if (tick == 1 && early) ++tickOneEarly;
                    else if (tick == 1 && st == 64 && r.iKind == 63) ++tickOne64;
                    else if (tick == 2 && r.iKind == 33 && (st == 5 || st == 87)) ++rainTwo;
                    else if (tick == -1 && st == 32 && r.iKind == 56) ++endMinusOne;
                    else if (tick == -3 && st == 100 && r.iKind == 57) ++endMinusThree;
                    else ADD_FAILURE() << "tick " << tick << " of kind " << r.iKind;
                }
            }
            // The switch is for event records; a unit row may share a kind number with them.
            if (r.iUnitID) continue;
            switch (r.iKind) {
            case 3:
                // Equal start ticks are allowed, going back is not.
                EXPECT_GE(r.iTickStart, lastWave);
                lastWave = r.iTickStart;
                EXPECT_GE(r.iCount, 1);
                EXPECT_LE(r.iCount, 10);
                // The end is 90 for waves of stages 23 and 24 that start at 1500 or later, and 0
                // for the rest.
                EXPECT_EQ(r.iTickEnd, (st == 23 || st == 24) && r.iTickStart >= 1500 ? 90 : 0);
                break;
            case 73: {
                // In these three stages a gate at 9300 may stand out of order, and it does not
                // raise lastGate for the gates after it.
                const bool gateException = (st == 70 || st == 80 || st == 98) && r.iTickStart == 9300;
                if (!gateException) {
                    EXPECT_GE(r.iTickStart, lastGate);
                    lastGate = r.iTickStart;
                }
                // For example, a gate from 600 to 900 has a window of 300. An end left at 0 after
                // a later start gives a negative window and fails.
                const int window = r.iTickEnd - r.iTickStart;
                EXPECT_TRUE(window == 300 || window == 600 || window == 150 || window == 900 || window == 60) << window;
                break;
            }
            case 5:
                // This word takes one of six values here and is no tick, which is why kind 5 is
                // not in IsTimeKind.
                EXPECT_TRUE(std::set<int>({80, 40, 90, 50, 70, 30}).count(r.iTickStart)) << r.iTickStart;
                EXPECT_GE(r.iCount, 1);
                EXPECT_LE(r.iCount, 6);
                break;
            case 24: case 25: case 26: case 27: case 28: case 29:
                EXPECT_TRUE(std::set<int>({80, 70, 60, 50, 40, 30}).count(r.iTickStart)) << r.iTickStart;
                // For kinds 24 to 29 iTickEnd holds a unit ID. Some row of the same stage must
                // have that ID with a kind outside 40 to 45.
                EXPECT_TRUE(std::any_of(t.rows.get(), t.rows.get() + t.count,
                                        [&](const XStageCreateInit& u) {
                                            return u.iUnitID == r.iTickEnd && (u.iKind < 40 || u.iKind > 45);
                                        }))
                    << "spawns unit " << r.iTickEnd << " that no producer of the stage makes";
                break;
            case 30:
                ++areas;
                // Negative values pass as well: -1458 is -27 times 54.
                EXPECT_EQ(r.iTickStart % 54, 0) << r.iTickStart;
                break;
            case 33:
                EXPECT_EQ(kTints.count(static_cast<int>(r.vStep.z)), 1u);
                break;
            case 34:
                EXPECT_EQ(kTints.count(static_cast<int>(r.vStep.z)), 1u);
                // Stage 31 is the one stage where this word is 3.
                EXPECT_EQ(static_cast<int>(r.vParam.y), st == 31 ? 3 : 0);
                break;
            case 36:
                ++quests;
                kind36At = i;
                EXPECT_EQ((early ? kItemsEarly : kItemsLate).count(static_cast<int>(r.vBonus.x)), 1u) << r.vBonus.x;
                break;
            case 37:
                EXPECT_TRUE(std::set<int>({5, 10, 15, 20, 25, 30}).count(static_cast<int>(r.vParam.x))) << r.vParam.x;
                break;
            case 31:
                // For kind 31 iCount is one of five listed numbers, not a quantity.
                EXPECT_TRUE(std::set<int>({654, 655, 656, 659, 665}).count(r.iCount)) << r.iCount;
                EXPECT_EQ(r.vParam.x, 100.0f);
                break;
            default: break;
            }
        }
        EXPECT_EQ(quests, 1);
        EXPECT_GE(kind36At, 0);
        // Stage 17 has no kind 30 record; the other stages have exactly one.
        EXPECT_EQ(areas, st == 17 ? 0 : 1);
    }
    // These totals cover all 100 stages, so a table edit that adds or removes a listed exception
    // must change the number here too.
    EXPECT_EQ(tickOneEarly, 11);
    EXPECT_EQ(tickOne64, 4);
    EXPECT_EQ(rainTwo, 2);
    EXPECT_EQ(endMinusOne, 1);
    EXPECT_EQ(endMinusThree, 1);
    EXPECT_EQ(allZero, 4);
}

// The given tables as built, and a few of their words read straight from the text.
TEST(StageTables, TranscribedTablesWordForWord) {
    for (int st : {1, 10, 100}) {
        const Table t = Load(st);
        const auto want = stagegen::GetTranscribedStage(st);
        // The counts are compared first, so that memcmp cannot read past the built rows.
        ASSERT_EQ(t.count, static_cast<int>(want.size())) << st;
        EXPECT_EQ(std::memcmp(t.rows.get(), want.data(), want.size_bytes()), 0) << st;
    }
    CXGameUIStage stage;
    // This table is built by its own function rather than by stage number, but the count is left
    // in the same member of the stage object.
    std::unique_ptr<XStageCreateInit[]> z(stage.GetStageCreateInitZoruzirazov());
    const auto want = stagegen::GetTranscribedZoruzirazov();
    // Index 12 used below is the last of these 13 records.
    ASSERT_EQ(stage.m_iStageCreateCount, 13);
    EXPECT_EQ(std::memcmp(z.get(), want.data(), want.size_bytes()), 0);
    EXPECT_TRUE(IsAllZero(z[2]));
    EXPECT_EQ(z[3].iCount, 656);
    EXPECT_EQ(z[3].vStepTick.x, 654.0f);
    EXPECT_EQ(z[10].vStepTick.z, 6300.0f);
    EXPECT_EQ(z[12].iKind, 16);

    // Literal numbers as a second anchor: a slip shared by the builder and the transcribed table
    // would pass memcmp but not these.
    const Table one = Load(1);
    ASSERT_EQ(one.count, 11);
    EXPECT_EQ(one.rows[0].iUnitID, 124);
    EXPECT_EQ(one.rows[0].iTickEnd, 300);
    EXPECT_EQ(one.rows[1].vStep.z, 15.0f);
    EXPECT_EQ(one.rows[3].vStep.z, 777.0f);
    EXPECT_EQ(one.rows[4].iTickStart, -1458);
    EXPECT_EQ(one.rows[10].vParam.x, 10.0f);
    const Table hundred = Load(100);
    ASSERT_EQ(hundred.count, 86);
    EXPECT_EQ(hundred.rows[25].iTickEnd, -3);
    EXPECT_EQ(hundred.rows[85].iKind, 72);
    EXPECT_EQ(hundred.rows[85].vParam.x, -3.0f);
    // 0.1 has no exact binary form, so this one allows a few units in the last place, while the
    // whole numbers above compare exactly.
    EXPECT_FLOAT_EQ(hundred.rows[68].vStepTick.y, 0.1f);
}

TEST(StageTables, LinksTheScriptedScenesNeed) {
    // Collects the unit IDs of the rows with the given kinds. A multiset keeps repeats, so the
    // equality checks below also fail when a unit stands in two rows instead of one.
    auto ids = [](const Table& t, std::initializer_list<int> kinds) {
        std::multiset<int> out;
        for (const XStageCreateInit& r : t.Span())
            if (r.iUnitID && std::find(kinds.begin(), kinds.end(), r.iKind) != kinds.end()) out.insert(r.iUnitID);
        return out;
    };
    EXPECT_EQ(ids(Load(5), {55}).count(115), 1u);
    for (int st : {21, 28, 40}) EXPECT_GE(ids(Load(st), {55, 56, 57}).count(109), 1u) << st;
    EXPECT_GE(ids(Load(26), {56}).count(221), 1u);
    EXPECT_GE(ids(Load(27), {56}).count(222), 1u);
    EXPECT_EQ(ids(Load(8), {41}), std::multiset<int>({108, 109, 111}));
    EXPECT_EQ(ids(Load(8), {0}).count(111), 0u) << "111 stands in stage 8 as a start unit only";
    EXPECT_EQ(ids(Load(90), {62}), std::multiset<int>({160, 161, 162}));
    EXPECT_EQ(ids(Load(77), {61}), std::multiset<int>({162}));

    // Returns the first kind 35 event record by value, because the table is freed on return. The
    // explicit failure matters: the zero record given back otherwise has a vParam.x of 0, which
    // would pass the layout check of stages 8 and 16.
    auto mapScene = [](int st) {
        const Table t = Load(st);
        for (const XStageCreateInit& r : t.Span())
            if (!r.iUnitID && r.iKind == 35) return r;
        ADD_FAILURE() << "stage " << st << " has no map scene record";
        return XStageCreateInit{};
    };
    for (int st : {8, 16}) {
        // The layout number is read from vParam.x. Stages 8 and 16 need one from 0 to 6, whereas
        // stage 17 must hold a negative value.
        const int layout = static_cast<int>(mapScene(st).vParam.x);
        EXPECT_TRUE(layout >= 0 && layout <= 6) << st;
    }
    EXPECT_LT(mapScene(17).vParam.x, 0.0f);
    // Pairs of stage and dialogue number; the number is read from vStep.x of the map scene record.
    const std::pair<int, int> kDialogues[] = {{10, 1}, {40, 2}, {76, 3}, {90, 4}};
    for (auto [st, dialogue] : kDialogues) EXPECT_EQ(static_cast<int>(mapScene(st).vStep.x), dialogue) << st;
    const Table eight = Load(8);
    for (const XStageCreateInit& r : eight.Span())
        if (r.iKind == 41) {
            EXPECT_EQ(r.iTickStart, 300000);
        }
}

// Every stage function: the count first, new[] of exactly that many records, all words as its rows.
TEST(StageTables, EveryBuilderAllocatesExactlyItsCount) {
    for (int st = 1; st <= 400; ++st) {
        CXGameUIStage stage;
        // A count no builder would store, so one that leaves the member alone fails the size
        // check.
        stage.m_iStageCreateCount = -1;
        g_iLastArrayBytes = 0;
        g_iCountAtArray = -1;
        g_pWatchedCount = &stage.m_iStageCreateCount;
        // Switched on last and off right after the call, since the checks and the second Load
        // allocate arrays of their own.
        g_bRecordArrays = true;
        std::unique_ptr<XStageCreateInit[]> rows(stage.SetStageCreateInit(st - 1));
        g_bRecordArrays = false;
        g_pWatchedCount = nullptr;
        // The request must be the records and nothing more. Stage 1 has 11 records of 17 four-byte
        // words, so 748 bytes.
        EXPECT_EQ(g_iLastArrayBytes, stage.m_iStageCreateCount * sizeof(XStageCreateInit)) << st;
        EXPECT_EQ(g_iCountAtArray, stage.m_iStageCreateCount) << st << ": the count is stored before the array";
        // A second build from a fresh stage object must give the same bytes, so the rows cannot
        // depend on earlier calls or leave words unset.
        const Table again = Load(st);
        EXPECT_EQ(std::memcmp(rows.get(), again.rows.get(), again.count * sizeof(XStageCreateInit)), 0);
        // Words 5 to 16 are the floating-point part of a record. The byte comparison above would
        // accept an infinity or NaN that both builds share.
        for (int i = 0; i < stage.m_iStageCreateCount; ++i)
            for (int w = 5; w < 17; ++w) EXPECT_TRUE(std::isfinite(stagegen::GetWord(rows[i], w)));
    }
}

} // namespace
