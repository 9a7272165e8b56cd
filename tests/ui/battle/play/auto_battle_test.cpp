// A battle that plays itself: both sides automatic (the player's auto switch on, the enemy's stage
// producers), seeded, in the whole program. Two runs from the same start end in the same state, since the
// order of the chance draws is behaviour. Stage 5 under auto play: the view it gives.
#include "ui/battle/CampaignFixture.h"
#include "ui/battle/play/BattleState.h"

#include "constants/LayoutConstants.h"
#include "render/CXRenderCamera.h"
#include "state/CXFileIOGame.h"

#include <string>

namespace {

// One launch of the program in campaign stage 1; the test body is the caller's.
class AutoBattle : public campaign_test::CampaignTest {
public:
    AutoBattle() : CampaignTest(0) {}
    void TestBody() override {}

    // Plays `frames` frames with the auto switch on, describing the battle's state every 300 frames.
    std::string Play(int frames) {
        SetUp();
        if (HasFatalFailure() || !StepToHUD()) return "";
        // The first battle holds the deck until the drag hint has been answered.
        if (!StepUntil([] { return Scene()->m_bDragHintShown != 0; }, 30)) return "";
        Drag(800, 400, 300);
        Scene()->SetAutoPlayOption(1);
        std::string states;
        for (int f = 1; f <= frames; ++f) {
            Step();
            if (f % 300 == 0 || f == frames) states += "frame " + std::to_string(f) + "\n" + battle_state::Describe();
        }
        return states;
    }
};

// One launch in a child process (each launch needs a process of its own): what it describes.
std::string PlayInChild(int frames) {
    return battle_state::RunInChild([frames] {
        AutoBattle battle;
        return battle.Play(frames);
    });
}

using battle_state::UnitLines;

// The sanitizer build runs the frames several times slower: a shorter battle shows the same there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int c_iFrames = 1200;
#else
constexpr int c_iFrames = 3000;
#endif

} // namespace

TEST(AutoBattleTest, TwoSeededRunsOfThreeThousandFramesEndInTheSameState) {
    const std::string first = PlayInChild(c_iFrames);
    ASSERT_FALSE(first.empty()) << "the first run ended without a state";
    // A battle, not an empty field: both sides made units on the way.
    EXPECT_GT(UnitLines(first, 0), 0) << first;
    EXPECT_GT(UnitLines(first, 1), 0) << first;
    const std::string second = PlayInChild(c_iFrames);
    EXPECT_EQ(first, second);
}

namespace {

// Stage 5 with the four stages before it won, so that its HUD offers auto play.
class AutoPlayView : public campaign_test::CampaignTest {
protected:
    AutoPlayView()
        : CampaignTest(4, [] { CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO.fStage[0] = 4; }) {}
};

} // namespace

// Switched on by its HUD button, auto play gives the view one unit at a time: the background keeps its way
// while the view follows, and turns only when the view goes over to another unit.
TEST_F(AutoPlayView, FollowsOneUnitAtATimeThroughStageFive) {
    ASSERT_TRUE(StepToHUD());
    Tap(c_vSpeedAutoPos.x, c_vSpeedAutoPos.y);
    ASSERT_EQ(Scene()->GetAutoPlayOption(), 1);
    const CXRenderCamera* camera = CXGames::GetRenderCamera();
    float x = camera->m_vPos.x, way = 0;
    int pairs = 0, turns = 0, handovers = 0;
    bool bPlayerFollowed = false;
    const CXObj* followed = camera->m_pTarget.Get();
    for (int f = 0; f < 1800; ++f) {
        ASSERT_TRUE(Step());
        const float step = camera->m_vPos.x - x;
        x = camera->m_vPos.x;
        if (step != 0) {
            if (way != 0) {
                ++pairs;
                turns += (step > 0) != (way > 0);
            }
            way = step;
        }
        const CXObj* t = camera->m_pTarget.Get();
        if (t != followed && t) {
            ++handovers;
            bPlayerFollowed |= t->m_iGroup == 10;
        }
        followed = t;
    }
    // Both sides' units had the view on the way.
    EXPECT_GE(handovers, 3);
    EXPECT_TRUE(bPlayerFollowed);
    EXPECT_GT(pairs, 1000);
    // Fewer turns than one a second.
    EXPECT_LE(turns * 30, pairs) << turns << " turns in " << pairs << " pairs of moving frames";
}
