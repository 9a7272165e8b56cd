// Equipment: weapon parts and items, kind changes, pending costume modules, suits, mechanics, carried objects.
#include "battle/core/CXPlayer.h"

#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "render/VXSPRITE.h"
#include "render/XPartsModule.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

// Carried objects by kind: weight, hit points, two factors.
constexpr float kParts[42][4] = {
    {2.0f, 5, 1, 1},       {2.2f, 10, 1, 1},      {2.4f, 15, 1, 1},     {2.6f, 20, 1, 1},     {2.8f, 25, 1, 1},
    {3.0f, 30, 1, 1},      {3.0f, 4, 1, 1},       {3.2f, 4, 1, 1},      {3.4f, 5, 1, 1},      {3.6f, 5, 1, 1},
    {3.8f, 6, 1, 1},       {4.0f, 6, 1, 1},       {0.7f, 10, 1, 1},     {0.8f, 10, 1, 1},     {0.9f, 20, 1, 1},
    {1.0f, 20, 1, 1},      {1.1f, 30, 1, 1},      {1.2f, 30, 1, 1},     {0.4f, 40, 1, 1},     {0.5f, 40, 1, 1},
    {0.6f, 50, 1, 1},      {0.7f, 50, 1, 1},      {0.8f, 60, 1, 1},     {0.9f, 60, 1, 1},     {2.0f, 4, 1, 1},
    {2.2f, 4, 1, 1},       {2.4f, 5, 1.2f, 1.2f}, {2.6f, 5, 1, 1},      {2.8f, 6, 1, 1},      {2.9f, 6, 1, 1},
    {20, 150, 0.8f, 0.8f}, {0, 800, 0.8f, 0.8f},  {0, 50, 0.7f, 0.7f},  {0, 500, 0.7f, 0.7f}, {0, 500, 0.7f, 0.7f},
    {0, 300, 1, 1},        {0, 50, 1, 1},         {0, 100, 0.7f, 0.7f}, {0, 100, 0.7f, 0.7f}, {0, 80, 0.7f, 0.7f},
    {0, 120, 0.7f, 0.7f},  {1, 2, 1, 1},
};

// A row gives the starting ammunition, the number of modules to create and where each module sits
// in the unit's bitmap. Only the first nModules entries of vSrc are read, so nModules must not
// exceed 4.
struct XWeaponRow {
    int iType;
    int iAmmo;
    int nModules;
    PVRTVec2 vSrc[4];
};

// Having a row here is what makes a type count as armed: SetXPartsInitial and SetXPartsEnd both
// return at once for a type without one. A new armed type therefore needs a row before either will
// act on it.
constexpr XWeaponRow kWeapons[] = {
    {25, 621, 1, {{80, 350}}},
    {26, 40, 1, {{60, 350}}},
    {27, 15, 1, {{60, 337}}},
    {130, 15, 1, {{60, 337}}},
    {36, 25, 1, {{60, 337}}},
    {131, 25, 1, {{60, 337}}},
    {37, 180, 4, {{80, 344}, {561, 2}, {499, 143}, {13, 563}}},
    {181, 121, 1, {{105, 362}}},
    {184, 221, 1, {{105, 362}}},
};

// The null result doubles as the test for an unarmed type, so callers must check it before reading
// the row.
const XWeaponRow* FindWeapon(int iType) {
    for (const XWeaponRow& r : kWeapons)
        if (r.iType == iType) return &r;
    return nullptr;
}

// The hero's body on the mechanic: source rectangle (x, y, width, height) of its sprite by type.
struct XRiderRect {
    // Both ends of the range are inclusive. The ranges do not overlap, so the order of the rows
    // does not affect which one is found.
    int iFirst, iLast;
    PVRTVec4 vRect;
};
const XRiderRect kRiderRects[] = {
    {1, 37, {8, 6, 110, 104}},      {38, 38, {8, 4, 110, 104}},     {39, 39, {8, 4, 110, 110}},
    {40, 42, {8, 6, 110, 104}},     {43, 43, {8, 4, 110, 104}},     {44, 105, {8, 6, 110, 104}},
    {750, 751, {8, 6, 134, 142}},   {752, 752, {292, 3, 76, 57}},   {753, 753, {8, 6, 134, 142}},
    {754, 754, {753, 2, 97, 104}},  {755, 755, {12, 217, 173, 197}}, {756, 756, {11, 13, 280, 129}},
    {757, 757, {700, 8, 276, 118}}, {760, 760, {7, 6, 155, 124}},   {761, 761, {309, 6, 217, 139}},
    {762, 762, {324, 3, 186, 111}}, {763, 763, {131, 2, 342, 156}}, {764, 764, {325, 6, 150, 158}},
    {765, 765, {150, 8, 327, 183}}, {766, 766, {1, 4, 343, 293}},   {767, 767, {292, 9, 194, 251}},
    {770, 774, {34, 74, 180, 162}}, {775, 775, {46, 16, 92, 108}},  {776, 777, {4, 22, 242, 198}},
    {778, 778, {28, 22, 182, 138}}, {779, 779, {40, 28, 136, 142}}, {780, 780, {62, 34, 118, 122}},
    {781, 781, {12, 20, 134, 184}}, {782, 782, {30, 16, 174, 184}}, {783, 783, {26, 22, 166, 158}},
    {784, 784, {16, 20, 218, 232}},
};

} // namespace

// Types that fall between the ranges, such as 758, 759, 768 and 769, get an all-zero rectangle.
// CreateMechanic copies the result into the rider module as it is, so a new rider type needs its
// own row.
PVRTVec4 CXPlayer::GetRiderRect(int iType) {
    for (const XRiderRect& r : kRiderRects)
        if (iType >= r.iFirst && iType <= r.iLast) return r.vRect;
    return PVRTVec4(0, 0, 0, 0);
}

// The clamp means that any kind yields a valid row of four floats. The empty-handed value -1 reads
// row 0 and kinds past the end read row 41, so the result cannot tell a caller whether the kind
// was real.
const float* CXPlayer::GetPartsTable(int iKind) {
    return kParts[std::clamp(iKind, 0, 41)];
}

// Kinds arrive offset by 1000: 1012 selects row 12 and gives 10 hit points, and 1050 is cut to row
// 41 with 2. An argument of 1000 or less falls back to row 0 with 5 hit points.
void CXPlayer::CreateParts(int iArg) {
    m_iPartsKind = iArg > 1000 ? std::min(iArg - 1000, 41) : 0;
    m_fPartsHP = m_fPartsHPMax = GetPartsTable(m_iPartsKind)[1];
}

// A null or empty name is ignored, so a name set earlier stays in place.
void CXPlayer::SetCreateGameItemName(const char* szName) {
    if (szName && szName[0] != 0) m_pGameItemName = szName;
}

// Arms the unit from its table row. The type and the sprite must already be set: with either
// missing, neither the ammunition nor the modules are touched.
void CXPlayer::SetXPartsInitial() {
    const XWeaponRow* r = FindWeapon(m_iType);
    if (!r || !m_pXSprite) return;
    m_iXPartsAmmo = r->iAmmo;
    CreateModule(r->nModules);
    // The bound uses both the row's count and the unit's actual module count, and the pointer test
    // covers a unit left without a module array.
    for (int i = 0; i < r->nModules && i < m_iModuleCount && m_pXModule; ++i) {
        m_pXModule[i].vSrcPos = r->vSrc[i];
        m_pXModule[i].pBitmap = m_pBitmap;
    }
}

// Takes the weapon off the unit and throws it as an effect that carries the remaining ammunition,
// the state record and the original type. The attack motion and the armed bullet are cleared
// first, so they are reset even when nothing is thrown.
void CXPlayer::SetXPartsEnd() {
    // Type 25 has a table row for its setup but is left out here, so this method does not throw
    // its weapon.
    if (!FindWeapon(m_iType) || m_iType == 25) return;
    m_iAttackMotion = 0;
    m_bBulletArmed = 0;
    // The owner's group, when there is one, decides instead of the unit's own. In groups 9 and 10,
    // with ammunition left or hit points at 0, the weapon is thrown only while module 0 still has
    // a bitmap. The loop below clears that bitmap, so a repeated call under the same conditions
    // stops here.
    const int g = m_iGroupOwner != 0 ? m_iGroupOwner : m_iGroup;
    if ((g == 9 || g == 10) && (m_iXPartsAmmo > 0 || m_fHP == 0)) {
        if (m_iModuleCount == 0 || !m_pXModule || !m_pXModule[0].pBitmap) return;
    }
    for (int i = 0; i < m_iModuleCount && m_pXModule; ++i)
        m_pXModule[i].pBitmap = nullptr;
    const float dx = 45 * m_vScale.x * GetDirect();
    CXFx* fx =
        CreateFx(619, -1, 27, PVRTVec3(m_vTransform.x + dx, m_vTransform.y - 125 * m_vScale.x, m_vTransform.z - 0.15f));
    if (!fx) return;
    // CreateFx was given sprite -1 and set motion 27 with no sprite loaded, so the motion is set
    // again once the unit's own sprite and bitmap are in place.
    fx->SetXSprite(m_pXSprite, m_pBitmap);
    fx->SetMotion(27);
    fx->m_vScale = m_vScale;
    fx->SetFlip(IsFlip());
    fx->m_bHoldLastFrame = 1;
    fx->m_bDeleteAnimationEnd = 0;
    fx->m_bCollideEnable = fx->m_bGroundCollide = 1; // the thrown part lands instead of falling through
    fx->SetName("Enemy21_Boom03");
    // The sign is opposite to the facing, so the weapon flies up and backwards although it starts
    // 45 scaled units in front of the unit.
    fx->m_XMotionDamage.vJump = PVRTVec3(-7 * GetDirect(), -7, 0);
    fx->m_bJump = 1;
    fx->m_bMoveBackward = 0;
    fx->m_iXPartsAmmo = m_iXPartsAmmo;
    fx->m_pXStatePlayer = m_pXStatePlayer;
    fx->m_iTypeInit = m_iType;
    // A weapon from group 9 is marked for group 10, and one from any other group is marked for
    // group 9.
    fx->m_iDropTargetGroup = m_iGroup == 9 ? 10 : 9;
    if (m_iType == 36 || m_iType == 131 || m_iType == 181 || m_iType == 184) fx->m_vRotateDelta.z = -30;
}

// Runs down the item timer by one per call and, once it reaches 0, makes a unit of type 153 drop
// its weapon and return to ordinary behaviour. Other types only have their timer counted.
void CXPlayer::SetXItemsEnd() {
    if (m_iXItemsTick != 0) {
        m_iXItemsTick = std::max(m_iXItemsTick - 1, 0);
        // Low health ends the item early: with a maximum of 1000, 199 hit points clear the timer
        // at once while 200 let it run on.
        if (static_cast<double>(m_fHP) < 0.2 * static_cast<double>(m_fHPMax)) m_iXItemsTick = 0;
    }
    if (m_iXItemsTick > 0 || m_iType != 153) return;
    const float dx = 45 * m_vScale.x * GetDirect();
    if (CXFx* fx = CreateFx(619, -1, 27,
                            PVRTVec3(m_vTransform.x + dx, m_vTransform.y - 125 * m_vScale.x, m_vTransform.z - 0.15f))) {
        // The dropped weapon is drawn from the item-carrying kind's own sprite, not the effect's.
        const XBattleWorld* w = GetWorld();
        // Index 0 stands for group 10 and index 1 for every other group. If the hook is absent or
        // returns nothing, the effect is still thrown, but no sprite is assigned to it here.
        if (VXSPRITE* s = w && w->fnGetBattleSprite ? w->fnGetBattleSprite(m_iGroup == 10 ? 0 : 1, 153) : nullptr) {
            fx->SetXSprite(s, s->pBitmap);
            fx->SetMotion(27);
        }
        fx->m_vScale = m_vScale;
        fx->m_bCollideEnable = fx->m_bGroundCollide = 1;
        fx->m_bEnable = 1; // takes part in contacts: it lands through the effect's landing rows
        fx->m_bHoldLastFrame = 1;
        fx->m_vRotateDelta.z = -30;
        fx->SetName("BoxItem_Weapon01");
        fx->m_bMoveBackward = 0;
        fx->m_XMotionDamage.vJump = PVRTVec3(-7 * GetDirect(), -7, 0);
        fx->m_bJump = 1;
        fx->m_iXItemsTick = m_iXItemsTick;
        fx->m_pXStatePlayer = m_pXStatePlayer;
        fx->SetFlip(IsFlip());
        fx->m_iTypeInit = m_iType;
    }
    if (IsGroupPlayer()) {
        // The order matters: the sprite lookup uses the new type, and the old state record is
        // cleared before SetArmor so that it cannot be reused for the new kind. SetXPartsRecursive
        // comes last because it reads the record and then clears m_iTypeNext.
        if (m_iTypeNext != 0) {
            m_iType = m_iTypeNext;
            const XBattleWorld* w = GetWorld();
            if (w && w->fnGetBattleSprite)
                if (VXSPRITE* s = w->fnGetBattleSprite(m_iGroup == 10 ? 0 : 1, m_iType)) m_pXSprite = s;
            m_pXStatePlayer = nullptr;
            SetArmor();
            SetXPartsRecursive();
        } else {
            // With no type waiting, the current motion is saved now, because SetMotion(1) below
            // replaces it.
            m_iAttackFinishMotion = GetMotion();
        }
    }
    SetMotion(1);
    m_iFrameStepOnce = 0;
    // The target and the used attack distance belong to the old kind's attacks and are dropped.
    // The walking speed below is the one SetXPartsRecursive may just have replaced.
    m_ppTarget[ID_TARGET_TARGET].Reset();
    m_fAttackDistUsed = 0;
    m_vMoveDelta.x = m_fSpeedWalk * GetDirect();
}

// Rebuilds the attack list, speeds, guard, scale and collision size from the state record after a
// change of kind. Without a record the attack list stays empty and the other figures keep their
// old values, but the resets in the second half still run.
void CXPlayer::SetXPartsRecursive() {
    m_piAttackAction.reset();
    m_iAttackActionCount = 0;
    if (const XStatePlayer* r = m_pXStatePlayer) {
        CreateAttackAction();
        m_fSpeedWalk = m_fSpeedWalkBase = r->fSpeed;
        m_fSpeedRun = m_fSpeedRunBase = r->fRun;
        m_fGuard = r->fGuard;
        m_fGuardBottom = r->fGuardBottom;
        m_fGuardAttackCount = r->fGuardAttackCount;
        // Filled only when it is 0, so a guard value already in use survives the change. The
        // attack count takes precedence over the plain guard figure.
        if (m_fGuardValue == 0) m_fGuardValue = m_fGuardAttackCount != 0 ? m_fGuardAttackCount : m_fGuard;
        m_vScale = PVRTVec3(r->fScale, r->fScale, r->fScale);
        m_vCollide = PVRTVec3(r->vCollide.x, r->vCollide.y, r->vCollide.z);
        if (m_iGroup == 10 && m_iSideIndex == 0) UnlockAttacksByLevel();
    }
    m_iAttackMotion = 0;
    m_fAttackForceDist = 0;
    m_iAttackForceMotion = 0;
    // Clearing this marks the change as done; otherwise SetXItemsEnd would find the same type
    // still waiting.
    m_iTypeNext = 0;
    // A saved height of 0 means nothing was saved, and the unit then keeps its present height and
    // flying state.
    if (m_fAirSaved != 0) {
        m_fAir = m_fAirSaved;
        m_iFly = 1;
    }
    const int t = m_iType;
    // Type 48 keeps its tint through a kind change; its neighbours lose theirs.
    if (t == 47 || t == 49 || t == 50 || (t >= 52 && t <= 54) || t == 56 || t == 57) m_iTintMode = 0;
}

// Writes the enabled flag of each attack, which is the first of the two values stored per attack.
// An attack with iLV 5 needs 4 < m_fLV, so it is closed at level 4 and open at level 5. Attacks
// with level 0 or with no record are open from the start.
void CXPlayer::UnlockAttacksByLevel() {
    if (!m_piAttackAction) return;
    for (int i = 0; i < m_iAttackActionCount; ++i) {
        const XAttack* a = GetXAttack(i);
        m_piAttackAction[i * 2] = !a || a->iLV == 0 || a->iLV - 1 < m_fLV ? 1 : 0;
    }
}

// Moves the waiting costume modules onto the unit and frees the waiting list, so a second call
// does nothing. Only the overlap is copied: with 3 live modules and 5 waiting, the last 2 are
// discarded, while surplus live modules stay unchanged.
void CXPlayer::SetXPartsCostumeID() {
    if (!m_pXModulePending) return;
    if (!m_pXModule) CreateModule(m_iModulePendingCount);
    const int n = std::min(m_iModuleCount, m_iModulePendingCount);
    for (int i = 0; i < n && m_pXModule; ++i)
        m_pXModule[i] = m_pXModulePending[i];
    m_pXModulePending.reset();
    m_iModulePendingCount = 0;
}

void CXPlayer::SetCreateMechanicID() {
    if (m_iUnitTableKind != 0) {
        m_iMechanicID = 0;
        return;
    }
    const XBattleWorld* w = GetWorld();
    if (!w) return;
    // The entry is clamped to 62 places: type 1 reads entry 0, and type 62 and everything above it
    // read entry 61.
    const int iEntry = std::clamp(m_iType - 1, 0, 61);
    int id = 0;
    if (m_iVSPlayerIndex == 0) {
        if (w->fnGetHeroMechanic) id = w->fnGetHeroMechanic(iEntry);
    } else if (m_iVSPlayerIndex >= 1 && m_iVSPlayerIndex <= 5 && w->pEnemySuits) {
        id = w->pEnemySuits[m_iVSPlayerIndex][iEntry].iHeader[4]; // words 0-2 are suits, 4 the mechanic
    }
    // An id of 0, which is what remains when no table or hook answers, fails this range test and
    // leaves m_iMechanicID as it was.
    if (id < 140000 || id > 140002) return;
    // The id is stored before the mechanic is built, and any nonzero id makes SetCreateSuitsID
    // return without applying suit factors.
    m_iMechanicID = id;
    CreateMechanic(id);
}

// Builds the mechanic around this unit, which becomes its rider. Ids 140000 to 140002 become
// variants 0 to 2 and object types 595 to 597. Every failure returns before the rider is hidden,
// so a hero without a mechanic stays drawn and active.
CXPlayer* CXPlayer::CreateMechanic(int iMechanicID) {
    XBattleWorld* w = GetWorld();
    const int m = iMechanicID - 140000;
    if (!w || !w->fnCreateObj || m < 0 || m > 2) return nullptr;
    // The sprite is checked before the object is created, so a missing sprite leaves no half-built
    // mechanic in the world.
    if (!w->fnGetMechanicSprite || !w->fnGetMechanicSprite(m)) return nullptr;
    auto* mech = ObjCast<CXBox>(w->fnCreateObj(iMechanicID - 139405, m_iGroup));
    if (!mech) return nullptr;
    mech->m_vTransform = PVRTVec3(m_vTransform.x, c_fGround, m_vTransform.z);
    mech->m_pXRenderCamera = m_pXRenderCamera;
    mech->SetFlip(IsFlip());
    if (!IsDeactive()) {
        mech->SetOwner(this);
        m_ppTarget[ID_TARGET_SLAVE] = mech;
    }
    mech->m_iVSPlayerIndex = m_iVSPlayerIndex;
    // The rider's side slot is the box's own: its group and its level in the side's mechanic table follow it.
    mech->m_iBoxIndex = m_iVSPlayerIndex;
    mech->SetBaseGroup();
    if (m == 0) {
        mech->m_vScale *= 1.25f;
        mech->m_vScaleBase = mech->m_vScale;
    }
    if (m_iGroup == 9) {
        mech->m_iTargetGroup = 10;
        mech->m_iHitShootGroup = 12;
    }
    // The rider is drawn by the mechanic from the hero's own (or costume) bitmap.
    _MyBitmap* rider = m_pBitmap;
    // A costume bitmap replaces the unit's own only when the costume sprite really has one, so the
    // rider keeps a usable picture otherwise.
    if (m_iUnitTableKind == 0 && w->fnGetCostumeSprite)
        if (const VXSPRITE* c = w->fnGetCostumeSprite(m_iGroup == 10 ? 0 : 1, m_iType); c && c->pBitmap)
            rider = c->pBitmap;
    const PVRTVec4 rect = GetRiderRect(m_iType);
    constexpr int kModules[3] = {9, 4, 5};
    mech->CreateModule(kModules[m]);
    XPartsModule* mod = mech->m_pXModule;
    if (mod && mech->m_iModuleCount > 0) {
        mod[0].vSrcPos = PVRTVec2(8, 6);
        mod[0].pBitmap = m == 0 ? nullptr : rider;
        mod[0].vSrcReplace = PVRTVec2(rect.x, rect.y);
        mod[0].vSrcReplaceSize = PVRTVec2(rect.z, rect.w);
        if (m == 0) {
            // Seven positions are given for nine requested modules; the last two keep what
            // CreateModule gave them. When there is a rider bitmap, the first two are overwritten
            // just below, because this variant draws the rider through two modules.
            constexpr float kFixed[7][2] = {{153, 5}, {643, 93}, {442, 4}, {538, 6}, {575, 185}, {443, 188}, {354, 2}};
            for (int i = 0; i < 7 && i < mech->m_iModuleCount; ++i)
                mod[i].vSrcPos = PVRTVec2(kFixed[i][0], kFixed[i][1]);
            if (rider && mech->m_iModuleCount > 1) {
                mod[0].vSrcPos = PVRTVec2(350, 196);
                mod[1].vSrcPos = PVRTVec2(347, 101);
                for (int i = 0; i < 2; ++i) {
                    mod[i].pBitmap = rider;
                    mod[i].vSrcReplace = PVRTVec2(rect.x, rect.y);
                    mod[i].vSrcReplaceSize = PVRTVec2(rect.z, rect.w);
                }
            }
        }
    }
    mech->m_iGroup = m_iGroup;
    mech->OnCreateID(0, nullptr);
    // Inside, the rider is neither drawn nor a target: blows land on the mechanic.
    m_bDraw = 0;
    m_bActive = 0;
    m_ppTarget[ID_TARGET_BOX] = mech;
    return mech;
}

// The two kinds of empty answer differ. Null means the world has no suit tables at all, and the
// caller then keeps a record it already has. The zero record means there are tables but nothing
// for this unit, and it replaces the earlier record. Type 752 becomes group 1, entry 2.
const float* CXPlayer::GetSuitsFactor() const {
    static const float kNone[22] = {};
    const XBattleWorld* w = GetWorld();
    if (!w || (!w->pPlayerSuits && !w->pEnemySuits)) return nullptr;
    const int t = m_iType;
    int iGroup = -1, iEntry = 0;
    if (t >= 1 && t <= 105)
        iGroup = 0, iEntry = t - 1;
    else if (t >= 750 && t <= 759)
        iGroup = 1, iEntry = t - 750;
    else if (t >= 760 && t <= 769)
        iGroup = 2, iEntry = t - 760;
    else if (t >= 770 && t <= 784)
        iGroup = 3, iEntry = t - 770;
    if (iGroup < 0 || iEntry >= XGAME_PLAYER_UNITS) return kNone;
    // Slot 0 is looked up by group and entry, slots 1 to 5 by slot and entry alone.
    if (m_iVSPlayerIndex == 0) return w->pPlayerSuits ? w->pPlayerSuits[iGroup][iEntry].k : kNone;
    if (m_iVSPlayerIndex >= 1 && m_iVSPlayerIndex <= 5 && w->pEnemySuits)
        return w->pEnemySuits[m_iVSPlayerIndex][iEntry].XFactors.k;
    return kNone;
}

// Applies the suit record to the unit's figures. Many of the changes multiply or add to the
// current value, so a second call on the same unit would stack them. A factor of 0 means no
// effect.
void CXPlayer::SetCreateSuitsID(int& bShield) {
    if (m_iMechanicID != 0 || m_iVSPlayerIndex > 5) return;
    // The slot's suit tables choose the record; without tables a record given beforehand stays.
    if (const float* f = GetSuitsFactor()) m_pSuitsFactor = f;
    if (!m_pSuitsFactor) return;
    const float* k = m_pSuitsFactor;
    auto grow = [](auto& v, float f) { v = static_cast<std::remove_reference_t<decltype(v)>>(v * (1 + f)); };
    if (k[0] != 0) {
        m_fHP = static_cast<int64_t>(static_cast<double>(m_fHP) * (1 + k[0]));
        // The maximum is taken from the raised current value, not scaled by itself, so the unit
        // should be at full health when this runs: 1000 with a factor of 0.5 gives 1500 for both.
        m_fHPMax = m_fHP;
    }
    if (k[1] != 0) m_fAP = static_cast<int64_t>(static_cast<double>(m_fAP) * (1 + k[1]));
    if (k[2] != 0) m_fDP = static_cast<int64_t>(static_cast<double>(m_fDP) * (1 + k[2]));
    if (k[3] != 0) m_fDPMax = static_cast<int64_t>(static_cast<double>(m_fDPMax) * (1 + k[3]));
    if (k[4] != 0) grow(m_fCritical, k[4]);
    if (k[5] != 0) grow(m_fAttackRateAdd, k[5]);
    if (k[6] != 0) grow(m_fUltraRate, k[6]);
    if (k[7] != 0) {
        // Taking the larger value means that a negative factor cannot reduce the jump height or
        // the running speed.
        m_fMoveHeight = std::max(m_fMoveHeight, m_fMoveHeight * (1 + k[7]));
        m_fSpeedRun = std::max(m_fSpeedRun, m_fSpeedRun * (1 + k[7]));
    }
    // Each of the three factors is added to all three delay rates, so they accumulate: 0.25 in two
    // of them raises every rate by 0.5.
    for (int i : {10, 11, 18})
        if (k[i] != 0)
            for (int d = 0; d < 3; ++d)
                m_fDelayRate[d] += k[i];
    // The flag is only ever raised here, so the caller must give bShield its starting value.
    if (k[12] != 0) bShield = 1;
    if (k[13] != 0) {
        m_bHulkMode = 1;
        m_iSuitsHulkModeID = static_cast<int64_t>(k[13]);
        plat::LogDebug("m_iSuitsHulkModeID, %d, %lld", static_cast<int>(m_iType),
                       static_cast<long long>(m_iSuitsHulkModeID));
    }
    if (k[14] != 0) {
        m_iSuitsRebirthState = 1;
        m_fSuitsRebirthHPRate = k[14];
        ++m_iSuitsRebirthUses;
        plat::LogDebug("m_fSuitsRebirthHPRate, %.2f, %d", k[14], m_iSuitsRebirthUses);
    }
    if (k[15] != 0) {
        m_iInvincible = 1;
        m_iInvincibleMax = 90;
        m_iSuitsSkillCount = static_cast<int>(k[15]);
        plat::LogDebug("m_iSuitsSkillCount, %d, %d", static_cast<int>(m_iType), m_iSuitsSkillCount);
    }
    if (k[16] != 0) {
        m_fDamagedAP = k[16];
        plat::LogDebug("m_fDamagedAP, %d, %.2f", static_cast<int>(m_iType), m_fDamagedAP);
    }
    // The cap of 1 limits the bonus in CreateSuitsLife to the unit's own maximum hit points.
    if (k[17] != 0) m_fShieldRate = std::min(k[17], 1.0f);
    if (k[19] != 0) {
        m_iInvincibleSuitsState = 1;
        m_bInvincibleSuits = 1;
        // The limit has a floor of 30: a factor of 12 gives 30, and 45 stays 45. The shadow limit
        // below follows the same rule.
        m_iInvincibleSuitsLimit = std::max(static_cast<int>(k[19]), 30);
    }
    if (k[20] != 0) {
        m_iHulkState = 1;
        m_fHulkFactor *= 1 + k[20];
    }
    if (k[21] != 0) {
        m_iShadowSuitsState = 1;
        m_bShadowSuits = 1;
        m_iShadowSuitsLimit = std::max(static_cast<int>(k[21]), 30);
    }
}

// Attaches a shield effect whose size depends on the type and whose hit points are half the unit's
// maximum. That maximum is read once, so later changes to it do not reach the shield.
void CXPlayer::CreateSuitsShield() {
    const int t = m_iType;
    float f = 0.9f;
    if (t == 38 || t == 39 || t == 43 || (t >= 754 && t <= 757) || t == 759 || (t >= 762 && t <= 767) || t == 769)
        f = 1.55f;
    else if ((t >= 406 && t <= 420) || (t >= 770 && t <= 784))
        f = 1.8f;
    else if (t == 752 || t == 758 || t == 761 || t == 768)
        f = 1.25f;
    CXFx* fx = CreateFx(619, 604, 6, m_vTransform);
    if (!fx) return;
    SetFxAttach(fx, PVRTVec3(0, -m_vCollide.y / 2, -0.15f));
    fx->m_XRenderDESC.iBlendEx = 3;
    fx->m_XRenderDESC.fAlpha = 127.5f;
    fx->m_bDeleteAnimationEnd = 0;
    fx->m_vScale = fx->m_vScaleBase = m_vScale * f;
    fx->SetName("Fx-ID_SUITS_SHIELD");
    fx->m_bFadeLow = 0;
    fx->m_fHP = fx->m_fHPMax = m_fHPMax / 2;
    m_ppTarget[ID_TARGET_SHIELD] = fx;
    plat::LogDebug("bSuitsShield, %d, %lld", t, static_cast<long long>(fx->m_fHP));
}

// The slot may hold some other object, so both its class and its name id are checked before it
// counts as the shield.
CXPlayer* CXPlayer::GetSuitsShield() const {
    auto* fx = m_ppTarget[ID_TARGET_SHIELD].As<CXFx>();
    return fx && fx->GetNameID() == CXFx::NAME_SUITS_SHIELD ? fx : nullptr;
}

// Adds the shield rate as extra hit points. With a maximum of 1000 and a rate of 0.25, the bonus
// is 250, m_fSuitsLifeMax is 1000 and the unit ends with 1250. Halving comes first for types 44
// and 45, so the bonus is then worked out from the halved maximum.
void CXPlayer::CreateSuitsLife() {
    if ((m_iType == 44 || m_iType == 45) && m_bHalfLife) {
        m_fHP /= 2;
        m_fHPMax = m_fHP;
    }
    if (m_fShieldRate == 0) return;
    const float b = m_fShieldRate * static_cast<float>(m_fHPMax);
    m_fSuitsLife = m_fSuitsLifeBonus = b;
    m_fSuitsLifeMax = std::max(static_cast<float>(m_fHPMax), b);
    m_fHP = m_fHPMax = m_fHP + static_cast<int64_t>(b);
}

// The sprite and motion come first because the attack boxes read afterwards belong to them.
// Without attack frames the earlier collision size stays.
void CXPlayer::SetCreateID(int iSpriteID, int iMotion) {
    Create2D(iSpriteID);
    SetMotion(iMotion);
    SetAttack();
    if (m_iAttackFrameCount > 0) {
        m_vCollide.x = m_vAttackBox[0].z;
        m_vCollide.y = m_vAttackBox[0].w;
    }
}

void CXPlayer::DeleteDisplayFxFont() {
    if (!m_pXObjManager) return;
    for (auto& list : m_pXObjManager->m_listObj) {
        // The list is copied because handling the removal message could change it while it is
        // being walked.
        const std::vector<CXObj*> copy = list;
        for (CXObj* o : copy) {
            auto* p = ObjCast<CXFx>(o);
            if (p && p != this && !p->m_strFont.empty()) p->OnSendMessage(MSG_REMOVE, nullptr);
        }
    }
}

void CXPlayer::SetPlayerSkillUp() {
    const XBattleWorld* w = GetWorld();
    if (w && w->iGameOver != 0) return;
    int step = -1;
    constexpr int kLevels[6] = {2, 5, 9, 14, 20, 27};
    // The level must match exactly: level 9 gives step 2, while level 10 shows nothing. A unit
    // that jumps past a listed level gets no sign for it.
    for (int i = 0; i < 6; ++i)
        if (m_fLV == kLevels[i]) step = i;
    if (step < 0) return;
    // A stored value of 5 suppresses steps 0 to 2 and still lets step 3 through.
    if (m_iSkillShown >= 3 && m_iSkillShown >= step + 3) return;
    DeleteDisplayFxFont();
    CXFx* fx = CreateFx(642, 805, step, PVRTVec3(1136 / 2.0f, 150, 0));
    if (!fx) return;
    fx->m_iDeleteTick = 50;
    fx->SetDeleteAlpha(19);
    fx->m_iFontID = step;
    fx->SetName("Fx-New-SkillUp");
}
