// Costume sprites of downloaded players, kept apart from the battle sides' costume lists.
#include "ui/battle/CXGameUIScene.h"

#include "platform/Log.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/SceneSprites.h"

#include <string>

namespace {

// The battle sides' lists a costume key or texture may also be held in.
template <class F> bool AnyPlayTypeSprite(F&& match) {
    const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    if (!playType) return false;
    for (const auto* lists : {playType->m_pvBattleCostume, playType->m_pvBattlePlayer})
        for (int side = 0; side < CXGameUIPlayType::ID_BATTLE_SIDES; ++side)
            for (const VXSPRITE* s : lists[side])
                if (s && match(*s)) return true;
    return false;
}

} // namespace

void CXGameUIScene::CreatePVPCostumeList(int h, int c) {
    if (c == 0) {
        plat::Log("Cancel, CreatePVPCostumeList");
        return;
    }
    const int key = CXGameUIPlayType::GetBattleCostumeKey(h, c);
    if (CXGameUIPlayType::FindSprite(m_tPVPCostumeList, key)) return;
    const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    if (playType)
        for (int side = 0; side < 4; ++side)
            if (CXGameUIPlayType::FindSprite(playType->m_pvBattleCostume[side], key)) return;
    // The same sheet names as the battle costumes: heroes 38..41 wear enemy sheets 27..30.
    const std::string name = CXGameUIPlayType::GetBattleCostumeName(h, c);
    _MyBitmap* bitmap = CXTextureLoader::Load(name, -1);
    if (!bitmap) {
        // Already cached by a battle costume: a record over that texture.
        plat::Texture* cached = nullptr;
        bitmap = CXTextureLoader::LoadExist(name, cached, 1);
    }
    auto* sprite = new VXSPRITE;
    sprite->SetDefaults();
    sprite->Set(bitmap, key);
    // Frames without a texture would draw nothing: such a sprite only stands for its key.
    if (!bitmap)
        plat::Log("CreatePVPCostumeList, %s: no texture", name.c_str());
    else if (CXTextureLoader::SDF(name, sprite, 0, 0))
        sprite->bLoaded = 1;
    m_tPVPCostumeList.push_back(sprite);
}

void CXGameUIScene::ErasePVPCostumeList() {
    m_tPVPCostumeList.clear();
}

void CXGameUIScene::ReleasePVPCostumeList() {
    for (VXSPRITE*& sprite : m_tPVPCostumeList) {
        if (!sprite) continue;
        const _MyBitmap* bitmap = sprite->pBitmap;
        const bool shared = bitmap && bitmap->pTexture && AnyPlayTypeSprite([&](const VXSPRITE& s) {
                                return s.pBitmap && s.pBitmap != bitmap && s.pBitmap->pTexture == bitmap->pTexture;
                            });
        if (shared) {
            // A battle costume still draws the texture: only this record goes.
            delete sprite->pBitmap;
            sprite->pBitmap = nullptr;
            CXSprite::ReleaseSDF(sprite);
            sprite = nullptr;
        } else {
            scene_sprites::FreeSprite(sprite);
        }
    }
    m_tPVPCostumeList.clear();
}
