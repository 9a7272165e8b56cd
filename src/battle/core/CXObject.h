// The invisible spawner: places the battle's camera objects, regenerates one enemy kind at its place, or
// places one box, then removes itself.
#pragma once

#include "battle/core/CXObj.h"

struct XStatePlayer;

class CXObject : public CXObj {
public:
    static constexpr int c_iType = 599;
    enum { MODE_CAMERA = 0, MODE_REGEN = 1, MODE_BOX = 6 };

    CXObject();
    ~CXObject() override = default;

    void OnTransform() override;
    void OnRender2D() override {}
    void OnSendMessage(int iMsg, CXObj* pSender) override;
    int IsListCounted() const override;

    void SetObj();
    void OnCreateRegen();
    void ResetGroup() {}

    int m_iIDRegen = 0;
    int m_iRegenInterval = 100;
    int m_iRegenCount = 0;
    int m_iRegenMode = MODE_CAMERA;
    int m_bRegenOnce = 1;
    int m_iRegenParam[2] = {};
    const XStatePlayer* m_pXStatePlayer = nullptr; // not owned

private:
    void CreateCameras();
    void PlaceCreated(CXObj* pObj);
};
