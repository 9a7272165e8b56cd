// Effects in a world without a scene: the actor fixture's manager, camera and factory, a headless GL context
// for the draw pass, and effects made through the factory hook with the fixture sprite.
#pragma once

#include "../core/PlayerFixture.h"
#include "battle/objects/CXFx.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace fx_test {

class FxTest : public player_test::PlayerTest {
protected:
    FxTest() { BuildSprite(40, 30); }

    // An effect of that type as a creator makes it: through the factory, with the fixture sprite.
    CXFx* Make(int iType = 619, PVRTVec3 pos = PVRTVec3(500, 1500, 0)) {
        auto* fx = dynamic_cast<CXFx*>(m_world.fnCreateObj(iType, -1));
        if (!fx) return nullptr;
        fx->m_pXSprite = &m_sprite;
        fx->SetMotion(0);
        fx->m_vTransform = pos;
        fx->m_vScale = PVRTVec3(1, 1, 1);
        fx->m_bClipping = 0;
        return fx;
    }
    // One world frame: update, draw (with the animation step after it) and the deferred deletions.
    void Frame() {
        m_manager.OnTransform();
        m_manager.OnRender2D();
        m_manager.OBM_MessageProc();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Whether an object is still in the world (not removed, in its group).
    bool Alive(const CXObj* o, int iGroup = 13) {
        m_manager.OBM_ListAddProc();
        for (CXObj* p : m_manager.m_listObj[iGroup])
            if (p == o) return !p->IsDeactive();
        return false;
    }
    int Count(int iGroup = 13) {
        m_manager.OBM_ListAddProc();
        return static_cast<int>(m_manager.m_listObj[iGroup].size());
    }

    testing_support::HeadlessGL m_gl;
};

} // namespace fx_test
