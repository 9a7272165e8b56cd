/*
 * Stores a play type for a side, lets OnSetPlayType fill an XBattlePlayType from it, and checks
 * the resulting words by index. The result also depends on the bases-per-side and game-mode
 * settings in CXGameUIParams, so these are set before each draw. Even sides fill the first profile
 * and odd sides the second, followed by a block common to both. Many words are random, so tests
 * seed std::rand and check ranges, or compare two draws from the same seed.
 */
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Expected word: a fixed value or a range lo..hi (float words also checked to be whole or x 0.01).
struct Want {
    int word;
    // Picks the accessor: a word holds either an int or a float, and reading it as the wrong one
    // gives a meaningless number.
    bool isInt;
    // Both ends are included; a fixed value has lo equal to hi.
    float lo, hi;
};

struct PlayTypeTest : ::testing::Test {
    // Declared before playType, so it is built first and destroyed last. It is never passed to
    // playType, yet its settings steer the draw.
    std::unique_ptr<CXGameUIParams> params = std::make_unique<CXGameUIParams>();
    CXGameUIPlayType playType;

    XBattlePlayType Draw(int side, int type, int basesPerSide, int gameMode) {
        params->m_iBasesPerSide = basesPerSide;
        params->m_iGameMode = gameMode;
        playType.SetPlayType(side, type);
        XBattlePlayType r;
        // Words the draw leaves alone then read as 0, and whole records can be compared byte by
        // byte.
        std::memset(&r, 0, sizeof r);
        playType.OnSetPlayType(side, r);
        return r;
    }

    static void ExpectWords(const XBattlePlayType& r, std::initializer_list<Want> wants, const char* what) {
        for (const Want& w : wants) {
            const float v = w.isInt ? float(r.GetInt(w.word)) : r.GetFloat(w.word);
            // Hundredths are float products (30 x 0.01f is just below 0.3f).
            EXPECT_GE(v, w.lo - 1e-6f) << what << " word " << w.word;
            EXPECT_LE(v, w.hi + 1e-6f) << what << " word " << w.word;
        }
    }
};

TEST_F(PlayTypeTest, ColumnsOfThePlayersTeamHoldTheirFixedValuesAndRanges) {
    // Seeded once outside the loop, so the 50 rounds draw different values and each must stay
    // within its range.
    std::srand(7);
    // A few words of every kind per column: chance ranges, unit ids, factors, counts, the x 0.01 word.
    for (int round = 0; round < 50; ++round) {
        ExpectWords(Draw(0, 0, 0, 4),
                    {{0, false, 90, 99},
                     {1, true, 5, 5},
                     {2, false, 50, 79},
                     {3, false, 3, 3},
                     {8, true, 9, 9},
                     {17, false, 0.55f, 0.55f},
                     {21, true, 20, 20},
                     {37, false, 0.3f, 0.79f},
                     {39, true, -3, 6},
                     {84, false, 0, 0},
                     {90, false, 30, 30},
                     {97, true, 16, 16},
                     {105, false, 0.01f, 0.01f}},
                    "T0");
        ExpectWords(Draw(0, 1, 0, 4),
                    {{0, false, 0, 0},
                     {1, true, 14, 14},
                     {2, false, 50, 50},
                     {3, false, 3, 3},
                     {5, false, 95, 104},
                     {21, true, 19, 19},
                     {39, true, -3, 6},
                     {88, false, 90, 119},
                     {90, false, 97, 106},
                     {101, false, 0.8f, 0.8f},
                     {105, false, 0.02f, 0.02f}},
                    "T1");
        // Game mode 0 instead of 4 selects the strong variant of type 1: word 3 rises from 3 to 5,
        // and word 2 from a fixed 50 to 90..119.
        ExpectWords(Draw(0, 1, 0, 0),
                    {{2, false, 90, 119},
                     {3, false, 5, 5},
                     {4, false, 0.9f, 0.9f},
                     {9, false, 95, 124},
                     {16, false, 95, 109},
                     {29, false, 90, 90},
                     {32, false, 100, 100},
                     {35, false, 0, 0},
                     {39, true, -10, 9},
                     {88, false, 90, 119}},
                    "T1 strong");
        ExpectWords(Draw(0, 2, 0, 4),
                    {{0, false, 10, 99},
                     {8, true, 9, 9},
                     {19, false, 5, 99},
                     {28, false, 0.1f, 0.1f},
                     {34, false, 0, 79},
                     {37, false, 0.5f, 0.79f},
                     {39, true, -10, 19},
                     {88, false, 50, 79},
                     {103, false, 70, 70}},
                    "T2");
    }
}

TEST_F(PlayTypeTest, RandomWordsAreWholeNumbersOrHundredths) {
    std::srand(11);
    const XBattlePlayType r = Draw(0, 2, 0, 4);
    for (int word : {0, 2, 5, 9, 11, 13, 16, 19, 22, 34}) {
        const float v = r.GetFloat(word);
        EXPECT_EQ(v, float(int(v))) << word;
    }
    // Scaling may leave a tiny rounding error, so the value is compared with its nearest whole
    // number, not for equality.
    const float f = r.GetFloat(37) * 100;
    EXPECT_NEAR(f, float(int(f + 0.5f)), 1e-3);
}

TEST_F(PlayTypeTest, TypesAreClampedAndOrdinaryBattlesGiveOtherSidesTypeZero) {
    std::srand(3);
    // Type 5 plays as 2, -1 as 0 (word 1: unit 14 for type 2, 5 for type 0).
    EXPECT_EQ(Draw(0, 5, 0, 4).GetInt(1), 14);
    EXPECT_EQ(Draw(0, 5, 0, 4).GetFloat(28), 0.1f);
    EXPECT_EQ(Draw(0, -1, 0, 4).GetInt(1), 5);
    // Multi-side setting 0: side 1 gets the type-0 head whatever it stores; with 2 bases it keeps type 1.
    EXPECT_EQ(Draw(1, 1, 0, 1).GetInt(42), 17);
    // Word 42 is word 1 of the second profile's head. Types 0 and 2 both give 17 there, so the 5
    // is what proves that type 1 was kept.
    EXPECT_EQ(Draw(1, 1, 2, 4).GetInt(42), 5);
    EXPECT_EQ(Draw(1, 2, 2, 4).GetInt(42), 17);
}

TEST_F(PlayTypeTest, OnlyTheSidesTeamProfileAndTheCommonBlockAreWritten) {
    std::srand(5);
    XBattlePlayType r;
    // A nonzero fill shows up words that are written with 0 as well.
    std::memset(&r, 0x7f, sizeof r);
    const int untouched = r.GetInt(0);
    params->m_iBasesPerSide = 2;
    playType.SetPlayType(3, 0);
    playType.OnSetPlayType(3, r);
    for (int w = 0; w < 40; ++w)
        EXPECT_EQ(r.GetInt(w), untouched) << w;
    EXPECT_EQ(r.GetInt(70), untouched); // main-part word 21 of the second profile is never written
    EXPECT_EQ(r.GetInt(82), untouched);
    // The opposing main part repeats the player's words 5..39: word 49 is word 5 (90..99), word 65 is word 21.
    EXPECT_GE(r.GetFloat(49), 90);
    EXPECT_LE(r.GetFloat(49), 99);
    EXPECT_EQ(r.GetInt(65), 20);
    EXPECT_EQ(r.GetInt(97), 16);

    // Sides 6 and 7 write only the common block.
    std::memset(&r, 0x7f, sizeof r);
    playType.OnSetPlayType(6, r);
    for (int w = 0; w < 84; ++w)
        EXPECT_EQ(r.GetInt(w), untouched) << w;
    EXPECT_EQ(r.GetInt(97), 16);
}

TEST_F(PlayTypeTest, StrongVariantDependsOnTeamAndGameMode) {
    std::srand(9);
    // Player's team: modes 0..3 strong; opposing team: modes 1 and 2 only.
    const struct {
        int side, mode;
        float word3;
    } cases[] = {{0, 0, 5}, {0, 3, 5}, {0, 4, 3}, {2, 1, 5}, {1, 1, 5}, {1, 2, 5}, {1, 0, 3}, {1, 3, 3}};
    for (const auto& c : cases) {
        // With 2 bases per side, side 1 keeps its type 1; with 0 it would play type 0.
        const XBattlePlayType r = Draw(c.side, 1, 2, c.mode);
        const int word = c.side % 2 ? 44 : 3;
        EXPECT_EQ(r.GetFloat(word), c.word3) << "side " << c.side << " mode " << c.mode;
    }
}

TEST_F(PlayTypeTest, SameSeedGivesTheSameProfile) {
    std::srand(42);
    const XBattlePlayType a = Draw(0, 1, 0, 0);
    // Restarting the sequence must repeat every draw, so the profile may depend on nothing random
    // besides std::rand.
    std::srand(42);
    const XBattlePlayType b = Draw(0, 1, 0, 0);
    EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a));
}

TEST(PlayTypeRandom, HalfOnesAndAQuarterEachOfZeroAndTwo) {
    std::srand(1);
    int count[3] = {};
    for (int i = 0; i < 8000; ++i)
        ++count[CXGameUIPlayType::GetRandomPlayType()];
    EXPECT_NEAR(count[1], 4000, 250);
    EXPECT_NEAR(count[0], 2000, 200);
    EXPECT_NEAR(count[2], 2000, 200);
}

TEST(PlayTypeSlots, StoredUncheckedAndSidesOutsideTheSlotsIgnored) {
    CXGameUIPlayType playType;
    // The 9 is stored as given; clamping to 0..2 happens only when a profile is drawn.
    playType.SetPlayType(2, 9);
    playType.SetPlayType(8, 1);
    playType.SetPlayType(-1, 1);
    EXPECT_EQ(playType.GetPlayType(2), 9);
    EXPECT_EQ(playType.GetPlayType(8), 0);
    EXPECT_EQ(playType.GetPlayBias(2), 0);
    EXPECT_EQ(CXGameUIPlayType::ms_pSingleton, &playType);
}

} // namespace
