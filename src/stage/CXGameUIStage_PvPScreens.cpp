// The PVP victory and defeat screens over the dimmed field, and their one input step.
#include "stage/CXGameUIStage.h"

#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "shell/CXMouse.h"
#include "stage/StageEndAccess.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/GameRecords.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace stage_end;

namespace {

constexpr int c_iSystem = -1000;
constexpr int c_iBold = -999;

// Turns 0 to 255 channels into the 0 to 1 range the text colours use; 255 becomes 1.0.
constexpr PVRTVec3 Rgb(float r, float g, float b) { return PVRTVec3(r / 255.0f, g / 255.0f, b / 255.0f); }
constexpr PVRTVec3 c_vWhite(1, 1, 1);
constexpr PVRTVec3 c_vGreen = Rgb(126, 217, 54);
constexpr PVRTVec3 c_vGold = Rgb(255, 195, 15);
constexpr PVRTVec3 c_vLightGrey = Rgb(212, 211, 212);
constexpr PVRTVec3 c_vGrey = Rgb(116, 119, 123);
constexpr PVRTVec3 c_vRed = Rgb(211, 28, 27);

// A text, then the system font back to its defaults.
void Say(int font, const std::string& text, float x, float y, float size, PVRTVec3 color, int align = 1) {
    DrawText(font, text, x, y, size, color, align);
    ResetFont();
}

std::string Comma(int64_t v) { return CXSystemFilesText::GetComma(v); }

// The settlement has already written the new score to the record, so the screens must be drawn
// after it. A missing record shows as 0.
int64_t SavedScore() {
    const CXFileIOOptionsExt* e = OptionsExt();
    return e ? e->Word(OFS_OPTIONSEXT_PVP_SCORE) : 0;
}

} // namespace

void CXGameUIStage::OnMoveGameClearPVP() {
    for (int n : {14, 17, 32, 62, 68}) Sheet(n);
    OnMoveGameVictoryPvP();
}

// Both can be called each time, as each returns at once unless its own end-of-battle frame counter
// is set.
void CXGameUIStage::OnDrawGameClearPVP() {
    OnDrawGameVictoryPvP();
    OnDrawGameDefeatPvP();
}

void CXGameUIStage::OnMoveGameVictoryPvP() {
    // c is the count before this step. From a zero start the first 59 calls ignore touches, so a
    // tap left over from the battle does not close the screen.
    const int c = m_iEnemyBaseCountDown++;
    if (c < 59) return;
    bool bLeave = IsScreenTouched(TOUCH_PHASE_BEGAN);
    // Without a touch a win leaves by itself once the count passes 210 and a loss once it passes
    // 120. Despite its name this step serves both screens.
    if (m_bGameResultSet != 0 && m_iEnemyBaseCountDown > 210) bLeave = true;
    if (m_iGameOverFrame != 0 && m_iEnemyBaseCountDown > 120) bLeave = true;
    // A view change already under way blocks a second sound and a second transition.
    if (!bLeave || IsNextView()) return;
    PlayWave(83);
    if (m_bGameResultSet != 0)
        SetRenderBattle();
    else if (m_iGameOverFrame != 0)
        OnSetGameOver();
}

void CXGameUIStage::OnDrawGameVictoryPvP() {
    if (m_iStageClearFrame == 0) return;
    const CXGameUIParams* params = Params();
    const CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    const int streak = play ? play->m_iGamePvPWinCount : 0;
    const int medals = play ? play->m_iGamePvPSupply : 0;
    const int gold = params ? params->m_iBattlePVPReward : 0;
    const int gems = params ? params->m_iBattleRewardGems : 0;
    const float W = CXSurface::m_vSize.x, H = CXSurface::m_vSize.y;

    DrawSheet(17, 59, 0, W / 2, 160, 1);
    Say(c_iSystem, Text(8, 47), W / 2, 260, 70, c_vWhite);
    // The count already includes this win, so above 1 means the streak bonus was paid, the same
    // condition SetPvPClearWin uses.
    const bool bThree = streak > 1;
    const float y = H / 2 + 100;
    // Three panels sit at -200, 0 and +200 from the centre, two at -120 and +120. Index 2 is used
    // only in the three-panel layout.
    auto panelX = [&](int k) { return bThree ? W / 2 - 200 + 200 * k : W / 2 - 120 + 240 * k; };

    // Score.
    float x = panelX(0);
    const int64_t score = SavedScore();
    DrawSheet(17, 60, 0, x, y, 1);
    Say(c_iSystem, Text(8, 49), x, y - 102, 45, c_vWhite);
    // With 1000 before and 1017 saved this shows +17; a negative difference shows as +0.
    Say(c_iBold, "+" + Comma(std::max<int64_t>(score - m_iPVPScoreBefore, 0)), x + 30, y + 55, 80, c_vGreen, 2);
    Say(c_iBold, Comma(m_iPVPScoreBefore), x + 5, y + 103, 30, c_vWhite, 2);
    Say(c_iBold, Comma(score), x + 35, y + 103, 30, c_vGreen, 0);

    // Reward.
    x = panelX(1);
    DrawSheet(17, 61, gems == 0 ? 1 : 0, x, y, 1);
    Say(c_iSystem, Text(8, gems != 0 ? 51 : 50), x, y - 102, 45, c_vWhite);
    // Gold includes the bonuses the settlement added. It moves up by 15 when gems need the line
    // beneath it.
    Say(c_iBold, "+" + Comma(gold), x, gems != 0 ? y + 40 : y + 55, 60, c_vWhite);
    if (gems != 0) Say(c_iBold, "x" + Comma(gems), x, y + 95, 60, c_vWhite, 0);

    if (!bThree) return;
    // Win streak.
    x = panelX(2);
    DrawSheet(17, 61, 2, x, y, 1);
    Say(c_iSystem, Text(8, 32), x, y - 102, 45, c_vWhite);
    Say(c_iBold, Comma(streak), x, y - 17, 55, c_vWhite);
    Say(c_iSystem, Text(8, 32) + " x" + Comma(streak) + "!", x, y + 36, 35, c_vGold);
    Say(c_iSystem, Text(19, 37) + " +" + Comma(m_iPVPStreakBonus), x, y + 57, 35, c_vGreen);
    // MedalsStep caps the count at 3, so the picture index runs from 4 to 6 and the text never
    // exceeds 3/3. A count of 0 or below draws no medal row.
    if (medals > 0) {
        DrawSheet(17, 61, medals + 3, x - 22, y + 88, 0.8f);
        Say(c_iBold, Comma(medals) + "/3", x + 53, y + 87, 35, c_vWhite);
        Say(c_iSystem, medals > 2 ? Text(8, 57) : Text(8, 55) + "!", x, y + 113, 27, c_vLightGrey);
    }
}

void CXGameUIStage::OnDrawGameDefeatPvP() {
    if (m_iGameOverFrame == 0) return;
    const CXGameUIParams* params = Params();
    const float W = CXSurface::m_vSize.x, H = CXSurface::m_vSize.y;
    DrawSheet(17, 59, 1, W / 2, 160, 1);
    Say(c_iSystem, Text(8, 48), W / 2, 260, 50, c_vGrey);

    float x = W / 2, y = H / 2 + 20;
    DrawSheet(17, 60, 2, x, y, 1);
    // The earlier score has the held loss added back, so this is the battle's full loss and not
    // just what was taken at its end: 1000 before and 970 saved shows -30.
    Say(c_iBold, "-" + Comma(std::llabs(m_iPVPScoreBefore - SavedScore())), x + 65, y, 100, c_vRed, 2);

    y = H / 2 + 115;
    DrawSheet(17, 59, 2, x, y - 35, 1, 11);
    DrawSheet(17, 61, 3, x - 30, y, 0.5f);
    // This is the gold the settlement added for the loss, before the screen was drawn; without
    // parameters it shows +0.
    Say(c_iBold, "+" + Comma(params ? params->m_iBattleLoseGold : 0), x + 5, y, 60, c_vWhite, 0);
    Say(c_iSystem, Text(8, 52), x, y + 40, 30, c_vGrey);
}
