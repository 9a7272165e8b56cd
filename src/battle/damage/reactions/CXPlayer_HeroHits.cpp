// Hit reactions to heroes 01-05: one row per attack motion.
#include "battle/damage/reactions/XHitRows.h"

namespace {

using namespace hit_reaction;
using namespace hit_reaction::rows;

// Leaves out the sign-rule argument that FxA can also take, so these rows get its default; a row
// that needs another rule has to call FxA itself.
constexpr XHitFx A(int m, int dx, int dy, int m2, int ex, int ey) { return FxA(m, dx, dy, m2, ex, ey); }
constexpr XHitFx B(int m, int m2) { return FxB(m, m2); }
constexpr XHitRow Status(int m, Block b, int sound, XHitFx fx = {}) { return Blk(m, b, sound, fx); }

// Hero 01: type 1, and 195-197 with the id check off.
constexpr int16_t kIds01[] = {1};
// Knock takes no motion number because its row is the one for motion 19; the 8 passed to it is not
// a motion.
constexpr XHitRow kRows01[] = {
    Std(10, 7, 0, 16, A(23, 140, -200, 26, 190, 150)),
    Std(11, 7, 0, 17, A(23, 140, -240, 26, 190, 190)),
    Std(12, 7, 0, 68, B(23, 27)),
    Std(13, 7, 1, 40, B(23, 27), ROLL | COMBO_KNOCK),
    Std(14, 12, 1, 17, B(23, 27)),
    Std(15, 7, 1, 6, A(23, 115, -90, 26, 165, 40)),
    Std(16, 7, 1, 6, A(23, 50, -225, 26, 100, 175)),
    Grab(17),
    Grab(18),
    Knock(8, A(23, 105, -70, 27, 155, 20)),
};

// Hero 02: type 2, and 198-200 with the id check off.
constexpr int16_t kIds02[] = {2};
constexpr XHitRow kRows02[] = {
    Std(10, 7, 0, 16), Std(11, 7, 0, 17), Status(12, FIRE, 21), Status(13, FIRE, 68),
    Std(14, 7, 1, 17), Std(15, 7, 1, 6),  Std(16, 7, 1, 6),     Grab(17),
    Grab(18),          Knock(8),
};

// Hero 03: type 3, and 201, 202 with the id check off.
constexpr int16_t kIds03[] = {3};
// Motion 18 is a blow here, not a grab. Its {} is there only to reach the flags argument, where 0
// replaces the default.
constexpr XHitRow kRows03[] = {
    Std(10, 7, 0, 16, A(25, 160, -230, 26, 210, 180)),
    Std(11, 7, 0, 17, A(25, 210, -190, 27, 260, 140)),
    Pre(Std(12, 7, 1, 68, B(25, 27)), 17),
    Status(13, ELEC, 17, B(25, 26)),
    Std(14, 12, 0, 8, A(25, 210, -150, 26, 260, 100)),
    Std(15, 7, 1, 6, B(25, 26)),
    Std(16, 7, 1, 6, B(25, 27)),
    Grab(17),
    Std(18, 7, 0, 42, {}, 0),
    Knock(8, B(25, 27)),
};

// Hero 04: type 4, and 203, 204, 209 with the id check off. Its FX-A effects live until their motion ends.
constexpr XHitRow Std4(int m, float k, int air, int sound, XHitFx fx) {
    // Flags given here take the place of Std's default instead of adding to it, so ROLL has to be
    // spelled out beside FX_LIFE0.
    return Std(m, k, air, sound, fx, ROLL | FX_LIFE0);
}
constexpr int16_t kIds04[] = {4};
// Motion 12 goes through Std, not Std4, so its effect does not get FX_LIFE0.
constexpr XHitRow kRows04[] = {
    Std4(10, 7, 0, 16, A(26, 100, -200, 25, 150, 150)),
    Std4(11, 7, 0, 17, A(26, 60, -235, 27, 110, 200)),
    Pre(Std(12, 7, 1, 6, Fx(FX_HERO4)), 16),
    Std4(13, 7, 1, 8, A(26, 70, -160, 27, 120, 110)),
    Std4(14, 12, 1, 17, B(26, 27)),
    Std4(15, 7, 1, 6, A(26, 100, -120, 25, 150, 70)),
    Std4(16, 7, 1, 6, A(26, 90, -150, 27, 140, 100)),
    Grab(17),
    Grab(18, GRAB_AIR),
    [] {
        XHitRow r = Knock(8, A(26, 100, -130, 25, 150, 80));
        // A plain assignment, so whatever flags Knock set are dropped and FX_LIFE0 stands alone.
        r.flags = FX_LIFE0;
        return r;
    }(),
};

// Hero 05: type 5 only.
constexpr int16_t kIds05[] = {5};
constexpr XHitRow kRows05[] = {
    Std(10, 7, 0, 16), Std(11, 7, 0, 17), Std(12, 7, 0, 21), Std(13, 7, 1, 40, {}, ROLL | COMBO_KNOCK),
    Std(14, 12, 1, 17), Std(15, 7, 1, 6), Std(16, 7, 1, 6), Grab(17),
    Grab(18),           Knock(8),
};

// The id list holds only 1. Types 195-197 are dispatched to this member with a check argument of
// 0, and ON is what lets that argument count.
constexpr XHitMember kHero01 = Member(kIds01, ON, kRows01, 0);
constexpr XHitMember kHero02 = Member(kIds02, ON, kRows02, 0);
constexpr XHitMember kHero03 = Member(kIds03, ON, kRows03, 0);
constexpr XHitMember kHero04 = Member(kIds04, ON, kRows04, 0);
// The dispatch sends no other type to this member, so its check need not depend on the argument.
constexpr XHitMember kHero05 = Member(kIds05, FIXED, kRows05, 0);

} // namespace

// The motion goes back to the caller through m. For example, an attacker of type 196 has the
// dispatch row {player, 1, 0} and arrives here with c = 0.
void CXPlayer::SetPlayerHit01(CXObj* a, CXShoot* s, float d, int& m, int c) { Run(*this, kHero01, a, s, d, m, c); }
void CXPlayer::SetPlayerHit02(CXObj* a, CXShoot* s, float d, int& m, int c) { Run(*this, kHero02, a, s, d, m, c); }
void CXPlayer::SetPlayerHit03(CXObj* a, CXShoot* s, float d, int& m, int c) { Run(*this, kHero03, a, s, d, m, c); }
void CXPlayer::SetPlayerHit04(CXObj* a, CXShoot* s, float d, int& m, int c) { Run(*this, kHero04, a, s, d, m, c); }
void CXPlayer::SetPlayerHit05(CXObj* a, CXShoot* s, float d, int& m, int c) { Run(*this, kHero05, a, s, d, m, c); }
