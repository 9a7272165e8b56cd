// The battle items' pictures (ui_battle21): the item row's buttons, the items lying in the field or flying to
// the row, the icons over the units and bases an item reaches, and the timers of the items that last a while.
#pragma once

#include "PixelCanvas.h"

namespace demo {

// What a picture shows: the item it stands for (or, for the countdown and the flash, the moment).
enum class EBattleItem {
    Heal,        // units healed: a red cross
    Rage,        // units raging, their attacks ready: a flame
    Freeze,      // enemies frozen: a snowflake
    Shield,      // units shielded: a blue shield
    BaseShield,  // the base under a dome
    Mineral,     // half the minerals' capacity added: crystals and a plus
    NuclearBomb, // a bomb with the radiation sign
    Countdown,   // the falling bomb's countdown: the radiation sign on red
    Spirit,      // a spirit joins units: a ghost
    Clone,       // units cloned: a figure and its copy
    Convert,     // enemies come over: a figure turning from red to blue under an arrow
    CoolTime,    // the production buttons ready at once: a clock with a looped arrow
    AirFighter,  // a jet
    BaseEnergy,  // the minerals filled: a full battery with a bolt
    Meteor,      // a burning rock falling
    Lightning,   // the enemy base stunned: a bolt from a cloud
    CoolingTime, // units produced faster: an hourglass with fast-forward heads
    ZombieBomb,  // a green skull
    Stimpack,    // a syringe
    Defence,     // a defence box to place: a turret on its wall
    SuitFlash,   // a suit falling away: a burst of light, no plate
};

// The picture of item within the 64 x 64 cell whose top left is (x, y): the mark on a round plate of its own
// colour (the burst alone), a dark ring round it, so the row's count and price drawn over its lower part read.
void PaintBattleItem(PixelCanvas& p, int x, int y, EBattleItem item);

} // namespace demo
