// Ground and wall contacts that shots and small units use: stand-over units, wall contact, ground dust.
#include "battle/core/CXPlayer.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"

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
    if (ax + aw < bx || bx + bw < ax || ay + ah < by || by + bh < ay) return 0;
    const float dx = m_vTransform.x - pWall->m_vTransform.x;
    const float dy = pWall->m_vTransform.y - m_vTransform.y;
    const float fAngle = std::atan2(dy, std::fabs(dx)) * 180.0f / 3.14159265358979f;
    if (pAngle) *pAngle = fAngle;
    return fAngle < -20 ? 0 : 1;
}

void CXPlayer::SetParticleCollideGround(PVRTVec3 vPos, float fDirect, int /*bFlash*/, int /*bPuffs*/, int iCount,
                                        int /*bDamage*/, int /*bSpark*/, float fScale, PVRTVec3 vScale) {
    XBattleWorld* w = GetWorld();
    if (!w || !w->fnCreateObj || vPos.y < c_fGround - 1 || iCount <= 0) return;
    const int iSpread = static_cast<int>(m_vCollide.x);
    for (int i = 0; i < iCount; ++i) {
        // A zero-width object puts all its dust at its own x.
        const float dx = iSpread > 0 ? static_cast<float>(std::rand() % iSpread - iSpread / 2) : 0.0f;
        CXFx* p = CreateFx(619, 604, std::rand() % 3, PVRTVec3(vPos.x + dx, c_fGround, vPos.z - 0.15f));
        if (!p) return;
        p->m_vScale = vScale * fScale;
        p->SetFlip(fDirect > 0 ? 1 : 0);
        p->m_vMoveDelta =
            PVRTVec3(-fDirect * static_cast<float>(std::rand() % 4 + 1), -static_cast<float>(std::rand() % 6 + 2), 0);
    }
}
