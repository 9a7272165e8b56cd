/*
 * Owns the parts of a battle view and wires them to one another and to the rest of the shell. The
 * constructor picks the sprite bank and fills m_XBattleWorld with callbacks, through which world
 * objects reach sound, vibration, object creation, battle sprites and saving. Create then builds
 * the other parts one slot at a time and passes pointers between those already there, while Delete
 * takes out a single part and lets the container live on. The static getters look up the live
 * container afresh on each call, so their results should not be held across a view change.
 */
#include "shell/CXGames.h"

#include "battle/core/CXObjManager.h"
#include "render/CXMapLoader.h"
#include "render/CXRender2D.h"
#include "render/CXRenderCamera.h"
#include "render/CXSprite.h"
#include "render/CXStateGlobalLoader.h"
#include "platform/Device.h"
#include "shell/CXEngine.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIPlayType.h"
#include "shell/CXViewEntry.h"
#include "ui/battle/CXGameUIScene.h"

namespace {

// One part of the live game set, or null without one.
template <class T> T* PartOfLiveGames(T* CXGames::*part) {
    // The member pointer picks the field, so the static getters share one null check on the live
    // container.
    const CXGames* g = CXSystems::GetGames();
    return g ? g->*part : nullptr;
}

} // namespace

CXSprite* CXGames::ms_pXSprite = nullptr;

CXGames::CXGames() {
    ApplyBankRule();
    m_XBattleWorld.fnPlayWave = [](int wave, int limit, int flag, float volume) {
        CXMusic::OnPlayWave(wave, limit, flag, volume);
    };
    m_XBattleWorld.fnVibrate = [](float seconds) { plat::Device::Vibrate(seconds); };
    // Without a music object the effect volume reads as full, 1.0.
    m_XBattleWorld.fnEffectVolume = [] { return CXMusic::ms_pSingleton ? CXMusic::ms_pSingleton->m_fVolumeFx : 1.0f; };
    m_XBattleWorld.fnLoadSpriteGameBattle = [](int n) -> VXSPRITE* {
        const CXRenderBattleUI* host = CXSystems::GetBattleUI();
        CXGameUIScene* scene = host ? host->GetScene() : nullptr;
        return scene ? scene->LoadSpriteGameBattle(n) : nullptr;
    };
    // Group -1 stands for no group: type 7 with -1 goes to Set(7), type 7 with group 2 goes to
    // SetGroup(7, 2).
    m_XBattleWorld.fnCreateObj = [](int type, int group) {
        return group == -1 ? CXCreateObj::Set(type) : CXCreateObj::SetGroup(type, group);
    };
    CXCreateObj::SetView(&m_XCreateView);
    // A unit's battle sprite comes from the play types' list of its player slot.
    m_XBattleWorld.fnGetBattleSprite = [](int slot, int id) -> VXSPRITE* {
        const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
        // The slot indexes m_pvBattlePlayer, so a value outside 0 to ID_BATTLE_SIDES - 1 gives
        // null instead of a read past the array.
        if (!playType || slot < 0 || slot >= CXGameUIPlayType::ID_BATTLE_SIDES) return nullptr;
        return CXGameUIPlayType::FindSprite(playType->m_pvBattlePlayer[slot], id);
    };
    // Boxes and bases.
    m_XBattleWorld.fnCreateBattlePlayer = [](int side, int type) {
        if (CXGameUIPlayType* p = CXGameUIPlayType::ms_pSingleton) p->CreateBattlePlayer(side, type, 0);
    };
    m_XBattleWorld.fnSaveOptionsExt = [] {
        CXFileIO* io = CXSystemBasic::GetFileIO();
        if (io && io->m_pXFileIOOptionsExt) io->m_pXFileIOOptionsExt->OnSave();
    };
    // Boxes and effects draw some pictures from the scene's battle sprite groups (install buttons, bursts).
    m_XBattleWorld.fnLoadSpriteGameBattle = [](int group) -> VXSPRITE* {
        CXGameUIScene* scene = CXCreateObj::GetScene();
        return scene ? scene->LoadSpriteGameBattle(group) : nullptr;
    };
}

CXGames::~CXGames() {
    // The factory view and the global bank are cleared just when they still point at this
    // container's own; a newer container may already have put its own there.
    if (CXCreateObj::GetView() == &m_XCreateView) CXCreateObj::SetView(nullptr);
    if (CXRender2D::m_pSpriteBank == m_pXSprite && m_pXSprite != ms_pXSprite) CXRender2D::m_pSpriteBank = nullptr;
    // While a kept bank is set, the bank is left for ReleaseKeptSprite to free; otherwise this
    // container owns its bank.
    if (!ms_pXSprite) delete m_pXSprite;
    m_pXSprite = nullptr;
    delete m_pXRenderCamera;
    m_pXRenderCamera = nullptr;
    delete m_pXObjManager;
    m_pXObjManager = nullptr;
    delete m_pXMapLoader;
    m_pXMapLoader = nullptr;
    delete m_pXStateGlobalLoader;
    m_pXStateGlobalLoader = nullptr;
}

void CXGames::ReleaseKeptSprite() {
    if (!ms_pXSprite) return;
    // The renderer's global pointer goes first, so that it never names a freed bank.
    if (CXRender2D::m_pSpriteBank == ms_pXSprite) CXRender2D::m_pSpriteBank = nullptr;
    delete ms_pXSprite;
    ms_pXSprite = nullptr;
}

// View 1 creates the kept bank once and later containers of that view borrow it; another view gets
// a bank of its own. ms_pXSprite has to be null for an owned bank, since the destructor reads it
// to tell the two cases apart.
void CXGames::ApplyBankRule() {
    int viewID = CXEngine::GetCurrentViewID();
    if (viewID == 1) {
        if (!ms_pXSprite) ms_pXSprite = new CXSprite();
        m_pXSprite = ms_pXSprite;
    } else {
        ms_pXSprite = nullptr;
        m_pXSprite = new CXSprite();
    }
    CXRender2D::m_pSpriteBank = m_pXSprite;
}

// Slot 1 should come before 2 and 3: the object manager and the map loader take the camera in
// their constructors, and a camera made later is not handed to them. Slots 2 and 3 may come in
// either order, because both branches set the manager's link to the loader.
void CXGames::Create(int slot) {
    switch (slot) {
    case SLOT_SPRITE: ApplyBankRule(); break;
    case SLOT_CAMERA:
        m_pXRenderCamera = new CXRenderCamera(&m_XBattleWorld);
        m_pXRenderCamera->m_pXObjManager = m_pXObjManager;
        m_XCreateView.pXRenderCamera = m_pXRenderCamera;
        break;
    case SLOT_OBJMANAGER:
        m_pXObjManager = new CXObjManager(m_pXRenderCamera, &m_XBattleWorld);
        m_pXObjManager->m_pXMapLoader = m_pXMapLoader;
        if (m_pXRenderCamera) m_pXRenderCamera->m_pXObjManager = m_pXObjManager;
        m_XCreateView.pXObjManager = m_pXObjManager;
        break;
    case SLOT_MAPLOADER:
        m_pXMapLoader = new CXMapLoader(m_pXRenderCamera, &m_XBattleWorld);
        m_pXMapLoader->OnCreate();
        if (m_pXObjManager) m_pXObjManager->m_pXMapLoader = m_pXMapLoader;
        break;
    case SLOT_GLOBAL: m_pXStateGlobalLoader = new CXStateGlobalLoader(); break;
    default: break;
    }
}

void CXGames::Delete(int slot) {
    switch (slot) {
    case SLOT_CAMERA:
        delete m_pXRenderCamera;
        m_pXRenderCamera = nullptr;
        m_XCreateView.pXRenderCamera = nullptr;
        break;
    case SLOT_OBJMANAGER:
        delete m_pXObjManager;
        m_pXObjManager = nullptr;
        m_XCreateView.pXObjManager = nullptr;
        break;
    case SLOT_MAPLOADER:
        delete m_pXMapLoader;
        m_pXMapLoader = nullptr;
        // The object manager keeps its own pointer to the loader, which would dangle after the
        // delete.
        if (m_pXObjManager) m_pXObjManager->m_pXMapLoader = nullptr;
        break;
    default: break;
    }
}

CXSprite* CXGames::GetSprite() {
    return PartOfLiveGames(&CXGames::m_pXSprite);
}
CXRenderCamera* CXGames::GetRenderCamera() {
    return PartOfLiveGames(&CXGames::m_pXRenderCamera);
}
CXObjManager* CXGames::GetObjManager() {
    return PartOfLiveGames(&CXGames::m_pXObjManager);
}
CXMapLoader* CXGames::GetMapLoader() {
    return PartOfLiveGames(&CXGames::m_pXMapLoader);
}
CXStateGlobalLoader* CXGames::GetStateGlobal() {
    return PartOfLiveGames(&CXGames::m_pXStateGlobalLoader);
}
