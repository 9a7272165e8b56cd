// A stage producer's unit: creation and placement, the producer patterns as rows, the extra states, the
// target and the level.
#include "ui/battle/CXGameUIBattleCreateButton_Enemy.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "constants/LayoutConstants.h"
#include "render/CXStateLoader.h"
#include "render/XStatePlayer.h"
#include "stage/CXGameUIStage.h"
#include "stage/StageUnitCodes.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cmath>

namespace enemy_move {

namespace {

using Button = CXGameUIBattleCreateButton;

// Smaller y is higher: units in the air are lifted by subtracting from this value.
constexpr float c_fGround = 1728;
const PVRTVec4 c_vStageEnemyTint = c_vColorDarkRed;
const PVRTVec4 c_vArmyEnemyTint = c_vColorDarkRed3;

// A later call replaces the length instead of adding to it, so the order of calls in ExtraStates
// decides which one stands. Protect and Hold work the same way.
void Freeze(CXPlayer& u, int ticks) {
    u.m_iFreezeTick = 1;
    u.m_iFreezeTickMax = ticks;
}
void Protect(CXPlayer& u, int ticks) {
    u.m_iReflectHoldTick = 1;
    u.m_iReflectHoldTicks = ticks;
}
void Hold(CXPlayer& u, int ticks) {
    u.m_bHoldPosition = 1;
    u.m_iHoldPositionTick = ticks;
}
void Factors(CXPlayer& u, float f) { u.m_fHPRate = u.m_fAPRate = f; }
void EnemyCopyLook(CXPlayer& u, const PVRTVec4& colour) {
    u.m_iDrawMode = u.m_iDrawModeEnemy;
    u.m_vColor = colour;
}

// One producer pattern: its range default (0 = the pattern takes no range), whether the range default is
// written back into word 5, the guard class set (front or rear, with its value; 0 = the pattern's own id),
// and the HP and AP factors (0 = unchanged); the common tail follows every pattern.
struct XProducerPattern {
    // Spare slots hold -1, so no producer may use -1 as its kind.
    int iPatterns[4];
    float fDefaultRange;
    enum EGuard { GUARD_NONE, GUARD_FRONT, GUARD_REAR } eGuard;
    int iGuardValue; // 0: the pattern number itself
    float fFactors;
    bool bFrontExtras; // stage kind := pattern, guard value 90
};

// The first match wins, so a kind belongs in one row. Kinds 56 and 62 both store 56 on the unit,
// and 57 and 63 both store 57, while the first two rows store the producer's own kind, for example
// 60 for 60.
constexpr XProducerPattern kPatterns[] = {
    {{1, 53, 58, 60}, 550, XProducerPattern::GUARD_FRONT, 0, 1.0f, true},
    {{2, 55, 61, -1}, 700, XProducerPattern::GUARD_REAR, 0, 0.5f, false},
    {{56, 62, -1, -1}, 700, XProducerPattern::GUARD_REAR, 56, 0, false},
    {{57, 63, -1, -1}, 700, XProducerPattern::GUARD_REAR, 57, 0, false},
};

const XProducerPattern* FindPattern(int kind) {
    for (const XProducerPattern& p : kPatterns)
        for (int k : p.iPatterns)
            if (k == kind) return &p;
    return nullptr;
}

// A negative word 5 means the default range and a guard hold of minus it.
float TakeRange(Button& b, float fallback, bool writeBack) {
    float& w5 = b.m_vPos.x;
    // The negative word is used once. With -120 and a default of 700, the hold becomes 120 and the
    // range 700. The word then reads 700, so the next unit takes it as a plain range while the
    // hold stays on the button.
    if (w5 < 0) b.m_iGuardHold = static_cast<int>(-w5);
    if (w5 > 0) return w5;
    if (writeBack) w5 = fallback;
    return fallback;
}

void GuardWords(CXPlayer& u, const Button& b) {
    u.m_iSpawnTag = b.m_iHoldTick;
    // Negative end values are codes that the unit carries along; a real end tick stays with the
    // producer.
    if (b.m_iEndTick < 0) u.m_iRecordEnd = b.m_iEndTick;
    if (b.m_iGuardHold != 0) u.m_iGuardHold = b.m_iGuardHold;
}

void CommonTail(CXPlayer& u, const Button& b, float range) {
    u.m_fGuardRange = range;
    GuardWords(u, b);
    // Replaces the random depth from PlaceAtBase: a word of 40 puts the unit at 640.
    if (b.m_vPos.z != 0) u.m_vTransform.z = 600 + b.m_vPos.z;
    // A negative hold tick doubles as a hold length, -90 giving 90 ticks, unless the unit refuses
    // to be held back.
    if (b.m_iHoldTick < 0 && !u.m_bNoHoldBack) Hold(u, -b.m_iHoldTick);
    u.m_bGuardUnit = 1;
    u.m_fGuardPowerMax = 100.0f;
}

// The producer kind's pattern: the guard class and range, the HP and attack factors and the guards' extras.
void ApplyPattern(XEnemyMove& m, CXPlayer& u) {
    Button& b = m.b;
    const int kind = b.m_iKind;
    if (const XProducerPattern* p = FindPattern(kind)) {
        // Must come before CommonTail, which copies the guard hold that TakeRange may set here.
        const float range = TakeRange(b, p->fDefaultRange, true);
        const int value = p->iGuardValue ? p->iGuardValue : kind;
        if (p->eGuard == XProducerPattern::GUARD_FRONT) u.m_iProduceKind2 = value;
        if (p->eGuard == XProducerPattern::GUARD_REAR) u.m_iProduceKind = value;
        if (p->fFactors != 0) Factors(u, p->fFactors);
        CommonTail(u, b, range);
        if (p->bFrontExtras) {
            u.m_iStageKind = kind;
            u.m_fGuardValue = 90.0f;
        }
        return;
    }
    switch (kind) {
    case 59:
        if (b.m_vPos.x < 0) {
            u.m_iProduceKind = 1;
            Factors(u, 0.5f);
            u.m_iSpawnTag = 1;
            u.m_fGuardRange = 0;
        }
        [[fallthrough]];
    case 51:
        // Unlike TakeRange, this leaves the word negative, so every later unit of the producer
        // gets the same hold, for example 120 from -120.
        if (b.m_vPos.x < 0) b.m_iGuardHold = static_cast<int>(-b.m_vPos.x);
        GuardWords(u, b);
        break;
    case 65:
        if (b.m_iID <= 105) EnemyCopyLook(u, c_vStageEnemyTint);
        break;
    case 69:
    case 70:
    case 71: {
        const float w5 = b.m_vPos.x, w6 = b.m_vPos.y, w7 = b.m_vPos.z;
        // Replaces the level and drops any fraction; the stage bonuses in ExtraStates are added on
        // top afterwards.
        if (w5 != 0) u.m_fLV = static_cast<int64_t>(w5);
        if (w6 != 0) {
            u.m_fSizeAdd = w6;
            // A negative size word also sends a flying unit higher and changes its speed. With
            // -0.5 and an air height of 200, the height becomes 300 and m_fMoveRate 8 + 4 = 12.
            if (w6 < 0 && u.m_fAir != 0) {
                u.m_fMoveRate2 = 150;
                u.m_fAir -= w6 * u.m_fAir;
                u.m_fMoveRate = 8 - 8 * w6;
            }
        }
        if (w7 != 0) {
            // The same amount goes to all three colour channels, so the unit gets lighter or
            // darker without a change of tint. The fourth component is left alone.
            u.m_vColor.x += w7;
            u.m_vColor.y += w7;
            u.m_vColor.z += w7;
        }
        if (kind == 70) {
            u.m_iProduceKind2 = 1;
            Factors(u, 1.0f);
            u.m_fGuardRange = 400;
        }
        if (kind == 71) {
            u.m_iProduceKind = 1;
            Factors(u, 0.5f);
            u.m_fGuardRange = 700;
        }
        break;
    }
    case 68: u.m_bStageSign = 1; break;
    default: break;
    }
}

// The stat row whose box places the booster sign.
const XStatePlayer* SignRow(const XEnemyMove& m, int id) {
    const CXStateLoader* loader = CXStateLoader::ms_pSingleton;
    if (!loader) return nullptr;
    if (id < 106) return loader->GetXState(0, id - 1);
    // These three id ranges have their own rows and must be tested before the plain subtraction at
    // the end. Id 752 gives row 10003, 765 gives 10205 and 784 gives 10314.
    if (id >= 750 && id <= 759) return loader->GetXState(1, 10001 + (id - 750));
    if (id >= 760 && id <= 769) return loader->GetXState(1, 10200 + (id - 760));
    if (id >= 770 && id <= 784) return loader->GetXState(1, 10300 + (id - 770));
    const int copied = CXCreateObj::GetCopiedType(id);
    // In these modes a copied unit uses the row of the unit it copies, provided that one is in
    // table 0.
    if ((m.mode == 0 || m.mode == 3 || m.mode == 7) && copied != id && copied < 106)
        return loader->GetXState(0, copied - 1);
    return loader->GetXState(1, id - 106);
}

void CreateBoosterSign(XEnemyMove& m, CXPlayer& u) {
    auto* fx = ObjCast<CXFx>(CXCreateObj::Set(619));
    // The sign is only decoration: if it cannot be made, the unit goes on without it.
    if (!fx) return;
    fx->Create2D(621);
    fx->SetMotion(24);
    fx->SetOwner(&u);
    fx->SetTargetSlave();
    fx->m_vTransform = u.m_vTransform;
    fx->m_vTransform.z -= 0.5f;
    fx->m_vScale = PVRTVec3(0.5f, 0.5f, 0.5f);
    // The sign follows the unit's box; a row without a box (or no row) gives no offset.
    PVRTVec3 offset(0, 0, -0.5f);
    if (const XStatePlayer* row = SignRow(m, u.m_iType)) {
        // A box of 50 by 80 moves the sign 10 sideways and 100 up, a quarter more than the box's y
        // value.
        offset.x = 0.2f * row->vCollide.x;
        offset.y = -1.25f * row->vCollide.y;
    }
    fx->m_vLinkOffset = offset;
    fx->SetFollowed(&u);
    fx->m_vJumpFactor = PVRTVec2(1.0f, 1.0f);
    fx->m_iDeleteTick = 2400;
    fx->SetInitialAlpha(19);
    fx->SetDeleteAlpha(19);
}

CXObj* PickTarget(const XEnemyMove& m) {
    CXObj* first = m.scene.m_pBattleBase.Get(ID_GROUP_BASE_PLAYER01);
    CXObj* t = first;
    // The second and third player bases are considered only with a base count of 2 or 3, the third
    // when the second is gone as well.
    if (!t && (m.baseCount == 2 || m.baseCount == 3)) {
        t = m.scene.m_pBattleBase.Get(ID_GROUP_BASE_PLAYER02);
        if (!t) t = m.scene.m_pBattleBase.Get(ID_GROUP_BASE_PLAYER03);
    }
    // Overrides the choice above, so in mode 7 the third base is not used. The result may be null.
    if (m.mode == 7 && !first) t = m.scene.m_pBattleBase.Get(ID_GROUP_BASE_PLAYER02);
    return t;
}

// The kinds with timing words, plus 64 and 65.
bool IsBonusPattern(int k) { return k == 51 || k == 53 || (k >= 55 && k <= 65); }

// The unit's further states: boosters, the alarms' factors and hold, the copy mode, the boosted first producer and
// the combat stage's attack share.
void ExtraStates(XEnemyMove& m, CXPlayer& u) {
    Button& b = m.b;
    if (b.m_iBoosterCount != 0) {
        u.m_bBoosted = 1;
        u.SetCreateGameItemName("rapid production booster");
        if (m.side == ID_GROUP_BASE_ENEMY01) {
            Freeze(u, 60);
            Protect(u, 90);
        }
        CreateBoosterSign(m, u);
    }
    if (b.m_bBooster) {
        // Lifts the halved factors that a rear guard pattern may have set.
        Factors(u, 1.0f);
        u.m_bBoosted = 1;
        Freeze(u, 60);
        Protect(u, 90);
    }
    const bool guard = u.m_iProduceKind2 || u.m_iProduceKind;
    if (b.m_iAlarmTimerA != 0) {
        // Guards keep the factors of their pattern; any other unit drops to 0.2, even one that was
        // just boosted.
        if (!guard) Factors(u, 0.2f);
        Freeze(u, 90);
        Protect(u, 90);
    }
    if (b.m_iAlarmTimerB != 0 && !u.m_bNoHoldBack) Hold(u, 90);
    if (b.m_iID < 106) u.m_iCopyMode = 10;
    if (m.side == ID_GROUP_BASE_ENEMY01) {
        const auto* first = ObjCast<const CXBox>(m.scene.m_pBattleBase.Get(ID_GROUP_BASE_ENEMY01));
        if (first && first->m_bBoost) {
            // The boosted base's own lengths replace whatever the boosters or alarms have set.
            Freeze(u, b.m_iBoostTickA);
            Protect(u, b.m_iBoostTickB);
        }
    }
    CXObj* target = PickTarget(m);
    if (m.mode == 6 && m.params && m.params->m_iStageType == 10) {
        const int id = b.m_iID;
        const float share = (id == 406 || id == 770) ? 0.3f : (id == 407 || id == 771) ? 0.2f
                            : (id == 408 || id == 772)                     ? 0.1f
                                                                           : 0.0f;
        if (share != 0) {
            u.CreateAttackType();
            // The first attack share gets the value for the id and the other two are cleared.
            u.SetAttackType(0, share);
            u.SetAttackType(1, 0);
            u.SetAttackType(2, 0);
        }
    }
    // CommonGates refuses a disabled button, so in mode 2 the producer stops after this unit until
    // it is enabled again.
    if (m.mode == 2) b.m_bEnable = 0;
    if (IsBaseAlive(target)) u.m_ppTarget[CXPlayer::ID_TARGET_TARGET] = target;
    ++m.scene.m_iEnemyMade;
    const bool plain = b.m_iKind == 0 && b.m_vPos.z == 0;
    // The first unit, and any unit made while the base hit tick is set, is drawn from a band 50
    // deep at the front edge of the battle band, not from its full depth.
    if (plain && (b.m_iProduced == 0 || m.scene.m_iEnemyBaseHitTick != 0))
        u.m_vTransform.z = 600 + c_vBattleBand.x + static_cast<float>(RandMod(50));
    if (IsBonusPattern(b.m_iKind)) {
        const float k = ApplyStageUnitBonus(u, b.m_vLevelSaved, m.stage);
        // The flag keeps the bonus from building up. With k at 1.5 a price of 100 becomes 150 once
        // and stays there for the next unit, instead of going on to 225.
        if (k != 1.0f && b.m_iAutoUpgrade == 0) {
            b.m_iAutoUpgrade = 1;
            m.L *= k;
            b.m_fBattleGAS *= k;
        }
        if (const int escort = static_cast<int>(b.m_vIndexSaved.y)) {
            const std::vector<CXPlayer*> live = LiveEnemyUnits(m);
            // Searched from the end, so the last matching unit in the list leads. The new unit may
            // be in the list itself and must not become its own leader.
            for (auto it = live.rbegin(); it != live.rend(); ++it) {
                CXPlayer* leader = *it;
                if (leader == &u || leader->m_iType != escort) continue;
                u.m_ppTarget[CXPlayer::ID_TARGET_SQUAD] = leader;
                u.m_fFormationOffset = b.m_vPos.x;
                // Places the follower near its leader: at a leader depth of 700, a word of 10 and
                // a draw of 12, it stands at 700 + 10 + 12 - 15 = 707.
                u.m_vTransform.z = leader->m_vTransform.z + b.m_vPos.z + static_cast<float>(RandMod(30) - 15);
                u.m_iSpawnTag = b.m_iHoldTick;
                u.m_iFollowState = 0;
                break;
            }
        }
    }
    if (m.stage && m.stage->m_XStageQuest.iType != 0) {
        u.m_fLV += static_cast<int64_t>(m.stage->m_XStageQuest.fLevelBonus);
        plat::LogDebug("1. ((CXPlayer*)pObj)->m_fLV, %lld", static_cast<long long>(u.m_fLV));
    }
    // Comes after the quest bonus, so the floor applies to the sum: level 5 with a bonus of -8
    // ends at 0, not -3.
    if (m.stage && m.stage->m_fEnemyLevelBonus != 0)
        u.m_fLV = std::max<int64_t>(0, u.m_fLV + static_cast<int64_t>(m.stage->m_fEnemyLevelBonus));
    if (b.m_iBoosterCount != 0) b.m_iBoosterCount = std::max(b.m_iBoosterCount - 1, 0);
    // WaitForUnit in other producers reads this remaining count, so it has to fall with each unit
    // made.
    if (b.m_bCountLimit) b.m_vIndexSaved.z = std::max(b.m_vIndexSaved.z - 1, 0.0f);
    // Raised last, because the depth choice above takes a count of 0 as the sign of the first
    // unit.
    ++b.m_iProduced;
}

} // namespace

// Placement shared by the stage producers and the opponent's deck buttons: motion 1, the base's position
// on the ground, the spread depth and the facing.
void PlaceAtBase(XEnemyMove& m, CXPlayer& u) {
    u.SetMotion(1);
    u.m_vTransform.x = m.B->m_vTransform.x;
    u.m_vTransform.y = c_fGround;
    u.m_vTransform.z = 600 + c_vBattleBand.x + static_cast<float>(RandMod(static_cast<int>(c_vBattleBand.y)));
    SetEnemyFacing(u, m.side);
}

// Creates the unit, places it at the base, then applies the box's state, the producer pattern and
// the extra states, in that order, since the later steps overwrite values of the earlier ones.
EStep MakeStageUnit(XEnemyMove& m) {
    Button& b = m.b;
    auto* u = ObjCast<CXPlayer>(CXCreateObj::SetGroup(b.m_iID, 9));
    if (u) {
        if (m.opponent) {
            EnemyCopyLook(*u, c_vArmyEnemyTint);
            if (m.side == ID_GROUP_BASE_ENEMY02 || m.side == ID_GROUP_BASE_ENEMY03)
                u->m_vTintColourRelease = u->m_vColor + c_vColorGray31;
        } else if (b.m_iID <= 105) {
            EnemyCopyLook(*u, c_vStageEnemyTint);
        }
    }
    // A failed creation gives the same answer as a success, but the producer's counters and
    // boosters stay as they were.
    if (!u) return EStep::Produced;
    PlaceAtBase(m, *u);
    u->SetLanding();
    u->OnResetParam();
    u->m_iBaseRecord = m.B->m_iBaseRecord;
    u->m_iUnitFamily = b.m_iUnitFamily;
    u->SetTargetBase();
    const CXBox* box = m.box;
    // A flying base launches its units from its own height, and the unit's own air height is then
    // not subtracted further down.
    if (box && box->m_iFly) {
        u->m_fAirStart[0] = 0;
        u->m_fAirStart[1] = -1.0f;
        Protect(*u, 30);
        u->m_vTransform.y -= box->m_fAir;
    }
    // The 30 ticks given here are a starting value, which longer spells from ExtraStates replace.
    if (box && (box->m_bItemBoostA || box->m_bItemBoostB)) {
        Protect(*u, 30);
        Freeze(*u, 30);
        u->m_bBoostState = 1;
        u->m_iBoostStateTick = 120;
        u->m_bProtect = 1;
        u->m_XAttackRestart[0] = 0;
        u->m_XAttackRestart[1] = 0;
        u->m_XAttackRestart[2] = 1;
        // Resets one action per attack, counted from 10: with iAttackMax at 3 these are 10, 11 and
        // 12.
        if (const XStatePlayer* row = u->m_pXStatePlayer)
            for (int k = 0; k < row->iAttackMax; ++k) u->ResetAttackAction(10 + k);
    }
    // From a base on the ground, or without a box, a flying unit rises by its own air height.
    if ((!box || !box->m_iFly) && u->m_fAir != 0) u->m_vTransform.y -= u->m_fAir;
    ApplyPattern(m, *u);
    ExtraStates(m, *u);
    return EStep::Produced;
}

} // namespace enemy_move
