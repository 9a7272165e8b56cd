/*
 * Runs a small battle as a layer: Init loads the unit tables, builds the game objects and map, and
 * queues three heroes and three enemies. Each Draw then advances one frame, moving the camera,
 * stepping the optional base walk and letting the object manager move, draw and process messages.
 * m_iFrame is the clock for the pan and the walk. The battle world calls back into this layer for
 * UI sprites, so the layer must outlive m_pXGames.
 */
#include "shell/CXBattlefield.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "platform/Log.h"
#include "render/CXGeometry.h"
#include "render/CXMapLoader.h"
#include "render/CXSprite.h"
#include "render/CXRenderCamera.h"
#include "render/CXStateLoader.h"
#include "shell/CXButton.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneSprites.h"

#include <algorithm>
#include <cstdio>

CXBattlefield::CXBattlefield() = default;

CXBattlefield::~CXBattlefield() {
    // The objects go before the sprites and tables they point into.
    if (m_pXGames && m_pXGames->m_pXObjManager) m_pXGames->m_pXObjManager->Release();
    // The battle world holds a callback that captures this layer and reads m_mapSpriteUI, so it
    // goes before the sprites in that map are freed.
    m_pXGames.reset();
    for (auto& [n, sprite] : m_mapSpriteUI)
        scene_sprites::FreeSprite(sprite);
    m_pXGameUIManager.reset();
    // m_pXPlayType is set only if Init had to make the object; one that existed before is left to
    // its owner.
    if (m_pXPlayType) m_pXPlayType->ReleaseBattlePlayer();
    m_pXPlayType.reset();
    m_pXStateLoader.reset();
}

bool CXBattlefield::Init() {
    if (!plat::Layer::Init()) return false;
    CXGeometry::ResetAll();
    CXGeometry::Reset();
    // The tables are loaded before the map and the units are made, as those objects read their
    // rows.
    m_pXStateLoader = std::make_unique<CXStateLoader>();
    m_pXStateLoader->LoadPlayer();
    m_pXStateLoader->LoadEnemy();
    m_pXStateLoader->LoadBase();
    m_pXStateLoader->LoadBox();
    m_pXStateLoader->LoadShoot();
    m_pXStateLoader->Load("state_mechanic", 5); // as the battle's own load: ridden mechanics read their rows
    if (!CXGameUIPlayType::ms_pSingleton) m_pXPlayType = std::make_unique<CXGameUIPlayType>();
    m_pXGameUIManager = std::make_unique<CXGameUIManager>();

    m_pXGames = std::make_unique<CXGames>();
    // The effect sheets of the kept bank (shadows, sparks, debris, smoke), as the UI host's load list has them.
    if (CXSprite* bank = m_pXGames->m_pXSprite; bank && bank->m_pvXSpriteIndex.empty()) {
        // The sheet number gives both name and index: 2 loads fx_particle02 at 600, and 30 loads
        // fx_particle30 at 628. The bank outlives a single battlefield, so the empty test above
        // keeps the sheets from being loaded twice.
        for (int n : {2, 3, 4, 5, 6, 23, 28, 30}) {
            char name[32];
            std::snprintf(name, sizeof name, "fx_particle%02d", n);
            bank->Load(name, n + 598, nullptr, "", 0, 0);
        }
        bank->MakeAppendSdf(CXRenderBattleUI::c_iSpriteIndexCount);
    }
    m_pXGames->Create(CXGames::SLOT_CAMERA);
    m_pXGames->Create(CXGames::SLOT_OBJMANAGER);
    m_pXGames->Create(CXGames::SLOT_MAPLOADER);
    m_pXGames->m_XCreateView.pXGameUIManager = m_pXGameUIManager.get();
    // The world's flags and sprite callback are filled in before SetMap, so they are in place for
    // whatever the map creates.
    XBattleWorld& w = m_pXGames->m_XBattleWorld;
    w.bBattleUI = 1;
    w.bBattleUnits = 1;
    w.fnGetSpriteGameBattle = [this](int n) { return GetSpriteGameBattle(n); };
    m_pXGames->m_pXMapLoader->SetMap();
    // The bases bound the area the units walk in.
    for (CXPlayer* base : {w.pPlayerBase.As<CXPlayer>(), w.pEnemyBase.As<CXPlayer>()})
        if (base) base->m_vCheckAreaPos = base->m_vTransform.x;
    CreateUnits();
    plat::Log("CXBattlefield::Init, %d objects queued",
              static_cast<int>(m_pXGames->m_pXObjManager->m_listAddObj.size()));
    return true;
}

// Sets the two sides facing each other on the ground line. The heroes stand 250, 370 and 490 to
// the right of the player base, and the enemies stand at the same distances to the left of theirs.
// The play type's entry for a unit is made before the unit itself. An object that is not a
// CXPlayer is left where it was created.
void CXBattlefield::CreateUnits() {
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    for (int i = 0; i < 3; ++i) {
        if (playType) playType->CreateBattlePlayer(0, c_iHeroes[i], 0);
        if (auto* p = ObjCast<CXPlayer>(CXCreateObj::SetGroup(c_iHeroes[i], 10))) {
            p->m_vTransform = PVRTVec3(CXMapLoader::c_fPlayerBaseX + 250 + 120 * i, CXMapLoader::c_fGroundY, 600);
            p->m_iVSPlayerIndex = 0;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (playType) playType->CreateBattleEnemy(1, c_iEnemies[i], 0, 0, 1);
        if (auto* p = ObjCast<CXPlayer>(CXCreateObj::SetGroup(c_iEnemies[i], 9))) {
            p->m_vTransform = PVRTVec3(CXMapLoader::c_fEnemyBaseX - 250 - 120 * i, CXMapLoader::c_fGroundY, 600);
            p->m_iVSPlayerIndex = 1;
        }
    }
}

void CXBattlefield::OnFrame() {
    if (!m_pXGames) return;
    ++m_iFrame;
    if (CXRenderCamera* camera = m_pXGames->m_pXRenderCamera) {
        // The view pans from the player's side to the enemy's after the first second, then holds.
        const float fEnd = CXMapLoader::c_fEnemyBaseX - 700;
        // The pan moves by c_fPanStep a frame, and min cuts the last step so the view lands
        // exactly on fEnd. The camera's target object is kept 568 to the right of the view
        // position, so both move together.
        if (m_bPan && m_iFrame > c_iPanStart && camera->m_vPos.x < fEnd) {
            camera->m_vPos.x = std::min(fEnd, camera->m_vPos.x + c_fPanStep);
            if (CXObj* target = camera->m_pMainCamera[2].Get()) target->m_vTransform.x = camera->m_vPos.x + 568;
        }
        camera->OnTransform();
    }
    if (m_bBaseWalk) {
        const auto* base = m_pXGames->m_XBattleWorld.pPlayerBase.As<CXBox>();
        // The walk-out is asked for on one exact frame, so SetBaseWalk must be on before the
        // counter reaches c_iWalkOutFrame.
        if (m_iFrame == c_iWalkOutFrame) RequestBaseWalk(true);
        // Zero in m_iArrivedFrame means not arrived yet. It latches the first arrival, so the
        // button is pressed once and the walk back is timed from that frame, even while
        // m_bMoveArrived stays set.
        if (base && base->m_bMoveArrived && m_iArrivedFrame == 0) {
            m_iArrivedFrame = m_iFrame;
            // The player's press of the install button: the object installs at its new place.
            if (auto* box = m_pDefence.As<CXBox>(); box && box->m_pXInstallButton) {
                // The button was allocated as an array of one in PlaceDefence, so it needs
                // delete[]; the null pointer afterwards is what tells that the button is gone.
                delete[] box->m_pXInstallButton;
                box->m_pXInstallButton = nullptr;
            }
        }
        if (m_iArrivedFrame != 0 && m_iFrame == m_iArrivedFrame + c_iWalkBackDelay) RequestBaseWalk(false);
    }
    // Messages come last, so those sent while objects move or draw are handled at the end of the
    // same frame.
    if (CXObjManager* objects = m_pXGames->m_pXObjManager) {
        objects->OnTransform();
        objects->OnRender2D();
        objects->OBM_MessageProc();
    }
}

// Turning the walk on also places a new defence object and forgets any earlier arrival; turning it
// off leaves the object standing.
void CXBattlefield::SetBaseWalk(bool bOn) {
    m_bBaseWalk = bOn ? 1 : 0;
    m_iArrivedFrame = 0;
    if (bOn) PlaceDefence(c_iDefenceType);
}

// Only sets a request flag on the base, which carries out the walk in its own update. Without a
// player base nothing happens.
void CXBattlefield::RequestBaseWalk(bool bOut) {
    auto* base = m_pXGames ? m_pXGames->m_XBattleWorld.pPlayerBase.As<CXBox>() : nullptr;
    if (!base) return;
    (bOut ? base->m_bMoveForward : base->m_bMoveBack) = 1;
    plat::Log("CXBattlefield: the player base walks %s", bOut ? "out" : "back");
}

// Returns null without a player base or when iType does not make a CXBox. For an unflipped base at
// x 1000 the object stands at 1500, for a flipped one at 500, and it faces the same way as the
// base.
CXBox* CXBattlefield::PlaceDefence(int iType) {
    const auto* base = m_pXGames ? m_pXGames->m_XBattleWorld.pPlayerBase.As<CXBox>() : nullptr;
    if (!base) return nullptr;
    auto* box = ObjCast<CXBox>(CXCreateObj::Set(iType));
    if (!box) return nullptr;
    // Where the base places this kind of defence object: 500 before it, a little behind in depth.
    const float s = base->IsFlip() ? -1.0f : 1.0f;
    box->m_vTransform = PVRTVec3(base->m_vTransform.x + 500 * s, CXMapLoader::c_fGroundY, base->m_vTransform.z + 60);
    box->SetFlip(base->IsFlip());
    // It waits for its install button; the base places it again wherever it arrives.
    if (!box->m_pXInstallButton) box->m_pXInstallButton = new CXButton[1]();
    m_pDefence = box;
    return box;
}

// Loads each UI sheet on first request and keeps it until the layer is destroyed. A failed load is
// stored as null too, so a missing sheet is tried and logged once; a number without a name is not
// stored.
VXSPRITE* CXBattlefield::GetSpriteGameBattle(int n) {
    if (auto it = m_mapSpriteUI.find(n); it != m_mapSpriteUI.end()) return it->second;
    const std::string name = CXGameUIScene::GetSpriteGameBattleFxName(n);
    if (name.empty()) return nullptr;
    VXSPRITE* sprite = scene_sprites::NewSprite(name, 0, true);
    if (!sprite) plat::Log("CXBattlefield: UI sheet %d (%s) is missing", n, name.c_str());
    m_mapSpriteUI[n] = sprite;
    return sprite;
}

// Drawing also advances the battle, so each call is one step of the frame clock and a second call
// in the same frame would double the speed.
void CXBattlefield::Draw() {
    OnFrame();
}
