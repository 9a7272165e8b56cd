// The scene's battle sprite family: the sprites of battle objects by number, loaded on first use.
#include "platform/Log.h"
#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneSprites.h"

#include <cstdio>

using scene_sprites::FreeSprite;
using scene_sprites::NewSprite;

namespace {

// The load queue's sprites carry their number as the key, the ones made here as the id.
VXSPRITE* FindID(const std::vector<VXSPRITE*>& list, int id) {
    // Returns the first match by either number and tolerates null entries in the list.
    for (VXSPRITE* s : list)
        if (s && (s->iID == id || s->iKey == id)) return s;
    return nullptr;
}

// "<base>%02d" of n + 1, or "<base>%02d_%02d" of n / 1000, n % 1000 for a texture variant.
std::string FamilyName(const char* base, int n) {
    // Small numbers are shifted by one and variants are not: with base "item", 4 gives item05 and
    // 3007 gives item03_07.
    char name[64];
    if (n < 1000)
        std::snprintf(name, sizeof name, "%s%02d", base, n + 1);
    else
        std::snprintf(name, sizeof name, "%s%02d_%02d", base, n / 1000, n % 1000);
    return name;
}

// Loads on first use and returns the stored sprite afterwards. A failed load is not stored, so the
// next request tries again.
VXSPRITE* LoadInto(std::vector<VXSPRITE*>& list, const std::string& name, int id, bool bFrames) {
    if (VXSPRITE* s = FindID(list, id)) return s;
    VXSPRITE* s = NewSprite(name, id, bFrames);
    if (s) list.push_back(s);
    return s;
}


} // namespace

VXSPRITE* CXGameUIScene::SetLoadSpriteItems(int n) {
    return LoadInto(m_vSpriteObjects, FamilyName("item", n), n + 644, n < 1000);
}

// Items, shots, boxes and particles share m_vSpriteObjects, so their id ranges must not meet.
// Shots start at 428 and boxes at 440: shot 11 gets 439, but a shot 12 would find box 0.
VXSPRITE* CXGameUIScene::SetLoadSpriteShoot(int n) {
    return LoadInto(m_vSpriteObjects, FamilyName("shoot", n), n + 428, n < 1000);
}

VXSPRITE* CXGameUIScene::SetLoadSpriteBox(int n) {
    return LoadInto(m_vSpriteObjects, FamilyName("box", n), n + 440, n < 1000);
}

// Here n is already the sprite id, and the file number is derived from it: 623 loads
// fx_particle03.
VXSPRITE* CXGameUIScene::SetLoadSpriteFxParticle(int n) {
    char name[64];
    std::snprintf(name, sizeof name, "fx_particle%02d", n - 620);
    return LoadInto(m_vSpriteObjects, name, n, true);
}

// Returns the stored sprite or loads it, except during a battle reload, when it queues a job and
// returns null. Callers must accept null and ask again later.
VXSPRITE* CXGameUIScene::SetLoadSpriteBattleShip(int n, int bFrames) {
    if (VXSPRITE* s = FindID(m_vSpriteBattleShip, n + 541)) return s;
    const std::string name = FamilyName("base", n);
    if (m_bReloadBattle) {
        // The load queue makes it (kind 11) while the battle map is rebuilt.
        CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
        CXSprite* bank = playType && playType->m_pXSpriteHost ? playType->m_pXSpriteHost->GetSpriteBank() : nullptr;
        if (bank) {
            auto* job = new CXSpriteLoading;
            job->strName = name;
            // The job carries the bare number, without the 541 added for the lookup and the direct
            // load.
            job->iID = n;
            job->bNullBmp = bFrames;
            job->iKind = 11;
            job->iCount = 2;
            ++job->iKindCount[11];
            bank->m_pvXSpriteLoading.push_back(job);
        }
        return nullptr;
    }
    plat::LogDebug("SetLoadSpriteBattleShip %d, pFile %s", n, name.c_str());
    // Plain numbers below 1000 get frames regardless; for texture variants bFrames decides.
    VXSPRITE* s = NewSprite(name, n + 541, n < 1000 || bFrames);
    if (s) m_vSpriteBattleShip.push_back(s);
    return s;
}

// With a negative override this is a lookup alone and loads nothing: 601 on background stage 2
// searches for 20601, while a negative n is used unchanged. Otherwise the sprite is loaded into
// the background list on first use.
VXSPRITE* CXGameUIScene::SetLoadSpriteBackGnd(int n) {
    const int key = n < 0 ? n : n + 10000 * m_iBackGndStageID;
    const int o = m_iBackGndOverride;
    if (o < 0) return FindID(m_vSpriteBackGnd, key);
    char name[64];
    std::snprintf(name, sizeof name, "backgnd%02d_%02d", o + 1, n - 600);
    const int id = n + 601 + 10000 * o;
    if (VXSPRITE* s = FindID(m_vSpriteBackGnd, id)) return s;
    VXSPRITE* s = NewSprite(name, id, true);
    if (s) m_vSpriteBackGnd.push_back(s);
    return s;
}

// Searches the sprites the play type already holds for that side; it does not load a missing one.
VXSPRITE* CXGameUIScene::SetLoadSpriteBattlePlayer(int side, int id) {
    const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    if (!playType || side < 0 || side >= CXGameUIPlayType::ID_BATTLE_SIDES) return nullptr;
    return CXGameUIPlayType::FindSprite(playType->m_pvBattlePlayer[side], id);
}

VXSPRITE* CXGameUIScene::FindSpriteObject(int iID) const { return FindID(m_vSpriteObjects, iID); }

VXSPRITE* CXGameUIScene::GetSpriteChest() {
    return m_pXSpriteChest;
}

VXSPRITE* CXGameUIScene::GetSpriteMechanic(int i) {
    return i >= 0 && i < 3 ? m_pXSpriteUI[c_iSpriteMechanicSlot + i] : nullptr;
}

// The list is emptied after its sprites are freed so that FindID cannot return them again. The
// chest sprite is held outside the list and needs its own release.
void CXGameUIScene::ReleaseSpriteBattleObjects() {
    for (VXSPRITE*& s : m_vSpriteObjects)
        FreeSprite(s);
    m_vSpriteObjects.clear();
    FreeSprite(m_pXSpriteChest);
}
