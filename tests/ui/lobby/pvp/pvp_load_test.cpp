// A downloaded player loaded as the army of a VS side: record indexes, levels, suits, the battleship and
// base, the player's data slots, the second copies and the family word by side.
#include "ui/battle/SceneFixture.h"

#include "platform/Log.h"
#include "platform/SaveWriter.h"
#include "shell/RecordBytes.h"
#include "state/CXFileIOOptions.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIGameServer.h"

#include <cstdlib>
#include <cstring>
#include <memory>

using scene_test::SceneTest;

namespace {

// The fixture builds a downloaded player in memory, and Load hands it to the scene for one VS
// side. The tests then read what arrived: unit and base records in the parameters, the player's
// data slot with its saved copy, and the family word in the options. Everything about the player
// must be set before Load, because the tables are filled during that call. Values are chosen to
// differ, so that a field copied to the wrong place shows up.
class PVPLoadTest : public SceneTest {
public: // the case table's set-up lambdas call the helpers
    PVPLoadTest() {
        entry = std::make_unique<CXGameUIGameServer>();
        entry->strUserID = "rival";
        entry->strNickname = "Rival";
        entry->iNation = 44;
        entry->m_iBestHero = 6;
        entry->m_iBestLevel = 12;
        // The fraction is there to show truncation: the power score must come out as 1234, not
        // 1235.
        entry->m_fRating = 1234.75f;
        entry->m_iRatingBonus = 17;
        entry->fPVPRating = 880;
        entry->iPVPTier = 500;
    }
    // An open battle slot of a unit id whose unit record is owned at a level.
    void Slot(int s, int unitID, int record, int64_t level) {
        // The slot names a unit id, while level and ownership sit in a separate record. The caller
        // has to pass the matching record: for heroes 46 to 52 it is the id less 45.
        entry->XDeck[s] = XBattleSlotExt{1, unitID, 0};
        XPlayerLevelIO& u = entry->XUnitData.XUnits[record];
        u.bOpen = 1;
        u.fUnitLV = level;
    }
    // A non-zero key marks the suit as owned. Suit j appears in the tables as 100145 + j.
    void Suit(int j, int64_t level) {
        entry->XUnitData.XEquip[j].iKey = 1;
        entry->XUnitData.XEquip[j].fValue = level;
    }
    // An unowned ship may still have a level, which the case without owned ships relies on. The
    // reference lets a caller go on to change the record.
    XPlayerLevelIO& Ship(int k, int64_t level, bool owned = true) {
        XPlayerLevelIO& s = entry->XBattleShips[k];
        s.bOpen = owned ? 1 : 0;
        s.fUnitLV = level;
        return s;
    }
    void Load(int side) {
        // The load draws a random play type. With a fixed seed a test can repeat the draw and
        // compare.
        std::srand(3);
        plat::LogCapture quiet;
        Scene().SetBattlePVPLoadData(side, entry.get());
    }
    XGameVSPlayer& Unit(int side, int record) { return Params().m_XGameVSPlayer[side][record]; }
    XGameVSPlayer& BaseRec(int side, int record) { return Params().m_XGameBaseLV[side][record]; }
    CXGameUISingletons& Data() { return *CXGameUISingletons::ms_pSingleton; }

    // Owned by the fixture; the load gets only the raw pointer. Tests may replace the whole object
    // to start from a blank player.
    std::unique_ptr<CXGameUIGameServer> entry;
};

TEST_F(PVPLoadTest, RecordIndexesAndLevelsBySlot) {
    struct Case {
        int family, unitID, record;
        int64_t level, iLV;
    };
    // Record indexes are held inside the family's range: hero id 30 gives 0 instead of -15, 200
    // gives 61, and droid 10005 gives 1. A level of 0 is stored as 1, because a level of 0 means
    // an empty record. The unknown family 7 uses record 0.
    const Case cases[] = {
        {0, 30, 0, 0, 1},       {0, 200, 61, 1, 1},  {0, 52, 7, 7, 7},     {1, 10000, 0, 3, 3},
        {1, 10001, 1, 4, 4},    {1, 10005, 1, 5, 5}, {2, 20001, 1, 2, 2},  {3, 30000, 0, 9, 9},
        {7, 52, 0, 6, 6},
    };
    for (const Case& c : cases) {
        // A new player per case drops the units of the case before. All cases load side 1, so the
        // single filled record below also proves that a load clears the side first.
        entry = std::make_unique<CXGameUIGameServer>();
        entry->iUnitFamily = c.family;
        Slot(0, c.unitID, c.record, c.level);
        Load(1);
        int filled = 0;
        for (int r = 0; r < 128; ++r)
            filled += Unit(1, r).iLV != 0;
        EXPECT_EQ(filled, 1) << c.unitID;
        EXPECT_EQ(Unit(1, c.record).iLV, c.iLV) << c.family << " " << c.unitID;
        EXPECT_EQ(Unit(1, c.record).iFamily, c.family);
    }
}

TEST_F(PVPLoadTest, ClosedEmptyOrUnownedSlotsAreSkipped) {
    // Each of the three slots is valid except for one thing: the first is closed, the second has
    // type -1, and the third points to a record that is not owned.
    Slot(0, 46, 1, 4);
    entry->XDeck[0].bOpen = 0;
    Slot(1, 47, 2, 4);
    entry->XDeck[1].iType = -1;
    Slot(2, 48, 3, 4);
    entry->XUnitData.XUnits[3].bOpen = 0;
    Load(1);
    for (int r : {1, 2, 3})
        EXPECT_EQ(Unit(1, r).iLV, 0) << r;
}

TEST_F(PVPLoadTest, PartsCostumeAndSuitsTakenOncePerCall) {
    // Three units and two owned suits: each suit goes to one unit, in slot order. Record 1 gets
    // suit 2, record 2 gets suit 5, and record 3 gets none.
    Slot(0, 46, 1, 3);
    Slot(1, 47, 2, 3);
    Slot(2, 48, 3, 3);
    XPlayerLevelIO& u = entry->XUnitData.XUnits[1];
    u.XPartsLevel[0].SetValueFloat(1.5f);
    u.XPartsLevel[0].fLV = 4;
    u.XPartsLevel[7].fLV = 9;
    const float value = 2.0f;
    const int64_t costumeID = 5;
    // The costume table has 16 bytes per unit record, a float at offset 0 and a 64-bit id at
    // offset 8. Record 1 therefore starts at byte 16.
    std::memcpy(entry->XTableC + 16 * 1, &value, sizeof value);
    std::memcpy(entry->XTableC + 16 * 1 + 8, &costumeID, sizeof costumeID);
    Suit(2, 6);
    Suit(5, 11);
    Load(1);
    float copied;
    // The destination field holds the bits of the float, so they are copied out instead of
    // converted.
    std::memcpy(&copied, &Unit(1, 1).XUpgrade[0].bUpgrade, sizeof copied);
    EXPECT_EQ(copied, 1.5f);
    EXPECT_EQ(Unit(1, 1).XUpgrade[0].fLV, 4);
    EXPECT_EQ(Unit(1, 1).XUpgrade[7].fLV, 9);
    EXPECT_EQ(Unit(1, 1).iCostume, 2);
    EXPECT_EQ(Unit(1, 1).iCostumeID, 5);
    EXPECT_EQ(Params().m_iGameVSSuits[1][1], 100147);
    EXPECT_EQ(Params().m_fGameVSSuitsLV[1][1], 6.0f);
    EXPECT_EQ(Params().m_iGameVSSuits[1][2], 100150);
    EXPECT_EQ(Params().m_fGameVSSuitsLV[1][2], 11.0f);
    EXPECT_EQ(Params().m_iGameVSSuits[1][3], 0);
    // The costume test answers no, so no battle costume is loaded.
    EXPECT_TRUE(CXGameUIPlayType::ms_pSingleton->m_pvBattleCostume[1].empty());
}

TEST_F(PVPLoadTest, BattleShipChoiceAndTheBaseBuiltOnIt) {
    // Each base stat starts at 100 plus its index, so the ones the ship does not replace can be
    // recognised after the load.
    for (int i = 0; i < 14; ++i)
        entry->XUnitData.XUnitsB[i].fUnitLV = 100 + i;
    struct Case {
        const char* name;
        void (*ships)(PVPLoadTest&);
        int type;
        int64_t level;
    };
    const Case cases[] = {
        {"none owned: record 0", [](PVPLoadTest& t) { t.Ship(0, 3, false); }, 0, 3},
        {"strictly higher wins", [](PVPLoadTest& t) { t.Ship(0, 2); t.Ship(2, 5); t.Ship(4, 8); }, 4, 8},
        {"equal levels: the lower record",
         [](PVPLoadTest& t) { t.Ship(0, 1); t.Ship(1, 6); t.Ship(3, 6); }, 1, 6},
        {"record 0 best", [](PVPLoadTest& t) { t.Ship(0, 9); t.Ship(5, 9); }, 0, 9},
    };
    for (const Case& c : cases) {
        // The player object is kept over the cases, so ships of an earlier case have to be wiped.
        for (XPlayerLevelIO& s : entry->XBattleShips) s = XPlayerLevelIO();
        c.ships(*this);
        XPlayerLevelIO& chosen = entry->XBattleShips[c.type];
        // The parts go on the ship that should win. If another were chosen, its empty parts would
        // show in the stats.
        for (int part = 0; part < 5; ++part) chosen.XPartsLevel[part].fLV = 10 * (part + 1);
        // Part 4 goes into a narrower field that keeps the low 32 bits: 0x100000007 becomes 7.
        chosen.XPartsLevel[4].fLV = 0x100000007LL;
        Load(3);
        EXPECT_EQ(BaseRec(3, 0).iFamily, c.type) << c.name;
        EXPECT_EQ(BaseRec(3, 0).iPad0, 7) << c.name;
        // Stat 0 is the ship's level. Parts 0 to 3 replace stats 1, 2, 8 and 10 with 10, 20, 30
        // and 40, and the other stats keep 100 + i.
        const int64_t expected[14] = {c.level, 10, 20, 103, 104, 105, 106, 107, 30, 109, 40, 111, 112, 113};
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(BaseRec(3, i).iLV, expected[i]) << c.name << " stat " << i;
    }
}

TEST_F(PVPLoadTest, PlayerDataSlotsAndSecondCopies) {
    entry->iUnitFamily = 0;
    Slot(0, 50, 5, 8);
    Suit(0, 2);
    entry->XUnitData.XBlock01[8] = 3; // factory item 0's count
    // Factory items are 24 bytes apart with the count at offset 8, so item 1's count is at byte
    // 32.
    entry->XUnitData.XBlock01[24 + 8] = 4;
    entry->XTableD[5][0] = 77;
    // A nickname already in the saved slot wins over the downloaded one, so "Rival" must not
    // appear. The user id still comes from the download.
    Data().m_tGamePVPSavedID[2].strNickname = "Chosen";
    Params().m_XDefenseItems[2][3].bEnable = 1;
    Load(2);
    const XGameUploadDatas& d = Data().m_tGamePVPPlayer[2];
    EXPECT_EQ(d.strUserID, "rival");
    EXPECT_EQ(d.strNickname, "Chosen");
    EXPECT_EQ(d.iNation, 44);
    EXPECT_EQ(Scene().m_XGamePVPSide[2].iNation, 44);
    EXPECT_EQ(d.iCommander, 6);
    EXPECT_EQ(d.iPortraitID, 6);
    EXPECT_EQ(d.iLevel, 12);
    EXPECT_EQ(d.iPowerScore, 1234);
    EXPECT_EQ(d.fRankingScore, 17);
    EXPECT_EQ(d.fPVPRating, 880);
    EXPECT_EQ(Scene().m_XGamePVPSide[2].iPoint, 880);
    EXPECT_EQ(d.iPVPTier, 500);
    EXPECT_EQ(d.XUnits[5].fUnitLV, 8);
    EXPECT_EQ(d.XDeck1[0].iType, 50);
    // The two-dimensional table arrives flattened with 1536 values per row, so row 5 begins at 5 *
    // 1536.
    EXPECT_EQ(d.XTableD[5 * 1536], 77);

    const XGameUploadDatas& saved = Data().m_tGamePVPSavedID[2];
    EXPECT_EQ(saved.strUserID, "rival");
    EXPECT_EQ(saved.strNickname, "Chosen");
    // Only the plain-value base is compared byte by byte. The strings are compared by content
    // above, since their bytes may hold pointers.
    EXPECT_EQ(std::memcmp(static_cast<const XGameUploadValues*>(&saved), static_cast<const XGameUploadValues*>(&d),
                          sizeof(XGameUploadValues)),
              0);

    CXGameUIParams& p = Params();
    int64_t count;
    // The count is 64 bits wide and starts at the second value of the item, hence the byte copy.
    std::memcpy(&count, &p.m_XFactoryItems[2][0].iValue[1], sizeof count);
    EXPECT_EQ(count, 3);
    std::memcpy(&count, &p.m_XFactoryItems[2][1].iValue[1], sizeof count);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(std::memcmp(p.m_XGameVSPlayer[2], p.m_XGameVSPlayerSaved[2], sizeof p.m_XGameVSPlayer[2]), 0);
    EXPECT_EQ(std::memcmp(p.m_XGameBaseLV[2], p.m_XGameBaseLVSaved[2], sizeof p.m_XGameBaseLV[2]), 0);
    EXPECT_EQ(std::memcmp(p.m_XFactoryItems[2], p.m_XFactoryItemsSaved[2], sizeof p.m_XFactoryItems[2]), 0);
    EXPECT_EQ(p.m_XDefenseItemsSaved[2][3].bEnable, 1);
    // The suit is filed under the unit's record 5, not under deck slot 0.
    EXPECT_EQ(p.m_iGameVSSuitsSaved[2][5], 100145);
    EXPECT_EQ(p.m_fGameVSSuitsLVSaved[2][5], 2.0f);

    // The play type drawn as the play-type singleton draws it, from the same seed.
    std::srand(3);
    // Record 0 takes the first draw after seeding, although the only unit is in record 5. An extra
    // random draw earlier in the load would break this match.
    EXPECT_EQ(p.m_XGameVSPlayer[2][0].PlayType(), CXGameUIPlayType::GetRandomPlayType());
}

TEST_F(PVPLoadTest, OtherFamiliesFillTheirOwnTables) {
    entry->iUnitFamily = 2;
    Slot(0, 20004, 1, 6);
    Load(4);
    const XGameUploadDatas& d = Data().m_tGamePVPPlayer[4];
    // Family tables start at family 1, so family 2 fills index 1 and index 0 stays empty. Id 20004
    // is held to record 1, and the common unit table gets the same record.
    EXPECT_EQ(d.XUnitsFamily[1][1].fUnitLV, 6);
    EXPECT_EQ(d.XDeckGap[8].iType, 20004);
    EXPECT_EQ(d.XUnits[1].fUnitLV, 6);
    EXPECT_EQ(d.XUnitsFamily[0][1].fUnitLV, 0);
}

TEST_F(PVPLoadTest, FamilyWordBySideAndOnlyTheOptionsFileWritten) {
    // Odd sides keep their family word in the options record at 120, 128 and 136, even sides in
    // the extension at 464 and 472.
    const struct {
        int side;
        bool ext;
        int offset;
    } cases[] = {{1, false, 120}, {2, true, 464}, {3, false, 128}, {4, true, 472}, {5, false, 136}};
    for (const auto& c : cases) {
        // A negative family is corrected to 0, in the stored word and in the player object itself.
        entry->iUnitFamily = c.side == 5 ? -4 : 3;
        Options().iValue88[40] = c.side; // a change in memory the options save carries
        Load(c.side);
        const int64_t family = c.side == 5 ? 0 : 3;
        EXPECT_EQ(entry->iUnitFamily, family);
        // This must be read before the reload below, which puts the file's contents back over the
        // memory.
        const int64_t stored = c.ext ? record::Get64(Ext(), c.offset) : record::Get64(Options(), c.offset);
        EXPECT_EQ(stored, family) << c.side;
        // The save runs in the background. Reading the files before it has ended could still find
        // the old contents.
        plat::files::SaveWriter::Get().Wait();
        IO().OnLoadAll();
        EXPECT_EQ(Options().iValue88[40], c.side) << "options file written for side " << c.side;
        EXPECT_EQ(record::Get64(Ext(), 464), 0) << "the options-extension file is not written";
        if (!c.ext) {
            EXPECT_EQ(record::Get64(Options(), c.offset), family);
        }
    }
}

TEST_F(PVPLoadTest, SidesOutsideOneToFiveAreRefused) {
    Slot(0, 46, 1, 4);
    // Side 0 is the player's own slot, so a refused load must leave its name and units untouched.
    Data().m_tGamePVPPlayer[0].strUserID = "me";
    for (int side : {0, 6, -1}) {
        plat::LogCapture log;
        Scene().SetBattlePVPLoadData(side, entry.get());
        EXPECT_TRUE(log.Contains("no such side")) << side;
    }
    EXPECT_EQ(Params().m_XGameVSPlayer[0][1].iLV, 0);
    EXPECT_EQ(Data().m_tGamePVPPlayer[0].strUserID, "me");
    plat::LogCapture log;
    Scene().SetBattlePVPLoadData(1, nullptr);
    EXPECT_TRUE(log.Contains("nothing to load"));
}

} // namespace
