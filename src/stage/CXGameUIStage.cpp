#include "stage/CXGameUIStage.h"

#include "shell/CXEngine.h"
#include "shell/CXViewEntry.h"

void CXGameUIStage::SetRenderRetry() {
    if (CXViewEntry* view = CXEngine::GetCurrentView()) view->m_iNextViewID = 1;
}
