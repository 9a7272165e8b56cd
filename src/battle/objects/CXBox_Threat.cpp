// The bases' threat flags: a base keeps flag A (B) set while a hostile unit stands within the reach of the
// attack of its motion 10 (11), so the side's production knows when a base skill would hit.
#include "battle/objects/CXBox.h"

#include "battle/core/CXObjManager.h"
#include "render/XStatePlayer.h"

#include <cmath>

namespace {

// The reach of the attack a motion maps to, or 0 when the base has no attack for that motion (the map's
// fallback to the first attack would lend motion 11 the reach of motion 10).
float MotionReach(CXBox& b, int motion) {
    if (!b.IsEnableAttackID(motion)) return 0;
    const XAttack* a = b.GetXAttack(b.GetAttackID(motion));
    return a ? a->fMaxDist : 0;
}

} // namespace

void CXBox::OnCheckThreat() {
    if (m_iBoxType != ID_TYPE_BOX_BASE) return;
    const float reachA = MotionReach(*this, 10), reachB = MotionReach(*this, 11);
    bool a = false, b = false;
    const int g = m_iTargetGroup;
    if (m_pXObjManager && g > 0 && g < CXObjManager::GROUP_COUNT && (reachA > 0 || reachB > 0)) {
        for (CXObj* o : m_pXObjManager->m_listObj[g]) {
            const auto* p = ObjCast<const CXPlayer>(o);
            if (!p || p->IsDeactive() || !p->m_bEnable || p->m_fHP == 0) continue;
            const float d = std::fabs(p->m_vTransform.x - m_vTransform.x);
            a = a || d < reachA;
            b = b || d < reachB;
            if (a && b) break;
        }
    }
    m_bThreatA = a ? 1 : 0;
    m_bThreatB = b ? 1 : 0;
}
