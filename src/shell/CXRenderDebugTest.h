// An empty second UI host; error paths report to its message hook, which shows nothing.
#pragma once

#include "shell/CXRenderBaseUI.h"

class CXRenderDebugTest : public CXRenderBaseUI {
public:
    ~CXRenderDebugTest() override = default;
    void OnTransform() override {}
    void OnRender2D() override {}
    void Initialize() override {}

    static void MessageBoxEXC(const char*) {}
};
