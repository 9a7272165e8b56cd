// The group index behind the units' scans: what a near scan visits, in which order, and how it follows
// units that others move within the frame.
#include "WorldFixture.h"

#include "battle/core/CXObjLink.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace world_test;

namespace {

class GroupIndexTest : public WorldTest {
protected:
    // A live unit of group 10 at x, in the list at once.
    Probe* Unit(float x) {
        Probe* p = Add(10, "u", PVRTVec3(x, 0, 0));
        p->m_fHP = 100;
        m_manager.OBM_ListAddProc();
        return p;
    }

    // The candidates a scan visits; fnEach runs on each as a scan's own steps would.
    std::vector<CXObj*> Visit(const CXObjManager::XNearQuery& q, const std::function<void(CXObj*)>& fnEach = {}) {
        std::vector<CXObj*> seen;
        CXObjManager::XNearScan scan(&m_manager, 10, q);
        while (CXObj* o = scan.Next()) {
            seen.push_back(o);
            if (fnEach) fnEach(o);
        }
        return seen;
    }

    static CXObjManager::XNearQuery Body(float x, float fReach) {
        CXObjManager::XNearQuery q;
        q.eKind = CXObjManager::XNearQuery::BODY;
        q.fX = x;
        q.fLimit = fReach;
        return q;
    }
};

TEST_F(GroupIndexTest, AScanFindsUnitsMovedAfterTheIndexWasMadeInListOrder) {
    Probe* pushed = Unit(3000);
    Probe* near = Unit(1000);
    Probe* knocked = Unit(5000);
    Probe* far = Unit(8000);
    EXPECT_EQ(Visit(Body(1000, 10)), (std::vector<CXObj*>{near}));

    // Within the same frame (the index stands), one unit is set down by the scanner and one knocked back
    // towards it: both are found, in list order, not in the order they came.
    knocked->m_vTransform.x -= 3995.0f;
    pushed->m_vTransform = PVRTVec3(1002, 0, 0);
    // The unit that did not move (far) stays out of the scan.
    EXPECT_EQ(Visit(Body(1000, 10)), (std::vector<CXObj*>{pushed, near, knocked}));
    EXPECT_EQ(far->m_vTransform.x, 8000.0f);
}

TEST_F(GroupIndexTest, UnitsThatJoinOrLeaveTheListWithinTheFrameReachTheNextScan) {
    Probe* a = Unit(1000);
    Probe* b = Unit(1005);
    EXPECT_EQ(Visit(Body(1000, 10)), (std::vector<CXObj*>{a, b}));
    // The index was made in this frame; each change of the list makes it again before the next scan.
    Probe* c = Unit(1002);
    EXPECT_EQ(Visit(Body(1000, 10)), (std::vector<CXObj*>{a, b, c}));
    m_manager.SetEliminate(a);
    EXPECT_EQ(Visit(Body(1000, 10)), (std::vector<CXObj*>{b, c}));
    m_manager.m_listObj[10] = std::vector<CXObj*>{c, a, b};
    EXPECT_EQ(Visit(Body(1000, 10)), (std::vector<CXObj*>{c, a, b}));
    m_manager.Erase(c);
    EXPECT_EQ(Visit(Body(1000, 10)), (std::vector<CXObj*>{a, b}));
}

TEST_F(GroupIndexTest, AUnitMovedDuringTheScanIsVisitedWhenItsPlaceComes) {
    Probe* first = Unit(1000);
    Probe* later = Unit(7000);
    // The first candidate's step carries the later one into reach, and the scanner's own x follows it.
    const std::vector<CXObj*> seen = Visit(Body(1000, 10), [&](CXObj* o) {
        if (o == first) later->m_vTransform.x = 1001.0f;
    });
    EXPECT_EQ(seen, (std::vector<CXObj*>{first, later}));
}

TEST_F(GroupIndexTest, AScanFollowsTheScannerItMoves) {
    Probe* a = Unit(0);
    Probe* b = Unit(7000);
    Probe* scanner = Add(9, "scanner");
    CXObjManager::XNearQuery q = Body(0, 10);
    q.pFollowX = &scanner->m_vTransform.x;
    // A blocking step moves the scanner itself: the rest of the list is gathered around its new place.
    EXPECT_EQ(Visit(q,
                    [&](CXObj* o) {
                        if (o == a) scanner->m_vTransform.x = 7000.0f;
                    }),
              (std::vector<CXObj*>{a, b}));
}

TEST_F(GroupIndexTest, TheHeldTargetIsVisitedWhereverItIs) {
    Probe* target = Unit(9000);
    Probe* near = Unit(0);
    CXObjLink link = target;
    CXObjManager::XNearQuery q;
    q.eKind = CXObjManager::XNearQuery::VIEW;
    q.fLimit = 100;
    q.pAlways = &link;
    EXPECT_EQ(Visit(q), (std::vector<CXObj*>{target, near}));
}

TEST_F(GroupIndexTest, ARunOutOfReachKeepsTheTargetTheFullScanLeaves) {
    // In view (8000) but out of reach (100) only retarget: of each run between units in reach, the first
    // and the last that retarget are visited, and the target the full scan would leave stays.
    struct XCase {
        const char* name;
        std::vector<float> xs;
        std::vector<bool> retargets;
        std::vector<int> visited; // in the order visited
    };
    const XCase cases[] = {
        {"all retarget",
         {3000, 0, 2000, 2500, 4000, 10, 3500},
         {true, true, true, true, true, true, true},
         {0, 1, 2, 4, 5, 6}},
        {"the run's ends do not",
         {0, 3000, 2000, 2500, 3300, 4000},
         {true, false, true, true, true, false},
         {0, 1, 2, 5, 4}},
        {"none in the run", {3000, 2000, 0}, {false, false, true}, {0, 1, 2}},
    };
    for (const XCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_manager.EraseAll();
        std::vector<Probe*> units;
        for (float x : c.xs)
            units.push_back(Unit(x));
        auto retargets = [&](CXObj* o) {
            for (size_t i = 0; i < units.size(); ++i)
                if (units[i] == o) return c.retargets[i];
            return false;
        };
        CXObjLink link;
        CXObjManager::XNearQuery q;
        q.eKind = CXObjManager::XNearQuery::VIEW;
        q.fLimit = 8000;
        q.pAlways = &link;
        const auto step = [&](CXObj* o) {
            if (retargets(o)) link = o;
        };
        CXObjManager::XNearQuery whole;
        Visit(whole, step);
        CXObj* pFull = link.Get();

        link.Reset();
        q.fRetargetReach = 100;
        std::vector<CXObj*> expected;
        for (int i : c.visited)
            expected.push_back(units[static_cast<size_t>(i)]);
        EXPECT_EQ(Visit(q, step), expected);
        EXPECT_EQ(link.Get(), pFull);
    }
}

TEST_F(GroupIndexTest, TheDeadArePassedOverUntilTheirHPChanges) {
    // The dead one is in view but out of reach: its run is walked over the living only.
    Probe* dead = Unit(5000);
    dead->m_fHP = 0;
    Probe* alive = Unit(0);
    CXObjManager::XNearQuery q;
    q.eKind = CXObjManager::XNearQuery::VIEW;
    q.fLimit = 8000;
    CXObjLink link;
    q.pAlways = &link;
    q.fRetargetReach = 100;
    EXPECT_EQ(Visit(q), (std::vector<CXObj*>{alive}));
    dead->m_fHP = 50; // revived within the frame
    EXPECT_EQ(Visit(q), (std::vector<CXObj*>{dead, alive}));
}

TEST_F(GroupIndexTest, TheSurelyBehindArePassedOverUntilTheTargetComesNear) {
    // The scanner at 0 with a radius of 10 has its back to the smaller x: beyond 3 x (10 + theirs) there a
    // candidate is surely behind. Listed: behind, near, behind, ahead.
    Probe* behind1 = Unit(-500);
    Probe* near = Unit(-20);
    Probe* behind2 = Unit(-900);
    Probe* ahead = Unit(300);
    CXObjLink link;
    CXObjManager::XNearQuery q;
    q.eKind = CXObjManager::XNearQuery::VIEW;
    q.fLimit = 8000;
    q.pAlways = &link;
    q.behind = {3, false, 10};
    q.fSpareWithin = 30;
    EXPECT_EQ(Visit(q), (std::vector<CXObj*>{near, ahead}));

    // The target is visited wherever it is.
    link = behind2;
    EXPECT_EQ(Visit(q), (std::vector<CXObj*>{near, behind2, ahead}));

    // Once the target is near, the behind test spares everyone: the rest of the list is visited whole.
    link.Reset();
    EXPECT_EQ(Visit(q,
                    [&](CXObj* o) {
                        if (o == near) link = near;
                    }),
              (std::vector<CXObj*>{near, behind2, ahead}));

    // Facing the other way, the larger x is behind.
    link.Reset();
    q.behind.bLarger = true;
    EXPECT_EQ(Visit(q), (std::vector<CXObj*>{behind1, near, behind2}));

    // One moved within the frame, after the index was made, is found where it went.
    q.behind.bLarger = false;
    behind1->m_vTransform.x = -15.0f;
    EXPECT_EQ(Visit(q), (std::vector<CXObj*>{behind1, near, ahead}));
}

} // namespace
