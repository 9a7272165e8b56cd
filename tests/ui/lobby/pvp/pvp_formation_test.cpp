// Where a PVP army stands: gathering by side, size classes, the slot points, the representative in the
// last slot, and the draw calls that must stay quiet.
#include "ui/battle/SceneFixture.h"

#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "ui/lobby/pvp/PVPFormation.h"

#include <vector>

using scene_test::SceneTest;

namespace {

class PVPFormationTest : public SceneTest {
protected:
    XGameVSPlayer* Row(int side) { return Params().m_XGameVSPlayer[side]; }
    void Hero(int side, int index, int64_t level = 5) {
        XGameVSPlayer& e = Row(side)[index];
        e.iFamily = 0;
        e.iLV = level;
        e.UnitID() = index + 1;
    }
    std::vector<pvp_formation::XPlace> Place(int side, int highest = 0, int repUnit = -1, int repKind = -1) {
        buffer.reserve(16);
        return pvp_formation::Place(Row(side), side, buffer, PVRTVec3(500, 300, 0), 1.0f, highest, repUnit, repKind,
                                    gathered);
    }
    std::vector<XGameVSPlayer> buffer;
    int gathered = 0;
};

TEST_F(PVPFormationTest, FrontRowPointsMirroredForOpponents) {
    for (int i : {0, 1, 2}) Hero(1, i);
    auto places = Place(1);
    ASSERT_EQ(places.size(), 3u);
    // Later-gathered entries of one class come first; x offsets 0, 120, 240 to the left.
    EXPECT_EQ(places[0].pEntry, &Row(1)[2]);
    const float xs[3] = {500, 380, 260};
    for (int s = 0; s < 3; ++s) EXPECT_FLOAT_EQ(places[s].vPoint.x, xs[s]) << s;
    for (int i : {0, 1, 2}) Hero(2, i);
    auto allies = Place(2);
    EXPECT_FLOAT_EQ(allies[2].vPoint.x, 740) << "allies stand to the right";
}

TEST_F(PVPFormationTest, BiggerClassesStandFirstAndHigher) {
    Hero(1, 6);  // hero 7: class 2
    Hero(1, 20); // hero 21: class 4
    Hero(1, 0);  // hero 1: class 0
    auto places = Place(1);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].pEntry, &Row(1)[20]);
    EXPECT_EQ(places[1].pEntry, &Row(1)[6]);
    EXPECT_FLOAT_EQ(places[1].vPoint.x, 500 - 150) << "a class-2 unit in slot 1";
    // Keys are the class plus 0.01 per gathered entry: hero 7 was gathered second (2.01).
    EXPECT_NEAR(places[1].vPoint.y, 300 - 2.01f * 15, 1e-3f) << "30 higher than a class-0 unit";
    EXPECT_FLOAT_EQ(places[2].vPoint.y, 300);
    EXPECT_FLOAT_EQ(places[2].vPoint.x, 500 - 240);
}

TEST_F(PVPFormationTest, ThirdRowLiftsClassOneUnits) {
    const PVRTVec3 p = pvp_formation::SlotPoint(0, 7, 1.5f, PVRTVec3(0, 0, 0), 2.0f);
    EXPECT_FLOAT_EQ(p.x, 2 * (1 * 110 + 2 * 40));
    EXPECT_FLOAT_EQ(p.y, 2 * ((0.98f + 0.007f) * 15 + 2 * 15));
    const PVRTVec3 q = pvp_formation::SlotPoint(0, 10, 1.5f, PVRTVec3(0, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(q.x, 1 * 100 + 3 * 40);
    EXPECT_FLOAT_EQ(q.y, 1.5f * -15 + 3 * 15);
}

TEST_F(PVPFormationTest, SizeClasses) {
    XGameVSPlayer e{};
    struct Case {
        int family, number, mechanic;
        float size;
    };
    const Case cases[] = {{0, 24, 0, -1}, {0, 200, 0, 2}, {0, 0, 0, 0},    {0, 1, 140002, 4}, {0, 19, 140000, 0},
                          {1, 750, 0, 2}, {1, 900, 0, 1}, {2, 760, 0, 0}, {3, 771, 0, 0}};
    for (const Case& c : cases) {
        e.iFamily = c.family;
        e.UnitID() = c.number;
        e.Mechanic() = c.mechanic;
        EXPECT_FLOAT_EQ(pvp_formation::SizeClass(e), c.size) << c.family << " " << c.number;
    }
}

TEST_F(PVPFormationTest, RepresentativeTakesTheLastSlot) {
    // Thirty class-0 heroes.
    std::vector<int> indexes;
    for (int i = 0; i < 62 && indexes.size() < 30; ++i) {
        XGameVSPlayer probe{};
        probe.UnitID() = i + 1;
        if (pvp_formation::SizeClass(probe) == 0) indexes.push_back(i);
    }
    ASSERT_EQ(indexes.size(), 30u);
    for (int i : indexes) Hero(1, i);
    // Sorted, place 27 is the third gathered entry.
    const int rep = indexes[2];
    auto places = Place(1, 0, rep, 0);
    ASSERT_EQ(places.size(), 24u);
    EXPECT_EQ(gathered, 30);
    EXPECT_EQ(places[23].pEntry, &Row(1)[rep]);
    EXPECT_EQ(places[22].pEntry, &Row(1)[indexes[7]]);
    // Without a representative the sorted order fills all 24 slots; a highest slot of n draws n + 1.
    EXPECT_EQ(Place(1)[23].pEntry, &Row(1)[indexes[6]]);
    EXPECT_EQ(Place(1, 4).size(), 5u);
    // A representative that never comes leaves slot 23 empty.
    EXPECT_EQ(Place(1, 0, 61, 0).size(), 23u);
}

TEST_F(PVPFormationTest, PlayerSideScansByFamilyAndAddsTheNewDecks) {
    XGameVSPlayer* row = Row(0);
    row[0] = XGameVSPlayer{};
    row[0].iFamily = 1;
    row[0].iLV = 3;
    row[0].UnitID() = 750;
    row[1].iFamily = 1;
    row[1].iLV = 2;
    row[1].UnitID() = 751;
    Hero(0, 5); // beyond the two entries a droid row scans
    XGameVSPlayer& deck = Params().m_XGameNewDeck[0][3];
    deck.iFamily = 0;
    deck.iLV = 4;
    deck.UnitID() = 12;
    XGameVSPlayer& invalid = Params().m_XGameNewDeck02[0][0];
    invalid.iFamily = 1;
    invalid.iLV = 4;
    invalid.UnitID() = 12; // not a droid number
    auto places = Place(0);
    EXPECT_EQ(gathered, 3);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].pEntry, &row[0]) << "droid 750 is the biggest";
    // Hero 12 and droid 751 share class 1: the later-gathered new-deck hero goes first.
    EXPECT_EQ(places[1].pEntry->UnitID(), 12);
    EXPECT_NE(places[1].pEntry, &deck) << "new-deck entries are the call's copies";
    EXPECT_EQ(places[2].pEntry, &row[1]);
}

TEST_F(PVPFormationTest, DrawingCountsTheOpponentAndAMissingMechanicSheetDrawsNothing) {
    int draws = 0;
    static int* counter = nullptr;
    counter = &draws;
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE*, PVRTVec3, PVRTVec3, PVRTVec3, const XRenderDESC&) {
        ++*counter;
    };
    int count = 0;
    Scene().OnDrawGamePVPPlayers(Params().m_XGameVSPlayer, 1, PVRTVec3(), PVRTVec3(), PVRTVec3(1, 1, 1), count, 0,
                                 nullptr);
    EXPECT_EQ(count, 0) << "an empty army";
    Hero(1, 3);
    Row(1)[4] = XGameVSPlayer{};
    Row(1)[4].iFamily = 7;
    Row(1)[4].iLV = 2;
    plat::LogCapture log;
    XRenderDESC look;
    look.iBlend = 2;
    Scene().OnDrawGamePVPPlayers(Params().m_XGameVSPlayer, 1, PVRTVec3(), PVRTVec3(), PVRTVec3(1, 1, 1), count, 0,
                                 &look);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(log.Contains("OnDrawGamePVPPlayers, none player"));
    Scene().m_pXSpriteUI[60] = nullptr;
    const int before = draws;
    Scene().DrawRenderPVPMechanic(1, 5, 0, 140000, PVRTVec3(), PVRTVec3(), PVRTVec3(1, 1, 1), XRenderDESC());
    Scene().DrawRenderPVPMechanic(1, 0, 0, 140001, PVRTVec3(), PVRTVec3(), PVRTVec3(1, 1, 1), XRenderDESC());
    EXPECT_EQ(draws, before);
    Scene().OnDrawGamePVPPlayerIcon(1, 3, PVRTVec3(100, 100, 0), PVRTVec3(), PVRTVec3(1, 1, 1), XRenderDESC());
    CXRender2D::m_pfnSpriteWatch = nullptr;
}

} // namespace
