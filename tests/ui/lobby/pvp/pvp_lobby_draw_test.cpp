// The PVP lobby's drawing: points and MAX, the opponent's masked points and banded win rate, the
// strength sign, the stakes it writes for the battle result, the partner plates and the nickname.
#include "PVPLobbyFixture.h"

#include "render/CXFontManager.h"
#include "render/CXSystemFont.h"

using namespace pvp_lobby_test;

namespace {

// Each test sets save words and scene fields, draws one PVP lobby frame, and searches the texts
// and sprites that the base fixture recorded. Some results are not on screen: the draw also writes
// the stakes and a missing nickname, so those are read back from the state afterwards. State stays
// between the cases of a loop unless a case sets it again.
class PVPLobbyDrawTest : public PVPLobbyTest {
protected:
    void SetUp() override {
        // The base set-up comes first; the open state is then put on top of it.
        PVPLobbyTest::SetUp();
        Scene().m_bOpenPVP = 12;
    }
    void Draw() {
        // The recordings are emptied before each frame. Without that, a text from an earlier case
        // would still count as drawn.
        texts.clear();
        sprites.clear();
        Scene().OnDrawGameModePVP();
    }
    // Frames of sheet 36 motion m drawn.
    std::vector<int> Frames36(int motion) {
        std::vector<int> out;
        for (const auto& d : sprites)
            if (d.sprite == Scene().m_pXSpriteUI[36] && d.desc.iCurMotion == motion) out.push_back(d.desc.iCurFrame);
        return out;
    }
};

// The cap itself already counts as full: 99998 shows no MAX, 99999 does, and 250000 is shown as
// 99,999.
TEST_F(PVPLobbyDrawTest, PlayerPointsStopAt99999WithMax) {
    const struct {
        int64_t points;
        const char* shown;
        bool max;
    } cases[] = {{0, "0", false}, {99998, "99,998", false}, {99999, "99,999", true}, {250000, "99,999", true}};
    for (const auto& c : cases) {
        SetWord(OFS_POINTS, c.points);
        Draw();
        EXPECT_TRUE(Drawn(c.shown)) << c.points;
        EXPECT_EQ(Drawn("MAX"), c.max) << c.points;
    }
}

TEST_F(PVPLobbyDrawTest, OpponentPointsMaskedWhileBuildingOrOutOfLeague) {
    XGamePVPSide& foe = Scene().m_XGamePVPSide[1];
    const struct {
        int64_t points;
        int match;
        int64_t league, score;
        const char* shown;
    } cases[] = {
        {0, 3, 0, 0, "?"}, {12345, 3, 0, 0, "??,???"}, {12345, 0, 0, 0, "12,345"}, {1234, 0, 4, 1500, "?,???"},
        {1234, 0, 8, 0, "1,234"}, // a special league has no floor: never masked
    };
    for (const auto& c : cases) {
        foe.iPoint = c.points;
        Scene().m_iBattleVSmodeMatch = c.match;
        SetWord(OFS_LEAGUE, c.league);
        SetWord(OFS_TIER_SCORE, c.score);
        Draw();
        EXPECT_TRUE(Drawn(c.shown)) << c.points << " " << c.match << " " << c.league;
    }
}

TEST_F(PVPLobbyDrawTest, WinRatesAndTheOpponentsBand) {
    // With no battles the rate must come out as 0.0% instead of dividing by zero.
    SetWord(OFS_WINS, 0);
    SetWord(OFS_LOSSES, 0);
    XGamePVPSide& foe = Scene().m_XGamePVPSide[1];
    // In league 3 the opponent's real 90% is cut to 70.0% and 10% is raised to 52.0%. League 8
    // shows the true 90.0%, and 75% in league 6 is within its limits.
    const struct {
        int wins, losses;
        int64_t league;
        const char* tail;
    } cases[] = {{9, 1, 3, " 70.0%"}, {1, 9, 3, " 52.0%"}, {9, 1, 8, " 90.0%"}, {3, 1, 6, " 75.0%"}};
    for (const auto& c : cases) {
        foe.iWin = c.wins;
        foe.iLose = c.losses;
        SetWord(OFS_LEAGUE, c.league);
        Draw();
        EXPECT_TRUE(DrawnEnding(c.tail)) << c.wins << " " << c.league;
        // The leading space matters: without it " 70.0%" would also end in the text looked for.
        EXPECT_TRUE(DrawnEnding(" 0.0%")) << "the player without battles";
    }
}

TEST_F(PVPLobbyDrawTest, StrengthSignFrom300) {
    // Equal points on both sides leave the tested value as the only thing that changes between
    // cases.
    SetWord(OFS_POINTS, 1000);
    Scene().m_XGamePVPSide[1].iPoint = 1000;
    const struct {
        int v;
        std::vector<int> frames;
    } cases[] = {{299, {}}, {300, {3}}, {399, {3}}, {400, {4}}};
    for (const auto& c : cases) {
        Scene().m_iEnemyTrophyLv = c.v;
        Draw();
        EXPECT_EQ(Frames36(14), c.frames) << c.v;
    }
}

TEST_F(PVPLobbyDrawTest, StakesAreWrittenForTheBattleResult) {
    SetWord(OFS_TIER_SCORE, 1500);
    SetWord(OFS_POINTS, 1600);
    Scene().m_XGamePVPSide[1].iPoint = 1500;
    const struct {
        int64_t league;
        int streak;
        int penalty, bonus;
        const char* won;
    } cases[] = {
        {3, 0, -27, 77, "+22"}, // d = 0, a weaker opponent; the bonus word keeps its value
        {3, 3, -27, 12, "+34"},
        {2, 2, -30, 5, "+15"},  // d = 1
        {1, 4, -60, 5, "+5"},   // d = 2: the bonus word stays
        {4, 0, -27, 5, "+20"},  // d < 0
    };
    // A value the draw does not produce in these cases, so an untouched word can be told from a
    // written one.
    Stage().m_iPVPStreakBonus = 77;
    for (const auto& c : cases) {
        SetWord(OFS_LEAGUE, c.league);
        Play().m_iGamePvPWinCount = c.streak;
        Draw();
        EXPECT_EQ(Play().m_iGamePvPPointsAdjust, c.penalty) << c.league << " " << c.streak;
        EXPECT_EQ(Stage().m_iPVPStreakBonus, c.bonus) << c.league << " " << c.streak;
        EXPECT_TRUE(Drawn(c.won)) << c.league << " " << c.streak;
    }
    // Hidden under the supply show: nothing written.
    Scene().m_iOpenBattlePvPSupplyReward = 20;
    // Cleared so that a write by the hidden panel would be noticed.
    Play().m_iGamePvPPointsAdjust = 0;
    Draw();
    EXPECT_EQ(Play().m_iGamePvPPointsAdjust, 0);
}

TEST_F(PVPLobbyDrawTest, PartnerPlatesByVSMode) {
    // Slots 2 to 5 are the partners, two per extra player and side. All four get names, so the
    // mode alone decides how many appear.
    for (int k = 2; k < 6; ++k) Data().m_tGamePVPPlayer[k].strNickname = "P" + std::to_string(k);
    const struct {
        int vs;
        int plates;
    } cases[] = {{1, 0}, {2, 2}, {3, 4}};
    for (const auto& c : cases) {
        SetWord(OFS_VSMODE, c.vs);
        Draw();
        int shown = 0;
        for (int k = 2; k < 6; ++k) shown += Drawn("P" + std::to_string(k)) ? 1 : 0;
        EXPECT_EQ(shown, c.plates) << c.vs;
    }
}

TEST_F(PVPLobbyDrawTest, AnEmptyNicknameBecomesCommanderAndAnEmptyArmyLoading) {
    // The draw itself fills in the missing name, so the saved nickname is read only after the
    // frame.
    std::memset(IO().m_pXFileIODeviceID->GetClass()->strNickname, 0, 128);
    Draw();
    EXPECT_EQ(GetNickname(), "Commander");
    EXPECT_TRUE(Drawn("Commander"));
    EXPECT_TRUE(Drawn("Loading"));
    EXPECT_TRUE(Drawn("BATTLE"));
}

// Each text sees the font's outline (and line spacing) set for it alone: the tables' outline 1, 2 and 3,
// the default 2 for the texts with none, and the font back at its defaults after the frame.
TEST_F(PVPLobbyDrawTest, TextsDrawWithTheirOutlines) {
    struct XSeen {
        std::string text;
        int outline, spacing;
    };
    // Static because the watch lambda captures nothing. It is emptied first, since it outlives a
    // single run of the test.
    static std::vector<XSeen> seen;
    seen.clear();
    CXFontManager fonts;
    CXRender2D::m_pFontManager = &fonts;
    CXSystemFont* font = fonts.m_pXSystemFont;
    // The font settings are read at the moment each text is drawn. After the frame they are back
    // at the defaults and would tell nothing.
    CXRender2D::m_pfnTextWatch = [](int, const std::string& text, PVRTVec2, float, PVRTVec3) {
        const CXSystemFont* f = CXRender2D::m_pFontManager->m_pXSystemFont;
        seen.push_back({text, f->m_iOutlineSize, f->m_iLineSpacing});
    };
    Texts(8, 70);
    std::strcpy(IO().m_pXFileIODeviceID->GetClass()->strNickname, "Ace");
    // Above the cap, so that the MAX text is part of the frame.
    SetWord(OFS_POINTS, 120000);
    SetWord(OFS_TIER_SCORE, 0);
    SetWord(OFS_LEAGUE, 0);
    Play().m_iPVPNewBestTierFloor = 500;
    Scene().OnDrawGameModePVP();
    // The font manager is a local object. The shared pointer is cleared before the first
    // assertion, which could leave the test early.
    CXRender2D::m_pFontManager = nullptr;
    const struct {
        std::string text;
        int outline, spacing;
    } cases[] = {
        {"Ace", 1, 0},       {"Commander", 1, 0}, {"BATTLE", 2, 0}, {"MAX", 2, 0},
        {"+200", 1, 0},      // the tier-up gold
        {"t8.26", 1, -8}, // a bottom caption
        {"t8.33", 1, 0},  // the stakes' first line
        {"t8.42!", 3, 0},
    };
    for (const auto& c : cases) {
        // The first text with this content is taken, so a text drawn several times is judged by
        // its first appearance.
        const auto it = std::find_if(seen.begin(), seen.end(), [&](const XSeen& x) { return x.text == c.text; });
        ASSERT_NE(it, seen.end()) << c.text;
        EXPECT_EQ(it->outline, c.outline) << c.text;
        EXPECT_EQ(it->spacing, c.spacing) << c.text;
    }
    EXPECT_EQ(font->m_iOutlineSize, 2);
    EXPECT_EQ(font->m_iLineSpacing, 0);
}

} // namespace
