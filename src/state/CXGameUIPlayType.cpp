// Play types per side and the automatic-play profiles drawn from them.
#include "state/CXGameUIPlayType.h"

#include "render/CXSurface.h"
#include "state/CXGameUIParams.h"

#include <algorithm>
#include <cstdlib>

namespace {

// One word of a profile column: a fixed value, a random whole number lo..hi, the same times 0.01,
// or a word that is never written.
struct PlayCell {
    // Fixed and None use no random number; Range and Percent draw one.
    enum Kind : unsigned char { Fixed, Range, Percent, None } kind;
    float lo, hi;
    // Compares kind and both bounds. Fill relies on it to find the words where the strong column
    // differs from the plain one.
    bool operator==(const PlayCell&) const = default;
};
// Both bounds hold the value, so equal fixed cells compare equal and Put can read lo directly.
constexpr PlayCell V(float x) {
    return {PlayCell::Fixed, x, x};
}
// Both ends can be drawn, and they must be whole numbers with lo not above hi, or the modulus in
// Put would not be positive.
constexpr PlayCell R(int lo, int hi) {
    return {PlayCell::Range, float(lo), float(hi)};
}
// Bounds are in hundredths: P(30, 79) yields 0.30 to 0.79 in steps of 0.01.
constexpr PlayCell P(int lo, int hi) {
    return {PlayCell::Percent, float(lo), float(hi)};
}
// Leaves the word as the record already had it, as in rows 26 and 38 of the team table.
constexpr PlayCell N{PlayCell::None, 0, 0};

// Column order of the cells in the tables below; a new column needs a cell in each row and a new
// COL_COUNT.
enum { COL_T0, COL_T1, COL_T1_STRONG, COL_T2, COL_COUNT };

struct PlayRow {
    // Selects SetInt or SetFloat for the word, so it must match the type the record's reader
    // expects.
    bool bInt;
    PlayCell c[COL_COUNT];
};
constexpr bool I = true, F = false;

// The player's team profile, words 0..39; words 5..39 are also the opposing team's main part.
constexpr PlayRow kTeamRows[40] = {
    /*  0 */ {F, {R(90, 99), V(0), V(0), R(10, 99)}},
    /*  1 */ {I, {V(5), V(14), V(14), V(14)}},
    /*  2 */ {F, {R(50, 79), V(50), R(90, 119), R(30, 79)}},
    /*  3 */ {F, {V(3), V(3), V(5), V(3)}},
    /*  4 */ {F, {V(0.5f), V(0.5f), V(0.9f), V(0.5f)}},
    /*  5 */ {F, {R(90, 99), R(95, 104), R(95, 104), R(10, 99)}},
    /*  6 */ {I, {V(4), V(14), V(14), V(14)}},
    /*  7 */ {F, {V(2), V(2), V(2), V(2)}},
    /*  8 */ {I, {V(9), V(19), V(19), V(9)}},
    /*  9 */ {F, {R(60, 89), R(80, 109), R(95, 124), R(30, 89)}},
    /* 10 */ {I, {V(4), V(14), V(14), V(4)}},
    /* 11 */ {F, {R(50, 79), R(95, 124), R(95, 124), R(30, 79)}},
    /* 12 */ {I, {V(5), V(14), V(14), V(5)}},
    /* 13 */ {F, {R(70, 99), R(70, 99), R(70, 99), R(30, 99)}},
    /* 14 */ {I, {V(9), V(14), V(14), V(9)}},
    /* 15 */ {I, {V(7), V(7), V(7), V(7)}},
    /* 16 */ {F, {R(85, 99), R(80, 99), R(95, 109), R(15, 99)}},
    /* 17 */ {F, {V(0.55f), V(0.55f), V(0.8f), V(0.55f)}},
    /* 18 */ {F, {V(0.5f), V(0.5f), V(0.9f), V(0.5f)}},
    /* 19 */ {F, {R(95, 99), R(95, 99), R(95, 99), R(5, 99)}},
    /* 20 */ {F, {V(0.5f), V(0.5f), V(0.9f), V(0.5f)}},
    /* 21 */ {I, {V(20), V(19), V(19), V(20)}},
    /* 22 */ {F, {R(90, 99), R(90, 99), R(95, 104), R(10, 99)}},
    /* 23 */ {F, {V(0.5f), V(0.5f), V(0.9f), V(0.5f)}},
    /* 24 */ {F, {V(90), V(90), V(95), V(90)}},
    /* 25 */ {F, {V(10), V(10), V(10), V(50)}},
    /* 26 */ {F, {N, N, N, N}},
    /* 27 */ {F, {V(30), V(30), V(30), V(50)}},
    /* 28 */ {F, {V(0), V(0), V(0), V(0.1f)}},
    /* 29 */ {F, {V(60), V(60), V(90), V(0)}},
    /* 30 */ {F, {V(20), V(20), V(5), V(10)}},
    /* 31 */ {F, {V(90), V(90), V(90), V(10)}},
    /* 32 */ {F, {V(90), V(90), V(100), V(5)}},
    /* 33 */ {F, {V(0), V(5), V(5), V(10)}},
    /* 34 */ {F, {R(0, 19), R(0, 19), R(0, 19), R(0, 79)}},
    /* 35 */ {F, {V(20), V(20), V(0), V(80)}},
    /* 36 */ {F, {V(0.5f), V(0.5f), V(0.9f), V(0.5f)}},
    /* 37 */ {F, {P(30, 79), P(30, 79), P(30, 79), P(50, 79)}},
    /* 38 */ {F, {N, N, N, N}},
    /* 39 */ {I, {R(-3, 6), R(-3, 6), R(-10, 9), R(-10, 19)}},
};

// The opposing team's head, words 40..48.
constexpr PlayRow kOpposingHead[9] = {
    /* 40 */ {F, {R(90, 99), V(0), V(0), R(90, 99)}},
    /* 41 */ {F, {V(0.5f), V(0.5f), V(0.5f), V(0.5f)}},
    /* 42 */ {I, {V(17), V(5), V(5), V(17)}},
    /* 43 */ {F, {R(50, 79), V(50), R(90, 119), R(30, 79)}},
    /* 44 */ {F, {V(3), V(3), V(5), V(3)}},
    /* 45 */ {F, {V(0.5f), V(0.5f), V(0.9f), V(0.5f)}},
    /* 46 */ {F, {R(20, 29), R(20, 29), R(20, 29), R(20, 29)}},
    /* 47 */ {F, {V(2), V(2), V(2), V(2)}},
    /* 48 */ {I, {V(35), V(35), V(35), V(35)}},
};

// The common block, words 84..105; type 1 has no strong variant here (its column repeats type 1).
constexpr PlayRow kCommonRows[22] = {
    /*  84 */ {F, {V(0), V(0), V(0), V(0)}},
    /*  85 */ {F, {R(95, 104), R(95, 104), R(95, 104), R(95, 104)}},
    /*  86 */ {F, {V(0.9f), V(0.9f), V(0.9f), V(0.9f)}},
    /*  87 */ {F, {V(0.9f), V(0.9f), V(0.9f), V(0.9f)}},
    /*  88 */ {F, {R(70, 99), R(90, 119), R(90, 119), R(50, 79)}},
    /*  89 */ {F, {R(97, 99), R(95, 114), R(95, 114), R(97, 99)}},
    /*  90 */ {F, {V(30), R(97, 106), R(97, 106), V(50)}},
    /*  91 */ {F, {R(60, 89), R(70, 99), R(70, 99), R(60, 89)}},
    /*  92 */ {F, {R(97, 99), R(97, 105), R(97, 105), R(97, 99)}},
    /*  93 */ {F, {V(30), V(95), V(95), V(30)}},
    /*  94 */ {F, {R(0, 29), V(95), V(95), R(0, 29)}},
    /*  95 */ {F, {V(1), V(1), V(1), V(1)}},
    /*  96 */ {F, {V(90), V(90), V(90), V(90)}},
    /*  97 */ {I, {V(16), V(16), V(16), V(16)}},
    /*  98 */ {F, {R(50, 79), R(0, 29), R(0, 29), R(30, 79)}},
    /*  99 */ {F, {R(50, 79), R(0, 29), R(0, 29), R(30, 79)}},
    /* 100 */ {F, {V(20), V(0), V(0), V(50)}},
    /* 101 */ {F, {V(1), V(0.8f), V(0.8f), V(0.9f)}},
    /* 102 */ {F, {V(1), V(0.5f), V(0.5f), V(0.7f)}},
    /* 103 */ {F, {V(95), V(100), V(100), V(70)}},
    /* 104 */ {F, {V(95), V(100), V(100), V(70)}},
    /* 105 */ {F, {V(0.01f), V(0.02f), V(0.02f), V(0.03f)}},
};

// One draw per random word: lo + rand() mod (hi - lo + 1).
void Put(XBattlePlayType& r, int word, const PlayRow& row, const PlayCell& cell) {
    float value = cell.lo;
    // Leaves before anything is drawn or stored, so the word keeps its old content.
    if (cell.kind == PlayCell::None) return;
    if (cell.kind != PlayCell::Fixed) {
        // For R(-3, 6) the span is 10, rand() % 10 gives 0..9, and adding lo gives -3..6.
        const int lo = int(cell.lo), span = int(cell.hi) - lo + 1;
        const int drawn = lo + std::rand() % span;
        value = cell.kind == PlayCell::Percent ? float(drawn) * 0.01f : float(drawn);
    }
    if (row.bInt)
        r.SetInt(word, int(value));
    else
        r.SetFloat(word, value);
}

// Writes rows[0..count) into words first.. in order. With `over`, only the words whose cell differs
// from column `over` are written: the strong variant draws its own values over the plain ones.
void Fill(XBattlePlayType& r, int first, const PlayRow* rows, int count, int col, int over = -1) {
    for (int k = 0; k < count; ++k) {
        const PlayRow& row = rows[k];
        // In team row 2 the plain 50 is replaced by a draw from 90..119. Row 5 has the same range
        // in both columns, so its first draw stays.
        if (over >= 0 && row.c[col] == row.c[over]) continue;
        // The target word follows the row index, so skipped rows leave no shift in the words after
        // them.
        Put(r, first + k, row, row.c[col]);
    }
}

// The player's profile is one run of 40 words. The opposing one is a head of 9 words followed by
// team rows 5..39, 44 words in all.
void FillTeam(XBattlePlayType& r, bool opposing, int col, int over = -1) {
    if (!opposing) {
        Fill(r, XBattlePlayType::ID_TEAM_PLAYER, kTeamRows, 40, col, over);
        return;
    }
    Fill(r, XBattlePlayType::ID_TEAM_OPPOSING, kOpposingHead, 9, col, over);
    // Row 5 lands in word 49 and row 39 in word 83, just before the common block at 84. Changing
    // the head's length would shift these and must be matched in the offset.
    Fill(r, XBattlePlayType::ID_TEAM_OPPOSING + 9, kTeamRows + 5, 35, col, over);
}

} // namespace

void CXGameUIPlayType::SetPlayType(int side, int type) {
    // A side outside the slots is ignored here, and the getters answer 0 for it.
    if (IsSlot(side)) m_XPlaySlot[side].iPlayType = type;
}

int CXGameUIPlayType::GetPlayType(int side) const {
    return IsSlot(side) ? m_XPlaySlot[side].iPlayType : 0;
}

int CXGameUIPlayType::GetPlayBias(int side) const {
    return IsSlot(side) ? m_XPlaySlot[side].iPlayBias : 0;
}

int CXGameUIPlayType::GetRandomPlayType() {
    // The first draw settles type 1, and the second splits the remaining half between 2 and 0.
    if (!CXSurface::IsRandom(100, 50)) return 1;
    return CXSurface::IsRandom(100, 50) ? 2 : 0;
}

// Writes the plain team column first, then the strong values over it where they apply, and the
// common block last. Words with None cells are not touched, so the record should hold sensible
// values before the call.
void CXGameUIPlayType::OnSetPlayType(int side, XBattlePlayType& record) const {
    // Stored types are unchecked, so a 7 is read as 2 and a negative one as 0.
    int type = std::clamp(GetPlayType(side), 0, 2);
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    // Without the parameters singleton both values are 0, which counts as an ordinary battle in
    // mode 0.
    const int basesPerSide = params ? params->m_iBasesPerSide : 0;
    const int gameMode = params ? params->m_iGameMode : 0;
    // In an ordinary battle every side but the player's plays type 0.
    if (basesPerSide == 0 && side != 0) type = 0;

    const int col = type == 0 ? COL_T0 : type == 1 ? COL_T1 : COL_T2;
    // Sides 1, 3 and 5 fill the opposing words, and sides 0, 2 and 4 the player's words. Any other
    // side gets just the common block.
    if (side >= 0 && side <= 5) {
        const bool opposing = side % 2 == 1;
        FillTeam(record, opposing, col);
        // Type 1 alone has a strong variant: in modes 0..3 for the player's team, but in modes 1
        // and 2 for the opposing one.
        const bool strong =
            type == 1 && (opposing ? (gameMode == 1 || gameMode == 2) : (gameMode >= 0 && gameMode <= 3));
        // Must follow the plain fill, because it writes just the differing words and counts on the
        // rest being there.
        if (strong) FillTeam(record, opposing, COL_T1_STRONG, COL_T1);
    }
    // Uses the plain column even after a strong team fill, so the strong variant never reaches
    // these 22 words.
    Fill(record, XBattlePlayType::ID_COMMON, kCommonRows, 22, col);
}
