// The tutorial title, the camera tutorial step, the hero body layout tests, blood colours and the booster
// display of the battle's start.
#include "stage/CXGameUIStage.h"

#include "battle/core/CXPlayer.h"
#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFilesText.h"
#include "render/CXFontManager.h"
#include "render/CXSystemFont.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/StageAccess.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIJoyStick.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int c_iSheetTitle = 19;
constexpr int c_iSheetBoosters = 27;

using stage_access::GetScene;

// Hero id ranges of the four body layouts.
struct XBodyRange {
    // Both ends are inclusive, so a single hero is a row with equal ends, as in {1, 45, 45}.
    int iLayout, iFirst, iLast;
};

// No two rows share an id, so at most one of the four body tests accepts a hero. Ids 39 to 44, 58
// and anything outside 1 to 70 have no row and fail all four. Keep new rows free of overlap, or
// one hero would answer to two layouts.
constexpr XBodyRange kBodyRanges[] = {
    {1, 1, 9},   {1, 13, 19}, {1, 26, 38}, {1, 45, 45}, {1, 51, 51}, {1, 56, 56}, {1, 60, 60}, {2, 10, 12},
    {3, 20, 25}, {3, 46, 47}, {3, 49, 50}, {3, 52, 55}, {3, 57, 57}, {3, 59, 59}, {3, 61, 70}, {4, 48, 48},
};

// A row counts when both its layout and its range match. Hero 48 asked for layout 3 falls between
// the rows 46-47 and 49-50 and gives 0; asked for layout 4 it gives 1.
int IsBodyLayout(int layout, int hero) {
    for (const XBodyRange& r : kBodyRanges)
        if (r.iLayout == layout && hero >= r.iFirst && hero <= r.iLast) return 1;
    return 0;
}

// Red, green and blue from 0 to 255. GetPlayerBloodColor caps its draw at 15 entries, so a shorter
// table needs a lower cap there.
constexpr unsigned char kBloodColors[15][3] = {
    {80, 255, 120}, {170, 255, 80}, {40, 150, 80}, {120, 255, 100}, {100, 255, 180}, {0, 255, 128},
    {60, 100, 60},  {90, 120, 70},  {30, 60, 40},  {80, 200, 120},  {0, 255, 64},    {102, 255, 102},
    {153, 255, 102}, {57, 255, 20}, {50, 180, 60},
};

} // namespace

int CXGameUIStage::IsSpritePlayerIDBody01(int iHero) { return IsBodyLayout(1, iHero); }
int CXGameUIStage::IsSpritePlayerIDBody02(int iHero) { return IsBodyLayout(2, iHero); }
int CXGameUIStage::IsSpritePlayerIDBody03(int iHero) { return IsBodyLayout(3, iHero); }
int CXGameUIStage::IsSpritePlayerIDBody04(int iHero) { return IsBodyLayout(4, iHero); }

PVRTVec4 CXGameUIStage::GetPlayerBloodColor(int iCount, float /*fUnused*/) {
    // iCount limits the draw to the first entries of the table: 4 picks from 0 to 3, and 40 is
    // capped to 0 to 14. Zero or less takes entry 0 without drawing, which also keeps the modulo
    // from dividing by zero.
    const int entry = iCount <= 0 ? 0 : std::rand() % std::min(iCount, 15);
    const unsigned char* c = kBloodColors[entry];
    return PVRTVec4(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1.0f);
}

void CXGameUIStage::SetCameraControllerTutorial(CXObj* pUnit) {
    auto* unit = ObjCast<CXPlayer>(pUnit);
    // The unit is left alone when it is not a CXPlayer or when the joystick hint has moved past
    // step 0. The flag below is then cleared while campaign progress is still 0 or less.
    if (!unit || GetJoyStickHintStep() != 0) return;
    if (stage_access::GetCampaignProgress() <= 0) unit->m_bPlayerMade = 0;
}

void CXGameUIStage::DrawStageTutorialRect(PVRTVec3 vPos, PVRTVec3 vScale) {
    CXGameUIScene* scene = GetScene();
    if (!scene) return;
    VXSPRITE* sheet = scene->LoadSpriteGameBattle(c_iSheetTitle);
    if (!sheet) return;
    XRenderDESC desc;
    // DrawStageTutorialTitle takes its touch box from this same motion 4, so both must change
    // together.
    desc.iCurMotion = 4;
    CXRender2D::DrawSpriteSDF(sheet, vPos, PVRTVec3(), vScale, &desc);
}

void CXGameUIStage::DrawStageTutorialTitle() {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUIScene* scene = GetScene();
    if (!m_bTutorialTitle || !params || params->m_iGameMode != 0 || !scene) return;
    // A non-zero counter of either battle ending hides the title.
    if (m_iGameOverFrame || m_iStageClearFrame) return;
    const int64_t progress = stage_access::GetCampaignProgress();
    int firstTable = 10, firstLine, secondTable, secondLine, secondFont;
    std::string suffix;
    // Both ends of the tick window count: the panel shows from tick 10 to tick 360. This branch
    // reads the tick without advancing it.
    if (progress == 12 && scene->m_iBattleGASFullTick >= 10 && scene->m_iBattleGASFullTick <= 360) {
        firstLine = 54;
        secondTable = 16;
        secondLine = 10;
        secondFont = -997;
        suffix = "!!";
    } else if (progress == 10 && m_XStageQuest.iFailed >= 1 && m_XStageQuest.iFailed <= 360) {
        firstLine = 53;
        secondTable = 10;
        secondLine = 37;
        secondFont = -1000;
        // This counter is advanced by the drawing itself. Once something else has set it to 1 it
        // grows by one per drawn frame, and at 361 the condition above fails and the panel stays
        // away.
        ++m_XStageQuest.iFailed;
    } else {
        return;
    }
    const float c = CXSurface::m_vSize.x / 2;
    DrawStageTutorialRect(PVRTVec3(c, 250, 0), PVRTVec3(1, 1, 1));
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    CXFontManager* fonts = CXSystemBasic::GetFontManager();
    CXSystemFont* font = fonts ? fonts->m_pXSystemFont : nullptr;
    if (files) {
        // The outline is set on the font manager's own font object, so the reset after the first
        // string has to come before the second line is drawn.
        if (font) font->m_iOutlineSize = 3;
        CXRender2D::DrawString(-1000, files->GetGameUIFileTXT(firstTable, firstLine), PVRTVec2(c - 450, 225), 55,
                               PVRTVec3(165 / 255.0f, 245 / 255.0f, 120 / 255.0f), 0, 1, nullptr);
        if (font) font->ResetSystemFont();
        const std::string second = files->GetGameUIFileTXT(secondTable, secondLine) + suffix;
        // The length is measured with the suffix already added, so the two exclamation marks count
        // towards the limit of 20.
        const float size = CXSystemFilesText::GetConvertStringLength(second) > 20 ? 31.5f : 35.0f;
        CXRender2D::DrawString(secondFont, second, PVRTVec2(c - 454, 275), size,
                               c_vColorCream, 0, 1, nullptr);
    }
    VXSPRITE* sheet = scene->LoadSpriteGameBattle(c_iSheetTitle);
    CXMouse* mouse = CXSystems::GetMouse();
    if (!sheet || !mouse) return;
    PVRTVec4 box;
    // The box is relative to the sprite's origin. Adding c and 250 below moves it to the point
    // where the panel was drawn, at the same scale of 1.
    CXRender2D::GetCollideBox(sheet, 4, 0, PVRTVec3(1, 1, 1), box, 0);
    if (mouse->IsTouched(TOUCH_PHASE_BEGAN, PVRTVec2(box.x + c, box.y + 250), PVRTVec2(box.z, box.w), nullptr) == 1)
        m_bTutorialTitle = 0;
}

// The icons stand 80 apart, centred on x 555: three of them land at 475, 555 and 635. The row
// rests at y 470 up to frame 90, then moves 2 per frame, reaching 442 at frame 104.
PVRTVec2 CXGameUIStage::GetBoosterUsePos(int i, int n, int f) {
    const float y = f <= 90 ? 470.0f : 470.0f - 2.0f * static_cast<float>(f - 90);
    return PVRTVec2(555.0f - 40.0f * static_cast<float>(n - 1) + 80.0f * static_cast<float>(i), y);
}

// The value is 0 up to frame 90, then jumps to 18 at frame 91 and counts down to 5 at frame 104,
// where it stays.
int CXGameUIStage::GetBoosterUseBlend(int f) { return f <= 90 ? 0 : f <= 104 ? 109 - f : 5; }

void CXGameUIStage::OnDrawGameBoosterUse() {
    CXGameUIScene* scene = GetScene();
    // While either HUD slide is non-zero the method leaves before the frame counter advances, so
    // the display waits instead of losing frames.
    if (m_vBoosterUse.empty() || !scene || scene->m_fHUDSlide[0] != 0 || scene->m_fHUDSlide[1] != 0) return;
    VXSPRITE* sheet = scene->LoadSpriteGameBattle(c_iSheetBoosters);
    const int f = m_iBoosterUseFrame;
    const int n = static_cast<int>(m_vBoosterUse.size());
    if (sheet) {
        for (int i = 0; i < n; ++i) {
            const PVRTVec2 pos = GetBoosterUsePos(i, n, f);
            XRenderDESC desc;
            desc.iBlend = GetBoosterUseBlend(f);
            desc.iCurMotion = 15;
            CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(pos, 0), PVRTVec3(), PVRTVec3(0.4f, 0.4f, 0.4f), &desc);
            // The icon goes over the motion 15 picture just drawn, reusing its description so both
            // share one blend. Any id other than 263 and 261 gets motion 0.
            desc.iCurMotion = m_vBoosterUse[i] == 263 ? 2 : m_vBoosterUse[i] == 261 ? 1 : 0;
            CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(pos, 0), PVRTVec3(), PVRTVec3(0.4f, 0.4f, 0.4f), &desc);
        }
    }
    // The counter moves by one per call, so this runs once per display. It stands outside the
    // sheet test, so the buttons get their marks even when the sheet did not load.
    if (f == 30) {
        for (CXGameUIBattleCreateButton* b : scene->m_vBattleUnitPlayer) {
            if (b->m_iType != CXGameUIBattleCreateButton::ID_TYPE_UNIT &&
                b->m_iType != CXGameUIBattleCreateButton::ID_TYPE_STAGE)
                continue;
            b->m_bBoosterUse[0] = b->m_bBoosterUse[1] = 1;
            b->m_bBoosterUseShown[0] = b->m_bBoosterUseShown[1] = 1;
        }
    }
    ++m_iBoosterUseFrame;
    // f is the value from before the increment, so frame 105 is the last one drawn. Clearing the
    // list stops further calls at the top, and zeroing the counter lets the next display start
    // from frame 0.
    if (f > 104) {
        m_iBoosterUseFrame = 0;
        m_vBoosterUse.clear();
        scene->ReleaseSpriteGameBattle(c_iSheetBoosters);
    }
}
