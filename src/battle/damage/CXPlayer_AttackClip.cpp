// The attack-range test of drawn attacks: where a far-reaching attack is stopped, its clip and its tip effects.
#include "battle/core/CXPlayer.h"

#include "battle/objects/CXFx.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The tip effect of a drawn attack, by the attacker's type.
struct XTipRow {
    int iType;
    int iEvery; // 3: on ticks divisible by 3; 2: on odd ticks
    int iMotion;
    float fDY;
    bool bOwnScale;
    int bDeleteAlpha;
};

constexpr XTipRow kTips[] = {
    {15, 3, 24, -140, true, 1},  {16, 3, 24, -109, true, 1}, {17, 3, 24, -109, false, 1},
    {20, 3, 21, -165, true, 1},  {21, 3, 21, -190, false, 1}, {23, 3, 20, -50, false, 1},
    {49, 2, 24, -165, true, 0},  {51, 2, 24, -40, true, 0},  {52, 3, 24, -200, false, 1},
    {56, 2, 24, -120, true, 0},  {60, 2, 24, -90, true, 0},
};

const XTipRow* FindTip(int iType) {
    for (const XTipRow& r : kTips)
        if (r.iType == iType) return &r;
    return nullptr;
}

bool IsTipTick(const XTipRow& r, int64_t iTick) {
    return r.iEvery == 3 ? iTick % 3 == 0 : (iTick & 1) != 0;
}

// A random offset within a size; a zero size gives no offset (the remainder would be NaN).
float RandIn(float fSize) {
    return fSize != 0 ? std::fmod(static_cast<float>(std::rand()), fSize) : 0.0f;
}

// How far T's drawing has moved inside its attack animation, from the frame's tool point and first module.
float GetDrawnShift(CXPlayer& T) {
    if (!T.IsAnimationAttack(-1)) return 0;
    const VXSPRITEFRAME* f = T.GetCurrentFrame();
    if (!f) return 0;
    const int m0 = f->pModule && f->nModuleCount > 0 ? f->pModule[0].iDstX : 0;
    float v = static_cast<float>(f->iPivotX + m0);
    if (f->iRotate != 0) v *= std::cos(static_cast<float>(f->iRotate * 3.141592653589793 / 180.0));
    const float FT = T.IsFlip() ? -1.0f : 1.0f;
    const float MT = f->iMirror != 0 ? -1.0f : 1.0f;
    return T.m_vScale.x * v * FT * MT;
}

// The largest reach of the right edges of T's three body boxes.
float GetBodyReach(const CXPlayer& T) {
    if (T.IsDeactive()) return 0;
    const VXSPRITEFRAME* f = T.GetCurrentFrame();
    if (!f) return 0;
    float r = 0;
    for (int i = 0; i < 3; ++i)
        r = std::max(r, std::fabs(T.m_vScale.x * static_cast<float>(f->rcBoxRight[2 + i])));
    return r;
}

// Where two drawn attacks meet: the share of their distance the attacker's reaches, by how far each is into
// its reaching phase.
float GetClashShare(int iFrameA, int iPhaseA, int iFrameT, int iPhaseT) {
    const int a = std::max(0, iFrameA - iPhaseA);
    const int b = std::max(0, iFrameT - iPhaseT);
    const int D = iFrameT - iFrameA;
    float r = 0.5f;
    if (D >= 1) {
        int b2 = std::max(0, b - a / 3);
        const float e = static_cast<float>(a + b2) * 0.2f;
        if (e > static_cast<float>(b2)) b2 = static_cast<int>(e);
        r = a + b2 != 0 ? static_cast<float>(a) / static_cast<float>(a + b2) : 0.5f;
    } else if (D <= -1) {
        int a2 = std::max(0, a - b / 3);
        const float e = static_cast<float>(a2 + b) * 0.2f;
        if (e > static_cast<float>(a2)) a2 = static_cast<int>(e);
        r = a2 + b != 0 ? static_cast<float>(a2) / static_cast<float>(a2 + b) : 0.5f;
    }
    return std::clamp(r, 0.2f, 0.8f);
}

void CutAttackBox(PVRTVec4& r, float N) {
    if (r.z == 0 || r.x + r.z <= N) return;
    r.z = N - r.x;
    if (r.z < 0) {
        r.x = 0;
        r.z = 0;
    }
}

// An effect of the attacker's own sprite, motion m, at p.
CXFx* CreateOwnFx(CXPlayer& A, int iMotion, PVRTVec3 p) {
    CXFx* fx = A.CreateFx(619, -1, iMotion, p);
    if (!fx) return nullptr;
    fx->Create2D(A.m_pXSprite);
    fx->SetMotion(iMotion);
    fx->SetFlip(A.IsFlip());
    fx->m_iDeleteTick = 0;
    fx->m_bHoldLastFrame = 0;
    fx->m_bDeleteAnimationEnd = 1;
    return fx;
}

} // namespace

int CXPlayer::SetDrawAttackEnableDistance(CXObj* pTarget, int /*iFlag*/) {
    auto* T = ObjCast<CXPlayer>(pTarget);
    if (!T) return 0;
    float L = 0;
    int cA = 0;
    if (!IsDrawAttackEnableDistanceUnit(L, cA)) return 0;
    const bool bStops =
        T->m_bBoss || T->m_bBoss2 || T->m_bBoss3 ||
        (T->m_iGroup == 7 && (T->m_iBoxKind == 53 || T->m_iBoxKind == 54 || T->m_iBoxKind == 56));
    float fIgnored = 0;
    int cT = 0;
    if (!bStops && !T->IsDrawAttackEnableDistanceUnit(fIgnored, cT)) return 0;
    CXObj* pClip = m_ppTarget[ID_TARGET_CLIP].Get();
    if (pClip && pClip != T) return 0;
    m_ppTarget[ID_TARGET_CLIP] = T;
    // The distance to T's near side.
    const float K = std::fabs(m_vTransform.x - T->m_vTransform.x);
    const float H = GetDrawnShift(*T);
    const float R = GetBodyReach(*T);
    const float d = T->GetDeltaY(this);
    float M = std::min(K, std::fabs(m_vTransform.x - (T->m_vTransform.x + H + R * d)));
    // Two drawn attacks meet.
    if (T->IsAnimationAttack(-1) && T->IsDrawAttackEnableDistanceUnit(fIgnored, cT)) {
        M = GetClashShare(GetFrame(), cA, T->GetFrame(), cT) * K;
        L = m_vCollide.x;
        if (m_iType == 51 && 3 * m_vCollide.x > L) L = 3 * m_vCollide.x;
    }
    const float N = std::max(M, L);
    m_vDrawAttackClip.x = N;
    m_fDrawClipWidth = N; // the clip-end effect reads this copy
    CutAttackBox(m_vAttackBox[0], N);
    CutAttackBox(m_vAttackBox[1], N);
    // The end of the attack is shown.
    const XTipRow* row = FindTip(m_iType);
    if (!row) return 1;
    const float FA = GetDirect();
    const float sA = m_vScale.x;
    CXFx* pLast = nullptr;
    if (m_iType == 21) {
        for (int i = 0; i < 2; ++i) {
            const float rx = static_cast<float>(std::rand() % 60 - 30);
            const float ry = static_cast<float>(std::rand() % 60 - 30);
            const float rz = static_cast<float>(std::rand() % 20 - 10);
            const PVRTVec3 p(m_vTransform.x + FA * N + rx - 50 * FA, m_vTransform.y - 190 * sA + ry,
                             m_vTransform.z + rz - 0.15f);
            if (CXFx* fx = CreateOwnFx(*this, 26, p)) {
                fx->m_vScale = fx->m_vScaleKeep = PVRTVec3(1, 1, 1);
                fx->m_bDeleteAlpha = 1;
                pLast = fx;
            }
        }
    }
    if (IsTipTick(*row, m_iCurTick)) {
        const PVRTVec3 p(m_vTransform.x + FA * N, m_vTransform.y + row->fDY * sA, m_vTransform.z - 0.15f);
        if (CXFx* fx = CreateOwnFx(*this, row->iMotion, p)) {
            fx->m_vScale = fx->m_vScaleKeep = row->bOwnScale ? m_vScale.Get() : PVRTVec3(1, 1, 1);
            fx->SetName("Fx_DrawAttackClipSize");
            fx->m_ppTarget[ID_TARGET_CLIP] = this;
            fx->m_bDeleteAlpha = row->bDeleteAlpha;
            pLast = fx;
        }
    } else if (m_iType != 21) {
        return 1;
    }
    // A spark burst at the effect made last.
    if (!pLast) return 1;
    const PVRTVec3 E = pLast->m_vTransform;
    const float w = m_vCollide.x, h = m_vCollide.y;
    const float s9 = std::clamp(w * h * 0.0001f, 0.5f, 1.2f);
    const bool p = CXSurface::IsRandom(100, 60);
    const bool q = CXSurface::IsRandom(100, 80);
    const int iSprite = p || q ? 604 : 628;
    const int iMotion = p ? (q ? 0 : 3) : (q ? 1 : 2);
    CXFx* fx = CreateFx(619, iSprite, iMotion, E);
    if (!fx) return 1;
    const float x = E.x + RandIn(w) - w / 2;
    const float y = E.y - (p && q ? RandIn(h / 2) : RandIn(s9 * h));
    float sc = 0.5f, vy = 0;
    if (p && q) {
        sc = s9 * (0.35f + 0.1f * static_cast<float>(std::rand() % 7)) * 1.25f;
        vy = static_cast<float>(-(std::rand() % 10) - 5) / 2;
    } else if (p) {
        vy = static_cast<float>(-(std::rand() % 10) - 5) / 2;
    } else if (q) {
        sc = s9 * (0.4f + 0.1f * static_cast<float>(std::rand() % 7)) * 1.25f;
        vy = static_cast<float>(-(std::rand() % 6) - 3) / 2;
    } else {
        sc = 0.4f + 0.1f * static_cast<float>(std::rand() % 7);
        vy = static_cast<float>(-(std::rand() % 6) - 3);
    }
    fx->m_vTransform = PVRTVec3(x, y, E.z - 0.15f);
    fx->m_vScale = PVRTVec3(sc, sc, sc);
    fx->SetFlight(PVRTVec3(0, vy, 0));
    fx->m_iDeleteTick = 0;
    fx->m_bDeleteAlpha = 1;
    return 1;
}
