// The HUD's panels and titles: tip panel, stage-number title, emergency-support card, arcade base-HP
// panel, deck hint, the wave-mode auto-save and the members nothing calls.
#include "battle/core/CXObj.h"
#include "battle/core/CXPlayer.h"
#include "constants/LayoutConstants.h"
#include "platform/Log.h"
#include "platform/Texture.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFiles.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXEngine.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/HUDAccess.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using hud::GameMode;
using hud::IsPopUpOpen;
using hud::IsViewChanging;
using hud::Text;

namespace sr = scene_records;

// Slots in m_pHUDTouch. The tip panel and the support card each hand IsButton a slot of their own,
// so a press on one is not tracked as a press on the other.
constexpr int kTouchTip = 3, kTouchCard = 4;
constexpr int kStageGoalTable = 25;
// Colours are written as 0 to 255 and divided down to the 0 to 1 range that the draw calls take.
const PVRTVec3 kPanelText = PVRTVec3(90, 55, 20) / 255.0f;

// The tip panel's look per hint kind: sheet, motion, frame, y (-1: the hint row's y), scale, text.
struct TipRow {
    int iSheet, iMotion, iFrame;
    float x, y; // x -1: the screen's centre; y -1: 250, or 145 from campaign progress 3
    float fScale;
    int iTable, iLine; // table -1: the stage-goal text
};
// Indexed by m_iHintKind through TipRowOf, so the order of the rows is part of the data. A new
// kind goes at the end, and the assert below must be raised with it.
constexpr TipRow kTipRows[] = {
    {17, 43, 1, -1, 444, 1.0f, -1, 0},  // 0: the stage goal
    {17, 43, 2, -1, 444, 0.9f, 10, 16}, // 1: no minerals
    {18, 0, 5, 270, 140, 0.5f, 10, 16}, // 2: a bubble, its text shown from the start
    {17, 43, 3, -1, -1, 0.9f, 10, 17},  // 3
    {17, 43, 3, -1, -1, 0.9f, 10, 18},  // 4
    {17, 43, 3, -1, -1, 0.9f, 10, 19},  // 5
    {17, 43, 2, -1, 444, 1.0f, 10, 15}, // 6
    {17, 43, 3, -1, -1, 0.9f, 10, 20},  // 7
    {17, 43, 3, -1, -1, 0.9f, 10, 21},  // 8
    {17, 43, 3, -1, -1, 0.9f, 10, 22},  // 9
    {17, 43, 3, -1, -1, 0.9f, 15, 63},  // 10
    {17, 43, 3, -1, -1, 0.9f, 10, 33},  // 11
};
constexpr int kTipKinds = static_cast<int>(std::size(kTipRows));
static_assert(kTipKinds == 12);
// Used in place of a kTipRows entry while m_pStageTip is set. It sits lower, at y 564, and its
// table of -1 again stands for the stage-goal text.
constexpr TipRow kStageTipRow = {17, 43, 0, -1, 564, 1.0f, -1, 0};

// A kind outside 0 to 11 falls back to row 0, the stage goal, so -1 or 12 cannot read past the
// table.
const TipRow& TipRowOf(int kind) { return kind >= 0 && kind < kTipKinds ? kTipRows[kind] : kTipRows[0]; }

float Sine(float degrees) { return std::sin(degrees * std::numbers::pi_v<float> / 180.0f); }

// Shared gate of the stage title and the support card. The battle clock must have started, with no
// view change, popup, scripted hold or finished stage. A null stage does not block it.
bool IsBattleRunning(const CXGameUIScene& scene) {
    const CXGameUIStage* stage = scene.m_pXGameUIStage;
    return scene.m_iGameStartTick != 0 && !IsViewChanging() && !IsPopUpOpen() &&
           !(stage && (stage->m_iScriptedSceneHold || stage->IsGameStageEnd()));
}

} // namespace

std::string CXGameUIScene::GetStageGoalText(int stageType, int goalKind) {
    static constexpr struct {
        int iType, iLine;
    } kGoals[] = {{3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {10, 7}, {12, 9}};
    for (const auto& g : kGoals)
        if (g.iType == stageType) return Text(kStageGoalTable, stageType == 5 && goalKind == 2 ? 8 : g.iLine);
    return std::string();
}

// A set m_pStageTip wins over the hint kind and works before the battle starts. Without it the
// text stays empty until m_iGameStartTick is nonzero, and then comes from the hint's row.
std::string CXGameUIScene::GetTipText() const {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int goalKind = params ? params->m_iStageGoalKind : 0;
    if (m_pStageTip) return GetStageGoalText(*m_pStageTip, goalKind);
    if (m_iGameStartTick == 0) return std::string();
    const TipRow& row = TipRowOf(m_iHintKind);
    if (row.iTable < 0) return GetStageGoalText(params ? params->m_iStageType : 0, goalKind);
    return Text(row.iTable, row.iLine);
}

void CXGameUIScene::DrawGameUIInformationTips() {
    // m_iTipTick is both the switch and the clock: 0 means no panel. The early returns come before
    // the increment, so a popup or a missing text pauses the panel instead of using up its time.
    if (m_iTipTick == 0 || IsPopUpOpen()) return;
    const bool bBattle = m_iGameStartTick != 0;
    if (bBattle && sr::OptionsExtWord(sr::OFS_DECK_HINT) == 3 && m_iNewDeckCount[1] != 0 && m_iNewDeckCount[2] != 0)
        return;
    // These are the two sheets the tip rows name. They are requested before m_pXSpriteUI is read
    // below.
    LoadSpriteGameBattle(17);
    LoadSpriteGameBattle(18);
    const std::string text = GetTipText();
    if (text.empty()) return;
    const TipRow& row = m_pStageTip ? kStageTipRow : TipRowOf(m_iHintKind);
    const bool bBubble = !m_pStageTip && m_iHintKind == 2;
    const int tick = m_iTipTick++;
    float y = row.y >= 0 ? row.y : (sr::GetCampaignProgress() >= 3 ? 145.0f : 250.0f);
    // Two full swings of 10 units. Tick 5 gives 180 degrees and offset 0; tick 29 would give 900
    // degrees, again 0, so the panel comes to rest without a jump.
    if (tick >= 5 && tick <= 28) y += 10 * Sine(30.0f * static_cast<float>(tick + 1));
    const float x = row.x >= 0 ? row.x : 568.0f;
    VXSPRITE* sheet = m_pXSpriteUI[row.iSheet];

    // A tap from frame 11 or the timeout at 150 starts the closing.
    if (m_iTipClose == 0 && sheet && m_pHUDTouch && tick >= 11)
        if (CXMouse* mouse = CXSystems::GetMouse()) {
            PVRTVec4 box;
            // The box holds an offset in x and y and a size in z and w. It is measured with the
            // row's own scale, so the touch area matches the panel as drawn.
            CXRender2D::GetCollideBox(sheet, row.iMotion, row.iFrame, PVRTVec3(row.fScale, row.fScale, row.fScale), box, 0);
            if (mouse->IsButton(&m_pHUDTouch[kTouchTip], PVRTVec2(x + box.x, y + box.y), PVRTVec2(box.z, box.w)))
                m_iTipClose = 1;
        }
    if (m_iTipClose == 0 && tick >= 150) m_iTipClose = 1;
    int appear = 0;
    bool bShowText = true;
    if (m_iTipClose != 0) {
        // The closing counter starts at 1, so the blend falls from 17 to 5 over 13 frames. The
        // text vanishes at once, except in the bubble, which keeps it to the end.
        const int count = m_iTipClose++;
        appear = 18 - count;
        bShowText = bBubble;
        // The 14th closing frame draws nothing and clears all three fields together. A leftover
        // m_iTipClose would make the next panel start out closing, and a leftover kind would pick
        // the wrong row.
        if (count >= 14) {
            m_iTipTick = 0;
            m_iTipClose = 0;
            m_iHintKind = 0;
            if (bBattle)
                if (CXSystemFiles* files = sr::SystemFiles()) files->ResetGameUIFileTXT(kStageGoalTable);
            return;
        }
    } else if (tick <= 12) {
        // The opening blend climbs with the tick, from 7 at tick 1 to 18 at tick 12. From tick 13
        // until closing, appear stays 0 and the text is shown.
        appear = tick + 6;
        bShowText = bBubble;
    }
    if (sheet) {
        XRenderDESC desc;
        desc.iCurMotion = row.iMotion;
        desc.iCurFrame = row.iFrame;
        desc.iBlend = appear;
        CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(x, y, 0), PVRTVec3(), PVRTVec3(row.fScale, row.fScale, row.fScale),
                                  &desc);
    }
    if (bShowText) CXRender2D::DrawString(-997, text, PVRTVec2(x, y), 35, kPanelText, 1, 1, nullptr);
}

// Shows the stage number in game mode 0 only. m_bStageTitleDone is set once the title has run out
// and keeps it from showing again while it stays set.
void CXGameUIScene::OnDrawUIGetReadyFight() {
    if (GameMode() != 0 || m_bStageTitleDone || !IsBattleRunning(*this)) return;
    if (m_iGameStartTick < 15) return;
    // Two limits end the title: the battle clock passing 135, or the title's own counter reaching
    // 121. The first also ends it when a popup has held up the counter.
    if (m_iGameStartTick > 135 || m_iStageTitleTick >= 121) {
        m_bStageTitleDone = 1;
        return;
    }
    // Dragging the map hurries the title away. At 16 a frame the counter passes 121 after 8
    // frames, since 8 * 16 = 128.
    m_iStageTitleTick += m_iMapCameraDrag != 0 ? 16 : 1;
    const int64_t stage = CXGameUIParams::ms_pSingleton ? CXGameUIParams::ms_pSingleton->GetCurrentStage() + 1 : 1;
    CXRender2D::DrawString(-999, "STAGE " + CXSystemFiles::GetComma(stage), PVRTVec2(568, 240), 100,
                           c_vColorGold, 1, 1, nullptr);
}

// Runs only after m_iEmergencySupportTick has been set nonzero. The card waits through tick 14,
// shows from 15 to 135, and ends by timeout or by a tap.
void CXGameUIScene::OnDrawUIEmergencySupport() {
    if (GameMode() != 0 || m_iEmergencySupportTick == 0 || m_bEmergencySupportDone || !IsBattleRunning(*this)) return;
    const int tick = ++m_iEmergencySupportTick;
    if (tick <= 14) return;
    // Releases sheet 21, so the card pointer must not be used after this call. Both callers do
    // nothing more with it. The done flag blocks a second showing.
    auto End = [this] {
        ReleaseSpriteGameBattle(21);
        m_iEmergencySupportTick = 0;
        m_bEmergencySupportDone = 1;
    };
    if (tick > 135) {
        End();
        return;
    }
    VXSPRITE* card = m_pXSpriteUI[21];
    // The sheet is not loaded here. Without it nothing is drawn, but the tick above still
    // advances, so the card still ends on time.
    if (!card) return;
    const PVRTVec3 at(568, 270, 0);
    XRenderDESC desc;
    desc.iBlend = 16;
    CXRender2D::DrawSpriteSDF(card, at, PVRTVec3(), PVRTVec3(1, 1, 1), &desc);
    const std::string title = Text(9, 8);
    const std::string body = Text(9, 9);
    // size() counts bytes, not letters, so text with multi-byte characters reaches the smaller
    // font sooner. The body line below works the same way, with its limit at 31.
    CXRender2D::DrawString(-1000, title, PVRTVec2(at.x, at.y - 15), title.size() >= 16 ? 63 : 70,
                           PVRTVec3(253, 203, 36) / 255.0f, 1, 1, nullptr);
    CXRender2D::DrawString(-1000, body, PVRTVec2(at.x, at.y + 30), body.size() >= 31 ? 36 : 40,
                           PVRTVec3(251, 251, 246) / 255.0f, 1, 1, nullptr);
    if (!m_pHUDTouch) return;
    if (CXMouse* mouse = CXSystems::GetMouse()) {
        PVRTVec4 box;
        CXRender2D::GetCollideBox(card, 0, 0, PVRTVec3(1, 1, 1), box, 0);
        if (mouse->IsButton(&m_pHUDTouch[kTouchCard], PVRTVec2(at.x + box.x, at.y + box.y), PVRTVec2(box.z, box.w)))
            End();
    }
}

// Runs in game mode 2 while m_iArcadePulse is nonzero, and advances it once per call. After pulse
// 65 it returns to 0 and the panel is gone until the pulse is set again.
void CXGameUIScene::DrawGameUIInformationArcade() {
    if (GameMode() != 2 || m_iArcadePulse == 0) return;
    const int pulse = m_iArcadePulse++;
    if (pulse > 65) {
        m_iArcadePulse = 0;
        return;
    }
    // Both bars fill together as an animation: pulse 20 gives 40 percent, and from pulse 50 on
    // they stay at 100. These values hold only until the stage has ended.
    float fill[2] = {pulse < 50 ? 2.0f * pulse : 100.0f, pulse < 50 ? 2.0f * pulse : 100.0f};
    const CXGameUIStage* stage = m_pXGameUIStage;
    if (stage && stage->IsGameStageEnd()) {
        // The bases' HP once the stage has ended; a side that lost shows 0.
        const CXObj* bases[2] = {m_pBattleBase.Get(0), m_pBattleBase.Get(1)};
        for (int i = 0; i < 2; ++i) {
            const auto* p = ObjCast<const CXPlayer>(bases[i]);
            // A base with 300 of 1200 HP gives 25. The test on m_fHPMax prevents a division by
            // zero, and a missing base counts as 0.
            fill[i] = p && p->m_fHPMax > 0 ? 100.0f * static_cast<float>(p->m_fHP) / static_cast<float>(p->m_fHPMax) : 0;
        }
    }
    VXSPRITE* frame = LoadSpriteGameBattle(43);
    VXSPRITE* bar = LoadSpriteGameBattle(44);
    XRenderDESC desc;
    if (frame) CXRender2D::DrawSpriteSDF(frame, PVRTVec3(568, 100, 0), PVRTVec3(), PVRTVec3(0.6f, 0.6f, 0.6f), &desc);
    if (bar && bar->pBitmap && bar->pBitmap->pTexture) {
        const float w = static_cast<float>(bar->pBitmap->pTexture->GetPixelWidth()) * 0.6f;
        const float h = static_cast<float>(bar->pBitmap->pTexture->GetPixelHeight()) * 0.6f;
        XRenderDESC b;
        b.pBitmap = bar->pBitmap;
        // The clamp keeps a bar inside its frame even if HP lies above the maximum or below zero.
        const float pw = w * std::clamp(fill[0], 0.0f, 100.0f) / 100, ew = w * std::clamp(fill[1], 0.0f, 100.0f) / 100;
        // This bar keeps its right edge at 546 and grows to the left, while the other grows right
        // from 588. Dividing by 0.6 turns the width back into texture pixels, so the bar is
        // cropped, not squeezed. With a 200-pixel texture and a fill of 50, pw is 60, x is 486 and
        // 100 pixels are taken.
        CXRender2D::DrawSprite(546 - pw, 100 - h / 2, pw, h, 0, 0, pw / 0.6f, h / 0.6f, &b, PVRTVec3());
        CXRender2D::DrawSprite(588, 100 - h / 2, ew, h, 0, 0, ew / 0.6f, h / 0.6f, &b, PVRTVec3());
    }
    if (frame) {
        // Frame 1 is drawn after the bars so that it lies over them; frame 0 went under them.
        desc.iCurFrame = 1;
        CXRender2D::DrawSpriteSDF(frame, PVRTVec3(568, 100, 0), PVRTVec3(), PVRTVec3(0.6f, 0.6f, 0.6f), &desc);
    }
}

// Needs option word value 3, a nonzero count in deck 1 or 2, and at least one button in either
// list. Any scripted hold hides the hint.
void CXGameUIScene::DrawGameUIInformationTutorial() {
    if (m_iGameStartTick == 0 || sr::OptionsExtWord(sr::OFS_DECK_HINT) != 3) return;
    if (m_iNewDeckCount[1] == 0 && m_iNewDeckCount[2] == 0) return;
    if (m_vNewDeckButton[1].empty() && m_vNewDeckButton[2].empty()) return;
    if (m_pXGameUIStage && m_pXGameUIStage->m_iScriptedSceneHold) return;
    VXSPRITE* sheet = LoadSpriteGameBattle(18);
    if (!sheet) return;
    // The integer division moves the angle 30 degrees every second tick, so one swing takes 24
    // ticks and y runs between 434 and 454.
    const float y = 444 + 10 * Sine(30.0f * static_cast<float>(m_iTick / 2));
    XRenderDESC desc;
    desc.iCurFrame = 1;
    CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(568, y, 0), PVRTVec3(), PVRTVec3(0.7f, 0.7f, 0.7f), &desc);
    CXRender2D::DrawString(-997, Text(7, 23), PVRTVec2(568, y), 35, kPanelText, 1, 1, nullptr);
}

void CXGameUIScene::OnCheckWaveModeSaved() {
    const int mode = GameMode();
    const CXGameUIStage* stage = m_pXGameUIStage;
    // The test for a clock of 0 matters: 0 % 36000 is 0, so without it a battle that has not
    // started would save on every call.
    if (m_iGameStartTick == 0 || (mode != 4 && mode != 7) || (stage && stage->IsGameStageEnd())) return;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (mode == 7 && params && params->m_bZombiesAlly) OnCheckBattleGAS(2);
    if (m_iGameStartTick % 36000 == 0) {
        m_iWaveModeSavedTick = 1;
        SetWaveModeSaved();
    } else if (m_iWaveModeSavedTick != 0 && m_iWaveModeSavedTick++ >= 90) {
        m_iWaveModeSavedTick = 0;
    }
}

void CXGameUIScene::OnCheckShowdownSaved() {
    CXGames* games = CXSystems::GetGames();
    if (GameMode() != 8 || !games || !games->m_bShowdownGoldPending) return;
    plat::Log("OnCheckShowdownSaved");
    // Clearing the flag makes this act once for each time it is raised.
    games->m_bShowdownGoldPending = 0;
}

// Draws only the entries with ID 392 and skips null ones. MoveGameUIInformationMenuMini picks the
// same entries for their movement.
void CXGameUIScene::DrawGameUIInformationMenuMini() {
    for (CXGameUIBattleMiniShop* entry : m_vMiniShopVersion)
        if (entry && entry->m_iID == 392) entry->OnRender2D();
}

void CXGameUIScene::OnDrawUICutSceneFx() {
    if (m_iCutSceneFlash == 0) return;
    // Started at 1, the counter paints the screen white on 2 and 4, leaves 1, 3 and 5 alone, and
    // resets on 6: two flashes with gaps between them.
    const int old = m_iCutSceneFlash++;
    if (old > 5) {
        m_iCutSceneFlash = 0;
    } else if (old % 2 == 0) {
        CXRender2D::DrawRectFull(PVRTVec4(1, 1, 1, 1), nullptr);
    }
}
