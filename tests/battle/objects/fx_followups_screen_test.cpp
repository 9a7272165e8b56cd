// Follow-ups in a headless world drawn every frame: an airdrop whose supply crate lands, becomes an item and
// is taken; a meteor's chain (blast, then fire) and a frozen unit's thaw on the screen.
// BATTLE_TEST_SHOTS=<dir> keeps the screenshots.
#include "FxScreenFixture.h"

#include "battle/objects/CXBox.h"
#include "battle/objects/CXItem.h"
#include "battle/objects/CXShoot.h"
#include "render/XPartsModule.h"

#include <string>

using namespace fx_test;

namespace {

class FollowUpScreenTest : public FxScreenTest {
protected:
    void Draw() {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Frame();
    }
    void Shot(const char* szFile) {
        EXPECT_TRUE(plat::SaveScreenshot(m_out.File(szFile)));
        EXPECT_FALSE(m_out.Read(szFile).empty());
        if (const char* dir = std::getenv("BATTLE_TEST_SHOTS")) plat::SaveScreenshot(std::string(dir) + "/" + szFile);
    }
    template <class T> T* Find(int iGroup, const std::string& name) {
        m_manager.OBM_ListAddProc();
        for (CXObj* o : m_manager.m_listObj[iGroup])
            if (auto* p = dynamic_cast<T*>(o); p && !p->IsDeactive() && p->m_szName == name) return p;
        return nullptr;
    }
    testing_support::TempDir m_out;
};

TEST_F(FollowUpScreenTest, AirdropTroopsAndASupplyCrateThatLandsBecomesAnItemAndIsTaken) {
    std::srand(5);
    LoadRows(0, {player_test::UnitRow(1), player_test::UnitRow(18)});
    m_world.fnGetBattleSprite = [this](int, int) { return &m_sprite; };
    for (auto [type, x, slot] : {std::tuple{541, 1000.0f, &m_world.pPlayerBase}, {542, 3000.0f, &m_world.pEnemyBase}}) {
        auto* b = dynamic_cast<CXBox*>(m_world.fnCreateObj(type, -1));
        b->m_vTransform = b->m_vTransformInit = PVRTVec3(x, 1728, 600);
        b->m_fHP = b->m_fHPMax = 100000;
        *slot = b;
    }
    CXFx* t = Make(619, PVRTVec3(1500, 1300, 600));
    t->SetName("Fx_ID_SPRITE_SHOOT10");
    t->m_iDeleteTick = 0;
    t->m_bDeleteAnimationEnd = 0;
    t->m_vMoveDelta.x = 20;
    t->m_vJumpSpeed = PVRTVec3(1, 18, 0); // three of unit 1, a crate of 18, one more of 1
    t->m_iSpriteID = 5;
    t->m_iItemType = 648;
    m_manager.OBM_ListAddProc();

    CXItem* item = nullptr;
    int iTroops = 0, iCrates = 0;
    bool bBoxSeen = false;
    for (int i = 0; i < 400 && !item; ++i) {
        Draw();
        bBoxSeen |= Find<CXFx>(13, "BoxItem_Supply01") != nullptr;
        if (const CXFx* crate = Find<CXFx>(13, "BoxItem_Troops01"); crate && iCrates == 0) {
            ++iCrates;
            // The crate shows hero 18's part of its sheet.
            ASSERT_GE(crate->m_iModuleCount, 1);
            const XPartsModule& m = crate->m_pXModule[crate->m_iModuleCount - 1];
            EXPECT_FLOAT_EQ(m.vSrcPos.x, 309);
            EXPECT_FLOAT_EQ(m.vSrcReplace.x, 521);
            EXPECT_FLOAT_EQ(m.vSrcReplaceSize.y, 69);
        }
        for (CXObj* o : m_manager.m_listObj[8])
            if (auto* it = dynamic_cast<CXItem*>(o); it && it->m_iType == 648) item = it;
    }
    for (CXObj* o : m_manager.m_listObj[10])
        if (auto* p = dynamic_cast<CXPlayer*>(o)) iTroops += p->m_bDropPlaced;
    EXPECT_TRUE(bBoxSeen);
    EXPECT_EQ(iCrates, 1);
    EXPECT_EQ(iTroops, 5); // four jumped out of the transport, one out of its crate
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_iItemLife, 9000);
    EXPECT_FLOAT_EQ(item->m_vTransform.y, 1728);
    EXPECT_NE(Find<CXFx>(13, "Fx_Particle_Explain"), nullptr);

    // A player unit standing on it takes it once it has lain still for thirty ticks.
    CXPlayer* u = AddActor(1, 10, item->m_vTransform.x);
    u->m_vCollide = PVRTVec3(40, 80, 0);
    u->SetMotion(1);
    u->m_iItemTouch = 1;
    u->m_fHP = 10;
    u->m_fHPMax = 1000;
    const CXObjLink l(item);
    for (int i = 0; i < 60 && l.Get() && item->m_bEnable; ++i) {
        Draw();
        if (!l.Get()) break;
        // It stands at the item's pick-up edge (its own steps would walk it off toward the battle area).
        u->m_vTransform = item->m_vTransform - PVRTVec3(45, 0, 0);
        u->SetMotion(1);
        u->m_fHP = 10;
        item->OnAttackCollide();
    }
    EXPECT_TRUE(!l.Get() || !item->m_bEnable);
    EXPECT_EQ(u->m_fHP, 1000);
    EXPECT_EQ(u->m_iInvincibleMax, 240);
}

TEST_F(FollowUpScreenTest, MeteorChainShowsItsBlastThenItsFire) {
    std::srand(3);
    m_camera.m_vPos = PVRTVec3(0, 1300, 0);
    const float z = CXGeometry::PROJ_AXIS_Z;
    m_bank.m_pvXSpriteIndex[628] = Solid(60, 60, 255, 140, 0, 6, 10); // the blast: orange
    auto* m = dynamic_cast<CXShoot*>(m_world.fnCreateObj(425, -1));
    m->m_pXSprite = Solid(30, 30, 220, 30, 30, 4, 3);
    m->SetMotion(0);
    m->SetName("Shoot-ID_SPRITE_METEOR");
    m->m_vTransform = PVRTVec3(500, 1500, z);
    m->m_vMoveDelta = PVRTVec3(0, 20, 0);
    m->m_vScale = PVRTVec3(1, 1, 1);
    m->m_fAP = 100;
    m->m_fHP = 900;
    m->m_bAreaCheck = 0;
    m->m_bAnimationEnd = 0;
    m->m_bClipping = 0;
    m_manager.OBM_ListAddProc();
    const CXObjLink meteor(m);
    CXShoot* blast = nullptr;
    for (int i = 0; i < 40 && !blast; ++i) {
        Draw();
        blast = Find<CXShoot>(12, "Shoot-ID_SPRITE_METEOR-Exp");
    }
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(meteor.Get() ? meteor->IsDeactive() : 1, 1);
    blast->m_bClipping = 0;
    Draw();
    EXPECT_GT(Count(300, 200, 700, 640, 255, 140, 0), 100);
    Shot("meteor_blast.png");
    CXShoot* fire = nullptr;
    for (int i = 0; i < 60 && !fire; ++i) {
        Draw();
        fire = Find<CXShoot>(12, "Shoot-ID_SPRITE_METEOR-Fire");
    }
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->m_iLifeTick, 300);
    EXPECT_EQ(fire->m_bReleaseFX, 0);
    fire->m_bClipping = 0;
    for (int i = 0; i < 20; ++i)
        Draw();
    // The fire fades in to alpha 180 over the black ground: a dimmer orange.
    EXPECT_GT(Count(0, 0, 1136, 640, 180, 99, 0) + Count(0, 0, 1136, 640, 255, 140, 0), 100);
    Shot("meteor_fire.png");
}

TEST_F(FollowUpScreenTest, FrozenUnitThawsAndTheIceShatters) {
    m_camera.m_vPos = PVRTVec3(0, 1300, 0);
    const float z = CXGeometry::PROJ_AXIS_Z;
    CXPlayer* u = AddUnit(1, 10, 400);
    u->m_pXSprite = Solid(40, 80, 30, 200, 30, 2, 40); // green
    u->m_vTransform = PVRTVec3(400, 1728, z);
    u->m_vScale = PVRTVec3(1, 1, 1);
    u->m_fHP = u->m_fHPMax = 1000;
    u->m_bClipping = 0;
    u->SetMotion(1);
    CXFx* ice = Make(619, u->m_vTransform);
    ice->m_pXSprite = Solid(60, 100, 100, 220, 255, 2, 8); // cyan
    ice->SetName("Fx_ID_SPRITE_FX_PARTICLE12_ICED");
    ice->m_iDeleteTick = 30;
    ice->m_bHoldLastFrame = 1;
    ice->m_bDeleteAnimationEnd = 0;
    ice->m_vLinkOffset = PVRTVec3(0, 0, -0.5f);
    u->SetFxAttach(ice, ice->m_vLinkOffset);
    m_manager.OBM_ListAddProc();
    for (int i = 0; i < 10; ++i)
        Draw();
    EXPECT_EQ(u->GetMotion(), 32);
    EXPECT_GT(Count(250, 200, 550, 640, 100, 220, 255), 200);
    Shot("frozen.png");
    const CXObjLink l(ice);
    for (int i = 0; i < 30 && l.Get() && !ice->IsDeactive(); ++i)
        Draw();
    EXPECT_TRUE(!l.Get() || ice->IsDeactive());
    EXPECT_EQ(u->m_bAnimationEnable, 1);
    for (int i = 0; i < 10; ++i)
        Draw();
    // The sign and its shatter are gone; the unit shows again.
    EXPECT_LT(Count(250, 200, 550, 640, 100, 220, 255), 20);
    EXPECT_GT(Count(250, 200, 550, 640, 30, 200, 30), 200);
    Shot("thawed.png");
}

} // namespace
