// A downloaded player as the army of one VS side: units, base, factory items and suits into the
// parameter block, the player's data into the side's upload slots, the family into the options.
#include "ui/battle/CXGameUIScene.h"

#include "platform/Log.h"
#include "shell/CXSystemBasic.h"
#include "shell/RecordBytes.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOOptions.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIGameServer.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUIPlayer.h"
#include "state/CXGameUISingletons.h"
#include "state/SaturatingAdd.h"
#include "ui/battle/SceneButtons.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

// Suit ids are this base plus the place in the suit table, so places 0 to 19 give 100145 to
// 100164.
constexpr int kFirstSuit = 100145;
constexpr int kSuits = 20;
constexpr int kFactoryItems = 24;
constexpr int kBattleShips = 6;
constexpr int kBaseStats = 14;

// The unit record of a unit id by family: heroes by hero number - 1, the other families 0 or 1.
int RecordIndex(int family, int unitID) {
    // For family 0 the clamp keeps the index between 0 and 61: unit 50 gives 5, while 12 gives 0
    // and 400 gives 61. In families 1 to 3 the id must be above the threshold to reach record 1,
    // so 10000 still gives 0 and 10001 gives 1.
    switch (family) {
    case 0: return std::clamp(unitID, 45, 106) - 45;
    case 1: return unitID > 10000 ? 1 : 0;
    case 2: return unitID > 20000 ? 1 : 0;
    case 3: return unitID > 30000 ? 1 : 0;
    default: return 0;
    }
}

// Base stats taken from the chosen battleship instead of the base table: stat and battleship part
// (-1 the battleship's own level).
constexpr struct {
    // Part 4 is absent here because LoadBase stores it as an integer beside the battleship's
    // index, not as a stat level.
    int stat, part;
} kBattleShipStats[] = {{0, -1}, {1, 0}, {2, 1}, {8, 2}, {10, 3}};

int64_t BattleShipLevel(const XPlayerLevelIO& ship, int part) {
    return part < 0 ? ship.fUnitLV : ship.XPartsLevel[part].fLV;
}

// Where a side's opponent family is saved: the options record or the options-extension record.
constexpr struct {
    // Indexed directly by side. Entry 0 only fills the place of side 0, which SetBattlePVPLoadData
    // refuses before it gets here.
    bool bExt;
    int offset;
} kFamilyWord[] = {{false, 0}, {false, 120}, {true, 464}, {false, 128}, {true, 472}, {false, 136}};

// The costume table entry of a record: its value and costume id.
struct XCostume {
    float fValue;
    int64_t iID;
};
// Entries lie 16 apart, with the value at 0 and the id at 8, so record 3 is read at 48 and 56.
// Copying the memory avoids any demand on the table's alignment.
XCostume Costume(const CXGameUIGameServer& e, int c) {
    XCostume out{};
    std::memcpy(&out.fValue, e.XTableC + 16 * c, sizeof out.fValue);
    std::memcpy(&out.iID, e.XTableC + 16 * c + 8, sizeof out.iID);
    return out;
}

// Holds references, so it must not outlive the load call that builds it. The family is the
// downloaded value as it came, before a negative one is replaced by 0.
struct XLoad {
    CXGameUIParams& params;
    int a;
    const CXGameUIGameServer& e;
    int family;
};

// Factory item counts and the units of the open battle slots with their suits.
void LoadUnits(const XLoad& l) {
    for (int k = 0; k < kFactoryItems; ++k) {
        XGameTableEntry item;
        std::memcpy(&item, l.e.XUnitData.XBlock01 + k * sizeof item, sizeof item);
        scene_buttons::SetBattleItemCount(l.params.m_XFactoryItems[l.a][k], item.fValue);
    }
    // Shared by the whole deck, so a suit given to one slot is passed over for the later ones.
    bool taken[kSuits] = {};
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    for (const XBattleSlotExt& slot : l.e.XDeck) {
        if (slot.bOpen == 0 || slot.iType < 0) continue;
        // One index serves the unit record, the battle record, the costume table and the costume
        // key, so these tables must keep the same order.
        const int c = RecordIndex(l.family, slot.iType);
        const XPlayerLevelIO& unit = l.e.XUnitData.XUnits[c];
        if (unit.bOpen == 0) continue;
        XGameVSPlayer& r = l.params.m_XGameVSPlayer[l.a][c];
        r.iFamily = l.family;
        // A level below 1 becomes 1. The lobby's build check reads level 0 as "no unit here", so a
        // loaded unit must not keep 0.
        r.iLV = unit.fUnitLV > 1 ? unit.fUnitLV : 1;
        plat::LogDebug("XParams->m_XGameVSPlayer[iIndex][iBattleID].iLV, %d, %d, %lld", l.a, c,
                       static_cast<long long>(r.iLV));
        for (int p = 0; p < 8; ++p) {
            const float value = unit.XPartsLevel[p].GetValueFloat();
            // The float's bit pattern is stored as it is. A plain assignment to a field of another
            // type would convert the number instead.
            std::memcpy(&r.XUpgrade[p].bUpgrade, &value, sizeof value);
            r.XUpgrade[p].fLV = unit.XPartsLevel[p].fLV;
        }
        const XCostume costume = Costume(l.e, c);
        r.iCostume = static_cast<int32_t>(costume.fValue);
        r.iCostumeID = costume.iID;
        // The record above is filled in any case; this test decides only whether the battle
        // costume is created.
        if (costume.iID != 0 && l.params.IsEnableCostumeID(c + 108) && playType)
            playType->CreateBattleCostume(l.a, c, static_cast<int>(costume.iID));
        for (int j = 0; j < kSuits; ++j) {
            // Slots are served in deck order with the first suit still free. If place 0 has key 0
            // and places 1 and 2 are filled, the first unit gets 100146 and the second 100147.
            if (taken[j] || l.e.XUnitData.XEquip[j].iKey == 0) continue;
            l.params.m_iGameVSSuits[l.a][c] = kFirstSuit + j;
            l.params.m_fGameVSSuitsLV[l.a][c] = static_cast<float>(l.e.XUnitData.XEquip[j].fValue);
            taken[j] = true;
            break;
        }
    }
}

// The strongest owned battleship (the first of equal levels) and the base built on it.
void LoadBase(const XLoad& l) {
    // Stays 0 when no battleship is open, so the base is then built on record 0.
    int b = 0;
    float best = 0;
    for (int k = 0; k < kBattleShips; ++k) {
        const XPlayerLevelIO& ship = l.e.XBattleShips[k];
        if (ship.bOpen == 0) continue;
        const float level = static_cast<float>(ship.fUnitLV);
        // Runs for each open battleship, not just for the one that is finally chosen.
        CXGameUIPlayer::SetBattleShipLV(level, 184, k);
        if (k == 0) {
            best = std::max(level, 0.0f);
        } else if (level > best) {
            // The strict comparison keeps the earlier ship on a tie: levels 5, 9, 9 choose index
            // 1.
            best = level;
            b = k;
        }
    }
    XGameVSPlayer* base = l.params.m_XGameBaseLV[l.a];
    const XPlayerLevelIO& ship = l.e.XBattleShips[b];
    for (int i = 0; i < kBaseStats; ++i)
        base[i].iLV = l.e.XUnitData.XUnitsB[i].fUnitLV;
    // Must follow the copy of the base table, which would otherwise overwrite the battleship's
    // stats.
    for (const auto& s : kBattleShipStats)
        base[s.stat].iLV = BattleShipLevel(ship, s.part);
    // Stat 0 also carries which battleship was chosen and the level of its part 4.
    base[0].iFamily = b;
    base[0].iPad0 = static_cast<int32_t>(ship.XPartsLevel[4].fLV);
}

// The player's data into upload slot a, then its second copy.
void LoadPlayer(const XLoad& l, CXGameUISingletons& data, XGamePVPSide& side) {
    XGameUploadDatas& d = data.m_tGamePVPPlayer[l.a];
    XGameUploadDatas& saved = data.m_tGamePVPSavedID[l.a];
    const CXGameUIGameServer& e = l.e;
    d.iNation = side.iNation = e.iNation;
    // The second copy is read here before the last line of this function overwrites it, so a name
    // already held there wins over the downloaded one.
    d.strNickname = saved.strNickname.empty() ? e.strNickname : saved.strNickname;
    d.strUserID = e.strUserID;
    d.iCommander = d.iPortraitID = e.m_iBestHero;
    d.iLevel = e.m_iBestLevel;
    d.iPowerScore = SaturatingInt64(e.m_fRating);
    d.fRankingScore = e.m_iRatingBonus;
    d.fPVPRating = side.iPoint = e.fPVPRating;
    d.iPVPTier = e.iPVPTier;
    const auto& units = e.XUnitData.XUnits;
    std::copy(std::begin(units), std::end(units), d.XUnits);
    std::copy(std::begin(e.XDeck), std::end(e.XDeck), d.XDeck1);
    if (l.family == 0) {
        // The copy length comes from the destination; the assertion stops the build if the two
        // tables ever differ in size.
        static_assert(sizeof d.XTableD == sizeof e.XTableD);
        std::memcpy(d.XTableD, e.XTableD, sizeof d.XTableD);
    } else if (l.family >= 1 && l.family <= 3) {
        auto& familyUnits = d.XUnitsFamily[l.family - 1];
        std::copy_n(units, std::size(familyUnits), familyUnits);
        // The families share one deck array, DECK_SLOTS apart: family 1 starts at 0, family 2 at
        // DECK_SLOTS, family 3 at twice that.
        std::copy(std::begin(e.XDeck), std::end(e.XDeck), d.XDeckGap + XGameUploadValues::DECK_SLOTS * (l.family - 1));
    }
    // Kept last so that the second copy holds the finished slot.
    saved = d;
}

// The second copies the battle restores a side from.
void CopySide(CXGameUIParams& p, int a) {
    std::copy(std::begin(p.m_XGameVSPlayer[a]), std::end(p.m_XGameVSPlayer[a]), p.m_XGameVSPlayerSaved[a]);
    std::copy(std::begin(p.m_XGameBaseLV[a]), std::end(p.m_XGameBaseLV[a]), p.m_XGameBaseLVSaved[a]);
    std::copy(std::begin(p.m_XFactoryItems[a]), std::end(p.m_XFactoryItems[a]), p.m_XFactoryItemsSaved[a]);
    // The load does not fill the defence items; they are copied as they stand. Closing the lobby
    // puts side 1's back from this copy.
    std::copy(std::begin(p.m_XDefenseItems[a]), std::end(p.m_XDefenseItems[a]), p.m_XDefenseItemsSaved[a]);
    std::copy(std::begin(p.m_iGameVSSuits[a]), std::end(p.m_iGameVSSuits[a]), p.m_iGameVSSuitsSaved[a]);
    std::copy(std::begin(p.m_fGameVSSuitsLV[a]), std::end(p.m_fGameVSSuitsLV[a]), p.m_fGameVSSuitsLVSaved[a]);
}

// The family by side; the options record file is written whatever the side.
void SaveFamily(int a, int family) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io) return;
    const auto word = kFamilyWord[a];
    // Going through 32 unsigned bits leaves the upper half zero. A family of -1 would be stored as
    // 4294967295, which is why the caller turns negatives into 0 first.
    const int64_t value = static_cast<uint32_t>(family);
    if (word.bExt) {
        if (io->m_pXFileIOOptionsExt && io->m_pXFileIOOptionsExt->GetClass())
            record::Set64(*io->m_pXFileIOOptionsExt->GetClass(), word.offset, value);
    } else if (io->m_pXFileIOOptions && io->m_pXFileIOOptions->GetClass()) {
        record::Set64(*io->m_pXFileIOOptions->GetClass(), word.offset, value);
    }
    if (io->m_pXFileIOOptions) io->m_pXFileIOOptions->OnSave();
}

} // namespace

// Clears the side, fills it from the download, copies it and saves the family. The copies have to
// come after the loaders, because they take whatever the side holds at that moment.
void CXGameUIScene::SetBattlePVPLoadData(int a, CXGameUIGameServer* entry) {
    // Side 0 is the player's own and is filled by the lobby's load frame, so only 1 to 5 are
    // accepted.
    if (a < 1 || a > 5) {
        plat::Log("SetBattlePVPLoadData, %d: no such side", a);
        return;
    }
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (!entry || !params || !data) {
        plat::Log("SetBattlePVPLoadData, %d: nothing to load", a);
        return;
    }
    // The loaders write just the records that the new deck uses. Without this, units of an earlier
    // opponent would stay in the side and still count in the lobby's build check.
    std::fill(std::begin(params->m_XGameVSPlayer[a]), std::end(params->m_XGameVSPlayer[a]), XGameVSPlayer{});
    std::fill(std::begin(params->m_XGameBaseLV[a]), std::end(params->m_XGameBaseLV[a]), XGameVSPlayer{});
    data->m_tGamePVPPlayer[a].Reset();
    const int playType = CXGameUIPlayType::GetRandomPlayType();
    const XLoad load{*params, a, *entry, entry->iUnitFamily};
    // Record 0 carries the side's family and play type even when no deck unit lands there. Its
    // level then stays 0, so it does not pass for a unit.
    params->m_XGameVSPlayer[a][0].iFamily = load.family;
    params->m_XGameVSPlayer[a][0].PlayType() = playType;
    LoadUnits(load);
    LoadBase(load);
    LoadPlayer(load, *data, m_XGamePVPSide[a]);
    CopySide(*params, a);
    // Changes the caller's entry too, not just the value that is saved.
    if (entry->iUnitFamily < 0) entry->iUnitFamily = 0;
    SaveFamily(a, entry->iUnitFamily);
}
