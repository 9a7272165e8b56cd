// Start units, product buttons, the supporter, the set pieces and the released scene units, on a real
// object manager fed by a small factory, with fixture tables in the scene.
#include "shell/UIHostFixture.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "render/CXRenderCamera.h"
#include "render/VXSPRITE.h"
#include "stage/XStageCreateInit.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Stage code creates its objects through the world's fnCreateObj hook. The fixture answers it with
// a small factory that registers each object with the manager and appends it to made, so tests
// index made in creation order.
class StartUnitsTest : public testing::Test, public shell_test::UIHostFixture {
protected:
    StartUnitsTest() {
        // Each of the 20 motions gets one frame of its own, so a unit can be put into any motion
        // from 0 to 19 and still have something to draw.
        m_motions.assign(20, VXSPRITEMOTION{});
        m_frames.assign(20, VXSPRITEFRAME{});
        for (int m = 0; m < 20; ++m) {
            m_motions[m].nFrameCount = 1;
            m_motions[m].fDelay = 1;
            m_motions[m].pFrame = &m_frames[m];
        }
        // The sprite keeps raw pointers into m_motions, and the motions into m_frames, so neither
        // vector may be resized after this point.
        m_sprite.pMotion = m_motions.data();
        m_sprite.nSprCount = 20;
        CXGames* games = CXSystems::GetGames();
        // Both slots must exist before a test runs: Manager() dereferences the object manager, and
        // the arcade and supporter tests read the camera.
        games->Create(CXGames::SLOT_CAMERA);
        games->Create(CXGames::SLOT_OBJMANAGER);
        World().fnCreateObj = [this](int type, int group) -> CXObj* {
            if (type == 999) return nullptr; // a type the factory does not make
            // The class matters to the tests, which use dynamic_cast: 619 must be a CXFx and 443
            // and 444 a CXBox. Other types are plain players.
            CXPlayer* p = type == 619 ? new CXFx() : type == 443 || type == 444 ? new CXBox() : new CXPlayer();
            p->m_iType = type;
            // A negative group means the caller named none, and the object falls back to group 13.
            p->m_iGroup = group >= 0 ? group : 13;
            p->m_pXSprite = &m_sprite;
            Manager().OBM_SendAddObjMsg(p);
            made.push_back(p);
            return p;
        };
    }

    XBattleWorld& World() { return CXSystems::GetGames()->m_XBattleWorld; }
    CXObjManager& Manager() { return *CXGames::GetObjManager(); }

    // The group argument only picks the side: 10 gives the player base of type 541, any other
    // value the enemy base of type 542. The object itself is in group 7 either way. Bases bypass
    // the factory, so they do not count in made.
    CXPlayer* AddBase(int group, float x, float z) {
        auto* base = new CXPlayer();
        base->m_iType = group == 10 ? 541 : 542;
        base->m_iGroup = 7;
        base->m_vTransform = PVRTVec3(x, 1728, z);
        Manager().OBM_SendAddObjMsg(base);
        (group == 10 ? World().pPlayerBase : World().pEnemyBase) = base;
        return base;
    }

    // The scene holds a copy of rows as its table.
    void SetTable(std::vector<XStageCreateInit> rows) {
        Scene().ReleaseStageCreateInit();
        Scene().m_pXStageCreateInit = new XStageCreateInit[rows.size()];
        std::copy(rows.begin(), rows.end(), Scene().m_pXStageCreateInit);
        // The table's pointer lives in the scene and its length in the stage, so the two have to
        // be set together.
        Stage().m_iStageCreateCount = static_cast<int>(rows.size());
    }

    // How the three vectors are read depends on the kind: vParam is a fixed position for kind 41,
    // but a distance from the enemy base for kind 43. In the tests below, word 5 is vParam.x and
    // word 7 is vParam.z.
    static XStageCreateInit Unit(int id, int count, int kind, PVRTVec3 param = {}, PVRTVec3 step = {},
                                 PVRTVec3 bonus = {}, int end = 0) {
        XStageCreateInit r;
        r.iUnitID = id;
        r.iCount = count;
        r.iTickEnd = end;
        r.iKind = kind;
        r.vParam = param;
        r.vStep = step;
        r.vBonus = bonus;
        return r;
    }

    // One frame of the world with its draw pass.
    void Frame() {
        Manager().OnTransform();
        Manager().OnRender2D();
        Manager().OBM_MessageProc();
    }

    // Nothing empties this between placements, so a test that places twice and indexes the second
    // batch must clear it first.
    std::vector<CXPlayer*> made;
    VXSPRITE m_sprite{};
    std::vector<VXSPRITEMOTION> m_motions;
    std::vector<VXSPRITEFRAME> m_frames;
};

TEST_F(StartUnitsTest, FixedStartUnitsStackInDepth) {
    SetTable({Unit(108, 5, 41, PVRTVec3(3000, 0, 600))});
    Stage().SetInitStagePlayers();
    ASSERT_EQ(made.size(), 5u);
    // Units of one row fan out around the row's depth in steps of 30, odd ones towards smaller z
    // and even ones towards larger: 600, then 600 - 30, 600 + 30, 600 - 60, 600 + 60.
    const float depths[] = {600, 570, 630, 540, 660};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(made[j]->m_iGroup, 9);
        EXPECT_FLOAT_EQ(made[j]->m_vTransform.x, 3000);
        EXPECT_FLOAT_EQ(made[j]->m_vTransform.y, 1728);
        EXPECT_FLOAT_EQ(made[j]->m_vTransform.z, depths[j]) << j;
        EXPECT_EQ(made[j]->GetMotion(), 1);
        EXPECT_EQ(made[j]->IsFlip(), 1);
        EXPECT_EQ(made[j]->m_iProduceKind2, 1);
    }
    // The draw pass runs over the placed units.
    Frame();
}

// The side value is the unit's player slot: an enemy start unit draws from the opponent's sheets.
TEST_F(StartUnitsTest, StartUnitsTakeThePlayerSlotOfTheirSide) {
    SetTable({Unit(108, 1, 41, PVRTVec3(3000, 0, 600)), Unit(13, 1, 40, PVRTVec3(1000, 0, 600))});
    Stage().SetInitStagePlayers();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->m_iVSPlayerIndex, 1);
    EXPECT_EQ(made[1]->m_iVSPlayerIndex, 0);
}

TEST_F(StartUnitsTest, EnemyBaseRelativeUnitsAndSideTint) {
    AddBase(1, 4600, 620);
    // Both rows have the same kind and offsets and differ only in unit type, so a difference in
    // colour can come only from the type.
    SetTable({Unit(125, 1, 43, PVRTVec3(600, 0, 5)), Unit(12, 1, 43, PVRTVec3(600, 0, 5))});
    Stage().SetInitStagePlayers();
    ASSERT_EQ(made.size(), 2u);
    // The x offset is subtracted from the base and the z offset added: 4600 - 600 = 4000 and 620 +
    // 5 = 625.
    EXPECT_FLOAT_EQ(made[0]->m_vTransform.x, 4000);
    EXPECT_FLOAT_EQ(made[0]->m_vTransform.z, 625);
    EXPECT_FLOAT_EQ(made[0]->m_vColor.x, 0); // an enemy type keeps its colour
    // Type 12 stands on the enemy side without being an enemy type, so it gets the side tint.
    EXPECT_FLOAT_EQ(made[1]->m_vColor.x, 0.3f);
    EXPECT_FLOAT_EQ(made[1]->m_vColor.y, 0.17f);
    EXPECT_FLOAT_EQ(made[1]->m_vColor.w, 1.0f);
}

TEST_F(StartUnitsTest, ProducerStartUnitsTakeTheirExtras) {
    AddBase(1, 4600, 600);
    SetTable({
        Unit(158, 1, 62, PVRTVec3(-300, 7, 0), PVRTVec3(0, 0, 1), PVRTVec3(), -3),
        Unit(159, 1, 63, PVRTVec3(200, 0, 10), PVRTVec3(0, 158, 1), PVRTVec3(0, 50, 0)),
        Unit(160, 1, 63, PVRTVec3(100, 0, 0), PVRTVec3(0, 777, 1)), // no record of 777: no extra offset
    });
    Stage().SetInitStagePlayers();
    ASSERT_EQ(made.size(), 3u);
    // The negative first word is not used as a distance here: the unit stands 500 before the base,
    // at 4600 - 500, and the 300 turns up as its guard hold. The boss code comes from the row's
    // end tick and the spawn tag from vParam.y.
    EXPECT_FLOAT_EQ(made[0]->m_vTransform.x, 4100);
    EXPECT_EQ(made[0]->m_iProduceKind, 56);
    EXPECT_EQ(made[0]->m_iGuardHold, 300);
    EXPECT_EQ(made[0]->m_iBossCode, -3);
    EXPECT_EQ(made[0]->m_iSpawnTag, 7);
    // The referenced record moves it by minus its word 5 and its word 7.
    EXPECT_FLOAT_EQ(made[1]->m_vTransform.x, 4600 - 200 + 300);
    // Base depth 600 plus the row's own 10; word 7 of record 158 is 0 and adds nothing.
    EXPECT_FLOAT_EQ(made[1]->m_vTransform.z, 610);
    EXPECT_EQ(made[1]->m_iProduceKind, 57);
    // The size bonus is given in hundredths: vBonus.y of 50 becomes 0.5.
    EXPECT_FLOAT_EQ(made[1]->m_fSizeAdd, 0.5f);
    EXPECT_FLOAT_EQ(made[2]->m_vTransform.x, 4500);
}

TEST_F(StartUnitsTest, ScatteredStartUnitsAreSeeded) {
    AddBase(1, 4600, 600);
    SetTable({Unit(124, 3, 59, PVRTVec3(400, 0, 0))});
    // The scatter draws from rand(), so the same seed before each placement must give the same
    // positions.
    std::srand(11);
    Stage().SetInitStagePlayers();
    std::vector<PVRTVec3> first;
    for (CXPlayer* p : made) first.push_back(p->m_vTransform);
    ASSERT_EQ(first.size(), 3u);
    const float stacked[] = {600, 570, 630};
    for (int j = 0; j < 3; ++j) {
        // Kind 59 first places as usual, at 4600 - 400 = 4200 and the stacked depths, then shifts
        // each unit by up to 50 in x and 30 in z. The lower bound is included, the upper is not.
        EXPECT_GE(first[j].x, 4200 - 50);
        EXPECT_LT(first[j].x, 4200 + 50);
        EXPECT_GE(first[j].z, stacked[j] - 30);
        EXPECT_LT(first[j].z, stacked[j] + 30);
    }
    // Without this the second batch would be appended, and the loop below would compare the first
    // batch with itself.
    made.clear();
    std::srand(11);
    Stage().SetInitStagePlayers();
    ASSERT_EQ(made.size(), 3u);
    for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(made[j]->m_vTransform.x, first[j].x);
}

TEST_F(StartUnitsTest, MissingBasesUnknownTypesAndEmptyRecords) {
    plat::LogCapture log;
    SetTable({
        Unit(109, 1, 42, PVRTVec3(250, 0, 20)),  // no player base: stays at word 5
        Unit(110, 1, 62, PVRTVec3(-300, 0, 20)), // no enemy base: no extras
        Unit(999, 2, 41, PVRTVec3(100, 0, 0)),   // the factory makes nothing: skipped
        Unit(111, 0, 41),                        // count 0 places nothing
    });
    Stage().SetInitStagePlayers();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_FLOAT_EQ(made[0]->m_vTransform.x, 250);
    EXPECT_FLOAT_EQ(made[0]->m_vTransform.z, 20);
    EXPECT_FLOAT_EQ(made[0]->m_vColor.w, 1.0f); // the enemy type with the player is tinted dark
    EXPECT_FLOAT_EQ(made[1]->m_vTransform.x, -300);
    // Without an enemy base the -300 is taken as a plain x position and not turned into a guard
    // hold.
    EXPECT_EQ(made[1]->m_iGuardHold, 0);
    // The failure is logged per unit asked for, not per row: the row of type 999 has count 2.
    EXPECT_EQ(log.Count("the factory makes no object"), 2);
}

TEST_F(StartUnitsTest, ProductButtonsJoinThePlayerList) {
    SetTable({Unit(124, 2, 46, PVRTVec3(1, 2, 3), PVRTVec3(4, 5, 6)), Unit(125, 3, 47), Unit(126, 1, 0)});
    Stage().SetInitStagePlayers();
    // Kinds 46 and 47 become buttons in the scene's player list and put no object into the world.
    // The kind 0 row gives neither.
    EXPECT_TRUE(made.empty());
    ASSERT_EQ(Scene().m_vBattleUnitPlayer.size(), 2u);
    const CXGameUIBattleCreateButton* a = Scene().m_vBattleUnitPlayer[0];
    EXPECT_EQ(a->m_iType, CXGameUIBattleCreateButton::ID_TYPE_PRODUCT);
    EXPECT_EQ(a->m_iTypeBase, 0);
    EXPECT_EQ(a->m_iID, 124);
    EXPECT_EQ(a->m_iCount, 2);
    EXPECT_FLOAT_EQ(a->m_vIndexSaved.z, 6);
    // The kind sets the base type: 46 gives 0 and 47 gives 1.
    EXPECT_EQ(Scene().m_vBattleUnitPlayer[1]->m_iTypeBase, 1);
}

TEST_F(StartUnitsTest, OnlyCampaignAndZoruzirazovReadTheTable) {
    SetTable({Unit(108, 1, 41)});
    Params().m_iGameMode = 1;
    Stage().SetInitStagePlayers();
    EXPECT_TRUE(made.empty());
    Params().m_iGameMode = 3;
    Stage().SetInitStagePlayers();
    EXPECT_EQ(made.size(), 1u);
    // The array stays in place; a count of 0 alone must stop the reading.
    Stage().m_iStageCreateCount = 0;
    made.clear();
    Params().m_iGameMode = 0;
    Stage().SetInitStagePlayers();
    EXPECT_TRUE(made.empty());
}

TEST_F(StartUnitsTest, QuestAndEventLevelBonuses) {
    SetTable({Unit(108, 1, 41)});
    Stage().m_XStageQuest.iType = 29;
    Stage().m_XStageQuest.fLevelBonus = 3;
    // The bonuses sum to -7, so this case reaches the lower limit of the level.
    Stage().m_fEnemyLevelBonus = -10;
    Stage().SetInitStagePlayers();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->m_fLV, 0); // 0 + 3 - 10 kept at 0
}

TEST_F(StartUnitsTest, ArcadeChampionsFaceEachOther) {
    AddBase(10, 600, 600);
    AddBase(1, 4600, 610);
    Params().m_iGameMode = 2;
    CXGameUISingletons::ms_pSingleton->m_iGameArcadePlayerInitialID = 5;
    CXGameUISingletons::ms_pSingleton->m_iGameArcadeEnemyInitialID = 130;
    // This producer has the enemy champion's ID. It must end up disabled, while the champion
    // itself stands on the field.
    auto* producer = new CXGameUIBattleCreateButton();
    producer->m_iType = CXGameUIBattleCreateButton::ID_TYPE_STAGE;
    producer->m_iID = 130;
    Scene().m_vBattleUnitEnemy.push_back(producer);
    Stage().SetInitStagePlayers();
    ASSERT_EQ(made.size(), 2u);
    // Each champion stands 950 in front of its own base: 600 + 950 = 1550 and 4600 - 950 = 3650.
    EXPECT_FLOAT_EQ(made[0]->m_vTransform.x, 1550);
    EXPECT_EQ(made[0]->m_iGroup, 10);
    EXPECT_FLOAT_EQ(made[1]->m_vTransform.x, 3650);
    EXPECT_FLOAT_EQ(made[1]->m_vTransform.z, 610);
    EXPECT_EQ(made[1]->IsFlip(), 1);
    // Unlike the enemy type 125 of kind 43, the enemy champion is expected to carry the side tint.
    EXPECT_FLOAT_EQ(made[1]->m_vColor.x, 0.3f);
    EXPECT_EQ(producer->m_bEnable, 0);
    EXPECT_EQ(Scene().m_bChampionBattle, 1);
    CXRenderCamera* camera = CXGames::GetRenderCamera();
    EXPECT_EQ(camera->m_pTarget.Get(), made[0]);
    EXPECT_EQ(World().pJoyControl.Get(), made[0]);
    // The joystick steers the champion; the camera keeps the mode's own projection depth.
    EXPECT_EQ(camera->m_pTouchedPlayer.Get(), made[0]);
    EXPECT_EQ(camera->m_bCheckWorld, 1);
    EXPECT_FLOAT_EQ(camera->m_vZoom.z, 0);
    EXPECT_FLOAT_EQ(camera->m_vPos.z, 1400);
}

TEST_F(StartUnitsTest, SupporterNeedsBothBases) {
    EXPECT_EQ(Stage().GameBattleCreateSupporter(644, 0), nullptr);
    AddBase(10, 600, 600);
    EXPECT_EQ(Stage().GameBattleCreateSupporter(644, 0), nullptr);
    AddBase(1, 4600, 600);
    auto* fx = dynamic_cast<CXFx*>(Stage().GameBattleCreateSupporter(644, 1));
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->m_iType, 619);
    EXPECT_EQ(fx->m_szName, "Fx_ID_SPRITE_SHOOT10");
    // The supporter starts 800 behind the player base, 600 - 800 = -200, and its y is 250 less
    // than the base's 1728.
    EXPECT_FLOAT_EQ(fx->m_vTransform.x, -200);
    EXPECT_FLOAT_EQ(fx->m_vTransform.y, 1478);
    EXPECT_EQ(fx->m_iDeleteTick, 900);
    EXPECT_EQ(fx->m_iItemType, 644) << "a pick-up item is carried as a supply box";
    EXPECT_EQ(fx->m_iFontID, 0);
    EXPECT_EQ(CXGames::GetRenderCamera()->m_pTarget.Get(), fx);
    auto* troops = dynamic_cast<CXFx*>(Stage().GameBattleCreateSupporter(18, 0));
    ASSERT_NE(troops, nullptr);
    EXPECT_EQ(troops->m_iFontID, 0);
    // For a troop ID the unit type travels in m_vJumpSpeed.x, where an item ID goes into
    // m_iItemType.
    EXPECT_FLOAT_EQ(troops->m_vJumpSpeed.x, 18);
}

TEST_F(StartUnitsTest, SetPiecesWithEntryZeroOnly) {
    XBoxMovingParams entries[128] = {};
    entries[0].bPresent = 1;
    Stage().SetBattleStageObjects(0, 100, 0, entries);
    EXPECT_EQ(made.size(), 0u) << "no bases: nothing placed";
    // The flag must stay clear when bases are missing, or the later call with both bases would
    // place nothing.
    EXPECT_EQ(Stage().m_bStageObjectsPlaced, 0);
    AddBase(10, 600, 600);
    AddBase(1, 4600, 600);
    Stage().SetBattleStageObjects(0, 100, 0, entries);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->m_iType, 448);
    EXPECT_EQ(made[0]->GetMotion(), 0);
    // Entry 0 stands midway between the bases, (600 + 4600) / 2 = 2600, and one unit deeper than
    // their z of 600.
    EXPECT_FLOAT_EQ(made[0]->m_vTransform.x, 2600);
    EXPECT_FLOAT_EQ(made[0]->m_vTransform.z, 601);
    EXPECT_EQ(Stage().m_bStageObjectsPlaced, 1);
    EXPECT_EQ(Stage().m_bStageObjectUnitsPlaced, 1);
    // The flags are now set, so a repeated call adds no second set.
    Stage().SetBattleStageObjects(0, 100, 0, entries);
    EXPECT_EQ(made.size(), 1u);
}

// The standing units that can carry an item take it for their release: a special item with its variant and
// scale, any other as a plain item made on release.
TEST_F(StartUnitsTest, SetPieceUnitsCarryTheirItems) {
    XBoxMovingParams entries[128] = {};
    entries[3].bPresent = entries[4].bPresent = 1;
    entries[3].iItemID = 648;
    entries[3].iVariant = 2;
    entries[3].vItemScale[0] = entries[3].vItemScale[1] = entries[3].vItemScale[2] = 0.5f;
    entries[4].iItemID = 655;
    AddBase(10, 600, 600);
    AddBase(1, 4600, 600);
    Stage().SetBattleStageObjects(0, 100, 0, entries);
    std::vector<CXBox*> carriers;
    for (CXPlayer* o : made)
        if (auto* b = dynamic_cast<CXBox*>(o); b && b->m_iState == 9) carriers.push_back(b);
    ASSERT_EQ(carriers.size(), 2u) << "the first entry-3 unit at the quarter point and the entry-4 unit";
    EXPECT_EQ(carriers[0]->m_iType, 443);
    EXPECT_EQ(carriers[0]->m_iTypeSwap, 648);
    EXPECT_EQ(carriers[0]->m_iBoxType, CXBox::ID_TYPE_BOX_ITEM_SPRITE);
    EXPECT_EQ(carriers[0]->m_iItemMotion, 2);
    EXPECT_FLOAT_EQ(carriers[0]->m_vItemScale.x, 0.5f);
    EXPECT_EQ(carriers[1]->m_iType, 444);
    EXPECT_EQ(carriers[1]->m_iTypeSwap, 655);
    EXPECT_EQ(carriers[1]->m_iBoxType, CXBox::ID_TYPE_BOX_ITEM_SHEET);
    // Entry 4 sets no variant, so its plain item keeps motion 0.
    EXPECT_EQ(carriers[1]->m_iItemMotion, 0);
    // Every standing unit keeps the motion it was placed in as the start of its debris motions.
    for (CXPlayer* o : made)
        if (auto* b = dynamic_cast<CXBox*>(o); b && b->m_iType != 448) {
            EXPECT_EQ(b->m_iDebrisMotion, b->GetMotion()) << b->m_iType;
        }
}

TEST_F(StartUnitsTest, ReleasedSceneUnitFinishesItsProducer) {
    auto* unitButton = new CXGameUIBattleCreateButton();
    unitButton->m_iType = CXGameUIBattleCreateButton::ID_TYPE_STAGE;
    unitButton->m_iID = 115;
    auto* event = new CXGameUIBattleCreateButton();
    event->m_iType = CXGameUIBattleCreateButton::ID_TYPE_GAMEPLAY;
    event->m_iID = 115;
    // Both buttons carry ID 115 and differ only in type, so the test shows which type is finished.
    Scene().m_vBattleUnitEnemy = {unitButton, event};
    // The unit lives on the stack and is not given to the manager, so the release call must not
    // keep or delete it.
    CXPlayer unit;
    unit.m_iType = 115;
    unit.m_iGroup = 9;
    unit.m_iProduceKind2 = 1;
    Stage().ReleaseSceneBattleButton(&unit);
    // With m_iProduceKind2 set but m_iProduceKind still 0, the release leaves the event running.
    // Both have to be set before it finishes.
    EXPECT_EQ(event->m_iState, 0); // one slot only
    unit.m_iProduceKind = 56;
    Stage().ReleaseSceneBattleButton(&unit);
    EXPECT_EQ(unitButton->m_iState, 0);
    EXPECT_EQ(event->m_iState, CXGameUIBattleCreateButton::ID_STATE_FINISHED);
    // A null unit must be accepted; the check is simply that the call returns.
    Stage().ReleaseSceneBattleButton(nullptr);
}

} // namespace
