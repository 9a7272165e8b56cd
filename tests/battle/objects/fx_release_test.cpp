// What effects and shots leave when they are removed: the rows by name, the common tail and its knock-away,
// the chains, the debris burst, the nuclear strike and the risen enemy.
#include "FxFixture.h"
#include "ShotFixture.h"

#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "render/XPartsModule.h"

#include <cmath>
#include <string>

using namespace shot_test;

namespace {

// Fixture for removing one named shot at a time. Named builds it, Remove sends the message and
// joins what the removal queued, and Effects and FindShot then read the group lists.
class ReleaseTest : public ShotTest {
protected:
    // A still shot of the player side, named, at (1000, 1500).
    CXShoot* Named(const char* szName, int type = 425) {
        // The speed of 4 along x feeds later checks: the copy keeps an m_vMoveDelta.x of 4, and
        // the meteor's blast lands at 1000 + 3 x 4 = 1012.
        CXShoot* s = Fire(type, PVRTVec3(1000, 1500, 600), PVRTVec3(4, 0, 0));
        s->SetName(szName);
        return s;
    }
    // Removes the object and lets the factory's queue join the new objects.
    void Remove(CXObj* o, CXObj* pSender = nullptr) {
        // Both steps are needed before counting: the removal only queues the new objects, and
        // without the second call the size checks right after Remove would come out too small.
        o->OnSendMessage(CXObj::MSG_REMOVE, pSender);
        m_manager.OBM_ListAddProc();
    }
    // Group 13 is the effects' list. The result is a copy taken at the time of the call, so call
    // it again after each removal.
    std::vector<CXFx*> Effects() { return Objects<CXFx>(13); }
    CXShoot* FindShot(int iGroup, const std::string& name) {
        // A removed shot can still stand in its group's list under the same name, hence the
        // IsDeactive test. The first live match wins.
        for (CXShoot* s : Objects<CXShoot>(iGroup))
            if (s->m_szName == name && !s->IsDeactive()) return s;
        return nullptr;
    }
};

TEST_F(ReleaseTest, UnlistedNamesLeaveASparkAndACopyUnlessCrowdedOrSparkless) {
    CXShoot* s = Named("Hero99_Shoot01");
    // A frame other than 0 lets the check below tell a carried frame from a default one.
    s->SetFrame(2);
    Remove(s);
    ASSERT_EQ(Effects().size(), 2u);
    // The order of spark and copy is left open. The copy is the one that carries the shot's name,
    // since a spark has none.
    const CXFx* copy = Effects()[0]->m_szName == "Hero99_Shoot01" ? Effects()[0] : Effects()[1];
    EXPECT_EQ(copy->GetFrame(), 2);
    EXPECT_EQ(copy->m_iDeleteTick, 1);
    EXPECT_EQ(copy->m_iDeleteAlpha, 16);
    EXPECT_FLOAT_EQ(copy->m_vMoveDelta.x, 4);

    // With the spark switched off only the copy is added, so the total goes from 2 to 3.
    CXShoot* quiet = Named("Hero99_Shoot01");
    quiet->m_bReleaseSpark = 0;
    Remove(quiet);
    EXPECT_EQ(Effects().size(), 3u); // only its copy

    m_world.bBattleUnits = 1; // crowded
    Remove(Named("Hero99_Shoot01"));
    EXPECT_EQ(Effects().size(), 3u);

    CXShoot* none = Named("Hero99_Shoot01");
    // Crowding is lifted before this removal, so m_bReleaseFX = 0 alone has to keep the count at
    // 3.
    m_world.bBattleUnits = 0;
    none->m_bReleaseFX = 0;
    Remove(none);
    EXPECT_EQ(Effects().size(), 3u);
}

TEST_F(ReleaseTest, CrowdedMeteorStillMakesItsBlastAndTheBlastItsFire) {
    // Crowding silences the common tail, so whatever appears below comes from the meteor's own
    // row.
    m_world.bBattleUnits = 1;
    CXShoot* m = Named("Shoot-ID_SPRITE_METEOR");
    Remove(m);
    CXShoot* blast = FindShot(12, "Shoot-ID_SPRITE_METEOR-Exp");
    ASSERT_NE(blast, nullptr);
    EXPECT_FLOAT_EQ(blast->m_vTransform.x, 1012); // 3 x its horizontal speed ahead
    // The shot was at y 1500 and its blast is put on the ground line, 1728. Only x depends on the
    // shot's speed.
    EXPECT_FLOAT_EQ(blast->m_vTransform.y, 1728);
    // The blast keeps its release effects on, which is what lets its own removal make the fire.
    // The fire has them off.
    EXPECT_EQ(blast->m_bReleaseFX, 1);
    EXPECT_EQ(blast->m_fAP, 100);
    // The ground effect is a row of its own; the tail (a copy) is skipped.
    EXPECT_EQ(Effects().size(), 1u);
    Remove(blast);
    CXShoot* fire = FindShot(12, "Shoot-ID_SPRITE_METEOR-Fire");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->m_iLifeTick, 300);
    EXPECT_EQ(fire->m_bReleaseFX, 0); // the chain ends here
    Remove(fire);
    // Removed shots still count here: meteor, blast and fire make 3. A fire that made another shot
    // would give 4.
    EXPECT_EQ(Objects<CXShoot>(12).size(), 3u);
}

TEST_F(ReleaseTest, TargetedShotsSparkAndArmouredTargetsThrowTheSparkAtHalfSpeed) {
    // The target is what separates the two halves of this test: with it each removal leaves a
    // spark, without it the same shot leaves nothing.
    Target* t = Victim(9, 1100);
    for (int k : {2, 4}) {
        // Effects of the earlier pass stay in the list, so each pass compares with its own
        // starting count.
        const size_t before = Effects().size();
        // The override picks the case: with 2 the spark gets no sideways throw, with 4 it is
        // knocked away.
        t->m_iAttackOverride = k;
        CXShoot* s = Named("Enemy21_Shoot01", 426);
        s->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
        Remove(s);
        ASSERT_EQ(Effects().size(), before + 1) << k; // a spark, never a copy
        // New objects join at the end of the group, so the last effect is the one just made.
        const CXFx* spark = Effects().back();
        EXPECT_TRUE(spark->m_szName.empty());
        if (k == 2) {
            EXPECT_EQ(spark->m_XMotionDamage.vJump.x, 0);
            continue;
        }
        // The throw may go to either side, so only its size is checked, between 2 and 5.5.
        const float vx = spark->m_XMotionDamage.vJump.x;
        EXPECT_GE(std::fabs(vx), 2.0f);
        EXPECT_LE(std::fabs(vx), 5.5f);
        // y grows downward, so a negative jump speed throws the spark up.
        EXPECT_LT(spark->m_XMotionDamage.vJump.y, 0);
        EXPECT_EQ(spark->m_iDeleteTick, 10);
        EXPECT_EQ(spark->m_bAnimationEnable, 1);
    }
    const size_t before = Effects().size();
    Remove(Named("Enemy21_Shoot01", 426)); // no target: nothing
    EXPECT_EQ(Effects().size(), before);
}

// The piece counts agree with width / 10 held between 5 and 20: 30 gives 3, raised to 5; 150 gives
// 15; 400 gives 40, cut to 20.
TEST_F(ReleaseTest, ObjectThrowDebrisCountsByWidth) {
    struct Row {
        float fWidth;
        size_t nPieces;
    };
    for (const Row r : {Row{0, 5}, Row{30, 5}, Row{150, 15}, Row{400, 20}}) {
        const size_t before = Effects().size();
        CXShoot* s = Named("Shoot-Object-Throw");
        s->m_iThrowKind = 0;
        s->m_vCollide = PVRTVec3(r.fWidth, 0, 0);
        // With both attack boxes emptied, m_vCollide is the only size the shot has, so the row's
        // width decides the count.
        s->m_vAttackBox[0] = s->m_vAttackBox[1] = PVRTVec4();
        Remove(s);
        const auto fx = Effects();
        // Six more effects come on top whatever the width: 150 makes 15 + 5 + 1 = 21.
        ASSERT_EQ(fx.size(), before + r.nPieces + 5 + 1) << r.fWidth;
        // The row of width 0 is the reason for this loop: a division by that width while placing
        // the pieces would show up as NaN.
        for (size_t i = before; i < fx.size(); ++i) {
            EXPECT_FALSE(std::isnan(fx[i]->m_vTransform.x));
            EXPECT_FALSE(std::isnan(fx[i]->m_vTransform.y));
        }
    }
}

TEST_F(ReleaseTest, StuckArrowFollowsItsTargetWithinTheBody) {
    Target* t = Victim(9, 1100);
    t->m_vCollide = PVRTVec3(40, 80, 0);
    CXShoot* s = Named("Enemy56_Shoot01");
    // The shot stands 100 to the right of the target at 1100. Half of the 40 wide body is 20,
    // which is the offset expected below.
    s->m_vTransform = PVRTVec3(1200, 1500, 600);
    s->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
    Remove(s);
    // Only the stuck arrow is left, without a spark beside it.
    ASSERT_EQ(Effects().size(), 1u);
    const CXFx* fx = Effects()[0];
    EXPECT_EQ(fx->GetMaster(), t);
    EXPECT_EQ(fx->m_iDeleteTick, 15);
    EXPECT_FLOAT_EQ(fx->m_vLinkOffset.x, t->m_vCollide.x / 2); // asked for 0.8 x 100, held to half the body
    // The offset is zero or upward, so the arrow does not hang below the target's own point.
    EXPECT_LE(fx->m_vLinkOffset.y, 0);
}

// ---- Effects, through the game's factory ----

class FxReleaseTest : public fx_test::FxTest {
protected:
    // Joins the queue itself and skips deactivated objects, so a call straight after MSG_REMOVE
    // already sees the new objects and no longer the removed ones.
    template <class T> std::vector<T*> Objects(int iGroup) {
        m_manager.OBM_ListAddProc();
        std::vector<T*> out;
        for (CXObj* o : m_manager.m_listObj[iGroup])
            if (auto* p = dynamic_cast<T*>(o); p && !p->IsDeactive()) out.push_back(p);
        return out;
    }
};

TEST_F(FxReleaseTest, NuclearStrikeOnlyAtLifeEndWithASender) {
    CXFx* hit = Make();
    hit->SetName("Fx_ID_SPRITE_NUCLEARBOMB");
    // A null sender stands for a removal before the effect's time is up, and no bomb follows.
    hit->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    EXPECT_TRUE(Objects<CXShoot>(12).empty());

    CXFx* ended = Make();
    ended->SetName("Fx_ID_SPRITE_NUCLEARBOMB");
    // The effect names itself as sender, which marks the end of its life. This is the only
    // difference from the first case.
    ended->OnSendMessage(CXObj::MSG_REMOVE, ended);
    const auto shots = Objects<CXShoot>(12);
    ASSERT_EQ(shots.size(), 1u);
    const CXShoot* b = shots[0];
    EXPECT_EQ(b->m_szName, "Shoot-ID_SPRITE_NUCLEARBOMB");
    EXPECT_FLOAT_EQ(b->m_vTransform.x, 500 - 180);
    EXPECT_EQ(b->m_fAP, 1000);
    EXPECT_EQ(b->m_iStartTick, 8);
    EXPECT_FLOAT_EQ(b->m_vStartMoveDelta.y, 20);
    // The bomb is made disabled, with a start tick of 8 and a start speed of 20 downward.
    EXPECT_EQ(b->m_bEnable, 0);
    // The bomb's fall effect flies in from the left.
    bool bPlane = false;
    // The search goes by speed and height: 100 to the right at y 1088. The removed effect itself
    // is left out.
    for (CXFx* f : Objects<CXFx>(13))
        bPlane |= f != ended && f->m_vMoveDelta.x == 100 && f->m_vTransform.y == 1088;
    EXPECT_TRUE(bPlane);
}

TEST_F(FxReleaseTest, ResourcePickUpFillsThePlayerSidesUpToTheirCapacity) {
    // Side 0 has room for only 200 of the 500, so it stops at 10000. Side 2 takes the full amount:
    // 100 + 500 = 600.
    m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT] = 9800;
    m_world.m_XBattleGAS[0][XBattleWorld::GAS_CAPACITY] = 10000;
    m_world.m_XBattleGAS[2][XBattleWorld::GAS_AMOUNT] = 100;
    m_world.m_XBattleGAS[2][XBattleWorld::GAS_CAPACITY] = 10000;
    // Side 1 gets a capacity too. Otherwise a cap of 0 could keep its amount at 0 and hide a
    // wrongly paid pick-up.
    m_world.m_XBattleGAS[1][XBattleWorld::GAS_CAPACITY] = 10000;
    CXFx* p = Make();
    p->SetName("Fx-ID_SPRITE_FX_PARTICLE28");
    // The amount to hand out travels in m_fHPMax.
    p->m_fHPMax = 500;
    p->OnSendMessage(CXObj::MSG_REMOVE, p);
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT], 10000);
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[2][XBattleWorld::GAS_AMOUNT], 600);
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[1][XBattleWorld::GAS_AMOUNT], 0); // the enemy side gets nothing
}

TEST_F(FxReleaseTest, KeptCopyOfEnemy53RaisesTheRisenEnemy) {
    // The shot's tail copy carries its name, modules and keep-alpha flag ...
    CXShoot* s = dynamic_cast<CXShoot*>(m_world.fnCreateObj(426, -1));
    s->m_pXSprite = &m_sprite;
    s->m_vTransform = PVRTVec3(800, 1728, 600);
    s->SetName("Enemy53_Shoot01");
    // These values differ from plain defaults so that the copy, and the costume index later on the
    // unit, can be seen to come from the shot.
    s->m_bNotCounted = 1;
    s->m_iCostumeIndex = 3;
    s->CreateModule(2);
    s->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    CXFx* copy = nullptr;
    for (CXFx* f : Objects<CXFx>(13))
        if (f->m_szName == "Enemy53_Shoot01") copy = f;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_bNotCounted, 1);
    EXPECT_EQ(copy->m_iCostumeIndex, 3);
    EXPECT_EQ(copy->m_iDeleteAlpha, 0); // no fade while kept
    // ... so its own removal raises the enemy.
    copy->OnSendMessage(CXObj::MSG_REMOVE, copy);
    const auto units = Objects<CXPlayer>(9);
    ASSERT_EQ(units.size(), 1u);
    const CXPlayer* u = units[0];
    EXPECT_EQ(u->m_iType, 143);
    EXPECT_EQ(u->IsFlip(), 1);
    EXPECT_EQ(u->m_iSideIndex, 1);
    EXPECT_EQ(u->m_iReflectHoldTicks, 90);
    EXPECT_EQ(u->m_iInvincibleMax, 90);
    EXPECT_FLOAT_EQ(u->m_fDamageRate, 0.5f);
    EXPECT_EQ(u->m_iCostumeIndex, 3);
    // Without the costume pages every slot and the slots chained behind them stay untouched.
    ASSERT_EQ(u->m_iModuleCount, 14);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(u->m_pXModule[i].pBitmap, nullptr) << i;
    EXPECT_FLOAT_EQ(u->m_pXModule[11].vSrcPos.x, 0);
}

TEST_F(FxReleaseTest, ShieldAndFreezeEndOnTheirMaster) {
    CXPlayer* u = AddUnit(1, 10, 600);
    u->m_bInvincible = 1;
    u->m_iShieldKind = 2;
    u->m_iInvincibleMax = 5;
    CXFx* shield = Make();
    shield->SetName("Fx-ID_SPRITE_FX_PARTICLE12");
    // Attaching makes the unit the effect's master, and the removal clears the shield fields on
    // that master.
    u->SetFxAttach(shield, PVRTVec3());
    shield->OnSendMessage(CXObj::MSG_REMOVE, shield);
    EXPECT_EQ(u->m_bInvincible, 0);
    EXPECT_EQ(u->m_iShieldKind, 0);
    EXPECT_EQ(u->m_iInvincibleMax, 0);

    // The frozen state is set by hand, so the two checks after the removal show the release itself
    // undoing it.
    u->m_bAnimationEnable = 0;
    u->m_fFreezeScale = 2;
    CXFx* ice = Make();
    ice->SetName("Fx_ID_SPRITE_FX_PARTICLE12_ICED");
    u->SetFxAttach(ice, PVRTVec3());
    ice->OnSendMessage(CXObj::MSG_REMOVE, ice);
    EXPECT_EQ(u->m_bAnimationEnable, 1);
    EXPECT_FLOAT_EQ(u->m_fFreezeScale, 1);
}

} // namespace
