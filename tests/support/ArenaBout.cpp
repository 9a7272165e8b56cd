// The arena bout: two units set up in a running battlefield, A's attack motion replayed.
#include "support/ArenaBout.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXCreateObj.h"
#include "render/CXRenderCamera.h"
#include "shell/CXBattlefield.h"
#include "shell/CXGames.h"
#include "state/CXGameUIPlayType.h"

#include <cstdlib>

namespace testing_support {

CXPlayer* AddFieldUnit(int iType, int iGroup, float x) {
    if (CXGameUIPlayType* pt = CXGameUIPlayType::ms_pSingleton) {
        const int side = iGroup == 10 ? 0 : 1;
        // The droid, bug and devil units take player-side sheets.
        if (iType <= 105 || (iType >= 750 && iType <= 784))
            pt->CreateBattlePlayer(side, iType, 0);
        else
            pt->CreateBattleEnemy(side, iType, 0, 0, 1);
    }
    auto* p = dynamic_cast<CXPlayer*>(CXCreateObj::SetGroup(iType, iGroup));
    if (!p) return nullptr;
    p->m_vTransform = PVRTVec3(x, CXPlayer::c_fGround, 600);
    p->SetFlip(iGroup == 9 ? 1 : 0);
    p->m_iVSPlayerIndex = iGroup == 10 ? 0 : 1;
    return p;
}

int FieldGroup(int iType) {
    return iType < 106 || iType == 195 || (iType >= 750 && iType <= 784) ? 10 : 9;
}

void HoldAttacks(CXPlayer& p) {
    if (!p.m_piAttackAction) return;
    for (int i = 0; i < p.m_iAttackActionCount; ++i)
        p.m_piAttackAction[2 * i + 1] = 1;
}

ArenaBout::ArenaBout(const XArenaSetup& s) : m_s(s) {
    std::srand(1);
    m_pField = new CXBattlefield();
    if (!m_pField->Init()) {
        m_pField->Release();
        m_pField = nullptr;
        return;
    }
    CXObjManager& objects = Objects();
    m_pField->OnFrame();
    for (int g : {9, 10})
        for (CXObj* p : objects.m_listObj[g])
            p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    const int iSide = FieldGroup(s.iAttacker);
    const float x = 2400;
    CXPlayer* a = AddFieldUnit(s.iAttacker, iSide, iSide == 10 ? x : x + s.fGap);
    CXPlayer* t = AddFieldUnit(s.iTarget, iSide == 10 ? 9 : 10, iSide == 10 ? x + s.fGap : x);
    if (!a || !t) return;
    m_pField->OnFrame();
    // Both were made in one frame, but the enemy group moves first and finds its opponent not yet set up
    // (no HP), so only a player-side unit could start a swing there: a swing of that set-up frame is called
    // off, and both sides start level.
    for (CXPlayer* p : {a, t})
        if (p->IsAnimationAttack(-1)) p->SetMotion(1);
    if (!s.bTargetFights) HoldAttacks(*t); // its attack table exists from its first frame
    m_pField->SetPan(false);
    m_pField->GetGames()->m_pXRenderCamera->SetCamera(a);
    a->m_fHP = a->m_fHPMax = t->m_fHP = t->m_fHPMax = 1 << 24;
    a->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
    t->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = a;
    m_iTargetHP0 = m_iTargetHP = t->m_fHP;
    m_pA = a;
    m_pT = t;
}

ArenaBout::~ArenaBout() {
    if (m_pField) m_pField->Release(); // the last reference: deletes it
}

CXPlayer* ArenaBout::A() const {
    return m_pA.As<CXPlayer>();
}

CXPlayer* ArenaBout::T() const {
    return m_pT.As<CXPlayer>();
}

bool ArenaBout::Started() const {
    return m_pField != nullptr;
}

CXObjManager& ArenaBout::Objects() const {
    return *m_pField->GetGames()->m_pXObjManager;
}

bool ArenaBout::Step() {
    CXPlayer* a = A();
    CXPlayer* t = T();
    if (!a || !t) return false;
    // Free again: standing, backing off, or walking on its own (not the walk an attack makes to its reach).
    const int m = a->GetMotion();
    if (m == 1 || m == 28 || (m == 2 && a->m_iApproachMotion == 0)) {
        a->SetMotion(m_s.iMotion);
        a->SetFrame(0);
        a->ResetAnimationTick();
    }
    if (!m_s.bTargetFights) HoldAttacks(*t);
    m_pField->OnFrame();
    if ((t = T())) m_iTargetHP = t->m_fHP;
    return A() && T();
}

} // namespace testing_support
