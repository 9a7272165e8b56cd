// The arcade lobby's drawing: the map with its eight opponents and rewards, the commanders, the face
// grid, the buttons and the pawn walk (which moves the pawn as it draws it).
#include "ui/battle/CXGameUIScene.h"

#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXStateLoader.h"
#include "render/CXSystemFilesText.h"
#include "render/CXTransform.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIODeviceID.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUISingletons.h"
#include "ui/lobby/arcade/ArcadeRules.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

using namespace arcade;
using lobby_window::DrawFrame;
using lobby_window::DrawText;

namespace {

// These must stay equal to the sheet numbers of the arcade logic, which loads and frees them.
constexpr int c_iArcadeSheet = 39, c_iFlagSheet = 62;
constexpr int c_iFont = -1000, c_iBold = -999;
const PVRTVec3 c_vWhite(1, 1, 1);
const PVRTVec3 c_vLightBlue(0.45f, 0.8f, 1);
const PVRTVec3 c_vBlue(0.2f, 0.45f, 1);
const PVRTVec3 c_vGrey(0.55f, 0.55f, 0.55f);
const PVRTVec3 c_vRed(1, 0.2f, 0.2f);
// The commanders' icons by body layout 1..4: the wide bodies are drawn a little smaller.
constexpr float c_fBodyFactor[5] = {1, 1, 0.9f, 0.85f, 0.8f};

PVRTVec3 Uniform(float s) { return PVRTVec3(s, s, s); }

// The first test that holds decides, and a hero none of them knows has layout 1. The result is
// used as an index into c_fBodyFactor, so it must stay within 1..4.
int BodyLayout(int hero) {
    if (CXGameUIStage::IsSpritePlayerIDBody02(hero)) return 2;
    if (CXGameUIStage::IsSpritePlayerIDBody03(hero)) return 3;
    if (CXGameUIStage::IsSpritePlayerIDBody04(hero)) return 4;
    return 1;
}

const XPlayerLevelIO* HeroRecord(int hero) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
    if (!ext || hero < 1 || hero > CXFileIOGameExt::UNITS_PER_BLOCK) return nullptr;
    return &ext->m_XUnits[0][hero - 1];
}

int64_t ControlToggle() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOOptionsExt* ext = io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
    // The word that the control toggle button flips; the offset is repeated here and must match
    // the one in the logic.
    return ext ? ext->Word(33 * 16 + 8) : 0;
}

std::string Nickname() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const auto* id = io && io->m_pXFileIODeviceID ? io->m_pXFileIODeviceID->m_pClass : nullptr;
    return id ? std::string(id->strNickname, strnlen(id->strNickname, sizeof id->strNickname)) : std::string();
}

void DrawAlpha(VXSPRITE* sheet, int motion, int frame, PVRTVec3 pos, PVRTVec3 scale, float alpha) {
    if (!sheet) return;
    XRenderDESC desc;
    desc.iCurMotion = motion;
    desc.iCurFrame = frame;
    // Callers give alpha as 0..1 and the descriptor takes 0..255, so 0.5 becomes 127.5.
    desc.fAlpha = alpha * 255;
    CXRender2D::DrawSpriteSDF(sheet, pos, PVRTVec3(), scale, &desc);
}

// A hero's picture: the body sheet of its layout, whose motion is the hero number (no hero has a
// costume sprite here, the costume test answers no). Null while that sheet is not loaded.
VXSPRITE* BodyPicture(CXGameUIScene& scene, int hero, XRenderDESC& desc) {
    int id = 0;
    VXSPRITE* sheet = scene.GetSpritePlayerBodyID(hero - 1, id);
    // The motion is set only together with a sheet; otherwise the descriptor keeps its default.
    if (sheet) desc.iCurMotion = id;
    return sheet;
}

// A face of the grid is its hero's icon, the figure of its body sheet standing on its point. The hero's own
// offset lays the middle of the figure's picture (box 0 of its frame, moved by the frame's tool point as its
// modules are) on the cell's middle, at a scale that keeps it inside the cell's frame.
constexpr float c_fFaceScale = 0.4f;

// With a box from -40 to 60 and a pivot of 5, the picture's middle is at x = 15 and the offset is
// -0.4 * 15 = -6, which brings that middle back onto the cell. A missing sheet, motion or frame
// gives no offset, and the range test keeps a hero without a motion from reading past the array.
PVRTVec3 FaceOffset(const VXSPRITE* sheet, int motion) {
    if (!sheet || !sheet->pMotion || motion < 0 || motion >= sheet->nSprCount) return PVRTVec3();
    const VXSPRITEMOTION& m = sheet->pMotion[motion];
    if (m.nFrameCount < 1 || !m.pFrame) return PVRTVec3();
    const VXSPRITEFRAME& f = m.pFrame[0];
    const float x = static_cast<float>(f.rcBoxLeft[0] + f.rcBoxRight[0]) / 2 + static_cast<float>(f.iPivotX);
    const float y = static_cast<float>(f.rcBoxTop[0] + f.rcBoxBottom[0]) / 2 + static_cast<float>(f.iPivotY);
    return PVRTVec3(-c_fFaceScale * x, -c_fFaceScale * y, 0);
}

} // namespace

// Paints from back to front: background, commanders, face grid, map, then either the pawn or the
// buttons, and the status text on top. While loading, the commanders and the map are left out, but
// the grid is drawn as soon as its sheet is there.
void CXGameUIScene::OnDrawGameModeArcade() {
    if (m_iGameModeArcade == 0 || m_bUIPause != 0) return;
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    VXSPRITE* arcade = m_pXSpriteUI[c_iArcadeSheet];
    const bool loading = IsArcadeLoading();
    CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0.4f, 1), nullptr);
    DrawFrame(arcade, 0, 0, PVRTVec3(568, 320, 0), Uniform(1));
    if (!loading) DrawArcadeCommanders();
    if (arcade) {
        for (int i = 0; i < c_iFaces; ++i) {
            const int hero = c_iArcadeFaceList[i];
            const PVRTVec3 cell = FaceCell(i);
            DrawFrame(arcade, 1, 0, cell, Uniform(0.7f));
            XRenderDESC desc;
            VXSPRITE* picture = BodyPicture(*this, hero, desc);
            DrawRenderPlayerIcon(hero - 1, cell + FaceOffset(picture, desc.iCurMotion), Uniform(c_fFaceScale), desc,
                                 PVRTVec4(), m_iTick, 2, 0, 0, 0, picture);
            const XPlayerLevelIO* r = HeroRecord(hero);
            // The same condition as IsUsableFace in the logic, so the cells veiled here are the
            // ones whose touch changes nothing. Both have to change together.
            if (!(r && r->bOpen != 0 && IsEnableBattleArcadePlayerFace(hero) != 0))
                DrawAlpha(arcade, 1, 4, cell, Uniform(0.7f), 0.5f);
        }
        const PVRTVec3 chosen = FaceCell(std::clamp(m_iArcadeFaceIndex, 0, c_iFaces - 1));
        DrawFrame(arcade, 1, 1, chosen, Uniform(0.665f));
        // Alternates every 15 ticks while the player can still choose, and stays blue once the
        // battle start has begun.
        const bool blue = m_iArcadeStart != 0 || (m_iTick / 15) % 2 == 0;
        DrawText(c_iBold, "1P", PVRTVec2(chosen.x, chosen.y - 40), 60, blue ? c_vBlue : c_vGrey);
    }
    if (!loading) DrawArcadeMap();
    // From the start on the buttons and the countdown disappear, matching the logic, which no
    // longer handles them.
    if (m_iArcadeStart != 0) {
        DrawArcadePawn();
    } else {
        VXSPRITE* close = m_pXSpriteUI[68];
        const PVRTVec3 closeScale = lobby_window::PressedScale(m_XWindowButton[c_iWindowCloseButton], Uniform(c_vListNameOffset.z));
        DrawFrame(close, 3, 0, PVRTVec3(c_vListNameOffset.x, c_vListNameOffset.y, 0), closeScale, loading ? 0.5f : 1);
        // Must match the offer test in MoveArcadeButtons, or a visible button would not react.
        const bool refresh = m_iArcadePlayCountShown == 0 || (data && data->m_iGameArcadeContinued != 0);
        VXSPRITE* buttons = m_pXSpriteUI[32];
        // A held button is drawn a tenth larger: 0.8 becomes 0.88. START grows likewise from 0.85
        // to 0.935 and its text from 70 to 77.
        if (refresh && !loading)
            DrawFrame(buttons, 11, 0, PVRTVec3(1000, 45, 0), Uniform(m_XWindowButton[35].m_iPressed ? 0.88f : 0.8f));
        if (!loading)
            DrawFrame(buttons, 10, 0, PVRTVec3(1080, 45, 0), Uniform(m_XWindowButton[36].m_iPressed ? 0.88f : 0.8f),
                      ControlToggle() == 1 ? 0.5f : 1);
        const bool held = m_XWindowButton[37].m_iPressed != 0;
        DrawFrame(m_pXSpriteUI[12], 5, 0, PVRTVec3(986, 570, 0), Uniform(held ? 0.935f : 0.85f));
        const float grey = loading ? 0.7f : 1;
        DrawText(c_iBold, "START", PVRTVec2(986, 570), held ? 77 : 70, PVRTVec3(grey, grey, grey));
        // Opening sets the countdown to 10, which is shown as 9 for its first step so that the
        // number keeps to one digit.
        DrawText(c_iBold, std::to_string(std::clamp(m_iArcadeCountdown, 0, 9)), PVRTVec2(1085, 460), 150);
    }
    if (loading)
        DrawText(c_iFont, "Loading", PVRTVec2(568, 205), 40);
    else if (m_iArcadePlayCountShown != 0)
        DrawText(c_iBold, "SCORE: " + CXSystemFilesText::GetComma(m_iArcadePlayCountShown), PVRTVec2(568, 25), 45);
}

void CXGameUIScene::DrawArcadeCommanders() {
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    const CXStateLoader* stats = CXStateLoader::ms_pSingleton;
    // A hero number below 1 means nobody is known yet, and only the tag is drawn. Otherwise the
    // state row's scale, or 1 without a row, is multiplied by 1.2 and the body factor: a row of 1
    // with layout 3 gives 1.02.
    auto commander = [&](int hero, float x, const char* tag, PVRTVec3 colour) {
        if (hero >= 1) {
            const XStatePlayer* row = stats ? stats->GetXState(0, hero) : nullptr;
            const float scale = (row ? row->fScale : 1) * 1.2f * c_fBodyFactor[BodyLayout(hero)];
            XRenderDESC desc;
            VXSPRITE* picture = BodyPicture(*this, hero, desc);
            DrawRenderPlayerIcon(hero - 1, PVRTVec3(x, 580, 0), Uniform(scale), desc, PVRTVec4(), m_iTick, 2, 0, 0, 0, picture);
            DrawText(c_iFont, lobby_window::Text(65, hero - 1), PVRTVec2(x, 296), 80);
        }
        DrawText(c_iBold, tag, PVRTVec2(x, 250), 80, colour);
    };
    commander(c_iArcadeFaceList[std::clamp(m_iArcadeFaceIndex, 0, c_iFaces - 1)], 200, "1P", c_vLightBlue);
    // Opening the window sets the enemy's number to 0, so this side shows only its tag until a
    // hero is filled in.
    commander(data ? data->m_iGameArcadeEnemyInitialID : 0, 936, "2P", c_vRed);
}

void CXGameUIScene::DrawArcadeMap() {
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    VXSPRITE* flags = m_pXSpriteUI[c_iFlagSheet];
    VXSPRITE* arcade = m_pXSpriteUI[c_iArcadeSheet];
    VXSPRITE* icons = m_pXSpriteUI[68];
    const int p = m_iArcadePlayCountShown;
    // The points form a ring: with a shown count of 7 the player stands on point 7 and the next
    // one is 0.
    const int here = PointOf(p), next = PointOf(p + 1);
    for (int k = 0; k < c_iPoints; ++k) {
        const PVRTVec3 at = c_vArcadeMapPoints[k];
        const XGameUploadDatas* opponent = data ? &data->m_tGameArcadePlayer[k] : nullptr;
        const bool mine = k == here;
        DrawFrame(flags, mine ? m_iArcadeNation : (opponent ? opponent->iNation : 0), 0, at, Uniform(1));
        DrawText(c_iFont, mine ? Nickname() : (opponent ? opponent->strNickname : std::string()), PVRTVec2(at.x, at.y + 30),
                 30);
        if (mine) {
            DrawFrame(arcade, 1, 1, at, Uniform(0.6f));
            if ((m_iTick / 15) % 2 == 0) DrawText(c_iBold, "1P", PVRTVec2(at.x, at.y - 30), 40, c_vBlue);
        } else if (k == next && m_iArcadeStart != 0) {
            DrawFrame(arcade, 1, 1, at, Uniform(0.6f));
            DrawText(c_iBold, "2P", PVRTVec2(at.x, at.y - 30), 40, c_vRed);
        } else if (p != 0 && k < p) {
            DrawFrame(arcade, 1, 3, at, Uniform(0.6f));
        }
        // The player's own point has no opponent to beat, so no reward is shown there.
        if (mine) continue;
        // At count 0, point 3 shows 80 gold; point 4 has a base of 90, of which a hundredth rounds
        // down to 0, so the minimum of 2 gems applies.
        const XReward r = PointReward(k, p);
        DrawFrame(icons, 7, r.gems ? 1 : 0, PVRTVec3(at.x - 20, at.y + 50, 0), Uniform(0.45f));
        DrawText(c_iBold, CXSystemFilesText::GetComma(r.amount), PVRTVec2(at.x - 5, at.y + 50), 30, c_vWhite, 0);
    }
}

void CXGameUIScene::DrawArcadePawn() {
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    const int p = data ? data->m_iGameArcadePlayCount : 0;
    // The counts differ only after StartArcadeBattle has raised the stored one; while they are
    // equal there is no walk to draw.
    if (p == m_iArcadePlayCountShown) return;
    // The start counter grows by one in each moving frame, so testing for a single value plays the
    // sound once and not throughout the walk.
    if (m_iArcadeStart == 4) CXMusic::OnPlayWave(67, -1, 0, -1.0f);
    const PVRTVec3 target = c_vArcadeMapPoints[PointOf(p)];
    // The step is kept: an axis on which the pawn already stands on the target keeps its last value.
    PVRTVec3& step = m_vArcadePawnStep;
    CXTransform::Delta(step, m_vArcadePawn, target, 0.1f);
    // Sideways steps under half a unit are dropped and longer ones are held to 10 units a frame;
    // the vertical step is used as it comes.
    if (std::fabs(step.x) < 0.5f) step.x = 0;
    step.x = std::clamp(step.x, -10.0f, 10.0f);
    m_vArcadePawn = m_vArcadePawn + step;
    // Once the pawn has moved left it stays mirrored, as nothing here turns it back; closing the
    // window clears the flag.
    if (step.x < 0) m_iArcadePawnFlip = 1;
    DrawFrame(m_pXSpriteUI[c_iArcadeSheet], 1, 2, m_vArcadePawn, PVRTVec3(m_iArcadePawnFlip ? -1.f : 1.f, 1, 1));
    const float dx = m_vArcadePawn.x - target.x, dy = m_vArcadePawn.y - target.y;
    // Sets the arrival counter going once, within 10 units of the target. The test for 0 matters:
    // MoveArcadeBattleStart counts this value up, and writing 1 again in every frame would keep it
    // from ever reaching 30.
    if (std::sqrt(dx * dx + dy * dy) < 10 && m_iArcadeArrived == 0) m_iArcadeArrived = 1;
}
