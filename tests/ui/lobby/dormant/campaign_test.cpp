// The campaign map classes nothing builds: the building formulas, the flying effects' moves and
// flash, and the one-shot animation finishing without a manager.
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXGames.h"
#include "shell/CXSingleton.h"
#include "shell/CXSystems.h"
#include "ui/lobby/dormant/CXCampaignBuildings.h"
#include "ui/lobby/dormant/CXCampaignFx.h"
#include "ui/lobby/dormant/CXCampaignFxManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(CampaignTest, BuildingFormulas) {
    // With the first three arguments fixed, the result drops from 280 to 200 and rises again to
    // 260, so the fourth argument is not a plain multiplier.
    EXPECT_EQ(CXCampaignBuildings::GetEnableEarn(100, 0.5f, 4, 4), 280);
    EXPECT_EQ(CXCampaignBuildings::GetEnableEarn(100, 0.5f, 4, 9), 200);
    EXPECT_EQ(CXCampaignBuildings::GetEnableEarn(100, 0.5f, 4, 10), 260);
    EXPECT_EQ(CXCampaignBuildings::GetEnableCost(100, 0.5f, 3), 550);
    CXCampaignBuildings b;
    EXPECT_EQ(b.m_iWords[19], 10);
    EXPECT_EQ(b.m_iWords[24], 221);
    EXPECT_EQ(b.m_iWords[0], 0);
}

TEST(CampaignTest, EffectsStepByDistanceWithAMinimumAndEndNearTheTarget) {
    // A gap of 300 moves a fifth of itself, 60; a fifth of 100 would be only 20, so the minimum of
    // 40 applies. A gap of 8 moves 5 and ends 3 short of the target, and the step takes the sign
    // of the gap.
    const struct {
        float gap, step;
        bool finished;
    } cases[] = {{300, 60, false}, {100, 40, false}, {8, 5, true}, {-8, -5, true}};
    for (const auto& c : cases) {
        CXCampaignFx fx;
        fx.m_vTarget = PVRTVec3(c.gap, 0, 0);
        fx.OnTransform();
        EXPECT_FLOAT_EQ(fx.m_vPos.x, c.step) << c.gap;
        EXPECT_EQ(fx.m_vPos.y, 0) << c.gap; // an axis already there keeps no step
        EXPECT_EQ(fx.IsDeactive(), c.finished ? 1 : 0) << c.gap;
    }
}

namespace {

// Blend codes of the frames drawn, one entry per draw call.
std::vector<int>* g_blends = nullptr;

} // namespace

TEST(CampaignTest, ADelayedEffectWaitsHiddenThenFlashesThreeFrames) {
    auto* systems = new CXSystems();
    systems->Create(CXSystems::SLOT_GAMES);
    VXSPRITE fxSheet{};
    CXSprite& bank = *CXGames::GetSprite();
    // The effect's sheet sits at index 757, so the bank needs 758 entries to reach it.
    bank.m_pvXSpriteIndex.assign(758, nullptr);
    bank.m_pvXSpriteIndex[757] = &fxSheet;
    std::vector<int> blends;
    g_blends = &blends;
    // The hook captures nothing, so it reaches the local vector through g_blends.
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE*, PVRTVec3, PVRTVec3, PVRTVec3, const XRenderDESC& d) {
        g_blends->push_back(d.iBlend);
    };
    std::vector<size_t> drawsPerFrame;
    CXCampaignFxManager manager;
    CXCampaignFx* fx = manager.CreateObj(0);
    fx->m_iDelay = 10;
    fx->m_vTarget = PVRTVec3(500, 0, 0);
    for (int f = 0; f < 14; ++f) {
        // Emptied before each frame so that its size counts that frame's draws alone.
        blends.clear();
        manager.OnTransform();
        // A delay of 10 uses up frames 0 to 9; frame 10 makes the first move, a fifth of 500.
        if (f == 9) {
            EXPECT_EQ(fx->m_vPos.x, 0);
        }
        if (f == 10) {
            EXPECT_FLOAT_EQ(fx->m_vPos.x, 100);
        }
        manager.OnRender2D();
        drawsPerFrame.push_back(blends.size());
        if (f == 10) {
            EXPECT_EQ(blends, (std::vector<int>{0, 3}));
        }
    }
    // Ten hidden frames, then the plain draw followed by the blend 3 flash on frames 10 to 12,
    // then the plain draw alone.
    EXPECT_EQ(drawsPerFrame, (std::vector<size_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 1}));
    // Unhooked before g_blends is cleared, since the later OnRender2D calls would otherwise write
    // through a null pointer.
    CXRender2D::m_pfnSpriteWatch = nullptr;
    g_blends = nullptr;
    // Kinds above 3 do nothing but count their frames; the manager deletes what is queued once.
    CXCampaignFx* other = manager.CreateObj(7);
    manager.OnTransform();
    manager.OnRender2D();
    EXPECT_EQ(other->m_iFrame, 1);
    manager.OBM_SendDelObjMsg(other);
    manager.OBM_SendDelObjMsg(nullptr);
    manager.Erase(nullptr);
    // The queued effect is gone after this draw, so `other` must not be used again; the null
    // requests remove nothing and the first effect stays listed.
    manager.OnRender2D();
    EXPECT_EQ(manager.m_listObjects.size(), 1u);
    manager.Release();
    // The bank still points at the local fxSheet, so it is emptied before the systems are torn
    // down.
    bank.m_pvXSpriteIndex.clear();
    DeleteSingleton<CXSystems>();
}

TEST(CampaignTest, AnAnimationFinishesWithoutAManager) {
    VXSPRITE sprite{};
    std::vector<VXSPRITEMOTION> motions(9);
    std::memset(static_cast<void*>(motions.data()), 0, motions.size() * sizeof(VXSPRITEMOTION));
    // Only entry 8 has timing, the rest being zeroed: 2 motion frames held 3 frames each give 6
    // shown frames.
    motions[8].nFrameCount = 2;
    motions[8].fDelay = 3;
    sprite.pMotion = motions.data();
    sprite.nSprCount = 9;
    CXCampaignFx fx;
    fx.m_iKind = CXCampaignFx::ID_KIND_ANIMATION;
    fx.m_pSprite = &sprite;
    int frames = 0;
    // The cap of 20 turns an animation that never ends into a failed count rather than an endless
    // loop.
    while (!fx.IsDeactive() && frames < 20) {
        fx.OnTransform(); // kind 3 does not move
        fx.OnRender2D();
        ++frames;
    }
    EXPECT_EQ(frames, 7); // frames 0..5 show motion frames 0 and 1; the seventh ends it
    EXPECT_EQ(fx.m_iFrame, 7);
    EXPECT_EQ(fx.m_vPos.x, 0);
}
