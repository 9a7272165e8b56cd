// Battle items at the battle's start: charges taken from the saved tables, the booster queue, the item
// objects by mode and side, and the base levels of the Zoruzirazov mode.
#include "shell/UIHostFixture.h"

#include "platform/Log.h"
#include "platform/SaveWriter.h"
#include "render/VXSPRITE.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXFileIOGameExt.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemManager.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class StageItemsTest : public testing::Test, public shell_test::UIHostFixture {
protected:
    // A saved entry of an item id with its charges.
    XGameTableEntry& Saved(int id) { return id >= 296 ? Game().XTableB[id - 296] : Game().XTableA[id - 259]; }
    void Own(int id, int64_t charges) {
        Saved(id).iKey = 1;
        Saved(id).fValue = charges;
    }
    void Select(int id, int side, int64_t count) {
        XGameBattleItem& item =
            id >= 296 ? Params().m_XDefenseItems[side][id - 296] : Params().m_XFactoryItems[side][id - 259];
        std::memcpy(&item.iValue[1], &count, sizeof count);
    }
    std::list<CXGameUIItem*>& Items(int side) {
        CXGameUIItemManager& m = *Scene().m_pXGameUIItemManager;
        return m.m_listItem[side == 0 ? 0 : 1];
    }
    CXGameUIItem* Find(int side, int kind) { return Scene().m_pXGameUIItemManager->FindItem(side, kind); }
    CXGameUIItem* FindID(int side, int id) {
        for (CXGameUIItem* item : Items(side))
            if (item->m_iDefenseID == id) return item;
        return nullptr;
    }
};

TEST_F(StageItemsTest, ASpeedBoosterIsUsedUpAndQueuedOnlyOutsideTheVersusModes) {
    Game().fStage[Params().m_iCampaignSlot] = 1; // campaign items need a cleared stage
    for (int mode : {ID_BATTLEMODE_CAMPAIGN, ID_BATTLEMODE_PVP, ID_BATTLEMODE_ARCADE}) {
        Params().m_iGameMode = mode;
        Own(259, 2);
        Select(259, 0, 1);
        Stage().m_vBoosterUse.clear();
        Stage().SetUseFactoryItems();
        const bool used = mode == ID_BATTLEMODE_CAMPAIGN;
        EXPECT_EQ(Saved(259).fValue, used ? 1 : 2) << mode;
        EXPECT_EQ(Stage().m_vBoosterUse, used ? std::vector<int>{259} : std::vector<int>{}) << mode;
    }
}

TEST_F(StageItemsTest, TheLastChargeTakesTheOwnedFlagAndAnUnownedEntryCostsNothing) {
    Game().fStage[Params().m_iCampaignSlot] = 1; // campaign items need a cleared stage
    Own(261, 1);
    Select(261, 0, 1);
    Select(262, 0, 1); // selected but not owned
    Stage().SetUseFactoryItems();
    EXPECT_EQ(Saved(261).fValue, 0);
    EXPECT_EQ(Saved(261).iKey, 0);
    Stage().ResetFactoryItemsResult(261);
    EXPECT_EQ(Saved(261).fValue, 0) << "nothing left to take";
    EXPECT_EQ(Saved(262).fValue, 0);
    // While the battle hold is on nothing is taken.
    Own(296, 3);
    CXGameUISingletons::ms_pSingleton->m_bBattleHold = 1;
    Stage().ResetDefenseItemsResult(296);
    EXPECT_EQ(Saved(296).fValue, 3);
    CXGameUISingletons::ms_pSingleton->m_bBattleHold = 0;
    Stage().ResetDefenseItemsResult(296);
    EXPECT_EQ(Saved(296).fValue, 2);
}

TEST_F(StageItemsTest, ItemObjectsTakeTheirUsesByModeAndSide) {
    struct Case {
        int mode;
        int64_t uses;
    } cases[] = {{ID_BATTLEMODE_CAMPAIGN, 1}, {ID_BATTLEMODE_ZORUZIRAZOV, 3}, {ID_BATTLEMODE_WAVE, 3},
                 {ID_BATTLEMODE_ZOMBIES, 3}};
    for (const Case& c : cases) {
        Params().m_iGameMode = c.mode;
        Select(273, 0, 5);
        Select(273, 1, 2);
        Stage().SetUseFactoryItems();
        CXGameUIItem* mine = Find(0, 16);
        CXGameUIItem* theirs = Find(1, 16);
        ASSERT_NE(mine, nullptr) << c.mode;
        ASSERT_NE(theirs, nullptr) << c.mode;
        EXPECT_EQ(mine->m_iUseCount, c.uses) << c.mode;
        EXPECT_EQ(theirs->m_iUseCount, std::min<int64_t>(2, c.uses)) << c.mode;
        EXPECT_FLOAT_EQ(mine->m_fParam, 0.3f);
        EXPECT_FLOAT_EQ(mine->m_XCoolTime.fFullHP, 750);
        EXPECT_FLOAT_EQ(mine->m_fPower, 100);
        EXPECT_EQ(mine->m_iSource, 1);
        Items(0).remove(mine);
        Items(1).remove(theirs);
        delete mine;
        delete theirs;
    }
    // Mode 5 stops after the consumption; item 270 makes nothing in the versus modes.
    Params().m_iGameMode = ID_BATTLEMODE_COMBAT;
    Stage().m_iContinueCount = 4;
    Stage().SetUseFactoryItems();
    EXPECT_EQ(Stage().m_iContinueCount, 0);
    EXPECT_TRUE(Items(0).empty());
    Select(273, 0, 0);
    Select(273, 1, 0);
    Select(270, 0, 1);
    Params().m_iGameMode = ID_BATTLEMODE_PVP;
    Stage().SetUseFactoryItems();
    EXPECT_TRUE(Items(0).empty());
    Params().m_iGameMode = ID_BATTLEMODE_CAMPAIGN;
    Stage().SetUseFactoryItems();
    ASSERT_NE(Find(0, 15), nullptr);
}

TEST_F(StageItemsTest, DefenceItemsMakeBoxAndShotObjectsAndItem303LoadsItsHeroes) {
    CXFileIOGameExt& ext = *IO().m_pXFileIOGameExt->m_pClass;
    ext.m_XUnits[0][18 - 1].bOpen = 1;
    ext.m_XUnits[0][20 - 1].bOpen = 1;
    for (int id : {296, 299, 303, 304}) {
        Select(id, 0, 1);
        Select(id, 1, 1);
    }
    plat::LogCapture log(plat::LogLevel::Debug);
    Stage().SetUseDefenseItems();
    CXGameUIItem* box = FindID(0, 296);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_iDefenseID, 296);
    EXPECT_EQ(box->m_iCreateID, 493);
    EXPECT_EQ(box->m_bEnable, 0);
    EXPECT_EQ(box->m_iSource, 2);
    CXGameUIItem* shot = FindID(1, 304);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->m_iCreateID, 439);
    EXPECT_FLOAT_EQ(shot->m_fParam, 0.15f);
    EXPECT_EQ(shot->m_bEnable, 0) << "the enemy's flag is cleared in the campaign";
    // 299 is an enemy-side box: the player's object has no object type.
    int playerBoxes = 0;
    for (CXGameUIItem* item : Items(0))
        if (item->m_iDefenseID == 299) {
            EXPECT_EQ(item->m_iCreateID, 0);
            ++playerBoxes;
        }
    EXPECT_EQ(playerBoxes, 1);
    for (CXGameUIItem* item : Items(1))
        if (item->m_iDefenseID == 299) {
            EXPECT_EQ(item->m_iCreateID, 494);
        }
    // Support heroes: the owned ones for the player, all six for the enemy, in the table's order.
    EXPECT_EQ(log.Count("CreateBattlePlayer, 0 "), 2);
    EXPECT_TRUE(log.Contains("CreateBattlePlayer, 0 18"));
    EXPECT_TRUE(log.Contains("CreateBattlePlayer, 0 20"));
    EXPECT_EQ(log.Count("CreateBattlePlayer, 1 "), 6);
}

TEST_F(StageItemsTest, Item326HasNoSavedEntryAndIsNotCharged) {
    Select(326, 0, 1);
    const XGameIO before = Game();
    plat::LogCapture log;
    Stage().SetUseDefenseItems();
    Stage().SetUseDefenseItems();
    EXPECT_EQ(std::memcmp(&before, &Game(), sizeof before), 0);
    EXPECT_EQ(log.Count("battle item 326 has no saved charges"), 1);
    // Ids outside the families are left alone by both consumers.
    Stage().ResetDefenseItemsResult(326);
    Stage().ResetFactoryItemsResult(295);
    EXPECT_EQ(std::memcmp(&before, &Game(), sizeof before), 0);
}

TEST_F(StageItemsTest, BaseLevelsOfASideAndTheirCapsByMode) {
    struct Case {
        int mode;
        int64_t stat6;
    } cases[] = {{ID_BATTLEMODE_ZORUZIRAZOV, 1000}, {ID_BATTLEMODE_ZOMBIES, 1000}, {ID_BATTLEMODE_WAVE, 300},
                 {ID_BATTLEMODE_CAMPAIGN, 1500}};
    for (const Case& c : cases) {
        Params().m_iGameMode = c.mode;
        Stage().SetGameBaseLV(1, 1500.7f);
        EXPECT_EQ(Stage().m_XSideStat[1][0].fLV, 1500) << c.mode;
        EXPECT_EQ(Stage().m_XSideStat[1][12].fLV, 1500) << c.mode;
        EXPECT_EQ(Stage().m_XSideStat[1][6].fLV, c.stat6) << c.mode;
    }
    Stage().m_XSideStat[1][13].fLV = 7;
    Stage().SetGameBaseLV(1, 20);
    EXPECT_EQ(Stage().m_XSideStat[1][13].fLV, 7) << "stat 13 is not a base level";
}

} // namespace

namespace {

TEST_F(StageItemsTest, AnOwnedSuitsMessageIsQueuedAndTheEquipmentSaved) {
    Stage().SetGameEquipSuitsMessage(4);
    EXPECT_TRUE(host->m_listPopUpAdd.empty()) << "a suit not owned says nothing";
    IO().m_pXFileIOGameEquip->m_pClass->m_XEquipA[0][4].iExtra[1] = 1;
    Stage().SetGameEquipSuitsMessage(4);
    ASSERT_EQ(host->m_listPopUpAdd.size(), 1u);
    EXPECT_EQ(host->m_listPopUpAdd.front()->m_iType, CXGameUIPopUp::TYPE_OK);
    // The record on disk holds the suit: read back over a cleared copy.
    plat::files::SaveWriter::Get().Wait();
    IO().m_pXFileIOGameEquip->m_pClass->m_XEquipA[0][4].iExtra[1] = 0;
    IO().m_pXFileIOGameEquip->OnLoad();
    EXPECT_EQ(IO().m_pXFileIOGameEquip->m_pClass->m_XEquipA[0][4].iExtra[1], 1);
    Stage().SetGameEquipSuitsMessage(-1);
    Stage().SetGameEquipSuitsMessage(100000);
    EXPECT_EQ(host->m_listPopUpAdd.size(), 1u);
}

} // namespace

namespace {

// The mechanic sheets go into UI slots 92-94 for the mechanics the stage's enemies or a saved hero ride.
TEST_F(StageItemsTest, MechanicSheetsLoadForTheRiddenMechanicsOnly) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    plat::files::SetSearchPaths({testing_support::PackageDir()});
    auto ride = [&](int hero, int32_t id) {
        std::memcpy(reinterpret_cast<char*>(IO().m_pXFileIOGameEquip->m_pClass->m_XEquipB[0][hero].iValues) + 16, &id,
                    sizeof id);
    };
    ride(61, 140002); // the last saved hero
    ride(5, 139999);  // not a mechanic
    Stage().m_iStageEnemyMechanic[2] = 140000;
    EXPECT_EQ(CXGameUIStage::GetHeroMechanicID(61), 140002);
    plat::LogCapture log;
    Stage().SetUseMechanicItems();
    VXSPRITE* first = Scene().GetSpriteMechanic(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, Scene().m_pXSpriteUI[92]);
    EXPECT_EQ(first->bLoaded, 1);
    EXPECT_EQ(Scene().GetSpriteMechanic(1), nullptr) << "nobody rides 140001";
    ASSERT_NE(Scene().GetSpriteMechanic(2), nullptr);
    EXPECT_TRUE(log.Contains("mechanic loading, 1, mechanic01"));
    EXPECT_TRUE(log.Contains("mechanic loading, 3, mechanic03"));
    // A loaded slot is kept; while the battle hold is on nothing loads.
    Stage().SetUseMechanicItems();
    EXPECT_EQ(Scene().GetSpriteMechanic(0), first);
    EXPECT_EQ(log.Count("mechanic loading"), 2);
    ride(0, 140001);
    CXGameUISingletons::ms_pSingleton->m_bBattleHold = 1;
    Stage().SetUseMechanicItems();
    EXPECT_EQ(Scene().GetSpriteMechanic(1), nullptr);
    CXGameUISingletons::ms_pSingleton->m_bBattleHold = 0;
    // A package without the sheet leaves the slot empty and says so.
    plat::files::SetSearchPaths({package.Path()});
    Stage().SetUseMechanicItems();
    EXPECT_EQ(Scene().GetSpriteMechanic(1), nullptr);
    EXPECT_TRUE(log.Contains("mechanic sheet mechanic02 is missing"));
    for (int slot : {92, 93, 94})
        Scene().ReleaseSpriteGameBattle(slot);
}

// At the battle's start the opponents' suit levels are taken once over every opponent side: each side's
// mechanic is noted for the sheet loader (not only the last side set up) and the suit that needs the suit
// sheet loads it into UI slot 7.
TEST_F(StageItemsTest, SuitLevelsNoteEveryOpponentsMechanicAndLoadTheSuitSheet) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    plat::files::SetSearchPaths({testing_support::PackageDir()});
    for (int side = 1; side < 6; ++side)
        for (XGameEnemySuit& e : Params().m_XEnemySuits[side])
            e = XGameEnemySuit{};
    Params().m_XGameVSPlayer[1][0].iFamily = 0; // heroes: 62 units
    Params().m_XGameVSPlayer[2][0].iFamily = 1; // droids: 2 units
    Params().m_XEnemySuits[1][10].iHeader[4] = 140000;
    Params().m_XEnemySuits[2][1].iHeader[4] = 140001;
    Params().m_XEnemySuits[2][5].iHeader[4] = 140002; // beyond the droids' two units
    Scene().SetEnemySuitsLV(2, 3);                     // as the set-up of the last side leaves them
    EXPECT_EQ(Stage().m_iStageEnemyMechanic[0], 0);

    Stage().SetUseSuitsItems();
    EXPECT_EQ(Stage().m_iStageEnemyMechanic[0], 140000);
    EXPECT_EQ(Stage().m_iStageEnemyMechanic[1], 140001);
    EXPECT_EQ(Stage().m_iStageEnemyMechanic[2], 0);
    EXPECT_EQ(Scene().m_pXSpriteUI[7], nullptr) << "no opponent wears the sheet's suit";

    // The suit 100163 on any word 0-2 asks for the sheet; under the battle hold nothing runs.
    Params().m_XEnemySuits[1][3].iHeader[2] = 100163;
    CXGameUISingletons::ms_pSingleton->m_bBattleHold = 1;
    Stage().SetUseSuitsItems();
    EXPECT_EQ(Stage().m_iStageEnemySuitFlag, 0);
    CXGameUISingletons::ms_pSingleton->m_bBattleHold = 0;
    Stage().SetUseSuitsItems();
    EXPECT_EQ(Stage().m_iStageEnemySuitFlag, 1);
    VXSPRITE* sheet = Scene().m_pXSpriteUI[7];
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->bLoaded, 1);
    Stage().SetUseSuitsItems();
    EXPECT_EQ(Scene().m_pXSpriteUI[7], sheet) << "a loaded sheet is kept";
    Scene().ReleaseSpriteGameBattle(7);
}

} // namespace
