#include "ui/battle/CXGameUIScene.h"

#include "render/CXFontManager.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "state/CXGameUIPlayType.h"

CXGameUIScene::~CXGameUIScene() {
    if (CXFontManager* fonts = CXSystemBasic::GetFontManager()) fonts->ReleaseSprite();
}

void CXGameUIScene::SetUIPause() {
    m_bUIPause = 1;
    if (CXGameUIPlayType::ms_pSingleton) CXGameUIPlayType::ms_pSingleton->SetGameSpeed(0);
    if (CXMusic::ms_pSingleton) CXMusic::ms_pSingleton->PauseAll();
}
