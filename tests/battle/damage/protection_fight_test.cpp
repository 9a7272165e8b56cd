// Protection, freeze, the suit shield, the combo and thrown debris on the demo package's battlefield,
// through the real hit path and the units' own per-tick steps, drawn every frame.
#include "ReactionFight.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXItem.h"
#include "render/CXRenderCamera.h"
#include "shell/CXBattlefield.h"
#include "shell/CXGames.h"
#include "state/XGameVSPlayer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using damage_test::XReactionFight;

struct ProtectionFight : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(gl.Ok());
        f.Begin(17);
    }
    void TearDown() override { f.End(); }
    XBattleWorld& World() { return f.field->GetGames()->m_XBattleWorld; }
    // One blow whose loss is read at once, before the next tick's steps.
    int64_t Loss(CXPlayer* a, int iMotion, CXPlayer* v) {
        const int64_t hp = v->m_fHP;
        a->SetMotion(iMotion);
        a->m_bAttackReaction = 1;
        v->SetMotion(1);
        v->m_XMotionDamage.Reset();
        v->OnSendMessage(CXObj::MSG_HIT, a);
        return hp - v->m_fHP;
    }
    // Hero 1 in a suit with a shield (suit factor 12), which its first step puts up.
    CXPlayer* ShieldSuitHero() {
        static XGameSuitFactors suits[4][XGAME_PLAYER_UNITS] = {};
        suits[0][0].k[12] = 1;
        World().pPlayerSuits = suits;
        return f.Unit(1, 10, 2400);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            f.Step();
    }
    testing_support::HeadlessGL gl;
    XReactionFight f;
};

// Hero 55's ice holds the reflect for its 30 ticks: no blow hurts, then blows hurt again.
TEST_F(ProtectionFight, AFrozenTargetTakesDamageAgainOnceItsReflectHasRun) {
    CXPlayer* ice = f.Unit(55, 10, 2400);
    CXPlayer* hero = f.Unit(1, 10, 2380);
    CXPlayer* v = f.Unit(106, 9, 2460);
    ASSERT_GT(Loss(hero, 10, v), 0) << "a plain blow hurts";
    for (int i = 0; i < 80 && !v->m_bIced; ++i)
        Loss(ice, 11, v);
    ASSERT_EQ(v->m_bIced, 1) << "one blow in five freezes";
    f.Step();
    EXPECT_EQ(Loss(hero, 10, v), 0) << "frozen";
    int ticks = 0;
    while (v->m_iReflectTick != 0 && ticks < 100) {
        f.Step();
        ++ticks;
    }
    EXPECT_LE(ticks, 31);
    EXPECT_GT(Loss(hero, 10, v), 0) << "thawed after " << ticks << " ticks";
}

// A boss's death turns the reflect of the hero the camera follows on with no protection hold: blows do
// it no harm until the reflect runs out 900 ticks later, then they hurt again.
TEST_F(ProtectionFight, ABossKillGivesTheCamerasHeroAReflectOfNineHundredTicks) {
    CXPlayer* hero = f.Unit(1, 10, 2400);
    CXPlayer* boss = f.Unit(106, 9, 2460);
    CXPlayer* e = f.Unit(107, 9, 2480);
    CXPlayer* other = f.Unit(2, 10, 2300);
    CXRenderCamera* camera = f.field->GetGames()->m_pXRenderCamera;
    camera->m_pTarget = hero;
    boss->m_iCreateType = 11; // placed as the stage's boss
    boss->m_fHP = 1;
    Loss(hero, 10, boss);
    ASSERT_EQ(boss->m_fHP, 0);
    ASSERT_NE(hero->m_iReflectTick, 0);
    ASSERT_EQ(hero->m_iReflectHoldTick, 0) << "no hold: a lone reflect";
    // The camera's hero takes no damage once the stage is won; another's blows show the reflect alone.
    camera->m_pTarget = other;
    int ticks = 0;
    while (hero->m_iReflectTick != 0 && ticks < 1000) {
        if (ticks == 450) {
            EXPECT_EQ(Loss(e, 10, hero), 0) << "inside the reflect";
        }
        f.Step();
        ++ticks;
    }
    EXPECT_EQ(ticks, 900);
    EXPECT_GT(Loss(e, 10, hero), 0) << "the reflect is over";
}

// An airdrop's troops land protected for 150 ticks (and invincible, a blow taking a hundredth of itself,
// for longer): a hard blow does nothing inside the protection and its hundredth once it is over.
TEST_F(ProtectionFight, ADroppedTroopIsProtectedForItsWindowOnly) {
    CXPlayer* e = f.Unit(106, 9, 2700);
    e->m_fAP = 1000000;
    e->m_pXStatePlayer = nullptr; // its blows take the plain attack value
    World().fnGetBattleSprite = [this](int, int) { return f.sprite[0]; }; // the field's hero sheet
    auto* t = ObjCast<CXFx>(CXCreateObj::Set(619));
    ASSERT_NE(t, nullptr);
    t->Create2D(621);
    t->m_vTransform = PVRTVec3(2000, 1300, 600);
    t->SetName("Fx_ID_SPRITE_SHOOT10");
    t->m_iDeleteTick = 0;
    t->m_bDeleteAnimationEnd = 0;
    t->m_vMoveDelta.x = 20;
    t->m_vJumpSpeed = PVRTVec3(1, 0, 0); // the transport's troops: unit 1
    t->m_iSpriteID = 5;
    CXPlayer* u = nullptr;
    for (int i = 0; i < 60 && !u; ++i) {
        f.Step();
        for (CXObj* o : f.objects->m_listObj[10])
            if (auto* p = ObjCast<CXPlayer>(o); p && p->m_bDropPlaced) u = p;
    }
    ASSERT_NE(u, nullptr) << "a troop jumped out";
    u->m_fHP = u->m_fHPMax = 100000000;
    EXPECT_EQ(u->m_bProtect, 1);
    EXPECT_EQ(Loss(e, 10, u), 0);
    Steps(100);
    EXPECT_EQ(Loss(e, 10, u), 0) << "inside the protection";
    Steps(60);
    EXPECT_EQ(u->m_bProtect, 0);
    EXPECT_GT(Loss(e, 10, u), 0) << "the protection is over";
    World().fnGetBattleSprite = nullptr;
}

// A suit with a shield: blows go to the shield while it lasts, then to the hero.
TEST_F(ProtectionFight, AShieldSuitTakesTheBlowsUntilItBreaks) {
    CXPlayer* hero = ShieldSuitHero();
    CXPlayer* e = f.Unit(106, 9, 2460);
    f.Step();
    auto* shield = hero->m_ppTarget[CXPlayer::ID_TARGET_SHIELD].As<CXFx>();
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->m_szName, "Fx-ID_SUITS_SHIELD");
    const int64_t before = shield->m_fHP;
    EXPECT_EQ(Loss(e, 10, hero), 0);
    EXPECT_LT(shield->m_fHP, before);
    bool bHurt = false;
    for (int i = 0; i < 400 && !bHurt; ++i) {
        bHurt = Loss(e, 10, hero) > 0;
        f.Step();
    }
    EXPECT_TRUE(bHurt) << "the broken shield lets blows through";
    EXPECT_EQ(hero->m_ppTarget[CXPlayer::ID_TARGET_SHIELD].Get(), nullptr);
    World().pPlayerSuits = nullptr;
}

// The counter shown at a combo's sixth blow stays with the hero while the combo runs and counts on with
// it; once the combo has dropped, 90 ticks after the last blow, the counter lets go and fades.
TEST_F(ProtectionFight, TheComboCounterFollowsTheRunningCombo) {
    CXPlayer* hero = f.Unit(1, 10, 2400);
    CXPlayer* e = f.Unit(106, 9, 2460);
    auto counter = [&]() -> CXFx* {
        for (const std::vector<CXObj*>& list : f.objects->m_listObj)
            for (CXObj* o : list)
                if (auto* fx = dynamic_cast<CXFx*>(o);
                    fx && !fx->IsDeactive() && fx->GetCompareName("Fx_Particle03_ComboCount"))
                    return fx;
        return nullptr;
    };
    for (int i = 1; i <= 6; ++i) {
        Loss(hero, 10, e);
        f.Step();
    }
    Steps(40); // longer than the counter's own life of 20 ticks
    CXFx* fx = counter();
    ASSERT_NE(fx, nullptr) << "kept by the running combo";
    EXPECT_EQ(fx->m_iComboCount, 6);
    Loss(hero, 10, e);
    Loss(hero, 10, e);
    f.Step();
    EXPECT_EQ(fx->m_iComboCount, 8) << "it counts on with the combo";
    e->OnSendMessage(CXObj::MSG_REMOVE, nullptr); // nothing left to hit
    // The last counted hit was one tick ago; the combo runs to the 90th tick after it.
    Steps(88);
    ASSERT_EQ(counter(), fx) << "the combo still runs";
    EXPECT_EQ(hero->m_bComboRun, 1);
    EXPECT_EQ(fx->GetOwner(), hero);
    const CXObjLink link(fx);
    f.Step();
    EXPECT_EQ(hero->m_iComboCount, 0) << "the combo drops on its 90th tick";
    EXPECT_EQ(hero->m_bComboRun, 0) << "and its flag with it";
    ASSERT_EQ(link.Get(), fx) << "the counter outlives the combo";
    EXPECT_EQ(fx->GetOwner(), nullptr) << "and lets go of the hero";
    EXPECT_NE(fx->m_bDraw, 0);
    EXPECT_EQ(fx->m_iComboCount, 8) << "showing the combo's last count";
    const float y = fx->m_vTransform.y;
    Steps(5);
    ASSERT_EQ(link.Get(), fx);
    EXPECT_NE(fx->m_bDraw, 0);
    EXPECT_LT(fx->m_vTransform.y, y - 5) << "it rises as it fades";
    Steps(40);
    EXPECT_EQ(link.Get(), nullptr) << "the dropped combo's counter fades out";
}

// The blow that breaks the shield passes on to the hero what the shield could not hold: the hero loses
// what the same blow costs it with no shield, less the shield's last HP.
TEST_F(ProtectionFight, TheBlowThatBreaksAShieldPassesOnWhatTheShieldCouldNotHold) {
    CXPlayer* hero = ShieldSuitHero();
    CXPlayer* e = f.Unit(106, 9, 2460);
    f.Step();
    const CXObjLink shield(hero->m_ppTarget[CXPlayer::ID_TARGET_SHIELD].Get());
    ASSERT_NE(shield.Get(), nullptr);
    // Each blow drawn from the same seed, so that every one is the same blow.
    auto blow = [&] {
        std::srand(11);
        return Loss(e, 10, hero);
    };
    int64_t held = 0, passed = -1;
    for (int i = 0; i < 400 && passed < 0; ++i) {
        held = shield.As<CXFx>()->m_fHP;
        const int64_t loss = blow();
        auto* fx = shield.As<CXFx>();
        if (!fx || fx->m_fHP == 0) {
            passed = loss;
        } else {
            ASSERT_EQ(loss, 0) << "a blow the shield holds";
        }
        f.Step();
    }
    ASSERT_GE(passed, 0) << "the shield never broke";
    ASSERT_GT(held, 0);
    Steps(30);
    const int64_t whole = blow();
    ASSERT_GT(whole, held) << "the blow was larger than the shield's last HP";
    EXPECT_EQ(passed, whole - held);
    World().pPlayerSuits = nullptr;
}

// A hero's blows feed its own combo, which drops 90 ticks after the last; the battle's combo counter
// takes the blows of the hero the camera follows only.
TEST_F(ProtectionFight, MeleeHitsRaiseTheCombo) {
    int shown = 0;
    World().fnAttackCombo = [&] { ++shown; };
    CXPlayer* hero = f.Unit(1, 10, 2400);
    CXPlayer* other = f.Unit(2, 10, 2380);
    CXPlayer* e = f.Unit(106, 9, 2460);
    f.field->GetGames()->m_pXRenderCamera->m_pTarget = hero;
    for (int i = 1; i <= 3; ++i) {
        Loss(hero, 10, e);
        EXPECT_EQ(hero->m_iComboCount, i);
        EXPECT_EQ(shown, i);
    }
    Loss(other, 10, e);
    EXPECT_EQ(shown, 3) << "a hero the camera does not follow";
    EXPECT_EQ(other->m_iComboCount, 1);
    e->OnSendMessage(CXObj::MSG_REMOVE, nullptr); // nothing left to hit
    Steps(92);
    EXPECT_EQ(hero->m_iComboCount, 0);
    EXPECT_EQ(hero->m_iComboTick, 0);
    World().fnAttackCombo = nullptr;
}

// Hero 18's volley throws debris that flies, lands and fades: the battle's effects return to their count.
TEST_F(ProtectionFight, Hero18DebrisFliesLandsAndIsGone) {
    CXPlayer* hero = f.Unit(18, 10, 2400);
    f.Unit(106, 9, 2900);
    Steps(5);
    const size_t before = f.objects->m_listObj[13].size();
    std::vector<CXObjLink> debris;
    std::vector<float> y0;
    auto collect = [&] {
        for (CXObj* o : f.objects->m_listObj[13])
            if (o->m_szName == "Enemy21_Boom02" && std::none_of(debris.begin(), debris.end(),
                                                                [&](const CXObjLink& l) { return l.Get() == o; })) {
                debris.emplace_back(o);
                y0.push_back(o->m_vTransform.y);
            }
    };
    for (int i = 0; i < 40; ++i) {
        if (!hero->IsAnimationAttack(-1)) hero->SetMotion(10);
        f.Step();
        collect();
    }
    ASSERT_FALSE(debris.empty());
    bool bFlew = false, bLanded = false;
    for (int i = 0; i < 600; ++i) {
        hero->SetMotion(1);
        f.Step();
        for (size_t k = 0; k < debris.size(); ++k)
            if (auto* p = debris[k].As<CXFx>()) {
                bFlew = bFlew || std::fabs(p->m_vTransform.y - y0[k]) > 5;
                bLanded = bLanded || p->m_iJumpCount > 0;
            }
    }
    EXPECT_TRUE(bFlew);
    EXPECT_TRUE(bLanded);
    for (const CXObjLink& l : debris)
        EXPECT_EQ(l.Get(), nullptr) << "a fragment stays";
    EXPECT_LE(f.objects->m_listObj[13].size(), before);
}

} // namespace
