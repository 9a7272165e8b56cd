// What happens where something strikes the ground: dust, ring, debris, puffs and a spark, and the landing
// damage of a thrown actor.
#include "battle/core/CXPlayer.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "render/CXSurface.h"
#include "render/CXTransform.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cstdlib>

namespace {

int R(int n) {
    return std::rand() % n;
}

void SetLife(CXFx* p, int64_t iLife, int bHold, int bEndWithMotion) {
    p->m_iDeleteTick = iLife;
    p->m_bHoldLastFrame = bHold;
    p->m_bDeleteAnimationEnd = bEndWithMotion;
}

} // namespace

void CXPlayer::SetParticleCollideGround(PVRTVec3 P, float fDir, int bImpact, int bPuffs, int iCount, int bArmLanding,
                                        int bSpark, float fSize, PVRTVec3 vMul) {
    if (IsGroupShoot() && m_bShootGroundFx == 0) return;
    if (P.y != 0 && P.y < c_fGround) return;
    const XBattleWorld* w = GetWorld();
    const bool bVersion = !w || w->IsPlayGameVersion();
    const float W = m_vCollide.x != 0 ? m_vCollide.x : 50.0f;
    const float H = m_vCollide.y != 0 ? m_vCollide.y : 50.0f;
    // Depth spread: the depth word, else the raw width; a caller without either spreads over one unit.
    float fDepth = m_vCollide.z != 0 ? m_vCollide.z : m_vCollide.x;
    fDepth = std::min(fDepth, 30.0f);
    const int D = std::max(1, static_cast<int>(fDepth));
    const int iW = std::max(1, static_cast<int>(W));
    const float s = m_vScale.x;
    const int bFlip = IsFlip();
    if (bImpact && bVersion) {
        if (CXFx* p = CreateFx(619, 604, 5, PVRTVec3(P.x, P.y, P.z - 0.15f))) {
            SetLife(p, 0, 0, 1);
            p->m_bEnableHit = 0;
            p->m_bCollideLanding = 0;
            p->m_bDeleteAlpha = 1;
            p->SetFlip(bFlip);
        }
        if (CXFx* p = CreateFx(619, 603, 6, PVRTVec3(P.x, P.y, P.z + 0.1f))) {
            p->m_bDeleteAlpha = 1;
            p->m_vScale = m_vScale * 0.8f;
            p->m_vMoveDelta = PVRTVec3(0, -3, 0);
            p->SetFlip(bFlip);
        }
    }
    VXSPRITE* pDebris = w ? w->GetBackGndFx() : nullptr;
    const float k = fSize * 0.8f;
    for (int i = 0; pDebris && i < iCount; ++i) {
        CXFx* p = CreateFx(619, -1, 6, PVRTVec3(P.x, P.y, P.z - 0.15f));
        if (!p) break;
        p->Create2D(pDebris);
        p->SetMotion(6);
        int f = R(5);
        if (f >= p->m_iFrameCount) f = std::max(0, p->m_iFrameCount - 1);
        p->SetFrame(f);
        p->m_bAnimationHit = 0;
        const float ox = fDir * (W / 2 - static_cast<float>(R(iW)));
        const float oy = static_cast<float>(R(60) - 30) - H / 2;
        const float oz = static_cast<float>(R(D)) - static_cast<float>(D) / 2;
        p->m_vTransform += PVRTVec3(vMul.x * ox * s, vMul.y * oy * s, oz * s);
        const float j = static_cast<float>(R(10) + 1) * 0.01f;
        p->m_vScale = PVRTVec3((m_vScale.x * k + j) * k, (m_vScale.y * k + j) * k, (m_vScale.z * k + j) * k);
        PVRTVec3 v;
        v.y = static_cast<float>(R(5) - 15);
        if (m_bAnimationHit == 0) v.y *= 0.5f;
        v.x = -fDir * static_cast<float>(R(8) + 4);
        v.z = static_cast<float>(R(8) - 4);
        p->SetFlight(v);
        if (CXSurface::IsRandom(100, 30)) {
            if (CXSurface::IsRandom(100, 50))
                p->m_vRotateDelta.y = static_cast<float>(R(50));
            else
                p->m_vRotateDelta.x = static_cast<float>(R(50));
        } else {
            p->m_vRotateDelta.z = static_cast<float>(R(60) - 30);
        }
        if (p->m_vRotateDelta.z == 0) p->m_bRotateDelta = 1;
        SetLife(p, 30, 1, 0);
        p->SetFlip(bFlip);
        p->m_bEnableHit = 1;
        p->m_bCollideLanding = 1;
        p->SetDeleteAlpha(19);
        p->SetName("Enemy27_Boom01");
        p->m_iDupBlend2 = 2; // the second after-image pass
        p->m_bDupColour = 1;
        p->m_vDupColour = PVRTVec4(0.2f, 0.2f, 0.2f, 0.5f);
        if (bPuffs) {
            const PVRTVec3 at(p->m_vTransform.x, p->m_vTransform.y * vMul.z, p->m_vTransform.z);
            if (CXFx* q = CreateFx(619, 604, 3, at)) {
                const float sc = k * (static_cast<float>(R(7)) * 0.1f + 0.35f) * 0.5f;
                q->m_vScale = PVRTVec3(sc, sc, sc);
                q->m_iDeleteTick = 0;
                q->m_bDeleteAlpha = 1;
                q->m_XRenderDESC.iBlend = 2; // drawn in the colour below
                q->m_vMoveDelta.y = static_cast<float>(-R(10) - 5) / 2;
                q->m_XRenderDESC.vColor = PVRTVec4(0, 0, 0, 0.25f);
            }
        }
    }
    if (bSpark && bVersion) {
        if (CXFx* p = CreateFx(619, 602, 9, PVRTVec3(P.x, P.y, P.z + 0.1f))) {
            p->m_vScale = m_vScale * 0.8f;
            p->m_vMoveDelta = PVRTVec3(0, -3, 0);
            p->SetFlip(bFlip);
            p->m_bDeleteAlpha = 1;
        }
    }
    if (bArmLanding && m_fHP != 0) {
        m_bLandingDamage = 1;
        m_bShowHPBar = 1;
    }
}

void CXPlayer::SetDamageCollideLanding() {
    if (!m_bLandingDamage || CXTransform::IsEpsilonCompare(static_cast<float>(m_fHP), 0)) return;
    auto* T = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    if (!T || !T->IsGroupPlayer()) return;
    m_fDamagedAPDelay = static_cast<float>(m_fHPMax) * 0.05f;
    OnSendMessage(MSG_DAMAGE, T);
    m_bLandingDamage = 0;
    m_bShowHPBar = 1;
}
