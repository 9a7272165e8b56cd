// The scene's UI sheet slots beyond the numbered table: face and body sheets, texture slots, the menu
// load queue with its caption, and the releases of the sheet lists.
#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneSprites.h"
#include "ui/battle/SceneRecords.h"

#include <cstdio>

using scene_sprites::FreeList;
using scene_sprites::FreeSprite;

namespace {

// The face sheet has slot 71 and the four body sheets follow in 72 to 75, so the ranges must stay
// apart if either grows.
constexpr int c_iFaceSlot = 71;
constexpr int c_iBodySlot = 72;
constexpr int c_iBodySheets = 4;

// Formats with one or two numbers; a format with a single placeholder ignores b. Names longer than
// 63 characters are cut by the buffer.
std::string Numbered(const char* format, int a, int b = 0) {
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

// Makes a sheet job, which OnLoadingTextureMenu handles as kind 10. The caller gets a raw pointer
// and must hand it to a queue; batch is how many jobs one loading step may take.
CXSpriteLoading* NewSheetJob(const std::string& name, int slot, int batch) {
    auto* job = new CXSpriteLoading;
    job->strName = name;
    job->iID = slot;
    job->iKind = 10;
    job->iCount = batch;
    return job;
}



bool IsBattleReload() {
    const CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host && host->m_bReloadBattleTexture != 0;
}

} // namespace

// Takes one of three routes: the sprite bank's queue during a battle reload, the menu queue while
// that is being filled, or an immediate load. After either queued route the slot is still empty on
// return.
void CXGameUIScene::CreateSpritePlayerFaceID() {
    if (m_pXSpriteUI[c_iFaceSlot]) return;
    const std::string name = Numbered("ui_face%02d", 1);
    CXSprite* bank = CXGames::GetSprite();
    if (IsBattleReload() && bank) {
        bank->m_pvXSpriteLoading.push_back(NewSheetJob(name, c_iFaceSlot, 1));
    } else if (m_bLoadMenuQueue) {
        m_vLoadMenu.push_back(NewSheetJob(name, c_iFaceSlot, 1));
    } else {
        SetSpriteUI(c_iFaceSlot, name);
    }
}

// Fills slots 72 to 75 from ui_body01 to ui_body04, skipping those already loaded. Unlike the face
// sheet, it has no route through the sprite bank's queue.
void CXGameUIScene::CreateSpritePlayerBodyID() {
    for (int i = 0; i < c_iBodySheets; ++i) {
        const int slot = c_iBodySlot + i;
        if (m_pXSpriteUI[slot]) continue;
        const std::string name = Numbered("ui_body%02d", i + 1);
        if (m_bLoadMenuQueue)
            m_vLoadMenu.push_back(NewSheetJob(name, slot, 1));
        else
            SetSpriteUI(slot, name);
    }
}

void CXGameUIScene::ReleaseSpritePlayerBodyID() {
    for (int i = 0; i < c_iBodySheets; ++i)
        ReleaseSpriteGameBattle(c_iBodySlot + i);
}

// Finds the body sheet that holds a hero. The zero-based hero becomes a one-based id, so hero 4 is
// tested as 5, and if the second test is the first to accept it, slot 73 is used. The id is
// written only when a sheet is returned; on null it keeps the caller's value.
VXSPRITE* CXGameUIScene::GetSpritePlayerBodyID(int hero, int& id) {
    const int candidate = hero + 1;
    // The order must match the sheet slots, because the index of the accepting test is also the
    // offset from c_iBodySlot.
    int (*const kBodies[c_iBodySheets])(int) = {&CXGameUIStage::IsSpritePlayerIDBody01, &CXGameUIStage::IsSpritePlayerIDBody02,
                                                &CXGameUIStage::IsSpritePlayerIDBody03, &CXGameUIStage::IsSpritePlayerIDBody04};
    for (int i = 0; i < c_iBodySheets; ++i) {
        if (!kBodies[i](candidate)) continue;
        VXSPRITE* sheet = m_pXSpriteUI[c_iBodySlot + i];
        if (!sheet) return nullptr;
        id = candidate;
        return sheet;
    }
    return nullptr;
}

namespace {

// A filled slot is returned as it is, whatever name the new numbers would give. To show another
// texture in the same slot, the caller has to release it first. A slot outside the table gives
// null.
VXSPRITE* LoadTextureSlot(CXGameUIScene& scene, int slot, const char* format, int a, int b) {
    if (slot < 0 || slot >= CXGameUIScene::c_iSpriteUICount) return nullptr;
    if (!scene.m_pXSpriteUI[slot]) scene.SetSpriteUI(slot, Numbered(format, a, b));
    return scene.m_pXSpriteUI[slot];
}

} // namespace

VXSPRITE* CXGameUIScene::SetLoadSpriteBoxTexture(int slot, int a, int b) {
    return LoadTextureSlot(*this, slot, "box%02d_%02d", a, b);
}

VXSPRITE* CXGameUIScene::SetLoadSpritePlayerTexture(int slot, int a, int b) {
    return LoadTextureSlot(*this, slot, "player%02d_%02d", a, b);
}

VXSPRITE* CXGameUIScene::SetLoadSpriteEnemyTexture(int slot, int a, int b) {
    return LoadTextureSlot(*this, slot, "enemy%02d_%02d", a, b);
}

// Gives an empty string unless the text flag is set and at least four jobs are queued, so short
// loads show no caption. Finished jobs stay in the vector and keep the total steady: index 3 of 8
// gives 37%, and index 0 is shown as 1%.
std::string CXGameUIScene::GetLoadingMenuPercent() const {
    const int count = static_cast<int>(m_vLoadMenu.size());
    if (!m_bLoadMenuText || count < 4) return "";
    const int p = m_iLoadMenuIndex * 100 / count;
    return std::to_string(p <= 1 ? 1 : p) + "%";
}

// Runs one loading step per call and returns true once the queue is used up, at once if it is
// empty. The percentage is taken before the step, so it shows the progress of earlier calls.
bool CXGameUIScene::OnLoadingTextureMenu() {
    const std::string percent = GetLoadingMenuPercent();
    if (!percent.empty()) {
        CXSystemFiles* files = scene_records::SystemFiles();
        const CXRenderBattleUI* host = CXSystems::GetBattleUI();
        int line = 38;
        if (host && host->m_pXGameUIShop) line = 39;
        // Checked last, so the friends window's caption wins over the shop's when both are open.
        if (m_bOpenPVPFriends) line = 40;
        const std::string caption = (files ? files->GetGameUIFileTXT(0, line) : std::string()) + "...";
        CXRender2D::DrawString(-1000, caption, PVRTVec2(563, 40), 40, PVRTVec3(1, 1, 1), 2, 1, nullptr);
        CXRender2D::DrawString(-1000, percent, PVRTVec2(573, 40), 40, PVRTVec3(1, 1, 1), 0, 1, nullptr);
    }
    const int count = static_cast<int>(m_vLoadMenu.size());
    // The queue owns its jobs and frees them together here, not one by one. The index must return
    // to zero with the clearing, or the next queue would start partway through.
    if (m_iLoadMenuIndex >= count) {
        m_bLoadMenuText = 0;
        m_iLoadMenuIndex = 0;
        for (CXSpriteLoading* job : m_vLoadMenu)
            delete job;
        m_vLoadMenu.clear();
        return true;
    }
    const CXSpriteLoading* first = m_vLoadMenu[m_iLoadMenuIndex];
    const int kind = first->iKind == 2 ? 2 : 10;
    // The first job sets the size of the step, with a missing count taken as one. A job of another
    // kind ends the step early and waits for the next call.
    const int batch = first->iCount > 0 ? first->iCount : 1;
    for (int n = 0; n < batch && m_iLoadMenuIndex < count; ++n) {
        const CXSpriteLoading* job = m_vLoadMenu[m_iLoadMenuIndex];
        if (job->iKind != kind) break;
        // Advanced before the load, so a texture that fails is passed over and not tried again on
        // the next call.
        ++m_iLoadMenuIndex;
        if (kind == 2) {
            if (CXSystemFiles* files = scene_records::SystemFiles()) files->LoadFileTXT(job->strName, job->iID);
        } else if (job->iID >= 0 && job->iID < c_iSpriteUICount && !m_pXSpriteUI[job->iID] &&
                   !SetSpriteUI(job->iID, job->strName)) {
            break; // a missing texture ends this frame's step
        }
    }
    return false;
}

void CXGameUIScene::DrawMiniShopLoading() {
    CXRender2D::DrawString(-999, "Loading", PVRTVec2(CXSurface::m_vSize.x * 0.5f, CXSurface::m_vSize.y * 0.5f), 40,
                           PVRTVec3(1, 1, 1), 1, 1, nullptr);
}

void CXGameUIScene::ReleasePlayerVxSprite() {
    m_pXSpriteUI[c_iBackGndFxSlot] = nullptr; // borrowed from the background list
    for (VXSPRITE*& s : m_pXSpriteUI)
        FreeSprite(s);
}

void CXGameUIScene::ReleaseBattleVxSprite() { FreeList(m_vSpriteObjects); }
void CXGameUIScene::ReleaseBackGndVxSprite() {
    // The slot points into the list freed next, so it is cleared first to leave no dangling
    // pointer behind.
    m_pXSpriteUI[c_iBackGndFxSlot] = nullptr;
    FreeList(m_vSpriteBackGnd);
}
void CXGameUIScene::ReleaseSuitsVxSprite() { FreeList(m_vSpriteZombies); }
void CXGameUIScene::ReleaseBattleShipVxSprite() { FreeList(m_vSpriteBattleShip); }
