// Background pieces: tint, looping, appearance and the wrap of scrolling layers.
#include "WorldFixture.h"

#include "render/VXSPRITE.h"

using namespace world_test;

namespace {

// Runs background pieces through the fixture's manager and reads back their place, tint, frame and
// lifetime. Piece fills in type, group, position and a collide box of width w, then queues the
// piece, which joins its list when the manager next updates. The wrap and tint tests tick the
// manager's OnTransform alone, while the animation and removal tests run whole Frames, which also
// draw and handle messages.
CXBackGnd* Piece(CXObjManager& m, int type, int group, PVRTVec3 pos, float w) {
    auto* p = new CXBackGnd;
    p->m_iType = type;
    p->m_iGroup = group;
    p->m_vTransform = pos;
    p->m_vCollide = PVRTVec3(w, 640, 0);
    m.OBM_SendAddObjMsg(p);
    return p;
}

} // namespace

TEST_F(WorldTest, LeftMovingPieceWrapsBehindItsRightmostSibling) {
    m_world.iGameMode = 1;
    Probe* target = Add(3, "cam");
    m_camera.m_pTarget = target;
    // Starts one step short of minus its own width, so the single tick of -4 brings it from -1132
    // to exactly -1136, where it wraps; b only goes from 4 to 0.
    CXBackGnd* a = Piece(m_manager, 604, 0, PVRTVec3(-1136 + 4, 0, 0), 1136);
    CXBackGnd* b = Piece(m_manager, 604, 0, PVRTVec3(0 + 4, 0, 0), 1136);
    CXBackGnd* c = Piece(m_manager, 604, 0, PVRTVec3(1136 + 4, 0, 0), 1136);
    // Lies furthest right but at y = 100: were it counted as a sibling, a would land at 5000 +
    // 1136 - 8 = 6128 instead of 2268.
    CXBackGnd* other = Piece(m_manager, 604, 0, PVRTVec3(5000, 100, 0), 1136); // another line
    for (CXBackGnd* p : {a, b, c, other})
        p->m_vMoveDelta = PVRTVec3(-4, 0, 0);
    m_manager.OnTransform();
    // a reached x = -1136 and jumps behind c (not yet moved this frame), less twice its movement.
    EXPECT_FLOAT_EQ(a->m_vTransform.x, 1136 + 1140 - 8);
    EXPECT_FLOAT_EQ(b->m_vTransform.x, 0);
    EXPECT_FLOAT_EQ(other->m_vTransform.x, 4996);
}

TEST_F(WorldTest, PieceTintFromTheStageLight) {
    m_world.vLight = PVRTVec3(0.8f, 0.7f, 0.6f);
    CXBackGnd* plain = Piece(m_manager, 604, 0, PVRTVec3(), 100);
    CXBackGnd* far = Piece(m_manager, 601, 0, PVRTVec3(), 100);
    CXBackGnd* own = Piece(m_manager, 605, 0, PVRTVec3(), 100);
    own->m_vColor = PVRTVec3(0.2f, 0.3f, 0.4f);
    m_manager.OnTransform();
    EXPECT_EQ(plain->m_XRenderDESC.iBlend, 2);
    // The expected tint fits the light times 1.5, capped at 0.999: 0.8 gives 1.2 and 0.7 gives
    // 1.05, both capped, while 0.6 gives 0.9. Type 601 takes the light as it is, and type 605
    // keeps its own colour.
    EXPECT_FLOAT_EQ(plain->m_XRenderDESC.vColor.x, 0.999f);
    EXPECT_FLOAT_EQ(plain->m_XRenderDESC.vColor.y, 0.999f);
    EXPECT_FLOAT_EQ(plain->m_XRenderDESC.vColor.z, 0.9f);
    EXPECT_FLOAT_EQ(plain->m_XRenderDESC.vColor.w, 1.0f);
    EXPECT_FLOAT_EQ(far->m_XRenderDESC.vColor.x, 0.8f);
    EXPECT_FLOAT_EQ(own->m_XRenderDESC.vColor.z, 0.4f);
    // Only on the first tick; and not at all without a light.
    plain->m_XRenderDESC.vColor = PVRTVec4();
    m_manager.OnTransform();
    EXPECT_FLOAT_EQ(plain->m_XRenderDESC.vColor.x, 0.0f);
}

TEST_F(WorldTest, PieceAnimationLoopsOneFrameMotionsStandAndHiddenPiecesAppear) {
    VXSPRITEFRAME frames[3]{};
    for (VXSPRITEFRAME& f : frames)
        f.rcBoxLeft[7] = 100;
    VXSPRITEMOTION motions[2] = {{3, 1.0f, frames}, {1, 1.0f, frames}};
    VXSPRITE sprite{};
    sprite.pMotion = motions;
    sprite.nSprCount = 2;

    CXBackGnd* loop = Piece(m_manager, 604, 0, PVRTVec3(), 100);
    loop->Create2D(&sprite);
    loop->SetMotion(0);
    CXBackGnd* still = Piece(m_manager, 604, 0, PVRTVec3(), 100);
    still->Create2D(&sprite);
    still->SetMotion(1);
    CXBackGnd* hidden = Piece(m_manager, 604, 0, PVRTVec3(), 100);
    hidden->Create2D(&sprite);
    hidden->SetMotion(0);
    hidden->m_bVisible = 0;
    hidden->m_iAppearTick = 300;
    std::vector<int> seen;
    int appearedAtTick = -1;
    for (int i = 0; i < 305; ++i) {
        Frame();
        // Sampled after the frame has run, so the list begins at 1 and shows the wrap from the
        // last frame, 2, back to 0.
        if (i < 4) seen.push_back(loop->GetFrame());
        // The check for a negative value keeps the first tick seen visible; 301 is the first tick
        // past the 300 set above.
        if (hidden->m_bVisible && appearedAtTick < 0) appearedAtTick = int(hidden->m_iCurTick);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(still->GetFrame(), 0);
    EXPECT_EQ(appearedAtTick, 301);
}

TEST_F(WorldTest, PieceRemovesItselfTwoFramesAfterTheDelayedRemovalStarts) {
    CXBackGnd* p = Piece(m_manager, 604, 0, PVRTVec3(), 100);
    // The link reads null once the piece is gone, so the test can ask about it without touching p,
    // which must not be used after the last Frame.
    CXObjLink link = p;
    Frame();
    p->m_iRemoveTick = 1;
    Frame();
    EXPECT_NE(link.Get(), nullptr);
    Frame();
    EXPECT_EQ(link.Get(), nullptr);
}
