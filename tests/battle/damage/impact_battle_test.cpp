// On the demo package, drawn every frame: a thrown body lands with dust and debris and loses 5% of its HP, a
// destroyed vehicle 132 lets its pilot hop out, and a drawn attack stopped at a boss is drawn cut at its clip.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "platform/FileUtils.h"
#include "render/CXGeometry.h"
#include "render/CXRenderCamera.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "shell/CXBattlefield.h"
#include "shell/CXGames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

class ImpactBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.Ok());
        plat::files::SetSearchPaths({testing_support::PackageDir()});
        std::srand(3);
        m_field = new CXBattlefield();
        ASSERT_TRUE(m_field->Init());
        m_objects = m_field->GetGames()->m_pXObjManager;
        m_world = &m_field->GetGames()->m_XBattleWorld;
        m_field->OnFrame();
        // Only one hero and one enemy stay.
        for (int g : {9, 10})
            for (CXObj* o : m_objects->m_listObj[g]) {
                auto* p = static_cast<CXPlayer*>(o);
                if (g == 10 && p->m_iType == 1 && !m_hero)
                    m_hero = p;
                else if (g == 9 && p->m_iType == 106 && !m_enemy)
                    m_enemy = p;
                else
                    p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
            }
        ASSERT_NE(m_hero, nullptr);
        ASSERT_NE(m_enemy, nullptr);
        m_field->OnFrame();
        m_hero->m_vTransform.x = 2400;
        m_enemy->m_vTransform.x = 2520;
        m_field->GetGames()->m_pXRenderCamera->SetCamera(m_hero);
        // The stage background's effect sheet, as the scene keeps it.
        _MyBitmap* t = CXTextureLoader::Load("backgnd01_02", -1);
        ASSERT_NE(t, nullptr);
        m_debris = new VXSPRITE;
        m_debris->SetDefaults();
        m_debris->Set(t, 0);
        m_debris->pBitmap = t;
        ASSERT_TRUE(CXTextureLoader::SDF("backgnd01_02", m_debris, 0, 0));
        ASSERT_GE(m_debris->nSprCount, 7);
        ASSERT_GE(m_debris->pMotion[6].nFrameCount, 5);
        const auto sheets = m_world->fnGetSpriteGameBattle;
        m_world->fnGetSpriteGameBattle = [this, sheets](int n) {
            return n == XBattleWorld::c_iBackGndFxSlot ? m_debris : sheets ? sheets(n) : nullptr;
        };
    }
    void TearDown() override {
        if (m_field) m_field->Release();
        if (m_debris) {
            CXTextureLoader::FreeMyBitmap(m_debris);
            CXSprite::ReleaseSDF(m_debris);
        }
        plat::files::Reset();
    }
    int CountNamed(const char* szName) const {
        int n = 0;
        for (CXObj* o : m_objects->m_listObj[13])
            if (o->GetCompareName(szName)) ++n;
        return n;
    }

    testing_support::HeadlessGL m_gl;
    CXBattlefield* m_field = nullptr;
    CXObjManager* m_objects = nullptr;
    XBattleWorld* m_world = nullptr;
    CXPlayer* m_hero = nullptr;
    CXPlayer* m_enemy = nullptr;
    VXSPRITE* m_debris = nullptr;
};

TEST_F(ImpactBattleTest, ThrownBodyLandsWithDustAndDebrisAndLosesFivePercent) {
    CXPlayer* v = m_enemy;
    v->m_fHP = v->m_fHPMax = 2000;
    v->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_hero; // thrown by the hero
    v->SetMotion(39);
    v->m_vTransform.y = 1600;
    v->m_XMotionDamage.vJump = PVRTVec3(2, 4, 0);
    CXObjLink link(v);
    int iDebris = 0;
    bool bArmed = false;
    for (int i = 0; i < 200 && link.Get() && v->m_fHP == 2000; ++i) {
        m_field->OnFrame();
        iDebris = std::max(iDebris, CountNamed("Enemy27_Boom01"));
        bArmed = bArmed || v->m_bLandingDamage;
    }
    ASSERT_TRUE(link.Get());
    EXPECT_TRUE(bArmed);
    EXPECT_GE(iDebris, 1) << "debris of the stage's sheet";
    EXPECT_EQ(v->m_fHP, 1900);
}

TEST_F(ImpactBattleTest, DestroyedVehicleReleasesAHoppingPilot) {
    auto* v = dynamic_cast<CXPlayer*>(CXCreateObj::SetGroup(132, 9));
    ASSERT_NE(v, nullptr);
    m_field->OnFrame();
    v->m_vTransform.x = 2500;
    v->m_iMountKind = 1; // a vehicle
    // A living body: its death runs the death effect, which lets the pilot out. The factory makes 132 a
    // machine body, whose death takes the machine's fall and no death effect.
    v->m_iPlayerType = 0;
    v->m_fHP = 1;
    v->OnSendMessage(CXObj::MSG_HIT, m_hero);
    ASSERT_EQ(v->m_fHP, 0);
    m_objects->OBM_ListAddProc();
    CXPlayer* k = nullptr;
    for (CXObj* o : m_objects->m_listObj[9])
        if (o->m_iType == 142) k = static_cast<CXPlayer*>(o);
    ASSERT_NE(k, nullptr) << "the pilot";
    EXPECT_FLOAT_EQ(k->m_vColor.x, 0.20f);
    float top = k->m_vTransform.y;
    for (int i = 0; i < 20; ++i) {
        m_field->OnFrame();
        top = std::min(top, k->m_vTransform.y);
    }
    EXPECT_LT(top, CXPlayer::c_fGround - 2) << "it hops out";
}

TEST_F(ImpactBattleTest, DrawnAttackIsDrawnCutAtTheClip) {
    // Hero 15 reaching with motion 12, stopped by a boss standing level with it: the clip is its least
    // length, 4.5 collide widths, here 18 px, inside its own drawing.
    CXPlayer* h = m_hero;
    h->m_iType = 15;
    h->m_bAIStop = 1;
    h->m_bMoveStop = 1;
    CXPlayer* boss = m_enemy;
    boss->m_bBoss = 1;
    boss->m_vTransform.x = h->m_vTransform.x;
    auto pose = [&] {
        h->SetMotion(12);
        h->SetFrame(4);
        h->ResetAnimationTick();
        h->m_vCollide.x = 4;
        boss->m_vTransform.y = -5000; // out of the picture
    };
    auto draw = [&] {
        pose();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        m_field->OnFrame();
        std::vector<std::array<unsigned char, 4>> px;
        for (int y = 0; y < 640; y += 2)
            for (int x = 0; x < 1136; ++x)
                px.push_back(m_gl.Pixel(x, y));
        return px;
    };
    // Pixels of the hero are those that differ from a picture without it (its colours may pulse).
    const auto plain = draw();
    h->m_bVisible = 0;
    const auto hidden = draw();
    h->m_bVisible = 1;
    pose();
    ASSERT_EQ(h->SetDrawAttackEnableDistance(boss, 0), 1);
    EXPECT_FLOAT_EQ(h->m_vDrawAttackClip.x, 18);
    const auto cut = draw();
    ASSERT_FLOAT_EQ(h->m_vDrawAttackClip.x, 18);
    int x0 = 1136, x1 = -1;
    for (size_t i = 0; i < plain.size(); ++i)
        if (plain[i] != hidden[i]) {
            x0 = std::min(x0, static_cast<int>(i % 1136));
            x1 = std::max(x1, static_cast<int>(i % 1136));
        }
    ASSERT_LT(x0, x1) << "the hero is in the picture";
    // Its anchor and the clip 18 world px ahead of it, on the screen as the camera draws them.
    const CXRenderCamera* cam = m_field->GetGames()->m_pXRenderCamera;
    const float z = h->m_vTransform.z;
    const float fRel = h->m_vTransform.x - (cam->m_vPos.x + cam->m_vRenderOffset.x) * h->m_vParallax.x;
    const int xSelf = static_cast<int>(CXGeometry::PROJ_X(fRel, z));
    const int xClip = static_cast<int>(CXGeometry::PROJ_X(fRel + 18, z));
    ASSERT_GT(xSelf, x0);
    // The cut drawing ends at the clip (the camera may have eased a few pixels since the draw) ...
    int c1 = -1, iCut = 0;
    for (size_t i = 0; i < cut.size(); ++i)
        if (cut[i] != hidden[i]) {
            c1 = std::max(c1, static_cast<int>(i % 1136));
            ++iCut;
        }
    EXPECT_GT(iCut, 20) << "the drawing before the clip stays";
    EXPECT_NEAR(c1, xClip, 8);
    EXPECT_LE(c1, x1 - 20);
    // ... while the whole drawing reaches well beyond it.
    int beyondPlain = 0;
    for (size_t i = 0; i < plain.size(); ++i)
        if (static_cast<int>(i % 1136) > c1 && plain[i] != hidden[i]) ++beyondPlain;
    EXPECT_GT(beyondPlain, 20);
}

} // namespace
