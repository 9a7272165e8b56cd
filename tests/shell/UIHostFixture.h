// A UI host over real save records in a temporary folder, without the engine or a package (and an
// engine with a server client for the tests that need one).
#pragma once

#include "net/CXNetwork.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/MessageBox.h"
#include "platform/Node.h"
#include "render/CXSprite.h"
#include "shell/CXApplication.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXEngine.h"
#include "shell/CXGames.h"
#include "shell/CXGamesMain.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "support/TestSupport.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace shell_test {

class UIHostFixture {
public:
    UIHostFixture() {
        plat::files::SetSearchPaths({package.Path()});
        plat::files::SetWritablePath(save.Path());
        plat::Device::SetLanguage("en");
        CXGameInBilling::m_strUUID.clear();
        CXSystemBasic* basic = MakeSingleton<CXSystemBasic>();
        basic->Create(CXSystemBasic::SLOT_FILEIO);
        basic->Create(CXSystemBasic::SLOT_SYSTEMFILES);
        basic->Create(CXSystemBasic::SLOT_GAMESERVER);
        MakeSingleton<CXGameUIParams>();
        MakeSingleton<CXGameUISingletons>();
        MakeSingleton<CXGameUIPlayType>();
        auto* systems = new CXSystems();
        systems->Create(CXSystems::SLOT_GAMES);
        systems->Create(CXSystems::SLOT_MOUSE);
        systems->Create(CXSystems::SLOT_BATTLEUI);
        host = CXSystems::GetBattleUI();
        host->SetView(&view);
        view.m_iViewID = 1;
        view.m_iState = 1;
        CXRenderBattleUI::m_iGameDateResetCount = 0;
        CXRenderBattleUI::m_iGameDateResetCountPvP = 0;
        CXRenderBattleUI::m_bLoadGameInitialize = 0;
    }
    ~UIHostFixture() {
        // The game comes back from a background a test sent it to: the director's pause and its stopped
        // frames are the process's, and no later test would draw a frame.
        const plat::Director& director = plat::Director::Get();
        if (director.IsPaused() || !director.IsAnimating()) CXApplication().ApplicationWillEnterForeground();
        DeleteSingleton<CXSystems>();
        DeleteSingleton<CXMusic>();
        DeleteSingleton<CXGameInBuy>();
        DeleteSingleton<CXGameUIPlayType>();
        DeleteSingleton<CXGameUISingletons>();
        DeleteSingleton<CXGameUIParams>();
        DeleteSingleton<CXSystemBasic>();
        CXGameInBilling::m_strUUID.clear();
        plat::clock::ClearOverride();
        plat::MessageBox::Reset();
        plat::Device::Reset();
        plat::files::Reset();
    }

    CXFileIO& IO() { return *CXSystemBasic::GetFileIO(); }
    CXFileIOOptionsExt& Ext() { return *IO().m_pXFileIOOptionsExt->m_pClass; }
    CXFileIOOptions& Options() { return *IO().m_pXFileIOOptions->m_pClass; }
    XGameIO& Game() { return IO().m_pXFileIOGame->m_pClass->m_XGameIO; }
    CXFileIODeviceID& DeviceID() { return *IO().m_pXFileIODeviceID->m_pClass; }
    CXGameUIParams& Params() { return *CXGameUIParams::ms_pSingleton; }
    CXGameUIScene& Scene() { return *host->GetScene(); }
    CXGameUIStage& Stage() { return *host->GetStage(); }
    // Frames the screen below the pop-ups has run.
    int BelowTicks() const { return host->m_pXGameUI->m_iTick; }
    // Loading frames until the load queue reports done; the queue cursor after each unfinished frame.
    std::vector<int> DrainLoading(int limit = 100) {
        std::vector<int> cursor;
        while (limit-- > 0) {
            if (host->OnLoadingTexture()) return cursor;
            cursor.push_back(CXGames::GetSprite()->m_iLoadingIndex);
        }
        ADD_FAILURE() << "the queue never finished";
        return cursor;
    }
    // A pop-up of a kind and id, queued on the host.
    CXGameUIPopUp* Open(int type, int id) {
        auto* p = new CXGameUIPopUp();
        p->m_iType = type;
        p->m_iID = id;
        host->OBM_SendAddObjMsg(p);
        return p;
    }
    // A pop-up on the stack answered with a, then one answer step.
    void Answer(int id, int a, int type = CXGameUIPopUp::TYPE_QUESTION) {
        CXGameUIPopUp* p = Open(type, id);
        host->OBM_ListAddProc();
        p->m_iResult = a;
        host->OnCheckPopUp();
    }

    testing_support::TempDir package;
    testing_support::TempDir save;
    CXViewEntry view;
    CXRenderBattleUI* host = nullptr;
};

// An engine whose main layer holds a server client, so requests are seen.
struct EngineWithNetwork {
    EngineWithNetwork() {
        engine = new CXEngine();
        engine->m_pGamesMain = new CXGamesMain();
        engine->OnCreateNetwork();
    }
    ~EngineWithNetwork() {
        // Unlinked first: a main layer that goes takes its engine with it.
        CXGamesMain* layer = engine->m_pGamesMain;
        engine->m_pGamesMain = nullptr;
        layer->Release();
        delete engine;
        plat::DrainAutoreleasePool();
    }
    CXNetwork& Network() { return *CXEngine::GetNetwork(); }
    CXEngine* engine = nullptr;
};

} // namespace shell_test
