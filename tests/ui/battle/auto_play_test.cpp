// Automatic play: the player side's decisions on fixed profiles, the versus attack-mode answer, and the
// automatic opponent's gates on a fixed seed.
#include "EnemyFixture.h"

#include "battle/core/CXPlayer.h"
#include "battle/objects/CXFx.h"
#include "state/CXGameUIParams.h"
#include "state/XBattlePlayType.h"

#include <cstring>
#include <string>

using enemy_test::EnemyTest;

namespace {

// Play type per turn, '*' after a turn that produced (seed 2024).
const std::string kRecordedTrace =
    "200011000002101110110001000111220012001021200110020221101011112112000200100211011211122*1021021020211101"
    "200112122*201201010*21011001100011002111022020100";

class AutoPlayTest : public EnemyTest {
protected:
    AutoPlayTest() { std::memset(&profile, 0, sizeof profile); }
    CXGameUIBattleCreateButton& PlayerButton() {
        CXGameUIBattleCreateButton& b = Own(CXGameUIBattleCreateButton::ID_TYPE_UNIT, 0);
        b.m_iID = 30;
        b.m_fBattleGAS = 10;
        b.m_fAttackPower = 50;
        b.m_XCoolTime.fFullHP = 30;
        Scene().m_XBattleGAS[0].m_fGAS = 500;
        Scene().m_XBattleGAS[0].m_fGASMax = 1000;
        return b;
    }
    CXGameUIBattleCreateButton::XAutoPress Press(int versus = 1) {
        CXGameUIBattleCreateButton::XAutoPress p;
        p.pBase = player;
        p.pPlayType = &profile;
        p.fPrice = 10;
        p.bVersus = versus;
        return p;
    }
    // How often the production step holds in n presses.
    int Holds(CXGameUIBattleCreateButton& b, int n, int cont = 0) {
        int held = 0;
        for (int i = 0; i < n; ++i) {
            CXGameUIBattleCreateButton::XAutoPress p = Press();
            p.bContinue = cont;
            held += b.IsAutoUnitProduceHeld(p);
        }
        return held;
    }
    XBattlePlayType profile;
};

// Manual play leaves the profile at zero: no rule draws or holds.
TEST_F(AutoPlayTest, AZeroProfileNeitherDrawsNorHolds) {
    CXGameUIBattleCreateButton& b = PlayerButton();
    CXGameUIBattleCreateButton& base = Own(CXGameUIBattleCreateButton::ID_TYPE_BASE, 0);
    std::srand(11);
    const int expected = std::rand();
    std::srand(11);
    for (int i = 0; i < 20; ++i) {
        CXGameUIBattleCreateButton::XAutoPress p = Press();
        EXPECT_EQ(b.IsAutoUnitProduceHeld(p), 0);
        CXGameUIBattleCreateButton::XAutoPress q = Press(0);
        EXPECT_EQ(base.IsAutoBaseUpgradeHeld(q), 0);
    }
    EXPECT_EQ(std::rand(), expected);
}

TEST_F(AutoPlayTest, TheWeakRuleNeverHoldsTheBestAffordableButton) {
    CXGameUIBattleCreateButton& b = PlayerButton();
    XBestAttackPower& Q = Scene().m_XBestAttackPower[0];
    Q.fBestAP = 50;
    Q.fBestAPGAS = 10;
    Q.fBestAPAll = 100;
    EXPECT_EQ(Holds(b, 200), 0);
    b.m_fAttackPower = 25; // half the best: held about half the time
    const int held = Holds(b, 200);
    EXPECT_GT(held, 60);
    EXPECT_LT(held, 140);
}

TEST_F(AutoPlayTest, ContinueSkipsTheIdleHold) {
    CXGameUIBattleCreateButton& b = PlayerButton();
    profile.fHoldIdle = 100;
    EXPECT_EQ(Holds(b, 20, 0), 20);
    EXPECT_EQ(Holds(b, 20, 1), 0);
}

TEST_F(AutoPlayTest, MastersAreNeverHeldAfterTheRankStep) {
    CXGameUIParams::ms_pSingleton->m_iGameMode = 1;
    CXGameUIBattleCreateButton& b = PlayerButton();
    b.m_iTick = 100; // early: an ordinary unit is mostly held
    int heldOther = 0;
    for (int i = 0; i < 100; ++i) heldOther += b.SetBattlePVPAttackMode(player, 0, 1, 0);
    EXPECT_GT(heldOther, 80);
    for (int id : {1, 6, 12}) {
        b.m_iID = id;
        for (int i = 0; i < 100; ++i) ASSERT_EQ(b.SetBattlePVPAttackMode(player, 0, 1, 0), 0) << id;
    }
}

TEST_F(AutoPlayTest, ACampaignRushIsNeverHeld) {
    CXGameUIBattleCreateButton& b = PlayerButton();
    b.m_iTick = 100;
    for (int i = 0; i < 100; ++i) ASSERT_EQ(b.SetBattlePVPAttackMode(player, 1, 0, 1), 0);
}

// The opponent's producer in versus on a fixed seed: its play types and the frames it produces are the
// recorded ones (the order of the chance draws is behaviour).
TEST_F(AutoPlayTest, TheOpponentsTacticsFollowTheirRecordedDraws) {
    CXGameUIParams::ms_pSingleton->m_iGameMode = 1;
    CXGameUIBattleCreateButton& b = Producer(Record(124, 51));
    b.m_fAttackPower = 40;
    b.m_iTick = 1500;
    XBestAttackPower& Q = Scene().m_XBestAttackPower[1];
    Q.fBestAP = 40;
    Q.fBestAPGAS = 10;
    Q.fBestAPAll = 80;
    Q.iAttackRankMax = 2;
    std::srand(2024);
    std::string trace;
    for (int i = 0; i < 150; ++i) {
        const bool made = Turn(b);
        trace += static_cast<char>('0' + CXGameUIPlayType::ms_pSingleton->GetPlayType(1));
        if (made) trace += '*';
    }
    EXPECT_EQ(trace, kRecordedTrace) << trace;
}

} // namespace
