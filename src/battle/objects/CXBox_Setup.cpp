// First-frame set-up of a box by its kind: light tint, defence objects, weapon box, bases, mechanics.
#include "battle/objects/CXBox.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "render/CXRenderCamera.h"
#include "render/CXStateLoader.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUIPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Picks the set-up step for a box by its kind, then fills in its stats, position and companion
// objects. The steps for defence objects, bases and mechanics share one path: attach a state row,
// settle the level, run the row through the stat formulas and copy the results into the box's own
// fields. Companions such as a turret, a shadow, a flag or a second base are made along the way
// and copy fields from the box, so those fields must be written first. The world supplies levels,
// lighting and game mode, and the base step writes back the edges of the battle area.
enum { TABLE_HERO = 0, TABLE_BASE = 2, TABLE_BOX = 3, TABLE_MECHANIC = 5 };

const XStatePlayer* GetRow(int iKind, int iID) {
    const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
    return tables ? tables->GetXState(iKind, iID) : nullptr;
}

// The defence slot whose level a defence object takes (types 493..500).
int GetDefenceSlot(int iType) {
    // The slots do not follow the order of the types: 494 takes slot 3 while 496 takes slot 1.
    // Type 501 lands on -1, which leaves it at the level of its side's base.
    switch (iType) {
    case 493: return 0;
    case 496: return 1;
    case 498: return 2;
    case 494: return 3;
    case 495: return 4;
    case 497: return 5;
    case 499: return 6;
    case 500: return 7;
    default: return -1;
    }
}

// A null row and a missing attack both count as 0, so callers may ask for an attack index the row
// does not have.
float AttackValue(const XStatePlayer* row, int i) {
    const XAttack* a = row ? row->GetAttack(i) : nullptr;
    return a ? a->fAP : 0;
}

// The row's attack value of attack i and its HP and DP bases, levelled by the stat formulas.
XStateAbilities RowAbilities(const XStatePlayer* row, int iAttack, int64_t lv, float apAdd = 0, float apRate = 0,
                             float hpAdd = 0, float hpRate = 0) {
    XStateAbilities a;
    a.pXStatePlayer = row;
    // A negative attack index means no attack and gives 0. The row itself is read without a check
    // on the next lines, so it must not be null.
    a.fAP = iAttack >= 0 ? static_cast<int64_t>(AttackValue(row, iAttack)) : 0;
    a.fHP = static_cast<int64_t>(row->fHP);
    a.fDP = static_cast<int64_t>(row->fDP);
    a.fAPAdd = apAdd;
    a.fAPRate = apRate;
    a.fHPAdd = hpAdd;
    a.fHPRate = hpRate;
    a.fLV = lv;
    CXGameUIPlayer::SetStrength(a);
    // Works on what SetStrength left in the same record, so the two calls keep this order.
    CXGameUIPlayer::SetAbilities(a);
    return a;
}

} // namespace

void CXBox::InitBoxState() {
    using Step = void (CXBox::*)();
    struct XKindStep {
        int iKind;
        Step step;
    };
    static const XKindStep kSteps[] = {
        {ID_TYPE_BOX_PLAIN, &CXBox::InitBoxStateDefence},
        {ID_TYPE_BOX_DEFENCE, &CXBox::InitBoxStateDefence},
        {ID_TYPE_BOX_RANDOM_FRAME, &CXBox::InitBoxStateRandomFrame},
        {ID_TYPE_BOX_INDEXED, &CXBox::InitBoxStateIndexed},
        {ID_TYPE_BOX_WEAPON, &CXBox::InitBoxStateWeapon},
        {ID_TYPE_BOX_ROW, &CXBox::InitBoxStateRow},
        {ID_TYPE_BOX_SCALED, &CXBox::InitBoxStateScaled},
        {ID_TYPE_BOX_BASE, &CXBox::InitBoxStateBase},
        {ID_TYPE_BOX_MECHANIC, &CXBox::InitBoxStateMechanic},
    };
    // Kinds without a table entry run no step and get at most the flag below, as the two item
    // kinds do.
    for (const XKindStep& k : kSteps)
        if (k.iKind == m_iBoxType) (this->*k.step)();
    const int t = m_iBoxType;
    if (t == ID_TYPE_BOX_PLAIN || t == ID_TYPE_BOX_ITEM_SPRITE || t == ID_TYPE_BOX_ITEM_SHEET ||
        t == ID_TYPE_BOX_DEFENCE)
        m_bSkipRiderReset = 0;
}

void CXBox::InitBoxStateDefence() {
    XBattleWorld* w = GetWorld();
    // Types 440 to 492 take only the light tint and leave before any level or stat work. A light
    // of exactly zero, or a world with bNoTint set, keeps the box's own colour.
    if (m_iType >= 440 && m_iType <= 492) {
        const PVRTVec3 l = w ? static_cast<PVRTVec3>(w->vLight) : PVRTVec3();
        if (w && !w->bNoTint && (l.x != 0 || l.y != 0 || l.z != 0)) {
            // Each channel is raised by 1.6 and capped just under 1: 0.5 becomes 0.8, while 0.7
            // would give 1.12 and is held at 0.999.
            const PVRTVec3 c(std::min(l.x * 1.6f, 0.999f), std::min(l.y * 1.6f, 0.999f), std::min(l.z * 1.6f, 0.999f));
            m_XRenderDESC.iBlend = 2;
            m_XRenderDESC.vColor = PVRTVec4(c.x, c.y, c.z, 1.0f);
            m_vColorInit = c;
        }
        return;
    }
    if (m_iType < 493 || m_iType > 501) return;
    CXPlayer* pBase = GetSideBase(true);
    // The level comes from the side's base, so without one the object gets no stats and keeps its
    // enable flag.
    if (!pBase) return;
    // Cleared before any companion is made, because both the operator and the turret copy this
    // flag and so start disabled as well. The level below is settled early for the same reason.
    m_bEnable = 0;
    m_fLV = pBase->m_fLV;
    const int iSlot = GetDefenceSlot(m_iType);
    if (iSlot >= 0 && w) m_fLV = w->DefenseLV(m_iBoxIndex, iSlot);
    if (m_iType == 493) {
        // The hidden operator that comes out when the barricade breaks.
        if (w && w->fnCreateBattlePlayer) w->fnCreateBattlePlayer(m_iSideGroup == 9 ? 1 : 0, 18);
        auto* u = ObjCast<CXPlayer>(CreateObject(18, m_iSideGroup));
        if (u) {
            const float dx = IsFlip() ? -100.0f : 100.0f;
            u->SetMotion(1);
            u->m_vTransform = m_vTransform + PVRTVec3(dx, 0, 0);
            u->SetFlip(IsFlip());
            m_vLinkOffset = PVRTVec3(dx, 0, 0);
            u->SetLanding();
            u->OnResetParam();
            u->m_iSideIndex = m_iBoxIndex;
            u->SetTargetBase();
            u->m_bDraw = 0;
            u->m_bCollideBody = 0;
            // Nor does it block: enemies meeting it would take it as a target they can never hit.
            u->m_bCollideEnable2 = 0;
            u->m_bAttackStop2 = 1;
            u->m_bEnable = m_bEnable;
            u->m_bAnimationEnable = 0;
            u->m_fLV = m_fLV;
            // The operator fills both the owner and the followed slot here, unlike the turret of
            // type 500, which is held as followed only.
            SetOwner(u);
            SetFollowed(u);
            m_vFollowTarget = PVRTVec3();
        }
    } else if (m_iType == 500) {
        CreateTurret(m_vTransform + PVRTVec3(0, -50, -1));
        m_vFollowTarget = PVRTVec3();
    }
    // Row numbers start at type 440 as row 1, so type 493 reads row 54 and type 501 row 62.
    const XStatePlayer* row = AttachRow(TABLE_BOX, m_iType - 439);
    if (!row) return;
    const XStateAbilities a = RowAbilities(row, 0, m_fLV);
    m_fAP = a.fAP;
    m_fHP = m_fHPMax = a.fHP;
    m_fDP = m_fDPMax = a.fDP;
    m_vTransformInit = m_vTransform;
}

CXBox* CXBox::CreateTurret(PVRTVec3 vPos) {
    auto* t = ObjCast<CXBox>(CreateObject(501));
    if (!t) return nullptr;
    XBattleWorld* w = GetWorld();
    t->SetXSprite(m_pXSprite, m_pBitmap);
    t->SetMotion(13);
    t->m_vTransform = vPos;
    t->SetFlip(IsFlip());
    t->m_fHPMax = t->m_fHP = m_fHPMax;
    t->m_fDPMax = m_fDPMax;
    t->m_bAttackRush = 1;
    t->m_bDraw = 0;
    t->m_bEnable = m_bEnable;
    t->m_fLV = m_fLV;
    // Grows by one with each level: a turret of level 10 gets 14.
    t->m_iActionCount = static_cast<int>(m_fLV) + 4;
    t->m_iSideGroup = m_iSideGroup;
    // Group 9 holds the enemy units and group 11 their shots, so a turret of the player side aims
    // at 9 and is paired with 11. The other branch mirrors this with 10 and 12.
    if (m_iSideGroup != 9) {
        t->m_iBoxIndex = t->m_iSideIndex = 0;
        t->m_iTargetGroup = 9;
        t->m_iHitShootGroup = 11;
    } else {
        t->m_iBoxIndex = t->m_iSideIndex = 1;
        t->m_iTargetGroup = 10;
        t->m_iHitShootGroup = 12;
        if (w && w->iGameMode == 0) {
            if (CXFx* fx = CreateEffect()) {
                fx->SetXSprite(t->m_pXSprite, t->m_pBitmap);
                fx->SetMotion(20);
                fx->SetName("Fx_Defense57");
                // Placed one unit lower in z than the turret, the same distance as the link offset
                // set below, so the effect does not shift once it follows.
                fx->m_vTransform = vPos - PVRTVec3(0, 0, 1);
                fx->m_vScale = t->m_vScale;
                fx->SetFlip(t->IsFlip());
                fx->SetOwner(t);
                fx->SetFollowed(t);
                fx->m_vLinkOffset = PVRTVec3(0, 0, -1);
            }
        }
    }
    // Comes after the side, target and shot groups are written, so that it works from their final
    // values.
    t->SyncCoreGroups();
    t->SetOwner(this);
    t->SetFollowed(this);
    // The tower holds its turret in the followed slot only: as its owner the turret would take the tower
    // with it when it is destroyed, and the tower rebuilds it.
    SetFollowed(t);
    if (CXObj* shadow = t->OnCreateID(ID_CREATE_FX_SHADOW, nullptr)) shadow->m_vScale *= 0.7f;
    return t;
}

// Returns null before touching the box when the table has no such row, and callers then stop their
// set-up. The parameters go in before the attack actions are created.
const XStatePlayer* CXBox::AttachRow(int iKind, int iID) {
    const XStatePlayer* row = GetRow(iKind, iID);
    if (!row) return nullptr;
    SetParam(row);
    CreateAttackAction();
    return row;
}

void CXBox::InitBoxStateRandomFrame() {
    m_vItemScale.y = 1.0f;
    SetFrame(RandMod(m_iFrameCount));
}

void CXBox::InitBoxStateIndexed() {
    // The second parameter carries the index with 2000 added: 2000 gives index 0 and motion 1,
    // while 2003 gives index 3 and keeps the current motion.
    m_iBoxIndex = m_iBoxParam2 - 2000;
    if (m_iBoxIndex == 0) SetMotion(1);
}

void CXBox::InitBoxStateWeapon() {
    const XBattleWorld* w = GetWorld();
    m_vTransform.z = 600.299f;
    // The stage index serves as the level, and without a world the level is 0.
    m_fLV = w ? w->iStageIndex : 0;
    m_vTransformInit = m_vTransform;
    float fExtra = 0;
    SetGameMode(fExtra);
    const float lv = static_cast<float>(m_fLV);
    // Five HP per level, so at level 5 a box with 100 HP has 125. Attack gains half the level and
    // is cut to a whole number before m_fAPAdd is added: 20 + 2.5 becomes 22.
    m_fHP = static_cast<int64_t>(lv * 5 + static_cast<float>(m_fHP));
    float ap = m_fAPAdd + static_cast<float>(static_cast<int64_t>(lv / 2 + static_cast<float>(m_fAP)));
    CXGameUIPlayer::SetAP(ap, 0.1f);
    m_fAP = static_cast<int64_t>(ap);
    m_fHP = static_cast<int64_t>(fExtra + static_cast<float>(m_fHP));
    m_fHPMax = m_fHP;
}

void CXBox::InitBoxStateRow() {
    XBattleWorld* w = GetWorld();
    if (!w || w->bBoxRowLaid) return;
    // Set before the loop because the objects made there have the placeholder's own type. Without
    // the flag each of them could lay a further row in its own set-up.
    w->bBoxRowLaid = 1;
    for (int i = 1; i <= 19; ++i) {
        CXObj* p = CreateObject(567);
        if (!p) continue;
        // The first object stands 810 to the right of this box and the nineteenth 15390. This box
        // keeps the place at distance 0.
        p->m_vTransform = PVRTVec3(m_vTransform.x + static_cast<float>(i) * 810, m_vTransform.y, m_vTransform.z);
    }
}

void CXBox::InitBoxStateScaled() {
    const float k = GetObjectTable(m_iBoxIndex)[2];
    m_vScale *= k;
    // The scale is changed before these two calls, so whatever they derive from it matches the
    // final size.
    SetAttack();
    SetCollide();
}

void CXBox::InitBoxStateBase() {
    const XStatePlayer* row = AttachRow(TABLE_BASE, m_iType - 540);
    if (!row) return;
    XBattleWorld* w = GetWorld();
    if (m_iBoxIndex >= 0 && m_iBoxIndex <= 5) SetBaseGroup();
    const float fOffset = w ? static_cast<float>(w->fBattleAreaPosMaxX) : 0.0f;
    // The distance grows with the area: a right limit of 5000 gives 1500 + 1000 = 2500. An area of
    // zero, or no world, gives the plain 1500.
    const float V = fOffset > 0 ? 1500 + 0.2f * fOffset : 1500;
    CXRenderCamera* cam = m_pXRenderCamera;
    // Work done once per battle hangs on base index 0. The base levels are set here before BaseLV
    // is read further down.
    if (m_iBoxIndex == 0 && w) {
        w->SetBaseStatLV();
        if (m_pXObjManager) {
            // The loop walks a copy because handling the remove message may change the manager's
            // list.
            const std::vector<CXObj*> snapshot = m_pXObjManager->m_listObj[15];
            for (CXObj* o : snapshot) {
                auto* b = ObjCast<CXPlayer>(o);
                if (!b || b->m_iType != 643) continue;
                b->m_bVisible = 0;
                b->OnSendMessage(MSG_REMOVE, nullptr);
            }
        }
        if (w->iGameMode == 0 && w->iStageType == 12) {
            SetTargetBase();
            if (cam) {
                for (CXObjLink& c : cam->m_pMainCamera)
                    if (CXObj* o = c.Get()) o->m_vTransform = m_vTransform;
                cam->SetCamera(cam->m_pMainCamera[2].Get());
                cam->ResetCamZoom();
                cam->OnMoveCamera();
                // The limits and position are written after OnMoveCamera so that its result does
                // not replace them. A base at x 3000 gives limits 2000 and 4000 and a camera at
                // 3600.
                cam->m_fWorldMinX = m_vTransform.x - 1000;
                cam->m_fWorldMaxX = m_vTransform.x + 1000;
                cam->m_vPos.x = m_vTransform.x + 600;
            }
        }
    }
    // Sets the scale and collision size, so it must run before both are saved below as the initial
    // values.
    SetBaseModel(row, V);
    static const XAttackRange kRanges[4] = {{0, 300, 0}, {0, 600, 0}, {0, 440, 0}, {460, 1100, 0}};
    for (int i = 0; i < 4; ++i)
        m_XAttackRange[i] = kRanges[i];
    m_fLV = w ? w->BaseLV(m_iBoxIndex) : m_fLV;
    // Uses the attack that motion 10 maps to. A row without attacks passes -1 and gets a base
    // attack value of 0.
    const int iAttack = row->iAttackMax > 0 ? GetAttackID(10) : -1;
    const XStateAbilities a = RowAbilities(row, iAttack, m_fLV, m_fAPAdd, m_fAPRate, m_fHPAdd, m_fHPRate);
    m_fAP = a.fAP;
    m_fHP = a.fHP;
    m_fDP = a.fDP;
    // A factor of 0 means no change. It scales the HP and DP of base 1 but not its attack, and is
    // applied before the maxima are copied so that the base starts full.
    if (m_iBoxIndex == 1 && w && w->fEnemyBaseHPFactor != 0) {
        m_fHP = static_cast<int64_t>(static_cast<double>(m_fHP) * w->fEnemyBaseHPFactor);
        m_fDP = static_cast<int64_t>(static_cast<double>(m_fDP) * w->fEnemyBaseHPFactor);
    }
    m_fHPMax = m_fHP;
    m_fDPMax = m_fDP;
    m_vTransformInit = m_vTransform;
    m_vCollideSizeInit = m_vCollide;
    m_vScaleBase = m_vScale;
    m_bFaceMove = 0;
    m_bBaseActive = 1;
    if (w) {
        if (w->pPlayerBase.Get() == this) w->fPlayerBaseX = m_vTransform.x;
        if (w->pEnemyBase.Get() == this) w->fEnemyBaseX = m_vTransform.x;
    }
    const int64_t iStage = w ? w->iStageIndex : 0;
    // Type 546 is weakened in stages 1 and 2: it loses all DP and keeps 40 % of its HP, after the
    // factor above. With 1000 HP and a factor of 1.5 it ends at 600.
    if (m_iType == 546 && (iStage == 1 || iStage == 2)) {
        m_fDP = m_fDPMax = 0;
        m_fHP = m_fHPMax = static_cast<int64_t>(static_cast<double>(m_fHP) * 0.4);
    }
    if (w && (w->iGameMode == 1 || w->iGameMode == 2)) CreateFlagFx();
    // Only indices 0 and 1 get a partner. The partner receives index 2 or 3, which keeps it from
    // making another one.
    if (w && w->iBasesPerSide == 2 && (m_iBoxIndex == 0 || m_iBoxIndex == 1)) CreateSecondBase();
    // The area ends at the outer side of the first bases: with the left base at x 500 and a width
    // of 200, the left edge is 400.
    if (w && m_iBoxIndex == 0) w->fAreaLeft = m_vTransformInit.x - 0.5f * GetBoxCollide(-1);
    if (w && m_iBoxIndex == 1) w->fAreaRight = m_vTransformInit.x + 0.5f * GetBoxCollide(-1);
}

void CXBox::SetBaseModel(const XStatePlayer* row, float V) {
    const XBattleWorld* w = GetWorld();
    const int side = m_iSideGroup == 9 ? 1 : 0;
    // The model is the base's own type: the side's stage word names the first base's, not a second base's,
    // and a player base made for a battleship the player cannot own stands as type 547.
    const int model = m_iType - 541;
    // Model 8, type 549, is set up even while the base is inactive. The others then keep the scale
    // and collision size they have.
    if (model != 8 && IsDeactive()) return;
    const auto FromRow = [&] {
        m_vScale = PVRTVec3(row->fScale, row->fScale, row->fScale);
        m_vCollide = PVRTVec3(row->vCollide.x, row->vCollide.y, row->vCollide.z);
    };
    switch (model) {
    case 0:
    case 1:
    case 2:
    case 6:
    case 9:
    case 10:
    case 11: {
        m_fMoveDistance = V;
        m_fSpeedWalk = 7.0f;
        FromRow();
        CXObj* shadow = OnCreateID(ID_CREATE_FX_SHADOW, nullptr);
        if (auto* s = ObjCast<CXPlayer>(shadow)) {
            s->m_vScaleBase = s->m_vScale;
            if (model == 10 || model == 11) {
                s->SetXSprite(m_pXSprite, m_pBitmap);
                s->SetMotion(26);
            }
        }
        break;
    }
    case 3:
    case 4:
    case 5: {
        m_fMoveDistance = V;
        FromRow();
        // Models 3 and 4 go without the effect in game mode 0 when the side's iBaseEffect is 0.
        // Model 5 is never skipped.
        const bool bSkip = model != 5 && w && w->iGameMode == 0 && w->iBaseEffect[side] == 0;
        if (bSkip) break;
        if (CXFx* fx = CreateEffect(2)) {
            fx->SetXSprite(m_pXSprite, m_pBitmap);
            fx->SetMotion(model == 5 ? 24 : 12);
            if (model == 5) fx->SetName("Fx_Map_Base06");
            fx->m_vScale = m_vScale;
            fx->m_vTransform = m_vTransform - PVRTVec3(0, 0, 0.1f);
            fx->SetFlip(IsFlip());
            fx->m_bAnimationEnable = 0;
        }
        break;
    }
    case 7: {
        m_fMoveDistance = V;
        m_fSpeedWalk = 7.0f;
        FromRow();
        CreateAttackType();
        // The attack and defence type data are created before their entries are set.
        SetAttackType(0, 3.0f);
        CreateDefenseType();
        SetDefenseType(0, 0.3f);
        if (CXObj* s = OnCreateID(ID_CREATE_FX_SHADOW, nullptr))
            s->m_vScale = PVRTVec3(s->m_vScale.x * 1.5f, s->m_vScale.y * 1.2f, s->m_vScale.z * 1.5f);
        break;
    }
    case 8:
        m_fMoveDistance = 0;
        m_fSpeedWalk = 0;
        FromRow();
        break;
    default: break;
    }
}

void CXBox::CreateFlagFx() {
    XBattleWorld* w = GetWorld();
    VXSPRITE* sheet = (w && w->fnLoadSpriteGameBattle) ? w->fnLoadSpriteGameBattle(62) : nullptr;
    CXFx* fx = CreateEffect();
    if (!fx) return;
    // Nation and CommanderName are asked only for indices 0 to 5, so a box outside that range
    // borrows the nearest one.
    const int i = std::clamp(m_iBoxIndex, 0, 5);
    if (sheet) fx->Create2D(sheet);
    fx->SetMotion(w ? w->Nation(i) : 0);
    fx->m_vScale = PVRTVec3(1, 1, 1);
    fx->m_vTransform = m_vTransform;
    fx->SetName("Fx_Particle_Nation");
    fx->SetOwner(this);
    fx->SetFollowed(this);
    fx->SetTargetSlave();
    // Keeps the flag 80 to one side, changing sides with the flip, and raised by the collision
    // height, since smaller y is higher.
    fx->m_vLinkOffset = PVRTVec3(IsFlip() ? 80.0f : -80.0f, -m_vCollide.y, -0.3f);
    fx->m_iDeleteTick = 0;
    fx->m_bHoldLastFrame = 1;
    const std::string name = w ? w->CommanderName(i) : std::string();
    fx->SetFontTitle(name.empty() ? "Commander" : name);
}

void CXBox::CreateSecondBase() {
    XBattleWorld* w = GetWorld();
    const int side = m_iBoxIndex == 1 ? 1 : 0;
    m_vTransform.z = 550;
    // The model travels in the type, from which SetBaseModel recovers it: model 6 makes type 547.
    // The world must exist, which the caller checks.
    auto* b = ObjCast<CXBox>(CreateObject(541 + w->SecondBaseModel(side)));
    if (!b) return;
    b->m_vTransform = PVRTVec3(m_vTransform.x, c_fGround - b->m_fAir, 650);
    b->SetFlip(IsFlip());
    b->SetBaseIndex(side == 0 ? 2 : 3);
    (side == 0 ? w->pPlayerBases[1] : w->pEnemyBases[1]) = b;
}

void CXBox::InitBoxStateMechanic() {
    const XStatePlayer* row = AttachRow(TABLE_MECHANIC, m_iType - 594);
    if (!row) return;
    XBattleWorld* w = GetWorld();
    m_fLV = static_cast<int64_t>(row->fLV);
    m_fAttackRateAdd = row->fAG;
    m_fUltraRate = row->fUT;
    m_fCritical = row->fCritical;
    // The low-HP check returns the rate bonus to this base every frame.
    m_fAPRateSaved = m_fAttackRateAdd;
    // Types 595 to 597 map to 0 to 2. Index 0 keeps the level written in its row.
    if (m_iBoxIndex != 0 && w) m_fLV = w->MechanicLV(m_iBoxIndex, std::clamp(m_iType - 595, 0, 2));
    CXPlayer* pMaster = GetMaster();
    if (pMaster) m_fDamageRate = pMaster->m_fDamageRate;
    const XStateAbilities a = RowAbilities(row, row->iAttackMax > 0 ? GetAttackID(10) : -1, m_fLV);
    m_fHP = m_fHPMax = a.fHP;
    m_fAP += a.fAP;
    // Taken from the mechanic's own HP, before a rider's share is added: 1000 HP gives thresholds
    // of 800, whatever the rider brings.
    for (float& f : m_fHPThreshold)
        f = 0.8f * static_cast<float>(m_fHP);
    SetProtection(90);
    m_iInvincible = 1;
    m_iInvincibleMax = 150;
    m_fSpeedWalk = m_fSpeedWalkBase = row->fSpeed;
    if (!pMaster || !pMaster->m_pXStatePlayer) return;
    // A rider hero lends its strength: 45 % of its HP and half of each attack.
    const XStatePlayer* hero = GetRow(TABLE_HERO, pMaster->m_iType);
    if (!hero) return;
    XStateAbilities h;
    h.pXStatePlayer = hero;
    h.fHP = static_cast<int64_t>(hero->fHP);
    h.fLV = pMaster->m_fLV;
    // The hero's record is raised to its own level first, so the 45 % is taken from the levelled
    // HP and not from the row's base value.
    CXGameUIPlayer::SetPlayerLevelUpMax(h, 0);
    CXGameUIPlayer::SetStrength(h);
    CXGameUIPlayer::SetAbilities(h);
    m_fHP = m_fHPMax = m_fHP + static_cast<int64_t>(0.45 * static_cast<double>(h.fHP));
    const int n = std::min(row->iAttackMax, hero->iAttackMax);
    // Covers the attacks both rows have, at most three and at least one. Counts of 4 and 2 give
    // two passes; a count of 0 still gives one, where a missing attack yields 0.
    for (int i = 0; i < 3 && i < std::max(n, 1); ++i) {
        XStateAbilities ha;
        ha.pXStatePlayer = hero;
        ha.fAP = static_cast<int64_t>(AttackValue(hero, i));
        ha.fLV = pMaster->m_fLV;
        CXGameUIPlayer::SetAbilities(ha);
        m_fBaseAttackAP[i] = 0.5f * static_cast<float>(ha.fAP);
    }
}
