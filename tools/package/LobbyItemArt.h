// The boosters' pictures (ui_battle08_01), the defence items' (_02) and the labs tools' (_05): the BOOSTERS,
// DEFENCE and LABS grids and their selected item's panel, the boosters shown as a battle starts, the daily
// rewards, the prize and quest pop-ups, the PVP supply, the toasts of the items a battle hands out and the
// install buttons over the defence objects placed in a battle.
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

// The defence items, as their names in the package's defence table call them, and the two buttons of the
// Trap's tower that share their sheet.
enum class EDefenceItem {
    Wall,    // a brick wall with battlements
    Spikes,  // steel spikes on a beam
    Cannon,  // a cannon on its wheel, balls beside it
    Moat,    // water between two stone banks
    Trap,    // an open jaw trap on its chain
    Rebuild, // the trap under a wrench: the tower rebuilding its lost turret
    Troops,  // helmets and an arrow out: the turret's troops let go
    Sentry,  // a gun on a tripod with its red eye
};

// The picture within the 64 x 64 cell whose top left is (x, y), edged dark, with no plate of its own (the plate
// but the backing); the grid's count is drawn over its lower right and reads on the dark edge.
void PaintBooster(PixelCanvas& p, int x, int y, EBooster booster);
void PaintLabTool(PixelCanvas& p, int x, int y, ELabTool tool);
void PaintDefenceItem(PixelCanvas& p, int x, int y, EDefenceItem item);

} // namespace demo
