// Battle items on a battlefield of the demo package: the field's world with the scene's item hooks, the
// item sheets in the kept bank, fonts for the row's texts; every frame steps the world and then the item
// layer and draws it. BATTLE_TEST_SHOTS=<dir> keeps the pictures a test takes.
#pragma once

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "platform/FileUtils.h"
#include "platform/Screenshot.h"
#include "render/CXFontManager.h"
#include "render/CXRender2D.h"
#include "render/CXRenderCamera.h"
#include "render/CXSprite.h"
#include "shell/CXBattlefield.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSingleton.h"
#include "shell/CXSystems.h"
#include "state/CXGameUIParams.h"
#include "support/TestSupport.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemCoolTimeManager.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace items_test {

class ItemsBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.Ok());
        plat::files::SetSearchPaths({testing_support::PackageDir()});
        std::srand(3);
        MakeSingleton<CXGameUIParams>()->m_iGameMode = 3;
        m_systems = new CXSystems();
        m_systems->Create(CXSystems::SLOT_MOUSE);
        m_field = new CXBattlefield();
        ASSERT_TRUE(m_field->Init());
        m_world = &m_field->GetGames()->m_XBattleWorld;
        m_world->iGameMode = 3;
        m_scene = CXCreateObj::GetScene();
        ASSERT_NE(m_scene, nullptr);
        // The scene's bases and item hooks are the field's world's.
        m_scene->m_pBattleBase.pWorld = m_world;
        m_scene->SetBattleWorldItems(m_world);
        CXSprite* bank = CXRender2D::m_pSpriteBank;
        ASSERT_NE(bank, nullptr);
        m_fonts = std::make_unique<CXFontManager>(); // the row's texts in the pictures
        CXRender2D::m_pFontManager = m_fonts.get();
        for (auto [name, id] : {std::pair{"ui_battle21", 758}, {"ui_battle23", 760}, {"ui_battle12_01", 783}})
            bank->Load(name, id, nullptr, "", 0, 0);
    }
    void TearDown() override {
        m_scene->SetBattleWorldItems(nullptr);
        CXRender2D::m_pFontManager = nullptr;
        m_fonts.reset();
        m_field->Release();
        delete m_systems;
        DeleteSingleton<CXGameUIParams>();
        plat::files::Reset();
    }
    CXGameUIItemManager& Items() { return *m_scene->m_pXGameUIItemManager; }
    // A world frame, then the item layer's logic and drawing on top.
    void Frame() {
        m_field->OnFrame();
        Items().m_bEnablePlayer = 1;
        Items().OnTransform();
        m_scene->m_pXGameUIItemCoolTimeManager->OnTransform();
        m_scene->OnDrawUIItems();
        CXSystems::GetMouse()->Release();
    }
    void Shot(const char* name) {
        if (const char* dir = std::getenv("BATTLE_TEST_SHOTS")) plat::SaveScreenshot(std::string(dir) + "/" + name);
    }
    long Ink(int x, int y, int r) const {
        long sum = 0;
        for (int dy = -r; dy <= r; dy += 2)
            for (int dx = -r; dx <= r; dx += 2) {
                const auto p = m_gl.Pixel(x + dx, y + dy);
                sum += p[0] + p[1] + p[2];
            }
        return sum;
    }

    testing_support::HeadlessGL m_gl;
    std::unique_ptr<CXFontManager> m_fonts;
    CXSystems* m_systems = nullptr;
    CXBattlefield* m_field = nullptr;
    XBattleWorld* m_world = nullptr;
    CXGameUIScene* m_scene = nullptr;
};

} // namespace items_test
