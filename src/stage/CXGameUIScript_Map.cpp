// The game-map scene: a campaign map of one of ten layouts, an optional dialogue, three place names and
// a dotted path over the markers of the last three stages; it zooms in and fades out into the battle.
#include "stage/CXGameUIScript.h"

#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFilesText.h"
#include "render/CXTransform.h"
#include "render/VXSPRITE.h"
#include "shell/CXMouse.h"
#include "stage/CXGameUIStage.h"
#include "stage/ScenePanelAccess.h"
#include "stage/StageEndAccess.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cmath>

using namespace scene_panel;

namespace {

// iLine is a line of the c_iTextInformation table; x and y are the place before the map's pan is
// added.
struct XMapPlaceName {
    int iLine;
    float x, y;
};

struct XMapLayoutRow {
    int iSheet;
    XSceneMapLayout path;
    XMapPlaceName names[3];
};

constexpr int c_iLayoutCount = 10;
// LoadSceneGameMap takes a background stage id below 8 as the row, so rows 8 and 9 are reached
// only through a value already in m_iMapLayout.
const XMapLayoutRow c_XMapLayouts[c_iLayoutCount] = {
    {77, {{{300, 130, 0}, {360, 340, 0}, {690, 340, 0}}}, {{5, 918, 515}, {6, 921, 172}, {7, 148, 510}}},
    {77, {{{250, 170, 0}, {425, 295, 0}, {660, 415, 0}}}, {{8, 810, 512}, {9, 568, 120}, {10, 180, 454}}},
    {77, {{{190, 275, 0}, {385, 410, 0}, {725, 305, 0}}}, {{11, 469, 81}, {12, 962, 145}, {13, 168, 530}}},
    {77, {{{190, 195, 0}, {485, 330, 0}, {790, 460, 0}}}, {{14, 973, 534}, {15, 199, 535}, {16, 750, 105}}},
    {78, {{{130, 175, 0}, {475, 355, 0}, {760, 420, 0}}}, {{17, 154, 530}, {18, 982, 115}, {19, 850, 567}}},
    {78, {{{100, 185, 0}, {510, 195, 0}, {705, 400, 0}}}, {{20, 770, 518}, {21, 170, 366}, {22, 945, 165}}},
    {78, {{{120, 420, 0}, {400, 295, 0}, {625, 410, 0}}}, {{23, 247, 550}, {24, 177, 111}, {25, 985, 393}}},
    {78, {{{120, 420, 0}, {400, 295, 0}, {705, 300, 0}}}, {{26, 960, 512}, {27, 568, 90}, {28, 305, 566}}},
    {77, {{{245, 115, 0}, {565, 245, 0}, {605, 475, 0}}}, {{28, 150, 570}, {29, 850, 570}, {30, 970, 105}}},
    {77, {{{120, 420, 0}, {400, 295, 0}, {855, 430, 0}}}, {{31, 150, 570}, {32, 850, 570}, {33, 970, 105}}},
};

constexpr float c_fDotSpacing = 22.0f;
const PVRTVec3 c_vMapText(0.839f, 0.804f, 0.620f);
const PVRTVec3 c_vMapMiddle(0.694f, 0.478f, 0.227f);
const PVRTVec3 c_vScreenCentre(568, 320, 0);

// Null while there is no scene; the drawing then goes on without a tint.
CXGameUIStage* Stage() {
    CXGameUIScene* s = stage_end::Scene();
    return s ? s->m_pXGameUIStage : nullptr;
}

float Length(const PVRTVec3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

void DrawMapSheet(int iSheet, int iMotion, int iFrame, PVRTVec3 vPos, PVRTVec3 vScale, int iBlend = 0,
                  float fAlpha = 255) {
    VXSPRITE* sheet = GetSheet(iSheet);
    if (!sheet) return;
    XRenderDESC desc;
    desc.iCurMotion = iMotion;
    desc.iCurFrame = iFrame;
    desc.iBlend = iBlend;
    desc.fAlpha = fAlpha;
    CXRender2D::DrawSpriteSDF(sheet, vPos, PVRTVec3(), vScale, &desc);
}

// The dots one path segment shows this frame; counts the next step on once the segment is complete.
int SegmentDots(const PVRTVec3& from, const PVRTVec3& to, int iStep, bool bLeaving, int& iNext) {
    // Whole spacings that fit in the segment. Layout 0's first segment, (300, 130) to (360, 340),
    // is about 218.4 long, so n = 9.
    const int n = static_cast<int>(Length(to - from) / c_fDotSpacing);
    // One dot appears every two steps. With n = 9 the segment counts as complete from step 20, and
    // from then on iNext rises on each frame, which is what drives the following segment. Leaving
    // forces completion at once.
    int shown = bLeaving ? n + 1 : iStep / 2;
    if (shown > n) {
        ++iNext;
        shown = n;
    }
    return shown;
}

} // namespace

// Returns 0 only on the call that loaded the scene. A result of 1 covers a map that is switched
// off, already showing or being left, and a layout that was refused.
int CXGameUIScript::LoadSceneGameMap() {
    if (m_bMapSceneOff != 0 || m_bMapScene != 0 || m_iSceneExit != 0) return 1;
    if (!m_bMapSceneForced) {
        // An id of 8 or more leaves m_iMapLayout as it was; a negative one is taken over and then
        // caught by the range check below.
        if (const CXGameUIStage* stage = Stage(); stage && stage->m_iBackGndStageID < 8)
            m_iMapLayout = stage->m_iBackGndStageID;
    }
    // A layout without a path table would never end and keep the battle clock stopped.
    if (m_iMapLayout < 0 || m_iMapLayout >= c_iLayoutCount) {
        plat::LogWarning("game map: layout %d has no path, the battle goes on without the map", m_iMapLayout);
        return 1;
    }
    // The clock is stopped only after the layout check, so a refused layout leaves the battle
    // running.
    SetGameSpeed(0);
    const XMapLayoutRow& row = c_XMapLayouts[m_iMapLayout];
    m_iMapSheet = row.iSheet;
    if (GetSheet(m_iMapSheet)) return 1;
    LoadSheet(m_iMapSheet, m_iMapSheet == c_iSheetMapB ? "ui_scene03" : "ui_scene02");
    stage_end::LoadText("context_battleinformation01", c_iTextInformation);
    PlayLoopAlone(3);
    RestartFade(0);
    m_bMapScene = 1;
    delete[] m_pMapPath;
    // Owned by this object and allocated as an array of one, to match the delete[] here and in
    // FinishGameMap.
    m_pMapPath = new XSceneMapLayout[1]{row.path};
    if (m_iDialogue != 0) {
        if (GetSheet(c_iSheetDialogue)) return 1;
        LoadSheet(c_iSheetDialogue, "ui_scene04");
        LoadSheet(c_iSheetDialogueMarker, "ui_scene04_01");
        stage_end::LoadText("context_battleinformation02", c_iTextDialogue);
        stage_end::LoadText("context_heroname01", c_iTextHeroName);
        // The first of the dialogue's two pages: dialogue 4 starts at page 6.
        if (m_iDialogue >= 1 && m_iDialogue <= 6) m_iPage = 2 * (m_iDialogue - 1);
    }
    return 0;
}

void CXGameUIScript::OnDrawSceneGameMap() {
    if (m_bMapSceneOff != 0 || m_bMapScene == 0 || IsBattleRunning()) return;
    // Copied before they are advanced, so everything drawn in this frame shares one pan and one
    // zoom.
    const PVRTVec3 pan = m_vMapPan, zoom = m_vMapZoom;
    // The first tick draws nothing and sets a pan of length 40 that brings the third marker nearer
    // the centre. For layout 0 the marker is (122, 20) off centre, which gives a pan of about
    // (-39.5, -6.5). A marker exactly at the centre would divide by zero, hence the length test.
    if (m_iMapTick == 0) {
        const PVRTVec3 d = m_pMapPath ? m_pMapPath->vPoint[2] - c_vScreenCentre : PVRTVec3();
        const float len = Length(d);
        m_vMapPan = len > 0 ? d * (-40.0f / len) : PVRTVec3(-0.0f, -0.0f, -0.0f);
        m_iMapTick = 1;
        return;
    }
    // The pan is left alone once its length is 1 or less, so it need not become exactly zero.
    if (Length(m_vMapPan) > 1) {
        PVRTVec3 step;
        CXTransform::Delta(step, m_vMapPan, PVRTVec3(), 0.2f);
        m_vMapPan += step;
    }
    CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, 1), nullptr);

    if (VXSPRITE* sheet = GetSheet(m_iMapSheet)) {
        XRenderDESC desc;
        // Layouts 0 to 3 and 4 to 7 use motions 0 to 3 of their own sheet; layouts 8 and 9 share
        // the sheet and the pictures of 0 and 1.
        desc.iCurMotion = m_iMapLayout % 4;
        desc.iCurFrame = m_iMapFrame;
        const CXGameUIStage* stage = Stage();
        const PVRTVec3 tint = stage ? stage->m_vBackGndTint : PVRTVec3();
        // An all-zero tint means none. Otherwise each part is raised by 1.3 and capped: 0.5
        // becomes 0.65, 0.8 becomes 0.999.
        if (tint.x != 0 || tint.y != 0 || tint.z != 0) {
            desc.iBlend = 2;
            desc.vColor = PVRTVec4(std::min(tint.x * 1.3f, 0.999f), std::min(tint.y * 1.3f, 0.999f),
                                   std::min(tint.z * 1.3f, 0.999f), 1);
        }
        CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(568 + pan.x, 320 + pan.y, 1 + pan.z), PVRTVec3(),
                                  PVRTVec3(1.15f + zoom.x, 1.11f + zoom.y, 1 + zoom.z), &desc);
    }

    // Nothing below runs while the dialogue shows, so the map tick waits and a touch cannot start
    // the exit.
    if (DrawSceneDialogue() || !m_pMapPath) return;
    const XMapLayoutRow& row = c_XMapLayouts[m_iMapLayout];
    const PVRTVec3* P = m_pMapPath->vPoint;

    if (m_iSceneExit == 0 && m_iMapAfterPath <= 44 && m_iMapTick >= 16) {
        // The names stay full for 30 counts after the path is complete and then lose 1/15 per
        // count: 0.53 at 37 and 0.07 at 44, the last count drawn.
        const float a = m_iMapAfterPath < 30 ? 1.0f : std::clamp(1.0f - (m_iMapAfterPath - 30) / 15.0f, 0.0f, 1.0f);
        // A zero opacity would mean the font's default, full opacity.
        if (a > 0)
            for (const XMapPlaceName& name : row.names)
                DrawStyledText(-1000, stage_end::Text(c_iTextInformation, name.iLine),
                               PVRTVec2(name.x + pan.x, name.y + pan.y), 70, c_vMapText, 1, 1,
                               XTextStyle{.iOutline = 4, .iLineSpacing = -15, .vScale = {0.9f, 1}, .fOpacity = a});
    }

    // The path advances one step per frame from tick 16, and touches count from then on. The first
    // touch plays the sound and starts the exit; later ones cannot restart it.
    if (m_iMapTick >= 16) {
        ++m_iPathStep1;
        if (stage_end::IsScreenTouched(TOUCH_PHASE_BEGAN)) {
            if (m_iSceneExit == 0) {
                stage_end::PlayWave(62);
                m_iSceneExit = 1;
            }
            ++m_iMapAfterPath;
        }
    }
    const bool leaving = m_iSceneExit != 0;
    const PVRTVec3 offset(pan.x, pan.y, 0);
    const PVRTVec3 dotScale(1 + zoom.x, 1 + zoom.y, 1 + zoom.z);
    // The segments are chained through their counters: the first one's completion counts
    // m_iPathStep2 up, and the second one's sets completed, again on each frame after it is done.
    const int shown1 = SegmentDots(P[0], P[1], m_iPathStep1, leaving, m_iPathStep2);
    int completed = 0;
    const int shown2 = SegmentDots(P[1], P[2], m_iPathStep2, leaving, completed);
    // The automatic exit begins 61 frames after the path is complete.
    if (completed && m_iMapAfterPath++ >= 60 && m_iTouchHold == 0) m_iTouchHold = 1;
    // Dots, markers and labels vanish as soon as the exit begins; the map picture alone zooms.
    if (!leaving) {
        for (int seg = 0; seg < 2; ++seg) {
            const PVRTVec3 d = P[seg + 1] - P[seg];
            const float len = Length(d);
            // Two equal points would divide by zero below.
            if (len <= 0) continue;
            const PVRTVec3 unit = d * (1.0f / len);
            const int count = seg == 0 ? shown1 : shown2;
            for (int j = 1; j <= count; ++j)
                DrawMapSheet(m_iMapSheet, 5, 3, P[seg] + offset + unit * (c_fDotSpacing * j), dotScale);
        }
        const std::string word = stage_end::Text(12, 8);
        const long long stage = CurrentStage();
        for (int i = 0; i < 3; ++i) {
            const PVRTVec3 at = P[i] + offset;
            const PVRTVec3 scale(0.9f + zoom.x, 0.9f + zoom.y, 1 + zoom.z);
            DrawMapSheet(m_iMapSheet, 5, i, at, scale);
            // Once the path is complete the third marker flashes for 10 counts of every 30, and
            // stays lit when the automatic exit is counting.
            if (i == 2 && m_iMapAfterPath != 0 && (m_iMapAfterPath % 30 < 10 || m_iTouchHold != 0))
                DrawMapSheet(m_iMapSheet, 5, i, at, scale, 3, 200);
            // The middle marker carries the value of CurrentStage(): 5 labels the three markers 4,
            // 5 and 6.
            DrawStyledText(-1000, word + " " + CXSystemFilesText::GetComma(stage - 1 + i), PVRTVec2(at.x, at.y - 80),
                           70 + zoom.x, i == 1 ? c_vMapMiddle : c_vMapText, 1, 1,
                           XTextStyle{.iOutline = 4, .vScale = {0.9f, 1}});
        }
    }
    // The opening overlay is limited by the tick, since the pan can keep a small rest. Its blend
    // code falls with the tick: 14 at tick 5, 5 at tick 14.
    if ((pan.x != 0 || pan.y != 0 || pan.z != 0) && !leaving && m_iMapTick <= 14)
        DrawMapSheet(m_iMapSheet, 5, 5, c_vScreenCentre, PVRTVec3(1, 1, 1), 19 - m_iMapTick);

    // Two counters run the exit. m_iTouchHold is the automatic delay, which sets m_iSceneExit to 1
    // once it reads 30; a touch sets m_iSceneExit directly and skips that delay. m_iSceneExit then
    // counts the zoom up to the fade.
    if (m_iSceneExit != 0 || m_iTouchHold != 0) {
        if (m_iSceneExit > 1 || m_iTouchHold >= 2)
            DrawStyledText(-1000, stage_end::Text(c_iTextInformation, 4), PVRTVec2(568, 560), 80, c_vMapText, 1, 1,
                           XTextStyle{.iOutline = 4});
        bool zoomStep = false;
        // Step 30 takes two frames: the first starts the fade and returns with the count
        // unchanged, the next finds the fade running and moves on to 31.
        if (m_iSceneExit == 30) {
            if (!IsFadingOut()) {
                RestartFade(1);
                return;
            }
            zoomStep = true;
        } else if (m_iSceneExit >= 31) {
            // From step 31 on, no running fade means that it has finished, so the scene can be
            // taken down.
            if (!IsFadingOut()) {
                FinishGameMap();
                return;
            }
            zoomStep = true;
        } else if (m_iSceneExit >= 1) {
            zoomStep = true;
        } else if (m_iTouchHold != 0) {
            if (m_iTouchHold > 29) m_iSceneExit = 1;
            ++m_iTouchHold;
        }
        if (zoomStep) {
            PVRTVec3 step;
            CXTransform::Delta(step, m_vMapZoom, PVRTVec3(0.25f, 0.25f, 0.25f), 0.1f);
            // Shows from the next frame, because this one draws with the copy taken at the top.
            m_vMapZoom += step;
            ++m_iSceneExit;
            if (m_iTouchHold != 0) ++m_iTouchHold;
        }
    }
    ++m_iMapTick;
}

// Starts the battle clock that LoadSceneGameMap stopped and gives back what it loaded. The pointer
// is nulled so that a later load or draw does not touch the freed path.
void CXGameUIScript::FinishGameMap() {
    SetBattleRunning(1);
    m_bMapScene = 0;
    delete[] m_pMapPath;
    m_pMapPath = nullptr;
    FreeSheet(m_iMapSheet);
    stage_end::ReleaseText(c_iTextInformation);
    if (m_iDialogueEnd != 0) {
        FreeSheet(c_iSheetDialogue);
        FreeSheet(c_iSheetDialogueMarker);
        for (int table : {c_iTextDialogue, c_iTextHeroName, 66, 67, 68})
            stage_end::ReleaseText(table);
    }
}
