// The arcade end screen: the score table of a won battle, or the continue offer of a lost one.
#include "stage/CXGameUIStage.h"

#include "battle/core/CXPlayer.h"
#include "platform/Label.h"
#include "render/CXFontManager.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "shell/CXButton.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "stage/StageEndAccess.h"
#include "state/CXFileIOGame.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <string>

using namespace stage_end;

namespace {

// This id ties the continue offer together: the pop-up is added under it, then found and closed by
// it, so another pop-up must not reuse it.
constexpr int c_iContinuePopUp = 20;
// The same amount decides whether the offer is made and is printed beside it, so the two cannot
// differ.
constexpr int c_iContinuePrice = 100;
constexpr PVRTVec3 c_vWhite(1, 1, 1);

// A text of the score table with the label's shadow on for it alone.
void ShadowText(int font, const std::string& text, float x, float y, float size, int align) {
    // The label belongs to the font, not to this call, so a shadow left on would show on later
    // texts of that font. Without a label the text is still drawn, just without a shadow.
    const CXFontManager* fonts = CXSystemBasic::GetFontManager();
    plat::Label* label = fonts ? fonts->GetLabel(font) : nullptr;
    if (label) label->EnableShadow({0, 68, 170, 255}, {1.2f, -1.2f});
    DrawText(font, text, x, y, size, c_vWhite, align);
    if (label) label->DisableShadow();
}

bool ContinuePopUpShown() {
    const CXRenderBattleUI* host = Host();
    if (!host) return false;
    return std::any_of(host->m_vecPopUp.begin(), host->m_vecPopUp.end(),
                       [](const CXGameUIPopUp* p) { return p && p->m_iID == c_iContinuePopUp; });
}

// Closing goes through a delete message for each match; the vector itself is not changed inside
// the loop.
void CloseContinuePopUps() {
    CXRenderBattleUI* host = Host();
    if (!host) return;
    for (CXGameUIPopUp* p : host->m_vecPopUp)
        if (p && p->m_iID == c_iContinuePopUp) host->OBM_SendDelObjMsg(p);
}

} // namespace

// Runs while m_iReturnArcade is 0 and acts on m_iArcadeResultFrame, which OnDrawGameClearArcade
// advances. Setting the return flag near the end makes the leaving step happen once.
void CXGameUIStage::OnMoveGameClearArcade() {
    CXGameUIParams* params = Params();
    if (!params || params->m_iReturnArcade != 0) return;
    Sheet(62);
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    const int plays = data ? data->m_iGameArcadePlayCount : 0;
    const XGameIO* game = Game();
    // With a count of exactly 1 the continue counts as taken without asking, so a lost battle
    // leaves in this same call. Otherwise too little gold ends the run: 99 fails and 100 still
    // gets the offer.
    if (plays == 1)
        m_bArcadeContinueTaken = 1;
    else if (!m_bArcadeContinueEnd && !m_bArcadeContinueTaken && (!game || game->fGold < c_iContinuePrice))
        m_bArcadeContinueEnd = 1;
    const bool bLost = m_iGameOverFrame != 0;
    // The test is for equality so that the question is added on one frame value and not again on
    // later ones.
    if (m_iArcadeResultFrame == 30 && bLost && !m_bArcadeContinueEnd && !m_bArcadeContinueTaken)
        AddPopUp(CXGameUIPopUp::TYPE_QUESTION, c_iContinuePopUp, nullptr, 0);

    bool bClicked = false;
    if (CXMouse* mouse = Mouse()) bClicked = mouse->IsButton(&m_pXButton[5], PVRTVec2(0, 100), PVRTVec2(1136, 640)) != 0;
    bool bLeave;
    // A lost battle waits for the continue decision and ignores clicks. A won one leaves on a
    // click from frame 61, or by itself at frame 600.
    if (bLost)
        bLeave = m_bArcadeContinueEnd || m_bArcadeContinueTaken;
    else
        bLeave = (m_iArcadeResultFrame > 60 && bClicked) || m_iArcadeResultFrame > 599;
    if (!bLeave) return;

    params->m_iReturnArcade = 1;
    // A set result or a running stage-clear count takes the won path, which skips the play count
    // and the game-over step below.
    if (m_bGameResultSet != 0 || m_iStageClearFrame != 0) {
        SetRenderBattle();
        return;
    }
    if (data) {
        // A continue offers the lost battle again; without one the run ends.
        if (m_bArcadeContinueTaken)
            data->m_iGameArcadePlayCount = std::max(data->m_iGameArcadePlayCount - 1, 0);
        else if (m_bArcadeContinueEnd)
            data->m_iGameArcadePlayCount = 0;
    }
    OnSetGameOver();
}

void CXGameUIStage::OnDrawGameClearArcade() {
    const CXGameUIParams* params = Params();
    if (m_iStageClearFrame != 0) {
        if (CXGameUIScene* scene = Scene()) {
            scene->m_iArcadePulse = 1;
            scene->DrawGameUIInformationArcade();
        }
        static const char* const kLabels[4] = {"TIME", "VITAL", "BONUS", "TOTAL"};
        static constexpr float kLines[4] = {210, 255, 300, 367.5f};
        for (int i = 0; i < 4; ++i) ShadowText(-1000, kLabels[i], 440, kLines[i], 50, 0);

        // Whole seconds count, at 100 points each: 2730 frames are 45 seconds and give 5500. From
        // 100 seconds on the score stays 0.
        const int64_t seconds = m_iBattleTimeFrame / 60;
        const int64_t time = std::max<int64_t>(0, 10000 - 100 * seconds);
        float hp = 0, hpMax = 100;
        if (const CXPlayer* base = PlayerBase()) {
            hp = std::max(0.0f, static_cast<float>(base->m_fHP));
            hpMax = static_cast<float>(base->m_fHPMax);
        }
        // The cast drops the fraction before the factor 100, so the score moves in hundreds: 50 of
        // 100 health gives 150, then 15000. With the time score 5500 the bonus is 20500 / 3 =
        // 6833.
        const int64_t vital = 100 * static_cast<int64_t>(300.0f * hp / std::max(hpMax, 1.0f));
        const int64_t bonus = (time + vital) / 3;
        const int gold = params ? params->m_iBattlePVPReward : 0;
        const int gems = params ? params->m_iBattleRewardGems : 0;
        // The last row shows the reward held in the parameters, gold before gems; it is not the
        // sum of the rows above.
        const int64_t total = gold != 0 ? gold : gems;
        const int64_t values[4] = {time, vital, bonus, total};
        for (int i = 0; i < 4; ++i) ShadowText(-999, CXSystemFilesText::GetComma(values[i]), 696, kLines[i], 55, 2);
        if (gems != 0)
            DrawSheet(68, 7, 1, 636, 369.5f, 0.6f);
        else
            DrawSheet(68, 7, 0, 616, 369.5f, 0.6f);
    } else if (params && params->m_iReturnArcade == 0 && !m_bArcadeContinueEnd && !m_bArcadeContinueTaken &&
               m_iArcadeResultFrame >= 2) {
        // Each digit lasts 60 frames: frame 130 shows 9 - 2 = 7. Zero appears at 540 and stays up
        // until the offer expires at 660.
        int seconds = m_iArcadeResultFrame < 600 ? 9 - m_iArcadeResultFrame / 60 : 0;
        if (m_iArcadeResultFrame >= 660) {
            // This flag is what lets the next OnMoveGameClearArcade call leave; it also stops this
            // branch from drawing again.
            m_bArcadeContinueEnd = 1;
            CloseContinuePopUps();
            seconds = 0;
        }
        DrawText(-999, CXSystemFilesText::GetComma(seconds), 568, 200, 300, c_vWhite, 1);
        DrawText(-999, "CONTINUE?", 568, 100, 50, c_vWhite, 1);
        if (ContinuePopUpShown()) {
            DrawSheet(68, 7, 0, 640, 355, 0.6f);
            DrawText(-999, CXSystemFilesText::GetComma(c_iContinuePrice), 660, 355, 55, c_vWhite, 0);
            DrawText(-1000, Text(10, 41), 568, 530, 45, c_vWhite, 1);
        }
    }
    // The move step reads this counter but does not advance it, so the pop-up, the waits and the
    // countdown all depend on this method being called.
    ++m_iArcadeResultFrame;
}
