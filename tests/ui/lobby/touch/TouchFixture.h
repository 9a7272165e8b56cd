// Lobby buttons under scripted touches: the demo player's save over a real scene, the deck slots' bank
// sheet, and frames that run the deck rows and the hero list as the hero window runs them.
#pragma once

#include "../buttons/MiniShopFixture.h"

#include "platform/FileUtils.h"
#include "platform/SaveWriter.h"
#include "render/CXSprite.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameExt.h"

#include <filesystem>

namespace touch_test {

using namespace minishop_test;

class TouchTest : public MiniShopTest {
protected:
    TouchTest() {
        std::srand(7);
        plat::files::SetSearchPaths({package.Path(), testing_support::PackageDir()});
        CXSprite* bank = CXGames::GetSprite();
        bank->Load("ui_battle12", 749, nullptr, "", 0, 0);
        bank->MakeAppendSdf(CXRenderBattleUI::c_iSpriteIndexCount);
        CXRender2D::m_pSpriteBank = bank;
    }
    // The demo player's save in place of the fresh records.
    void LoadDemoSave() {
        namespace fs = std::filesystem;
        const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "demo_save";
        for (const auto& f : fs::directory_iterator(demo))
            fs::copy_file(f.path(), fs::path(save.Path()) / f.path().filename(), fs::copy_options::overwrite_existing);
        IO().OnLoadAll();
    }
    // A lobby scene past its first frames, its list sheets loaded; the hero window open unless asked not to.
    CXGameUIScene& Lobby(bool heroWindow = true) {
        CXGameUIScene& s = RebuildScene();
        s.LoadSpriteGameBattle(12);
        s.LoadSpriteGameBattle(32);
        s.LoadSpriteGameBattle(33);
        // The deck rows and the hero list are the hero window's: the lobby bar under it takes no touches.
        s.m_bOpenHero = heroWindow ? 1 : 0;
        LobbyFrame();
        LobbyFrame();
        return s;
    }
    // One frame: the scene, then the deck rows and the hero list (logic, then drawing), then the touches go.
    void LobbyFrame() {
        Frame();
        CXGameUIScene& s = Scene();
        for (auto* list : {&s.m_vMiniShopDeck, &s.m_vMiniShopNewDeck, &s.m_vMiniShopNewDeck02, &s.m_vMiniShopHeroes}) {
            for (CXGameUIBattleMiniShop* b : *list) b->OnTransform();
            for (CXGameUIBattleMiniShop* b : *list) b->OnRender2D();
        }
        Mouse().Release();
    }
    CXMouse& Mouse() { return *CXSystems::GetMouse(); }
    // A touch in game coordinates (y down) for the next frame.
    void Touch(int phase, PVRTVec2 at, PVRTVec2 prev) {
        Mouse().Set(phase, PVRTVec2(at.x, 640 - at.y), PVRTVec2(prev.x, 640 - prev.y));
    }
    void Tap(PVRTVec2 at) {
        Touch(1, at, at);
        LobbyFrame();
        Touch(4, at, at);
        LobbyFrame();
        LobbyFrame(); // a button takes a new press one frame after its click
    }
    // A finger down at a and moved to b in steps of at most `step`, one frame each, still down; the last
    // point it reported.
    PVRTVec2 Hold(PVRTVec2 a, PVRTVec2 b, float step) {
        Touch(1, a, a);
        LobbyFrame();
        PVRTVec2 p = a;
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        const int n = std::max(1, static_cast<int>(std::ceil(length / step)));
        for (int i = 1; i <= n; ++i) {
            const PVRTVec2 q(a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n);
            Touch(2, q, p);
            LobbyFrame();
            p = q;
        }
        return p;
    }
    // The same, then lifted at b.
    void Drag(PVRTVec2 a, PVRTVec2 b, float step) {
        const PVRTVec2 p = Hold(a, b, step);
        Touch(4, b, p);
        LobbyFrame();
    }
    auto& Slots() { return IO().m_pXFileIOGameExt->m_pClass->m_XBattleSlot; }
    static CXGameUIBattleMiniShop* Find(const std::vector<CXGameUIBattleMiniShop*>& list, int id) {
        for (CXGameUIBattleMiniShop* b : list)
            if (b && b->m_iID == id) return b;
        return nullptr;
    }
    static CXGameUIBattleMiniShop* FindUnit(const std::vector<CXGameUIBattleMiniShop*>& list, int unit) {
        for (CXGameUIBattleMiniShop* b : list)
            if (b && b->m_iPlayerID == unit) return b;
        return nullptr;
    }
    // The entry of a row standing on slot k.
    static CXGameUIBattleMiniShop* AtSlot(const std::vector<CXGameUIBattleMiniShop*>& row, int k) {
        for (CXGameUIBattleMiniShop* b : row)
            if (b && static_cast<int>((b->m_vPosBase.x - 210) / 107) == k && b->m_iNewDeck == 0) return b;
        return nullptr;
    }
};

} // namespace touch_test
