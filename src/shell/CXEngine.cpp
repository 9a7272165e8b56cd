#include "shell/CXEngine.h"

#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "render/CXSystemFont.h"
#include "render/CXSystemFiles.h"
#include "render/CXFontManager.h"
#include "shell/CXGameDeviceIDLoader.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGames.h"
#include "shell/CXGamesMain.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystemGameServer.h"
#include "shell/CXViewBattle.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUIPlayer.h"
#include "state/CXGameUISingletons.h"

#include <new>
#include <utility>

CXEngine::CXEngine() {
    ms_pSingleton = this;
}

CXEngine::~CXEngine() {
    if (m_pViewEntry) {
        m_pViewEntry->Release();
        delete m_pViewEntry;
        m_pViewEntry = nullptr;
    }
    // The kept bank holds this engine's sheets and its finished-load mark: a later engine loads anew.
    CXGames::ReleaseKeptSprite();
    Release();
}

void CXEngine::Initialize() {
    // Once-per-start words: a later start in the same process (a relaunch on the desktop) asks for the
    // permissions and the server date again, as a new process would.
    CXRenderBattleUI::m_bLoadGameInitialize = 0;
    CXRenderBattleUI::m_iGameDateResetCount = 0;
    CXRenderBattleUI::m_iGameDateResetCountPvP = 0;
    MakeSingleton<CXGameInBuy>();
    CXSystemBasic* basic = MakeSingleton<CXSystemBasic>();
    basic->Create(CXSystemBasic::SLOT_FONTMANAGER);
    basic->Create(CXSystemBasic::SLOT_FILEIO);
    basic->Create(CXSystemBasic::SLOT_SYSTEMFILES);
    plat::LogDebug("CXEngine::Initialize. XSYSTEMFILES");
    basic->Create(CXSystemBasic::SLOT_GAMESERVER);
    plat::LogDebug("CXEngine::Initialize. XGAMESERVER");
    MakeSingleton<CXGameUIParams>();
    // Text tables and fonts read their language slot from the parameter block from now on.
    CXSystemFont::m_pfnGetLanguageCode = [] {
        return CXGameUIParams::ms_pSingleton ? CXGameUIParams::ms_pSingleton->GetLanguageCode() : 0;
    };
    if (basic->m_pXSystemFiles) basic->m_pXSystemFiles->SetLanguageCodeSource(CXSystemFont::m_pfnGetLanguageCode);
    plat::LogDebug("CXEngine::Initialize. CXGameUIParams");
    MakeSingleton<CXGameUISingletons>();
    plat::LogDebug("CXEngine::Initialize. CXGameUISingletons");
    MakeSingleton<CXGameUIPlayer>();
    MakeSingleton<CXGameUIPlayType>();
    // Taken, not kept: a later start in this process (or a child forked from it) opens the lobby again.
    if (auto hook = std::exchange(ms_fnBeforeFirstView, nullptr)) hook();
    // A start-battle request opens the first view in the battle phase.
    CreateView(1, CXGameUIParams::ms_pSingleton->m_iBattleStartRequest ? 1 : 0);
    plat::LogDebug("CXEngine::Initialize. end");
}

void CXEngine::OpenCampaignBattle(int iStage) {
    ms_fnBeforeFirstView = [iStage] {
        CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
        params->m_iGameMode = 0;
        params->m_iCurrentStage = iStage - 1;
        params->m_iBattleStartRequest = 1;
    };
}

int CXEngine::CreateView(int viewID, int withBattle) {
    if (viewID == 0) return 0;
    if (m_pViewEntry) {
        m_pViewEntry->Release();
        delete m_pViewEntry;
        m_pViewEntry = nullptr;
    }
    m_pViewEntry = new CXViewBattle();
    m_pViewEntry->SetViewID(viewID, 0);
    m_pViewEntry->m_iState = 0;
    m_pViewEntry->Initialize();
    if (withBattle) m_pViewEntry->InitializeBattle();
    return 1;
}

void CXEngine::OnCreateNetwork() {
    auto* network = new (std::nothrow) CXNetwork();
    if (!network) return;
    if (!network->Init()) {
        network->Release();
        return;
    }
    network->Autorelease();
    if (m_pGamesMain) m_pGamesMain->AddChild(network, 0, c_iNetworkTag);
}

void CXEngine::Release() {
    DeleteSingleton<CXGameInBuy>();
    DeleteSingleton<CXSystemBasic>();
    DeleteSingleton<CXGameUIParams>();
    DeleteSingleton<CXGameUISingletons>();
    DeleteSingleton<CXStateLoader>();
    DeleteSingleton<CXMusic>();
    DeleteSingleton<CXGameUIPlayer>();
    DeleteSingleton<CXGameUIPlayType>();
    DeleteSingleton<CXGameDeviceIDLoader>();
}

int CXEngine::GetCurrentViewID() {
    CXViewEntry* view = GetCurrentView();
    return view ? view->m_iViewID : 0;
}

CXViewEntry* CXEngine::GetCurrentView() {
    return ms_pSingleton ? ms_pSingleton->m_pViewEntry : nullptr;
}

CXNetwork* CXEngine::GetNetwork() {
    if (!ms_pSingleton || !ms_pSingleton->m_pGamesMain) return nullptr;
    return static_cast<CXNetwork*>(ms_pSingleton->m_pGamesMain->GetChildByTag(c_iNetworkTag));
}
