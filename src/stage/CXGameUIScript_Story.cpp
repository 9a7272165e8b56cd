// The story scene: five picture pages with typed lines, an ending picture and a caption, left through
// the view's fade-out while the battle clock stands.
#include "stage/CXGameUIScript.h"

#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFilesText.h"
#include "render/VXSPRITE.h"
#include "shell/CXButton.h"
#include "shell/CXMouse.h"
#include "shell/CXSystemBasic.h"
#include "stage/ScenePanelAccess.h"
#include "stage/StageEndAccess.h"

#include <algorithm>
#include <cmath>

using namespace scene_panel;

namespace {

// Compared with m_iPageHold, which can rise by more than one per frame, so it is an upper limit of
// the wait.
constexpr int c_iPageHoldFrames = 180;

void DrawStorySheet(int iMotion, int iFrame, float x, float y, float fScale, int iBlend = 0) {
    if (GetSheet(CXGameUIScript::c_iSheetStory))
        stage_end::DrawSheet(CXGameUIScript::c_iSheetStory, iMotion, iFrame, x, y, fScale, iBlend);
}

} // namespace

// Returns 0 only on the call that loaded the scene. The battle clock then stands until FinishStory
// sets it running.
int CXGameUIScript::LoadSceneStory() {
    if (m_iStoryEnd != 0 || m_bStoryScene != 0) return 1;
    SetGameSpeed(0);
    LoadSheet(c_iSheetStory, "ui_scene01");
    stage_end::LoadText("context_battlestory01", c_iTextStory);
    stage_end::LoadText("context_battleinformation01", c_iTextInformation);
    PlayLoopAlone(7);
    RestartFade(0);
    m_bStoryScene = 1;
    return 0;
}

// Shared by the story and the map dialogue; length is in characters. The caller counts m_iTyped
// up, and the hold starts only when it passes the length, so an empty line also gets its hold.
// False means that the page has just turned and the caller must not draw the old line.
bool CXGameUIScript::StepTypewriter(int length) {
    if (m_iTyped > length) {
        m_iTyped = length;
        // While a full line waits, the caller still counts m_iTyped past the end. Each such
        // overshoot adds one to the hold on top of the count below, so with a character every two
        // frames the hold gains 3 per two frames and lasts about 120.
        ++m_iPageHold;
    }
    if (m_iPageHold != 0 && m_iPageHold++ >= c_iPageHoldFrames) {
        ++m_iPage;
        m_iTyped = 0;
        m_iPageHold = 0;
        return false;
    }
    return true;
}

// Only counters already running are raised, so a touch cannot start a phase early. A hold of 10
// becomes 180 and turns the page on the next typewriter step.
void CXGameUIScript::FastForward(bool bStoryEnd) {
    if (m_iPageTick != 0) m_iPageTick += 3;
    if (m_iTyped != 0) m_iTyped += 3;
    if (m_iPageHold != 0) m_iPageHold += 170;
    if (bStoryEnd && m_iStoryEnd != 0) m_iStoryEnd += 3;
}

void CXGameUIScript::OnDrawSceneStory() {
    if (!m_bStoryScene || IsBattleRunning()) return;
    // Copies from the start of the frame; m_iStoryEnd itself can become 1 further down.
    const int V = m_iPageTick, W = m_iStoryEnd;
    CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, 1), nullptr);

    const int p = m_iPage;
    // Pages 0 to 4 use the motion of the same number; from page 5 the last picture stays and the
    // end count starts.
    const int motion = p >= 5 ? 4 : p;
    if (p >= 5 && m_iStoryEnd == 0) m_iStoryEnd = 1;
    // A sine of 3 units over 180 counts: count 45 is 90 degrees and gives +3. Page 3 stands still.
    const float wobble =
        p == 3 ? 0.0f : 3.0f * std::sin(static_cast<float>(2 * (m_fDrawCount % 180)) * 3.14159265f / 180.0f);
    DrawStorySheet(motion, 0, 568, 320 + wobble, 1);
    DrawStorySheet(0, 3, 568, 320, 1 + 0.01f * wobble);
    DrawStorySheet(motion, 1, 568, 320 + wobble, 1, 11);

    if (V > 30 && W <= 60 && m_iStoryEnd == 0) {
        const CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
        // Lines are counted in the first language slot whatever the player's language.
        const int n = files ? files->GetGameUIFileTXTCount(c_iTextStory, 0) : 0;
        // A page without a line types an empty text, so it still passes after its hold.
        const std::string line = p < n ? stage_end::Text(c_iTextStory, std::min(p, n - 1)) : std::string();
        if (StepTypewriter(CXSystemFilesText::GetConvertStringLength(line)))
            DrawStyledText(-1000, CXSystemFilesText::GetSubStr(line, 0, std::max(m_iTyped, 1)), PVRTVec2(150, 515), 60,
                           c_vColorCream, 0, 1, XTextStyle{.iOutline = 3});
        if (m_fDrawCount % 2 == 0) ++m_iTyped;
    } else if (W > 60) {
        DrawStorySheet(4, 2, 568, 320, 1);
        if (m_iStoryEnd > 90)
            DrawStyledText(-1000, stage_end::Text(c_iTextInformation, 4), PVRTVec2(568, 580), 80, c_vColorCream, 1, 1,
                           XTextStyle{});
    }

    if (V > 90) {
        CXButton& skip = m_pSceneButtons[1];
        // Once the end picture shows, the whole screen is the button. Before that it is the box of
        // the skip icon, taken at the icon's scale 0.7 and moved to where it is drawn.
        PVRTVec2 pos(0, 0), size(1136, 1136);
        if (W <= 60) {
            PVRTVec4 box;
            CXRender2D::GetCollideBox(GetSheet(c_iSheetStory), 0, 2, PVRTVec3(0.7f, 0.7f, 1), box, 0);
            pos = PVRTVec2(box.x + 1040, box.y + 55);
            size = PVRTVec2(box.z, box.w);
        }
        CXMouse* mouse = stage_end::Mouse();
        if (mouse && mouse->IsButton(&skip, pos, size, 1, 0) && m_iSceneExit == 0) {
            m_iSceneExit = 1;
            stage_end::PlayWave(101);
        }
        if (m_iSceneExit == 0 && m_iStoryEnd >= 301) {
            // Starting at 2 instead of 1 marks no difference in the steps that follow: both count
            // up to 30, where the fade begins.
            m_iSceneExit = 2; // leaves by itself about five seconds after the end picture
        } else if (m_iSceneExit == 30) {
            if (!IsFadingOut()) {
                RestartFade(1);
                // Returns before the counters, so the exit stays at 30 until the fade is seen
                // running on the next frame.
                return;
            }
            ++m_iSceneExit;
        } else if (m_iSceneExit >= 31) {
            if (!IsFadingOut()) {
                FinishStory();
                return;
            }
            ++m_iSceneExit;
        } else {
            if (W <= 60 && m_iSceneExit == 0) DrawStorySheet(0, 2, 1040, 55, skip.m_iPressed ? 0.77f : 0.7f);
            if (m_iSceneExit != 0) ++m_iSceneExit;
        }
    }

    ++m_iPageTick;
    if (m_iSceneExit == 0) {
        if (stage_end::IsScreenTouched(TOUCH_PHASE_BEGAN)) m_iTouchHold = 1;
        if (stage_end::IsScreenTouched(TOUCH_PHASE_ENDED)) m_iTouchHold = 0;
        // Applies on each frame of the hold and, unlike in the dialogue, also speeds up the end
        // count.
        if (m_iTouchHold) FastForward(true);
    } else {
        m_iTouchHold = 0;
    }
    if (m_iStoryEnd != 0) ++m_iStoryEnd;
}

// Clears both values that LoadSceneStory checks. m_iSceneExit keeps its count, and
// LoadSceneGameMap does nothing while that is non-zero.
void CXGameUIScript::FinishStory() {
    SetBattleRunning(1);
    m_bStoryScene = 0;
    m_iStoryEnd = 0;
    FreeSheet(c_iSheetStory);
    stage_end::ReleaseText(c_iTextStory);
    stage_end::ReleaseText(c_iTextInformation);
}
