// Costume sprites of downloaded players, kept apart from the battle sides' costume lists.
#include "ui/battle/CXGameUIScene.h"

#include "platform/Log.h"
#include "platform/Texture.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/SceneSprites.h"

#include <string>

namespace {

// A battle sprite that draws the same texture through another record, or null.
VXSPRITE* SharingPlayTypeSprite(const _MyBitmap* bitmap) {
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    if (!playType || !bitmap || !bitmap->pTexture) return nullptr;
    for (auto* lists : {playType->m_pvBattleCostume, playType->m_pvBattlePlayer})
        for (int side = 0; side < CXGameUIPlayType::ID_BATTLE_SIDES; ++side)
            for (VXSPRITE* s : lists[side])
                if (s && s->pBitmap && s->pBitmap != bitmap && s->pBitmap->pTexture == bitmap->pTexture) return s;
    return nullptr;
}

// Drops a record whose texture a battle sprite still draws. The texture stays; a reference the record
// held passes to the borrowing record (which then frees the texture when it goes), or is given back.
void DropSharedRecord(_MyBitmap* mine, _MyBitmap* theirs) {
    if (!mine->strFileName.empty()) {
        if (theirs->strFileName.empty()) {
            theirs->strFileName = mine->strFileName;
            theirs->strAlphaFileName = mine->strAlphaFileName;
        } else {
            mine->pTexture->Release();
        }
    }
    delete mine;
}

} // namespace

void CXGameUIScene::CreatePVPCostumeList(int h, int c) {
    if (c == 0) {
        plat::LogDebug("Cancel, CreatePVPCostumeList");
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
        if (VXSPRITE* sharer = SharingPlayTypeSprite(sprite->pBitmap)) {
            DropSharedRecord(sprite->pBitmap, sharer->pBitmap);
            sprite->pBitmap = nullptr;
            CXSprite::ReleaseSDF(sprite);
            sprite = nullptr;
        } else {
            scene_sprites::FreeSprite(sprite);
        }
    }
    m_tPVPCostumeList.clear();
}
