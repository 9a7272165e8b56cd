// A lost campaign battle continued for gems: the ruin of the player's base gives way to a new base of its
// type where it lay, the view goes to it, and the battle runs on.
#include "ui/battle/CampaignFixture.h"

#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "render/CXRenderCamera.h"
#include "state/CXFileIOGame.h"
#include "state/CXGameUISingletons.h"

#include <cmath>

namespace {

using campaign_test::CampaignTest;

class ContinuePlay : public CampaignTest {
protected:
    ContinuePlay()
        : CampaignTest(1, [] { CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO.fStage[0] = 1; }) {}
    static XGameIO& Game() { return CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO; }
    // The live ruins of the player's first base.
    static std::vector<CXFx*> Ruins() {
        std::vector<CXFx*> out;
        for (const auto& list : Objects()->m_listObj)
            for (CXObj* o : list)
                if (auto* fx = dynamic_cast<CXFx*>(o); fx && !fx->IsDeactive() && fx->m_iRuinBaseIndex == 0 &&
                                                        fx->GetCompareName("Fx_Boom_Base"))
                    out.push_back(fx);
        return out;
    }
};

TEST_F(ContinuePlay, ANewBaseStandsWhereTheRuinLayAndTheViewGoesToIt) {
    const CXObj* first = World()->pPlayerBase.Get();
    ASSERT_NE(first, nullptr);
    const int type = first->m_iType;
    ASSERT_TRUE(BeatDown(false));
    ASSERT_NE(World()->iGameOver, 0);
    ASSERT_TRUE(StepUntil([] { return Stage()->m_iGameOverFrame >= 40; }, 300));
    const std::vector<CXFx*> ruins = Ruins();
    ASSERT_EQ(ruins.size(), 1u);
    const CXFx* ruin = ruins[0];
    EXPECT_EQ(ruin->m_iTypeInit, type);
    const PVRTVec3 lay = ruin->m_vTransform;

    // Nothing in the game offers the continue yet: the gem continue is taken here as its button would.
    Game().fGems = 25;
    Stage()->SetRenderContinue();
    EXPECT_EQ(Game().fGems, 15);
    EXPECT_EQ(Stage()->m_iGameOverFrame, 0);
    EXPECT_TRUE(Ruins().empty()) << "the ruin is gone";
    auto* base = dynamic_cast<CXBox*>(World()->pPlayerBase.Get());
    ASSERT_NE(base, nullptr);
    EXPECT_NE(base, first);
    EXPECT_EQ(base->m_iType, type);
    EXPECT_EQ(base->m_iBoxIndex, 0);
    EXPECT_FLOAT_EQ(base->m_vTransform.x, lay.x);
    EXPECT_EQ(base->IsFlip(), 0);
    CXRenderCamera* cam = Objects()->m_pXRenderCamera;
    ASSERT_NE(cam, nullptr);
    const CXObj* main = cam->m_pMainCamera[0].Get();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(cam->m_pTarget.Get(), main) << "the camera follows its main object";
    EXPECT_FLOAT_EQ(main->m_vTransform.x, lay.x) << "set on the base";

    // The battle goes on: the base stands with its hit points and the game over does not come back.
    Steps(120);
    EXPECT_EQ(World()->pPlayerBase.Get(), base);
    EXPECT_GT(base->m_fHP, 0);
    EXPECT_EQ(Stage()->m_iGameOverFrame, 0);
    EXPECT_EQ(World()->iGameOver, 0);
    Screenshot("continue_base.png");
}

} // namespace
