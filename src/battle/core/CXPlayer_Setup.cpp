// The actor's first-frame set-up from its stat row and the battle's parameters, and the per-life reset.
#include "battle/core/CXPlayer.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUIPlayer.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Row ids of the special units 750..784 in the enemy table, before the + 1.
constexpr int c_iSpecialRows[35] = {10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009, 10010, 10200, 10201,
                                    10202, 10203, 10204, 10205, 10206, 10207, 10208, 10209, 10300, 10301, 10302, 10303,
                                    10304, 10305, 10306, 10307, 10308, 10309, 10310, 10311, 10312, 10313, 10314};

// Cuts toward zero: 8.9 gives 8 and -0.7 gives 0. Levels and HP computed in several steps lose
// their fraction at each step.
int64_t Trunc(double v) {
    return static_cast<int64_t>(v);
}

// The unit-table entry of a player slot, null outside the tables or while they are not in use.
XGameVSPlayer* VSEntry(const XBattleWorld* w, int iSlot, int iIndex) {
    // Callers can pass a slot and type - 1 without testing them first: type 0 becomes index -1 and
    // gives null.
    if (!w || !w->pVSPlayer || iSlot < 0 || iSlot >= XGAME_PLAYER_SLOTS || iIndex < 0 || iIndex >= XGAME_PLAYER_UNITS)
        return nullptr;
    return &w->pVSPlayer[iSlot][iIndex];
}

// The entry only while it is in use (its level set): an empty entry leaves the actor's own level.
const XGameVSPlayer* VSEntryInUse(const XBattleWorld* w, int iSlot, int iIndex) {
    const XGameVSPlayer* e = VSEntry(w, iSlot, iIndex);
    return e && e->iLV != 0 ? e : nullptr;
}

// The special-unit block index (0..2) and entry of type t; -1 for other types.
int SpecialBlockEntry(int t, int& iEntry) {
    // The comma operator stores the position and then returns the block: type 772 sets iEntry to 2
    // and returns 2. On -1, iEntry keeps the caller's value.
    if (t >= 750 && t <= 759) return iEntry = t - 750, 0;
    if (t >= 760 && t <= 769) return iEntry = t - 760, 1;
    if (t >= 770 && t <= 784) return iEntry = t - 770, 2;
    return -1;
}

// Upgrade slots of a saved hero entry: HP (byte 40), defence (byte 296), the first attack (byte 56).
constexpr int kSavedHPUpgrade = 0;
constexpr int kSavedDPUpgrade = 16;
constexpr int kSavedAttackUpgrade = 1;

// The unit-table entry takes a saved entry's level, upgrade levels and costume.
void CopySavedEntry(const XPlayerLevelIO& saved, XGameVSPlayer& e) {
    e.iLV = saved.fUnitLV;
    e.XUpgrade[0].fLV = saved.XPartsLevel[kSavedHPUpgrade].fLV;
    // Saved slots 1 to 7 go to entry slots 1 to 7, behind HP in slot 0. The defence slot is not
    // copied, so Initialize reads it from the saved entry directly.
    for (int k = 0; k < 7; ++k)
        e.XUpgrade[k + 1].fLV = saved.XPartsLevel[kSavedAttackUpgrade + k].fLV;
    e.iCostume = static_cast<int32_t>(saved.XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV);
}

} // namespace

int CXPlayer::GetSpecialUnitRowID(int iType) {
    if (iType < 750 || iType > 784) return 0;
    // Type 760 is at position 10, which holds 10200, so the result is 10201. Type 784 gives 10315.
    return c_iSpecialRows[iType - 750] + 1;
}

int CXPlayer::GetSpriteID(int t) {
    switch (t) {
    case 196:
    case 197: return 195;
    case 199:
    case 200: return 198;
    case 202: return 201;
    case 204:
    case 209: return 203;
    case 206: return 205;
    case 208: return 207;
    default: return t;
    }
}

void CXPlayer::SetArmor() {
    // A row is looked up just while the actor has none. With a row already set, the call keeps it
    // and goes straight to CreateModule.
    if (!m_pXStatePlayer) {
        const XBattleWorld* w = GetWorld();
        const int t = m_iType;
        const int mode = w ? w->iGameMode : 0;
        // The default is table 1, numbered from type 106 on: type 106 reads row 1 and type 312
        // reads row 207. Table 0 is indexed by the type id itself.
        int iTable = 1;
        int iID = t - 105;
        if (t <= 105) {
            iTable = 0;
            iID = t;
        } else if (t >= 750 && t <= 784) {
            // Tested ahead of the two copy cases, so a special unit keeps its special row even
            // when m_iTypeCopy is set.
            iID = GetSpecialUnitRowID(t);
        } else if ((mode == 0 || mode == 3) && m_iTypeOrigin >= 724 && m_iTypeOrigin <= 749 && m_iTypeCopy != 0) {
            iTable = 0;
            iID = t;
        } else if (mode == 7 && m_iTypeCopy != 0) {
            iTable = 0;
            iID = t;
        }
        // If the lookup gives null, SetParam returns at once, m_pXStatePlayer stays null and no
        // module is created. Initialize then stops early.
        if (const CXStateLoader* tables = CXStateLoader::ms_pSingleton) SetParam(tables->GetXState(iTable, iID));
    }
    if (m_pXStatePlayer) CreateModule(m_pXStatePlayer->iPartsMax);
}

void CXPlayer::SetParam(const XStatePlayer* r) {
    if (!r) return;
    // The pointer is kept, not a copy of the row, so the row has to outlive the actor.
    m_pXStatePlayer = r;
    m_fMoveHeight = r->fSpeed;
    // The arc's gravity factor (0: none) and the second jump's chase chance.
    m_fJumpGravityRow = r->fJumpSpeed;
    m_fChaseRate = r->fJump;
    // Zero means not chosen yet. A collide size, scale or view set beforehand wins over the row,
    // and Initialize relies on that when it sets m_fView to 1500 before it calls SetArmor.
    if (m_vCollide.x == 0 && m_vCollide.y == 0 && m_vCollide.z == 0)
        m_vCollide = PVRTVec3(r->vCollide.x, r->vCollide.y, r->vCollide.z);
    if (m_vScale.x == 0 && m_vScale.y == 0 && m_vScale.z == 0) m_vScale = PVRTVec3(r->fScale, r->fScale, r->fScale);
    m_fGetUp = r->fGetUp;
    // The recovery protection holds the avoid rate down and gives this value back.
    m_fAvoidAttack = m_fAvoidAttackSaved = r->fAvoidAttack;
    if (m_fView == 0) m_fView = r->fView;
    m_fWeight = r->fWeight;
    m_fMoveHeightSaved = m_fMoveHeight;
    if (r->fScaleRand != 0) {
        // The random factor runs from -100 to 99, so an fScaleRand of 10 shifts the scale by -0.1
        // to 0.099. One value serves both x and y, which keeps the figure's proportions.
        const float d = r->fScaleRand * static_cast<float>((std::rand() % 200) - 100) * 0.0001f;
        m_vScale.x += d;
        m_vScale.y += d;
    }
    // Taken after the random shift, so the base scale includes it.
    m_vScaleBase = m_vScale;
}

void CXPlayer::Initialize() {
    if (m_iCurTick != 0) return;
    XBattleWorld* w = GetWorld();
    // Without a world the mode is 0, so the actor is set up by the campaign rules at stage 0.
    const int mode = w ? w->iGameMode : 0;
    const int64_t iStage = w ? w->iStageIndex : 0;
    const int iStageType = w ? w->iStageType : 0;
    const int t = m_iType;

    // Side and slot.
    const int u = m_iGroupOwner != 0 ? m_iGroupOwner : m_iGroup;
    int iSlot = m_iVSPlayerIndex;
    // An actor with an owner group uses the opposite slot of the pair 0 and 1; other slots stay as
    // they are. The table, sprite and item lookups below use this swapped slot.
    if (m_iGroupOwner != 0) iSlot = iSlot == 1 ? 0 : (iSlot == 0 ? 1 : iSlot);

    // Level source by game mode.
    int64_t L = iStage;
    switch (mode) {
    case 3:
        L = w ? w->iMode3LV : 0;
        // Adds a fifth of a level per power level, cut to a whole number: level 30 with power
        // level 3 stays 30, with 5 it becomes 31. The doubling below applies to this result.
        if (m_iPowerLevel != 0) L = Trunc(static_cast<double>(L) + 0.2 * m_iPowerLevel);
        if (w && w->iPlayerUnitLimit != 0 &&
            ((m_pXObjManager && m_pXObjManager->m_bPlayerUnitsFull) || w->iOverrideCounter != 0))
            L *= 2;
        break;
    case 4: L = w ? w->iMode4LV : 0; break;
    case 6:
        if (m_iGroup == 9 && iStageType == 10) L = m_fLV != 0 ? m_fLV : (w ? w->iMode4LV : 0);
        break;
    case 7: L = w ? w->iMode7LV : 0; break;
    default: break;
    }
    // Off in modes 3 and 4, where it stops the extra growth of type 312 near the end.
    const int N = (mode == 3 || mode == 4) ? 0 : 1;

    // Campaign enemies.
    int G = 0;
    if (mode == 0 && m_iGroup == 9) {
        const int64_t s = iStage;
        // Level growth by stage: stage 20 gives 6 * 0.7 = 4.2, which adds 4 levels. Stage 115
        // gives 34.5 - 1.15 = 33.35, cut by a tenth to about 30.0 because 115 % 20 is 15, which
        // adds 30.
        float v = 0.3f * static_cast<float>(s);
        if (s <= 28)
            v *= 0.7f;
        else if (s >= 100)
            v = std::max(v - 0.01f * static_cast<float>(s), 0.0f);
        if (s % 20 >= 11) v *= 0.9f;
        // The level set before this call is kept apart because stage type 10 uses it twice: to
        // tell its listed enemies from the others, and as their final level without the stage
        // growth.
        const int64_t iPresetLV = m_fLV;
        L = m_fLV + Trunc(v);
        // Both bonuses scale with the stage growth v, not with the level: at v = 10, strong level
        // 2 adds 10 while power level 2 adds 0.2, which the cut removes.
        if (m_iStrongLevel != 0) L = Trunc(static_cast<double>(L) + 0.5 * v * m_iStrongLevel);
        if (m_iPowerLevel != 0) L = Trunc(static_cast<double>(L) + 0.01 * v * m_iPowerLevel);
        if (w && w->fEnemyLevelRate != 0)
            L = Trunc(static_cast<double>(L) + static_cast<double>(L) * w->fEnemyLevelRate);
        L = std::max<int64_t>(L, 0);
        if (m_iProduceKind != 0)
            m_iDropCount = 2;
        else if (m_iProduceKind2 != 0)
            m_iDropCount = 3;
        if (iStageType == 10) {
            if (iPresetLV != 0) {
                m_bReAttackScaleOnly = t;
                m_iListedType = t;
                m_fView = 1500;
                m_fTargetParam = w ? w->fListedTargetParam : 0;
                m_iDropCount = 50;
                m_fBossScale = t < 106 ? 2.5f : 2.0f;
                m_bStageTarget = 1;
                m_fAPRate = -0.2f;
                m_fHPRate = 3.5f;
                // Up to stage 199 the listed enemy gets less HP and attack than the values just
                // set, but a larger scale.
                if (iStage <= 199) {
                    m_fHPRate = 2.0f;
                    m_fAPRate = -0.7f;
                    m_fBossScale = 3.0f;
                }
                L = iPresetLV;
            } else {
                L = w ? w->iMode4LV : 0;
                m_iDropCount = 2;
                if (iStage <= 199) {
                    m_fBossScale = 1.5f;
                    m_fAPRate = -0.7f;
                }
                // About one enemy in ten becomes a runner with its HP rate at 0.5.
                if (std::rand() % 100 < 10) {
                    m_bRunner = 1;
                    m_fHPRate = 0.5f;
                }
            }
        }
        const int ot = iStageType;
        // When set, the enemy branch below ignores the unit table, so the level worked out here
        // stands. It takes one of these stage types together with slot 1, 3 or 5, after the slot
        // swap.
        G = (ot == 3 || ot == 4 || ot == 5 || ot == 10 || ot == 12) && (iSlot == 1 || iSlot == 3 || iSlot == 5);
    }

    // The stat row and the attack table.
    SetArmor();
    const XStatePlayer* row = m_pXStatePlayer;
    // Without a stat row nothing below can be computed. The method leaves before m_bSetupDone is
    // set.
    if (!row) return;
    CreateAttackAction();
    m_fAttackRateAdd = row->fAG;
    m_fUltraRate = row->fUT;
    m_fCritical = row->fCritical;

    auto takeGuard = [&] {
        m_fGuard = row->fGuard;
        m_fGuardBottom = row->fGuardBottom;
        m_fGuardAttackCount = row->fGuardAttackCount;
        if (m_fGuardAttack == 0) m_fGuardAttack = row->fGuardAttack;
        // A power level fills in only those guard values that the row leaves at 0: level 3 gives
        // 6. This has to come before m_fGuardValue is chosen, which may start from m_fGuard.
        if (m_iPowerLevel != 0) {
            if (row->fGuard == 0) m_fGuard = 2.0f * static_cast<float>(m_iPowerLevel);
            if (row->fGuardBottom == 0) m_fGuardBottom = 2.0f * static_cast<float>(m_iPowerLevel);
        }
        if (m_fGuardValue == 0) m_fGuardValue = m_fGuardAttackCount != 0 ? m_fGuardAttackCount : m_fGuard;
    };
    // Flags sit at the even positions of m_piAttackAction, hence 2 * i. The test uses m_fLV as it
    // is at the call and clears no flag, so a level changed later does not revise the result.
    auto enableByLevel = [&] {
        for (int i = 0; i < m_iAttackActionCount; ++i) {
            const XAttack* a = GetXAttack(i);
            if (a && (a->iLV == 0 || a->iLV <= m_fLV)) m_piAttackAction[2 * i] = 1;
        }
    };
    auto enableAll = [&] {
        for (int i = 0; i < m_iAttackActionCount; ++i)
            m_piAttackAction[2 * i] = 1;
    };
    auto takeSprite = [&] {
        if (w && w->fnGetBattleSprite)
            if (VXSPRITE* s = w->fnGetBattleSprite(iSlot, GetSpriteID(t))) m_pXSprite = s;
        // A costume that the unit table gives wins over the plain sheet.
        const XGameVSPlayer* e = VSEntry(w, iSlot, t - 1);
        // For slot 0 this reads the costume that CopySavedEntry has just written, so the sprite
        // has to be chosen after the saved entry is copied.
        if (e && e->iCostume != 0 && m_iUnitTableKind == 0 && w->fnGetCostumeSprite)
            if (VXSPRITE* c = w->fnGetCostumeSprite(iSlot, t)) m_pXSprite = c;
        // The caps sit in this helper, so they apply to sides 9 and 10, the two that call it.
        m_fAttackRateAdd = std::min(m_fAttackRateAdd, 100.0f);
        m_fUltraRate = std::min(m_fUltraRate, 100.0f);
        SetObjSortCountDepthZ(0);
    };

    int64_t nh = 0, nd = 0, na = 0; // upgrade counts
    float fExtraAP = 0;
    float fCostume = 0, fCostumeCritical = 0;
    // A special unit's level from its block entry, and its extra attack from the first attack's upgrades.
    auto takeSpecialLevel = [&] {
        int iEntry = 0;
        if (SpecialBlockEntry(t, iEntry) < 0) return;
        if (const XGameVSPlayer* e = VSEntryInUse(w, iSlot, iEntry)) {
            m_fLV = e->iLV;
            // With 5 upgrades, a first attack of 20 and an fAPParam of 0.5, the extra is 50. It
            // joins the attack value after the stat formulas, so the level does not scale it.
            const XAttack* a0 = GetXAttack(0);
            fExtraAP = static_cast<float>(e->GetAttackUpgradeLV(0)) * (a0 ? a0->fAP : 0) * row->fAPParam;
        }
    };
    auto takeCostume = [&](int iSide) {
        // Without the play-type object both costume values stay 0 and change nothing later.
        if (const CXGameUIPlayType* pt = CXGameUIPlayType::ms_pSingleton)
            pt->GetBattleCostumeParams(iSide, t - 1, fCostume, fCostumeCritical);
    };
    if (u == 9) {
        // Enemy side.
        takeGuard();
        // L = 50 with a row level of 3 gives 50 + 3 + 5 = 58.
        m_fLV = Trunc(static_cast<double>(L) + static_cast<double>(Trunc(row->fLV)) + 0.1 * static_cast<double>(L));
        if (m_bLevelBonus && L >= 601) m_fLV += L / 10;
        if (mode == 7) {
            m_iCriticalBuffTick = 1;
            m_iCriticalBuffTickMax = 90;
            m_iInvincible = 1;
            m_iInvincibleMax = 240;
            if (t < 750 || t > 784) {
                // An iMode7LV of 140 caps the level at 10 + 147 = 157. Special units are exempt.
                const int64_t cap = (w ? w->iMode7LV : 0) / 14 + 147;
                if (m_fLV > cap) m_fLV = cap;
                if (t >= 106 && t <= 110)
                    plat::LogDebug("ID_BATTLEMODE_ZOMBIES, Dark, m_fLV, (%lld) %d", static_cast<long long>(m_fLV), t);
                else
                    plat::LogDebug("ID_BATTLEMODE_ZOMBIES, m_fLV, (%lld) %d", static_cast<long long>(m_fLV), t);
            }
        }
        if (mode == 0 && t <= 105) {
            enableByLevel();
            takeGuard();
        }
        if (m_bAttackAll) enableAll();
        // From here the level of a unit-table entry in use replaces the computed one; it is not
        // added to it.
        if (w && w->pVSPlayer && !G) {
            if (m_iUnitTableKind >= 1 && m_iUnitTableKind <= 3) {
                takeSpecialLevel();
            } else if (m_iUnitTableKind == 0) {
                if (const XGameVSPlayer* e = VSEntryInUse(w, iSlot, t - 1)) {
                    m_fLV = e->iLV;
                    plat::LogDebug("e, m_iGameVSEnemyHero, %d, %lld", t, static_cast<long long>(m_fLV));
                }
            }
        }
        takeSprite();
    } else if (u == 10) {
        // Player side.
        if (iSlot == 0) {
            if (t >= 1 && t <= 63 && w && w->pHeroSaved) {
                // Linked heroes level with their partner's entry.
                const int iPartner = (t >= 39 && t <= 41) ? 45 : (t == 43 || t == 58) ? 44 : 0;
                // Type 40 reads the saved entry of type 45, and type 58 that of type 44. The link
                // is recorded only if the partner is open, but the level is taken from its entry
                // either way.
                const XPlayerLevelIO& saved = w->pHeroSaved[(iPartner != 0 ? iPartner : t) - 1];
                if (iPartner != 0 && saved.bOpen != 0) m_iLinkedHero = iPartner;
                // The copy goes to the actor's own entry, t - 1, even when the data came from a
                // partner.
                if (XGameVSPlayer* e = VSEntry(w, 0, t - 1)) CopySavedEntry(saved, *e);
                m_fLV = saved.fUnitLV + m_fLV;
                nh = saved.XPartsLevel[kSavedHPUpgrade].fLV;
                nd = saved.XPartsLevel[kSavedDPUpgrade].fLV;
                na = saved.XPartsLevel[kSavedAttackUpgrade].fLV;
            } else if (int iEntry = 0, iBlock = SpecialBlockEntry(t, iEntry);
                       t >= 750 && t <= 784 && w && iBlock >= 0 && w->pSpecialSaved[iBlock]) {
                // The saved entry is clamped to 0 to 2, while the unit-table entry keeps the full
                // position: type 756 reads saved entry 2 and writes unit entry 6. iFamily then
                // records the block as 1 to 3.
                const XPlayerLevelIO& saved = w->pSpecialSaved[iBlock][std::clamp(iEntry, 0, 2)];
                if (XGameVSPlayer* e = VSEntry(w, 0, iEntry)) {
                    CopySavedEntry(saved, *e);
                    e->iFamily = iBlock + 1;
                }
                m_fLV = saved.fUnitLV + m_fLV;
            }
            // The player's own units unlock their attacks by level here, as a kind change does; without it a
            // hero under the joystick could never start an attack.
            UnlockAttacksByLevel();
        } else if (iSlot == 1) {
            // The costume values come first and the level before enableByLevel, which compares
            // against it.
            if ((mode == 1 || mode == 2) && m_iUnitTableKind == 0) {
                takeCostume(1);
                if (const XGameVSPlayer* e = VSEntryInUse(w, 1, t - 1)) {
                    m_fLV = e->iLV;
                    plat::LogDebug("m_iGameVSEnemyHero, %d, %lld", t, static_cast<long long>(m_fLV));
                }
                enableByLevel();
                takeGuard();
            } else if (mode == 0 && t <= 105) {
                enableByLevel();
                takeGuard();
            }
        } else if (iSlot == 2 || iSlot == 4) {
            if (m_iUnitTableKind == 0) {
                if (const XGameVSPlayer* e = VSEntryInUse(w, iSlot, t - 1)) m_fLV = e->iLV;
                enableByLevel();
                takeGuard();
                takeCostume(iSlot);
            } else {
                takeSpecialLevel();
            }
        }
        takeSprite();
    }

    // The set-up event.
    OnCreateID(76, nullptr);

    // Base values, levelled by the stat formulas.
    const XAttack* pAttack = nullptr;
    if (row->iAttackMax > 0) {
        auto it = m_mapAttackID.find(10);
        // The map holds a 1-based number: 3 becomes index 2, and 7 in a row with 5 attacks becomes
        // index 4. Without id 10 the first attack is used, and the max below turns a stored 0 into
        // index 0.
        int iIndex = it != m_mapAttackID.end() ? std::min(it->second, row->iAttackMax) - 1 : 0;
        pAttack = row->GetAttack(std::max(iIndex, 0));
    }
    const float a = pAttack ? pAttack->fAP : 0;
    XStateAbilities ab;
    // Each upgrade adds a share of the row's base, not of the running total: HP 1000, an fHPParam
    // of 0.25 and 2 upgrades give 1500. The counts are non-zero only for saved heroes in slot 0.
    ab.fHP = Trunc(row->fHP + static_cast<float>(nh) * row->fHP * row->fHPParam);
    ab.fDP = Trunc(row->fDP + static_cast<float>(nd) * row->fDP * row->fDPParam);
    ab.fAP = Trunc(a + static_cast<float>(na) * a * row->fAPParam);
    ab.fAPAdd = m_fAPAdd;
    ab.fAPRate = m_fAPRate;
    ab.fHPAdd = m_fHPAdd;
    ab.fHPRate = m_fHPRate;
    ab.pXStatePlayer = row;
    ab.fLV = m_fLV;
    // The results are read back from ab below, so its fields, the final level included, must be
    // filled before this call.
    CXGameUIPlayer::SetAbilities(ab);

    // Results.
    m_fAPUpgradeRate = fCostume;
    m_fDP = m_fDPMax = ab.fDP;
    m_fAP = Trunc(fExtraAP + static_cast<float>(ab.fAP));
    int64_t hp = Trunc(static_cast<double>(ab.fHP) * (1.0 + fCostume));
    // Strong levels add half of the HP each, then power levels a tenth each of that result: 1000
    // with strong level 1 and power level 2 becomes 1500, then 1800.
    if (m_iStrongLevel != 0) hp = Trunc(static_cast<double>(hp) + 0.5 * static_cast<double>(hp) * m_iStrongLevel);
    if (m_iPowerLevel != 0) hp = Trunc(static_cast<double>(hp) + 0.1 * static_cast<double>(hp) * m_iPowerLevel);
    m_fHP = m_fHPMax = hp;
    for (float& f : m_fHPThreshold)
        f = 0.8f * static_cast<float>(hp);

    // Speeds, start position, collide type, damage spread.
    if (m_fSpeedWalk == 0) m_fSpeedWalk = row->fSpeed;
    if (m_fSpeedRun == 0) m_fSpeedRun = row->fRun;
    if (m_bNoRun) m_fSpeedRun = 0;
    m_fSpeedWalkBase = m_fSpeedWalk;
    m_fSpeedRunBase = m_fSpeedRun;
    m_fCritical += fCostumeCritical;
    m_vHomePos = m_vTransform;
    m_vJumpStart = m_vTransform;
    m_iCollideTypeSaved = m_iCollideType;
    m_fAttackMin = row->fAttackMin;
    m_fAttackMax = row->fAttackMax;

    // Stand; collide size from the sprite when asked.
    SetMotion(1);
    // The collide size must be settled here, since the weight below is computed from it.
    if (m_bCollideFromBox && m_pXSprite) {
        m_vCollide = PVRTVec3();
        SetBoxCollide();
    }

    // Shadow and set-up events.
    OnCreateID(0, nullptr);
    OnCreateID(67, nullptr);
    m_bSetupDone = 1;

    // Battle items of the actor's player slot.
    if ((m_iGroup == 9 || m_iGroup == 10) && w && iSlot >= 0 && iSlot < XGAME_PLAYER_SLOTS) {
        const char* szPrefix = m_iGroup == 9 ? "e-" : "";
        // Current and full HP grow by the same factor, so the actor still starts at full health.
        if (w->HasBattleItem(iSlot, 1)) {
            m_fHP = Trunc(static_cast<double>(m_fHP) * 1.5);
            m_fHPMax = Trunc(static_cast<double>(m_fHPMax) * 1.5);
            plat::LogDebug("%sID_SHOP_ITEM_01, %lld", szPrefix, static_cast<long long>(m_fHP));
        }
        if (w->HasBattleItem(iSlot, 3)) {
            m_fAPRateFirst = 0.5f;
            plat::LogDebug("%sID_SHOP_ITEM_03, %.2f", szPrefix, m_fAPRateFirst);
        }
        if (w->HasBattleItem(iSlot, 5)) {
            m_fAPRateOther = m_fAPRateOther2 = 0.5f;
            plat::LogDebug("%sID_SHOP_ITEM_05, %.2f", szPrefix, m_fAPRateOther);
        }
    }

    // Added scale.
    if (m_fAddScale != 0) {
        m_vScale.x += m_fAddScale;
        m_vScale.y += m_fAddScale;
        m_vScaleBase = m_vScale;
    }

    // Parts, costume, mechanic and suits.
    SetXPartsInitial();
    SetCreateCostumeID();
    SetCreateMechanicID();
    // SetCreateSuitsID receives this flag, but the shield itself waits until the creation kind is
    // checked further down.
    int bSuitsShield = 0;
    SetCreateSuitsID(bSuitsShield);

    // Saved twins; start-dead.
    SetPlayerDataSaved();
    if (m_bStartDead) m_fHP = 0;

    // Sprite timing (the sprite is shared: every actor using it sees the change).
    if (m_pXSprite && m_pXSprite->pMotion && m_pXSprite->nSprCount > 1) {
        if (mode != 0 || m_iGroup != 9) {
            float& f = m_pXSprite->pMotion[1].fDelay;
            const float f0 = f;
            // A walk speed of 7 leaves the delay alone. With a delay of 4, speed 3 gives 5 and
            // speed 11 gives 3. The inner max keeps the upper limit at 1 or more, as std::clamp
            // needs a high bound that is not below the low one.
            f = std::clamp(f0 + 0.25f * (7.0f - m_fSpeedWalk), 1.0f, std::max(1.0f, 3.0f * f0));
        }
        // The ids count from 1 and the delays are in hundredths: an entry with id 2 and delay 8
        // sets pMotion[1] to 0.08, replacing the value adjusted above. Zero delays and ids beyond
        // the sprite's motions are skipped.
        for (int i = 0; i < row->iAniFrameDelayMax; ++i) {
            const XAniFrameDelay* d = row->GetFrameDelay(i);
            const int m = d ? d->iID - 1 : -1;
            if (d && d->fDelay != 0 && m >= 0 && m < m_pXSprite->nSprCount)
                m_pXSprite->pMotion[m].fDelay = d->fDelay * 0.01f;
        }
    }

    // Texture override from a further sprite of the slot's list.
    if (m_iBmpPartsID != 0 && w && w->fnGetBattleSprite)
        if (const VXSPRITE* s = w->fnGetBattleSprite(iSlot, m_iBmpPartsID + 115); s && s->pBitmap)
            m_pBitmap = s->pBitmap;

    // Weight from the collide size.
    m_fWeight = std::clamp(m_vCollide.x * m_vCollide.y / 100.0f, 98.0f, 300.0f);
    // A collide size of 100 by 150 gives weight 150 and an inverse of about 0.67. The lower clamp
    // of 98 keeps this division away from zero, and the result replaces the row's weight.
    m_fWeightInv = 100.0f / m_fWeight;

    // Creation kinds 9 and 0.
    if (m_iCreateType == 9 || m_iCreateType == 0) {
        if (m_iFly == 1) {
            if (!m_bKeepMotion) SetMotion(1);
            m_fJumpAngle = m_fFallAngle = 0;
        }
        if (u == 9 && t == 312 && N && L > 400) {
            // Growth starts above level 400: level 500 adds 0.05 to each axis, and from level 700
            // on it stays at 0.15.
            const float g = std::min(static_cast<float>(L - 400) * 0.0005f, 0.15f);
            m_vScale += PVRTVec3(g, g, g);
            m_vScaleBase = m_vScale;
        }
        if (bSuitsShield) CreateSuitsShield();
    }

    // Linked heroes share their life.
    if ((t == 44 || t == 45) && m_iLinkedHero != 0) {
        // The slot 0 branch above sets the link for types 39 to 41, 43 and 58, so for 44 and 45 it
        // comes from elsewhere. Whole-number division drops an odd point.
        m_fHP /= 2;
        m_fHPMax /= 2;
    }

    // Shield share of full HP.
    if (m_fShieldRate != 0) {
        // With a rate of 0.5 and 1000 HP, the shield is 500 and both HP values become 1500.
        // m_fSuitsLifeMax is taken before that and so stays at 1000.
        const float s = m_fShieldRate * static_cast<float>(m_fHPMax);
        m_fShieldHP = m_fMaxShieldHP = s;
        m_fSuitsLifeMax = std::max(s, static_cast<float>(m_fHPMax));
        m_fHP = m_fHPMax = Trunc(s + static_cast<float>(m_fHP));
    }

    // Tint working copies; flying height kept.
    m_vTintColourWork = m_vTintColour;
    m_fAirSaved = m_fAir;

    // Heroes that this game version does not offer are drawn as dark figures.
    if (!CXGameUIShop::IsPlayGamePlayer(t, 1)) {
        // The working colour was copied just above, so it still holds the colour from before this
        // black tint.
        m_iTintMode = 2;
        m_vTintColour = PVRTVec4(0, 0, 0, 1);
        m_vTintParams = PVRTVec4(2, 95, 95, 0);
    }
}

// Clears movement, jump and attack state but leaves level, HP, speeds and the stat row alone, so
// an actor can start a new life without running Initialize again. The fields set to non-zero
// values here are the defaults that ordinary movement starts from.
void CXPlayer::OnResetParam() {
    m_bAnimation = 1;
    m_fJumpSideSpeed = 1.0f;
    m_iFrameStep = 1;
    m_vRotate.z = 0;
    m_bMoveBackward = m_bMoveBackward2 = 1;
    m_fJumpSpeedUp = 3.5f;
    m_fJumpSpeedDown = 2.0f;
    m_bGravity = m_bGroundCollide = m_bBodyCollide = m_bAreaCheck = 1;
    m_fAttackForceDist = 0;
    m_iAttackForceMotion = 0;
    m_iFrameStepOnce = 0;
    m_vDrawOffset = PVRTVec3();
    m_vWalkDelta = PVRTVec3();
    // Just the touch and hit targets are reset; other entries of m_ppTarget keep their content.
    m_ppTarget[ID_TARGET_TOUCH].Reset();
    m_ppTarget[ID_TARGET_HIT].Reset();
    m_XMotionDamage.Reset();
    m_vJumpStart = PVRTVec3();
    m_vDrawAttackClip = PVRTVec2();
    m_fJumpAngle = m_fFallAngle = m_fJumpSpeed = m_fJumpStep = m_fFallStep = m_fJumpSide = 0;
    m_bJumpHigh = m_bJumpLand = m_bJumpStop = 0;
    m_iAttackMotion = m_iAttackDelayInit = m_iAttackDelayAfter = m_iAttackPause = m_bAttackReady = 0;
    m_iAttackHoldTick = m_bAttackLoop = m_iAttackEndFrame = m_iLandWait = m_iLandBounce = 0;
    m_bPushed = m_bAttackTouch1 = m_bAttackTouch2 = m_bAreaBack = m_bAreaPush = 0;
    m_XActionStep.Reset();
    m_iNextMotion = m_iNextMotionLand = m_iNextMotionAfter63 = m_iNextMotionJump = m_iNextMotionLoop = 0;
    m_iLandFrame = 0;
    m_fScriptScratch = 0;
    // The attack scripts' per-attack words.
    m_iMotionJumpAttack = m_bAttackRestart = m_bAttackContinuous = m_bAttackDashMove = m_iAttackDownHit = 0;
    m_iAttackLoopCount = m_iChargeTick = m_iAttackOpen = m_bAttackFly = m_bHitHold = m_iAirJumpCount = 0;
    m_iAttackCollideFlag = m_bApproachWalk = m_iApproachMotion = 0;
    m_fRecoilDistance = m_fMoveStartX = m_fGrabDepth = m_fApproachReach = 0;
}

void CXPlayer::SetAILevel() {
    XBattleWorld* w = GetWorld();
    // Applies to group 9 outside creation kind 4. The steps below multiply current values, so they
    // need the results of Initialize, and a second call on the same actor would multiply them
    // again.
    if (m_iGroup != 9 || m_iCreateType == 4 || !w || !w->bBattleUI) return;
    const float a = static_cast<float>(w->iAILevel);
    // A level of 0 has to leave here, because the factors below would turn HP and the rates into
    // 0.
    if ((w->vAIArea.x == 0 && w->vAIArea.y == 0) || a == 0) return;
    // The two area values are the left and right limits on the x axis. An actor standing exactly
    // on a limit is outside.
    if (!(m_vTransform.x > w->vAIArea.x && m_vTransform.x < w->vAIArea.y)) return;
    m_iAILevel = w->iAILevel;
    // Level 1 doubles the two rates and raises HP by a fifth; level 2 gives factors of 4 and 2.4.
    // An m_fAPAdd of 0 stays 0, since it is multiplied too.
    m_fAttackRateAdd *= 2 * a;
    m_fUltraRate *= 2 * a;
    m_fHP = Trunc(static_cast<double>(m_fHP) * 1.2 * a);
    m_fHPMax = Trunc(static_cast<double>(m_fHPMax) * 1.2 * a);
    m_fAPAdd *= 2 * a;
    m_fAPAddSaved *= 2 * a;
    m_fLV += Trunc(2 * a);
    // Each level takes a tenth off: level 3 gives 0.7 and level 10 gives 0. The z of the base
    // scale carries the same factor as the saved colour.
    const float c = (100 - 10 * a) * 0.01f;
    m_vColorSaved = PVRTVec4(c, c, c, c);
    m_vScaleBase.z = c;
    // The thresholds were set from the HP before this boost, so they are taken again at 80 percent
    // of the new value.
    m_fHPThreshold[0] = m_fHPThreshold[1] = 0.8f * static_cast<float>(m_fHP);
}
