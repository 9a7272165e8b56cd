// The gunners, enemies 130 and 131 (and hero copies 27 and 36): a counted supply of shots, each showing the
// count left above the unit, and once it is spent the gun thrown away and, where the battle gave one, the
// unit turned into its next type.
#include "battle/attacks/enemies/XEnemyScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "platform/Log.h"
#include "render/VXSPRITE.h"

#include <algorithm>

namespace {

using namespace enemy_rows;
using H = CXHeroSteps;

// The numbers in which the two gun attacks differ.
struct XGunRow {
    int iFire, iReach; // fire frame F and reach frame G
    const XEnemyShotRow* pShot;
    const XFxRow* pCasing;
    bool bCasingEveryTick; // 25: a casing on every tick of F; 26: one with the shot
    bool bEndAlways;       // 26 throws its gun away even without a next type
};

void Shot25(XScriptCtx& c, CXShoot& shot) {
    shot.m_XMotionDamage.vJump.y = -8;
    shot.m_bReleaseSpark = 0;
    shot.SetShootBoxClimbExt(&c.u, 0, 1);
}
void Shot26(XScriptCtx& c, CXShoot& shot) {
    shot.m_XMotionDamage.vJump.y = -15;
    shot.m_vRotateDelta.z = 40; // the shot spins
    shot.m_bReleaseSpark = 0;
    shot.SetShootBoxClimbExt(&c.u, 0, 1);
}
constexpr XEnemyShotRow kShot25{
    .vOffset = {130, 140, 0},
    .vSpeed = {55, 0},
    .iLife = 80,
    .szName = "Enemy25_Shoot01",
    .bCollide = 1,
    .bRotateDelta = 1,
    .fMoveLength = 1500,
    .bFacing = 1,
    .fnCustom = Shot25,
};
constexpr XEnemyShotRow kShot26{
    .vOffset = {180, 160, 0},
    .vSpeed = {27, 0},
    .iLife = 80,
    .szName = "Enemy25_Shoot01",
    .bCollide = 1,
    .fMoveLength = 1000,
    .iBreakType = 1,
    .bFacing = 1,
    .fnCustom = Shot26,
};
constexpr XFxRow Casing(float dx, float dy) {
    return XFxRow{.iMotion = 26,
                  .vOffset = {dx, dy, 0},
                  .bFrameHold = 1,
                  .bMotionEnd = 0,
                  .szName = "Enemy21_Boom02",
                  .bAttack = 1,
                  .fnCustom = H::DebrisDrift};
}
constexpr XFxRow kCasing25 = Casing(30, 120);
constexpr XFxRow kCasing26 = Casing(90, 160);

constexpr XGunRow kGun25{6, 12, &kShot25, &kCasing25, true, false};
constexpr XGunRow kGun26{4, 6, &kShot26, &kCasing26, false, true};

// The count display: follows the unit 200 above it and shows the shots it has left.
void CountDisplay(CXPlayer& u) {
    auto* fx = ObjCast<CXFx>(CXCreateObj::Set(619));
    if (!fx) {
        CXAttackRunner::LogNoObject(619);
        return;
    }
    fx->Create2D(601);
    fx->SetMotion(20);
    if (!u.IsDeactive()) {
        fx->SetFollowed(&u);
        u.m_ppTarget[CXPlayer::ID_TARGET_SLAVE] = fx;
    }
    fx->m_vScale = PVRTVec3(1, 1, 1);
    fx->m_vTransform = u.m_vTransform;
    fx->m_vLinkOffset = PVRTVec3(0, -200, -0.5f);
    fx->SetName("Fx_Particle03_BulletCount");
    fx->SetFontTitle("Fx_Particle03_BulletCount");
    fx->m_iDeleteTick = 20;
    fx->m_bHoldLastFrame = 1;
}

// The new type's sprite from the play types' list of the unit's side; the old one when none is loaded.
void TakeSprite(CXPlayer& u) {
    const XBattleWorld* w = u.GetWorld();
    const int g = u.m_iGroupOwner != 0 ? u.m_iGroupOwner : u.m_iGroup;
    if (w && w->fnGetBattleSprite)
        if (VXSPRITE* s = w->fnGetBattleSprite(g == 10 ? 0 : 1, u.m_iType)) u.SetXSprite(s, s->pBitmap);
}

// The supply is spent: the gun thrown away, then the next type taken up, or motion 10 given up for good.
void ChangeType(XScriptCtx& c, const XGunRow& gun) {
    CXPlayer& u = c.u;
    if (gun.bEndAlways || u.m_iTypeNext != 0) u.SetXPartsEnd();
    if (!gun.bEndAlways) u.m_bBulletArmed = 0;
    const int g = u.m_iGroupOwner != 0 ? u.m_iGroupOwner : u.m_iGroup;
    if (g == 9 || g == 10) {
        bool bChanged = false;
        if (u.m_iTypeNext != 0) {
            const int iOld = u.m_iType;
            const XStatePlayer* pOld = u.m_pXStatePlayer;
            VXSPRITE* pOldSprite = u.m_pXSprite;
            auto* pOldBitmap = u.m_pBitmap;
            u.m_iType = u.m_iTypeNext;
            TakeSprite(u);
            u.m_pXStatePlayer = nullptr;
            u.SetArmor();
            if (u.m_pXStatePlayer) {
                u.SetXPartsRecursive();
                bChanged = true;
            } else {
                // A next type without a stat row would fight without one: it stays what it was.
                static int s_iLogged = 0;
                if (s_iLogged != u.m_iType) {
                    s_iLogged = u.m_iType;
                    plat::LogWarning("SetEnemyAttack25, no stat row for next type %d", static_cast<int>(u.m_iType));
                }
                u.m_iType = iOld;
                u.m_pXStatePlayer = pOld;
                u.SetXSprite(pOldSprite, pOldBitmap);
                u.m_iTypeNext = 0;
            }
        }
        if (!bChanged) u.m_iAttackDisabled = 10;
    }
    u.SetMotion(1);
    u.m_vMoveDelta.x = c.s * u.m_fSpeedWalk;
    u.m_iAttackLoopCount = 0;
    u.m_iFrameStepOnce = 0;
    u.m_ppTarget[CXPlayer::ID_TARGET_TARGET].Reset();
    u.m_fAttackDistUsed = 0;
}

// Motions 1 to 3: armed while shots are left; a unit that runs dry on its feet goes into its last attack.
bool Armed(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (u.m_iXPartsAmmo > 0) {
        u.m_bBulletArmed = 1;
    } else if (u.m_bBulletArmed) {
        u.SetMotion(10);
        u.m_bBulletArmed = 0;
    }
    return true;
}

// Motion 10, the gun attack (after the prologue of the row's set-up).
template <const XGunRow& G> bool Gun(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    if (c.iFrame == 0) {
        if (!B::Restart(c, e)) return false;
        u.m_vMoveDelta.x = u.m_XMotionDamage.vJump.x;
        u.m_bAttackEntry = 1;
        return true;
    }
    if (c.iFrame == G.iReach) {
        // The reach test without its area-stop condition (a busy target still keeps the back-walk off).
        if (c.iTick == 0 && c.pTarget) B::Reach(c, XScriptEvent{.b = 1});
        u.m_XMotionDamage.vJump.x = 0;
        if (c.bFrameEnd) u.m_iAttackHoldTick = 0;
    }
    if (c.iFrame == G.iFire) {
        // The supply is judged as a pass reaches the fire frame: the ticks after the last shot still throw
        // their casings, and the next pass finds it empty.
        if (c.iTick == 0) {
            if (u.m_iXPartsAmmo <= 0) {
                ChangeType(c, G);
                return false;
            }
            E::CreateShot(c, *G.pShot);
            CountDisplay(u);
            u.m_iXPartsAmmo = std::max(0, u.m_iXPartsAmmo - 1);
        }
        if (c.iTick == 0 || G.bCasingEveryTick) CXAttackRunner::CreateFx(c, *G.pCasing);
    }
    u.m_vMoveDelta.x = u.m_XMotionDamage.vJump.x;
    u.m_bAttackEntry = 1;
    return true;
}

constexpr XScriptEvent kArmed[] = {{.eWhen = W::Every, .fn = Armed}};
// Each also names its reach frame, the last its attack uses.
constexpr XScriptEvent kGun25Rows[] = {{.eWhen = W::Every, .fn = Gun<kGun25>}, {.iFrame = 12, .fn = nullptr}};
constexpr XScriptEvent kGun26Rows[] = {{.eWhen = W::Every, .fn = Gun<kGun26>}, {.iFrame = 6, .fn = nullptr}};

constexpr XMotionRow kMotions25[] = {
    Row(1, kArmed),
    Row(2, kArmed),
    Row(3, kArmed),
    Row(5, kJump),
    Row(8, kJump),
    {10, S::S, {{60, 3}}, kGun25Rows},
    {11, S::D, {{18, 5}}, kDashStep},
};
constexpr XMotionRow kMotions26[] = {
    Row(1, kArmed),
    Row(2, kArmed),
    Row(3, kArmed),
    Row(5, kJump),
    Row(8, kJump),
    {10, S::S, {}, kGun26Rows},
    {11, S::D, {{18, 5}}, kDashStep},
};
constexpr XAttackScript kScript25{.iOwnType = 130, .motions = kMotions25};
constexpr XAttackScript kScript26{.iOwnType = 131, .motions = kMotions26};

} // namespace

const XAttackScript* GetEnemyScriptGunner(int iNumber) {
    if (iNumber == 25) return &kScript25;
    if (iNumber == 26) return &kScript26;
    return nullptr;
}

ENEMY_SCRIPT_MEMBER(SetEnemyAttack25, kScript25)

ENEMY_SCRIPT_MEMBER(SetEnemyAttack26, kScript26)
