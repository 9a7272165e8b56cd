// Boxes leaving the battle: the end of a battle by bases per side, wrecks and the one release of a kept
// base, troop drops, score popups, thrown blocks and debris of boxes without a size.
#include "BoxFixture.h"
#include "render/XPartsModule.h"

using namespace box_test;

namespace {

// Fixture for boxes that are destroyed or removed. Unit rows 5, 18 and 20 are loaded because the
// drops and the barricade's operator use those types. Tests either strike a blow with Destroy,
// which sends MSG_HIT, or send MSG_REMOVE directly, where the sender decides whether the removal
// counts as a destruction.
class BoxReleaseTest : public BoxTest {
protected:
    void SetUp() override {
        LoadRows(0, {player_test::UnitRow(5), player_test::UnitRow(18), player_test::UnitRow(20)});
        LoadRows(2, {BaseRow(0, 1000), BaseRow(1, 1000)});
    }
    // Destroys a box with one blow from a unit of that group.
    void Destroy(CXBox* b, int iGroup) {
        CXPlayer* u = AddAttacker(iGroup, 100000);
        // A hit window left open by an earlier blow could swallow this one. With HP at 1, a blow
        // that is accepted destroys the box, so an HP still at 1 afterwards means the blow was
        // refused.
        b->m_XMotionDamage.Reset(); // the hit window closed
        b->m_fHP = 1;
        b->OnSendMessage(CXObj::MSG_HIT, u);
    }
    // Counts the popups of the whole battle so far, so callers compare the number before and after
    // an event.
    size_t ScorePopups() {
        size_t n = 0;
        for (CXFx* f : Made<CXFx>(619))
            if (f->m_strFontTitle == "SCORE") ++n;
        return n;
    }
};

TEST_F(BoxReleaseTest, StageIsClearedOnlyWhenEveryEnemyBaseOfTheBattleIsGone) {
    for (int C : {1, 2, 3}) {
        m_world.iBasesPerSide = C;
        m_world.iStageClear = m_world.iGameOver = 0;
        // The links still belong to the previous round's bases and must not count as bases of this
        // battle.
        for (CXObjLink& l : m_world.pEnemyBases)
            l.Reset();
        std::vector<CXBox*> bases;
        // Index 1 makes its own second base with two per side; the rest are placed as the stage would.
        for (int i = 0; i < C; ++i)
            if (!(C == 2 && i == 1)) bases.push_back(AddBase(541, 2 * i + 1, 5000 + 500.0f * i));
        Frame();
        if (C == 2) bases.push_back(m_world.pEnemyBases[1].As<CXBox>());
        ASSERT_EQ(bases.size(), static_cast<size_t>(C));
        for (size_t k = 0; k < bases.size(); ++k) {
            ASSERT_NE(bases[k], nullptr);
            // Checked before each blow, so with three bases the flag must still be 0 after the
            // first and the second have fallen.
            EXPECT_EQ(m_world.iStageClear, 0) << C << " bases, " << k << " destroyed";
            Destroy(bases[k], 10);
        }
        EXPECT_EQ(m_world.iStageClear, 1) << C;
        EXPECT_EQ(m_world.iGameOver, 0);
        // A destroyed base can stay in the battle, so the round's bases are removed explicitly and
        // the frame carries that out before the next count is tried.
        for (CXBox* b : bases)
            b->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

TEST_F(BoxReleaseTest, GameOverWhenThePlayerLosesItsBaseAndNoClearAfterIt) {
    CXBox* p = AddBase(541, 0, 1000);
    CXBox* e = AddBase(540, 1, 5000);
    Frame();
    // Group 9 strikes the player's base; its link empties at once, without another frame.
    Destroy(p, 9);
    EXPECT_EQ(m_world.iGameOver, 1);
    EXPECT_EQ(m_world.pPlayerBase.Get(), nullptr);
    // After the game over the enemy base takes no hits; removed with a sender it still does not clear.
    Destroy(e, 10);
    EXPECT_EQ(e->m_fHP, 1);
    e->OnSendMessage(CXObj::MSG_REMOVE, AddAttacker(10, 1));
    EXPECT_EQ(m_world.pEnemyBase.Get(), nullptr);
    EXPECT_EQ(m_world.iStageClear, 0);
}

TEST_F(BoxReleaseTest, AKeptBaseIsReleasedOnceAndItsLaterRemovalOnlyRemoves) {
    AddBase(541, 0, 1000);
    CXBox* e = AddBase(540, 1, 5000);
    Frame();
    Destroy(e, 10);
    ASSERT_EQ(Named("Fx_Boom_Base").size(), 1u);
    CXFx* wreck = Named("Fx_Boom_Base")[0];
    EXPECT_EQ(wreck->GetMotion(), 35);
    // Destruction releases the wreck but leaves the base itself active; only the later MSG_REMOVE
    // deactivates it.
    EXPECT_FALSE(e->IsDeactive());
    EXPECT_EQ(e->m_iDisappearTick, e->m_iCurTick);
    // The later removal must leave this number unchanged, which shows that no second burst of
    // effects is made.
    const size_t fx = Made<CXFx>(619).size();
    // The left-edge rule or a lost master removes it later, with a sender.
    e->OnSendMessage(CXObj::MSG_REMOVE, e);
    EXPECT_TRUE(e->IsDeactive());
    EXPECT_EQ(Named("Fx_Boom_Base").size(), 1u);
    EXPECT_EQ(Made<CXFx>(619).size(), fx);
    // On the ground, the wreck's falling motion ends in its lying one.
    for (int i = 0; i < 120 && wreck->GetMotion() == 35; ++i) Frame();
    EXPECT_EQ(wreck->GetMotion(), 36);
}

TEST_F(BoxReleaseTest, ABaseRemovedWithoutASenderLeavesItsSlotAndTheBattle) {
    CXBox* e = AddBase(540, 1, 5000);
    Frame();
    // A null sender means a plain removal: no wreck and no stage clear, even though this is the
    // only enemy base.
    e->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    EXPECT_EQ(m_world.pEnemyBase.Get(), e); // a weak link: empty once the box is deleted
    EXPECT_EQ(m_world.iStageClear, 0);
    EXPECT_TRUE(Named("Fx_Boom_Base").empty());
    Frame();
    EXPECT_EQ(m_world.pEnemyBase.Get(), nullptr);
}

TEST_F(BoxReleaseTest, TurretDropsItsFirstDueUnitOnlyWhileOpening) {
    AddBase(541, 0, 1000);
    AddBase(540, 1, 9000);
    Frame();
    // Motion 7 is the opening one and drops a unit; motion 3 stands for the others and drops none.
    // The wreck's lifetime differs too: 1110 ticks against 90.
    for (int iMotion : {7, 3}) {
        CXBox* t = AddBox(501, 2000);
        t->m_iBoxType = CXBox::ID_TYPE_BOX_DEFENCE;
        t->SetMotion(iMotion);
        // The entry of type 0 is empty and is passed over. The first filled one is dropped and its
        // type cleared to 0, while the last stays 5, so a removal drops one unit at most.
        t->m_vecDropUnits = {{0, 0}, {5, 0}, {5, 0}};
        const size_t units = Made(5).size();
        t->OnSendMessage(CXObj::MSG_REMOVE, AddAttacker(9, 10));
        const std::vector<CXFx*> wrecks = Named("Fx_Boom_Base");
        ASSERT_FALSE(wrecks.empty());
        // The first case's wreck lives 1110 ticks and may still be listed in the second case, so
        // the newest is taken.
        const CXFx* w = wrecks.back();
        if (iMotion == 7) {
            EXPECT_EQ(Made(5).size(), units + 1);
            EXPECT_EQ(t->m_vecDropUnits[1].iType, 0);
            EXPECT_EQ(t->m_vecDropUnits[2].iType, 5);
            EXPECT_EQ(w->m_iDeleteTick, 1110);
            EXPECT_EQ(w->m_iJumpCountMax, 210);
        } else {
            EXPECT_EQ(Made(5).size(), units);
            EXPECT_EQ(w->m_iDeleteTick, 90);
            EXPECT_EQ(w->m_iJumpCountMax, 30);
        }
        Frame();
    }
}

TEST_F(BoxReleaseTest, TroopEntriesOf18BecomePickUpsAndOthersJumpOutAsUnits) {
    AddBase(541, 0, 1000);
    AddBase(540, 1, 9000);
    Frame();
    CXBox* t = AddBox(501, 2000);
    t->m_iDyingTick = 1; // a dying turret drops whatever the range
    t->m_vecDropUnits = {{18, 0}, {20, 0}};
    // One call handles one entry: the first makes the pick-up for 18 and leaves 20 alone, which
    // the empty list of type 20 below confirms. The second call then brings out the unit.
    t->SetBoxDropUnits();
    std::vector<CXFx*> pick = Named("BoxItem_Troops01");
    ASSERT_EQ(pick.size(), 1u);
    EXPECT_EQ(pick[0]->m_iTypeSwap, 18);
    EXPECT_EQ(pick[0]->GetMotion(), 13);
    EXPECT_EQ(pick[0]->m_iDropTargetGroup, 9);
    EXPECT_EQ(pick[0]->m_iTintMode, 2);
    EXPECT_FLOAT_EQ(pick[0]->m_vTintColour.x, m_world.vHeroTint.x);
    EXPECT_FLOAT_EQ(pick[0]->m_vTintColour.w, m_world.vHeroTint.w);
    EXPECT_TRUE(Made(20).empty());
    t->SetBoxDropUnits();
    std::vector<CXPlayer*> units = Made(20);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_TRUE(units[0]->GetCompareName("BoxItem_Troops01"));
    EXPECT_EQ(units[0]->m_iGroup, 10);
    EXPECT_FLOAT_EQ(units[0]->m_XMotionDamage.vJump.x, 10);
    EXPECT_EQ(units[0]->m_iInvincibleMax, 120);
    EXPECT_EQ(units[0]->m_bDropUnit, 1);
    // Each shows its fixed part of its own sheet: the hero's crate, the trooper's gear.
    struct Slot {
        // The expected source position, then the replacement's position and size, in the sheet of
        // each object.
        const CXObj* o;
        float sx, sy, x, y, w, h;
    };
    for (const Slot& c : {Slot{pick[0], 309, 3, 521, 6, 63, 69}, Slot{units[0], 325, 6, 553, 285, 153, 172}}) {
        // The part is read from the last module, so a count of 0 would index before the array.
        ASSERT_GE(c.o->m_iModuleCount, 1);
        const XPartsModule& m = c.o->m_pXModule[c.o->m_iModuleCount - 1];
        EXPECT_FLOAT_EQ(m.vSrcPos.x, c.sx);
        EXPECT_FLOAT_EQ(m.vSrcPos.y, c.sy);
        EXPECT_FLOAT_EQ(m.vSrcReplace.x, c.x);
        EXPECT_FLOAT_EQ(m.vSrcReplace.y, c.y);
        EXPECT_FLOAT_EQ(m.vSrcReplaceSize.x, c.w);
        EXPECT_FLOAT_EQ(m.vSrcReplaceSize.y, c.h);
    }
    // Without a loaded sheet the entry waits.
    t->m_vecDropUnits = {{5, 0}};
    // Replaces the sheet lookup for the rest of the test. The entry keeps its type 5 instead of
    // being used up, so a later call can still drop it.
    m_world.fnGetBattleSprite = [](int, int) -> VXSPRITE* { return nullptr; };
    t->SetBoxDropUnits();
    EXPECT_EQ(t->m_vecDropUnits[0].iType, 5);
}

// A shot scores for its owner: the one owned by the hero counts like the hero, the one without an
// owner does not. The last case shows that the hero earns nothing for a box whose target group is
// 9.
TEST_F(BoxReleaseTest, OnlyPlayerDestroyersOfEnemyBoxesScore) {
    CXPlayer* hero = AddAttacker(10, 100);
    CXPlayer* foe = AddAttacker(9, 100);
    auto* owned = static_cast<CXShoot*>(Make(425, -1));
    auto* stray = static_cast<CXShoot*>(Make(425, -1));
    m_manager.OBM_ListAddProc();
    owned->SetOwner(hero);
    struct Case {
        CXObj* pDestroyer;
        int iTargetGroup;
        size_t nPopups;
    };
    const Case cases[] = {{hero, 10, 1}, {owned, 10, 1}, {foe, 10, 0}, {stray, 10, 0}, {hero, 9, 0}};
    for (const Case& c : cases) {
        CXBox* b = AddBox(505, 2000);
        b->m_vCollide = PVRTVec3(100, 100, 0);
        b->m_fHPMax = 500;
        b->m_iTargetGroup = c.iTargetGroup;
        b->m_iHitShootGroup = c.iTargetGroup == 9 ? 11 : 12;
        // Popups and score pile up over the five cases, so each case checks only its own
        // difference: one popup and 5 points, or nothing.
        const size_t before = ScorePopups();
        const float score = m_world.fBoxScore;
        b->OnSendMessage(CXObj::MSG_REMOVE, c.pDestroyer);
        EXPECT_EQ(ScorePopups() - before, c.nPopups);
        EXPECT_FLOAT_EQ(m_world.fBoxScore - score, c.nPopups ? 5.0f : 0.0f);
    }
}

TEST_F(BoxReleaseTest, ABlockIsThrownWithItsTableEntry) {
    CXPlayer* hero = AddAttacker(10, 100);
    CXBox* b = AddBox(509, 2000);
    b->m_iBoxIndex = 0; // entry (2.0, 5, 1.0)
    b->OnSendMessage(CXObj::MSG_REMOVE, hero);
    std::vector<CXShoot*> shots = Made<CXShoot>(425);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shots[0]->GetCompareName("Shoot-Object-Throw"));
    EXPECT_EQ(shots[0]->m_fAP, 100); // int(1.0 x int(2.0 x int(100 x 0.5)))
    // The HP is the second number of the table entry.
    EXPECT_EQ(shots[0]->m_fHP, 5);
    EXPECT_FLOAT_EQ(shots[0]->m_vMoveDelta.x, 30);
    EXPECT_EQ(shots[0]->m_iHitType, 2);
    EXPECT_EQ(shots[0]->m_iThrowKind, 1);
    // Twelve pieces of the block's own sprite.
    int own = 0;
    // Sprite and motion together tell the block's own pieces from other effects of type 619 made
    // by the same removal.
    for (CXFx* f : Made<CXFx>(619))
        if (f->m_pXSprite == b->m_pXSprite && f->GetMotion() == 3) ++own;
    EXPECT_EQ(own, 12);
}

TEST_F(BoxReleaseTest, DebrisOfABoxWithoutSizeStaysAtItsPosition) {
    CXPlayer* hero = AddAttacker(10, 100);
    CXBox* b = AddBox(506, 2000, 1500);
    // With no width or height there is nothing to spread the pieces over, so they must land
    // exactly on the box's x and y.
    b->m_vCollide = PVRTVec3(0, 0, 0);
    b->OnSendMessage(CXObj::MSG_REMOVE, hero);
    std::vector<CXFx*> pieces = Made<CXFx>(619);
    ASSERT_GE(pieces.size(), 12u);
    int atBox = 0;
    for (CXFx* f : pieces)
        if (f->m_vTransform.x == 2000 && f->m_vTransform.y == 1500) ++atBox;
    // A lower bound, because other effects of the removal may share the position.
    EXPECT_GE(atBox, 12);
}

TEST_F(BoxReleaseTest, BarricadeHandsBackItsOperatorWithAWreck) {
    LoadRows(3, {BoxRow(54, 500, 30, 100)});
    AddBase(541, 0, 1000);
    Frame();
    // The barricade's first frame makes its operator and keeps it as its owner. While the
    // barricade stands the operator is alive but not drawn; removal shows and enables it at the
    // barricade's x.
    CXBox* b = AddBox(493, 2000);
    Frame();
    CXPlayer* op = b->GetOwner();
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->m_iType, 18);
    Frame(); // the operator joins and sets itself up
    EXPECT_EQ(op->m_bDraw, 0);
    EXPECT_GT(op->m_fHP, 0);
    b->OnSendMessage(CXObj::MSG_REMOVE, AddAttacker(9, 10));
    EXPECT_EQ(op->m_bDraw, 1);
    EXPECT_EQ(op->m_bEnable, 1);
    EXPECT_EQ(op->m_iHitState, 2);
    EXPECT_FLOAT_EQ(op->m_vTransform.x, b->m_vTransform.x);
    ASSERT_EQ(Named("Fx_Boom_Base").size(), 1u);
    EXPECT_EQ(Named("Fx_Boom_Base")[0]->m_iDeleteTick, 1110);
}

} // namespace

namespace {

// Needs no rows of its own; these tests work on plain boxes with the base fixture's setup.
class BoxHelperTest : public BoxTest {};

TEST_F(BoxHelperTest, RemovingAPlainBoxLetsItsRidersFall) {
    CXBox* b = AddBox(450, 2000, 1728);
    // The top is at 1728 - 200 = 1528, the height of both units. The rider differs from the other
    // only in its stand link, so the link and not the position decides who falls.
    b->m_vCollide = PVRTVec3(300, 200, 0);
    Frame();
    // A precondition: the riders are let go only while this flag is 0.
    EXPECT_EQ(b->m_bSkipRiderReset, 0);
    CXPlayer* rider = AddActor(1, 10, 2000, 1528);
    rider->m_ppTarget[CXPlayer::ID_TARGET_STAND] = b;
    rider->m_fHP = 100;
    CXPlayer* other = AddActor(1, 10, 2100, 1528);
    b->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    EXPECT_EQ(rider->m_ppTarget[CXPlayer::ID_TARGET_STAND].Get(), nullptr);
    EXPECT_FLOAT_EQ(rider->m_fFallAngle, 180);
    EXPECT_FLOAT_EQ(other->m_fFallAngle, 0);
}

TEST_F(BoxHelperTest, UncalledSpawnerHelpers) {
    CXBox* b = AddBox(450, 2000, 1600);
    b->CreateBoxObject();
    // A new object is found by Made only after it has been taken into the list.
    m_manager.OBM_ListAddProc();
    std::vector<CXBox*> made = Made<CXBox>(440);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FLOAT_EQ(made[0]->m_vTransform.z, b->m_vTransform.z - 0.05f);
    // The motion may be 6, 7 or 8, so only the range is checked.
    EXPECT_GE(made[0]->GetMotion(), 6);
    EXPECT_LE(made[0]->GetMotion(), 8);
    b->m_iBoxParam1 = 1;
    b->m_iBoxParam2 = 4003;
    auto* u = dynamic_cast<CXPlayer*>(b->SetEnemyRegen(0));
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->m_iType, 106);
    EXPECT_EQ(u->m_iPlayerType, 3);
    EXPECT_EQ(b->SetEnemyRegen(105), nullptr);
    EXPECT_EQ(b->SetShootRegen(nullptr), nullptr); // only for the 2103 parameter
    // The same call returned null with parameter 1; with 2103 it makes a shot.
    b->m_iBoxParam1 = 2103;
    b->m_iBoxParam2 = 1003;
    auto* s = dynamic_cast<CXShoot*>(b->SetShootRegen(nullptr));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->GetCompareName("Shoot-Normal-Down"));
    // Once the game is over, neither helper makes anything more.
    m_world.iGameOver = 1;
    EXPECT_EQ(b->SetEnemyRegen(0), nullptr);
    EXPECT_EQ(b->SetBoxRegen(nullptr), nullptr);
}

} // namespace
