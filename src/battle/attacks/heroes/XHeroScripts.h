// The tables of the hero scripts, for the runner's lookup by number (the demo package and the table checks
// read which frames and sounds they name).
#pragma once

#include "battle/attacks/XAttackScript.h"

const XAttackScript& GetHeroScript01();
