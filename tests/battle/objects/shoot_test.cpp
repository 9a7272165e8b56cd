// The shot's life: its hit points by hit count, hit accounting by hit type, end of life and range.
#include "battle/core/PlayerFixture.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXShoot.h"

using namespace player_test;

namespace {

class ShootTest : public PlayerTest {
protected:
    CXShoot* Shot(int64_t ap, int64_t hp, int iHitType = 0) {
        auto* s = dynamic_cast<CXShoot*>(CXCreateObj::Set(425));
        s->m_vTransform = PVRTVec3(1000, 1500, 600);
        s->m_fAP = ap;
        s->m_fHP = hp;
        s->m_iHitType = iHitType;
        s->m_bAnimationEnd = 0; // no sprite: its motion would end at once
        s->m_bAreaCheck = 0;
        m_manager.OBM_ListAddProc();
        return s;
    }
};

} // namespace

TEST_F(ShootTest, HitPointsByHitCountAndTheFadeModes) {
    EXPECT_FLOAT_EQ(CXShoot::GetBattleShootRateHP(100, 6), 150);
    for (int n : {0, 1, -3})
        EXPECT_FLOAT_EQ(CXShoot::GetBattleShootRateHP(100, n), 900) << n;
    CXShoot s;
    for (int v : {1, 4, 20}) {
        s.SetDeleteAlpha(v);
        EXPECT_EQ(s.m_iDeleteAlphaMode, 3) << v;
        EXPECT_EQ(s.m_iDeleteAlpha, v);
    }
    for (int v : {0, 2, 5, 19}) {
        s.SetDeleteAlpha(v);
        EXPECT_EQ(s.m_iDeleteAlphaMode, v);
    }
    s.SetInitialAlpha(2);
    EXPECT_EQ(s.m_iInitialAlphaMode, 3);
    s.SetInitialAlpha(19);
    EXPECT_EQ(s.m_iInitialAlphaMode, 19);
}

TEST_F(ShootTest, HitTypesDecideWhatAHitCostsTheShot) {
    CXPlayer* victim = AddUnit(110, 9, 1100);
    // Type 0 with 150 hit points and hits of 100: survives the first hit, ends on the second.
    CXShoot* plain = Shot(100, 150);
    CXObjLink link = plain;
    plain->OnSendMessage(CXObj::MSG_HIT, victim);
    EXPECT_EQ(plain->m_fHP, 50);
    EXPECT_EQ(plain->m_ppTarget[CXPlayer::ID_TARGET_HIT].Get(), victim);
    plain->OnSendMessage(CXObj::MSG_HIT, victim);
    EXPECT_EQ(plain->IsDeactive(), 1);
    // Type 1 flies on harmless at 0.
    CXShoot* soft = Shot(100, 100, 1);
    soft->OnSendMessage(CXObj::MSG_HIT, victim);
    EXPECT_EQ(soft->IsDeactive(), 0);
    EXPECT_EQ(soft->m_fHP, 0);
    EXPECT_EQ(soft->m_fAP, 0);
    // A guarding victim takes the whole of a plain shot, but not of a hit-proof one.
    victim->SetMotion(30);
    CXShoot* guarded = Shot(10, 1000);
    guarded->OnSendMessage(CXObj::MSG_HIT, victim);
    EXPECT_EQ(guarded->IsDeactive(), 1);
    CXShoot* proof = Shot(10, 1000);
    proof->m_bInvincible = 1;
    proof->OnSendMessage(CXObj::MSG_HIT, victim);
    EXPECT_EQ(proof->m_fHP, 990);
    // Types 2 and 5; hits before the hit tick are not counted.
    CXShoot* through = Shot(10, 20, 2);
    through->OnSendMessage(CXObj::MSG_HIT, victim);
    EXPECT_EQ(through->m_fHP, 20);
    CXShoot* once = Shot(10, 20, 5);
    once->OnSendMessage(CXObj::MSG_HIT, victim);
    EXPECT_EQ(once->m_fAP, 0);
    CXShoot* late = Shot(10, 20);
    late->m_iHitTick = 5;
    late->OnSendMessage(CXObj::MSG_HIT, victim);
    EXPECT_EQ(late->m_fHP, 20);
    Frame();
    EXPECT_EQ(link.Get(), nullptr);
}

TEST_F(ShootTest, EndOfLifeFadeAndRange) {
    // No life: the requested end removes the shot in that frame's draw pass, marked expired.
    CXShoot* now = Shot(10, 10);
    now->m_bDeactive = 1;
    CXObjLink nowLink = now;
    Frame();
    EXPECT_EQ(nowLink.Get(), nullptr);

    // Life 60 with the alpha fade: harmless after tick 60, 20 alpha a frame, then gone.
    CXShoot* fading = Shot(10, 10);
    fading->m_iLifeTick = 60;
    fading->SetDeleteAlpha(3);
    fading->m_bDeactive = 1;
    CXObjLink fadeLink = fading;
    int frames = 0;
    while (fadeLink.Get() && frames < 200) {
        Frame();
        ++frames;
        if (fadeLink.Get() && fading->m_iCurTick > 0 && fading->m_iCurTick <= 60) {
            EXPECT_EQ(fading->m_fAP, 10);
        }
    }
    EXPECT_GT(frames, 60);
    EXPECT_LT(frames, 80);

    // Range 2000: ends on the frame it passes 2000 from its start.
    CXShoot* ranged = Shot(10, 10);
    ranged->m_fRange = 2000;
    ranged->m_vMoveDelta = PVRTVec3(100, 0, 0);
    CXObjLink rangeLink = ranged;
    int n = 0;
    while (rangeLink.Get() && n < 40) {
        Frame();
        ++n;
    }
    EXPECT_EQ(n, 21);
}
