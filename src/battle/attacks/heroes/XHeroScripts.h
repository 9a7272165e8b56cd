// The tables of the hero scripts, for the runner's lookup by number (the demo package and the table checks
// read which frames and sounds they name).
#pragma once

#include "battle/attacks/XAttackScript.h"

// Gives code outside the hero files a way to reach their script tables, which sit in unnamed
// namespaces and cannot be named from elsewhere. Each function takes no arguments and returns a
// const reference, so a caller can read a table without a hero and cannot change it.
const XAttackScript& GetHeroScript01();
const XAttackScript& GetHeroScript02();
const XAttackScript& GetHeroScript03();
const XAttackScript& GetHeroScript04();
const XAttackScript& GetHeroScript05();
const XAttackScript& GetHeroScript06();
const XAttackScript& GetHeroScript07();
const XAttackScript& GetHeroScript08();
const XAttackScript& GetHeroScript09();
const XAttackScript& GetHeroScript10();
const XAttackScript& GetHeroScript11();
const XAttackScript& GetHeroScript12();
const XAttackScript& GetHeroScript13();
const XAttackScript& GetHeroScript14();
const XAttackScript& GetHeroScript15();
const XAttackScript& GetHeroScript16();
const XAttackScript& GetHeroScript17();
const XAttackScript& GetHeroScript18();
const XAttackScript& GetHeroScript19();
const XAttackScript& GetHeroScript20();
const XAttackScript& GetHeroScript21();
const XAttackScript& GetHeroScript22();
const XAttackScript& GetHeroScript23();
const XAttackScript& GetHeroScript24();
// The numbers jump from here to 46, because types 26 to 45 are mapped to enemy scripts or to hero
// 13's and need no table of their own.
const XAttackScript& GetHeroScript25();
// Hovering and carrying heroes.
const XAttackScript& GetHeroScript46();
const XAttackScript& GetHeroScript47();
const XAttackScript& GetHeroScript48();
const XAttackScript& GetHeroScript49();
const XAttackScript& GetHeroScript50();
const XAttackScript& GetHeroScript51();
const XAttackScript& GetHeroScript52();
const XAttackScript& GetHeroScript53();
const XAttackScript& GetHeroScript54();
const XAttackScript& GetHeroScript55();
const XAttackScript& GetHeroScript56();
const XAttackScript& GetHeroScript57();
// There is no 58: that type shares the enemy script of type 43.
const XAttackScript& GetHeroScript59();
const XAttackScript& GetHeroScript60();
const XAttackScript& GetHeroScript61();
const XAttackScript& GetHeroScript62();
