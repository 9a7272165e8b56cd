// A battle world without a scene: a manager, a render camera and a world record, with the game's factory.
#pragma once

#include "battle/core/CXBackGnd.h"
#include "battle/core/CXCamera.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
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
        m_view.pXObjManager = &m_manager;
        m_view.pXRenderCamera = &m_camera;
        CXCreateObj::SetView(&m_view);
        CXCreateObj::Reset();
        m_world.fnCreateObj = [this](int type, int group) { return Create(type, group); };
    }

    ~WorldTest() override { CXCreateObj::SetView(nullptr); }

    // The game's own factory, counted: every object the world makes comes through here.
    CXObj* Create(int type, int group) {
        ++m_iCreated;
        return group == -1 ? CXCreateObj::Set(type) : CXCreateObj::SetGroup(type, group);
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
    XCreateView m_view;
    std::vector<std::string> m_updates, m_draws;
    int m_iCreated = 0;
};

} // namespace world_test
