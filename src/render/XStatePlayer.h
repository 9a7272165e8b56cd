// One row of a unit stat table and its three list records. Fields are in file-column order
// (with the part and frame-delay lists between the AI windows and the level values), 32 bits each
// apart from the list pointers, so code that reads a row by 32-bit word index finds the same field.
#pragma once

#include <cstddef>
#include <cstdint>

// A part that comes off when the unit is damaged.
struct XParts {
    int iID;  // negative: comes off in the death motion; 0: no effect; else release effect id - 1
    float sx; // position offset
    float sy;
    float fHP; // percent of maximum HP below which the part comes off
};

// A motion frame-delay override.
struct XAniFrameDelay {
    int iID;      // motion number
    float fDelay; // hundredths
};

// One attack a unit can choose: 17 words.
struct XAttack {
    int iMotion; // numbered from 1
    float fAP;
    float fMinHP;
    float fMaxHP;
    float fMinDist;
    float fMaxDist;
    int iDelayMinInit;
    int iDelayMaxInit;
    int iDelayMinAfter;
    int iDelayMaxAfter;
    float fRate;
    int iReAttack;
    float fFinishAttack; // read as an integer column
    int iFinishAttack;
    int iFinishStart;
    int iInvincibleID;
    int iLV;
};
static_assert(sizeof(XAttack) == 17 * 4);

struct XStateVec3 {
    float x, y, z;
};

struct XStatePlayer {
    int iID; // column 1
    float fScale;
    XStateVec3 vCollide;
    float fWeight;
    float fHeight;
    float fScaleRand;
    float fFxHead;
    float fLiveHead;
    float fBuildMineral;
    float fBuildCoolDown;
    int iMoveID;
    float fView;
    float fMovePos;
    float fJumpSpeed;
    float fJumpMax01;
    float fJumpMax02;
    float fJump;
    float fJumpAttack;
    int iJumpAttackID;
    float fJumpAttackDefense;
    int iJumpAttackDefenseID;
    float fDelayAttackCount;
    int iDelayAttackCountID;
    float fGetUp;
    float fAvoidAttack;
    int iUpAttackID;
    float fHitGetBack;
    float fHitMaxRate;
    float fGuard;
    float fGuardBottom;
    float fGuardAttack;
    int iGuardAttackID;
    int iGuardAttackID2;
    float fGuardAttackHP;
    float fGuardAttackCount;
    int iLV;
    float fForwardMinHP;
    float fForwardMaxHP;
    float fForwardRate;
    int iForwardTick;
    float fBackMinHP;
    float fBackMaxHP;
    float fBackRate;
    int iBackTick;
    float fStopMinHP;
    float fStopMaxHP;
    float fStopRate;
    int iStopTick;
    float fPatternMinHP;
    float fPatternMaxHP;
    float fPatternRate;
    int iPatternID; // column 54
    int iPartsMax;  // column 70
    XParts* pXParts;
    int iAniFrameDelayMax;
    XAniFrameDelay* pXAniFrameDelay;
    float fLV; // column 55
    float fHP;
    float fDP;
    float fAG;
    float fUT;
    float fHPParam;
    float fDPParam;
    float fAPParam;
    float fATParam;
    float fSpeed;
    float fRun;
    float fRunDist;
    float fCritical;
    float fAttackMin; // fraction (the file gives percent)
    float fAttackMax; // column 69
    int iAttackMax;
    XAttack* pXAttack;
    // Shop sprites of the row's unit read at most 22 motions of their sheet. No column of the table
    // files carries it, so a loaded row keeps 0.
    int bShopMotion = 0;

    // Record i of a list, i clamped into it; null when the row has no such list.
    const XAttack* GetAttack(int i) const { return Clamp(pXAttack, iAttackMax, i); }
    const XAniFrameDelay* GetFrameDelay(int i) const { return Clamp(pXAniFrameDelay, iAniFrameDelayMax, i); }
    const XParts* GetParts(int i) const { return Clamp(pXParts, iPartsMax, i); }

    // The 32-bit word at word index i of the row's file layout (see the offsets below, 80 words); 0
    // outside it or on a list pointer.
    std::int32_t GetWord(int i) const;

private:
    template <typename T> static const T* Clamp(const T* list, int count, int i) {
        if (!list || count < 1) return nullptr;
        return &list[i < 0 ? 0 : (i < count ? i : count - 1)];
    }
};

// How a file column is read into a field.
enum class EXStateColumn {
    Int,        // leading integer
    Float,      // leading real number
    IntAsFloat, // leading integer, kept in a float field
    Percent,    // real number given in percent, kept as a fraction (x 0.01)
};

struct XStateColumn {
    const char* szLabel; // the label of the table dump
    std::size_t offset;  // byte offset of the field in its record
    EXStateColumn kind;
};

// Columns 1 to 69 of a row, and the 17 columns of an attack, in file order.
extern const XStateColumn c_XStatePlayerColumns[69];
extern const XStateColumn c_XAttackColumns[17];

// The word layout that the readers of rows rely on.
static_assert(offsetof(XStatePlayer, iID) == 0 * 4);
static_assert(offsetof(XStatePlayer, iPatternID) == 53 * 4);
static_assert(offsetof(XStatePlayer, iPartsMax) == 54 * 4);
static_assert(offsetof(XStatePlayer, iAniFrameDelayMax) == 58 * 4);
static_assert(offsetof(XStatePlayer, fLV) == 62 * 4);
static_assert(offsetof(XStatePlayer, fHP) == 63 * 4);
static_assert(offsetof(XStatePlayer, fSpeed) == 71 * 4);
static_assert(offsetof(XStatePlayer, fRun) == 72 * 4);
static_assert(offsetof(XStatePlayer, iAttackMax) == 77 * 4);
static_assert(offsetof(XStatePlayer, pXAttack) == 78 * 4);
static_assert(offsetof(XStatePlayer, bShopMotion) == 80 * 4);
