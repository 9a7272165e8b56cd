// Battle start from the stage table: start units, product buttons, the arcade champions, the supporter,
// the scene script's set pieces and the release of scripted units.
#include "stage/CXGameUIStage.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "constants/LayoutConstants.h"
#include "render/CXRenderCamera.h"
#include "render/CXSurface.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/StageAccess.h"
#include "stage/StageKinds.h"
#include "stage/StageUnitCodes.h"
#include "stage/XStageCreateInit.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIJoyStick.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Fills a new battle from the stage's table. SetInitStagePlayers sends arcade battles to the
// champion set-up and, in two other modes, turns table records into standing units or product
// buttons. New units come from the world's factory, are placed relative to the bases, put on the
// ground and then given a side. The supporter transport and the scene script's boxes use the same
// factory, and ReleaseSceneBattleButton later finishes the button that belongs to a scripted unit.
// World, scene and bases are looked up on each call, and a missing one ends the call early.
constexpr float c_fGroundY = 1728;
constexpr int c_iSupporterType = 619;
constexpr int c_iSupporterSheet = 8;
constexpr int c_iFirstItem = 644, c_iLastItem = 666; // the pick-up items' type ids

using stage_access::GetScene;
using stage_access::GetWorld;

// A world without a factory function yields null, the same result callers already handle for an
// object of the wrong type.
CXObj* Create(XBattleWorld& w, int type, int group) { return w.fnCreateObj ? w.fnCreateObj(type, group) : nullptr; }

// A unit the factory made, or null with one log line: a start unit of a type without an object is skipped.
CXPlayer* CreateUnit(XBattleWorld& w, int type, int group) {
    auto* unit = ObjCast<CXPlayer>(Create(w, type, group));
    if (!unit) plat::LogWarning("start unit %d: the factory makes no object of this type; skipped", type);
    return unit;
}

// One value, 0 or 1, drives the flip, the side and the player slot, so the three cannot disagree.
void SetFacing(CXPlayer& unit, int facing) {
    unit.m_XRenderDESC.bFlip = facing;
    unit.m_iSideIndex = facing;
    // The side value is also the unit's player slot (0 the player's, 1 the opponent's): its battle
    // sprite and unit table come from that slot.
    unit.m_iVSPlayerIndex = facing;
}

// Sets y alone, so x and z must be placed beforehand. PlaceStartUnit adds its level bonuses after
// this call, so they come on top of whatever OnResetParam leaves.
void StartOnGround(CXPlayer& unit) {
    unit.m_vTransform.y = c_fGroundY;
    unit.SetMotion(1);
    unit.SetLanding();
    unit.OnResetParam();
}

// The first record of the table with that unit id, or null.
const XStageCreateInit* FindRecord(const XStageCreateInit* table, int count, int unitID) {
    for (int i = 0; i < count; ++i)
        if (table[i].iUnitID == unitID) return &table[i];
    return nullptr;
}

} // namespace

void CXGameUIStage::SetInitStagePlayers() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUIScene* scene = GetScene();
    XBattleWorld* w = GetWorld();
    if (!params || !scene || !w) return;
    const int mode = params->m_iGameMode;
    // Mode 2 does not use the stage table, so it branches off before the table check.
    if (mode == 2) {
        SetInitArcadeChampions(*scene, *w);
        return;
    }
    if ((mode != 0 && mode != 3) || !scene->m_pXStageCreateInit) return;
    const XStageCreateInit* table = scene->m_pXStageCreateInit;
    for (int i = 0; i < m_iStageCreateCount; ++i) {
        const XStageCreateInit& r = table[i];
        // A record with unit id 0 is an empty row; kinds above 63 are not handled here.
        if (r.iUnitID == 0 || r.iKind > 63) continue;
        if (const XStageStartKind* kind = FindStageStartKind(r.iKind)) {
            plat::LogDebug("ID_STAGECREATE_CREATESTAGEPLAYER, ");
            // A record with a count of 3 places three units with j = 0, 1 and 2; a count of 0
            // places none.
            for (int j = 0; j < r.iCount; ++j) PlaceStartUnit(*w, r, *kind, j, table);
        } else if (IsStageProductKind(r.iKind)) {
            auto* b = new CXGameUIBattleCreateButton();
            b->m_iType = CXGameUIBattleCreateButton::ID_TYPE_PRODUCT;
            b->m_iStartTick = r.iTickStart;
            b->m_iEndTick = r.iTickEnd;
            b->m_iCount = r.iCount;
            b->m_iKind = r.iKind;
            b->m_iID = r.iUnitID;
            b->m_vPos = r.vParam;
            b->m_vIndexSaved = r.vStep;
            b->m_iTypeBase = GetStageProductSide(r.iKind);
            // Product buttons of either side go into the player's list; m_iTypeBase tells the
            // sides apart. The list keeps the pointer, so the button must outlive this call.
            scene->m_vBattleUnitPlayer.push_back(b);
        }
    }
}

void CXGameUIStage::PlaceStartUnit(XBattleWorld& w, const XStageCreateInit& r, const XStageStartKind& kind, int j,
                                   const XStageCreateInit* table) {
    CXPlayer* unit = CreateUnit(w, r.iUnitID, kind.iGroup);
    if (!unit) return;
    // Starts from the record's raw position. It stays in force when the kind is tied to no base or
    // when that base does not exist.
    unit->m_vTransform = r.vParam;
    CXObj* playerBase = w.pPlayerBase.Get();
    CXObj* enemyBase = w.pEnemyBase.Get();
    if (kind.ePos == ID_STARTPOS_PLAYER_BASE && playerBase) {
        unit->m_vTransform.x = playerBase->m_vTransform.x + r.vParam.x;
        unit->m_vTransform.z = playerBase->m_vTransform.z + r.vParam.z;
    }
    if (kind.ePos == ID_STARTPOS_ENEMY_BASE && enemyBase) {
        // x is measured from the enemy base back towards the player, hence the minus sign: a base
        // at 5000 and a parameter of 300 give 4700. z is added as on the player's side.
        unit->m_vTransform.x = enemyBase->m_vTransform.x - r.vParam.x;
        unit->m_vTransform.z = enemyBase->m_vTransform.z + r.vParam.z;
        if (kind.bProducer) {
            // For a producer a negative x is not an offset but a hold value. With -1200 the unit
            // stands 500 in front of the base and m_iGuardHold becomes 1200. This replaces the x
            // computed above.
            if (r.vParam.x < 0) {
                unit->m_vTransform.x = enemyBase->m_vTransform.x - 500;
                unit->m_iGuardHold = static_cast<int>(-r.vParam.x);
            }
            // A negative end tick is no time here; it is stored with its sign as the boss code.
            if (r.iTickEnd < 0) unit->m_iBossCode = r.iTickEnd;
            // A non-zero vStep.y names the unit id of another record, whose offset is added to
            // this one. With the base at 5000, an own x of 300 and a referenced x of 200, the unit
            // stands at 4500. An id that is not in the table changes nothing.
            if (const int ref = static_cast<int>(r.vStep.y)) {
                if (const XStageCreateInit* other = FindRecord(table, m_iStageCreateCount, ref)) {
                    unit->m_vTransform.x -= other->vParam.x;
                    unit->m_vTransform.z += other->vParam.z;
                }
            }
            if (!unit->m_bKeepParams) ApplyStageUnitBonus(*unit, r.vBonus, this);
        }
    }
    // Side tints: an enemy type standing with the player, a hero type with the enemy.
    if (kind.iKind == 42 && r.iUnitID >= 106) unit->m_vColor = c_vColorBlack;
    if (kind.ePos == ID_STARTPOS_ENEMY_BASE && r.iUnitID <= 105) unit->m_vColor = c_vColorDarkRed;
    // The record's y is not a height, as it is read below as the spawn tag, so the y copied with
    // the position is replaced.
    unit->m_vTransform.y = c_fGroundY;
    if (j > 0) {
        // Spreads the copies to alternating sides of the first: j = 1 and 2 move z by -30 and +30,
        // j = 3 and 4 by -60 and +60.
        const float step = 30.0f * static_cast<float>((j + 1) / 2);
        unit->m_vTransform.z += (j % 2) ? -step : step;
    }
    StartOnGround(*unit);
    SetFacing(*unit, kind.iFacing);
    // The slot numbers and field names run crosswise: slot 1 fills m_iProduceKind2 and slot 2
    // fills m_iProduceKind. ReleaseSceneBattleButton later needs both to be non-zero.
    if (kind.iPatternSlot == 1) unit->m_iProduceKind2 = kind.iPatternValue;
    if (kind.iPatternSlot == 2) unit->m_iProduceKind = kind.iPatternValue;
    unit->m_iSpawnTag = static_cast<int>(r.vParam.y);
    if (kind.iKind == 59 && r.iCount > 1) {
        // Several units of kind 59 are scattered on top of the spread, by -50 to 49 in x and -30
        // to 29 in z.
        unit->m_vTransform.x += static_cast<float>(std::rand() % 100 - 50);
        unit->m_vTransform.z += static_cast<float>(std::rand() % 60 - 30);
    }
    unit->m_bAppear = 0;
    unit->m_iCreateAppear = 0;
    unit->m_bEnable = 1;
    unit->m_vStageParams = r.vBonus;
    if (m_XStageQuest.iType != 0) {
        // The bonus is cut to a whole number before it is added, so 2.7 adds 2 levels.
        unit->m_fLV += static_cast<int64_t>(m_XStageQuest.fLevelBonus);
        plat::LogDebug("2. ((CXPlayer*)pObj)->m_fLV, %lld", static_cast<long long>(unit->m_fLV));
    }
    // A negative bonus cannot take the level below zero: level 2 with a bonus of -10 ends at 0. It
    // comes after the quest bonus, so the limit applies to the sum of both.
    if (m_fEnemyLevelBonus != 0)
        unit->m_fLV = std::max<int64_t>(0, unit->m_fLV + static_cast<int64_t>(m_fEnemyLevelBonus));
}

// Places one champion per side, gives the player control of the first one and points the camera at
// it. If one champion cannot be made, the other is still placed, and the sheets and the battle
// flag at the end are set in any case.
void CXGameUIStage::SetInitArcadeChampions(CXGameUIScene& scene, XBattleWorld& w) {
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (!data) return;
    CXRenderCamera* camera = CXGames::GetRenderCamera();
    for (int side = 0; side < 2; ++side) {
        // The champions are the commanders the arcade window chose (hero numbers).
        const int type = side == 0 ? data->m_iGameArcadePlayerInitialID : data->m_iGameArcadeEnemyInitialID;
        CXPlayer* unit = CreateUnit(w, type, side == 0 ? 10 : 9);
        if (!unit) continue;
        CXObj* base = side == 0 ? w.pPlayerBase.Get() : w.pEnemyBase.Get();
        // Each champion stands 950 from its own base towards the other: a player base at x = 400
        // gives 1350. Without a base the champion stands at x = 0.
        unit->m_vTransform = base ? PVRTVec3(base->m_vTransform.x + (side == 0 ? 950.0f : -950.0f), c_fGroundY,
                                             base->m_vTransform.z)
                                  : PVRTVec3(0, c_fGroundY, 0);
        StartOnGround(*unit);
        unit->m_bAppear = 0;
        unit->m_iCreateAppear = 0;
        SetFacing(*unit, side);
        if (side == 0) w.pJoyControl = unit;
        if (side == 0 && camera) {
            camera->SetCamera(unit);
            camera->ResetCamZoom();
            camera->OnMoveCamera();
            camera->ResetCamSaved();
            // The options record keeps no place for the control setting, so it reads as its default 0:
            // the champion is the camera's control target and the joystick starts clean.
            camera->m_pTouchedPlayer = unit;
            if (CXGameUIJoyStick* joy = scene.JoyStick()) joy->ResetButtons();
            camera->m_bCheckWorld = 1;
        }
        if (side == 1) {
            unit->m_vColor = c_vColorDarkRed;
            unit->m_vTintColour = unit->m_vColor;
        }
        // The champion stays unique: no producer of its type on its side.
        for (CXGameUIBattleCreateButton* b : side == 0 ? scene.m_vBattleUnitPlayer : scene.m_vBattleUnitEnemy) {
            if (b->m_iID != type) continue;
            // Matching entries are switched off in place rather than erased, so the list keeps its
            // length and order. A button of another type, such as a product, keeps its state.
            if (b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_UNIT ||
                b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_STAGE)
                b->m_bEnable = 0;
        }
    }
    // The position's depth word: a zoom depth of 1400 here would blow the field up past the screen.
    if (camera) camera->m_vPos.z = 1400;
    // Each sheet is loaded into an empty slot only, so a second battle start reuses what is there.
    if (!scene.m_pXSpriteUI[155]) scene.SetSpriteUI(155, "ui_battle33");
    if (!scene.m_pXSpriteUI[156]) scene.SetSpriteUI(156, "ui_battle33_01");
    scene.m_bChampionBattle = 1;
}

// Returns the transport, or null if either base or the effect object is missing. Exactly one field
// carries the cargo: type 650 goes to m_iItemType, 500 to m_iFontID and 12 to m_vJumpSpeed.x. The
// item range is tested first because its ids also lie above 439.
CXObj* CXGameUIStage::GameBattleCreateSupporter(int iType, int iFollow) {
    XBattleWorld* w = GetWorld();
    if (!w || !w->pPlayerBase.Get() || !w->pEnemyBase.Get()) return nullptr;
    auto* fx = ObjCast<CXFx>(Create(*w, c_iSupporterType, -1));
    if (!fx) return nullptr;
    CXGameUIScene* scene = GetScene();
    // The scene script loads the shot banks; without them the transport takes UI sheet 8, the same
    // "shoot10" picture, so that a stage event's supporter is drawn too.
    VXSPRITE* sheet = scene ? scene->m_pShotSprite[0] : nullptr;
    if (!sheet && scene) sheet = scene->LoadSpriteGameBattle(c_iSupporterSheet);
    if (sheet) fx->Create2D(sheet);
    fx->SetMotion(0);
    fx->m_vScale = PVRTVec3(1, 1, 1);
    fx->SetName("Fx_ID_SPRITE_SHOOT10");
    fx->m_iDeleteTick = 900;
    fx->m_vMoveDelta.x = 20;
    // Starts 800 behind the player's base and, with the positive x step set above, heads towards
    // the enemy. Its y is 250 less than the ground line.
    fx->m_vTransform = PVRTVec3(w->pPlayerBase->m_vTransform.x - 800, 1478, 570);
    // The transport carries a pick-up item as a supply box, another object above 439 as a vehicle, else
    // troops of that unit type.
    if (iType >= c_iFirstItem && iType <= c_iLastItem)
        fx->m_iItemType = iType;
    else if (iType > 439)
        fx->m_iFontID = iType;
    else
        fx->m_vJumpSpeed.x = static_cast<float>(iType);
    if (iFollow) {
        if (CXRenderCamera* camera = CXGames::GetRenderCamera()) {
            camera->SetCamera(fx);
            camera->ResetCamZoom();
            camera->OnMoveCamera();
        }
    }
    return fx;
}

// Places the scene's props for background set 0 in two groups, each guarded by its own flag, so a
// repeated call adds nothing. pEntries must have entries 0 to 6, as these indices are read without
// a bounds check.
void CXGameUIStage::SetBattleStageObjects(int iBackGndSet, float fPercent, int bRandomItem,
                                          const XBoxMovingParams* pEntries) {
    XBattleWorld* w = GetWorld();
    if (!w || !pEntries || iBackGndSet != 0) return;
    CXObj* playerBase = w->pPlayerBase.Get();
    CXObj* enemyBase = w->pEnemyBase.Get();
    if (!playerBase || !enemyBase) return;
    // A present entry skips the random draw. The test runs anew for every placement, so copies
    // that share an entry can turn out differently.
    auto applies = [&](int k) { return pEntries[k].bPresent || !CXSurface::IsRandom(100, fPercent); };
    // Creates one prop and shifts it by the offsets of entry k. A negative facing leaves the flip
    // as the factory set it.
    auto place = [&](int k, int type, int motion, PVRTVec3 pos, int facing) -> CXPlayer* {
        auto* obj = ObjCast<CXPlayer>(Create(*w, type, -1));
        if (!obj) return nullptr;
        obj->m_vTransform = pos;
        obj->SetMotion(motion);
        if (facing >= 0) obj->m_XRenderDESC.bFlip = facing;
        obj->SetAttack();
        obj->SetCollide();
        obj->m_vTransform.x += pEntries[k].vOffset[0];
        obj->m_vTransform.y += pEntries[k].vOffset[1];
        obj->m_vTransform.z += pEntries[k].fDepth;
        return obj;
    };
    const float x0 = playerBase->m_vTransform.x, x1 = enemyBase->m_vTransform.x;
    if (!m_bStageObjectsPlaced) {
        // The middle of the field: bases at 0 and 4000 give 2000, with the props at 2000, 1600 and
        // 2700 before their entry offsets.
        const float c = (x0 + x1) * 0.5f;
        if (applies(0)) place(0, 448, 0, PVRTVec3(c, c_fGroundY, 601), -1);
        if (applies(1)) place(1, 448, 1, PVRTVec3(c - 400, c_fGroundY, 630), 1);
        if (applies(2)) place(2, 448, 2, PVRTVec3(c + 700, c_fGroundY, 630), -1);
        // Set even when a draw rejected some of the three, so a rejected prop gets no second
        // chance on a later call.
        m_bStageObjectsPlaced = 1;
    }
    if (m_bStageObjectUnitsPlaced) return;
    static constexpr int kRandomItems[] = {654, 655, 658, 660, 659, 665};
    int previousItem = 0;
    // Builds on place: adds hit points, an optional scale (0 keeps the object's own) and, where
    // canCarry allows it, an item.
    auto standing = [&](int k, int type, int motion, PVRTVec3 pos, int facing, int64_t hp, bool canCarry) {
        CXPlayer* obj = place(k, type, motion, pos, facing);
        if (!obj) return;
        obj->m_fHP = obj->m_fHPMax = hp;
        if (const float s = pEntries[k].fScale) obj->m_vScale = PVRTVec3(s, s, s);
        // Each look has its own run of motions on the sheet: its debris is the start motion's fourth.
        if (auto* box = ObjCast<CXBox>(obj)) box->m_iDebrisMotion = obj->GetMotion();
        if (!canCarry) return;
        int item = pEntries[k].iItemID;
        // An item fixed in the entry wins over the random one. bRandomItem is cleared after a
        // draw, so one call hands out at most one random item.
        if (item == 0 && bRandomItem && !CXSurface::IsRandom(100, fPercent)) {
            do {
                item = kRandomItems[std::rand() % 6];
            } while (item == previousItem);
            previousItem = item;
            bRandomItem = 0;
        }
        if (item == 0) return;
        const bool bSpecial = item == 648 || item == 649;
        if (bSpecial)
            if (CXGameUIScene* scene = GetScene()) scene->SetLoadSpriteItems(item == 648 ? 4 : 5);
        // The box's carried item: its type, the mode its release takes (1 drawn from the item sheet, 2 made
        // as an object) and for the special items the sheet motion and scale.
        if (auto* box = ObjCast<CXBox>(obj)) {
            box->m_iTypeSwap = item;
            box->m_iBoxType = bSpecial ? CXBox::ID_TYPE_BOX_ITEM_SPRITE : CXBox::ID_TYPE_BOX_ITEM_SHEET;
            if (bSpecial) {
                box->m_iItemMotion = pEntries[k].iVariant;
                box->m_vItemScale = PVRTVec3(pEntries[k].vItemScale[0], pEntries[k].vItemScale[1], pEntries[k].vItemScale[2]);
            }
        }
        // Reached by carriers alone; a prop without an item has returned above and keeps its
        // state.
        obj->m_iState = 9;
    };
    for (int q = 0; q < 2; ++q) {
        // The two groups stand at a quarter and three quarters of the way: x = 1000 and 3000 for
        // bases at 0 and 4000.
        const float f = x0 + (x1 - x0) * (q == 0 ? 0.25f : 0.75f);
        for (int n = 0; n < 2; ++n)
            if (applies(3)) standing(3, 443, 3, PVRTVec3(f - 300, c_fGroundY, n == 0 ? 570.0f : 630.0f), -1, 100, q == 0 && n == 0);
        // Placed in the first group alone. z falls at random within the battle band; the band's y
        // must be at least 1 as an integer, since it is the divisor of the remainder.
        if (q == 0 && applies(4))
            standing(4, 444, 7, PVRTVec3(f + 800, c_fGroundY, 600 + c_vBattleBand.x + static_cast<float>(std::rand() % static_cast<int>(c_vBattleBand.y))), 0, 300, true);
        if (applies(5)) standing(5, 443, 11, PVRTVec3(f, c_fGroundY, 600 + c_vBattleBand.x + static_cast<float>(std::rand() % static_cast<int>(c_vBattleBand.y))), -1, 300, false);
        if (applies(6)) standing(6, 443, 15, PVRTVec3(f + 100, c_fGroundY, 660), q == 0 ? 0 : 1, 300, false);
    }
    m_bStageObjectUnitsPlaced = 1;
}

// Works for groups 9 (enemy) and 10 (player) and for units with both produce kinds set; any other
// unit, or null, is ignored.
void CXGameUIStage::ReleaseSceneBattleButton(CXPlayer* pUnit) {
    if (!pUnit || (pUnit->m_iGroup != 9 && pUnit->m_iGroup != 10)) return;
    if (!pUnit->m_iProduceKind2 || !pUnit->m_iProduceKind) return;
    CXGameUIScene* scene = GetScene();
    if (!scene) return;
    for (CXGameUIBattleCreateButton* b : pUnit->m_iGroup == 9 ? scene->m_vBattleUnitEnemy : scene->m_vBattleUnitPlayer) {
        if (b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_UNIT || b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_STAGE)
            continue;
        if (b->m_iID != pUnit->m_iType) continue;
        // Finishes the first button whose id matches the unit's type and stops, so one released
        // unit ends one button. Unit and stage buttons were passed over above, even with the same
        // id.
        b->m_iState = CXGameUIBattleCreateButton::ID_STATE_FINISHED;
        return;
    }
}
