// The boosters' pictures (ui_battle08_01) and the labs tools' (ui_battle08_05): the BOOSTERS and LABS grids and
// their selected item's panel, the boosters shown as a battle starts, the daily rewards, the prize and quest
// pop-ups and the toasts of the items a battle hands out.
#pragma once

#include "PixelCanvas.h"

namespace demo {

// Each booster as its name in the package's item table calls it, and the plate some screens draw under one.
enum class EBooster {
    Medkit,    // a white case with a red cross
    CloneKit,  // a double helix
    BaseGuard, // a tower behind a shield
    Haste,     // a winged boot
    PowerCell, // a green cell with its plus
    RepairKit, // a red tool box and a wrench
    Magnet,    // a horseshoe magnet drawing sparks
    StunGun,   // a yellow gun with a spark between its prongs
    Bomb,      // a round bomb with a lit fuse
    Flash,     // a white burst
    Smoke,     // grey puffs over a can
    Airstrike, // a plane and its falling bombs
    Grenade,   // a green grenade with its ring
    Decoy,     // a dummy on a post with a target on its chest
    Backing,   // the round plate under a booster in a calendar cell and at a battle's start
};

// The open labs tools, as their names call them.
enum class ELabTool {
    Welder,  // a torch and its blue flame
    Battery, // a wide battery with two poles
    Magnet,  // a magnet over a crystal it draws
    Laser,   // an emitter and its red beam
    Lens,    // a magnifying glass
    Turbine, // a fan in its ring
};

// The picture within the 64 x 64 cell whose top left is (x, y), edged dark, with no plate of its own (the plate
// but the backing); the grid's count is drawn over its lower right and reads on the dark edge.
void PaintBooster(PixelCanvas& p, int x, int y, EBooster booster);
void PaintLabTool(PixelCanvas& p, int x, int y, ELabTool tool);

} // namespace demo
