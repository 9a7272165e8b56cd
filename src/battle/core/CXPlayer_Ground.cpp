// Ground and wall contacts that shots and small units use: stand-over units, wall contact, ground dust.
#include "battle/core/CXPlayer.h"

#include "battle/core/XBattleWorld.h"

#include <cmath>
#include <cstdlib>

int CXPlayer::IsEnableUnderUnit() const {
    if (m_iType == 143 || m_iType == 145 || m_iType == 230) return 1;
    return m_fAir == 0 && m_vCollide.y <= 80 ? 1 : 0;
}

int CXPlayer::IsCollideWall(CXObj* pWall, float* pAngle) const {
    if (!pWall || pWall == this) return 0;
    float ax, ay, aw, ah, bx, by, bw, bh;
    SetTypeCollide(ax, ay, aw, ah);
    pWall->SetTypeCollide(bx, by, bw, bh);
    // Only a strict gap rejects, so boxes that just touch count as contact.
    if (ax + aw < bx || bx + bw < ax || ay + ah < by || by + bh < ay) return 0;
    const float dx = m_vTransform.x - pWall->m_vTransform.x;
    const float dy = pWall->m_vTransform.y - m_vTransform.y;
    // y grows downward, so a negative angle means the wall's origin is higher. With dx -10 and dy
    // -10 the angle is -45: it is stored in pAngle, yet below -20 no contact is reported.
    const float fAngle = std::atan2(dy, std::fabs(dx)) * 180.0f / 3.14159265358979f;
    if (pAngle) *pAngle = fAngle;
    return fAngle < -20 ? 0 : 1;
}
