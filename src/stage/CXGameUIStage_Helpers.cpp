// Small stage members the lobby and the battle set-up reach through the stage object.
#include "stage/CXGameUIStage.h"

#include "render/CXSystemFiles.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameEquip.h"
#include "ui/battle/CXGameUIPopUp.h"

int CXGameUIStage::GetDefenseBuyStageMax(int id) {
    static constexpr int kLimits[] = {99, 100, 119}; // 302-304
    return id >= 302 && id <= 304 ? kLimits[id - 302] : 0;
}

void CXGameUIStage::SetGameEquipSuitsMessage(int suit) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    CXFileIOGameEquip* equip = io && io->m_pXFileIOGameEquip ? io->m_pXFileIOGameEquip->m_pClass : nullptr;
    if (!equip || suit < 0 || suit >= CXFileIOGameEquip::ENTRIES) return;
    // The word at byte 24 of the suit's row: non-zero once the suit is owned.
    if (equip->m_XEquipA[0][suit].iExtra[1] == 0) return;
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    const std::string text =
        files ? files->GetGameUIFileTXT(2, 2) + "\n" + files->GetGameUIFileTXT(51, 2 * suit) : std::string("\n");
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) {
        auto* popUp = new CXGameUIPopUp();
        popUp->m_iType = CXGameUIPopUp::TYPE_OK;
        popUp->SetMessage(text, 0);
        host->OBM_SendAddObjMsg(popUp);
    }
    io->m_pXFileIOGameEquip->OnSave();
}
