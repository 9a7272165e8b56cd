// One player's game data in the form exchanged with the game server.
#pragma once

#include "state/XBattleSlotExt.h"
#include "state/XPlayerLevelIO.h"
#include "state/XSaveTableEntry.h"

#include <cstdint>
#include <string>

// The numbers and tables of the record, kept apart from its two texts so Reset can zero them whole.
struct XGameUploadValues {
    static constexpr int UNIT_COUNT = 512;
    static constexpr int UNITB_COUNT = 128;
    static constexpr int BATTLESHIP_COUNT = 128;
    static constexpr int TABLE_COUNT = 128;
    static constexpr int DECK_SLOTS = 8;

    int32_t iState{}; // 1 in a gathered record; negative read from a text ends parsing
    int64_t fStage{};
    int64_t iValueStage2{};
    int64_t fGold{};
    int64_t fGems{};
    int64_t fStone{};
    int64_t fBuyGold{};
    int64_t fBuyGems{};
    int64_t fExtValue104{};
    int64_t fPVPWin{};
    int64_t fPVPLose{};
    int32_t iSpeedPackA{};
    int32_t iSpeedPackB{};
    int32_t iValueSpeed2{};
    int32_t iNation{};
    int32_t bLoaded{};          // 1 once another player's text has been parsed into the record
    int64_t iBattleKillCount{}; // kills of this side in the current battle (data singleton records)
    int64_t iRankingPos{};      // ranking position (data singleton records)
    int64_t fRankingScore{};
    int64_t fExtValue896{};
    int64_t fExtValue680{};
    int64_t fExtValue696{};
    int32_t bDeck2{};
    int32_t bDeck3{};
    int32_t iPVPTier{}; // the tier's floor rating
    int64_t fPVPRating{};
    int64_t fPVPRatingMax{};
    int32_t iBattleShip{};
    int32_t iSoundVolume{};
    int32_t iMusicVolume{};
    XPlayerLevelIO XUnits[UNIT_COUNT]{};
    XPlayerLevelIO XUnitsFamily[3][8]{};
    XPlayerLevelIO XUnitsB[UNITB_COUNT]{};
    XEquipEntry XEquipA[TABLE_COUNT]{};
    XEquipEntry XEquipB[TABLE_COUNT]{};
    XGameTableEntry XTableA[TABLE_COUNT]{};
    XGameTableEntry XTableB[TABLE_COUNT]{};
    uint8_t XTableC[2048]{};
    uint8_t XTableD[196608]{};
    XBattleSlotExt XDeck1[DECK_SLOTS]{};
    XBattleSlotExt XDeckGap[24]{};
    XBattleSlotExt XDeck2[DECK_SLOTS]{};
    XBattleSlotExt XDeck3[DECK_SLOTS]{};
    XPlayerLevelIO XBattleShips[BATTLESHIP_COUNT]{};
    // A battle participant's card, as the PVP lobby fills it (not exchanged): portrait unit type id,
    // its costume and kind (0 hero, 1 droid, 2 bug, 3 devil), level, whether the player takes gifts,
    // and the PVP score beside fPVPRating.
    int32_t iPortraitID{};
    int32_t iCostume{};
    int32_t iPortraitKind{};
    int32_t iLevel{};
    int32_t bGift{};
    int64_t uiPVPScore{};
    // A downloaded player as a VS side: its unit family, its commander (record index of the strongest
    // unit; iPortraitID repeats it) and its power score.
    int32_t iFamily{};
    int32_t iCommander{};
    int64_t iPowerScore{};
    // The tag word of a downloaded player's save text (0 for a generated side).
    int32_t iRecordTag{};
};

class XGameUploadDatas : public XGameUploadValues {
public:
    static constexpr size_t TEXT_MAX = 127; // bytes of a user id or nickname read from a text

    XGameUploadDatas() { Reset(); }

    // Both texts emptied, every number, flag and table zero.
    void Reset();

    std::string strUserID;
    std::string strNickname;
};
