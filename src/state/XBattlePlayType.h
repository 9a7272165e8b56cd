// An automatic-play profile: 106 words read by a side's production logic and item buttons. Words 0..39
// are the player sides', 40..83 the enemy sides', 84..100 both camps'; the others are spare.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// A field's place in the declaration is its word index: all fields are four bytes wide, so no
// padding arises and word n lies at byte 4 * n. Inserting or removing a field shifts all later
// words away from the indices used by the profile tables, so a new value should take over a spare
// word instead. The fields have no initializers: a plain local record starts with indeterminate
// words, while one made with {} starts at zero.
struct XBattlePlayType {
    enum {
        ID_TEAM_PLAYER = 0,    // words 0..39: the player's team (even sides)
        ID_TEAM_OPPOSING = 40, // words 40..83: the opposing team (odd sides)
        ID_COMMON = 84,        // words 84..105: every side
        // Also the bound that Read and Write check; it must stay equal to the record's size
        // divided by four.
        ID_WORD_COUNT = 106
    };

    // ---- Player sides (automatic decisions) ----
    float fHoldRefA;
    int32_t iUnitRefA;
    float fHoldTop;
    float fTopCapacityRatio;
    float fTopPriceRatio;
    float fHoldRefB;
    int32_t iUnitRefB;
    float fRichRatio;
    int32_t iUnitRefRich;
    float fHoldStep;
    int32_t iUnitRefStep; // 10
    float fHoldEnemy;
    int32_t iUnitRefEnemy;
    float fHoldRefC;
    int32_t iUnitRefC;
    int32_t iUnitRefD;
    float fHoldBestUnit;
    float fBestUnitCapRatio;
    float fContinueScaleA;
    float fHoldAlly;
    float fContinueScaleB; // 20
    int32_t iUnitRefAlly;
    float fHoldShare;
    float fContinueScaleC;
    float fSharePercent;
    float fHoldIdle;
    // Holds word 26 so that fWeakPercent stays at word 27.
    int32_t iSpare26;
    float fWeakPercent;
    float fWeakHoldScale;
    float fRankLimit;
    float fRankForceChance; // 30
    float fForceAffordChance;
    float fForceBestChance;
    float fForceWealthChance;
    float fLevelResetChance;
    float fHoldPoor;
    int32_t iSpare36;
    float fPoorRatio;
    int32_t iSpare38;
    int32_t iLevelAdd;

    // ---- Enemy sides (enemy production, opponent gates) ----
    float fCheapSkipRate; // 40
    float fCheapArmyRate;
    int32_t iCheapUnitRow;
    float fTopSkipRate;
    float fTopCapacityRate;
    float fTopCostRate;
    float fSaveSkipRate;
    float fSaveAmountRate;
    int32_t iSaveUnitRow;
    float fHeroSkipRate;
    int32_t iHeroUnitRow; // 50
    float fRichAmountRate;
    int32_t iRichUnitRow;
    float fWaitNextRate;
    int32_t iWaitNextRow;
    float fWaitRowRate;
    int32_t iWaitRow;
    float fWaitPairRate;
    int32_t iWaitPairCapRow;
    int32_t iWaitPairAmountRow;
    float fWaitBestRate; // 60
    float fWaitBestCapacityRate;
    float fWaitBestContinueRate;
    float fWaitHeroRate;
    float fWaitHeroContinueRate;
    int32_t iWaitHeroRow;
    float fCheapShareRate;
    float fCheapShareContinueRate;
    float fCheapSharePercent;
    float fIdleSkipRate;
    // Holds word 70; without it fWeakRatio and all that follows would move down by one.
    int32_t iSpare70; // 70
    float fWeakRatio;
    float fWeakScale;
    float fRankPercent;
    float fRankChance;
    float fBestAffordChance;
    float fBestChance;
    float fRichChance;
    float fBurstResetRate;
    float fLowAmountSkipRate;
    float fHoldRate; // 80
    float fLowAmountRatio;
    int32_t iSpare82;
    int32_t iBurstAdd;

    // ---- Both camps (base levels and base skills) ----
    float fBaseHPRatio;
    float fSaveLevelChance;
    float fSaveLevelRate;
    float fSaveLevelRateBest;
    float fBaseUpRichChance;
    float fBaseUpForceChance;
    float fBaseUpDropChance; // 90
    float fBaseUpSoloRichChance;
    float fBaseUpSoloChance;
    float fBaseUpSkipRate;
    float fBaseUpSkipRateAI;
    float fBaseUpMinGASRate;
    float fBaseUpGateLimit;
    int32_t iBaseUpUnitRow;
    float fSkillOtherSkipRate;
    float fMoveOtherSkipRate;
    float fSkillSkipRate; // 100
    // Words 101..105 fill the record up to ID_WORD_COUNT: 101 + 5 = 106.
    int32_t iSpare101[5];

    // Word access by index, for the profile tables that fill the record row by row.
    int32_t GetInt(int word) const { return Read<int32_t>(word); }
    // The bits are reinterpreted, not converted, so the accessor must match the field's type. A
    // word set with SetInt(word, 1) reads here as about 1.4e-45, not 1.0.
    float GetFloat(int word) const { return Read<float>(word); }
    void SetInt(int word, int32_t v) { Write(word, v); }
    void SetFloat(int word, float v) { Write(word, v); }

private:
    // An index outside 0..105 gives zero. Otherwise four bytes are copied from byte 4 * word, so
    // word 40 comes from byte 160. Going through memcpy lets one index reach int and float fields
    // alike without breaking the aliasing rules.
    template <class T> T Read(int word) const {
        T v{};
        if (word >= 0 && word < ID_WORD_COUNT) std::memcpy(&v, reinterpret_cast<const unsigned char*>(this) + 4 * word, 4);
        return v;
    }
    // An index outside the record is dropped without any report. The copy length is fixed at 4, so
    // T has to be a four-byte type.
    template <class T> void Write(int word, T v) {
        if (word >= 0 && word < ID_WORD_COUNT) std::memcpy(reinterpret_cast<unsigned char*>(this) + 4 * word, &v, 4);
    }
};
// 106 words of 4 bytes.
static_assert(sizeof(XBattlePlayType) == 424);
// Ties a field to its word at compile time, with the field's name as the error text: iLevelAdd at
// word 39 must have offset 156.
#define XBATTLEPLAYTYPE_AT(field, word) static_assert(offsetof(XBattlePlayType, field) == 4 * (word), #field)
// Only selected fields are pinned. Two fields of equal size swapped between two pinned ones still
// compile, so the order there has to be kept by hand.
XBATTLEPLAYTYPE_AT(iUnitRefA, 1);
XBATTLEPLAYTYPE_AT(iUnitRefStep, 10);
XBATTLEPLAYTYPE_AT(fContinueScaleB, 20);
XBATTLEPLAYTYPE_AT(fWeakPercent, 27);
XBATTLEPLAYTYPE_AT(fRankForceChance, 30);
XBATTLEPLAYTYPE_AT(fPoorRatio, 37);
XBATTLEPLAYTYPE_AT(iLevelAdd, 39);
XBATTLEPLAYTYPE_AT(fCheapSkipRate, 40);
XBATTLEPLAYTYPE_AT(iHeroUnitRow, 50);
XBATTLEPLAYTYPE_AT(fWaitBestRate, 60);
XBATTLEPLAYTYPE_AT(iWaitHeroRow, 65);
XBATTLEPLAYTYPE_AT(fIdleSkipRate, 69);
XBATTLEPLAYTYPE_AT(fWeakRatio, 71);
XBATTLEPLAYTYPE_AT(fHoldRate, 80);
XBATTLEPLAYTYPE_AT(iBurstAdd, 83);
XBATTLEPLAYTYPE_AT(fBaseHPRatio, 84);
XBATTLEPLAYTYPE_AT(fBaseUpDropChance, 90);
XBATTLEPLAYTYPE_AT(fBaseUpSkipRate, 93);
XBATTLEPLAYTYPE_AT(iBaseUpUnitRow, 97);
XBATTLEPLAYTYPE_AT(fSkillSkipRate, 100);
#undef XBATTLEPLAYTYPE_AT
