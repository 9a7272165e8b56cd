// Settling a won battle on fixture saves: progress, gold floors and gems, the score and its bonuses,
// the per-mode steps, the new hero, hero skills, the advertisement roll and the showdown exchange.
#include "ResultsFixture.h"

#include "formats/StatTableWriter.h"
#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "state/CXFileIO.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptions.h"
#include "state/GameRecords.h"

#include <climits>

using namespace results_test;

namespace {

// Settles won battles on fixture records and checks what the settlement leaves in the result
// struct, the records and the parameter block. A test sets the mode or campaign stage and then the
// battle's takings, calls S().OnSetStageClear(1), and reads m_XGameResult and the records
// afterwards. A battle is settled once, so a test that needs a second settlement calls Fresh()
// first and sets everything up again. Tests that loop over cases do this on every pass, which
// keeps one case's progress, gold and counters out of the next.
class ClearTest : public ResultsTest {
protected:
    // The battle's takings as the hit path and the pick-ups leave them.
    void Earn(float gold, float kills, int gems = 0) {
        // Overwrites all three totals instead of adding to them, so a call without gems sets them
        // to 0. It has to come after Fresh() and before the settlement that reads the totals.
        World().m_fGetGold = gold;
        World().m_fKillCount = kills;
        World().m_iGetGems = gems;
    }
    CXFileIOOptionsExt& Ext() { return host->Ext(); }
    CXFileIOGameExt& GameExt() { return *host->IO().m_pXFileIOGameExt->m_pClass; }
};

TEST_F(ClearTest, FirstClearAgainstReplay) {
    struct Case {
        int64_t stage, progress;
        float gold;
        int64_t progressAfter;
        float getGold, bonus, score;
        int gems, mainMenu;
    } cases[] = {
        // First clear: gold raised to 100, one gem from it, the bonus from the battle's own 50 gold.
        {0, 0, 50, 1, 100, 0.1f * 50 + 0.001f * 50 * 4, 100, 1, 0},
        // Replay: gold raised to 30, bonus and score at 30 %.
        {0, 5, 20, 5, 30, 0.3f * (0.1f * 20 + 0.001f * 20 * 4), 100, 0, 1},
        // The tenth stage's first clear adds its gold once more.
        {9, 9, 250, 10, 250, 0.1f * 250 + 0.001f * 250 * 4 + 250, 100, 2, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        Campaign(c.stage, c.progress);
        Game().fGold = 1000;
        Earn(c.gold, 4);
        World().m_fScore = 400;
        S().OnSetStageClear(1);
        const XGameResult& r = S().m_XGameResult;
        EXPECT_EQ(Game().fStage[0], c.progressAfter) << c.stage;
        EXPECT_FLOAT_EQ(r.fGetGold, c.getGold) << c.stage;
        EXPECT_NEAR(r.fGetBonus, c.bonus, 1e-3) << c.stage;
        EXPECT_EQ(r.iGetGems, c.gems) << c.stage;
        // The replay is the one row with progress 5, and 30 % of the score of 400 is 120.
        EXPECT_FLOAT_EQ(r.fCurrentScore, c.progress == 5 ? 120 : 400) << "30 % on a replay";
        EXPECT_EQ(S().m_bResultMainMenu, c.mainMenu) << c.stage;
        // Bonus and gold are cut to whole numbers separately before they are added, so their
        // fractions can't combine into one more gold.
        const int64_t gold = 1000 + int64_t(r.fGetBonus) + int64_t(r.fGetGold);
        EXPECT_EQ(r.iResultGold, gold);
        EXPECT_EQ(r.iShowGold, gold / 2) << "the display starts at half";
        // Spoils the balance in memory, so the check after Reload() can pass only with a value
        // that came back from the saved record.
        Game().fGold = -1;
        Reload();
        EXPECT_EQ(Game().fGold, gold) << "saved";
        EXPECT_EQ(Game().fStage[0], c.progressAfter) << "saved";
    }
}

// Stage 3 at progress 3 would count as a first clear, but the mission stage set here keeps
// progress at 3. The settlement also zeroes the mission stage and the bases per side. The second
// call must leave the gold as the first one left it.
TEST_F(ClearTest, SettlesOnceAndMissionStagesDoNotCount) {
    Campaign(3, 3);
    P().m_iMissionStage = 10;
    P().m_iBasesPerSide = 2;
    Earn(10, 0);
    S().OnSetStageClear(1);
    EXPECT_EQ(Game().fStage[0], 3);
    EXPECT_EQ(P().m_iMissionStage, 0);
    EXPECT_EQ(P().m_iBasesPerSide, 0);
    EXPECT_EQ(P().m_iResetBattleRequest, 1) << "every settlement leaves the mode";
    const int64_t gold = Game().fGold;
    S().OnSetStageClear(1);
    EXPECT_EQ(Game().fGold, gold);
}

// Worked values: the PVP reward of 500 grows by a fifth to 600, and the zombies bonus is 0.3 * (4
// + 0.08) = 1.224. The best wave starts at 100, so it shows both that wave mode raises it to 777
// and that the other modes leave it alone.
TEST_F(ClearTest, ModesSetTheirOwnScoreAndRewards) {
    struct Case {
        int mode;
        float bonus, score;
    } cases[] = {
        // The PVP settlement raises the reward of 500 by the top row's fifth before the result takes it.
        {ID_BATTLEMODE_PVP, 600, 1200},
        {ID_BATTLEMODE_WAVE, 0, 777},
        {ID_BATTLEMODE_ZOMBIES, 0.3f * (0.1f * 40 + 0.001f * 40 * 2), 555},
        {ID_BATTLEMODE_SHOWDOWN, 0, 0},
        {ID_BATTLEMODE_COMBATBASE, 0, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        P().m_iGameMode = c.mode;
        P().m_iBattlePVPReward = 500;
        P().m_iDamagedWave = 777;
        P().m_iDamagedZombies = 555;
        Ext().Word(OFS_OPTIONSEXT_BEST_DAMAGED_WAVE) = 100;
        Earn(40, 2);
        S().OnSetStageClear(1);
        const XGameResult& r = S().m_XGameResult;
        EXPECT_NEAR(r.fGetBonus, c.bonus, 1e-3) << c.mode;
        EXPECT_FLOAT_EQ(r.fResultScore, c.score) << c.mode;
        EXPECT_EQ(S().m_bResultMainMenu, 1) << "no first clear outside the campaign";
        EXPECT_EQ(Ext().Word(OFS_OPTIONSEXT_PVP_WINS), c.mode == ID_BATTLEMODE_PVP ? 1 : 0);
        EXPECT_EQ(Ext().Word(OFS_OPTIONSEXT_BEST_DAMAGED_WAVE), c.mode == ID_BATTLEMODE_WAVE ? 777 : 100);
        EXPECT_EQ(P().m_iReturnShowdown, c.mode == ID_BATTLEMODE_SHOWDOWN ? 1 : 0);
        if (c.mode == ID_BATTLEMODE_ZOMBIES) {
            EXPECT_EQ(Ext().Word(OFS_OPTIONSEXT_BEST_DAMAGED_ZOMBIES), 555);
        }
    }
}

// In combat the settlement adds to the score of 10 already there: 1500 with the base at 500 of
// 1000 HP, and 750 with a budget of 30 against a capacity of 120, giving 2260. In arcade the
// reward gems go straight into the result, and the play count becomes the best one.
TEST_F(ClearTest, CombatAndArcadeScores) {
    P().m_iGameMode = ID_BATTLEMODE_COMBAT;
    P().m_iBattleCombatGold = 250; // the prize the combat lobby set
    P().m_iCombatScore = 10;
    CXPlayer* base = AddPlayerBase(1000);
    base->m_fHP = 500;
    World().fCombatBudget[0] = 30;
    World().m_XBattleGAS[0][XBattleWorld::GAS_CAPACITY] = 120;
    S().OnSetStageClear(1);
    EXPECT_EQ(P().m_iCombatScore, 10 + 1500 + 750);
    EXPECT_FLOAT_EQ(S().m_XGameResult.fGetBonus, 250);
    EXPECT_FLOAT_EQ(S().m_XGameResult.fResultScore, 2260);

    Fresh();
    P().m_iGameMode = ID_BATTLEMODE_ARCADE;
    CXGameUISingletons::ms_pSingleton->m_iGameArcadePlayCount = 6;
    P().m_iBattleRewardGems = 4;
    S().OnSetStageClear(1);
    EXPECT_EQ(Ext().Word(OFS_OPTIONSEXT_BEST_ARCADE_PLAYS), 6);
    EXPECT_EQ(S().m_XGameResult.iGetGems, 4);
    EXPECT_FLOAT_EQ(S().m_XGameResult.fCurrentScore, 8000);
}

// Every extra is measured against T, the bonus plus the gold: 0.3 * 100 + 1000 = 1030. The
// perfect-base bonus is 10 % of it, 103. The kill bonus and the combo are set far too high on
// purpose, so that their caps of 206 and 103 decide. From a balance of 0 the total is 1442.
TEST_F(ClearTest, PerfectBaseComboAndKillHPCaps) {
    Campaign(20, 30);
    Game().fGold = 0;
    AddPlayerBase(800);
    Earn(1000, 0);
    World().m_fKillBonus = 1e6f; // far above the cap
    S().m_XGameResult.iMaxCombo = 100000;
    S().OnSetStageClear(1);
    const XGameResult& r = S().m_XGameResult;
    const float T = r.fGetBonus + r.fGetGold; // a replay: 30 % of a 100 bonus, and the 1000 gold
    EXPECT_FLOAT_EQ(T, 1030);
    EXPECT_EQ(r.iPerfectBonus, 103);
    EXPECT_FLOAT_EQ(r.fKillHP, 206) << "kill HP held to 20 %";
    EXPECT_EQ(Game().fGold, 30 + 1000 + 206 + 103 + 103) << "the combo bonus held to 10 %";

    Fresh();
    Campaign(20, 30);
    // One HP short of full is enough to lose the whole perfect-base bonus.
    AddPlayerBase(800)->m_fHP = 799;
    Earn(1000, 0);
    S().OnSetStageClear(1);
    EXPECT_EQ(S().m_XGameResult.iPerfectBonus, 0) << "a touched base";
}

// Near 2^40 neighbouring floats lie 131072 apart, so a balance that passed through a float would
// lose both the trailing 1 and the 1030 earned. In the second half the sum would pass INT64_MAX by
// 1020, and the balance must stop at the limit instead of wrapping to a negative number.
TEST_F(ClearTest, GoldIsSummedIn64BitsAndHeldAtTheLimit) {
    Campaign(20, 30);
    Game().fGold = (int64_t(1) << 40) + 1;
    Earn(1000, 0);
    S().OnSetStageClear(1);
    EXPECT_EQ(Game().fGold, (int64_t(1) << 40) + 1 + 30 + 1000) << "no float rounding of the balance";

    Fresh();
    Campaign(20, 30);
    Game().fGold = INT64_MAX - 10;
    Earn(1000, 0);
    S().OnSetStageClear(1);
    EXPECT_EQ(Game().fGold, INT64_MAX);
}

// A clear that takes progress from 2 to 3, from 5 to 6 or from 9 to 10 brings a hero, unless that
// hero is already owned. A new hero holds back the main menu offer: at progress 9 the offer
// appears only in the row where the hero is owned. At 2 and 4 there is no offer even without a
// hero.
TEST_F(ClearTest, MainMenuOfferAndNewHeroByProgress) {
    struct Case {
        int64_t progress; // before the clear
        bool owned;
        int newHero, heroID, mainMenu;
    } cases[] = {
        {2, false, 1, 19, 0}, {2, true, 0, 0, 0}, {4, false, 0, 0, 0}, {5, false, 1, 13, 0},
        {6, false, 0, 0, 1},  {9, false, 1, 22, 0}, {9, true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        Campaign(c.progress, c.progress);
        // Units are indexed by hero ID minus one, so 18 is hero 19 and 21 is hero 22, the two
        // heroes that the owned rows need.
        if (c.owned) GameExt().m_XUnits[0][c.progress == 2 ? 18 : 21].bOpen = 1;
        S().OnSetStageClear(1);
        EXPECT_EQ(S().m_bNewHero, c.newHero) << c.progress << c.owned;
        EXPECT_EQ(S().m_iNewHeroID, c.heroID) << c.progress;
        if (c.newHero) {
            EXPECT_EQ(S().m_iNewHeroIndex, c.heroID - 1);
        }
        EXPECT_EQ(S().m_bResultMainMenu, c.mainMenu) << c.progress << c.owned;
    }
}

// The clear takes progress from 2 to 3, and a skill opens when its attack's level is above 1 and
// no higher than that. Row ID 5 lands in unit index 4, and attack ids 11, 12 and 13 in parts 1, 2
// and 3. Id 40 must be logged and skipped, leaving the area behind the skill records at zero.
TEST_F(ClearTest, SkillsUnlockFromTheStatRowUpToTheNewProgress) {
    auto* loader = MakeSingleton<CXStateLoader>();
    formats::StatRow row;
    row.row.iID = 5;
    // attack ids 11, 12, 13, 40: levels 2, 4, 1, 2 (40 has no skill record).
    for (auto [motion, lv] : {std::pair{11, 2}, {12, 4}, {13, 1}, {40, 2}}) {
        XAttack a{};
        a.iMotion = motion;
        a.iLV = lv;
        row.attacks.push_back(a);
    }
    loader->LoadData(formats::WriteStatTable({row}), 0);
    Campaign(2, 2);
    plat::LogCapture log;
    S().OnSetStageClear(1);
    const XPlayerLevelIO& hero = GameExt().m_XUnits[0][4];
    EXPECT_EQ(hero.XPartsLevel[1].iValue, 1) << "level 2 reached at progress 3";
    EXPECT_EQ(hero.XPartsLevel[2].iValue, 0) << "level 4 not yet";
    EXPECT_EQ(hero.XPartsLevel[3].iValue, 0) << "level 1 is no skill";
    EXPECT_TRUE(log.Contains("2. pXState->GetAttack(i)->iLV, p5, s1, m1, lv2"));
    EXPECT_TRUE(log.Contains("attack id 40 has no skill record"));
    EXPECT_EQ(hero.iArea352[0], 0) << "nothing written past the skill records";
    DeleteSingleton<CXStateLoader>();
}

TEST_F(ClearTest, AdvertisementBonusRollBelowAndFromIndex9) {
    Campaign(8, 8);
    Earn(2000, 0, 10);
    std::srand(3);
    const int before = std::rand();
    std::srand(3);
    S().OnSetStageClear(1);
    EXPECT_EQ(S().m_iAdsBonusGold + S().m_iAdsBonusGems, 0) << "never below index 9";
    std::srand(3);
    EXPECT_EQ(std::rand(), before) << "and no draw is made";

    int offered = 0, gems = 0;
    Fresh();
    Campaign(20, 30);
    Earn(2000, 0, 10);
    S().OnSetStageClear(1);
    // The same seed gives the same draws, so the test takes both draws in advance, seeds again and
    // lets the code repeat them. The first draw decides whether there is an offer, the second
    // whether it is gems or gold. OnSetGameResult is called directly because the battle itself
    // settles only once.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::srand(seed);
        const bool first = std::rand() % 100 < 30;
        const bool second = std::rand() % 100 < 30;
        std::srand(seed);
        // Cleared for every seed, so that an offer left by an earlier one can't be taken for this
        // one's.
        S().m_iAdsBonusGold = S().m_iAdsBonusGems = 0;
        S().OnSetGameResult(0);
        if (!first) {
            EXPECT_EQ(S().m_iAdsBonusGold + S().m_iAdsBonusGems, 0) << seed;
            continue;
        }
        ++offered;
        if (second) {
            ++gems;
            EXPECT_EQ(S().m_iAdsBonusGold, 0) << seed;
            EXPECT_EQ(S().m_iAdsBonusGems, 10) << seed;
        } else {
            EXPECT_EQ(S().m_iAdsBonusGold, 2000 + static_cast<int>(S().m_XGameResult.fGetBonus)) << seed;
        }
    }
    // Without these two checks the loop could pass with no offer, or no gem offer, having come up
    // at all.
    EXPECT_GT(offered, 0);
    EXPECT_GT(gems, 0);
}

// A smaller number is a higher standing, and equal standings exchange nothing. With 50 against 20
// the two swap places: the player is sent as 1000000 - 20 = 999980 and the rival as 1000000 - 50 =
// 999950. The difference of 20 - 50 = -30 is logged as an unsigned 64-bit number, 2^64 - 30.
TEST_F(ClearTest, ShowdownExchangeOnlyWhenTheOpponentStoodHigher) {
    for (auto [my, enemy, sent] : {std::tuple{50, 20, 4}, {20, 20, 0}, {20, 50, 0}}) {
        Fresh();
        P().m_iGameMode = ID_BATTLEMODE_SHOWDOWN;
        P().m_iRankingShowdown[0] = my;
        P().m_iRankingShowdown[1] = enemy;
        P().m_strRankingShowdownEnemy = "rival";
        plat::LogCapture log;
        S().OnSetStageClear(1);
        EXPECT_EQ(log.Count("ID_GAMEDB04_P0"), sent) << my << " " << enemy;
        if (sent) {
            EXPECT_TRUE(log.Contains("ID_GAMEDB04_P04_LV: 999980"));
            EXPECT_TRUE(log.Contains("ID_GAMEDB04_P04_LV: 999950, rival"));
            EXPECT_TRUE(log.Contains("ID_GAMEDB04_P05_LV: 18446744073709551586, rival")) << "e - m is negative";
            EXPECT_EQ(net->Network().m_XRequest[120].bSend, 1) << "pending, dropped by the client";
            EXPECT_EQ(net->Network().m_XRequest[121].bSend, 1);
        }
    }
}

// An enemy at 0 HP must stay at 0, since raising it to 1 would bring it back to life. Setting the
// first enemy to 40 afterwards makes a second drop visible: the settlement must leave that value
// alone.
TEST_F(ClearTest, EnemiesDropTo1HPOnceListedTargetsKeepTheirs) {
    Campaign(3, 3);
    CXPlayer* a = AddEnemy(500);
    CXPlayer* b = AddEnemy(700);
    CXPlayer* dead = AddEnemy(0);
    P().m_iStageType = 10;
    World().vProtectedUnits.push_back(b);
    S().OnSetEnemiesDead();
    EXPECT_EQ(a->m_fHP, 1);
    EXPECT_EQ(b->m_fHP, 700);
    EXPECT_EQ(dead->m_fHP, 0);
    a->m_fHP = 40;
    S().OnSetStageClear(1);
    EXPECT_EQ(a->m_fHP, 40) << "once per view";
    // The death handling reaches it through the world.
    EXPECT_TRUE(static_cast<bool>(World().fnOnSetEnemiesDead));
}

// Stage 7 gives nothing, while stage 30 writes 400 gold to the first gift slot and pauses the UI.
// The gift list is empty in both cases, so the stored slot is what tells them apart.
TEST_F(ClearTest, StageGiftEveryTenthStage) {
    S().SetRewardStageMode(7);
    EXPECT_TRUE(CXGameUISingletons::ms_pSingleton->m_vGameUIGift.empty());
    plat::LogCapture log;
    S().SetRewardStageMode(30);
    // Stored at once in the gift record.
    EXPECT_TRUE(CXGameUISingletons::ms_pSingleton->m_vGameUIGift.empty());
    const XGameGiftSlot& stored = CXSystemBasic::GetFileIO()->m_pXFileIOGameGift->m_pClass->m_XSlots[0];
    EXPECT_EQ(stored.bUsed, 1);
    EXPECT_EQ(stored.fAmount, 400);
    EXPECT_TRUE(log.Contains("SetRewardStageMode Stage 30\nGold +400"));
    EXPECT_EQ(Scene().m_iGameServerGift, 1);
    EXPECT_EQ(Scene().m_bUIPause, 1);
}

} // namespace
