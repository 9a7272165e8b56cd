// A UI host over real save records with an engine whose running view is the host's, and helpers to
// rebuild the scene the way a new game view does.
#pragma once

#include "shell/UIHostFixture.h"

#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "stage/CXGameUIScript.h"
#include "ui/battle/CXGameUIManager.h"

#include <memory>

namespace scene_test {

class SceneTest : public ::testing::Test, public shell_test::UIHostFixture {
protected:
    SceneTest() {
        m_engine = new CXEngine();
        m_engine->m_pViewEntry = &view;
        MakeSingleton<CXMusic>();
    }
    ~SceneTest() override {
        World().pPlayerBase.Reset();
        World().pEnemyBase.Reset();
        m_engine->m_pViewEntry = nullptr;
        delete m_engine;
    }

    CXGameUIManager& Manager() { return *host->m_pXGameUI->m_pXGameUIManager; }
    XBattleWorld& World() { return CXSystems::GetGames()->m_XBattleWorld; }
    CXGameUIScript& Script() { return *Manager().m_pXGameUIScript; }

    // A new scene in place of the host's, as the manager of a new view builds it.
    CXGameUIScene& RebuildScene() {
        CXGameUIManager& m = Manager();
        delete m.m_pXGameUIScene;
        m.m_pXGameUIScene = new CXGameUIScene();
        m.m_pXGameUIScene->m_pXGameUIStage = m.m_pXGameUIStage;
        m.m_pXGameUIScene->m_pXGameUIScript = m.m_pXGameUIScript;
        return *m.m_pXGameUIScene;
    }
    // One frame of the scene: its logic, then its drawing.
    void Frame() {
        Scene().OnTransform();
        Scene().OnRender2D();
    }
    // A live base of a side in the world's slot (owned by the fixture).
    CXBox& Base(int side) {
        auto box = std::make_unique<CXBox>();
        box->m_fHP = box->m_fHPMax = 1000;
        CXObjLink* slot = World().GetBaseSlot(side);
        *slot = box.get();
        m_bases.push_back(std::move(box));
        return *m_bases.back();
    }

    CXEngine* m_engine = nullptr;
    std::vector<std::unique_ptr<CXBox>> m_bases;
};

} // namespace scene_test
