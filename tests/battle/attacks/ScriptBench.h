// The script bench: the battlefield world on the demo package (real factory, stat tables and sprites)
// emptied of its units, where a test places an attacker and a target, plays a motion for some ticks and
// reads back what the script made and which sounds it asked for. Every tick is a whole frame, drawing too.
#pragma once

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "platform/FileUtils.h"
#include "shell/CXBattlefield.h"
#include "shell/CXGames.h"
#include "state/CXGameUIPlayType.h"
#include "support/ArenaBout.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace script_bench {

// Component-wise equality of two vectors, printed on failure.
inline testing::AssertionResult SameVec(const PVRTVec3& a, const PVRTVec3& b) {
    if (a.x == b.x && a.y == b.y && a.z == b.z) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

// One object a frame created, as it stood at the end of that frame.
struct XMade {
    std::string strClass; // "shot", "fx" or "other"
    int iType = 0;
    int iGroup = 0;
    std::string strName;
    int iMotion = 0;
    PVRTVec3 vOffset; // from its owner (or the attacker) at creation
    PVRTVec3 vSpeed;  // its velocity at creation
    int64_t fAP = 0, fHP = 0, iLife = 0, iWake = 0;
    int iTick = 0;  // bench tick of its creation
    CXObj* pOwner = nullptr;
    CXObjLink link;
    // As it was made: velocity, scale, and for shots the range, hit type and motion end switch.
    PVRTVec3 vMove, vScale;
    PVRTVec3 vSpin;           // the turn added each tick
    int bTurnsWithFlight = 0; // drawn turned toward its movement
    float fRange = 0;
    int iHitType = 0, bMotionEnd = 0;
};

struct XSound {
    int iWave;
    int iTick;
};

// The attacker's motion and frame as its script saw them on a tick.
struct XTrace {
    int iMotion, iFrame, iTick;
};

class ScriptBench : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.Ok());
        plat::files::SetSearchPaths({testing_support::PackageDir()});
        std::srand(7);
        m_pField = new CXBattlefield();
        ASSERT_TRUE(m_pField->Init());
        m_pField->OnFrame();
        for (int g : {9, 10})
            for (CXObj* o : Objects().m_listObj[g])
                o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_pField->OnFrame();
        XBattleWorld& w = World();
        w.fnPlayWave = [this](int iWave, int, int, float) { m_sounds.push_back({iWave, m_iTick}); };
    }
    void TearDown() override {
        if (m_pField) m_pField->Release();
        m_pField = nullptr;
        plat::files::Reset();
    }

    CXObjManager& Objects() { return *m_pField->GetGames()->m_pXObjManager; }
    XBattleWorld& World() { return m_pField->GetGames()->m_XBattleWorld; }

    // A unit of that type and group at x on the ground, facing the other side, with its sprite loaded.
    CXPlayer* AddUnit(int iType, int iGroup, float x) {
        return testing_support::AddFieldUnit(iType, iGroup, x);
    }

    // One frame: logic, drawing, removals; what it created is recorded with its fields at the frame's end.
    // The attacker's frame and tick as its script sees them are traced per tick.
    void Frame() {
        if (CXObj* a = m_attacker.Get()) m_trace.push_back({a->GetMotion(), a->GetFrame(), m_iTick});
        m_pField->OnFrame();
        // What the frame made waits in the add queue until the next update.
        for (CXObj* o : Objects().m_listAddObj) {
            if (o->IsDeactive()) continue;
            XMade m;
            auto* p = dynamic_cast<CXPlayer*>(o);
            m.strClass = dynamic_cast<CXShoot*>(o) ? "shot" : dynamic_cast<CXFx*>(o) ? "fx" : "other";
            m.iType = o->m_iType;
            m.iGroup = o->m_iGroup;
            m.strName = o->m_szName;
            m.iMotion = o->GetMotion();
            m.pOwner = p ? p->GetOwner() : nullptr;
            const CXObj* from = m.pOwner ? m.pOwner : m_attacker.Get();
            if (from) m.vOffset = o->m_vTransform - from->m_vTransform;
            m.vSpeed = o->m_vMoveDelta;
            if (p) m.fAP = p->m_fAP, m.fHP = p->m_fHP;
            if (auto* s = dynamic_cast<CXShoot*>(o)) {
                m.iLife = s->m_iLifeTick, m.iWake = s->m_iStartTick;
                m.fRange = s->m_fRange, m.iHitType = s->m_iHitType, m.bMotionEnd = s->m_bAnimationEnd;
            }
            m.vMove = o->m_vMoveDelta;
            m.vScale = o->m_vScale;
            if (auto* f = dynamic_cast<CXFx*>(o)) {
                m.iLife = f->m_iDeleteTick;
                m.vSpin = f->m_vRotateDelta;
                m.bTurnsWithFlight = f->m_bRotateDelta;
            }
            m.iTick = m_iTick;
            m.link = CXObjLink(o);
            m_made.push_back(m);
        }
        ++m_iTick;
    }

    // Puts the attacker into the motion and plays it for n frames.
    void Play(CXPlayer* u, int iMotion, int n) {
        m_attacker = CXObjLink(u);
        u->SetMotion(iMotion);
        u->SetFrame(0);
        u->ResetAnimationTick();
        for (int i = 0; i < n; ++i)
            Frame();
    }

    std::vector<XMade> Shots() const {
        std::vector<XMade> v;
        for (const XMade& m : m_made)
            if (m.strClass == "shot") v.push_back(m);
        return v;
    }

    testing_support::HeadlessGL m_gl;
    CXBattlefield* m_pField = nullptr;
    CXObjLink m_attacker;
    std::vector<XMade> m_made;
    std::vector<XSound> m_sounds;
    std::vector<XTrace> m_trace;
    int m_iTick = 0;
};

} // namespace script_bench
