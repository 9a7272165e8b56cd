// The death burst of an actor, and the mount branch: a pilot released from its vehicle or suit, or a
// transformed unit turned back into its base type.
#include "battle/core/CXPlayer.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "constants/LayoutConstants.h"
#include "render/CXRenderCamera.h"
#include "render/XPartsModule.h"

#include <initializer_list>

namespace {

bool IsIn(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (x == v) return true;
    return false;
}

// A fresh module array of n: the old one goes first, since the object's own allocation keeps an existing
// array and the copies below would run past a shorter one.
void RebuildModules(CXObj& o, int n) {
    delete[] o.m_pXModule;
    o.m_pXModule = nullptr;
    o.m_iModuleCount = 0;
    o.CreateModule(n);
}

// The mount families by their release: vehicles (A), transformed bodies (B) and suits (S).
bool IsVehicleA(int t) {
    return IsIn(t, {39, 40, 41, 132, 133, 134, 178, 179, 182});
}
bool IsTransformB(int t) {
    return IsIn(t, {42, 135, 183});
}

// What burst the mount's wreck gets, by its row.
enum class XBurstLook { PLAIN, LIFE40, END120, BLOOD_OWN, BLOOD_2, BURNT };

struct XMountRow {
    int iSound; // 0: none
    XBurstLook look;
};

XMountRow GetMountRow(int t) {
    if (IsVehicleA(t)) return {50, XBurstLook::LIFE40};
    if (IsTransformB(t)) return {50, XBurstLook::END120};
    if (IsIn(t, {43, 58, 136, 185})) return {27, XBurstLook::BLOOD_OWN};
    if (IsIn(t, {47, 52, 53, 57})) return {50, XBurstLook::BLOOD_2};
    if (IsIn(t, {115, 116, 117, 118, 119, 121, 122, 125, 126})) return {27, XBurstLook::BURNT};
    return {0, XBurstLook::PLAIN};
}

// A blood burst: the name, a shorter life and a slightly larger body.
void SetBloodBurst(CXFx* b, int iColorCode) {
    b->SetName("Fx_Boom_Blood");
    b->m_iDeleteTick = 40;
    b->m_vScale *= 1.1f;
    b->m_iColorCode = iColorCode;
}

// An effect with V's look in that motion, just in front of or behind it, for 60 ticks.
CXFx* CreateBodyFx(CXPlayer& V, int iMotion, float dz) {
    const PVRTVec3& p = V.m_vTransform;
    CXFx* fx = V.CreateFx(619, -1, iMotion, PVRTVec3(p.x, p.y, p.z + dz));
    if (!fx) return nullptr;
    fx->Create2D(V.m_pXSprite);
    fx->SetMotion(iMotion);
    fx->m_vScale = V.m_vScale;
    fx->m_vCollide = V.m_vCollide;
    fx->SetFlip(V.IsFlip());
    fx->m_iDeleteTick = 60;
    fx->m_bDeleteAnimationEnd = 0;
    return fx;
}

// Follows and is followed back (unless the followed one is going).
void SetFollow(CXPlayer* fx, CXPlayer* host) {
    if (host->IsDeactive()) {
        fx->SetFollowed(nullptr);
        return;
    }
    fx->SetFollowed(host);
    host->m_ppTarget[CXPlayer::ID_TARGET_SLAVE] = fx;
}

// The pilot of a released mount: a new unit of the same group at the mount, hopping out with a short power
// state and reflect hold.
CXPlayer* CreatePilot(CXPlayer& V, int iType, int iTicks) {
    XBattleWorld* w = V.GetWorld();
    auto* K = w && w->fnCreateObj ? ObjCast<CXPlayer>(w->fnCreateObj(iType, V.m_iGroup)) : nullptr;
    if (!K) return nullptr;
    if (!K->m_pXRenderCamera) K->m_pXRenderCamera = V.m_pXRenderCamera;
    // Its battle sprite now, so that it comes out in its standing motion.
    if (!K->m_pXSprite && w->fnGetBattleSprite)
        K->m_pXSprite = w->fnGetBattleSprite(V.m_iGroup == 10 ? 0 : 1, CXPlayer::GetSpriteID(iType));
    K->SetMotion(1);
    K->m_vTransform = PVRTVec3(V.m_vTransform.x, V.m_vTransform.y, V.m_vTransform.z - 0.15f);
    K->SetFlip(V.IsFlip());
    K->SetLanding();
    K->OnResetParam();
    K->m_iSideIndex = V.m_iSideIndex;
    K->m_iSideInfo = V.m_iSideInfo;
    K->SetTargetBase();
    K->m_bItemHitOnly = 0;
    K->m_iPowerTick = 1;
    K->m_iPowerTicks = iTicks;
    K->m_XMotionDamage.vJump.y = -12;
    K->m_iReflectHoldTick = 1;
    K->m_iReflectHoldTicks = iTicks;
    if (V.m_iSuitsLifeType != 0) K->m_iSuitsLifeType = V.m_iSuitsLifeType;
    return K;
}

void SetEnemyPilotTint(const CXPlayer& V, CXPlayer& K) {
    if (V.m_iGroup != 9) return;
    K.m_vColor = c_vColorDeathRed;
    K.m_vTintColourRelease = c_vColorDeathRed + c_vColorGray31;
}

// The steered mount's camera and control pass to its pilot.
void HandOver(CXPlayer& V, CXPlayer& K) {
    XBattleWorld* w = V.GetWorld();
    K.m_vTransform = V.m_vTransformSaved;
    if (CXRenderCamera* cam = V.m_pXRenderCamera) {
        cam->m_pTarget = &K;
        cam->ResetCamZoom();
        cam->OnMoveCamera();
        cam->ResetCamSaved();
        cam->m_iHoldTick = 1; // keeps the joystick input cleared for 30 frames
    }
    if (w) {
        w->pJoyControl = &K;
        if (w->fnResetJoystick) w->fnResetJoystick();
    }
}

} // namespace

CXFx* CXPlayer::OnSetDeathMotionFx(int iKind) {
    if (m_bActive == 0) return nullptr;
    const bool bMount = m_iMountKind == 1 || m_iMountKind == 2;
    if (!bMount && iKind != 1 && iKind != 2) return nullptr;
    auto play = [&](int iWave) { SetPlayWave(iWave, -1, 0, 1, -1); };
    // The burst keeps the actor's look for a moment.
    CXFx* B = CreateBodyFx(*this, GetMotion(), -0.001f);
    if (B) {
        B->m_iEndTick = 60;
        B->m_bActive = 0;
        B->m_bDrawReady = 0;
        B->m_vLinkOffset = PVRTVec3(0, 0, -0.001f);
        SetFollow(B, this);
        B->m_bAnimationHit = 0;
        B->SetName("Fx_Boom_Base");
    }
    if (!bMount) {
        if (iKind == 1) {
            play(50);
        } else {
            play(27);
            if (B) SetBloodBurst(B, m_iColorCode != 0 ? m_iColorCode : 2);
        }
        return B;
    }
    const int t = m_iType;
    const XMountRow row = GetMountRow(t);
    if (row.iSound != 0) play(row.iSound);
    if (B) {
        switch (row.look) {
        case XBurstLook::LIFE40: B->m_iDeleteTick = 40; break;
        case XBurstLook::END120: B->m_iEndTick = 120; break;
        case XBurstLook::BLOOD_OWN: SetBloodBurst(B, m_iColorCode); break;
        case XBurstLook::BLOOD_2: SetBloodBurst(B, 2); break;
        case XBurstLook::BURNT:
            B->SetName("Fx_Boom_Blood");
            B->m_iColorCode = B->m_iColorCodeBase = 2;
            B->m_vColor = c_vColorDarkRed;
            break;
        case XBurstLook::PLAIN: break;
        }
    }
    if (IsVehicleA(t) || IsTransformB(t)) {
        if (m_iTransformType != 0) {
            // The wreck stays behind while the unit itself turns back.
            CXFx* W = CreateBodyFx(*this, 36, 0.001f);
            if (W) {
                W->m_bAnimationHit = 0;
                if (B) SetFollow(B, W);
            }
            SetDeathRevert(IsVehicleA(t));
            return nullptr;
        }
        if (IsVehicleA(t) && !SetDeathReleaseVehicle()) return nullptr;
        return B;
    }
    if (IsIn(t, {43, 58, 136, 185})) SetDeathReleaseSuit(t == 43 || t == 58);
    return B;
}

int CXPlayer::SetDeathReleaseVehicle() {
    const int t = m_iType;
    SetMotion(36);
    int P = 0;
    int h = 0;
    if (t == 39 || t == 40 || t == 41) {
        P = m_iSuitsLifeType;
        if (P == 0) return 0;
        h = IsControlPlayer();
    } else {
        P = t == 134 ? 144 : t == 178 ? 180 : t == 179 ? 181 : t == 182 ? 184 : 142;
    }
    CXPlayer* K = CreatePilot(*this, P, 60);
    if (!K) return 1;
    K->m_bControlTarget = h;
    SetEnemyPilotTint(*this, *K);
    if (t == 132 || t == 133 || t == 134) {
        // The pilot is drawn with the vehicle's pieces, shifted into its own sheet.
        const PVRTVec2 d(-512, t == 134 ? -462.0f : -512.0f);
        RebuildModules(*K, m_iModuleCount);
        for (int i = 0; i < m_iModuleCount && i < K->m_iModuleCount && m_pXModule; ++i) {
            K->m_pXModule[i].vSrcPos = m_pXModule[i].vSrcPos + d;
            K->m_pXModule[i].pBitmap = m_pXModule[i].pBitmap;
            K->m_pXModule[i].vSrcReplace = m_pXModule[i].vSrcReplace;
            K->m_pXModule[i].vSrcReplaceSize = m_pXModule[i].vSrcReplaceSize;
        }
    }
    if (h && IsControlPlayer()) HandOver(*this, *K);
    return 1;
}

void CXPlayer::SetDeathReleaseSuit(int bHandOver) {
    const int P = m_iSuitsLifeType;
    const int h = bHandOver ? IsControlPlayer() : 0;
    if (P == 0) return;
    // The empty suit keeps five bare pieces.
    RebuildModules(*this, 5);
    static constexpr float kPieces[5][2] = {{6, 0}, {191, 5}, {188, 5}, {23, 115}, {21, 117}};
    for (int i = 0; i < 5 && i < m_iModuleCount; ++i) {
        m_pXModule[i].vSrcPos = PVRTVec2(kPieces[i][0], kPieces[i][1]);
        m_pXModule[i].pBitmap = nullptr;
    }
    CXPlayer* K = CreatePilot(*this, P, 90);
    if (!K || !bHandOver) return;
    K->m_bControlTarget = h;
    SetEnemyPilotTint(*this, *K);
    if (h && IsControlPlayer()) HandOver(*this, *K);
}

void CXPlayer::SetDeathRevert(int bVehicle) {
    const int T = m_iTransformType;
    XBattleWorld* w = GetWorld();
    m_iType = T;
    const int iSide = m_iGroup == 10 ? 0 : 1;
    if (w && w->fnGetBattleSprite)
        if (VXSPRITE* s = w->fnGetBattleSprite(iSide, GetSpriteID(T))) m_pXSprite = s;
    if (w && w->fnGetCostumeSprite)
        if (VXSPRITE* s = w->fnGetCostumeSprite(iSide, T)) m_pXSprite = s;
    m_pXStatePlayer = nullptr;
    SetArmor();
    SetXPartsRecursive();
    SetMotion(1);
    m_bReverted = 1;
    m_bInvincible = 0;
    m_iMountKind = 0;
    m_iPlayerType = 0;
    if (bVehicle) {
        // Hits count again after the next landing.
        m_bEnableHit = 0;
        m_bEnableHitOnLanding = 1;
    } else {
        m_bEnableHit = 1;
    }
    m_fHPMax = static_cast<int64_t>(m_fSuitsLifeMax);
    m_fHP = static_cast<int64_t>(m_fBaseHP);
    m_fAP = static_cast<int64_t>(m_fBaseAP);
    SetTargetBase();
    m_iPowerTick = 1;
    m_iPowerTicks = 90;
    m_iReflectHoldTick = 1;
    m_iReflectHoldTicks = 300;
    m_XMotionDamage.vJump.y = -12;
}
