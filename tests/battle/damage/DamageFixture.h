// Fixture actors for the hit path: victims and attackers in a real world, with hits sent as messages.
#pragma once

#include "../core/PlayerFixture.h"

#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXShoot.h"

namespace damage_test {

class DamageTest : public player_test::PlayerTest {
protected:
    // Every motion the hit path names (up to 510) exists on the fixture sprite.
    DamageTest() { BuildSprite(520, 4); }
    // A unit with HP, facing its group's way.
    CXPlayer* Unit(int iType, int iGroup, float x, int64_t hp = 1000, int64_t ap = 100) {
        CXPlayer* p = AddActor(iType, iGroup, x);
        p->m_fHP = p->m_fHPMax = hp;
        p->m_fAP = ap;
        p->m_vCollide = PVRTVec3(40, 80, 0);
        return p;
    }
    // A unit as the factory makes it (its creation words by type id), joined to its group with the fixture
    // sprite and, when its table has its row, set up from it as its first frame does.
    CXPlayer* Made(int iType, int iGroup, float x) {
        auto* p = dynamic_cast<CXPlayer*>(CXCreateObj::SetGroup(iType, iGroup));
        EXPECT_NE(p, nullptr) << iType;
        if (!p) return nullptr;
        m_manager.OBM_ListAddProc();
        p->m_vTransform = PVRTVec3(x, 1728, 0);
        p->m_pXSprite = &m_sprite;
        p->SetFlip(iGroup == 9 ? 1 : 0);
        p->Initialize();
        p->SetBoxCollide();
        return p;
    }
    CXShoot* Shot(int iGroup, float x, CXPlayer* pOwner, int64_t ap = 100) {
        auto* s = AddActor<CXShoot>(425, iGroup, x);
        s->m_fHP = 1;
        s->m_fAP = ap;
        s->SetOwner(pOwner);
        return s;
    }
    // The damage of one hit on v, as the hit entry takes it.
    static int64_t Hit(CXPlayer* v, CXObj* a, int iMsg = CXObj::MSG_HIT) {
        const int64_t before = v->m_fHP;
        v->OnSendMessage(iMsg, a);
        return before - v->m_fHP;
    }
};

} // namespace damage_test
