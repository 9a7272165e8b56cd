// The whole program on the demo package, headless, opened in a campaign battle; every frame updated and
// drawn. Touches go through the platform's event dispatcher as a finger would give them, and the texts
// each frame draws are kept.
#pragma once

#include "shell/ShellFixture.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "platform/SaveWriter.h"
#include "render/CXRender2D.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace campaign_test {

struct DrawnText {
    int iFont;
    std::string strText;
    PVRTVec2 vPos;
    float fSize;
    PVRTVec3 vColour;
};

inline std::vector<DrawnText>& Drawn() {
    static std::vector<DrawnText> texts;
    return texts;
}

// The frame of a play whose pictures are only kept: the whole frame when they are collected
// (GAME_TEST_SHOTS names a folder), else a small one.
inline shell_test::FrameSize ShotsFrame() {
    return std::getenv("GAME_TEST_SHOTS") ? shell_test::FrameSize{} : shell_test::kSmallFrame;
}

class CampaignTest : public ::testing::Test {
protected:
    // Campaign stage index `stage`; `prepare` runs on the parameter block and the loaded save records
    // before the first view is built. A test that reads the frame's pixels asks for the whole frame.
    explicit CampaignTest(int stage = 0, std::function<void()> prepare = nullptr,
                          shell_test::FrameSize frame = ShotsFrame()) {
        CXEngine::ms_fnBeforeFirstView = [stage, prepare] {
            CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
            params->m_iGameMode = 0;
            params->m_iCurrentStage = stage;
            params->m_iBattleStartRequest = 1;
            if (prepare) prepare();
        };
        // One launch per test: the host's once-per-process words start over.
        CXRenderBattleUI::m_iGameDateResetCount = 0;
        CXRenderBattleUI::m_iGameDateResetCountPvP = 0;
        CXRenderBattleUI::m_bLoadGameInitialize = 0;
        start = std::make_unique<shell_test::FirstStart>(40000, frame);
        CXRender2D::m_pfnTextWatch = [](int font, const std::string& text, PVRTVec2 pos, float size, PVRTVec3 colour) {
            Drawn().push_back({font, text, pos, size, colour});
        };
    }
    ~CampaignTest() override {
        CXRender2D::m_pfnTextWatch = nullptr;
        Drawn().clear();
        start.reset();
        CXEngine::ms_fnBeforeFirstView = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(start->launched);
        ASSERT_TRUE(start->StepTo(41));
        shell_test::FirstStart::Tap();
        ASSERT_NE(start->StepToRunning(400), 0);
        ASSERT_TRUE(StepUntil([] { return Scene() && Scene()->m_bBattleStarted && World()->pEnemyBase.Get(); }, 600));
        std::srand(11);
    }

    static CXGameUIStage* Stage() {
        CXRenderBattleUI* ui = CXSystems::GetBattleUI();
        return ui ? ui->GetStage() : nullptr;
    }
    static CXGameUIScene* Scene() {
        CXRenderBattleUI* ui = CXSystems::GetBattleUI();
        return ui ? ui->GetScene() : nullptr;
    }
    static XBattleWorld* World() {
        CXGames* games = CXSystems::GetGames();
        return games ? &games->m_XBattleWorld : nullptr;
    }
    static CXObjManager* Objects() { return CXGames::GetObjManager(); }
    static CXGameUIParams& Params() { return *CXGameUIParams::ms_pSingleton; }
    static CXFileIOOptionsExt& Ext() { return *CXSystemBasic::GetFileIO()->m_pXFileIOOptionsExt->m_pClass; }

    // One frame; the texts of that frame replace the kept ones.
    bool Step() {
        Drawn().clear();
        return start->app->StepFrame();
    }
    // Frames until the condition holds (checked after each); false when it did not within limit.
    template <typename F> bool StepUntil(F cond, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (cond()) return true;
            if (!Step()) return false;
        }
        return cond();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    // A unit made by the battle's factory at x, its first frame run; null when the factory made none or the
    // frame removed it.
    CXPlayer* MakeUnit(int type, float x) {
        auto* p = ObjCast<CXPlayer>(World()->fnCreateObj(type, -1));
        if (!p) return nullptr;
        p->m_vTransform.x = x;
        const CXObjLink link(p);
        Step();
        return link.As<CXPlayer>();
    }
    // Until the HUD has slid in and the buttons take presses.
    bool StepToHUD() {
        return StepUntil([] { return Scene()->m_bBattleReady && Scene()->m_fUISlideTop.x == 0; }, 300);
    }

    static void Touch(plat::TouchPhase phase, float x, float y, float px, float py) {
        plat::Touch t;
        t.x = x;
        t.y = 640 - y;
        t.prevX = px;
        t.prevY = 640 - py;
        plat::Director::Get().GetEventDispatcher().DispatchTouches(phase, {t});
    }
    // A press and a release at a game point (y down), a frame apart.
    void Tap(float x, float y) {
        Touch(plat::TouchPhase::Began, x, y, x, y);
        Step();
        Touch(plat::TouchPhase::Ended, x, y, x, y);
        Step();
    }
    // A finger pressed at (x1, y), moved to x2 over `frames` frames, lifted.
    void Drag(float x1, float x2, float y, int frames = 10) {
        Touch(plat::TouchPhase::Began, x1, y, x1, y);
        Step();
        float x = x1;
        for (int i = 1; i <= frames; ++i) {
            const float next = x1 + (x2 - x1) * static_cast<float>(i) / static_cast<float>(frames);
            Touch(plat::TouchPhase::Moved, next, y, x, y);
            Step();
            x = next;
        }
        Touch(plat::TouchPhase::Ended, x, y, x, y);
        Step();
    }

    // The first drawn text equal to `text` (null when this frame drew none).
    static const DrawnText* FindText(const std::string& text) {
        for (const DrawnText& t : Drawn())
            if (t.strText == text) return &t;
        return nullptr;
    }
    // A live button of the player side producing unit id (or of kind `type` when id is -1).
    static CXGameUIBattleCreateButton* PlayerButton(int type, int id) {
        for (CXGameUIBattleCreateButton* b : Scene()->m_vBattleCreateButton)
            if (b && b->m_iType == type && b->m_iTypeBase == 0 && (id < 0 || b->m_iID == id)) return b;
        return nullptr;
    }
    static int CountUnits(const std::vector<CXObj*>& units, int type) {
        int n = 0;
        for (const CXObj* o : units)
            if (o && o->m_iType == type) ++n;
        return n;
    }
    // The first standing base of a side (slots 0, 2, 4 for the player, 1, 3, 5 for the enemy).
    static CXPlayer* StandingBase(bool bEnemy) {
        XBattleWorld* w = World();
        for (int slot = bEnemy ? 1 : 0; slot < 6; slot += 2)
            if (auto* b = dynamic_cast<CXPlayer*>(w->GetBaseSlot(slot)->Get())) return b;
        return nullptr;
    }
    // Hits a side's bases once a frame, hard, through the hit path until the battle ends.
    bool BeatDown(bool bEnemyBase) {
        return StepUntil(
            [&] {
                XBattleWorld* w = World();
                CXPlayer* target = StandingBase(bEnemyBase);
                CXPlayer* hitter = StandingBase(!bEnemyBase);
                if (w->iStageClear != 0 || w->iGameOver != 0) return true;
                if (target && hitter) {
                    hitter->m_fAP = 100000000;
                    hitter->m_pXStatePlayer = nullptr; // the damage test takes the plain attack value
                    target->OnSendMessage(CXObj::MSG_HIT, hitter);
                }
                return false;
            },
            900);
    }
    // A screenshot kept in the save folder; with GAME_TEST_SHOTS set also copied there.
    void Screenshot(const char* name) {
        const std::string shot = fixture.save.File(name);
        ASSERT_TRUE(plat::SaveScreenshot(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 0u);
        if (const char* dir = std::getenv("GAME_TEST_SHOTS"))
            std::filesystem::copy_file(shot, std::string(dir) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    shell_test::ShellFixture fixture;
    std::unique_ptr<shell_test::FirstStart> start;
};

} // namespace campaign_test
