// Freeing the battle sprite lists of the play-type singleton.
#include "state/CXGameUIPlayType.h"

#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"

namespace {

void FreeList(std::vector<VXSPRITE*>& list) {
    for (VXSPRITE* sprite : list) {
        if (!sprite) continue;
        CXTextureLoader::FreeMyBitmap(sprite);
        CXSprite::ReleaseSDF(sprite);
    }
    list.clear();
}

} // namespace

void CXGameUIPlayType::ReleaseBattleCostume() {
    for (std::vector<VXSPRITE*>& list : m_pvBattleCostume)
        FreeList(list);
}

void CXGameUIPlayType::ReleaseBattleCostume(int side) {
    if (side >= 0 && side < ID_BATTLE_SIDES) FreeList(m_pvBattleCostume[side]);
}

void CXGameUIPlayType::ReleaseBattlePlayer() {
    for (std::vector<VXSPRITE*>& list : m_pvBattlePlayer)
        FreeList(list);
}
