// The registered save-record container.
#include "state/GameRecords.h"

#include "state/CXFileIO.h"

namespace {
CXFileIO* g_pXFileIO = nullptr;
}

CXFileIO* GetXFileIO() {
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
