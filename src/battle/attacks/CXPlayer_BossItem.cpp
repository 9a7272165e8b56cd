// The enemy side's item attack of a boss (meteors, lightning, zombie bombs) and the held run of a campaign
// unit that holds a grab.
#include "battle/core/CXPlayer.h"

#include "battle/attacks/CXAttackRunner.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXShoot.h"
#include "platform/Log.h"
#include "render/CXSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kCoolDown = 3600;

// One row per item; the draws of a shot happen in this order: scale, x, y, depth, wake tick.
struct XItemRow {
    int iItem;
    int iSheet;               // entry of the scene's battle sprite table
    int iSound;               // -1: none
    const char* szStartLog;   // null: none
    int iCount;
    bool bScaleRoll;          // scale 1.3 + fmodf(rand(), 0.9), logged after the start line
    float fScale;
    int iXBase, iXRand;       // x = boss x + iXBase + sign x (rand() % iXRand)
    int iXSign;
    int iYBase, iYRand;       // y = iYBase - rand() % iYRand; iYRand 0: iYBase (-1: the boss's y)
    PVRTVec2 vMove;           // 0: unchanged
    int bFrameHold, bMotionEnd;
    int64_t fAP, fHP;
    int bRotateDelta;
    float fItemRate;          // 0: unchanged
    int64_t fMinAP;           // the AP floor of the shot (with the rate)
    int bMeteor;
    int bLandingShakeOff;
    int bBlast;
    const char* szName;
    int iWakeBase, iWakeRand;
};

constexpr XItemRow kItems[] = {
    // 273 meteor
    {273, 1, 18, "eCXItem::ID_TYPE_METEOR", 10, true, 0, 450, 1000, -1, 700, 150,
     {-20, 35}, 0, 0, 1000, 100, 1, 0.05f, 1000, 1, 0, 0, "eShoot-ID_SPRITE_METEOR", 1, 50},
    // 274 lightning
    {274, 3, 19, "eCXItem::ID_TYPE_LIGHTNING", 10, true, 0, -1200, 1200, 1, -1, 0,
     {0, 0}, 1, 1, 20, 10, 0, 0, 0, 0, 1, 0, "eShoot-ID_SPRITE_LIGHTNING", 15, 30},
    // 276 zombie bomb
    {276, 5, -1, nullptr, 4, false, 2.6f, 100, 200, -1, 1728, 0, {0, 0}, 0, 0, 200, 1000, 0, 0.01f, 200, 0, 1, 1,
     "eShoot-ID_SPRITE_ZOMBIEBOMB", 1, 50},
};

void MakeItemShot(CXPlayer& boss, const XItemRow& r, VXSPRITE* sprite) {
    using Rc = XShotRecipe;
    // The items fall the same way whatever the boss faces; they have no owner and wait dormant for their tick.
    XScriptCtx c{boss, 1.0f, nullptr, boss.GetMotion()};
    CXShoot* p = CXAttackRunner::MakeShot(c, {.iType = 426,
                                              .pSprite = sprite,
                                              .iMotion = 0,
                                              .fSpeed = r.vMove.x,
                                              .fSpeedY = r.vMove.y,
                                              .fScale = -1,
                                              .bFrameHold = r.bFrameHold,
                                              .bMotionEnd = r.bMotionEnd,
                                              .iAP = r.fAP,
                                              .eHP = Rc::EHP::Given,
                                              .iHP = r.fHP,
                                              .szName = r.szName,
                                              .bCollide = 0,
                                              .bLandingShake = r.bLandingShakeOff ? 0 : -1,
                                              .iHitType = 2,
                                              .bRotatePath = r.bRotateDelta,
                                              .eOwner = Rc::EOwner::None,
                                              .iShootMotion = 0,
                                              .iDownHit = 1,
                                              .iHitMotionForce = 0,
                                              .eDormant = Rc::EDormant::Always});
    if (!p) return;
    // The boxes are read in the new shot's own scale, before the rolled one.
    p->SetAttack();
    p->SetCollide();
    float c3 = r.fScale;
    if (r.bScaleRoll) {
        c3 = 1.3f + std::fmod(static_cast<float>(std::rand()), 0.9f);
        plat::LogDebug("%s, %.2f", r.szStartLog, c3);
    }
    p->m_vScale = PVRTVec3(c3, c3, c3);
    const PVRTVec3& b = boss.m_vTransform;
    p->m_vTransform.x = b.x + static_cast<float>(r.iXBase + r.iXSign * (std::rand() % r.iXRand));
    if (r.iYBase < 0)
        p->m_vTransform.y = b.y;
    else
        p->m_vTransform.y = static_cast<float>(r.iYRand > 0 ? r.iYBase - std::rand() % r.iYRand : r.iYBase);
    p->m_vTransform.z = static_cast<float>(540 + std::rand() % 120);
    if (r.fItemRate != 0) {
        p->m_fAttackRate = r.fItemRate;
        p->m_fMinAP = static_cast<float>(r.fMinAP);
    }
    if (r.bMeteor) {
        p->m_bMeteorShot = 1;
        p->m_bShadowOff = 0;
    }
    if (r.bMeteor || r.bBlast) p->m_vCollide = PVRTVec3();
    if (r.bBlast) {
        p->m_fItemBlast = 1;
        p->SetFlip(1);
        p->m_iItemHitKind = 7;
    }
    p->m_iStartTick = r.iWakeBase + std::rand() % r.iWakeRand;
    p->m_bDeactive = 0;
    p->m_bCollideTile = 0;
    p->m_bItemAttack = 1;
    p->m_bItemHit = 1;
    p->m_iShootTag = -1;
}

void ItemAttack(CXPlayer& boss, int iItem) {
    const XBattleWorld* w = boss.GetWorld();
    for (const XItemRow& r : kItems) {
        if (r.iItem != iItem) continue;
        VXSPRITE* sprite = w && w->fnGetSpriteGameBattle ? w->fnGetSpriteGameBattle(r.iSheet) : nullptr;
        if (!sprite) return;
        if (r.iSound >= 0) boss.SetPlayWave(r.iSound, -1, 0, -1, -1);
        if (r.szStartLog) plat::LogDebug("%s", r.szStartLog);
        for (int i = 0; i < r.iCount; ++i)
            MakeItemShot(boss, r, sprite);
        return;
    }
}

// A campaign unit that holds a grab keeps moving by its flight; true when it ran (nothing else this tick).
bool HeldRun(CXPlayer& u, const XBattleWorld* w) {
    if (!w || w->iGameMode != 0 || !u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get() || u.m_bCollideBox != 0) return false;
    u.m_iHitBasic = 0;
    XMotionDamage& d = u.m_XMotionDamage;
    if (d.iJumpState != 0 || u.m_bNoGrab != 0 || !u.m_bAnimationEnable) return true;
    u.m_iHitLast = 0;
    if (u.GetMotion() == 1) {
        const float s = u.IsFlip() ? -1.0f : 1.0f;
        if (d.vJump.x != 0) {
            if (u.m_fSpeedRun != 0) u.SetMotion(3);
            d.vJump.x = s > 0 ? std::max(d.vJump.x, u.m_fSpeedRunBase) : std::min(d.vJump.x, -u.m_fSpeedRunBase);
        } else if (w->iStageIndex != 0) {
            if (u.m_fSpeedRun != 0) u.SetMotion(3);
            d.vJump.x = s * u.m_fSpeedRunBase;
        }
    }
    u.m_vMoveDelta = d.vJump;
    return true;
}

} // namespace

void CXPlayer::SetBossAttackFactory() {
    const XBattleWorld* w = GetWorld();
    if (HeldRun(*this, w) || !m_bBossItem) return;
    if (GetMotion() == 10 && GetFrame() == 0 && m_iFrameStepTick == 0 && m_iBossItemCount >= 1 &&
        m_iBossItemDelay == 0 && static_cast<double>(m_fHP) <= 0.7 * static_cast<double>(m_fHPMax) &&
        !CXSurface::IsRandom(100, 70)) {
        ItemAttack(*this, w ? w->iEnemyItemType : 0);
        m_iBossItemDelay = 1;
        m_iBossItemCount = std::max(m_iBossItemCount - 1, 0);
    }
    if (m_iBossItemDelay != 0) m_iBossItemDelay = m_iBossItemDelay > kCoolDown - 1 ? 0 : m_iBossItemDelay + 1;
}
