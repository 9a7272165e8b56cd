// The power-up page's data: page looks, attack tags, the unit behind a lobby id, the value rows.
#pragma once

#include <string>
#include <vector>

struct XStatePlayer;
struct XAttack;

namespace power_up {

struct XText {
    int slot, line;
};
struct XPageLook;

// The unit of a lobby id: family 0..3 (-1 none), its index, its stat row and the key of its preview sprite.
struct XUnit {
    int kind, o;
    const XStatePlayer* row;
    int previewKey;
};
XUnit ResolveUnit(int id);

const XPageLook* Look(int page);
// The page icon's frame of sheet 32 motion 4.
int IconFrame(int page);

struct XAttackTagText {
    std::string text;
    bool prop = false; // also the attack's property text
};
XAttackTagText AttackTag(int page, int o);

// The preview motion's frame delay as a speed: 0 stays 0, else 100 - 10 x delay, at least 1.
int MotionSpeed(float delay);
// Frames as seconds, "%.2f".
std::string ReloadText(int frames);
std::string PageTitle(int page, int o, int value, int value02);
std::string PropertyText(int page, int o, const XAttack& a);

struct XValueRow {
    std::string label, value;
};
// The attack rows of attack number n (1-based, past the count the last) with the preview's delay.
std::vector<XValueRow> AttackRows(int page, const XUnit& u, int n, float delay);
// Pages 18 and 19: "-20%" until bought (heroes 17, 18, 21 and 23 never show it).
std::string ReductionValue(int page, int o);

} // namespace power_up
