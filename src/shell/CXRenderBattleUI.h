// The UI host of the view: the battle UI root, the shop panel and the pop-up stack.
#pragma once

#include "shell/CXRenderBaseUI.h"

#include <string>

class CXGameUI;
class CXGameUINetWork;

class CXRenderBattleUI : public CXRenderBaseUI {
public:
    CXRenderBattleUI();
    ~CXRenderBattleUI() override;

    void OnTransform() override;
    void OnRender2D() override;
    int OnLoadingTexture() override { return 1; }
    virtual void ReleaseSaveBitmap() {}

    // The pop-up back-key check of the pause step.
    void OnCheckPopUp() {}
    void ResetSaveBitmapAll() {}
    // The busy pop-up of the data singleton; the pop-up stack comes with the UI host's own work.
    void CreateAcknowledged(const std::string& text);
    void ReleaseAcknowledged(const std::string& text);

    CXGameUI* m_pXGameUI = nullptr;
    CXGameUINetWork* m_pXGameUINetWork = nullptr;
};
