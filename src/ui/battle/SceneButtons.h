// Shared steps of the scene's production-button files: stat rows, attack power, the deck-row step.
#pragma once

#include "render/PVRTVec.h"

#include <cstdint>

struct XStatePlayer;
struct XAttack;
struct XGameBattleItem;
class CXGameUIBattleCreateButton;
class CXGameUIStage;
class CXObj;

namespace scene_buttons {

// The offset of a deck row, or a lobby deck page, that stands one place behind another.
inline constexpr PVRTVec3 c_vDeckRowStep{-10, -10, 0};

// Stat row `row` of table `table`, null without the tables or the row.
const XStatePlayer* StatRow(int table, int row);
// Attack `attack`'s power at `level` through the stat formulas; 0 without the attack.
float AttackPowerAt(const XStatePlayer* row, int attack, int64_t level);
// The mean power over the row's attacks at `level`; 0 for a row without attacks.
float MeanAttackPower(const XStatePlayer* row, int64_t level);
// The skill words of a base's attack entry: its value (0: the skill is unavailable) and its cool-down.
float SkillValue(const XAttack& a);
int SkillCoolDown(const XAttack& a);
// Keeps the cool-time record as the button's saved copy.
void SaveCoolTime(CXGameUIBattleCreateButton& b);
// The stage's base type of a side (its stat 0 kind); 0 without a stage.
int StageBaseType(const CXGameUIStage* stage, int side);
// The unit a droid, bug or devil deck button makes: variant 0 or 1 of family 1..3 (750, 760, 770 + v).
inline constexpr int FamilyUnitID(int family, int variant) { return 740 + 10 * family + variant; }
// A button whose stat row is missing stays off with no price: one log line.
void LogMissingRow(int table, int row, CXGameUIBattleCreateButton& b);
// The 64-bit count and level of a battle item table entry (after its first word).
int64_t BattleItemCount(const XGameBattleItem& entry);
void SetBattleItemCount(XGameBattleItem& entry, int64_t count);
void SetBattleItemLevel(XGameBattleItem& entry, int64_t level);
// A base object's level as a whole number (0 for a non-actor).
int BaseLevel(const CXObj* base);

} // namespace scene_buttons
