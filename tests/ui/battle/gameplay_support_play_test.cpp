// Support events in a running stage-1 battle of the whole program, every frame updated and drawn: a squad
// (kind 66) whose transport brings three heroes, a bomb strike (kind 67) that the camera zooms onto, and a
// squad without heroes whose transport drops a supply box. The screenshots stay in the save folder;
// GAME_TEST_SHOTS=<dir> keeps a copy.
#include "CampaignFixture.h"

#include "battle/objects/CXFx.h"
#include "platform/SpriteBatch.h"
#include "render/CXGeometry.h"
#include "stage/XStageCreateInit.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <vector>

using campaign_test::CampaignTest;

namespace {

// An event record of the support kinds: start w2, x offset w5, troop drop tick w6, action w8, squad w11.
XStageCreateInit Support(int kind, int start, float w5, float w6, float w8, float w11) {
    XStageCreateInit r{};
    r.iKind = kind;
    r.iTickStart = start;
    r.vParam = PVRTVec3(w5, w6, 0);
    r.vStep = PVRTVec3(w8, 0, 0);
    r.vStepTick = PVRTVec3(w11, 0, 0);
    return r;
}

class SupportPlay : public CampaignTest {
protected:
    SupportPlay() : CampaignTest(0, nullptr, shell_test::FrameSize{}) {} // its checks read the whole frame
    void SetUp() override {
        CampaignTest::SetUp();
        ASSERT_TRUE(StepToHUD());
        Scene()->m_iTutorialStep = 1; // past the drag hint
        Steps(2);
    }
    static CXFx* Named(int kind) {
        for (CXObj* o : Objects()->m_listObj[13])
            if (auto* fx = dynamic_cast<CXFx*>(o); fx && fx->GetNameID() == kind) return fx;
        return nullptr;
    }
    // Lit points of a grid over the field, between the HUD's top row and its buttons.
    static int LitField(int* total) {
        plat::draw::FlushSpriteBatch();
        std::vector<unsigned char> px(1136 * 640 * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 1136, 640, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        int lit = 0;
        *total = 0;
        for (int y = 160; y < 480; y += 8)
            for (int x = 0; x < 1136; x += 8, ++*total) {
                const unsigned char* p = &px[(static_cast<size_t>(y) * 1136 + x) * 4];
                lit += p[0] + p[1] + p[2] > 60;
            }
        return lit;
    }
};

TEST_F(SupportPlay, SquadLandsAndTheCameraFollowsTheBomb) {
    const XStageCreateInit records[] = {Support(66, 5, 0, 40, 8, 0), Support(67, 150, 600, 0, 10, 0)};
    Scene()->CreateEventButtons(records, 2);
    ASSERT_TRUE(StepUntil([] { return Named(CXFx::NAME_SHOOT10) != nullptr; }, 120)) << "the transport comes";
    EXPECT_NE(Named(CXFx::NAME_SHOOT10)->m_pXSprite, nullptr) << "and has its picture without the script's banks";
    EXPECT_EQ(Scene()->m_XGameDrawUIBattleInformation.iSpriteSlot, 20) << "under the banner";
    Steps(20);
    Screenshot("support_01_banner.png");
    ASSERT_TRUE(StepUntil([] { return Named(CXFx::NAME_SHOOT10)->m_iCurTick >= 46; }, 60));
    Screenshot("support_02_transport.png");

    // Heroes 18 (three times), 19 and 22 from the transport's tick 40 on, each in a box that lands.
    ASSERT_TRUE(StepUntil([] { return CountUnits(Objects()->m_vPlayerUnits, 22) > 0; }, 240)) << "the squad lands";
    Steps(10);
    EXPECT_EQ(CountUnits(Objects()->m_vPlayerUnits, 18), 3);
    EXPECT_EQ(CountUnits(Objects()->m_vPlayerUnits, 19), 1);
    Screenshot("support_03_squad.png");

    ASSERT_TRUE(StepUntil([] { return Named(CXFx::NAME_SHOOT12) != nullptr; }, 300)) << "the bomb falls";
    CXFx* bomb = Named(CXFx::NAME_SHOOT12);
    EXPECT_NE(bomb->m_pXSprite, nullptr);
    Steps(20); // the camera zooms onto it
    EXPECT_TRUE(std::isfinite(CXGeometry::PROJ_AXIS_X) && std::isfinite(CXGeometry::PROJ_AXIS_Z))
        << "the zoom settles";
    int total = 0;
    EXPECT_GT(LitField(&total), total / 2) << "the field stays drawn under the zoom";
    Screenshot("support_04_bomb.png");
}

TEST_F(SupportPlay, SquadWithoutHeroesDropsASupplyBoxBeforeTheMiddle) {
    const XStageCreateInit records[] = {Support(66, 5, 0, 0, 8, 2)};
    Scene()->CreateEventButtons(records, 1);
    ASSERT_TRUE(StepUntil([] { return Named(CXFx::NAME_SHOOT10) != nullptr; }, 120));
    CXFx* transport = Named(CXFx::NAME_SHOOT10);
    EXPECT_FLOAT_EQ(transport->m_vTransform.y, 1098);
    const auto* a = World()->pPlayerBase.As<CXPlayer>();
    const auto* b = World()->pEnemyBase.As<CXPlayer>();
    ASSERT_TRUE(a && b);
    const float mid = (a->m_vTransformInit.x + b->m_vTransformInit.x) / 2;
    ASSERT_TRUE(StepUntil([] { return Named(CXFx::NAME_SUPPLY) != nullptr; }, 300)) << "a supply box falls";
    // The box joins the effect list from the factory's queue, up to three frames of flight later.
    EXPECT_NEAR(transport->m_vTransform.x, mid - 1000, 60) << "1000 before the middle of the bases";
    EXPECT_EQ(CountUnits(Objects()->m_vPlayerUnits, 18), 0) << "and no heroes";
    Screenshot("support_05_supply.png");
}

} // namespace
