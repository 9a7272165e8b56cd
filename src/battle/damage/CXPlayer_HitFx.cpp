// The struck body's own reaction before the hit reaction is chosen: debris, blood and sparks by body,
// the shield bearers' guard, the timed guard, the stun, and the guard's damage factor; and the miss hint.
#include "battle/core/CXPlayer.h"

#include "battle/core/XBattleWorld.h"
#include "battle/damage/XDamageFx.h"
#include "battle/damage/XGuardStart.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "constants/GameDataTables.h"
#include "platform/Log.h"
#include "render/CXSurface.h"
#include "render/CXTransform.h"
#include "render/VXSPRITE.h"
#include "render/XPartsModule.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

bool AnyOf(int v, std::initializer_list<int> l) {
    return std::find(l.begin(), l.end(), v) != l.end();
}

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

int R(int n) {
    return std::rand() % std::max(n, 1);
}

float Rf(int n) {
    return static_cast<float>(R(n));
}

bool Roll(float p) {
    return CXSurface::IsRandom(100, p);
}

enum Body { BODY_DEBRIS_PUFFS, BODY_DEBRIS, BODY_PARTS, BODY_PUFFS_NOIDLE, BODY_NONE, BODY_60, BODY_DROP, BODY_143,
            BODY_SHIELD, BODY_DEFAULT };

Body BodyOf(int t) {
    if (AnyOf(t, {20, 21, 23, 109, 113, 114, 124})) return BODY_DEBRIS_PUFFS;
    if (AnyOf(t, {39, 40, 41, 42, 132, 133, 134, 135, 178, 179, 182, 183})) return BODY_DEBRIS;
    if (In(t, 187, 192)) return BODY_PARTS;
    if (AnyOf(t, {49, 50, 54, 56})) return BODY_PUFFS_NOIDLE;
    if (AnyOf(t, {47, 48, 52, 53, 57})) return BODY_NONE;
    if (t == 60) return BODY_60;
    if (AnyOf(t, {43, 58, 136, 185})) return BODY_DROP;
    if (AnyOf(t, {143, 145, 230})) return BODY_143;
    if (AnyOf(t, {38, 137, 193})) return BODY_SHIELD;
    return BODY_DEFAULT;
}

bool IsGuardTriggerCode(int c) {
    return AnyOf(c, {870, 1170, 1470, 1770, 2970, 3030, 5970, 6030, 8970, 9030, 12030, 26981, -2, -270, -570, -870,
                     -1170, -1470}) ||
           In(c, 26971, 26979);
}

// Per-call state of one hit effect pass.
struct XHitFxCall {
    CXPlayer& V;
    CXPlayer* A;
    float F, W, H, s;
    int iW, iD, c;
    PVRTVec3 base; // the victim's position with its depth lowered by 0.15
};

PVRTVec4 BloodColour() {
    PVRTVec4 v = c_vBloodColor[kBloodColorCount - 1];
    v.w = 0.7f;
    return v;
}

float K() {
    return (Rf(10) + 1) * 0.01f;
}

CXFx* Debris(XHitFxCall& h, int iMotion, PVRTVec3* pPos) {
    CXPlayer& V = h.V;
    CXFx* fx = V.CreateFx(619, -1, 0, h.base);
    const int frame = R(5);
    const float x = h.F * (h.W / 2 - Rf(h.iW)), y = (Rf(60) - 30) - h.H / 2, z = Rf(h.iD) - h.iD / 2.0f;
    const float k = K();
    const PVRTVec3 vel(-h.F * (Rf(8) + 4), Rf(5) - 15, (Rf(3) - 1) * 0.8f);
    const float spin = Rf(60) - 30;
    if (!fx) return nullptr;
    fx->SetXSprite(V.m_pXSprite, V.m_pXSprite ? V.m_pXSprite->pBitmap : nullptr);
    fx->SetMotion(iMotion);
    fx->m_bAnimationHit = 0;
    // The frame stays inside the motion's frames.
    const int n = fx->m_iFrameCount;
    fx->SetFrame(n > 0 ? std::min(frame, n - 1) : 0);
    fx->m_vTransform = h.base + PVRTVec3(x, y, z) * h.s;
    fx->m_vScale = V.m_vScale + PVRTVec3(k, k, k);
    damage_fx::SetVelocity(fx, vel);
    fx->m_vRotateDelta.z = spin;
    if (spin == 0) fx->m_bRotateDelta = 1;
    fx->m_bEnableHit = 1;
    fx->SetFlip(V.IsFlip());
    fx->m_bCollideLanding = 1;
    fx->SetDeleteAlpha(19);
    damage_fx::SetLife(fx, 30, 1, 0, 1);
    fx->SetName("Enemy27_Boom01");
    if (pPos) *pPos = fx->m_vTransform;
    return fx;
}

void Puffs(XHitFxCall& h, float q, PVRTVec3 pos) {
    const float f = std::clamp(h.W * h.H * 0.0001f, 0.5f, 1.2f);
    for (int i = 0; i < 2; ++i) {
        CXFx* fx = h.V.CreateFx(619, 604, i == 0 ? 0 : 3, pos);
        const float sc = q * f * (Rf(7) * 0.1f + 0.35f) * (i == 0 ? 1.0f : 0.5f);
        const float dy = i == 0 ? (-Rf(10) - 5) * 0.1f : (-Rf(10) - 5) / 2;
        if (!fx) continue;
        fx->m_vScale = PVRTVec3(sc, sc, sc);
        damage_fx::SetLife(fx, 0, fx->m_bHoldLastFrame, fx->m_bDeleteAnimationEnd, 1);
        fx->m_vMoveDelta.y = dy;
    }
}

CXFx* Blood(XHitFxCall& h, int iMotion, PVRTVec3 off, float q) {
    const float k = K();
    CXFx* fx = h.V.CreateFx(619, 603, iMotion, h.base + off * h.s);
    if (!fx) return nullptr;
    fx->m_vScale = h.V.m_vScale * q + PVRTVec3(k, k, k);
    fx->SetFlip(h.V.IsFlip());
    fx->m_vColor = BloodColour();
    return fx;
}

void Drop(XHitFxCall& h, float q, int cc) {
    const PVRTVec3 off(h.F * (Rf(h.iW) - h.W / 2), (Rf(60) - 30) - h.H / 2, Rf(20) - 10);
    CXFx* fx = Blood(h, 0, off, q);
    const PVRTVec3 vel(-h.F * (Rf(8) + 4), Rf(5) - 15, (Rf(3) - 1) * 0.8f);
    if (!fx) return;
    fx->SetName("FX_PARTICLE05_01");
    damage_fx::SetVelocity(fx, vel);
    fx->m_bRotateDelta = 1;
    fx->m_iColorCode = fx->m_iColorCodeBase = cc;
    fx->SetDeleteAlpha(cc);
    damage_fx::SetLife(fx, 0, 1, 0, 1);
}

enum Splash { SPLASH_F, SPLASH_H, SPLASH_8 };

void SplashFx(XHitFxCall& h, Splash v) {
    const float x = v == SPLASH_H ? 0 : h.F * (Rf(h.iW) - h.W / 2);
    const float y = (Rf(60) - 30) - h.H / 2, z = Rf(20) - 10;
    CXFx* fx = Blood(h, 3, PVRTVec3(x, y, z), v == SPLASH_F ? 1.0f : v == SPLASH_H ? 0.5f : 0.8f);
    if (!fx) return;
    int code = h.c;
    if (v == SPLASH_F && h.V.m_iPlayerType == 2) code = 2;
    fx->m_iColorCodeBase = code;
    if (v == SPLASH_F || (v == SPLASH_H && h.V.m_iType == 60)) fx->m_iColorCode = code;
    fx->SetDeleteAlpha(code);
    damage_fx::SetLife(fx, 0, 1, 1, 1);
}

void Spark(XHitFxCall& h) {
    XAttackDamage r;
    r.pAttacker = h.A;
    h.V.OnCreateID(CXPlayer::ID_CREATE_FX_HIT, &r);
}

// Debris of types 187-192 carry the victim's part modules cut to the debris frame's rectangle.
void PartModules(XHitFxCall& h, CXFx* fx) {
    CXPlayer& V = h.V;
    if (!fx || V.m_iModuleCount == 0 || !V.m_pXModule) return;
    fx->CreateModule(V.m_iModuleCount);
    const VXSPRITEFRAME* fr = fx->GetCurrentFrame();
    for (int i = 0; i < V.m_iModuleCount && fx->m_pXModule && fr; ++i) {
        const float l = static_cast<float>(fr->rcBoxLeft[0]), t = static_cast<float>(fr->rcBoxTop[0]);
        const float r = static_cast<float>(fr->rcBoxRight[0]), b = static_cast<float>(fr->rcBoxBottom[0]);
        if (r == l || b == t) continue;
        XPartsModule& m = fx->m_pXModule[i];
        m.pBitmap = V.m_pXModule[i].pBitmap;
        m.vSrcPos = PVRTVec2(l, t);
        m.vSrcReplace = V.m_iType == 191 ? PVRTVec2(l - 3, t - 480) : PVRTVec2(l, t);
        m.vSrcReplaceSize = PVRTVec2(r - l, b - t);
    }
}

} // namespace

void CXPlayer::SetParticleMotionHit(int& /*iOut*/, CXObj* pAttacker, XAttackDamage& R) {
    CXPlayer& V = *this;
    auto* A = ObjCast<CXPlayer>(pAttacker);
    XMotionDamage& d = m_XMotionDamage;
    CXPlayer* O = nullptr;
    if (A && (A->m_iGroup == 7 || A->IsGroupPlayer()))
        O = A;
    else if (A && A->IsGroupShoot())
        O = A->GetOwner();
    const XBattleWorld* w = GetWorld();
    const bool version = w ? w->IsPlayGameVersion() != 0 : true;
    const float W = m_vCollide.x, H = m_vCollide.y;
    const float D = std::min(m_vCollide.z != 0 ? m_vCollide.z : W, 30.0f);
    XHitFxCall h{V, A, IsFlip() ? -1.0f : 1.0f, W, H, m_vScale.x, std::max(static_cast<int>(W), 1),
                 std::max(static_cast<int>(D), 1), m_iColorCode != 0 ? m_iColorCode : 2,
                 m_vTransform - PVRTVec3(0, 0, 0.15f)};
    const int vm = GetMotion();
    bool idle = vm == 1 || vm == 2 || vm == 3 || vm == 28;
    int b = 0;
    const int64_t tick = m_iCurTick;

    // 1. The body's own reaction.
    const Body body = BodyOf(m_iType);
    PVRTVec3 piece = h.base;
    switch (body) {
    case BODY_DEBRIS_PUFFS:
        Debris(h, 25, &piece);
        Puffs(h, 1, piece);
        b = idle ? 1 : 0;
        break;
    case BODY_DEBRIS:
        Debris(h, 25, &piece);
        if (AnyOf(m_iType, {42, 135, 183})) idle = false;
        b = idle ? 1 : 0;
        break;
    case BODY_PARTS:
        PartModules(h, Debris(h, 25, &piece));
        Puffs(h, 1, piece);
        b = idle ? 1 : 0;
        break;
    case BODY_PUFFS_NOIDLE:
        Debris(h, 25, &piece);
        Puffs(h, 1, piece);
        idle = false;
        break;
    case BODY_NONE: idle = false; break;
    case BODY_60:
        if (version) {
            if (tick % 3 == 0) SplashFx(h, SPLASH_H);
            Spark(h);
            Debris(h, 23, &piece);
            Puffs(h, 0.5f, piece);
        }
        break;
    case BODY_DROP:
        if (version) {
            if (m_iHitCountTick % 2 == 0) Drop(h, 1, h.c);
            if (tick % 2 == 0) SplashFx(h, SPLASH_8);
        }
        b = idle ? 5 : 0;
        break;
    case BODY_143:
        if (m_iHitCountTick % 2 == 0) Drop(h, 0.5f, m_iColorCode);
        if (tick % 2 == 0) SplashFx(h, SPLASH_H);
        Spark(h);
        break;
    case BODY_SHIELD: break;
    case BODY_DEFAULT:
        if (version) {
            if (tick % 3 == 0) SplashFx(h, SPLASH_F);
            Spark(h);
        }
        break;
    }
    const bool bNoAttackerSkip = body == BODY_PARTS && !A;

    // 2. Shield bearers turn a hit into a guard.
    if (body == BODY_SHIELD && A) {
        const bool bMismatch = O && m_fAir != 0 && std::fabs(O->m_vTransform.y - m_vTransform.y) > m_fAir * 0.5f;
        auto turn = [&] {
            const int before = IsFlip();
            if (O->m_vTransform.x > m_vTransform.x && IsFlip()) SetFlip(0);
            if (O->m_vTransform.x < m_vTransform.x && !IsFlip()) SetFlip(1);
            if (IsFlip() != before && d.vJump.x != 0) d.vJump.x = -d.vJump.x;
        };
        auto hold = [&] {
            m_bGuardTurn = 0;
            m_bGuardHold = 1;
            m_iAttackPause = m_iAttackDelayInit = m_iAttackDelayAfter = 0; // the three waiting phases
        };
        auto lowReset = [&] {
            plat::LogDebug("m_XMotionDamage.iHit, %d", d.iHit);
            d.Reset();
            m_iHitMotionPending = 0;
        };
        auto grounded = [&] {
            if (m_iFloor == 1) {
                if (m_fFloorY != 0 && m_vTransform.y < m_fFloorY) return m_fAir != 0 && m_vTransform.y <= c_fGround - m_fAir + 1;
                if (m_vMoveDelta.y == 0 && CXTransform::IsEpsilonCompare(d.vJump.y, 0)) return true;
            }
            if (m_vTransform.y >= c_fGround - m_fAir) return true;
            return m_fAir != 0 && m_vTransform.y <= c_fGround - m_fAir + 1;
        };
        const bool bBottom = A->IsAnimationAttackBottom(m_iHitAttackMotion) || m_iBoxCollideType == 2;
        if (idle) {
            int out = 0;
            if (A->IsGroupShoot()) {
                SetPlayerHits(A, -h.F, out);
                if (out != 0 && d.vJump.y != 0) d.vJump.y *= 0.5f;
            } else if (A->IsGroupPlayer() && AnyOf(GetMotion(), {1, 2, 3, 28, 30, 31}) && A->IsAnimationAttack(-1)) {
                SetPlayerHits(A, -h.F, out);
                if (out != 0) d.vJump.y = 0;
            }
        }
        const int gm = GetMotion();
        if (AnyOf(gm, {1, 2, 3, 28})) {
            if (A->IsGroupShoot() && !AnyOf(A->m_iInvincible, {1, 4, 5, 6}) && Roll(m_fBlockingRate)) m_iInvincible = 1;
            bool bGuard = true;
            if (!grounded()) {
                if (m_fGuardBottom != 0) SetMotion(31);
            } else if (bMismatch) {
                SetMotion(30);
                d.vJump.y = 0;
            } else if (bBottom) {
                if (m_fGuardBottom != 0) {
                    SetMotion(31);
                    lowReset();
                } else {
                    bGuard = false;
                }
            } else {
                SetMotion(30);
                d.vJump.y = 0;
            }
            if (bGuard && (GetMotion() == 30 || GetMotion() == 31)) {
                if (O) turn();
                hold();
            }
        } else if (gm == 30) {
            if (d.iHit <= 1 && O) turn();
            if (!bMismatch && bBottom && m_fGuardBottom != 0) {
                SetMotion(31);
                lowReset();
                hold();
            }
        } else if (gm == 31) {
            if (d.iHit <= 1 && O) turn();
        }
        if (version) {
            if (tick % 3 == 0) SplashFx(h, SPLASH_H);
            Spark(h);
        }
    }

    if (!bNoAttackerSkip && A) {
        // 3. Guard start.
        bool S = false;
        if (auto* shot = ObjCast<CXShoot>(A)) {
            if ((GetMotion() == 30 || GetMotion() == 31) && shot->m_iHitType < 2) shot->m_bHitEndFirst = 1;
            S = A->m_iReflectTick != 0 && Roll(shot->m_fStunRate) && A->m_iShootStunLimit < 90;
            const CXPlayer* own = A->GetOwner();
            if (own && own->m_iGroup == 7 && own->m_iBoxKind == 53 && A->m_iBoxKind != 0) S = false;
        } else if (A->m_iGroup == 7) {
            S = A->m_iBoxKind == 53 && (A->GetMotion() == 10 || A->GetMotion() == 11);
        }
        bool G = IsGuardTriggerCode(m_iBossCode) || (!m_bGuard && Roll(m_fGuard));
        bool Pc = false;
        if (m_bForceCritical || m_bCriticalHit) {
            G = false;
            Pc = true;
            if (m_bForceCritical && R.bCritical == 0) {
                R.bCritical = 1;
                R.bDamageMin = R.bDamageMax = 0;
                R.fAP *= 2;
                m_bCriticalReceived = 1;
            }
        }
        guard_start::Start(*this, G);
        // 4. Stun.
        const bool bArmour = IsAttackInvincible() != 0 || AnyOf(m_iInvincible, {1, 4, 5, 6});
        bool bGround;
        if (m_iFloor == 1 && m_fFloorY != 0 && m_vTransform.y < m_fFloorY)
            bGround = false;
        else if (m_iFloor == 1 && m_vMoveDelta.y == 0 && CXTransform::IsEpsilonCompare(d.vJump.y, 0))
            bGround = true;
        else
            bGround = m_vTransform.y >= c_fGround - m_fAir;
        if (!m_bStunImmune && (!m_bGuard || Pc) && (S || (!m_bBoss && !m_bBoss2 && idle && !bArmour)) && bGround &&
            m_iStun == 0) {
            d.iHit = 1;
            d.iHitTicks = 5;
            const int n = d.iHitCount;
            d.iHitCount = n + 1;
            int T = std::max(12, static_cast<int>(H * 0.2f));
            if (m_iPlayerType == 1 || m_iPlayerType == 2) T *= 2;
            T += b;
            if ((S && n == 0) || n >= T) {
                m_iStun = 1;
                m_iStunTick = 15;
                SetMotion(34);
            }
        }
    }
    // 5. The guard's damage factor; its roll is drawn on every call.
    if (Roll(m_fGuard) && m_fGuardDamageRate != 0) R.fAP *= m_fGuardDamageRate;
}

void CXPlayer::SetParticleAttackMiss() {
    const CXPlayer* T = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    if (!m_pXSprite || !T || !m_pXStatePlayer) return;
    const XBattleWorld* w = GetWorld();
    if (w && w->iPlayProgress > 9) return;
    if (m_iGroup != 10 || T->m_iGroup != 9) return;
    const int m = GetMotion();
    const int n = m >= 0 && m < m_pXSprite->nSprCount && m_pXSprite->pMotion ? m_pXSprite->pMotion[m].nFrameCount : 0;
    if (GetFrame() < n - 1) return;
    int i = 0;
    if (!m_mapAttackID.empty()) {
        const int e = m_mapAttackID[m];
        if (e >= 1) i = std::min(e, GetAttackCount()) - 1;
    }
    const XAttack* a = GetXAttack(i);
    if (!a) return;
    if (m_iFrameStepTick == 0 && T->m_fHP != 0 && std::fabs(T->m_vTransform.x - m_vTransform.x) <= a->fMaxDist &&
        T->m_XMotionDamage.iHit == 0)
        OnCreateID(ID_CREATE_FX_FONT_MISS, nullptr);
}
