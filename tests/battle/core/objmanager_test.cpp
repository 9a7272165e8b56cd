// The world frame: queues, visit order, routing, culling, sorting, drawing, counts and weak links.
#include "WorldFixture.h"

#include "battle/core/CXObject.h"
#include "render/CXMapLoader.h"

#include <algorithm>

using namespace world_test;

TEST_F(WorldTest, AdditionsJoinAtTheNextFixedPointAndDeletionsFollowTheDraw) {
    Probe* a = Add(10, "a");
    Probe* late = nullptr;
    a->m_fnOnTransform = [&](Probe*) {
        if (!late) late = Add(10, "late");
    };
    EXPECT_EQ(m_manager.m_listObj[10].size(), 0u);
    m_manager.OnTransform();
    // a joined and ran this frame; the object it made waits in the queue.
    EXPECT_EQ(m_updates, (std::vector<std::string>{"a"}));
    EXPECT_EQ(m_manager.m_listObj[10].size(), 1u);
    EXPECT_EQ(m_manager.m_listAddObj.size(), 1u);
    m_manager.OnRender2D();
    m_manager.OBM_MessageProc();

    m_updates.clear();
    m_manager.OnTransform();
    EXPECT_EQ(m_updates, (std::vector<std::string>{"a", "late"}));

    // Removed after its update: not updated again, drawn once more, deleted after the draw.
    CXObjLink link = late;
    late->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    late->OnSendMessage(CXObj::MSG_REMOVE, nullptr); // a second request is ignored
    EXPECT_EQ(m_manager.m_listDelObj.size(), 1u);
    m_draws.clear();
    m_manager.OnRender2D();
    EXPECT_EQ(std::count(m_draws.begin(), m_draws.end(), "late"), 1);
    EXPECT_NE(link.Get(), nullptr);
    m_manager.OBM_MessageProc();
    EXPECT_EQ(link.Get(), nullptr);
    m_updates.clear();
    m_draws.clear();
    Frame();
    EXPECT_EQ(m_updates, (std::vector<std::string>{"a"}));
    EXPECT_EQ(m_draws, (std::vector<std::string>{"a"}));
}

TEST_F(WorldTest, WorldRunFlagHoldsEverythingIncludingAdditions) {
    m_world.bWorldRun = 0;
    Add(9, "e");
    m_manager.OnTransform();
    EXPECT_TRUE(m_updates.empty());
    EXPECT_EQ(m_manager.m_listAddObj.size(), 1u);
    m_world.bWorldRun = 1;
    m_manager.OnTransform();
    EXPECT_EQ(m_updates, (std::vector<std::string>{"e"}));
}

TEST_F(WorldTest, GroupsAreVisitedInTheFixedOrder) {
    for (int g = 0; g < CXObjManager::GROUP_COUNT; ++g)
        Add(g, std::to_string(g));
    m_manager.OnTransform();
    EXPECT_EQ(m_updates, (std::vector<std::string>{"5", "2", "7", "4", "6", "14", "8", "9", "10", "11", "12", "13", "0",
                                                   "1", "3", "15"}));
    // Group 5 (tiles) is never drawn here; everything else lands in its draw list.
    EXPECT_EQ(m_manager.m_vRenderListBack.size(), 2u);
    EXPECT_EQ(m_manager.m_vRenderListMiddle.size(), 1u);
    EXPECT_EQ(m_manager.m_vRenderList.size(), 12u);
}

TEST_F(WorldTest, ObjectTakenOutDuringTheVisitIsStillVisited) {
    Probe* a = Add(9, "a");
    Probe* b = Add(9, "b");
    a->m_fnOnTransform = [&](Probe*) { m_manager.SetEliminate(b); };
    m_manager.OnTransform();
    EXPECT_EQ(m_updates, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(m_manager.m_listObj[9].size(), 1u);
    delete b; // no longer owned by any list
}

TEST_F(WorldTest, DrawListsSortByDepthThenXDescending) {
    Add(9, "near", PVRTVec3(0, 0, 500));
    Add(9, "far", PVRTVec3(0, 0, 700));
    Add(9, "mid-left", PVRTVec3(-10, 0, 600));
    Add(9, "mid-right", PVRTVec3(10, 0, 600));
    Frame();
    EXPECT_EQ(m_draws, (std::vector<std::string>{"far", "mid-right", "mid-left", "near"}));
}

TEST_F(WorldTest, DrawListsKeepTheListOrderOfEqualPlaces) {
    // More than a merge's smallest runs, with ties split across them.
    const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    const float z[] = {600, 500, 600, 600, 500, 700, 600, 500, 600};
    for (int i = 0; i < 9; ++i)
        Add(9, names[i], PVRTVec3(0, 0, z[i]));
    Frame();
    EXPECT_EQ(m_draws, (std::vector<std::string>{"f", "a", "c", "d", "g", "i", "b", "e", "h"}));
}

TEST_F(WorldTest, DepthNudgeSpreadsEqualDepthsAndCycles) {
    Probe* a = Add(13, "a", PVRTVec3(0, 0, 600));
    Probe* b = Add(13, "b", PVRTVec3(0, 0, 600));
    a->SetObjSortCountDepthZ(0);
    b->SetObjSortCountDepthZ(0);
    EXPECT_FLOAT_EQ(a->m_vTransform.z, 600.0f);
    EXPECT_FLOAT_EQ(b->m_vTransform.z, 600.0001f);
    b->m_bSortDepth = 0;
    const float z = b->m_vTransform.z;
    b->SetObjSortCountDepthZ(0);
    EXPECT_EQ(b->m_vTransform.z, z);
    // The nudge returns to 0 once it passes 0.1.
    int steps = 2;
    while (m_manager.m_fDepthNudge != 0 && steps < 2000) {
        a->SetObjSortCountDepthZ(0);
        ++steps;
    }
    EXPECT_GE(steps, 999);
    EXPECT_LE(steps, 1001);
}

TEST_F(WorldTest, BackgroundsAreCulledByDistanceTimesParallax) {
    m_camera.m_vPos = PVRTVec3(1000, 0, 0);
    struct Case {
        int group, type;
        float x, parallax, margin;
        int clipping;
        bool drawn;
    } cases[] = {
        {0, 604, 1000 + 2160 + 5, 1, 5, 1, true},      // exactly at the margin
        {0, 604, 1000 + 2160 + 5 + 1, 1, 5, 1, false}, // one point beyond
        {0, 601, 1000 + 2 * 2160, 1, 0, 1, true},      // 601 has twice the range
        {1, 603, 1000 - 2 * 2160 - 1, 1, 0, 1, false}, // ...and no more
        {0, 604, 500 + 2160 + 1, 0.5f, 0, 1, false},   // the camera x counts times the parallax
        {0, 604, 500 + 2160, 0.5f, 0, 1, true},
        {0, 604, 99999, 1, 0, 0, true},            // clipping off
        {2, 472, 1000 - 2160 - 1, 1, 0, 1, false}, // group 2 alike
        {2, 605, 1000 - 2160 - 1, 1, 0, 1, true},  // 604 and 605 of group 2 have twice the range
        {4, 0, 1000 + 2161, 0.5f, 0, 1, false},    // group 4: camera x without parallax
        {9, 0, 99999, 1, 0, 1, true},              // units are never culled
    };
    for (const Case& c : cases) {
        Probe* p = Add(c.group, "p", PVRTVec3(c.x, 0, 0));
        p->m_iType = c.type;
        p->m_vParallax = PVRTVec2(c.parallax, 1);
        p->m_fClipMargin = c.margin;
        p->m_bClipping = c.clipping;
        m_manager.OBM_ListAddProc();
        m_manager.ResetObject();
        m_manager.AddObject(p);
        const int n = int(m_manager.m_vRenderListBack.size() + m_manager.m_vRenderListMiddle.size() +
                          m_manager.m_vRenderList.size());
        EXPECT_EQ(n, c.drawn ? 1 : 0) << "group " << c.group << " type " << c.type << " x " << c.x;
        m_manager.Erase(p);
    }
    // While the camera zooms, groups 0 and 1 are not culled.
    Probe* p = Add(0, "z", PVRTVec3(99999, 0, 0));
    m_camera.m_bZoom = 1;
    m_manager.OBM_ListAddProc();
    m_manager.AddObject(p);
    EXPECT_EQ(m_manager.m_vRenderListBack.size(), 1u);
}

TEST_F(WorldTest, DrawingOffsetsByTheCameraTimesParallaxAndRestores) {
    m_camera.m_vPos = PVRTVec3(100, 1000, 0);
    m_camera.m_vRenderOffset = PVRTVec3(10, 0, 0);
    Probe* p = Add(0, "bg", PVRTVec3(500, 1200, 600));
    p->m_vParallax = PVRTVec2(0.5f, 1);
    Probe* t = Add(10, "target", PVRTVec3(700, 1500, 600));
    m_camera.m_pTarget = t;
    Frame();
    EXPECT_FLOAT_EQ(p->m_vDrawnAt.x, 500 - 110 * 0.5f);
    EXPECT_FLOAT_EQ(p->m_vDrawnAt.y, 200);
    EXPECT_FLOAT_EQ(p->m_vTransform.x, 500);
    EXPECT_FLOAT_EQ(m_camera.m_vPos.x, 100);
    // The camera learns where its target landed on the screen.
    EXPECT_FLOAT_EQ(m_camera.m_vProjectedPos.x, 1136 - (700 - 110));
    EXPECT_FLOAT_EQ(m_camera.m_vProjectedPos.y, 640 - (1500 - 1000));
    EXPECT_FLOAT_EQ(m_camera.m_vRenderPos.x, 110);
}

TEST_F(WorldTest, GetListCountByGroupRangeAndMode) {
    auto unit = [&](int group, float x, int kind, int64_t hp, int rebirth) {
        Probe* p = Add(group, "u", PVRTVec3(x, 1700, 0));
        p->m_iCreateType = kind;
        p->m_fHP = hp;
        p->m_iRebirthCounter = rebirth;
    };
    unit(9, 100, 0, 10, 0);
    unit(9, 200, 9, 10, 0);
    unit(9, 300, 8, 10, 0); // creation kind 8 is never counted
    unit(9, 400, 0, 0, 0);  // dead
    unit(9, 500, 0, 0, 5);  // dead, rising again
    auto* spawnIdle = new CXObject;
    auto* spawnRegen = new CXObject;
    spawnRegen->m_iRegenMode = CXObject::MODE_REGEN;
    m_manager.OBM_SendAddObjMsg(spawnIdle);
    m_manager.OBM_SendAddObjMsg(spawnRegen);
    Add(3, "camera-like");
    m_manager.OBM_ListAddProc();

    struct Case {
        int group;
        PVRTVec2 range;
        int mode;
        int count;
    } cases[] = {
        {9, {0, 0}, 0, 3}, {9, {150, 450}, 0, 1},   {9, {100, 200}, 0, 0}, // bounds are exclusive
        {9, {0, 0}, 1, 0}, {9, {1600, 1800}, 1, 3},                        // mode 1 tests y
        {3, {0, 0}, 0, 2}, {10, {0, 0}, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_manager.GetListCount(c.group, c.range, nullptr, c.mode), c.count)
            << "group " << c.group << " range " << c.range.x << ".." << c.range.y << " mode " << c.mode;
}

TEST_F(WorldTest, UnitCountsAndTheTwoFrameSubCounts) {
    Probe* hero = Add(10, "hero");
    hero->m_iCreateType = 9;
    hero->m_fHP = 5;
    hero->m_bInvincibleSuits = 1;
    Probe* enemy = Add(9, "enemy");
    enemy->m_fHP = 5;
    enemy->m_bShadowSuits = 1;
    Probe* uncounted = Add(9, "boss");
    uncounted->m_bNotCounted = 1;
    uncounted->m_iCreateType = 3;
    Add(12, "shot");
    Add(13, "fx");
    m_world.iPlayerUnitLimit = 1;

    m_manager.OnTransform(); // toggle 0: sub-counts cleared first
    EXPECT_EQ(m_world.iPlayerUnitCount, 1);
    EXPECT_EQ(m_world.iEnemyUnitCount, 1);
    EXPECT_EQ(m_world.iShotCount, 1);
    EXPECT_EQ(m_world.iEffectCount, 1);
    EXPECT_EQ(m_manager.m_vPlayerUnits, (std::vector<CXObj*>{hero}));
    EXPECT_EQ(m_manager.m_vEnemyUnits, (std::vector<CXObj*>{enemy}));
    EXPECT_EQ(m_manager.m_bPlayerUnitsFull, 1);
    EXPECT_EQ(m_manager.m_bEnemyUnitsFull, 0);
    m_manager.OBM_MessageProc();
    m_manager.OnTransform(); // toggle 1: the sub-counts gather a second frame
    EXPECT_EQ(m_world.iPlayerSubCount[0], 2);
    EXPECT_EQ(m_world.iEnemySubCount[2], 2);
    EXPECT_EQ(m_world.iPlayerUnitCount, 1);
    m_manager.OnTransform();
    EXPECT_EQ(m_world.iPlayerSubCount[0], 1);
}

TEST_F(WorldTest, UnitsPresentFlagLingersNinetyFrames) {
    int total = 3;
    m_world.fnBattleUnitTotal = [&] { return total; };
    m_manager.OnTransform();
    EXPECT_EQ(m_world.bBattleUnits, 1);
    total = 0;
    int frames = 0;
    while (m_world.bBattleUnits && frames < 200) {
        m_manager.OnTransform();
        ++frames;
    }
    EXPECT_EQ(frames, 90);
}

TEST_F(WorldTest, ShotMadeInTheFrameItsShooterDiesIsFreedAndLinksReadEmpty) {
    Probe* shooter = Add(10, "shooter");
    Probe* watcher = Add(9, "watcher");
    m_manager.OnTransform();
    CXObjLink shotLink;
    // During the shooter's update: it fires, then it is removed in the same frame.
    shooter->m_fnOnTransform = [&](Probe* self) {
        Probe* shot = Add(12, "shot");
        shot->m_ppTarget[CXPlayer::ID_TARGET_MASTER] = self;
        self->m_ppTarget[CXPlayer::ID_TARGET_SLAVE] = shot;
        watcher->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = shot;
        shotLink = shot;
        self->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    };
    watcher->m_ppTarget[CXPlayer::ID_TARGET_HIT] = shooter;
    m_manager.OnRender2D();
    m_manager.OBM_MessageProc();
    m_manager.OnTransform();
    m_manager.OnRender2D();
    m_manager.OBM_MessageProc();
    // The shot never joined a list and nothing else owned it: the manager freed it with its shooter.
    EXPECT_EQ(shotLink.Get(), nullptr);
    EXPECT_TRUE(m_manager.m_listAddObj.empty());
    EXPECT_TRUE(m_manager.m_listDelObj.empty());
    EXPECT_EQ(watcher->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), nullptr);
    EXPECT_EQ(watcher->m_ppTarget[CXPlayer::ID_TARGET_HIT].Get(), nullptr);
    EXPECT_EQ(m_manager.GetObjectTotal(), 1);
}

TEST_F(WorldTest, ObjectRemovedBeforeItJoinsIsFreed) {
    Probe* p = Add(13, "early");
    CXObjLink link = p;
    p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    m_manager.OBM_MessageProc();
    EXPECT_EQ(link.Get(), nullptr);
    EXPECT_TRUE(m_manager.m_listAddObj.empty());
}

TEST_F(WorldTest, SlaveSweptWithItsRemovedMasterWhileBothWait) {
    // A chain: master in a list, its shot queued, the shot's own effect queued behind it.
    Probe* master = Add(10, "m");
    m_manager.OBM_ListAddProc();
    Probe* shot = Add(12, "s");
    Probe* fx = Add(13, "f");
    shot->m_ppTarget[CXPlayer::ID_TARGET_MASTER] = master;
    fx->m_ppTarget[CXPlayer::ID_TARGET_MASTER] = shot;
    CXObjLink a = shot, b = fx;
    master->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    m_manager.OBM_MessageProc();
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(b.Get(), nullptr);
    EXPECT_TRUE(m_manager.m_listAddObj.empty());
    EXPECT_EQ(m_manager.GetObjectTotal(), 0);
}

TEST_F(WorldTest, ObjectOfAnUnknownGroupIsDroppedNotLeaked) {
    Probe* p = Add(16, "stray");
    CXObjLink link = p;
    m_manager.OBM_ListAddProc();
    EXPECT_EQ(link.Get(), nullptr);
}

TEST_F(WorldTest, WeakLinkReadsEmptyInAnySlotAfterEraseAll) {
    Probe* a = Add(7, "box");
    Probe* b = Add(11, "shot");
    m_manager.OBM_ListAddProc();
    CXObjLink fromOutside = a;
    m_camera.m_pTarget = b;
    m_manager.EraseAll();
    EXPECT_EQ(fromOutside.Get(), nullptr);
    EXPECT_EQ(m_camera.m_pTarget.Get(), nullptr);
    m_camera.OnMoveCamera(); // a camera whose target is gone does nothing
    m_manager.OnRender2D();  // and no draw list still holds the deleted objects
    EXPECT_TRUE(m_draws.empty());
}

// Links are copied, moved and reassigned freely; whichever goes first, the object or its last link, the
// others read right and the anchor is freed once (the sanitizer build checks leaks and double frees).
TEST(ObjLinkTest, CopiesMovesAndReassignmentsOutliveTheirObjectOrIt) {
    auto* a = new CXObj;
    auto* b = new CXObj;
    CXObjLink first = a;
    CXObjLink copy = first;
    CXObjLink moved = std::move(copy);
    CXObjLink other = b;
    other = first; // b keeps only its own hold
    const CXObjLink& same = moved;
    moved = same; // a self-assignment keeps the link
    first = nullptr;
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(moved.Get(), a);
    EXPECT_EQ(other.Get(), a);
    delete b; // no link holds it: its anchor goes with it
    delete a;
    EXPECT_EQ(moved.Get(), nullptr);
    EXPECT_EQ(other.Get(), nullptr);
    auto* c = new CXObj;
    {
        CXObjLink brief = c;
        brief.Reset();
        brief = c;
    } // the last link goes first: the object's own hold keeps the anchor
    CXObjLink late = c;
    EXPECT_EQ(late.Get(), c);
    delete c;
    EXPECT_EQ(late.Get(), nullptr);
}

TEST_F(WorldTest, TileWindowAroundTheCameraTargetAndClipSizes) {
    CXMapLoader map; // the tile store the window is cut from
    map.m_iTileX = 100;
    map.m_iTileY = 30;
    m_manager.m_pXMapLoader = &map;
    m_manager.SetTileCameraDelta(10, 5);
    EXPECT_EQ(CXPVRTVec2(m_manager.m_vClipMap), PVRTVec2(540, 270));
    EXPECT_EQ(CXPVRTVec2(m_manager.m_vClipMap5), PVRTVec2(0, -270));
    int x0, x1, y0, y1;
    m_manager.GetTileClipSize(x0, x1, y0, y1);
    EXPECT_EQ(std::vector<int>({x0, x1, y0, y1}), std::vector<int>({0, 100, 0, 30})); // no target: the map
    m_camera.m_pTarget = Add(3, "t", PVRTVec3(54 * 95 + 3, 54 * 2, 0));
    m_manager.GetTileClipSize(x0, x1, y0, y1);
    EXPECT_EQ(std::vector<int>({x0, x1, y0, y1}), std::vector<int>({85, 100, 0, 7}));
    m_manager.OnCreate();
    EXPECT_EQ(CXPVRTVec2(m_manager.m_vClipMap1), PVRTVec2(10692, 1242));
    m_manager.m_pXMapLoader = nullptr;
}
