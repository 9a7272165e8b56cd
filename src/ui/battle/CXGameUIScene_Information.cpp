// The battle-information banner: set by the support events, slid in and out by the HUD drawing.
#include "ui/battle/CXGameUIScene.h"

#include "render/CXFontManager.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFont.h"
#include "render/CXSystemFiles.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"

#include <cstdio>

namespace {

constexpr int c_iBannerSheet = 20;
constexpr int c_iBannerText = 44;

} // namespace

// Restarts the banner from its hidden place on the left, even if one is already showing. The title
// is entry 0 of the text file and the body is entry bodyLine; OnDrawUIBattleInfomation then moves,
// draws and ends it.
void CXGameUIScene::SetBattleInformation(int bodyLine) {
    LoadSpriteGameBattle(c_iBannerSheet);
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    char name[256];
    std::snprintf(name, sizeof name, "context_battleinformation%02d", 1);
    if (files) files->LoadFileTXT(name, c_iBannerText);
    XGameDrawUIBattleInformation& b = m_XGameDrawUIBattleInformation;
    b.Reset();
    b.iSpriteSlot = c_iBannerSheet;
    b.iTick = 1;
    b.iShowTick = 90;
    b.iDirect = 1;
    // -307.2 is -512 * 0.6, and the drawing stops the slide at 256 * 0.6 = 153.6. At 30 a draw,
    // the 460.8 between them takes 16 draws.
    b.x = -307.2f;
    b.y = 213.6f;
    b.z = 0;
    b.fHiddenX = b.x;
    b.fScale = 0.6f;
    if (files) {
        b.strTitle = files->GetGameUIFileTXT(c_iBannerText, 0);
        b.strBody = files->GetGameUIFileTXT(c_iBannerText, bodyLine);
    }
}

void CXGameUIScene::OnDrawUIBattleInfomation() {
    XGameDrawUIBattleInformation& b = m_XGameDrawUIBattleInformation;
    if (b.iSpriteSlot <= 0 || b.iSpriteSlot >= c_iSpriteUICount) return;
    // This return comes before the tick, so a banner caught by a stage clear or game over neither
    // moves nor ages.
    if (m_pXGameUIStage && (m_pXGameUIStage->m_iStageClearFrame != 0 || m_pXGameUIStage->m_iGameOverFrame != 0)) return;
    VXSPRITE* sheet = m_pXSpriteUI[b.iSpriteSlot];
    if (!sheet) return;
    const int old = b.iTick++;
    // iTick starts at 1 and iShowTick is 90, so the 90th draw turns the slide round.
    if (old >= b.iShowTick && b.iDirect == 1) b.iDirect = -1;
    b.x += 30.0f * static_cast<float>(b.iDirect);
    const float s = b.fScale;
    if (b.iDirect > 0 && b.x > 256 * s) b.x = 256 * s;
    if (b.iDirect < 0 && b.x < b.fHiddenX) {
        // The sheet is released here, so this draw must end before it reaches the drawing calls
        // below.
        b.Reset();
        ReleaseSpriteGameBattle(c_iBannerSheet);
        if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->ResetGameUIFileTXT(c_iBannerText);
        return;
    }
    // An exact match on the tick plays the sound once per banner, on its ninth draw.
    if (old == 9) CXMusic::OnPlayWave(84, -1, 0, -1.0f);
    // Ticks 30 to 59 show motion 1, the others motion 0.
    const int motion = old >= 30 && old < 60 ? 1 : 0;
    XRenderDESC desc;
    desc.iCurMotion = motion;
    if (motion < sheet->nSprCount && sheet->pMotion)
        desc.iCurFrame = GetFrameOfTick(m_iTick, sheet->pMotion[motion].fDelay, sheet->pMotion[motion].nFrameCount);
    CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(b.x, b.y, b.z), PVRTVec3(), PVRTVec3(s, s, s), &desc);
    CXRender2D::DrawString(-997, b.strTitle, PVRTVec2(b.x + 175 * s, b.y - 105 * s), 47 * s,
                           PVRTVec3(50 / 255.0f, 210 / 255.0f, 1.0f), 0, 1, nullptr);
    CXFontManager* fonts = CXSystemBasic::GetFontManager();
    if (CXSystemFont* font = fonts ? fonts->m_pXSystemFont : nullptr) {
        font->DrawString(b.strBody, PVRTVec2(b.x + 370 * s, b.y - 45 * s), 60 * s, PVRTVec3(1, 1, 1), 1, 1);
        font->ResetSystemFont();
    }
}
