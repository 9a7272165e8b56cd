/*
 * Builds a new CXGameUIParams in each test, sets its public fields directly and checks what its
 * methods clamp, scale or clear. The object can be reached through ms_pSingleton while it lives,
 * so a test keeps one at a time. The language tests prepare the device language and a saved record
 * first, because the code is chosen during construction.
 */
#include "StateFixture.h"

#include "platform/Device.h"
#include "state/CXGameUINetWork.h"
#include "state/CXGameUIParams.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Params, DefaultsAfterConstruction) {
    auto p = std::make_unique<CXGameUIParams>();
    EXPECT_EQ(CXGameUIParams::ms_pSingleton, p.get());
    EXPECT_EQ(p->m_iWaveZoruzirazovLV, 10);
    EXPECT_EQ(p->m_iBattleLimit, 99);
    EXPECT_EQ(p->m_iPackNumber, -1);
    EXPECT_EQ(p->m_iPackSpare, -1);
    EXPECT_EQ(p->m_iPackCount, 1);
    EXPECT_EQ(p->m_iFactorySpare, -1);
    EXPECT_EQ(p->m_iAdvDefault, 1);
    const int switches[19] = {0, 0, 30, 0, 0, 0, 0, 150, 0, 0, 0, 0, 0, 3, 0, 1, 0, 0, 1};
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(p->m_iGameParams[i], switches[i]) << i;
    const float play[6] = {0, 0.1f, 0.6f, 0.6f, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p->m_fPlayParams[i], play[i]) << i;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(p->GetGameADV(i), 0);
    EXPECT_EQ(p->m_XGameVSPlayer[7][127].iLV, 0);
    p.reset();
    EXPECT_EQ(CXGameUIParams::ms_pSingleton, nullptr);
}

TEST(Params, LanguageCodeIsClampedAndStoredBack) {
    auto p = std::make_unique<CXGameUIParams>();
    const struct { int stored, code; } cases[] = {{-3, 0}, {0, 0}, {4, 4}, {8, 8}, {9, 8}, {12, 8}};
    for (const auto& c : cases) {
        p->m_iLanguageCode = c.stored;
        EXPECT_EQ(p->GetLanguageCode(), c.code) << c.stored;
        // The getter stores its result back, so reading a 12 leaves 8 in the field. The setter
        // below does no clamping.
        EXPECT_EQ(p->m_iLanguageCode, c.code);
    }
    p->SetLanguageCode(-5);
    EXPECT_EQ(p->m_iLanguageCode, -5);
}

TEST(Params, AdFlagsByPlacement) {
    auto p = std::make_unique<CXGameUIParams>();
    // Placement n reads entry ID_OS_ADV_FLAGS + n, here 10 + n, so 6 gives 16; 7 and -1 are out of
    // range and give 0.
    for (int i = 0; i < 7; ++i)
        p->m_iGameADV_IOS[CXGameUIParams::ID_OS_ADV_FLAGS + i] = 10 + i;
    const struct { int placement, flag; } cases[] = {{0, 10}, {6, 16}, {7, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(p->GetGameADV(c.placement), c.flag) << c.placement;
}

// The device language is static state that outlives a test, so the destructor resets it for
// whatever runs next.
struct LanguageTest : ::testing::Test {
    StateRecords records;
    ~LanguageTest() override { plat::Device::Reset(); }

    // Both inputs must be in place before construction. The object dies on return, so each case
    // starts from a new one.
    int CodeFor(const char* device, int64_t saved) {
        plat::Device::SetLanguage(device);
        records.OptionsExt().Word(OFS_OPTIONSEXT_LANGUAGE) = saved;
        records.io->m_pXFileIOOptionsExt->OnSave(); // the constructor reloads the record
        auto p = std::make_unique<CXGameUIParams>();
        return p->m_iLanguageCode;
    }
};

TEST_F(LanguageTest, DeviceLanguageThenTheSavedChoice) {
    // A saved 0 leaves the choice to the device, where a region after - or _ is ignored and a
    // language without an entry gives 0. A nonzero saved value wins over the device and counts
    // from one: 3 gives 2, 15 gives 14 held to 8, and -4 gives -5 raised to 0.
    const struct {
        const char* device;
        int64_t saved;
        int code;
    } cases[] = {
        {"fr", 0, 8}, {"de-DE", 0, 7}, {"es", 0, 6}, {"ru", 0, 2},  {"ko", 0, 1},  {"pt_BR", 0, 3}, {"it", 0, 0},
        {"xx", 0, 0}, {"fr", 1, 0},    {"ko", 3, 2}, {"it", 15, 8}, {"de", -4, 0}, {"en", 5, 4},    {"en", 6, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeFor(c.device, c.saved), c.code) << c.device << " " << c.saved;
}

TEST(Params, EquipSuitsScaleByTheirFactors) {
    auto p = std::make_unique<CXGameUIParams>();
    // Each factor is added to 1 and they apply in turn: w1 goes 10 x 1.5 = 15, then 15 x 2 = 30. A
    // factor left at 0 changes nothing, as w2 shows.
    XGameSuitFactors& s = p->m_XPlayerSuits[2][5];
    s.k[0] = 0.5f;  // w1 x 1.5
    s.k[3] = -0.5f; // w4 x 0.5
    s.k[8] = 0.5f;  // w8 reduced, at least 10
    s.k[17] = 1.0f; // w1 x 2 again
    float w[8] = {10, 10, 10, 10, 10, 10, 10, 12};
    p->SetEquipSuits(2, 5, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
    EXPECT_FLOAT_EQ(w[0], 30);
    EXPECT_FLOAT_EQ(w[1], 10);
    EXPECT_FLOAT_EQ(w[3], 5);
    EXPECT_FLOAT_EQ(w[7], 10); // 12 - 6 = 6 becomes 10
    // The other seven go in already scaled and are not checked again; 100 - 50 = 50 stays above
    // the minimum of 10.
    float big = 100;
    p->SetEquipSuits(2, 5, w[0], w[1], w[2], w[3], w[4], w[5], w[6], big);
    EXPECT_FLOAT_EQ(big, 50);

    // The enemy table is read the same way; entries outside the tables change nothing.
    p->m_XEnemySuits[1][3].XFactors.k[6] = 1.0f;
    float e[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    p->SetEnemyEquipSuits(1, 3, e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]);
    EXPECT_FLOAT_EQ(e[6], 2);
    // 8 and 128 are the first indexes past the ends, so e[6] keeps the 2 it got from 1 x (1 + 1).
    p->SetEnemyEquipSuits(8, 3, e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]);
    p->SetEquipSuits(0, 128, e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]);
    EXPECT_FLOAT_EQ(e[6], 2);
}

// Each value loses its share: 8 - 8 x 0.25 = 6, while 8 - 8 x 2 = -8 is held at 0. Factor 18 acts
// on the first value and factor 10 on the second, so factors do not follow argument order.
TEST(Params, AttackParamsAreReducedAndNeverNegative) {
    auto p = std::make_unique<CXGameUIParams>();
    XGameSuitFactors& s = p->m_XPlayerSuits[0][0];
    s.k[18] = 0.25f;
    s.k[10] = 2.0f;
    float a1 = 8, a2 = 8, a3 = 8;
    p->SetAttackParams(0, 0, a1, a2, a3);
    EXPECT_FLOAT_EQ(a1, 6);
    EXPECT_FLOAT_EQ(a2, 0);
    EXPECT_FLOAT_EQ(a3, 8);
}

TEST(Params, BattleResets) {
    auto p = std::make_unique<CXGameUIParams>();
    p->m_iStageType = 5;
    p->m_iStageTypeSpare = 1;
    p->m_iBattleLimit = 3;
    p->m_XMission.iTargetType = 140;
    p->m_XMission.iTargets[7] = 9;
    p->m_XMission.iHitDeath = 1;
    // The mission stage survives the battle reset, although the targets in m_XMission are cleared.
    p->m_iMissionStage = 4;
    p->ResetBattleGameParams();
    EXPECT_EQ(p->m_iStageType, 0);
    EXPECT_EQ(p->m_iStageTypeSpare, 0);
    EXPECT_EQ(p->m_iBattleLimit, 99);
    EXPECT_EQ(p->m_XMission.iTargetType, 0);
    EXPECT_EQ(p->m_XMission.iTargets[7], 0);
    EXPECT_EQ(p->m_XMission.iHitDeath, 0);
    EXPECT_EQ(p->m_iMissionStage, 4);

    // ResetGetSuits: enemy suits of slots 0..5, items of slots 1..5.
    p->m_XEnemySuits[5][127].XFactors.k[21] = 1;
    // Enemy slot 6 and item slot 0 lie just outside the cleared ranges, so both must keep their
    // values.
    p->m_XEnemySuits[6][0].XFactors.k[0] = 1;
    p->m_iEnemySuitsCount[0][0] = 2;
    p->m_XFactoryItems[0][0].bEnable = 1;
    p->m_XFactoryItems[5][9].bEnable = 1;
    p->m_XDefenseItems[1][0].iValue[3] = 7;
    p->ResetGetSuits();
    EXPECT_EQ(p->m_XEnemySuits[5][127].XFactors.k[21], 0);
    EXPECT_EQ(p->m_XEnemySuits[6][0].XFactors.k[0], 1);
    EXPECT_EQ(p->m_iEnemySuitsCount[0][0], 0);
    EXPECT_EQ(p->m_XFactoryItems[0][0].bEnable, 1);
    EXPECT_EQ(p->m_XFactoryItems[5][9].bEnable, 0);
    EXPECT_EQ(p->m_XDefenseItems[1][0].iValue[3], 0);

    p->m_XPlayerSuits[7][1].k[4] = 3;
    p->ResetSuitsAbility();
    EXPECT_EQ(p->m_XPlayerSuits[7][1].k[4], 0);
}

TEST(Params, DestructorDeletesTheLinkObject) {
    struct CountedLinks : CXGameUINetWork {
        // The counter lives outside the object because it is read after the object is gone.
        explicit CountedLinks(int* deleted) : m_deleted(deleted) {}
        ~CountedLinks() override { ++*m_deleted; }
        int* m_deleted;
    };
    int deleted = 0;
    auto p = std::make_unique<CXGameUIParams>();
    p->m_pXGameUINetWork = new CountedLinks(&deleted);
    p.reset();
    EXPECT_EQ(deleted, 1);
}

} // namespace
