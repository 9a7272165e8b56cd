// The root object: motions, the animation step, modules, the collide box and removal.
#include "WorldFixture.h"

#include "render/VXSPRITE.h"

#include <vector>

using namespace world_test;

namespace {

// A sprite record of n motions; motion m has frames[m] frames, each lasting delay hundredths of a tick.
struct SpriteFixture {
    // The sprite points into m_motions and each motion into its own frame vector, so both outer
    // vectors get their full size before an address is taken. A copy of the fixture would still
    // point into the first one's storage.
    SpriteFixture(std::vector<int> frames, int delay, float motionDelay = 1.0f) {
        m_motions.resize(frames.size());
        m_frames.resize(frames.size());
        for (size_t m = 0; m < frames.size(); ++m) {
            m_frames[m].resize(size_t(frames[m]));
            // The animation step takes a frame's duration from element 7 of rcBoxLeft.
            for (VXSPRITEFRAME& f : m_frames[m])
                f.rcBoxLeft[7] = delay;
            m_motions[m].nFrameCount = frames[m];
            m_motions[m].fDelay = motionDelay;
            m_motions[m].pFrame = m_frames[m].empty() ? nullptr : m_frames[m].data();
        }
        sprite.pMotion = m_motions.data();
        sprite.nSprCount = int(frames.size());
    }
    VXSPRITE sprite{};
    std::vector<VXSPRITEMOTION> m_motions;
    std::vector<std::vector<VXSPRITEFRAME>> m_frames;
};

// Runs n animation steps as the manager does (tick, then the step after the draw) and returns the frames.
std::vector<int> Steps(CXObj& o, int n) {
    // Each entry is read after its step, so the starting frame is not in the result.
    std::vector<int> frames;
    for (int i = 0; i < n; ++i) {
        o.IncCurTick();
        o.OnAnimation();
        frames.push_back(o.GetFrame());
    }
    return frames;
}

} // namespace

TEST(ObjTest, SetMotionClampsAndKeepsCountersOnTheSameMotion) {
    SpriteFixture s({2, 3, 4}, 100, 1.5f);
    CXObj o;
    EXPECT_EQ(o.SetMotion(1), 0.0f); // no sprite: nothing
    o.Create2D(&s.sprite);
    EXPECT_FLOAT_EQ(o.SetMotion(9), 1.5f);
    EXPECT_EQ(o.GetMotion(), 2);
    EXPECT_EQ(o.m_iFrameCount, 4);
    o.SetMotion(-3);
    EXPECT_EQ(o.GetMotion(), 0);
    // Frame 1 and step tick 5 serve as marks: choosing motion 0 again must leave both alone, while
    // changing to motion 1 must clear both.
    o.SetFrame(1);
    o.m_iFrameStepTick = 5;
    o.SetMotion(0);
    EXPECT_EQ(o.GetFrame(), 1);
    EXPECT_EQ(o.m_iFrameStepTick, 5);
    o.SetMotion(1);
    EXPECT_EQ(o.GetFrame(), 0);
    EXPECT_EQ(o.m_iFrameStepTick, 0);
}

TEST(ObjTest, AnimationStepsByFrameDelayAndNeverFasterThanOneTick) {
    struct Case {
        int delay;
        float speed;
        std::vector<int> frames;
    } cases[] = {
        {300, 0, {0, 0, 1, 1, 1, 2}},   // 3 ticks per frame
        {50, 0, {1, 2, 3, 4, 5, 6}},    // below 100 still one tick
        {100, 200, {0, 1, 1, 2, 2, 3}}, // speed 200 percent of delay factor 1: twice as long
    };
    for (const Case& c : cases) {
        // Eight frames leave room for the fastest case, which reaches frame 6 in six steps, so the
        // end of the motion plays no part.
        SpriteFixture s({8}, c.delay);
        CXObj o;
        o.Create2D(&s.sprite);
        o.SetMotion(0);
        o.m_fAnimationSpeed = c.speed;
        EXPECT_EQ(Steps(o, 6), c.frames) << "delay " << c.delay << " speed " << c.speed;
    }
}

TEST(ObjTest, AnimationRunsBackwardsWrapsAndSkips) {
    SpriteFixture s({4}, 100);
    CXObj o;
    o.Create2D(&s.sprite);
    o.SetMotion(0);
    // Backwards from frame 0 the step wraps to the last of the four frames, 3.
    o.m_iFrameDirect = -1;
    EXPECT_EQ(Steps(o, 3), (std::vector<int>{3, 2, 1}));
    o.m_iFrameDirect = 1;
    // Only the backward direction wraps here, so GetFrame can return an index beyond the motion's
    // frames.
    o.SetFrame(3);
    EXPECT_EQ(Steps(o, 2), (std::vector<int>{4, 5})); // forwards it runs past the end
    // The skip uses up the first step, which stays at 5; the second then adds 3 and gives 8.
    o.m_iFrameStepOnce = 3;
    o.m_bAnimationSkip = 1;
    EXPECT_EQ(Steps(o, 2), (std::vector<int>{5, 8}));
    o.m_bAnimationEnable = 0;
    EXPECT_EQ(Steps(o, 1), (std::vector<int>{8}));
}

TEST(ObjTest, CreateModuleOnlyOnce) {
    CXObj o;
    o.CreateModule(0);
    EXPECT_EQ(o.m_pXModule, nullptr);
    o.CreateModule(3);
    XPartsModule* first = o.m_pXModule;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(o.m_iModuleMax, 3);
    EXPECT_FLOAT_EQ(first[2].fAlpha, 255.0f);
    // A second call with a larger count changes neither the array nor the count, so indexes 3 and
    // 4 stay out of range.
    o.CreateModule(5);
    EXPECT_EQ(o.m_pXModule, first);
    EXPECT_EQ(o.m_iModuleCount, 3);
}

TEST(ObjTest, CollideBoxByType) {
    CXObj o;
    o.m_vTransform = PVRTVec3(100, 200, 0);
    o.m_vCollide = PVRTVec3(40, 60, 0);
    o.m_vCollideAlt = PVRTVec2(8, 9);
    // The position is the bottom centre of the box for type 0: left 100 - 40 / 2 = 80, top 200 -
    // 60 = 140. Type 1 keeps that corner but takes the alternative size, 2 keeps the lower half, 3
    // starts at the position itself, 4 swaps width and height, 5 halves the width about the
    // centre, and 7 gives the same box as 0.
    struct Case {
        int type;
        float l, t, w, h;
    } cases[] = {
        {0, 80, 140, 40, 60}, {1, 80, 140, 8, 9},   {2, 80, 170, 40, 30}, {3, 100, 200, 40, 60},
        {4, 70, 160, 60, 40}, {5, 90, 140, 20, 60}, {7, 80, 140, 40, 60},
    };
    for (const Case& c : cases) {
        o.m_iCollideType = c.type;
        float l, t, w, h;
        o.SetTypeCollide(l, t, w, h);
        EXPECT_EQ(l, c.l) << c.type;
        EXPECT_EQ(t, c.t) << c.type;
        EXPECT_EQ(w, c.w) << c.type;
        EXPECT_EQ(h, c.h) << c.type;
    }
}

TEST(ObjTest, NamesSignsAndSoundTiming) {
    CXObj o;
    o.SetName(std::string(200, 'x').c_str());
    EXPECT_EQ(o.m_szName.size(), 127u);
    o.SetName("Fx_UI_CamSelected");
    EXPECT_EQ(o.GetCompareName("Fx_UI_CamSelected"), 1);
    EXPECT_EQ(o.GetCompareName("Fx_UI_CamSelecte"), 0);
    CXObj other;
    // Given another object, GetDeltaY takes its sign from x; without one it reads the y of the
    // object's own move, where 0 gives 0.
    other.m_vTransform.x = -5;
    EXPECT_EQ(o.GetDeltaY(&other), -1.0f);
    o.m_vMoveDelta = PVRTVec3(-2, 0, 0);
    EXPECT_EQ(o.GetDeltaX(), -1.0f);
    EXPECT_EQ(o.GetDeltaY(), 0.0f);

    // The world is declared before the manager that points to it, so it is destroyed after it.
    XBattleWorld world;
    CXObjManager manager(nullptr, &world);
    int played = 0;
    world.fnPlayWave = [&](int, int, int, float) { ++played; };
    auto* p = new CXObj;
    // Joining the manager is what connects p to this world and its fnPlayWave.
    manager.OBM_SendAddObjMsg(p);
    p->SetFrame(2);
    p->SetPlayWave(1, 2, 0, 1, 1.0f);  // its frame, first tick of the frame
    p->SetPlayWave(1, 2, 1, 1, 1.0f);  // a later tick
    p->SetPlayWave(1, 3, 0, 1, 1.0f);  // another frame
    p->SetPlayWave(1, -1, 7, 1, 1.0f); // any frame
    EXPECT_EQ(played, 2);
}
