// A battle world without a scene: a manager, a render camera and a world record, with a small factory.
#pragma once

#include "battle/core/CXBackGnd.h"
#include "battle/core/CXCamera.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "render/CXGeometry.h"
#include "render/CXRenderCamera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace world_test {

// A plain object that records its update and draw into shared logs.
class Probe : public CXPlayer {
public:
    Probe(std::vector<std::string>* updates, std::vector<std::string>* draws, std::string name)
        : m_pUpdates(updates), m_pDraws(draws), m_strName(std::move(name)) {}
    void OnTransform() override {
        if (m_pUpdates) m_pUpdates->push_back(m_strName);
        CXObj::OnTransform();
        if (m_fnOnTransform) m_fnOnTransform(this);
    }
    void OnRender2D() override {
        if (m_pDraws) m_pDraws->push_back(m_strName);
        m_vDrawnAt = m_vTransform;
    }
    std::vector<std::string>* m_pUpdates;
    std::vector<std::string>* m_pDraws;
    std::string m_strName;
    PVRTVec3 m_vDrawnAt;
    std::function<void(Probe*)> m_fnOnTransform;
};

class WorldTest : public ::testing::Test {
protected:
    WorldTest() : m_camera(&m_world), m_manager(&m_camera, &m_world) {
        m_camera.m_pXObjManager = &m_manager;
        CXGeometry::ResetAll();
        CXGeometry::Reset();
        m_world.fnCreateObj = [this](int type, int group) { return Create(type, group); };
    }

    // The factory of these tests: camera objects, background pieces, and probes for every other type.
    CXObj* Create(int type, int group) {
        ++m_iCreated;
        CXObj* p;
        if (type == CXCamera::c_iType)
            p = new CXCamera;
        else if (type >= 601 && type <= 607)
            p = new CXBackGnd;
        else if (type == 439 || type == 619 || type == 620 || (type >= 622 && type <= 630) || type == 642)
            p = new CXFx;
        else
            p = new Probe(nullptr, nullptr, "made");
        p->m_iType = type;
        if (group >= 0)
            p->m_iGroup = group;
        else if (type >= 540 && type <= 552)
            p->m_iGroup = 7;
        else if (type == 642)
            p->m_iGroup = 15;
        else if (type == 620)
            p->m_iGroup = 9;
        else if (dynamic_cast<CXFx*>(p))
            p->m_iGroup = 13;
        else if (type >= 601 && type <= 607)
            p->m_iGroup = 0;
        m_manager.OBM_SendAddObjMsg(p);
        return p;
    }

    Probe* Add(int group, std::string name, PVRTVec3 pos = PVRTVec3()) {
        auto* p = new Probe(&m_updates, &m_draws, std::move(name));
        p->m_iGroup = group;
        p->m_vTransform = pos;
        m_manager.OBM_SendAddObjMsg(p);
        return p;
    }

    // One world frame as the battle view runs it.
    void Frame() {
        m_manager.OnTransform();
        m_manager.OnRender2D();
        m_manager.OBM_MessageProc();
    }

    XBattleWorld m_world;
    CXRenderCamera m_camera;
    CXObjManager m_manager;
    std::vector<std::string> m_updates, m_draws;
    int m_iCreated = 0;
};

} // namespace world_test
