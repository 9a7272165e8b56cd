// A lobby scene on real records and a headless GL context, with taps, the back key and a log of the
// texts each frame draws.
#pragma once

#include "ui/battle/SceneFixture.h"

#include "platform/SaveWriter.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFiles.h"
#include "render/CXTextureLoader.h"
#include "shell/CXMouse.h"
#include "state/CXFileIOOptionsExt.h"
#include "support/TestSupport.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include <algorithm>
#include <string>
#include <vector>

namespace windows_test {

struct DrawnText {
    std::string text;
    PVRTVec2 pos;
    float size;
};

// A lobby entry that notes every step it gets and the ended touches it saw then.
struct ProbeEntry : CXGameUIBattleMiniShop {
    explicit ProbeEntry(int* steps, int* touches) : m_steps(steps), m_touches(touches) { m_iID = 999; }
    void OnTransform() override {
        ++*m_steps;
        *m_touches += static_cast<int>(CXSystems::GetMouse()->GetEnded().size());
    }
    void OnRender2D() override {}
    int* m_steps;
    int* m_touches;
};

class WindowsTest : public scene_test::SceneTest {
protected:
    WindowsTest() {
        // The demo package's sheets (their frames carry the touch boxes) and the text tables the windows read.
        plat::files::SetSearchPaths({package.Path(), testing_support::PackageDir()});
        if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles())
            for (int table : {1, 3, 15}) files->LoadFileTXT("context" + Two(table + 1), table);
        // Past the first battle: a fresh save's lobby would start it on its own.
        Ext().Word(CXFileIOOptionsExt::OFS_LOBBY_STEP) = 1;
        s_texts = &m_texts;
        CXRender2D::m_pfnTextWatch = [](int, const std::string& text, PVRTVec2 pos, float size, PVRTVec3) {
            s_texts->push_back({text, pos, size});
        };
    }
    ~WindowsTest() override {
        CXRender2D::m_pfnTextWatch = nullptr;
        s_texts = nullptr;
        CXTextureLoader::Release();
    }
    static std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

    // A new lobby scene whose first frame has run, with a saved age group (-1: as the record holds it).
    CXGameUIScene& NewLobby(int ageGroup = 3) {
        if (ageGroup >= 0) Ext().Word(CXFileIOOptionsExt::OFS_AGE_GROUP) = ageGroup;
        CXGameUIScene& s = RebuildScene();
        Step();
        return s;
    }
    // One frame: logic then drawing; the frame's touches end with it.
    void Step() {
        m_texts.clear();
        Frame();
        CXSystems::GetMouse()->Release();
    }
    static void Touch(int phase, float x, float y) {
        CXSystems::GetMouse()->Set(phase, PVRTVec2(x, 640 - y), PVRTVec2(x, 640 - y));
    }
    // A press and its release at a game point (y down), a frame apart.
    void Tap(float x, float y) {
        Touch(TOUCH_PHASE_BEGAN, x, y);
        Step();
        Touch(TOUCH_PHASE_ENDED, x, y);
        Step();
    }
    void Back() { view.m_bBackClicked = 1; }
    bool Drawn(const std::string& text) const {
        return std::any_of(m_texts.begin(), m_texts.end(), [&](const DrawnText& t) { return t.text == text; });
    }
    int DrawnAt(const std::string& text) const {
        for (size_t i = 0; i < m_texts.size(); ++i)
            if (m_texts[i].text == text) return static_cast<int>(i);
        return -1;
    }
    // The records as a new start reads them.
    void ReloadFromDisk() {
        plat::files::SaveWriter::Get().Wait();
        IO().OnLoadAll();
    }

    testing_support::HeadlessGL m_gl;
    std::vector<DrawnText> m_texts;
    static inline std::vector<DrawnText>* s_texts = nullptr;
};

} // namespace windows_test
