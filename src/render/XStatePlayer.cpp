// The column tables of the stat rows: labels, field offsets and how each column is read.
#include "render/XStatePlayer.h"

#include <cstring>

// Describes two row types as data, so that code can reach a field from its column position instead
// of naming it, and hands out a player row's numbers as raw 32-bit words. Each table entry ties a
// label to a byte offset from the start of its own record and to a kind, since an offset alone
// carries no type. GetWord works on the same byte layout but does not consult the tables. The
// macro takes the label apart from the field because two differ: "fScale Rand" stands for
// fScaleRand and "XAttack fRate" for fRate.
#define XSTATE_COL(rec, field, label, kind)                                                                            \
    { label, offsetof(rec, field), EXStateColumn::kind }

// The numbers on the right count from 1, so the array index is one less: iID is entry 0 and
// fAttackMax entry 68. The three vCollide rows add the vector's offset in the row to the
// component's offset in XStateVec3, so each component is a column of its own. The size is fixed at
// 69: one row too many does not compile, but one too few does, and leaves a last entry that
// describes no field. When a row is added or removed, the size here, any matching declaration and
// the numbers on the right have to follow.
const XStateColumn c_XStatePlayerColumns[69] = {
    XSTATE_COL(XStatePlayer, iID, "iID", Int),                                                        // 1
    XSTATE_COL(XStatePlayer, fScale, "fScale", Float),                                                // 2
    {"vCollide.x", offsetof(XStatePlayer, vCollide) + offsetof(XStateVec3, x), EXStateColumn::Float}, // 3
    {"vCollide.y", offsetof(XStatePlayer, vCollide) + offsetof(XStateVec3, y), EXStateColumn::Float}, // 4
    {"vCollide.z", offsetof(XStatePlayer, vCollide) + offsetof(XStateVec3, z), EXStateColumn::Float}, // 5
    XSTATE_COL(XStatePlayer, fWeight, "fWeight", Float),                                              // 6
    XSTATE_COL(XStatePlayer, fHeight, "fHeight", Float),                                              // 7
    XSTATE_COL(XStatePlayer, fScaleRand, "fScale Rand", Float),                                       // 8
    XSTATE_COL(XStatePlayer, fFxHead, "fFxHead", Float),                                              // 9
    XSTATE_COL(XStatePlayer, fLiveHead, "fLiveHead", Float),                                          // 10
    XSTATE_COL(XStatePlayer, fBuildMineral, "fBuildMineral", Float),                                  // 11
    XSTATE_COL(XStatePlayer, fBuildCoolDown, "fBuildCoolDown", Float),                                // 12
    XSTATE_COL(XStatePlayer, iMoveID, "iMoveID", Int),                                                // 13
    XSTATE_COL(XStatePlayer, fView, "fView", Float),                                                  // 14
    XSTATE_COL(XStatePlayer, fMovePos, "fMovePos", Float),                                            // 15
    XSTATE_COL(XStatePlayer, fJumpSpeed, "fJumpSpeed", Float),                                        // 16
    XSTATE_COL(XStatePlayer, fJumpMax01, "fJumpMax01", Float),                                        // 17
    XSTATE_COL(XStatePlayer, fJumpMax02, "fJumpMax02", Float),                                        // 18
    XSTATE_COL(XStatePlayer, fJump, "fJump", Float),                                                  // 19
    XSTATE_COL(XStatePlayer, fJumpAttack, "fJumpAttack", Float),                                      // 20
    XSTATE_COL(XStatePlayer, iJumpAttackID, "iJumpAttackID", Int),                                    // 21
    XSTATE_COL(XStatePlayer, fJumpAttackDefense, "fJumpAttackDefense", Float),                        // 22
    XSTATE_COL(XStatePlayer, iJumpAttackDefenseID, "iJumpAttackDefenseID", Int),                      // 23
    XSTATE_COL(XStatePlayer, fDelayAttackCount, "fDelayAttackCount", Float),                          // 24
    XSTATE_COL(XStatePlayer, iDelayAttackCountID, "iDelayAttackCountID", Int),                        // 25
    XSTATE_COL(XStatePlayer, fGetUp, "fGetUp", Float),                                                // 26
    XSTATE_COL(XStatePlayer, fAvoidAttack, "fAvoidAttack", Float),                                    // 27
    XSTATE_COL(XStatePlayer, iUpAttackID, "iUpAttackID", Int),                                        // 28
    XSTATE_COL(XStatePlayer, fHitGetBack, "fHitGetBack", Float),                                      // 29
    XSTATE_COL(XStatePlayer, fHitMaxRate, "fHitMaxRate", Float),                                      // 30
    XSTATE_COL(XStatePlayer, fGuard, "fGuard", Float),                                                // 31
    XSTATE_COL(XStatePlayer, fGuardBottom, "fGuardBottom", Float),                                    // 32
    XSTATE_COL(XStatePlayer, fGuardAttack, "fGuardAttack", Float),                                    // 33
    XSTATE_COL(XStatePlayer, iGuardAttackID, "iGuardAttackID", Int),                                  // 34
    XSTATE_COL(XStatePlayer, iGuardAttackID2, "iGuardAttackID2", Int),                                // 35
    XSTATE_COL(XStatePlayer, fGuardAttackHP, "fGuardAttackHP", Float),                                // 36
    XSTATE_COL(XStatePlayer, fGuardAttackCount, "fGuardAttackCount", Float),                          // 37
    XSTATE_COL(XStatePlayer, iLV, "iLV", Int),                                                        // 38
    XSTATE_COL(XStatePlayer, fForwardMinHP, "fForwardMinHP", Float),                                  // 39
    XSTATE_COL(XStatePlayer, fForwardMaxHP, "fForwardMaxHP", Float),                                  // 40
    XSTATE_COL(XStatePlayer, fForwardRate, "fForwardRate", Float),                                    // 41
    XSTATE_COL(XStatePlayer, iForwardTick, "iForwardTick", Int),                                      // 42
    XSTATE_COL(XStatePlayer, fBackMinHP, "fBackMinHP", Float),                                        // 43
    XSTATE_COL(XStatePlayer, fBackMaxHP, "fBackMaxHP", Float),                                        // 44
    XSTATE_COL(XStatePlayer, fBackRate, "fBackRate", Float),                                          // 45
    XSTATE_COL(XStatePlayer, iBackTick, "iBackTick", Int),                                            // 46
    XSTATE_COL(XStatePlayer, fStopMinHP, "fStopMinHP", Float),                                        // 47
    XSTATE_COL(XStatePlayer, fStopMaxHP, "fStopMaxHP", Float),                                        // 48
    XSTATE_COL(XStatePlayer, fStopRate, "fStopRate", Float),                                          // 49
    XSTATE_COL(XStatePlayer, iStopTick, "iStopTick", Int),                                            // 50
    XSTATE_COL(XStatePlayer, fPatternMinHP, "fPatternMinHP", Float),                                  // 51
    XSTATE_COL(XStatePlayer, fPatternMaxHP, "fPatternMaxHP", Float),                                  // 52
    XSTATE_COL(XStatePlayer, fPatternRate, "fPatternRate", Float),                                    // 53
    XSTATE_COL(XStatePlayer, iPatternID, "iPatternID", Int),                                          // 54
    XSTATE_COL(XStatePlayer, fLV, "fLV", Float),                                                      // 55
    XSTATE_COL(XStatePlayer, fHP, "fHP", Float),                                                      // 56
    XSTATE_COL(XStatePlayer, fDP, "fDP", Float),                                                      // 57
    XSTATE_COL(XStatePlayer, fAG, "fAG", Float),                                                      // 58
    XSTATE_COL(XStatePlayer, fUT, "fUT", Float),                                                      // 59
    XSTATE_COL(XStatePlayer, fHPParam, "fHPParam", Float),                                            // 60
    XSTATE_COL(XStatePlayer, fDPParam, "fDPParam", Float),                                            // 61
    XSTATE_COL(XStatePlayer, fAPParam, "fAPParam", Float),                                            // 62
    XSTATE_COL(XStatePlayer, fATParam, "fATParam", Float),                                            // 63
    XSTATE_COL(XStatePlayer, fSpeed, "fSpeed", Float),                                                // 64
    XSTATE_COL(XStatePlayer, fRun, "fRun", Float),                                                    // 65
    XSTATE_COL(XStatePlayer, fRunDist, "fRunDist", Float),                                            // 66
    XSTATE_COL(XStatePlayer, fCritical, "fCritical", Float),                                          // 67
    XSTATE_COL(XStatePlayer, fAttackMin, "fAttackMin", Percent),                                      // 68
    XSTATE_COL(XStatePlayer, fAttackMax, "fAttackMax", Percent),                                      // 69
};

// Offsets here count from the start of an XAttack, not of the player row, so an entry must be
// applied to an XAttack; iLV stands in both tables and means a different place in each. Counted
// from 0, fRate is entry 10 and iLV entry 16. fFinishAttack and iFinishAttack are two separate
// fields with a column each, and the first is the one entry of kind IntAsFloat.
const XStateColumn c_XAttackColumns[17] = {
    XSTATE_COL(XAttack, iMotion, "iMotion", Int),
    XSTATE_COL(XAttack, fAP, "fAP", Float),
    XSTATE_COL(XAttack, fMinHP, "fMinHP", Float),
    XSTATE_COL(XAttack, fMaxHP, "fMaxHP", Float),
    XSTATE_COL(XAttack, fMinDist, "fMinDist", Float),
    XSTATE_COL(XAttack, fMaxDist, "fMaxDist", Float),
    XSTATE_COL(XAttack, iDelayMinInit, "iDelayMinInit", Int),
    XSTATE_COL(XAttack, iDelayMaxInit, "iDelayMaxInit", Int),
    XSTATE_COL(XAttack, iDelayMinAfter, "iDelayMinAfter", Int),
    XSTATE_COL(XAttack, iDelayMaxAfter, "iDelayMaxAfter", Int),
    XSTATE_COL(XAttack, fRate, "XAttack fRate", Float),
    XSTATE_COL(XAttack, iReAttack, "iReAttack", Int),
    XSTATE_COL(XAttack, fFinishAttack, "fFinishAttack", IntAsFloat),
    XSTATE_COL(XAttack, iFinishAttack, "iFinishAttack", Int),
    XSTATE_COL(XAttack, iFinishStart, "iFinishStart", Int),
    XSTATE_COL(XAttack, iInvincibleID, "iInvincibleID", Int),
    XSTATE_COL(XAttack, iLV, "iLV", Int),
};

#undef XSTATE_COL

// Treats the row as an array of 4-byte words and returns word i unconverted. A field's index is
// its byte offset divided by 4, so inserting or moving a member shifts the index of those after
// it. A float comes back as its bit pattern, not its value: 1.0f reads as 1065353216, and the
// caller has to copy the bits back into a float. An index that is refused gives 0, which looks the
// same as a stored 0.
std::int32_t XStatePlayer::GetWord(int i) const {
    // The words before bShopMotion can be read; that member and whatever follows it cannot. Were
    // it at byte 400, indexes 0 to 99 would pass and 100 would give 0. The limit follows the
    // member when the layout changes, so a new number meant to be readable must be declared ahead
    // of it.
    if (i < 0 || std::size_t(i) >= offsetof(XStatePlayer, bShopMotion) / 4) return 0;
    // The check above keeps i small and not negative, so the product cannot wrap.
    const std::size_t offset = std::size_t(i) * 4;
    // The list pointers are not numbers.
    auto inside = [offset](std::size_t at) { return offset >= at && offset < at + sizeof(void*); };
    // A pointer fills sizeof(void*) bytes, which is two words in a 64-bit build and one in a
    // 32-bit build, and inside catches each of them: with a pointer at byte 280 in a 64-bit build,
    // offsets 280 and 284 give 0 and 288 is read again. Part of an address would also differ from
    // run to run. Another pointer member placed before bShopMotion needs its own test here.
    if (inside(offsetof(XStatePlayer, pXParts)) || inside(offsetof(XStatePlayer, pXAniFrameDelay)) ||
        inside(offsetof(XStatePlayer, pXAttack)))
        return 0;
    std::int32_t word;
    // Copies the bytes because the word may belong to a float, and reading that through an int
    // pointer would break the aliasing rules. The cast to unsigned char makes offset count in
    // bytes; added to this directly, it would step over whole rows.
    std::memcpy(&word, reinterpret_cast<const unsigned char*>(this) + offset, 4);
    return word;
}
