// The attack-range test of drawn attacks: which units stop one, where it is cut, and the effects at its end.
#include "DamageFixture.h"

#include "battle/objects/CXFx.h"

#include <cmath>

using namespace damage_test;

namespace {

class AttackClipTest : public DamageTest {
protected:
    // Hero 15 in the reaching phase of its drawn attack (motion 12 from frame 4): the least length 4.5 x 40.
    CXPlayer* Hero15(float x) {
        CXPlayer* a = Unit(15, 10, x);
        a->m_vScale = PVRTVec3(1, 1, 1);
        a->SetMotion(12);
        a->SetFrame(4);
        a->m_iCurTick = 1; // no tip effect
        a->m_vAttackBox[0] = PVRTVec4(0, -80, 500, 80);
        a->m_vAttackBox[1] = PVRTVec4(0, -60, 100, 40);
        return a;
    }
    CXPlayer* Boss(float x) {
        CXPlayer* b = Unit(106, 9, x);
        b->m_vScale = PVRTVec3(1, 1, 1);
        b->m_bBoss = 1;
        b->SetMotion(1);
        return b;
    }
    static float Clip(const CXPlayer* a) { return a->m_vDrawAttackClip.x; }
};

TEST_F(AttackClipTest, StopsAtABossAndCutsTheAttack) {
    CXPlayer* a = Hero15(1000);
    CXPlayer* b = Boss(1400);
    a->m_vAttackBox[1] = PVRTVec4(400, -60, 100, 40); // begins beyond the cut
    ASSERT_EQ(a->SetDrawAttackEnableDistance(b, 0), 1);
    EXPECT_FLOAT_EQ(Clip(a), 380); // to the boss's near edge
    EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_CLIP].Get(), b);
    EXPECT_FLOAT_EQ(a->m_vAttackBox[0].z, 380);
    EXPECT_FLOAT_EQ(a->m_vAttackBox[1].x, 0);
    EXPECT_FLOAT_EQ(a->m_vAttackBox[1].z, 0);
    // A second unit does not stop it any more; the first one again does, worked out anew.
    CXPlayer* b2 = Boss(1300);
    EXPECT_EQ(a->SetDrawAttackEnableDistance(b2, 0), 0);
    b->m_vTransform.x = 1300;
    EXPECT_EQ(a->SetDrawAttackEnableDistance(b, 0), 1);
    EXPECT_FLOAT_EQ(Clip(a), 280);
}

TEST_F(AttackClipTest, RefusalsChangeNothing) {
    CXPlayer* a = Hero15(1000);
    CXPlayer* plain = Unit(106, 9, 1300);
    EXPECT_EQ(a->SetDrawAttackEnableDistance(nullptr, 0), 0);
    EXPECT_EQ(a->SetDrawAttackEnableDistance(plain, 0), 0); // an ordinary unit
    a->SetFrame(3);                                          // before the reaching phase
    EXPECT_EQ(a->SetDrawAttackEnableDistance(Boss(1400), 0), 0);
    EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_CLIP].Get(), nullptr);
    EXPECT_FLOAT_EQ(Clip(a), 0);
    EXPECT_FLOAT_EQ(a->m_vAttackBox[0].z, 500);
    // A boss struck later in the same attack still stops it.
    a->SetFrame(4);
    EXPECT_EQ(a->SetDrawAttackEnableDistance(Boss(1400), 0), 1);
    // Hero 25 has no drawn attack.
    CXPlayer* h25 = Unit(25, 10, 1000);
    h25->SetMotion(12);
    h25->SetFrame(5);
    EXPECT_EQ(h25->SetDrawAttackEnableDistance(Boss(1200), 0), 0);
}

TEST_F(AttackClipTest, NeverShorterThanTheLeastLength) {
    CXPlayer* a = Hero15(1000);
    // Level with the attacker, then nearer than 4.5 widths: the least length 180.
    for (float x : {1000.0f, 1100.0f}) {
        a->ResetDrawAttackClip();
        a->m_vAttackBox[0] = PVRTVec4(0, -80, 500, 80);
        a->m_vAttackBox[1] = PVRTVec4(0, -60, 100, 40);
        ASSERT_EQ(a->SetDrawAttackEnableDistance(Boss(x), 0), 1);
        EXPECT_FLOAT_EQ(Clip(a), 180) << x;
        EXPECT_FLOAT_EQ(a->m_vAttackBox[0].z, 180);
        EXPECT_FLOAT_EQ(a->m_vAttackBox[1].z, 100); // ends inside: unchanged
    }
}

TEST_F(AttackClipTest, BoxesOfTheStoppingKinds) {
    CXPlayer* a = Hero15(1000);
    for (int k : {53, 54, 56, 55}) {
        a->ResetDrawAttackClip();
        CXPlayer* box = AddActor(480, 7, 1500);
        box->m_iBoxKind = k;
        EXPECT_EQ(a->SetDrawAttackEnableDistance(box, 0), k != 55 ? 1 : 0) << k;
    }
}

TEST_F(AttackClipTest, TwoDrawnAttacksMeet) {
    // Both heroes 15 count their reaching phase from frame 5; they stand 600 apart.
    struct Case {
        int iFrameA, iFrameT;
        float eClip;
    } cases[] = {
        {4, 4, 300},   // level frames meet half way
        {7, 9, 200},   // 2 frames in against 4: a third of the way
        {12, 14, 300}, // 7 against 9, less a third of 7: half way
        {4, 11, 120},  // the other far ahead: the share stops at 0.2
        {11, 4, 480},  // far ahead of the other: 0.8
    };
    for (const Case& c : cases) {
        CXPlayer* a = Hero15(1000);
        CXPlayer* t = Unit(15, 9, 1600);
        t->m_vScale = PVRTVec3(1, 1, 1);
        t->SetMotion(12);
        t->SetFrame(c.iFrameT);
        a->SetFrame(c.iFrameA);
        ASSERT_EQ(a->SetDrawAttackEnableDistance(t, 0), 1);
        EXPECT_FLOAT_EQ(Clip(a), c.eClip) << c.iFrameA << " " << c.iFrameT;
        a->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_manager.OBM_MessageProc();
    }
    // Close together the attacker's own width is the least length.
    CXPlayer* a = Hero15(1000);
    CXPlayer* t = Unit(15, 9, 1060);
    t->SetMotion(12);
    t->SetFrame(4);
    ASSERT_EQ(a->SetDrawAttackEnableDistance(t, 0), 1);
    EXPECT_FLOAT_EQ(Clip(a), 40);
}

TEST_F(AttackClipTest, TipEffectsAndSparksByTick) {
    CXPlayer* a = Hero15(1000);
    CXPlayer* b = Boss(1400);
    // Hero 15 on a tick not divisible by 3: stopped, nothing made.
    int n0 = m_iCreated;
    ASSERT_EQ(a->SetDrawAttackEnableDistance(b, 0), 1);
    EXPECT_EQ(m_iCreated, n0);
    // On tick 3: the tip effect at the cut, following the clip, then one spark.
    a->m_iCurTick = 3;
    ASSERT_EQ(a->SetDrawAttackEnableDistance(b, 0), 1);
    EXPECT_EQ(m_iCreated, n0 + 2);
    m_manager.OBM_ListAddProc();
    CXFx* tip = nullptr;
    for (CXObj* o : m_manager.m_listObj[13])
        if (o->GetCompareName("Fx_DrawAttackClipSize")) tip = dynamic_cast<CXFx*>(o);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->m_ppTarget[CXPlayer::ID_TARGET_CLIP].Get(), a);
    EXPECT_FLOAT_EQ(tip->m_vTransform.x, 1380);
    EXPECT_FLOAT_EQ(tip->m_vTransform.y, 1728 - 140);
    EXPECT_EQ(tip->GetMotion(), 24);
    EXPECT_EQ(tip->m_bDeleteAlpha, 1);
    // Hero 21 off its tick: its two sparks and a burst, no tip.
    CXPlayer* h21 = Unit(21, 10, 1000);
    h21->m_vScale = PVRTVec3(1, 1, 1);
    h21->SetMotion(11);
    h21->SetFrame(2);
    h21->m_iCurTick = 2;
    n0 = m_iCreated;
    ASSERT_EQ(h21->SetDrawAttackEnableDistance(Boss(1400), 0), 1);
    EXPECT_EQ(m_iCreated, n0 + 3);
    // Hero 49 on an odd tick: a tip that stays while crowded.
    CXPlayer* h49 = Unit(49, 10, 1000);
    h49->m_vScale = PVRTVec3(1, 1, 1);
    h49->SetMotion(11);
    h49->SetFrame(12);
    h49->m_iCurTick = 5;
    ASSERT_EQ(h49->SetDrawAttackEnableDistance(Boss(1400), 0), 1);
    m_manager.OBM_ListAddProc();
    int iKept = 0;
    for (CXObj* o : m_manager.m_listObj[13])
        if (auto* f = dynamic_cast<CXFx*>(o); f && f->GetCompareName("Fx_DrawAttackClipSize") && f->m_bDeleteAlpha == 0)
            ++iKept;
    EXPECT_EQ(iKept, 1);
}

TEST_F(AttackClipTest, SparksOfASizelessAttackerStayFinite) {
    CXPlayer* a = Hero15(1000);
    a->m_iCurTick = 3;
    a->m_vCollide = PVRTVec3(0, 0, 0);
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::srand(seed);
        a->ResetDrawAttackClip();
        ASSERT_EQ(a->SetDrawAttackEnableDistance(Boss(1400), 0), 1);
    }
    m_manager.OBM_ListAddProc();
    size_t clips = 0, sparks = 0;
    for (CXObj* o : m_manager.m_listObj[13]) {
        if (auto* f = dynamic_cast<CXFx*>(o); f && f->GetCompareName("Fx_DrawAttackClipSize"))
            ++clips;
        else
            ++sparks;
        EXPECT_TRUE(std::isfinite(o->m_vTransform.x));
        EXPECT_TRUE(std::isfinite(o->m_vTransform.y));
    }
    EXPECT_EQ(clips, 8u) << "one clip a hit";
    EXPECT_EQ(sparks, 8u) << "one spark a hit";
}

} // namespace

// The late frames of four heroes belong each to one attack motion (51's to 12, the others' to 11): only
// there does the tip at the clip's end shrink and take its draw mode from the frame.
TEST_F(AttackClipTest, TipShrinksOnlyInTheLateFramesOfItsOwnMotion) {
    struct Case {
        int iType, iStartMotion, iStartFrame; // where the drawn attack reaches and the tip is made
        int iMotion, iFrame;
        bool bLate;
    };
    const Case cases[] = {{51, 12, 43, 12, 50, true}, {51, 12, 43, 11, 50, false}, {49, 11, 12, 11, 23, true},
                          {49, 11, 12, 12, 23, false}, {56, 11, 8, 12, 18, false},  {60, 11, 13, 11, 21, false}};
    for (const Case& c : cases) {
        CXPlayer* h = Unit(c.iType, 10, 1000);
        h->m_vScale = PVRTVec3(1, 1, 1);
        h->SetMotion(c.iStartMotion);
        h->SetFrame(c.iStartFrame);
        h->m_iCurTick = 5;
        ASSERT_EQ(h->SetDrawAttackEnableDistance(Boss(1400), 0), 1) << c.iType;
        m_manager.OBM_ListAddProc();
        CXFx* tip = nullptr;
        for (CXObj* o : m_manager.m_listObj[13])
            if (auto* f = dynamic_cast<CXFx*>(o); f && f->GetCompareName("Fx_DrawAttackClipSize") &&
                                                  f->m_ppTarget[CXPlayer::ID_TARGET_CLIP].Get() == h)
                tip = f;
        ASSERT_NE(tip, nullptr) << c.iType << " " << c.iMotion;
        // The attack runs on into the frame of the case while the tip follows it.
        h->SetMotion(c.iMotion);
        h->SetFrame(c.iFrame);
        const float before = tip->m_vScale.Get().x;
        tip->OnMove();
        if (c.bLate)
            EXPECT_FLOAT_EQ(tip->m_vScale.Get().x, 0.8f * tip->m_vScaleBase.x) << c.iType << " " << c.iMotion;
        else
            EXPECT_FLOAT_EQ(tip->m_vScale.Get().x, before) << c.iType << " " << c.iMotion;
    }
}
