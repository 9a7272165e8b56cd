// The per-frame knock-back move of units by their motion, the broken-off vehicle parts, and the weight
// formulas of landings, throws and the guard crush.
#include "battle/core/CXPlayer.h"

#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSurface.h"
#include "render/CXTransform.h"
#include "render/VXSPRITE.h"
#include "render/XPartsModule.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cmath>

namespace {

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool IsCopyMotion(int m) {
    return In(m, 4, 9) || In(m, 66, 70) || In(m, 127, 129) || m == 131 || m == 132 || In(m, 138, 140) || m == 168 ||
           m == 233 || m == 235 || In(m, 238, 242) || m == 254 || m == 255 || m == 72 || m == 76 || m == 133 ||
           m == 135 || m == 136;
}

// The stat row's weight roll: the chance of the hit-get-back column and the factor of the one after it.
void WeightRoll(const XStatePlayer* row, float& fChance, float& fFactor) {
    fChance = row->fHitGetBack;
    fFactor = row->fHitMaxRate;
}

} // namespace

void CXPlayer::SetPlayerMoveDamaged() {
    if (!IsGroupPlayer()) return;
    XMotionDamage& d = m_XMotionDamage;
    const float s = IsFlip() ? -1.0f : 1.0f;
    const int m = GetMotion();
    auto copy = [&] { m_vMoveDelta = d.vJump; };
    auto still = [&] { return d.iJumpState == 1 || d.iJumpState == 3; };
    auto throwHit = [&](int iAttackerMotion) {
        if (GetFrame() == 1 && m_iFrameStepTick == 0 && m_iAttackerMotion == iAttackerMotion) {
            OnCreateID(ID_CREATE_FX_PARTICLE10, nullptr);
            m_vTransform.x -= 0.5f * m_vCollide.y * s;
        }
    };
    // A slide reaction stops at its end point; the point stays until the hit record clears after its span,
    // holding the hit motion's last frame till then.
    if ((d.vMove[0] != 0 || d.vMove[1] != 0) && d.vJump.x != 0 && (d.vMove[0] - m_vTransform.x) * d.vJump.x <= 0) {
        d.vJump.x = 0;
        d.fSlide = 0;
    }
    if (IsCopyMotion(m)) {
        copy();
    } else if (In(m, 30, 36)) {
        if ((m == 30 || m == 31) && !IsJumpingAir(0)) d.vJump.y = 0;
        copy();
        m_vDrawOffset = PVRTVec3();
        if (still()) {
            m_vMoveDelta = PVRTVec3();
            m_vDrawOffset.x = -s * static_cast<float>(m_iCurTick % 2); // a one-unit shake
        }
    } else if (In(m, 37, 62)) {
        copy();
        if (still()) m_vMoveDelta = PVRTVec3();
    } else if (m == 234 || m == 490 || m == 491) {
        copy();
        m_vRotate.x = m_vRotate.y = 0;
    } else if (m == 488 || m == 489) {
        m_bFaceMove = 0;
        copy();
        if (const CXPlayer* t = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>()) SetFlip(t->IsFlip() ? 0 : 1);
    } else if (m == 164) {
        // Held in a grab: the holder carries this unit.
        d.iHit = 1;
        m_vRotate.x = m_vRotate.y = 0;
        m_vMoveDelta = d.vJump;
        if (std::fabs(static_cast<float>(m_fHP)) < 0.0001f) return;
        const CXPlayer* T = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
        if (T && T->m_ppTarget[ID_TARGET_GRAB].Get() == this) {
            m_vTransform.x = T->m_vTransform.x;
            SetFlip(T->IsFlip() ? 0 : 1);
            const int tm = T->GetMotion(), tf = T->GetFrame();
            if (tm == 161 || tm == 162 || (tm == 160 && tf == 3))
                m_vTransform.y = T->m_vTransform.y - 120;
            else if (tm == 160 && tf == 2)
                m_vTransform.y = T->m_vTransform.y - 60;
        }
    } else if (m == 165) {
        if (GetFrame() >= 2) m_bThrown = 1;
        copy();
    } else if (m == 487) {
        if (GetFrame() >= 2) {
            m_bThrown = 1;
            d.fHold = 1.0f;
            d.vJump.y = d.vJump.z = 0;
            d.vMove[0] = d.vMove[1] = 0;
            d.vJump.x = 40 * s;
        }
        copy();
    } else if (m == 492) {
        copy();
        m_bThrown = GetFrame() <= 1 ? 1 : 0;
        throwHit(504);
    } else if (m == 236) {
        copy();
        throwHit(507);
    }
}

void CXPlayer::OnMoveVehicleMotionParts() {
    if (m_iVehicleSkin == 0 || !m_pXStatePlayer) return;
    VXSPRITE* skin = CXRender2D::m_pSpriteBank ? CXRender2D::m_pSpriteBank->GetAppendSDF(m_iVehicleSkin + 10) : nullptr;
    _MyBitmap* bmp = skin ? skin->pBitmap : nullptr;
    // Parts beyond the module array have nowhere to draw; parts from index 3 keep their own rectangle.
    const int n = std::min(m_pXStatePlayer->iPartsMax, m_iModuleCount);
    for (int j = 0; j < n && m_pXModule; ++j) {
        const XParts* part = m_pXStatePlayer->GetParts(j);
        if (!part || part->iID >= 0) continue;
        XPartsModule& mod = m_pXModule[j];
        if (bmp && j < 3) {
            // The part's source rectangle: x, y, width and height.
            const float* r = &c_vVehiclePartOffset[4 * j];
            mod.vSrcReplace = PVRTVec2(r[0], r[1]);
            mod.vSrcReplaceSize = PVRTVec2(r[2], r[3]);
        }
        mod.pBitmap = bmp;
        mod.fScaleX = part->sx;
        mod.fScaleY = part->sy;
        mod.iReserved[0] = 1; // drawn as a separate part
    }
}

float CXPlayer::GetWeightHit(float fSpeed) {
    if (fSpeed == 0) return 0;
    float v = fSpeed * 100 / m_fWeight;
    if (m_pXStatePlayer && m_bNoWeightRoll == 0) {
        float fChance = 0, r = 0;
        WeightRoll(m_pXStatePlayer, fChance, r);
        if (CXSurface::IsRandom(100, fChance) && r != 0) v = std::max(v * r, 1.0f);
    }
    return v;
}

float CXPlayer::GetWeight(float f) const {
    return f == 0 ? 0 : f * 90 / m_fWeight;
}

float CXPlayer::GetWeightJump(float f) const {
    return f == 0 ? 0 : m_fWeight * f / 110;
}

void CXPlayer::OnMotionGuardCrush(CXObj* pAttacker, float f) {
    XMotionDamage& d = m_XMotionDamage;
    m_bHitTaken = 1;
    const int m = GetMotion();
    if (m == 0) return;
    // The pending word keeps the attacker's identity only as a flag here.
    const int pending = pAttacker ? 1 : 0;
    if (m == 31) {
        d.fHold = 0;
        d.iHit = 1;
        d.fSlide = (90 / m_fWeight) * f;
        d.fJumpGravity = d.fGravityStep = 0;
        d.vJump = PVRTVec3((900 / m_fWeight) * f, 0, 0);
        d.vMove[0] = d.vMove[1] = 0;
        float t = 3000 / m_fWeight;
        if (m_pXStatePlayer && m_bNoWeightRoll == 0) {
            float fChance = 0, r = 0;
            WeightRoll(m_pXStatePlayer, fChance, r);
            if (CXSurface::IsRandom(100, fChance) && r != 0) t = std::max(t * r, 1.0f);
        }
        d.iHitTicks = static_cast<int>(t);
        m_vRotate.x = 1;
        m_vRotate.y = 0;
        m_fJumpAccel = m_fWeight * 20 / 110;
        m_fJumpSpeed = 1350 / m_fWeight;
        d.iMotion = 168;
    } else if (m == 30) {
        m_fJumpAccel = 0;
        m_vRotate.x = m_vRotate.y = 0;
        m_fJumpSpeed = 0;
        d.iMotion = 167;
    } else {
        d.iMotion = m;
    }
    m_iHitMotionPending = pending;
}

void CXPlayer::ResetDamagedParams() {
    m_fJumpAccel = 0;
    m_fJumpSpeed = 0;
    m_vRotate.x = m_vRotate.y = 0;
}
