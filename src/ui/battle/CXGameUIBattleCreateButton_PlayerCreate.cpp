// Unit creation of a player deck or ally button: placement, base and item boosts, the kind rows, the
// booster sign, leaders, the target base and the campaign's tutorial camera.
#include "ui/battle/CXGameUIBattleCreateButton_PlayerPress.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "constants/LayoutConstants.h"
#include "render/CXRenderCamera.h"
#include "render/CXStateLoader.h"
#include "render/XStatePlayer.h"
#include "shell/CXGames.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIJoyStick.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/CreateButtonAccess.h"
#include "ui/battle/SceneRecords.h"
#include "battle/core/XBattleWorld.h"

#include <cstdlib>

namespace {

using namespace create_button;

// Makes the unit for one player-side production and settles its place, stats, states and targets
// in a single pass. CreatePlayerUnit first sets what holds for the units it makes, then lays the
// special cases over it: the base's boosts, the kind of the button, the boosters, the leader and
// the campaign. Several of these write the same fields, so the order decides which value stays.
// The button's counters change after the steps that read them, and a failed creation leaves before
// button or scene is touched.
constexpr float c_fGround = 1728;
constexpr float c_fDepth = 600;

// Restarts the freeze at tick 1 and replaces its length; lengths are not added or compared. A
// later call can therefore shorten an earlier one: 60 followed by 30 leaves 30.
void SetFreeze(CXPlayer& u, int ticks) {
    u.m_iFreezeTick = 1;
    u.m_iFreezeTickMax = ticks;
}
// Works as SetFreeze does but on its own pair of fields, so a unit can have a freeze of 60 and a
// protection of 90.
void SetProtect(CXPlayer& u, int ticks) {
    u.m_iReflectHoldTick = 1;
    u.m_iReflectHoldTicks = ticks;
}

// The guard rows of the creation kinds: which class word takes the kind, the two factors, the default
// range (also written back into the button) and the guard value.
struct XGuardRow {
    int iKind;
    // True writes the kind into m_iProduceKind, false into m_iProduceKind2; the other field is
    // left alone.
    bool bRear;
    float fRate;
    float fRange;
    float fValue;
};
constexpr XGuardRow c_XGuardRows[] = {
    {1, false, 1.0f, 550, 90.0f},  // front guard
    {52, false, 1.0f, 550, 90.0f}, // front guard, led
    {2, true, 0.5f, 700, 50.0f},   // rear guard
    {54, true, 0.5f, 700, 50.0f},  // rear guard, led
};

// Null means the kind has no guard row, and CreatePlayerUnit then goes on to its test for kinds 69
// to 71. The pointer leads into the constant table, so nobody has to release it.
const XGuardRow* FindGuardRow(int kind) {
    for (const XGuardRow& r : c_XGuardRows)
        if (r.iKind == kind) return &r;
    return nullptr;
}

// The stat row of a made unit: heroes and low ids in table 0, enemies in table 1, the unit families by
// their own rows; hero copies of some modes read the hero table.
const XStatePlayer* UnitStatRow(const CXPlayer& u) {
    const CXStateLoader* stats = CXStateLoader::ms_pSingleton;
    if (!stats) return nullptr;
    const int id = u.m_iType;
    // The three ranges from 750 to 779 must be tested before the general rule at the end, which
    // would also accept them: id 753 gives row 10005 here, but would give row 648 there.
    if (id >= 750 && id < 760) return stats->GetXState(1, 10002 + id - 750);
    if (id >= 760 && id < 770) return stats->GetXState(1, 10201 + id - 760);
    if (id >= 770 && id < 780) return stats->GetXState(1, 10301 + id - 770);
    if (id < 106) return stats->GetXState(0, id);
    const int mode = GameMode();
    // A copy reads the row of its id in table 0: in mode 7 whatever its origin, in modes 0 and 3
    // when the origin lies in 724 to 749.
    if (u.m_iTypeCopy != 0 &&
        (mode == 7 || ((mode == 0 || mode == 3) && u.m_iTypeOrigin >= 724 && u.m_iTypeOrigin <= 749)))
        return stats->GetXState(0, id);
    // Table 1 counts from the first id above 105, so id 106 reads row 1.
    return stats->GetXState(1, id - 105);
}

// Attack k belongs to motion 10 + k, so a row with three attacks resets motions 10, 11 and 12.
// Without a stat row the three restart words are still set, and no attack is reset.
void ResetItemBoostAttacks(CXPlayer& u) {
    u.m_XAttackRestart[0] = 0;
    u.m_XAttackRestart[1] = 0;
    u.m_XAttackRestart[2] = 1;
    if (const XStatePlayer* row = UnitStatRow(u))
        for (int k = 0; k < row->iAttackMax; ++k) u.ResetAttackAction(10 + k);
}

// Hangs an effect on the unit, which is both its owner and the object it follows. The transform is
// copied as it stands at the call, so the unit has to be placed at its base first.
void CreateBoosterSign(CXPlayer& u) {
    auto* fx = ObjCast<CXFx>(CXCreateObj::Set(619));
    if (!fx) return;
    fx->Create2D(621);
    fx->SetMotion(24);
    fx->SetOwner(&u);
    fx->SetFollowed(&u);
    fx->SetTargetSlave();
    fx->m_vTransform = u.m_vTransform;
    fx->m_vTransform.z -= 0.5f;
    fx->m_vScale = PVRTVec3(0.5f, 0.5f, 0.5f);
    // A missing stat row gives no offset.
    if (const XStatePlayer* row = UnitStatRow(u))
        fx->m_vLinkOffset = PVRTVec3(0.2f * row->vCollide.x, -1.25f * row->vCollide.y, -0.5f);
    fx->m_vJumpFactor = PVRTVec2(1.0f, 1.0f);
    fx->m_iDeleteTick = 2400;
    fx->SetInitialAlpha(19);
    fx->SetDeleteAlpha(19);
}

// The camera follows the unit, which becomes the controlled one (the world's joystick unit).
void TakeCamera(CXObj* target) {
    CXRenderCamera* camera = CXGames::GetRenderCamera();
    // Without a camera the controlled unit stays as it was too, which keeps camera and control
    // together. OnPassCamera relies on this: it acts when the camera's target is also the joystick
    // unit.
    if (!camera || !target) return;
    camera->SetCamera(target);
    if (XBattleWorld* w = World()) w->pJoyControl = target;
    camera->ResetCamZoom();
    camera->OnMoveCamera();
}

} // namespace

// Needs a base and a scene in p, as both are dereferenced. False means the factory gave no player
// unit and nothing was counted; true means the unit stands and the counters have moved on.
bool CXGameUIBattleCreateButton::CreatePlayerUnit(XPress& p) {
    auto* unit = ObjCast<CXPlayer>(CXCreateObj::SetGroup(m_iID, 10));
    if (!unit) {
        plat::LogWarning("production button %d: the factory makes no unit of this id; nothing produced", m_iID);
        return false;
    }
    CXBox& base = *p.pBase;
    const int mode = GameMode();
    const CXGameUIParams* params = Params();
    unit->SetMotion(1);
    unit->m_vTransform.x = base.m_vTransform.x;
    unit->m_vTransform.y = c_fGround;
    // The depth is 600 plus the band's start plus a random whole number below the band's width.
    // That width must be at least 1 as an integer, because it is the divisor of the remainder.
    unit->m_vTransform.z = c_fDepth + c_vBattleBand.x + static_cast<float>(std::rand() % static_cast<int>(c_vBattleBand.y));
    unit->SetFlip(0);
    unit->SetLanding();
    // The rates, colours, ranges and states below are written after this call so that they have
    // the last word.
    unit->OnResetParam();
    unit->m_iBaseRecord = base.m_iBaseRecord;
    unit->m_iUnitFamily = m_iUnitFamily;
    unit->SetTargetBase();
    if (params && params->m_iBasesPerSide != 0 && (m_iTypeBase == 2 || m_iTypeBase == 4)) {
        unit->m_vColor = c_vColorDarkGray;
        // Derived from the colour set one line above, so the two lines cannot change places.
        unit->m_vTintColourRelease = unit->m_vColor + c_vColorGray46;
    }
    const bool flyingBase = base.m_iFly == 1;
    if (flyingBase) {
        unit->m_fAirStart[0] = 0;
        unit->m_fAirStart[1] = -1.0f;
        SetProtect(*unit, 30);
        // Height is subtracted because y grows downwards: a base at air height 200 releases its
        // unit at y 1528.
        unit->m_vTransform.y -= base.m_fAir;
    }
    if (base.m_bItemBoostA || base.m_bItemBoostB) {
        SetProtect(*unit, 30);
        SetFreeze(*unit, 30);
        unit->m_bBoostState = 1;
        unit->m_iBoostStateTick = 120;
        unit->m_bProtect = 1;
        ResetItemBoostAttacks(*unit);
    }
    // A flying unit gets its own height when the base stands on the ground. From a flying base it
    // already has the base's height, and the two are not added.
    if (unit->m_iFly == 1 && !flyingBase) unit->m_vTransform.y -= unit->m_fAir;

    if (const XGuardRow* row = FindGuardRow(m_iKind)) {
        (row->bRear ? unit->m_iProduceKind : unit->m_iProduceKind2) = m_iKind;
        unit->m_fHPRate = unit->m_fAPRate = row->fRate;
        // Writing the default back also matters further down: for the led kinds 52 and 54 the same
        // field becomes the formation offset, so a button with 0 hands its leader's follower 550
        // or 700.
        if (m_vPos.x == 0) m_vPos.x = row->fRange;
        unit->m_fGuardRange = m_vPos.x;
        unit->m_iSpawnTag = m_iHoldTick;
        // A given depth replaces the random one and leaves out the band's start: 40 puts the unit
        // at 640. Zero means no depth was given.
        if (m_vPos.z != 0) unit->m_vTransform.z = c_fDepth + m_vPos.z;
        unit->m_bGuardUnit = 1;
        unit->m_fGuardValue = row->fValue;
        unit->m_fGuardPowerMax = 100.0f;
    } else if (m_iKind >= 69 && m_iKind <= 71) {
        // For kinds 69 to 71 the button's position vector carries level, size and brightness
        // instead of a place, with 0 meaning no change. The level loses its fraction, so 12.7
        // becomes 12.
        if (m_vPos.x != 0) unit->m_fLV = static_cast<int64_t>(m_vPos.x);
        if (m_vPos.y != 0) unit->m_fSizeAdd = m_vPos.y;
        if (m_vPos.z != 0) {
            unit->m_vColor.x += m_vPos.z;
            unit->m_vColor.y += m_vPos.z;
            unit->m_vColor.z += m_vPos.z;
        }
        // Kind 69 takes the overrides above and nothing more. Kinds 70 and 71 also get a guard
        // class, rates and a range, but not the guard flag and guard value of the table rows.
        if (m_iKind == 70) {
            unit->m_iProduceKind2 = 70;
            unit->m_fHPRate = unit->m_fAPRate = 1.0f;
            unit->m_fGuardRange = 400;
        } else if (m_iKind == 71) {
            unit->m_iProduceKind = 71;
            unit->m_fHPRate = unit->m_fAPRate = 0.5f;
            unit->m_fGuardRange = 700;
        }
    }

    if (m_iBoosterCount != 0) {
        unit->m_bBoosted = 1;
        unit->SetCreateGameItemName("rapid production booster");
        if (m_iTypeBase == 0) {
            SetFreeze(*unit, 60);
            SetProtect(*unit, 90);
        }
        CreateBoosterSign(*unit);
    }
    if (m_bBooster) {
        // Comes after the guard rows on purpose of order: a rear guard's rate of 0.5 is raised to
        // 1 here.
        unit->m_fHPRate = unit->m_fAPRate = 1.0f;
        unit->m_bBoosted = 1;
        SetFreeze(*unit, 60);
        SetProtect(*unit, 90);
    }
    if (m_iID > 105) unit->m_iCopyMode = 9;
    if (m_iTypeBase == 0) {
        if (const CXBox* first = Base(0)) {
            if (first->m_bBoost) {
                // The button's own lengths replace whatever the boosts above have set, even when
                // they are shorter.
                SetFreeze(*unit, m_iBoostTickA);
                SetProtect(*unit, m_iBoostTickB);
            }
            UsingPlayerPartsLV();
            unit->m_bPlayerMade = 1;
        }
    }
    CXBox* target = Base(1);
    if (!target && params && (params->m_iBasesPerSide == 2 || params->m_iBasesPerSide == 3)) {
        // Bases 3 and 5 are asked in this order, and just when base 1 is not there and the battle
        // has two or three bases per side.
        target = Base(3);
        if (!target) target = Base(5);
    }
    if (mode == 2) {
        m_bEnable = 0;
        // The option word works in reverse: a nonzero value turns the camera follow off.
        const bool noFollow = scene_records::OptionsExtWord(scene_records::OFS_CAMERA_FOLLOW) != 0;
        if (!IsAutoPlay() && !noFollow) {
            TakeCamera(unit);
            if (CXRenderCamera* camera = CXGames::GetRenderCamera()) {
                camera->ResetCamSaved();
                camera->m_pTouchedPlayer = unit;
                camera->m_bManualControl = 1;
            }
            if (CXGameUIJoyStick* joy = JoyStick()) {
                // Clears the stick's touch and button state, so input held before the hand-over
                // does not carry on into the new unit.
                joy->m_iTouchedState[0] = joy->m_iTouchedState[1] = 0;
                joy->m_iReleaseTick = 0;
                joy->ResetButtons();
            }
        }
    } else if (mode == 0 && params && params->m_iStageType == 12) {
        unit->m_vTransform.x += 2 * base.m_fMoveHeight;
    }
    // A target base without hit points is not taken; the slot then keeps what it held before.
    if (target && target->m_fHP > 0) unit->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = target;

    CXGameUIScene& scene = *p.pScene;
    if (m_iKind == 0 && m_vPos.z == 0 && (m_iProduced == 0 || scene.m_iBaseHitTick != 0)) {
        // The first unit, or one made while the scene's base-hit tick runs, stands between 550 and
        // 599, in front of the usual band's base depth of 600. A button with its own depth is left
        // out.
        unit->m_vTransform.z = c_fDepth - 50 + static_cast<float>(std::rand() % 50);
        // The button tutorial lines its units up on one depth.
        const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
        if (data && data->m_bButtonTutorial) unit->m_vTransform.z = c_fDepth;
    }
    // The y of this vector is a leader's id for the kinds tested next. Deck buttons keep their row
    // position in the same vector, so the kind test must stay.
    const int leaderID = static_cast<int>(m_vIndexSaved.y);
    if ((m_iKind == 50 || m_iKind == 52 || m_iKind == 54 || m_iKind == 64) && leaderID != 0) {
        if (const CXObjManager* objects = ObjManager()) {
            // Searches from the back, so of several live units with the leader's id the last in
            // the list is taken.
            for (auto it = objects->m_vPlayerUnits.rbegin(); it != objects->m_vPlayerUnits.rend(); ++it) {
                auto* leader = ObjCast<CXPlayer>(*it);
                // The new unit may itself be in the list and have the same id, so it must be
                // passed over or it would follow itself.
                if (!leader || leader == unit || leader->m_iType != leaderID || leader->m_fHP <= 0) continue;
                unit->m_ppTarget[CXPlayer::ID_TARGET_SQUAD] = leader;
                unit->m_fFormationOffset = m_vPos.x;
                // Replaces the depths chosen above by the leader's depth plus the offset and a
                // scatter of -15 to 14. If no leader is found, the earlier depth stays.
                unit->m_vTransform.z = leader->m_vTransform.z + m_vPos.z + static_cast<float>(std::rand() % 30 - 15);
                unit->m_iSpawnTag = m_iHoldTick;
                unit->m_iFollowState = 0;
                break;
            }
        }
    }
    if (m_iKind == 68) unit->m_bStageSign = 1;
    // Counted down after the booster was applied, so a count of 1 still boosts this unit and
    // leaves 0 for the next.
    if (m_iBoosterCount != 0) m_iBoosterCount = std::max(m_iBoosterCount - 1, 0);
    if (m_bCountLimit) m_vIndexSaved.z = std::max(m_vIndexSaved.z - 1, 0.0f);
    ++m_iProduced;

    if (m_iTypeBase == 0 && mode == 0) {
        CXGameUIStage* stage = Stage();
        if (stage) stage->SetCameraControllerTutorial(unit);
        // Moving the step from 1 to 2 makes this hand-over happen once, as the next unit no longer
        // finds step 1.
        if (CampaignProgress() == 0 && scene.m_iTutorialStep == 1) {
            scene.m_iTutorialStep = 2;
            TakeCamera(unit);
            p.pBase->m_iAnimTick = 1;
        }
        int answer = 0;
        if (stage && m_iID == 14) answer = stage->OnMoveStageQuest(28, 1, unit);
        if (stage && m_iID == 13) {
            stage->OnMoveStageQuest(22, 1, unit);
            stage->OnMoveStageQuest(23, 1, unit);
            // For id 13 the answer of this last call decides about the long freeze; the results of
            // the two before it are dropped.
            answer = stage->OnMoveStageQuest(21, 1, unit);
        }
        if (answer) {
            SetFreeze(*unit, 180);
            SetProtect(*unit, 180);
        }
    }
    return true;
}
