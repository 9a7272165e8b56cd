// The combo of heroes 21 and 25.
#include "battle/attacks/heroes/CXHeroCombo.h"

#include "battle/core/CXCollide.h"
#include "battle/core/CXPlayer.h"
#include "render/XStatePlayer.h"

// Chains motions 10 to 13 by queuing each next one in m_iNextMotion, with 12 in m_iAttackOpen
// marking a combo that is still open. Open clears old state and may jump straight to 11, Reach
// refills the strike count while the target is in the ring, and Finish queues 13 once that count
// is 0.
bool CXHeroCombo::Open(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    u.m_pAttackDistanceTarget = nullptr;
    u.m_iAttackLoopCount = 0;
    u.m_iFrameStepOnce = 0;
    u.m_iNextMotion = 0;
    u.m_vAttackEnableDistance.y = u.m_vAttackEnableDistance.z = 0;
    // The mark has to be tested before it is cleared below.
    if (u.m_iAttackOpen != 12 && u.m_iMotionPrev != 12) return true;
    u.SetMotion(11);
    u.m_iFrameStepTick = 0;
    u.m_iAttackOpen = 0;
    return false;
}

bool CXHeroCombo::Next(XScriptCtx& c, const XScriptEvent& e) {
    c.u.m_iNextMotion = static_cast<int>(e.a);
    c.u.m_iFrameStepTick = 0;
    return true;
}

bool CXHeroCombo::CounterReset(XScriptCtx& c, const XScriptEvent& e) {
    c.u.m_bApproachWalk = 0;
    if (e.a != 0) c.u.m_iAttackOpen = 0;
    return true;
}

bool CXHeroCombo::CounterUp(XScriptCtx& c, const XScriptEvent&) {
    ++c.u.m_bApproachWalk;
    return true;
}

bool CXHeroCombo::IsInReach(CXPlayer& u, CXPlayer* t, int iAttackMotion) {
    if (!t || !u.m_pXStatePlayer) return false;
    const XAttack* a = u.m_pXStatePlayer->GetAttack(u.GetAttackID(iAttackMotion));
    if (!a) return false;
    const PVRTVec3 p(t->m_vTransform.x + t->GetBoxCollide(-1) * t->GetDeltaY(&u), t->m_vTransform.y, t->m_vTransform.z);
    // A target with m_fAir set is measured in x and y, others in x alone.
    if (t->m_fAir != 0) return CXCollide::IsDistance(u.m_vTransform, p, a->fMinDist, a->fMaxDist) != 0;
    return CXCollide::IsDistanceX(u.m_vTransform, p, a->fMinDist, a->fMaxDist) != 0;
}

bool CXHeroCombo::Reach(XScriptCtx& c, const XScriptEvent&) {
    if (IsInReach(c.u, c.pTarget, 10)) {
        // Count runs after this on the same frame and lowers 5 to 4; out of reach, later passes go
        // 3, 2, 1, 0.
        c.u.m_iAttackLoopCount = 5;
        c.u.m_iAttackOpen = 12;
    }
    return true;
}

bool CXHeroCombo::Finish(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (u.m_iAttackLoopCount != 0) return true;
    u.m_iNextMotion = 13;
    u.m_iFrameStepTick = 0;
    u.m_iAttackOpen = 0;
    return true;
}

bool CXHeroCombo::Close(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_iAttackOpen = 0;
    return true;
}
