// Placement values from per-frame data: the tool-point offset of a hero's drawn body, and the drawing angle
// turned toward the movement.
#include "battle/core/CXPlayer.h"

#include "render/VXSPRITE.h"

#include <algorithm>
#include <cmath>

const VXSPRITEFRAME* CXPlayer::GetFrameAnchorOffset(int iFrame, PVRTVec3& vOffset) const {
    const VXSPRITE* s = m_pXSprite;
    const int m = GetMotion();
    if (!s || !s->pMotion || s->nSprCount <= 0 || m < 0) return nullptr;
    const VXSPRITEMOTION& mo = s->pMotion[std::min(m, s->nSprCount - 1)];
    if (!mo.pFrame || mo.nFrameCount <= 0) return nullptr;
    const int k = std::clamp(iFrame, 0, mo.nFrameCount - 1);
    // The tool point of a frame is its pivot, scaled by the sprite's align when loaded.
    const VXSPRITEFRAME& f0 = mo.pFrame[0];
    const VXSPRITEFRAME& fk = mo.pFrame[k];
    const float F = IsFlip() ? -1.0f : 1.0f;
    const float M = fk.iMirror != 0 ? -1.0f : 1.0f;
    vOffset.x = m_vScale.x * (static_cast<float>(fk.iPivotX - f0.iPivotX) * F * M);
    vOffset.y = static_cast<float>(fk.iPivotY - f0.iPivotY) * m_vScale.y;
    return &fk;
}

void CXPlayer::SetHitPosFromTools(PVRTVec3& vOffset) {
    const int t = m_iType;
    if (!((t >= 46 && t <= 57) || (t >= 59 && t <= 62))) return;
    const int m = GetMotion();
    if (m < 10 || m > 13) return;
    PVRTVec3 v = vOffset;
    if (GetFrameAnchorOffset(GetFrame(), v)) vOffset = v;
}

void CXPlayer::SetCenterPosFromTools(PVRTVec3& vPoint, int iFrame) const {
    PVRTVec3 v;
    if (!GetFrameAnchorOffset(iFrame != 0 ? iFrame : GetFrame(), v)) return;
    vPoint.x = v.x;
    vPoint.y = v.y;
}

void CXPlayer::SetHPBarPosFromTools(PVRTVec3& vPoint, int& bFlag) const {
    PVRTVec3 v;
    const VXSPRITEFRAME* f = GetFrameAnchorOffset(GetFrame(), v);
    if (!f) return;
    vPoint.x += v.x;
    vPoint.y += v.y;
    if (f->nModuleCount > 1) bFlag = 1;
}

void CXPlayer::SetRotateDelta() {
    // Two names of one flag: the movement code's and the effect creators'.
    if (!m_bRotatePath && !m_bRotateDelta) return;
    const float vx = IsFlip() ? -m_vMoveDelta.x : m_vMoveDelta.x;
    const float a = atan2f(m_vMoveDelta.y, vx) * 180.0f;
    m_vRotate.z = static_cast<float>(static_cast<double>(a) / 3.141592653589793);
}
