// A campaign battle in the whole program with every saved hero riding mechanic 140001 and wearing a suit
// of +50 % HP and attack: the scene loads the mechanic's sheet at the battle's start, the produced hero
// rides out in its mechanic, comes under joystick control, jumps off when the mechanic falls (its suit
// applying then) and is steered by stick and button touches into an enemy. Every frame is drawn; the
// screenshots stay in the save folder (GAME_TEST_SHOTS=<dir> keeps copies).
#include "ui/battle/CampaignFixture.h"

#include "battle/objects/CXBox.h"
#include "render/CXRenderCamera.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameEquip.h"
#include "state/XGameVSPlayer.h"

#include <cmath>
#include <cstring>

using campaign_test::CampaignTest;

namespace {

constexpr int c_iMechanic = 140001;

class MechanicPlay : public CampaignTest {
protected:
    MechanicPlay()
        : CampaignTest(1, [] {
              CXFileIO* io = CXSystemBasic::GetFileIO();
              io->m_pXFileIOGame->GetClass()->m_XGameIO.fStage[0] = 1;
              // Slot 4 of each hero's equipment row: the mechanic it rides.
              for (auto& row : io->m_pXFileIOGameEquip->m_pClass->m_XEquipB[0]) {
                  const int32_t id = c_iMechanic;
                  std::memcpy(reinterpret_cast<char*>(row.iValues) + 16, &id, sizeof id);
              }
          }) {}

    static CXRenderCamera& Camera() { return *CXGames::GetRenderCamera(); }
    // A player hero's production button that takes presses.
    static CXGameUIBattleCreateButton* HeroButton() {
        for (CXGameUIBattleCreateButton* b : Scene()->m_vBattleCreateButton)
            if (b && b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_UNIT && b->m_iTypeBase == 0 && b->m_bEnable &&
                b->m_iUnitFamily == 0 && b->m_iID >= 1 && b->m_iID <= 62)
                return b;
        return nullptr;
    }
    // A live enemy unit within a distance of x.
    static CXPlayer* NearEnemy(float x, float range) {
        for (CXObj* o : Objects()->m_vEnemyUnits)
            if (auto* p = dynamic_cast<CXPlayer*>(o);
                p && !dynamic_cast<CXBox*>(p) && p->m_fHP > 0 && std::abs(p->m_vTransform.x - x) < range)
                return p;
        return nullptr;
    }
    static CXPlayer* FieldHero(int type) {
        for (CXObj* o : Objects()->m_vPlayerUnits)
            if (auto* p = dynamic_cast<CXPlayer*>(o); p && p->m_iType == type && p->m_fHP > 0) return p;
        return nullptr;
    }
    // One frame with the stick (centre (130, 390)) held at an angle or let go, and button A tapped or not.
    void JoyFrame(bool bStick, float angle, bool bButtonA) {
        const float r = 20, a = angle * 3.14159265f / 180;
        if (bStick) {
            const float x = 130 + r * std::cos(a), y = 390 + r * std::sin(a);
            Touch(bStickHeld ? plat::TouchPhase::Moved : plat::TouchPhase::Began, x, y, x, y);
        } else if (bStickHeld) {
            Touch(plat::TouchPhase::Ended, 150, 390, 150, 390);
        }
        bStickHeld = bStick;
        if (bButtonA) Touch(plat::TouchPhase::Began, 962, 460, 962, 460);
        Step();
        if (bButtonA) Touch(plat::TouchPhase::Ended, 962, 460, 962, 460);
    }
    bool bStickHeld = false;
};

TEST_F(MechanicPlay, ASuitedHeroRidesItsMechanicAndFightsUnderTheJoystick) {
    // The battle's start loaded the ridden mechanic's sheet, and only that one.
    ASSERT_NE(Scene()->GetSpriteMechanic(1), nullptr);
    EXPECT_EQ(Scene()->GetSpriteMechanic(0), nullptr);
    EXPECT_EQ(Scene()->GetSpriteMechanic(2), nullptr);
    ASSERT_TRUE(StepToHUD());
    CXGameUIBattleCreateButton* button = HeroButton();
    ASSERT_NE(button, nullptr);
    const int type = button->m_iID;
    XGameSuitFactors& suit = Params().m_XPlayerSuits[0][type - 1];
    suit.k[0] = 0.5f; // HP
    suit.k[1] = 0.5f; // attack

    ASSERT_TRUE(StepUntil(
        [&] {
            return button->m_XCoolTime.fHP >= button->m_XCoolTime.fFullHP &&
                   Scene()->m_XBattleGAS[0].m_fGAS >= button->m_fBattleGAS;
        },
        2400));
    Tap(button->m_vPos.x, button->m_vPos.y);
    ASSERT_TRUE(StepUntil([&] { return FieldHero(type) != nullptr; }, 60)) << "the hero is out";
    CXPlayer* hero = FieldHero(type);
    const CXObjLink heroLink(hero);
    auto* mech = hero->m_ppTarget[CXPlayer::ID_TARGET_BOX].As<CXBox>();
    ASSERT_NE(mech, nullptr) << "it rides its mechanic";
    EXPECT_EQ(hero->m_iMechanicID, c_iMechanic);
    EXPECT_EQ(mech->m_iType, 596);
    EXPECT_EQ(mech->m_pXSprite, Scene()->GetSpriteMechanic(1));
    EXPECT_EQ(hero->m_bDraw, 0) << "the mechanic draws its rider";
    const CXObjLink mechLink(mech);

    // Picked (as a touch on the field picks a unit), it comes under the joystick after the idle frames; the ride goes
    // on with the stick held until the stage's first enemy comes near.
    Camera().m_pTouchedPlayer = hero;
    ASSERT_TRUE(StepUntil([&] { return World()->pJoyControl.Get() == hero; }, 90)) << "the joystick takes it";
    CXPlayer* enemy = nullptr;
    for (int f = 0; f < 3000 && !enemy && mechLink.Get(); ++f) {
        JoyFrame(true, 0, false);
        ASSERT_TRUE(heroLink.Get());
        ASSERT_FLOAT_EQ(hero->m_vTransform.x, mech->m_vTransform.x) << "the rider goes where the mechanic goes";
        ASSERT_EQ(hero->m_bDraw, 0);
        enemy = NearEnemy(mech->m_vTransform.x, 500);
    }
    ASSERT_NE(enemy, nullptr) << "an enemy comes";
    ASSERT_TRUE(mechLink.Get());
    const CXObjLink enemyLink(enemy);
    enemy->m_fHP = enemy->m_fHPMax = 100000000;
    // The enemy's blows land on the mechanic; the rider inside stays untouched.
    mech->m_fHP = mech->m_fHPMax = 100000000;
    const int64_t riderHP = hero->m_fHP;
    for (int f = 0; f < 900 && mechLink.Get() && heroLink.Get() && mech->m_fHP == mech->m_fHPMax; ++f)
        JoyFrame(false, 0, false);
    ASSERT_TRUE(mechLink.Get() && heroLink.Get() && enemyLink.Get());
    EXPECT_LT(mech->m_fHP, mech->m_fHPMax) << "the mechanic is hit";
    EXPECT_EQ(hero->m_fHP, riderHP) << "the rider is not";
    Screenshot("mechanic_01_ride.png");

    // The mechanic falls: the hero is on foot with its suit's HP and attack (none applied while riding).
    hero->m_fHP = hero->m_fHPMax = 1000000;
    const int64_t apOnBoard = hero->m_fAP;
    mech->OnSendMessage(CXObj::MSG_REMOVE, enemy);
    ASSERT_TRUE(StepUntil([&] { return hero->m_iMechanicID == 0; }, 30)) << "the rider jumps off";
    ASSERT_TRUE(heroLink.Get());
    EXPECT_EQ(hero->m_bDraw, 1);
    EXPECT_EQ(hero->m_fHPMax, 1500000);
    EXPECT_EQ(hero->m_fAP, static_cast<int64_t>(static_cast<double>(apOnBoard) * 1.5));
    Steps(30);
    Screenshot("mechanic_02_on_foot.png");

    // Under the joystick: walk at the enemy, then button A until a blow lands.
    ASSERT_TRUE(enemyLink.Get());
    enemy->m_fHP = enemy->m_fHPMax;
    bool bWalked = false, bAttacked = false;
    for (int f = 0; f < 900 && heroLink.Get() && enemyLink.Get() && enemy->m_fHP == enemy->m_fHPMax; ++f) {
        const bool bNear = std::abs(enemy->m_vTransform.x - hero->m_vTransform.x) < 80;
        JoyFrame(!bNear, enemy->m_vTransform.x > hero->m_vTransform.x ? 0 : 180, bNear && f % 10 == 0);
        if (hero->GetMotion() == 2 || hero->GetMotion() == 3) bWalked = true;
        if (hero->IsAnimationAttack(-1)) bAttacked = true;
    }
    ASSERT_TRUE(heroLink.Get() && enemyLink.Get());
    EXPECT_EQ(World()->pJoyControl.Get(), hero) << "still under the joystick";
    EXPECT_TRUE(bWalked);
    EXPECT_TRUE(bAttacked);
    EXPECT_LT(enemy->m_fHP, enemy->m_fHPMax) << "the steered hero's blow lands";
    Screenshot("mechanic_03_blow.png");
}

} // namespace
