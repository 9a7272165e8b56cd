// The UI host of the scene tests with a headless GL context, the demo package's sheets, a camera and an
// object manager, and helpers for touches, units and whole UI frames.
#pragma once

#include "SceneFixture.h"

#include "battle/core/CXObjManager.h"
#include "battle/objects/CXCreateObj.h"
#include "render/CXRenderCamera.h"
#include "render/CXTextureLoader.h"
#include "shell/CXMouse.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIDamageDisplay.h"
#include "ui/battle/CXGameUIJoyStick.h"

#include <cstdlib>

namespace uiroot_test {

class UIRootTest : public scene_test::SceneTest {
protected:
    UIRootTest() {
        plat::files::SetSearchPaths({package.Path(), testing_support::PackageDir()});
        CXGames* games = CXSystems::GetGames();
        games->Create(CXGames::SLOT_CAMERA);
        games->Create(CXGames::SLOT_OBJMANAGER);
        std::srand(7);
    }
    ~UIRootTest() override {
        Manager().Release();
        CXTextureLoader::Release();
    }

    CXGameUI& UI() { return *host->m_pXGameUI; }
    CXGameUIJoyStick& Stick() { return *Manager().m_pXGameUIJoyStick; }
    CXRenderCamera& Camera() { return *CXGames::GetRenderCamera(); }
    CXObjManager& Objects() { return *CXGames::GetObjManager(); }
    CXMouse& Mouse() { return *CXSystems::GetMouse(); }

    // One frame of the world and the UI root, logic then drawing, then the frame's touches go.
    void UIFrame() {
        Objects().OnTransform();
        UI().OnTransform();
        UI().OnRender2D();
        Mouse().Release();
    }
    void UIFrames(int n) {
        for (int i = 0; i < n; ++i)
            UIFrame();
    }
    // A touch in screen points (y down) for the coming frame.
    void Touch(int phase, float x, float y, float prevX = -1, float prevY = -1) {
        if (prevX < 0) prevX = x, prevY = y;
        Mouse().Set(phase, PVRTVec2(x, 640 - y), PVRTVec2(prevX, 640 - prevY));
    }
    // A live unit of that type in a group, joined to its list.
    CXPlayer* Unit(int type, int group, int64_t hp = 100) {
        auto* p = dynamic_cast<CXPlayer*>(CXCreateObj::SetGroup(type, group));
        if (!p) return nullptr;
        p->m_fHP = p->m_fHPMax = hp;
        p->m_vTransform = PVRTVec3(1000, 1728, 600);
        Objects().OBM_ListAddProc();
        return p;
    }

    testing_support::HeadlessGL gl;
};

} // namespace uiroot_test
