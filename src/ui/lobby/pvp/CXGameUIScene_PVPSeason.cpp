// The PVP season reward (claimed once after the season reset) and the season information window that
// the claim and the lobby's season button open.
#include "ui/battle/CXGameUIScene.h"

#include "render/CXRender2D.h"
#include "render/CXSystemFiles.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "stage/PVPTierTable.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameGift.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/pvp/PVPLobby.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>

namespace {

// Sizes the per-tier tables below. A higher tier count would still compile, but tiers without a
// value of their own would read as zero, so the rows have to be extended together with it.
constexpr int c_iTiers = pvp_tiers::c_iTierCount;
// Each window loads its own sheet and text slot on its first frame and releases both when it
// closes.
constexpr int c_iRewardSheet = 50, c_iInfoSheet = 51;
constexpr int c_iRewardText = 26, c_iInfoText = 27;

// Indexed by tier. The claim copies its row into the season info, while the information window
// reads these arrays directly, so both show the same amounts.
constexpr int c_iGamePvPSeasonRewardGold[c_iTiers] = {10000, 20000, 40000, 70000, 120000, 250000, 500000};
constexpr int c_iGamePvPSeasonRewardGems[c_iTiers] = {50, 100, 200, 350, 600, 1000, 2000};
// These two are totals for display; what a claim really grants comes from the per-item counts
// below.
constexpr int c_iGamePvPSeasonRewardBoosters[c_iTiers] = {0, 1, 2, 3, 5, 8, 15};
constexpr int c_iGamePvPSeasonRewardDefenses[c_iTiers] = {0, 0, 1, 2, 3, 5, 10};

// The items a tier grants: counts of each booster and defence item by tier.
constexpr int c_iBoosterIDs[5] = {269, 270, 273, 274, 275};
// Ids from 296 on are stored in XTableB and lower ones in XTableA, see GrantItem.
constexpr int c_iDefenseIDs[5] = {296, 297, 298, 302, 303};
// Column k counts the item c_iBoosterIDs[k]: tier 5 gives 2 + 2 + 2 + 1 + 1 = 8 items, the 8 shown
// for that tier. The defence table pairs with c_iDefenseIDs in the same way.
constexpr int c_iBoosterCounts[c_iTiers][5] = {
    {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 1, 1}, {4, 4, 3, 2, 2},
};
constexpr int c_iDefenseCounts[c_iTiers][5] = {
    {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}, {2, 2, 1, 0, 0}, {3, 3, 2, 1, 1},
};
// Runs at compile time through the assertion below, so changing a per-item count without its
// displayed total stops the build.
constexpr bool SumsMatch() {
    for (int t = 0; t < c_iTiers; ++t) {
        int b = 0, d = 0;
        for (int k = 0; k < 5; ++k) {
            b += c_iBoosterCounts[t][k];
            d += c_iDefenseCounts[t][k];
        }
        if (b != c_iGamePvPSeasonRewardBoosters[t] || d != c_iGamePvPSeasonRewardDefenses[t]) return false;
    }
    return true;
}
static_assert(SumsMatch(), "the items given add up to the counts shown");

// The rank bonus rows the information window lists.
constexpr int c_iRankBonusShown[6] = {5000, 3500, 2500, 1500, 800, 400};
// Lines of text table 8, looked up by TierName; they are not consecutive, so a tier's line can't
// be computed.
constexpr int c_iTierNameLine[c_iTiers] = {21, 22, 23, 24, 25, 30, 60};
// The season info holds only the end time; the start date is drawn as the end minus this length.
constexpr int c_iSeasonSeconds = 2419200; // 28 days

// Both windows are laid out as offsets from this point; the drawing helpers below add it.
const PVRTVec3 c_vCentre(568, 320, 0);

void Sound(int wave) { CXMusic::OnPlayWave(wave, -1, 0, -1.0f); }
std::string Text(int table, int line) { return lobby_window::Text(table, line); }

// The format must take exactly one int: number 1 turns "context_pvpseason%02d" into
// "context_pvpseason01".
void LoadText(const char* format, int n, int slot) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->LoadFileTXT(name, slot);
}

void FreeText(int slot) {
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->ResetGameUIFileTXT(slot);
}

// The stored game record, or null when a link on the way to it is absent. The pointer aims into
// the file object, so changes made through it still need a save.
XGameIO* Game() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOGame && io->m_pXFileIOGame->GetClass() ? &io->m_pXFileIOGame->GetClass()->m_XGameIO
                                                                      : nullptr;
}

// The id must lie in the range of one of the two tables: 269 becomes XTableA[10] and 303 becomes
// XTableB[7]. A count of 0 returns before iKey is set, so an item that was not granted is not
// marked.
void GrantItem(XGameIO& game, int id, int count) {
    if (count <= 0) return;
    XGameTableEntry& e = id >= 296 ? game.XTableB[id - 296] : game.XTableA[id - 259];
    e.iKey = 1;
    e.fValue += count;
}

// The window's claim or close: its button, the back key or a touch on its panel.
bool Dismissed(CXGameUIScene& s, VXSPRITE* sheet, float buttonY) {
    // The button's place has to match where the draw method puts it: 280 below the centre for the
    // reward, 270 for the information window.
    const PVRTVec3 button(c_vCentre.x, c_vCentre.y + buttonY, 0);
    const bool clicked = lobby_window::Button(s.m_XWindowButton[CXGameUIScene::c_iWindowCloseButton], sheet, 1, 0,
                                              PVRTVec3(1, 1, 1), button);
    // Button and back key are both polled into variables before the results are joined, so neither
    // check is skipped because the other one already fired.
    const bool back = lobby_window::BackKey();
    PVRTVec2 at, size;
    const bool panel = lobby_window::ElementRect(sheet, 0, 0, PVRTVec3(1, 1, 1), c_vCentre, at, size) &&
                       lobby_window::Touched(1, at, size);
    return clicked || back || panel;
}

// Counts from 1: a difference of 0 is season 1 and 4 is season 5. A negative difference of any
// size gives 0.
int SeasonNumber(const XGamePvPSeasonInfo& info) {
    const int d = info.m_iPVPSeasonKey - info.m_iPVPSeasonValue;
    return (d < 0 ? -1 : d) + 1;
}

// Formats in UTC, since gmtime_r ignores the local zone. Negative times are raised to 0 and show
// as 1970.1.1.
std::string Date(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(std::max<int64_t>(seconds, 0));
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d.%d.%d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buffer;
}

void DrawText(int font, const std::string& text, float dx, float dy, float size, PVRTVec3 colour, int align = 1) {
    if (!text.empty())
        CXRender2D::DrawString(font, text, PVRTVec2(c_vCentre.x + dx, c_vCentre.y + dy), size, colour, align, 1, nullptr);
}

void DrawFrame(VXSPRITE* sheet, int motion, int frame, float dx, float dy, float scale) {
    lobby_window::DrawFrame(sheet, motion, frame, PVRTVec3(c_vCentre.x + dx, c_vCentre.y + dy, 0),
                            PVRTVec3(scale, scale, scale));
}

// A tier out of range gives an empty string, which DrawText skips.
std::string TierName(int t) { return t >= 0 && t < c_iTiers ? Text(8, c_iTierNameLine[t]) : std::string(); }

} // namespace

// Runs once a frame on a counter: 0 is closed, 1 is the opening frame, and larger values count the
// frames shown. A dismissal is the claim itself: it closes this window, pays the reward, saves,
// and opens the information window.
void CXGameUIScene::MoveBattlePvPSeasonReward() {
    int& open = m_iOpenBattlePvPSeasonReward;
    if (open == 0) return;
    XGamePvPSeasonInfo& info = m_tXGamePvPSeasonInfo;
    const int tier = info.m_iPVPSeasonTier;
    // Loading has to come before Dismissed, which measures the sheet. The increment further down
    // leaves 1 behind, so this block runs once per opening.
    if (open == 1) {
        LoadSpriteGameBattle(c_iRewardSheet);
        LoadText("context_pvpseason%02d", 1, c_iRewardText);
        // The amounts are fixed here, so drawing and claim use the same numbers. A tier out of
        // range leaves the info's amounts as they are and later grants no items.
        if (tier >= 0 && tier < c_iTiers) {
            info.m_iPVPSeasonRewardGems = c_iGamePvPSeasonRewardGems[tier];
            info.m_iPVPSeasonRewardGold = c_iGamePvPSeasonRewardGold[tier];
            info.m_iPVPSeasonRewardBoosters = c_iGamePvPSeasonRewardBoosters[tier];
            info.m_iPVPSeasonRewardDefenses = c_iGamePvPSeasonRewardDefenses[tier];
        }
    }
    // The draw method also reads this counter, to animate its loading dots.
    ++open;
    if (!Dismissed(*this, m_pXSpriteUI[c_iRewardSheet], 280)) return;

    ReleaseSpriteGameBattle(c_iRewardSheet);
    FreeText(c_iRewardText);
    // Closed before anything is paid, so the next frame returns at the top and the reward is not
    // granted twice.
    open = 0;
    if (XGameIO* game = Game()) {
        if (tier >= 0 && tier < c_iTiers)
            for (int k = 0; k < 5; ++k) {
                GrantItem(*game, c_iBoosterIDs[k], c_iBoosterCounts[tier][k]);
                GrantItem(*game, c_iDefenseIDs[k], c_iDefenseCounts[tier][k]);
            }
        // The rank bonus is paid in gems. Widening the first term makes the sum 64-bit before it
        // is added.
        game->fGems += static_cast<int64_t>(info.m_iPVPSeasonRewardGems) + info.m_iPVPSeasonRankBonus;
        game->fGold += info.m_iPVPSeasonRewardGold;
        // The reward and the end of the pending mark of the season reset are one commit: a kill between
        // would show the reward again at the next start.
        CXFileIO* io = CXSystemBasic::GetFileIO();
        // The mark has to be cleared before the save call, so that the written group already holds
        // it as 0.
        if (io && io->m_pXFileIOGameGift) io->m_pXFileIOGameGift->m_pClass->m_XBook.bSeasonReward = 0;
        if (io) io->OnSaveGroup({CXFileIO::SLOT_GAME, CXFileIO::SLOT_GAMEGIFT});
    }
    // A position below 1 draws as "Loading", so the next opening doesn't start with this season's
    // rank.
    info.m_iPVPSeasonRankPosition = 0;
    Sound(102);
    // The pop-up is created only once a host is found, because it is handed over there and not
    // kept here.
    if (CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr) {
        auto* toast = new CXGameUIPopUp();
        toast->SetDisappear(Text(1, 75), 1);
        toast->m_strText2 = Text(19, 34);
        host->OBM_SendAddObjMsg(toast);
    }
    // The value 1 makes MoveBattlePvPSeasonRewardInfo load its sheet and text the next time it
    // runs.
    m_iOpenBattlePvPSeasonRewardInfo = 1;
    // The next window uses the same button slot and also closes on a panel touch, so the touch
    // that claimed is dropped before it can dismiss that one too.
    lobby_window::ReleaseTouches();
}

// Follows the reward window's counter scheme, but closing it only frees the sheet and the text;
// nothing is granted or saved. Setting the counter to 1 from elsewhere is enough to open it.
void CXGameUIScene::MoveBattlePvPSeasonRewardInfo() {
    int& open = m_iOpenBattlePvPSeasonRewardInfo;
    if (open == 0) return;
    if (open == 1) {
        LoadSpriteGameBattle(c_iInfoSheet);
        LoadText("context_pvpseason%02d", 2, c_iInfoText);
    }
    ++open;
    if (!Dismissed(*this, m_pXSpriteUI[c_iInfoSheet], 270)) return;
    Sound(101);
    ReleaseSpriteGameBattle(c_iInfoSheet);
    FreeText(c_iInfoText);
    open = 0;
    lobby_window::ReleaseTouches();
}

// Only reads state: the amounts were filled in by the move method on the opening frame, and the
// counter is advanced there too.
void CXGameUIScene::DrawBattlePvPSeasonReward() {
    if (m_iOpenBattlePvPSeasonReward == 0) return;
    const XGamePvPSeasonInfo& info = m_tXGamePvPSeasonInfo;
    VXSPRITE* sheet = m_pXSpriteUI[c_iRewardSheet];
    const PVRTVec3 white(0.976f, 0.969f, 0.961f);
    // The move method updates this button; while it is pressed, frame and caption are both drawn a
    // tenth larger.
    const CXButton& held = m_XWindowButton[c_iWindowCloseButton];
    auto t = [](int line) { return Text(c_iRewardText, line); };
    lobby_window::Dim(0.75f);
    DrawFrame(sheet, 0, 0, 0, 0, 1);
    DrawFrame(sheet, 1, 0, 0, 280, held.m_iPressed ? 1.1f : 1.0f);
    DrawText(-1000, t(15), 0, 280, held.m_iPressed ? 60.5f : 55.0f, white);
    const int season = SeasonNumber(info);
    const bool negative = info.m_iPVPSeasonKey - info.m_iPVPSeasonValue < 0;
    DrawText(-1000, negative ? t(16) + " " + t(1) : t(0) + " " + std::to_string(season) + " " + t(1), 0, -240, 100,
             PVRTVec3(0.996f, 0.925f, 0.604f));
    DrawText(-1000, t(13), 0, -193, 27, white);
    DrawText(-997, t(3), -245, -159, 33, PVRTVec3(0.490f, 0.886f, 0.992f));
    DrawText(-997, t(4), 220, -160, 33, PVRTVec3(0.490f, 0.886f, 0.992f));
    const int tier = info.m_iPVPSeasonTier;
    DrawText(-1000, t(5), -350, -120, 35, white);
    DrawFrame(sheet, 3, tier, -350, -45, 0.8f);
    DrawText(-1000, TierName(tier), -350, 25, 50, PVRTVec3(0.953f, 0.694f, 0.086f));
    DrawText(-1000, t(6), -155, -120, 35, white);
    // Column positions shared by the heads and the numbers below them: gems, gold, boosters,
    // defence items.
    const float heads[4] = {28, 150, 270, 390};
    for (int k = 0; k < 4; ++k) {
        const std::string head = t(7 + k);
        // Only the booster and defence heads shrink, and only from a length of 7.
        const float size = k >= 2 && CXSystemFiles::GetConvertStringLength(head) >= 7 ? 27.0f : 30.0f;
        DrawText(-1000, head, heads[k], -109, size, white);
    }
    DrawFrame(sheet, 2, 4, -168, 10, 0.85f);
    DrawText(-999, "+" + CXSystemFiles::GetComma(info.m_iPVPSeasonRankBonus), -147, 10, 40, white, 0);
    const std::string gold = CXSystemFiles::GetComma(info.m_iPVPSeasonRewardGold);
    // The gem column shows tier gems plus rank bonus, the same sum the claim adds; the bonus alone
    // is drawn to its left.
    const std::string numbers[4] = {
        CXSystemFiles::GetComma(static_cast<int64_t>(info.m_iPVPSeasonRewardGems) + info.m_iPVPSeasonRankBonus), gold,
        "x" + CXSystemFiles::GetComma(info.m_iPVPSeasonRewardBoosters),
        "x" + CXSystemFiles::GetComma(info.m_iPVPSeasonRewardDefenses)};
    // The length includes the separator, so 70,000 with six characters keeps size 45 and 120,000
    // with seven drops to 40.5.
    for (int k = 0; k < 4; ++k)
        DrawText(-999, numbers[k], heads[k], 7, k == 1 && gold.size() >= 7 ? 40.5f : 45.0f, white);
    const int rank = info.m_iPVPSeasonRankPosition;
    if (rank >= 1) {
        // The size falls as digits are added: rank 99 draws at 100, 500 at 80, 5000 at 50 and
        // 12345 at 30.
        const float size = rank <= 99 ? 100.0f : rank <= 999 ? 80.0f : rank <= 9999 ? 50.0f : 30.0f;
        const float dy = rank == 1 ? -70.0f : -60.0f;
        if (rank == 1) {
            DrawFrame(sheet, 4, 0, -150, dy, 1);
            DrawText(-1000, t(0) + " " + t(21), -150, dy + 40, 30, white);
        }
        DrawText(-1000, "#" + std::to_string(rank), -150, dy, size, PVRTVec3(1.0f, 0.882f, 0.357f));
    } else {
        static const char* const kDots[3] = {".", "..", "..."};
        // The frame counter picks one, two or three dots, so the text changes on each counted
        // frame.
        DrawText(-1000, std::string("Loading") + kDots[m_iOpenBattlePvPSeasonReward % 3], -190, -60, 35, white, 0);
    }
    DrawText(-1000, t(11), -250, 105, 45, PVRTVec3(0.365f, 0.851f, 0.973f));
    // The tier from the points held now, which can differ from the season's final tier; the two
    // are drawn side by side, the final one on the left.
    const int current = CXGameUIStage::GetCurrentTierLv(static_cast<int>(pvp_lobby::Word(pvp_lobby::OFS_POINTS)));
    DrawText(-1000, t(20) + ": " + TierName(current), -250, 130, 30, white);
    DrawFrame(sheet, 2, 0, -250, 175, 0.8f);
    DrawFrame(sheet, 3, tier, -330, 175, 0.45f);
    DrawFrame(sheet, 3, current, -170, 175, 0.45f);
    DrawText(-1000, TierName(tier), -330, 217, 33, white);
    DrawText(-1000, TierName(current), -170, 217, 33, white);
    // The line and dates below announce the season after the one rewarded, hence the + 1; with a
    // negative difference this reads 1.
    DrawText(-1000, t(0) + " " + std::to_string(season + 1) + " " + t(17), 40, 110, 40, PVRTVec3(0.145f, 0.749f, 0.949f), 0);
    const int64_t end = info.m_fPVPSeasonEndTime;
    // With an end time of 2419200 this reads 1970.1.1 ~ 1970.1.29.
    DrawText(-1000, Date(end - c_iSeasonSeconds) + " ~ " + Date(end), 40, 140, 33, white, 0);
    DrawText(-1000, t(18), 13, 189, 30, PVRTVec3(1.0f, 0.616f, 0), 0);
    DrawText(-1000, t(19), -10, 217, 30, white, 0);
}

// Lists the constant tables rather than the player's own result, so its contents don't depend on
// the season info. Tier rewards stand on the left, rank bonuses on the right.
void CXGameUIScene::DrawBattlePvPSeasonRewardInfo() {
    if (m_iOpenBattlePvPSeasonRewardInfo == 0) return;
    VXSPRITE* sheet = m_pXSpriteUI[c_iInfoSheet];
    const PVRTVec3 white(0.957f, 0.953f, 0.976f);
    const CXButton& held = m_XWindowButton[c_iWindowCloseButton];
    auto t = [](int line) { return Text(c_iInfoText, line); };
    lobby_window::Dim(0.75f);
    DrawFrame(sheet, 0, 0, 0, 0, 1);
    DrawFrame(sheet, 1, 0, 0, 270, held.m_iPressed ? 1.1f : 1.0f);
    DrawText(-1000, t(20), 0, 270, held.m_iPressed ? 60.5f : 55.0f, white);
    DrawText(-1000, t(7), 0, -249, 90, PVRTVec3(0.996f, 0.925f, 0.604f));
    DrawText(-1000, t(8), 0, -212, 30, PVRTVec3(0.710f, 0.749f, 0.827f));
    DrawText(-1000, t(9), -210, -172, 45, PVRTVec3(0.275f, 0.686f, 0.941f));
    DrawText(-1000, t(10), 205, -172, 45, PVRTVec3(0.859f, 0.369f, 0.757f));
    DrawText(-1000, t(11), -173, -146, 27, white);
    DrawText(-1000, t(12), 230, -146, 27, white);
    // A long text shrinks to what its place holds: the booster and defence heads share narrow columns, the
    // tier names the table's first, and the note the panel's width.
    const auto length = [](const std::string& text) { return CXSystemFiles::GetConvertStringLength(text); };
    const float heads[7] = {-340, -235, -145, -65, 8, 160, 323};
    const int headLines[7] = {13, 14, 15, 16, 17, 18, 15};
    for (int k = 0; k < 7; ++k) {
        const bool pink = headLines[k] == 15 || headLines[k] == 18;
        const std::string head = t(headLines[k]);
        const bool narrow = headLines[k] == 16 || headLines[k] == 17;
        DrawText(-1000, head, heads[k], -115, narrow && length(head) >= 7 ? 27.0f : 32.0f,
                 pink ? PVRTVec3(0.949f, 0.384f, 0.890f) : white);
    }
    for (int tier = 0; tier < c_iTiers; ++tier) {
        // Rows are 41 apart: tier 0 sits at -77 and tier 6 at 169.
        const float y = -77.0f + 41.0f * static_cast<float>(tier);
        const std::string caption = t(tier);
        DrawText(-1000, caption, -357, y, length(caption) >= 7 ? 27.0f * 0.9f : 27.0f, white, 0);
        DrawText(-1000, CXSystemFiles::GetComma(c_iGamePvPSeasonRewardGold[tier]), -243, y, 27, white);
        DrawText(-1000, CXSystemFiles::GetComma(c_iGamePvPSeasonRewardGems[tier]), -143, y, 27, white);
        DrawText(-1000, "x" + std::to_string(c_iGamePvPSeasonRewardBoosters[tier]), -61, y, 27, white);
        DrawText(-1000, "x" + std::to_string(c_iGamePvPSeasonRewardDefenses[tier]), 18, y, 27, white);
    }
    for (int k = 0; k < 6; ++k) {
        const float y = -75.0f + 42.0f * static_cast<float>(k);
        DrawText(-1000, t(21 + k), 157, y, 30, white);
        DrawText(-1000, CXSystemFiles::GetComma(c_iRankBonusShown[k]), 325, y, 30, white);
    }
    const std::string note = t(19);
    constexpr int c_iNoteFits = 40; // characters of the note at size 30 across the panel
    const int noteLength = length(note);
    // Past 40 characters the size shrinks in proportion, keeping the width about the same: 50
    // characters give 30 * 40 / 50 = 24.
    DrawText(-1000, note, 121, 202, noteLength > c_iNoteFits ? 30.0f * c_iNoteFits / noteLength : 30.0f, white);
}
