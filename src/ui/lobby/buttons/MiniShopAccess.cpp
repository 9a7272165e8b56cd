/*
 * Finds the live scene, stage, shop panel and save records anew on each call and keeps no state of
 * its own. The record getters go through one template that tests the file object and the record's
 * holder, so they answer null when either is absent. UnitRecord and OptionsExtWord add range
 * checks on top of that, and the mode, pop-up and text questions are passed on to the battle HUD's
 * helpers.
 */
#include "ui/lobby/buttons/MiniShopAccess.h"

#include "render/CXSprite.h"
#include "render/CXRender2D.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOGameGift.h"
#include "state/CXFileIOGameMenuQuest.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/HUDAccess.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/pvp/PVPLobby.h"

namespace minishop {

namespace {

// The record is chosen by a pointer to a CXFileIO member, so one null-checked path serves each
// record type and T follows from the member passed in.
template <class T> T* Record(CXFileIOBase<T>* CXFileIO::*member) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->*member ? (io->*member)->GetClass() : nullptr;
}

} // namespace

CXGameUIScene* Scene() {
    CXRenderBattleUI* ui = CXSystems::GetBattleUI();
    return ui ? ui->GetScene() : nullptr;
}

CXGameUIStage* Stage() {
    CXGameUIScene* s = Scene();
    return s ? s->m_pXGameUIStage : nullptr;
}

CXGameUIShop* Shop() {
    CXRenderBattleUI* ui = CXSystems::GetBattleUI();
    return ui ? ui->m_pXGameUIShop : nullptr;
}

CXGameUIParams* Params() { return CXGameUIParams::ms_pSingleton; }
CXGameUISingletons* Singletons() { return CXGameUISingletons::ms_pSingleton; }

XGameIO* Game() {
    CXFileIOGame* g = Record(&CXFileIO::m_pXFileIOGame);
    return g ? &g->m_XGameIO : nullptr;
}
CXFileIOGameExt* GameExt() { return Record(&CXFileIO::m_pXFileIOGameExt); }
CXFileIOGameEquip* Equip() { return Record(&CXFileIO::m_pXFileIOGameEquip); }
CXFileIOGameGift* Gift() { return Record(&CXFileIO::m_pXFileIOGameGift); }
CXFileIOGameMenuQuest* MenuQuest() { return Record(&CXFileIO::m_pXFileIOGameMenuQuest); }
CXFileIOBattleShip* BattleShip() { return Record(&CXFileIO::m_pXFileIOBattleShip); }
CXFileIOOptionsExt* OptionsExt() { return Record(&CXFileIO::m_pXFileIOOptionsExt); }

// Both indexes are tested before the array is touched, so callers may pass an index worked out
// from an item id without checking it first.
XPlayerLevelIO* UnitRecord(int block, int index) {
    CXFileIOGameExt* ext = GameExt();
    if (!ext || block < 0 || block >= CXFileIOGameExt::UNIT_BLOCKS || index < 0 || index >= CXFileIOGameExt::UNITS_PER_BLOCK)
        return nullptr;
    return &ext->m_XUnits[block][index];
}

// Only a multiple of 8 inside the record is read: byte 88 gives a word, while 90 gives 0. The -1
// offsets of words that have no place also end here as 0.
int64_t OptionsExtWord(int byte) {
    const CXFileIOOptionsExt* ext = OptionsExt();
    return ext && byte >= 0 && byte % 8 == 0 && byte < static_cast<int>(sizeof(CXFileIOOptionsExt)) ? ext->Word(byte) : 0;
}

int64_t Progress() { return std::max<int64_t>(0, scene_records::GetCampaignProgress()); }
int GameMode() { return hud::GameMode(); }
bool IsPopUpOpen() { return hud::IsPopUpOpen(); }

bool IsPauseMenu() {
    const CXGameUIScene* s = Scene();
    return s && s->m_bUIPause != 0;
}

bool IsCombatOpen() { return OptionsExtWord(pvp_lobby::OFS_DATE_CHECK) != 0; }

std::string Text(int table, int line) { return hud::Text(table, line); }

// The render layer's bank stands in when the game shell has no bank yet.
VXSPRITE* BankSprite(int id) {
    CXSprite* bank = CXGames::GetSprite();
    if (!bank) bank = CXRender2D::m_pSpriteBank;
    return bank ? bank->GetAppendSDF(id) : nullptr;
}

VXSPRITE* SceneSheet(int slot) {
    CXGameUIScene* s = Scene();
    return s ? s->LoadSpriteGameBattle(slot) : nullptr;
}

} // namespace minishop
