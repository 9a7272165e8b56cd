// What the PVP lobby's input, drawing and reward windows share: the saved words they use, the touch
// areas, the league rules and the stakes of the coming battle.
#pragma once

#include "render/PVRTVec.h"
#include "state/GameRecords.h"
#include "ui/lobby/pvp/PVPBuildTables.h"

#include <cstdint>
#include <string>

class CEditBox;
class CXGameUIScene;
namespace plat {
class EditBox;
}

namespace pvp_lobby {

// Options-extension words of the window.
enum : int {
    OFS_LEAGUE_GROUP = pvp_build::OFS_PVP_LEAGUE_GROUP,
    OFS_VSMODE = pvp_build::OFS_PVP_VSMODE,
    OFS_LEAGUE = pvp_build::OFS_PVP_SELECTED_LEAGUE,
    OFS_TIER_SCORE = OFS_OPTIONSEXT_PVP_TIER_FLOOR,
    OFS_POINTS = OFS_OPTIONSEXT_PVP_SCORE,
    OFS_NATION = OFS_OPTIONSEXT_NATION,
    OFS_NATION_SEEN = 856, // 0 flag never touched, 1 touched, 2 nickname hint shown
    OFS_NATION_FILTER = pvp_build::OFS_PVP_NATION_FILTER,
    OFS_RANKING_TAB = OFS_OPTIONSEXT_RANKING_TAB,
    OFS_DATE_CHECK = 1080, // a free word: non-zero asks the server date on opening
    OFS_WINS = 112,
    OFS_LOSSES = 120,
};

int64_t Word(int byte);
void SetWord(int byte, int64_t value);
void SaveOptions();
// The campaign progress P the league caps and the uploads read.
int64_t Progress();

// The league group of a selected league: 0-1 -> 0, 2-3 -> 1, 4-6 -> 2, 8-10 -> league - 8, 11 a random
// group; -1 for any other league (the group stays).
int LeagueGroup(int64_t league);
// The league that the campaign progress allows: special and random leagues 2 below stage 14 and 4
// below 99, leagues 3..6 2 below 14.
int64_t CappedLeague(int64_t league, int64_t progress);
// The league after an arrow: 0..6 wrap; a special league steps into the tiers.
int64_t NextLeague(int64_t league, int step);
// "?" marks in place of the digits of a points value (thousands separator kept).
std::string MaskedPoints(int64_t points);
// A win rate in percent, at least one battle counted.
float WinRate(int64_t wins, int64_t losses);
// The opponent's shown win rate: clamped to the band of the player's league (other leagues unclamped).
float ClampWinRate(float rate, int64_t league);
// The league's label: "600m" .. "1,500m" for the tiers, "? ? ?" for every other league.
const char* LeagueLabel(int64_t league);
// The reward bonus percent of a win streak in a league (0 without a bonus).
float StreakBonus(int streak, int tier, int64_t league);

// Points won and lost in the coming battle, and the streak bonus they hold (-1 when none is set).
struct XStakes {
    int iWon = 0;
    int iLost = 0;
    int iStreakBonus = -1;
};
// L the selected league, t the player's tier, s the wins in a row, P and Q the player's and the
// opponent's points.
XStakes GetStakes(int64_t league, int tier, int streak, int64_t P, int64_t Q);

// Stores a nickname in the device-id record, cut to 127 bytes at a character boundary, and saves it.
// An empty text stores nothing.
void SetNickname(const std::string& text);
std::string GetNickname();

// The touch areas of the window, in input order.
enum XArea {
    AREA_CLOSE, AREA_VS_RESET, AREA_FLAG, AREA_NAME_EDIT, AREA_NAME, AREA_SEASON, AREA_RESEARCH, AREA_FILTER,
    AREA_FRIENDS, AREA_LEAGUE_LEFT, AREA_LEAGUE_RIGHT, AREA_BATTLE, AREA_COUNT
};
struct XAreaRow {
    int iSheet, iMotion, iFrame, iBox;
    PVRTVec2 vScale;
    PVRTVec2 vOffset;
    int iSlot; // press record of a button; -1 for a touch area
};
extern const XAreaRow c_XAreas[AREA_COUNT];
// The area's rectangle; false when its sheet or box is missing.
bool AreaRect(CXGameUIScene& scene, XArea area, PVRTVec2& at, PVRTVec2& size);

// The engine's nickname box (layer child 3) and its inner edit box (child 2); null when absent.
CEditBox* NameBox();
plat::EditBox* NameEdit();

} // namespace pvp_lobby
