// The PVP lobby's rules as small functions: saved words, league caps and arrows, masks, win-rate bands,
// the stakes, the nickname store and the touch areas.
#include "ui/lobby/pvp/PVPLobby.h"

#include "constants/LayoutConstants.h"
#include "platform/Log.h"
#include "render/CXSystemFilesText.h"
#include "shell/CEditBox.h"
#include "shell/CXEngine.h"
#include "shell/CXGamesMain.h"
#include "shell/CXSystemBasic.h"
#include "stage/PVPTierTable.h"
#include "state/CXFileIO.h"
#include "state/CXFileIODeviceID.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace pvp_lobby {

// The byte offset, such as OFS_NATION or OFS_POINTS, picks the word in the saved options; these
// wrappers pass it on unchanged.
int64_t Word(int byte) { return scene_records::OptionsExtWord(byte); }
void SetWord(int byte, int64_t value) { scene_records::SetOptionsExtWord(byte, value); }
void SaveOptions() { scene_records::SaveOptionsExt(); }
int64_t Progress() { return scene_records::GetCampaignProgress(); }

// Leagues 0-1, 2-3 and 4-6 fold into groups 0, 1 and 2, while 8, 9 and 10 name those groups
// directly. League 7, a negative league and anything above 11 give -1, so the result needs a check
// before it serves as an index.
int LeagueGroup(int64_t league) {
    if (league == 0 || league == 1) return 0;
    if (league == 2 || league == 3) return 1;
    if (league >= 4 && league <= 6) return 2;
    if (league >= 8 && league <= 10) return static_cast<int>(league - 8);
    // League 11 draws a new group on each call, so a caller that needs one steady answer has to
    // keep the first result.
    if (league == 11) return std::rand() % 3;
    return -1;
}

// Progress below 14 brings leagues 3-6 and 8-11 down to 2; from 14 to 98 only 8-11 are still
// capped, at 4. With progress 50, league 9 becomes 4 while league 5 stays 5. Leagues 0-2 and 7
// pass through unchanged.
int64_t CappedLeague(int64_t league, int64_t progress) {
    if (league >= 8 && league <= 11) {
        if (progress < 14) return 2;
        if (progress < 99) return 4;
    } else if (league >= 3 && league <= 6 && progress < 14) {
        return 2;
    }
    return league;
}

int64_t NextLeague(int64_t league, int step) {
    const int n = pvp_tiers::c_iTierCount;
    // A league outside the tier list enters it at an end: stepping left lands on the last tier,
    // any other step on the first.
    if (!pvp_tiers::IsTier(league)) return step < 0 ? n - 1 : 0;
    // Adding n before the remainder keeps a left step from going negative: from league 0 with step
    // -1 the result is n - 1.
    return (league + step + n) % n;
}

std::string MaskedPoints(int64_t points) {
    points = std::min<int64_t>(points, 99999);
    if (points < 10) return "?";
    if (points < 100) return "??";
    if (points < 1000) return "???";
    if (points < 10000) return "?,???";
    return "??,???";
}

// Percentage of games won: 3 wins and 1 loss give 75. The floor of 1 under the division makes a
// record without games come out as 0.
float WinRate(int64_t wins, int64_t losses) {
    return static_cast<float>(wins) * 100.0f / static_cast<float>(std::max<int64_t>(wins + losses, 1));
}

// Row n holds the lowest and highest rate for league n. In league 2 a rate of 80 becomes 66 and
// one of 40 becomes 48; leagues without a row keep their rate.
float ClampWinRate(float rate, int64_t league) {
    static constexpr float kBands[][2] = {{35, 55}, {42, 60}, {48, 66}, {52, 70}, {55, 75}, {58, 80}, {60, 85}};
    if (league < 0 || league >= static_cast<int64_t>(std::size(kBands))) return rate;
    return std::clamp(rate, kBands[league][0], kBands[league][1]);
}

const char* LeagueLabel(int64_t league) {
    static constexpr const char* kLabels[] = {"600m", "700m", "800m", "900m", "1,000m", "1,200m", "1,500m", "1,500m"};
    return league >= 0 && league < static_cast<int64_t>(std::size(kLabels)) ? kLabels[league] : "? ? ?";
}

// The full percentage applies when the tier equals the league, half of it one tier above, and
// nothing elsewhere. Streaks past 7 use entry 7, so the index stays within 2 to 7.
float StreakBonus(int streak, int tier, int64_t league) {
    if (streak < 2) return 0;
    const float q = static_cast<float>(pvp_build::c_iStreakPercent[std::min(streak, 7)]);
    if (tier == league) return q;
    if (tier == league + 1) return q / 2;
    return 0;
}

// The sign of d picks the rule. Above the league the stakes are computed: a tier 3 opponent in
// league 2 with a streak of 3 gives 10 + 6 = 16 to win and -30 to lose. At or below the league
// they come from the tier tables, with larger streak bonuses.
XStakes GetStakes(int64_t league, int tier, int streak, int64_t P, int64_t Q) {
    XStakes k;
    const int64_t d = tier - league;
    if (d > 0) {
        // Integer division, so d = 3 wins 3 and, below, loses 90.
        k.iWon = static_cast<int>(10 / d);
        if (d == 1 && streak >= 2) k.iStreakBonus = streak == 2 ? 5 : streak == 3 ? 6 : 7;
        k.iLost = static_cast<int>(-30 * d);
    } else {
        k.iWon = pvp_tiers::LeagueRow(league, tier).iWin;
        if (streak >= 2) k.iStreakBonus = streak == 2 ? 10 : streak == 3 ? 12 : 15;
        k.iLost = pvp_tiers::Tier(tier).iLoss - (Q < P ? 5 : 0);
    }
    // iWon leaves here with the bonus already in it; iStreakBonus tells which part of it came from
    // the streak and must not be added again.
    if (k.iStreakBonus > 0) k.iWon += k.iStreakBonus;
    // The 5 points for Q above P come only at or below the league, like the 5 taken off iLoss when
    // Q is below P. Equal values change neither side.
    if (d <= 0 && Q > P) k.iWon += 5;
    return k;
}

namespace {

// Null when any link of the chain is absent; both nickname functions rely on this one check.
CXFileIODeviceID* DeviceID() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIODeviceID ? io->m_pXFileIODeviceID->GetClass() : nullptr;
}

} // namespace

void SetNickname(const std::string& text) {
    CXFileIODeviceID* d = DeviceID();
    // An empty text is dropped, so the stored name stays. A non-null d also proves the file
    // objects that the save below dereferences.
    if (!d || text.empty()) return;
    d->SetNickName(text);
    CXSystemBasic::GetFileIO()->m_pXFileIODeviceID->OnSave();
}

std::string GetNickname() {
    const CXFileIODeviceID* d = DeviceID();
    // strnlen stops at the array's end, so a name that fills it without a terminator is still read
    // within bounds.
    return d ? std::string(d->strNickname, strnlen(d->strNickname, sizeof d->strNickname)) : std::string();
}

// AreaRect indexes this table by XArea, so the rows must keep the enum's order. A row too many
// fails to compile, but one too few is silently filled with zeros.
const XAreaRow c_XAreas[AREA_COUNT] = {
    {68, 3, 0, 0, {c_vListNameOffset.z, c_vListNameOffset.z}, {c_vListNameOffset.x, c_vListNameOffset.y}, CXGameUIScene::c_iWindowCloseButton}, // close
    {68, 0, 7, 0, {0.6f, 0.72f}, {330, 40}, -1},  // VS-mode reset
    {62, 0, 0, 0, {1.0f, 1.0f}, {148, 120}, -1},  // nation flag (motion: the player's nation)
    {36, 9, 0, 0, {0.8f, 0.8f}, {220, 150}, -1},  // nickname edit
    {36, 3, 5, 0, {0.7f, 0.7f}, {200, 130}, -1},  // nickname area while editing
    {36, 16, 0, 0, {0.6f, 0.6f}, {714, 582}, 27}, // season information
    {36, 9, 2, 0, {0.8f, 0.8f}, {80, 570}, 2},    // re-search
    {36, 9, 3, 0, {0.8f, 0.8f}, {195, 570}, 31},  // nation filter
    {36, 9, 6, 0, {0.8f, 0.8f}, {310, 570}, 33},  // friends
    {36, 9, 4, 0, {0.7f, 0.7f}, {568, 545}, 14},  // league left
    {36, 9, 4, 1, {0.7f, 0.7f}, {568, 545}, 15},  // league right
    {33, 22, 1, 0, {1.0f, 1.0f}, {945, 570}, 3},  // BATTLE
};

// Returns false and leaves at and size alone for an area outside the table; otherwise the result
// is whatever ElementRect reports for the row's element.
bool AreaRect(CXGameUIScene& scene, XArea area, PVRTVec2& at, PVRTVec2& size) {
    if (area < 0 || area >= AREA_COUNT) return false;
    const XAreaRow& r = c_XAreas[area];
    int motion = r.iMotion;
    PVRTVec2 scale = r.vScale;
    // The flag's motion is not fixed: it is the saved nation, and a non-zero OFS_NATION_SEEN also
    // replaces the row's scale with 0.8 by 1.2.
    if (area == AREA_FLAG) {
        motion = static_cast<int>(Word(OFS_NATION));
        if (Word(OFS_NATION_SEEN) != 0) scale = PVRTVec2(0.8f, 1.2f);
    }
    return lobby_window::ElementRect(scene.m_pXSpriteUI[r.iSheet], motion, r.iFrame, PVRTVec3(scale.x, scale.y, 1),
                                     PVRTVec3(r.vOffset.x, r.vOffset.y, 0), at, size, r.iBox);
}

// Finds the box by its tag, 3, among the children of the main game node. The dynamic_cast gives
// null both when no such child exists and when the child is of another type, so callers have one
// case to check.
CEditBox* NameBox() {
    CXEngine* engine = CXEngine::ms_pSingleton;
    if (!engine || !engine->m_pGamesMain) return nullptr;
    return dynamic_cast<CEditBox*>(engine->m_pGamesMain->GetChildByTag(3));
}

plat::EditBox* NameEdit() {
    CEditBox* box = NameBox();
    return box ? box->GetEditBox() : nullptr;
}

} // namespace pvp_lobby
