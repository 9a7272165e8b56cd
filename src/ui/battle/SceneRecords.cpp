#include "ui/battle/SceneRecords.h"

#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIParams.h"

namespace scene_records {

namespace {

CXFileIOOptionsExt* OptionsExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
}

bool IsPlaced(int offset) { return offset >= 0 && offset % 8 == 0 && offset < 1536; }

} // namespace

int64_t OptionsExtWord(int offset) {
    const CXFileIOOptionsExt* ext = OptionsExt();
    return ext && IsPlaced(offset) ? ext->Word(offset) : 0;
}

void SetOptionsExtWord(int offset, int64_t value) {
    if (CXFileIOOptionsExt* ext = OptionsExt(); ext && IsPlaced(offset)) ext->Word(offset) = value;
}

void SaveOptionsExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->m_pXFileIOOptionsExt) io->m_pXFileIOOptionsExt->OnSave();
}

int64_t GetCampaignProgress() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!io || !io->m_pXFileIOGame || !io->m_pXFileIOGame->m_pClass || !params) return 0;
    const int slot = params->m_iCampaignSlot;
    if (slot < 0 || slot >= 8) return 0;
    return io->m_pXFileIOGame->m_pClass->m_XGameIO.fStage[slot];
}

int DeckPlayType(const CXGameUIParams& /*params*/, int /*side*/) { return 0; }

CXSystemFiles* SystemFiles() { return CXSystemBasic::GetSystemFiles(); }

} // namespace scene_records
