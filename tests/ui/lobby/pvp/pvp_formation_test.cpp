// Where a PVP army stands: gathering by side, size classes, the slot points, the representative in the
// last slot, and the draw calls that must stay quiet.
#include "ui/battle/SceneFixture.h"

#include "constants/GameDataTables.h"
#include "formats/SdfWriter.h"
#include "formats/StatTableWriter.h"
#include "platform/Log.h"
#include "platform/Screenshot.h"
#include "render/CXRender2D.h"
#include "render/CXStateLoader.h"
#include "render/CXTextureLoader.h"
#include "render/XRenderDESC.h"
#include "state/CXGameUIPlayType.h"
#include "support/TestSupport.h"
#include "ui/lobby/pvp/PVPFormation.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

using scene_test::SceneTest;

namespace {

// Each test fills a side's row of the VS player table, has pvp_formation::Place gather and sort
// it, and compares order, slot points and counts with worked numbers. Place returns pointers to
// the entries, so identity is checked by address. The derived fixture adds a GL context, stat
// tables and one-colour sheets, and captures sprite calls through the render watch. Its tests
// match each captured call with the place computed from the same row and position. Rows must be
// filled before either call.
class PVPFormationTest : public SceneTest {
protected:
    XGameVSPlayer* Row(int side) { return Params().m_XGameVSPlayer[side]; }
    // The index counts from 0 and the unit number from 1, so Hero(1, 6) puts hero 7 into entry 6.
    void Hero(int side, int index, int64_t level = 5) {
        XGameVSPlayer& e = Row(side)[index];
        e.iFamily = 0;
        e.iLV = level;
        e.UnitID() = index + 1;
    }
    // With the default highest slot of 0 the places stop at 24, while a value of 4 stops them at
    // slot 4, which makes five. The representative is named by its row index and its family.
    std::vector<pvp_formation::XPlace> Place(int side, int highest = 0, int repUnit = -1, int repKind = -1,
                                             PVRTVec3 pos = PVRTVec3(500, 300, 0)) {
        // Place puts its copies of new-deck entries here and returns pointers to them. Reserving
        // first lets up to 16 go in without a reallocation, which would leave earlier pointers
        // dangling.
        buffer.reserve(16);
        return pvp_formation::Place(Row(side), side, buffer, pos, 1.0f, highest, repUnit, repKind, gathered);
    }
    // A member rather than a local of the helper, so that the returned pEntry pointers stay valid
    // while the test reads them.
    std::vector<XGameVSPlayer> buffer;
    // How many entries the last Place call collected, before the cut to the slots: 30 gathered
    // heroes still give 24 places.
    int gathered = 0;
};

TEST_F(PVPFormationTest, FrontRowPointsMirroredForOpponents) {
    for (int i : {0, 1, 2}) Hero(1, i);
    auto places = Place(1);
    ASSERT_EQ(places.size(), 3u);
    // Later-gathered entries of one class come first; x offsets 0, 120, 240 to the left.
    EXPECT_EQ(places[0].pEntry, &Row(1)[2]);
    // Opponents step to the left of the anchor: 500 - 0, 500 - 120 and 500 - 240. For side 2 the
    // same steps are added, so slot 2 lands at 500 + 240 = 740.
    const float xs[3] = {500, 380, 260};
    for (int s = 0; s < 3; ++s) EXPECT_FLOAT_EQ(places[s].vPoint.x, xs[s]) << s;
    for (int i : {0, 1, 2}) Hero(2, i);
    auto allies = Place(2);
    EXPECT_FLOAT_EQ(allies[2].vPoint.x, 740) << "allies stand to the right";
}

// The heroes are gathered by index as 1, 7, 21 and get the keys 0.00, 2.01 and 4.02. Sorting from
// high to low turns that into 21, 7, 1, whatever order the test filled them in.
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
    // Hero 1 was gathered first, so its key is exactly 0 and it gets no lift. A later class-0 unit
    // would stand a fraction higher.
    EXPECT_FLOAT_EQ(places[2].vPoint.y, 300);
    EXPECT_FLOAT_EQ(places[2].vPoint.x, 500 - 240);
}

TEST_F(PVPFormationTest, ThirdRowLiftsClassOneUnits) {
    // Slot 7 is 2 * 3 + 1, thus row 2, column 1. One column step of 110 and two row shifts of 40
    // give 190, doubled by the scale to 380.
    const PVRTVec3 p = pvp_formation::SlotPoint(0, 7, 1.5f, PVRTVec3(0, 0, 0), 2.0f);
    EXPECT_FLOAT_EQ(p.x, 2 * (1 * 110 + 2 * 40));
    // In this row the key 1.5 does not enter. The term is 0.98 plus 0.001 per slot, so y is 2 *
    // (0.987 * 15 + 30) = 89.61.
    EXPECT_FLOAT_EQ(p.y, 2 * ((0.98f + 0.007f) * 15 + 2 * 15));
    // Slot 10 is 3 * 3 + 1, row 3 and column 1. Here the key counts again: y is -22.5 + 45 = 22.5,
    // and x is 100 + 120 = 220.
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
    // The mechanic can override the hero's own class: hero 1 alone is class 0, but on 140002 it is
    // class 4. Number 0 falls to class 0, and class -1 sorts behind all the others.
    const Case cases[] = {{0, 24, 0, -1}, {0, 200, 0, 2}, {0, 0, 0, 0},    {0, 1, 140002, 4}, {0, 19, 140000, 0},
                          {1, 750, 0, 2}, {1, 900, 0, 1}, {2, 760, 0, 0}, {3, 771, 0, 0}};
    // One entry serves all the cases. The three fields set here are rewritten on each pass, so
    // nothing carries over from the case before.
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
    // The heroes are picked by asking SizeClass instead of by a fixed list. All thirty then share
    // one class, and only the gathering order decides their places.
    for (int i = 0; i < 62 && indexes.size() < 30; ++i) {
        XGameVSPlayer probe{};
        probe.UnitID() = i + 1;
        if (pvp_formation::SizeClass(probe) == 0) indexes.push_back(i);
    }
    // The checks below index this list directly, so a shorter list must end the test here.
    ASSERT_EQ(indexes.size(), 30u);
    for (int i : indexes) Hero(1, i);
    // Sorted, place 27 is the third gathered entry.
    const int rep = indexes[2];
    // With thirty equal classes, sorted position p holds indexes[29 - p]. The representative,
    // indexes[2], would be at position 27, past the last slot 23, and is drawn only because that
    // slot is kept for it.
    auto places = Place(1, 0, rep, 0);
    ASSERT_EQ(places.size(), 24u);
    EXPECT_EQ(gathered, 30);
    EXPECT_EQ(places[23].pEntry, &Row(1)[rep]);
    // Slots before the last keep the sorted order: position 22 is indexes[29 - 22], which is
    // indexes[7]. The representative displaces only indexes[6] and shifts nobody.
    EXPECT_EQ(places[22].pEntry, &Row(1)[indexes[7]]);
    // Without a representative the sorted order fills all 24 slots; a highest slot of n draws n + 1.
    EXPECT_EQ(Place(1)[23].pEntry, &Row(1)[indexes[6]]);
    EXPECT_EQ(Place(1, 4).size(), 5u);
    // A representative that never comes leaves slot 23 empty.
    EXPECT_EQ(Place(1, 0, 61, 0).size(), 23u);
}

// The family of the row's first entry decides how the player's side is scanned. A droid in entry 0
// limits the scan to two entries, and the new decks are then gathered on top, whatever their
// family.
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
    // Deck slot 3 is used while slots 0 to 2 are not set here, so the gathering must not stop at
    // the first empty slot.
    XGameVSPlayer& deck = Params().m_XGameNewDeck[0][3];
    deck.iFamily = 0;
    deck.iLV = 4;
    deck.UnitID() = 12;
    XGameVSPlayer& invalid = Params().m_XGameNewDeck02[0][0];
    invalid.iFamily = 1;
    invalid.iLV = 4;
    invalid.UnitID() = 12; // not a droid number
    // Five entries are filled and three gathered: both droids and the deck's hero 12. The hero at
    // index 5 and the droid entry with number 12 drop out.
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
    // The watch lambda captures nothing, so it reaches the local count through this static
    // pointer. The watch must be cleared before the test returns, or a later draw would write
    // through a dangling pointer.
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
    // Family 7 has no body to draw. The entry still counts towards the army, which makes the count
    // 2, and the draw only logs it.
    Row(1)[4] = XGameVSPlayer{};
    Row(1)[4].iFamily = 7;
    Row(1)[4].iLV = 2;
    plat::LogCapture log;
    // The first call passed a null description and this one passes a real one, so both forms are
    // run.
    XRenderDESC look;
    look.iBlend = 2;
    Scene().OnDrawGamePVPPlayers(Params().m_XGameVSPlayer, 1, PVRTVec3(), PVRTVec3(), PVRTVec3(1, 1, 1), count, 0,
                                 &look);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(log.Contains("OnDrawGamePVPPlayers, none player"));
    // Sheet slot 60 holds the mechanics. With it null both calls must return without a sprite
    // call. The count is taken after the army draw so that only the mechanics are measured.
    Scene().m_pXSpriteUI[60] = nullptr;
    const int before = draws;
    Scene().DrawRenderPVPMechanic(1, 5, 0, 140000, PVRTVec3(), PVRTVec3(), PVRTVec3(1, 1, 1), XRenderDESC());
    Scene().DrawRenderPVPMechanic(1, 0, 0, 140001, PVRTVec3(), PVRTVec3(), PVRTVec3(1, 1, 1), XRenderDESC());
    EXPECT_EQ(draws, before);
    Scene().OnDrawGamePVPPlayerIcon(1, 3, PVRTVec3(100, 100, 0), PVRTVec3(), PVRTVec3(1, 1, 1), XRenderDESC());
    CXRender2D::m_pfnSpriteWatch = nullptr;
}

// Two armies drawn for real: hero bodies from their sheets (one colour a sheet), a droid from the shop
// list, each where its slot puts it, opponents flipped; the picture is kept.
class PVPArmiesTest : public PVPFormationTest {
protected:
    // The stat rows are loaded before any unit is drawn: heroes 1 to 63 in table 0, two droids in
    // table 1. Slots 72 to 75 get the hero bodies and 76 the droid.
    PVPArmiesTest() {
        auto* loader = MakeSingleton<CXStateLoader>();
        std::vector<formats::StatRow> heroes;
        for (int t = 1; t <= 63; ++t) heroes.push_back(StatRow(t));
        loader->LoadData(formats::WriteStatTable(heroes), 0);
        loader->LoadData(formats::WriteStatTable({StatRow(10002), StatRow(10003)}), 1);
        const unsigned char colours[5][3] = {{230, 60, 60}, {60, 200, 60}, {70, 90, 240}, {230, 210, 40}, {40, 220, 220}};
        for (int k = 0; k < 4; ++k) Scene().SetSpriteUI(72 + k, SheetFile("army_body" + std::to_string(k), colours[k]));
        droid = Scene().SetSpriteUI(76, SheetFile("army_droid", colours[4]));
        // Both entries point at the one sprite held in slot 76, so the list only borrows it.
        CXGameUIPlayType::ms_pSingleton->m_pvShopPlayer[1] = {droid, droid};
        Scene().m_bOpenPVP = 1;
    }
    // This body runs before the gl member is destroyed, so the textures are released while that
    // member still exists. The shop list is emptied first, which drops its borrowed pointers.
    ~PVPArmiesTest() override {
        CXGameUIPlayType::ms_pSingleton->m_pvShopPlayer[1].clear();
        CXRender2D::m_pfnSpriteWatch = nullptr;
        CXTextureLoader::Release();
        DeleteSingleton<CXStateLoader>();
    }
    static formats::StatRow StatRow(int id) {
        formats::StatRow r;
        r.row.iID = id;
        r.row.fScale = 1;
        r.row.fSpeed = 1;
        return r;
    }
    // A sheet of 80 motions of one 40 x 60 frame in one colour.
    std::string SheetFile(const std::string& name, const unsigned char* rgb) {
        std::vector<unsigned char> rgba;
        for (int i = 0; i < 40 * 60; ++i) rgba.insert(rgba.end(), {rgb[0], rgb[1], rgb[2], 255});
        EXPECT_TRUE(plat::WritePNG(package.File(name + ".png"), rgba.data(), 40, 60));
        formats::SdfFile f = formats::SingleModuleSdf(40, 60);
        // A hero's motion number is its unit number, so the sheet needs motions well past 48, the
        // highest hero drawn here. All 80 are copies of the first.
        f.motions.resize(80, f.motions[0]);
        package.Write(name + ".sdf", formats::WriteSdf(f));
        return name;
    }
    struct XDrawn {
        const VXSPRITE* sprite;
        PVRTVec3 pos, scale;
        int motion, flip, modules;
    };
    std::vector<XDrawn> Draw(int side, PVRTVec3 pos) {
        // Same device as a captured variable: the lambda finds the local vector through the
        // static. Watch and pointer are both cleared before the vector is returned.
        static std::vector<XDrawn>* sink = nullptr;
        std::vector<XDrawn> out;
        sink = &out;
        CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* sp, PVRTVec3 p, PVRTVec3, PVRTVec3 k, const XRenderDESC& d) {
            sink->push_back({sp, p, k, d.iCurMotion, d.bFlip, d.iPartsModuleCount});
        };
        int count = 0;
        Scene().OnDrawGamePVPPlayers(Params().m_XGameVSPlayer, side, pos, PVRTVec3(), PVRTVec3(1, 1, 1), count, 0,
                                     nullptr);
        CXRender2D::m_pfnSpriteWatch = nullptr;
        sink = nullptr;
        return out;
    }
    testing_support::HeadlessGL gl;
    VXSPRITE* droid = nullptr;
};

TEST_F(PVPArmiesTest, EachUnitIsDrawnFromItsSheetAtItsSlot) {
    ASSERT_TRUE(gl.Ok());
    for (int h : {0, 1, 6, 9, 19, 47}) Hero(1, h); // body sheets 1, 1, 1, 2, 3, 4
    for (int h : {2, 3, 4}) Hero(2, h);
    XGameVSPlayer& d = Row(2)[10];
    d.iFamily = 1;
    d.iLV = 3;
    d.UnitID() = 750;
    // Indexed by side. Entry 0 is only a filler, so that sides 1 and 2 can be used as they are.
    const PVRTVec3 at[3] = {{}, PVRTVec3(1056, 470, 0), PVRTVec3(80, 470, 0)};

    // A black background makes the pixel checks below depend on the two armies alone.
    CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, 1), nullptr);
    for (int side : {1, 2}) {
        const std::vector<XDrawn> drawn = Draw(side, at[side]);
        // Place gets the same row and anchor as the draw, so its list is the expected order of the
        // sprite calls.
        const auto places = Place(side, 0, -1, -1, at[side]);
        // One sprite call per unit is required. The loop pairs both lists by index, so a
        // difference in length has to stop the test.
        ASSERT_EQ(drawn.size(), places.size()) << side;
        for (size_t i = 0; i < places.size(); ++i) {
            const XGameVSPlayer& e = *places[i].pEntry;
            const int n = e.UnitID();
            SCOPED_TRACE(testing::Message() << "side " << side << " unit " << n);
            EXPECT_EQ(drawn[i].flip, side == 1 ? 1 : 0);
            if (e.iFamily == 1) {
                EXPECT_EQ(drawn[i].sprite, droid);
                // Droids take their shift from the family table, heroes from their own table,
                // which starts at hero 1 and is therefore read at n - 1.
                const PVRTVec3 p = places[i].vPoint + c_vPVPFamilyFormationOffset[0][0];
                EXPECT_FLOAT_EQ(drawn[i].pos.y, p.y);
                EXPECT_FLOAT_EQ(drawn[i].scale.x, 0.95f);
                continue;
            }
            // Heroes 1, 2, 7 and the allies' 3 to 5 use sheet 72, hero 10 uses 73, hero 20 uses 74
            // and hero 48 uses 75.
            const int sheet = n <= 9 ? 72 : n <= 12 ? 73 : n == 48 ? 75 : 74;
            EXPECT_EQ(drawn[i].sprite, Scene().m_pXSpriteUI[sheet]);
            EXPECT_EQ(drawn[i].motion, n);
            EXPECT_FLOAT_EQ(drawn[i].pos.x, places[i].vPoint.x + c_vPVPHeroFormationOffset[n - 1].x);
            EXPECT_FLOAT_EQ(drawn[i].pos.y, places[i].vPoint.y + c_vPVPHeroFormationOffset[n - 1].y);
        }
    }
    // On screen: the allies' droid in front at the left edge, the opponents' hero 20 (sheet 3) at the right.
    EXPECT_EQ(gl.Pixel(99, 478)[1], 220);
    // The channels are chosen to identify a sheet: blue 240 occurs only in the third body colour,
    // and green 220 only in the droid's.
    EXPECT_EQ(gl.Pixel(1040, 448)[2], 240);
    const std::string shot = save.File("pvp_armies.png");
    ASSERT_TRUE(plat::SaveScreenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    // The picture is copied out only when the variable names a directory. A copy from an earlier
    // run is replaced.
    if (const char* dir = std::getenv("GAME_TEST_SHOTS"))
        std::filesystem::copy_file(shot, std::string(dir) + "/pvp_armies.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

TEST_F(PVPArmiesTest, MechanicsAreDrawnWithTheirRiderParts) {
    const unsigned char grey[3] = {150, 150, 150};
    VXSPRITE* sheet = Scene().SetSpriteUI(60, SheetFile("army_mechanic", grey));
    ASSERT_NE(sheet, nullptr);
    struct Case {
        int hero, mechanic;
        int modules; // the rider and, on the first mechanic, its nine parts
        float scale;
    } const cases[] = {{5, 140000, 10, 0.8f}, {38, 140000, 10, 0.8f}, {5, 140001, 1, 0.8f}, {12, 140002, 1, 0.65f}};
    // The expected motion is the mechanic number less 140000, so 140002 plays motion 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << c.hero << " mechanic " << c.mechanic);
        // The row is emptied on each pass. Otherwise the hero of the case before would be drawn
        // too, and the single sprite call would become two.
        std::fill(std::begin(Params().m_XGameVSPlayer[1]), std::end(Params().m_XGameVSPlayer[1]), XGameVSPlayer{});
        Hero(1, c.hero - 1);
        Row(1)[c.hero - 1].Mechanic() = c.mechanic;
        const std::vector<XDrawn> drawn = Draw(1, PVRTVec3(600, 400, 0));
        ASSERT_EQ(drawn.size(), 1u) << "the mechanic alone: no body, no shadow";
        EXPECT_EQ(drawn[0].sprite, sheet);
        EXPECT_EQ(drawn[0].motion, c.mechanic - 140000);
        EXPECT_EQ(drawn[0].modules, c.modules);
        EXPECT_FLOAT_EQ(drawn[0].scale.x, c.scale);
        // A lone unit gets slot 0, whose offset is zero, so x stays at the anchor's 600.
        EXPECT_FLOAT_EQ(drawn[0].pos.x, 600);
        EXPECT_EQ(drawn[0].flip, 1);
    }
}

} // namespace
