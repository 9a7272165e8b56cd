// One other player's entry in a ranking, friend or opponent list, filled from that player's
// exchanged game data. About 380 KB: entries live on the heap and lists hold pointers.
#pragma once

#include "state/XBattleSlotExt.h"
#include "state/XPlayerLevelIO.h"
#include "state/XSaveTableEntry.h"

#include <cstdint>
#include <string>

class CXGameUIGameServer {
public:
    CXGameUIGameServer() = default;
    virtual ~CXGameUIGameServer() = default;
    CXGameUIGameServer(const CXGameUIGameServer&) = delete;
    CXGameUIGameServer& operator=(const CXGameUIGameServer&) = delete;

    // The stretch the readers fill with one copy of the player's data, starting at the unit
    // records of the family named by iUnitFamily.
    struct XUnitBlock {
        XPlayerLevelIO XUnits[128];
        XPlayerLevelIO XUnitsB[64];
        XEquipEntry XEquip[256];
        uint8_t XBlock01[576];
        uint8_t XBlock02[576];
    };

    int32_t iHeader = 0;
    int32_t bFilled = 0; // 1 once a reader has filled the entry
    int64_t iHeader2 = 0;
    int32_t iHeader3 = 0;
    std::string strUserID;
    // What the values hold depends on the list; [1] and [2] are the sort keys.
    int64_t fListValue[3] = {};
    std::string strNickname;
    int32_t iNation = 0;
    int64_t iValue64 = 0;
    int32_t iValue32 = 0;
    int32_t iCostume = 0;    // costume word of the player's strongest unit
    int32_t iUnitFamily = 0; // 0 heroes, 1 droids, 2 bugs, 3 devils
    int32_t iReaderZero = 0;
    int32_t iReaderValue = 0;
    int64_t iReaderValue64 = 0;
    void* pReader = nullptr;
    int32_t iPVPTier = 0; // the tier's floor rating
    int64_t fPVPRating = 0;
    XUnitBlock XUnitData = {};
    uint8_t XTableC[2048] = {};
    uint8_t XTableD[128][1536] = {};
    XBattleSlotExt XDeck[8] = {};
    XPlayerLevelIO XBattleShips[128] = {};

    // The ranking row words (the three list values are the stage, the score and the second score;
    // fPVPRating is the PVP score, iCostume the best hero's costume id).
    int32_t m_iRankingType = 0; // which of the scene's ranking lists holds the entry
    int32_t m_iRank = 0;        // 0-based; -1 in a separator row
    int32_t m_iRankDrawn = 0;   // the place a ranking screen last counted for the entry
    int32_t m_bSeparator = 0;
    int32_t m_iBestHero = 0; // hero index, 0 = unit id 45
    int32_t m_iBestLevel = 0;
    int64_t m_iRatingBonus = 0;
    float m_fRating = 0;
};

// Friends and PVP lists: the greater key first; the key is the second list value, plus the PVP
// rating while the friends window shows its PVP tab.
class CXGamePVPFriendsSortList {
public:
    explicit CXGamePVPFriendsSortList(bool bPVPTab) : m_bPVPTab(bPVPTab) {}
    virtual ~CXGamePVPFriendsSortList() = default;
    // A null entry never moves ahead.
    bool operator()(const CXGameUIGameServer* a, const CXGameUIGameServer* b) const {
        return a && b && Key(a) > Key(b);
    }

private:
    int64_t Key(const CXGameUIGameServer* e) const { return e->fListValue[1] + (m_bPVPTab ? e->fPVPRating : 0); }
    bool m_bPVPTab;
};

// Zoruzirazov ranking: the greater second value first, then the greater third value. Entries with
// both values equal keep their order under a stable sort.
class CXGameZoruzirazovSortList {
public:
    virtual ~CXGameZoruzirazovSortList() = default;
    bool operator()(const CXGameUIGameServer* a, const CXGameUIGameServer* b) const {
        if (!a || !b) return false;
        if (a->fListValue[1] != b->fListValue[1]) return a->fListValue[1] > b->fListValue[1];
        return a->fListValue[2] > b->fListValue[2];
    }
};
