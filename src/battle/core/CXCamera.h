// The invisible world object that the render camera looks at: the free view camera, or a guide camera
// that travels to a goal and then hands the view back.
#pragma once

#include "battle/core/CXPlayer.h"

class CXCamera : public CXPlayer {
public:
    static constexpr int c_iType = 600;

    CXCamera();
    ~CXCamera() override = default;

    void OnTransform() override;
    void OnRender2D() override {}
    void OnCheck() override {}
    void OnMove() override;

    PVRTVec3 m_vCameraGoal{-100.0f, -100.0f, -100.0f};
    PVRTVec3 m_vCameraGoalFixed;
    int m_iCameraGoalState = 0; // 0 idle, 1 travelling, 2 returning

private:
    void HandBack();
    bool IsEnd() const;
    CXObj* ChooseFrontUnit() const;
};
