// A battle UI host over real save records, the demo package's sheets under headless GL, an engine whose
// view is the host's and a server client, and an object manager: the end screens run their frames here.
#pragma once

#include "render/DrawFixture.h"
#include "shell/UIHostFixture.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "platform/SaveWriter.h"
#include "shell/CXMouse.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOOptionsExt.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/pvp/PVPLobby.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace results_test {

class ResultsTest : public draw_test::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        host = std::make_unique<shell_test::UIHostFixture>();
        plat::files::SetSearchPaths({testing_support::PackageDir()});
        net = std::make_unique<shell_test::EngineWithNetwork>();
        net->engine->m_pViewEntry = &host->view;
        CXGames* games = CXSystems::GetGames();
        games->Create(CXGames::SLOT_CAMERA);
        games->Create(CXGames::SLOT_OBJMANAGER);
        std::srand(1);
    }
    void TearDown() override {
        net->engine->m_pViewEntry = nullptr;
        plat::files::SaveWriter::Get().Wait();
        // A view the test built in the place of the fixture's took its objects along.
        if (CXObjManager* objects = CXGames::GetObjManager()) objects->Release();
        net.reset();
        host.reset();
        DrawTest::TearDown();
    }

    // A new battle view over new records, for the next case of a table.
    void Fresh() {
        TearDown();
        SetUp();
    }
    CXGameUIStage& S() { return host->Stage(); }
    CXGameUIParams& P() { return host->Params(); }
    XGameIO& Game() { return host->Game(); }
    XBattleWorld& World() { return CXSystems::GetGames()->m_XBattleWorld; }
    CXGameUIScene& Scene() { return host->Scene(); }
    CXMouse& Mouse() { return *CXSystems::GetMouse(); }
    CXViewEntry& View() { return host->view; }

    // One frame of the stage: update, draw, then the frame's touches go.
    void Frame() {
        S().OnTransform();
        S().OnRender2D();
        host->host->OBM_ListAddProc();
        Mouse().Release();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // A press and a release at a game point, one frame each.
    void Tap(float x, float y) {
        Mouse().Set(1, {x, 640 - y}, {x, 640 - y});
        Frame();
        Mouse().Set(4, {x, 640 - y}, {x, 640 - y});
        Frame();
    }
    // A live actor of a type in an object group, at full HP.
    CXPlayer* AddActor(int type, int group, int64_t hp) {
        auto* p = new CXPlayer();
        p->m_iType = type;
        p->m_iGroup = group;
        p->m_fHP = p->m_fHPMax = hp;
        CXGames::GetObjManager()->OBM_SendAddObjMsg(p);
        CXGames::GetObjManager()->OBM_ListAddProc();
        return p;
    }
    // The player's first base.
    CXPlayer* AddPlayerBase(int64_t hp = 1000) {
        CXPlayer* b = AddActor(541, 7, hp);
        World().pPlayerBase = b;
        return b;
    }
    CXPlayer* AddEnemy(int64_t hp) { return AddActor(106, 9, hp); }
    // A campaign battle of stage index `stage` with `progress` stages cleared.
    void Campaign(int64_t stage, int64_t progress) {
        P().m_iGameMode = ID_BATTLEMODE_CAMPAIGN;
        P().m_iCurrentStage = stage;
        Game().fStage[0] = progress;
    }
    // The lobby the next view builds, with the combat mode offered (the save's date-check word): whether its
    // combat button opened the combat window by itself within three frames, the return words spent.
    bool CombatWindowReopens() {
        View().m_iNextViewID = 0;
        View().m_bChangeView = 0;
        host->Ext().Word(pvp_lobby::OFS_DATE_CHECK) = 1;
        Game().fStage[0] = std::max<int64_t>(Game().fStage[0], 1); // the mode buttons come with the first clear
        CXGameUIScene& lobby = Scene();
        lobby.CreateMiniShop();
        CXGameUIBattleMiniShop* combat = nullptr;
        for (CXGameUIBattleMiniShop* b : lobby.m_vMiniShopLobby)
            if (b->m_iID == 335) combat = b;
        if (!combat) return false;
        combat->m_bVisible = 1;
        for (int frame = 0; frame < 3 && lobby.m_bOpenCombat == 0; ++frame) combat->OnTransform();
        return lobby.m_bOpenCombat == 1 && P().m_iReturnCombat == 0 && P().m_iReturnCombatEnd == 0 &&
               P().m_iReturnCombatBase == 0;
    }
    // The save records as the game wrote them to disk.
    void Reload() {
        plat::files::SaveWriter::Get().Wait();
        host->IO().m_pXFileIOGame->OnLoad();
    }

    std::unique_ptr<shell_test::UIHostFixture> host;
    std::unique_ptr<shell_test::EngineWithNetwork> net;
};

} // namespace results_test
