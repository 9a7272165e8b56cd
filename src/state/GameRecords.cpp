// The registered save-record container.
#include "state/GameRecords.h"

#include "shell/CXSystemBasic.h"

#include "state/CXFileIO.h"
#include "state/SaturatingAdd.h"

#include "constants/GameDataTables.h"
#include "platform/Log.h"

namespace {
CXFileIO* g_pXFileIO = nullptr;
}

CXFileIO* GetXFileIO() {
    // The running game's records are slot 1 of the run-lifetime holder; tests may register their own.
    if (CXFileIO* io = CXSystemBasic::GetFileIO()) return io;
    return g_pXFileIO;
}

void SetXFileIO(CXFileIO* io) {
    g_pXFileIO = io;
}

CXFileIOOptionsExt* LoadOptionsExt() {
    if (!g_pXFileIO || !g_pXFileIO->m_pXFileIOOptionsExt) return nullptr;
    g_pXFileIO->m_pXFileIOOptionsExt->OnLoad();
    return g_pXFileIO->m_pXFileIOOptionsExt->GetClass();
}

int64_t GetSavedSpeedOption() {
    if (!g_pXFileIO || !g_pXFileIO->m_pXFileIOOptionsExt || !g_pXFileIO->m_pXFileIOOptionsExt->GetClass()) return 0;
    return g_pXFileIO->m_pXFileIOOptionsExt->GetClass()->Word(CXFileIOOptionsExt::OFS_SPEEDOPTION);
}

bool AddPackGoods(XGameIO& game, int k, int64_t* gems, int64_t* gold) {
    if (k < 0 || k >= kPackCount) {
        plat::LogWarning("AddPackGoods, no pack goods entry %d", k);
        return false;
    }
    // The table holds floats; the amounts are whole numbers and are added as 64-bit integers.
    const int64_t addGems = static_cast<int64_t>(c_vPackAmounts[k].x);
    const int64_t addGold = static_cast<int64_t>(c_vPackAmounts[k].y);
    game.fGems = SaturatingAdd(game.fGems, addGems);
    game.fGold = SaturatingAdd(game.fGold, addGold);
    game.fStone = SaturatingAdd(game.fStone, static_cast<int64_t>(c_vPackAmounts02[k].x));
    if (gems) *gems = SaturatingAdd(*gems, addGems);
    if (gold) *gold = SaturatingAdd(*gold, addGold);
    return true;
}
