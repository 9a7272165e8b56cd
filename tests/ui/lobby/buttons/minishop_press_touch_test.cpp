// A tap on a lobby button reaches its press action through the move step.
#include "../touch/TouchFixture.h"

#include "render/CXRender2D.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptionsExt.h"

using namespace touch_test;

namespace {

class PressTouchTest : public TouchTest {
protected:
    PressTouchTest() {
        const std::string name = CXGameUIScene::GetSpriteGameBattleName(c_iFace);
        std::vector<unsigned char> rgba(4 * 4 * 4, 255);
        EXPECT_TRUE(plat::WritePNG(package.File(name + ".png"), rgba.data(), 4, 4));
        package.Write(name + ".sdf", formats::WriteSdf(formats::SingleModuleSdf(100, 100)));
        // Loading comes last because the picture and its .sdf must already be in the package under
        // the sprite's name.
        Scene().LoadSpriteGameBattle(c_iFace);
    }
    static constexpr int c_iFace = 33;
    // Aims at the middle of the collide box, whose x and y are offsets from the button's position
    // and whose z and w are its width and height, so the tap follows the sprite's size and the
    // button's scale.
    void TapOn(MiniShop& b) {
        PVRTVec4 box;
        CXRender2D::GetCollideBox(Scene().m_pXSpriteUI[c_iFace], 0, 0, b.m_vScale, box, 0);
        const PVRTVec2 at(b.m_vPos.x + box.x + box.z / 2, b.m_vPos.y + box.y + box.w / 2);
        // Each phase runs a whole frame, move step then draw, and releases the mouse before the
        // next one.
        for (int phase : {1, 4}) {
            Touch(phase, at, at);
            b.OnTransform();
            b.OnRender2D();
            Mouse().Release();
        }
    }
};

TEST_F(PressTouchTest, TappedActionButtonRaisesTheSelectedTool) {
    Game().fGold = 100000;
    // Tool IDs start at 184 in this table, so tool 187 is entry 3.
    XPlayerLevelIO& tool = Game().XUnitsB[187 - 184];
    tool.bOpen = 1;
    tool.fUnitLV = 1;
    Game().fStage[Params().m_iCampaignSlot] = 10;
    Scene().m_iSelectedID = 187;
    MiniShop& b = Button(360, c_iFace, PVRTVec3(500, 300, 0));
    TapOn(b);
    // Two touch phases must add up to one press; a second would raise the level past 2.
    EXPECT_EQ(b.m_iPressCount, 1);
    EXPECT_EQ(tool.fUnitLV, 2);
    EXPECT_LT(Game().fGold, 100000);
}

TEST_F(PressTouchTest, TappedResumeLeavesThePauseMenu) {
    Ext().Word(CXFileIOOptionsExt::OFS_LOBBY_STEP) = 1;
    Scene().m_bUIPause = 1;
    MiniShop& b = Button(345, c_iFace, PVRTVec3(500, 300, 0));
    TapOn(b);
    EXPECT_EQ(Scene().m_bUIPause, 0);
}

} // namespace
