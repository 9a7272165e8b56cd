// A battle world for shots: the actor fixture with a factory of real shots, effects and boxes, still target
// units that count their hits, and the draw pass on a headless GL context.
#pragma once

#include "../core/PlayerFixture.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "support/TestSupport.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace shot_test {

// An object that stands where it is put and counts the hits it takes (and logs its group, when asked).
template <class Base> class Still : public Base {
public:
    void OnTransform() override { this->SetBoxCollide(); }
    void OnGetMsgHit(int iMsg, CXObj* pSender) override {
        if (iMsg != CXObj::MSG_HIT) return;
        m_vHits.push_back(pSender);
        if (m_pLog) m_pLog->push_back(this->m_iGroup);
    }
    std::vector<CXObj*> m_vHits;
    std::vector<int>* m_pLog = nullptr;
};

class Target : public Still<CXPlayer> {};

class StillBox : public Still<CXBox> {
public:
    void OnAnimation() override {}
};

// What a shot was when the manager deleted it.
struct XEnded {
    std::string szName;
    int bExpired;
    int64_t iTick;
};

// A real shot that reports its end, and logs the hits it receives when asked.
class WatchedShoot : public CXShoot {
public:
    ~WatchedShoot() override {
        if (m_pEnded) m_pEnded->push_back({m_szName, m_bExpired, m_iCurTick});
    }
    void OnSendMessage(int iMsg, CXObj* pOther) override {
        if (m_pLog && iMsg == MSG_HIT && pOther != this) m_pLog->push_back(m_iGroup);
        CXShoot::OnSendMessage(iMsg, pOther);
    }
    std::vector<XEnded>* m_pEnded = nullptr;
    std::vector<int>* m_pLog = nullptr;
};

class ShotTest : public player_test::PlayerTest {
protected:
    ShotTest() {
        BuildShotSprite(70, 4);
        m_world.fnCreateObj = [this](int type, int group) { return Make(type, group); };
    }
    // The actor fixture's sprite where every frame also carries a 20 x 20 attack rectangle around the
    // position (shots use it).
    void BuildShotSprite(int n, int f) {
        BuildSprite(n, f);
        for (VXSPRITEFRAME& fr : m_frames) {
            fr.rcBoxLeft[0] = -10;
            fr.rcBoxTop[0] = -10;
            fr.rcBoxRight[0] = 10;
            fr.rcBoxBottom[0] = 10;
        }
    }
    // The shots report into m_ended when they are deleted, so they go first.
    ~ShotTest() override { m_manager.EraseAll(); }

    CXObj* Make(int type, int group) {
        ++m_iCreated;
        CXPlayer* p;
        int g = group;
        if (type == 425 || type == 426) {
            auto* s = new WatchedShoot;
            s->m_pEnded = &m_ended;
            s->m_vCollide = PVRTVec3(100, 100, 0);
            s->m_vScale = PVRTVec3(1, 1, 0);
            p = s;
            if (g < 0) g = type == 425 ? 12 : 11;
        } else if (type == 619) {
            p = new CXFx;
            if (g < 0) g = 13;
        } else if ((type >= 540 && type <= 552) || type == 498 || type == 499) {
            p = new StillBox;
            if (g < 0) g = 7;
        } else {
            p = new Target;
        }
        p->m_iType = type;
        p->m_iGroup = g < 0 ? 0 : g;
        p->m_pXRenderCamera = &m_camera;
        m_manager.OBM_SendAddObjMsg(p);
        return p;
    }

    // A plain shot of side 425 (player) or 426 (enemy) with the fixture sprite, AP 100 and HP for n hits.
    CXShoot* Fire(int type, PVRTVec3 pos, PVRTVec3 v, int n = 9) {
        auto* s = dynamic_cast<CXShoot*>(m_world.fnCreateObj(type, -1));
        s->SetXSprite(&m_sprite, nullptr);
        s->SetMotion(0);
        s->m_vTransform = pos;
        s->m_vMoveDelta = v;
        s->m_fAP = 100;
        s->m_fHP = static_cast<int64_t>(CXShoot::GetBattleShootRateHP(100, n));
        s->m_bBlockShoot = 1;
        s->m_bAreaCheck = 0;
        s->m_bAnimationEnd = 0;
        m_manager.OBM_ListAddProc();
        return s;
    }

    // A still unit of group 9 or 10 with HP 1000 that shots can hit.
    Target* Victim(int iGroup, float x, float y = 1728) {
        Target* t = AddActor<Target>(100, iGroup, x, y);
        t->m_vScale = PVRTVec3(1, 1, 1);
        t->m_fHP = t->m_fHPMax = 1000;
        t->m_bBlockShoot = 1;
        t->SetMotion(0);
        t->SetBoxCollide();
        return t;
    }

    StillBox* Box(int type, float x, float y = 1728) {
        StillBox* b = AddActor<StillBox>(type, 7, x, y);
        b->m_vScale = PVRTVec3(1, 1, 1);
        b->m_fHP = b->m_fHPMax = 100000;
        b->m_bBlockShoot = 1;
        b->SetMotion(0);
        b->SetBoxCollide();
        return b;
    }

    // Removes the objects and lets the frame delete them.
    void RemoveAll(std::initializer_list<CXObj*> objs) {
        for (CXObj* o : objs)
            o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }

    template <class T> std::vector<T*> Objects(int iGroup) {
        std::vector<T*> out;
        for (CXObj* o : m_manager.m_listObj[iGroup])
            if (auto* p = dynamic_cast<T*>(o)) out.push_back(p);
        return out;
    }

    std::vector<XEnded> m_ended;
    testing_support::HeadlessGL m_gl;
};

} // namespace shot_test
