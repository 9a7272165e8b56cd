// A battle world for boxes: real stat tables, the fixture sprite, and a factory that makes boxes, effects,
// shots and units by type id with the kinds and groups the object factory gives them.
#pragma once

#include "../core/PlayerFixture.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"

#include <gtest/gtest.h>

#include <vector>

namespace box_test {

// The box kind of a type id, as the factory assigns it.
inline int KindOf(int t) {
    if (t >= 540 && t <= 552) return CXBox::ID_TYPE_BOX_BASE;
    if (t >= 493 && t <= 501) return CXBox::ID_TYPE_BOX_DEFENCE;
    if (t >= 595 && t <= 597) return CXBox::ID_TYPE_BOX_MECHANIC;
    if (t >= 505 && t <= 507) return CXBox::ID_TYPE_BOX_MOVING;
    if (t >= 508 && t <= 510) return CXBox::ID_TYPE_BOX_SCALED;
    switch (t) {
    case 440: return CXBox::ID_TYPE_BOX_STAND12;
    case 504: return CXBox::ID_TYPE_BOX_WEAPON;
    case 565: return CXBox::ID_TYPE_BOX_RANDOM_FRAME;
    case 567: return CXBox::ID_TYPE_BOX_ROW;
    default: return CXBox::ID_TYPE_BOX_PLAIN;
    }
}

// Base rows (kind 2, row = type - 540) and box rows (kind 3, row = type - 439).
inline formats::StatRow BaseRow(int iID, float fHP = 10000, float fDP = 0) {
    formats::StatRow r = player_test::UnitRow(iID, fHP);
    r.row.fScale = 0.8f;
    r.row.vCollide = {300, 400, 0};
    r.row.fDP = fDP;
    r.row.fHPParam = r.row.fDPParam = r.row.fAPParam = 0;
    r.attacks = {player_test::MakeAttack(11, 0, 300, 5, 10, 100, 60)};
    return r;
}

inline formats::StatRow BoxRow(int iID, float fHP, float fInstallCost, float fInstallTime) {
    formats::StatRow r = BaseRow(iID, fHP);
    r.row.fBuildMineral = fInstallCost;
    r.row.fBuildCoolDown = fInstallTime;
    return r;
}

class BoxTest : public player_test::PlayerTest {
protected:
    BoxTest() {
        m_world.fnCreateObj = [this](int type, int group) { return Make(type, group); };
        m_world.fnGetBattleSprite = [this](int, int) { return &m_sprite; };
        m_world.iBasesPerSide = 1;
    }

    CXObj* Make(int type, int group) {
        ++m_iCreated;
        CXPlayer* p;
        int g = group;
        if (type >= 619 && type <= 642) {
            p = new CXFx;
            if (g < 0) g = 13;
        } else if (type == 425 || type == 426) {
            p = new CXShoot;
            if (g < 0) g = type == 425 ? 12 : 11;
        } else if (type >= 427 && type <= 597) {
            auto* b = new CXBox;
            b->m_iBoxType = KindOf(type);
            if (type == 540 || type == 548 || type == 549) b->m_iBoxIndex = 1;
            if (type == 501) b->m_bKeepLinked = 1;
            b->m_pXSprite = &m_sprite;
            p = b;
            if (g < 0) g = 7;
        } else {
            p = new CXPlayer;
            p->m_pXSprite = &m_sprite;
            if (g < 0) g = 10;
        }
        p->m_iType = type;
        p->m_iGroup = g;
        m_manager.OBM_SendAddObjMsg(p);
        return p;
    }

    // A box made by the factory and joined to its group, at (x, y).
    CXBox* AddBox(int iType, float x, float y = 1728, int iIndex = -1) {
        auto* b = static_cast<CXBox*>(Make(iType, -1));
        b->m_vTransform = PVRTVec3(x, y, 600);
        if (iIndex >= 0) b->SetBaseIndex(iIndex);
        m_manager.OBM_ListAddProc();
        return b;
    }

    // A base of that type and index registered in its scene slot, set up by its first frame.
    CXBox* AddBase(int iType, int iIndex, float x) {
        CXBox* b = AddBox(iType, x, 1728, iIndex);
        b->SetFlip(iIndex & 1);
        if (CXObjLink* slot = m_world.GetBaseSlot(iIndex)) *slot = b;
        return b;
    }

    // Objects the factory made of one type that are still alive.
    template <class T = CXPlayer> std::vector<T*> Made(int iType) {
        std::vector<T*> out;
        for (auto& g : m_manager.m_listObj)
            for (CXObj* o : g)
                if (o->m_iType == iType && !o->IsDeactive())
                    if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
        for (CXObj* o : m_manager.m_listAddObj)
            if (o && o->m_iType == iType && !o->IsDeactive())
                if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
        return out;
    }
    // Effects of that name, alive.
    std::vector<CXFx*> Named(const char* szName) {
        std::vector<CXFx*> out;
        for (CXFx* f : Made<CXFx>(619))
            if (f->GetCompareName(szName)) out.push_back(f);
        return out;
    }

    // A unit of group 9 or 10 that hits with a given attack power.
    CXPlayer* AddAttacker(int iGroup, int64_t ap, float x = 3000) {
        CXPlayer* u = AddActor(1, iGroup, x);
        u->m_fAP = ap;
        u->m_fHP = u->m_fHPMax = 100;
        return u;
    }
};

} // namespace box_test
